/*
 * Works out the playing time of a WAV by walking its chunks and dividing the size of the sound
 * data by the byte rate, reading no samples. The format chunk has to come before the data chunk,
 * and every way out of the walk without a result reports the same fault.
 */
#include "audio/WavInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

}  // namespace

std::optional<float> WavInfo::ReadDuration(const std::filesystem::path& file, std::string& fault) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fault = "cannot be opened", std::nullopt;
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
    return fault = "is not a RIFF WAVE file", std::nullopt;
  uint32_t byteRate = 0;
  // Walk the chunks: "fmt " gives the byte rate, "data" the length.
  for (unsigned char head[8]; in.read(reinterpret_cast<char*>(head), 8);) {
    const uint32_t size = Le32(head + 4);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
      byteRate = Le32(fmt + 8);
      // Chunks are padded to an even length: of a 17-byte format 16 are read, leaving one byte and
      // its pad to skip.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (byteRate == 0) break;
      return static_cast<float>(size) / static_cast<float>(byteRate);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  fault = "has no sound data after its format";
  return std::nullopt;
}

}  // namespace engine
