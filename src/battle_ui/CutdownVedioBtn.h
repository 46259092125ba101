#pragma once
// The HUD's call-mech button. While the player is badly hurt it runs a 3 s
// countdown ring; when that runs out the call-mech offer pops up, at most once
// per calendar day (the day is kept under "CallMechBtn" across matches and
// restarts). Clicking the button stops the countdown and runs the actions the
// HUD adds (the offer behind an advert of its own).
#include <functional>
#include <string_view>

#include "battle_ui/DateTime.h"
#include "core/PrefKeys.h"
#include "engine/Component.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
class CtrlHintPanel;

class CutdownVedioBtn : public engine::Component {
 public:
  static constexpr std::string_view kPrefKey = PrefKeys::CallMechBtn.name;

  engine::ui::Button* thisBtn = nullptr;
  engine::ui::Image* thisAnim = nullptr;  // the countdown ring, shown while it runs
  float cutDowmFullTime = 3;
  float cutDownDefuseTime = 0;
  bool playing = false;
  CtrlHintPanel* ctrlHintPanel = nullptr;  // where the offer pops up; set by the HUD
  std::function<DateTime()> clock = DateTime::Now;

  DateTime lastDate() const { return LastTime; }
  // Also saves it at once.
  void SetLastDate(const DateTime& value);

  void Awake() override;
  void Update() override;
  void AnimPlay();
  void Init();
  void AddBtnActon(std::function<void()> action);

 private:
  void Offer();
  DateTime LastTime;
};
