// Any bytes as an SVG picture: the header reader either gives a size and a
// border that fit or names the fault, and a header it accepts can always be
// placed for rasterising (stretched, mirrored, turned) or names the fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "resources/SvgInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string fault;
  const auto header = engine::SvgInfo::Parse(text, fault);
  if (!header) {
    if (fault.empty()) __builtin_trap();
    return 0;
  }
  const engine::SpriteBorder& b = header->border;
  if (!(header->width > 0) || !(header->height > 0) || b.left < 0 || b.right < 0 || b.top < 0 || b.bottom < 0 ||
      b.left + b.right > header->width || b.top + b.bottom > header->height)
    __builtin_trap();
  for (const float turn : {0.0f, 33.0f}) {
    int w = 0, h = 0;
    const auto placed = engine::SvgInfo::Placed(text, {64, 32, turn, turn != 0, false}, w, h, fault);
    if (placed ? (w <= 0 || h <= 0) : fault.empty()) __builtin_trap();
  }
  return 0;
}
