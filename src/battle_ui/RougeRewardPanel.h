#pragma once
// Between two waves of a rogue run: three buff cards, the first one tapped
// free, each of the others for an advert. Confirming applies every chosen
// card and goes on to the next, harder wave. The fight is paused meanwhile.
#include "core/PanelBase.h"

namespace engine::ui {
class Button;
}
class BuffCardItem;

class RougeRewardPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/RougeRewardPanel";

  BuffCardItem* leftCard = nullptr;
  BuffCardItem* midCard = nullptr;
  BuffCardItem* rightCard = nullptr;
  bool isFirstChoose = true;
  engine::ui::Button* confrimBtn = nullptr;

  RougeRewardPanel() { thisType = PanelType::RougeRewardPanel; }
  void Awake() override;
  void Init() override;
  void CheckFirstChoose(BuffCardItem& card);

 private:
  void Confirm();
};
