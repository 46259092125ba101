#pragma once
// One word slot of 超幸运, with its printed prize.
#include "engine/Component.h"

namespace engine::ui {
class Text;
}

class SL_TextArea : public engine::Component {
 public:
  engine::ui::Text* wordText = nullptr;
  engine::ui::Text* rewardText = nullptr;

  void Awake() override;
};
