#pragma once
// A scratch-off cover: put on the widget whose image is the cover picture, it
// erases the cover where a pointer rubs it. Between two samples of the pointer
// the whole segment is erased, so a fast swipe leaves no gaps. Headless it
// works the same on its mask; the desktop renderer draws the image through the
// mask, uploading only the cells that changed.
//
// Strokes are off until SetInputEnabled(true): a card is scratched only once
// it is paid for. The mask is sized from the widget's own (unscaled) size when
// it is first needed, so the scale the panel is shown at does not matter.
#include "engine/Math.h"
#include "render/DrawList.h"
#include "ui/PointerHandlers.h"
#include "ui/ScratchMask.h"
#include "ui/UiBehaviour.h"

namespace engine::ui {

class ScratchSurface : public UiBehaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  float brushRadius = 36;     // canvas units: about a fingertip on a phone held sideways
  float cellsPerUnit = 0.5f;  // mask cells per canvas unit: edges of two units, under a pixel on most screens

  void SetInputEnabled(bool on);
  bool inputEnabled() const { return input_; }
  // Removes the rest of the cover at once.
  void Fill();
  // The erased share of the cover, 0 ... 1; costs a division.
  float progress() const { return mask_.progress(); }
  // Erases along a stroke between two canvas points, whether input is on or
  // not (the pointer handlers check that).
  void Stroke(Vector2 from, Vector2 to);
  // The mask, sized on first use.
  ScratchMask& mask();

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }
  void OnDisable() override { pointer_ = kNoPointer; }
  void Describe(NodeParts& parts, bool present) override { Claim(parts.scratch, this, present); }

 private:
  // A canvas point in mask cells (x right, y down) under the widget as drawn now.
  Vector2 ToCells(Vector2 canvasPoint, const Rect& drawn) const;

  static constexpr int kNoPointer = -1;
  ScratchMask mask_;
  bool sized_ = false;
  bool input_ = false;
  int pointer_ = kNoPointer;
  Vector2 last_;
};

}  // namespace engine::ui
