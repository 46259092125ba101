#pragma once
// A portal of the flying-sword town: the "get" button loads the match it
// leads to.
#include "combat/RewardBase.h"
#include "core/LevelNames.h"

class CultivateDoor : public RewardBase {
 public:
  CultivateDoor() { thisType = RewardType::修仙传送门; }

  CultivateMapName targetZone = CultivateMapName::CultivateSingleEasy;  // scene

  void EnterMap();
  void Interaction() override { EnterMap(); }
};
