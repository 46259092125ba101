#pragma once
// The card game won: the play money reached the target.
#include "scratch/CardResultPanel.h"

class CardGameClearPanel : public CardResultPanel {
 public:
  static constexpr const char* kLayout = "ui/CardGameClearPanel";
  CardGameClearPanel() : CardResultPanel(PanelType::CardGameClearPanel, kLayout, SE_Type::胜利音效) {}
};
