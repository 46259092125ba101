#pragma once
// The loading screen: loads a level scene on top of the main scene behind a
// progress bar that never completes in under 2.2 s, has the new level set
// itself up, saves, and opens the battle screen. A scene that cannot be built
// (a missing or broken map) returns the player to the main menu.
#include <memory>
#include <string>

#include "core/LevelLoader.h"
#include "core/LevelNames.h"
#include "core/PanelBase.h"
#include "engine/SceneManager.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class LoadingPanel : public PanelBase, public LevelLoader {
 public:
  static constexpr const char* kLayout = "ui/LoadingPanel";
  // The bar never fills in less than this, from the start of the load.
  static constexpr float kMinimumShowTime = 2.2f;
  // A load that took longer than kFastLoadLimit still fills over this.
  static constexpr float kLastFill = 0.2f;
  static constexpr float kFastLoadLimit = 2.0f;

  std::shared_ptr<engine::AsyncOperation> waitLoad;
  engine::ui::Image* loadSlider = nullptr;
  engine::ui::Text* loadValue = nullptr;

  LoadingPanel() : registration_(LevelLoader::Registry::Register(*this)) { thisType = PanelType::LoadingPanel; }
  void Awake() override;
  void OnDestroy() override;
  void Init() override;

  void InsLevelScene(const std::string& levelName, MapType type) override;
  void InsRougeLevelScene(const std::string& nowLevelName);
  void InsSchoolLevelScene(const std::string& nowLevelName);
  void InsCultivateLevelScene(CultivateMapName mapName) override;

 private:
  engine::Co NormalLoad(std::string levelName, MapType mapType);
  engine::Co SchoolLoad(std::string nowLevelName);
  engine::Co RougeLoad(std::string nowLevelName);
  engine::Co CultivateLoad(CultivateMapName targetMap);
  // Steps 1 to 4, shared by every loader: load, show progress, fill the bar.
  engine::Co LoadBehindBar(std::string sceneName, std::string unloadAfterStart);
  bool LoadFailed();
  engine::Co OpenBattleScreen(MapType mode, bool isBack);
  LevelLoader::Registry::Token registration_;
};
