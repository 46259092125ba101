/*
 * Reads a PNG's width and height from its first 24 bytes, after checking the signature and the
 * first chunk's header. A failure gives nothing and a fault worded to follow the file's name.
 */
#include "resources/PngInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4).
constexpr size_t kHeaderBytes = 24;
constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t kMaxDimension = 0x7fffffffu;

// PNG stores its numbers high byte first: 00 00 01 2C gives 300 on any machine.
uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::optional<PngSize> PngInfo::ReadSize(const std::filesystem::path& file, std::string& fault) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    fault = "cannot be opened";
    return std::nullopt;
  }
  std::array<unsigned char, kHeaderBytes> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  if (static_cast<size_t>(in.gcount()) < head.size()) {
    fault = "is too short to be a PNG";
    return std::nullopt;
  }
  if (std::memcmp(head.data(), kSignature.data(), kSignature.size()) != 0) {
    fault = "is not a PNG (bad signature)";
    return std::nullopt;
  }
  // The data of an IHDR chunk is 13 bytes long, and the chunk must come first.
  if (BigEndian32(&head[8]) != 13 || std::memcmp(&head[12], "IHDR", 4) != 0) {
    fault = "is not a PNG (no IHDR chunk first)";
    return std::nullopt;
  }
  const uint32_t w = BigEndian32(&head[16]);
  const uint32_t h = BigEndian32(&head[20]);
  // The upper limit is also the largest 32-bit int, so the casts below keep the value.
  if (w == 0 || h == 0 || w > kMaxDimension || h > kMaxDimension) {
    fault = "has an impossible size " + std::to_string(w) + " x " + std::to_string(h);
    return std::nullopt;
  }
  return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace engine
