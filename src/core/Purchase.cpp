/*
 * Sells or grants catalogue items. Buy prices the item, checks quantity and funds, lets Deliver
 * hand one new copy per unit to the loadout, then takes the money and saves; Grant delivers one
 * copy and saves without payment. Both get their records by index through CatalogueCopy, which
 * needs ItemDicManager::instance to exist.
 */
#include "core/Purchase.h"

#include <climits>

#include "core/GameManager.h"
#include "engine/Log.h"
#include "items/ItemDicManager.h"

int Purchase::UnitPrice(const ItemDataBase& item, bool useSliver) {
  // A negative catalogue price counts as free, so a purchase can never add money.
  const int price = item.price < 0 ? 0 : item.price;
  // Integer division: a price of 25 costs 2 in silver, and one below 10 costs 0.
  return useSliver ? price / 10 : price;
}

int Purchase::MaxBuyNum(int unitPrice) {
  if (unitPrice <= 0) return kMaxBuyNum;
  // At a unit price of 50,000,000 this gives 42, which then replaces the usual limit of 99.
  const int fits = INT_MAX / unitPrice;
  return fits < 1 ? 1 : fits < kMaxBuyNum ? fits : kMaxBuyNum;
}

std::shared_ptr<ItemDataBase> Purchase::CatalogueCopy(int itemIndex) {
  const ItemDicManager& dic = *ItemDicManager::instance;
  const auto kind = dic.itemTypeDic.find(itemIndex);
  if (kind != dic.itemTypeDic.end()) {
    if (IsGunType(kind->second)) return dic.GetGunByIndex(itemIndex);
    if (kind->second == ItemType::防弹头盔 || kind->second == ItemType::防弹衣) return dic.GetArmorByIndex(itemIndex);
    if (kind->second == ItemType::子弹) return dic.GetBulletByIndex(itemIndex);
    if (kind->second == ItemType::回复药) return dic.GetHealByIndex(itemIndex);
  }
  engine::Log::Error("类型错误");
  return nullptr;
}

Purchase::Result Purchase::Buy(GameManager& gm, const ItemDataBase& item, int buyNum, bool useSliver,
                               const std::optional<LoadedRounds>& inMatch) {
  const int unit = UnitPrice(item, useSliver);
  if (buyNum < 1 || buyNum > MaxBuyNum(unit)) return Result::Refused;
  const int total = buyNum * unit;  // bounded above by MaxBuyNum
  if ((useSliver ? gm.sliverCoinNum : gm.coinNum) < total) return Result::NotEnoughMoney;
  // Tries the lookup before anything is handed over, so an unsupported kind is refused with money
  // and loadout untouched.
  if (!CatalogueCopy(item.itemIndex)) return Result::Refused;
  Deliver(gm, item.itemIndex, buyNum);
  if (useSliver) gm.ChangeSliverCoin(-total);
  else gm.ChangeCoin(-total);
  // Comes after delivery and payment so that the save holds both.
  gm.SaveData(inMatch);
  return Result::Done;
}

Purchase::Result Purchase::Grant(GameManager& gm, const ItemDataBase& item, const std::optional<LoadedRounds>& inMatch) {
  if (!Deliver(gm, item.itemIndex, 1)) return Result::Refused;
  gm.SaveData(inMatch);
  return Result::Done;
}

// Every unit is its own record: wearing one gun never wears another.
bool Purchase::Deliver(GameManager& gm, int itemIndex, int count) {
  for (int i = 0; i < count; ++i) {
    std::shared_ptr<ItemDataBase> copy = CatalogueCopy(itemIndex);
    if (!copy) return false;
    gm.loadout.Receive(std::move(copy));
  }
  return true;
}
