// TThread over system threads kept between runs (platform/vcl/thread_park).
//
// The object, its running thread and the calls queued to the UI thread share
// one State, so that a queued call never touches a deleted object: the
// destructor clears `owner` under the lock.

#include "platform/vcl/thread.h"

#include <sys/resource.h>  // setpriority
#include <sys/syscall.h>   // SYS_gettid
#include <unistd.h>        // syscall

#include <atomic>
#include <cstdio>     // fprintf
#include <exception>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/system/handles.h"
#include "platform/vcl/thread_park.h"
#include "platform/win/cross_thread.h"

namespace {

pid_t current_tid() { return pid_t(::syscall(SYS_gettid)); }

// Priorities are relative to the process's own, as the program expects of
// its threads: a program started lowered (nice 10) still gets a lowest
// thread below its normal ones. Read once, on the thread that loads the
// program, before any thread is lowered.
const int kNiceDuProcessus = ::getpriority(PRIO_PROCESS, 0);

int nice_of(TThreadPriority p) {
  if (p == tpIdle) return 19;
  static constexpr int kEcart[] = {19, 10, 5, 0, -5, -10, -15};
  const int n = kNiceDuProcessus + kEcart[int(p) < 0 || int(p) > 6 ? 3 : int(p)];
  return n < -20 ? -20 : (n > 19 ? 19 : n);
}

void apply_priority(pid_t tid, TThreadPriority p) {
  if (tid > 0) ::setpriority(PRIO_PROCESS, id_t(tid), nice_of(p));  // refused raises are ignored
}

}  // namespace

struct TThread::State {
  std::mutex m;
  std::condition_variable cv;
  TThread* owner = nullptr;  // nullptr once the destructor ran
  std::thread::id runner;    // the system thread of the run, once it began
  bool returned = false;     // the run is over and its system thread parked (or ending)
  bool auto_start = false;   // TThread(false): start queued to the UI thread
  bool started = false;
  bool finished = false;     // Execute returned
  bool done = false;         // the terminate step is over
  bool terminate_queued = false;
  bool free_on_terminate = false;
  std::thread::id handler_thread;  // the thread running OnTerminate, if any
  int ui_waiters = 0;
  std::atomic<bool> terminated{false};
  TThreadPriority priority = tpNormal;
  pid_t tid = 0;
  std::int32_t return_value = 0;
  std::exception_ptr fatal;
  TThreadNotifyEvent on_terminate;
  HANDLE handle = nullptr;
};

namespace {

// The handle of a thread: signalled once the thread has finished.
class ThreadObject : public platform::KernelObject {
 public:
  explicit ThreadObject(std::function<DWORD(DWORD)> waiter) : waiter_(std::move(waiter)) {}
  DWORD wait(DWORD timeout_ms) override { return waiter_(timeout_ms); }

 private:
  std::function<DWORD(DWORD)> waiter_;
};

}  // namespace

TThread::TThread(bool create_suspended) : state_(std::make_shared<State>()) {
  state_->owner = this;
  std::weak_ptr<State> weak_state = state_;
  state_->handle = platform::register_handle(std::make_shared<ThreadObject>([weak_state](DWORD timeout_ms) {
    auto st = weak_state.lock();
    if (!st) return WAIT_OBJECT_0;
    std::unique_lock<std::mutex> l(st->m);
    const auto ready = [&] { return st->done || !st->started; };
    if (timeout_ms == INFINITE) {
      st->cv.wait(l, ready);
      return WAIT_OBJECT_0;
    }
    return st->cv.wait_for(l, std::chrono::milliseconds(timeout_ms), ready) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }));
  if (!create_suspended) {
    state_->auto_start = true;
    std::weak_ptr<State> weak = state_;
    platform::run_on_ui_thread(
        [weak] {
          auto st = weak.lock();
          if (!st) return;
          std::lock_guard<std::mutex> g(st->m);
          if (st->owner && st->auto_start && !st->started) st->owner->start_locked();
        },
        false);
  }
}

TThread::~TThread() {
  auto st = state_;
  bool wait = false;
  {
    std::lock_guard<std::mutex> g(st->m);
    st->auto_start = false;
    // Inside its own OnTerminate, or deleting itself at the end of its own
    // run, the thread is as good as finished.
    wait = st->started && !st->done && st->handler_thread != std::this_thread::get_id() &&
           st->runner != std::this_thread::get_id();
  }
  if (wait) {
    Terminate();
    try {
      WaitFor();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "zizire: waiting for a thread being deleted failed: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "zizire: waiting for a thread being deleted failed\n");
    }
  }
  {
    // As a join: the run's last steps (after its OnTerminate was queued)
    // are over before the object goes, unless this is the run's own thread.
    std::unique_lock<std::mutex> l(st->m);
    st->owner = nullptr;
    const std::thread::id me = std::this_thread::get_id();
    if (st->started && st->runner != me)
      st->cv.wait(l, [&] { return st->returned || st->runner == me; });
  }
  CloseHandle(st->handle);
}

void TThread::start_locked() {
  State& s = *state_;
  s.auto_start = false;
  s.started = true;
  std::shared_ptr<State> st = state_;
  // A new thread would begin at its starter's priority, then take its own.
  const std::optional<int> nice = s.priority == tpNormal ? std::nullopt : std::optional<int>(nice_of(s.priority));
  platform::run_on_kept_thread([st] { thread_main(st); }, nice, s.priority >= tpNormal, [st] {
    {
      std::lock_guard<std::mutex> g(st->m);
      st->returned = true;
    }
    st->cv.notify_all();
  });
}

void TThread::Start() {
  std::lock_guard<std::mutex> g(state_->m);
  if (state_->started) throw EThread("Cannot call Start on a running or finished thread");
  start_locked();
}

void TThread::Terminate() { state_->terminated.store(true); }

void TThread::thread_main(std::shared_ptr<State> st) {
  TThread* self = nullptr;
  {
    // Waits for the start to be over.
    std::lock_guard<std::mutex> g(st->m);
    st->tid = current_tid();
    st->runner = std::this_thread::get_id();
    if (st->priority != tpNormal) apply_priority(st->tid, st->priority);
    self = st->owner;
  }
  if (self) {
    try {
      self->Execute();
    } catch (...) {
      std::lock_guard<std::mutex> g(st->m);
      st->fatal = std::current_exception();
    }
  }
  {
    std::lock_guard<std::mutex> g(st->m);
    st->finished = true;
  }
  st->cv.notify_all();
  if (self) {
    try {
      self->DoTerminate();
    } catch (...) {
      std::lock_guard<std::mutex> g(st->m);
      if (!st->fatal) st->fatal = std::current_exception();
    }
  }
  bool queued = false;
  {
    std::lock_guard<std::mutex> g(st->m);
    queued = st->terminate_queued;
  }
  if (!queued) finish(st);
}

void TThread::DoTerminate() {
  auto st = state_;
  {
    std::lock_guard<std::mutex> g(st->m);
    if (!st->on_terminate) return;
    st->terminate_queued = true;
  }
  platform::run_on_ui_thread([st] { run_terminate_handler(st); }, false);
}

void TThread::run_terminate_handler(const std::shared_ptr<State>& st) {
  TThread* self = nullptr;
  TThreadNotifyEvent handler;
  {
    std::lock_guard<std::mutex> g(st->m);
    self = st->owner;
    handler = st->on_terminate;
    st->handler_thread = std::this_thread::get_id();
  }
  if (self && handler) {
    try {
      handler(self);
    } catch (...) {
      std::lock_guard<std::mutex> g(st->m);
      if (!st->fatal) st->fatal = std::current_exception();
    }
  }
  finish(st);
}

void TThread::finish(const std::shared_ptr<State>& st) {
  TThread* to_free = nullptr;
  bool wake_ui = false;
  {
    std::lock_guard<std::mutex> g(st->m);
    st->handler_thread = std::thread::id();
    st->done = true;
    if (st->free_on_terminate) to_free = st->owner;
    wake_ui = st->ui_waiters > 0 && !platform::is_ui_thread();
  }
  st->cv.notify_all();
  // A UI thread blocked in WaitFor sleeps in the cross-thread queue: an
  // empty call wakes it to see that the thread is done.
  if (wake_ui) platform::run_on_ui_thread([] {}, false);
  delete to_free;
}

std::int32_t TThread::WaitFor() {
  auto st = state_;
  {
    std::lock_guard<std::mutex> g(st->m);
    if (!st->started) {
      if (!st->auto_start) throw EThread("Cannot wait for a thread that was never started");
      start_locked();
    }
    if (st->runner == std::this_thread::get_id()) throw EThread("A thread cannot wait for itself");
  }
  if (platform::is_ui_thread()) {
    {
      std::lock_guard<std::mutex> g(st->m);
      ++st->ui_waiters;
    }
    while (true) {
      {
        std::lock_guard<std::mutex> g(st->m);
        if (st->done) {
          --st->ui_waiters;
          break;
        }
      }
      platform::process_cross_thread_work(100);
    }
  } else {
    std::unique_lock<std::mutex> l(st->m);
    st->cv.wait(l, [&] { return st->done; });
  }
  std::lock_guard<std::mutex> g(st->m);
  return st->return_value;
}

void TThread::TerminateAndWaitFor() {
  Terminate();
  bool wait = false;
  {
    std::lock_guard<std::mutex> g(state_->m);
    state_->auto_start = false;
    wait = state_->started && !state_->done && state_->handler_thread != std::this_thread::get_id() &&
           state_->runner != std::this_thread::get_id();
  }
  if (wait) WaitFor();
}

void TThread::Synchronize(const TThreadMethod& method) { Synchronize(this, method); }

void TThread::Synchronize(TThread*, const TThreadMethod& method) {
  if (!method) return;
  if (platform::is_ui_thread()) {
    method();
    return;
  }
  std::exception_ptr error;
  platform::run_on_ui_thread(
      [&] {
        try {
          method();
        } catch (...) {
          error = std::current_exception();
        }
      },
      true);
  if (error) std::rethrow_exception(error);
}

void TThread::Queue(const TThreadMethod& method) { Queue(this, method); }

void TThread::Queue(TThread*, const TThreadMethod& method) {
  if (!method) return;
  if (platform::is_ui_thread()) {
    method();
    return;
  }
  platform::run_on_ui_thread(method, false);
}

bool TThread::Terminated() const { return state_->terminated.load(); }

bool TThread::Started() const {
  std::lock_guard<std::mutex> g(state_->m);
  return state_->started;
}

bool TThread::Finished() const {
  std::lock_guard<std::mutex> g(state_->m);
  return state_->finished;
}

bool TThread::FreeOnTerminate() const {
  std::lock_guard<std::mutex> g(state_->m);
  return state_->free_on_terminate;
}

void TThread::SetFreeOnTerminate(bool on) {
  std::lock_guard<std::mutex> g(state_->m);
  state_->free_on_terminate = on;
}

TThreadNotifyEvent TThread::OnTerminate() const {
  std::lock_guard<std::mutex> g(state_->m);
  return state_->on_terminate;
}

void TThread::SetOnTerminate(TThreadNotifyEvent handler) {
  std::lock_guard<std::mutex> g(state_->m);
  state_->on_terminate = std::move(handler);
}

TThreadPriority TThread::Priority() const {
  std::lock_guard<std::mutex> g(state_->m);
  return state_->priority;
}

void TThread::SetPriority(TThreadPriority priority) {
  std::lock_guard<std::mutex> g(state_->m);
  state_->priority = priority;
  if (state_->started && !state_->finished) apply_priority(state_->tid, priority);
}

std::int32_t TThread::ReturnValue() const {
  std::lock_guard<std::mutex> g(state_->m);
  return state_->return_value;
}

void TThread::SetReturnValue(std::int32_t value) {
  std::lock_guard<std::mutex> g(state_->m);
  state_->return_value = value;
}

DWORD TThread::ThreadID() const {
  std::lock_guard<std::mutex> g(state_->m);
  return DWORD(state_->tid);
}

HANDLE TThread::Handle() const { return state_->handle; }

std::exception_ptr TThread::FatalException() const {
  std::lock_guard<std::mutex> g(state_->m);
  return state_->fatal;
}

bool CheckSynchronize(int timeout_ms) {
  if (!platform::is_ui_thread()) return false;
  return platform::process_cross_thread_work(timeout_ms);
}
