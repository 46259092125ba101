/*
 * Helpers for random index lists, angles, text formatting and bit flags kept in an int. The list
 * functions build their candidates and pass them with a seed to ShuffledPick. The seeded ones and
 * InitSharedRandomState take that seed from NextGameTimeSeed, which advances the shared
 * randomSeedIndex on each call. The bit functions share Mask, and their text overloads go through
 * ParseNumber first.
 */
#include "core/ToolsManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "ui/Image.h"

namespace {
// Positions wrap to 0 to 31, since a shift by 32 or more is undefined: 32 means bit 0 and -1 means
// bit 31.
uint32_t Mask(int position) { return 1u << (static_cast<unsigned>(position) & 31u); }
}  // namespace

std::vector<int> ToolsManager::ShuffledPick(std::vector<int> candidates, int randomNum, unsigned seed) {
  // Each candidate gets a random key; sorting by key is a uniform shuffle.
  engine::Rng rng(seed);
  std::vector<std::pair<float, int>> keyed;
  keyed.reserve(candidates.size());
  for (int c : candidates) keyed.emplace_back(rng.Value(), c);
  // Stable, so candidates with equal keys keep their input order and the result does not hinge on
  // how the sort breaks ties.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A negative randomNum keeps nothing, and one above the number of candidates keeps them all.
  const size_t keep = std::min(keyed.size(), static_cast<size_t>(std::max(0, randomNum)));
  std::vector<int> result;
  result.reserve(keep);
  for (size_t i = 0; i < keep; ++i) result.push_back(keyed[i].second);
  return result;
}

unsigned ToolsManager::NextGameTimeSeed() {
  // The cast drops the fraction of the time, so calls close together differ through the index:
  // index 3 at time 12.7 gives 15, the next call 4 + 12 = 16.
  const unsigned seed = static_cast<unsigned>(randomSeedIndex) + static_cast<unsigned>(engine::Time::time());
  ++randomSeedIndex;
  return seed;
}

std::vector<int> ToolsManager::RandomListIndexs(int fullNum, int randomNum) {
  std::vector<int> candidates;
  for (int i = 0; i < fullNum; ++i) candidates.push_back(i);
  // Seeds from the steady clock, so randomSeedIndex does not advance here.
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return ShuffledPick(std::move(candidates), randomNum, static_cast<unsigned>(now));
}

std::vector<int> ToolsManager::RandomListIndexsWithSeed(int fullNum, int randomNum) {
  return RandomListIndexsWithSeed(0, fullNum, randomNum);
}

std::vector<int> ToolsManager::RandomListIndexsWithSeed(int minNum, int maxNum, int randomNum) {
  std::vector<int> candidates;
  // Both ends are included: 2 and 5 give 2, 3, 4, 5. A maxNum below minNum gives an empty list.
  for (int i = minNum; i <= maxNum; ++i) candidates.push_back(i);
  return ShuffledPick(std::move(candidates), randomNum, NextGameTimeSeed());
}

void ToolsManager::InitSharedRandomState() {
  const unsigned ms = static_cast<unsigned>(engine::Time::unscaledDeltaTime() * 1000.0f);
  engine::Random::InitState(NextGameTimeSeed() + ms);
}

engine::Vector2 ToolsManager::RotVectorToJoyPos(engine::Vector3 rot) {
  return {std::cos(rot.z * engine::kDeg2Rad), std::sin(rot.z * engine::kDeg2Rad)};
}

engine::Vector3 ToolsManager::JoyPosToRotVector(engine::Vector2 joyPos) {
  const engine::Vector2 dir = joyPos.Normalized();
  // acos covers only 0 to 180 degrees, so the sign of y picks the side: (0, -1) gives 90, returned
  // as -90. The clamp keeps a rounding error just past 1 from producing NaN.
  const float unsignedAngle = std::acos(std::clamp(dir.x, -1.0f, 1.0f)) * engine::kRad2Deg;
  return {0, 0, joyPos.y >= 0 ? unsignedAngle : -unsignedAngle};
}

void ToolsManager::ChangeImgAlpha(engine::ui::Image& image, float alpha) {
  image.color.a = std::clamp(alpha, 0.0f, 1.0f);
}

std::string ToolsManager::TimeToStrTool(float second) {
  const float minutes = second / 60.0f;
  const float remainder = std::fmod(second, 60.0f);
  std::string text;
  // Pads minutes and seconds to two digits and drops fractions: 75.9 becomes 01:15. Hours are not
  // split off, so 3600 becomes 60:00.
  if (minutes < 10) text += "0";
  text += std::to_string(static_cast<long long>(std::floor(minutes)));
  text += ":";
  if (remainder < 10) text += "0";
  text += std::to_string(static_cast<long long>(std::floor(remainder)));
  return text;
}

bool ToolsManager::IsBitSet(int number, int position) { return (static_cast<uint32_t>(number) & Mask(position)) != 0; }

int ToolsManager::TryToAddBit(int number, int position) {
  return static_cast<int>(static_cast<uint32_t>(number) | Mask(position));
}

int ToolsManager::TryToDeleteBit(int number, int position) {
  return static_cast<int>(static_cast<uint32_t>(number) & ~Mask(position));
}

int ToolsManager::ParseNumber(std::string_view numberStr) {
  int value = 0;
  const char* end = numberStr.data() + numberStr.size();
  auto [ptr, ec] = std::from_chars(numberStr.data(), end, value);
  // The whole text has to be a number that fits an int; an empty text, 12a or an overflowing value
  // gives 0.
  if (ec != std::errc() || ptr != end) {
    // An unreadable lock text counts as "nothing set" rather than stopping the game.
    engine::Log::Warning("类型错误: not a decimal number: " + std::string(numberStr));
    return 0;
  }
  return value;
}

// The text is read as decimal, not as the digits IntToBitStr makes: "5" has bits 0 and 2 set.
bool ToolsManager::IsBitSet(std::string_view numberStr, int position) { return IsBitSet(ParseNumber(numberStr), position); }
int ToolsManager::TryToAddBit(std::string_view numberStr, int position) {
  return TryToAddBit(ParseNumber(numberStr), position);
}
int ToolsManager::TryToDeleteBit(std::string_view numberStr, int position) {
  return TryToDeleteBit(ParseNumber(numberStr), position);
}

std::string ToolsManager::IntToBitStr(int number, int strLong) {
  uint32_t bits = static_cast<uint32_t>(number);
  std::string digits;
  // Runs at least once so that 0 still gives one digit. The unsigned copy shifts in zeros, so a
  // negative number ends too: -1 gives 32 ones.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + (bits & 1u)));
    bits >>= 1;
  } while (bits != 0);
  // 5 gives 101, which a strLong of 8 pads to 00000101.
  if (static_cast<int>(digits.size()) < strLong) digits.insert(0, static_cast<size_t>(strLong) - digits.size(), '0');
  return digits;
}
