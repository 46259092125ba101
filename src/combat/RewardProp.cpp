#include "combat/RewardProp.h"

#include "combat/BattleScreens.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "items/ItemDataBase.h"
#include "items/ItemDicManager.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

void RewardProp::InitRewardGun(std::shared_ptr<ItemDataBase> propData) {
  saveProp = std::move(propData);
  if (!gunImg || !saveProp || !ItemDicManager::instance) return;
  gunImg->sprite = engine::Resources::LoadSprite(
      ItemDicManager::instance->TryToFindItemImg(saveProp->itemIndex, IsGunType(saveProp->itemType)));
}

void RewardProp::GetProp() {
  if (BattleScreens::tryToGetPropItem.Or(false, saveProp)) engine::Destroy(&gameObject());
}
