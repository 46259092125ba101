/*
 * Fills loot containers and shows what they hold. A spawned box turns its kind into a picture and
 * a number of rolls; each roll goes through GetReward, which draws by map mode and match
 * difficulty and appends to saveItems. Guns and armour among the finds then get their wear. An
 * enemy's box skips the rolls and takes over the backpack of the dead enemy. One of the InitBox
 * overloads has to run before OpenBox, which passes saveItems to the backpack panel.
 */
#include "combat/RewardBox.h"

#include "combat/Enemy.h"
#include "combat/Level.h"
#include "core/Balance.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "items/ItemDicManager.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

namespace {

constexpr const char* kPictureFolder = "物品Icon/箱子/";

// Only guns, helmets and body armour have their durability rolled; other finds keep the value they
// were drawn with.
bool WearsOut(ItemType t) { return IsGunType(t) || t == ItemType::防弹头盔 || t == ItemType::防弹衣; }

}  // namespace

void RewardBox::InitBox(BoxType type, engine::Vector3 insPos) {
  boxType = type;
  saveItems.clear();
  isOpening = false;
  // An enemy's box needs the Enemy itself, so this kind belongs to the other overload; here it
  // ends with an empty list and no change of position.
  if (type == BoxType::EnemyBox) {
    engine::Log::Error("重载错误");
    return;
  }
  std::string base;
  if (!Fill(type, base)) engine::Log::Error("类型错误");
  // Found gear is worn, rolled per item.
  for (const auto& item : saveItems)
    if (item && WearsOut(item->itemType)) item->durability = Balance::Worn(item->durability, Balance::kFoundGearWear);
  LoadPictures(kPictureFolder + base);
  transform().SetPosition(insPos);
}

bool RewardBox::Fill(BoxType type, std::string& pictureBase) {
  // The counts are rolls, not promised items: GetReward adds nothing when its draw finds no item.
  auto repeat = [this](int n, RewardGetType t) {
    for (int i = 0; i < n; ++i) GetReward(t);
  };
  switch (type) {
    case BoxType::KeyBox:
      pictureBase = "保险箱子";
      repeat(Balance::kKeyBoxSells, RewardGetType::换金道具);
      for (int i = 0; i < Balance::kKeyBoxPicks; ++i) RandomPick();
      return true;
    case BoxType::HealBox:
      pictureBase = "医疗箱子";
      repeat(Balance::kHealBoxHeals, RewardGetType::恢复品);
      return true;
    case BoxType::KeyBox2:
      pictureBase = "保险箱子2";
      repeat(Balance::kKeyBox2Sells, RewardGetType::换金道具);
      for (int i = 0; i < Balance::kKeyBox2Picks; ++i) RandomPick();
      return true;
    case BoxType::BulletBox:
      pictureBase = "弹药箱子";
      repeat(Balance::kBulletBoxAmmo, RewardGetType::弹药);
      return true;
    case BoxType::SupportBox:
      pictureBase = "空投箱子";
      repeat(Balance::kSupportBoxGuns, RewardGetType::枪械);
      repeat(Balance::kSupportBoxAmmo, RewardGetType::弹药);
      // Each roll gives one piece, a helmet on 0 and body armour otherwise.
      for (int i = 0; i < Balance::kSupportBoxArmor; ++i)
        GetReward(engine::Random::Range(0, 2) == 0 ? RewardGetType::头盔 : RewardGetType::护甲);
      return true;
    default: return false;
  }
}

void RewardBox::RandomPick() {
  // The cases cover 1 to 4, so 5 is an exclusive bound; a fifth case needs the bound raised with
  // it. Healing and sale items are not drawn here.
  switch (engine::Random::Range(1, 5)) {
    case 1: GetReward(RewardGetType::枪械); break;
    case 2: GetReward(RewardGetType::头盔); break;
    case 3: GetReward(RewardGetType::护甲); break;
    case 4: GetReward(RewardGetType::弹药); break;
    default: engine::Log::Error("随机数错误"); break;
  }
}

void RewardBox::GetReward(RewardGetType type) {
  const ItemDicManager* dic = ItemDicManager::instance;
  if (!dic) return;
  const Level* level = Level::Current();
  // Without a level the mode falls back to DarkZone, which leads to the filtered draw.
  const MapType mode = level ? level->thisMapType : MapType::DarkZone;
  std::shared_ptr<ItemDataBase> item;
  if (mode == MapType::DarkZone || mode == MapType::ChickenZone) {
    const ItemDataFilterCreater* filter = nullptr;
    // Without a GameManager the Normal filter applies.
    switch (GameManager::instance ? GameManager::instance->nowMatch.diff : DarkLevelDiff::Normal) {
      case DarkLevelDiff::Normal: filter = dic->darkLevelNormalFilter.get(); break;
      case DarkLevelDiff::Hard: filter = dic->darkLevelHardFilter.get(); break;
    }
    // Still null for a difficulty not listed above or a filter that is not set; the roll is then
    // dropped rather than drawn unfiltered.
    if (!filter) return;
    const std::vector<int>& f = filter->filterIndexs;
    switch (type) {
      case RewardGetType::枪械: item = dic->RandomGetGunByFilter(f); break;
      case RewardGetType::护甲: item = dic->RandomGetBodyArmorByFilter(f); break;
      case RewardGetType::头盔: item = dic->RandomGetHeadArmorByFilter(f); break;
      case RewardGetType::弹药: item = dic->RandomGetBulletByFilter(f); break;
      case RewardGetType::恢复品: item = dic->RandomGetHealByFilter(f); break;
      case RewardGetType::换金道具: item = dic->RandomGetSellByFilter(f); break;
    }
  } else {
    // The remaining modes ignore match difficulty and draw without a filter.
    switch (type) {
      case RewardGetType::枪械: item = dic->RandomGetGun(); break;
      case RewardGetType::护甲: item = dic->RandomGetBodyArmor(); break;
      case RewardGetType::头盔: item = dic->RandomGetHeadArmor(); break;
      case RewardGetType::弹药: item = dic->RandomGetBullet(); break;
      case RewardGetType::恢复品: item = dic->RandomGetHeal(); break;
      case RewardGetType::换金道具: item = dic->RandomGetSell(); break;
    }
  }
  if (item) saveItems.push_back(std::move(item));
}

// No wear is rolled here, so the gear keeps the durability it had on the enemy.
void RewardBox::InitBox(Enemy& dieEnemy) {
  isOpening = false;
  boxType = BoxType::EnemyBox;
  LoadPictures(std::string(kPictureFolder) + "敌人箱子");
  // The very records the enemy carried: the enemy goes, its backpack stays here.
  saveItems = std::move(dieEnemy.backpackForDie);
  // Leaves the enemy's list definitely empty after the move, so no item is listed in both places.
  dieEnemy.backpackForDie.clear();
  transform().SetPosition(dieEnemy.transform().position());
}

void RewardBox::LoadPictures(const std::string& base) {
  // Both pictures share a base name: 保险箱子 becomes 保险箱子开 when open and 保险箱子关 when closed. The box
  // starts out closed.
  openImg = engine::Resources::LoadSprite(base + "开");
  closeImg = engine::Resources::LoadSprite(base + "关");
  if (thisRender) thisRender->sprite = closeImg;
}

void RewardBox::OpenBox() {
  // The picture changes on the first opening only; later ones just show the panel again, until
  // InitBox resets the flag.
  if (!isOpening) {
    isOpening = true;
    if (thisRender) thisRender->sprite = openImg;
  }
  if (PanelManager::instance)
    PanelManager::instance->OpenPanel(saveItems, BP_PanelType::背包和敌方背包, PanelType::BackpackPanel, false);
}
