// The skin panel: its two views, the filters and badges, the highlighted entry,
// the equip button, and what a granted or refused advert does to the records.
#include <gtest/gtest.h>

#include <optional>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/ToolsManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "host/HeadlessHostBridge.h"
#include "input/Input.h"
#include "items/ItemDicManager.h"
#include "menus/GunSkinItem.h"
#include "menus/HaveSkinGunItem.h"
#include "menus/MainMenuPanel.h"
#include "menus/PlayerSkinItem.h"
#include "menus/SkinPanel.h"
#include "prefs/PlayerPrefs.h"
#include "support/BindingFaults.h"
#include "support/MainSceneTest.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using engine::GameObject;

// Holds the advert open until the test answers it, as a person still watching.
class HeldHost : public engine::HeadlessHostBridge {
 public:
  // Empty until an advert is asked for, so a test can first assert that the press really asked.
  std::optional<engine::RewardTicket> held;

 protected:
  // Keeps the ticket and returns without an answer, so nothing is granted until the test calls
  // Grant() on it. A second request would replace the ticket held.
  void ShowAdvert(engine::RewardTicket ticket) override { held = std::move(ticket); }
};

// Opens the panel in a booted scene, finds its entries by object name, and checks them against the
// records in GameManager and the text in PlayerPrefs. Lock data is a set of bits, bit n standing
// for skin n: 0b101 owns skins 0 and 2. The worn skin is kept beside it as a plain number.
class SkinPanelTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
  }
  void TearDown() override {
    MainSceneTest::TearDown();
    engine::HostBridge::SetCurrent(nullptr);
  }
  GameManager& gm() { return *GameManager::instance; }
  SkinPanel& panel() { return *PanelManager::instance->Panel<SkinPanel>(); }
  SkinPanel& Open() {
    PanelManager::instance->OpenPanel(PanelType::SkinPanel, false);
    return panel();
  }
  // A cast to a reference throws if the current host is of another kind, so queuing answers on the
  // wrong host stops the test at once.
  engine::HeadlessHostBridge& host() {
    return dynamic_cast<engine::HeadlessHostBridge&>(engine::HostBridge::Current());
  }
  // Searches the list at each call, because changing the view replaces its entries. The result is
  // null while the weapon view is showing, and a pointer kept from before the change must not be
  // used.
  PlayerSkinItem* Dog(PlayerSkin s) {
    GameObject* g = panel().itemList->FindChild(PlayerSkinName(s));
    return g ? g->GetComponent<PlayerSkinItem>() : nullptr;
  }
  HaveSkinGunItem* Gun(int index) {
    GameObject* g = panel().itemList->FindChild("Gun" + std::to_string(index));
    return g ? g->GetComponent<HaveSkinGunItem>() : nullptr;
  }
  // n counts within the highlighted gun: 0 is the gun's own look, and its skins start at 1.
  GunSkinItem* Skin(int n) {
    GameObject* g = panel().gunSkinList->FindChild("Skin" + std::to_string(n));
    return g ? g->GetComponent<GunSkinItem>() : nullptr;
  }
  // A null widget counts as hidden; whether the widgets are bound is checked apart, through
  // BindingFaults.
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeSelf(); }
  // Compares the sprite pointers themselves: an entry is highlighted when its frame shows its own
  // highlight sprite.
  static bool Highlighted(const SkinEntry& e) { return e.frameImg && e.frameImg->sprite == e.frameHighLight; }
  static bool Marked(engine::ui::Button* filter) { return filter->gameObject().FindChild("Toggle")->activeSelf(); }
  static void Tap(engine::ui::Button* b) { b->Click(); }
  std::string Pref(const char* key) { return engine::PlayerPrefs::GetString(key, ""); }
  // Gives a reference into the player's data, looked up at each call, so it shows changes at once
  // and still reads the right record after Restart().
  GunSkinDataBase& Record(int gun) { return gm().playerData->gunSkinData.Get(gun); }
};

// The records are set before Open, since the entries take their state from them. 0b1001 sets bits
// 0 and 3. The highlighted skin is owned and already worn, so there is nothing to equip and
// nothing to unlock, and both buttons stay hidden.
TEST_F(SkinPanelTest, OpeningShowsThePlayerViewWithTheWornSkinHighlightedAndNoAction) {
  gm().playerData->playerskinData.playerSkinLockData = 0b1001;  // 修狗 and 坤狗
  gm().SetNowSkin(PlayerSkin::坤狗);
  SkinPanel& p = Open();
  EXPECT_EQ(BindingFaults(), "");
  EXPECT_EQ(p.nowShowType, SkinPanelShowType::角色皮肤);
  ASSERT_EQ(p.itemList->childCount(), 12u);
  EXPECT_TRUE(Marked(p.allSkinBtn));
  EXPECT_FALSE(Marked(p.haveSkinBtn));
  EXPECT_FALSE(Marked(p.unhaveSkinBtn));
  // The first of the pair carries the selected sprite and the second the plain one, as the player
  // view is showing.
  EXPECT_EQ(p.rightUILeftBtns[0]->gameObject().GetComponent<engine::ui::Image>()->sprite, p.rightLeftSelect);
  EXPECT_EQ(p.rightUILeftBtns[1]->gameObject().GetComponent<engine::ui::Image>()->sprite, p.rightLeftDefault);
  EXPECT_FALSE(Shown(p.equipBtn));
  EXPECT_FALSE(Shown(p.getVideoBtn));
  EXPECT_FALSE(p.gunSkinList->activeSelf());
  PlayerSkinItem* worn = Dog(PlayerSkin::坤狗);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(p.nowChoosePSI.Get(), worn);
  EXPECT_EQ(p.nowEquipPSI.Get(), worn);
  EXPECT_TRUE(Highlighted(*worn));
  EXPECT_FALSE(Highlighted(*Dog(PlayerSkin::修狗)));
  EXPECT_EQ(p.skinNameText->text, gm().skinNameDic[PlayerSkin::坤狗]);
  EXPECT_EQ(p.playerIcon->sprite->path, "DogSkin/坤狗");
}

struct BadgeCase {
  PlayerSkin skin;
  SkinItemState state;
};

// The lock data sets bits 0, 1, 5 and 11. Four of the twelve skins are owned, which gives the
// filter counts below: 4 owned, 8 not owned, 12 in all.
TEST_F(SkinPanelTest, EachEntryShowsTheBadgeOfItsStateAndTheFiltersFollowTheBadges) {
  gm().playerData->playerskinData.playerSkinLockData = 0b100000100011;  // 修狗, 公主狗, 绷带狗, 武士狗
  gm().SetNowSkin(PlayerSkin::公主狗);
  SkinPanel& p = Open();
  const BadgeCase cases[] = {{PlayerSkin::修狗, SkinItemState::已解锁},   {PlayerSkin::公主狗, SkinItemState::装备中},
                             {PlayerSkin::机甲狗, SkinItemState::未解锁}, {PlayerSkin::绷带狗, SkinItemState::已解锁},
                             {PlayerSkin::武士狗, SkinItemState::已解锁}, {PlayerSkin::僵尸狗, SkinItemState::未解锁}};
  for (const BadgeCase& c : cases) {
    SCOPED_TRACE(std::string(PlayerSkinName(c.skin)));
    PlayerSkinItem* e = Dog(c.skin);
    EXPECT_EQ(e->nowState, c.state);
    // The worn skin is owned here, so no entry shows both badges; the test of a worn but locked
    // skin covers that pair.
    EXPECT_EQ(e->equipObj->activeSelf(), c.state == SkinItemState::装备中);
    EXPECT_EQ(e->lockedObj->activeSelf(), c.state == SkinItemState::未解锁);
  }
  struct FilterCase {
    engine::ui::Button* button;
    int shown;
    bool lockedShown;
  };
  // The unfiltered list comes last, so that entries hidden by the two filters before it have to
  // come back.
  for (const FilterCase& f : {FilterCase{p.haveSkinBtn, 4, false}, FilterCase{p.unhaveSkinBtn, 8, true},
                              FilterCase{p.allSkinBtn, 12, true}}) {
    Tap(f.button);
    EXPECT_TRUE(Marked(f.button));
    int shown = 0;
    for (PlayerSkin s : gm().allSkin) {
      PlayerSkinItem* e = Dog(s);
      // A filter hides an entry and does not remove it, so Dog(s) finds all twelve whichever
      // filter is on.
      if (!e->gameObject().activeSelf()) continue;
      ++shown;
      // The full list holds locked and owned skins together, so one expected badge can be asked of
      // the entries only under the other two filters.
      if (f.button != p.allSkinBtn) {
        EXPECT_EQ(e->lockedObj->activeSelf(), f.lockedShown) << PlayerSkinName(s);
      }
    }
    EXPECT_EQ(shown, f.shown);
  }
}

// 0b11 owns skins 0 and 1, and 修狗 is worn. The three presses cover the three outcomes: a locked
// skin offers the advert, an owned one the equip button, the worn one neither.
TEST_F(SkinPanelTest, PressingAnEntryHighlightsItAndOffersWhatItsStateAllows) {
  gm().playerData->playerskinData.playerSkinLockData = 0b11;
  SkinPanel& p = Open();
  struct PressCase {
    PlayerSkin skin;
    bool equip, video;
  };
  for (const PressCase& c : {PressCase{PlayerSkin::机甲狗, false, true}, PressCase{PlayerSkin::公主狗, true, false},
                             PressCase{PlayerSkin::修狗, false, false}}) {
    SCOPED_TRACE(std::string(PlayerSkinName(c.skin)));
    Tap(Dog(c.skin)->thisBtn);
    EXPECT_EQ(p.nowChoosePSI.Get(), Dog(c.skin));
    EXPECT_TRUE(Highlighted(*Dog(c.skin)));
    int highlighted = 0;
    // Each bool adds 0 or 1, so a sum of 1 shows that the previous highlight was taken off as
    // well.
    for (PlayerSkin s : gm().allSkin) highlighted += Highlighted(*Dog(s));
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(p.playerIcon->sprite->path, SkinPanel::DogSkinPath(c.skin));
    EXPECT_EQ(Shown(p.equipBtn), c.equip);
    EXPECT_EQ(Shown(p.getVideoBtn), c.video);
  }
  EXPECT_EQ(gm().nowSkin(), PlayerSkin::修狗) << "pressing chooses nothing";
}

// 0b10011 is 19, with bits 0, 1 and 4 set. Wearing skin 4 must leave that 19 as it was and store
// the choice as the number 4, not as a bit.
TEST_F(SkinPanelTest, TheEquipButtonWearsTheOwnedSkinSavesItAndKeepsEveryBit) {
  gm().playerData->playerskinData.playerSkinLockData = 0b10011;
  SkinPanel& p = Open();
  Tap(Dog(PlayerSkin::路障狗)->thisBtn);
  Tap(p.equipBtn);
  EXPECT_EQ(gm().nowSkin(), PlayerSkin::路障狗);
  EXPECT_EQ(Dog(PlayerSkin::路障狗)->nowState, SkinItemState::装备中);
  EXPECT_EQ(Dog(PlayerSkin::修狗)->nowState, SkinItemState::已解锁);
  EXPECT_FALSE(Dog(PlayerSkin::修狗)->equipObj->activeSelf());
  EXPECT_FALSE(Shown(p.equipBtn));
  EXPECT_FALSE(Shown(p.getVideoBtn));
  // Compared as a whole text, so the order of the fields and the missing spaces are part of what
  // is checked.
  EXPECT_EQ(Pref("playerSkinData"), R"({"playerSkinLockData":19,"playerSkinChooseData":4})");
}

// Makes the same press twice, first refused and then granted, so that the only difference between
// the two outcomes is the answer.
TEST_F(SkinPanelTest, AGrantedAdvertUnlocksAndWearsThePlayerSkinARefusedOneNothing) {
  SkinPanel& p = Open();
  Tap(Dog(PlayerSkin::机甲狗)->thisBtn);
  const std::string before = Pref("playerSkinData");
  // The answer is queued before the tap because this host replies within the tap: the results are
  // read straight after it, with no frame run in between.
  host().QueueAdvertAnswer(false);
  Tap(p.getVideoBtn);
  EXPECT_EQ(gm().playerData->playerskinData.playerSkinLockData, 1);
  EXPECT_EQ(gm().nowSkin(), PlayerSkin::修狗);
  EXPECT_EQ(Pref("playerSkinData"), before);
  EXPECT_TRUE(Shown(p.getVideoBtn));
  host().QueueAdvertAnswer(true);
  Tap(p.getVideoBtn);
  // Bit 2 is added to bit 0, 1 + 4 = 5, so the skin owned before stays owned.
  EXPECT_EQ(gm().playerData->playerskinData.playerSkinLockData, 0b101);
  EXPECT_EQ(gm().nowSkin(), PlayerSkin::机甲狗);
  EXPECT_FALSE(Dog(PlayerSkin::机甲狗)->lockedObj->activeSelf());
  EXPECT_TRUE(Dog(PlayerSkin::机甲狗)->equipObj->activeSelf());
  EXPECT_FALSE(Shown(p.getVideoBtn));
  EXPECT_FALSE(Shown(p.equipBtn));
  EXPECT_EQ(Pref("playerSkinData"), R"({"playerSkinLockData":5,"playerSkinChooseData":2})");
  Tap(p.returnBtn);
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::MainMenuPanel);
  // The main menu has to take up the new skin when it is returned to, not only when it is first
  // built.
  EXPECT_EQ(PanelManager::instance->Panel<MainMenuPanel>()->playerSkin->sprite->path, "DogSkin/机甲狗");
}

// The main menu's arrows may wear a locked skin: the panel shows it worn and
// locked, the owned filter leaves it out, and an advert still unlocks it.
TEST_F(SkinPanelTest, AWornButLockedSkinKeepsItsLockBadgeAndCanStillBeUnlocked) {
  // SetNowSkin takes a skin that is not owned and leaves the lock data at its starting 1, which
  // gives the mixed state this test needs.
  gm().SetNowSkin(PlayerSkin::武士狗);
  SkinPanel& p = Open();
  PlayerSkinItem* worn = Dog(PlayerSkin::武士狗);
  EXPECT_EQ(worn->nowState, SkinItemState::装备中);
  EXPECT_TRUE(worn->equipObj->activeSelf());
  EXPECT_TRUE(worn->lockedObj->activeSelf());
  Tap(worn->thisBtn);
  // Being worn would hide both buttons for an owned skin; here the lock decides, and the advert is
  // still offered.
  EXPECT_TRUE(Shown(p.getVideoBtn));
  Tap(p.haveSkinBtn);
  // The owned filter goes by the lock and not by nowState, which says worn for this entry.
  EXPECT_FALSE(worn->gameObject().activeSelf());
  Tap(p.allSkinBtn);
  host().QueueAdvertAnswer(true);
  Tap(p.getVideoBtn);
  EXPECT_FALSE(worn->lockedObj->activeSelf());
  // 2049 is 2048 + 1: bit 11 joins the starting bit 0, and the choice stays at 11.
  EXPECT_EQ(Pref("playerSkinData"), R"({"playerSkinLockData":2049,"playerSkinChooseData":11})");
}

// 107 is the first gun of the catalogue's skin list, with skins 1 and 2.
TEST_F(SkinPanelTest, TheWeaponViewHighlightsTheFirstGunAndListsItsOwnLookThenItsSkins) {
  SkinPanel& p = Open();
  Tap(p.gunSkinChooseBtn);
  EXPECT_EQ(BindingFaults(), "");
  EXPECT_EQ(p.itemList->childCount(), ItemDicManager::instance->haveSkinGunIndex.size());
  ASSERT_EQ(p.nowChooseHSGI.Get(), Gun(107));
  EXPECT_TRUE(Highlighted(*Gun(107)));
  // The gun's own look and its two skins make three entries.
  ASSERT_EQ(p.gunSkinList->childCount(), 3u);
  EXPECT_EQ(p.gunSkinList->GetChild(0)->name, "Skin0");
  EXPECT_EQ(Skin(0)->nowState, SkinItemState::装备中);
  EXPECT_EQ(p.nowChooseGSI.Get(), Skin(0));
  EXPECT_EQ(Skin(1)->nowState, SkinItemState::未解锁);
  EXPECT_EQ(Skin(2)->saveData.skinName, "雪橇犬步枪-极光");
  EXPECT_FALSE(Shown(p.equipBtn));
  EXPECT_FALSE(Shown(p.getVideoBtn));
  // The filters belong to the player view and are hidden here, as is the dog's picture, whose
  // place the gun's icon takes.
  EXPECT_FALSE(Shown(p.haveSkinBtn));
  EXPECT_FALSE(Shown(p.playerIcon));
  EXPECT_TRUE(Shown(p.gunIcon));
  EXPECT_EQ(p.gunIcon->sprite->path, ItemDicManager::instance->TryToFindItemImg(107, false));
  Tap(p.allSkinBtn);  // no filter in this view
  EXPECT_EQ(p.itemList->childCount(), ItemDicManager::instance->haveSkinGunIndex.size());
}

// Tells a kept list from a rebuilt one by the identity of its first child and by the highlight:
// Skin(1) stays highlighted when 107 is pressed again, while a rebuild puts the highlight on the
// worn look.
TEST_F(SkinPanelTest, PressingTheHighlightedGunAgainKeepsItsSkinListAndAnotherGunRebuildsIt) {
  SkinPanel& p = Open();
  Tap(p.gunSkinChooseBtn);
  Tap(Skin(1)->thisBtn);
  // Good for comparison only until another gun is pressed, since that rebuilds the list.
  const GameObject* first = p.gunSkinList->GetChild(0);
  Tap(Gun(107)->thisBtn);
  EXPECT_EQ(p.gunSkinList->GetChild(0), first);
  EXPECT_EQ(p.nowChooseGSI.Get(), Skin(1));
  Tap(Gun(307)->thisBtn);
  EXPECT_EQ(p.nowChooseHSGI.Get(), Gun(307));
  EXPECT_FALSE(Highlighted(*Gun(107)));
  EXPECT_EQ(p.gunSkinList->childCount(), 3u);
  EXPECT_EQ(p.nowChooseGSI.Get(), Skin(0)) << "the new gun's worn look";
  // The icon's scale is set for each entry: 307 is drawn at kHandgunScale, and 107 beside it stays
  // at 1.
  EXPECT_EQ(Gun(307)->gameObject().FindChild("frameImg")->FindChild("iconImg")->transform().localScale().x,
            HaveSkinGunItem::kHandgunScale);
  EXPECT_EQ(Gun(107)->gameObject().FindChild("frameImg")->FindChild("iconImg")->transform().localScale().x, 1.0f);
}

// Follows one skin through a refusal, a grant, being taken off, being worn again and a restart.
// skinLock holds bits like the player's lock data: 0b101 is the gun's own look and skin 2, saved
// as 5. nowChooseSkin is the plain number of the worn skin.
TEST_F(SkinPanelTest, AGunSkinForAnAdvertIsWornEverywhereAndStaysOwnedAfterAnotherSkinAndARestart) {
  SkinPanel& p = Open();
  Tap(p.gunSkinChooseBtn);
  Tap(Skin(2)->thisBtn);
  EXPECT_TRUE(Shown(p.getVideoBtn));
  host().QueueAdvertAnswer(false);
  Tap(p.getVideoBtn);
  EXPECT_EQ(Record(107).skinLock, 1);
  EXPECT_EQ(Record(107).nowChooseSkin, 0);
  host().QueueAdvertAnswer(true);
  Tap(p.getVideoBtn);
  EXPECT_EQ(Record(107).skinLock, 0b101);
  EXPECT_EQ(Record(107).nowChooseSkin, 2);
  EXPECT_EQ(Skin(0)->nowState, SkinItemState::已解锁);
  EXPECT_TRUE(Skin(2)->equipObj->activeSelf());
  EXPECT_EQ(Gun(107)->iconPath(), "枪皮Icon/雪橇犬步枪-极光");
  // With true the lookup follows the worn skin; with false, as used further down, it gives the
  // gun's own picture.
  EXPECT_EQ(ItemDicManager::instance->TryToFindItemImg(107, true), "枪皮Icon/雪橇犬步枪-极光");
  // Searched for inside the saved text, so other guns' records around this one do not matter.
  EXPECT_NE(Pref("gunSkinData").find(R"({"gunIndex":107,"skinLock":5,"nowChooseSkin":2})"), std::string::npos);
  Tap(Skin(0)->thisBtn);
  EXPECT_TRUE(Shown(p.equipBtn));
  Tap(p.equipBtn);
  EXPECT_EQ(Record(107).skinLock, 0b101) << "wearing another skin keeps the bit";
  EXPECT_EQ(Gun(107)->iconPath(), ItemDicManager::instance->TryToFindItemImg(107, false));
  // Worn again before the restart, so that the choice to be read back is 2 and not the starting 0,
  // which would prove nothing.
  Tap(Skin(2)->thisBtn);
  Tap(p.equipBtn);
  Restart();
  EXPECT_EQ(Record(107).skinLock, 0b101);
  EXPECT_EQ(Record(107).nowChooseSkin, 2);
  Open();
  // Goes through panel() and not p, because the panel has to be looked up anew after the restart.
  Tap(panel().gunSkinChooseBtn);
  EXPECT_EQ(Skin(2)->nowState, SkinItemState::装备中);
  EXPECT_EQ(Skin(1)->nowState, SkinItemState::未解锁);
}

// The ticket is held while the player moves to the weapon view and highlights a gun skin. By the
// time it is granted the entry that asked no longer exists, so the reward has to remember the skin
// itself and not lean on the entry or on the current highlight.
TEST_F(SkinPanelTest, ARewardArrivingAfterTheViewChangedUnlocksTheSkinAskedFor) {
  HeldHost held;
  engine::HostBridge::SetCurrent(&held);
  SkinPanel& p = Open();
  Tap(Dog(PlayerSkin::感染狗)->thisBtn);
  Tap(p.getVideoBtn);
  // Shows that the press did ask for an advert, and guards the Grant() call below against an empty
  // optional.
  ASSERT_TRUE(held.held);
  Tap(p.gunSkinChooseBtn);  // the entry asked for is gone
  Tap(Skin(1)->thisBtn);
  held.held->Grant();
  EXPECT_TRUE(ToolsManager::IsBitSet(gm().playerData->playerskinData.playerSkinLockData, 7));
  EXPECT_EQ(gm().nowSkin(), PlayerSkin::感染狗);
  EXPECT_EQ(Record(107).skinLock, 1) << "not the skin highlighted now";
  // 129 is 128 + 1: bit 7 for the skin asked for, beside the starting bit 0.
  EXPECT_EQ(Pref("playerSkinData"), R"({"playerSkinLockData":129,"playerSkinChooseData":7})");
}

TEST_F(SkinPanelTest, BackAndTheReturnButtonLeadToTheMainMenu) {
  Open();
  engine::Input::SetKey("back", true);
  Frames(1);
  // Let go before the panel opens again, so that the second return can come only from the button
  // and not from a key still held.
  engine::Input::SetKey("back", false);
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::MainMenuPanel);
  Open();
  Tap(panel().returnBtn);
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::MainMenuPanel);
}

}  // namespace
