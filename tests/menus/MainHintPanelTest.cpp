// The message box and the delivery of items to the warehouse.
#include "core/MainHintPanel.h"

#include <gtest/gtest.h>

#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "items/ItemDicManager.h"
#include "prefs/PlayerPrefs.h"
#include "support/MainSceneTest.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// Drives the one message box in its two forms, a plain text and a list of delivered items, and
// steps frames to follow its timing. Both forms stop game time, so whatever the box animates has
// to run on real time. A delivery is stored and saved at once, and the entries that appear
// afterwards only show it; a tap can therefore bring them all forward without touching what was
// stored. Closing gives time back unless a pausing panel still stands underneath.
class MainHintPanelTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
  }
  MainHintPanel& hint() { return *PanelManager::instance->mainHintPanel; }
  float BoxHeight() { return static_cast<engine::Vector2>(hint().HintBG->size).y; }
  size_t Entries() { return hint().itemInsT->childCount(); }
};

TEST_F(MainHintPanelTest, AMessagePausesAndClosingGivesTimeBack) {
  hint().OpenMainHintPanel(std::string(" 金钱不足！"));
  EXPECT_TRUE(hint().gameObject().activeSelf());
  EXPECT_EQ(hint().hintText->text, " 金钱不足！");
  EXPECT_EQ(BoxHeight(), 250);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(hint().itemInsT->activeSelf());
  // No pausing panel is registered here, so closing brings the scale back to 1.
  hint().CloseMainHintPanel();
  EXPECT_FALSE(hint().gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MainHintPanelTest, ADeliveryGoesToTheWarehouseAndSavesBeforeShowingEntriesOneByOne) {
  const ItemDicManager& dic = *ItemDicManager::instance;
  ItemList items{dic.GetSellByIndex(2101), dic.GetGunByIndex(102), dic.GetHealByIndex(1401)};
  hint().OpenMainHintPanel(items);
  // Read before any frame has run, so the warehouse and the save cannot be waiting for the
  // entries.
  EXPECT_EQ(GameManager::instance->loadout.wareHourseItems.size(), 3u);
  const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString("WHData"));
  EXPECT_EQ(saved.size(), 3u) << "saved before the first entry shows";
  EXPECT_EQ(BoxHeight(), 450);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the rest runs on real time";
  EXPECT_EQ(Entries(), 0u);
  Frames(29);  // 0.483 s: still opening
  EXPECT_FALSE(hint().touchHint->activeSelf());
  Frames(1 + 12);  // 0.5 s open, then 0.2 s
  EXPECT_TRUE(hint().touchHint->activeSelf());
  EXPECT_EQ(Entries(), 1u);
  // Counted from the opening at 60 frames a second: the box is open at frame 30, and the entries
  // follow every 12 frames, at 42, 54 and 66.
  Frames(12);
  EXPECT_EQ(Entries(), 2u);
  Frames(12);
  EXPECT_EQ(Entries(), 3u);
  EXPECT_NEAR(hint().HintBG->transform().localScale().y, 1, 1e-4);
  auto* name = hint().itemInsT->GetChild(0)->Find("nameText")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(name->text, dic.GetItemName(2101, false));
  EXPECT_TRUE(hint().itemInsT->GetChild(0)->Find("rareImg")->activeSelf()) << "an exchange item shows its rarity";
  EXPECT_FALSE(hint().itemInsT->GetChild(1)->Find("rareImg")->activeSelf());
}

// A player tapping as soon as the box opens, as after a long advert, still
// sees everything that arrived.
TEST_F(MainHintPanelTest, ATapBeforeEveryItemShowsShowsThemAllAndTheNextTapCloses) {
  const ItemDicManager& dic = *ItemDicManager::instance;
  ItemList items{dic.GetSellByIndex(2101), dic.GetSellByIndex(2102), dic.GetSellByIndex(2103), dic.GetSellByIndex(2104)};
  // The opening ends at frame 30 and the first entry comes at 42, so 31 falls between the two, and
  // 44 falls after the first entry but before the second at 54.
  for (int framesFirst : {0, 31, 44}) {  // before the box is open, with none in, with one in
    SCOPED_TRACE(framesFirst);
    hint().OpenMainHintPanel(items);
    Frames(framesFirst);
    EXPECT_TRUE(hint().presenting());
    hint().touchBtn->Click();
    EXPECT_TRUE(hint().gameObject().activeSelf()) << "closed before its items showed";
    EXPECT_EQ(Entries(), 4u);
    // A tap at frame 0 has to finish the opening as well as the list, or the entries would stand
    // in a box not yet at full height.
    EXPECT_NEAR(hint().HintBG->transform().localScale().y, 1, 1e-4);
    // At the ordinary pace another entry would fall due within these 60 frames, so one still
    // queued after the tap would raise the count above 4.
    Frames(60);
    EXPECT_EQ(Entries(), 4u) << "an item shown twice";
    hint().touchBtn->Click();
    EXPECT_FALSE(hint().gameObject().activeSelf());
  }
}

// The pausing panel is listed before the box opens; on closing, the scale stays at 0 where the
// first test gets 1.
TEST_F(MainHintPanelTest, ClosingOverAPausePanelKeepsThePause) {
  PanelManager::instance->pausePanel.push_back(PanelType::MainMenuPanel);
  hint().OpenMainHintPanel(std::string("背包已满"));
  hint().CloseMainHintPanel();
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
