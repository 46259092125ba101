#pragma once
// Checked reads of one JSON object of a Tiled map. A read that finds the wrong
// kind of value throws a MapFault naming the place, so the map loader can stop
// at the first fault and report it; the loader catches every MapFault.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct MapFault {
  std::string where;  // 'layer "Walls", object 12 (/layers/1/objects/3/width)'
  std::string what;
};

class TmjFields {
 public:
  // label names the object for a designer ("map", 'layer "Walls"'); path is its JSON
  // pointer ("" for the whole file).
  TmjFields(const nlohmann::json& node, std::string label, std::string path);

  const nlohmann::json& node() const { return node_; }
  const std::string& label() const { return label_; }
  const std::string& path() const { return path_; }
  bool Has(std::string_view key) const;

  int Int(std::string_view key) const;
  double Number(std::string_view key) const;
  double Number(std::string_view key, double fallback) const;
  std::string Text(std::string_view key) const;
  std::string Text(std::string_view key, std::string_view fallback) const;
  bool Flag(std::string_view key, bool fallback) const;
  // An array member; a missing one reads as empty.
  const nlohmann::json& List(std::string_view key) const;
  // The element at index of the array under key, as fields of its own.
  TmjFields Element(std::string_view key, size_t index, std::string label) const;
  // The same object under a better label, once its id is known.
  TmjFields Relabel(std::string label) const;

  [[noreturn]] void Fail(std::string what) const;
  [[noreturn]] void Fail(std::string_view key, std::string what) const;

 private:
  const nlohmann::json& Get(std::string_view key) const;

  const nlohmann::json& node_;
  std::string label_;
  std::string path_;
};
