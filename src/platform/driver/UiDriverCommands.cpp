/*
 * Lets a script work the UI as a player would and read back what it shows. Most commands find
 * their widget with WidgetPath::Require, which supplies the error for a missing one, and then act
 * through the pointer functions or read a component. Tap and Stick run one frame themselves, so
 * the next line already sees the effect. Commands for the host and the audio are added only when
 * Register receives those objects, which must outlive the driver because the commands keep plain
 * pointers to them.
 */
#include "driver/UiDriverCommands.h"

#include <algorithm>
#include <string>

#include "audio/HeadlessAudio.h"
#include "driver/DriverArgs.h"
#include "driver/GestureDriverCommands.h"
#include "driver/ScriptDriver.h"
#include "driver/WidgetPath.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "host/HeadlessHostBridge.h"
#include "input/Input.h"
#include "render/TextRenderer.h"
#include "ui/Image.h"
#include "ui/Joystick.h"
#include "ui/PointerActions.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace engine::UiDriverCommands {
namespace {

using Json = nlohmann::json;

// At the centre, or with "point" at a fraction of the rectangle ([0, 0] its
// bottom-left corner, [1, 1] its top-right).
bool Tap(const Json& a, std::string& e) {
  GameObject* g = WidgetPath::Require(a, e);
  if (!g) return false;
  Vector2 point = ui::CenterOf(*g);
  if (a.contains("point")) {
    // The variable holds the fraction only until the next line turns it into a place on the
    // widget.
    if (!DriverArgs::Point(a, "point", point, e)) return false;
    point = ui::PointIn(*g, point);
  }
  if (!ui::TapAt(*g, point))
    return e = a["path"].dump() + " cannot be tapped there (hidden, covered or not a target)", false;
  World::Current().Frame();  // the UI delivers the tap in the next frame
  return true;
}

// A radius set on the stick wins; otherwise it is half the shorter side of the rectangle. A stick
// of 300 by 200 gives 100, and so does one without a rectangle, through the assumed 200 by 200.
float StickRadius(ui::Joystick& stick) {
  if (stick.radius > 0) return stick.radius;
  const auto* rect = stick.gameObject().GetComponent<ui::RectTransform>();
  const Vector2 size = rect ? rect->size() : Vector2{200, 200};
  return std::min(size.x, size.y) / 2;
}

bool Stick(const Json& a, std::string& e) {
  GameObject* g = WidgetPath::Require(a, e);
  if (!g) return false;
  auto* stick = g->GetComponent<ui::Joystick>();
  if (!stick) return e = "no stick at " + a["path"].dump(), false;
  std::string action;
  double x = 0, y = 0;
  if (!DriverArgs::Text(a, "action", action, e) || !DriverArgs::OptionalNumber(a, "x", x, e) ||
      !DriverArgs::OptionalNumber(a, "y", y, e))
    return false;
  const Vector2 centre = ui::CenterOf(*g);
  const Vector2 reading{static_cast<float>(x), static_cast<float>(y)};
  // The three actions must use the same pointer number, or a drag or release would not belong to
  // the press before it. It differs from kDriverPointer, so the stick has a pointer apart from
  // that one.
  const int pointer = ui::kDriverPointer + 1;
  // "x" and "y" count only for a drag, as fractions of the radius from the centre: with radius
  // 100, "x" 0.5 and "y" 0 drag to 50 units right of it. A press and a release happen at the
  // centre.
  if (action == "press") ui::PressAt(centre, pointer);
  else if (action == "drag") ui::DragTo(centre + reading * StickRadius(*stick), pointer);
  else if (action == "release") ui::ReleaseAt(centre, pointer);
  else return e = "a stick action is press, drag or release", false;
  World::Current().Frame();
  return true;
}

bool Key(const Json& a, std::string& e) {
  std::string key;
  bool down = true;
  if (!DriverArgs::Text(a, "key", key, e) || !DriverArgs::OptionalBool(a, "down", down, e)) return false;
  if (key.empty()) return e = "needs a \"key\"", false;
  // No frame is run here, unlike in Tap and Stick, so several keys can change before the same
  // frame; the script runs the frames itself. Releasing takes a line with "down" false, since it
  // defaults to true.
  Input::SetKey(key, down);
  return true;
}

// A UI text, or else a world text (a hint over the player), on g or below it.
const std::string* TextOf(GameObject& g) {
  // The object itself is searched before its children, and both before any world text. The pointer
  // returned leads into the component, so it must be used while that lives; ReadText copies the
  // text at once.
  auto* text = g.GetComponent<ui::Text>();
  if (!text) text = g.GetComponentInChildren<ui::Text>(true);
  if (text) return &text->text;
  auto* world = g.GetComponent<TextRenderer>();
  if (!world) world = g.GetComponentInChildren<TextRenderer>(true);
  return world ? &world->text : nullptr;
}

bool ReadText(const Json& a, Json& v, std::string& e) {
  GameObject* g = WidgetPath::Require(a, e);
  if (!g) return false;
  const std::string* text = TextOf(*g);
  if (!text) return e = "no text at " + a["path"].dump(), false;
  v = *text;
  return true;
}

// The rectangle as drawn, scale included, in canvas units.
bool ReadRect(const Json& a, Json& v, std::string& e) {
  const GameObject* g = WidgetPath::Require(a, e);
  if (!g) return false;
  const auto* rt = g->GetComponent<ui::RectTransform>();
  if (!rt) return e = "no UI rectangle at " + a["path"].dump(), false;
  const Rect r = rt->worldRect();
  v = {{"x", r.min.x}, {"y", r.min.y}, {"width", r.size().x}, {"height", r.size().y}};
  return true;
}

// The widget's own picture: its image's sprite path (null without one), or its fill.
template <class Part>
ScriptDriver::Query ImageRead(Part part) {
  // The part to read is captured by value, because the query is called long after this function
  // has returned.
  return [part](const Json& a, Json& v, std::string& e) {
    const GameObject* g = WidgetPath::Require(a, e);
    if (!g) return false;
    const auto* image = g->GetComponent<ui::Image>();
    if (!image) return e = "no image at " + a["path"].dump(), false;
    v = part(*image);
    return true;
  };
}

// An image without a sprite reads as null, while a widget without an image is an error in
// ImageRead.
Json PictureOf(const ui::Image& image) { return image.sprite ? Json(image.sprite->path) : Json(); }
Json FillOf(const ui::Image& image) { return image.fillAmount(); }

void RegisterWidgetReads(ScriptDriver& driver) {
  driver.RegisterQuery("text", ReadText);
  driver.RegisterQuery("visible", [](const Json& a, Json& v, std::string& e) {
    std::string path;
    if (!DriverArgs::Text(a, "path", path, e)) return false;
    // Find is used here and not Require, so a widget that does not exist reads as false and a
    // script can assert that it is gone.
    const GameObject* g = WidgetPath::Find(path);
    v = g != nullptr && g->activeInHierarchy();
    return true;
  });
  driver.RegisterQuery("rect", ReadRect);
  driver.RegisterQuery("picture", ImageRead(PictureOf));
  driver.RegisterQuery("fill", ImageRead(FillOf));
}

}  // namespace

void Register(ScriptDriver& driver, HeadlessHostBridge* host, HeadlessAudio* audio) {
  driver.RegisterAction("tap", Tap);
  driver.RegisterAction("stick", Stick);
  driver.RegisterAction("key", Key);
  GestureDriverCommands::Register(driver);
  RegisterWidgetReads(driver);
  // Without a host these names stay unregistered, and a script line that uses them fails as
  // unknown.
  if (host) {
    driver.RegisterAction("advert", [host](const Json& a, std::string& e) {
      bool grant = false, hold = false;
      if (!DriverArgs::OptionalBool(a, "grant", grant, e) || !DriverArgs::OptionalBool(a, "hold", hold, e)) return false;
      // "hold" takes precedence: when it is true, "grant" is ignored. With neither given, the
      // queued answer is false.
      if (hold) host->HoldNextAdvert();
      else host->QueueAdvertAnswer(grant);
      return true;
    });
    driver.RegisterQuery("hostCodes", [host](const Json&, Json& v, std::string&) {
      v = host->stateCodes();
      return true;
    });
  }
  if (audio) {
    // The clips started on a source (or one-shot) so far, in order.
    driver.RegisterQuery("played", [audio](const Json& a, Json& v, std::string& e) {
      std::string source;
      if (!DriverArgs::OptionalText(a, "source", source, e)) return false;
      // Starts as a list, so that nothing played reads as [] and can still be counted; a null
      // could not.
      v = Json::array();
      for (const AudioEvent& ev : audio->events())
        if (ev.kind != AudioEventKind::Stop && (source.empty() || ev.sourceName == source)) v.push_back(ev.clip);
      return true;
    });
  }
}

}  // namespace engine::UiDriverCommands
