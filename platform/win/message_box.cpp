// MessageBoxA as one of our own dialogs, and wvsprintfA.
//
// The box is laid out per call (icon, text wrapped to a readable width,
// buttons centred in a row) and run by DialogBoxParamA, so it shares the
// modal loop, its scripted answers and the dialog keys: Enter presses the
// default button, Esc answers IDCANCEL when there is a Cancel button and
// IDOK in a box whose only button is OK.

#include <cstdarg>  // wsprintfA
#include <cstdio>   // snprintf of numbers
#include <cstring>  // memcpy
#include <algorithm>  // std::max
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog_templates.h"
#include "platform/win/dialogs.h"

using namespace platform;

namespace {

// The one name that links the two halves of a call: MessageBoxA registers its laid-out template
// under it and DialogBoxParamA then runs the dialog by the same name.
constexpr const char* kBoxTemplate = "ZIZIRE_MESSAGE_BOX";
constexpr const char* kIconClass = "ZizireMessageBoxIcon";
// Counted in characters, not bytes, so accented text keeps as many letters as plain text. Anything
// beyond is dropped without a mark, and line breaks count too.
constexpr int kMaxTextChars = 255;

// Cuts UTF-8 text after `chars` characters.
std::string cut_chars(const std::string& s, int chars) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Continuation bytes have the form 10xxxxxx, so any other byte starts a character. The cut
    // falls just before the lead byte of the first character too many: "été" is 5 bytes, and with
    // chars = 2 it stops at index 3 and returns the 3 bytes of "ét".
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == chars) return s.substr(0, i);
      ++n;
    }
  }
  return s;
}

// ---- the icon ------------------------------------------------------------

// The icon control's caption names what it shows: "error", "question",
// "warning" or "information".
LRESULT icon_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wparam, lparam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // Room for the longest kind, "information" (11 characters), and its terminator.
  char kind[16] = {};
  GetWindowTextA(hwnd, kind, sizeof kind);
  const std::string k = kind;
  RECT cr;
  GetClientRect(hwnd, &cr);
  const int w = cr.right, h = cr.bottom;
  // Blue with "i" is the starting point; it stays for "information" and for any caption the tests
  // below don't match.
  COLORREF fill = RGB(0, 84, 166);
  const char* mark = "i";
  if (k == "error") fill = RGB(200, 30, 30), mark = "X";
  else if (k == "question") mark = "?";
  else if (k == "warning") fill = RGB(240, 190, 0), mark = "!";
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN pen = CreatePen(PS_SOLID, 1, k == "warning" ? RGB(120, 90, 0) : RGB(255, 255, 255));
  HGDIOBJ old_brush = SelectObject(dc, brush);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  if (k == "warning") {
    const POINT tri[3] = {{w / 2, 1}, {w - 1, h - 2}, {0, h - 2}};
    Polygon(dc, tri, 3);
  } else {
    Ellipse(dc, 0, 0, w, h);
  }
  // A negative height asks for the character height without internal leading, here two thirds of
  // the control: 32 pixels high gives -21.
  HFONT font = CreateFontA(-(h * 2 / 3), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
  HGDIOBJ old_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, k == "warning" ? RGB(0, 0, 0) : RGB(255, 255, 255));
  SIZE sz{0, 0};
  GetTextExtentPoint32A(dc, mark, 1, &sz);
  // Centred on the measured size of the mark. The warning mark goes 2 pixels lower because the
  // triangle is wide at the bottom and narrow at the top.
  TextOutA(dc, (w - sz.cx) / 2, (h - sz.cy) / 2 + (k == "warning" ? 2 : 0), mark, 1);
  // The old objects go back into the device context first, since a GDI object must not be deleted
  // while it is selected.
  SelectObject(dc, old_font);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(font);
  DeleteObject(pen);
  DeleteObject(brush);
  EndPaint(hwnd, &ps);
  return 0;
}

// Runs on each real message box but registers the class just once per process. It has to come
// before the dialog is created, because the icon control is made from this class.
void register_icon_class() {
  static bool done = false;
  if (done) return;
  WNDCLASSA wc;
  wc.lpfnWndProc = icon_proc;
  // A system colour used as a class brush is passed as its index plus one, so that index 0 stays
  // distinct from "no brush".
  wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_3DFACE + 1));
  wc.lpszClassName = kIconClass;
  RegisterClassA(&wc);
  done = true;
}

// ---- the box ---------------------------------------------------------------

struct BoxButton {
  int id;
  // Points at a string literal from buttons_for, so copying the struct is enough and nothing has
  // to be freed.
  const char* caption;
};

// Buttons in left-to-right order, which is also the order the MB_DEFBUTTON index counts in. Any
// type without a case gets a single OK, so the result is never empty and callers may compute
// size() - 1.
std::vector<BoxButton> buttons_for(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Annuler"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abandonner"}, {IDRETRY, "&Réessayer"}, {IDIGNORE, "&Ignorer"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Oui"}, {IDNO, "&Non"}, {IDCANCEL, "Annuler"}};
    case MB_YESNO: return {{IDYES, "&Oui"}, {IDNO, "&Non"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Réessayer"}, {IDCANCEL, "Annuler"}};
    default: return {{IDOK, "OK"}};
  }
}

// The names must match the strings icon_proc compares, as they travel there as the control's
// caption. Null means no icon, and the layout then reserves no space for one.
const char* icon_for(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return "error";
    case MB_ICONQUESTION: return "question";
    case MB_ICONEXCLAMATION: return "warning";
    case MB_ICONASTERISK: return "information";
    default: return nullptr;
  }
}

// Breaks text into lines no wider than max_px with the dialog font.
std::vector<std::string> wrap_text(const std::string& text, int max_px, int& widest) {
  std::vector<std::string> lines;
  // Output: the pixel width of the widest line produced, from which MessageBoxA sizes the text
  // controls and the box.
  widest = 0;
  HDC dc = GetDC(nullptr);
  HDC mdc = dc;
  // 8 points turned into pixels: at 96 dots per inch, 8 * 96 / 72 rounds to 11. Measuring needs
  // the same face and size as the drawn text, or lines would break in the wrong places.
  HFONT font = CreateFontA(-MulDiv(8, dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
  HGDIOBJ old = mdc ? SelectObject(mdc, font) : nullptr;
  // Without a device context each width is 0, so the text then breaks at its newlines only.
  auto width = [&](const std::string& s) {
    SIZE sz{0, 0};
    if (mdc && !s.empty()) GetTextExtentPoint32A(mdc, s.c_str(), int(s.size()), &sz);
    return int(sz.cx);
  };
  std::size_t start = 0;
  // The test is <= so that empty text still gives one empty line, and text ending in a newline
  // gives an empty last line. The break at the bottom ends the loop once the last paragraph is
  // done.
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    std::string para = text.substr(start, nl - start);
    // Lets "\r\n" line ends work like "\n".
    if (!para.empty() && para.back() == '\r') para.pop_back();
    // Greedy word wrap; a word longer than the line is cut where it overflows.
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
      std::size_t j = para.find(' ', i);
      if (j == std::string::npos) j = para.size();
      const std::string word = para.substr(i, j - i);
      const std::string trial = line.empty() ? word : line + " " + word;
      if (width(trial) <= max_px || line.empty()) {
        line = trial;
        // A word that opens a line is placed whatever its width, then cut here: fit shrinks from
        // the end until the piece fits, stepping back over continuation bytes. It stays at 1 or
        // more, so each pass takes something off the line and the loop ends.
        while (width(line) > max_px && line.size() > 1) {
          std::size_t cut = line.size() - 1;
          while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
          std::size_t fit = cut;
          while (fit > 1 && width(line.substr(0, fit)) > max_px) {
            --fit;
            while (fit > 1 && (static_cast<unsigned char>(line[fit]) & 0xC0) == 0x80) --fit;
          }
          lines.push_back(line.substr(0, fit));
          widest = std::max(widest, width(lines.back()));
          line = line.substr(fit);
        }
      } else {
        lines.push_back(line);
        widest = std::max(widest, width(line));
        line = word;
      }
      i = j + 1;
    }
    lines.push_back(line);
    widest = std::max(widest, width(line));
    start = nl + 1;
    if (nl == text.size()) break;
  }
  if (mdc) SelectObject(mdc, old);
  DeleteObject(font);
  if (dc) ReleaseDC(nullptr, dc);
  return lines;
}

// What box_proc needs to know about the box. It lives on MessageBoxA's stack and the dialog keeps
// only a pointer, which holds because DialogBoxParamA returns after the dialog has closed.
struct BoxInfo {
  std::vector<BoxButton> buttons;
  bool has_cancel = false;
  int def_id = IDOK;
};

INT_PTR box_proc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_INITDIALOG: {
      // Stored first, so that later WM_COMMAND messages can find the BoxInfo.
      SetWindowLongPtrA(dlg, DWLP_USER, lparam);
      make_modal_to_the_program(dlg);
      const BoxInfo* info = reinterpret_cast<const BoxInfo*>(lparam);
      if (HWND b = GetDlgItem(dlg, info->def_id)) SetFocus(b);
      // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move
      // the focus to the first tab stop instead of the default button.
      return FALSE;
    }
    case WM_COMMAND: {
      const BoxInfo* info = reinterpret_cast<const BoxInfo*>(GetWindowLongPtrA(dlg, DWLP_USER));
      // A command can arrive before WM_INITDIALOG has stored the pointer, hence the null test.
      // Notifications other than clicks are left to the default handling.
      if (!info || HIWORD(wparam) != BN_CLICKED) return FALSE;
      int id = LOWORD(wparam);
      if (id == IDCANCEL && !info->has_cancel) {
        // Esc or the close box: only a lone OK button stands for cancel.
        if (info->buttons.size() == 1 && info->buttons[0].id == IDOK) id = IDOK;
        else return TRUE;
      }
      // Only an id belonging to one of this box's buttons may end the dialog, so the caller gets
      // no answer it did not offer.
      for (const BoxButton& b : info->buttons)
        if (b.id == id) {
          EndDialog(dlg, id);
          return TRUE;
        }
      return TRUE;
    }
    default: return FALSE;
  }
}

}  // namespace

namespace {
// While set, it receives the messages and no dialog is shown; null, the initial value, means real
// boxes.
platform::MessageBoxSink g_sink = nullptr;
}  // namespace

void platform::set_message_box_sink(MessageBoxSink sink) { g_sink = sink; }

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  if (g_sink != nullptr) {
    const std::vector<BoxButton> buttons = buttons_for(type);
    g_sink(text ? text : "", type);
    // Answers as if the default button had been pressed. MB_DEFBUTTON2 is 0x100, so the shift
    // gives index 1; an index past the last button is clamped to the last one.
    return buttons[std::min<std::size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1)].id;
  }
  if (owner && !IsWindow(owner)) owner = nullptr;
  if (!owner) {
    // Like the program expects: the box belongs to the window with the focus.
    if (HWND f = GetFocus()) owner = GetAncestor(f, GA_ROOT);
    if (!owner) owner = GetActiveWindow();
  }
  register_icon_class();
  const std::string body = cut_chars(text ? text : "", kMaxTextChars);
  BoxInfo info;
  info.buttons = buttons_for(type);
  for (const BoxButton& b : info.buttons)
    if (b.id == IDCANCEL) info.has_cancel = true;
  const std::size_t def_index = std::min<std::size_t>((type & MB_DEFMASK) >> 8, info.buttons.size() - 1);
  info.def_id = info.buttons[def_index].id;

  // Layout in dialog units from the dialog font's base units.
  const LONG units = GetDialogBaseUnits();
  // Kept at 1 or more because both are divisors in the conversions below.
  const int bx = std::max(1, int(LOWORD(units))), by = std::max(1, int(HIWORD(units)));
  // Four horizontal dialog units make one base width, so with bx = 8 the limit of 250 units is 500
  // pixels.
  const int max_text_px = MulDiv(250, bx, 4);
  int widest = 0;
  const std::vector<std::string> lines = wrap_text(body, max_text_px, widest);
  const int line_du = 8;  // one text line: the font height
  // Back from pixels to dialog units, with 2 spare units against rounding: 200 pixels at bx = 8
  // give 102.
  const int text_w = std::max(1, MulDiv(widest, 4, bx) + 2);
  const int text_h = int(lines.size()) * line_du;
  const char* icon = icon_for(type);
  // The icon is 32 pixels square, converted on each axis by its own base unit.
  const int icon_w = icon ? MulDiv(32, 4, bx) : 0, icon_h = icon ? MulDiv(32, 8, by) : 0;
  const int margin = 10, gap = 8, button_w = 50, button_h = 14, button_gap = 6;
  const int n = int(info.buttons.size());
  const int row_w = n * button_w + (n - 1) * button_gap;
  const int content_w = (icon ? icon_w + gap : 0) + text_w;
  // The wider of text and button row decides, so a short text cannot squeeze the buttons. Three
  // buttons need 3 * 50 + 2 * 6 = 162 units, plus margins.
  const int width = std::max(content_w, row_w) + 2 * margin;
  const int content_h = std::max(text_h, icon_h);

  DialogTemplate t;
  t.name = kBoxTemplate;
  t.caption = caption ? caption : "Erreur";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
  if (type & MB_TOPMOST) t.ex_style |= WS_EX_TOPMOST;
  t.cx = width;
  t.cy = margin + content_h + gap + button_h + margin;
  if (icon) {
    DialogControl c;
    c.id = IDC_STATIC;
    c.class_name = kIconClass;
    c.caption = icon;
    c.style = WS_CHILD | WS_VISIBLE;
    c.has_rect = true;
    c.x = margin, c.y = margin, c.cx = icon_w, c.cy = icon_h;
    t.controls.push_back(c);
  }
  const int text_x = margin + (icon ? icon_w + gap : 0);
  // Centres the text beside a taller icon; when the text is taller it starts at the top margin.
  const int text_y = margin + (content_h - text_h) / 2;
  // One control per wrapped line, so the breaks stay where wrap_text measured them. SS_NOPREFIX
  // shows an "&" in the text as it is.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    DialogControl c;
    c.id = IDC_STATIC;
    c.class_name = "static";
    c.caption = lines[i];
    c.style = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
    c.has_rect = true;
    c.x = text_x, c.y = text_y + int(i) * line_du, c.cx = text_w, c.cy = line_du;
    t.controls.push_back(c);
  }
  int x = (width - row_w) / 2;
  for (int i = 0; i < n; ++i) {
    DialogControl c;
    c.id = info.buttons[std::size_t(i)].id;
    c.class_name = "button";
    c.caption = info.buttons[std::size_t(i)].caption;
    // WS_GROUP on the first button alone makes the whole row one group for the arrow keys.
    c.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (c.id == info.def_id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
              (i == 0 ? WS_GROUP : 0);
    c.has_rect = true;
    c.x = x, c.y = margin + content_h + gap, c.cx = button_w, c.cy = button_h;
    t.controls.push_back(c);
    x += button_w + button_gap;
  }
  register_dialog_template(std::move(t));
  MessageBeep(type & MB_ICONMASK);
  const INT_PTR r = DialogBoxParamA(nullptr, kBoxTemplate, owner, box_proc, reinterpret_cast<LPARAM>(&info));
  // A dialog that could not run gives 0 or -1; both become 0, which is no button's id.
  return r > 0 ? int(r) : 0;
}

// ---- wvsprintfA ------------------------------------------------------------

int wvsprintfA(LPSTR buffer, LPCSTR format, va_list args) {
  constexpr std::size_t kLimit = 1024;  // the documented buffer limit, NUL included
  if (!buffer) return 0;
  std::string out;
  for (const char* p = format ? format : ""; *p && out.size() < kLimit; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    ++p;
    if (*p == '%') {
      out += '%';
      continue;
    }
    bool left = false, zero = false, alt = false;
    // Flags may come in any order and may repeat.
    for (;; ++p) {
      if (*p == '-') left = true;
      else if (*p == '0') zero = true;
      else if (*p == '#') alt = true;
      else break;
    }
    int width = 0;
    while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
    }
    while (*p == 'l' || *p == 'h' || *p == 'L') ++p;  // sizes: every integer argument is an int here
    std::string field;
    switch (*p) {
      case 's': {
        const char* s = va_arg(args, const char*);
        field = s ? s : "(null)";
        if (precision >= 0 && std::size_t(precision) < field.size()) field.resize(std::size_t(precision));
        // Strings are padded with blanks even when the format has a 0 flag.
        zero = false;
        break;
      }
      case 'c': field = char(va_arg(args, int)); break;
      case 'd':
      case 'i': field = std::to_string(va_arg(args, int)); break;
      case 'u': field = std::to_string(va_arg(args, unsigned)); break;
      case 'x':
      case 'X': {
        char tmp[16];
        std::snprintf(tmp, sizeof tmp, *p == 'x' ? "%x" : "%X", va_arg(args, unsigned));
        field = (alt ? (*p == 'x' ? "0x" : "0X") : "") + std::string(tmp);
        break;
      }
      // Steps back so that the loop's own ++p lands on the terminator again and ends the loop,
      // rather than running past it. The unfinished specification adds nothing.
      case '\0': --p; continue;  // a lone '%' at the end
      default: field = std::string(1, *p); break;  // unknown: the character itself
    }
    // Width is a minimum: longer fields are kept whole. Zeros go after a minus sign, so "%05d"
    // with -42 gives "-0042", and "-" takes precedence over "0".
    if (int(field.size()) < width) {
      const std::size_t pad = std::size_t(width) - field.size();
      if (left) field.append(pad, ' ');
      else if (zero && !field.empty() && field[0] == '-') field.insert(1, pad, '0');
      else field.insert(0, pad, zero ? '0' : ' ');
    }
    out += field;
  }
  // The loop checks the size only between fields, so the last one may overshoot the limit.
  if (out.size() > kLimit - 1) out.resize(kLimit - 1);
  std::memcpy(buffer, out.data(), out.size());
  buffer[out.size()] = '\0';
  return int(out.size());
}

int wsprintfA(LPSTR buffer, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  const int n = wvsprintfA(buffer, format, args);
  va_end(args);
  return n;
}
