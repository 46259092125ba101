/*
 * Translates the level enumerations to text and back through one constexpr table for each. The
 * name functions look up by value and the Parse functions by text in the same table, so a listed
 * name parses back to its own member. The loading screen passes these texts on as scene names, so
 * changing a spelling here changes which scene it asks for.
 */
#include "core/LevelNames.h"

#include <iterator>

#include "items/EnumNames.h"

namespace {

constexpr EnumName<MapType> kMapTypeNames[] = {
    {MapType::DarkZone, "DarkZone"},     {MapType::ChickenZone, "ChickenZone"},
    {MapType::RougeZone, "RougeZone"},   {MapType::SchoolZone, "SchoolZone"},
    {MapType::CultivateZone, "CultivateZone"},
};
// The bounds -1 and 10 enclose the present values 0 to 4; a member numbered beyond them needs
// wider bounds.
static_assert(NamesEveryMember<MapType, -1, 10>(kMapTypeNames));
// Ties the table to the count in the header: a sixth mode added here without raising kMapTypeCount
// stops the build.
static_assert(std::size(kMapTypeNames) == kMapTypeCount);

constexpr EnumName<MapName> kMapNames[] = {
    {MapName::Frontier, "Frontier"},
    {MapName::RougeMap1, "RougeMap1"},
    {MapName::RougeMap2, "RougeMap2"},
    {MapName::Arena, "Arena"},
    {MapName::ForbiddenZone, "ForbiddenZone"},
    {MapName::ChickenZone, "ChickenZone"},
    {MapName::SchoolMap1, "SchoolMap1"},
    {MapName::SchoolMap2, "SchoolMap2"},
    {MapName::CultivateMainMap, "CultivateMainMap"},
    {MapName::CultivateSingleValue, "CultivateSingleValue"},
    {MapName::CultivateSingleEasy, "CultivateSingleEasy"},
    {MapName::CultivateSingleNormal, "CultivateSingleNormal"},
    {MapName::CultivateSingleDifficult, "CultivateSingleDifficult"},
    {MapName::CultivateMuti, "CultivateMuti"},
    {MapName::OldZone, "OldZone"},
    {MapName::FogIsland, "FogIsland"},
    {MapName::ColdZone, "ColdZone"},
    {MapName::Desert, "Desert"},
};
// The values run from 0 to 17, inside the bounds -1 and 30.
static_assert(NamesEveryMember<MapName, -1, 30>(kMapNames));
static_assert(std::size(kMapNames) == kMapNameCount);

// The numbers differ from those of MapName: RougeMap1 is 0 here and 1 there. Go from one
// enumeration to the other by name, never by a cast.
constexpr EnumName<RougeMapName> kRougeMapNames[] = {
    {RougeMapName::RougeMap1, "RougeMap1"},
    {RougeMapName::RougeMap2, "RougeMap2"},
};
static_assert(NamesEveryMember<RougeMapName, -1, 10>(kRougeMapNames));

// SchoolMap1 is 0 here but 6 in MapName. The school loader casts a random number to this
// enumeration, so its values have to stay consecutive from 0.
constexpr EnumName<SchoolMapName> kSchoolMapNames[] = {
    {SchoolMapName::SchoolMap1, "SchoolMap1"},
    {SchoolMapName::SchoolMap2, "SchoolMap2"},
};
static_assert(NamesEveryMember<SchoolMapName, -1, 10>(kSchoolMapNames));

// CultivateMainMap is 0 here but 8 in MapName; the shared spelling is what links the two.
constexpr EnumName<CultivateMapName> kCultivateMapNames[] = {
    {CultivateMapName::CultivateMainMap, "CultivateMainMap"},
    {CultivateMapName::CultivateSingleValue, "CultivateSingleValue"},
    {CultivateMapName::CultivateSingleEasy, "CultivateSingleEasy"},
    {CultivateMapName::CultivateSingleNormal, "CultivateSingleNormal"},
    {CultivateMapName::CultivateSingleDifficult, "CultivateSingleDifficult"},
    {CultivateMapName::CultivateMuti, "CultivateMuti"},
};
static_assert(NamesEveryMember<CultivateMapName, -1, 10>(kCultivateMapNames));

constexpr EnumName<LevelVersion> kLevelVersionNames[] = {
    {LevelVersion::Version1, "Version1"},
    {LevelVersion::Version2, "Version2"},
};
static_assert(NamesEveryMember<LevelVersion, -1, 10>(kLevelVersionNames));

// The comparison is exact, case included: "schoolmap1" or an empty text gives nullopt.
template <class E, std::size_t N>
std::optional<E> ParseIn(const EnumName<E> (&table)[N], std::string_view text) {
  for (const auto& entry : table)
    if (entry.name == text) return entry.value;
  return std::nullopt;
}

}  // namespace

std::string_view MapTypeName(MapType type) { return NameIn(kMapTypeNames, type); }
std::string_view MapNameText(MapName name) { return NameIn(kMapNames, name); }
std::string_view RougeMapNameText(RougeMapName name) { return NameIn(kRougeMapNames, name); }
std::string_view SchoolMapNameText(SchoolMapName name) { return NameIn(kSchoolMapNames, name); }
std::string_view CultivateMapNameText(CultivateMapName name) { return NameIn(kCultivateMapNames, name); }
std::string_view LevelVersionName(LevelVersion version) { return NameIn(kLevelVersionNames, version); }

// "ChickenZone" is both a mode and a scene: it parses to 1 here and to 5 in ParseMapName, so the
// caller must know which it holds.
std::optional<MapType> ParseMapType(std::string_view text) { return ParseIn(kMapTypeNames, text); }
std::optional<MapName> ParseMapName(std::string_view text) { return ParseIn(kMapNames, text); }
std::optional<RougeMapName> ParseRougeMapName(std::string_view text) { return ParseIn(kRougeMapNames, text); }
std::optional<SchoolMapName> ParseSchoolMapName(std::string_view text) { return ParseIn(kSchoolMapNames, text); }
// Narrower than ParseMapName: "Desert" is a scene but gives nullopt here.
std::optional<CultivateMapName> ParseCultivateMapName(std::string_view text) {
  return ParseIn(kCultivateMapNames, text);
}
std::optional<LevelVersion> ParseLevelVersion(std::string_view text) { return ParseIn(kLevelVersionNames, text); }
