/*
 * Deactivates the hint object once the press count differs from that at enabling, or no battle
 * panel is open.
 */
#include "game/TeachHint.h"

#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "input/Input.h"

void TeachHint::OnEnable() { pressesAtOpen_ = engine::Input::PressCount(); }

void TeachHint::Update() {
  if (engine::Input::PressCount() != pressesAtOpen_ || !PanelManager::BattlePanelOpen()) Close();
}

void TeachHint::Close() { gameObject().SetActive(false); }
