#pragma once
// The shop counter of a classroom: the "get" button opens the school shop,
// where silver coins are spent.
#include "combat/RewardBase.h"

class SchoolShop : public RewardBase {
 public:
  SchoolShop() { thisType = RewardType::商店; }

  void OpenShop();
  void Interaction() override { OpenShop(); }
};
