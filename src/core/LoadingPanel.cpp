/*
 * Runs a level change as a coroutine: load the new scene behind the bar, unload the old one, set
 * up the level and open its battle screen. InsLevelScene picks the route by mode, and the routes
 * share LoadBehindBar, LoadFailed and OpenBattleScreen. The new level is found through
 * GameManager's nowPlayLevel, which is read again after the load because the scene has changed by
 * then. The save comes after InitLevel and before the battle screen opens.
 */
#include "core/LoadingPanel.h"

#include <cmath>
#include <string>

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "inventory/BackPackPanel.h"
#include "tween/Tweens.h"
#include "ui/Binder.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// Empty when no level is running. LoadBehindBar takes that as nothing to unload, and CultivateLoad
// as a first entry rather than a return.
std::string RunningLevelScene() {
  GameManager* gm = GameManager::instance;
  return gm && gm->nowPlayLevel ? std::string(MapNameText(gm->nowPlayLevel->thisMapName)) : std::string();
}

}  // namespace

void LoadingPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  loadSlider = b.Get<engine::ui::Image>("Bar/loadSlider");
  loadValue = b.Get<engine::ui::Text>("Bar/loadValue");
}

void LoadingPanel::Init() {
  PanelBase::Init();
  loadSlider->SetFillAmount(0);
  // The closing loop of LoadBehindBar ends at "100", so text left from the last load could end it
  // at once.
  loadValue->text = "0";
}

void LoadingPanel::InsLevelScene(const std::string& levelName, MapType type) {
  switch (type) {
    case MapType::RougeZone: InsRougeLevelScene(levelName); return;
    case MapType::SchoolZone: InsSchoolLevelScene(levelName); return;
    case MapType::CultivateZone:
      // The name arrives as text, and one that is no cultivate map is logged and loads nothing.
      if (auto map = ParseCultivateMapName(levelName)) InsCultivateLevelScene(*map);
      else engine::Log::Error("地图名转换失败");
      return;
    case MapType::DarkZone:
    case MapType::ChickenZone: StartCoroutine(NormalLoad(levelName, type)); return;
  }
  engine::Log::Error("类型错误");
}

void LoadingPanel::InsRougeLevelScene(const std::string&) {
  // The wave counter belongs to the rogue buffs, which the game does not have
  // yet: every run starts with its first wave, always on RougeMap1.
  StartCoroutine(NormalLoad("RougeMap1", MapType::RougeZone));
}

// At level 0 or below the run starts on SchoolMap1; above that SchoolLoad moves on from the named
// map.
void LoadingPanel::InsSchoolLevelScene(const std::string& nowLevelName) {
  if (GameManager::instance->schoolMapLevel() <= 0) StartCoroutine(NormalLoad("SchoolMap1", MapType::SchoolZone));
  else StartCoroutine(SchoolLoad(nowLevelName));
}

void LoadingPanel::InsCultivateLevelScene(CultivateMapName mapName) { StartCoroutine(CultivateLoad(mapName)); }

// The strings are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
engine::Co LoadingPanel::LoadBehindBar(std::string sceneName, std::string unloadAfterStart) {
  waitLoad = engine::SceneManager::LoadSceneAsync(sceneName);
  // Activation is held back while the bar follows the load; the loop therefore waits for 0.9 and
  // not for 1.
  waitLoad->allowSceneActivation = false;
  const double start = engine::Time::time();
  if (!unloadAfterStart.empty()) engine::SceneManager::UnloadSceneAsync(unloadAfterStart);
  while (waitLoad->progress() < 0.9f) {
    loadSlider->SetFillAmount(waitLoad->progress());
    loadValue->text = std::to_string(static_cast<int>(std::floor(waitLoad->progress() * 100)));
    co_await engine::NextFrame{};
  }
  waitLoad->allowSceneActivation = true;
  const double elapsed = engine::Time::time() - start;
  // A quick load stretches the last fill so that the whole wait comes to kMinimumShowTime; a
  // slower one gets the fixed kLastFill.
  const float fill = elapsed < kFastLoadLimit ? static_cast<float>(kMinimumShowTime - elapsed) : kLastFill;
  engine::tween::DOFillAmount(*loadSlider, 1, fill).SetEase(engine::Ease::Linear);
  // The text is rounded down, so a fill of 0.999 still shows 99 and the wait lasts until the bar
  // is full.
  while (loadValue->text != "100") {
    loadValue->text = std::to_string(static_cast<int>(std::floor(loadSlider->fillAmount() * 100)));
    co_await engine::NextFrame{};
  }
}

// The old scene has already been told to unload by now, so a failure leads to the main menu and
// not back to the level.
bool LoadingPanel::LoadFailed() {
  if (!waitLoad || !waitLoad->failed()) return false;
  engine::Log::Error("关卡加载失败: " + waitLoad->sceneName());
  PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false);
  return true;
}

engine::Co LoadingPanel::OpenBattleScreen(PanelType hud, bool isBack) {
  GameManager::instance->SaveData();
  co_await engine::WaitForSeconds(0.2f);
  if (BackPackPanel* backpack = PanelManager::instance->backPackPanel) backpack->ResetWeaponChangeMark(true);
  PanelManager::instance->OpenPanel(hud, isBack);
}

engine::Co LoadingPanel::NormalLoad(std::string levelName, MapType mapType) {
  co_await LoadBehindBar(levelName, RunningLevelScene());
  if (LoadFailed() || !GameManager::instance->nowPlayLevel) co_return;
  GameManager::instance->nowPlayLevel->InitLevel();
  co_await OpenBattleScreen(mapType == MapType::CultivateZone ? PanelType::CultivateCtrlPanel : PanelType::ControllerPanel,
                            false);
}

engine::Co LoadingPanel::SchoolLoad(std::string nowLevelName) {
  // Another classroom at random; the player is carried over to it.
  std::string next = nowLevelName;
  // Draws again until the name differs: leaving SchoolMap1, a 0 is rejected and a 1 gives
  // SchoolMap2.
  while (next == nowLevelName)
    next = SchoolMapNameText(static_cast<SchoolMapName>(engine::Random::Range(0, 2)));
  Level* leaving = GameManager::instance->nowPlayLevel;
  Player* player = leaving ? leaving->m_player : nullptr;
  // The player must leave the old level's hierarchy before LoadBehindBar unloads that scene, or it
  // would be destroyed with it.
  if (player) player->gameObject().SetParent(&GameManager::instance->gameObject());
  co_await LoadBehindBar(next, nowLevelName);
  if (LoadFailed() || !GameManager::instance->nowPlayLevel) co_return;
  Level& level = *GameManager::instance->nowPlayLevel;
  if (player) {
    level.m_player = player;
    player->gameObject().SetParent(&level.gameObject());
  }
  // Runs after the hand-over, so the level already holds the carried player when it is set up.
  level.PlayerInit();
  level.InitLevel();
  co_await OpenBattleScreen(PanelType::ControllerPanel, false);
}

engine::Co LoadingPanel::CultivateLoad(CultivateMapName targetMap) {
  // Read before the load, since afterwards nowPlayLevel no longer tells where the player came
  // from.
  const std::string leaving = RunningLevelScene();
  const bool isback = !leaving.empty();
  co_await LoadBehindBar(std::string(CultivateMapNameText(targetMap)), leaving);
  if (LoadFailed()) co_return;
  // Waits for the new level to register itself, where the other routes give up if there is none.
  co_await engine::WaitUntil([] { return GameManager::instance->nowPlayLevel != nullptr; });
  GameManager::instance->nowPlayLevel->InitLevel();
  co_await OpenBattleScreen(PanelType::CultivateCtrlPanel, isback);
}
