#pragma once
// The pop-up that shows one card: bought with the buy button (or cancelled
// for free), scratched, then cashed in or thrown away. It creates the card
// from its template when it opens and destroys it when it closes.
#include <string>

#include "core/CardType.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "tween/Tween.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class CardBase;
class GamePanel;

class ScratchPanel : public engine::Component {
 public:
  static constexpr const char* kCardTemplates = "Prefabs/CardPrefabs/";

  engine::GameObject* buyBtns = nullptr;
  engine::GameObject* exchangeBtns = nullptr;
  engine::ui::Button* buyBtn = nullptr;
  engine::ui::Button* cancelBtn = nullptr;
  engine::ui::Button* exchangeBtn = nullptr;
  engine::ui::Button* discardBtn = nullptr;
  engine::GameObject* cardInsT = nullptr;
  CardBase* nowShowCard = nullptr;
  engine::GameObject* hintObj = nullptr;
  engine::ui::Text* hintText = nullptr;
  float hintKeepTime = 1.5f;  // s: long enough to read a short cry
  float hintTimeIndex = 0;
  engine::GameObject* fadeHintObj = nullptr;
  engine::GameObject* clickFade = nullptr;

  void Awake() override;
  void Update() override;

  void OpenPanel(CardType openType);
  void InitPanel();
  void ChangeToScratchMode();
  void ChangeToExchangeMode();
  void OpenHintObj(const std::string& hint);
  void CloseHintObj();
  void ClosePanel();
  engine::Co OpenAnim();
  engine::Co CloseAnim();

 private:
  void Bind();
  void Listen();
  void Buy();
  void Exchange();
  void Discard();
  void Close();
  void CheckComplete();
  GamePanel* game() const;
  engine::Tween scaleTween_;
  bool closing_ = false;  // the close animation runs: the card is already settled
};
