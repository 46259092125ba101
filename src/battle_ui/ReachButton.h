#pragma once
// The "get" button of the battle screens: shown while something is in the
// player's reach, captioned with the first of it, and acting on that one.
#include <vector>

#include "engine/Object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class Player;
class RewardBase;

namespace ReachButton {

// Opens the button when reach has something and it is hidden, closes it when
// reach is empty and it shows.
void Check(engine::ui::Button* button, engine::ui::Text* caption, const Player* player,
           const std::vector<engine::Ref<RewardBase>>& reach);
void Open(engine::ui::Button* button, engine::ui::Text* caption, const Player* player);
void Close(engine::ui::Button* button);
void UpdateCaption(engine::ui::Text* caption, const Player* player);
// Interacts with the first thing in the player's reach.
void Act(const Player* player);

}  // namespace ReachButton
