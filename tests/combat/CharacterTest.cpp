// The death handler list.
#include <gtest/gtest.h>

#include <string>

#include "combat/Character.h"
#include "engine/GameObject.h"
#include "support/WorldTest.h"

namespace {

class Dummy : public Character {
 public:
  // Hurt does nothing, so the tests call Die directly and no damage rule gets in the way.
  void Hurt(int, CharacterType) override {}
};

class CharacterTest : public WorldTest {};

TEST_F(CharacterTest, HandlersRunInTheOrderAddedAndClearLeavesNone) {
  auto* c = engine::GameObject::Create("Fighter")->AddComponent<Dummy>();
  std::string calls;
  c->Die();  // no handler list set up yet
  c->DieEventClear();
  c->AddDieEvent([&] { calls += "a"; });
  const int b = c->AddDieEvent([&] { calls += "b"; });
  c->AddDieEvent([&] { calls += "c"; });
  // Removal goes by the number AddDieEvent returned; the handlers on either side keep their order.
  c->RemoveDieEvent(b);
  c->Die();
  EXPECT_EQ(calls, "ac");
  c->DieEventClear();
  c->Die();
  EXPECT_EQ(calls, "ac");
}

TEST_F(CharacterTest, AHandlerThatResetsTheListStillLetsTheOthersOfThatDeathRun) {
  auto* c = engine::GameObject::Create("Fighter")->AddComponent<Dummy>();
  int later = 0;
  // This handler empties the list while Die is still going through it. The second handler must run
  // once for this death and not at all for the next.
  c->AddDieEvent([&] { c->DieEventClear(); });
  c->AddDieEvent([&] { ++later; });
  c->Die();
  c->Die();
  EXPECT_EQ(later, 1);
}

}  // namespace
