// One stroke segment across a scratch card, as the window pays for it: the
// cells erased under the brush, the cover texture written where they changed
// (SDL's software renderer on the dummy video driver), and the progress read.
// The card is the size the card game shows (a cover of 900 x 420 canvas units
// at 0.5 cells a unit) and the brush its finger (36 units). Budgets: under
// 0.3 ms a stroke and no heap allocation per stroke once the card is shown.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "desktop/Renderer.h"
#include "resources/Resources.h"
#include "support/CountingAllocator.h"
#include "support/SoftwareWindow.h"
#include "ui/ScratchMask.h"

namespace {

using namespace engine;

constexpr int kCellsX = 450, kCellsY = 210;
constexpr float kBrush = 18;  // cells: 36 canvas units

void BM_ScratchStroke(benchmark::State& state) {
  bench::SoftwareWindow window;
  desktop::Renderer* renderer = window.renderer();
  if (!renderer) return state.SkipWithError(window.error().c_str());
  const auto cover = Resources::LoadSprite("Images/卡面/刮层");
  ui::ScratchMask mask;
  mask.Reset(kCellsX, kCellsY);
  renderer->scratchCovers().Get(mask, cover.get());  // the card is shown: its texture exists
  // A swipe across the card, a little slanted, one brush width lower each time.
  const bool slanted = state.range(0) == 1;
  float y = kBrush;
  float progress = 0;
  bench::AllocationCounter::Reset();
  size_t strokes = 0;
  for (auto _ : state) {
    mask.EraseSegment({-kBrush, y}, {kCellsX + kBrush, slanted ? y + kCellsY / 2.0f : y}, kBrush);
    renderer->scratchCovers().Get(mask, cover.get());
    progress = mask.progress();
    benchmark::DoNotOptimize(progress);
    ++strokes;
    y += 2 * kBrush;
    if (y > kCellsY) {
      state.PauseTiming();  // a fresh card, written whole: not part of a stroke
      y = kBrush;
      mask.Reset(kCellsX, kCellsY);
      renderer->scratchCovers().Get(mask, cover.get());
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_stroke"] =
      static_cast<double>(bench::AllocationCounter::Count()) / static_cast<double>(strokes);
  state.counters["counts_malloc"] = bench::AllocationCounter::CountsMalloc() ? 1 : 0;
}
BENCHMARK(BM_ScratchStroke)->ArgName("slanted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
