/*
 * Checks and converts single fields of a JSON object, leaving the output alone and describing what
 * was needed when a check fails. One helper tests a field's type and then takes its value; another
 * compares numbers as long double against bounds, so that narrowing to an int happens only once
 * the value is known to fit. The optional readers skip only an absent field: one that is present,
 * even as null, must pass the same check.
 */
#include "driver/DriverArgs.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::DriverArgs {
namespace {

// The take step runs only after the check has passed, so it may convert without testing the type
// again.
template <class Check, class Take>
bool Field(const Json& args, const char* key, const char* kind, Check check, Take take, std::string& error) {
  auto it = args.find(key);
  if (it == args.end() || !check(*it)) return error = std::string("needs ") + kind + " \"" + key + "\"", false;
  take(*it);
  return true;
}

std::string Range(long double least, long double most) {
  auto show = [](long double v) {
    // The upper test is strict because INT64_MAX rounds up to 2^63 where long double is no wider
    // than double, and casting that would overflow.
    if (v >= static_cast<long double>(INT64_MIN) && v < static_cast<long double>(INT64_MAX) && std::floor(v) == v)
      return std::to_string(static_cast<long long>(v));
    if (v == static_cast<long double>(UINT64_MAX)) return std::to_string(UINT64_MAX);
    return Json(static_cast<double>(v)).dump();
  };
  return " from " + show(least) + " to " + show(most);
}

// The value of a JSON number exactly enough to compare with a 64-bit bound.
long double Exact(const Json& v) {
  // Tested first because is_number_integer is true for unsigned values too, and those above
  // INT64_MAX would turn negative as int64_t.
  if (v.is_number_unsigned()) return static_cast<long double>(v.get<uint64_t>());
  if (v.is_number_integer()) return static_cast<long double>(v.get<int64_t>());
  return v.get<double>();
}

// Accepts 5 and 5.0 but not 2.5; the finite test is needed because infinity equals its own floor.
bool IsWhole(const Json& v) {
  return v.is_number_integer() || (v.is_number_float() && std::isfinite(v.get<double>()) &&
                                   std::floor(v.get<double>()) == v.get<double>());
}

bool Ranged(const Json& args, const char* key, const char* kind, bool (*check)(const Json&), long double least,
            long double most, std::string& error) {
  auto it = args.find(key);
  // The type check comes before Exact, whose conversion throws on a value such as a string. Both
  // bounds are inclusive.
  if (it != args.end() && check(*it) && Exact(*it) >= least && Exact(*it) <= most) return true;
  error = std::string("needs ") + kind + " \"" + key + "\"" + Range(least, most);
  return false;
}

bool IsFinite(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

}  // namespace

bool Number(const Json& args, const char* key, double least, double most, double& out, std::string& error) {
  if (!Ranged(args, key, "a number", IsFinite, least, most, error)) return false;
  // Indexing a const object needs the key to exist, which Ranged has just proved.
  out = args[key].get<double>();
  return true;
}

bool WholeNumber(const Json& args, const char* key, long long least, long long most, int& out, std::string& error) {
  // Narrowing the bounds to int keeps the cast below in range, and an error shows the narrowed
  // limits: a most of 10000000000 is reported as 2147483647.
  least = std::max<long long>(least, INT_MIN);
  most = std::min<long long>(most, INT_MAX);
  if (!Ranged(args, key, "a whole number", IsWhole, least, most, error)) return false;
  out = static_cast<int>(Exact(args[key]));
  return true;
}

bool Bits64(const Json& args, const char* key, uint64_t& out, std::string& error) {
  if (!Ranged(args, key, "a whole number", IsWhole, static_cast<long double>(INT64_MIN),
              static_cast<long double>(UINT64_MAX), error))
    return false;
  const Json& v = args[key];
  const long double x = Exact(v);
  // Read directly, so that all 64 bits survive where long double holds fewer.
  if (v.is_number_unsigned()) out = v.get<uint64_t>();
  else out = x < 0 ? static_cast<uint64_t>(static_cast<int64_t>(x)) : static_cast<uint64_t>(x);
  return true;
}

bool Number(const Json& args, const char* key, double& out, std::string& error) {
  return Field(
      args, key, "a number", IsFinite, [&](const Json& v) { out = v.get<double>(); }, error);
}

bool WholeNumber(const Json& args, const char* key, int& out, std::string& error) {
  return WholeNumber(args, key, INT_MIN, INT_MAX, out, error);
}

bool Text(const Json& args, const char* key, std::string& out, std::string& error) {
  return Field(
      args, key, "a text", [](const Json& v) { return v.is_string(); },
      [&](const Json& v) { out = v.get<std::string>(); }, error);
}

bool OptionalNumber(const Json& args, const char* key, double& out, std::string& error) {
  return !args.contains(key) || Number(args, key, out, error);
}

bool OptionalText(const Json& args, const char* key, std::string& out, std::string& error) {
  return !args.contains(key) || Text(args, key, out, error);
}

bool OptionalBool(const Json& args, const char* key, bool& out, std::string& error) {
  return !args.contains(key) || Field(
                                    args, key, "true or false", [](const Json& v) { return v.is_boolean(); },
                                    [&](const Json& v) { out = v.get<bool>(); }, error);
}

bool IsPoint(const Json& value) {
  return value.is_array() && value.size() == 2 && IsFinite(value[0]) && IsFinite(value[1]);
}

// The value must have passed IsPoint: neither the size nor the types are tested here.
Vector2 ToPoint(const Json& value) { return {value[0].get<float>(), value[1].get<float>()}; }

bool Point(const Json& args, const char* key, Vector2& out, std::string& error) {
  return Field(args, key, "a point [x, y]", IsPoint, [&](const Json& v) { out = ToPoint(v); }, error);
}

bool Points(const Json& args, const char* key, size_t least, std::vector<Vector2>& out, std::string& error) {
  auto it = args.find(key);
  const bool fits = it != args.end() && it->is_array() && it->size() >= least &&
                    std::all_of(it->begin(), it->end(), [](const Json& p) { return IsPoint(p); });
  if (!fits)
    return error = "needs \"" + std::string(key) + "\", a list of at least " + std::to_string(least) +
                   " points [x, y]",
           false;
  // Cleared only once the whole list has passed, so a single bad point leaves the caller's points
  // as they were.
  out.clear();
  for (const Json& p : *it) out.push_back(ToPoint(p));
  return true;
}

}  // namespace engine::DriverArgs
