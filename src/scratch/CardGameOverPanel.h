#pragma once
// The card game lost: a losing card thrown away with no money left.
#include "scratch/CardResultPanel.h"

class CardGameOverPanel : public CardResultPanel {
 public:
  static constexpr const char* kLayout = "ui/CardGameOverPanel";
  CardGameOverPanel() : CardResultPanel(PanelType::CardGameOverPanel, kLayout, SE_Type::失败音效) {}
};
