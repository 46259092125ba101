/*
 * Shows, captions and triggers one button for things in reach. Check decides visibility from the
 * list it is given, while the caption and the action both use the front of the player's own
 * canActionProps, so the text matches what a tap does.
 */
#include "battle_ui/ReachButton.h"

#include "combat/Player.h"
#include "combat/RewardBase.h"
#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace ReachButton {

void Check(engine::ui::Button* button, engine::ui::Text* caption, const Player* player,
           const std::vector<engine::Ref<RewardBase>>& reach) {
  // Only a change opens or closes the button; while it stays shown, a new front entry needs
  // UpdateCaption.
  const bool shown = button && button->gameObject().activeSelf();
  if (!reach.empty() && !shown) Open(button, caption, player);
  else if (reach.empty() && shown) Close(button);
}

void Open(engine::ui::Button* button, engine::ui::Text* caption, const Player* player) {
  if (button) button->gameObject().SetActive(true);
  UpdateCaption(caption, player);
}

void Close(engine::ui::Button* button) {
  if (button) button->gameObject().SetActive(false);
}

void UpdateCaption(engine::ui::Text* caption, const Player* player) {
  if (!player || player->canActionProps.empty() || !caption) return;
  if (const RewardBase* first = player->canActionProps.front().Get()) caption->text = first->actionText;
}

void Act(const Player* player) {
  if (!player || player->canActionProps.empty()) return;
  if (RewardBase* first = player->canActionProps.front().Get()) first->Interaction();
}

}  // namespace ReachButton
