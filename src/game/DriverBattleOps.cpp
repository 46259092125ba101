/*
 * Lets a driver script arrange the player's equipment and place in the level. Each operation
 * checks first that the game objects it needs exist, then its arguments, and changes something
 * only when all of that has passed. A failure returns false with the reason in the error string.
 * Equip and SetDurability work on the loadout, PlacePlayer on the running level.
 */
#include "game/DriverBattleOps.h"

#include <memory>
#include <optional>

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "driver/DriverArgs.h"
#include "engine/Transform.h"
#include "items/EnumNames.h"
#include "items/ItemDicManager.h"

namespace DriverBattleOps {
namespace {

// World units: far beyond any map, near enough for a float to keep its place.
constexpr double kFarthest = 1e6;

constexpr EnumName<NowEquipType> kSlotNames[] = {{NowEquipType::主武器, "主武器"},
                                                 {NowEquipType::副武器, "副武器"},
                                                 {NowEquipType::手枪, "手枪"},
                                                 {NowEquipType::头盔, "头盔"},
                                                 {NowEquipType::防弹衣, "防弹衣"}};
// Checked at compile time for the values 0 to 4. A slot numbered 5 would need a new row and a
// higher bound here.
static_assert(NamesEveryMember<NowEquipType, 0, 4>(kSlotNames));

// A text that matches no row ends in the message below, which replaces whatever reading the
// argument left in e.
std::optional<NowEquipType> Slot(const Json& a, std::string& e) {
  std::string name;
  engine::DriverArgs::OptionalText(a, "slot", name, e);
  for (const auto& entry : kSlotNames)
    if (entry.name == name) return entry.value;
  e = "\"slot\" is one of 主武器, 副武器, 手枪, 头盔, 防弹衣";
  return std::nullopt;
}

using engine::DriverArgs::WholeNumber;

}  // namespace

bool Equip(const Json& a, std::string& e) {
  GameManager* gm = GameManager::instance;
  const ItemDicManager* dic = ItemDicManager::instance;
  if (!gm || !dic) return e = "no game state", false;
  if (Level::Current()) return e = "Equip works between matches; a running match keeps the weapons it loaded", false;
  const std::optional<NowEquipType> slot = Slot(a, e);
  int index = 0;
  if (!slot || !WholeNumber(a, "index", index, e)) return false;
  const auto type = dic->itemTypeDic.find(index);
  if (type == dic->itemTypeDic.end()) return e = "no catalogue item " + std::to_string(index), false;
  std::shared_ptr<ItemDataBase> item;
  // An item that is neither gun, helmet nor body armour leaves the pointer null, and the next
  // check reports it as not fitting.
  if (IsGunType(type->second)) item = dic->GetGunByIndex(index);
  else if (type->second == ItemType::防弹头盔 || type->second == ItemType::防弹衣) item = dic->GetArmorByIndex(index);
  if (!item || !Loadout::Fits(*slot, *item)) return e = "item " + std::to_string(index) + " does not fit that slot", false;
  gm->loadout.SetSlot(*slot, item);
  return true;
}

bool SetDurability(const Json& a, std::string& e) {
  GameManager* gm = GameManager::instance;
  if (!gm) return e = "no game state", false;
  const std::optional<NowEquipType> slot = Slot(a, e);
  int value = 0;
  if (!slot || !WholeNumber(a, "value", value, e)) return false;
  const std::shared_ptr<ItemDataBase> item = gm->loadout.Equipped(*slot);
  // An empty slot holds an item that answers IsEmpty, not a null pointer.
  if (item->IsEmpty()) return e = "nothing is equipped there", false;
  item->durability = value;
  return true;
}

bool PlacePlayer(const Json& a, std::string& e) {
  const Level* level = Level::Current();
  if (!level || !level->m_player) return e = "no player: no level is running", false;
  double x = 0, y = 0;
  if (!engine::DriverArgs::Number(a, "x", -kFarthest, kFarthest, x, e) ||
      !engine::DriverArgs::Number(a, "y", -kFarthest, kFarthest, y, e))
    return false;
  engine::Transform& t = level->m_player->transform();
  // The script gives only x and y, so the depth is carried over. At the limit of 1e6 neighbouring
  // floats lie 1/16 apart, so the narrowing moves the player by less than that.
  t.SetPosition({static_cast<float>(x), static_cast<float>(y), t.position().z});
  return true;
}

}  // namespace DriverBattleOps
