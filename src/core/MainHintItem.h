#pragma once
// One received item in the main hint box: its name, picture and, for an
// exchange item, its rarity badge.
#include <memory>

#include "engine/Component.h"
#include "items/ItemDataBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class MainHintItem : public engine::Component {
 public:
  static constexpr const char* kTemplate = "ui/MainHintItem";

  std::shared_ptr<ItemDataBase> saveData;
  engine::ui::Text* nameText = nullptr;
  engine::ui::Image* iconImg = nullptr;
  engine::ui::Text* numText = nullptr;
  engine::ui::Image* rareImg = nullptr;

  void Awake() override;
  void InitItem(const ItemDataBase& item);
};
