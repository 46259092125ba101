#pragma once
// A priced entry of the market or the school shop: name, price and icon of one
// catalogue copy. Touching it opens the buy panel of the list it sits in.
#include <memory>
#include <string>
#include <tuple>

#include "engine/Component.h"
#include "engine/Object.h"
#include "items/ItemDataBase.h"
#include "ui/LayoutBindings.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class PropBuyPanel;

class MarketItem : public engine::Component {
 public:
  static constexpr const char* kTemplate = "ui/MarketItem";

  engine::ui::Text* nameText = nullptr;
  engine::ui::Text* priceText = nullptr;
  engine::ui::Image* itemImg = nullptr;
  std::shared_ptr<ItemDataBase> thisData;  // the catalogue copy this entry sells
  engine::ui::Button* thisBtn = nullptr;
  bool useSliverCoin = false;  // prices in silver coins (the school shop)

  static constexpr auto kWidgets = std::tuple{engine::ui::Field(&MarketItem::nameText, "nameText"),
                                              engine::ui::Field(&MarketItem::priceText, "PriceBar/priceText"),
                                              engine::ui::Field(&MarketItem::itemImg, "itemImg")};

  void Awake() override;
  void Start() override;
  // Shows the item; `buyPanel` is the buy panel a touch opens.
  void InitItem(std::shared_ptr<ItemDataBase> data, bool useSliver, PropBuyPanel* buyPanel);

 private:
  void Bind();
  void ShowIcon(const std::string& path);
  bool bound_ = false;
  std::string shownIcon_;  // an unchanged icon is not looked up again
  engine::Ref<PropBuyPanel> buyPanel_;
};
