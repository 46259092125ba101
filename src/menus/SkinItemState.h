#pragma once
// What one entry of the skin panel shows: owned, locked, or worn.
enum class SkinItemState {
  已解锁 = 0,
  未解锁 = 1,
  装备中 = 2,
};
