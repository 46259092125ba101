#pragma once
// One skin of the highlighted gun; skin 0 is the gun's own look.
#include "items/GunSkinItemData.h"
#include "menus/SkinEntry.h"

class GunSkinDataBase;

class GunSkinItem : public SkinEntry {
 public:
  static constexpr const char* kTemplate = "ui/GunSkinItem";

  SkinItemState nowState = SkinItemState::已解锁;
  GunSkinItemData saveData{-1, 0};
  bool isLocked = false;

  void InitItem(SkinPanel& panel, int gunIndex, int skinIndex);
  void ChangeState(SkinItemState state);
  // What a granted advert gives: the skin's bit in the gun's record, then wearing it.
  void LockOn();
  void Pressed() override;

 private:
  const char* Layout() const override { return kTemplate; }
  bool HasBadges() const override { return true; }
  GunSkinDataBase& Record() const;
};
