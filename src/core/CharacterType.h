#pragma once
// Who a fighter is (also the side a hit comes from), the state it is in, and
// the four sides of its wall check.

enum class CharacterType : int { Player = 0, Enemy = 1, Teammate = 2 };

// 换弹: reloading; the fighter neither turns its weapon nor fires.
enum class CharacterState : int { 死亡 = -1, 无 = 0, 换弹 = 1 };

enum class WallCheckEnum : int { 左 = 0, 右 = 1, 上 = 2, 下 = 3 };
