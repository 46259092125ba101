#pragma once
// The hub screen: the dog in its chosen skin, the coin balance, skin arrows,
// and the ways into the level selection, the modes, the market and the warehouse.
#include <vector>

#include "core/PanelBase.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class SettingPanel;

class MainMenuPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/MainMenuPanel";

  engine::ui::Button* settingBtn = nullptr;
  engine::ui::Button* addCoinBtn = nullptr;
  engine::ui::Text* coinText = nullptr;
  engine::ui::Button* DogZoneChoose = nullptr;
  engine::ui::Button* rougeZoneEnter = nullptr;
  engine::ui::Button* scratchCardEnter = nullptr;
  engine::ui::Button* skinBtn = nullptr;
  engine::ui::Button* marketBtn = nullptr;
  engine::ui::Button* shopBtn = nullptr;  // the video shop, beside the market
  engine::ui::Button* wareHourseBtn = nullptr;
  engine::ui::Button* leftChangeSkinBtn = nullptr;
  engine::ui::Button* RightChangeSkinBtn = nullptr;
  SettingPanel* settingPanel = nullptr;
  engine::ui::Image* dogHeadArmor = nullptr;
  engine::ui::Image* dogBodyArmor300 = nullptr;
  engine::ui::Image* dogBodyArmor400 = nullptr;
  engine::ui::Image* dogMainWeapon = nullptr;
  engine::ui::Image* playerSkin = nullptr;
  std::vector<int> body400List = {1204, 1207, 1209};
  // The zone chooser, the school and the flying-sword town, which no other
  // screen leads to.
  engine::ui::Button* zoneChooseBtn = nullptr;
  engine::ui::Button* schoolZoneEnter = nullptr;
  engine::ui::Button* cultivateZoneEnter = nullptr;

  MainMenuPanel() { thisType = PanelType::MainMenuPanel; }
  void Awake() override;
  void Init() override;
  void Update() override;
  void UpdateSkin();
  void LastSkin();
  void NextSkin();
  void ChracterEquipInit();

 private:
  void Bind();
  void Listen();
  int shownCoins_ = -1;
  void StepSkin(int step);
};
