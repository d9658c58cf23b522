// The "tooltips_class32" class: the program creates one (topmost, always
// tip) and keeps it hidden; it accepts tools and answers their count, and
// never shows itself.

#include <vector>  // tools

#include "platform/win/controls.h"

namespace platform::ctl {

namespace {

// Keeps a list of tools for each tooltip window and answers the TTM messages from it, while show
// requests have their flag stripped. The list lives in a TipState that is allocated at
// WM_NCCREATE, reached through the window's state slot and freed at WM_NCDESTROY. Updates and
// deletes find a tool by its window handle and id together, so equal ids under different windows
// stay apart.
struct Tool {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  RECT rect;
  std::string text;
};

struct TipState {
  std::vector<Tool> tools;
  bool active = true;
};

TipState* tip_of(HWND hwnd) { return static_cast<TipState*>(state_of(hwnd)); }

}  // namespace

LRESULT tooltips_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  TipState* s = tip_of(hwnd);
  // Before WM_NCCREATE and after WM_NCDESTROY there is no state; leaving here lets the cases below
  // use s unchecked.
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wparam, lparam);
  // Only the tool messages carry a TOOLINFOA in lparam, so info must not be read outside their
  // cases.
  const auto* info = reinterpret_cast<const TOOLINFOA*>(lparam);
  switch (msg) {
    case WM_NCCREATE:
      set_state(hwnd, new TipState);
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_NCDESTROY:
      delete s;
      set_state(hwnd, nullptr);
      return 0;
    case WM_WINDOWPOSCHANGING:
      // Never shown: it has nothing to say.
      if (auto* wp = reinterpret_cast<WINDOWPOS*>(lparam)) wp->flags &= ~SWP_SHOWWINDOW;
      return 0;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case TTM_ACTIVATE: s->active = wparam != 0; return 0;
    case TTM_ADDTOOLA: {
      if (!info) return FALSE;
      Tool t;
      t.hwnd = info->hwnd;
      t.id = info->uId;
      t.rect = info->rect;
      // lpszText can hold a resource number or -1 (text supplied by callback) instead of a
      // pointer; copying from either would read a bad address, so the text stays empty.
      if (info->lpszText && !IS_INTRESOURCE(info->lpszText) &&
          reinterpret_cast<std::intptr_t>(info->lpszText) != -1)
        t.text = info->lpszText;
      s->tools.push_back(t);
      return TRUE;
    }
    case TTM_DELTOOLA:
      if (info)
        std::erase_if(s->tools, [&](const Tool& t) { return t.hwnd == info->hwnd && t.id == info->uId; });
      return 0;
    case TTM_NEWTOOLRECTA:
    case TTM_UPDATETIPTEXTA:
      if (info)
        for (Tool& t : s->tools)
          if (t.hwnd == info->hwnd && t.id == info->uId) {
            if (msg == TTM_NEWTOOLRECTA) t.rect = info->rect;
            else if (info->lpszText && !IS_INTRESOURCE(info->lpszText)) t.text = info->lpszText;
          }
      return 0;
    case TTM_GETTOOLCOUNT: return LRESULT(s->tools.size());
    case TTM_SETDELAYTIME:
    case TTM_RELAYEVENT:
    case TTM_POP: return 0;
    case TTM_SETMAXTIPWIDTH: return -1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace platform::ctl
