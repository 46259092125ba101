// What drawing a battle frame costs the desktop renderer (SDL's software
// renderer on the dummy video driver, 1280 x 720): a tiled floor and 36 tiled
// walls, 30 fighters with bodies, guns and HP bars, 300 bullets, world texts
// over them and 40 HUD texts. The pictures are SVG files, as the art tool
// writes them, so each is rasterised at the size it is drawn. The budget is
// under 4 ms and no heap allocation per frame once the textures and texts are
// made, SDL's own allocations included (its software renderer allocates in
// every scaled or turned picture copy). "pictures:2" draws the same scene
// from PNG files, which are scaled every frame, for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "desktop/Renderer.h"
#include "render/DrawList.h"
#include "resources/Resources.h"
#include "support/CountingAllocator.h"
#include "support/SoftwareWindow.h"

namespace {

using namespace engine;

// The scene's pictures as small SVG files: a body, a gun, a bar, a bullet and
// two tiles, drawn with the shapes and gradients the art tool uses.
struct Art {
  const char* path;
  int width, height;
  const char* shapes;
};

constexpr Art kArt[] = {
    {"Tiles/草地", 128, 128,
     "<rect width='128' height='128' fill='#5a8f3c'/><path d='M10 20 l6 -12 l6 12 z M70 90 l6 -12 l6 12 z' "
     "fill='#6fa84a'/><circle cx='100' cy='30' r='6' fill='#4e7f33'/>"},
    {"Tiles/墙壁", 64, 64,
     "<rect width='64' height='64' fill='#8a7f72'/><path d='M0 32 h64 M32 0 v32 M16 32 v32 M48 32 v32' "
     "stroke='#5f574e' stroke-width='3'/>"},
    {"DogSkin/修狗", 96, 96,
     "<defs><linearGradient id='fur' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#f0c080'/>"
     "<stop offset='1' stop-color='#c08040'/></linearGradient></defs><ellipse cx='46' cy='62' rx='30' ry='24' "
     "fill='url(#fur)' stroke='#5a3a1a' stroke-width='3'/><circle cx='60' cy='32' r='20' fill='url(#fur)' "
     "stroke='#5a3a1a' stroke-width='3'/><circle cx='68' cy='28' r='3' fill='#222'/><path d='M40 90 v-10 M56 90 "
     "v-10' stroke='#5a3a1a' stroke-width='6'/>"},
    {"物品Icon/默认/无武器", 120, 45,
     "<rect x='4' y='14' width='100' height='14' rx='3' fill='#3a3f44'/><rect x='20' y='26' width='14' height='16' "
     "fill='#2a2e32'/><rect x='100' y='17' width='16' height='8' fill='#555b61'/>"},
    {"UI/血条/红色", 100, 12, "<rect width='100' height='12' rx='3' fill='#d83030'/>"},
    {"Sprites/子弹/子弹", 30, 12, "<ellipse cx='15' cy='6' rx='14' ry='5' fill='#ffd84a' stroke='#a07010'/>"},
};

// A fresh assets folder holding kArt, used as the resources root while it lives.
class ArtFolder {
 public:
  ArtFolder() : root_(std::filesystem::temp_directory_path() / ("pawstrike_bench_art_" + std::to_string(::getpid()))) {
    for (const Art& a : kArt) {
      const std::string rel = std::string(a.path) + ".svg";
      const std::filesystem::path file = root_ / std::filesystem::path(std::u8string(rel.begin(), rel.end()));
      std::filesystem::create_directories(file.parent_path());
      const std::string w = std::to_string(a.width), h = std::to_string(a.height);
      std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h
                          << "' viewBox='0 0 " << w << " " << h << "'>" << a.shapes << "</svg>\n";
    }
    Resources::SetRoot(root_);
  }
  ~ArtFolder() {
    Resources::SetRoot({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::filesystem::path root_;
};

struct Scene {
  std::vector<std::shared_ptr<const Sprite>> pictures;  // kept alive while the list points at them
  std::vector<std::string> strings;
  DrawList list;

  const Sprite* Picture(const char* path) {
    pictures.push_back(Resources::LoadSprite(path));
    return pictures.back().get();
  }
  void Quad(const Sprite* s, Vector2 at, Vector2 size, Vector2 tile = {}, float turn = 0, bool mirrored = false) {
    DrawQuad q;
    q.flipX = mirrored;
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
    // Bodies as the game draws them: half face left, guns held low at the side.
    s.Quad(dog, at, {1.5f, 1.5f}, {}, 0, i % 2 == 1);
    s.Quad(gun, at + Vector2{0.6f, -0.3f}, {1.2f, 0.45f}, {}, 15.0f * (i % 7));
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
  std::unique_ptr<ArtFolder> art;
  if (state.range(0) == 1) art = std::make_unique<ArtFolder>();
  Scene scene;
  Build(scene, state.range(0) != 0);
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
BENCHMARK(BM_BattleDraw)->ArgName("pictures")->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
