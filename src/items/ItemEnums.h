#pragma once
// The enumerations that classify items and equipment. Member names are the game's
// own; where they are used as text there is one name table, checked at compile
// time against the members (ItemEnums.cpp).
#include <string_view>

// Kind of an item; itemIndex = value × 100 + n.
enum class ItemType : int {
  无 = -1,
  突击步枪 = 1,
  霰弹枪 = 2,
  手枪 = 3,
  狙击枪 = 4,
  卡宾枪 = 5,
  冲锋枪 = 6,
  轻机枪 = 7,
  射手步枪 = 8,
  防弹头盔 = 11,
  防弹衣 = 12,
  子弹 = 13,
  回复药 = 14,
  换金道具 = 21,
};

// Calibre: which ammunition stock a gun draws from.
enum class BulletType : int {
  无 = -1,
  手枪子弹 = 1,
  霰弹枪子弹 = 2,
  七点六二子弹 = 3,
  狙击枪子弹 = 4,
  五点五六子弹 = 5,
};

// Weapon family as the shooter's animation and aiming see it.
enum class GunType : int {
  无 = -1,
  刀 = 0,
  手枪 = 1,
  突击步枪 = 2,
  狙击枪 = 3,
  霰弹枪 = 4,
  卡宾枪 = 5,
  冲锋枪 = 6,
  轻机枪 = 7,
  射手步枪 = 8,
};

// Where a shown item lies.
enum class ItemPlace : int { 装备中 = 0, 背包 = 1, 仓库 = 2, 战利品 = 3 };

// The five equipment slots.
enum class NowEquipType : int { 主武器 = 0, 副武器 = 1, 手枪 = 2, 头盔 = 3, 防弹衣 = 4 };

// The weapon held in battle.
enum class NowUseWeaponType : int { 主武器 = 0, 副武器 = 1, 近战武器 = 2, 手枪 = 3 };

// Which kind of item a loot draw produces.
enum class RewardGetType : int { 枪械 = 0, 护甲 = 1, 头盔 = 2, 弹药 = 3, 恢复品 = 4, 换金道具 = 5 };

// The flying-sword skills.
enum class CultivateSkill : int { 无 = 0, 手枪飞剑 = 1, 霰弹飞剑 = 2, 狙击飞剑 = 3, 机枪飞剑 = 4 };

// Member name of an item kind ("突击步枪"); "" for a value that is no member.
std::string_view ItemTypeName(ItemType type);
// Member name of a skill, which is also the name of its weapon record.
std::string_view CultivateSkillName(CultivateSkill skill);
// Text shown for a calibre ("7.62子弹"); the ammunition records carry these names.
std::string_view BulletDisplayName(BulletType type);
// The calibre whose display name is name; 无 when there is none.
BulletType BulletTypeFromDisplayName(std::string_view name);

// Kinds 1–8 are guns.
bool IsGunType(ItemType type);
// The family of a gun kind; 无 for anything that is not a gun.
GunType GunTypeOf(ItemType type);
