// Switching panels: pausing, music, host codes, saving, the fade.
#include "core/PanelManager.h"

#include <gtest/gtest.h>

#include "audio/AudioSource.h"
#include "audio/HeadlessAudio.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "host/HeadlessHostBridge.h"
#include "host/HostBridge.h"
#include "prefs/PlayerPrefs.h"
#include "engine/World.h"
#include "support/MainSceneTest.h"
#include "menus/MainMenuPanel.h"
#include "ui/Image.h"

using engine::Log;
using engine::Time;

namespace {

// One class serves for several types, since the type is passed in. It counts the calls to Init,
// which shows how often the manager opened or refreshed it.
class TestPanel : public PanelBase {
 public:
  explicit TestPanel(PanelType t) { thisType = t; }
  void Init() override {
    PanelBase::Init();
    ++inits;
  }
  int inits = 0;
};

class PanelManagerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    // The host and audio are set before the boot, because the boot already opens the main menu and
    // the code it sends has to be recorded here.
    engine::HostBridge::SetCurrent(&host);
    engine::AudioBackend::SetCurrent(&audio);
    BootWith([this] {
      // The real backpack stays: leaving its warehouse form saves.
      for (PanelType t : {PanelType::ShopPanel, PanelType::MarketPanel,
                          PanelType::ControllerPanel, PanelType::SmallMapPanel, PanelType::LoadingPanel,
                          PanelType::CardGameOverPanel})
        panels[t] = Add(t, "Test" + std::string(PanelTypeName(t)));
      // One type left unregistered, for the test of what opening one does.
      engine::DestroyImmediate(pm().canvas->FindChild("SkinPanel"));
    });
  }
  // The scene is torn down while the host and audio still exist. The pointers are cleared
  // afterwards because both objects are members of this fixture and die with it.
  void TearDown() override {
    MainSceneTest::TearDown();
    engine::HostBridge::SetCurrent(nullptr);
    engine::AudioBackend::SetCurrent(nullptr);
  }
  // The panel is added behind the children the canvas already has. The search finds later siblings
  // first, so this panel is registered for its type ahead of an earlier one.
  TestPanel* Add(PanelType t, const std::string& name) {
    return engine::GameObject::Create(name, pm().canvas)->AddComponent<TestPanel>(t);
  }
  PanelManager& pm() { return *PanelManager::instance; }
  void Open(PanelType t, bool back = false) { pm().OpenPanel(t, back); }

  engine::HeadlessHostBridge host;
  engine::HeadlessAudio audio;
  std::map<PanelType, TestPanel*> panels;
};

TEST_F(PanelManagerTest, OneVisiblePanelAndTheHostCodeOfEach) {
  Open(PanelType::ShopPanel);
  EXPECT_TRUE(panels[PanelType::ShopPanel]->gameObject().activeSelf());
  EXPECT_FALSE(pm().Panel<MainMenuPanel>()->gameObject().activeSelf());
  Open(PanelType::ControllerPanel);
  Open(PanelType::MainMenuPanel, true);
  Open(PanelType::CardGameOverPanel, true);
  // The 1 comes from the main menu at boot, the 5 from the shop and the 3 from the card result.
  // The other two of the four openings send nothing.
  EXPECT_EQ(host.stateCodes(), (std::vector<int>{1, 5, 3})) << "battle screen none, back to the menu none, card result always";
  EXPECT_EQ(pm().nowOpenPanel, PanelType::CardGameOverPanel);
}

TEST_F(PanelManagerTest, MenuMusicOnBackButStoppedForTheLoadingScreen) {
  Open(PanelType::ShopPanel);
  Open(PanelType::MainMenuPanel, true);
  EXPECT_TRUE(pm().thisSource->isPlaying());
  Open(PanelType::LoadingPanel);
  EXPECT_FALSE(pm().thisSource->isPlaying());
  Open(PanelType::MainMenuPanel, true);
  EXPECT_TRUE(pm().thisSource->isPlaying());
  // The menu's code was sent once, at boot; the two returns with the back flag add no more.
  EXPECT_EQ(std::count(host.stateCodes().begin(), host.stateCodes().end(), 1), 1);
}

TEST_F(PanelManagerTest, PausePanelsStopTimeAndGiveItBack) {
  struct Step {
    PanelType open;
    float timeScale;
  };
  // Each pausing panel is followed by one that runs, so every step has to change the time scale
  // and none passes on the value left before it.
  const Step steps[] = {{PanelType::ControllerPanel, 1}, {PanelType::SmallMapPanel, 0}, {PanelType::ControllerPanel, 1},
                        {PanelType::BackpackPanel, 0},   {PanelType::MarketPanel, 1}};
  for (const Step& s : steps) {
    // The backpack needs the call that names its mode; the plain one would be redirected to the
    // warehouse form.
    if (s.open == PanelType::BackpackPanel) pm().OpenPanel(BP_PanelType::仅背包, s.open, false);
    else Open(s.open);
    EXPECT_EQ(Time::timeScale(), s.timeScale) << PanelTypeName(s.open);
  }
}

TEST_F(PanelManagerTest, LeavingTheWarehouseModeSavesAndBackpackOnlyDoesNot) {
  // The coins change in memory only, so the stored number shows whether a save has happened since.
  GameManager::instance->coinNum = 321;
  pm().OpenPanel(BP_PanelType::仅背包, PanelType::BackpackPanel, false);
  Open(PanelType::ShopPanel);
  EXPECT_NE(engine::PlayerPrefs::GetInt("coinNum"), 321);
  pm().OpenPanel(BP_PanelType::背包和仓库, PanelType::BackpackPanel, false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("coinNum"), 321) << "opening in warehouse mode saves";
  // A new number tells the save on leaving from the one made on opening, which already stored 321.
  GameManager::instance->coinNum = 654;
  Open(PanelType::ShopPanel);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("coinNum"), 654) << "and so does leaving it";
}

TEST_F(PanelManagerTest, ReopeningTheOpenPanelOnlyRefreshesIt) {
  Open(PanelType::ShopPanel);
  // Counted after the first opening, so that only codes sent by the second one would make a
  // difference.
  const size_t codes = host.stateCodes().size();
  Open(PanelType::ShopPanel);
  EXPECT_TRUE(Log::Contains("试图打开已打开的板"));
  // One Init for the opening and one for the refresh: a panel's Init has to bear being called
  // again while it is shown.
  EXPECT_EQ(panels[PanelType::ShopPanel]->inits, 2);
  EXPECT_EQ(host.stateCodes().size(), codes);
}

TEST_F(PanelManagerTest, BackpackThroughThePlainCallIsRedirected) {
  Open(PanelType::BackpackPanel);
  EXPECT_TRUE(Log::Contains("路径错误，打开仓库"));
  EXPECT_EQ(pm().nowOpenPanel, PanelType::BackpackPanel);
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(PanelManagerTest, UnregisteredPanelsAreNamedAndNothingChanges) {
  // SetUp destroyed this panel before it could be registered. The manager must notice that before
  // it closes the current panel, or no panel would be left on screen.
  Open(PanelType::SkinPanel);
  EXPECT_TRUE(Log::Contains("未注册的面板: SkinPanel"));
  EXPECT_EQ(pm().nowOpenPanel, PanelType::MainMenuPanel);
  EXPECT_TRUE(pm().Panel<MainMenuPanel>()->gameObject().activeSelf());
}

TEST_F(PanelManagerTest, FadeOpensTheTargetBehindBlackAndIgnoresASecondRequest) {
  pm().OpenOverFade(PanelType::ShopPanel);
  // This request arrives while a fade is running; it is dropped and not kept for later.
  pm().OpenOverFade(PanelType::MarketPanel);
  EXPECT_TRUE(pm().inFade);
  EXPECT_TRUE(pm().overFade->gameObject().activeSelf());
  Frames(15);  // the fade to black
  EXPECT_EQ(pm().nowOpenPanel, PanelType::MainMenuPanel);
  // By frame 23 the shop is open and inFade is false again, but the black cover is still on its
  // way out; it is switched off within the next 20 frames.
  Frames(8);
  EXPECT_EQ(pm().nowOpenPanel, PanelType::ShopPanel);
  EXPECT_FALSE(pm().inFade);
  Frames(20);
  EXPECT_FALSE(pm().overFade->gameObject().activeSelf());
  EXPECT_EQ(pm().nowOpenPanel, PanelType::ShopPanel) << "the second fade was ignored";
}

TEST_F(PanelManagerTest, TheControlsTutorialShowsOncePerMode) {
  engine::GameObject* hint = engine::GameObject::Create("controllerTeachHint", pm().canvas);
  hint->SetActive(false);
  pm().controllerTeachHint = hint;
  pm().TryOpenTeachHint(MapType::DarkZone);
  EXPECT_TRUE(hint->activeSelf());
  // Hidden by hand after each showing, so that the next check speaks only of the call just before
  // it.
  hint->SetActive(false);
  pm().TryOpenTeachHint(MapType::DarkZone);
  EXPECT_FALSE(hint->activeSelf()) << "the second DarkZone level shows nothing";
  pm().TryOpenTeachHint(MapType::ChickenZone);
  EXPECT_TRUE(hint->activeSelf()) << "the first ChickenZone level shows it again";
  hint->SetActive(false);
  // A mode without a tutorial shows nothing and must not leave a key behind either.
  pm().TryOpenTeachHint(MapType::SchoolZone);
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DarkZoneTeach"), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SchoolZoneTeach"));
}

// Built on the plain scene fixture, because the shop panel that PanelManagerTest adds would
// compete with the two created here.
class PanelRegistryTest : public MainSceneTest {};

TEST_F(PanelRegistryTest, TheFirstPanelFoundKeepsItsType) {
  TestPanel* first = nullptr;
  BootWith([&] {
    engine::GameObject* canvas = PanelManager::instance->canvas;
    // Children are pushed in order and popped last first: the later sibling is found first.
    engine::GameObject::Create("A", canvas)->AddComponent<TestPanel>(PanelType::ShopPanel);
    first = engine::GameObject::Create("B", canvas)->AddComponent<TestPanel>(PanelType::ShopPanel);
  });
  PanelManager::instance->OpenPanel(PanelType::ShopPanel, false);
  // The count is 1 only if the manager opened B; had A kept the type, B would never have been
  // initialised.
  EXPECT_EQ(first->inits, 1);
}

}  // namespace
