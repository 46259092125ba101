/*
 * Checks a layout's JSON and converts it into a tree of LayoutNode values. Parse starts at the
 * root and Node handles one widget: name, type, allowed keys, rect, then the fields of its type,
 * then its children through Node again. Faults do not stop the walk; they gather in errors_ while
 * parsing goes on with defaults, so one run can report many, and Parse throws the partial tree
 * away if there was even one. An At value travels along to say where in the JSON and in the widget
 * tree a fault lies.
 */
#include "ui/LayoutParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine::ui {
namespace {

using nlohmann::json;

// Read in both directions: Node looks up a type by its name, TypeName a name by its type. A new
// type also needs its keys in TypeTakes and its name in the message in Node.
constexpr std::pair<const char*, WidgetType> kTypes[] = {
    {"panel", WidgetType::Panel},   {"image", WidgetType::Image},     {"text", WidgetType::Text},
    {"button", WidgetType::Button}, {"scroll", WidgetType::Scroll},   {"grid", WidgetType::Grid},
    {"hlayout", WidgetType::HLayout}, {"vlayout", WidgetType::VLayout}, {"joystick", WidgetType::Joystick},
    {"empty", WidgetType::Empty}};

// The middle of the middle row is plain "center"; "middle-center" is not accepted.
constexpr std::pair<const char*, TextAlign> kAligns[] = {
    {"upper-left", TextAlign::UpperLeft},   {"upper-center", TextAlign::UpperCenter},
    {"upper-right", TextAlign::UpperRight}, {"middle-left", TextAlign::MiddleLeft},
    {"center", TextAlign::MiddleCenter},    {"middle-right", TextAlign::MiddleRight},
    {"lower-left", TextAlign::LowerLeft},   {"lower-center", TextAlign::LowerCenter},
    {"lower-right", TextAlign::LowerRight}};

struct AnchorPreset {
  const char* name;
  Vector2 min, max;
};
// y grows upwards, so 1 is the top. Equal minimum and maximum pin an axis, different ones stretch
// it: "stretch-top" spans x from 0 to 1 and pins y at 1, which makes the default size 0 by 100 in
// Rect.
constexpr AnchorPreset kAnchors[] = {
    {"center", {.5f, .5f}, {.5f, .5f}},   {"top", {.5f, 1}, {.5f, 1}},         {"bottom", {.5f, 0}, {.5f, 0}},
    {"left", {0, .5f}, {0, .5f}},         {"right", {1, .5f}, {1, .5f}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},        {"bottom-left", {0, 0}, {0, 0}},     {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},          {"stretch-top", {0, 1}, {1, 1}},     {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},     {"stretch-right", {1, 0}, {1, 1}},   {"stretch-h", {0, .5f}, {1, .5f}},
    {"stretch-v", {.5f, 0}, {.5f, 1}}};

constexpr std::pair<const char*, FillMethod> kFills[] = {
    {"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial360", FillMethod::Radial360}};

constexpr std::array kCommonKeys = {"name", "type", "rect", "active", "children"};
constexpr std::array kGraphicKeys = {"sprite", "color", "raycast", "nativeSize", "preserveAspect", "fill"};
constexpr std::array kTextKeys = {"text", "fontSize", "align", "color", "wrap", "overflow", "raycast"};

template <size_t N>
bool In(const std::array<const char*, N>& keys, std::string_view key) {
  return std::any_of(keys.begin(), keys.end(), [key](const char* k) { return key == k; });
}

// Containers count too: a panel, scroll or grid may carry a sprite or colour of its own.
bool HasGraphic(WidgetType t) { return t != WidgetType::Text && t != WidgetType::Empty; }

// The one list of what each type accepts. A key that some reader below handles but that is not
// allowed here is reported as a fault, so a new field has to be added in both places. Text leaves
// early because it has its own key set and none of the picture keys.
bool TypeTakes(WidgetType t, std::string_view key) {
  if (In(kCommonKeys, key)) return true;
  if (t == WidgetType::Text) return In(kTextKeys, key);
  if (HasGraphic(t) && In(kGraphicKeys, key)) return true;
  switch (t) {
    case WidgetType::Button: return key == "interactable";
    case WidgetType::Scroll: return key == "horizontal" || key == "vertical";
    case WidgetType::Grid:
      return key == "cellSize" || key == "spacing" || key == "columns" || key == "padding" || key == "childAlign";
    case WidgetType::HLayout:
    case WidgetType::VLayout: return key == "spacing" || key == "padding" || key == "childAlign";
    case WidgetType::Joystick: return key == "radius" || key == "deadZone";
    default: return false;
  }
}

const char* TypeName(WidgetType t) {
  for (const auto& [name, type] : kTypes)
    if (type == t) return name;
  return "?";
}

std::optional<Color> ParseColor(const std::string& s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  // Checked before converting because strtol would accept a sign or leading space and stop quietly
  // at a bad digit. The unsigned char matters: isxdigit is undefined for negative values.
  if (!std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); })) return std::nullopt;
  // Two hex digits become 0 to 1: "#FF8000" gives 1, 128/255 or about 0.502, and 0, with alpha 1
  // since no fourth pair is given.
  auto channel = [&s](size_t i) { return static_cast<float>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255; };
  return Color{channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
}

bool IsUnit(Vector2 v) { return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1; }

}  // namespace

void LayoutParser::Fault(const At& at, std::string_view message) {
  // The root's pointer is empty and is shown as "/".
  errors_.push_back(source_ + ": " + (at.pointer.empty() ? "/" : at.pointer) + " (" + at.widget + "): " +
                    std::string(message));
}

std::optional<LayoutNode> LayoutParser::Parse(const json& layout) {
  // Lets one parser be used for several layouts without carrying faults over.
  errors_.clear();
  LayoutNode root = Node(layout, At{"", ""});
  if (!errors_.empty()) return std::nullopt;
  return root;
}

// Returns a node even after a fault, possibly half filled. That is acceptable only because Parse
// discards the whole tree once a fault is recorded.
LayoutNode LayoutParser::Node(const json& j, const At& where) {
  LayoutNode n;
  if (!j.is_object()) {
    Fault(where, "expected a widget object");
    return n;
  }
  At at = where;
  const auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
    // at.widget still names the parent here, as this widget has no usable name yet.
    Fault(at.Key("name"), "every widget needs a name");
  } else if (name->get<std::string>().find('/') != std::string::npos) {
    // The slash separates the steps of a widget path, so a name holding one could not be told from
    // two levels.
    Fault(at.Key("name"), "a name cannot hold \"/\"");
  } else {
    n.name = name->get<std::string>();
  }
  // From here on faults name this widget: "Coin" inside "Root/TopBar" becomes "Root/TopBar/Coin".
  at.widget = where.widget.empty() ? n.name : where.widget + "/" + n.name;
  const auto type = j.find("type");
  const auto known = std::find_if(std::begin(kTypes), std::end(kTypes), [&](const auto& t) {
    return type != j.end() && type->is_string() && type->get<std::string>() == t.first;
  });
  if (known == std::end(kTypes)) {
    Fault(at.Key("type"), "type must be one of panel, image, text, button, scroll, grid, hlayout, vlayout, joystick, empty");
    // Without a type there is no telling which keys are allowed, so the rest of this widget and
    // its children go unchecked until the type is valid.
    return n;
  }
  n.type = known->second;
  CheckKeys(j, n.type, at);
  Rect(j, n, at);
  Read(j, "active", n.active, at);
  if (n.type == WidgetType::Text) TextFields(j, n, at);
  if (HasGraphic(n.type)) Graphic(j, n, at);
  TypeFields(j, n, at);
  Children(j, n, at);
  return n;
}

void LayoutParser::CheckKeys(const json& j, WidgetType type, const At& at) {
  for (const auto& [key, value] : j.items())
    if (!TypeTakes(type, key)) Fault(at.Key(key), "a " + std::string(TypeName(type)) + " has no \"" + key + "\"");
}

void LayoutParser::Rect(const json& j, LayoutNode& n, const At& where) {
  const auto rect = j.find("rect");
  // With no rect the LayoutNode defaults stand: pinned to the parent's centre, 100 by 100.
  if (rect == j.end()) return;
  const At at = where.Key("rect");
  if (!rect->is_object()) return Fault(at, "expected an object of anchors, pivot, pos and size");
  for (const auto& [key, value] : rect->items())
    if (key != "anchors" && key != "pivot" && key != "pos" && key != "size") Fault(at.Key(key), "unknown rect key");
  if (const auto a = rect->find("anchors"); a != rect->end()) {
    const At aat = at.Key("anchors");
    if (a->is_string()) {
      const auto preset = std::find_if(std::begin(kAnchors), std::end(kAnchors),
                                       [&](const AnchorPreset& p) { return a->get<std::string>() == p.name; });
      if (preset == std::end(kAnchors)) Fault(aat, "unknown anchor preset \"" + a->get<std::string>() + "\"");
      else n.anchorMin = preset->min, n.anchorMax = preset->max;
    } else if (a->is_array() && (a->size() == 2 || a->size() == 4) &&
               std::all_of(a->begin(), a->end(), [](const json& v) { return v.is_number(); })) {
      const auto f = [&](size_t i) { return (*a)[i].get<float>(); };
      // Two numbers pin both axes to a point: [0.5, 1] means the same as [0.5, 1, 0.5, 1].
      const Vector2 min{f(0), f(1)}, max = a->size() == 4 ? Vector2{f(2), f(3)} : min;
      if (!IsUnit(min) || !IsUnit(max) || min.x > max.x || min.y > max.y)
        Fault(aat, "anchors lie in 0 ... 1 with the minimum first");
      else n.anchorMin = min, n.anchorMax = max;
    } else {
      Fault(aat, "expected a preset name, [x, y] or [minX, minY, maxX, maxY]");
    }
  }
  // A stretched axis fills its span by default; a pinned one is 100 long.
  n.size = {n.anchorMin.x != n.anchorMax.x ? 0.0f : 100.0f, n.anchorMin.y != n.anchorMax.y ? 0.0f : 100.0f};
  // Size must be read after the default above, which depends on the anchors, so that a given size
  // replaces it.
  Read(*rect, "pivot", n.pivot, at);
  Read(*rect, "pos", n.pos, at);
  Read(*rect, "size", n.size, at);
}

void LayoutParser::Graphic(const json& j, LayoutNode& n, const At& at) {
  Read(j, "sprite", n.sprite, at);
  if (const auto c = j.find("color"); c != j.end()) {
    // The colour stays optional so that the loader can tell "none given" from a given white: a
    // colour without a sprite draws a rectangle. An unreadable one also ends up empty, hence the
    // fault.
    n.color = c->is_string() ? ParseColor(c->get<std::string>()) : std::nullopt;
    if (!n.color) Fault(at.Key("color"), "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
  }
  bool raycast = true;
  // Set only when the key is present; an empty value leaves the choice to the loader.
  if (j.contains("raycast")) {
    Read(j, "raycast", raycast, at);
    n.raycast = raycast;
  }
  Read(j, "nativeSize", n.nativeSize, at);
  Read(j, "preserveAspect", n.preserveAspect, at);
  // Tested after both keys are read, so their order in the JSON does not matter.
  if (n.nativeSize && n.sprite.empty()) Fault(at.Key("nativeSize"), "a native size needs a sprite");
  Fill(j, n, at);
}

void LayoutParser::Fill(const json& j, LayoutNode& n, const At& where) {
  const auto fill = j.find("fill");
  if (fill == j.end()) return;
  const At at = where.Key("fill");
  if (!fill->is_object()) return Fault(at, "expected an object of method, origin, amount and clockwise");
  for (const auto& [key, value] : fill->items())
    if (key != "method" && key != "origin" && key != "amount" && key != "clockwise") Fault(at.Key(key), "unknown fill key");
  // Stays empty when the key is missing and then matches no entry, so a fill without a method is a
  // fault. A method that is not a string is reported twice, by Read and by the lookup.
  std::string method;
  Read(*fill, "method", method, at);
  const auto known = std::find_if(std::begin(kFills), std::end(kFills), [&](const auto& f) { return method == f.first; });
  if (known == std::end(kFills)) Fault(at.Key("method"), "method must be horizontal, vertical or radial360");
  else n.fillMethod = known->second;
  Read(*fill, "origin", n.fillOrigin, at, 0, 3);
  Read(*fill, "amount", n.fillAmount, at, 0, 1);
  Read(*fill, "clockwise", n.fillClockwise, at);
}

void LayoutParser::TextFields(const json& j, LayoutNode& n, const At& at) {
  Read(j, "text", n.text, at);
  Read(j, "fontSize", n.fontSize, at, 1, 500);
  ReadAlign(j, "align", n.align, at);
  Read(j, "wrap", n.wrap, at);
  if (const auto c = j.find("color"); c != j.end()) {
    n.color = c->is_string() ? ParseColor(c->get<std::string>()) : std::nullopt;
    if (!n.color) Fault(at.Key("color"), "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
  }
  // A missing key means truncate, the same as the default in LayoutNode.
  std::string overflow = "truncate";
  Read(j, "overflow", overflow, at);
  if (overflow != "truncate" && overflow != "overflow") Fault(at.Key("overflow"), "overflow is truncate or overflow");
  n.truncate = overflow == "truncate";
  if (j.contains("raycast")) {
    // This starting value never reaches a built widget: Read either replaces it or records a
    // fault.
    bool raycast = false;
    Read(j, "raycast", raycast, at);
    n.raycast = raycast;
  }
}

// The first reads need no test of the type: CheckKeys has already faulted these keys on types that
// do not take them, and an absent key changes nothing. Spacing does need one, as it is two numbers
// for a grid and a single number for a row or column.
void LayoutParser::TypeFields(const json& j, LayoutNode& n, const At& at) {
  Read(j, "interactable", n.interactable, at);
  Read(j, "horizontal", n.horizontal, at);
  Read(j, "vertical", n.vertical, at);
  Read(j, "radius", n.radius, at, 0, 10000);
  Read(j, "deadZone", n.deadZone, at, 0, 1);
  if (n.type == WidgetType::Grid) {
    Read(j, "cellSize", n.cellSize, at);
    Read(j, "spacing", n.cellSpacing, at);
    // Zero, meaning as many as fit, can only be had by leaving the key out; writing 0 is a fault.
    Read(j, "columns", n.columns, at, 1, 1000);
  } else if (n.type == WidgetType::HLayout || n.type == WidgetType::VLayout) {
    // Negative spacing is allowed and makes neighbours overlap.
    Read(j, "spacing", n.spacing, at, -10000, 10000);
  } else {
    return;
  }
  ReadPadding(j, n.padding, at);
  ReadAlign(j, "childAlign", n.childAlign, at);
}

void LayoutParser::Children(const json& j, LayoutNode& n, const At& where) {
  const auto children = j.find("children");
  if (children != j.end()) {
    const At at = where.Key("children");
    if (!children->is_array()) {
      Fault(at, "expected an array of widgets");
    } else {
      for (size_t i = 0; i < children->size(); ++i) {
        LayoutNode child = Node((*children)[i], at.Key(std::to_string(i)));
        // Compares with earlier siblings only, so three children named "Item" give two faults, at
        // indexes 1 and 2. Nameless ones are left out, having been faulted already.
        const bool twin = std::any_of(n.children.begin(), n.children.end(),
                                      [&](const LayoutNode& c) { return !c.name.empty() && c.name == child.name; });
        if (twin)
          Fault({at.pointer + "/" + std::to_string(i), at.widget + "/" + child.name},
                "a second child named \"" + child.name + "\": paths must be unique");
        n.children.push_back(std::move(child));
      }
    }
  }
  // Outside the block above so that a scroll with no children key at all is caught too. Only
  // direct children count, and the loader relies on this when it wires the content.
  if (n.type == WidgetType::Scroll &&
      std::none_of(n.children.begin(), n.children.end(), [](const LayoutNode& c) { return c.name == "Content"; }))
    Fault(where, "a scroll needs a child named \"Content\"");
}

// All the Read overloads follow one contract: a missing key leaves the default in out, and a value
// of the wrong kind records a fault and leaves out untouched.
void LayoutParser::Read(const json& j, std::string_view key, bool& out, const At& at) {
  const auto v = j.find(key);
  if (v == j.end()) return;
  if (v->is_boolean()) out = v->get<bool>();
  else Fault(at.Key(key), "expected true or false");
}

void LayoutParser::Read(const json& j, std::string_view key, std::string& out, const At& at) {
  const auto v = j.find(key);
  if (v == j.end()) return;
  if (v->is_string()) out = v->get<std::string>();
  else Fault(at.Key(key), "expected a string");
}

void LayoutParser::Read(const json& j, std::string_view key, float& out, const At& at, float lo, float hi) {
  const auto v = j.find(key);
  if (v == j.end()) return;
  // Both bounds are included, and the test is made in double before narrowing to float. Whole
  // numbers are accepted as well.
  if (v->is_number() && v->get<double>() >= lo && v->get<double>() <= hi) out = v->get<float>();
  else Fault(at.Key(key), "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
}

void LayoutParser::Read(const json& j, std::string_view key, int& out, const At& at, int lo, int hi) {
  const auto v = j.find(key);
  if (v == j.end()) return;
  // Read as long long first, so a value too large for int fails the range test instead of wrapping
  // into it. 2.0 is a fault, since the JSON library keeps it as a floating-point number.
  if (v->is_number_integer() && v->get<long long>() >= lo && v->get<long long>() <= hi) out = v->get<int>();
  else Fault(at.Key(key), "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
}

void LayoutParser::Read(const json& j, std::string_view key, Vector2& out, const At& at) {
  const auto v = j.find(key);
  if (v == j.end()) return;
  if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
  else Fault(at.Key(key), "expected two numbers");
}

void LayoutParser::ReadAlign(const json& j, std::string_view key, TextAlign& out, const At& at) {
  std::string name;
  // A missing key has to return here: the empty name would match no entry and be reported as a
  // fault. A value that is not a string does go on, and so gives two faults.
  if (!j.contains(key)) return;
  Read(j, key, name, at);
  const auto known = std::find_if(std::begin(kAligns), std::end(kAligns), [&](const auto& a) { return name == a.first; });
  if (known == std::end(kAligns))
    Fault(at.Key(key), "alignment is upper-, middle- or lower- with left, center or right, or center");
  else out = known->second;
}

void LayoutParser::ReadPadding(const json& j, Padding& out, const At& at) {
  const auto v = j.find("padding");
  if (v == j.end()) return;
  if (v->is_number()) {
    const float p = v->get<float>();
    // One number pads all four sides alike: 12 gives 12 each.
    out = {p, p, p, p};
  } else if (v->is_array() && v->size() == 4 &&
             std::all_of(v->begin(), v->end(), [](const json& x) { return x.is_number(); })) {
    // The order is that of the Padding fields: [8, 8, 4, 0] pads 8 left and right, 4 at the top
    // and nothing at the bottom.
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
  } else {
    Fault(at.Key("padding"), "expected a number or [left, right, top, bottom]");
  }
}

}  // namespace engine::ui
