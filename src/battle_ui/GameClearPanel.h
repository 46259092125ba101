#pragma once
// The won-match screen: play again, leave, or jump to another mode. It keeps a
// small reward track across matches: each DarkZone or ChickenZone win adds a
// point, an advert one more, and every rewardNeedNum points give a trophy.
#include <memory>
#include <vector>

#include "core/Balance.h"
#include "core/PanelBase.h"
#include "resources/Sprite.h"
#include "tween/Tween.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class GameClearPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/GameClearPanel";
  // Seconds the track takes to fill by one point (on real time).
  static constexpr float kProgFillTime = 0.3f;

  engine::ui::Text* titleText = nullptr;
  engine::ui::Image* BG_Img = nullptr;
  engine::ui::Button* vedioBtn = nullptr;
  engine::ui::Button* tryAgainBtn = nullptr;
  engine::ui::Text* tryAgainBtnText = nullptr;
  engine::ui::Button* backToMenuBtn = nullptr;
  engine::ui::Text* backtoMenuBtnText = nullptr;
  engine::ui::Button* jumpToChickenModeBtn = nullptr;
  engine::ui::Button* jumpToRougeModeBtn = nullptr;
  engine::ui::Button* jumpToDarkModeBtn = nullptr;
  engine::ui::Image* progSlider = nullptr;
  engine::ui::Text* progNumText = nullptr;
  int rewardNeedNum = Balance::kClearTrackLength;
  std::vector<engine::ui::Button*> allBtn;

  GameClearPanel() { thisType = PanelType::GameClearPanel; }
  void Awake() override;
  void Init() override;

  int rewardProg() const { return RewardProg; }
  void SetrewardProg(int value);
  // Adds one point after the track has filled to it.
  void TryToAddProg(bool isVideo);
  void ChangeBtnSprite(const std::shared_ptr<const engine::Sprite>& sprite);

 private:
  void Bind();
  void Listen();
  int ReadRewardProg() const;
  engine::Co AddProg(bool isVideo);
  void ShowProg();
  void FinishPendingPoint();
  void VedioReward();
  void TryAgain();
  void BackToMenu();
  void JumpToRouge();
  void JumpToChicken();
  void JumpToDark();

  int RewardProg = 0;
  bool pendingPoint_ = false;  // the track is filling to a point not yet added
  engine::Tween fill_;
};
