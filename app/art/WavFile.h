#pragma once
// Writes 16-bit PCM mono WAV files: the canonical 44-byte header and the samples.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

class WavFile {
 public:
  // Throws ArtError naming the file when it cannot be written.
  static void Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate);
  // The bytes of such a file.
  static std::vector<std::uint8_t> Encode(const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace art
