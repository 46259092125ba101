#pragma once
// The cartoon palette every drawing shares: a few named colours, a dark
// outline, soft top-lit gradients, and one colour of the palette picked by
// the hash of a resource path so each name keeps its own look build after build.
#include <cstdint>
#include <string>
#include <string_view>

#include "Svg.h"

namespace art {

struct Colour {
  float r, g, b;  // 0..1

  std::string Hex() const;
  Colour Mix(Colour other, float t) const;
  Colour Light(float t) const;  // towards white
  Colour Dark(float t) const;   // towards black
  static Colour FromHex(std::uint32_t rgb);
};

namespace ink {

inline constexpr std::uint32_t kOutline = 0x2b2238;
inline constexpr std::uint32_t kCream = 0xfff6e5;
inline constexpr std::uint32_t kRed = 0xe5484d;
inline constexpr std::uint32_t kOrange = 0xf2994a;
inline constexpr std::uint32_t kYellow = 0xf7c948;
inline constexpr std::uint32_t kGreen = 0x5cb85c;
inline constexpr std::uint32_t kTeal = 0x35b0a4;
inline constexpr std::uint32_t kBlue = 0x4a90d9;
inline constexpr std::uint32_t kNavy = 0x2f4c7a;
inline constexpr std::uint32_t kPurple = 0x8e6bd1;
inline constexpr std::uint32_t kPink = 0xf08bb4;
inline constexpr std::uint32_t kBrown = 0xa0703c;
inline constexpr std::uint32_t kWood = 0xc8904f;
inline constexpr std::uint32_t kGrey = 0x8a8f9c;
inline constexpr std::uint32_t kSteel = 0x5d6776;
inline constexpr std::uint32_t kGold = 0xf4c542;
inline constexpr std::uint32_t kSilver = 0xc9d0da;

Colour C(std::uint32_t rgb);
std::string Hex(std::uint32_t rgb);

// One of the palette's bright colours, chosen by the hash of text.
Colour Pick(std::string_view text);
// The hash of text, for small deterministic variations.
std::uint32_t Bits(std::string_view text);

// A filled shape with the dark outline of the given width (0: no outline).
Paint Filled(const std::string& fill, float outline);
Paint Filled(Colour fill, float outline);
// An outline only.
Paint Stroked(Colour colour, float width);
// A soft top-lit vertical gradient of colour, for a shape's fill.
std::string Soft(Svg& svg, Colour colour);

}  // namespace ink
}  // namespace art
