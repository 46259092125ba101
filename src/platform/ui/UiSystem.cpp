#include "ui/UiSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "tween/TweenSystem.h"
#include "ui/Canvas.h"
#include "ui/HierarchyOrder.h"
#include "ui/Raycast.h"
#include "ui/RectTransform.h"

namespace engine::ui {

UiSystem::UiSystem() {
  registered_.reserve(8);
  roots_.reserve(8);
  // Systems of a phase run in the order they were made: tweens first, so that
  // a fade or fill is drawn in the frame it moved.
  World& world = World::Current();
  world.GetOrCreateSystem<TweenSystem>();
  world.AddSystem(&renderer_);
}

UiSystem::~UiSystem() {
  if (World::Exists()) World::Current().RemoveSystem(&renderer_);
}

UiSystem& UiSystem::Get() { return World::Current().GetOrCreateSystem<UiSystem>(); }

void UiSystem::Tick(float, float) {
  drawList_.Clear();
  events_.Process(canvases());
}

void UiSystem::Register(Canvas& canvas) {
  if (std::find(registered_.begin(), registered_.end(), &canvas) == registered_.end())
    registered_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(registered_, &canvas); }

const std::vector<Canvas*>& UiSystem::canvases() {
  roots_.clear();
  for (Canvas* c : registered_) {
    const GameObject* parent = c->gameObject().parent();
    if (!parent || !RectTransform::Of(*parent)) roots_.push_back(c);
  }
  // Insertion sort: a handful of canvases, nearly always in order already.
  for (size_t i = 1; i < roots_.size(); ++i)
    for (size_t j = i; j > 0 && DrawsBefore(roots_[j]->gameObject(), roots_[j - 1]->gameObject()); --j)
      std::swap(roots_[j], roots_[j - 1]);
  return roots_;
}

}  // namespace engine::ui
