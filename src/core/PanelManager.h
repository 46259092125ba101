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
class ItemDataBase;
class MainHintPanel;

class PanelManager : public engine::Component {
 public:
  static PanelManager* instance;

  PanelType defaultPanel = PanelType::MainMenuPanel;
  PanelType nowOpenPanel = PanelType::无;
  engine::GameObject* canvas = nullptr;
  std::map<PanelType, PanelBase*> panelDic;
  engine::AudioSource* thisSource = nullptr;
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
  // The panel (or other screen part) of that class under the canvas, or null.
  template <class T>
  T* Panel() const;

  // Fighters act only while a battle screen is the open panel (always, when
  // there is no panel manager, as in tests of the fight alone).
  static bool BattlePanelOpen();
  static bool LoadingPanelOpen();

 private:
  void RegisterPanels();
  void OpenPanel_Base(PanelType type, bool isBackBtn);
  void SwitchMusicAndReport(PanelType type, bool isBackBtn);
  engine::Co Fade(PanelType openType);
};

#include "engine/GameObject.h"

template <class T>
T* PanelManager::Panel() const {
  const std::vector<T*> found = FindAllChildren<T>(canvas);
  return found.empty() ? nullptr : found.front();
}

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
