#include "game/DriverCardCommands.h"

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "driver/ScriptDriver.h"
#include "scratch/CardBase.h"
#include "scratch/GamePanel.h"
#include "scratch/ScratchPanel.h"
#include "ui/ScratchSurface.h"

namespace DriverCardCommands {
namespace {

GamePanel* Game() {
  const PanelManager* pm = PanelManager::instance;
  return pm ? pm->Panel<GamePanel>() : nullptr;
}

Json CardState(const CardBase& card) {
  return {{"type", std::string(CardTypeName(card.thisType))},
          {"price", card.price},
          {"paid", card.paid()},
          {"complete", card.complete},
          {"winning", card.Wins()},
          {"rewardNum", card.rewardNum},
          {"rewardMoney", card.rewardMoney},
          {"progress", card.progress()},
          {"input", card.scrathManager && card.scrathManager->inputEnabled()}};
}

}  // namespace

void Register(engine::ScriptDriver& driver) {
  driver.RegisterQuery("cardGame", [](const Json&, Json& v, std::string& e) {
    const GamePanel* game = Game();
    if (!game || !GameManager::instance) return e = "no card game", false;
    v = {{"surplusMoney", game->surplusMoney()},
         {"scratchTime", game->scratchTime()},
         {"targetMoney", game->targetMoney},
         {"luckyBuff", GameManager::instance->luckyBuff()},
         {"luckyBuffSurplusTime", game->luckyBuffSurplusTime}};
    return true;
  });
  driver.RegisterQuery("card", [](const Json&, Json& v, std::string& e) {
    const GamePanel* game = Game();
    if (!game || !game->scratchPanel) return e = "no card game", false;
    const CardBase* card = game->scratchPanel->nowShowCard;
    v = card ? CardState(*card) : Json();
    return true;
  });
}

bool SetLuckyBuffNum(const Json& a, std::string& e) {
  if (!a.contains("value") || !a["value"].is_number()) return e = "SetLuckyBuffNum needs a number \"value\"", false;
  GameManager::instance->luckyBuffNum = a["value"].get<float>();
  return true;
}

bool SetCardMoney(const Json& a, std::string& e) {
  GamePanel* game = Game();
  if (!game) return e = "no card game", false;
  if (!a.contains("value") || !a["value"].is_number_integer() || a["value"].get<long long>() < 0 ||
      a["value"].get<long long>() > INT32_MAX)
    return e = "SetCardMoney needs a whole number \"value\" from 0", false;
  game->SetSurplusMoney(a["value"].get<int>());
  return true;
}

}  // namespace DriverCardCommands
