#pragma once
// The game's balance in one table, one line per value: its type, name, value
// and why. Code uses the constants (`Balance::kReviveMutekiTime`); the driver
// lists the same lines (Entries()), so a script compares what the game does
// with the number here. A template's own values live in its Def instead
// (src/combat/*Def.h); docs/contributing.md says which goes where.
#include <array>
#include <string_view>
#include <vector>

#include "core/CardType.h"

namespace Balance {

// A share of full durability, drawn per item from [lo, hi] (Worn()).
struct WearRange {
  float lo, hi;
};
using CardPrices = std::array<int, kCardTypeCount>;  // in CardType order

// clang-format off
#define PAWSTRIKE_BALANCE(X) \
  /* The damage of a hit: trunc((raw + bonus) × scale / (defence + base) × side), single precision. */ \
  X(int, kOurDamageBonus, 3, "added to our side's raw damage, so that a weak gun still tells on armour") \
  X(int, kEnemyDamageBonus, 2, "added to an enemy's raw damage, a little less than ours") \
  X(float, kDamageScale, 4, "the common scale of both sides") \
  X(int, kDefenseBase, 15, "the defence of a bare body: armour level d cuts a hit to 15 / (15 + d)") \
  X(float, kOurDamageFactor, 60, "our side's hits: nine rifle rounds (damage 4, 112 each) fell a bare enemy") \
  X(float, kEnemyDamageFactor, 95, "an enemy's hits, harder than ours (152 a rifle round): one dog fights many") \
  /* A rogue run grows harder with each wave (its map level). */ \
  X(int, kRogueEnemyHPPerWave, 30, "more health per wave: one more rifle round every four waves") \
  X(float, kRogueEnemyFireRatePerWave, 0.05f, "an enemy's shot interval is divided by 1 + this × wave") \
  X(int, kRogueEnemyDamagePerWave, 10, "added to every enemy hit per wave, after the formula") \
  /* Wear of what is found or carried by enemies, as a share of full durability. */ \
  X(WearRange, kFoundGearWear, (WearRange{0.4f, 0.7f}), "guns and armour in a container: used, never new") \
  X(WearRange, kEnemyGunWear, (WearRange{0.15f, 0.3f}), "an enemy's gun: nearly worn out, looted but not kept long") \
  X(WearRange, kEnemyArmorWear, (WearRange{0.05f, 0.3f}), "an enemy's armour: what its fight left of it") \
  /* What a container holds when it is spawned; a pick is a gun, helmet, armour or rounds. */ \
  X(int, kKeyBoxSells, 4, "a safe: valuables to sell ...") \
  X(int, kKeyBoxPicks, 1, "... and one random piece of gear") \
  X(int, kKeyBox2Sells, 3, "the second safe: fewer valuables ...") \
  X(int, kKeyBox2Picks, 2, "... and more gear") \
  X(int, kHealBoxHeals, 6, "a medical box: enough healing for a long match") \
  X(int, kBulletBoxAmmo, 6, "an ammunition box: rounds of several calibres") \
  X(int, kSupportBoxGuns, 2, "an airdrop: two guns ...") \
  X(int, kSupportBoxAmmo, 2, "... rounds for them ...") \
  X(int, kSupportBoxArmor, 2, "... and two pieces of armour, each a helmet or a vest by chance") \
  /* Scratch cards. */ \
  X(CardPrices, kCardPrices, (CardPrices{5, 5, 10, 10, 20, 20, 30, 30, 50, 50}), "silver coins per card, in pairs of rising prize") \
  /* Healing. */ \
  X(int, kHPPerHealPoint, 10, "health per point of a heal item's healNum: a first-aid kit (15) gives 150 of 1000") \
  /* Invincibility and delays, in seconds. */ \
  X(float, kRespawnMutekiTime, 2, "after a respawn in the kill race: time to move off the spawn point") \
  X(float, kReviveMutekiTime, 3, "after a revive by advert: time to get out of the fire that killed the dog") \
  X(float, kMutekiAdvertTime, 15, "the battle screen's invincibility advert: one fight's worth") \
  X(float, kEnemyRespawnDelay, 15, "a chase (Version1) extraction map replaces a fallen enemy after this long") \
  X(float, kExtractionSeconds, 5, "standing in an extraction point this long ends the match as a win") \
  X(float, kCallMechHPRatio, 0.4f, "under this share of health the call-mech button calls for attention") \
  /* Adverts and matches that pay. */ \
  X(int, kCoinAdvertReward, 10000, "coins for a watched advert: two or three rifles' worth") \
  X(int, kSliverCoinAdvertReward, 100, "silver coins for a watched advert in a match: several scratch cards") \
  X(int, kOverAdvertItemsMin, 2, "the over panel's advert gives at least this many exchange items ...") \
  X(int, kOverAdvertItemsEnd, 6, "... and fewer than this: a lost match still pays a little") \
  X(int, kReviveArmorIndex, 1209, "the body armour a revive by advert puts on: the best vest, for a comeback") \
  X(int, kClearTrackLength, 6, "won matches (an advert counts one more) for a trophy on the clear panel's track") \
  X(int, kClearTrophyIndex, 2132, "the exchange item the full track gives")
// clang-format on

#define PAWSTRIKE_BALANCE_CONSTANT(type, name, value, why) inline constexpr type name = value;
PAWSTRIKE_BALANCE(PAWSTRIKE_BALANCE_CONSTANT)
#undef PAWSTRIKE_BALANCE_CONSTANT

// A line of the table as the driver reads it: whole numbers as they are, other
// values as the shortest decimals that give the same float; a range or a price
// list is several values.
struct Entry {
  std::string_view name;
  std::string_view why;
  std::vector<double> values;
  bool whole;   // every value an int
  bool single;  // one value, not a list
};

// trunc(u × durability) for u drawn uniform in the range, in single precision.
int Worn(int durability, WearRange wear);

// Every line, in the table's order.
const std::vector<Entry>& Entries();
// The line of that name, or null.
const Entry* Find(std::string_view name);

}  // namespace Balance
