#pragma once
// The settings box of the main menu: the music and sound switches. Of each
// on/off pair exactly one button shows: "on" while the switch is off.
#include "engine/Component.h"

namespace engine::ui {
class Button;
}

class SettingPanel : public engine::Component {
 public:
  engine::ui::Button* closeBtn = nullptr;
  engine::ui::Button* voiceOnBtn = nullptr;
  engine::ui::Button* voiceOffBtn = nullptr;
  engine::ui::Button* soundOnBtn = nullptr;
  engine::ui::Button* soundOffBtn = nullptr;

  void Awake() override;
  void OpenSettingPanel();
  void CloseSettingPanel();

 private:
  void ShowPairs();
};
