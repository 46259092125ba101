#pragma once
// What the panel manager asks of the backpack screen when it opens it in one
// of its modes. The backpack screen registers itself when it is created.
#include "core/PanelType.h"
#include "core/ScreenRegistry.h"
#include "items/ItemDataBase.h"

class BackpackScreen {
 public:
  using Registry = ScreenRegistry<BackpackScreen>;

  virtual void Init(BP_PanelType openType) = 0;
  // The loot form: beside a container's or fallen character's own list.
  virtual void Init(ItemList& enemyData, BP_PanelType openType) = 0;

 protected:
  ~BackpackScreen() = default;
};
