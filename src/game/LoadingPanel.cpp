#include "game/LoadingPanel.h"

#include <cmath>
#include <string>

#include "combat/BattleScreen.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "tween/Tweens.h"
#include "ui/Binder.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

std::string RunningLevelScene() {
  const Level* level = Level::Current();
  return level ? std::string(MapNameText(level->thisMapName)) : std::string();
}

}  // namespace

void LoadingPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  loadSlider = b.Get<engine::ui::Image>("Bar/loadSlider");
  loadValue = b.Get<engine::ui::Text>("Bar/loadValue");
}

void LoadingPanel::OnDestroy() { registration_.Reset(); }

void LoadingPanel::Init() {
  PanelBase::Init();
  // No invincibility is carried into the next level.
  BattleScreen::Registry::ForEach([](BattleScreen& screen) { screen.MutekiOff(); });
  loadSlider->SetFillAmount(0);
  loadValue->text = "0";
}

void LoadingPanel::InsLevelScene(const std::string& levelName, MapType type) {
  switch (type) {
    case MapType::RougeZone: InsRougeLevelScene(levelName); return;
    case MapType::SchoolZone: InsSchoolLevelScene(levelName); return;
    case MapType::CultivateZone:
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

void LoadingPanel::InsSchoolLevelScene(const std::string& nowLevelName) {
  if (GameManager::instance->schoolMapLevel() <= 0) StartCoroutine(NormalLoad("SchoolMap1", MapType::SchoolZone));
  else StartCoroutine(SchoolLoad(nowLevelName));
}

void LoadingPanel::InsCultivateLevelScene(CultivateMapName mapName) { StartCoroutine(CultivateLoad(mapName)); }

engine::Co LoadingPanel::LoadBehindBar(std::string sceneName, std::string unloadAfterStart) {
  waitLoad = engine::SceneManager::LoadSceneAsync(sceneName);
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
  const float fill = elapsed < kFastLoadLimit ? static_cast<float>(kMinimumShowTime - elapsed) : kLastFill;
  engine::tween::DOFillAmount(*loadSlider, 1, fill).SetEase(engine::Ease::Linear);
  while (loadValue->text != "100") {
    loadValue->text = std::to_string(static_cast<int>(std::floor(loadSlider->fillAmount() * 100)));
    co_await engine::NextFrame{};
  }
}

bool LoadingPanel::LoadFailed() {
  if (!waitLoad || !waitLoad->failed()) return false;
  engine::Log::Error("关卡加载失败: " + waitLoad->sceneName());
  PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false);
  return true;
}

engine::Co LoadingPanel::OpenBattleScreen(MapType mode, bool isBack) {
  GameManager::instance->SaveData(Level::LoadedRoundsNow());
  co_await engine::WaitForSeconds(0.2f);
  const BattleScreen* screen = BattleScreen::For(mode);
  if (!screen) {
    engine::Log::Warning("no battle screen for " + std::string(MapTypeName(mode)));
    co_return;
  }
  PanelManager::instance->OpenPanel(screen->panelType(), isBack);
}

engine::Co LoadingPanel::NormalLoad(std::string levelName, MapType mapType) {
  co_await LoadBehindBar(levelName, RunningLevelScene());
  Level* level = Level::Current();
  if (LoadFailed() || !level) co_return;
  level->InitLevel();
  // A new player: every gun is loaded when the battle screen opens. A carried
  // player (a classroom door) keeps what its magazines hold.
  GameManager::instance->loadout.weaponChangeMarks.Reset(true);
  co_await OpenBattleScreen(mapType, false);
}

engine::Co LoadingPanel::SchoolLoad(std::string nowLevelName) {
  // Another classroom at random; the player is carried over to it.
  std::string next = nowLevelName;
  while (next == nowLevelName)
    next = SchoolMapNameText(static_cast<SchoolMapName>(engine::Random::Range(0, 2)));
  Level* leaving = Level::Current();
  // Held across the load: a player destroyed meanwhile reads as none.
  const engine::Ref<Player> player = leaving ? leaving->m_player : engine::Ref<Player>();
  if (player) player->gameObject().SetParent(&GameManager::instance->gameObject());
  co_await LoadBehindBar(next, nowLevelName);
  Level* level = Level::Current();
  if (LoadFailed() || !level) co_return;
  if (player) {
    level->m_player = player;
    player->gameObject().SetParent(&level->gameObject());
  }
  level->PlayerInit();
  level->InitLevel();
  co_await OpenBattleScreen(MapType::SchoolZone, false);
}

engine::Co LoadingPanel::CultivateLoad(CultivateMapName targetMap) {
  const std::string leaving = RunningLevelScene();
  const bool isback = !leaving.empty();
  co_await LoadBehindBar(std::string(CultivateMapNameText(targetMap)), leaving);
  if (LoadFailed()) co_return;
  co_await engine::WaitUntil([] { return Level::Current() != nullptr; });
  Level::Current()->InitLevel();
  co_await OpenBattleScreen(MapType::CultivateZone, isback);
}
