/*
 * Builds the tab column of a shop from one fixed table of button names and item indices. Build
 * loads the layout and binds the buttons, so it has to run before Listen, which hooks the buttons
 * that were found. A click hands its tab to the owning panel's callback, and InitBtnSelected then
 * moves the highlight, with nowSelected remembering which button to reset next time.
 */
#include "inventory/MarketTabs.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutLoader.h"

namespace {

// Both ends are included: Range(501, 502) gives 501 and 502, Range(701, 701) a single index.
std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

// The tab column, top to bottom.
std::vector<MarketTabs::Tab> TabTable() {
  return {
      {"VideoBtn", {107, 108, 401, 109, 110, 111, 112, 307}},
      {"HA_Btn", Range(1101, 1108)},
      {"BA_Btn", Range(1201, 1209)},
      {"AR_Btn", Range(101, 114)},
      {"SG_Btn", Range(201, 204)},
      {"HG_Btn", Range(301, 307)},
      {"RF_Btn", Range(401, 405)},
      {"CBG_Btn", Range(501, 502)},
      {"SMG_Btn", Range(601, 607)},
      {"LMG_Btn", Range(701, 701)},
      {"SAR_Btn", Range(801, 802)},
      {"bullet_Btn", Range(1301, 1305)},
      {"heal_Btn", Range(1401, 1406)},
  };
}

}  // namespace

// Relies on the video tab being the first row of the table, as the erase in Build does.
std::vector<int> MarketTabs::VideoIndexList() { return TabTable().front().indexList; }

bool MarketTabs::Build(engine::GameObject& panelRoot, bool withVideo) {
  engine::GameObject* root = engine::ui::LayoutLoader::Load(kLayout, &panelRoot);
  if (!root) return false;
  engine::ui::Binder b(root, kLayout);
  tabs = TabTable();
  if (!withVideo) {
    // Removing the button from the layout and its row from tabs go together, or the binding loop
    // below would look for a button that is gone.
    if (engine::GameObject* video = root->Find("Tabs/VideoBtn")) engine::DestroyImmediate(video);
    tabs.erase(tabs.begin());
  }
  for (Tab& tab : tabs) tab.button = b.Get<engine::ui::Button>("Tabs/" + std::string(tab.name));
  list.marketItemListT = b.Get<engine::GameObject>("marketItemListT");
  btnNormal = engine::Resources::LoadSprite("UI/商城/标签默认");
  btnSelected = engine::Resources::LoadSprite("UI/商城/标签选中");
  return true;
}

// The listeners hold references into tabs, so the vector must not be resized or rebuilt once they
// are registered.
void MarketTabs::Listen(const std::function<void(const Tab&)>& onTab) {
  for (const Tab& tab : tabs)
    if (tab.button) tab.button->onClick.AddListener([&tab, onTab] { onTab(tab); });
}

const MarketTabs::Tab* MarketTabs::Find(std::string_view name) const {
  for (const Tab& tab : tabs)
    if (tab.name == name) return &tab;
  return nullptr;
}

void MarketTabs::InitBtnSelected(engine::ui::Button* select) {
  auto look = [](engine::ui::Button* button, const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::ui::Image>()) image->sprite = sprite;
  };
  // The old button is reset first, so choosing the tab that is already selected still ends with
  // the selected sprite.
  look(nowSelected, btnNormal);
  look(select, btnSelected);
  nowSelected = select;
}

