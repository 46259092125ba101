#pragma once
// Easing curves: progress 0 ... 1 in, eased progress out (0 at 0 and 1 at 1;
// the Back curves overshoot between).
namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
};

float EaseValue(Ease ease, float t);

}  // namespace engine
