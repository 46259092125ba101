#pragma once
// Anything on a map the player acts on with the HUD's "get" button: loot
// containers, items on the ground, and the mode objects (school shop, school
// exit, cultivate portal). Each kind acts in its own Interaction.
#include <string>

#include "engine/Component.h"

// What a RewardBase is.
enum class RewardType : int { 箱子 = 0, 道具 = 1, 商店 = 2, 学校出口 = 3, 修仙传送门 = 4 };

class RewardBase : public engine::Component {
 public:
  RewardType thisType = RewardType::箱子;  // set by the template
  std::string actionText;                  // caption of the "get" button, from the template's Def

  virtual void Interaction();
};
