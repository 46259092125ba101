#pragma once
// The inventory screen: the five equipment slots and the knife, the backpack's
// items in a scrolling grid and, by how it was opened, nothing else, the
// warehouse, or the loot list of a container or fallen character. The item
// details (ItemShowPanel) call its operations to move items; it keeps its
// widgets and the game state's lists in step and leaves saving to the panel
// manager.
#include <memory>
#include <string>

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
  void ChangeMainWeapon(std::shared_ptr<GunItemData> changeGun);
  void ChangeSupWeapon(std::shared_ptr<GunItemData> changeGun);
  void ChangeHandGun(std::shared_ptr<GunItemData> changeGun);
  void ChangeHeadArmor(std::shared_ptr<ArmorItemData> changeArmor);
  void ChangeBodyArmor(std::shared_ptr<ArmorItemData> changeArmor);
  void InitNowUseEqui();
  // The record in a slot of the game state (the empty record for an empty slot).
  std::shared_ptr<ItemDataBase> EquippedItem(NowEquipType slot) const;

  void InitBackpackList();
  void InitWareHourseList();
  void InitEnemyBackPackList(ItemList& enemyItems);
  void BackPackAddItem(std::shared_ptr<ItemDataBase> insData);
  // The remove operations take the entry's record out of their list by identity
  // and destroy the entry at once; false (nothing changed) when the record is
  // not in that list.
  bool BackPackRemoveItem(PropItem* remove);
  void WareHourseAddItem(std::shared_ptr<ItemDataBase> insData);
  bool WareHourseRemoveItem(PropItem* remove);
  void EnemyBPAddItem(std::shared_ptr<ItemDataBase> insData);
  bool EnemyBPRemoveItem(PropItem* remove);
  bool TryToGetPropItem(std::shared_ptr<ItemDataBase> item);
  void ResetWeaponChangeMark(bool setTrue);
  void UpdateBPSize();
  bool BackpackFull() const;

 private:
  struct SlotParts;
  SlotParts Parts(NowEquipType slot);
  void UpdateSlot(NowEquipType slot);
  void SlotDefault(NowEquipType slot);
  void ChangeSlot(NowEquipType slot, const std::shared_ptr<ItemDataBase>& record);
  void Bind();
  void BindSlotEntries();
  void Listen();
  void ReturnBtn();
  void SetBackgroundAlpha(float alpha);
  void RebuildList(engine::GameObject* container, const ItemList& items, ItemPlace place);
  void FillEntry(PropItem& entry, std::shared_ptr<ItemDataBase> data, ItemPlace place);
  PropItem* MakeEntry(engine::GameObject* container, std::shared_ptr<ItemDataBase> data, ItemPlace place);
  bool RemoveEntry(ItemList& list, PropItem* remove);

  void RedrawState();
  ItemList noLoot_;
  BackpackScreen::Registry::Token registration_;
  int shownCoins_ = -1;
  bool namesHidden_ = false;
};
