#pragma once
// The battle HUD's pausing pop-up: for an advert, a revive after death (in the
// kill race one that also wipes the enemy side's score) or a call-mech (full
// health and a power-armour mech). While it shows the battle stands still.
// Offers never stack: nothing replaces the death offer, and an offer asked
// for while an advert covers the game shows once the advert has ended.
#include <optional>
#include <string>

#include "battle_ui/CtrlHintType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class ControllerPanel;

class CtrlHintPanel : public engine::Component {
 public:

  CtrlHintType thisType = CtrlHintType::CallMech;
  engine::ui::Button* closeBtn = nullptr;
  engine::ui::Button* confrimBtn = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Text* leftIconText = nullptr;
  engine::ui::Image* rightIcon = nullptr;
  engine::ui::Text* hintText = nullptr;
  engine::ui::Text* confrimBtnText = nullptr;
  std::string loadSpritePath = "CtrlHintPanel/";
  ControllerPanel* controllerPanel = nullptr;  // the HUD it belongs to; set by the HUD

  void Awake() override;
  void OpenPanel(CtrlHintType openType);
  // The death offer shows, or waits for an advert to end.
  bool DeathOfferPending() const;
  void ConfrimBtnEvent();
  void CloseBtnEvent();
  void ClosePanel();
  void TryGetCallMechReward();

 private:
  void Bind();
  void Show(CtrlHintType openType);
  static engine::Co ShowAfterAdvert(engine::Ref<CtrlHintPanel> panel);
  void ReviveWithArmor();
  void CallMechReward();
  void ReviveMuteki();
  bool bound_ = false;
  std::optional<CtrlHintType> afterAdvert_;
};
