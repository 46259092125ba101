#pragma once
// The lost-match screen of the flying-sword mode: an advert to revive, the same
// map again, or back to the town. The battle stands still.
#include <memory>
#include <vector>

#include "core/Balance.h"
#include "core/PanelBase.h"
#include "resources/Sprite.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class CulGameOverPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/CulGameOverPanel";

  engine::ui::Text* titleText = nullptr;
  engine::ui::Button* reviveBtn = nullptr;
  engine::ui::Button* retryBtn = nullptr;
  engine::ui::Button* backToMenuBtn = nullptr;
  engine::ui::Text* backtoMenuBtnText = nullptr;
  // Seconds of invincibility, with the timer shown, after a revive.
  float reviveMutekiTime = Balance::kReviveMutekiTime;
  std::vector<engine::ui::Button*> allBtn;

  CulGameOverPanel() { thisType = PanelType::CulGameOverPanel; }
  void Awake() override;
  void Init() override;
  void ChangeBtnSprite(const std::shared_ptr<const engine::Sprite>& sprite);

 private:
  void Revive();
  void Retry();
  void BackToMenu();
};
