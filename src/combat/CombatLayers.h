#pragma once
// The physics layers of a fight. Walls and solid scenery stay on the default
// layer; a fighter's side boxes see only that layer, so walls (and nothing
// else) block movement; bullets meet fighters and walls; pickups and
// extraction points meet fighters only. Teammates have a layer of their own:
// bullets meet them, and so do walls, so that a teammate pressed into one can
// step out; the few of them add next to nothing to the contacts step.
namespace CombatLayers {

inline constexpr int kDefault = 0;
inline constexpr int kFighter = 8;
inline constexpr int kWallCheck = 9;
inline constexpr int kBullet = 10;
inline constexpr int kPickup = 11;
inline constexpr int kTeammate = 12;

// Sets the contact matrix of the current world (cheap when already set).
void Apply();

}  // namespace CombatLayers
