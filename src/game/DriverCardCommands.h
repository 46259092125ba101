#pragma once
// What the automation driver reads and sets up in the card game.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class ScriptDriver;
}

namespace DriverCardCommands {

using Json = nlohmann::json;

// Reads "cardGame" (surplusMoney, scratchTime, targetMoney, luckyBuff,
// luckyBuffSurplusTime) and "card" (the card on show: type, price, paid,
// complete, winning, rewardNum, rewardMoney, progress, input; null when none).
void Register(engine::ScriptDriver& driver);
// {"op":"SetLuckyBuffNum","value":1}: what the lucky buff adds to a card's win
// chance (a designer's value; 1 makes every card win under the buff, -1 lose).
bool SetLuckyBuffNum(const Json& args, std::string& error);
// {"op":"SetCardMoney","value":999995}: the card game's balance, set as any
// change of it is (floating text, best balance, target).
bool SetCardMoney(const Json& args, std::string& error);

}  // namespace DriverCardCommands
