#pragma once
// The templates of a fight, registered under their resource paths and built
// from the values of their Def structs (PlayerPrefab.cpp, EnemyPrefab.cpp,
// ShotPrefabs.cpp, RewardPrefabs.cpp, PoolPrefab.cpp, TeammatePrefab.cpp,
// RougePrefabs.cpp), and the level controllers the level maps are given
// (LevelPrefabs.cpp, SchoolPrefabs.cpp, CultivatePrefabs.cpp).
#include <vector>

namespace engine {
class GameObject;
}
struct LevelMap;
class Rouge_Level;

namespace CombatPrefabs {

inline constexpr const char* kPlayer = "Prefabs/GameCore/Player";
inline constexpr const char* kEnemy = "Prefabs/GameCore/Enemy";
inline constexpr const char* kRewardBox = "Prefabs/GameCore/RewardBox";
inline constexpr const char* kRewardProp = "Prefabs/GameCore/RewardProp";
inline constexpr const char* kBullet = "Prefabs/GameCore/Bullet";
inline constexpr const char* kMuzzleFlash = "Prefabs/GameCore/MuzzleFlash";
inline constexpr const char* kSliverReward = "Prefabs/GameCore/SliverReward";
inline constexpr const char* kSword = "Prefabs/GameCore/Sword";
inline constexpr const char* kSkillSword = "Prefabs/GameCore/SkillSword";
inline constexpr const char* kClaw = "Prefabs/GameCore/Claw";
inline constexpr const char* kObjectPool = "Prefabs/GameCore/ObjectPool";
inline constexpr const char* kTeammate = "Prefabs/GameCore/Teammate";
inline constexpr const char* kVedioPrefab = "Prefabs/GameCore/VedioPrefab";

// The shotgun spread of the bullet template, in degrees (BulletDef::SG_RangeList).
const std::vector<float>& SG_RangeList();

// Registers every template above and the level controllers; safe to call again.
void RegisterAll();

void RegisterPlayer();
void RegisterEnemy();
void RegisterShots();
void RegisterRewards();
void RegisterPool();
void RegisterLevels();
void RegisterTeammate();
void RegisterVedioPrefab();

// Gives a classroom's scene objects (under root) their parts: each school
// object its picture, HP bar and values from map, the shop and the exits their
// "get" actions. False, logged, when they do not match the map.
bool BindClassroom(engine::GameObject* root, const LevelMap& map);
// Gives a rogue wave (under root) its escort points and the parents of its
// escort pickups and teammates.
bool BindRougeWave(Rouge_Level& level, engine::GameObject* root);
// Gives a flying-sword map's portals (under root) their parts and the matches
// they lead to from map; false, logged, when they do not match the map.
bool BindCultivateMap(engine::GameObject* root, const LevelMap& map);

}  // namespace CombatPrefabs
