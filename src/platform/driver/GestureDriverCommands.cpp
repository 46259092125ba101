#include "driver/GestureDriverCommands.h"

#include <cmath>
#include <string>
#include <vector>

#include "driver/DriverArgs.h"
#include "driver/ScriptDriver.h"
#include "driver/WidgetPath.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/PointerActions.h"
#include "ui/ScrollRect.h"

namespace engine::GestureDriverCommands {
namespace {

using Json = nlohmann::json;

// Apart from taps (kDriverPointer) and sticks (the next id), so that a stick
// can be held while a drag runs.
constexpr int kDragPointer = ui::kDriverPointer + 2;

// Fractions of the widget's rectangle as it is when the drag begins, turned
// into canvas points; the drag must start on the widget or inside it.
bool PlaceOnWidget(const Json& a, std::vector<Vector2>& points, std::string& e) {
  const GameObject* g = WidgetPath::Require(a, e);
  if (!g) return false;
  for (Vector2& p : points) p = ui::PointIn(*g, p);
  if (!ui::LandsOn(*g, points.front()))
    return e = a["path"].dump() + " cannot be dragged from its first point (hidden, covered or not a target)", false;
  return true;
}

// A drag moves the pointer once per step of its path: far-apart points (a
// typo of 1e6 for 1e2) would run for minutes.
constexpr double kMostDragMoves = 10000;

bool FewEnoughMoves(const std::vector<Vector2>& points, double step, std::string& e) {
  double moves = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const double dx = double(points[i].x) - points[i - 1].x, dy = double(points[i].y) - points[i - 1].y;
    moves += std::ceil(std::hypot(dx, dy) / step);
  }
  if (moves <= kMostDragMoves) return true;
  return e = "the drag takes more than 10000 moves of \"step\" canvas units: shorten it or take longer steps", false;
}

// A press at the first point, then each leg of the path in its own frame,
// then the release at the last point.
bool Drag(const Json& a, std::string& e) {
  std::vector<Vector2> points;
  double step = 1;
  if (!DriverArgs::Points(a, "points", 2, points, e) || !DriverArgs::OptionalNumber(a, "step", step, e)) return false;
  if (step < 0.1 || step > 1000) return e = "\"step\" is 0.1 to 1000 canvas units", false;
  if (a.contains("path") && !PlaceOnWidget(a, points, e)) return false;
  if (!FewEnoughMoves(points, step, e)) return false;
  ui::PressAt(points.front(), kDragPointer);
  World::Current().Frame();
  for (size_t i = 1; i < points.size(); ++i) {
    ui::MoveAlong(points[i - 1], points[i], static_cast<float>(step), kDragPointer);
    World::Current().Frame();
  }
  ui::ReleaseAt(points.back(), kDragPointer);
  World::Current().Frame();
  return true;
}

bool ScrollsOneWay(const ui::ScrollRect& s) { return s.horizontal != s.vertical; }

bool InRange(Vector2 p) { return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1; }

// A number on the one axis the view scrolls along, or [x, y] for any view.
bool ScrollTo(ui::ScrollRect& s, const Json& to, std::string& e) {
  Vector2 at;
  if (to.is_number() && ScrollsOneWay(s)) at = {to.get<float>(), to.get<float>()};
  else if (DriverArgs::IsPoint(to)) at = DriverArgs::ToPoint(to);
  else return e = ScrollsOneWay(s) ? "\"to\" is a number 0 … 1" : "this view scrolls both ways: \"to\" is [x, y]", false;
  if (!InRange(at)) return e = "\"to\" is 0 … 1, got " + to.dump(), false;
  if (s.horizontal) s.SetHorizontalNormalizedPosition(at.x);
  if (s.vertical) s.SetVerticalNormalizedPosition(at.y);
  return true;
}

ui::ScrollRect* ScrollView(const Json& a, std::string& e) {
  GameObject* g = WidgetPath::Require(a, e);
  if (!g) return nullptr;
  auto* scroll = g->GetComponent<ui::ScrollRect>();
  if (!scroll) e = "no scroll view at " + a["path"].dump();
  return scroll;
}

bool MoveContent(ui::ScrollRect& s, const Json& a, std::string& e) {
  if (a.contains("to")) return ScrollTo(s, a["to"], e);
  if (!a.contains("by")) return e = "needs \"by\" [dx, dy] or \"to\"", false;
  Vector2 by;
  if (!DriverArgs::Point(a, "by", by, e)) return false;
  s.ScrollBy(by);
  return true;
}

bool Scroll(const Json& a, std::string& e) {
  ui::ScrollRect* scroll = ScrollView(a, e);
  if (!scroll) return false;
  if (!scroll->gameObject().activeInHierarchy()) return e = a["path"].dump() + " is hidden", false;
  if (!MoveContent(*scroll, a, e)) return false;
  World::Current().Frame();
  return true;
}

Json ScrollPosition(const ui::ScrollRect& s) {
  if (!ScrollsOneWay(s)) return {s.horizontalNormalizedPosition(), s.verticalNormalizedPosition()};
  return s.vertical ? s.verticalNormalizedPosition() : s.horizontalNormalizedPosition();
}

}  // namespace

void Register(ScriptDriver& driver) {
  driver.RegisterAction("drag", Drag);
  driver.RegisterAction("scroll", Scroll);
  driver.RegisterQuery("scroll", [](const Json& a, Json& v, std::string& e) {
    const ui::ScrollRect* scroll = ScrollView(a, e);
    if (scroll) v = ScrollPosition(*scroll);
    return scroll != nullptr;
  });
}

}  // namespace engine::GestureDriverCommands
