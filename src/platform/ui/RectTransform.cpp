/*
 * Turns anchors, pivot, size delta and anchored position into a local position and size within the
 * parent, and from those into frames in canvas space. The Transform holds the local position and
 * can be moved from elsewhere, so reads and changes first go through Sync, which takes in such a
 * move or a changed parent span, and Push, which writes the position back. Frames are found by
 * recursing up the parents, or by a walk down that hands each parent's frame to FrameIn.
 */
#include "ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/RectMask2D.h"
#include "ui/ScratchSurface.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

namespace engine::ui {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Rect UiFrame::rect() const {
  const Vector2 scaled = Mul(size, scale);
  // With pivot 0.5, size 100 and scale -1, a lies 50 right of the pivot and b 50 left of it.
  const Vector2 a = pivotPosition - Mul(pivot, scaled);
  const Vector2 b = a + scaled;
  // A mirrored widget (negative scale) still covers a proper rectangle.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

RectTransform* RectTransform::Of(const GameObject& g) {
  const auto& components = g.components();
  // UI objects are made with their rectangle first; the exact-type test is a
  // pointer compare where a cast would search the class tree.
  if (!components.empty() && typeid(*components.front()) == typeid(RectTransform) &&
      !components.front()->IsDestroying())
    return static_cast<RectTransform*>(components.front().get());
  return g.GetComponent<RectTransform>();
}

RectTransform& RectTransform::Ensure(GameObject& g) {
  RectTransform* rt = Of(g);
  return rt ? *rt : *g.AddComponent<RectTransform>();
}

namespace {
template <class T>
T* Live(T* part) {
  // A disabled part, or one being destroyed, counts as absent.
  return part && part->enabled() && !part->IsDestroying() ? part : nullptr;
}
}  // namespace

NodeParts RectTransform::liveParts() const {
  // The values go in by position, so their order must match NodeParts.
  return {Live(parts_.rect), Live(parts_.image), Live(parts_.text), Live(parts_.layout), Live(parts_.scroll),
          Live(parts_.mask), Live(parts_.scratch)};
}

RectTransform* RectTransform::ParentRect() const {
  const GameObject* p = gameObject().parent();
  return p ? Of(*p) : nullptr;
}

RectTransform::ParentSpan RectTransform::SpanOf(const UiFrame& parent) {
  // Measured from the parent's pivot in its unscaled units: a width of 200 with pivot 0.5 starts
  // at -100.
  return {-Mul(parent.pivot, parent.size), parent.size};
}

RectTransform::ParentSpan RectTransform::CurrentSpan() const {
  const RectTransform* parent = ParentRect();
  // Without a parent rectangle the span is empty, so the anchors add nothing to the position.
  return parent ? SpanOf(parent->frame()) : ParentSpan{};
}

// The point that the anchored position is measured from. In a span from -100 to 100, anchors 0 and
// 1 with pivot 0.25 give -50.
Vector2 RectTransform::AnchorReference(const ParentSpan& span) const {
  const Vector2 lo = span.min + Mul(anchorMin_, span.size);
  const Vector2 hi = span.min + Mul(anchorMax_, span.size);
  return lo + Mul(hi - lo, pivot_);
}

// An outside move is measured against the old span, which the last position was written for; with
// the new span, a parent's resize would pass for a move. If the reference is -50 and the transform
// went from -40 to -30, the anchored position goes from 10 to 20.
void RectTransform::Sync(const ParentSpan& span) const {
  const Transform& t = transform();
  if (synced_ && t.version() == syncedVersion_ && span == syncedSpan_) return;
  // The transform moved since we wrote it: that move is the new anchored position.
  if (synced_ && t.version() != syncedVersion_)
    anchoredPosition_ = t.localPosition().xy() - AnchorReference(syncedSpan_);
  Push(span);
}

void RectTransform::Push(const ParentSpan& span) const {
  Transform& t = transform();
  const Vector3 local = t.localPosition();
  const Vector2 want = AnchorReference(span) + anchoredPosition_;
  if (local.x != want.x || local.y != want.y) t.SetLocalPosition({want.x, want.y, local.z});
  // Read after the write, so that our own write is not taken for an outside move next time.
  syncedVersion_ = t.version();
  syncedSpan_ = span;
  synced_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
  Sync(CurrentSpan());
  return anchoredPosition_;
}

// Takes in any move of the transform, changes the shape, then writes the
// local position that the kept anchored position now gives.
template <class Change>
void RectTransform::Reshape(Change&& change) {
  const ParentSpan span = CurrentSpan();
  // Must come before the change, since an outside move has to be measured with the old anchors and
  // pivot.
  Sync(span);
  change();
  Push(span);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  Reshape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (pivot != pivot_) Reshape([&] { pivot_ = pivot; });
}

// With split anchors the pivot's reference point moves with the size.
void RectTransform::SetSizeDelta(Vector2 delta) {
  if (delta != sizeDelta_) Reshape([&] { sizeDelta_ = delta; });
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Layout groups set every child each frame: an unchanged one costs no walk up.
  if (synced_ && transform().version() == syncedVersion_ && position == anchoredPosition_) return;
  const ParentSpan span = CurrentSpan();
  Sync(span);
  // Sync may just have replaced the anchored position, so it is compared again.
  if (position == anchoredPosition_) return;
  anchoredPosition_ = position;
  Push(span);
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
  // Anchors 0 and 1 in a width of 200 with a delta of -20 give 180; where the anchors meet, the
  // delta is the whole size.
  return Mul(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
}

Vector2 RectTransform::size() const {
  const RectTransform* parent = ParentRect();
  return parent ? SizeIn(parent->size()) : sizeDelta_;
}

void RectTransform::SetSize(Vector2 size) {
  const RectTransform* parent = ParentRect();
  const Vector2 span = parent ? Mul(anchorMax_ - anchorMin_, parent->size()) : Vector2{};
  // The inverse of SizeIn: a size of 150 over an anchor span of 200 stores -50. The delta is what
  // is kept, so the size still follows the parent afterwards.
  SetSizeDelta(size - span);
}

UiFrame RectTransform::RootFrame() const {
  Sync(ParentSpan{});
  // A screen root sits at the origin with scale 1, whatever its transform holds.
  if (screenRoot_) return {{0, 0}, {1, 1}, sizeDelta_, pivot_};
  const Transform& t = transform();
  return {t.position().xy(), t.lossyScale().xy(), sizeDelta_, pivot_};
}

UiFrame RectTransform::frame() const {
  const RectTransform* parent = ParentRect();
  return parent ? FrameIn(parent->frame()) : RootFrame();
}

UiFrame RectTransform::FrameIn(const UiFrame& parent) const {
  if (screenRoot_) return RootFrame();
  // Comes before the local position is read below, because it may rewrite it.
  Sync(SpanOf(parent));
  const Transform& t = transform();
  return {parent.pivotPosition + Mul(t.localPosition().xy(), parent.scale), Mul(parent.scale, t.localScale().xy()),
          SizeIn(parent.size), pivot_};
}

UiFrame ChildFrame(const GameObject& child, const NodeParts& parts, const UiFrame& parent) {
  if (parts.rect) return parts.rect->FrameIn(parent);
  // Without a rectangle the object is a point of no size, but still passes its position and scale
  // on to its children.
  const Transform& t = child.transform();
  return {parent.pivotPosition + Mul(t.localPosition().xy(), parent.scale), Mul(parent.scale, t.localScale().xy()),
          {}, {0.5f, 0.5f}};
}

}  // namespace engine::ui
