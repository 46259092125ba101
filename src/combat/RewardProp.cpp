/*
 * Gives a dropped item its picture and moves it into the player's backpack on demand.
 * InitRewardGun has to supply the item first, since GetProp does nothing without one.
 */
#include "combat/RewardProp.h"

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "items/ItemDataBase.h"
#include "items/ItemDicManager.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

void RewardProp::InitRewardGun(std::shared_ptr<ItemDataBase> propData) {
  saveProp = std::move(propData);
  // The item is stored before this test, so it can be picked up even when no picture can be set.
  if (!gunImg || !saveProp || !ItemDicManager::instance) return;
  gunImg->sprite = engine::Resources::LoadSprite(
      ItemDicManager::instance->TryToFindItemImg(saveProp->itemIndex, IsGunType(saveProp->itemType)));
}

void RewardProp::GetProp() {
  GameManager* gm = GameManager::instance;
  if (!gm || !saveProp) return;
  if (gm->loadout.TryToGetPropItem(saveProp)) {
    engine::Destroy(&gameObject());
  } else if (Level* level = Level::Current(); level && level->m_player) {
    level->m_player->ShowHint(" 背包已满!");
  }
}
