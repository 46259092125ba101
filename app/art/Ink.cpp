/*
 * Does the colour arithmetic and builds the paints that the drawings share. Packed 0xRRGGBB
 * numbers become floats in Colour, are mixed there, and leave as hex text inside a Paint or a
 * gradient. Picks depend on the text's hash alone, so they repeat from run to run.
 */
#include "Ink.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "Palette.h"

namespace art {

std::string Colour::Hex() const {
  // Clamping keeps each channel to two digits, so the text exactly fills the 8 bytes with its
  // terminator. 0.5 becomes 127.5, rounds to 128 and prints as 80.
  const auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(r), byte(g), byte(b));
  return text;
}

Colour Colour::Mix(Colour o, float t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
Colour Colour::Light(float t) const { return Mix({1, 1, 1}, t); }
Colour Colour::Dark(float t) const { return Mix({0, 0, 0}, t); }

Colour Colour::FromHex(std::uint32_t rgb) {
  return {static_cast<float>(rgb >> 16 & 0xff) / 255.0f, static_cast<float>(rgb >> 8 & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f};
}

namespace ink {

Colour C(std::uint32_t rgb) { return Colour::FromHex(rgb); }
std::string Hex(std::uint32_t rgb) { return C(rgb).Hex(); }

std::uint32_t Bits(std::string_view text) { return Palette::Hash(text); }

Colour Pick(std::string_view text) {
  // Reordering or resizing this list changes the colour of existing names.
  static constexpr std::array<std::uint32_t, 10> kBright = {kRed, kOrange, kYellow, kGreen, kTeal,
                                                            kBlue, kPurple, kPink, kWood, kGrey};
  return C(kBright[Bits(text) % kBright.size()]);
}

Paint Filled(const std::string& fill, float outline) {
  return {fill, outline > 0 ? Hex(kOutline) : "none", outline};
}
Paint Filled(Colour fill, float outline) { return Filled(fill.Hex(), outline); }

Paint Stroked(Colour colour, float width) { return {"none", colour.Hex(), width}; }

std::string Soft(Svg& svg, Colour colour) {
  return svg.Linear({{0, colour.Light(0.35f).Hex()}, {0.55f, colour.Hex()}, {1, colour.Dark(0.18f).Hex()}});
}

}  // namespace ink
}  // namespace art
