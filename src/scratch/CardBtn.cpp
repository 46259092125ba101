/*
 * Turns a card kind into a tappable offer. Awake binds the parts and the tap, InitCardBtn then
 * gives the button its kind, picture, price and game, and Open uses that kind and game to ask the
 * scratch panel for a card. A tap before InitCardBtn does nothing, as no game is set yet.
 */
#include "scratch/CardBtn.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "resources/Resources.h"
#include "scratch/GamePanel.h"
#include "scratch/ScratchPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// The price tag's colour: the dearer the card, the warmer.
engine::Color PriceColor(int price) {
  // Scales 0 to 255 channels to 0 to 1: the price 50 gives about 1, 0.39, 0.22. Prices not listed,
  // such as the 0 of an unlisted kind, are white.
  auto rgb = [](int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  switch (price) {
    case 10: return rgb(255, 255, 53);
    case 20: return rgb(255, 255, 202);
    case 30: return rgb(255, 166, 12);
    case 50: return rgb(255, 99, 57);
    default: return engine::Color::White();
  }
}

}  // namespace

void CardBtn::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  thisBtn = b.Get<engine::ui::Button>("");
  cardImg = b.Get<engine::ui::Image>("cardImg");
  priceText = b.Get<engine::ui::Text>("priceText");
  if (thisBtn) thisBtn->onClick.AddListener([this] { Open(); });
}

void CardBtn::InitCardBtn(CardType setType, GamePanel& game) {
  thisCardType = setType;
  game_ = &game;
  if (cardImg) {
    cardImg->sprite = engine::Resources::LoadSprite("Images/预览图标/" + std::string(CardTypeName(setType)));
    cardImg->SetNativeSize();
  }
  // Requires a live GameManager; the row builder in GamePanel checks for one before it makes
  // buttons.
  const auto& prices = GameManager::instance->cardPriceDic;
  const auto it = prices.find(setType);
  const int price = it != prices.end() ? it->second : 0;
  if (priceText) {
    priceText->text = std::to_string(price) + "币";
    priceText->color = PriceColor(price);
  }
}

void CardBtn::Open() {
  GamePanel* game = game_.Get();
  // At or above the target the game is already won, so no more cards open. The price is not
  // checked here but when the card is bought.
  if (!game || game->surplusMoney() >= game->targetMoney || !game->scratchPanel) return;
  if (AudioManager::instance) AudioManager::instance->PlaySoundByType(SE_Type::点击卡片音效, false);
  game->scratchPanel->OpenPanel(thisCardType);
}
