/*
 * Registers one driver action that moves the last item of a named list to another. MoveItem needs
 * a live GameManager, parses both list names through Place, picks the item and leaves the transfer
 * to the loadout, whose result it turns into success or an error text.
 */
#include "game/DriverItemMoves.h"

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "driver/DriverArgs.h"
#include "driver/ScriptDriver.h"

namespace DriverItemMoves {
namespace {

using Json = nlohmann::json;

// On an unknown name the comma expression fills e and then yields false; place keeps its old
// value.
bool Place(const Json& a, const char* key, ItemPlace& place, std::string& e) {
  std::string name;
  if (!engine::DriverArgs::Text(a, key, name, e)) return false;
  if (name == "背包") place = ItemPlace::背包;
  else if (name == "仓库") place = ItemPlace::仓库;
  else return e = "\"" + std::string(key) + "\" is \"背包\" or \"仓库\", not \"" + name + "\"", false;
  return true;
}

bool MoveItem(const Json& a, std::string& e) {
  GameManager* gm = GameManager::instance;
  if (!gm) return e = "no game state", false;
  ItemPlace from{}, to{};
  if (!Place(a, "from", from, e) || !Place(a, "to", to, e)) return false;
  const ItemList* source = gm->loadout.List(from, nullptr);
  // back() on an empty list is undefined, so this test must come before it.
  if (source->empty()) return e = "nothing to move: the list is empty", false;
  const std::shared_ptr<ItemDataBase> item = source->back();  // a copy: the move takes it out of the list
  switch (gm->loadout.Move(item, from, to, nullptr)) {
    case Loadout::Result::Done: return true;
    case Loadout::Result::BackpackFull: return e = "the backpack is full", false;
    case Loadout::Result::Refused: break;
  }
  // Reached through Refused, which breaks out of the switch.
  return e = "that move does not exist", false;
}

}  // namespace

void Register(engine::ScriptDriver& driver) { driver.RegisterAction("moveItem", MoveItem); }

}  // namespace DriverItemMoves
