/*
 * Reads members of one JSON object and checks each value's kind before handing it out. Typed reads
 * fetch through Get, and a bad or missing value ends in Fail, which throws a MapFault built from
 * the label and the JSON path. Element steps down into an array and extends the path, so a fault
 * deep in the map still names its exact place. The node is held by reference, so the parsed
 * document must outlive every TmjFields made from it.
 */
#include "combat/level_map/TmjFields.h"

#include <cmath>
#include <limits>

namespace {
// Lives as long as the program, so List can return a reference to it when the key is absent.
const nlohmann::json kEmptyList = nlohmann::json::array();
}  // namespace

TmjFields::TmjFields(const nlohmann::json& node, std::string label, std::string path)
    : node_(node), label_(std::move(label)), path_(std::move(path)) {
  // Without this check a number or an array would look like an object with every key missing,
  // since find returns end() on those.
  if (!node_.is_object()) Fail("must be a JSON object");
}

bool TmjFields::Has(std::string_view key) const { return node_.find(key) != node_.end(); }

const nlohmann::json& TmjFields::Get(std::string_view key) const {
  const auto it = node_.find(key);
  if (it == node_.end()) Fail(key, "is missing");
  return *it;
}

int TmjFields::Int(std::string_view key) const {
  const nlohmann::json& v = Get(key);
  // A value written as 3.0 is stored as a float and is refused here too.
  if (!v.is_number_integer()) Fail(key, "must be a whole number");
  const auto n = v.get<long long>();
  // Compared as long long before narrowing: 3000000000 is reported, not wrapped into a negative
  // int.
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) Fail(key, "is out of range");
  return static_cast<int>(n);
}

double TmjFields::Number(std::string_view key) const {
  const nlohmann::json& v = Get(key);
  if (!v.is_number() || !std::isfinite(v.get<double>())) Fail(key, "must be a number");
  return v.get<double>();
}

double TmjFields::Number(std::string_view key, double fallback) const {
  // The fallback covers only an absent key; a present value of the wrong kind, null included,
  // still throws.
  return Has(key) ? Number(key) : fallback;
}

std::string TmjFields::Text(std::string_view key) const {
  const nlohmann::json& v = Get(key);
  if (!v.is_string()) Fail(key, "must be a text");
  return v.get<std::string>();
}

std::string TmjFields::Text(std::string_view key, std::string_view fallback) const {
  return Has(key) ? Text(key) : std::string(fallback);
}

bool TmjFields::Flag(std::string_view key, bool fallback) const {
  if (!Has(key)) return fallback;
  const nlohmann::json& v = Get(key);
  if (!v.is_boolean()) Fail(key, "must be true or false");
  return v.get<bool>();
}

const nlohmann::json& TmjFields::List(std::string_view key) const {
  if (!Has(key)) return kEmptyList;
  const nlohmann::json& v = Get(key);
  if (!v.is_array()) Fail(key, "must be a list");
  return v;
}

TmjFields TmjFields::Element(std::string_view key, size_t index, std::string label) const {
  // Under the whole file (path ""), key "layers" and index 1 give the path "/layers/1". The index
  // must be below List(key).size(): at() throws the JSON library's own exception, not a MapFault.
  return TmjFields(List(key).at(index), std::move(label), path_ + "/" + std::string(key) + "/" + std::to_string(index));
}

TmjFields TmjFields::Relabel(std::string label) const { return TmjFields(node_, std::move(label), path_); }

void TmjFields::Fail(std::string what) const {
  throw MapFault{label_ + " (" + (path_.empty() ? "/" : path_) + ")", std::move(what)};
}

void TmjFields::Fail(std::string_view key, std::string what) const {
  throw MapFault{label_ + " (" + path_ + "/" + std::string(key) + ")", std::move(what)};
}
