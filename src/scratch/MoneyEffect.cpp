/*
 * Shows one balance change as a coloured, rising text and then removes its own object. Awake has
 * to run before Init, since it binds the text and registers the name that Init's delayed call
 * uses.
 */
#include "scratch/MoneyEffect.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "tween/Tweens.h"
#include "ui/Binder.h"
#include "ui/Text.h"

namespace {
constexpr float kRiseTo = 50;  // local units above the balance
constexpr float kSeconds = 0.5f;
constexpr engine::Color kGain{1, 0.9215686f, 0.0156863f, 1};
constexpr engine::Color kLoss{1, 0, 0, 1};
}  // namespace

void MoneyEffect::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  moneyText = b.Get<engine::ui::Text>("");
  RegisterInvokable("DestroyObj", [this] { DestroyObj(); });
}

void MoneyEffect::Init(int changeNum, bool add) {
  if (moneyText) {
    moneyText->color = add ? kGain : kLoss;
    // The sign comes from add alone, so changeNum is a magnitude: 50 with add false prints "-50".
    moneyText->text = (add ? "+" : "-") + std::to_string(changeNum);
  }
  engine::tween::DOLocalMoveY(transform(), kRiseTo, kSeconds);
  Invoke("DestroyObj", kSeconds);
}

void MoneyEffect::DestroyObj() { engine::Destroy(&gameObject()); }
