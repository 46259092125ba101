#include "driver/UiDriverCommands.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "audio/HeadlessAudio.h"
#include "driver/ScriptDriver.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "host/HeadlessHostBridge.h"
#include "input/Input.h"
#include "render/TextRenderer.h"
#include "ui/Joystick.h"
#include "ui/PointerActions.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace engine::UiDriverCommands {
namespace {

using Json = nlohmann::json;

// A child by its place ("#0" is the first), or by its name.
GameObject* Step(GameObject* node, std::string_view segment) {
  if (segment.size() < 2 || segment[0] != '#') return node->FindChild(segment);
  size_t index = 0;
  for (char c : segment.substr(1)) {
    if (c < '0' || c > '9') return nullptr;
    index = index * 10 + static_cast<size_t>(c - '0');
  }
  return node->GetChild(index);
}

// The object at path. A segment "#N" stands for the N-th child (from 0), for
// lists whose entries are named after what they show: "Content/#0".
GameObject* FindWidget(std::string_view path) {
  const size_t place = path.find("/#");
  if (place == std::string_view::npos) return GameObject::FindGlobal(path, true);
  GameObject* node = GameObject::FindGlobal(path.substr(0, place), true);
  std::string_view rest = path.substr(place + 1);
  while (node && !rest.empty()) {
    const size_t slash = rest.find('/');
    node = Step(node, rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return node;
}

GameObject* Widget(const Json& a, std::string& e) {
  const std::string path = a.value("path", "");
  GameObject* g = FindWidget(path);
  if (!g) e = "no object at \"" + path + "\"";
  return g;
}

bool Tap(const Json& a, std::string& e) {
  GameObject* g = Widget(a, e);
  if (!g) return false;
  if (!ui::Tap(*g)) return e = "\"" + a.value("path", "") + "\" cannot be tapped (hidden, covered or not a target)", false;
  World::Current().Frame();  // the UI delivers the tap in the next frame
  return true;
}

float StickRadius(ui::Joystick& stick) {
  if (stick.radius > 0) return stick.radius;
  const auto* rect = stick.gameObject().GetComponent<ui::RectTransform>();
  const Vector2 size = rect ? rect->size() : Vector2{200, 200};
  return std::min(size.x, size.y) / 2;
}

bool Stick(const Json& a, std::string& e) {
  GameObject* g = Widget(a, e);
  if (!g) return false;
  auto* stick = g->GetComponent<ui::Joystick>();
  if (!stick) return e = "no stick at \"" + a.value("path", "") + "\"", false;
  const std::string action = a.value("action", "");
  const Vector2 centre = ui::CenterOf(*g);
  const Vector2 reading{a.value("x", 0.0f), a.value("y", 0.0f)};
  const int pointer = ui::kDriverPointer + 1;
  if (action == "press") ui::PressAt(centre, pointer);
  else if (action == "drag") ui::DragTo(centre + reading * StickRadius(*stick), pointer);
  else if (action == "release") ui::ReleaseAt(centre, pointer);
  else return e = "a stick action is press, drag or release", false;
  World::Current().Frame();
  return true;
}

bool Key(const Json& a, std::string& e) {
  const std::string key = a.value("key", "");
  if (key.empty()) return e = "needs a \"key\"", false;
  Input::SetKey(key, a.value("down", true));
  return true;
}

// A UI text, or else a world text (a hint over the player), on g or below it.
const std::string* TextOf(GameObject& g) {
  auto* text = g.GetComponent<ui::Text>();
  if (!text) text = g.GetComponentInChildren<ui::Text>(true);
  if (text) return &text->text;
  auto* world = g.GetComponent<TextRenderer>();
  if (!world) world = g.GetComponentInChildren<TextRenderer>(true);
  return world ? &world->text : nullptr;
}

}  // namespace

void Register(ScriptDriver& driver, HeadlessHostBridge* host, HeadlessAudio* audio) {
  driver.RegisterAction("tap", Tap);
  driver.RegisterAction("stick", Stick);
  driver.RegisterAction("key", Key);
  driver.RegisterQuery("text", [](const Json& a, Json& v, std::string& e) {
    GameObject* g = Widget(a, e);
    if (!g) return false;
    const std::string* text = TextOf(*g);
    if (!text) return e = "no text at \"" + a.value("path", "") + "\"", false;
    v = *text;
    return true;
  });
  driver.RegisterQuery("visible", [](const Json& a, Json& v, std::string&) {
    GameObject* g = FindWidget(a.value("path", ""));
    v = g != nullptr && g->activeInHierarchy();
    return true;
  });
  if (host) {
    driver.RegisterAction("advert", [host](const Json& a, std::string&) {
      host->QueueAdvertAnswer(a.value("grant", false));
      return true;
    });
    driver.RegisterQuery("hostCodes", [host](const Json&, Json& v, std::string&) {
      v = host->stateCodes();
      return true;
    });
  }
  if (audio) {
    // The clips started on a source (or one-shot) so far, in order.
    driver.RegisterQuery("played", [audio](const Json& a, Json& v, std::string&) {
      const std::string source = a.value("source", "");
      v = Json::array();
      for (const AudioEvent& ev : audio->events())
        if (ev.kind != AudioEventKind::Stop && (source.empty() || ev.sourceName == source)) v.push_back(ev.clip);
      return true;
    });
  }
}

}  // namespace engine::UiDriverCommands
