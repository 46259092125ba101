#include "render/WorldDrawPass.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"

namespace engine {
namespace {

bool DrawsBefore(const SpriteRenderer* a, const SpriteRenderer* b) {
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  return a->creationOrder() < b->creationOrder();
}

DrawQuad QuadOf(const SpriteRenderer& r) {
  const Transform& t = r.transform();
  const Vector3 scale = t.lossyScale();
  const Vector2 size = r.DrawnSize();
  DrawQuad q;
  q.sprite = r.sprite.get();
  q.center = t.position().xy();
  q.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
  q.rotationDeg = t.eulerZ();
  // A negative scale mirrors the picture, as flipping does.
  q.flipX = r.flipX != (scale.x < 0);
  q.flipY = r.flipY != (scale.y < 0);
  q.color = r.color;
  return q;
}

}  // namespace

void WorldDrawPass::Tick(float, float) {
  list_.Clear();
  Fill(list_);
}

void WorldDrawPass::Fill(DrawList& list) {
  const Camera* camera = mainCamera();
  list.camera = camera ? camera->View() : DrawCamera{};
  SortRenderers();
  for (const SpriteRenderer* r : renderers_)
    if (r->sprite) list.Add(DrawList::Layer::World, QuadOf(*r));
}

// Usually sorted already; a swap-removal or a changed order makes it sort again.
void WorldDrawPass::SortRenderers() {
  if (std::is_sorted(renderers_.begin(), renderers_.end(), DrawsBefore)) return;
  std::sort(renderers_.begin(), renderers_.end(), DrawsBefore);
  for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->passIndex_ = i;
}

void WorldDrawPass::Add(SpriteRenderer& r) {
  r.passIndex_ = renderers_.size();
  renderers_.push_back(&r);
}

void WorldDrawPass::Remove(SpriteRenderer& r) {
  if (r.passIndex_ >= renderers_.size() || renderers_[r.passIndex_] != &r) return;
  SpriteRenderer* last = renderers_.back();
  renderers_[r.passIndex_] = last;
  last->passIndex_ = r.passIndex_;
  renderers_.pop_back();
}

void WorldDrawPass::Add(Camera& c) { cameras_.push_back(&c); }

void WorldDrawPass::Remove(Camera& c) { std::erase(cameras_, &c); }

}  // namespace engine
