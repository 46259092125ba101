/*
 * Turns pointer events and outside readings into one stick reading. The finger and the external
 * source each write their own vector, and Direction chooses between them, so neither overwrites
 * the other. Where the pressed state can change, UpdatePressed runs last, after the new reading is
 * stored, so listeners that ask for Direction get the current value.
 */
#include "ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace engine::ui {
namespace {

Vector2 InUnitCircle(Vector2 v) {
  const float m = v.Magnitude();
  return m > 1 ? v / m : v;
}

}  // namespace

Vector2 Joystick::Direction() const { return external_ == Vector2{} ? fingerReading_ : external_; }

void Joystick::OnPointerDown(const PointerEventData& e) {
  if (pointerId_ != kNoPointer) return;  // held by another finger
  pointerId_ = e.pointerId;
  Follow(e.position);
  UpdatePressed();
}

void Joystick::OnDrag(const PointerEventData& e) {
  if (e.pointerId == pointerId_) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId != pointerId_) return;
  pointerId_ = kNoPointer;
  fingerReading_ = {};
  PlaceHandle();
  UpdatePressed();
}

void Joystick::ResetInput() {
  fingerReading_ = {};
  PlaceHandle();
}

void Joystick::Release() {
  pointerId_ = kNoPointer;
  fingerReading_ = {};
  external_ = {};
  PlaceHandle();
  UpdatePressed();
}

void Joystick::SetExternalInput(Vector2 reading) {
  external_ = InUnitCircle(reading);
  PlaceHandle();
  UpdatePressed();
}

void Joystick::Follow(Vector2 point) {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  const UiFrame f = rt->frame();
  // Pointer positions include the frame's scale, so the radius is scaled too: a 200 by 100
  // rectangle at scale 2 has radius 50, scaled 100, and a finger 50 away reads 0.5.
  const float own = radius > 0 ? radius : std::min(f.size.x, f.size.y) * 0.5f;
  const float scaled = own * std::min(std::abs(f.scale.x), std::abs(f.scale.y));
  // A collapsed or zero-scaled stick would divide by zero; the last reading stays.
  if (scaled <= 0) return;
  const Vector2 reading = InUnitCircle((point - f.rect().center()) / scaled);
  fingerReading_ = reading.Magnitude() < deadZone ? Vector2{} : reading;
  PlaceHandle();
}

void Joystick::PlaceHandle() {
  RectTransform* knob = handle.Get();
  const auto* rt = gameObject().GetComponent<RectTransform>();
  if (!knob || !rt) return;
  const Vector2 size = rt->size();
  const float own = radius > 0 ? radius : std::min(size.x, size.y) * 0.5f;
  // Anchored at the stick's centre, the knob's anchored position is its offset.
  knob->SetAnchors({0.5f, 0.5f});
  // Uses the unscaled radius, unlike Follow, because the offset is in the stick's own units.
  knob->SetAnchoredPosition(Direction() * own);
}

void Joystick::UpdatePressed() {
  const bool now = pointerId_ != kNoPointer || external_ != Vector2{};
  if (now == pressed_) return;
  pressed_ = now;
  if (now) onPress.Invoke();
  else onRelease.Invoke();
}

}  // namespace engine::ui
