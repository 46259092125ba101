#pragma once
// The dog's skins. Member names name the skin's sprites ("DogSkin/" + name).
#include <array>
#include <string_view>

enum class PlayerSkin {
  修狗 = 0,
  公主狗 = 1,
  机甲狗 = 2,
  坤狗 = 3,
  路障狗 = 4,
  绷带狗 = 5,
  火焰绷带狗 = 6,
  感染狗 = 7,
  小女孩狗 = 8,
  僵尸狗 = 9,
  初号机狗 = 10,
  武士狗 = 11,
};

inline constexpr int kPlayerSkinCount = 12;

inline constexpr std::array<std::string_view, kPlayerSkinCount> kPlayerSkinNames = {
    "修狗", "公主狗", "机甲狗", "坤狗", "路障狗", "绷带狗", "火焰绷带狗", "感染狗", "小女孩狗", "僵尸狗", "初号机狗", "武士狗",
};
static_assert(kPlayerSkinNames.size() == static_cast<size_t>(PlayerSkin::武士狗) + 1,
              "one name per PlayerSkin member");

// The member name as text; "" for a value outside the enum.
constexpr std::string_view PlayerSkinName(PlayerSkin s) {
  const int v = static_cast<int>(s);
  return v >= 0 && v < kPlayerSkinCount ? kPlayerSkinNames[static_cast<size_t>(v)] : std::string_view{};
}
