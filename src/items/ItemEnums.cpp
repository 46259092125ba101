/*
 * Holds the name tables of the item enumerations and the lookups over them. The tables for item
 * kinds and skills carry member names, while the calibre table carries display text and is
 * searched in both directions. Gun kinds map to their family through an array indexed by position,
 * guarded by the gun range test.
 */
#include "items/ItemEnums.h"

#include "items/EnumNames.h"

namespace {

constexpr EnumName<ItemType> kItemTypeNames[] = {
    {ItemType::无, "无"},           {ItemType::突击步枪, "突击步枪"}, {ItemType::霰弹枪, "霰弹枪"},
    {ItemType::手枪, "手枪"},       {ItemType::狙击枪, "狙击枪"},     {ItemType::卡宾枪, "卡宾枪"},
    {ItemType::冲锋枪, "冲锋枪"},   {ItemType::轻机枪, "轻机枪"},     {ItemType::射手步枪, "射手步枪"},
    {ItemType::防弹头盔, "防弹头盔"}, {ItemType::防弹衣, "防弹衣"},   {ItemType::子弹, "子弹"},
    {ItemType::回复药, "回复药"},   {ItemType::换金道具, "换金道具"},
};
static_assert(NamesEveryMember<ItemType, -1, 40>(kItemTypeNames));

constexpr EnumName<CultivateSkill> kCultivateSkillNames[] = {
    {CultivateSkill::无, "无"},           {CultivateSkill::手枪飞剑, "手枪飞剑"},
    {CultivateSkill::霰弹飞剑, "霰弹飞剑"}, {CultivateSkill::狙击飞剑, "狙击飞剑"},
    {CultivateSkill::机枪飞剑, "机枪飞剑"},
};
static_assert(NamesEveryMember<CultivateSkill, -1, 10>(kCultivateSkillNames));

// Display names differ from the member names where a member cannot start with a digit.
constexpr EnumName<BulletType> kBulletDisplayNames[] = {
    {BulletType::无, ""},
    {BulletType::手枪子弹, "手枪子弹"},
    {BulletType::霰弹枪子弹, "霰弹枪子弹"},
    {BulletType::七点六二子弹, "7.62子弹"},
    {BulletType::狙击枪子弹, "狙击枪子弹"},
    {BulletType::五点五六子弹, "5.56子弹"},
};
// This table is held to coverage of the members, not to their names: 七点六二子弹 is listed as "7.62子弹".
static_assert(CoversEveryMember<BulletType, -1, 10>(kBulletDisplayNames));

// Gun kind → family, in ItemType order 1..8.
constexpr GunType kGunTypeOfKind[] = {GunType::突击步枪, GunType::霰弹枪, GunType::手枪,   GunType::狙击枪,
                                      GunType::卡宾枪,   GunType::冲锋枪, GunType::轻机枪, GunType::射手步枪};

}  // namespace

std::string_view ItemTypeName(ItemType type) { return NameIn(kItemTypeNames, type); }

std::string_view CultivateSkillName(CultivateSkill skill) { return NameIn(kCultivateSkillNames, skill); }

std::string_view BulletDisplayName(BulletType type) { return NameIn(kBulletDisplayNames, type); }

// The text must match a display name exactly: "5.56子弹" gives 五点五六子弹, while the member name itself
// gives 无.
BulletType BulletTypeFromDisplayName(std::string_view name) {
  for (const auto& entry : kBulletDisplayNames)
    if (entry.value != BulletType::无 && entry.name == name) return entry.value;
  return BulletType::无;
}

bool IsGunType(ItemType type) {
  const int v = static_cast<int>(type);
  return v >= 1 && v <= 8;
}

// The two enumerations number the same names differently, so a cast would pick the wrong family:
// 霰弹枪 is kind 2, reads slot 1 and yields GunType::霰弹枪, whose value is 4. The range test must come
// first, since 无 (-1) or 防弹头盔 (11) would index outside the eight slots.
GunType GunTypeOf(ItemType type) {
  return IsGunType(type) ? kGunTypeOfKind[static_cast<int>(type) - 1] : GunType::无;
}
