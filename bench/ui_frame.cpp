// What an unchanged UI frame costs: a canvas of about 200 widgets (50 texts) in
// the shape of the inventory screen, walked for drawing every frame. The budget
// is no heap allocation per frame; the time is the UI's share of a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "input/Input.h"
#include "support/CountingAllocator.h"
#include "ui/Button.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/Joystick.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UiObject.h"
#include "ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Every picture shares one sprite record, as icons of one atlas would.
Image* Picture(GameObject* g) {
  static const auto sprite = std::make_shared<const Sprite>(Sprite{"bench/icon", "", 128, 128, false, {}, {}});
  auto* image = g->AddComponent<Image>();
  image->sprite = sprite;
  return image;
}

GameObject* Widget(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* g = CreateUiObject(name, parent);
  auto* rt = g->GetComponent<RectTransform>();
  rt->SetAnchors(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return g;
}

Text* Caption(GameObject* parent, const std::string& text) {
  GameObject* g = CreateUiObject("Text", parent);
  g->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
  g->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
  auto* t = g->AddComponent<Text>();
  t->text = text;
  return t;
}

// A background with its title, a scrolling grid of 40 entries (picture, icon,
// name), 6 slot buttons with captions, a row of 8 ammunition counters and 2
// sticks with knobs: 198 widgets, 55 of them texts (the rows scrolled out of
// the viewport are clipped away and not drawn).
void BuildInventory(GameObject* canvas) {
  GameObject* panel = Widget("BackPackPanel", canvas, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  auto* background = panel->AddComponent<Image>();
  background->color = {0.1f, 0.1f, 0.1f, 0.7f};
  background->colorRect = true;
  Caption(Widget("Title", panel, {0.5f, 1}, {0, -60}, {600, 80}), "仓库")->fontSize = 48;

  GameObject* view = Widget("List", panel, {0.5f, 0.5f}, {300, -60}, {900, 800});
  view->AddComponent<Image>()->color = Color::Clear();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetViewport(view->GetComponent<RectTransform>());
  GameObject* content = Widget("Content", view, {0.5f, 1}, {0, -650}, {900, 1300});
  scroll->content = content->GetComponent<RectTransform>();
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {200, 240};
  grid->spacing = {20, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  for (int i = 0; i < 40; ++i) {
    GameObject* entry = CreateUiObject("PropItem" + std::to_string(i), content);
    Picture(entry);
    entry->AddComponent<Button>();
    GameObject* icon = Widget("Icon", entry, {0.5f, 0.6f}, {0, 0}, {160, 120});
    Picture(icon)->preserveAspect = true;
    Caption(Widget("Name", entry, {0.5f, 0}, {0, 30}, {200, 50}), "突击步枪 " + std::to_string(i));
  }

  const char* slots[] = {"MainWeapon", "SupWeapon", "HandGun", "BodyArmor", "HeadArmor", "Knife"};
  for (int i = 0; i < 6; ++i) {
    GameObject* slot = Widget(slots[i], panel, {0, 1}, {250, -200.0f - i * 140}, {366, 120});
    Picture(slot);
    slot->AddComponent<Button>();
    Caption(slot, slots[i]);
  }

  GameObject* row = Widget("Ammo", panel, {0.5f, 0}, {0, 60}, {1600, 100});
  row->AddComponent<HorizontalLayoutGroup>()->spacing = 20;
  for (int i = 0; i < 8; ++i) {
    GameObject* icon = Widget("Ammo" + std::to_string(i), row, {0.5f, 0.5f}, {0, 0}, {180, 100});
    Picture(icon);
    Caption(icon, std::to_string(30 * i) + "/120");
  }

  for (const char* name : {"MoveJoy", "ShotJoy"}) {
    GameObject* stick = Widget(name, panel, {0, 0}, {300, 300}, {300, 300});
    Picture(stick);
    auto* joy = stick->AddComponent<Joystick>();
    GameObject* knob = Widget("Handle", stick, {0.5f, 0.5f}, {0, 0}, {120, 120});
    Picture(knob);
    joy->handle = knob->GetComponent<RectTransform>();
  }
}

size_t CountTree(const GameObject& g) {
  size_t n = 1;
  for (size_t i = 0; i < g.childCount(); ++i) n += CountTree(*g.GetChild(i));
  return n;
}

// Runs frames of the world; a pointer hovering back and forth when moving.
void RunUiFrames(benchmark::State& state, bool moving) {
  World world;
  Input::Reset();
  GameObject* canvas = CreateCanvas();
  BuildInventory(canvas);
  UiSystem& ui = UiSystem::Get();
  auto frame = [&](long long i) {
    if (moving) Input::PushPointer({PointerEvent::Type::Move, 0, {800.0f + static_cast<float>(i % 400), 500}});
    world.Frame();
  };
  for (int i = 0; i < 600; ++i) frame(i);  // warm: every list at its size, every hover chain grown
  bench::AllocationCounter::Reset();
  long long frames = 0;
  for (auto _ : state) frame(frames++);
  const double allocations = static_cast<double>(bench::AllocationCounter::Count());
  state.counters["allocs_per_frame"] = frames ? allocations / static_cast<double>(frames) : 0;
  state.counters["widgets"] = static_cast<double>(CountTree(*canvas) - 1);
  state.counters["quads"] = static_cast<double>(ui.drawList().quads.size());
  state.counters["texts"] = static_cast<double>(ui.drawList().texts.size());
  if (allocations > 0) state.SkipWithError("an unchanged UI frame allocated");
}

void BM_UnchangedUiFrame(benchmark::State& state) { RunUiFrames(state, false); }
BENCHMARK(BM_UnchangedUiFrame)->Unit(benchmark::kMicrosecond);

// The same with the mouse moving over the widgets every frame: hit tests,
// enter and exit.
void BM_UiFrameWithHover(benchmark::State& state) { RunUiFrames(state, true); }
BENCHMARK(BM_UiFrameWithHover)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
