#pragma once
// Position, z-rotation (degrees) and scale of a GameObject, local to its parent.
// The hierarchy itself (children, order) is kept by GameObject; Transform offers
// the usual shortcuts to it.
#include <cstdint>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; Touch(); }
  float localEulerZ() const { return localEulerZ_; }
  void SetLocalEulerZ(float deg) { localEulerZ_ = deg; Touch(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; Touch(); }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float eulerZ() const;
  void SetEulerZ(float worldDeg);
  Vector3 lossyScale() const;
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

  // Direction of the local x axis (the way an unrotated sprite faces) and y axis.
  Vector2 right() const { return Rotate({1, 0}, eulerZ()); }
  Vector2 up() const { return Rotate({0, 1}, eulerZ()); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const;
  Transform* GetChild(size_t index) const;
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Bumped on every local change; lets observers skip unchanged poses cheaply.
  uint32_t version() const { return version_; }

 private:
  void Touch() { ++version_; }

  GameObject& owner_;
  Vector3 localPosition_{};
  float localEulerZ_ = 0;
  Vector3 localScale_ = Vector3::One();
  uint32_t version_ = 0;
};

}  // namespace engine
