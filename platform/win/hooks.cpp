// The extension points of hooks.h, the modal loop and the message filters.

#include "platform/win/hooks.h"

#include <algorithm>  // std::find

#include "platform/win/win_p.h"

using namespace platform::wm;

namespace platform {

void add_class_provider(ClassProvider provider) {
  Lock lk(mutex());
  if (provider) st().class_providers.push_back(provider);
}

void add_destroy_listener(WindowListener listener) {
  Lock lk(mutex());
  if (listener) st().destroy_listeners.push_back(listener);
}

namespace {

// The one paint_nonclient the frame painter calls: every registered painter.
void paint_all_nonclient(HWND hwnd, Surface& target, const RECT& inner) {
  // A copy, so the painters run after this function has released the lock, and one that registers
  // another does not disturb the loop.
  std::vector<NonClientPainter> painters;
  {
    Lock lk(mutex());
    painters = st().nonclient_painters;
  }
  for (NonClientPainter p : painters) p(hwnd, target, inner);
}

// The caller holds the mutex.
void add_painter_locked(NonClientPainter painter) {
  auto& list = st().nonclient_painters;
  // The dispatcher itself is refused: hooks handed back with it in paint_nonclient would otherwise
  // make it call itself without end.
  if (painter && painter != paint_all_nonclient && std::find(list.begin(), list.end(), painter) == list.end())
    list.push_back(painter);
  st().menu_hooks.paint_nonclient = list.empty() ? nullptr : paint_all_nonclient;
}

}  // namespace

void set_menu_hooks(const MenuHooks& hooks) {
  Lock lk(mutex());
  st().menu_hooks = hooks;
  // The assignment above put the caller's painter in paint_nonclient; this moves it to the list
  // and restores the dispatcher, so painters added earlier keep running.
  add_painter_locked(hooks.paint_nonclient);
}

void add_nonclient_painter(NonClientPainter painter) {
  Lock lk(mutex());
  add_painter_locked(painter);
}

void set_scroll_bar_press_handler(ScrollBarPress handler) {
  Lock lk(mutex());
  st().scroll_bar_press = handler;
}

void update_frame(HWND hwnd) {
  int (*bar_height)(HWND) = nullptr;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return;
    bar_height = st().menu_hooks.bar_height;
  }
  const int menu = bar_height ? bar_height(hwnd) : 0;
  {
    Lock lk(mutex());
    // Looked up again, as the window may have gone while bar_height ran without the lock.
    Window* w = find(hwnd);
    if (!w) return;
    // A child window gets no menu bar height, and a negative answer counts as 0.
    w->frame.menu = w->parent ? 0 : std::max(menu, 0);
  }
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void invalidate_nonclient(HWND hwnd) {
  Lock lk(mutex());
  if (Window* w = find(hwnd)) {
    mark_present_all(w);
    w->queue->notify();
  }
}

int add_message_filter(MessageFilter filter) {
  Lock lk(mutex());
  // Ids count up and are not taken back on removal, so an old id does not match a later filter.
  const int id = st().next_filter_id++;
  st().filters.emplace_back(id, std::move(filter));
  return id;
}

void remove_message_filter(int id) {
  Lock lk(mutex());
  auto& f = st().filters;
  for (auto it = f.begin(); it != f.end(); ++it) {
    if (it->first == id) {
      f.erase(it);
      return;
    }
  }
}

bool run_message_filters(MSG& msg) {
  std::vector<std::pair<int, MessageFilter>> filters;
  {
    Lock lk(mutex());
    // Filters run from a copy and may add or remove others; one removed meanwhile still sees this
    // message.
    filters = st().filters;
  }
  for (auto& [id, f] : filters)
    if (f && f(msg)) return true;
  return false;
}

bool run_modal_loop(const std::function<bool()>& finished, const MessageFilter& filter) {
  MSG msg;
  // Tested before each retrieval, even the first; an empty condition loops until WM_QUIT or an
  // error. GetMessageA blocks, so a change made without a message is noticed only after the next
  // one.
  while (!finished || !finished()) {
    const BOOL r = GetMessageA(&msg, nullptr, 0, 0);
    if (r == 0) {
      // The outer loop must see the quit request too.
      PostQuitMessage(int(LPARAM(msg.wParam)));
      return false;
    }
    if (r == -1) return false;
    if (filter && filter(msg)) continue;
    if (run_message_filters(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return true;
}

void set_drop_handler(DropHandler handler) {
  Lock lk(mutex());
  st().drop_handler = handler;
}

std::vector<DroppedFiles> take_dropped_files() {
  Lock lk(mutex());
  std::vector<DroppedFiles> out;
  // The swap empties the kept list under the same lock, so a drop is handed out once.
  out.swap(st().dropped);
  return out;
}

void set_cursor_loader(CursorLoader loader) {
  Lock lk(mutex());
  st().cursor_loader = loader;
}

void set_cursor_presenter(CursorPresenter presenter) {
  Lock lk(mutex());
  st().cursor_presenter = presenter;
}

CursorPresenter cursor_presenter() {
  Lock lk(mutex());
  return st().cursor_presenter;
}

void set_paint_listener(PaintListener listener) {
  Lock lk(mutex());
  st().paint_listener = listener;
}

}  // namespace platform
