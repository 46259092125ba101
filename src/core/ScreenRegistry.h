#pragma once
// How a lower layer reaches a screen built above it: one small interface per
// kind of screen. The screen registers itself once, when it is created, and
// keeps the token; the token unregisters it when the screen goes, so nothing
// can call a screen that no longer exists.
#include <algorithm>
#include <utility>
#include <vector>

template <class Screen>
class ScreenRegistry {
 public:
  class Token {
   public:
    Token() = default;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    Token(Token&& other) noexcept : screen_(std::exchange(other.screen_, nullptr)) {}
    Token& operator=(Token&& other) noexcept {
      if (this != &other) {
        Reset();
        screen_ = std::exchange(other.screen_, nullptr);
      }
      return *this;
    }
    ~Token() { Reset(); }
    void Reset() {
      if (screen_) ScreenRegistry::Remove(screen_);
      screen_ = nullptr;
    }

   private:
    friend class ScreenRegistry;
    explicit Token(Screen* screen) : screen_(screen) {}
    Screen* screen_ = nullptr;
  };

  [[nodiscard]] static Token Register(Screen& screen) {
    Screens().push_back(&screen);
    return Token(&screen);
  }
  // The newest registered screen, or null.
  static Screen* Get() { return Screens().empty() ? nullptr : Screens().back(); }
  template <class Fn>
  static void ForEach(Fn fn) {
    const std::vector<Screen*> all = Screens();  // a screen may unregister meanwhile
    for (Screen* s : all) fn(*s);
  }
  // The newest registered screen that accepts pred, or null.
  template <class Pred>
  static Screen* Find(Pred pred) {
    const std::vector<Screen*>& all = Screens();
    auto it = std::find_if(all.rbegin(), all.rend(), [&](Screen* s) { return pred(*s); });
    return it == all.rend() ? nullptr : *it;
  }

 private:
  static std::vector<Screen*>& Screens() {
    static std::vector<Screen*> screens;
    return screens;
  }
  static void Remove(Screen* screen) { std::erase(Screens(), screen); }
};
