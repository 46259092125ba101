#pragma once
// Sound-effect and music kinds. Member names name the clips
// ("Audio/SE/" + name, "Audio/BGM/" + name).
#include <array>
#include <string_view>

enum class SE_Type {
  点击音效 = 0,
  射击音效 = 1,
  换弹音效 = 2,
  脚步音效 = 3,
  飞剑音效 = 4,
  加钱音效 = 5,
  刮卡音效 = 6,
  失败音效 = 7,
  胜利音效 = 8,
  点击卡片音效 = 9,
  命中音效 = 10,  // a fighter of the other side is hit
  受伤音效 = 11,  // the player is hit
  死亡音效 = 12,  // a fighter dies
};

enum class BGM_Type { 主界面背景音 = 0, 全局背景音 = 1 };

inline constexpr std::array<std::string_view, 13> kSETypeNames = {
    "点击音效", "射击音效", "换弹音效", "脚步音效", "飞剑音效", "加钱音效", "刮卡音效",
    "失败音效", "胜利音效", "点击卡片音效", "命中音效", "受伤音效", "死亡音效",
};
static_assert(kSETypeNames.size() == static_cast<size_t>(SE_Type::死亡音效) + 1, "one name per SE_Type member");

inline constexpr std::array<std::string_view, 2> kBGMTypeNames = {"主界面背景音", "全局背景音"};
static_assert(kBGMTypeNames.size() == static_cast<size_t>(BGM_Type::全局背景音) + 1, "one name per BGM_Type member");
