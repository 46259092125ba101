/*
 * Turns the balance table into a list that can be read at run time, and draws item wear. The table
 * macro is expanded once more here, one Line per row, and the overload of Add chosen by the row's
 * type fills in the values and flags.
 */
#include "core/Balance.h"

#include <charconv>

#include "engine/Random.h"

namespace Balance {
namespace {

// The float as the shortest decimal that reads back as it, so 0.05f lists as 0.05.
double Decimal(float f) {
  // The shortest form of any float fits well within 32 characters, so the conversion's error code
  // is not checked.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, f).ptr;
  double d = 0;
  std::from_chars(text, end, d);
  return d;
}

void Add(Entry& e, int v) { e.values.push_back(v); }
void Add(Entry& e, float v) {
  e.values.push_back(Decimal(v));
  e.whole = false;
}
void Add(Entry& e, const WearRange& r) {
  Add(e, r.lo);
  Add(e, r.hi);
  e.single = false;
}
void Add(Entry& e, const CardPrices& prices) {
  // Prices go through the int overload, so the entry stays whole but is no longer single.
  for (int p : prices) Add(e, p);
  e.single = false;
}

template <class T>
Entry Line(std::string_view name, const T& value, std::string_view why) {
  // Starts as whole and single; the Add overloads only ever clear these flags.
  Entry e{name, why, {}, true, true};
  Add(e, value);
  return e;
}

}  // namespace

int Worn(int durability, WearRange wear) {
  // A draw of 0.5 on durability 25 gives 12.5, cut to 12.
  return static_cast<int>(engine::Random::Range(wear.lo, wear.hi) * static_cast<float>(durability));
}

const std::vector<Entry>& Entries() {
#define PAWSTRIKE_BALANCE_ENTRY(type, name, value, why) Line<type>(#name, name, why),
  // Built on the first call and never changed, so pointers returned by Find stay valid.
  static const std::vector<Entry> entries = {PAWSTRIKE_BALANCE(PAWSTRIKE_BALANCE_ENTRY)};
#undef PAWSTRIKE_BALANCE_ENTRY
  return entries;
}

const Entry* Find(std::string_view name) {
  for (const Entry& e : Entries())
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace Balance
