#pragma once
// One item of a list of the inventory screen (backpack, warehouse or loot):
// its icon, its name and, for an exchange item, its rarity badge. Touching it
// opens the item details of the inventory screen.
#include <memory>
#include <tuple>

#include "engine/Component.h"
#include "items/ItemDataBase.h"
#include "ui/LayoutBindings.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class PropItem : public engine::Component {
 public:
  // The template every list entry is made from.
  static constexpr const char* kTemplate = "ui/PropItem";

  engine::ui::Image* RareImg = nullptr;
  engine::ui::Image* m_Img = nullptr;
  engine::ui::Text* m_name = nullptr;
  std::shared_ptr<ItemDataBase> thisData;  // the very record held in the list
  ItemPlace placeType = ItemPlace::背包;
  engine::ui::Button* thisBtn = nullptr;

  static constexpr auto kWidgets = std::tuple{engine::ui::Field(&PropItem::RareImg, "RareImg"),
                                              engine::ui::Field(&PropItem::m_Img, "Img"),
                                              engine::ui::Field(&PropItem::m_name, "Text")};

  void Awake() override;
  void Start() override;

  virtual void InitItem(std::shared_ptr<ItemDataBase> dataBase, ItemPlace place, bool needSetImage);
  // An empty record: the empty weapon when isGun, else the empty armour.
  virtual void InitDefault(bool isGun, ItemPlace place);

 protected:
  // The layout named in binding messages.
  virtual const char* Layout() const { return kTemplate; }

 private:
  // Entries are often filled under a hidden list, before their Awake has run.
  void Bind();
  bool bound_ = false;
};
