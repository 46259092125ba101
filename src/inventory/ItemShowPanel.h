#pragma once
// The item details of the inventory screen: the detail view with the action
// buttons that fit the item's kind, where it lies and the screen's mode, and
// the actions themselves. Every action is one operation of the loadout, after
// which the inventory screen redraws; each ends by closing the details, except
// a move into a full backpack, which is refused with the panel left open.
#include <memory>

#include "engine/Object.h"
#include "inventory/PropShowBase.h"
#include "items/ItemEnums.h"

namespace engine::ui {
class Button;
}
class BackPackPanel;
class ItemDataBase;
class Loadout;
class NowUsePropItem;
class PropItem;

class ItemShowPanel : public PropShowBase {
 public:
  engine::ui::Button* equipOrChangeMain = nullptr;
  engine::ui::Button* equipOrChangeSup = nullptr;
  engine::ui::Button* useBtn = nullptr;
  engine::ui::Button* removeEqui = nullptr;
  engine::ui::Button* setToWH = nullptr;
  engine::ui::Button* setToBP = nullptr;
  engine::ui::Button* buyBullet = nullptr;
  engine::ui::Button* sell = nullptr;
  engine::ui::Button* discard = nullptr;
  engine::ui::Button* closeBtn = nullptr;
  BackPackPanel* backPackPanel = nullptr;
  engine::Ref<PropItem> nowChoose;  // the entry whose item shows; missing once it is gone

  void Awake() override;
  void Start() override;

  void OpenShowPanel(PropItem* choose, PanelType fromPanel);
  void CloseShowPanel();
  void OpenBtns(bool MainSet, bool SupSet, bool useSet, bool removeSet, bool ToBPSet, bool ToWHset, bool buyBulletSet,
                bool sellSet, bool discardSet);
  void ResetButtons();

  void EquipOrChangeMain();
  void EquipOrChangeSup();
  void UseProp();
  void RemoveEquip();
  void SetItemToBackPack();
  void SetItemToWareHourse();
  void SellItem();
  void DiscardItem();

 protected:
  const char* Layout() const override { return "ui/BackPackPanel"; }

 private:
  void Listen();
  void SetCaptions(ItemType kind);
  void ResetGearButtons(BP_PanelType mode, ItemPlace place, ItemType kind);
  void ResetSupplyButtons(BP_PanelType mode, ItemPlace place, bool usable);
  Loadout& loadout() const;
  void EquipInto(NowEquipType slot);
  // The rounds loaded in a slot's gun while a match runs; null between matches.
  static int* MagazineInPlay(NowEquipType slot);
  // The item of a slot entry's slot into a list, the slot emptied; nothing for an empty slot.
  void MoveOutOfSlot(PropItem& entry, ItemPlace to);
  // The entry's record into another list and out of its own.
  void MoveOutOfList(PropItem& entry, ItemPlace to);
  bool RefuseWhenBackpackFull();
};
