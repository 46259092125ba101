/*
 * Turns canvases into draw items. Tick hands the system's canvases and draw list to Fill, which
 * walks each canvas with one visitor that adds a node's image before its text. AddImage and
 * AddText drop what would not show and copy the rest, with the clip the walk passed in.
 */
#include "ui/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "ui/CanvasWalk.h"
#include "ui/Image.h"
#include "ui/ScratchSurface.h"
#include "ui/Text.h"
#include "ui/UiSystem.h"

namespace engine::ui {
namespace {

// The sprite's shape fitted inside r, centred.
Rect FitAspect(const Rect& r, const Sprite& s) {
  const Vector2 size = r.size();
  // An empty sprite or rectangle has no usable aspect; returning r avoids dividing by zero.
  if (s.width <= 0 || s.height <= 0 || size.x <= 0 || size.y <= 0) return r;
  const float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
  // A 50 x 50 sprite in a 200 x 100 rectangle: 2 > 1, so the height limits and the fit is 100 x
  // 100.
  const Vector2 fit = size.x / size.y > aspect ? Vector2{size.y * aspect, size.y} : Vector2{size.x, size.x / aspect};
  const Vector2 c = r.center();
  return {c - fit * 0.5f, c + fit * 0.5f};
}

void AddImage(const Image& image, ScratchSurface* cover, const UiFrame& frame, const Clip& clip, DrawList& list) {
  if (!image.sprite && !image.colorRect) return;
  if (cover && cover->progress() >= 1) return;  // scratched clean: nothing of it shows
  Rect r = frame.rect();
  if (image.preserveAspect && image.sprite) r = FitAspect(r, *image.sprite);
  if (image.color.a <= 0 || (clip.on && !Overlaps(r, clip.rect))) return;
  if (image.fillMethod != FillMethod::None && image.fillAmount() <= 0) return;
  DrawQuad q;
  q.sprite = image.sprite.get();
  q.center = r.center();
  q.size = r.size();
  q.flipX = frame.scale.x < 0;
  q.flipY = frame.scale.y < 0;
  q.sliced = image.DrawsSliced();
  q.color = image.color * image.stateTint;
  q.glow = image.glow;
  q.fill = image.fillMethod;
  q.fillAmount = image.fillAmount();
  q.fillOrigin = image.fillOrigin;
  q.clockwise = image.fillClockwise;
  q.clipped = clip.on;
  q.clip = clip.rect;
  // The quad only borrows the mask, so the scratch surface must outlive the use of the list.
  if (cover) q.mask = &cover->mask();
  list.Add(DrawList::Layer::Canvas, q);
}

void AddText(const Text& text, const UiFrame& frame, const Clip& clip, DrawList& list) {
  const Rect r = frame.rect();
  if (text.text.empty() || text.color.a <= 0 || (clip.on && !Overlaps(r, clip.rect))) return;
  // Truncated text is also cut at its own rectangle; other text may run past it, up to the masks
  // above.
  const Clip own = text.truncate ? Narrow(clip, r) : clip;
  DrawText t;
  t.text = &text.text;
  t.rect = r;
  // The size follows the vertical scale without its sign, rounded to a whole number: 24 at a scale
  // of -0.9 gives 21.6, so 22.
  t.fontSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * std::fabs(frame.scale.y)));
  t.color = text.color;
  t.align = text.alignment;
  t.wrap = text.wrap;
  t.clipped = own.on;
  t.clip = own.rect;
  list.Add(t);
}

}  // namespace

void CanvasRenderer::Tick(float, float) { Fill(ui_.canvases(), ui_.drawList()); }

void CanvasRenderer::Fill(const std::vector<Canvas*>& canvases, DrawList& list) {
  auto visit = [&list](GameObject&, const NodeParts& parts, const UiFrame& frame, const Clip& clip) {
    if (parts.image) AddImage(*parts.image, parts.scratch, frame, clip, list);
    if (parts.text) AddText(*parts.text, frame, clip, list);
  };
  for (Canvas* canvas : canvases) WalkCanvas(*canvas, visit);
}

}  // namespace engine::ui
