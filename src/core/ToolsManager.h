#pragma once
// Small helpers shared across the game: random picks without repetition,
// seeding of the shared generator, angle/joystick conversion, a minutes-and-
// seconds text and bit operations on the integers used as lock sets.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {
class Image;
}

class ToolsManager {
 public:
  // Added to every seed made here and bumped after each use, so that two seeds
  // made within the same second still differ.
  static inline int randomSeedIndex = 0;

  // randomNum distinct values of 0 .. fullNum-1 in random order, from a fresh
  // generator seeded from the clock.
  static std::vector<int> RandomListIndexs(int fullNum, int randomNum);
  // randomNum distinct values of 0 .. fullNum (inclusive), seeded from the game time.
  static std::vector<int> RandomListIndexsWithSeed(int fullNum, int randomNum);
  // randomNum distinct values of minNum .. maxNum (inclusive), seeded from the game time.
  static std::vector<int> RandomListIndexsWithSeed(int minNum, int maxNum, int randomNum);
  // Re-seeds the shared generator from the game time and the last frame's length.
  static void InitSharedRandomState();

  // (cos z, sin z): the way a sprite turned by Rot.z degrees points.
  static engine::Vector2 RotVectorToJoyPos(engine::Vector3 rot);
  // (0, 0, a), a in -180 .. 180 the signed angle from (1, 0) to joyPos.
  static engine::Vector3 JoyPosToRotVector(engine::Vector2 joyPos);

  // Keeps the image colour's red, green and blue; alpha clamped to 0 ... 1.
  static void ChangeImgAlpha(engine::ui::Image& image, float alpha);

  // "mm:ss"; minutes are not limited to two digits.
  static std::string TimeToStrTool(float second);

  // Bit positions count from 0; only the low five bits of position are used.
  static bool IsBitSet(int number, int position);
  static int TryToAddBit(int number, int position);
  static int TryToDeleteBit(int number, int position);
  static bool IsBitSet(std::string_view numberStr, int position);
  static int TryToAddBit(std::string_view numberStr, int position);
  static int TryToDeleteBit(std::string_view numberStr, int position);
  // Base-2 digits of number left-padded with "0" to strLong; never shortened.
  static std::string IntToBitStr(int number, int strLong);

 private:
  static std::vector<int> ShuffledPick(std::vector<int> candidates, int randomNum, unsigned seed);
  static unsigned NextGameTimeSeed();
  static int ParseNumber(std::string_view numberStr);
};
