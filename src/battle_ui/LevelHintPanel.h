#pragma once
// The goal of a level, shown when it starts: a picture and a line of text by
// game mode. The player closes it with a tap.
#include <memory>

#include "core/LevelNames.h"
#include "engine/Component.h"
#include "resources/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class LevelHintPanel : public engine::Component {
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
  void OnDestroy() override;

  void OpenHintPanel(MapType mapType);
  void CloseHintPanel();

 private:
  void Show(const char* text, const std::shared_ptr<const engine::Sprite>& picture);
  void ShowCultivateHint();
};
