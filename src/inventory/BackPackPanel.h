#pragma once
// The inventory screen: the five equipment slots and the knife, the backpack's
// items in a scrolling grid and, by how it was opened, nothing else, the
// warehouse, or the loot list of a container or fallen character. It shows the
// loadout: the item details (ItemShowPanel) call the loadout's operations and
// then Redraw, and its own update redraws whatever else changed the loadout
// meanwhile (a pickup). Saving is left to the panel manager.
#include <memory>
#include <string>
#include <vector>

#include "core/BackpackScreen.h"
#include "core/GameManager.h"
#include "core/PanelBase.h"
#include "resources/Sprite.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ItemShowPanel;
class NowUsePropItem;
class PropItem;

class BackPackPanel : public PanelBase, public BackpackScreen {
 public:
  static constexpr const char* kLayout = "ui/BackPackPanel";

  // Builds the panel's layout under the canvas with its slot entries and item
  // details, and registers the entry template; null when either layout cannot be read.
  static BackPackPanel* Create(engine::GameObject* canvas);

  engine::ui::Image* mainWeaponImg = nullptr;
  engine::ui::Text* mainWeaponText = nullptr;
  NowUsePropItem* mainWeaponItemNow = nullptr;
  std::shared_ptr<const engine::Sprite> defaultMWSprite;
  engine::ui::Image* supWeaponImg = nullptr;
  engine::ui::Text* supWeaponText = nullptr;
  NowUsePropItem* supWeaponItemNow = nullptr;
  std::shared_ptr<const engine::Sprite> defaultSWSprite;
  engine::ui::Image* handGunImg = nullptr;
  engine::ui::Text* handGunText = nullptr;
  NowUsePropItem* handgunItemNow = nullptr;
  std::shared_ptr<const engine::Sprite> defaultHGSprite;
  engine::ui::Image* bodyArmorImg = nullptr;
  engine::ui::Text* bodyArmorText = nullptr;
  NowUsePropItem* bodyArmorItemNow = nullptr;
  std::shared_ptr<const engine::Sprite> defaultBASprite;
  engine::ui::Image* headArmorImg = nullptr;
  engine::ui::Text* headArmorText = nullptr;
  NowUsePropItem* headArmorItemNow = nullptr;
  std::shared_ptr<const engine::Sprite> defaultHASprite;
  engine::ui::Image* knifeImg = nullptr;
  engine::ui::Text* knifeText = nullptr;
  BP_PanelType nowOpenType = BP_PanelType::仅背包;
  engine::ui::Button* returnBtn = nullptr;
  engine::ui::Button* addCoinBtn = nullptr;
  engine::ui::Text* coinText = nullptr;
  engine::ui::Text* titleText = nullptr;
  engine::ui::Image* background = nullptr;
  engine::GameObject* wareHourseObj = nullptr;
  engine::GameObject* enemyBackpackObj = nullptr;
  engine::GameObject* backpackListT = nullptr;
  engine::GameObject* wareHourseT = nullptr;
  engine::GameObject* enemyBP_T = nullptr;
  ItemShowPanel* itemShowPanel = nullptr;
  // The loot list on show: in the loot form the container's own list, so what
  // the player takes leaves it for good. Only valid while the panel shows.
  ItemList* itemInEnemyBP = &noLoot_;

  BackPackPanel() : registration_(BackpackScreen::Registry::Register(*this)) { thisType = PanelType::BackpackPanel; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPanelClosing() override;

  using PanelBase::Init;
  void Init(BP_PanelType openType) override;
  void Init(ItemList& enemyData, BP_PanelType openType) override;
  void InitBase();
  void InitSkin();
  // Finds the slot pictures and texts again by their paths.
  void FindEquiImgAndText();
  void HideItemNameText(bool on);

  void UpdateMainWeapon() { UpdateSlot(NowEquipType::主武器); }
  void UpdateSupWeapon() { UpdateSlot(NowEquipType::副武器); }
  void UpdateHandGun() { UpdateSlot(NowEquipType::手枪); }
  void UpdateHeadArmor() { UpdateSlot(NowEquipType::头盔); }
  void UpdateBodyArmor() { UpdateSlot(NowEquipType::防弹衣); }
  void MainWeaponDefault() { SlotDefault(NowEquipType::主武器); }
  void SupWeaponDefault() { SlotDefault(NowEquipType::副武器); }
  void HandGunDefault() { SlotDefault(NowEquipType::手枪); }
  void HeadArmorDefault() { SlotDefault(NowEquipType::头盔); }
  void BodyArmorDefault() { SlotDefault(NowEquipType::防弹衣); }
  void InitNowUseEqui();

  void InitBackpackList();
  void InitWareHourseList();
  void InitEnemyBackPackList(ItemList& enemyItems);
  // Brings the slots and the shown lists in step with the loadout: entries of
  // records that left a list go, records new to it get an entry at the end.
  void Redraw();
  // A pickup: into the backpack, or the hint that it is full.
  bool TryToGetPropItem(std::shared_ptr<ItemDataBase> item);
  void ResetWeaponChangeMark(bool setTrue);
  void UpdateBPSize();

 private:
  struct SlotParts;
  SlotParts Parts(NowEquipType slot);
  void UpdateSlot(NowEquipType slot);
  void SlotDefault(NowEquipType slot);
  void Bind();
  void BindSlotEntries();
  void Listen();
  void ReturnBtn();
  void SetBackgroundAlpha(float alpha);
  void RebuildList(engine::GameObject* container, const ItemList& items, ItemPlace place);
  void FillEntry(PropItem& entry, std::shared_ptr<ItemDataBase> data, ItemPlace place);
  PropItem* MakeEntry(engine::GameObject* container, std::shared_ptr<ItemDataBase> data, ItemPlace place);
  void SyncList(engine::GameObject* container, const ItemList& items, ItemPlace place,
                std::vector<const ItemDataBase*>& shown);
  static void Remember(const ItemList& items, std::vector<const ItemDataBase*>& shown);
  static bool Differs(const ItemList& items, const std::vector<const ItemDataBase*>& shown);

  void RedrawState();
  ItemList noLoot_;
  // The records last drawn, to tell what changed.
  const ItemDataBase* shownSlots_[5] = {};
  std::vector<const ItemDataBase*> shownBackpack_, shownWareHourse_, shownLoot_;
  BackpackScreen::Registry::Token registration_;
  int shownCoins_ = -1;
  bool namesHidden_ = false;
};
