// The "static" class: text (left, centred, right, with or without word
// wrap), rectangles and frames, etched lines, bitmaps and icons set with
// STM_SETIMAGE, owner-drawn statics, and clicks with SS_NOTIFY.

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/resources.h"

namespace platform::ctl {

namespace {

struct StaticState {
  HFONT font = nullptr;
  HANDLE image = nullptr;
  UINT image_type = IMAGE_BITMAP;
};

StaticState* static_of(HWND hwnd) { return static_cast<StaticState*>(state_of(hwnd)); }

void paint(HWND hwnd, HDC dc) {
  StaticState* s = static_of(hwnd);
  const DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  const DWORD type = style & SS_TYPEMASK;
  RECT r;
  GetClientRect(hwnd, &r);
  if (type == SS_OWNERDRAW) {
    draw_owner_drawn_control(hwnd, dc, ODT_STATIC, IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED, r);
    return;
  }
  switch (type) {
    case SS_BLACKRECT: fill_sys(dc, r, COLOR_WINDOWFRAME); return;
    case SS_GRAYRECT: fill_sys(dc, r, COLOR_3DSHADOW); return;
    case SS_WHITERECT: fill_sys(dc, r, COLOR_3DHIGHLIGHT); return;
    case SS_BLACKFRAME: frame(dc, r, GetSysColor(COLOR_WINDOWFRAME)); return;
    case SS_GRAYFRAME: frame(dc, r, GetSysColor(COLOR_3DSHADOW)); return;
    case SS_WHITEFRAME: frame(dc, r, GetSysColor(COLOR_3DHIGHLIGHT)); return;
    case SS_ETCHEDHORZ:
      fill_sys(dc, RECT{r.left, r.top, r.right, r.top + 1}, COLOR_3DSHADOW);
      fill_sys(dc, RECT{r.left, r.top + 1, r.right, r.top + 2}, COLOR_3DHIGHLIGHT);
      return;
    case SS_ETCHEDVERT:
      fill_sys(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, COLOR_3DSHADOW);
      fill_sys(dc, RECT{r.left + 1, r.top, r.left + 2, r.bottom}, COLOR_3DHIGHLIGHT);
      return;
    case SS_ETCHEDFRAME:
      frame(dc, r, GetSysColor(COLOR_3DSHADOW));
      frame(dc, RECT{r.left + 1, r.top + 1, r.right, r.bottom}, GetSysColor(COLOR_3DHIGHLIGHT));
      frame(dc, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, GetSysColor(COLOR_3DSHADOW));
      return;
    default: break;
  }
  HBRUSH back = prepare_dc(hwnd, dc, WM_CTLCOLORSTATIC);
  FillRect(dc, &r, back);
  if (type == SS_BITMAP || type == SS_ICON) {
    if (!s->image) return;
    int w = 32, h = 32;
    if (s->image_type == IMAGE_BITMAP) {
      BITMAP bm;
      if (!GetObjectA(s->image, int(sizeof bm), &bm)) return;
      w = bm.bmWidth;
      h = bm.bmHeight;
    }
    int x = 0, y = 0;
    if (style & SS_CENTERIMAGE) x = (r.right - w) / 2, y = (r.bottom - h) / 2;
    if (s->image_type == IMAGE_BITMAP) {
      HDC mem = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(mem, s->image);
      BitBlt(dc, x, y, w, h, mem, 0, 0, SRCCOPY);
      SelectObject(mem, old);
      DeleteDC(mem);
    } else {
      DrawIconEx(dc, x, y, static_cast<HICON>(s->image), 0, 0, 0, nullptr, DI_NORMAL);
    }
    return;
  }
  const std::string raw = text_of(hwnd);
  const std::string text = (style & SS_NOPREFIX) ? raw : strip_mnemonic(raw);
  const int align = type == SS_CENTER ? 1 : type == SS_RIGHT ? 2 : 0;
  const bool wrap = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
  const COLORREF colour = IsWindowEnabled(hwnd) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  draw_text(dc, text, r, align, (style & SS_CENTERIMAGE) != 0, wrap, colour);
}

}  // namespace

LRESULT static_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  StaticState* s = static_of(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wparam, lparam);
  const DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  switch (msg) {
    case WM_NCCREATE: {
      set_state(hwnd, new StaticState);
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      const DWORD type = cs ? DWORD(cs->style) & SS_TYPEMASK : 0;
      // An image static's caption names its resource.
      if (cs && cs->lpszName && (type == SS_ICON || type == SS_BITMAP)) {
        StaticState* ns = static_of(hwnd);
        if (type == SS_ICON) {
          ns->image = LoadIconA(cs->hInstance, cs->lpszName);
          ns->image_type = IMAGE_ICON;
        } else {
          ns->image = LoadBitmapA(cs->hInstance, cs->lpszName);
        }
      }
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
    case WM_NCDESTROY:
      delete s;
      set_state(hwnd, nullptr);
      return 0;
    case WM_NCHITTEST:
      // Without SS_NOTIFY the pointer goes through to what is beneath.
      if (!(style & SS_NOTIFY)) return HTTRANSPARENT;
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return paint_message(hwnd, paint);
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_GETFONT: return font_and_text_message(hwnd, msg, wparam, lparam, s->font);
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      if (style & SS_NOTIFY) notify(hwnd, wparam ? STN_ENABLE : STN_DISABLE);
      return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_LBUTTONDOWN:
      if (style & SS_NOTIFY) notify(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (style & SS_NOTIFY) notify(hwnd, STN_DBLCLK);
      return 0;
    case STM_SETIMAGE:
    case STM_SETICON: {
      HANDLE old = s->image;
      s->image = reinterpret_cast<HANDLE>(msg == STM_SETICON ? LPARAM(wparam) : lparam);
      s->image_type = msg == STM_SETICON ? IMAGE_ICON : UINT(wparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
    case STM_GETICON: return reinterpret_cast<LRESULT>(s->image);
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace platform::ctl
