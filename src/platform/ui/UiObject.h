#pragma once
// Making UI objects in code: each has a RectTransform from the start.
#include <string>

namespace engine {
class GameObject;
}

namespace engine::ui {

// An object with a RectTransform (anchors and pivot at the centre, 100 x 100).
GameObject* CreateUiObject(std::string name, GameObject* parent);
// A root object carrying a Canvas, ready to draw and take pointers.
GameObject* CreateCanvas(std::string name = "Canvas");

}  // namespace engine::ui
