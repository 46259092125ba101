#pragma once
// The numbers of a driver line that only say how long it plays ("n" frames,
// "s" seconds, "within" seconds of an until) held to mostSeconds of frames.
// A longer wait reaches no new code, but under the sanitizers a frame of a
// level takes half a millisecond: an until that never holds would cost
// seconds, and an hour of frames would stop the fuzzer with a timeout.
// Values the driver refuses (negative, beyond its range, of the wrong type)
// are left for it to refuse; a remembered value in their place could stand
// for any number, so it is replaced too.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "driver/DriverArgs.h"

namespace PlayTime {

inline std::string Capped(std::string_view text, double mostSeconds) {
  using Json = nlohmann::json;
  Json line = Json::parse(text, nullptr, false);
  if (line.is_discarded() || !line.is_object()) return std::string(text);
  struct Limit {
    const char* key;
    double most;
    double driverMost;
  };
  const Limit limits[] = {{"n", mostSeconds * 60, double(engine::DriverArgs::kMostFrames)},
                          {"s", mostSeconds, engine::DriverArgs::kMostSeconds},
                          {"within", mostSeconds, engine::DriverArgs::kMostSeconds}};
  bool capped = false;
  for (const Limit& limit : limits) {
    auto it = line.find(limit.key);
    if (it == line.end()) continue;
    const bool longButAllowed = it->is_number() && it->get<double>() > limit.most && it->get<double>() <= limit.driverMost;
    if (!longButAllowed && !it->is_object()) continue;
    *it = limit.most;
    capped = true;
  }
  return capped ? line.dump(-1, ' ', false, Json::error_handler_t::replace) : std::string(text);
}

}  // namespace PlayTime
