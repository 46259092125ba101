#pragma once
// What the card game's two result panels share: the best balance ever, a new
// game, or home. Each plays its own sound on the panel switcher's source.
#include "core/AudioTypes.h"
#include "core/PanelBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class CardResultPanel : public PanelBase {
 public:
  engine::ui::Button* tryAgainBtn = nullptr;
  engine::ui::Button* returnMenuBtn = nullptr;
  engine::ui::Text* underDataText = nullptr;

  CardResultPanel(PanelType type, const char* layout, SE_Type sound) : layout_(layout), sound_(sound) {
    thisType = type;
  }
  void Awake() override;
  void Init() override;
  void Update() override;

 private:
  const char* layout_;
  SE_Type sound_;
};
