#pragma once
// The panel switcher of the main scene: exactly one full-screen panel is open
// at a time. Opening one hides the others, pauses the game for the pause
// panels, switches the music, tells the host which kind of screen shows, and
// can fade through black.
#include <map>
#include <memory>
#include <vector>

#include "core/LevelNames.h"
#include "core/PanelBase.h"
#include "engine/Component.h"

namespace engine {
class AudioSource;
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine
class ControllerPanel;
class DarkLevelChoosePanel;
class DogZoneChoosePanel;
class BackPackPanel;
class GameOverPanel;
class ItemDataBase;
class LevelHintPanel;
class LoadingPanel;
class MainHintPanel;
class MainMenuPanel;

class PanelManager : public engine::Component {
 public:
  static PanelManager* instance;

  PanelType defaultPanel = PanelType::MainMenuPanel;
  PanelType nowOpenPanel = PanelType::无;
  engine::GameObject* canvas = nullptr;
  MainMenuPanel* mainMenuPanel = nullptr;
  ControllerPanel* controllerPanel = nullptr;
  BackPackPanel* backPackPanel = nullptr;
  LoadingPanel* loadingPanel = nullptr;
  DogZoneChoosePanel* dogZoneChoosePanel = nullptr;
  DarkLevelChoosePanel* darkLevelChoosePanel = nullptr;
  GameOverPanel* gameOverPanel = nullptr;
  std::map<PanelType, PanelBase*> panelDic;
  engine::AudioSource* thisSource = nullptr;
  LevelHintPanel* leveltHintPanel = nullptr;
  engine::GameObject* controllerTeachHint = nullptr;
  MainHintPanel* mainHintPanel = nullptr;
  std::vector<PanelType> pausePanel = {PanelType::BackpackPanel, PanelType::GameOverPanel, PanelType::CulGameOverPanel,
                                       PanelType::RougeRewardPanel, PanelType::SmallMapPanel};
  engine::ui::Image* overFade = nullptr;
  bool inFade = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenPanel(PanelType type, bool isBackBtn);
  void OpenPanel(BP_PanelType openType, PanelType type, bool isBackBtn);
  // The backpack beside a container's or fallen character's own list of items.
  void OpenPanel(std::vector<std::shared_ptr<ItemDataBase>>& enemyData, BP_PanelType openType, PanelType type,
                 bool isBackBtn);
  void OpenOverFade(PanelType openType);
  // Shows the controls tutorial the first time a level of each mode that has one is played.
  void TryOpenTeachHint();
  void TryOpenTeachHint(MapType mapType);
  // Every object at or under parent that carries a T, parent first, last child before first.
  template <class T>
  static std::vector<T*> FindAllChildren(engine::GameObject* parent);

  bool IsPausePanel(PanelType type) const;
  bool IsRegistered(PanelType type) const { return panelDic.count(type) != 0; }

 private:
  void RegisterPanels();
  BP_PanelType backpackMode_ = BP_PanelType::仅背包;  // how the backpack was last opened
  void OpenPanel_Base(PanelType type, bool isBackBtn);
  void SwitchMusicAndReport(PanelType type, bool isBackBtn);
  void ReleaseSticks(ControllerPanel& hud);
  engine::Co Fade(PanelType openType);
};

#include "engine/GameObject.h"

template <class T>
std::vector<T*> PanelManager::FindAllChildren(engine::GameObject* parent) {
  std::vector<T*> found;
  if (!parent) return found;
  std::vector<engine::GameObject*> stack{parent};
  while (!stack.empty()) {
    engine::GameObject* g = stack.back();
    stack.pop_back();
    if (T* t = g->GetComponent<T>()) found.push_back(t);
    for (size_t i = 0; i < g->childCount(); ++i) stack.push_back(g->GetChild(i));
  }
  return found;
}
