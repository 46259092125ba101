// What the battle screen shows of the fight's feedback: the held weapon's
// slot marked, and the player's own hurt at the screen's edge.
#include <gtest/gtest.h>

#include "battle_ui/HudTest.h"
#include "battle_ui/HurtEdge.h"
#include "engine/World.h"
#include "ui/Image.h"

namespace {

class FightFeedbackHudTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartLevel();
  }
  // The back of the slot a weapon picture sits in.
  static const engine::ui::Image& Back(const engine::ui::Image* picture) {
    return *picture->gameObject().parent()->GetComponent<engine::ui::Image>();
  }
  // Whose backs are lit now (stronger than the layout's #FFFFFF26), in the
  // order main, secondary, handgun, knife.
  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (const engine::ui::Image* img : {hud().mainWeaponImg, hud().supWeaponImg, hud().handgunImg, hud().knifeImg})
      lit.push_back(Back(img).color.a > kLayoutAlpha + 0.01f);
    return lit;
  }
  static constexpr float kLayoutAlpha = 0x26 / 255.0f;
};

TEST_F(FightFeedbackHudTest, OnlyTheHeldWeaponsSlotIsMarkedAndTheMarkFollowsEveryChange) {
  struct Case {
    NowUseWeaponType held;
    std::vector<bool> lit;
  };
  const Case cases[] = {{NowUseWeaponType::主武器, {true, false, false, false}},
                        {NowUseWeaponType::手枪, {false, false, true, false}},
                        {NowUseWeaponType::副武器, {false, true, false, false}},
                        {NowUseWeaponType::近战武器, {false, false, false, true}},
                        {NowUseWeaponType::主武器, {true, false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.held));
    if (c.held == NowUseWeaponType::近战武器) player().ChangeGun(c.held);
    else Hold(c.held, c.held == NowUseWeaponType::手枪 ? 301 : 602);
    Frames(1);
    EXPECT_EQ(player().nowUseWeaponType, c.held);
    EXPECT_EQ(Lit(), c.lit);
  }
}

TEST_F(FightFeedbackHudTest, APlayersHurtLightsTheScreenEdgeWhichFadesAndAHitThatTakesNothingDoesNot) {
  ASSERT_NE(hud().hurtEdge, nullptr);
  EXPECT_EQ(hud().hurtEdge->strength(), 0);
  player().Hurt(10, CharacterType::Enemy);
  Frames(2);
  EXPECT_GT(hud().hurtEdge->strength(), 0.9f);
  RunSeconds(HurtEdge::def.fadeTime + 0.1);
  EXPECT_EQ(hud().hurtEdge->strength(), 0);
  player().muteki = true;  // a hit that takes nothing is no hurt
  player().Hurt(10, CharacterType::Enemy);
  Frames(2);
  EXPECT_EQ(hud().hurtEdge->strength(), 0);
}

}  // namespace
