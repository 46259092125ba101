/*
 * Converts a loot filter to and from a JSON object holding one array of item indices; reading ends
 * with an ItemDataError at the first fault.
 */
#include "items/ItemDataFilterCreater.h"

#include <string>

#include "items/ItemFields.h"

nlohmann::ordered_json ItemDataFilterCreater::ToJson() const { return {{"filterIndexs", filterIndexs}}; }

ItemDataFilterCreater ItemDataFilterCreater::FromJson(const nlohmann::ordered_json& root) {
  if (!root.is_object()) throw ItemDataError("the root is not a JSON object");
  const auto it = root.find("filterIndexs");
  if (it == root.end()) throw ItemDataError("list \"filterIndexs\" is missing");
  if (!it->is_array()) throw ItemDataError("list \"filterIndexs\" is not a JSON array");
  ItemDataFilterCreater filter;
  for (std::size_t i = 0; i < it->size(); ++i) {
    int index = 0;
    if (!JsonInt32((*it)[i], index))
      throw ItemDataError("filterIndexs[" + std::to_string(i) + "] is not a 32-bit integer");
    // Order and duplicates are kept as written, and an empty array gives a filter that lets
    // nothing through.
    filter.filterIndexs.push_back(index);
  }
  return filter;
}
