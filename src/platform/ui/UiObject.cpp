/*
 * Builds UI objects in code. The RectTransform goes on before the Canvas, so the Canvas finds its
 * rectangle already there when it is added.
 */
#include "ui/UiObject.h"

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace engine::ui {

GameObject* CreateUiObject(std::string name, GameObject* parent) {
  GameObject* g = GameObject::Create(std::move(name), parent);
  g->AddComponent<RectTransform>();
  return g;
}

GameObject* CreateCanvas(std::string name) {
  GameObject* g = CreateUiObject(std::move(name), nullptr);
  g->AddComponent<Canvas>();
  return g;
}

}  // namespace engine::ui
