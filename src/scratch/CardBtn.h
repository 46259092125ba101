#pragma once
// One card kind on offer in the card game's row: its preview and price; a tap
// opens a fresh card of that kind, until the game is won.
#include "core/CardType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class GamePanel;

class CardBtn : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/CardBtn";
  static constexpr const char* kLayout = "ui/CardBtn";

  CardType thisCardType = CardType::八八八;
  engine::ui::Button* thisBtn = nullptr;
  engine::ui::Image* cardImg = nullptr;
  engine::ui::Text* priceText = nullptr;

  void Awake() override;
  void InitCardBtn(CardType setType, GamePanel& game);

 private:
  void Open();
  engine::Ref<GamePanel> game_;
};
