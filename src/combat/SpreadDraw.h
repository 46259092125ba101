#pragma once
// Five distinct spread entries for a shotgun blast, drawn uniformly from the
// first `from` entries with the shared generator and no allocation (shotguns
// fire on the hot path). Unused places read -1 when fewer entries exist.
#include <array>

inline constexpr int kSpreadPellets = 5;

void DrawSpread(int from, std::array<int, kSpreadPellets>& out);
