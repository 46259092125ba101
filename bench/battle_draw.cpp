// What drawing a battle frame costs the desktop renderer (SDL's software
// renderer on the dummy video driver, 1280 x 720): a tiled floor and 36 tiled
// walls, 30 fighters with bodies, guns and HP bars, 300 bullets, world texts
// over them and 40 HUD texts. The budget is no heap allocation per frame once
// the textures and texts are made. SDL's own allocations count too: its
// software renderer allocates in every scaled picture copy (about 3.5 each),
// so the texts-only case shows our part of the frame, which makes none.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/Renderer.h"
#include "render/DrawList.h"
#include "resources/Resources.h"
#include "support/CountingAllocator.h"
#include "support/SoftwareWindow.h"

namespace {

using namespace engine;

struct Scene {
  std::vector<std::shared_ptr<const Sprite>> pictures;  // kept alive while the list points at them
  std::vector<std::string> strings;
  DrawList list;

  const Sprite* Picture(const char* path) {
    pictures.push_back(Resources::LoadSprite(path));
    return pictures.back().get();
  }
  void Quad(const Sprite* s, Vector2 at, Vector2 size, Vector2 tile = {}, float turn = 0) {
    DrawQuad q;
    q.sprite = s;
    q.center = at;
    q.size = size;
    q.tile = tile;
    q.rotationDeg = turn;
    list.Add(DrawList::Layer::World, q);
  }
  void Text(DrawList::Layer layer, size_t index, Rect rect, float size) {
    DrawText t;
    t.text = &strings[index];
    t.rect = rect;
    t.fontSize = size;
    t.wrap = layer == DrawList::Layer::Canvas;
    list.Add(layer, t);
  }
};

void AddPictures(Scene& s) {
  s.Quad(s.Picture("Tiles/草地"), {32, 20}, {64, 40}, {3, 3});
  const Sprite* wall = s.Picture("Tiles/墙壁");
  for (int i = 0; i < 36; ++i) s.Quad(wall, {2.0f + 1.7f * i, 20.0f + (i % 5) * 2 - 4}, {1, 6}, {1, 1});
  const Sprite* dog = s.Picture("DogSkin/修狗");
  const Sprite* gun = s.Picture("物品Icon/默认/无武器");
  const Sprite* bar = s.Picture("UI/血条/红色");
  for (int i = 0; i < 30; ++i) {
    const Vector2 at{22.0f + (i % 10) * 2.0f, 16.0f + (i / 10) * 3.0f};
    s.Quad(dog, at, {1, 1});
    s.Quad(gun, at + Vector2{0.6f, 0}, {1.2f, 0.45f}, {}, 15.0f * (i % 7));
    s.Quad(bar, at + Vector2{0, 0.75f}, {1, 0.12f});
  }
  const Sprite* bullet = s.Picture("Sprites/子弹/子弹");
  for (int i = 0; i < 300; ++i)
    s.Quad(bullet, {20.0f + (i % 30) * 0.8f, 14.0f + (i / 30) * 1.2f}, {0.3f, 0.12f}, {}, 12.0f * (i % 30));
}

// A battle at the map's middle, seen at the default zoom (12 units high), with
// the world's texts over it and the HUD's; withPictures false leaves only the texts.
void Build(Scene& s, bool withPictures) {
  s.strings.reserve(64);
  s.list.camera = {{32, 20}, 6};
  if (withPictures) AddPictures(s);
  for (const char* t : {"   弹药不足！", "撤离倒计时:4s", "+10"}) s.strings.emplace_back(t);
  for (size_t i = 0; i < 3; ++i) s.Text(DrawList::Layer::World, i, {{30.0f + 2 * i, 21}, {30.0f + 2 * i, 21}}, 0.4f);
  for (int i = 0; i < 40; ++i) {
    s.strings.push_back("主武器（未装备）" + std::to_string(i));
    const float x = 40.0f + (i % 8) * 230, y = 40.0f + (i / 8) * 60;
    s.Text(DrawList::Layer::Canvas, s.strings.size() - 1, {{x, y}, {x + 220, y + 50}}, 28);
  }
}

void BM_BattleDraw(benchmark::State& state) {
  bench::SoftwareWindow window;
  desktop::Renderer* renderer = window.renderer();
  if (!renderer) return state.SkipWithError(window.error().c_str());
  Scene scene;
  Build(scene, state.range(0) == 1);
  auto frame = [&] {
    renderer->BeginFrame();
    renderer->Draw(scene.list);
    renderer->Present();
  };
  for (int i = 0; i < 3; ++i) frame();  // textures and rendered texts are made
  bench::AllocationCounter::Reset();
  size_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCounter::Count()) / static_cast<double>(frames);
  state.counters["counts_malloc"] = bench::AllocationCounter::CountsMalloc() ? 1 : 0;
}
BENCHMARK(BM_BattleDraw)->ArgName("pictures")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
