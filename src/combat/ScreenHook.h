#pragma once
// One call from the combat core into a screen that is built apart from it.
// The screen sets `call` when it is created and clears it when it goes; a call
// with nothing behind it logs "<name> not registered" once and otherwise does
// nothing (or gives the fallback).
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Log.h"

template <class Sig>
class ScreenHook;

template <class R, class... A>
class ScreenHook<R(A...)> {
 public:
  explicit ScreenHook(const char* name) : name_(name) {}

  std::function<R(A...)> call;

  // For hooks that answer: the screen's answer, or fallback without a screen.
  template <class F = R>
  F Or(std::type_identity_t<F> fallback, A... args) {
    if (call) return call(std::forward<A>(args)...);
    Missing();
    return fallback;
  }
  // For hooks that act.
  void operator()(A... args) {
    if (call) call(std::forward<A>(args)...);
    else Missing();
  }

 private:
  void Missing() {
    if (reported_) return;
    reported_ = true;
    engine::Log::Warning(std::string(name_) + " not registered");
  }
  const char* name_;
  bool reported_ = false;
};
