/*
 * Paints the stretchable pieces of the interface, such as buttons, tabs, panels, frames and bars,
 * at the size of the given Svg. Draw chooses the painter by kind, and words found in the path then
 * choose colour, symbol and selected state. Sizes are mostly shares of the picture's size, with
 * lower limits for small pictures. Each painter finishes by setting slice borders, which must
 * enclose whatever may not be distorted when the picture is stretched, so a change to a corner,
 * rim or symbol usually needs its border changed too.
 */
#include "FrameArt.h"

#include <algorithm>
#include <cmath>

#include "Ink.h"

namespace art {
namespace {

// Matches anywhere in the path, folder names included, so a word in a folder affects every picture
// below it.
bool Has(std::string_view path, std::string_view word) { return path.find(word) != std::string_view::npos; }

// Rounds up so that a border never ends partway through a pixel of the detail it protects.
int Up(float v) { return static_cast<int>(std::ceil(v)); }

struct Box {
  float w, h, radius, outline;
};

// Shares are taken of the shorter side, with floors of 4 for the radius and 2 for the outline. A
// 200 x 80 button with shares 0.26 and 0.05 gets a radius of 20.8 and an outline of 4.
Box BoxOf(const Svg& svg, float radiusShare, float outlineShare) {
  const auto w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height());
  const float side = std::min(w, h);
  return {w, h, std::max(4.0f, side * radiusShare), std::max(2.0f, side * outlineShare)};
}

struct Borders {
  int left, top, right, bottom;
};

// A filled, outlined rounded box with a lip below and a shine above. The
// borders returned keep the rim, the lip and the shine out of the middle.
Borders Raised(Svg& svg, Colour fill, const Box& b, float lip) {
  // Strokes straddle their path, so insetting by half the outline keeps the whole line inside the
  // picture.
  const float o = b.outline, m = o / 2;
  svg.Rect(m, m + lip, b.w - o, b.h - o - lip, b.radius, ink::Filled(fill.Dark(0.35f), o));
  svg.Rect(m, m, b.w - o, b.h - o - lip, b.radius, ink::Filled(ink::Soft(svg, fill), o));
  const float shineTop = o * 1.6f, shineH = std::max(3.0f, b.radius * 0.55f);
  svg.Rect(b.radius, shineTop, b.w - 2 * b.radius, shineH, shineH / 2, {"#ffffff", "none", 0, 0.35f});
  // For that 200 x 80 button with a lip of 6.4, the sides are 25.8 rounded up to 26, the top is
  // also 26 because the shine needs only 19, and the bottom is 32.2 rounded up to 33.
  const int side = Up(b.radius + o + 1);
  return {side, std::max(side, Up(shineTop + shineH + 1)), side, Up(b.radius + o + lip + 1)};
}

void Slice(Svg& svg, const Borders& b) { svg.Slice(b.left, b.top, b.right, b.bottom); }

// A check in a light disc, for the top-left corner of a selected picture.
void Check(Svg& svg, float cx, float cy, float r) {
  svg.Circle(cx, cy, r, ink::Filled(ink::C(ink::kGreen), std::max(2.0f, r * 0.18f)));
  svg.Polyline({{cx - r * 0.5f, cy}, {cx - r * 0.1f, cy + r * 0.4f}, {cx + r * 0.55f, cy - r * 0.4f}},
               ink::Stroked(ink::C(0xffffff), r * 0.3f));
}

// A glow ring round a selected picture: wide, soft light strokes inside its edge.
void Glow(Svg& svg, const Box& b, float width) {
  // Every stroke starts at the outer edge, with widths of three, two and one thirds. They overlap
  // there, so the glow is strongest at the rim and fades inwards.
  for (int i = 3; i >= 1; --i) {
    const float w = width * static_cast<float>(i) / 3;
    svg.Rect(w / 2, w / 2, b.w - w, b.h - w, b.radius, {"none", ink::Hex(0xfff3a0), w, 0.28f});
  }
}

Colour ButtonColour(std::string_view path) {
  // The first match wins, so a path naming both a confirm word and the big button is green, not
  // orange.
  if (Has(path, "确认")) return ink::C(ink::kGreen);
  if (Has(path, "取消") || Has(path, "关闭")) return ink::C(ink::kRed);
  if (Has(path, "看广告")) return ink::C(ink::kPurple);
  if (Has(path, "大按钮")) return ink::C(ink::kOrange);
  if (Has(path, "战区")) return ink::C(ink::kTeal);
  if (Has(path, "返回") || Has(path, "上一个") || Has(path, "下一个")) return ink::C(ink::kYellow).Dark(0.05f);
  return ink::C(ink::kBlue);
}

// A symbol of the button: kept inside the picture's corners and edges.
void ButtonSymbol(Svg& svg, std::string_view path, const Box& b) {
  const Paint line = ink::Stroked(ink::C(0xffffff), b.h * 0.1f);
  // The rim is the same stroke made wider by 1.6 outlines and painted first, which leaves 0.8 of
  // an outline showing on each side of the white line.
  const Paint rim = ink::Stroked(ink::C(ink::kOutline), b.h * 0.1f + b.outline * 1.6f);
  // Centred a little above the middle, since the lip takes up the bottom of the button.
  const float cy = b.h * 0.45f, s = b.h * 0.2f;
  std::vector<Point> shape;
  if (Has(path, "上一个")) shape = {{b.w * 0.6f, cy - s}, {b.w * 0.36f, cy}, {b.w * 0.6f, cy + s}};
  if (Has(path, "下一个")) shape = {{b.w * 0.4f, cy - s}, {b.w * 0.64f, cy}, {b.w * 0.4f, cy + s}};
  if (!shape.empty()) {
    svg.Polyline(shape, rim);
    svg.Polyline(shape, line);
  }
  if (Has(path, "关闭"))
    for (float d : {1.0f, -1.0f}) {
      svg.Line({b.w / 2 - s, cy - s * d}, {b.w / 2 + s, cy + s * d}, rim);
      svg.Line({b.w / 2 - s, cy - s * d}, {b.w / 2 + s, cy + s * d}, line);
    }
  // Measured in heights, not widths, so the triangle stays at the left end of a wide button.
  // Button widens the left border to match.
  if (Has(path, "看广告"))
    svg.Polygon({{b.h * 0.24f, cy - s}, {b.h * 0.24f, cy + s}, {b.h * 0.54f, cy}}, ink::Filled("#ffffff", b.outline));
}

}  // namespace

bool FrameArt::IsSelected(std::string_view path) { return Has(path, "选中") || Has(path, "高亮"); }

void FrameArt::Draw(Svg& svg, std::string_view kind, std::string_view path) {
  if (kind == "button") return Button(svg, path);
  if (kind == "tab") return Tab(svg, path);
  if (kind == "panel") return Panel(svg, path);
  if (kind == "frame") return Frame(svg, path);
  // Any other kind, including a misspelt one, is painted as a bar.
  Bar(svg, path);
}

void FrameArt::Button(Svg& svg, std::string_view path) {
  const Box b = BoxOf(svg, 0.26f, 0.05f);
  Borders borders = Raised(svg, ButtonColour(path), b, b.h * 0.08f);
  ButtonSymbol(svg, path, b);
  // Symbol buttons keep their symbol whole: only a sliver through its middle stretches.
  if (Has(path, "关闭") || Has(path, "上一个") || Has(path, "下一个")) {
    // Leaves exactly two pixels to stretch in each direction, for odd sizes too: a width of 101
    // gives borders of 49 and 50.
    const int x = svg.width() / 2 - 1, y = svg.height() / 2 - 1;
    svg.Slice(x, y, svg.width() - x - 2, svg.height() - y - 2);
    return;
  }
  // The back button carries no arrow: its caption "返回" sits centred over it, and
  // on the narrow buttons of the screens' corners an arrow ran into the caption.
  if (Has(path, "看广告")) borders.left = std::max(borders.left, Up(b.h * 0.62f));
  Slice(svg, borders);
}

void FrameArt::Tab(Svg& svg, std::string_view path) {
  const bool selected = IsSelected(path);
  const Box b = BoxOf(svg, 0.22f, selected ? 0.08f : 0.035f);
  if (!selected) return Slice(svg, Raised(svg, ink::C(0x5a6478), b, b.h * 0.04f));
  const Colour fill = ink::C(ink::kOrange);
  const float glow = b.h * 0.12f;
  Glow(svg, b, glow);
  // The button shape shrinks by the glow on all four sides, and the group moves it back to the
  // centre.
  const Box inner{b.w - 2 * glow, b.h - 2 * glow, b.radius * 0.8f, b.outline};
  svg.Begin("translate(" + Svg::Num(glow) + " " + Svg::Num(glow) + ")");
  Borders borders = Raised(svg, fill, inner, b.h * 0.05f);
  // The height also leaves out the lip, so the cream ring stays on the raised face.
  svg.Rect(b.outline * 1.2f, b.outline * 1.2f, inner.w - b.outline * 2.4f, inner.h - b.outline * 2.4f - b.h * 0.05f,
           std::max(2.0f, inner.radius - b.outline * 1.2f), ink::Stroked(ink::C(ink::kCream), b.outline * 0.7f));
  svg.End();
  // No check mark: tabs are drawn far below their natural size, where a mark in
  // the corner ran into the caption. The glow, ring and colour mark the choice.
  const int glowSide = Up(glow);
  // Raised measured its borders from the inner box, so the glow is added to each. On a 200 x 100
  // tab a left border of 27 becomes 39.
  borders = {borders.left + glowSide, borders.top + glowSide, borders.right + glowSide, borders.bottom + glowSide};
  Slice(svg, borders);
}

void FrameArt::Panel(Svg& svg, std::string_view path) {
  const Box b = BoxOf(svg, 0.06f, 0.012f);
  const float o = std::max(3.0f, b.outline), m = o / 2;
  const Colour rim = Has(path, "刮层") ? ink::C(ink::kSilver) : ink::Pick(path).Mix(ink::C(ink::kNavy), 0.5f);
  svg.Rect(m, m, b.w - o, b.h - o, b.radius, ink::Filled(ink::Soft(svg, rim), o));
  // The scratch layer has an even rim; other panels get a taller band at the top. At 600 x 400 the
  // edge is 14.4 and the header 48.
  const float edge = b.radius * 0.6f, header = Has(path, "刮层") ? edge : std::max(edge, b.h * 0.12f);
  // Most panels carry white or yellow captions and get a deep body; the rogue
  // reward panel's captions are dark, so its body is cream.
  const Colour body = Has(path, "刮层")     ? ink::C(ink::kSilver).Light(0.2f)
                      : Has(path, "肉鸽奖励") ? ink::C(ink::kCream)
                                              : ink::C(0x2a3346).Mix(rim, 0.15f);
  svg.Rect(edge, header, b.w - 2 * edge, b.h - header - edge, b.radius * 0.6f,
           ink::Filled(svg.Linear({{0, body.Hex()}, {1, body.Dark(0.06f).Hex()}}), o * 0.6f));
  svg.Rect(b.radius, o * 1.5f, b.w - 2 * b.radius, header * 0.3f, header * 0.15f, {"#ffffff", "none", 0, 0.3f});
  for (float x : {edge * 0.55f, b.w - edge * 0.55f})
    for (float y : {header * 0.5f, b.h - edge * 0.5f}) svg.Circle(x, y, edge * 0.18f, ink::Filled(rim.Light(0.4f), o * 0.5f));
  // Covers the rim, the body's rounded corner and an outline, and with them the corner studs. At
  // 600 x 400 this gives 34, with 68 at the top.
  const int side = Up(edge + b.radius * 0.6f + o);
  svg.Slice(side, Up(header + b.radius * 0.6f + o), side, side);
}

void FrameArt::Frame(Svg& svg, std::string_view path) {
  const bool selected = IsSelected(path);
  const Box b = BoxOf(svg, 0.14f, selected ? 0.07f : 0.03f);
  const float o = b.outline, m = o / 2;
  if (Has(path, "中奖圈")) {
    // The path is inset by two outlines so that the dark stroke, 3.4 wide, stays inside the
    // picture. The red one over it leaves 0.7 of dark on both sides.
    svg.Ellipse(b.w / 2, b.h / 2, b.w / 2 - o * 2, b.h / 2 - o * 2, ink::Stroked(ink::C(ink::kOutline), o * 3.4f));
    svg.Ellipse(b.w / 2, b.h / 2, b.w / 2 - o * 2, b.h / 2 - o * 2, ink::Stroked(ink::C(ink::kRed), o * 2));
    const int x = svg.width() / 2 - 1, y = svg.height() / 2 - 1;
    return svg.Slice(x, y, svg.width() - x - 2, svg.height() - y - 2);
  }
  if (selected) {
    Glow(svg, b, o * 2.2f);
    svg.Rect(o * 1.6f, o * 1.6f, b.w - o * 3.2f, b.h - o * 3.2f, b.radius,
             {ink::Hex(0xfff3a0), ink::Hex(ink::kGold), o, 0.6f});
    // Stroking the same rectangle again gives a firm gold edge over the tinted fill.
    svg.Rect(o * 1.6f, o * 1.6f, b.w - o * 3.2f, b.h - o * 3.2f, b.radius, ink::Stroked(ink::C(ink::kGold), o));
    Check(svg, b.w * 0.16f, b.h * 0.16f, b.w * 0.1f);
    // The check ends at 0.26 of the width, so 0.27 clears it on wide frames. On a square one the
    // rim decides: 128 x 128 gives 44.8, rounded up to 45.
    const int side = Up(std::max(b.w * 0.27f, b.radius + o * 3));
    return svg.Slice(side, side, Up(b.radius + o * 3), Up(b.radius + o * 3));
  }
  const bool slot = Has(path, "背包");
  const Colour well = slot ? ink::C(ink::kNavy) : ink::C(0x5a6478);
  svg.Rect(m, m, b.w - o, b.h - o, b.radius, {well.Hex(), ink::Hex(ink::kOutline), o, slot ? 0.75f : 0.5f});
  svg.Rect(o * 1.5f, o * 1.5f, b.w - o * 3, b.h - o * 3, b.radius * 0.8f, ink::Stroked(well.Light(0.45f), o * 0.8f));
  if (Has(path, "装备槽"))
    for (float x : {o * 3, b.w - o * 3})
      for (float y : {o * 3, b.h - o * 3}) {
        // Both arms point inwards from their corner. At 100 x 100 they end 21.6 from the edge,
        // within the border of 24.
        const float dx = x < b.w / 2 ? 1.0f : -1.0f, dy = y < b.h / 2 ? 1.0f : -1.0f, arm = b.radius * 0.9f;
        svg.Polyline({{x, y + dy * arm}, {x, y}, {x + dx * arm, y}}, ink::Stroked(ink::C(ink::kGold), o * 1.4f));
      }
  const int side = Up(b.radius + o * 3 + 1);
  svg.Slice(side, side, side, side);
}

void FrameArt::Bar(Svg& svg, std::string_view path) {
  const auto w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height());
  if (Has(path, "瞄准")) {
    svg.Rect(0, 0, w, h, 0,
             ink::Filled(svg.Linear({{0, ink::Hex(ink::kRed), 0}, {0.5f, ink::Hex(0xff8080), 0.9f}, {1, ink::Hex(ink::kRed), 0}}),
                         0));
    // Borders of one pixel at the sides and none above or below let nearly the whole beam stretch.
    return svg.Slice(1, 0, 1, 0);
  }
  const float o = std::max(2.0f, h * 0.12f), r = h / 2;
  const bool back = Has(path, "底框");
  // The backing is tested first, so a colour word in its path has no effect.
  const Colour fill = back                ? ink::C(0x23202b)
                      : Has(path, "红色") ? ink::C(ink::kRed)
                      : Has(path, "金色") ? ink::C(ink::kGold)
                      : Has(path, "撤离") ? ink::C(ink::kYellow)
                                          : ink::C(ink::kGreen);
  svg.Rect(o / 2, o / 2, w - o, h - o, r - o / 2, ink::Filled(back ? fill.Hex() : ink::Soft(svg, fill), o));
  svg.Rect(r, o * 1.2f, w - 2 * r, std::max(1.5f, h * 0.18f), h * 0.09f,
           {"#ffffff", "none", 0, back ? 0.12f : 0.45f});
  // Keeps the half-circle ends from stretching. A bar 40 high gets sides of 21, a top of 14 that
  // holds the shine, and a bottom of 6.
  const int side = Up(r + 1);
  svg.Slice(side, Up(o * 1.2f + h * 0.18f + 1), side, Up(o + 1));
}

}  // namespace art
