#pragma once
// The kinds of pooled objects. Member names are written to the log ("Pool: 子弹
// does not exist"), so there is one checked name table (ObjectPool.cpp).
#include <string_view>

enum class PoolObjType : int {
  子弹 = 0,      // Bullet: gun shots, pellets and knife swings
  开火特效 = 1,  // AnimEffect: muzzle flash
  拾取道具 = 2,  // pickup item; no code takes it
  银币奖励 = 3,  // SliverReward: "+N" over a destroyed school object
  普攻飞剑 = 4,  // Bullet: flying sword of a normal attack
  爪击 = 5,      // Bullet: claw strike of a cultivate monster
  技能飞剑 = 6,  // Bullet: flying sword of a skill
};

std::string_view PoolObjTypeName(PoolObjType type);
