#pragma once
// Buying and being given catalogue items: the unit price in coins or silver
// coins, the bounded quantity, and the one way a bought or granted item reaches
// the player. Each purchase pays, puts a fresh copy of the record per unit into
// the warehouse, adds one magazine per gun to its calibre's stock and saves all
// of it at once; one that cannot be paid changes nothing.
#include <memory>
#include <optional>

#include "core/LoadedRounds.h"

class GameManager;
class ItemDataBase;

class Purchase {
 public:
  enum class Result { Done, NotEnoughMoney, Refused };

  // A quantity larger than this would not fit the buy panel's box; a smaller
  // bound applies where the total would leave a 32-bit integer.
  static constexpr int kMaxBuyNum = 99;

  // The catalogue price, or a tenth of it (rounded down) in silver coins.
  static int UnitPrice(const ItemDataBase& item, bool useSliver);
  // The largest quantity whose total stays within a 32-bit integer; at least 1.
  static int MaxBuyNum(int unitPrice);
  // A fresh catalogue copy of any kind the market sells (guns, armour,
  // ammunition, healing); null after "类型错误" for any other kind.
  static std::shared_ptr<ItemDataBase> CatalogueCopy(int itemIndex);

  // `inMatch` is the rounds loaded in the player's guns while a match runs:
  // they belong to the stock in the save.
  static Result Buy(GameManager& gm, const ItemDataBase& item, int buyNum, bool useSliver,
                    const std::optional<LoadedRounds>& inMatch);
  // One copy and one magazine for a granted advert, saved.
  static Result Grant(GameManager& gm, const ItemDataBase& item, const std::optional<LoadedRounds>& inMatch);

 private:
  static bool Deliver(GameManager& gm, int itemIndex, int count);
};
