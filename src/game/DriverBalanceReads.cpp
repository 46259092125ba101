/*
 * Turns entries of the balance table into JSON and registers this as a driver query. An entry
 * becomes a bare number or a list by its single flag; the result goes to v, or the reason for a
 * failure to e.
 */
#include "game/DriverBalanceReads.h"

#include <string>

#include "core/Balance.h"
#include "driver/ScriptDriver.h"

namespace DriverBalanceReads {
namespace {

using Json = nlohmann::json;

// Entries hold doubles, so a whole one is cast back: 3.0 is written as 3.
Json Number(const Balance::Entry& line, double v) { return line.whole ? Json(static_cast<int>(v)) : Json(v); }

Json Value(const Balance::Entry& line) {
  if (line.single) return Number(line, line.values.front());
  Json list = Json::array();
  for (double v : line.values) list.push_back(Number(line, v));
  return list;
}

bool ReadBalance(const Json& a, Json& v, std::string& e) {
  if (!a.contains("name")) {
    v = Json::object();
    for (const Balance::Entry& line : Balance::Entries())
      v[std::string(line.name)] = {{"value", Value(line)}, {"why", std::string(line.why)}};
    return true;
  }
  // The comma expression fills e and then yields false, so message and failure leave together.
  if (!a["name"].is_string()) return e = "\"name\" must be the text of a balance value's name", false;
  const std::string name = a["name"].get<std::string>();
  const Balance::Entry* line = Balance::Find(name);
  if (!line) return e = "no balance value \"" + name + "\"; read \"balance\" without a name for the table", false;
  v = Value(*line);
  return true;
}

}  // namespace

void Register(engine::ScriptDriver& driver) { driver.RegisterQuery("balance", ReadBalance); }

}  // namespace DriverBalanceReads
