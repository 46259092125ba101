#pragma once
// Objects standing in the world or holding loot, in a 192 x 144 design: loot
// boxes closed and open, classroom furniture, the shop counter, the exit door
// and the escort sign.
#include <string_view>

#include "Pen.h"

namespace art {

class PropArt {
 public:
  static void Draw(Pen& pen, std::string_view path);

 private:
  static void LootBox(Pen& pen, std::string_view path);
  static void Desk(Pen& pen);
  static void Chair(Pen& pen);
  static void Blackboard(Pen& pen);
  static void Lectern(Pen& pen);
  static void Locker(Pen& pen);
  static void Shelf(Pen& pen);
  static void Computer(Pen& pen);
  static void LabBench(Pen& pen);
  static void Cooler(Pen& pen);
  static void Plant(Pen& pen);
  static void Shop(Pen& pen);
  static void Door(Pen& pen);
  static void Escort(Pen& pen);
};

}  // namespace art
