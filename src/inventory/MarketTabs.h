#pragma once
// The tab column and the entry list that the market and the school shop share:
// one tab per item family with its fixed item indices, and the look of the
// chosen tab.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "inventory/MarketEntries.h"

namespace engine {
class GameObject;
struct Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class MarketTabs {
 public:
  static constexpr const char* kLayout = "ui/MarketTabs";
  static constexpr std::string_view kVideoTab = "VideoBtn";

  struct Tab {
    std::string_view name;  // the tab button's name: VideoBtn, HA_Btn ...
    std::vector<int> indexList;
    engine::ui::Button* button = nullptr;
  };

  std::vector<Tab> tabs;
  MarketEntries list;
  std::shared_ptr<const engine::Sprite> btnNormal;
  std::shared_ptr<const engine::Sprite> btnSelected;
  engine::ui::Button* nowSelected = nullptr;

  // The guns of the video tab, which the video shop offers too.
  static std::vector<int> VideoIndexList();
  // The shared layout below the panel's root; without the video tab for the school shop.
  bool Build(engine::GameObject& panelRoot, bool withVideo);
  // Each tab button calls onTab with its tab.
  void Listen(const std::function<void(const Tab&)>& onTab);
  const Tab* Find(std::string_view name) const;
  void InitBtnSelected(engine::ui::Button* select);
};
