#pragma once
// The goal of a level, shown when it starts: a picture and a line of text by
// game mode. It stands over the middle of the battle screen, leaving the
// controls free, until the player taps it. It belongs to the battle screen and
// to the level that opened it: while another panel covers the battle it gives
// way and comes back unchanged, and the load of another level ends it.
#include <memory>

#include "combat/GoalHint.h"
#include "core/LevelNames.h"
#include "engine/Component.h"
#include "resources/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class LevelHintPanel : public engine::Component, public GoalHint {
 public:
  static constexpr const char* kLayout = "ui/LevelHintPanel";

  engine::ui::Text* hintText = nullptr;
  engine::ui::Image* hintImg = nullptr;
  engine::ui::Button* closeBtn = nullptr;
  std::shared_ptr<const engine::Sprite> targetHintSprite;
  std::shared_ptr<const engine::Sprite> battleHintSprite;
  std::shared_ptr<const engine::Sprite> schoolHintSprite;
  std::shared_ptr<const engine::Sprite> cultivateSingleHintSprite;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OpenHintPanel(MapType mapType) override;
  void CloseHintPanel();

 private:
  void Show(const char* text, const std::shared_ptr<const engine::Sprite>& picture);
  void ShowAsItIs();
  void ShowCultivateHint();
  void Refresh();
  bool up_ = false;                  // opened and not tapped yet
  bool openedWhileLoading_ = false;  // by the level loading now, not by the one it replaces
  GoalHint::Registry::Token registration_;
};
