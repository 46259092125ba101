/*
 * Fills a shop's pop-up with a reward's picture and name, then shows it.
 */
#include "inventory/RewardPopup.h"

#include "engine/GameObject.h"
#include "items/ItemDataBase.h"
#include "items/ItemDicManager.h"
#include "resources/Resources.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace RewardPopup {

void Show(engine::GameObject* panel, engine::ui::Image* picture, engine::ui::Text* name, const ItemDataBase& reward) {
  if (!panel) return;
  // The false asks for the item's plain picture, without the player's gun skin.
  if (picture) picture->sprite = engine::Resources::LoadSprite(ItemDicManager::instance->TryToFindItemImg(reward.itemIndex, false));
  if (name) name->text = reward.itemName;
  // Activated last, so the pop-up appears already filled.
  panel->SetActive(true);
}

}  // namespace RewardPopup
