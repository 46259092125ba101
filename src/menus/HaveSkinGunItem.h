#pragma once
// One gun that has skins, in the skin panel's weapon view. Its icon shows the
// gun's current look.
#include <memory>

#include "menus/SkinEntry.h"

class GunItemData;

class HaveSkinGunItem : public SkinEntry {
 public:
  static constexpr const char* kTemplate = "ui/HaveSkinGunItem";
  static constexpr float kHandgunScale = 0.7f;  // a handgun's picture would fill the frame

  std::shared_ptr<GunItemData> saveData;  // a catalogue copy of the gun

  void InitItem(SkinPanel& panel, int gunIndex);
  float GunScale() const;
  void Pressed() override;

 private:
  const char* Layout() const override { return kTemplate; }
  bool HasBadges() const override { return false; }
};
