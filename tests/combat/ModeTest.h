#pragma once
// A booted main scene with the battle HUD open (CombatTest) that loads a
// shipped level scene from its map, and stand-in panels for the result screens
// the modes open.
#include <string>

#include "combat/CombatTest.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

class ModeTest : public CombatTest {
 protected:
  // Loads the scene, runs its controller's first frame and, with init, InitLevel.
  template <class T>
  T* LoadLevel(MapName name, bool init = true) {
    auto op = engine::SceneManager::LoadSceneAsync(MapNameText(name));
    for (int i = 0; i < 20 && !op->isDone(); ++i) Frames(1);
    EXPECT_TRUE(op->isDone() && !op->failed()) << MapNameText(name) << " did not load";
    Frames(1);
    T* level = dynamic_cast<T*>(Level::Current());
    if (!level) return nullptr;
    if (init) {
      level->InitLevel();
      Frames(1);
    }
    return level;
  }
  // A panel of that type that only shows itself, for screens built elsewhere.
  void StandInPanel(PanelType type) {
    auto* panel = engine::GameObject::Create(std::string(PanelTypeName(type)))->AddComponent<PanelBase>();
    panel->thisType = type;
    PanelManager::instance->panelDic[type] = panel;
  }
};
