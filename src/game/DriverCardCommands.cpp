/*
 * Gives driver scripts their view of the card game. Register adds two queries that read the
 * GamePanel and the card it shows; the two setters are called from the driver's "game" action. The
 * panel is looked up afresh on each call, so a missing card game is reported as an error and not
 * remembered.
 */
#include "game/DriverCardCommands.h"

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "driver/DriverArgs.h"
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

// Here "input" is false both when the card has no scrathManager and when that one has its input
// switched off.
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
    // No card on show is a successful read of null; an error means that the card game itself is
    // missing.
    v = card ? CardState(*card) : Json();
    return true;
  });
}

bool SetLuckyBuffNum(const Json& a, std::string& e) {
  double value = 0;
  if (!engine::DriverArgs::Number(a, "value", value, e)) return false;
  // Relies on the caller having checked that GameManager exists, as RunOp does before it passes an
  // operation on.
  GameManager::instance->luckyBuffNum = static_cast<float>(value);
  return true;
}

bool SetCardMoney(const Json& a, std::string& e) {
  GamePanel* game = Game();
  if (!game) return e = "no card game", false;
  int money = 0;
  // The bounds keep the balance from going below 0 and within what an int holds.
  if (!engine::DriverArgs::WholeNumber(a, "value", 0, INT32_MAX, money, e)) return false;
  game->SetSurplusMoney(money);
  return true;
}

}  // namespace DriverCardCommands
