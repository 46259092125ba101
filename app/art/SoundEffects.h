#pragma once
// The short effects, one recipe per kind of sound the game plays. Recipes are
// named in the placeholder list ("sound Audio/SE/点击音效 recipe=click").
#include <string_view>
#include <vector>

namespace art {

class SoundEffects {
 public:
  static constexpr int kSampleRate = 22050;

  static bool Has(std::string_view recipe);
  static std::vector<std::string_view> Names();
  // The effect as samples in [-1, 1] at kSampleRate; empty for an unknown recipe.
  static std::vector<float> Make(std::string_view recipe);
};

}  // namespace art
