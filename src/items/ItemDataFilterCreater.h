#pragma once
// A loot filter: the item indices that a filtered draw may return (one filter per
// difficulty of the extraction mode).
#include <nlohmann/json.hpp>
#include <vector>

class ItemDataFilterCreater {
 public:
  nlohmann::ordered_json ToJson() const;
  // {"filterIndexs": [int, ...]}; throws ItemDataError naming the fault.
  static ItemDataFilterCreater FromJson(const nlohmann::ordered_json& root);

  std::vector<int> filterIndexs;
};
