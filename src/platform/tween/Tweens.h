#pragma once
// The tweens the game starts, named as game programmers know them:
//   tween::DOFade(image, 1, 0.25f);
//   tween::DOScale(transform(), 1.2f, 0.2f).SetEase(Ease::OutBack);
//   tween::DOFillAmount(bar, 0.5f, 0.3f).SetUpdate(true).OnComplete([this] { ... });
// Each starts from the target's value at the call and returns the handle.
#include <functional>

#include "engine/Math.h"
#include "tween/Tween.h"

namespace engine {

class Object;
class Transform;
namespace ui {
class Image;
}

namespace tween {

// Any float: getter gives the start value now; setter receives every step.
Tween To(const std::function<float()>& getter, std::function<void(float)> setter, float endValue, float duration);

Tween DOMove(Transform& t, Vector3 to, float duration);
Tween DOMoveX(Transform& t, float x, float duration);
Tween DOMoveY(Transform& t, float y, float duration);
Tween DOLocalMove(Transform& t, Vector3 to, float duration);
Tween DOLocalMoveX(Transform& t, float x, float duration);
Tween DOLocalMoveY(Transform& t, float y, float duration);
Tween DOScale(Transform& t, Vector3 to, float duration);
Tween DOScale(Transform& t, float uniform, float duration);
Tween DOScaleX(Transform& t, float x, float duration);
Tween DOScaleY(Transform& t, float y, float duration);

// The colour's alpha; red, green and blue stay as they are.
Tween DOFade(ui::Image& image, float alpha, float duration);
Tween DOFillAmount(ui::Image& image, float amount, float duration);

}  // namespace tween
}  // namespace engine
