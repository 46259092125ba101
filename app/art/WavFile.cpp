/*
 * Builds a mono 16-bit WAV file in memory, header fields first and then the samples, through small
 * helpers that append little-endian bytes to one buffer, which Write stores in a single call.
 */
#include "WavFile.h"

#include <fstream>
#include <string_view>

#include "ArtError.h"
#include "ArtPath.h"

namespace art {
namespace {

// Lowest byte first, as WAV needs on any host: 44100 (0xAC44) is appended as 44 AC 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr std::uint16_t kChannels = 1, kBits = 16, kBlock = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlock);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out the tag and this field, so it is 44 - 8 = 36 plus the data: 100
  // samples give 200 data bytes and 236 here.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate) * kBlock);
  Put16(out, kBlock);
  Put16(out, kBits);
  PutTag(out, "data");
  Put32(out, dataBytes);
  // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE and is stored as FE FF.
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

void WavFile::Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::vector<std::uint8_t> bytes = Encode(samples, sampleRate);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw ArtError("cannot write " + ArtPath::ToUtf8(file));
}

}  // namespace art
