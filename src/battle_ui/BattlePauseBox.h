#pragma once
// The pause box of the battle, opened by Esc: go on, the sound switches, or
// home after a confirmation (the match is not kept). While it shows the
// battle stands still.
#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class BattlePauseBox : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/BattlePauseBox";

  engine::ui::Button* resumeBtn = nullptr;
  engine::ui::Button* settingBtn = nullptr;
  engine::ui::Button* homeBtn = nullptr;
  engine::ui::Button* voiceBtn = nullptr;
  engine::ui::Button* soundBtn = nullptr;
  engine::ui::Button* focusBtn = nullptr;
  engine::ui::Button* settingBackBtn = nullptr;
  engine::ui::Button* yesBtn = nullptr;
  engine::ui::Button* noBtn = nullptr;

  // The box of the main scene, or null. Set when made: the box wakes only
  // when first shown.
  static BattlePauseBox* instance;

  BattlePauseBox() { instance = this; }
  ~BattlePauseBox() override;
  void Awake() override;
  void Open();
  void Close();
  bool shown() const;
  // The player's choice, on unless switched off: pause when the window loses focus.
  static bool PauseOnFocusLoss();
  static constexpr const char* kFocusPauseKey = "pauseOnFocusLoss";
  // One step back: from the switches or the confirmation to the box's menu,
  // from the menu back to the battle.
  void Back();

 private:
  void ShowPage(engine::GameObject* page);
  void RedrawSwitches();
  void GoHome();

  engine::GameObject* menu_ = nullptr;
  engine::GameObject* settings_ = nullptr;
  engine::GameObject* confirm_ = nullptr;
  engine::ui::Text* voiceText_ = nullptr;
  engine::ui::Text* soundText_ = nullptr;
  engine::ui::Text* focusText_ = nullptr;
};
