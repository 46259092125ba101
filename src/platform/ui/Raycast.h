#pragma once
// What a pointer at a canvas point lands on: the last-drawn active raycast
// target whose rectangle holds the point and whose masks let it through.
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

GameObject* RaycastAt(const std::vector<Canvas*>& canvases, Vector2 point);

}  // namespace engine::ui
