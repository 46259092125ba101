#pragma once
// The UI of the current world, made on first use (a Canvas asks for it). At the
// start of each frame it clears the frame's draw list and delivers the queued
// pointer events; its draw pass (CanvasRenderer) adds the canvases to the list
// after Update. The desktop back end draws drawList() after each frame.
//
// The world has a list of its own (WorldDrawPass), drawn before this one, so the
// order of the two passes never matters; the canvas pass runs after the tweens.
#include <vector>

#include "engine/World.h"
#include "render/DrawList.h"
#include "ui/CanvasRenderer.h"
#include "ui/EventSystem.h"
#include "ui/Raycast.h"

namespace engine::ui {

class Canvas;

class UiSystem : public FrameSystem {
 public:
  UiSystem();
  ~UiSystem() override;

  static UiSystem& Get();

  Phase phase() const override { return Phase::BeforeUpdate; }
  void Tick(float dt, float unscaledDt) override;

  DrawList& drawList() { return drawList_; }
  EventSystem& events() { return events_; }
  // The active root canvases in hierarchy order (a canvas inside another is
  // drawn as part of it).
  const std::vector<Canvas*>& canvases();
  GameObject* Raycast(Vector2 point) { return RaycastAt(canvases(), point); }

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  DrawList drawList_;
  std::vector<Canvas*> registered_;
  std::vector<Canvas*> roots_;
  EventSystem events_;
  CanvasRenderer renderer_{*this};
};

}  // namespace engine::ui
