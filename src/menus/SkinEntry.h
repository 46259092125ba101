#pragma once
// What the three kinds of skin-panel entry share: their button, their frame
// that shows the highlight, their icon and (for skins) the two badges.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "menus/SkinItemState.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
class SkinPanel;

class SkinEntry : public engine::Component {
 public:
  engine::ui::Button* thisBtn = nullptr;
  engine::ui::Image* frameImg = nullptr;
  engine::ui::Image* iconImg = nullptr;
  engine::GameObject* equipObj = nullptr;   // absent on a gun entry
  engine::GameObject* lockedObj = nullptr;  // absent on a gun entry
  std::shared_ptr<const engine::Sprite> frameDefault;
  std::shared_ptr<const engine::Sprite> frameHighLight;

  void Awake() override;
  void SetHighlight(bool on);
  // The icon's picture by resource path; the path stays readable for the panel's preview.
  void ShowIcon(const std::string& path, float scale);
  const std::string& iconPath() const { return iconPath_; }
  float iconScale() const { return iconScale_; }

 protected:
  // Binds once, from the entry's own layout, and connects the button.
  void Bind();
  // A skin can be worn and still locked (the main menu's arrows choose any skin):
  // it then shows both badges.
  void ShowBadges(SkinItemState state, bool locked);
  virtual void Pressed() = 0;
  engine::Ref<SkinPanel> panel_;

 private:
  virtual const char* Layout() const = 0;
  virtual bool HasBadges() const = 0;
  bool bound_ = false;
  std::string iconPath_;
  float iconScale_ = 1;
};
