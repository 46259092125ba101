#pragma once
// The item catalogue: one object of the main scene that reads the catalogue file
// when it is created and from then on answers every question about item kinds. It
// hands out fresh copies of its records (an owned item wears without touching the
// catalogue), rebuilds saved items, finds names and icons with the player's gun
// skins, and makes the random loot draws.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "items/IndexedTable.h"
#include "items/ItemDataDicCreater.h"
#include "items/ItemDataFilterCreater.h"

class ItemDicManager : public engine::Component {
 public:
  // Wear points a gun loses when a shot wears it.
  static constexpr int shotReduceDurability = 10;

  static ItemDicManager* instance;

  // A second catalogue reports "重复管理器" and destroys itself. Otherwise builds the
  // tables from dataBase (loaded from the catalogue file when unset) and loads the
  // loot filters that were not assigned.
  void Awake() override;
  void OnDestroy() override;

  // Empty once the catalogue and both filters are in. Otherwise the one line, already
  // logged, that names the file and the fault; start-up stops on it.
  const std::string& LoadError() const { return loadError_; }

  // Copies by index. Guns and armours fall back to a new empty record and bullets,
  // healing and exchange items to a copy of index 0 (nullptr when there is none),
  // each after "key值错误". Index -1 finds the empty records without a report.
  std::shared_ptr<GunItemData> GetGunByIndex(int gunIndex) const;
  std::shared_ptr<ArmorItemData> GetArmorByIndex(int armorIndex) const;  // durability 400
  std::shared_ptr<BulletItemData> GetBulletByIndex(int bulletIndex) const;
  std::shared_ptr<HealItemData> GetHealByIndex(int healIndex) const;
  std::shared_ptr<SellItemData> GetSellByIndex(int sellIndex) const;

  // A saved base record made whole again: the catalogue copy of its kind and index,
  // with the saved durability for guns and armours. A record of no known kind, or
  // one the catalogue cannot supply, becomes the empty gun (isGun) or armour. Never null.
  std::shared_ptr<ItemDataBase> ReviveDataFromBase(const ItemDataBase& itemBase, bool isGun) const;

  // Display name; with checkSkin a gun shows its chosen skin's name.
  std::string GetItemName(int itemIndex, bool checkSkin) const;
  std::string GetGunName(const GunItemData& gundata, bool checkSkin) const;

  // True when the catalogue has skins for the gun and the player has chosen one of them.
  bool CheckGunHaveSkin(int gunIndex) const;
  // The catalogue's record of the chosen skin; nullptr when CheckGunHaveSkin is false.
  const GunSkinItemData* GetGunNowEquipSkinData(int gunIndex) const;
  // "枪皮Icon/" + the chosen skin's name.
  std::string GetGunNowEquipSkinImgPath(int gunIndex) const;

  // Icon resource paths: "物品Icon/<kind folder>/<itemName>", or the chosen skin's
  // "枪皮Icon/<skinName>" for a gun with checkSkin; "物品Icon/" alone for no item.
  std::string TryToFindItemImg(int itemIndex, bool checkSkin) const;
  // The picture of an empty slot; "类型错误" and the empty-weapon picture for no slot.
  static std::string TryToFindDefaultImg(NowEquipType type);
  static std::string TryToFindRareImg(int rareLevel);

  // Copies of every gun of the catalogue in table order, without the empty weapon.
  // Usable before the catalogue object exists (it then reads the file).
  static std::vector<GunItemData> GetAllGunData();

  // Uniform draws over one kind, in table order, optionally limited to the indices
  // of a filter; each returns a new copy, or nullptr (logged) when nothing qualifies.
  std::shared_ptr<GunItemData> RandomGetGun() const;
  std::shared_ptr<GunItemData> RandomGetGunByFilter(const std::vector<int>& filter) const;
  std::shared_ptr<ArmorItemData> RandomGetHeadArmor() const;
  std::shared_ptr<ArmorItemData> RandomGetHeadArmorByFilter(const std::vector<int>& filter) const;
  std::shared_ptr<ArmorItemData> RandomGetBodyArmor() const;
  std::shared_ptr<ArmorItemData> RandomGetBodyArmorByFilter(const std::vector<int>& filter) const;
  std::shared_ptr<HealItemData> RandomGetHeal() const;
  std::shared_ptr<HealItemData> RandomGetHealByFilter(const std::vector<int>& filter) const;
  std::shared_ptr<BulletItemData> RandomGetBullet() const;
  std::shared_ptr<BulletItemData> RandomGetBulletByFilter(const std::vector<int>& filter) const;
  std::shared_ptr<SellItemData> RandomGetSell() const;
  std::shared_ptr<SellItemData> RandomGetSellByFilter(const std::vector<int>& filter) const;

  // A copy of the first ammunition of that calibre; "没找到对应类型" and a copy of the
  // first ammunition when there is none (nullptr for an empty table).
  std::shared_ptr<BulletItemData> TryToFindBullet(BulletType type) const;

  std::unordered_map<int, ItemType> itemTypeDic;  // every catalogue item; no -1
  IndexedTable<GunItemData> gunItemDic;           // first entry: the empty weapon under -1
  IndexedTable<ArmorItemData> armorItemDic;       // first entry: the empty armour under -1
  IndexedTable<BulletItemData> bulletItemDic;
  IndexedTable<HealItemData> healItemDic;
  IndexedTable<SellItemData> sellItemDic;
  // The catalogue file's content; may be assigned before Awake (inside a build),
  // otherwise read from the catalogue file.
  std::shared_ptr<const ItemDataDicCreater> dataBase;
  std::vector<int> haveSkinGunIndex;  // guns with skins, in first-seen order
  std::unordered_map<int, IndexedTable<GunSkinItemData>> gunSkinFindDic;  // gun → skin index → skin
  // The extraction mode's loot filters; read from their files when not assigned.
  std::shared_ptr<const ItemDataFilterCreater> darkLevelNormalFilter;
  std::shared_ptr<const ItemDataFilterCreater> darkLevelHardFilter;
  std::map<ItemType, float> gunDurabilityRatioDic;  // wear chance per shot by gun kind

  // The player's chosen skin of a gun (nowChooseSkin of its gun-skin record). The game
  // state sets it once the skin records exist; unset, every gun shows its own look.
  std::function<int(int gunIndex)> gunSkinChoice;

 private:
  bool LoadCatalogue();
  bool LoadFilters();
  std::string LoadGunData();
  std::string LoadArmorData();
  std::string LoadBulletData();
  std::string LoadHealData();
  std::string LoadSellData();
  std::string LoadItemTypeDic();
  std::string LoadGunSkins();
  void Fail(const std::string& source, const std::string& fault);

  // The catalogue's own record of any kind; nullptr when the index is unknown.
  const ItemDataBase* FindRecord(int itemIndex) const;
  int ChosenSkin(int gunIndex) const;

  std::string loadError_;
};
