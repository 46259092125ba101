#pragma once
// The zone chooser: straight into the deathmatch map, or on to the level
// selection.
#include "core/PanelBase.h"

namespace engine::ui {
class Button;
}

class DogZoneChoosePanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/DogZoneChoosePanel";

  engine::ui::Button* returnBtn = nullptr;
  engine::ui::Button* chickenZoneEnterBtn = nullptr;
  engine::ui::Button* darkZoneEnterBtn = nullptr;

  DogZoneChoosePanel() { thisType = PanelType::DogZoneChoosePanel; }
  void Awake() override;
};
