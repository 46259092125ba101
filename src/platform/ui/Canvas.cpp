/*
 * Fixes the object's rectangle to the reference size at the origin on Awake, and keeps the canvas
 * registered with the UiSystem only while it is enabled.
 */
#include "ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace engine::ui {

RectTransform& Canvas::rectTransform() { return RectTransform::Ensure(gameObject()); }

void Canvas::Awake() {
  RectTransform& rt = rectTransform();
  rt.SetAnchors({0, 0});
  rt.SetPivot({0, 0});
  rt.SetSizeDelta(kReferenceSize);
  rt.SetAnchoredPosition({0, 0});
  rt.screenRoot_ = true;
}

void Canvas::OnEnable() { UiSystem::Get().Register(*this); }

void Canvas::OnDisable() {
  // Looked up with a null check, so disabling works when the world holds no UiSystem.
  if (auto* ui = World::Current().FindSystem<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine::ui
