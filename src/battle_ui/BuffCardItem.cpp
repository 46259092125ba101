/*
 * Holds one card's data and its two states, selected and locked, where locked is simply whether
 * the mask object is active. InitCard clears both, a tap selects an unlocked card and reports it
 * through onChosen, and the owner may then lay the mask over other cards. A locked card becomes
 * selected through the advert button, which ends in Unlock.
 */
#include "battle_ui/BuffCardItem.h"

#include "combat/RougeManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

void BuffCardItem::Bind() {
  engine::ui::Binder b(&gameObject(), "ui/RougeRewardPanel card");
  buffImg = b.Get<engine::ui::Image>("buffImg");
  buffText = b.Get<engine::ui::Text>("buffText");
  clickBtn = b.Get<engine::ui::Button>("clickBtn");
  selectImg = b.Get<engine::GameObject>("selectImg");
  vedioMask = b.Get<engine::GameObject>("vedioMask");
  vedioBtn = b.Get<engine::ui::Button>("vedioMask/vedioBtn");
}

void BuffCardItem::Awake() {
  Bind();
  if (clickBtn) clickBtn->onClick.AddListener([this] { Tapped(); });
  if (vedioBtn) vedioBtn->onClick.AddListener([this] {
    // The advert may end after the card is destroyed, so the callback holds a Ref and checks it.
    engine::Ref<BuffCardItem> self(this);
    GameManager::instance->OpenVideo([self] {
      if (BuffCardItem* card = self.Get()) card->Unlock();
    });
  });
}

void BuffCardItem::InitCard(const RougeRewardCard& buff) {
  saveBuff = buff;
  if (buffImg) buffImg->sprite = RougeManager::GetCardSprite(buff.rewardType);
  if (buffText) buffText->text = buff.buffName;
  SetisSelect(false);
  VedioMaskOff();
}

void BuffCardItem::VeidoMaskOn() {
  if (vedioMask) vedioMask->SetActive(true);
}

void BuffCardItem::VedioMaskOff() {
  if (vedioMask) vedioMask->SetActive(false);
}

bool BuffCardItem::locked() const { return vedioMask && vedioMask->activeSelf(); }

void BuffCardItem::SetisSelect(bool on) {
  IsSelect = on;
  if (selectImg) selectImg->SetActive(on);
}

void BuffCardItem::Tapped() {
  if (IsSelect || locked()) return;
  // Selected before the callback, so the listener already sees isSelect() true.
  SetisSelect(true);
  if (onChosen) onChosen(*this);
}

void BuffCardItem::Unlock() {
  // An advert answered after the panel moved on unlocks nothing.
  if (!locked()) return;
  VedioMaskOff();
  // onChosen is not called here: an advert's unlock does not count as the free choice.
  SetisSelect(true);
}
