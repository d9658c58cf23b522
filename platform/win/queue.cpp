// The message queue model: one queue per thread with messages sent from
// other threads (and queued calls), posted messages, input (UI thread),
// the quit request, and the paint and timer states; SendMessage across
// threads; GetMessage/PeekMessage/WaitMessage/DispatchMessage; timers; the
// work other threads hand to the user-interface thread.
//
// Index
//   1. queues of threads
//   2. sending
//   3. posting
//   4. retrieving
//   5. dispatching, translating
//   6. timers
//   7. cross-thread work

#include <algorithm>  // min, max
#include <cctype>     // tolower
#include <chrono>     // waits
#include <cstdio>     // stderr reports of failed queued calls
#include <exception>  // queued calls must not throw across threads

#include "platform/system/clock.h"
#include "platform/system/errors.h"
#include "platform/win/cross_thread.h"
#include "platform/win/win_p.h"

namespace platform::wm {

// ---- 1. queues of threads ---------------------------------------------------------

void ThreadQueue::notify() {
  // Both wake-ups are needed: wait_for_answer sleeps on the condition variable, while the display
  // thread's idle wait in wait_for_arrival sleeps inside the back end, where cv cannot reach it.
  cv.notify_all();
  if (display_thread && manager_started()) display::backend().wake();
}

namespace {

// Ends with its thread: the queue leaves the table and whoever waits for an
// answer from this thread is released with 0.
struct QueueHolder {
  // Empty until the thread first asks for its queue. Ownership is shared with the table, so a
  // thread that already holds the pointer can go on using the queue after this thread has ended.
  std::shared_ptr<ThreadQueue> q;
  ~QueueHolder() {
    if (!q) return;
    Lock lk(mutex());
    st().queues.erase(q->thread_id);
    for (auto& item : q->sent) {
      item->done = true;
      // The sender rereads done when it wakes. Items from SendNotifyMessageA or a non-waiting
      // queued call have no sender.
      if (item->sender) item->sender->notify();
    }
    q->sent.clear();
  }
};
thread_local QueueHolder t_queue;

}  // namespace

std::shared_ptr<ThreadQueue> queue_for_current_thread() {
  if (t_queue.q) return t_queue.q;
  ensure_ui_known();
  Lock lk(mutex());
  State& s = st();
  // Another thread may have made the interface thread's queue for it
  // (ui_queue) and already left work there: take that queue, never a second
  // one, or the work would wait in a queue nobody reads.
  if (auto it = s.queues.find(current_thread_id());
      it != s.queues.end() && it->second->tid == std::this_thread::get_id()) {
    // Both the numeric id and tid had to agree, so an entry filed under the same number by a
    // different thread is not adopted.
    t_queue.q = it->second;
    return it->second;
  }
  auto q = std::make_shared<ThreadQueue>();
  q->thread_id = current_thread_id();
  q->tid = std::this_thread::get_id();
  q->display_thread = s.ui_set && s.ui_thread == q->tid;
  // Replaces an entry found under this id whose tid did not match.
  s.queues[q->thread_id] = q;
  t_queue.q = q;
  return q;
}

// Returns null for a thread that has no queue yet and never creates one; PostThreadMessageA turns
// that null into ERROR_INVALID_THREAD_ID.
std::shared_ptr<ThreadQueue> queue_for_thread(DWORD thread_id) {
  Lock lk(mutex());
  auto it = st().queues.find(thread_id);
  return it == st().queues.end() ? nullptr : it->second;
}

std::shared_ptr<ThreadQueue> ui_queue() {
  ensure_ui_known();
  Lock lk(mutex());
  State& s = st();
  // The lock is already held here and the callee may take it again, so mutex() has to allow
  // repeated locking by one thread.
  if (s.ui_thread == std::this_thread::get_id()) return queue_for_current_thread();
  auto it = s.queues.find(s.ui_thread_id);
  if (it != s.queues.end()) return it->second;
  // The UI thread has not asked for its queue yet: make it now for it.
  auto q = std::make_shared<ThreadQueue>();
  q->thread_id = s.ui_thread_id;
  // With both id and tid filled in, queue_for_current_thread recognises this entry and adopts it
  // when the interface thread first asks.
  q->tid = s.ui_thread;
  q->display_thread = true;
  s.queues[q->thread_id] = q;
  return q;
}

DWORD tick_now() { return GetTickCount(); }

// ---- 2. sending ----------------------------------------------------------------------

bool process_sent_messages(ThreadQueue& q) {
  bool ran = false;
  for (;;) {
    std::shared_ptr<SentItem> item;
    WNDPROC proc = nullptr;
    {
      Lock lk(mutex());
      if (q.sent.empty()) break;
      item = q.sent.front();
      // Taken off the list before it runs, so a nested call of this function, made while the
      // window procedure waits for an answer of its own, cannot run the same item twice.
      q.sent.pop_front();
      if (!item->call) {
        Window* w = find(item->hwnd);
        // If the window is gone or belongs to another thread, proc stays null: the item is still
        // marked done below, with result 0, so its sender does not wait for ever.
        if (w && w->thread_id == q.thread_id) proc = w->proc;
      }
    }
    ran = true;
    LRESULT result = 0;
    if (item->call) {
      // An exception escaping from here would skip the code that sets done, and a caller waiting
      // in wait_for_answer would stay blocked.
      try {
        item->call();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "zizire: a call queued for the interface thread failed: %s\n", e.what());
      } catch (...) {
        std::fprintf(stderr, "zizire: a call queued for the interface thread failed\n");
      }
    } else if (proc) {
      {
        Lock lk(mutex());
        // A depth rather than a flag, because the procedure may itself send, wait, and answer
        // further messages in the meantime. Leave lowers it again even when the procedure throws.
        ++q.in_send;
      }
      struct Leave {
        ThreadQueue& q;
        ~Leave() {
          Lock lk(mutex());
          --q.in_send;
        }
      } leave{q};
      // Runs with the lock released, so other threads can go on using the queues however long the
      // procedure takes.
      result = call_proc(proc, item->hwnd, item->msg, item->wparam, item->lparam);
    }
    Lock lk(mutex());
    // The result is stored before done is set and both under the lock, so whoever sees done under
    // the lock also sees the final result.
    item->result = result;
    item->done = true;
    if (item->sender) item->sender->notify();
  }
  return ran;
}

namespace {

// Blocks until item is done, answering messages sent to this thread meanwhile.
void wait_for_answer(const std::shared_ptr<SentItem>& item, const std::shared_ptr<ThreadQueue>& me) {
  Lock lk(mutex());
  while (!item->done) {
    if (!me->sent.empty()) {
      // Answering while waiting is what prevents a deadlock: if A sends to B and B's procedure
      // sends back to A, A runs B's message here, B gets its answer and can finish A's. The lock
      // is dropped for the call, so done is checked again afterwards.
      lk.unlock();
      process_sent_messages(*me);
      lk.lock();
      continue;
    }
    // The wait gives up the lock while it sleeps. Because done is set and notified under that same
    // lock, an answer cannot slip in between the check and the sleep.
    me->cv.wait(lk);
  }
}

}  // namespace

LRESULT send(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  std::shared_ptr<SentItem> item;
  std::shared_ptr<ThreadQueue> me;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return 0;
    // A window of the calling thread gets a direct procedure call that bypasses the queue, so it
    // overtakes messages other threads have already sent and does not raise in_send.
    if (w->thread_id == current_thread_id()) {
      WNDPROC proc = w->proc;
      lk.unlock();
      return call_proc(proc, hwnd, msg, wparam, lparam);
    }
    me = queue_for_current_thread();
    item = std::make_shared<SentItem>();
    item->hwnd = hwnd;
    item->msg = msg;
    item->wparam = wparam;
    item->lparam = lparam;
    // Names the queue to wake when the item is done; it is the one wait_for_answer sleeps on
    // below.
    item->sender = me;
    std::shared_ptr<ThreadQueue> target = w->queue;
    target->sent.push_back(item);
    // Raising the count makes wait_for_arrival return at once if the target looked at its queue
    // before this item came.
    ++target->arrivals;
    target->notify();
  }
  wait_for_answer(item, me);
  return item->result;
}

}  // namespace platform::wm

using namespace platform;
using namespace platform::wm;

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (!hwnd) return 0;
  return send(hwnd, msg, wparam, lparam);
}

BOOL SendNotifyMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) return FALSE;
  if (w->thread_id == current_thread_id()) {
    // For a window of the same thread the message is handled before this returns; for another
    // thread's window it is only queued, without a sender, so nobody is woken or waits for the
    // result.
    lk.unlock();
    send(hwnd, msg, wparam, lparam);
    return TRUE;
  }
  auto item = std::make_shared<SentItem>();
  item->hwnd = hwnd;
  item->msg = msg;
  item->wparam = wparam;
  item->lparam = lparam;
  w->queue->sent.push_back(item);
  ++w->queue->arrivals;
  w->queue->notify();
  return TRUE;
}

BOOL InSendMessage() {
  auto q = queue_for_current_thread();
  Lock lk(mutex());
  // Counts messages that came through the sent list. Direct same-thread calls and queued functions
  // leave in_send alone.
  return q->in_send > 0 ? TRUE : FALSE;
}

// ---- 3. posting ------------------------------------------------------------------------

namespace {

// The caller must hold the lock, since this changes the queue and reads the shared cursor position
// without taking it.
void post_to(ThreadQueue& q, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wparam;
  m.lParam = lparam;
  m.time = tick_now();
  m.pt = st().cursor_pos;
  q.posted.push_back(m);
  ++q.arrivals;
  q.notify();
}

}  // namespace

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (!hwnd) {
    auto q = queue_for_current_thread();
    Lock lk(mutex());
    post_to(*q, nullptr, msg, wparam, lparam);
    return TRUE;
  }
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Goes to the queue of the thread that owns the window, whichever thread is posting.
  post_to(*w->queue, hwnd, msg, wparam, lparam);
  return TRUE;
}

BOOL PostThreadMessageA(DWORD thread_id, UINT msg, WPARAM wparam, LPARAM lparam) {
  std::shared_ptr<ThreadQueue> q =
      thread_id == current_thread_id() ? queue_for_current_thread() : queue_for_thread(thread_id);
  if (!q) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  Lock lk(mutex());
  post_to(*q, nullptr, msg, wparam, lparam);
  return TRUE;
}

void PostQuitMessage(int exit_code) {
  auto q = queue_for_current_thread();
  Lock lk(mutex());
  // A flag, not a posted message: fetch reports it after matching posted messages and input. A
  // second call before it is retrieved merely replaces the exit code.
  q->quit = true;
  q->quit_code = exit_code;
  ++q->arrivals;
  q->notify();
}

namespace platform::wm {

void push_input(const RawInput& in) {
  auto q = ui_queue();
  Lock lk(mutex());
  // Pointer moves not yet retrieved merge into one, as on the desktop.
  if (in.kind == RawInput::Kind::mouse_move && !q->input.empty()) {
    QueuedInput& last = q->input.back();
    // Only the newest entry is considered, so a move never jumps over a click or key between two
    // moves. An entry already made into a message is left as it is.
    if (!last.cooked && last.raw.kind == RawInput::Kind::mouse_move) {
      last.raw = in;
      q->notify();
      return;
    }
  }
  QueuedInput e;
  // The serial lets fetch find this entry again after it has released the lock and positions may
  // have shifted.
  e.serial = st().next_input_serial++;
  e.raw = in;
  q->input.push_back(e);
  ++q->arrivals;
  q->notify();
}

// Takes no lock, so the caller must hold it. Raw input not yet made into a message has no window
// to compare and stays; sent items stay too, and process_sent_messages answers them with 0 once
// the window cannot be found.
void remove_window_messages(HWND hwnd) {
  for (auto& [id, q] : st().queues) {
    auto& p = q->posted;
    for (auto it = p.begin(); it != p.end();) it = it->hwnd == hwnd ? p.erase(it) : it + 1;
    auto& in = q->input;
    for (auto it = in.begin(); it != in.end();) it = (it->cooked && it->msg.hwnd == hwnd) ? in.erase(it) : it + 1;
    auto& t = q->timers;
    for (auto it = t.begin(); it != t.end();) it = it->hwnd == hwnd ? t.erase(it) : it + 1;
  }
}

// ---- 4. retrieving ----------------------------------------------------------------------

namespace {

bool filter_ok(HWND filter) {
  return !filter || filter == reinterpret_cast<HWND>(-1) || find(filter) != nullptr;
}

bool matches(const MSG& m, HWND filter, UINT min, UINT max) {
  // Only when both bounds are 0 is the range ignored; min 0 with max 0x10 still rejects everything
  // above 0x10.
  if ((min || max) && (m.message < min || m.message > max)) return false;
  if (!filter) return true;
  // The filter value -1 selects messages that belong to no window.
  if (filter == reinterpret_cast<HWND>(-1)) return m.hwnd == nullptr;
  if (m.hwnd == filter) return true;
  Window* f = find(filter);
  Window* w = find(m.hwnd);
  // A window filter also accepts messages of its descendants, found by climbing from the message's
  // window through its parents.
  for (Window* a = w ? w->parent : nullptr; a; a = a->parent)
    if (a == f) return true;
  return false;
}

// Searches depth first, a parent before its children. A hidden window ends the search of its whole
// subtree, but one owned by another thread does not, since its children may belong to q.
Window* paint_candidate(Window* w, const ThreadQueue& q, HWND filter) {
  if (!w->visible()) return nullptr;
  if (w->queue.get() == &q && needs_paint(*w)) {
    MSG probe;
    probe.hwnd = w->handle;
    probe.message = WM_PAINT;
    // The range 0, 0 is passed because fetch has already tested WM_PAINT against the caller's
    // range.
    if (matches(probe, filter, 0, 0)) return w;
  }
  for (Window* c : w->children)
    if (Window* r = paint_candidate(c, q, filter)) return r;
  return nullptr;
}

enum class Got { none, message, quit };

// One pass over the queue's stages; locks and unlocks as call-outs need.
Got fetch(ThreadQueue& q, MSG* out, HWND filter, UINT min, UINT max, bool remove) {
  Lock lk(mutex());
  // Posted messages.
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (!matches(*it, filter, min, max)) continue;
    *out = *it;
    if (remove) q.posted.erase(it);
    return Got::message;
  }
  // Input, made into messages as it is reached.
  for (std::size_t i = 0; i < q.input.size();) {
    QueuedInput& e = q.input[i];
    if (!e.cooked) {
      // cook_input runs unlocked, and the queue may change meanwhile, so it works on a copy and
      // the reference e must not be used afterwards.
      QueuedInput copy = e;
      const std::uint64_t serial = e.serial;
      lk.unlock();
      const bool ok = cook_input(copy);
      lk.lock();
      std::size_t j = 0;
      while (j < q.input.size() && q.input[j].serial != serial) ++j;
      // The entry vanished while the lock was released. Positions can no longer be relied on, so
      // the scan starts again; entries already cooked are not cooked twice.
      if (j == q.input.size()) {
        i = 0;
        continue;
      }
      // This input yields no message. After the erase, index j holds the following entry, so i is
      // not advanced.
      if (!ok) {
        q.input.erase(q.input.begin() + long(j));
        i = j;
        continue;
      }
      copy.cooked = true;
      // Storing the cooked form means a peek without removal and the later retrieval deliver the
      // same message.
      q.input[j] = copy;
      i = j;
    }
    QueuedInput& c = q.input[i];
    if (matches(c.msg, filter, min, max)) {
      *out = c.msg;
      if (remove) {
        // Copied first because c refers to the entry that is about to be erased.
        const RawInput raw = c.raw;
        q.input.erase(q.input.begin() + long(i));
        // Applied only when the message is really taken, so peeking at a key does not count as
        // pressing it.
        apply_key_effect(*out, raw);
        if (out->message >= WM_KEYFIRST && out->message <= WM_KEYLAST) {
          // Remembered so that TranslateMessage can recognise this very message and know whether a
          // separate text event supplies its character.
          q.last_key = *out;
          q.last_key_translate = raw.translate;
        }
      }
      return Got::message;
    }
    ++i;
  }
  // The quit request (whatever the filter says).
  if (q.quit) {
    *out = MSG();
    out->message = WM_QUIT;
    out->wParam = WPARAM(LPARAM(q.quit_code));
    out->time = tick_now();
    // A peek without removal leaves the request pending, and the next retrieval reports it again.
    if (remove) q.quit = false;
    return Got::quit;
  }
  // WM_PAINT, only now that nothing else is queued.
  if (!(min || max) || (WM_PAINT >= min && WM_PAINT <= max)) {
    // Nothing is taken from a queue here, so remove makes no difference: the same window is
    // reported again for as long as needs_paint holds for it.
    for (Window* t : st().toplevels) {
      if (Window* w = paint_candidate(t, q, filter)) {
        *out = MSG();
        out->hwnd = w->handle;
        out->message = WM_PAINT;
        out->time = tick_now();
        out->pt = st().cursor_pos;
        return Got::message;
      }
    }
  }
  // WM_TIMER last: one per timer however late it is.
  if (!(min || max) || (WM_TIMER >= min && WM_TIMER <= max)) {
    const DWORD now = tick_now();
    Timer* best = nullptr;
    for (Timer& t : q.timers) {
      // The signed difference survives the wrap of the tick counter: with now 0xFFFFFFF0 and due
      // 0x10 it is -32, so the timer is not due for another 32 ms.
      if (LONG(now - t.due) < 0) continue;
      MSG probe;
      probe.hwnd = t.hwnd;
      probe.message = WM_TIMER;
      if (!matches(probe, filter, 0, 0)) continue;
      // The longest overdue timer wins, so a very short timer cannot starve the others; on a tie
      // the one earlier in the list is kept.
      if (!best || LONG(t.due - best->due) < 0) best = &t;
    }
    if (best) {
      *out = MSG();
      out->hwnd = best->hwnd;
      out->message = WM_TIMER;
      out->wParam = best->id;
      out->lParam = reinterpret_cast<LPARAM>(best->proc);
      out->time = now;
      out->pt = st().cursor_pos;
      // Counted from now, not from the old due time: a 100 ms timer due at 1000 but fetched at
      // 1350 is next due at 1450, and the missed periods are dropped.
      if (remove) best->due = now + best->elapse;
      return Got::message;
    }
  }
  return Got::none;
}

// Milliseconds until the next timer of q is due (-1: none).
int next_timer_wait(const ThreadQueue& q) {
  if (q.timers.empty()) return -1;
  const DWORD now = tick_now();
  LONG best = 0x7FFFFFFF;
  for (const Timer& t : q.timers) best = std::min(best, LONG(t.due - now));
  // An overdue timer gives a negative difference, which becomes 0, so that -1 keeps its single
  // meaning of no timers.
  return best < 0 ? 0 : int(best);
}

// Waits for something new for q (or the next timer). On the headless back
// end an expired wait moves the virtual clock to the timer it waited for.
void wait_for_arrival(ThreadQueue& q, std::uint64_t seen) {
  Lock lk(mutex());
  // The caller reads seen before it looks through the queue, so anything that arrived during that
  // look shows up here as a changed count and the sleep is skipped.
  if (q.arrivals != seen || !q.sent.empty() || !q.backend_events.empty()) return;
  const int timeout = next_timer_wait(q);
  const bool headless = display::is_headless();
  const DWORD before = tick_now();
  if (q.display_thread) {
    // The back end's wait knows nothing of this lock, so it must be released by hand or no other
    // thread could queue work meanwhile.
    lk.unlock();
    present_dirty();
    // Bounded even when no timer is due: a wake-up lost between the check
    // above and this wait then costs a fraction of a second, never a hang.
    display::backend().wait(timeout < 0 || timeout > 100 ? 100 : timeout);
    lk.lock();
  } else if (timeout < 0) {
    q.cv.wait_for(lk, std::chrono::milliseconds(100));
  } else {
    q.cv.wait_for(lk, std::chrono::milliseconds(timeout));
  }
  if (headless && timeout > 0 && q.arrivals == seen && q.sent.empty()) {
    const DWORD now = tick_now();
    // Only the remainder is added: with before 1000, timeout 50 and the clock now at 1020, it
    // moves by 30 to reach 1050. The display thread's clock goes the full distance to the timer
    // even though its wait was capped at 100 ms.
    const DWORD target = before + DWORD(timeout);
    if (LONG(target - now) > 0) display::advance_virtual_ticks(target - now);
  }
}

// GetMessage (wait) and PeekMessage: 1 a message, 0 WM_QUIT, -1 bad filter,
// 2 nothing (PeekMessage only).
int retrieve(MSG* out, HWND filter, UINT min, UINT max, bool remove, bool wait) {
  ensure_started();
  collect_garbage();
  auto q = queue_for_current_thread();
  {
    Lock lk(mutex());
    if (!filter_ok(filter)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return -1;
    }
  }
  MSG local;
  if (!out) out = &local;
  for (;;) {
    std::uint64_t seen = 0;
    {
      Lock lk(mutex());
      // Must be read before the back end is pumped and the stages are searched; read later, an
      // arrival in between would look old to wait_for_arrival.
      seen = q->arrivals;
    }
    if (q->display_thread) pump_backend(*q);
    // Desktop window events (sizes, closes, focus) are handled as sent messages.
    for (;;) {
      DesktopEvent e;
      {
        Lock lk(mutex());
        if (q->backend_events.empty()) break;
        e = q->backend_events.front();
        // Removed before it is handled, and handled without the lock, so a message loop started by
        // the handler would not meet the same event again.
        q->backend_events.erase(q->backend_events.begin());
      }
      handle_backend_event(e);
    }
    // Sent messages go first and ignore the caller's filter; a peek that finds nothing still
    // answers them.
    process_sent_messages(*q);
    const Got g = fetch(*q, out, filter, min, max, remove);
    if (g != Got::none) {
      if (remove) {
        Lock lk(mutex());
        // GetMessageTime and GetMessagePos describe the last message removed, so a mere peek
        // leaves them unchanged.
        q->last_time = out->time;
        q->last_pos = out->pt;
      }
      if (q->display_thread) present_dirty();
      return g == Got::quit ? 0 : 1;
    }
    if (q->display_thread) present_dirty();
    if (!wait) return 2;
    wait_for_arrival(*q, seen);
  }
}

}  // namespace

}  // namespace platform::wm

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT min, UINT max) {
  const int r = retrieve(msg, hwnd, min, max, true, true);
  // A bad filter comes back as -1, which is not zero: a loop that tests only for nonzero would
  // take it for a message.
  return r == 1 ? TRUE : (r == 0 ? FALSE : -1);
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove) {
  const int r = retrieve(msg, hwnd, min, max, (remove & PM_REMOVE) != 0, false);
  // WM_QUIT counts as a message found here, while a bad filter and an empty queue both give FALSE.
  return (r == 0 || r == 1) ? TRUE : FALSE;
}

BOOL WaitMessage() {
  ensure_started();
  auto q = queue_for_current_thread();
  {
    Lock lk(mutex());
    // Anything counted since the last recorded value ends the call at once, even if it has been
    // retrieved in the meantime.
    if (q->arrivals != q->seen_arrivals) {
      q->seen_arrivals = q->arrivals;
      return TRUE;
    }
  }
  for (;;) {
    std::uint64_t seen = 0;
    {
      Lock lk(mutex());
      seen = q->arrivals;
    }
    MSG m;
    // Peeks without removing, so the message that ends the wait is still there for the caller. The
    // peek also answers sent messages on the way.
    if (retrieve(&m, nullptr, 0, 0, false, false) != 2) break;
    wait_for_arrival(*q, seen);
    Lock lk(mutex());
    if (q->arrivals != seen) break;  // otherwise a wake-up with nothing new: wait again
  }
  Lock lk(mutex());
  q->seen_arrivals = q->arrivals;
  return TRUE;
}

DWORD GetMessageTime() {
  auto q = queue_for_current_thread();
  Lock lk(mutex());
  return q->last_time;
}

DWORD GetMessagePos() {
  auto q = queue_for_current_thread();
  Lock lk(mutex());
  // Packs the low 16 bits of each coordinate, x in the low half: x 100 and y 50 give 0x00320064.
  return DWORD(MAKELONG(q->last_pos.x, q->last_pos.y));
}

UINT RegisterWindowMessageA(LPCSTR name) {
  if (!name || !*name) return 0;
  std::string key(name);
  // The name is compared without regard to case. The cast matters because tolower must not be
  // given a negative char.
  for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
  Lock lk(mutex());
  State& s = st();
  auto it = s.registered_messages.find(key);
  if (it != s.registered_messages.end()) return it->second;
  // Ids end at 0xFFFF. Names registered earlier were found above and still get their id when no
  // new one is left.
  if (s.next_registered_message > 0xFFFF) return 0;
  const UINT id = s.next_registered_message++;
  s.registered_messages[key] = id;
  return id;
}

// ---- 5. dispatching, translating ------------------------------------------------------------

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    // A timer with a callback runs it instead of the window procedure, while
    // the timer still exists.
    bool alive = false;
    {
      auto q = queue_for_current_thread();
      Lock lk(mutex());
      // Timers of a window live in its owner's queue, those without a window in the calling
      // thread's. If the window is gone there is no owner, and the callback is not run.
      std::shared_ptr<ThreadQueue> owner = q;
      if (msg->hwnd) {
        Window* w = find(msg->hwnd);
        owner = w ? w->queue : nullptr;
      }
      if (owner)
        for (const Timer& t : owner->timers)
          if (t.hwnd == msg->hwnd && t.id == msg->wParam) alive = true;
    }
    if (alive) reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, tick_now());
    return 0;
  }
  WNDPROC proc = nullptr;
  {
    Lock lk(mutex());
    Window* w = find(msg->hwnd);
    // A window procedure runs only on the thread that owns the window; the message is dropped
    // elsewhere.
    if (!w || w->thread_id != current_thread_id()) return 0;
    proc = w->proc;
  }
  return call_proc(proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

namespace {

// The character of a key on a US layout with the current Shift, Caps Lock
// and Ctrl states; 0 when the key types nothing.
UINT char_of_key(int vk, bool shift, bool caps, bool ctrl, bool alt) {
  if (vk >= 'A' && vk <= 'Z') {
    // Ctrl with a letter gives its control code: 'C' is 67 - 65 + 1 = 3. With Alt held as well,
    // the key types its ordinary character.
    if (ctrl && !alt) return UINT(vk - 'A' + 1);
    // Shift and Caps Lock cancel each other, so both together give the small letter.
    return (shift != caps) ? UINT(vk) : UINT(vk - 'A' + 'a');
  }
  if (ctrl && !alt) {
    switch (vk) {
      case VK_RETURN: return '\n';
      case VK_BACK: return 0x7F;
      case VK_ESCAPE: return 0x1B;
      case VK_OEM_4: return 0x1B;
      case VK_OEM_6: return 0x1D;
      case VK_OEM_5: return 0x1C;
      default: return 0;
    }
  }
  if (vk >= '0' && vk <= '9') {
    static const char shifted[] = ")!@#$%^&*(";
    // Indexed by the digit: Shift with '2' reads shifted[2], which is '@'.
    return shift ? UINT(shifted[vk - '0']) : UINT(vk);
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return UINT('0' + (vk - VK_NUMPAD0));
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case VK_OEM_1: return shift ? ':' : ';';
    case VK_OEM_PLUS: return shift ? '+' : '=';
    case VK_OEM_COMMA: return shift ? '<' : ',';
    case VK_OEM_MINUS: return shift ? '_' : '-';
    case VK_OEM_PERIOD: return shift ? '>' : '.';
    case VK_OEM_2: return shift ? '?' : '/';
    case VK_OEM_3: return shift ? '~' : '`';
    case VK_OEM_4: return shift ? '{' : '[';
    case VK_OEM_5: return shift ? '|' : '\\';
    case VK_OEM_6: return shift ? '}' : ']';
    case VK_OEM_7: return shift ? '"' : '\'';
    default: return 0;
  }
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  bool translate = true;
  bool shift, caps, ctrl, alt;
  {
    auto q = queue_for_current_thread();
    Lock lk(mutex());
    const MSG& k = q->last_key;
    // All these fields must agree for the remembered flag to apply. A key message that the program
    // made itself keeps translate true and is turned into a character here.
    if (k.message == msg->message && k.wParam == msg->wParam && k.lParam == msg->lParam && k.time == msg->time)
      translate = q->last_key_translate;
    const KeyState& ks = st().keys;
    shift = (ks.sync[VK_SHIFT] & 0x80) != 0;
    caps = (ks.sync[VK_CAPITAL] & 0x01) != 0;
    ctrl = (ks.sync[VK_CONTROL] & 0x80) != 0;
    alt = (ks.sync[VK_MENU] & 0x80) != 0;
  }
  const int vk = int(msg->wParam & 0xFF);
  const UINT ch = char_of_key(vk, shift, caps, ctrl, alt);
  // The result tells that this was a key-down message, not that a character was posted.
  if (!ch) return TRUE;
  // Printable characters come from the desktop's own text event when it sends one.
  if (!translate && ch >= 0x20 && ch != 0x7F) return TRUE;
  {
    Lock lk(mutex());
    st().keys.char_lost = 0;
  }
  // Since fetch looks at posted messages before input, the character is retrieved ahead of the
  // keys still waiting.
  PostMessageA(msg->hwnd, msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR, ch, msg->lParam);
  return TRUE;
}

// ---- 6. timers ------------------------------------------------------------------------------

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc) {
  ensure_started();
  std::shared_ptr<ThreadQueue> q;
  if (!hwnd) q = queue_for_current_thread();
  Lock lk(mutex());
  if (hwnd) {
    Window* w = find(hwnd);
    if (!w) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    q = w->queue;
  }
  elapse_ms = std::max(elapse_ms, USER_TIMER_MINIMUM);
  elapse_ms = std::min(elapse_ms, USER_TIMER_MAXIMUM);
  const DWORD due = tick_now() + elapse_ms;
  for (Timer& t : q->timers) {
    // Setting an existing timer again restarts it with the new period and callback. Id 0 without a
    // window never matches, so it always makes a new timer.
    if (t.hwnd == hwnd && t.id == id && (hwnd || id)) {
      t.elapse = elapse_ms;
      t.due = due;
      t.proc = proc;
      // Wakes a thread that is already waiting, so that it works out its timeout again with the
      // new due time.
      q->notify();
      // A window timer with id 0 is kept under 0 but reported as 1, because a return value of 0
      // means failure.
      return hwnd ? (id ? id : 1) : id;
    }
  }
  Timer t;
  t.hwnd = hwnd;
  // Without a window, an id that matched no timer is ignored and a fresh one is handed out, which
  // the caller needs for KillTimer.
  t.id = hwnd ? id : st().next_thread_timer++;
  t.elapse = elapse_ms;
  t.due = due;
  t.proc = proc;
  q->timers.push_back(t);
  q->notify();
  return hwnd ? (id ? id : 1) : t.id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  std::shared_ptr<ThreadQueue> q;
  if (!hwnd) q = queue_for_current_thread();
  Lock lk(mutex());
  if (hwnd) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    q = w->queue;
  }
  for (auto it = q->timers.begin(); it != q->timers.end(); ++it) {
    if (it->hwnd == hwnd && it->id == id) {
      // No queued WM_TIMER has to be removed, because fetch makes that message only when it is
      // asked. One already retrieved with a callback is checked again in DispatchMessageA.
      q->timers.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}

// ---- 7. cross-thread work ------------------------------------------------------------------

namespace platform {

void run_on_ui_thread(std::function<void()> fn, bool wait) {
  if (!fn) return;
  // A waiting call from the interface thread runs at once, ahead of work already queued. Without
  // wait it is queued even from that thread and runs when sent messages are next processed.
  if (wait && is_ui_thread()) {
    try {
      fn();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "zizire: a synchronised call failed: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "zizire: a synchronised call failed\n");
    }
    return;
  }
  auto target = ui_queue();
  auto item = std::make_shared<SentItem>();
  item->call = std::move(fn);
  std::shared_ptr<ThreadQueue> me;
  if (wait) me = queue_for_current_thread();
  {
    Lock lk(mutex());
    item->sender = me;
    target->sent.push_back(item);
    ++target->arrivals;
    target->notify();
  }
  // While blocked, this thread still answers messages sent to it, so fn may send to one of its
  // windows without a deadlock.
  if (wait) wait_for_answer(item, me);
}

// Only looks, unlike queue_for_current_thread, which would create the queue.
bool current_thread_has_queue() { return wm::t_queue.q != nullptr; }

bool process_cross_thread_work(int timeout_ms) {
  // Only sent messages and queued calls are run; posted messages, input and timers stay where they
  // are. A timeout of 0 just polls, and a negative one waits without limit.
  if (!is_ui_thread()) return false;
  auto q = queue_for_current_thread();
  const bool shown = manager_started() && !display::is_headless();
  if (process_sent_messages(*q)) {
    if (shown) present_dirty();
    return true;
  }
  if (timeout_ms == 0) return false;
  // Workers may draw on window DCs meanwhile (a progress line): what they
  // drew is shown every few tens of milliseconds while we wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
  for (;;) {
    if (shown) present_dirty();
    Lock lk(mutex());
    auto ready = [&] { return !q->sent.empty(); };
    if (ready()) break;
    // With nothing to show, the slice can be long, as the loop simply starts another one when it
    // expires.
    auto slice = std::chrono::milliseconds(shown ? 30 : 1000000);
    if (timeout_ms >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      // The last slice is cut to the time left: a timeout of 50 ms with 30 ms slices waits about
      // 30 and then 20.
      slice = std::min(slice, left);
    }
    if (q->cv.wait_for(lk, slice, ready)) break;
  }
  // Leaving the loop has released the lock, which the calls run here need. After a plain timeout
  // there is usually nothing to run and the result is false.
  const bool ran = process_sent_messages(*q);
  if (ran && shown) present_dirty();
  return ran;
}

}  // namespace platform
