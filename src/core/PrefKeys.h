#pragma once
// Every preference key the game reads or writes, with its type and default, one
// line each. Loading and saving both go through these; the driver's setPref and
// pref reach the same keys by name.
#include "core/PrefKey.h"

namespace PrefKeys {

inline constexpr PrefKey coinNum{"coinNum", PrefKind::Int, 0};
inline constexpr PrefKey sliverCoinNum{"sliverCoinNum", PrefKind::Int, 0};
// The ammunition stock by calibre (Loadout's calibre table names them).
inline constexpr PrefKey HGBulletNum{"HGBulletNum", PrefKind::Int, 0};
inline constexpr PrefKey ARBulletNum{"ARBulletNum", PrefKind::Int, 0};
inline constexpr PrefKey SMGBulletNum{"SMGBulletNum", PrefKind::Int, 0};
inline constexpr PrefKey SGBulletNum{"SGBulletNum", PrefKind::Int, 0};
inline constexpr PrefKey RFBulletNum{"RFBulletNum", PrefKind::Int, 0};
inline constexpr PrefKey historyMaxSocre{"historyMaxSocre", PrefKind::Int, 100};  // a first score to beat
inline constexpr PrefKey voiceSwtich{"voiceSwtich", PrefKind::Int, 1};            // 1 on, 0 off
inline constexpr PrefKey soundSwtich{"soundSwtich", PrefKind::Int, 1};
// The structured save: the five slots then the backpack, the warehouse, the skins (JSON).
inline constexpr PrefKey BPData{"BPData", PrefKind::Text};
inline constexpr PrefKey WHData{"WHData", PrefKind::Text};
inline constexpr PrefKey playerSkinData{"playerSkinData", PrefKind::Text};
inline constexpr PrefKey gunSkinData{"gunSkinData", PrefKind::Text};
inline constexpr PrefKey rewardProg{"rewardProg", PrefKind::Int, 0};  // wins towards the next trophy
// When the power-mech advert was last watched; the default lies long past, so it is ready.
inline constexpr PrefKey CallMechBtn{"CallMechBtn", PrefKind::Text, 0, "2023 - 04 - 01 10:00:00"};
// Set once a mode's controls tutorial has shown; only whether the key exists counts.
inline constexpr PrefKey DarkZoneTeach{"DarkZoneTeach", PrefKind::Int, 0};
inline constexpr PrefKey ChickenZoneTeach{"ChickenZoneTeach", PrefKind::Int, 0};
inline constexpr PrefKey RougeZoneTeach{"RougeZoneTeach", PrefKind::Int, 0};

// The whole table. A structured value that cannot be read is also kept under
// "<key>.unreadable.<n>", a copy of the key above.
inline constexpr const PrefKey* kAll[] = {
    &coinNum,         &sliverCoinNum, &HGBulletNum,   &ARBulletNum,      &SMGBulletNum,   &SGBulletNum,    &RFBulletNum,
    &historyMaxSocre, &voiceSwtich,   &soundSwtich,   &BPData,           &WHData,         &playerSkinData, &gunSkinData,
    &rewardProg,      &CallMechBtn,   &DarkZoneTeach, &ChickenZoneTeach, &RougeZoneTeach,
};

// The structured keys: all four are there once a game was saved.
inline constexpr const PrefKey* kStructured[] = {&BPData, &WHData, &playerSkinData, &gunSkinData};

}  // namespace PrefKeys
