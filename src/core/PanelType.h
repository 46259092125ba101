/*
 * Numbers the screens and turns a number back into its text through a table indexed by the enum
 * value. Enum, table and lookup rely on the same order, so a new member needs its name at the
 * matching place in the table.
 */
#pragma once
// Every full-screen panel of the game. Member names are the panel names.
#include <array>
#include <string_view>

enum class PanelType {
  无 = 0,
  MainMenuPanel = 1,
  BackpackPanel = 2,
  ShopPanel = 3,
  MarketPanel = 4,
  ControllerPanel = 5,
  LoadingPanel = 6,
  GameClearPanel = 7,
  GameOverPanel = 8,
  RougeRewardPanel = 9,
  DarkLevelChoosePanel = 10,
  SmallMapPanel = 11,
  DogZoneChoosePanel = 12,
  SchoolModeShopPanel = 13,
  CultivateCtrlPanel = 14,
  SkinPanel = 15,
  CulGameOverPanel = 16,
  AnimPanel = 17,
  CardGamePanel = 18,
  CardGameOverPanel = 19,
  CardGameClearPanel = 20,
};

// Position is the only link to the enum: GameOverPanel is 8, so its name has to stay at index 8.
inline constexpr std::array<std::string_view, 21> kPanelTypeNames = {
    "无",          "MainMenuPanel",  "BackpackPanel",       "ShopPanel",          "MarketPanel",
    "ControllerPanel", "LoadingPanel", "GameClearPanel",    "GameOverPanel",      "RougeRewardPanel",
    "DarkLevelChoosePanel", "SmallMapPanel", "DogZoneChoosePanel", "SchoolModeShopPanel", "CultivateCtrlPanel",
    "SkinPanel",   "CulGameOverPanel", "AnimPanel",         "CardGamePanel",      "CardGameOverPanel",
    "CardGameClearPanel",
};
// Compares sizes, 20 + 1 = 21, not the order of the names; a new last member has to replace
// CardGameClearPanel here.
static_assert(kPanelTypeNames.size() == static_cast<size_t>(PanelType::CardGameClearPanel) + 1,
              "one name per PanelType member");

constexpr std::string_view PanelTypeName(PanelType t) {
  const int v = static_cast<int>(t);
  // A value cast from outside 0 to 20, such as -1 or 21, yields an empty view instead of an
  // out-of-range read.
  return v >= 0 && v < static_cast<int>(kPanelTypeNames.size()) ? kPanelTypeNames[static_cast<size_t>(v)]
                                                                 : std::string_view{};
}

// The modes of the backpack screen.
enum class BP_PanelType { 仅背包 = 0, 背包和仓库 = 1, 背包和敌方背包 = 2 };
