// The flying-sword maps: the town's portals lead to their matches, and a
// match's rounds each spawn the map's monsters, count their kills, start the
// next round on the last kill and win the match after the last round.
#include <gtest/gtest.h>

#include <vector>

#include "combat/CultivateDoor.h"
#include "combat/Cultivate_Level.h"
#include "combat/ModeTest.h"
#include "combat/level_map/LevelMapLoader.h"
#include "engine/Log.h"

namespace {

constexpr int kLethal = 100000;

class CultivateLevelTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    StandInPanel(PanelType::GameClearPanel);
  }
  Cultivate_Level* Load(MapName name) {
    // Forgets the level of an earlier load before a new one takes its place. The result can be
    // null, so callers check it before use.
    level_ = nullptr;
    Cultivate_Level* level = LoadLevel<Cultivate_Level>(name);
    if (level && level->m_player) level->m_player->muteki = true;  // the monsters may not end the test early
    return level;
  }
  std::vector<Enemy*> Monsters(Cultivate_Level& level) {
    std::vector<Enemy*> all;
    level.enemyInsT->gameObject().GetComponentsInChildren<Enemy>(all);
    return all;
  }
  void KillAll(Cultivate_Level& level) {
    // The list is complete before the first hit. The last kill may start the next round at once,
    // and its new monsters are not in this list, so one call ends one round at most.
    for (Enemy* monster : Monsters(level)) monster->Hurt(kLethal, CharacterType::Player);
    Frames(1);
  }
  bool Cleared() const { return PanelManager::instance->nowOpenPanel == PanelType::GameClearPanel; }
};

TEST_F(CultivateLevelTest, TheTownHoldsNoMonstersAndEachPortalLoadsItsMatch) {
  Cultivate_Level* town = Load(MapName::CultivateMainMap);
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->roundNum, 0);
  EXPECT_TRUE(Monsters(*town).empty());
  std::vector<CultivateDoor*> doors;
  town->gameObject().GetComponentsInChildren<CultivateDoor>(doors);
  ASSERT_EQ(doors.size(), 5u);
  // Stays null if no portal leads to the hard match, which the check after the loop reports.
  CultivateDoor* hard = nullptr;
  for (CultivateDoor* d : doors)
    if (d->targetZone == CultivateMapName::CultivateSingleDifficult) hard = d;
  ASSERT_NE(hard, nullptr);
  EXPECT_EQ(hard->actionText, "进入幽冥秘境");
  // Standing in it offers it on the "get" button.
  town->m_player->transform().SetPosition(hard->transform().position());
  Frames(2);
  ASSERT_FALSE(town->m_player->canActionProps.empty());
  EXPECT_EQ(town->m_player->canActionProps.front().Get(), hard);
  hard->Interaction();
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::LoadingPanel);
  // Loading takes several frames, during which there may be no current level or still the town.
  // The wait ends as soon as another map is current, or after 300 frames, when the checks below
  // fail.
  for (int i = 0; i < 300 && (!Level::Current() || Level::Current()->thisMapName == MapName::CultivateMainMap); ++i)
    Frames(1);
  ASSERT_NE(Level::Current(), nullptr);
  EXPECT_EQ(Level::Current()->thisMapName, MapName::CultivateSingleDifficult);
}

TEST_F(CultivateLevelTest, RoundsRefillTheirKillsAndTheLastRoundWinsTheMatch) {
  // The map is read a second time on its own, so the level's numbers are compared with the map
  // data and not with themselves.
  const std::optional<LevelMap> map = LevelMapLoader::Load(MapName::CultivateSingleEasy);
  ASSERT_TRUE(map);
  Cultivate_Level* level = Load(MapName::CultivateSingleEasy);
  ASSERT_NE(level, nullptr);
  const int perRound = map->enemyInsNum;
  // With a single round, the step from one round to the next would never be tested.
  ASSERT_GE(level->roundNum, 2);
  for (int round = 1; round <= level->roundNum; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(level->nowRound, round);
    EXPECT_EQ(level->residueEnemy, perRound);
    // Taken anew each round, as the monsters of the round before are dead.
    const std::vector<Enemy*> monsters = Monsters(*level);
    ASSERT_EQ(monsters.size(), static_cast<size_t>(perRound));
    EXPECT_EQ(monsters.front()->HPmax, *map->Value("EnemyHP"));
    EXPECT_EQ(monsters.front()->defense, *map->Value("EnemyDefense"));
    EXPECT_FALSE(Cleared());
    // One kill short of the round changes nothing but the count.
    monsters.front()->Hurt(kLethal, CharacterType::Player);
    Frames(1);
    EXPECT_EQ(level->nowRound, round);
    EXPECT_EQ(level->residueEnemy, perRound - 1);
    // Kills the remaining perRound - 1 monsters. The last of them starts the next round, which the
    // top of the loop then checks, or wins the match.
    KillAll(*level);
    // The score runs on across rounds while residueEnemy is refilled: with 5 monsters a round, the
    // end of round 2 gives 10.
    EXPECT_EQ(level->nowGetScore, round * perRound);
  }
  EXPECT_TRUE(Cleared());
  EXPECT_TRUE(engine::Log::Contains("通关"));
  // The round number stays at the last round and does not run one past it.
  EXPECT_EQ(level->nowRound, level->roundNum);
  EXPECT_TRUE(Monsters(*level).empty()) << "no round after the last";
}

TEST_F(CultivateLevelTest, AClawStrikesWithTheMapsMonsterAttack) {
  Cultivate_Level* level = Load(MapName::CultivateSingleNormal);
  ASSERT_NE(level, nullptr);
  Player& dog = *level->m_player;
  // Load made the player invulnerable; here the hit has to land.
  dog.muteki = false;
  Enemy* monster = Monsters(*level).front();
  // Placed 0.8 units to the side of the monster, close enough to be struck without a long chase.
  dog.transform().SetPosition(monster->transform().position() + engine::Vector3{0.8f, 0, 0});
  const int before = dog.hp;
  // Stops at the first loss of hp, so the difference is that of a single strike; a second one
  // would double it. Without a strike in 90 frames the difference is 0 and the check fails.
  for (int i = 0; i < 90 && dog.hp == before; ++i) Frames(1);
  EXPECT_EQ(before - dog.hp, GameManager::DamageCompute(level->monster.EnemyAtk, dog.defense, CharacterType::Enemy));
}

}  // namespace
