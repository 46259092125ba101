#pragma once
// The controller of one level scene: it knows the scene's spawn points,
// creates or adopts the player, spawns enemies and containers at free points,
// keeps the living enemies and teammates, chooses whom the AI fighters attack,
// drops a dead enemy's loot and ends the level when its goal is met. Each game
// mode has its own kind of level.
#include <optional>
#include <string>
#include <vector>

#include "combat/RewardBox.h"
#include "core/LevelNames.h"
#include "core/LoadedRounds.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class Character;
class Enemy;
class Player;

class Level : public engine::Component {
 public:
  // What the monsters of a cultivate map are made of; other maps have none.
  struct CultivateMonster {
    int EnemyHP = 0;
    int EnemyAtk = 0;
    int EnemyDefense = 0;
  };

  static constexpr const char* kEnemyPrefab = "Prefabs/GameCore/Enemy";
  static constexpr const char* kBoxPrefab = "Prefabs/GameCore/RewardBox";
  static constexpr const char* kPlayerPrefab = "Prefabs/GameCore/Player";

  // The running level (GameManager.nowPlayLevel), or none in the menus: the
  // one way to reach it.
  static Level* Current() { return current_.Get(); }
  // The rounds loaded in the running level's player's guns, for a save during
  // a match; none between matches.
  static std::optional<LoadedRounds> LoadedRoundsNow();

  engine::Transform* enemyPointsParent = nullptr;  // scene
  std::vector<engine::Transform*> emptyEnemyPoints;
  std::vector<engine::Transform*> insEnemyPoints;
  int enemyInsNum = 0;  // scene
  engine::Transform* boxPointsParent = nullptr;  // scene
  std::vector<engine::Transform*> emptyBoxPoints;
  std::vector<engine::Transform*> insBoxPoints;
  engine::Transform* originalPointsParent = nullptr;  // scene
  std::vector<engine::Transform*> originalPointers;
  engine::Transform* originalPointer = nullptr;  // may be preset in the scene
  engine::Transform* enemyInsT = nullptr;        // scene
  engine::Transform* boxInsT = nullptr;          // scene
  engine::Transform* propInsT = nullptr;         // scene
  MapName thisMapName = MapName::Frontier;       // scene
  MapType thisMapType = MapType::DarkZone;       // scene
  engine::Ref<Player> m_player;
  std::string enemyPrefab;  // the templates, found at first-frame setup
  std::string boxPrefab;
  std::vector<engine::Ref<Enemy>> enemysList;         // RougeZone and CultivateZone only
  std::vector<engine::Ref<Character>> teammatesList;  // RougeZone only
  LevelVersion thisVersion = LevelVersion::Version1;  // scene

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void InitLevel();
  virtual void InsTeammate();
  void PlayerInit();
  void TryToResetOriginalPoint();
  void InsEnemy();
  void DeleteEnmeyData(Enemy& dieEnemy);
  void DeleteTeammateData(Character& tm);
  void ClearCharacterWallChecker();
  engine::Transform* EnemyHateCheck(engine::Transform& enemyTrans, float checkDis) const;
  engine::Transform* TeammateHateCheck(engine::Transform& tmTrans, float disMin) const;
  void LevelClear();
  // The player entered (true) or left an extraction point; the extraction
  // modes count it, the others ignore it.
  virtual void TryToSetOnTarget(bool on);
  // Every listed enemy forgets its target (after a deathmatch death).
  void ResetEnemyHate();

  // Death handlers that the deathmatch and cultivate levels add to the
  // player's and the enemies' own (registered only on those maps).
  virtual void PlayerDieEvent() {}
  virtual void EnemyDieEvent() {}
  virtual const CultivateMonster* cultivateMonster() const { return nullptr; }

 protected:
  // Makes this the running level and tells the game state which match it is.
  void BecomeCurrent();

 private:
  static inline engine::Ref<Level> current_;
  void InsBox(BoxType type);
  void SpawnContainers();
  void DropLoot(Enemy& dieEnemy);
  void FreePoint(engine::Transform* point);
  bool CreatesPlayer() const;
};
