#pragma once
// The detail view of one item: name, icon, calibre, effect, up to three stat
// bars and a price. The inventory screen's item details build on it, and so
// does the market's buy panel. Widgets are bound by path below the view's
// object: Box/titleName, Box/showIcon, Box/bulletName, Box/effetText,
// Box/Bars/BarN/sliderN, Box/Bars/BarN/sliderNText (its name) and
// Box/Bars/BarN/sliderNValue (its number: "value/full" for what wears or has
// a top level, the value alone otherwise) (N = 1 ... 3; a bar shows or hides
// through BarN), Box/PriceLabel/priceText (the label's text names the kind of price).
#include <optional>

#include "core/PanelType.h"
#include "engine/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class ItemDataBase;
enum class ItemType : int;

class PropShowBase : public engine::Component {
 public:
  engine::ui::Text* titleName = nullptr;
  engine::ui::Image* showIcon = nullptr;
  engine::ui::Text* bulletName = nullptr;
  engine::ui::Text* effetText = nullptr;
  engine::ui::Image* slider1 = nullptr;
  engine::ui::Text* slider1Text = nullptr;
  engine::ui::Text* slider1Value = nullptr;
  engine::ui::Image* slider2 = nullptr;
  engine::ui::Text* slider2Text = nullptr;
  engine::ui::Text* slider2Value = nullptr;
  engine::ui::Image* slider3 = nullptr;
  engine::ui::Text* slider3Text = nullptr;
  engine::ui::Text* slider3Value = nullptr;
  engine::ui::Text* priceText = nullptr;

  void Awake() override;
  // Fills the view for the item and shows it. Names and icons use the player's
  // gun skins unless fromPanel is the market.
  // False (nothing shown) for a kind the view does not know.
  bool OpenShow(const ItemDataBase& showItem, PanelType fromPanel);

 protected:
  bool useSliverCoin = false;  // prices in silver coins (the school shop's buy panel)
  virtual const char* Layout() const = 0;

 private:
  int ShownPrice(const ItemDataBase& item, bool worn, PanelType fromPanel) const;
  // What a bar shows: filled value / full, with the number beside it.
  struct BarReading {
    const char* name;
    int value;
    int full;
    bool ofFull;  // the number reads "value/full" rather than the value alone
  };
  void ShowBar(engine::ui::Image* bar, engine::ui::Text* label, engine::ui::Text* number, const BarReading& reading);
  // As new: the catalogue's record of the item (never less than the item's own).
  static int FullDurability(const ItemDataBase& item, bool gun);
  void HideBar(engine::ui::Image* bar);
  void PlaceIcon(ItemType kind);
};
