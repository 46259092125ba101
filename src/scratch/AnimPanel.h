#pragma once
// The short picture story before the card game: nine pictures with captions,
// each shown for its own time; a tap moves on at once, and the last one opens
// the card game.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/PanelBase.h"
#include "resources/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class AnimPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/AnimPanel";
  static constexpr int kFrames = 9;

  int animIndex = 0;
  engine::ui::Image* animImg = nullptr;
  engine::ui::Text* animText = nullptr;
  float waitTimeIndex = 0;
  std::vector<std::shared_ptr<const engine::Sprite>> animSprites;
  std::map<int, std::string> animTextDic;
  std::map<int, float> animWaitTimeDic;

  AnimPanel() { thisType = PanelType::AnimPanel; }
  void Awake() override;
  void Init() override;
  void Update() override;
  void InitAnimState();
  void NextTap();
  void UpdateAnim();

 private:
  engine::ui::Button* tapArea_ = nullptr;
};
