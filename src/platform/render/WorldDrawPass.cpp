/*
 * Turns the registered sprites and texts into draw list entries once a tick. The lists hold raw
 * pointers, and each component remembers its own index in its list, so adding and removing need no
 * search. Fill sorts both lists, which rewrites those indices, before it reads them.
 */
#include "render/WorldDrawPass.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"

namespace engine {
namespace {

bool DrawsBefore(const SpriteRenderer* a, const SpriteRenderer* b) {
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  // Creation numbers differ between components, so ties cannot change places from frame to frame
  // although std::sort is not stable.
  return a->creationOrder() < b->creationOrder();
}

DrawQuad QuadOf(const SpriteRenderer& r) {
  const Transform& t = r.transform();
  const Vector3 scale = t.lossyScale();
  const Vector2 size = r.DrawnSize();
  DrawQuad q;
  q.sprite = r.sprite.get();
  q.center = t.position().xy();
  // The sign of the scale returns as a flip below: a width of 3 at scale -2 draws 6 wide,
  // mirrored.
  q.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
  q.tile = {r.tileSize.x * std::fabs(scale.x), r.tileSize.y * std::fabs(scale.y)};
  q.rotationDeg = t.eulerZ();
  // A negative scale mirrors the picture, as flipping does.
  q.flipX = r.flipX != (scale.x < 0);
  q.flipY = r.flipY != (scale.y < 0);
  q.color = r.color;
  return q;
}

DrawText TextOf(const TextRenderer& r) {
  const Transform& t = r.transform();
  const Vector3 scale = t.lossyScale();
  const Vector2 half{r.size.x * std::fabs(scale.x) / 2, r.size.y * std::fabs(scale.y) / 2};
  const Vector2 at = t.position().xy();
  DrawText d;
  // Points into the component, so the entry holds only while the text lives and stays unchanged.
  d.text = &r.text;
  d.rect = {at - half, at + half};
  d.fontSize = r.fontSize * std::fabs(scale.y);
  d.color = r.color;
  d.align = r.alignment;
  d.wrap = r.size.x > 0;
  return d;
}

bool MadeBefore(const TextRenderer* a, const TextRenderer* b) { return a->creationOrder() < b->creationOrder(); }

}  // namespace

// Usually sorted already; a swap-removal or a changed order makes it sort again.
template <class R, class Before>
void WorldDrawPass::Sort(std::vector<R*>& list, Before before) {
  // Insert and Erase keep the indices right, so a sorted list needs no renumbering.
  if (std::is_sorted(list.begin(), list.end(), before)) return;
  std::sort(list.begin(), list.end(), before);
  for (size_t i = 0; i < list.size(); ++i) list[i]->passIndex_ = i;
}

template <class R>
void WorldDrawPass::Insert(std::vector<R*>& list, R& r) {
  r.passIndex_ = list.size();
  list.push_back(&r);
}

template <class R>
void WorldDrawPass::Erase(std::vector<R*>& list, R& r) {
  // An index of 0 is also the starting value, so the pointer comparison is what tells a component
  // that is not in the list; removing one does nothing.
  if (r.passIndex_ >= list.size() || list[r.passIndex_] != &r) return;
  R* last = list.back();
  list[r.passIndex_] = last;
  last->passIndex_ = r.passIndex_;
  list.pop_back();
}

void WorldDrawPass::Tick(float, float) {
  list_.Clear();
  Fill(list_);
}

void WorldDrawPass::Fill(DrawList& list) {
  const Camera* camera = mainCamera();
  list.camera = camera ? camera->View() : DrawCamera{};
  Sort(renderers_, DrawsBefore);
  for (const SpriteRenderer* r : renderers_)
    if (r->sprite) list.Add(DrawList::Layer::World, QuadOf(*r));
  Sort(texts_, MadeBefore);
  for (const TextRenderer* t : texts_)
    if (!t->text.empty()) list.Add(DrawList::Layer::World, TextOf(*t));
}

void WorldDrawPass::Add(SpriteRenderer& r) { Insert(renderers_, r); }
void WorldDrawPass::Remove(SpriteRenderer& r) { Erase(renderers_, r); }
void WorldDrawPass::Add(TextRenderer& t) { Insert(texts_, t); }
void WorldDrawPass::Remove(TextRenderer& t) { Erase(texts_, t); }

void WorldDrawPass::Add(Camera& c) { cameras_.push_back(&c); }

// Keeps the order of the rest, so the next camera enabled becomes the main one.
void WorldDrawPass::Remove(Camera& c) { std::erase(cameras_, &c); }

}  // namespace engine
