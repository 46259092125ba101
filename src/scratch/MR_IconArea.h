#pragma once
// One picture slot of 财源滚滚's third area, with its printed prize and ring.
#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class MR_IconArea : public engine::Component {
 public:
  engine::ui::Image* iconImg = nullptr;
  engine::ui::Text* rewardText = nullptr;
  engine::GameObject* circleObj = nullptr;  // the ring

  void Awake() override;
};
