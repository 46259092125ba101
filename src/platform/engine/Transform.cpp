/*
 * Converts points, angles and scales between an object's local space and the world by climbing the
 * parent chain on each call. No world value is stored, so moving a parent needs no update of its
 * children. World setters turn their argument into parent space and go through the local setters,
 * which bump the version; hierarchy calls pass on to the owning GameObject.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

// Scales, then turns, then shifts, and hands the result to the parent. With scale 2, rotation 180
// and position (5, 0), local (1, 0) becomes (2, 0), (-2, 0), then (3, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 scaled = Vector3::Scale(local, localScale_);
  const Vector2 turned = Rotate(scaled.xy(), localEulerZ_);
  const Vector3 inParent{localPosition_.x + turned.x, localPosition_.y + turned.y, localPosition_.z + scaled.z};
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost parent first.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  const Vector3 d = inParent - localPosition_;
  const Vector2 unturned = Rotate(d.xy(), -localEulerZ_);
  // An axis scaled to 0 has no inverse; it yields 0 instead of an infinity or NaN.
  auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {safeDiv(unturned.x, localScale_.x), safeDiv(unturned.y, localScale_.y), safeDiv(d.z, localScale_.z)};
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::eulerZ() const {
  const Transform* p = parent();
  return p ? p->eulerZ() + localEulerZ_ : localEulerZ_;
}

void Transform::SetEulerZ(float worldDeg) {
  const Transform* p = parent();
  SetLocalEulerZ(p ? worldDeg - p->eulerZ() : worldDeg);
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const { return owner_.childCount(); }

Transform* Transform::GetChild(size_t index) const {
  GameObject* c = owner_.GetChild(index);
  return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* c = owner_.Find(path);
  return c ? &c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return owner_.GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_.SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { owner_.SetSiblingIndex(-1); }

}  // namespace engine
