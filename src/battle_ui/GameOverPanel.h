#pragma once
// The lost-match screen of the shooter modes: an advert for a handful of
// exchange items, play the level again, or leave. The battle stands still.
#include <memory>
#include <vector>

#include "core/Balance.h"
#include "core/PanelBase.h"
#include "resources/Sprite.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class GameOverPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/GameOverPanel";

  engine::ui::Text* titleText = nullptr;
  engine::ui::Button* videoBtn = nullptr;
  engine::ui::Text* videoBtnText = nullptr;
  engine::ui::Button* retryBtn = nullptr;
  engine::ui::Button* backToMenuBtn = nullptr;
  engine::ui::Text* backtoMenuBtnText = nullptr;
  // Seconds of invincibility after a revive from the death hint.
  float reviveMutekiTime = Balance::kReviveMutekiTime;
  std::vector<engine::ui::Button*> allBtn;

  GameOverPanel();
  void Awake() override;
  void Init() override;
  void ChangeBtnSprite(const std::shared_ptr<const engine::Sprite>& sprite);

 private:
  void VideoReward();
  void Retry();
  void BackToMenu();
};
