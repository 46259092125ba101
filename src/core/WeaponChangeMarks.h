#pragma once
// Which gun slots the backpack changed since the battle screen last loaded
// them (mainHasChange, supHasChange, handgunHasChange): the battle screen
// reloads exactly those guns when it opens again.
struct WeaponChangeMarks {
  bool mainHasChange = false;
  bool supHasChange = false;
  bool handgunHasChange = false;

  // Sets (true) or clears all three (ResetWeaponChangeMark).
  void Reset(bool on) { mainHasChange = supHasChange = handgunHasChange = on; }
};
