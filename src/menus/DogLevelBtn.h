#pragma once
// One map of the level selection: its picture and name; pressing it chooses
// the map.
#include <optional>
#include <string>
#include <string_view>

#include "core/LevelNames.h"
#include "engine/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class DarkLevelChoosePanel;

class DogLevelBtn : public engine::Component {
 public:
  static constexpr const char* kTemplate = "ui/DogLevelBtn";

  MapName targetName = MapName::Frontier;
  engine::ui::Image* mapIcon = nullptr;
  engine::ui::Text* levelNameText = nullptr;
  std::string levelShowName;
  DarkLevelChoosePanel* choosePanel = nullptr;

  void Awake() override;
  void Start() override;
  void InitBtn(MapName insMap);
  // The button's own picture, which shows whether its map is chosen.
  engine::ui::Image* background() const { return background_; }

  // The name the list shows for a map; none keeps the template's text.
  static std::optional<std::string_view> DisplayName(MapName map);

 private:
  void Bind();
  engine::ui::Image* background_ = nullptr;
  bool bound_ = false;
};
