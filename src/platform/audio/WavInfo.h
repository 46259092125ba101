#pragma once
// Reads how long a WAV file plays from its RIFF header, without decoding it.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class WavInfo {
 public:
  // Seconds of sound; none (with fault set) for a file that is no readable WAV.
  static std::optional<float> ReadDuration(const std::filesystem::path& file, std::string& fault);
};

}  // namespace engine
