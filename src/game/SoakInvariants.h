#pragma once
// What must hold in every frame of a long unattended run, checked against the
// game as it is: every item the player owns is in one place only and comes or
// goes only by a known event; no count is below zero; every fighter's HP lies
// within 0 and its maximum; the open panel fits the game's state; and a dead
// player is never alive on screen.
//
// Items entering or leaving the player's hands from the match's world (a
// container, the ground, an enemy's pack, a prize on show) are known events the
// check sees for itself. Items made or spent outside the world (bought,
// granted, used, sold, a revive's armour) and rounds gained are allowed by the
// player's step that caused them (Allow), for the next check only.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "items/ItemDataBase.h"

class Player;

class SoakInvariants {
 public:
  // What the step about to run may do beyond what the check explains itself.
  struct Allowance {
    int itemsIn = 0;        // records that may arrive from outside the world (bought, granted)
    int itemsOut = 0;       // records that may leave the game (used, sold, replaced)
    bool roundsIn = false;  // the rounds of a calibre may grow (an ammunition box, a purchase)
    bool overheal = false;  // the player's HP may pass its maximum (the rogue run's healing card)
  };

  void Allow(const Allowance& allowance) { allowed_ = allowance; }
  // Checks the state now against the last check; empty when everything holds,
  // else the broken invariant and the state that broke it.
  std::string Check();

 private:
  using Records = std::vector<std::shared_ptr<ItemDataBase>>;
  static Records Owned();
  static Records InWorld();
  std::string CheckItems(const Records& owned, const Records& world);
  std::string CheckRounds();
  static std::string CheckCounts();
  std::string CheckFighters();
  static std::string CheckPanel();
  std::string CheckDeadPlayer();

  Allowance allowed_;
  Records owned_, world_;       // as the last check saw them; held so that a record that left is still there to look at
  std::optional<long> rounds_;  // stock and loaded rounds, when a match runs
  long roundsFired_ = 0;        // the shots' count as rounds_ was taken
  engine::Ref<const Player> player_;  // the player whose magazines rounds_ counted
  bool checkedOnce_ = false;
  std::optional<int> overHealHP_;  // the player's HP while above its maximum
  const void* overHealPlayer_ = nullptr;  // the player it was seen on, compared only
  bool squadOverhealed_ = false;   // a healing card may have lifted the teammates above theirs
  struct DeadPlayer {
    float x = 0, y = 0;
  };
  std::optional<DeadPlayer> dead_;
};
