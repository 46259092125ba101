#pragma once
// The two music loops: a chord progression with pad, bass, arpeggio, a little
// tune and soft drums. Every note is mixed into a ring as long as the loop, so
// a tail that runs past the end sounds again at the start and the loop has no seam.
#include <string_view>
#include <vector>

namespace art {

class MusicLoop {
 public:
  static constexpr int kSampleRate = 22050;

  static bool Has(std::string_view recipe);
  static std::vector<std::string_view> Names();
  // One whole loop as samples in [-1, 1] at kSampleRate; empty for an unknown recipe.
  static std::vector<float> Make(std::string_view recipe);
};

}  // namespace art
