#pragma once
// What the automation driver reads and does in a rogue run: the teammates,
// the run's wave and buffs, and the cards the reward panel offers.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class ScriptDriver;
}

namespace DriverRougeCommands {

using Json = nlohmann::json;

// Registers the reads "teammates", "rouge" and "rougeCards".
void Register(engine::ScriptDriver& driver);
// {"op":"OfferRougeCards","cards":[kind, kind, kind]}: the open reward panel
// offers these kinds (member names of RougeRewardType) instead of its draw,
// so a script can try a kind the draw leaves out, the summon card.
bool OfferRougeCards(const Json& args, std::string& error);

}  // namespace DriverRougeCommands
