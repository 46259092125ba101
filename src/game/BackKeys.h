#pragma once
// Esc is the back button of every screen: it closes the box on top (the
// message box, item details, settings, the battle's offers and pause box, the
// goal hint), else it does what the open screen's own back button does; in
// battle it opens the pause box. The key that opened the map (M) or the
// backpack (Tab) closes it again. A battle pauses when the window loses
// focus, unless the player switched that off in the pause box.
#include "engine/Component.h"

namespace engine::ui {
class Button;
}

class BackKeys : public engine::Component {
 public:
  void Update() override;

 private:
  // The widget that takes a back step now, or none.
  static bool BackOnTopBox();
  static engine::ui::Button* BackButtonOfOpenPanel();
  static bool BackPressed();
  static bool OpenPanelAnswersBack();
  static void PauseOnFocusLoss();
};
