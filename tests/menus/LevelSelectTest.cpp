// The level selection, its map buttons and the zone chooser: which map and
// difficulty are chosen, what is shown for them, and what gets loaded.
#include "menus/DarkLevelChoosePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/Level.h"
#include "core/GameManager.h"
#include "game/LoadingPanel.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "menus/DogLevelBtn.h"
#include "menus/DogZoneChoosePanel.h"
#include "menus/MainMenuPanel.h"
#include "resources/Sprite.h"
#include "support/MainSceneTest.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UiObject.h"

namespace {

using engine::GameObject;
using engine::Sprite;

// Boots the main scene, presses buttons as a player would, and reads back what the selection panel
// holds: the chosen map and difficulty, the texts, the sprite paths, and the scene handed to the
// loading panel. Marks are told apart by sprite path, which is why the fixture gives the button
// states pictures with distinct made-up paths. Tests that use the map buttons open the selection
// first, which also runs a frame. Some go on through the loading panel into a level, and two reach
// a map from the zone chooser or the school button instead.
std::shared_ptr<const Sprite> Named(const char* path) {
  auto s = std::make_shared<Sprite>();
  s->path = path;
  return s;
}

// ASSERT leaves only this helper: with a null button the failure is recorded and the calling test
// goes on with its next line.
void Press(engine::ui::Button* button) {
  ASSERT_NE(button, nullptr);
  button->Click();
}

// A missing image or sprite gives a text that fails the comparison, instead of a null dereference
// inside the test.
std::string PathOf(const engine::ui::Image* image) { return image && image->sprite ? image->sprite->path : ""; }

class LevelSelectTest : public MainSceneTest {
 protected:
  // Boot has to come before the sprites are set, since panel() goes through
  // PanelManager::instance. The sprites are in place before any test opens the panel.
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
    // Pictures of their own, so that the marks do not depend on the drawn art.
    panel().defaultLevelBtnSprite = Named("level default");
    panel().selectLevelBtnSprite = Named("level chosen");
    panel().defaultDiffBtnSprite = Named("diff default");
    panel().selectDiffBtnSprite = Named("diff chosen");
  }
  // Looked up at each call and not kept, so the helpers still reach the right objects after a test
  // calls Restart().
  PanelManager& pm() { return *PanelManager::instance; }
  DarkLevelChoosePanel& panel() { return *pm().Panel<DarkLevelChoosePanel>(); }
  void OpenSelection() {
    pm().OpenPanel(PanelType::DarkLevelChoosePanel, false);
    Frames(1);  // the map buttons start
  }
  // at() throws for a map without a registered button, where [] would quietly add an empty entry
  // to the panel's own dictionary.
  DogLevelBtn* Btn(MapName map) { return panel().levelBtnDic.at(map); }
  void PressMap(MapName map) { Press(Btn(map)->gameObject().GetComponent<engine::ui::Button>()); }
  std::string BtnMark(MapName map) { return PathOf(Btn(map)->background()); }
  std::string DiffMark(engine::ui::Button* b) { return PathOf(b->gameObject().GetComponent<engine::ui::Image>()); }
  // The load is tested before it is used, so asking while none is under way fails a comparison and
  // does not crash.
  std::string LoadingScene() {
    const auto& load = pm().Panel<LoadingPanel>()->waitLoad;
    return load ? load->sceneName() : "";
  }
};

// Desert and Hard are chosen before leaving, so the second opening has something to undo. Checking
// the first opening alone could not tell a reset from values that were there from the start.
TEST_F(LevelSelectTest, OpeningAlwaysShowsTheFirstMapOnNormal) {
  OpenSelection();
  PressMap(MapName::Desert);
  Press(panel().hardModeBtn);
  Press(panel().homeBtn);
  EXPECT_EQ(pm().nowOpenPanel, PanelType::MainMenuPanel);
  OpenSelection();
  EXPECT_EQ(panel().nowChoose, MapName::Frontier);
  EXPECT_EQ(panel().nowChooseDiff, DarkLevelDiff::Normal);
  EXPECT_EQ(panel().nowChooseText->text, "对峙前线");
  EXPECT_EQ(panel().modeLabelText->text, "【追逐战】【逃生取胜】");
  EXPECT_EQ(panel().diffHintText->text, "资源产出一般");
  EXPECT_EQ(PathOf(panel().nowChooseImg), "关卡Icon/Frontier");
  EXPECT_EQ(BtnMark(MapName::Frontier), "level chosen");
  EXPECT_EQ(BtnMark(MapName::Desert), "level default");
  EXPECT_EQ(DiffMark(panel().normalModeBtn), "diff chosen");
  EXPECT_EQ(DiffMark(panel().hardModeBtn), "diff default");
}

// Frontier is already the chosen map, so pressing it leaves Hard alone. OldZone is a change, so
// the difficulty, its hint and its marks all go back to Normal.
TEST_F(LevelSelectTest, ANewMapStartsOnNormalButTheChosenMapAgainKeepsTheDifficulty) {
  OpenSelection();
  Press(panel().hardModeBtn);
  EXPECT_EQ(panel().diffHintText->text, "资源产出丰富");
  EXPECT_EQ(DiffMark(panel().hardModeBtn), "diff chosen");
  EXPECT_EQ(DiffMark(panel().normalModeBtn), "diff default");
  PressMap(MapName::Frontier);
  EXPECT_EQ(panel().nowChooseDiff, DarkLevelDiff::Hard) << "the chosen map pressed again changes nothing";
  PressMap(MapName::OldZone);
  EXPECT_EQ(panel().nowChooseDiff, DarkLevelDiff::Normal);
  EXPECT_EQ(panel().diffHintText->text, "资源产出一般");
  EXPECT_EQ(DiffMark(panel().normalModeBtn), "diff chosen");
  EXPECT_EQ(BtnMark(MapName::OldZone), "level chosen");
  EXPECT_EQ(BtnMark(MapName::Frontier), "level default") << "only one map is marked";
}

TEST_F(LevelSelectTest, EveryOfferedMapShowsItsNameLabelAndPicture) {
  struct Case {
    MapName map;
    const char* name;
    const char* label;
  };
  const Case cases[] = {
      {MapName::Frontier, "对峙前线", "【追逐战】【逃生取胜】"},   {MapName::Arena, "死斗竞技场", "【追逐战】【逃生取胜】"},
      {MapName::ForbiddenZone, "冰河禁区", "【追逐战】【逃生取胜】"}, {MapName::ChickenZone, "坤区战场", "【追逐战】【得分取胜】"},
      {MapName::OldZone, "旧封锁区", "【遭遇战】【逃生取胜】"},    {MapName::FogIsland, "迷雾荒岛", "【遭遇战】【逃生取胜】"},
      {MapName::ColdZone, "凌霜战场", "【遭遇战】【逃生取胜】"},   {MapName::Desert, "荒原竞技场", "【遭遇战】【得分取胜】"},
  };
  OpenSelection();
  // The sizes are compared first, so that a map added to the list without a row above fails here
  // and is not passed over.
  ASSERT_EQ(panel().levelBtnDic.size(), std::size(cases));
  // From the last, so that the first map is a change too.
  for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
    // The enum's text is also the button's object name and the last part of the icon path: Desert
    // must give "关卡Icon/Desert". Renaming a value therefore means renaming its picture.
    const std::string member(MapNameText(it->map));
    SCOPED_TRACE(member);
    DogLevelBtn* btn = Btn(it->map);
    EXPECT_EQ(btn->levelNameText->text, it->name);
    EXPECT_EQ(btn->gameObject().name, member);
    EXPECT_EQ(PathOf(btn->mapIcon), "关卡Icon/" + member);
    PressMap(it->map);
    EXPECT_EQ(panel().nowChoose, it->map);
    EXPECT_EQ(panel().nowChooseText->text, it->name);
    EXPECT_EQ(panel().modeLabelText->text, it->label);
    EXPECT_EQ(PathOf(panel().nowChooseImg), "关卡Icon/" + member);
  }
}

TEST_F(LevelSelectTest, OnlyTheDeathmatchMapStartsAsChickenZone) {
  // Goes over the whole enum, including maps the selection does not offer, and so counts on the
  // values running from 0 to kMapNameCount - 1 without gaps.
  for (int v = 0; v < kMapNameCount; ++v) {
    const auto map = static_cast<MapName>(v);
    EXPECT_EQ(DarkLevelChoosePanel::StartMode(map), map == MapName::ChickenZone ? MapType::ChickenZone : MapType::DarkZone)
        << MapNameText(map) << " (Desert reads score-based but is an extraction map)";
  }
}

// Desert has a name and a label, SchoolMap1 has neither. With Desert first in the list, opening
// the panel leaves Desert's label showing, and pressing SchoolMap1 then replaces the name but not
// the label.
TEST_F(LevelSelectTest, AMapWithoutANameKeepsTheTemplateTextAndWithoutALabelTheLastLabel) {
  panel().insMapList = {MapName::Desert, MapName::SchoolMap1};
  panel().BuildLevelList();
  Frames(1);  // the old buttons go at the end of the frame
  // One child and not two, because the second map goes to the next container. An old button still
  // in place would raise the count.
  ASSERT_EQ(panel().levelBtnParents.at(0)->childCount(), 1u);
  OpenSelection();
  DogLevelBtn* school = Btn(MapName::SchoolMap1);
  EXPECT_EQ(school->levelNameText->text, "未知战场");
  EXPECT_EQ(school->levelShowName, "未知战场");
  PressMap(MapName::SchoolMap1);
  EXPECT_EQ(panel().nowChooseText->text, "未知战场");
  EXPECT_EQ(panel().modeLabelText->text, "【遭遇战】【得分取胜】") << "Desert's label stays";
}

// Map number i goes to container i % 3. Frontier, OldZone and Desert (0, 3, 6) land in A, Arena
// and FogIsland (1, 4) in B, ForbiddenZone and ColdZone (2, 5) in C, each column in list order.
TEST_F(LevelSelectTest, ButtonsAreDealtOverTheContainersInTurn) {
  std::vector<GameObject*> columns;
  for (const char* name : {"A", "B", "C"}) columns.push_back(engine::ui::CreateUiObject(name, &panel().gameObject()));
  // Something left in a container from before goes.
  engine::ui::CreateUiObject("Old", columns[1]);
  panel().levelBtnParents = columns;
  panel().insMapList = {MapName::Frontier, MapName::Arena,     MapName::ForbiddenZone, MapName::OldZone,
                        MapName::FogIsland, MapName::ColdZone, MapName::Desert};
  panel().BuildLevelList();
  // Removal takes effect at the end of the frame; counted before it, B would still hold "Old" and
  // read 3.
  Frames(1);
  ASSERT_EQ(columns[0]->childCount(), 3u);
  ASSERT_EQ(columns[1]->childCount(), 2u);
  ASSERT_EQ(columns[2]->childCount(), 2u);
  EXPECT_EQ(columns[0]->GetChild(1)->name, "OldZone");
  EXPECT_EQ(columns[0]->GetChild(2)->name, "Desert");
  EXPECT_EQ(columns[1]->GetChild(0)->name, "Arena");
  EXPECT_EQ(columns[2]->GetChild(1)->name, "ColdZone");
  EXPECT_EQ(panel().levelBtnDic.size(), 7u);
}

// Sets up three buttons by hand: a second one for Frontier, a first one for SchoolMap2, and one
// for RougeMap1 a level deeper. Of these only the SchoolMap2 button may enter the dictionary.
TEST_F(LevelSelectTest, FindingButtonsRegistersOnlyDirectChildrenWithNewMaps) {
  GameObject* container = engine::ui::CreateUiObject("Extra", &panel().gameObject());
  auto make = [](GameObject* parent, MapName map) {
    GameObject* g = engine::ui::CreateUiObject(std::string(MapNameText(map)), parent);
    auto* btn = g->AddComponent<DogLevelBtn>();
    // The dictionary is keyed by this map, so it has to be set before TryToFindLevelBtn looks at
    // the button.
    btn->targetName = map;
    return btn;
  };
  DogLevelBtn* frontierAgain = make(container, MapName::Frontier);
  DogLevelBtn* school = make(container, MapName::SchoolMap2);
  make(engine::ui::CreateUiObject("Nested", container), MapName::RougeMap1);
  // Taken before the search, so that the check afterwards compares with the button registered when
  // the scene was built.
  DogLevelBtn* frontier = Btn(MapName::Frontier);
  panel().TryToFindLevelBtn(container);
  EXPECT_EQ(Btn(MapName::Frontier), frontier) << "a registered map keeps its button";
  EXPECT_NE(Btn(MapName::Frontier), frontierAgain);
  EXPECT_EQ(Btn(MapName::SchoolMap2), school);
  EXPECT_EQ(panel().levelBtnDic.count(MapName::RougeMap1), 0u) << "only direct children count";
}

TEST_F(LevelSelectTest, AnUnknownDifficultyIsReportedAndMarksNeitherButton) {
  OpenSelection();
  // Cleared so that the message looked for below can come only from the ChooseDiff call.
  engine::Log::ClearCaptured();
  panel().ChooseDiff(static_cast<DarkLevelDiff>(7));
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
  // Opening had marked the normal button, so this shows that the old mark is taken off even when
  // no button earns the new one.
  EXPECT_EQ(DiffMark(panel().normalModeBtn), "diff default");
  EXPECT_EQ(DiffMark(panel().hardModeBtn), "diff default");
  EXPECT_EQ(panel().diffHintText->text, "资源产出一般") << "the hint is left as it was";
}

// Reads the difficulty from GameManager and not from the panel, before any opening and again after
// the start. No frame runs between the press and the last check, so the choice must be on record
// as soon as the press returns, before the level loads.
TEST_F(LevelSelectTest, FightersReadTheChosenDifficultyAfterTheStart) {
  EXPECT_EQ(GameManager::instance->nowMatch.diff, DarkLevelDiff::Normal) << "answered before any opening";
  OpenSelection();
  PressMap(MapName::ColdZone);
  Press(panel().hardModeBtn);
  Press(panel().startBtn);
  EXPECT_EQ(pm().nowOpenPanel, PanelType::LoadingPanel);
  EXPECT_EQ(LoadingScene(), "ColdZone");
  EXPECT_EQ(GameManager::instance->nowMatch.diff, DarkLevelDiff::Hard);
}

// Takes two routes to one scene. The first goes on into the level to see that its type is
// ChickenZone too; the second stops once the loading panel names the scene.
TEST_F(LevelSelectTest, TheDeathmatchMapLoadsFromTheListAndFromTheZoneChooser) {
  OpenSelection();
  PressMap(MapName::ChickenZone);
  Press(panel().startBtn);
  EXPECT_EQ(LoadingScene(), "ChickenZone");
  // Three seconds at 60 frames a second, time for the load to finish; until then there may be no
  // current level to ask.
  Frames(60 * 3);
  ASSERT_NE(Level::Current(), nullptr);
  EXPECT_EQ(Level::Current()->thisMapType, MapType::ChickenZone);

  // The first route ended inside a level, so the second needs a new run that stands at the main
  // menu again.
  Restart();
  Press(pm().Panel<MainMenuPanel>()->zoneChooseBtn);
  EXPECT_EQ(pm().nowOpenPanel, PanelType::DogZoneChoosePanel);
  Press(pm().Panel<DogZoneChoosePanel>()->chickenZoneEnterBtn);
  EXPECT_EQ(pm().nowOpenPanel, PanelType::LoadingPanel);
  EXPECT_EQ(LoadingScene(), "ChickenZone");
}

// The list's home button goes straight to the main menu and not back to the chooser it was opened
// from. The chooser's own return button leads there as well.
TEST_F(LevelSelectTest, TheZoneChooserLeadsToTheListAndBack) {
  Press(pm().Panel<MainMenuPanel>()->zoneChooseBtn);
  Press(pm().Panel<DogZoneChoosePanel>()->darkZoneEnterBtn);
  EXPECT_EQ(pm().nowOpenPanel, PanelType::DarkLevelChoosePanel);
  EXPECT_EQ(panel().nowChoose, MapName::Frontier);
  Press(panel().homeBtn);
  EXPECT_EQ(pm().nowOpenPanel, PanelType::MainMenuPanel);
  Press(pm().Panel<MainMenuPanel>()->zoneChooseBtn);
  Press(pm().Panel<DogZoneChoosePanel>()->returnBtn);
  EXPECT_EQ(pm().nowOpenPanel, PanelType::MainMenuPanel);
}

TEST_F(LevelSelectTest, TheSchoolFromTheMenuStartsInTheFirstClassroom) {
  // The record starts at 2, so the 0 read after the press must come from the press and cannot be a
  // value nobody had touched.
  GameManager::instance->SetSchoolMapLevel(2);  // classrooms cleared on an earlier run
  Press(pm().Panel<MainMenuPanel>()->schoolZoneEnter);
  EXPECT_EQ(GameManager::instance->schoolMapLevel(), 0);
  EXPECT_EQ(pm().nowOpenPanel, PanelType::LoadingPanel);
  EXPECT_EQ(LoadingScene(), "SchoolMap1");
  Frames(60 * 3);
  // Asked for only after the frames above; the assertion below guards the reads through this
  // pointer.
  const Level* level = Level::Current();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->thisMapName, MapName::SchoolMap1);
  EXPECT_NE(level->m_player, nullptr) << "a first classroom makes the player";
  EXPECT_EQ(pm().nowOpenPanel, PanelType::ControllerPanel);
}

}  // namespace
