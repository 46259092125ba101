#pragma once
// The goal of a level, shown when it starts: a picture and a line of text by
// game mode. It stands over the middle of the battle screen, leaving the
// controls free, until it is tapped or kShowSeconds of battle have passed.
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
  static constexpr float kShowSeconds = 3;

  engine::ui::Text* hintText = nullptr;
  engine::ui::Image* hintImg = nullptr;
  engine::ui::Button* closeBtn = nullptr;
  std::shared_ptr<const engine::Sprite> targetHintSprite;
  std::shared_ptr<const engine::Sprite> battleHintSprite;
  std::shared_ptr<const engine::Sprite> schoolHintSprite;
  std::shared_ptr<const engine::Sprite> cultivateSingleHintSprite;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void OpenHintPanel(MapType mapType) override;
  void CloseHintPanel();

 private:
  void Show(const char* text, const std::shared_ptr<const engine::Sprite>& picture);
  void ShowCultivateHint();
  float showLeft_ = 0;
  GoalHint::Registry::Token registration_;
};
