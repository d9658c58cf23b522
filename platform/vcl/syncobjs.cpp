/*
 * Implements an event for threads to wait on and atomic operations on integers. A mutex guards the
 * event's flag: SetEvent raises it and wakes waiters, and WaitFor sleeps until it is up or the
 * time runs out. The interlocked functions share no state with the event.
 */
#include "platform/vcl/syncobjs.h"

#include <chrono>  // wait_for

void TEvent::SetEvent() {
  {
    std::lock_guard<std::mutex> g(mutex_);
    signalled_ = true;
  }
  if (manual_reset_)
    cv_.notify_all();
  else
    cv_.notify_one();
}

void TEvent::ResetEvent() {
  std::lock_guard<std::mutex> g(mutex_);
  signalled_ = false;
}

TWaitResult TEvent::WaitFor(DWORD timeout_ms) {
  std::unique_lock<std::mutex> l(mutex_);
  const auto ready = [this] { return signalled_; };
  if (timeout_ms == kInfiniteWait)
    cv_.wait(l, ready);
  else if (!cv_.wait_for(l, std::chrono::milliseconds(timeout_ms), ready))
    return wrTimeout;
  // Lowered under the same lock, so one SetEvent lets a single waiter through.
  if (!manual_reset_) signalled_ = false;
  return wrSignaled;
}

// The volatile qualifier is the documented signature; the builtins work on
// the plain object with sequentially consistent ordering.
LONG InterlockedIncrement(volatile LONG* addend) {
  return __atomic_add_fetch(const_cast<LONG*>(addend), 1, __ATOMIC_SEQ_CST);
}

LONG InterlockedDecrement(volatile LONG* addend) {
  return __atomic_sub_fetch(const_cast<LONG*>(addend), 1, __ATOMIC_SEQ_CST);
}

LONG InterlockedExchange(volatile LONG* target, LONG value) {
  return __atomic_exchange_n(const_cast<LONG*>(target), value, __ATOMIC_SEQ_CST);
}

LONG InterlockedExchangeAdd(volatile LONG* addend, LONG value) {
  return __atomic_fetch_add(const_cast<LONG*>(addend), value, __ATOMIC_SEQ_CST);
}

LONG InterlockedCompareExchange(volatile LONG* destination, LONG exchange, LONG comparand) {
  LONG expected = comparand;
  __atomic_compare_exchange_n(const_cast<LONG*>(destination), &expected, exchange, false, __ATOMIC_SEQ_CST,
                              __ATOMIC_SEQ_CST);
  // A failed exchange stores the value found in expected; after a successful one expected already
  // equals it. Either way this is the old value.
  return expected;
}
