/*
 * Turns a shape kind into layered fills on a canvas: Paint picks one private method, which builds
 * signed distance functions from fractions of the area and lays them down back to front. Solid
 * figures share Outlined for rim and body, and some add Gloss on top, while Brick, Checker and
 * Gradient hand the canvas a colour function of the position instead. Later fills cover earlier
 * ones, so the order of calls inside a method is part of the picture. The palette supplies the
 * colours, and in places its bits vary the form.
 */
#include "ShapePainter.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace art {
namespace {

// Gives a at t = 0 and b at t = 1, with no clamping, and blends alpha along with the colour. A
// channel going from 0.8 to 0.2 at t = 0.35 becomes 0.59.
Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The shape's outer edge one border inside the area, so the anti-aliased rim stays on the canvas.
Sdf BoxIn(Area a, float margin, float radius) {
  return Shapes::Box(a.cx(), a.cy(), a.w / 2 - margin, a.h / 2 - margin, radius);
}

}  // namespace

// The border follows the canvas and not the area, so shapes on one canvas share one line weight: a
// shorter side of 216 gives 7.7 pixels, while 48 would give 1.7 and is raised to 2. Canvas and
// palette are held by reference and must outlive the painter.
ShapePainter::ShapePainter(Canvas& canvas, const Palette& palette)
    : canvas_(canvas), palette_(palette),
      border_(std::max(2.0f, static_cast<float>(std::min(canvas.width(), canvas.height())) / 28.0f)) {}

void ShapePainter::Outlined(const Sdf& shape) {
  // The whole silhouette goes down dark, then a copy shrunk by one border covers it; the dark
  // still showing is the rim, so these two fills cannot swap.
  canvas_.Fill(shape, palette_.dark);
  canvas_.Fill(Shapes::Inset(shape, border_), palette_.fill);
}

// A soft highlight over the upper part of a shape.
void ShapePainter::Gloss(const Sdf& shape, Area area) {
  // Centred 20% down with a half-height of 22%, the band ends 42% down the area. Its half-width is
  // the full width, so it never clips the sides.
  const Sdf top = Shapes::Box(area.cx(), area.y + area.h * 0.2f, area.w, area.h * 0.22f, 0.0f);
  // Two borders of inset leave a strip of plain fill between the rim and the highlight.
  canvas_.Fill(Shapes::Intersect(Shapes::Inset(shape, border_ * 2), top), palette_.light.WithAlpha(0.3f));
}

void ShapePainter::Paint(Shape shape, Area area) {
  // Each case returns, so none falls through; a value without a case would draw nothing.
  switch (shape) {
    case Shape::Circle: return Circle(area);
    case Shape::RoundRect: return RoundRect(area);
    case Shape::Dog: return Dog(area);
    case Shape::Star: return Star(area);
    case Shape::Diamond: return Diamond(area);
    case Shape::Chest: return Chest(area);
    case Shape::Landscape: return Landscape(area);
    case Shape::Card: return Card(area);
    case Shape::Ring: return Ring(area);
    case Shape::Outline: return Outline(area);
    case Shape::Disc: return Disc(area);
    case Shape::Capsule: return Capsule(area);
    case Shape::Burst: return Burst(area);
    case Shape::Blade: return Blade(area);
    case Shape::Brick: return Brick(area);
    case Shape::Checker: return Checker(area);
    case Shape::Gradient: return Gradient(area);
    case Shape::Picture: return Picture(area);
  }
}

void ShapePainter::Circle(Area a) {
  const Sdf disc = Shapes::Circle(a.cx(), a.cy(), a.side() / 2 - 1.5f);
  Outlined(disc);
  Gloss(disc, a);
}

void ShapePainter::RoundRect(Area a) {
  // Corners take a quarter of the height, up to 28 pixels: a height of 40 gives 10, and 112 or
  // more gives 28.
  const Sdf box = BoxIn(a, 1.5f, std::min(a.h / 4, 28.0f));
  Outlined(box);
  Gloss(box, a);
  // Large panels get a title strip, so they read as a window and not a button.
  if (a.h >= 300.0f)
    canvas_.Fill(Shapes::Intersect(Shapes::Inset(box, border_),
                                   Shapes::Box(a.cx(), a.y + a.h * 0.06f, a.w, a.h * 0.06f, 0.0f)),
                 palette_.dark.WithAlpha(0.7f));
}

// A side view of a dog facing right: body, head, ear, snout, legs and tail.
void ShapePainter::Dog(Area a) {
  // Positions stretch with width and height, but radii use the shorter side, so limbs and head
  // stay round in an area that is not square.
  const auto P = [&](float u, float v) { return Shapes::Point{a.x + u * a.w, a.y + v * a.h}; };
  const float s = a.side();
  // Joined first and outlined once: outlining part by part would lay each dark rim over its
  // neighbours.
  const Sdf body = Shapes::Union({
      Shapes::Box(a.x + 0.45f * a.w, a.y + 0.6f * a.h, 0.27f * a.w, 0.15f * a.h, 0.14f * s),
      Shapes::Circle(a.x + 0.72f * a.w, a.y + 0.36f * a.h, 0.17f * s),
      Shapes::Box(a.x + 0.86f * a.w, a.y + 0.42f * a.h, 0.08f * a.w, 0.06f * a.h, 0.05f * s),
      Shapes::Capsule(P(0.66f, 0.24f), P(0.6f, 0.44f), 0.055f * s),
      Shapes::Capsule(P(0.28f, 0.7f), P(0.27f, 0.92f), 0.05f * s),
      Shapes::Capsule(P(0.40f, 0.7f), P(0.41f, 0.92f), 0.05f * s),
      Shapes::Capsule(P(0.55f, 0.7f), P(0.55f, 0.92f), 0.05f * s),
      Shapes::Capsule(P(0.66f, 0.7f), P(0.67f, 0.92f), 0.05f * s),
      Shapes::Capsule(P(0.2f, 0.55f), P(0.08f, 0.36f), 0.04f * s),
  });
  Outlined(body);
  // The ear is part of the silhouette already; it is tinted here with its radius cut by one
  // border, so that its own rim stays visible.
  canvas_.Fill(Shapes::Capsule(P(0.66f, 0.24f), P(0.6f, 0.44f), 0.055f * s - border_), palette_.dark.WithAlpha(0.6f));
  canvas_.Fill(Shapes::Circle(a.x + 0.77f * a.w, a.y + 0.32f * a.h, 0.028f * s), palette_.dark);
  canvas_.Fill(Shapes::Circle(a.x + 0.93f * a.w, a.y + 0.4f * a.h, 0.03f * s), palette_.dark);
  // A collar in the second hue marks the skin apart from its neighbours.
  canvas_.Fill(Shapes::Capsule(P(0.6f, 0.5f), P(0.7f, 0.53f), 0.03f * s), palette_.accent);
}

void ShapePainter::Star(Area a) {
  // The palette's bits pick 5, 6 or 7 tips, so one palette always yields the same star: bits of 7
  // leave 1 and give 6 tips.
  const int points = 5 + static_cast<int>(palette_.bits % 3u);
  const Sdf star = Shapes::Star(a.cx(), a.cy() + a.h * 0.03f, a.side() / 2 - 1.5f, a.side() * 0.24f, points, 0.0f);
  Outlined(star);
}

void ShapePainter::Diamond(Area a) {
  const float r = a.side() / 2 - 2.0f;
  const float round = a.side() * 0.06f;
  // Rounds the corners by drawing the polygon too small and growing it back, since points at a
  // fixed distance from a corner lie on an arc. With a side of 100, r is 48 and round is 6: the
  // corners sit 42 from the centre and grow out to 48.
  const Sdf diamond = Shapes::Inset(
      Shapes::Polygon({{a.cx(), a.cy() - r + round}, {a.cx() + r - round, a.cy()}, {a.cx(), a.cy() + r - round},
                       {a.cx() - r + round, a.cy()}}),
      -round);
  Outlined(diamond);
  Gloss(diamond, a);
}

// A chest: a lid over a body, a band between them and a lock in the middle.
void ShapePainter::Chest(Area a) {
  // The lid spans 12% to 44% of the height and the body 32% to 92%, so they overlap; the band is
  // then drawn over the lid's lower edge.
  const Sdf chest = Shapes::Union({
      Shapes::Box(a.cx(), a.y + a.h * 0.62f, a.w * 0.44f, a.h * 0.3f, a.side() * 0.05f),
      Shapes::Box(a.cx(), a.y + a.h * 0.28f, a.w * 0.47f, a.h * 0.16f, a.side() * 0.12f),
  });
  Outlined(chest);
  canvas_.Fill(Shapes::Box(a.cx(), a.y + a.h * 0.44f, a.w * 0.45f, border_ * 0.8f, 0.0f), palette_.dark);
  const Sdf lock = Shapes::Box(a.cx(), a.y + a.h * 0.46f, a.w * 0.06f, a.h * 0.09f, 3.0f);
  canvas_.Fill(lock, palette_.dark);
  canvas_.Fill(Shapes::Inset(lock, 2.0f), palette_.accent);
}

// A framed view: sky, two hills and a sun.
void ShapePainter::Landscape(Area a) {
  const Sdf frame = BoxIn(a, 1.5f, 14.0f);
  canvas_.Fill(frame, palette_.dark);
  // Everything after this is intersected with the view, or it would paint over the dark frame.
  const Sdf view = Shapes::Inset(frame, border_);
  canvas_.Fill(view, palette_.light);
  const float ground = a.y + a.h * 0.62f;
  canvas_.Fill(Shapes::Intersect(Shapes::Circle(a.x + a.w * 0.8f, a.y + a.h * 0.28f, a.h * 0.11f), view), palette_.accent);
  canvas_.Fill(Shapes::Intersect(Shapes::Polygon({{a.x + a.w * 0.05f, ground}, {a.x + a.w * 0.33f, a.y + a.h * 0.22f},
                                                  {a.x + a.w * 0.6f, ground}}),
                                 view),
               palette_.fill);
  canvas_.Fill(Shapes::Intersect(Shapes::Polygon({{a.x + a.w * 0.4f, ground}, {a.x + a.w * 0.65f, a.y + a.h * 0.36f},
                                                  {a.x + a.w * 0.95f, ground}}),
                                 view),
               Mix(palette_.fill, palette_.dark, 0.35f));
  // The box is centred on the area's bottom edge, so only its upper half counts. For a height of
  // 200, ground lies at 124 and the half-height is 76, which puts the top at 200 - 76 = 124.
  canvas_.Fill(Shapes::Intersect(Shapes::Box(a.cx(), a.y + a.h, a.w, a.h - (ground - a.y), 0.0f), view),
               Mix(palette_.fill, palette_.dark, 0.6f));
}

// A card: rounded, with an inner rule and an emblem.
void ShapePainter::Card(Area a) {
  const Sdf card = BoxIn(a, 1.5f, a.side() * 0.08f);
  Outlined(card);
  canvas_.Fill(Shapes::Outline(Shapes::Inset(card, border_ * 3), 1.2f), palette_.light.WithAlpha(0.8f));
  canvas_.Fill(Shapes::Star(a.cx(), a.y + a.h * 0.25f, a.side() * 0.16f, a.side() * 0.07f, 4, 0.0f),
               palette_.accent.WithAlpha(0.8f));
}

void ShapePainter::Ring(Area a) {
  const float r = a.side() / 2 - 1.5f;
  canvas_.Fill(Shapes::Circle(a.cx(), a.cy(), r), palette_.fill.WithAlpha(0.3f));
  // Both bands share a centre line one border inside r. With r = 50 and a border of 4, dark covers
  // 42 to 50 and fill 44 to 48, leaving 2 pixels of dark on each side.
  canvas_.Fill(Shapes::Outline(Shapes::Circle(a.cx(), a.cy(), r - border_), border_), palette_.dark);
  canvas_.Fill(Shapes::Outline(Shapes::Circle(a.cx(), a.cy(), r - border_), border_ * 0.5f), palette_.fill);
}

void ShapePainter::Outline(Area a) {
  // The band reaches one border outward from this box, so the extra margin keeps its outer edge
  // 1.5 pixels inside the area.
  const Sdf box = BoxIn(a, border_ + 1.5f, a.side() * 0.1f);
  canvas_.Fill(Shapes::Outline(box, border_), palette_.dark);
  canvas_.Fill(Shapes::Outline(box, border_ * 0.5f), palette_.fill);
}

void ShapePainter::Disc(Area a) {
  const Sdf disc = Shapes::Circle(a.cx(), a.cy(), a.side() / 2 - 1.5f);
  Outlined(disc);
  canvas_.Fill(Shapes::Circle(a.cx() - a.side() * 0.14f, a.cy() - a.side() * 0.14f, a.side() * 0.12f),
               palette_.light.WithAlpha(0.6f));
}

void ShapePainter::Capsule(Area a) {
  // The end points sit r + 1 from the sides, so the caps stop one pixel short of them. This needs
  // an area at least as wide as it is tall; when both are equal the ends meet and a circle
  // remains.
  const float r = a.h / 2 - 1.0f;
  const Sdf bar = Shapes::Capsule({a.x + r + 1, a.cy()}, {a.x + a.w - r - 1, a.cy()}, r);
  Outlined(bar);
  Gloss(bar, a);
}

void ShapePainter::Burst(Area a) {
  // One value sets both the tips, 7 to 11, and the turn in whole degrees, converted to radians:
  // bits of 1000 give 7 tips turned by 280 degrees.
  const int points = 7 + static_cast<int>(palette_.bits % 5u);
  const float turn = static_cast<float>(palette_.bits % 360u) * 0.0174533f;
  const Sdf burst = Shapes::Star(a.cx(), a.cy(), a.side() / 2 - 1.5f, a.side() * 0.22f, points, turn);
  Outlined(burst);
  canvas_.Fill(Shapes::Circle(a.cx(), a.cy(), a.side() * 0.16f), palette_.light.WithAlpha(0.9f));
}

// A sword pointing up: blade, guard and grip.
void ShapePainter::Blade(Area a) {
  // Blade, guard and grip only touch, at 72% and 78% of the height. The union's distance is zero
  // along those seams, so the inset fill stops short of them and dark lines part the pieces.
  const Sdf sword = Shapes::Union({
      Shapes::Polygon({{a.cx(), a.y + 2}, {a.x + a.w * 0.78f, a.y + a.h * 0.2f}, {a.x + a.w * 0.66f, a.y + a.h * 0.72f},
                       {a.x + a.w * 0.34f, a.y + a.h * 0.72f}, {a.x + a.w * 0.22f, a.y + a.h * 0.2f}}),
      Shapes::Box(a.cx(), a.y + a.h * 0.75f, a.w * 0.48f, a.h * 0.03f, 2.0f),
      Shapes::Box(a.cx(), a.y + a.h * 0.88f, a.w * 0.12f, a.h * 0.1f, 2.0f),
  });
  Outlined(sword);
}

// Bricks in rows offset by half a brick; the pattern repeats at the tile's edges.
void ShapePainter::Brick(Area a) {
  const float rowH = a.h / 4, brickW = a.w / 2, mortar = std::max(1.5f, border_ * 0.6f);
  canvas_.Paint([&](float x, float y) {
    const int row = static_cast<int>(y / rowH);
    const float shifted = x + (row % 2 ? brickW / 2 : 0.0f);
    const float inRowX = std::fmod(shifted, brickW), inRowY = std::fmod(y, rowH);
    // Mortar lies only on the left and top of each brick, so neighbouring bricks and tiles do not
    // double the line.
    if (inRowX < mortar || inRowY < mortar) return palette_.dark;
    // The wrap to two columns gives a brick cut by the right edge the same shade on the left. With
    // a width of 128, x = 100 in an odd row shifts to 132, column 2, which wraps to 0, the column
    // of x = 0.
    const int col = static_cast<int>(shifted / brickW) % 2;
    return Mix(palette_.fill, palette_.dark, 0.12f * static_cast<float>((row + col) % 3));
  });
}

void ShapePainter::Checker(Area a) {
  // Four cells to the width, an even number, keep the colours alternating across the seam when
  // tiles sit side by side.
  const float cell = a.w / 4, line = std::max(1.0f, border_ * 0.4f);
  canvas_.Paint([&](float x, float y) {
    if (std::fmod(x, cell) < line || std::fmod(y, cell) < line) return palette_.dark;
    const bool odd = (static_cast<int>(x / cell) + static_cast<int>(y / cell)) % 2;
    return odd ? Mix(palette_.fill, palette_.light, 0.25f) : palette_.fill;
  });
}

// A full-screen wash with faint diagonal stripes and a border.
void ShapePainter::Gradient(Area a) {
  const Rgba top = Mix(palette_.fill, palette_.dark, 0.5f), bottom = palette_.fill;
  canvas_.Paint([&](float x, float y) {
    const Rgba base = Mix(top, bottom, (y - a.y) / a.h);
    // x + y is constant along a diagonal, which makes the stripes: a sum of 70 leaves 6 and is
    // lightened, a sum of 40 is not.
    const bool stripe = std::fmod(x + y, 64.0f) < 32.0f;
    return stripe ? Mix(base, palette_.light, 0.06f) : base;
  });
  // Centred one border inside the area and reaching one border each way, the frame is two borders
  // thick and starts at the area's edge.
  canvas_.Fill(Shapes::Outline(BoxIn(a, border_, 0.0f), border_), palette_.dark);
}

// A framed picture: a wash with a large circle, for story frames and hint art.
void ShapePainter::Picture(Area a) {
  // The wash has to come first, as it would cover the circle.
  Gradient(a);
  canvas_.Fill(Shapes::Circle(a.cx(), a.cy(), a.side() * 0.3f), palette_.accent.WithAlpha(0.55f));
}

}  // namespace art
