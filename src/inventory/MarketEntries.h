#pragma once
// The entries of a shop list: priced entries (market, school shop) or video
// entries (video shop, the market's video tab). A refill reuses the entries
// already there, so an unchanged entry keeps its picture.
#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}
class PropBuyPanel;

class MarketEntries {
 public:
  engine::GameObject* marketItemListT = nullptr;  // the container of the entries

  // Priced entries; an index of a kind the market does not sell is left out.
  void InitMarketList(const std::vector<int>& newList, bool useSliver, PropBuyPanel* buyPanel);
  // Video entries; only guns ("类型错误" for any other kind).
  void InitVideoList(const std::vector<int>& newList);
  // Registers the entry templates once, before any list is filled.
  static bool RegisterTemplates();

 private:
  template <class Entry>
  Entry* EntryAt(size_t i, const char* templatePath);
  void Trim(size_t count);
};
