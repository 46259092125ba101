#pragma once
// The game-wide message box, which also presents items delivered to the
// warehouse. While it shows, the game is paused. A delivery is never closed
// unseen: a tap while its items are still coming in shows them all at once,
// and only the next tap closes the box.
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Component.h"
#include "tween/Tween.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class MainHintPanel : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/MainHintPanel";

  engine::ui::Text* hintText = nullptr;
  engine::ui::Button* touchBtn = nullptr;
  engine::GameObject* itemInsT = nullptr;
  engine::ui::Image* HintBG = nullptr;
  engine::GameObject* touchHint = nullptr;
  float BGHeight = 0;  // kept for the scene; unused
  float hintOpenTime = 0.5f;
  float insDuration = 0.2f;

  void Awake() override;
  void OpenMainHintPanel(const std::string& hint);
  // Delivers the items to the warehouse and saves; during a match the caller
  // gives the rounds loaded in the player's guns for that save.
  void OpenMainHintPanel(const ItemList& showItems, const std::optional<LoadedRounds>& inMatch = std::nullopt);
  void CloseMainHintPanel();
  // True while delivered items are still being added to the box.
  bool presenting() const { return presenting_; }

 private:
  void Show();
  void OnTouch();
  void AddEntry(const ItemDataBase& item);
  void PresentTheRest();
  void SetBoxHeight(float height);
  engine::Co PresentItems();

  ItemList presented_;  // the delivery shown now
  size_t entriesShown_ = 0;
  bool presenting_ = false;
  engine::CoroutineHandle presentation_{};
  engine::Tween opening_;
};
