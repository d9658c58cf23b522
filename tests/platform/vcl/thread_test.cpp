// Threads and synchronisation: the band-worker pattern (workers freeing
// themselves, completion handlers on the UI thread inside WaitFor), sent
// messages answered while waiting, exceptions kept on their thread.

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/vcl/syncobjs.h"
#include "platform/vcl/thread.h"
#include "platform/win/cross_thread.h"
#include "platform/win/win.h"
#include "vcl_test_env.h"

namespace {

class Threads : public VclTest {};

// A thread running a function.
class FnThread : public TThread {
 public:
  FnThread(bool suspended, std::function<void(FnThread*)> body) : TThread(suspended), body_(std::move(body)) {
    ++alive;
  }
  ~FnThread() override {
    TerminateAndWaitFor();  // Execute uses body_, which goes with this part
    --alive;
  }
  using TThread::SetReturnValue;
  using TThread::Synchronize;
  static inline std::atomic<int> alive{0};

 protected:
  void Execute() override { body_(this); }

 private:
  std::function<void(FnThread*)> body_;
};

TEST_F(Threads, BandWorkersEndInsideTheWaitersWaitFor) {
  // The dispatch of the band-worker framework: workers started at
  // construction and freeing themselves, a completion handler decrementing
  // a running count under a lock, a waiter polling that count.
  constexpr int kBands = 4;
  TCriticalSection section;
  int running = kBands;
  std::vector<int> band_sums(kBands, 0);
  std::atomic<int> handlers_on_ui{0};
  FnThread::alive = 0;
  for (int i = 0; i < kBands; ++i) {
    auto* w = new FnThread(false, [&, i](FnThread*) {
      for (int k = i * 100; k < (i + 1) * 100; ++k) band_sums[std::size_t(i)] += k;
    });
    w->SetFreeOnTerminate(true);
    // Attached after the constructor: the start waits for the UI thread's
    // next turn, so the handler cannot be missed.
    w->SetOnTerminate([&](TThread*) {
      if (platform::is_ui_thread()) ++handlers_on_ui;
      section.Enter();
      --running;
      section.Leave();
    });
  }
  FnThread waiter(false, [&](FnThread*) {
    while (true) {
      section.Enter();
      const int n = running;
      section.Leave();
      if (n == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  waiter.SetPriority(tpLowest);
  waiter.WaitFor();
  EXPECT_EQ(running, 0);
  EXPECT_EQ(handlers_on_ui, kBands);
  EXPECT_EQ(FnThread::alive, 1);  // every worker freed itself; the waiter remains
  for (int i = 0; i < kBands; ++i) EXPECT_EQ(band_sums[std::size_t(i)], 100 * (i * 100) + 4950);
  EXPECT_TRUE(waiter.Finished());
  EXPECT_NE(waiter.ThreadID(), 0u);
  EXPECT_NE(waiter.Handle(), nullptr);
}

// Window procedure of the send/post test: answers WM_USER + 1 with twice
// its wParam and records what reached it.
std::vector<UINT> g_seen;
LRESULT CALLBACK_record(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_USER + 1 || msg == WM_USER + 2) {
    g_seen.push_back(msg);
    return LRESULT(wp * 2);
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST_F(Threads, WaitForAnswersSentMessagesButLeavesPostedOnesQueued) {
  WNDCLASSA wc;
  wc.lpfnWndProc = CALLBACK_record;
  wc.lpszClassName = "VclWaitForTest";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, "VclWaitForTest", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  g_seen.clear();
  PostMessageA(hwnd, WM_USER + 2, 0, 0);
  FnThread worker(true, [&](FnThread* self) { self->SetReturnValue(std::int32_t(SendMessageA(hwnd, WM_USER + 1, 21, 0))); });
  worker.Start();
  EXPECT_EQ(worker.WaitFor(), 42);
  EXPECT_EQ(g_seen, (std::vector<UINT>{WM_USER + 1}));
  MSG m;
  EXPECT_TRUE(PeekMessageA(&m, hwnd, WM_USER + 2, WM_USER + 2, PM_NOREMOVE));
  platform::run_until_idle();
  EXPECT_EQ(g_seen, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
}

TEST_F(Threads, SynchronizeRunsOnTheUiThreadAndExceptionsStayOnTheirThread) {
  bool on_ui = false;
  FnThread t(true, [&](FnThread* self) {
    self->Synchronize([&] { on_ui = platform::is_ui_thread(); });
    self->Synchronize([] { throw EConvertError("from the UI thread"); });
  });
  t.Start();
  t.WaitFor();
  EXPECT_TRUE(on_ui);
  ASSERT_TRUE(t.FatalException());
  try {
    std::rethrow_exception(t.FatalException());
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "from the UI thread");
  }
  // Called on the UI thread, Synchronize runs at once.
  bool direct = false;
  TThread::Synchronize(nullptr, [&] { direct = true; });
  EXPECT_TRUE(direct);
}

TEST_F(Threads, TerminateStartAndDestroyRules) {
  std::atomic<int> loops{0};
  FnThread looping(true, [&](FnThread* self) {
    while (!self->Terminated()) {
      ++loops;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  EXPECT_FALSE(looping.Started());
  EXPECT_THROW(looping.WaitFor(), EThread);  // never started: would never end
  looping.Start();
  EXPECT_THROW(looping.Start(), EThread);
  while (loops == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  looping.Terminate();
  looping.WaitFor();
  EXPECT_TRUE(looping.Finished());

  // Destroying a running thread asks it to stop and waits for it (from
  // the derived destructor, before the derived part goes).
  FnThread::alive = 0;
  auto* running = new FnThread(true, [](FnThread* self) {
    while (!self->Terminated()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  running->Start();
  delete running;
  EXPECT_EQ(FnThread::alive, 0);

  // A thread asked to start at construction starts when waited for.
  FnThread later(false, [](FnThread* self) { self->SetReturnValue(5); });
  EXPECT_EQ(later.WaitFor(), 5);

  // Never started: destroying it is enough.
  delete new FnThread(true, [](FnThread*) {});
  delete new FnThread(false, [](FnThread*) {});
}

TEST_F(Threads, AHandlerMayFreeItsOwnThread) {
  bool freed = false;
  auto* t = new FnThread(true, [](FnThread*) {});
  t->SetOnTerminate([&](TThread* sender) {
    delete sender;
    freed = true;
  });
  t->Start();
  for (int i = 0; i < 500 && !freed; ++i) CheckSynchronize(10);
  EXPECT_TRUE(freed);
}

TEST(Sync, CriticalSectionIsRecursiveAndExclusive) {
  TCriticalSection cs;
  cs.Enter();
  EXPECT_TRUE(cs.TryEnter());  // the owner may enter again
  bool other = true;
  std::thread([&] { other = cs.TryEnter(); }).join();
  EXPECT_FALSE(other);
  cs.Leave();
  cs.Leave();
  std::thread([&] {
    other = cs.TryEnter();
    if (other) cs.Leave();
  }).join();
  EXPECT_TRUE(other);
}

TEST(Sync, EventsAndInterlockedCounts) {
  TEvent manual(true, false);
  EXPECT_EQ(manual.WaitFor(1), wrTimeout);
  std::thread setter([&] { manual.SetEvent(); });
  EXPECT_EQ(manual.WaitFor(), wrSignaled);
  setter.join();
  EXPECT_EQ(manual.WaitFor(0), wrSignaled);  // stays set
  TEvent autoreset(false, true);
  EXPECT_EQ(autoreset.WaitFor(0), wrSignaled);
  EXPECT_EQ(autoreset.WaitFor(0), wrTimeout);  // reset by the first wait

  LONG n = 0;
  std::vector<std::thread> ts;
  for (int i = 0; i < 4; ++i)
    ts.emplace_back([&] {
      for (int k = 0; k < 10000; ++k) InterlockedIncrement(&n);
    });
  for (auto& t : ts) t.join();
  EXPECT_EQ(n, 40000);
  EXPECT_EQ(InterlockedDecrement(&n), 39999);
  EXPECT_EQ(InterlockedExchange(&n, 7), 39999);
  EXPECT_EQ(InterlockedCompareExchange(&n, 9, 7), 7);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(InterlockedExchangeAdd(&n, 3), 9);
}

}  // namespace
