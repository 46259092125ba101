/*
 * Draws the backpack screen: the equipment slots, the backpack grid and, depending on the mode, a
 * warehouse or a loot list. Create loads the layout and puts the slot and details components on it
 * before the panel itself, whose Awake then binds to them. An Init sets the mode and fills slots
 * and lists afresh; from then on Update compares the addresses of the records with those last
 * shown and redraws only the slots and lists that differ. The records belong to the loadout or to
 * the caller's loot list, so items are moved there and the screen follows.
 */
#include "inventory/BackPackPanel.h"

#include <algorithm>
#include <optional>

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/Balance.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "inventory/ItemShowPanel.h"
#include "inventory/NowUsePropItem.h"
#include "items/ItemDicManager.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutLoader.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using engine::GameObject;

namespace {

constexpr const char* kKnifeIcon = "物品Icon/刀/M3军刀";
constexpr const char* kKnifeName = "M3军刀";

// Where each slot sits below the parent of the backpack grid.
struct SlotPath {
  NowEquipType slot;
  const char* entry;
};
// Create, BindSlotEntries and Redraw all walk this table, so a slot without a row gets no
// NowUsePropItem and is not redrawn when its record changes. The knife has no row because its
// picture and name are fixed.
constexpr SlotPath kSlotPaths[] = {
    {NowEquipType::主武器, "UnList/MainWeapon"}, {NowEquipType::副武器, "UnList/SupWeapon"},
    {NowEquipType::手枪, "UnList/HandGun"},      {NowEquipType::防弹衣, "UnList/BodyArmor"},
    {NowEquipType::头盔, "UnList/HeadArmor"},
};

// False also when there is no current level, so the panel then behaves as opened from the menu:
// the return button leads to the main menu and the coin bar shows.
bool SchoolLevelPlaying() {
  const Level* level = Level::Current();
  return level && level->thisMapType == MapType::SchoolZone;
}

// The entry template (the loader reads and checks its layout once); false when
// the layout cannot be read.
bool RegisterEntryTemplate() {
  // Only tests that the layout can be read; Create gives up on false before it has put anything on
  // the canvas.
  if (!engine::Resources::LoadJson(PropItem::kTemplate)) return false;
  engine::Resources::RegisterTemplate(PropItem::kTemplate, [](GameObject* parent) -> GameObject* {
    GameObject* root = engine::ui::LayoutLoader::Load(PropItem::kTemplate, parent);
    // MakeEntry and RebuildList find an entry by its PropItem, which is added here in code.
    if (root) root->AddComponent<PropItem>();
    return root;
  });
  return true;
}

// Sets a grid's height to hold its entries: whole rows of cells and spacing, plus the top margin.
float FitGridHeight(GameObject& grid) {
  auto* layout = grid.GetComponent<engine::ui::GridLayoutGroup>();
  auto* rect = engine::ui::RectTransform::Of(grid);
  if (!layout || !rect) return 0;
  const engine::Vector2 size = rect->size();
  // At least one column, since the count divides below. Without a fixed count the columns follow
  // from the grid's width, which is why the width is kept as it is.
  const int columns = layout->constraint == engine::ui::GridLayoutGroup::Constraint::FixedColumnCount
                          ? std::max(1, layout->constraintCount)
                          : layout->ColumnCount(size.x);
  const int entries = static_cast<int>(grid.childCount());
  // Rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows, and no entries give (0 + 2) / 3 =
  // 0.
  const int rows = (entries + columns - 1) / columns;
  // The last row carries its spacing too: 3 rows of cells 100 high with spacing 10 and a top
  // margin of 5 come to 3 * 110 + 5 = 335. An empty grid keeps the top margin alone.
  const float height = static_cast<float>(rows) * (layout->cellSize.y + layout->spacing.y) + layout->padding.top;
  rect->SetSize({size.x, height});
  return height;
}

}  // namespace

// One slot's widgets as references to the panel's own members, so that the same code serves all
// slots and an assignment through it changes the panel. It must not outlive the panel.
struct BackPackPanel::SlotParts {
  engine::ui::Image*& img;
  engine::ui::Text*& text;
  NowUsePropItem*& entry;
  std::shared_ptr<const engine::Sprite>& emptySprite;
  const char* emptyText;
  engine::Vector2 emptySize;
  bool isGun;
  bool naturalSize;  // a filled slot shows the icon at its picture's own size
};

// Body armour shares its case with default, so a slot value without a case of its own yields the
// body armour's widgets; a new slot needs its own case here.
BackPackPanel::SlotParts BackPackPanel::Parts(NowEquipType slot) {
  switch (slot) {
    case NowEquipType::主武器:
      return {mainWeaponImg, mainWeaponText, mainWeaponItemNow, defaultMWSprite, "主武器", {366, 108}, true, true};
    case NowEquipType::副武器:
      return {supWeaponImg, supWeaponText, supWeaponItemNow, defaultSWSprite, "副武器", {366, 108}, true, true};
    case NowEquipType::手枪:
      return {handGunImg, handGunText, handgunItemNow, defaultHGSprite, "手枪", {153.6f, 153.6f}, true, false};
    case NowEquipType::头盔:
      return {headArmorImg, headArmorText, headArmorItemNow, defaultHASprite, "头盔", {134.4f, 134.4f}, false, false};
    case NowEquipType::防弹衣:
    default:
      return {bodyArmorImg, bodyArmorText, bodyArmorItemNow, defaultBASprite, "防弹衣", {192, 192}, false, true};
  }
}

BackPackPanel* BackPackPanel::Create(GameObject* canvas) {
  if (!RegisterEntryTemplate()) return nullptr;
  GameObject* root = engine::ui::LayoutLoader::Load(kLayout, canvas);
  if (!root) return nullptr;
  engine::ui::Binder b(root, kLayout);
  // The slots are found from the grid's parent, because their paths start there and not at the
  // panel's root. A slot the layout lacks is passed over.
  if (GameObject* list = b.Get<GameObject>("BackpackView/Content/backpackList"); list && list->parent())
    for (const SlotPath& s : kSlotPaths)
      if (GameObject* slot = list->parent()->Find(s.entry)) slot->AddComponent<NowUsePropItem>()->equipType = s.slot;
  if (GameObject* details = b.Get<GameObject>("ItemShowPanel")) details->AddComponent<ItemShowPanel>();
  // Added last: Awake looks up the slot and details components, which must be on their objects by
  // then.
  return root->AddComponent<BackPackPanel>();
}

// The pictures of the empty slots are loaded once here; SlotDefault puts them back whenever a slot
// empties.
void BackPackPanel::Awake() {
  Bind();
  defaultMWSprite = engine::Resources::LoadSprite(ItemDicManager::TryToFindDefaultImg(NowEquipType::主武器));
  defaultSWSprite = engine::Resources::LoadSprite(ItemDicManager::TryToFindDefaultImg(NowEquipType::副武器));
  defaultHGSprite = engine::Resources::LoadSprite(ItemDicManager::TryToFindDefaultImg(NowEquipType::手枪));
  defaultHASprite = engine::Resources::LoadSprite(ItemDicManager::TryToFindDefaultImg(NowEquipType::头盔));
  defaultBASprite = engine::Resources::LoadSprite(ItemDicManager::TryToFindDefaultImg(NowEquipType::防弹衣));
}

void BackPackPanel::OnDestroy() { registration_.Reset(); }

void BackPackPanel::Update() {
  RedrawState();
  Redraw();
}

// What the game state holds, redrawn when it changed: the coins and whether
// weapon names show.
void BackPackPanel::RedrawState() {
  const GameManager* gm = GameManager::instance;
  if (!gm) return;
  if (coinText && shownCoins_ != gm->coinNum) {
    shownCoins_ = gm->coinNum;
    coinText->text = std::to_string(shownCoins_);
  }
  // HideItemNameText looks up all the slot widgets again by path, so the remembered flag keeps
  // that from happening in every frame.
  if (namesHidden_ != gm->hideWeaponTextSwtich) {
    namesHidden_ = gm->hideWeaponTextSwtich;
    HideItemNameText(namesHidden_);
  }
}

// Only the warehouse mode saves on closing, as it also does on opening in Init; the two battle
// modes save at neither point.
void BackPackPanel::OnPanelClosing() {
  if (nowOpenType == BP_PanelType::背包和仓库 && GameManager::instance) GameManager::instance->SaveData(Level::LoadedRoundsNow());
}

// The loot list belongs to a container of the level; it is only held while it shows.
void BackPackPanel::OnDisable() { itemInEnemyBP = &noLoot_; }

void BackPackPanel::Bind() {
  engine::ui::Binder b(&gameObject(), kLayout);
  returnBtn = b.Get<engine::ui::Button>("returnBtn");
  addCoinBtn = b.Get<engine::ui::Button>("CoinBar/addCoinBtn");
  coinText = b.Get<engine::ui::Text>("CoinBar/coinText");
  titleText = b.Get<engine::ui::Text>("titleText");
  background = b.Get<engine::ui::Image>("background");
  wareHourseObj = b.Get<GameObject>("wareHourseObj");
  enemyBackpackObj = b.Get<GameObject>("enemyBackpackObj");
  backpackListT = b.Get<GameObject>("BackpackView/Content/backpackList");
  wareHourseT = b.Get<GameObject>("wareHourseObj/WareView/Content");
  enemyBP_T = b.Get<GameObject>("enemyBackpackObj/LootView/Content");
  itemShowPanel = b.Get<ItemShowPanel>("ItemShowPanel");
  // The details panel gets a way back to this panel, so it is tied to this panel's lifetime.
  if (itemShowPanel) itemShowPanel->backPackPanel = this;
  // Both calls search from the parent of backpackListT, so they must follow its binding above;
  // without it they leave the slot members as they were.
  FindEquiImgAndText();
  BindSlotEntries();
}

void BackPackPanel::FindEquiImgAndText() {
  if (!backpackListT || !backpackListT->parent()) return;
  engine::ui::Binder b(backpackListT->parent(), kLayout);
  mainWeaponImg = b.Get<engine::ui::Image>("UnList/MainWeapon/Img");
  mainWeaponText = b.Get<engine::ui::Text>("UnList/MainWeapon/Text");
  supWeaponImg = b.Get<engine::ui::Image>("UnList/SupWeapon/Img");
  supWeaponText = b.Get<engine::ui::Text>("UnList/SupWeapon/Text");
  handGunImg = b.Get<engine::ui::Image>("UnList/HandGun/Img");
  handGunText = b.Get<engine::ui::Text>("UnList/HandGun/Text");
  bodyArmorImg = b.Get<engine::ui::Image>("UnList/BodyArmor/Img");
  bodyArmorText = b.Get<engine::ui::Text>("UnList/BodyArmor/Text");
  headArmorImg = b.Get<engine::ui::Image>("UnList/HeadArmor/Img");
  headArmorText = b.Get<engine::ui::Text>("UnList/HeadArmor/Text");
  knifeImg = b.Get<engine::ui::Image>("UnList/Knife/Img");
  knifeText = b.Get<engine::ui::Text>("UnList/Knife/Text");
}

void BackPackPanel::BindSlotEntries() {
  if (!backpackListT || !backpackListT->parent()) return;
  engine::ui::Binder b(backpackListT->parent(), kLayout);
  // Parts returns references, so this assignment sets the panel's own member for the slot.
  for (const SlotPath& s : kSlotPaths) Parts(s.slot).entry = b.Get<NowUsePropItem>(s.entry);
}

// `on` means hidden. The title of the details panel and the knife's name go with the slot names;
// widgets that were not found are skipped.
void BackPackPanel::HideItemNameText(bool on) {
  FindEquiImgAndText();
  engine::ui::Text* texts[] = {itemShowPanel ? itemShowPanel->titleName : nullptr,
                               mainWeaponText, supWeaponText, handGunText, knifeText, bodyArmorText, headArmorText};
  for (engine::ui::Text* t : texts)
    if (t) t->gameObject().SetActive(!on);
}

void BackPackPanel::Start() { Listen(); }

// Called from Start and not from Init, so that opening the panel again does not add the listeners
// a second time.
void BackPackPanel::Listen() {
  if (returnBtn) returnBtn->onClick.AddListener([this] { ReturnBtn(); });
  if (addCoinBtn) addCoinBtn->onClick.AddListener([] {
    // The coins are given in the callback handed to OpenVideo, not by the press itself.
    GameManager::instance->OpenVideo([] { GameManager::instance->ChangeCoin(Balance::kCoinAdvertReward); });
  });
}

// The warehouse can be opened from the menu or in the school zone, so its way back depends on the
// level; the other two modes lead back to the battle controls.
void BackPackPanel::ReturnBtn() {
  PanelManager* pm = PanelManager::instance;
  if (!pm) return;
  switch (nowOpenType) {
    case BP_PanelType::背包和仓库:
      pm->OpenPanel(SchoolLevelPlaying() ? PanelType::ControllerPanel : PanelType::MainMenuPanel, true);
      return;
    case BP_PanelType::仅背包:
    case BP_PanelType::背包和敌方背包: pm->OpenPanel(PanelType::ControllerPanel, true); return;
  }
  engine::Log::Error("类型错误");
}

// ---- opening ----

void BackPackPanel::SetBackgroundAlpha(float alpha) {
  if (background) background->color.a = alpha;
}

// Opens the modes that need no loot list. The mode is stored before anything is drawn, because
// Redraw, ReturnBtn and OnPanelClosing decide by it.
void BackPackPanel::Init(BP_PanelType openType) {
  // Saved before the player can move anything on this screen.
  if (openType == BP_PanelType::背包和仓库 && GameManager::instance) GameManager::instance->SaveData(Level::LoadedRoundsNow());
  nowOpenType = openType;
  switch (openType) {
    case BP_PanelType::背包和仓库:
      SetBackgroundAlpha(1);
      wareHourseObj->SetActive(true);
      enemyBackpackObj->SetActive(false);
      InitWareHourseList();
      titleText->text = "仓库";
      break;
    case BP_PanelType::仅背包:
      SetBackgroundAlpha(0.7f);
      wareHourseObj->SetActive(false);
      enemyBackpackObj->SetActive(false);
      titleText->text = "背包";
      break;
    // The loot mode belongs to the overload that takes the list.
    default: engine::Log::Error("类型错误"); break;
  }
  InitBase();
}

// Opens the loot mode on the caller's list. Only its address is kept, so that Redraw notices
// records leaving it; the list must therefore stay alive and in place until OnDisable points
// elsewhere.
void BackPackPanel::Init(ItemList& enemyData, BP_PanelType openType) {
  nowOpenType = openType;
  if (openType == BP_PanelType::背包和敌方背包) {
    SetBackgroundAlpha(1);
    wareHourseObj->SetActive(false);
    itemInEnemyBP = &enemyData;
    InitEnemyBackPackList(enemyData);
    enemyBackpackObj->SetActive(true);
    titleText->text = "死亡角色的背包";
  } else {
    engine::Log::Error("类型错误");
  }
  InitBase();
}

// The common end of both overloads. It runs after the mode's own list is filled and draws what the
// modes share.
void BackPackPanel::InitBase() {
  ResetWeaponChangeMark(false);
  // The button's parent is the whole coin bar, so button and amount disappear together in the
  // school zone.
  if (addCoinBtn && addCoinBtn->gameObject().parent()) addCoinBtn->gameObject().parent()->SetActive(!SchoolLevelPlaying());
  PanelBase::Init();
  InitNowUseEqui();
  InitBackpackList();
  // The details may still show an item from the last opening.
  if (itemShowPanel) itemShowPanel->CloseShowPanel();
  // Brings coins and name visibility up to date now instead of at the next Update.
  RedrawState();
  InitSkin();
}

void BackPackPanel::InitSkin() {
  // The same knife whatever skin the dog wears.
  if (knifeImg) knifeImg->sprite = engine::Resources::LoadSprite(kKnifeIcon);
  if (knifeText) knifeText->text = kKnifeName;
}

// ---- slots ----

void BackPackPanel::UpdateSlot(NowEquipType slot) {
  const std::shared_ptr<ItemDataBase> item = GameManager::instance->loadout.Equipped(slot);
  // Remembered before the test for an empty record, since otherwise Redraw would find an emptied
  // slot different in every frame. An empty slot also holds a record, one whose IsEmpty is true; a
  // null one is not allowed here.
  shownSlots_[static_cast<size_t>(slot)] = item.get();
  if (item->IsEmpty()) {
    SlotDefault(slot);
    return;
  }
  SlotParts p = Parts(slot);
  if (p.img) p.img->sprite = engine::Resources::LoadSprite(ItemDicManager::instance->TryToFindItemImg(item->itemIndex, false));
  if (p.text) p.text->text = item->itemName;
  if (p.entry) p.entry->InitItem(item, ItemPlace::装备中, p.naturalSize);
}

void BackPackPanel::SlotDefault(NowEquipType slot) {
  SlotParts p = Parts(slot);
  if (p.entry) p.entry->InitDefault(p.isGun, ItemPlace::装备中);
  if (p.img) {
    p.img->sprite = p.emptySprite;
    // A filled slot may have taken the size of its picture, so the empty size is set again, 366 by
    // 108 for the main weapon.
    p.img->size = p.emptySize;
  }
  if (p.text) p.text->text = p.emptyText;
}

void BackPackPanel::InitNowUseEqui() {
  UpdateMainWeapon();
  UpdateSupWeapon();
  UpdateHandGun();
  UpdateHeadArmor();
  UpdateBodyArmor();
}

// ---- lists ----

void BackPackPanel::FillEntry(PropItem& entry, std::shared_ptr<ItemDataBase> data, ItemPlace place) {
  entry.gameObject().name = "Item" + std::to_string(data->itemIndex);  // a name a script can point at
  // Moved only here, after the name above has read the index from it.
  entry.InitItem(std::move(data), place, false);
}

// Null when there is no container or the template yields no PropItem; only the second is logged.
// RebuildList and SyncList count on the new entry standing after those already there.
PropItem* BackPackPanel::MakeEntry(GameObject* container, std::shared_ptr<ItemDataBase> data, ItemPlace place) {
  if (!container) return nullptr;
  GameObject* made = engine::Resources::Instantiate(PropItem::kTemplate, container);
  PropItem* entry = made ? made->GetComponent<PropItem>() : nullptr;
  if (entry) FillEntry(*entry, std::move(data), place);
  else engine::Log::Error(std::string("the template ") + PropItem::kTemplate + " builds no list entry");
  return entry;
}

// One entry per record, in order. The entry widgets already there are filled
// afresh rather than destroyed and made again: an opening costs little when
// the lists have not changed much.
void BackPackPanel::RebuildList(GameObject* container, const ItemList& items, ItemPlace place) {
  if (!container) return;
  // Removes the surplus from the back, so the indexes still to be visited stay valid: with 5
  // children and 3 records, children 4 and 3 go. The removal must be immediate because the loop
  // below reads childCount.
  for (size_t i = container->childCount(); i-- > items.size();) engine::DestroyImmediate(container->GetChild(i));
  for (size_t i = 0; i < items.size(); ++i) {
    // With 2 entries and 4 records, entries 0 and 1 are filled again and 2 and 3 are made.
    PropItem* reused = i < container->childCount() ? container->GetChild(i)->GetComponent<PropItem>() : nullptr;
    if (reused) FillEntry(*reused, items[i], place);
    else MakeEntry(container, items[i], place);
  }
}

void BackPackPanel::InitBackpackList() {
  RebuildList(backpackListT, GameManager::instance->loadout.backpackItems, ItemPlace::背包);
  // Remembered with the rebuild, so that the next Redraw finds no difference and leaves the fresh
  // entries alone.
  Remember(GameManager::instance->loadout.backpackItems, shownBackpack_);
  UpdateBPSize();
}

void BackPackPanel::InitWareHourseList() {
  RebuildList(wareHourseT, GameManager::instance->loadout.wareHourseItems, ItemPlace::仓库);
  Remember(GameManager::instance->loadout.wareHourseItems, shownWareHourse_);
  if (wareHourseT) FitGridHeight(*wareHourseT);
}

void BackPackPanel::InitEnemyBackPackList(ItemList& enemyItems) {
  RebuildList(enemyBP_T, enemyItems, ItemPlace::战利品);
  Remember(enemyItems, shownLoot_);
  if (enemyBP_T) FitGridHeight(*enemyBP_T);
}

// ---- redrawing what changed ----

void BackPackPanel::Remember(const ItemList& items, std::vector<const ItemDataBase*>& shown) {
  // Bare addresses, kept for comparison only. They do not keep a record alive, so they must not be
  // followed.
  shown.clear();
  for (const auto& item : items) shown.push_back(item.get());
}

bool BackPackPanel::Differs(const ItemList& items, const std::vector<const ItemDataBase*>& shown) {
  // This form of std::equal also returns false when the lengths differ, so a record added or
  // removed at the end counts. Only identity is compared: a change inside a record that keeps its
  // address does not trigger a redraw.
  return !std::equal(items.begin(), items.end(), shown.begin(), shown.end(),
                     [](const std::shared_ptr<ItemDataBase>& item, const ItemDataBase* was) { return item.get() == was; });
}

void BackPackPanel::Redraw() {
  const Loadout& loadout = GameManager::instance->loadout;
  // Compares addresses, so equipping another item of the same kind still redraws the slot.
  for (const SlotPath& s : kSlotPaths)
    if (loadout.Equipped(s.slot).get() != shownSlots_[static_cast<size_t>(s.slot)]) UpdateSlot(s.slot);
  if (Differs(loadout.backpackItems, shownBackpack_)) {
    SyncList(backpackListT, loadout.backpackItems, ItemPlace::背包, shownBackpack_);
    UpdateBPSize();
  }
  // The warehouse list is filled only in its own mode; in the others shownWareHourse_ may lag
  // behind the loadout and is not compared.
  if (nowOpenType == BP_PanelType::背包和仓库 && Differs(loadout.wareHourseItems, shownWareHourse_)) {
    SyncList(wareHourseT, loadout.wareHourseItems, ItemPlace::仓库, shownWareHourse_);
    if (wareHourseT) FitGridHeight(*wareHourseT);
  }
  if (nowOpenType == BP_PanelType::背包和敌方背包 && Differs(*itemInEnemyBP, shownLoot_)) {
    SyncList(enemyBP_T, *itemInEnemyBP, ItemPlace::战利品, shownLoot_);
    if (enemyBP_T) FitGridHeight(*enemyBP_T);
  }
}

// The entries show `shown`, in order. Lists only lose records and gain them at
// the end, so one walk in step keeps the entries that still match, destroys
// those whose record left and makes entries for the records after the last
// match, without reading the entries that stay.
void BackPackPanel::SyncList(GameObject* container, const ItemList& items, ItemPlace place,
                             std::vector<const ItemDataBase*>& shown) {
  // Only its position ties an entry to its remembered record, so when the counts differ the
  // pairing means nothing and the list is filled from the records.
  if (container && container->childCount() != shown.size()) RebuildList(container, items, place);
  if (container && container->childCount() == shown.size()) {
    // `next` walks the records and `child` the entries. With A B C D shown and A C D E held, A
    // matches, B's entry at index 1 is destroyed, C and D match at 1 and 2, and E is left for the
    // loop below.
    size_t child = 0, next = 0;
    for (const ItemDataBase* was : shown) {
      if (next < items.size() && items[next].get() == was) {
        ++next;
        ++child;
      } else {
        // `child` stays put, because the following entry slides into this index. That holds only
        // if the entry is gone at once, hence the immediate form.
        engine::DestroyImmediate(container->GetChild(child));
      }
    }
    // The matched records are the front of the list, so adding the rest in order gives the right
    // sequence even after an insertion: with A B shown and A X B held, B's entry is destroyed,
    // then X and B are made.
    for (; next < items.size(); ++next) MakeEntry(container, items[next], place);
  }
  // Done even without a container, or the list would count as changed in every frame.
  Remember(items, shown);
}

// True only when the loadout took the item. A null item fails silently; a refusal by the loadout
// shows a hint, provided a level with a player is there to show it.
bool BackPackPanel::TryToGetPropItem(std::shared_ptr<ItemDataBase> item) {
  if (!item) return false;
  if (!GameManager::instance->loadout.TryToGetPropItem(item)) {
    if (Level* level = Level::Current(); level && level->m_player) level->m_player->ShowHint(" 背包已满!");
    return false;
  }
  // A visible panel shows the item at once. A hidden one needs nothing, as InitBase fills the
  // backpack list again at the next opening.
  if (gameObject().activeInHierarchy()) Redraw();
  return true;
}

void BackPackPanel::ResetWeaponChangeMark(bool setTrue) { GameManager::instance->loadout.weaponChangeMarks.Reset(setTrue); }

void BackPackPanel::UpdateBPSize() {
  if (!backpackListT) return;
  // The grid comes first, because its new height is part of the sum below.
  FitGridHeight(*backpackListT);
  GameObject* parent = backpackListT->parent();
  auto* parentRect = parent ? engine::ui::RectTransform::Of(*parent) : nullptr;
  if (!parentRect) return;
  // The parent becomes as high as its children together, whether active or not, with its width
  // kept: a grid of 335 beside a child of 600 makes 935. Children without a RectTransform add
  // nothing.
  float height = 0;
  for (size_t i = 0; i < parent->childCount(); ++i)
    if (auto* child = engine::ui::RectTransform::Of(*parent->GetChild(i))) height += child->size().y;
  parentRect->SetSize({parentRect->size().x, height});
}
