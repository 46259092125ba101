#pragma once
// Timed steps as C++20 coroutines. A component starts one with StartCoroutine;
// the world resumes it between frames. Inside, co_await one of:
//   WaitForSeconds{n}          n seconds of scaled game time
//   WaitForSecondsRealtime{n}  n real seconds (runs on while the time scale is 0)
//   NextFrame{}                the next frame
//   WaitUntil{[]{ return cond; }}  the first frame at which cond holds
//   another Co                 runs it to its end, then continues
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct CoroutineRecord;

class [[nodiscard]] Co {
 public:
  struct promise_type {
    CoroutineRecord* record = nullptr;
    std::coroutine_handle<> continuation;

    Co get_return_object() { return Co(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Co() = default;
  explicit Co(Handle h) : handle_(h) {}
  Co(Co&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Co& operator=(Co&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Co() { Reset(); }

  Handle handle() const { return handle_; }
  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a Co runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

enum class WaitKind { None, Frame, ScaledTime, RealTime, Condition };

struct CoroutineRecord {
  class Component* owner = nullptr;
  Co root;
  Co::Handle current;  // innermost running step
  WaitKind wait = WaitKind::None;
  double wakeAt = 0;
  long long wakeFrame = 0;
  std::function<bool()> condition;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
  unsigned id = 0;
};

// What StartCoroutine returns; StopCoroutine takes it back.
struct CoroutineHandle {
  unsigned id = 0;
  explicit operator bool() const { return id != 0; }
};

struct WaitAwaiterBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds : WaitAwaiterBase {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Co::Handle h) const;
};

struct WaitForSecondsRealtime : WaitAwaiterBase {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Co::Handle h) const;
};

struct NextFrame : WaitAwaiterBase {
  void await_suspend(Co::Handle h) const;
};

struct WaitUntil : WaitAwaiterBase {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  void await_suspend(Co::Handle h);
};

}  // namespace engine
