/*
 * Runs one player skin entry: pressing it only previews the skin, while ChangeState with the worn
 * state makes it the game's current skin and takes the mark from the entry that had it. LockOn
 * clears the lock, then wears the skin the same way. Saving is left to the panel.
 */
#include "menus/PlayerSkinItem.h"

#include "core/GameManager.h"
#include "core/ToolsManager.h"
#include "engine/GameObject.h"
#include "menus/SkinPanel.h"

void PlayerSkinItem::InitItem(SkinPanel& panel, PlayerSkin skin) {
  Bind();
  panel_ = &panel;
  saveSkin = skin;
  GameManager& gm = *GameManager::instance;
  isLocked = !ToolsManager::IsBitSet(gm.playerData->playerskinData.playerSkinLockData, static_cast<int>(skin));
  ShowIcon(SkinPanel::DogSkinPath(skin), 1);
  if (skin == gm.nowSkin()) {
    ChangeState(SkinItemState::装备中);
    // Selects the worn skin as if pressed, so the view opens with it highlighted and previewed.
    Pressed();
  } else {
    ChangeState(isLocked ? SkinItemState::未解锁 : SkinItemState::已解锁);
  }
}

void PlayerSkinItem::ChangeState(SkinItemState state) {
  ShowBadges(state, isLocked);
  nowState = state;
  SkinPanel* panel = panel_.Get();
  if (state != SkinItemState::装备中 || !panel) return;
  GameManager::instance->SetNowSkin(saveSkin);
  PlayerSkinItem* before = panel->nowEquipPSI.Get();
  panel->nowEquipPSI = this;
  // The old entry keeps its own isLocked, so a locked skin still shows its lock after being taken
  // off.
  if (before && before != this) before->ChangeState(SkinItemState::已解锁);
  panel->ShowSkinName(GameManager::instance->skinNameDic[saveSkin]);
}

void PlayerSkinItem::LockOn() {
  isLocked = false;
  int& lock = GameManager::instance->playerData->playerskinData.playerSkinLockData;
  lock = ToolsManager::TryToAddBit(lock, static_cast<int>(saveSkin));
  ChangeState(SkinItemState::装备中);
}

void PlayerSkinItem::Pressed() {
  SkinPanel* panel = panel_.Get();
  if (!panel) return;
  if (panel->nowChoosePSI.Get() != this) {
    if (PlayerSkinItem* old = panel->nowChoosePSI.Get()) old->SetHighlight(false);
    SetHighlight(true);
    panel->nowChoosePSI = this;
    panel->ShowSkinName(GameManager::instance->skinNameDic[saveSkin]);
  }
  // Runs on a repeated press too, so the action buttons are set again for an entry that is already
  // chosen.
  panel->ShowPreview(iconPath(), 1);
  panel->PlayerSkinBtnSwtich(isLocked ? SkinItemState::未解锁 : nowState);
}
