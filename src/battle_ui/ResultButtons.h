#pragma once
// Small button chores the result panels share. Each takes a button that may be
// missing (a layout without it, logged when it was bound) and then does nothing.
#include <functional>
#include <memory>
#include <vector>

#include "resources/Sprite.h"

namespace engine::ui {
class Button;
}

namespace ResultButtons {

void Show(engine::ui::Button* button, bool on);
void OnClick(engine::ui::Button* button, std::function<void()> action);
// Gives every button the same picture.
void SetSprite(const std::vector<engine::ui::Button*>& buttons, const std::shared_ptr<const engine::Sprite>& sprite);

}  // namespace ResultButtons
