#pragma once
// One slot of 秘境夺宝 and of 财源滚滚's first area: a number, or a treasure
// symbol in its place, with its printed prize and its ring.
#include <string>

#include "engine/Component.h"
#include "scratch/CardSymbols.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class TH_TextArea : public engine::Component {
 public:
  engine::ui::Text* numberText = nullptr;
  engine::ui::Text* rewaredText = nullptr;  // the slot's printed prize
  engine::ui::Image* specialImg = nullptr;
  engine::ui::Image* circleImg = nullptr;  // the slot's ring

  void Awake() override;
  void Init(const std::string& number);
  void Init(TreasureHuntType type);
};
