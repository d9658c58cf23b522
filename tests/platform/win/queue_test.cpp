// The queue model: synchronous sends, posting, retrieval order (WM_PAINT and
// WM_TIMER only when nothing else waits), WM_QUIT, timers, translation, and
// work across threads.

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"
#include "platform/win/cross_thread.h"
#include "win_fixture.h"

using namespace wintest;

namespace {

// Retrieves what GetMessage would give next, without dispatching.
std::vector<UINT> drain_order(int max = 20) {
  std::vector<UINT> order;
  MSG m;
  while (max-- > 0 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(m.message);
    if (m.message == WM_PAINT) ValidateRect(m.hwnd, nullptr);  // as a paint handler would
  }
  return order;
}

}  // namespace

TEST_F(WinTest, SendMessageRunsAtOncePostMessageWaitsForTheLoop) {
  HWND h = top(0, 0, 10, 10, WS_POPUP);
  g_handler = [](HWND, UINT m, WPARAM w, LPARAM, LRESULT& r) {
    if (m != WM_USER) return false;
    r = LRESULT(w) * 2;
    return true;
  };
  EXPECT_EQ(SendMessageA(h, WM_USER, 21, 0), 42);
  EXPECT_TRUE(PostMessageA(h, WM_USER, 1, 0));
  EXPECT_TRUE(PostMessageA(h, WM_USER + 1, 2, 0));
  EXPECT_EQ(count(h, WM_USER), 1);
  MSG m;
  ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
  EXPECT_EQ(m.hwnd, h);
  EXPECT_EQ(m.message, UINT(WM_USER));
  EXPECT_EQ(DispatchMessageA(&m), 2);
  ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
  EXPECT_EQ(m.message, UINT(WM_USER + 1));
  EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x5), WM_USER, 0, 0));
}

TEST_F(WinTest, PaintAndTimerComeOnlyWhenTheQueueIsEmpty) {
  HWND h = top(0, 0, 10, 10);
  run_until_idle();  // the first paint
  SetTimer(h, 7, 100, nullptr);
  platform::advance_clock(150);
  InvalidateRect(h, nullptr, FALSE);
  PostMessageA(h, WM_USER, 0, 0);
  PostMessageA(h, WM_USER + 1, 0, 0);
  platform::key_press('A');
  EXPECT_EQ(drain_order(), (std::vector<UINT>{WM_USER, WM_USER + 1, WM_KEYDOWN, WM_KEYUP, WM_PAINT, WM_TIMER}));
}

TEST_F(WinTest, TimersAreCoalescedAndKilled) {
  HWND h = top(0, 0, 10, 10);
  run_until_idle();
  EXPECT_EQ(SetTimer(h, 1040, 100, nullptr), 1040u);
  platform::advance_clock(99);
  run_until_idle();
  EXPECT_EQ(count(h, WM_TIMER), 0);
  platform::advance_clock(1000);  // ten periods late: still one message
  run_until_idle();
  ASSERT_EQ(count(h, WM_TIMER), 1);
  EXPECT_EQ(entries(h, WM_TIMER).at(0).wparam, 1040u);
  platform::advance_clock(100);
  run_until_idle();
  EXPECT_EQ(count(h, WM_TIMER), 2);
  EXPECT_TRUE(KillTimer(h, 1040));
  EXPECT_FALSE(KillTimer(h, 1040));
  platform::advance_clock(500);
  run_until_idle();
  EXPECT_EQ(count(h, WM_TIMER), 2);
}

namespace {
std::vector<std::pair<UINT_PTR, DWORD>> g_timer_calls;
void timer_proc(HWND, UINT msg, UINT_PTR id, DWORD time) {
  EXPECT_EQ(msg, UINT(WM_TIMER));
  g_timer_calls.emplace_back(id, time);
}
}  // namespace

TEST_F(WinTest, TimerCallbacksRunInsteadOfTheProcedure) {
  g_timer_calls.clear();
  HWND h = top(0, 0, 10, 10);
  run_until_idle();
  SetTimer(h, 3, 50, timer_proc);
  const UINT_PTR thread_timer = SetTimer(nullptr, 0, 50, timer_proc);
  EXPECT_NE(thread_timer, 0u);
  platform::advance_clock(60);
  run_until_idle();
  ASSERT_EQ(g_timer_calls.size(), 2u);
  EXPECT_EQ(count(h, WM_TIMER), 0);
  EXPECT_EQ(g_timer_calls[0].second, GetTickCount());
  KillTimer(nullptr, thread_timer);
  KillTimer(h, 3);
}

TEST_F(WinTest, GetMessageReturnsZeroAtQuitAfterPostedMessages) {
  HWND h = top(0, 0, 10, 10, WS_POPUP);
  PostMessageA(h, WM_USER, 0, 0);
  PostQuitMessage(-1);
  MSG m;
  EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
  EXPECT_EQ(m.message, UINT(WM_USER));
  EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE);
  EXPECT_EQ(m.message, UINT(WM_QUIT));
  EXPECT_EQ(int(LPARAM(m.wParam)), -1);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(GetMessageA(&m, reinterpret_cast<HWND>(0x3), 0, 0), -1);  // a filter that is no window
}

TEST_F(WinTest, PeekMessageFiltersAndLeavesMessagesWhenAsked) {
  HWND a = top(0, 0, 10, 10, WS_POPUP);
  HWND b = top(0, 0, 10, 10, WS_POPUP);
  PostMessageA(a, WM_USER + 1, 0, 0);
  PostMessageA(b, WM_USER + 2, 0, 0);
  PostMessageA(nullptr, WM_USER + 3, 0, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, UINT(WM_USER + 2));
  ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_NOREMOVE));  // still there
  EXPECT_EQ(m.message, UINT(WM_USER + 2));
  ASSERT_TRUE(PeekMessageA(&m, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));  // thread messages only
  EXPECT_EQ(m.message, UINT(WM_USER + 3));
  EXPECT_EQ(m.hwnd, nullptr);
  ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
  EXPECT_EQ(m.hwnd, b);
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.hwnd, a);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WinTest, TranslateMessageMakesCharactersOfKeys) {
  HWND h = top(0, 0, 10, 10);
  SetFocus(h);
  run_until_idle();
  platform::key_press('A');
  platform::key_down(VK_RSHIFT);
  platform::key_press('A');
  platform::key_press('1');
  platform::key_up(VK_RSHIFT);
  platform::key_press(VK_RETURN);
  platform::key_down(VK_CONTROL);
  platform::key_press('C');
  platform::key_up(VK_CONTROL);
  platform::type_text("é€");
  run_until_idle();
  std::vector<WPARAM> chars;
  for (const Logged& l : entries(h, WM_CHAR)) chars.push_back(l.wparam);
  EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 'A', '!', '\r', 3, 0xE9, 0x80}));
}

TEST_F(WinTest, PostThreadMessageReachesTheLoopWithoutWindow) {
  top(0, 0, 10, 10, WS_POPUP);
  DWORD ui = GetWindowThreadProcessId(top(0, 0, 1, 1, WS_POPUP), nullptr);
  std::thread worker([ui] { EXPECT_TRUE(PostThreadMessageA(ui, WM_USER + 9, 5, 6)); });
  worker.join();
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.hwnd, nullptr);
  EXPECT_EQ(m.message, UINT(WM_USER + 9));
  EXPECT_EQ(m.wParam, 5u);
  EXPECT_FALSE(PostThreadMessageA(0x7FFFFFF0, WM_USER, 0, 0));
}

TEST_F(WinTest, SendsAcrossThreadsWaitForTheOwnerWhoMaySendBack) {
  HWND ui = top(0, 0, 10, 10, WS_POPUP);
  std::atomic<HWND> worker_window{nullptr};
  std::atomic<bool> worker_answered{false};
  g_handler = [&](HWND h, UINT m, WPARAM w, LPARAM, LRESULT& r) {
    if (h == ui && m == WM_USER) {
      // Sending back to the waiting thread's own window must not deadlock.
      r = SendMessageA(worker_window.load(), WM_USER + 1, w, 0) + 1;
      return true;
    }
    if (m == WM_USER + 1) {
      worker_answered = true;
      r = LRESULT(w) * 10;
      return true;
    }
    return false;
  };
  std::atomic<LRESULT> result{0};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    HWND mine = CreateWindowA(kPlain, "worker", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    worker_window = mine;
    result = SendMessageA(ui, WM_USER, 4, 0);
    done = true;
    DestroyWindow(mine);
  });
  while (!worker_window.load()) std::this_thread::yield();
  // The worker blocks until this thread looks at its queue: look until it
  // is answered (bounded, so that a fault fails instead of hanging).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    MSG m;
    PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(done) << "the worker's SendMessage was never answered";
  worker.join();
  EXPECT_TRUE(worker_answered);
  EXPECT_EQ(result.load(), 41);
}

TEST_F(WinTest, CrossThreadWorkRunsSendsAndCallsButNotPostedInput) {
  HWND ui = top(0, 0, 10, 10);
  run_until_idle();
  g_log.clear();
  ASSERT_TRUE(platform::is_ui_thread());
  std::atomic<int> stage{0};
  std::thread::id call_thread;
  std::thread worker([&] {
    EXPECT_FALSE(platform::is_ui_thread());
    PostMessageA(ui, WM_USER + 2, 0, 0);
    InvalidateRect(ui, nullptr, FALSE);
    UpdateWindow(ui);  // a WM_PAINT sent across threads
    platform::run_on_ui_thread([&] { call_thread = std::this_thread::get_id(); }, true);
    platform::run_on_ui_thread([&] { stage = 2; }, false);
    stage = stage + 1;
  });
  platform::mouse_click(5, 5);
  while (stage.load() < 2) platform::process_cross_thread_work(10);
  worker.join();
  while (platform::process_cross_thread_work(0)) {
  }
  EXPECT_EQ(call_thread, std::this_thread::get_id());
  EXPECT_EQ(count(ui, WM_PAINT), 1);
  // The posted message and the click are still queued.
  EXPECT_EQ(count(ui, WM_USER + 2), 0);
  EXPECT_EQ(count(ui, WM_LBUTTONDOWN), 0);
  run_until_idle();
  EXPECT_EQ(count(ui, WM_USER + 2), 1);
  EXPECT_EQ(count(ui, WM_LBUTTONDOWN), 1);
}

TEST_F(WinTest, WaitMessageReturnsWhenSomethingArrives) {
  HWND h = top(0, 0, 10, 10, WS_POPUP);
  PostMessageA(h, WM_USER, 0, 0);
  EXPECT_TRUE(WaitMessage());  // something new is there: at once
  run_until_idle();
  std::atomic<bool> queued{false};
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    queued = true;
    platform::run_on_ui_thread([] {}, false);
  });
  EXPECT_TRUE(WaitMessage());
  EXPECT_TRUE(queued);
  worker.join();
  run_until_idle();
}

TEST_F(WinTest, WorkersDrawOnAWindowDcWhileTheLoopResizesIt) {
  HWND h = top(0, 0, 200, 20);
  run_until_idle();
  // Nothing orders the worker's lines and the loop's repaints: a worker
  // that starts late (a loaded machine) or ends early gave the check below
  // a line that was never drawn, or drawn before the last repaint. So the
  // loop starts once a line is there, and the worker draws one more line
  // after it has seen `stop`, which comes after the last repaint.
  std::atomic<bool> stop{false};
  std::atomic<int> lines{0};
  std::thread worker([&] {
    // A progress line, as the band workers' waiter draws it.
    for (int i = 0;; ++i) {
      const bool last = stop;
      HDC dc = GetDC(h);
      HBRUSH b = CreateSolidBrush(RGB(0, 128, 0));
      RECT r{0, 0, 1 + i % 199, 5};
      FillRect(dc, &r, b);
      DeleteObject(b);
      ReleaseDC(h, dc);
      ++lines;
      if (last) break;
    }
  });
  while (lines.load() == 0) std::this_thread::yield();
  for (int i = 0; i < 200; ++i) {
    MoveWindow(h, 0, 0, 100 + (i % 150), 20, TRUE);
    run_until_idle();
    platform::window_pixel(h, 1, 1);
  }
  stop = true;
  worker.join();
  EXPECT_GE(lines.load(), 2);
  EXPECT_EQ(platform::window_pixel(h, 0, 0), RGB(0, 128, 0));
  EXPECT_EQ(platform::window_pixel(h, 0, 5), RGB(255, 255, 255));
}
