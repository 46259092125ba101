#pragma once
// The entry of one equipment slot of the inventory screen; touching it shows
// the equipped item's details.
#include "inventory/PropItem.h"

class NowUsePropItem : public PropItem {
 public:
  NowEquipType equipType = NowEquipType::主武器;  // the slot this entry stands for

  // The base filling without its sizing; needSetImage gives the icon its picture's own size.
  void InitItem(std::shared_ptr<ItemDataBase> dataBase, ItemPlace place, bool needSetImage) override;

 protected:
  const char* Layout() const override { return "ui/BackPackPanel"; }
};
