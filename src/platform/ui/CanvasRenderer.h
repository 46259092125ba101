#pragma once
// The draw pass: after Update, walks every active canvas in hierarchy order and
// appends its images as quads and its texts as text items to the frame's draw
// list, on the Canvas layer. Texts point at their component's string. A steady
// frame allocates nothing once the list has grown to its size.
#include <vector>

#include "engine/World.h"
#include "render/DrawList.h"

namespace engine::ui {

class Canvas;
class UiSystem;

class CanvasRenderer : public FrameSystem {
 public:
  explicit CanvasRenderer(UiSystem& ui) : ui_(ui) {}
  Phase phase() const override { return Phase::AfterUpdate; }
  void Tick(float dt, float unscaledDt) override;

  static void Fill(const std::vector<Canvas*>& canvases, DrawList& list);

 private:
  UiSystem& ui_;
};

}  // namespace engine::ui
