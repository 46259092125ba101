#include "driver/DriverArgs.h"

#include <algorithm>

namespace engine::DriverArgs {
namespace {

template <class Check, class Take>
bool Field(const Json& args, const char* key, const char* kind, Check check, Take take, std::string& error) {
  auto it = args.find(key);
  if (it == args.end() || !check(*it)) return error = std::string("needs ") + kind + " \"" + key + "\"", false;
  take(*it);
  return true;
}

}  // namespace

bool Number(const Json& args, const char* key, double& out, std::string& error) {
  return Field(
      args, key, "a number", [](const Json& v) { return v.is_number(); }, [&](const Json& v) { out = v.get<double>(); },
      error);
}

bool WholeNumber(const Json& args, const char* key, int& out, std::string& error) {
  return Field(
      args, key, "a whole number", [](const Json& v) { return v.is_number_integer(); },
      [&](const Json& v) { out = v.get<int>(); }, error);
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
  return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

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
  out.clear();
  for (const Json& p : *it) out.push_back(ToPoint(p));
  return true;
}

}  // namespace engine::DriverArgs
