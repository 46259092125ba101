#pragma once
// A text on the UI. Only data: the desktop back end draws it with the CJK font
// and keeps the rendered picture until the text, size or colour change. The
// canvas pass hands the back end a pointer to this string, so an unchanged
// text costs nothing per frame.
#include <string>

#include "render/DrawList.h"
#include "ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  Text() {
    color = Color::Black();
    raycastTarget = false;  // a caption does not hide its button from pointers
  }

  std::string text;
  int fontSize = 32;  // canvas units
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;      // break lines at the rectangle's width
  bool truncate = true;  // cut what falls outside the rectangle

  void Describe(NodeParts& parts, bool present) override { Claim(parts.text, this, present); }
};

}  // namespace engine::ui
