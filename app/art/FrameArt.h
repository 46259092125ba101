#pragma once
// The pictures the UI stretches to its layouts: buttons, tabs, panels, frames,
// slots and bars, drawn at their natural size as nine-slice pictures. The
// corners and edges (data-slice) hold every outline, shine, glow and symbol;
// the middle is a flat colour or a vertical gradient, so it stretches cleanly.
// Selected pictures are bright with a thick light outline, a glow and a check.
#include <string_view>

#include "Svg.h"

namespace art {

class FrameArt {
 public:
  // Draws the picture of kind (button, tab, panel, frame, bar) at path.
  static void Draw(Svg& svg, std::string_view kind, std::string_view path);
  // True for pictures shown as selected or highlighted.
  static bool IsSelected(std::string_view path);

 private:
  static void Button(Svg& svg, std::string_view path);
  static void Tab(Svg& svg, std::string_view path);
  static void Panel(Svg& svg, std::string_view path);
  static void Frame(Svg& svg, std::string_view path);
  static void Bar(Svg& svg, std::string_view path);
};

}  // namespace art
