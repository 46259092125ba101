/*
 * Turns the entry picked in the inventory screen into a set of action buttons, and each button
 * press into an operation on the loadout. OpenShowPanel keeps the entry in nowChoose, ResetButtons
 * picks a table by the item's kind and a row by screen mode and place, and the handlers read
 * nowChoose again to learn which record to act on. What a handler changes is shown by redrawing
 * the inventory screen, after which the details close and nowChoose is cleared, so the entry has
 * to be read before that.
 */
#include "inventory/ItemShowPanel.h"

#include <string>

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "inventory/BackPackPanel.h"
#include "inventory/MarketPanel.h"
#include "inventory/NowUsePropItem.h"
#include "core/MainHintPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// The buttons a row of the tables below shows.
enum Show : unsigned {
  kEquip = 1u << 0,  // equipOrChangeMain, and equipOrChangeSup for guns other than handguns
  kUse = 1u << 1,
  kRemove = 1u << 2,
  kToBP = 1u << 3,
  kToWH = 1u << 4,
  kAmmo = 1u << 5,  // guns only
  kSell = 1u << 6,
  kDiscard = 1u << 7,
};

// One case of the tables: the buttons for an entry that lies at `place` while the screen is in
// `mode`, as an or-ed set of the bits above.
struct ButtonRow {
  BP_PanelType mode;
  ItemPlace place;
  unsigned shown;
};

// Guns and armour. A pair of mode and place without a row is logged as an error, so a new mode or
// place needs its rows here. A worn item with the warehouse open has kRemove | kToWH | kAmmo, 4 +
// 16 + 32 = 52; ResetGearButtons drops the ammunition bit again for armour.
constexpr ButtonRow kGearRows[] = {
    {BP_PanelType::仅背包, ItemPlace::背包, kEquip | kDiscard},
    {BP_PanelType::仅背包, ItemPlace::装备中, kRemove},
    {BP_PanelType::背包和仓库, ItemPlace::仓库, kEquip | kToBP | kSell},
    {BP_PanelType::背包和仓库, ItemPlace::背包, kEquip | kToWH | kAmmo | kSell},
    {BP_PanelType::背包和仓库, ItemPlace::装备中, kRemove | kToWH | kAmmo},
    {BP_PanelType::背包和敌方背包, ItemPlace::战利品, kEquip | kToBP},
    {BP_PanelType::背包和敌方背包, ItemPlace::背包, kEquip | kDiscard},
    {BP_PanelType::背包和敌方背包, ItemPlace::装备中, kRemove},
};

// Ammunition and healing items; exchange items the same without use.
constexpr ButtonRow kSupplyRows[] = {
    {BP_PanelType::仅背包, ItemPlace::背包, kUse | kDiscard},
    {BP_PanelType::背包和仓库, ItemPlace::仓库, kToBP | kSell},
    {BP_PanelType::背包和仓库, ItemPlace::背包, kToWH | kSell},
    {BP_PanelType::背包和敌方背包, ItemPlace::战利品, kToBP},
    {BP_PanelType::背包和敌方背包, ItemPlace::背包, kUse | kDiscard},
};

// Taking the table by reference lets N be deduced, so the eight gear rows and the five supply rows
// share one lookup. Null when no row fits.
template <size_t N>
const ButtonRow* FindRow(const ButtonRow (&rows)[N], BP_PanelType mode, ItemPlace place) {
  for (const ButtonRow& r : rows)
    if (r.mode == mode && r.place == place) return &r;
  return nullptr;
}

bool IsArmour(ItemType t) { return t == ItemType::防弹头盔 || t == ItemType::防弹衣; }
// Long guns fit the main and the secondary slot alike, which is why they alone get the second
// equip button.
bool IsLongGun(ItemType t) { return IsGunType(t) && t != ItemType::手枪; }

// Null outside a level as well as in a level without a player; callers must test it.
Player* PlayerInPlay() {
  Level* level = Level::Current();
  return level ? level->m_player.Get() : nullptr;
}

// The caption is the Text of the button's first child; a button built otherwise keeps what it
// shows.
void SetCaption(engine::ui::Button* button, const char* caption) {
  if (!button || button->gameObject().childCount() == 0) return;
  if (auto* text = button->gameObject().GetChild(0)->GetComponent<engine::ui::Text>()) text->text = caption;
}

// Shares its name with the enum above, which C++ allows: in this scope a plain Show means the
// function.
void Show(engine::ui::Button* button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

}  // namespace

void ItemShowPanel::Awake() {
  PropShowBase::Awake();
  // Layout() names the inventory screen's layout, which the details are a part of, so the paths
  // start at this object's own Box.
  engine::ui::Binder b(&gameObject(), Layout());
  equipOrChangeMain = b.Get<engine::ui::Button>("Box/Buttons/equipOrChangeMain");
  equipOrChangeSup = b.Get<engine::ui::Button>("Box/Buttons/equipOrChangeSup");
  useBtn = b.Get<engine::ui::Button>("Box/Buttons/useBtn");
  removeEqui = b.Get<engine::ui::Button>("Box/Buttons/removeEqui");
  setToWH = b.Get<engine::ui::Button>("Box/Buttons/setToWH");
  setToBP = b.Get<engine::ui::Button>("Box/Buttons/setToBP");
  buyBullet = b.Get<engine::ui::Button>("Box/Buttons/buyBullet");
  sell = b.Get<engine::ui::Button>("Box/Buttons/sell");
  discard = b.Get<engine::ui::Button>("Box/Buttons/discard");
  closeBtn = b.Get<engine::ui::Button>("Box/closeBtn");
  // Weapon names hidden before the details first showed stay hidden.
  if (titleName && GameManager::instance) titleName->gameObject().SetActive(!GameManager::instance->hideWeaponTextSwtich);
}

void ItemShowPanel::Start() { Listen(); }

void ItemShowPanel::Listen() {
  // A button that was not found is skipped, and the others still get their actions.
  auto wire = [](engine::ui::Button* button, auto action) {
    if (button) button->onClick.AddListener(action);
  };
  wire(equipOrChangeMain, [this] { EquipOrChangeMain(); });
  wire(equipOrChangeSup, [this] { EquipOrChangeSup(); });
  wire(useBtn, [this] { UseProp(); });
  wire(removeEqui, [this] { RemoveEquip(); });
  wire(setToWH, [this] { SetItemToWareHourse(); });
  wire(setToBP, [this] { SetItemToBackPack(); });
  // The market is given the screen's current mode so that its way back can reopen the inventory in
  // the same form.
  wire(buyBullet, [this] {
    if (auto* market = PanelManager::instance->Panel<MarketPanel>(); market && backPackPanel)
      market->OpenForAmmunition(backPackPanel->nowOpenType);
  });
  wire(sell, [this] { SellItem(); });
  wire(discard, [this] { DiscardItem(); });
  wire(closeBtn, [this] { CloseShowPanel(); });
}

void ItemShowPanel::OpenShowPanel(PropItem* choose, PanelType fromPanel) {
  // An unused slot holds an empty record, not a null one, so both are tested; neither opens
  // anything.
  if (!choose || !choose->thisData || choose->thisData->IsEmpty()) return;
  gameObject().SetActive(true);  // the details start hidden: their widgets bind on first showing
  // Must come before ResetButtons, which reads the item's kind and place from nowChoose.
  nowChoose = choose;
  ResetButtons();
  // When the base class cannot show the item, closing also undoes the choice made above.
  if (!OpenShow(*choose->thisData, fromPanel)) CloseShowPanel();
}

// Drops the chosen entry along with the view, so handlers call this as their last step.
void ItemShowPanel::CloseShowPanel() {
  gameObject().SetActive(false);
  nowChoose = nullptr;
}

// Sets all nine buttons at once: a false flag hides its button, so nothing is left over from the
// item shown before. The flags are positional, with the backpack before the warehouse.
void ItemShowPanel::OpenBtns(bool MainSet, bool SupSet, bool useSet, bool removeSet, bool ToBPSet, bool ToWHset,
                             bool buyBulletSet, bool sellSet, bool discardSet) {
  Show(equipOrChangeMain, MainSet);
  Show(equipOrChangeSup, SupSet);
  Show(useBtn, useSet);
  Show(removeEqui, removeSet);
  Show(setToBP, ToBPSet);
  Show(setToWH, ToWHset);
  Show(buyBullet, buyBulletSet);
  Show(sell, sellSet);
  Show(discard, discardSet);
}

// ---- button sets ----

void ItemShowPanel::ResetButtons() {
  const PropItem* entry = nowChoose.Get();
  if (!entry || !entry->thisData || !backPackPanel) return;
  const ItemType kind = entry->thisData->itemType;
  const BP_PanelType mode = backPackPanel->nowOpenType;
  if (IsGunType(kind) || IsArmour(kind)) {
    ResetGearButtons(mode, entry->placeType, kind);
    // Captions depend on what the slots hold at this moment, so they are set anew with the
    // buttons. Supplies have no equip button and need none.
    SetCaptions(kind);
  } else if (kind == ItemType::子弹 || kind == ItemType::回复药) {
    ResetSupplyButtons(mode, entry->placeType, true);
  } else if (kind == ItemType::换金道具) {
    ResetSupplyButtons(mode, entry->placeType, false);
  } else {
    engine::Log::Error("类型错误");
  }
}

void ItemShowPanel::ResetGearButtons(BP_PanelType mode, ItemPlace place, ItemType kind) {
  const ButtonRow* row = FindRow(kGearRows, mode, place);
  if (!row) {
    engine::Log::Error("类型错误");
    return;
  }
  const unsigned s = row->shown;
  const bool gun = IsGunType(kind);
  // A set bit of whatever value converts to true. For a row of kEquip | kDiscard, 1 + 128 = 129, a
  // long gun gets both equip buttons and discard, while a handgun or a helmet gets
  // equipOrChangeMain and discard.
  OpenBtns(s & kEquip, (s & kEquip) && IsLongGun(kind), false, s & kRemove, s & kToBP, s & kToWH, (s & kAmmo) && gun,
           s & kSell, s & kDiscard);
}

// `usable` masks the use bit, so exchange items can share the rows: kUse | kDiscard shows two
// buttons for a healing item but just discard for an exchange item.
void ItemShowPanel::ResetSupplyButtons(BP_PanelType mode, ItemPlace place, bool usable) {
  const ButtonRow* row = FindRow(kSupplyRows, mode, place);
  if (!row) {
    engine::Log::Error("类型错误");
    return;
  }
  const unsigned s = row->shown;
  OpenBtns(false, false, usable && (s & kUse), false, s & kToBP, s & kToWH, false, s & kSell, s & kDiscard);
}

void ItemShowPanel::SetCaptions(ItemType kind) {
  // Relies on Equipped giving a record for a slot that holds nothing, too.
  auto empty = [this](NowEquipType slot) { return loadout().Equipped(slot)->IsEmpty(); };
  if (kind == ItemType::手枪) {
    SetCaption(equipOrChangeMain, empty(NowEquipType::手枪) ? "装备" : "替换");
  } else if (IsGunType(kind)) {
    SetCaption(equipOrChangeMain, empty(NowEquipType::主武器) ? "装备主武器" : "替换主武器");
    SetCaption(equipOrChangeSup, empty(NowEquipType::副武器) ? "装备副武器" : "替换副武器");
  } else {
    // Called for guns and armour only, so what is left here is a helmet or body armour.
    const NowEquipType slot = kind == ItemType::防弹头盔 ? NowEquipType::头盔 : NowEquipType::防弹衣;
    SetCaption(equipOrChangeMain, empty(slot) ? "装备" : "替换");
  }
}

// ---- moving items ----

Loadout& ItemShowPanel::loadout() const { return GameManager::instance->loadout; }

void ItemShowPanel::EquipOrChangeMain() {
  const PropItem* entry = nowChoose.Get();
  // A missing entry or record counts as kind 无, and a kind for which SlotFor names no slot ends in
  // the log.
  const ItemType kind = entry && entry->thisData ? entry->thisData->itemType : ItemType::无;
  if (const std::optional<NowEquipType> slot = Loadout::SlotFor(kind)) EquipInto(*slot);
  else engine::Log::Error("类型错误");
  CloseShowPanel();
}

void ItemShowPanel::EquipOrChangeSup() {
  const PropItem* entry = nowChoose.Get();
  // SlotFor gives one slot per kind, so the secondary slot is named outright and the kind has to
  // be checked here.
  if (entry && entry->thisData && IsLongGun(entry->thisData->itemType)) EquipInto(NowEquipType::副武器);
  else engine::Log::Error("类型错误");
  CloseShowPanel();
}

// The caller must have checked that nowChoose still exists. The loot list goes along because the
// item may come from there, and the magazine belongs to the gun now in the slot, which is about to
// be replaced.
void ItemShowPanel::EquipInto(NowEquipType slot) {
  const PropItem& entry = *nowChoose.Get();
  if (loadout().Equip(entry.thisData, entry.placeType, slot, backPackPanel->itemInEnemyBP, MagazineInPlay(slot)) !=
      Loadout::Result::Done)
    engine::Log::Error("类型错误");
  backPackPanel->Redraw();
}

void ItemShowPanel::UseProp() {
  const PropItem* entry = nowChoose.Get();
  // A shared copy keeps the record alive when the loadout lets go of it.
  const std::shared_ptr<ItemDataBase> record = entry ? entry->thisData : nullptr;
  bool noPlayer = false;
  // Handed to the loadout, which learns from the result whether anyone was healed. noPlayer stays
  // false when the callback is never run, and so separates a missing player from a refused item in
  // the log below.
  auto heal = [&noPlayer](int hp) {
    Player* player = PlayerInPlay();
    if (player) player->Heal(hp);
    noPlayer = !player;
    return player != nullptr;
  };
  // A record implies an entry, so testing the record first makes the access to placeType valid.
  if (!record || entry->placeType != ItemPlace::背包 || loadout().Use(record, heal) != Loadout::Result::Done)
    engine::Log::Error(noPlayer ? "no player to heal: the item stays in the backpack" : "类型错误");
  backPackPanel->Redraw();
  CloseShowPanel();
}

// A full backpack says so and leaves the details open.
bool ItemShowPanel::RefuseWhenBackpackFull() {
  if (!loadout().BackpackFull()) return false;
  if (PanelManager::instance && PanelManager::instance->mainHintPanel)
    PanelManager::instance->mainHintPanel->OpenMainHintPanel(std::string("背包已满"));
  return true;
}

// A gun leaving its slot while a match runs takes the rounds loaded in it
// back to its own calibre; between matches there are none.
int* ItemShowPanel::MagazineInPlay(NowEquipType slot) {
  Player* player = PlayerInPlay();
  return player ? player->MagazineOf(slot) : nullptr;
}

void ItemShowPanel::RemoveEquip() {
  // Only a slot entry knows its equipType, the slot to be emptied.
  auto* slotEntry = dynamic_cast<NowUsePropItem*>(nowChoose.Get());
  if (!slotEntry) {
    engine::Log::Error("类型错误");
    CloseShowPanel();
    return;
  }
  if (RefuseWhenBackpackFull()) return;
  MoveOutOfSlot(*slotEntry, ItemPlace::背包);
  CloseShowPanel();
}

void ItemShowPanel::MoveOutOfSlot(PropItem& entry, ItemPlace to) {
  auto* slotEntry = dynamic_cast<NowUsePropItem*>(&entry);
  if (!slotEntry) return;
  // The magazine is looked up for the same slot before the gun leaves it.
  loadout().Unequip(slotEntry->equipType, to, MagazineInPlay(slotEntry->equipType));
  backPackPanel->Redraw();
}

void ItemShowPanel::MoveOutOfList(PropItem& entry, ItemPlace to) {
  // The loot list matters when the entry lies in 战利品; the entry's own place tells the loadout
  // which list to take from.
  if (loadout().Move(entry.thisData, entry.placeType, to, backPackPanel->itemInEnemyBP) != Loadout::Result::Done)
    engine::Log::Error("类型错误");
  backPackPanel->Redraw();
}

void ItemShowPanel::SetItemToBackPack() {
  PropItem* entry = nowChoose.Get();
  if (!entry) return;
  // Tested before the switch, so it covers items from a list and from a slot alike.
  if (RefuseWhenBackpackFull()) return;
  switch (entry->placeType) {
    case ItemPlace::战利品:
    case ItemPlace::仓库: MoveOutOfList(*entry, ItemPlace::背包); break;
    case ItemPlace::装备中: MoveOutOfSlot(*entry, ItemPlace::背包); break;
    default: engine::Log::Error("类型错误"); break;
  }
  CloseShowPanel();
}

void ItemShowPanel::SetItemToWareHourse() {
  PropItem* entry = nowChoose.Get();
  if (!entry) return;
  switch (entry->placeType) {
    case ItemPlace::背包: MoveOutOfList(*entry, ItemPlace::仓库); break;
    case ItemPlace::装备中: MoveOutOfSlot(*entry, ItemPlace::仓库); break;
    case ItemPlace::战利品: break;  // loot goes to the warehouse only through the backpack
    default: engine::Log::Error("类型错误"); break;
  }
  CloseShowPanel();
}

void ItemShowPanel::SellItem() {
  const PropItem* entry = nowChoose.Get();
  const std::shared_ptr<ItemDataBase> record = entry ? entry->thisData : nullptr;
  // Worn items and loot are not sold, in step with the tables, where kSell stands only in backpack
  // and warehouse rows.
  const bool fromAList = entry && (entry->placeType == ItemPlace::背包 || entry->placeType == ItemPlace::仓库);
  if (!record || !Loadout::SaleValue(*record) || !fromAList) {
    engine::Log::Error("类型错误");
  } else if (const std::optional<int> coins = loadout().Sell(record, entry->placeType)) {
    GameManager::instance->ChangeCoin(*coins);  // coins only for an item that really left a list
  }
  backPackPanel->Redraw();
  CloseShowPanel();
}

void ItemShowPanel::DiscardItem() {
  const PropItem* entry = nowChoose.Get();
  Player* player = PlayerInPlay();
  // Holds catches an entry whose record has already left the backpack. The player is tested before
  // Drop is called, because Drop gives the record away and without a player there would be nobody
  // to lay it down.
  if (!entry || entry->placeType != ItemPlace::背包 || !loadout().Holds(ItemPlace::背包, entry->thisData, nullptr)) {
    engine::Log::Error("类型错误");
  } else if (!player) {
    engine::Log::Error("no player to drop the item: it stays in the backpack");
  } else {
    player->DiscardProp(loadout().Drop(entry->thisData));
  }
  backPackPanel->Redraw();
  CloseShowPanel();
}
