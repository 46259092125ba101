/*
 * Null-tolerant helpers that show or hide buttons, attach click actions and swap pictures.
 */
#include "battle_ui/ResultButtons.h"

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace ResultButtons {

void Show(engine::ui::Button* button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

void OnClick(engine::ui::Button* button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

// The picture goes to the Image on the button's own object; null entries and buttons without an
// Image are skipped.
void SetSprite(const std::vector<engine::ui::Button*>& buttons, const std::shared_ptr<const engine::Sprite>& sprite) {
  for (engine::ui::Button* button : buttons)
    if (auto* image = button ? button->gameObject().GetComponent<engine::ui::Image>() : nullptr) image->sprite = sprite;
}

}  // namespace ResultButtons
