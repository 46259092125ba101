#pragma once
// Collects the world's sprites into a draw list of its own once the frame's
// updates have run, sorted by sortingOrder and then by creation order, then
// the world's texts in creation order, with the main camera's view. The renderer draws it below the UI's list, so the
// order of the two passes does not matter. The list is reused, so a warm
// frame allocates nothing.
#include <vector>

#include "engine/World.h"
#include "render/DrawList.h"

namespace engine {

class Camera;
class SpriteRenderer;
class TextRenderer;

class WorldDrawPass : public FrameSystem {
 public:
  Phase phase() const override { return Phase::AfterUpdate; }
  // Refills drawList() with this frame's sprites.
  void Tick(float dt, float unscaledDt) override;

  const DrawList& drawList() const { return list_; }
  // Appends the sprites and texts to list's World layer and sets its camera.
  void Fill(DrawList& list);

  void Add(SpriteRenderer& r);
  void Remove(SpriteRenderer& r);
  void Add(TextRenderer& t);
  void Remove(TextRenderer& t);
  void Add(Camera& c);
  void Remove(Camera& c);
  Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }
  size_t rendererCount() const { return renderers_.size(); }

 private:
  template <class R, class Before>
  static void Sort(std::vector<R*>& list, Before before);
  template <class R>
  static void Insert(std::vector<R*>& list, R& r);
  template <class R>
  static void Erase(std::vector<R*>& list, R& r);

  std::vector<SpriteRenderer*> renderers_;  // in any order between frames
  std::vector<TextRenderer*> texts_;        // likewise
  std::vector<Camera*> cameras_;            // in the order they were enabled
  DrawList list_;
};

}  // namespace engine
