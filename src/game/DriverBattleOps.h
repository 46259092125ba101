#pragma once
// The game operations a script uses to set a situation up the way a tester
// would: equip an item, wear a gun down, put the player somewhere on the map.
// None of them does what a test then checks (firing, reloading, dying ...).
#include <string>

#include <nlohmann/json.hpp>

namespace DriverBattleOps {

using Json = nlohmann::json;

// {"op":"Equip","slot":"主武器","index":105}: a fresh catalogue copy in one of
// the five equipment slots, as the backpack would put it there. Only between
// matches: the battle screen loads the weapons when a level starts.
bool Equip(const Json& args, std::string& error);
// {"op":"SetDurability","slot":"主武器","value":15}: the equipped item's wear.
bool SetDurability(const Json& args, std::string& error);
// {"op":"PlacePlayer","x":10,"y":12}: the player of the running level there.
bool PlacePlayer(const Json& args, std::string& error);

}  // namespace DriverBattleOps
