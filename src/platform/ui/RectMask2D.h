#pragma once
// Clips everything below its object to its rectangle, for drawing and for
// pointers alike (the viewport of a scroll view).
#include "ui/UiBehaviour.h"

namespace engine::ui {

class RectMask2D : public UiBehaviour {
 public:
  void Describe(NodeParts& parts, bool present) override { Claim(parts.mask, this, present); }
};

}  // namespace engine::ui
