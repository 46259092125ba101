/*
 * Builds a TweenTrack for each kind of tween and hands it to the world's TweenSystem, which is
 * created on first use. The start value is read from the target when the function is called, not
 * when the tween first moves. Transform functions pass through VectorTween, image functions
 * through ImageTween, and To drives a float through the caller's setter.
 */
#include "tween/Tweens.h"

#include "engine/GameObject.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"

namespace engine::tween {
namespace {

Tween Start(TweenTrack track, float duration) {
  return World::Current().GetOrCreateSystem<TweenSystem>().Start(std::move(track), duration);
}

// Meant for the three transform kinds: anything but Position and LocalPosition reads the scale.
Vector3 Current(TweenKind kind, const Transform& t) {
  if (kind == TweenKind::Position) return t.position();
  return kind == TweenKind::LocalPosition ? t.localPosition() : t.localScale();
}

Tween VectorTween(TweenKind kind, Transform& t, Vector3 to, uint8_t axes, float duration) {
  return Start({kind, &t.gameObject(), Current(kind, t), to, axes, {}}, duration);
}

// Only the axis named is written, so the other components of "to" do not matter.
Tween AxisTween(TweenKind kind, Transform& t, uint8_t axis, float value, float duration) {
  return VectorTween(kind, t, {value, value, value}, axis, duration);
}

Tween ImageTween(TweenKind kind, ui::Image& image, float from, float to, float duration) {
  return Start({kind, &image, {from, 0, 0}, {to, 0, 0}, kAxisX, {}}, duration);
}

}  // namespace

// getter runs once, here. The track has no target, so what setter captures must outlive the tween,
// unless SetLink ties it to an owner.
Tween To(const std::function<float()>& getter, std::function<void(float)> setter, float endValue, float duration) {
  return Start({TweenKind::Float, nullptr, {getter(), 0, 0}, {endValue, 0, 0}, kAxisX, std::move(setter)}, duration);
}

using enum TweenKind;

// An axis tween leaves the other components alone, so DOMoveX and DOMoveY can run together on one
// transform.
Tween DOMove(Transform& t, Vector3 to, float d) { return VectorTween(Position, t, to, kAllAxes, d); }
Tween DOMoveX(Transform& t, float x, float d) { return AxisTween(Position, t, kAxisX, x, d); }
Tween DOMoveY(Transform& t, float y, float d) { return AxisTween(Position, t, kAxisY, y, d); }
Tween DOLocalMove(Transform& t, Vector3 to, float d) { return VectorTween(LocalPosition, t, to, kAllAxes, d); }
Tween DOLocalMoveX(Transform& t, float x, float d) { return AxisTween(LocalPosition, t, kAxisX, x, d); }
Tween DOLocalMoveY(Transform& t, float y, float d) { return AxisTween(LocalPosition, t, kAxisY, y, d); }
Tween DOScale(Transform& t, Vector3 to, float d) { return VectorTween(Scale, t, to, kAllAxes, d); }
// The braces select the Vector3 overload, so this does not call itself.
Tween DOScale(Transform& t, float uniform, float d) { return DOScale(t, {uniform, uniform, uniform}, d); }
Tween DOScaleX(Transform& t, float x, float d) { return AxisTween(Scale, t, kAxisX, x, d); }
Tween DOScaleY(Transform& t, float y, float d) { return AxisTween(Scale, t, kAxisY, y, d); }

Tween DOFade(ui::Image& image, float alpha, float duration) {
  return ImageTween(TweenKind::Alpha, image, image.color.a, alpha, duration);
}
Tween DOFillAmount(ui::Image& image, float amount, float duration) {
  return ImageTween(TweenKind::FillAmount, image, image.fillAmount(), amount, duration);
}

}  // namespace engine::tween
