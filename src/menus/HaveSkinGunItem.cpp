/*
 * Shows one gun in the weapon view and, when pressed, has the panel list that gun's skins, then
 * hides both action buttons. saveData must be filled before the icon is shown, because GunScale
 * reads the item type from it.
 */
#include "menus/HaveSkinGunItem.h"

#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "menus/SkinPanel.h"

void HaveSkinGunItem::InitItem(SkinPanel& panel, int gunIndex) {
  Bind();
  panel_ = &panel;
  const ItemDicManager& dic = *ItemDicManager::instance;
  saveData = dic.GetGunByIndex(gunIndex);
  ShowIcon(
      dic.CheckGunHaveSkin(gunIndex) ? dic.GetGunNowEquipSkinImgPath(gunIndex) : dic.TryToFindItemImg(gunIndex, false),
      GunScale());
}

float HaveSkinGunItem::GunScale() const {
  return saveData && saveData->itemType == ItemType::手枪 ? kHandgunScale : 1.0f;
}

void HaveSkinGunItem::Pressed() {
  SkinPanel* panel = panel_.Get();
  if (!panel) return;
  panel->ChangeChooseGun(this);
  panel->PlayerSkinBtnSwtich(SkinItemState::装备中);
}
