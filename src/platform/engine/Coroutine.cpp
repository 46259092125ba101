/*
 * Links co_await to the CoroutineRecord shared by a chain of nested steps. Each wait stores its
 * kind and its wake time, frame or condition in that record and leaves the step suspended.
 * Awaiting another Co hands control straight to the child, and its final suspend hands it back to
 * the parent.
 */
#include "engine/Coroutine.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

std::coroutine_handle<> Co::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // The parent becomes the innermost step again; otherwise current would still name the finished
    // child.
    if (p.record) p.record->current = Handle::from_address(p.continuation.address());
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Co::promise_type::unhandled_exception() {
  // A step that throws ends there; the game goes on.
  try {
    // Rethrown only to learn its type. After this returns the step reaches its final suspend, so
    // an awaiting parent continues normally.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("timed step failed: ") + e.what());
  } catch (...) {
    Log::Error("timed step failed");
  }
}

std::coroutine_handle<> Co::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.record = parent.promise().record;
  child.continuation = parent;
  if (child.record) child.record->current = handle_;
  return handle_;
}

namespace {
CoroutineRecord& RecordOf(Co::Handle h) {
  CoroutineRecord* r = h.promise().record;
  r->current = h;
  // Drops an earlier WaitUntil's predicate and whatever it captured.
  r->condition = nullptr;
  return *r;
}
}  // namespace

void WaitForSeconds::await_suspend(Co::Handle h) const {
  CoroutineRecord& r = RecordOf(h);
  r.wait = WaitKind::ScaledTime;
  r.wakeAt = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Co::Handle h) const {
  CoroutineRecord& r = RecordOf(h);
  r.wait = WaitKind::RealTime;
  r.wakeAt = Time::unscaledTime() + seconds;
}

void NextFrame::await_suspend(Co::Handle h) const {
  CoroutineRecord& r = RecordOf(h);
  r.wait = WaitKind::Frame;
  r.wakeFrame = Time::frameCount() + 1;
}

void WaitUntil::await_suspend(Co::Handle h) {
  CoroutineRecord& r = RecordOf(h);
  r.wait = WaitKind::Condition;
  r.condition = std::move(condition);
}

}  // namespace engine
