#pragma once
// One player skin in the skin panel's player view.
#include "core/PlayerSkin.h"
#include "menus/SkinEntry.h"

class PlayerSkinItem : public SkinEntry {
 public:
  static constexpr const char* kTemplate = "ui/PlayerSkinItem";

  PlayerSkin saveSkin = PlayerSkin::修狗;
  SkinItemState nowState = SkinItemState::已解锁;
  bool isLocked = false;

  void InitItem(SkinPanel& panel, PlayerSkin skin);
  void ChangeState(SkinItemState state);
  // What a granted advert gives: the skin's bit, then wearing it.
  void LockOn();
  void Pressed() override;

 private:
  const char* Layout() const override { return kTemplate; }
  bool HasBadges() const override { return true; }
};
