#include "TileArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace art {
namespace {

bool Has(std::string_view path, std::string_view word) { return path.find(word) != std::string_view::npos; }

// A small generator of positions: the same path always scatters the same marks.
class Scatter {
 public:
  explicit Scatter(std::string_view seed) : state_(ink::Bits(seed) | 1u) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }

 private:
  std::uint32_t state_;
};

// Calls draw at (x, y) and at every copy one tile away that still shows, so
// a mark cut by one edge goes on at the opposite edge.
void Wrapped(Svg& svg, float x, float y, float reach, const std::function<void(float, float)>& draw) {
  const auto w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height());
  for (float dx : {-w, 0.0f, w})
    for (float dy : {-h, 0.0f, h}) {
      const float cx = x + dx, cy = y + dy;
      if (cx + reach >= 0 && cx - reach <= w && cy + reach >= 0 && cy - reach <= h) draw(cx, cy);
    }
}

// count marks of the given reach at scattered places. Soft patches may cross
// an edge and wrap round; small sharp marks keep clear of the edges, where a
// scaled tile's filtering would show their cut.
void Sprinkle(Svg& svg, Scatter& scatter, int count, float reach, bool wrap, const std::function<void(float, float)>& draw) {
  const auto w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height());
  for (int i = 0; i < count; ++i) {
    const float u = scatter.Next(), v = scatter.Next();
    if (wrap) Wrapped(svg, u * w, v * h, reach, draw);
    else draw(reach + u * (w - 2 * reach), reach + v * (h - 2 * reach));
  }
}

void Ground(Svg& svg, Colour colour) {
  svg.Rect(0, 0, static_cast<float>(svg.width()), static_cast<float>(svg.height()), 0, ink::Filled(colour, 0));
}

}  // namespace

void TileArt::Floor(Svg& svg, std::string_view path) {
  if (Has(path, "草地")) return Grass(svg, path);
  if (Has(path, "雪地")) return Snow(svg, path);
  if (Has(path, "沙地")) return Sand(svg, path);
  if (Has(path, "修仙")) return Stone(svg, path, ink::C(0x9cc9b4), true);
  if (Has(path, "教室")) return Planks(svg, path, path.starts_with("学校/"));
  Stone(svg, path, ink::C(0x8d8f99), false);
}

void TileArt::Wall(Svg& svg, std::string_view path) {
  if (Has(path, "砖墙")) return Bricks(svg, ink::C(0xb5553c), ink::C(0xd8c8b0), 4, 2);
  if (Has(path, "学校")) return Plaster(svg, path);
  Bricks(svg, ink::C(0x6f7d92), ink::C(0x3a4252), 4, 2);
}

void TileArt::Grass(Svg& svg, std::string_view path) {
  const Colour green = ink::C(0x6fbf5a);
  Ground(svg, green);
  Scatter scatter(path);
  const float w = static_cast<float>(svg.width()), s = w / 128;
  // Patches light and dark and many blades, so the ground shows every step the dog takes.
  Sprinkle(svg, scatter, 8, 22 * s, true, [&](float x, float y) {
    svg.Ellipse(x, y, 20 * s, 12 * s, ink::Filled(green.Light(0.12f), 0));
  });
  Sprinkle(svg, scatter, 6, 18 * s, true, [&](float x, float y) {
    svg.Ellipse(x, y, 16 * s, 9 * s, ink::Filled(green.Dark(0.1f), 0));
  });
  Sprinkle(svg, scatter, 24, 10 * s, false, [&](float x, float y) {
    svg.Polyline({{x - 5 * s, y - 6 * s}, {x, y + 3 * s}, {x + 1 * s, y - 9 * s}, {x + 3 * s, y + 3 * s}, {x + 7 * s, y - 5 * s}},
                 ink::Stroked(green.Dark(0.3f), 2.2f * s));
  });
  Sprinkle(svg, scatter, 3, 8 * s, false, [&](float x, float y) {
    for (const Point p : {Point{-3, 0}, Point{3, 0}, Point{0, -3}, Point{0, 3}})
      svg.Circle(x + p.x * s, y + p.y * s, 2.4f * s, ink::Filled(ink::C(0xfff6c0), 0));
    svg.Circle(x, y, 1.8f * s, ink::Filled(ink::C(ink::kYellow), 0));
  });
}

void TileArt::Snow(Svg& svg, std::string_view path) {
  const Colour snow = ink::C(0xeaf2fa);
  Ground(svg, snow);
  Scatter scatter(path);
  const float w = static_cast<float>(svg.width()), s = w / 128;
  Sprinkle(svg, scatter, 7, 26 * s, true, [&](float x, float y) {
    svg.Ellipse(x, y, 24 * s, 10 * s, ink::Filled(ink::C(0xcfe0ef), 0));
  });
  Sprinkle(svg, scatter, 8, 4 * s, false, [&](float x, float y) { svg.Circle(x, y, 1.8f * s, ink::Filled("#ffffff", 0)); });
}

void TileArt::Sand(Svg& svg, std::string_view path) {
  const Colour sand = ink::C(0xe6c88a);
  Ground(svg, sand);
  const float w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height()), s = w / 128;
  // Ripples: waves of whole periods across the tile meet themselves at the seam.
  for (int row = 0; row < 4; ++row) {
    const float y0 = h * (static_cast<float>(row) + 0.5f) / 4;
    std::string d = "M 0 " + Svg::Num(y0);
    for (int k = 0; k < 2; ++k) {
      const float x = w * static_cast<float>(k) / 2;
      d += " Q " + Svg::Num(x + w / 8) + " " + Svg::Num(y0 - 6 * s) + " " + Svg::Num(x + w / 4) + " " + Svg::Num(y0) +
           " T " + Svg::Num(x + w / 2) + " " + Svg::Num(y0);
    }
    svg.Path(d, ink::Stroked(sand.Dark(0.14f), 2.5f * s));
  }
  Scatter scatter(path);
  Sprinkle(svg, scatter, 5, 6 * s, false, [&](float x, float y) {
    svg.Ellipse(x, y, 4 * s, 3 * s, ink::Filled(sand.Dark(0.3f), 0));
  });
}

void TileArt::Stone(Svg& svg, std::string_view path, Colour ground, bool jade) {
  Ground(svg, ground);
  const float w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height());
  const float gap = w / 40;
  for (float x : {0.0f, w / 2})
    for (float y : {0.0f, h / 2}) {
      const Colour face = ground.Light(x == y ? 0.1f : 0.02f);
      svg.Rect(x + gap, y + gap, w / 2 - 2 * gap, h / 2 - 2 * gap, gap * 2, ink::Filled(face, 0));
      svg.Rect(x + gap * 2, y + gap * 2, w / 2 - 4 * gap, gap * 1.5f, gap, {"#ffffff", "none", 0, 0.25f});
    }
  if (!jade) {
    Scatter scatter(path);
    svg.Polyline({{w * 0.1f + scatter.Next() * w * 0.2f, h * 0.6f}, {w * 0.2f, h * 0.7f}, {w * 0.18f, h * 0.85f}},
                 ink::Stroked(ground.Dark(0.3f), gap * 0.6f));
    return;
  }
  // A jade inlay in the middle of every slab.
  const float r = w / 20;
  for (const Point p : {Point{w / 4, h / 4}, Point{w * 0.75f, h / 4}, Point{w / 4, h * 0.75f}, Point{w * 0.75f, h * 0.75f}})
    svg.Polygon({{p.x, p.y - r}, {p.x + r, p.y}, {p.x, p.y + r}, {p.x - r, p.y}},
                {ground.Dark(0.12f).Hex(), ground.Light(0.3f).Hex(), r * 0.3f, 1});
}

// Wooden boards in rows, the joints staggered. A big floor laid under a whole
// classroom gets more, narrower boards in calmer shades, so the objects on it
// stand out.
void TileArt::Planks(Svg& svg, std::string_view path, bool calm) {
  const Colour wood = ink::C(0xc89a62);
  const float contrast = calm ? 0.12f : 1.0f;
  Ground(svg, wood.Dark(0.35f * contrast));
  const float w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height());
  // An even number of rows, so the stagger meets itself across the top and bottom edges.
  const int rows = std::max(4, 2 * static_cast<int>(std::lround(h / 90)));
  const float rowH = h / static_cast<float>(rows), gap = std::max(1.5f, rowH / 18);
  const float boardW = w / std::max(2.0f, std::round(w / (rowH * 3.5f)));
  Scatter scatter(path);
  for (int r = 0; r < rows; ++r) {
    const float y = static_cast<float>(r) * rowH, shift = r % 2 ? boardW / 2 : 0;
    const Colour board = wood.Light(0.06f * contrast * static_cast<float>(r % 3));
    // A board past the edge wraps round.
    for (float x = shift - boardW; x < w; x += boardW)
      svg.Rect(x + gap, y + gap, boardW - 2 * gap, rowH - 2 * gap, gap, ink::Filled(board, 0));
    const float grain = y + rowH * (0.3f + scatter.Next() * 0.4f);
    svg.Line({0, grain}, {w, grain}, ink::Stroked(board.Dark(0.12f * contrast), gap));
  }
}

void TileArt::Bricks(Svg& svg, Colour brick, Colour mortar, int rows, int columns) {
  Ground(svg, mortar);
  const float w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height());
  const float rowH = h / static_cast<float>(rows), brickW = w / static_cast<float>(columns), gap = std::max(1.5f, rowH / 10);
  for (int r = 0; r < rows; ++r) {
    const float y = static_cast<float>(r) * rowH, shift = r % 2 ? brickW / 2 : 0;
    for (int c = -1; c <= columns; ++c) {
      const float x = shift + static_cast<float>(c) * brickW;
      if (x + brickW < 0 || x > w) continue;
      // A brick cut by the edge is the same brick as its other half: same shade.
      const Colour face = brick.Light(0.05f * static_cast<float>((r + (c + columns) % columns) % 3));
      svg.Rect(x + gap / 2, y + gap / 2, brickW - gap, rowH - gap, gap, ink::Filled(face, 0));
      svg.Rect(x + gap * 1.5f, y + gap, brickW - gap * 3, rowH * 0.18f, gap / 2, {"#ffffff", "none", 0, 0.22f});
      svg.Rect(x + gap / 2, y + rowH - gap / 2 - rowH * 0.14f, brickW - gap, rowH * 0.14f, gap / 2,
               {"#000000", "none", 0, 0.15f});
    }
  }
}

void TileArt::Plaster(Svg& svg, std::string_view path) {
  const Colour wall = ink::C(0xe9dcc2);
  Ground(svg, wall);
  const float w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height());
  svg.Rect(0, h * 0.44f, w, h * 0.12f, 0, ink::Filled(ink::C(ink::kTeal), 0));
  svg.Rect(0, h * 0.44f, w, h * 0.03f, 0, {"#ffffff", "none", 0, 0.3f});
  Scatter scatter(path);
  Sprinkle(svg, scatter, 3, w * 0.06f, true, [&](float x, float y) {
    svg.Circle(x, y, w * 0.03f, ink::Filled(wall.Dark(0.06f), 0));
  });
}

}  // namespace art
