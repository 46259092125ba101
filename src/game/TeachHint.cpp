#include "game/TeachHint.h"

#include "engine/GameObject.h"
#include "input/Input.h"
#include "ui/Button.h"

void TeachHint::Awake() {
  if (auto* tap = gameObject().GetComponent<engine::ui::Button>()) tap->onClick.AddListener([this] { Close(); });
}

void TeachHint::OnEnable() { engine::Input::TakeAnyKeyPress(); }

void TeachHint::Update() {
  if (engine::Input::TakeAnyKeyPress()) Close();
}

void TeachHint::Close() { gameObject().SetActive(false); }
