#pragma once
// One widget of a panel layout as read from its JSON file, checked and with
// every default filled in, ready to be built. docs/ui-layouts.md describes the
// file format.
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "render/DrawList.h"
#include "ui/LayoutGroup.h"

namespace engine::ui {

enum class WidgetType { Panel, Image, Text, Button, Scroll, Grid, HLayout, VLayout, Joystick, Empty };

struct LayoutNode {
  std::string name;
  WidgetType type = WidgetType::Empty;
  bool active = true;
  // rect
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, pos, size{100, 100};
  // image
  std::string sprite;
  std::optional<Color> color;
  std::optional<bool> raycast;
  bool nativeSize = false;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  // text
  std::string text;
  int fontSize = 32;
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;
  bool truncate = true;
  // button
  bool interactable = true;
  // scroll
  bool horizontal = false, vertical = true;
  // grid, hlayout, vlayout
  Vector2 cellSize{100, 100};
  Vector2 cellSpacing;
  int columns = 0;  // 0: as many as fit
  float spacing = 0;
  Padding padding;
  TextAlign childAlign = TextAlign::UpperLeft;
  // joystick
  float radius = 0;
  float deadZone = 0;

  std::vector<LayoutNode> children;
};

}  // namespace engine::ui
