#include "game/LoadingPanel.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "combat/BattleScreen.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "combat/Rouge_Level.h"
#include "combat/Teammate.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/RougeRun.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tween/Tweens.h"
#include "ui/Binder.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

std::string RunningLevelScene() {
  const Level* level = Level::Current();
  return level ? std::string(MapNameText(level->thisMapName)) : std::string();
}

// Another map of a mode's set at random, never the one being left.
template <class MapSet>
std::string OtherMap(const std::string& leaving, int count, std::string_view (*text)(MapSet)) {
  std::vector<std::string> others;
  for (int i = 0; i < count; ++i)
    if (text(static_cast<MapSet>(i)) != leaving) others.emplace_back(text(static_cast<MapSet>(i)));
  if (others.empty()) return leaving;
  return others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
}

// Moves what the loader carries under the game manager's object, which
// outlives every level scene.
void Carry(engine::Component& c) { c.gameObject().SetParent(&GameManager::instance->gameObject()); }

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

void LoadingPanel::InsRougeLevelScene(const std::string& nowLevelName) {
  if (RougeRun::Get().mapLevel <= 0) StartCoroutine(NormalLoad("RougeMap1", MapType::RougeZone));
  else StartCoroutine(RougeLoad(nowLevelName));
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
  // The first level of a mode explains its controls.
  PanelManager::instance->TryOpenTeachHint();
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
  const std::string next = OtherMap(nowLevelName, 2, &SchoolMapNameText);
  Level* leaving = Level::Current();
  // Held across the load: a player destroyed meanwhile reads as none.
  const engine::Ref<Player> player = leaving ? leaving->m_player : engine::Ref<Player>();
  if (player) Carry(*player);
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

engine::Co LoadingPanel::RougeLoad(std::string nowLevelName) {
  // The next wave on another map; the player and every teammate come along and
  // keep their places around the player.
  const std::string next = OtherMap(nowLevelName, 2, &RougeMapNameText);
  Level* leaving = Level::Current();
  // Held across the load: anything destroyed meanwhile reads as none.
  const engine::Ref<Player> player = leaving ? leaving->m_player : engine::Ref<Player>();
  std::vector<Rouge_Level::Carried> team;
  for (const engine::Ref<Character>& c : leaving ? leaving->teammatesList : std::vector<engine::Ref<Character>>{}) {
    auto* tm = c ? c->gameObject().GetComponent<Teammate>() : nullptr;
    if (!tm || !player) continue;
    team.push_back({tm, tm->transform().position() - player->transform().position()});
    Carry(*tm);
  }
  if (player) Carry(*player);
  co_await LoadBehindBar(next, nowLevelName);
  auto* level = dynamic_cast<Rouge_Level*>(Level::Current());
  if (LoadFailed() || !level) {
    // Nothing to carry them to: they go, rather than linger outside any level;
    // the dog's loaded rounds go back to the stock first.
    for (const Rouge_Level::Carried& c : team)
      if (c.teammate) engine::Destroy(&c.teammate->gameObject());
    if (player) {
      player->ReturnAllBullet();
      engine::Destroy(&player->gameObject());
    }
    co_return;
  }
  if (player) {
    level->m_player = player;
    player->gameObject().SetParent(&level->gameObject());
  }
  level->PlayerInit();
  level->TakeOverTeammates(team);
  level->InitLevel();
  co_await OpenBattleScreen(MapType::RougeZone, false);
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
