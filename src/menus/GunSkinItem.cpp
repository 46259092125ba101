/*
 * Runs one skin entry of the chosen gun, from its first look to being worn. ChangeState puts the
 * skin on: it writes the gun's record, moves the panel's worn mark here and refreshes the gun's
 * icon, while Pressed only previews. InitItem and LockOn both finish through ChangeState; saving
 * is left to the panel.
 */
#include "menus/GunSkinItem.h"

#include "core/GameManager.h"
#include "core/ToolsManager.h"
#include "items/ItemDicManager.h"
#include "menus/HaveSkinGunItem.h"
#include "menus/SkinPanel.h"

void GunSkinItem::InitItem(SkinPanel& panel, int gunIndex, int skinIndex) {
  Bind();
  panel_ = &panel;
  const ItemDicManager& dic = *ItemDicManager::instance;
  const auto skins = dic.gunSkinFindDic.find(gunIndex);
  // Skin 0 is never looked up, so it, like an unlisted skin, shows the gun's plain item picture.
  const GunSkinItemData* listed =
      skinIndex == 0 || skins == dic.gunSkinFindDic.end() ? nullptr : skins->second.Find(skinIndex);
  saveData = listed ? *listed : GunSkinItemData(gunIndex);
  ShowIcon(listed ? "枪皮Icon/" + listed->skinName : dic.TryToFindItemImg(gunIndex, false), 1);
  const GunSkinDataBase& record = Record();
  const bool chosen = skinIndex == record.nowChooseSkin;
  if (chosen) {
    SetHighlight(true);
    panel.nowChooseGSI = this;
  }
  // Set before ChangeState, whose badges read isLocked.
  isLocked = !ToolsManager::IsBitSet(record.skinLock, skinIndex);
  ChangeState(chosen ? SkinItemState::装备中 : isLocked ? SkinItemState::未解锁 : SkinItemState::已解锁);
}

GunSkinDataBase& GunSkinItem::Record() const {
  return GameManager::instance->playerData->gunSkinData.Get(saveData.gunIndex);
}

void GunSkinItem::ChangeState(SkinItemState state) {
  ShowBadges(state, isLocked);
  nowState = state;
  SkinPanel* panel = panel_.Get();
  if (state != SkinItemState::装备中 || !panel) return;
  Record().nowChooseSkin = saveData.skinIndex;
  GunSkinItem* before = panel->nowEquipGSI.Get();
  panel->nowEquipGSI = this;
  // The former entry drops to owned; that state returns early above, so the call goes no deeper.
  if (before && before != this) before->ChangeState(SkinItemState::已解锁);
  panel->ShowSkinName(saveData.skinName);
  if (HaveSkinGunItem* gun = panel->nowChooseHSGI.Get()) gun->ShowIcon(iconPath(), gun->GunScale());
}

void GunSkinItem::LockOn() {
  isLocked = false;
  GunSkinDataBase& record = Record();
  record.skinLock = ToolsManager::TryToAddBit(record.skinLock, saveData.skinIndex);
  record.LockShow();
  ChangeState(SkinItemState::装备中);
}

void GunSkinItem::Pressed() {
  SkinPanel* panel = panel_.Get();
  if (!panel || panel->nowChooseGSI.Get() == this) return;
  if (GunSkinItem* old = panel->nowChooseGSI.Get()) old->SetHighlight(false);
  SetHighlight(true);
  panel->nowChooseGSI = this;
  panel->ShowSkinName(saveData.skinName);
  const HaveSkinGunItem* gun = panel->nowChooseHSGI.Get();
  panel->ShowPreview(iconPath(), gun ? gun->GunScale() : 1);
  // The lock outranks nowState: a locked skin offers the advert even when it is worn.
  panel->PlayerSkinBtnSwtich(isLocked ? SkinItemState::未解锁 : nowState);
}
