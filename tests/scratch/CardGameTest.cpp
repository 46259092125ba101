// The card game's own rules: the progress text, the best balance saved as it
// is passed, play money that stops at the top of its range, and the card that
// completes only once its erased share is past the threshold.
#include <gtest/gtest.h>

#include <climits>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "host/HeadlessHostBridge.h"
#include "host/HostBridge.h"
#include "prefs/PlayerPrefs.h"
#include "scratch/CardBase.h"
#include "scratch/GamePanel.h"
#include "scratch/ScratchPanel.h"
#include "support/BindingFaults.h"
#include "support/MainSceneTest.h"
#include "ui/Button.h"
#include "ui/ScratchSurface.h"

namespace {

TEST(CardGameRatio, IsFlooredToThreeDecimalsAndNeverWraps) {
  struct Case {
    int value, target;
    const char* text;
  };
  const Case cases[] = {{0, 1000000, "0"}, {100, 1000000, "0.01"},    {1, 3, "33.333"},           {2, 3, "66.666"},
                        {3, 3, "100"},     {999000, 1000000, "99.9"}, {30000000, 1000000, "3000"}};
  for (const Case& c : cases) EXPECT_EQ(GamePanel::RatioText(c.value, c.target), c.text) << c.value << "/" << c.target;
}

class CardGameTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
    PanelManager::instance->OpenPanel(PanelType::CardGamePanel, false);
    game = PanelManager::instance->Panel<GamePanel>();
    Frames(2);
  }
  GamePanel* game = nullptr;
};

TEST_F(CardGameTest, TheBestBalanceIsRaisedAndSavedAsSoonAsItIsPassed) {
  EXPECT_EQ(GameManager::instance->historyMaxSocre(), 100);
  game->SetSurplusMoney(5000);
  game->SetSurplusMoney(10);
  EXPECT_EQ(GameManager::instance->historyMaxSocre(), 5000);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("historyMaxSocre", 0), 5000);
  Restart();
  EXPECT_EQ(GameManager::instance->historyMaxSocre(), 5000);
}

TEST_F(CardGameTest, PlayMoneyStopsAtTheTopOfItsRange) {
  game->targetMoney = INT_MAX;  // no win in the way
  game->SetSurplusMoney(INT_MAX - 10);
  auto* bridge = dynamic_cast<engine::HeadlessHostBridge*>(&engine::HostBridge::Current());
  ASSERT_NE(bridge, nullptr);
  bridge->QueueAdvertAnswer(true);
  game->getMoneyVidedoBtn->Click();
  EXPECT_EQ(game->surplusMoney(), INT_MAX);
}

TEST_F(CardGameTest, ACardCompletesOnlyPastItsThreshold) {
  game->scratchPanel->OpenPanel(CardType::超级好运);
  Frames(20);
  CardBase* card = game->scratchPanel->nowShowCard;
  ASSERT_NE(card, nullptr);
  game->scratchPanel->buyBtn->Click();
  EXPECT_EQ(game->surplusMoney(), 90);
  card->scrathManager->Stroke({0, 300}, {1920, 300});
  const float scratched = card->progress();
  ASSERT_GT(scratched, 0);
  card->supRatio = scratched;  // exactly at the threshold: not yet
  Frames(1);
  EXPECT_FALSE(card->complete);
  card->supRatio = scratched - 1e-4f;
  Frames(1);
  EXPECT_TRUE(card->complete);
  EXPECT_EQ(card->progress(), 1);
  EXPECT_FALSE(card->scrathManager->inputEnabled());
}

TEST_F(CardGameTest, EveryCardKindAndTheGamePanelsBindAllTheirWidgets) {
  for (CardType type : GameManager::instance->allCardType) {
    game->scratchPanel->OpenPanel(type);
    ASSERT_NE(game->scratchPanel->nowShowCard, nullptr) << CardTypeName(type);
    game->scratchPanel->ClosePanel();
  }
  PanelManager::instance->OpenPanel(PanelType::CardGameOverPanel, false);
  PanelManager::instance->OpenPanel(PanelType::CardGameClearPanel, false);
  PanelManager::instance->OpenPanel(PanelType::AnimPanel, false);
  EXPECT_EQ(BindingFaults(), "");
}

}  // namespace
