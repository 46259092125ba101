/*
 * Binds a slot's widgets on Awake and then switches the slot between two faces: one Init shows a
 * number and hides the symbol, the other does the reverse, so a later call replaces what an
 * earlier one showed.
 */
#include "scratch/TH_TextArea.h"

#include "engine/GameObject.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Image.h"
#include "ui/Text.h"

void TH_TextArea::Awake() {
  engine::ui::Binder b(&gameObject(), "ui/cards#" + gameObject().name);
  numberText = b.Get<engine::ui::Text>("Number");
  rewaredText = b.Get<engine::ui::Text>("Prize");
  specialImg = b.Get<engine::ui::Image>("Special");
  circleImg = b.Get<engine::ui::Image>("Ring");
}

void TH_TextArea::Init(const std::string& number) {
  if (numberText) {
    numberText->gameObject().SetActive(true);
    numberText->text = number;
  }
  if (specialImg) specialImg->gameObject().SetActive(false);
}

void TH_TextArea::Init(TreasureHuntType type) {
  if (numberText) numberText->gameObject().SetActive(false);
  // By now the number is hidden, so a slot without the image shows neither.
  if (!specialImg) return;
  specialImg->gameObject().SetActive(true);
  specialImg->sprite =
      engine::Resources::LoadSprite("Images/夺宝图标/" + std::string(SymbolName(type, kTreasureHuntNames)));
}
