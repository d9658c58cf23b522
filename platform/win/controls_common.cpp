// What the standard controls share: class registration, per-window state,
// notifications, colours asked of the parent, text and frame drawing, and
// the in-process clipboard of the edits.

#include <algorithm>  // min, max
#include <cstring>    // strcmp
#include <map>        // logical parents
#include <strings.h>  // strcasecmp
#include <mutex>      // the clipboard, the default font

#include "platform/base/utf8.h"  // append_utf8
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/system/errors.h"
#include "platform/win/hooks.h"

namespace platform::ctl {

// Supplies the helpers on which the control procedures build. A control's state pointer lives in
// the extra bytes of its window, which register_one reserves. Notifications, colour requests and
// owner drawing go to whatever parent_of returns, where an explicit link for pop-ups comes before
// the window hierarchy. Drawing helpers expect the font to be selected in the DC already, as
// prepare_dc does, since they measure with it. Classes are registered both up front and on demand
// by name, through one function that tolerates repeats. The parent links and the clipboard text
// each have a mutex.
void* state_of(HWND hwnd) { return reinterpret_cast<void*>(GetWindowLongPtrA(hwnd, 0)); }
// Stores the pointer without freeing the previous one; the control owns its state and sets null
// here once it has deleted it.
void set_state(HWND hwnd, void* state) { SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(state)); }

HFONT default_font() {
  // Created on first use and shared from then on, so callers must not delete it. The negative
  // height asks for a character height of 11 rather than a cell height.
  static HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
  return font;
}

// Asks by message, so the answer comes from the control's own state, and falls back to the shared
// font when none was set.
HFONT font_of(HWND hwnd) {
  auto f = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
  return f ? f : default_font();
}

std::string text_of(HWND hwnd) {
  const int n = GetWindowTextLengthA(hwnd);
  // The extra byte is for the terminator that GetWindowTextA writes; the final resize takes it off
  // again.
  std::string t(std::size_t(n) + 1, '\0');
  GetWindowTextA(hwnd, t.data(), n + 1);
  t.resize(std::size_t(n));
  return t;
}

void draw_owner_drawn_control(HWND hwnd, HDC dc, UINT control_type, UINT item_state, const RECT& r) {
  DRAWITEMSTRUCT dis{};
  dis.CtlType = control_type;
  dis.CtlID = UINT(control_id(hwnd));
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = item_state;
  dis.hwndItem = hwnd;
  dis.hDC = dc;
  dis.rcItem = r;
  // The parent does the drawing and should find the control's font in place. Without a parent
  // nothing is drawn.
  SelectObject(dc, font_of(hwnd));
  if (HWND p = parent_of(hwnd)) SendMessageA(p, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

// The BeginPaint and EndPaint pair validates the update region; without it the system would keep
// sending WM_PAINT.
LRESULT paint_message(HWND hwnd, void (*paint)(HWND hwnd, HDC dc)) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  paint(hwnd, dc);
  EndPaint(hwnd, &ps);
  return 0;
}

// The font is a reference into the caller's state, so WM_SETFONT changes that state directly. A
// control can replace the default repaint, or react to a new font, through the steps.
LRESULT font_and_text_message(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, HFONT& font,
                              const FontAndTextSteps& steps) {
  auto repaint = [&] {
    if (steps.repaint)
      steps.repaint(hwnd);
    else
      InvalidateRect(hwnd, nullptr, TRUE);
  };
  switch (msg) {
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font);
    case WM_SETFONT: {
      const HFONT old_font = font;
      font = reinterpret_cast<HFONT>(wparam);
      // Runs after the new font is stored, so the callback can read it from the control's state;
      // the old one is passed separately.
      if (steps.font_changed) steps.font_changed(hwnd, old_font, lparam);
      if (lparam) repaint();
      return 0;
    }
    case WM_SETTEXT: {
      // The default procedure stores the text first, so that the repaint shows the new one.
      const LRESULT r = DefWindowProcA(hwnd, msg, wparam, lparam);
      repaint();
      return r;
    }
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

namespace {
std::mutex g_logical_mutex;
// Maps a pop-up to the window that receives its notifications.
std::map<HWND, HWND> g_logical;
}  // namespace

// A second call for the same pop-up replaces the link, and a null parent removes it. Remove it
// before the pop-up is destroyed, or the map keeps a dead handle.
void set_logical_parent(HWND popup, HWND parent) {
  std::lock_guard<std::mutex> g(g_logical_mutex);
  if (parent) g_logical[popup] = parent;
  else g_logical.erase(popup);
}

// Tries the explicit link, then the parent of a child window, then the owner of a top-level one.
// The inner block releases the lock before the window functions are called.
HWND parent_of(HWND hwnd) {
  {
    std::lock_guard<std::mutex> g(g_logical_mutex);
    auto it = g_logical.find(hwnd);
    if (it != g_logical.end()) return it->second;
  }
  if (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) return GetParent(hwnd);
  return GetWindow(hwnd, GW_OWNER);
}

int control_id(HWND hwnd) { return int(GetWindowLongA(hwnd, GWL_ID)); }

// Sends WM_COMMAND with the id in the low word and the code in the high word: id 5 with code 1
// gives 0x00010005. The call returns after the parent has handled it, and the parent may have
// destroyed the control by then.
void notify(HWND hwnd, WORD code) {
  if (HWND p = parent_of(hwnd))
    SendMessageA(p, WM_COMMAND, MAKEWPARAM(control_id(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
}

HBRUSH prepare_dc(HWND hwnd, HDC dc, UINT ctlcolor_msg) {
  SelectObject(dc, font_of(hwnd));
  SetBkMode(dc, OPAQUE);
  const bool window_colours = ctlcolor_msg == WM_CTLCOLOREDIT || ctlcolor_msg == WM_CTLCOLORLISTBOX;
  const int back = window_colours ? COLOR_WINDOW : COLOR_3DFACE;
  // Defaults are in place before the parent is asked, so it may change just one colour and return
  // a brush.
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(back));
  HBRUSH brush = nullptr;
  if (HWND p = parent_of(hwnd))
    brush = reinterpret_cast<HBRUSH>(SendMessageA(p, ctlcolor_msg, reinterpret_cast<WPARAM>(dc),
                                                  reinterpret_cast<LPARAM>(hwnd)));
  // A parent that returns no brush may still have altered the colours, so both are set back to
  // match the system brush. The caller must not delete the returned brush, which belongs to the
  // parent or the system.
  if (!brush) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(back));
    brush = GetSysColorBrush(back);
  }
  return brush;
}

void fill(HDC dc, const RECT& r, COLORREF c) {
  // Empty and inverted rectangles are skipped, so callers may shrink a rectangle past nothing
  // without a check.
  if (r.right <= r.left || r.bottom <= r.top) return;
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

void fill_sys(HDC dc, const RECT& r, int color_index) { fill(dc, r, GetSysColor(color_index)); }

// Draws inside the rectangle, whose right and bottom are exclusive: for 0, 0, 10, 5 the last
// column is x = 9 and the last row y = 4.
void frame(HDC dc, const RECT& r, COLORREF c) {
  fill(dc, RECT{r.left, r.top, r.right, r.top + 1}, c);
  fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, c);
  fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, c);
  fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, c);
}

// Draws two nested one-pixel rings, so content has to start 2 pixels in from each side.
void edge(HDC dc, const RECT& r, bool raised) {
  const COLORREF light = GetSysColor(COLOR_3DHIGHLIGHT), lighter = GetSysColor(COLOR_3DLIGHT);
  const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW), shadow = GetSysColor(COLOR_3DSHADOW);
  // The top and left lines stop one pixel short, which gives the top right and bottom left corners
  // to the second colour.
  auto two = [&](const RECT& b, COLORREF tl, COLORREF br) {
    fill(dc, RECT{b.left, b.top, b.right - 1, b.top + 1}, tl);
    fill(dc, RECT{b.left, b.top, b.left + 1, b.bottom - 1}, tl);
    fill(dc, RECT{b.left, b.bottom - 1, b.right, b.bottom}, br);
    fill(dc, RECT{b.right - 1, b.top, b.right, b.bottom}, br);
  };
  RECT in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  if (raised) {
    two(r, light, dark);
    two(in, lighter, shadow);
  } else {
    two(r, shadow, light);
    two(in, dark, lighter);
  }
}

int text_width(HDC dc, const std::string& text) {
  SIZE s;
  if (text.empty()) return 0;
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &s);
  return s.cx;
}

int line_height(HDC dc) {
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  // A fallback of 13 keeps the height positive for layouts that depend on it.
  return tm.tmHeight > 0 ? tm.tmHeight : 13;
}

std::string strip_mnemonic(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      // A doubled ampersand stands for a real one and both characters are consumed: "&File"
      // becomes "File" and "A&&B" becomes "A&B". A single one at the end is dropped.
      if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::vector<std::string> wrap_lines(HDC dc, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The comparison includes the end, so empty text gives one empty line and "a\n" gives "a" and an
  // empty line.
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    // Break the paragraph at spaces.
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
      std::size_t sp = para.find(' ', i);
      // A word keeps the space after it, so its size is exactly how far i must advance; a further
      // space becomes a word of its own.
      std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i + 1);
      std::string trial = line + word;
      // Trailing spaces are left out of the measurement, so a word that just fits is not pushed
      // down by the space behind it.
      std::string trimmed = trial;
      while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
      // Breaks only when the line already holds something. A single word wider than the limit
      // therefore stays whole on its own line. With room for four equal characters, "ab cd" gives
      // "ab" and "cd".
      if (!line.empty() && text_width(dc, trimmed) > width) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        line = word;
      } else {
        line = trial;
      }
      i += word.size();
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// An align of 1 centres and 2 sets to the right; other values leave the text at the left. Without
// wrap the text is drawn as one line, whatever line breaks it holds.
void draw_text(HDC dc, const std::string& text, const RECT& r, int align, bool vcenter, bool wrap,
               COLORREF color) {
  const int lh = line_height(dc);
  std::vector<std::string> lines = wrap ? wrap_lines(dc, text, r.right - r.left) : std::vector<std::string>{text};
  const int total = lh * int(lines.size());
  // Text taller than the rectangle starts above it and is clipped at both ends: two 13-pixel lines
  // in a height of 20 begin 3 pixels above the top.
  int y = vcenter ? r.top + (r.bottom - r.top - total) / 2 : r.top;
  // Saved so that the clip region, background mode and text colour set below do not leak into the
  // caller's later drawing.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  for (const std::string& line : lines) {
    const int w = text_width(dc, line);
    int x = r.left;
    if (align == 1) x = r.left + (r.right - r.left - w) / 2;
    if (align == 2) x = r.right - w;
    if (!line.empty()) TextOutA(dc, x, y, line.c_str(), int(line.size()));
    y += lh;
  }
  RestoreDC(dc, saved);
}

std::u32string to_u32(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    int extra = 0;
    // The lead byte gives the number of continuation bytes and the first payload bits. E2 82 AC
    // starts with 2, becomes 0x82 and ends as U+20AC. A continuation byte without a lead becomes
    // U+FFFD.
    if (c >= 0xF0) cp = c & 0x07, extra = 3;
    else if (c >= 0xE0) cp = c & 0x0F, extra = 2;
    else if (c >= 0xC0) cp = c & 0x1F, extra = 1;
    else if (c >= 0x80) cp = 0xFFFD;
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
      if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
        cp = 0xFFFD;
        // Leaves i on the byte that broke the sequence, so it is decoded as a start of its own and
        // a valid character there is not lost.
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    out += cp;
  }
  return out;
}

std::string to_utf8(const std::u32string& t) {
  std::string out;
  for (char32_t c : t) append_utf8(out, c);
  return out;
}

// Only 0x80 to 0x9F need the table, as the other codes equal their Unicode values: 0x80 gives
// U+20AC and 0x92 gives U+2019. Codes without a character give U+FFFD, and bits above the low byte
// are ignored.
char32_t from_cp1252(unsigned code) {
  static const char32_t high[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  code &= 0xFF;
  if (code >= 0x80 && code < 0xA0) return high[code - 0x80];
  return char32_t(code);
}

}  // namespace platform::ctl

namespace platform {

namespace {

std::mutex g_clip_mutex;
std::string g_clip;

struct ClassDesc {
  const char* name;
  WNDPROC proc;
  UINT style;
  int background;  // COLOR_ index + 1, 0: none
};

// Searched by provide and walked in full by register_standard_control_classes, so a new control
// needs just an entry here.
const ClassDesc kClasses[] = {
    {"Button", ctl::button_proc, CS_DBLCLKS | CS_PARENTDC, 0},
    {"Static", ctl::static_proc, CS_DBLCLKS | CS_PARENTDC, 0},
    {"Edit", ctl::edit_proc, CS_DBLCLKS | CS_PARENTDC, 0},
    {"ListBox", ctl::listbox_proc, CS_DBLCLKS | CS_PARENTDC, 0},
    {"ComboBox", ctl::combobox_proc, CS_DBLCLKS | CS_PARENTDC, 0},
    {"ComboLBox", ctl::combolbox_proc, CS_DBLCLKS | CS_SAVEBITS, 0},
    {"ScrollBar", ctl::scrollbar_proc, CS_DBLCLKS | CS_PARENTDC, 0},
    {"tooltips_class32", ctl::tooltips_proc, CS_DBLCLKS | CS_SAVEBITS, 0},
};

bool register_one(const ClassDesc& d) {
  // RegisterClassA refuses a name that exists and keeps the first class
  // (GetClassInfoA would ask the providers, us among them).
  WNDCLASSA wc;
  // A global class can be used by other modules in the process, not just the one that registers
  // it.
  wc.style = d.style | CS_GLOBALCLASS;
  wc.lpfnWndProc = d.proc;
  // This is the space that state_of and set_state read and write.
  wc.cbWndExtra = ctl::kExtraBytes;
  wc.hCursor = LoadCursorA(nullptr, std::strcmp(d.name, "Edit") == 0 ? IDC_IBEAM : IDC_ARROW);
  wc.hbrBackground = d.background ? reinterpret_cast<HBRUSH>(std::uintptr_t(d.background)) : nullptr;
  wc.lpszClassName = d.name;
  // An existing class counts as success, which makes repeated registration harmless.
  return RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool provide(const char* class_name) {
  if (!class_name) return false;
  // Window class names are case-insensitive, so "EDIT" must find "Edit".
  for (const ClassDesc& d : kClasses)
    if (strcasecmp(d.name, class_name) == 0) return register_one(d);
  return false;
}

}  // namespace

void register_standard_control_classes() {
  static std::once_flag once;
  // The provider and the scroll bar support are installed a single time, while the loop below runs
  // on each call and registers whatever classes are absent.
  std::call_once(once, [] {
    add_class_provider(provide);
    ctl::install_window_scroll_bars();
  });
  for (const ClassDesc& d : kClasses) register_one(d);
}

void set_control_clipboard_text(const std::string& text) {
  std::lock_guard<std::mutex> g(g_clip_mutex);
  g_clip = text;
}

std::string control_clipboard_text() {
  std::lock_guard<std::mutex> g(g_clip_mutex);
  // Returns a copy made under the lock, so the caller's text stays the same when another thread
  // sets a new one.
  return g_clip;
}

}  // namespace platform
