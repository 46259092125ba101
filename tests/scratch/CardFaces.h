#pragma once
// What a card shows once scratched, read back from its widgets the way a
// player reads it: which lines win, what each pays by its printed prize, and
// which multiplier each winning symbol stands for. The card's own sum is
// checked against this.
#include <string>
#include <vector>

class CardBase;

struct CardFace {
  int payout = 0;
  std::vector<int> lines;    // winning lines or slots (财源滚滚: area * 100 + index)
  std::vector<int> classes;  // per winning prize drawn with a multiplier: which one
};

CardFace ReadFace(CardBase& card);
// The lines the card itself rings, in the same form as CardFace::lines.
std::vector<int> RingedLines(CardBase& card);
