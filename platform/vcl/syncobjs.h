#pragma once
// Synchronisation objects: TCriticalSection, TEvent / TSimpleEvent and the
// interlocked operations on 32-bit values.

#include <condition_variable>  // TEvent
#include <mutex>               // TCriticalSection, TEvent

#include "platform/base/types.h"
#include "platform/vcl/classes.h"

// Recursive: the owning thread may enter again, and must leave as often.
class TCriticalSection : public TObject {
 public:
  void Enter() { mutex_.lock(); }
  void Leave() { mutex_.unlock(); }
  bool TryEnter() { return mutex_.try_lock(); }
  void Acquire() { Enter(); }
  void Release() { Leave(); }

 private:
  std::recursive_mutex mutex_;
};

enum TWaitResult { wrSignaled, wrTimeout, wrAbandoned, wrError };
constexpr DWORD kInfiniteWait = 0xFFFFFFFF;

// A manual-reset event stays signalled until ResetEvent and releases every
// waiter; an automatic one releases one waiter and resets itself.
class TEvent : public TObject {
 public:
  explicit TEvent(bool manual_reset = true, bool initial_state = false)
      : manual_reset_(manual_reset), signalled_(initial_state) {}
  void SetEvent();
  void ResetEvent();
  // timeout in milliseconds; kInfiniteWait waits without limit.
  TWaitResult WaitFor(DWORD timeout_ms = kInfiniteWait);

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  const bool manual_reset_;
  bool signalled_;
};

// Manual reset, initially not signalled.
class TSimpleEvent : public TEvent {
 public:
  TSimpleEvent() : TEvent(true, false) {}
};

// Atomic operations with full barriers; each returns what the documented
// call returns (the new value for increment and decrement, the old value
// for the exchanges).
LONG InterlockedIncrement(volatile LONG* addend);
LONG InterlockedDecrement(volatile LONG* addend);
LONG InterlockedExchange(volatile LONG* target, LONG value);
LONG InterlockedExchangeAdd(volatile LONG* addend, LONG value);
LONG InterlockedCompareExchange(volatile LONG* destination, LONG exchange, LONG comparand);
