// The "edit" class: single- and multi-line text fields with a caret,
// selection by mouse and Shift+keys, typing, the clipboard, a text limit,
// read-only, numeric and password fields, and the EN_ notifications.
//
// The text is kept as code points so that positions (EM_SETSEL...) count
// characters as the program expects; the window text (WM_GETTEXT) is the
// UTF-8 form. Multi-line text breaks lines at "\r\n" (or a lone "\n") and
// does not wrap.

#include <algorithm>  // min, max
#include <cctype>     // toupper
#include <cstring>    // memcpy

#include "platform/gdi/gdi.h"
#include "platform/win/caret.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"

namespace platform::ctl {

namespace {

// Pixels kept free at the left and right of the text; position, scroll and fit calculations all
// subtract it, so they must share this one value.
constexpr int kMargin = 2;
// The limit counts code points, not UTF-8 bytes. A multi-line field swaps this default for
// kMaxLimit when it is created.
constexpr std::size_t kDefaultLimit = 30000;
constexpr std::size_t kMaxLimit = 0x7FFFFFFE;

// State of one control, allocated at WM_NCCREATE and deleted at WM_NCDESTROY. Both anchor and
// caret must stay within 0..text.size(), since they are used directly as substr and index
// positions.
struct EditState {
  std::u32string text;
  // The anchor is the fixed end and may lie after the caret: dragging from 8 back to 3 leaves
  // anchor 8 and caret 3. Use sel_min and sel_max wherever order matters.
  std::size_t anchor = 0;  // selection: anchor .. caret
  std::size_t caret = 0;
  std::size_t limit = kDefaultLimit;
  bool modified = false;
  bool focus = false;
  bool mouse_down = false;
  char32_t password = U'*';
  HFONT font = nullptr;
  int scroll_x = 0;        // single line: pixels scrolled to the left
  int first_line = 0;      // multi-line: top visible line
  // One level of undo: the text and both selection ends as they were before the last replacement.
  // The three belong together, because the saved positions fit the saved text and need not fit the
  // current one.
  std::u32string undo_text;
  std::size_t undo_anchor = 0, undo_caret = 0;
  bool can_undo = false;
};

EditState* edit_of(HWND hwnd) { return static_cast<EditState*>(state_of(hwnd)); }
// The style word is read afresh on each call, so a change made by EM_SETREADONLY or
// EM_SETPASSWORDCHAR takes effect at the next test.
DWORD style_of(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }
bool multiline(HWND hwnd) { return (style_of(hwnd) & ES_MULTILINE) != 0; }

struct Line {
  std::size_t start = 0;  // first character
  std::size_t end = 0;    // past the last shown character (before "\r\n")
};

// Splits the text into lines and gives at least one, even for empty text, which is why callers can
// index the result without testing for emptiness. A single-line field is one line whatever
// characters it holds.
std::vector<Line> lines_of(const std::u32string& t, bool multi) {
  std::vector<Line> out;
  if (!multi) return {Line{0, t.size()}};
  std::size_t start = 0;
  // Running i up to and including t.size() closes the last line. "ab\r\n" gives {0,2} and then the
  // empty line {4,4}, where the caret stands after a final Enter.
  for (std::size_t i = 0; i <= t.size(); ++i) {
    if (i == t.size() || t[i] == U'\n') {
      std::size_t end = i;
      // The test against start keeps an empty line from reading before the text or into the line
      // above.
      if (end > start && t[end - 1] == U'\r') --end;
      out.push_back(Line{start, end});
      start = i + 1;
    }
  }
  return out;
}

std::size_t line_of(const std::vector<Line>& lines, std::size_t pos) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (pos < lines[i + 1].start) return i;
  return lines.size() - 1;
}

// What is drawn for a run of text (stars for passwords).
std::string shown(HWND hwnd, const EditState& s, std::size_t from, std::size_t to) {
  std::u32string part = s.text.substr(from, to - from);
  // One star per character keeps the length equal to the real text, so measured positions still
  // map to text positions. A password character of 0 falls back to the star.
  if (style_of(hwnd) & ES_PASSWORD) part.assign(part.size(), s.password ? s.password : U'*');
  return to_utf8(part);
}

struct Layout {
  HDC dc = nullptr;
  int line_h = 13;
  RECT client;
};

// Paints and measures with the control's font on a DC of its own.
class MeasureDC {
 public:
  // Selecting the control's font is what makes the widths agree with the drawn text. The DC is
  // held for the object's scope and given back by the destructor, so early returns need no
  // clean-up.
  explicit MeasureDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) { SelectObject(dc_, font_of(hwnd)); }
  ~MeasureDC() { ReleaseDC(hwnd_, dc_); }
  HDC get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

// Gives the x where a line starts. With a client width of 100 and text 40 wide, room is 96, so the
// line starts at 2 when left-aligned, 30 when centred and 58 when right-aligned.
int line_x0(HWND hwnd, HDC dc, const EditState& s, const Line& ln, const RECT& client) {
  const DWORD style = style_of(hwnd);
  const int width = text_width(dc, shown(hwnd, s, ln.start, ln.end));
  const int room = client.right - 2 * kMargin;
  int x = kMargin;
  if (style & ES_CENTER) x = kMargin + (room - width) / 2;
  else if (style & ES_RIGHT) x = kMargin + room - width;
  // scroll_x applies to single-line fields alone; multi-line text scrolls vertically through
  // first_line.
  return multiline(hwnd) ? x : x - s.scroll_x;
}

// Multi-line text starts one pixel down, while a single line is centred: height 20 with a 13 pixel
// line gives 3. The lower bound of 0 keeps the top of the text visible in a field lower than its
// font.
int text_top(HWND hwnd, HDC dc, const RECT& client) {
  return multiline(hwnd) ? 1 : std::max(0, int(client.bottom - line_height(dc)) / 2);
}

// Measures the text from the line's start to the caret as one run. The result may lie outside the
// client area, with a negative y, when the caret's line is scrolled away.
POINT caret_point(HWND hwnd, HDC dc, const EditState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  const auto lines = lines_of(s.text, multiline(hwnd));
  const std::size_t li = line_of(lines, s.caret);
  const Line& ln = lines[li];
  const int x = line_x0(hwnd, dc, s, ln, client) + text_width(dc, shown(hwnd, s, ln.start, s.caret));
  const int y = text_top(hwnd, dc, client) + (int(li) - s.first_line) * line_height(dc);
  return POINT{x, y};
}

// The inverse of caret_point: turns a mouse point into a text position. Points outside the text
// are accepted, because a captured drag reports them, and they go to the nearest line and to its
// start or end.
std::size_t position_at(HWND hwnd, HDC dc, const EditState& s, POINT p) {
  RECT client;
  GetClientRect(hwnd, &client);
  const auto lines = lines_of(s.text, multiline(hwnd));
  const int lh = line_height(dc);
  int li = s.first_line + (p.y - text_top(hwnd, dc, client)) / std::max(1, lh);
  // Division rounds towards zero, so a point just above the text would still count as the first
  // visible line. Choosing the line before it lets an upward drag scroll the field one line at a
  // time.
  if (p.y < text_top(hwnd, dc, client)) li = s.first_line - 1;
  li = std::clamp(li, 0, int(lines.size()) - 1);
  const Line& ln = lines[std::size_t(li)];
  const int x0 = line_x0(hwnd, dc, s, ln, client);
  std::size_t best = ln.start;
  int prev = 0;
  for (std::size_t i = ln.start + 1; i <= ln.end; ++i) {
    const int w = text_width(dc, shown(hwnd, s, ln.start, i));
    // The border between two positions is the middle of a character. With characters 6 wide, x
    // offset 8 is below (6+12)/2 = 9 and gives position 1, while offset 10 gives position 2.
    if (p.x - x0 < (prev + w) / 2) break;
    best = i;
    prev = w;
  }
  return best;
}

// Scrolls so that the caret shows, then moves the caret there.
void show_caret_pos(HWND hwnd) {
  EditState* s = edit_of(hwnd);
  if (!s) return;
  MeasureDC m(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  if (multiline(hwnd)) {
    const auto lines = lines_of(s->text, true);
    const int li = int(line_of(lines, s->caret));
    const int visible = std::max(1, int(client.bottom) / line_height(m.get()));
    if (li < s->first_line) s->first_line = li;
    if (li >= s->first_line + visible) s->first_line = li - visible + 1;
    if (style_of(hwnd) & WS_VSCROLL) {
      SCROLLINFO si;
      si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
      si.nMin = 0;
      si.nMax = int(lines.size()) - 1;
      si.nPage = UINT(visible);
      si.nPos = s->first_line;
      SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
    }
  } else if (style_of(hwnd) & ES_AUTOHSCROLL) {
    const int room = std::max(1, int(client.right) - 2 * kMargin);
    const int cx = text_width(m.get(), shown(hwnd, *s, 0, s->caret));
    // Scrolls a quarter of the width further than needed, so that typing on does not scroll at
    // each character. With room 96 and the caret at 210, scroll_x becomes 210 - 96 + 24 = 138.
    if (cx - s->scroll_x > room) s->scroll_x = cx - room + room / 4;
    // The same allowance going left: the caret at 50 with scroll_x 138 gives 26. The bound of 0
    // stops the text from moving away from the left margin.
    if (cx < s->scroll_x) s->scroll_x = std::max(0, cx - room / 4);
  }
  // The system caret is moved only while this control has the focus, since it is created on
  // WM_SETFOCUS and destroyed on WM_KILLFOCUS.
  if (s->focus) {
    const POINT p = caret_point(hwnd, m.get(), *s);
    SetCaretPos(p.x, p.y);
  }
}

void redraw(HWND hwnd) {
  // InvalidateRect merely marks the area for a later WM_PAINT, so the scroll position that
  // show_caret_pos settles afterwards is the one painted.
  InvalidateRect(hwnd, nullptr, FALSE);
  show_caret_pos(hwnd);
}

void sync_window_text(HWND hwnd, const EditState& s) {
  const std::string utf8 = to_utf8(s.text);
  // Goes straight to DefWindowProcA. Sending WM_SETTEXT to the window would come back through
  // edit_proc, which resets the caret, the modified flag and the undo state.
  DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(utf8.c_str()));
}

std::size_t sel_min(const EditState& s) { return std::min(s.anchor, s.caret); }
std::size_t sel_max(const EditState& s) { return std::max(s.anchor, s.caret); }

// Replaces the selection with `in`, keeping the limit; sends EN_MAXTEXT
// when cut short, then EN_UPDATE and EN_CHANGE when the text changed.
bool replace_selection(HWND hwnd, std::u32string in, bool notify_change) {
  EditState* s = edit_of(hwnd);
  if (!s) return false;
  const std::size_t a = sel_min(*s), b = sel_max(*s);
  const std::size_t kept = s->text.size() - (b - a);
  bool cut_short = false;
  // The selected characters do not count, as they are about to go. With limit 10, 8 characters of
  // which 3 are selected and 7 coming in, kept is 5 and 5 are accepted. If the text is already
  // over a lowered limit, nothing is accepted.
  if (kept + in.size() > s->limit) {
    in.resize(s->limit > kept ? s->limit - kept : 0);
    cut_short = true;
  }
  // A single-line field without automatic scrolling takes only what fits.
  if (!multiline(hwnd) && !(style_of(hwnd) & ES_AUTOHSCROLL) && !in.empty()) {
    MeasureDC m(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    const int room = int(client.right) - 2 * kMargin;
    while (!in.empty()) {
      std::u32string trial = s->text.substr(0, a) + in + s->text.substr(b);
      // The probe carries just what shown reads, the text and the password character, so the stars
      // are measured for a password field. Characters are dropped from the end until the whole new
      // text fits.
      EditState probe;
      probe.text = trial;
      probe.password = s->password;
      if (text_width(m.get(), shown(hwnd, probe, 0, trial.size())) <= room) break;
      in.pop_back();
      cut_short = true;
    }
  }
  if (cut_short) notify(hwnd, EN_MAXTEXT);
  // EN_MAXTEXT hands control to the program, which may destroy the window in its handler, so the
  // state is looked up again.
  s = edit_of(hwnd);
  if (!s) return false;
  // Nothing to insert and nothing selected is not a change: the undo state, the modified flag and
  // the notifications are left alone.
  if (in.empty() && a == b) return false;
  // The snapshot must be taken before the text and the selection change, or undo would bring back
  // the new text.
  s->undo_text = s->text;
  s->undo_anchor = s->anchor;
  s->undo_caret = s->caret;
  s->can_undo = true;
  s->text = s->text.substr(0, a) + in + s->text.substr(b);
  s->anchor = s->caret = a + in.size();
  s->modified = true;
  sync_window_text(hwnd, *s);
  // EN_UPDATE comes before the redraw and EN_CHANGE after it, so the window text must be in step
  // before either is sent: a handler may read it at once.
  if (notify_change) notify(hwnd, EN_UPDATE);
  redraw(hwnd);
  if (notify_change) notify(hwnd, EN_CHANGE);
  return true;
}

bool read_only(HWND hwnd) { return (style_of(hwnd) & ES_READONLY) != 0; }

std::u32string selected_text(const EditState& s) { return s.text.substr(sel_min(s), sel_max(s) - sel_min(s)); }

void copy(HWND hwnd) {
  EditState* s = edit_of(hwnd);
  // An empty selection leaves the clipboards as they were, and a password field gives nothing out.
  if (!s || sel_min(*s) == sel_max(*s) || (style_of(hwnd) & ES_PASSWORD)) return;
  const std::u32string sel = selected_text(*s);
  set_control_clipboard_text(to_utf8(sel));
  // The program's clipboard takes Windows-1252 text.
  std::string bytes;
  for (char32_t c : sel) {
    // Characters below 0x100 keep their code, and those that Windows-1252 places at 0x80..0x9F are
    // found by the search. The euro sign U+20AC becomes byte 0x80; a character with no place there
    // becomes a question mark.
    unsigned code = c < 0x100 ? unsigned(c) : '?';
    for (unsigned k = 0x80; k < 0xA0; ++k)
      if (from_cp1252(k) == c) code = k;
    if (c >= 0x80 && c < 0xA0) code = '?';
    bytes += char(code);
  }
  if (OpenClipboard(hwnd)) {
    EmptyClipboard();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
    if (void* p = GlobalLock(mem)) {
      std::memcpy(p, bytes.c_str(), bytes.size() + 1);
      GlobalUnlock(mem);
      // The block is unlocked before it is handed over. Once SetClipboardData succeeds the system
      // owns it, so it is not freed here.
      SetClipboardData(CF_TEXT, mem);
    }
    CloseClipboard();
  }
}

std::u32string clipboard_text(HWND hwnd) {
  std::u32string out;
  bool found = false;
  if (OpenClipboard(hwnd)) {
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
      if (const auto* p = static_cast<const unsigned char*>(GlobalLock(static_cast<HGLOBAL>(h)))) {
        const std::size_t n = GlobalSize(static_cast<HGLOBAL>(h));
        // Stops at the terminating zero or at the block's end, whichever comes first: a global
        // block can be larger than its text, and the text may lack a terminator.
        for (std::size_t i = 0; i < n && p[i]; ++i) out += from_cp1252(p[i]);
        GlobalUnlock(static_cast<HGLOBAL>(h));
        found = true;
      }
    }
    CloseClipboard();
  }
  // The controls' own UTF-8 text serves when the clipboard cannot be opened or holds no CF_TEXT.
  if (!found) out = to_u32(control_clipboard_text());
  return out;
}

void paste(HWND hwnd) {
  if (read_only(hwnd)) return;
  std::u32string in = clipboard_text(hwnd);
  if (!multiline(hwnd)) {
    // A single-line field takes the first line alone: "12\r\nab" becomes "12". This happens before
    // the digit test, so that text is accepted by a numeric field.
    const std::size_t nl = in.find_first_of(U"\r\n");
    if (nl != std::u32string::npos) in.resize(nl);
  }
  if (style_of(hwnd) & ES_NUMBER) {
    // One character that is not a digit refuses the whole paste, rather than inserting the digits
    // around it.
    for (char32_t c : in)
      if (c < U'0' || c > U'9') {
        MessageBeep(0);
        return;
      }
  }
  replace_selection(hwnd, in, true);
}

// Moves the caret for keys and mouse. With extend the anchor stays and the selection grows or
// shrinks; without it the anchor follows and the selection ends. Positions past the text are
// brought back to its end.
void move_caret(HWND hwnd, std::size_t pos, bool extend) {
  EditState* s = edit_of(hwnd);
  s->caret = std::min(pos, s->text.size());
  if (!extend) s->anchor = s->caret;
  redraw(hwnd);
}

bool is_word(char32_t c) { return c != U' ' && c != U'\t' && c != U'\r' && c != U'\n'; }

void key_down(HWND hwnd, int vk) {
  EditState* s = edit_of(hwnd);
  const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  const auto lines = lines_of(s->text, multiline(hwnd));
  const std::size_t li = line_of(lines, s->caret);
  switch (vk) {
    case VK_LEFT:
      // Without Shift, an arrow key first collapses the selection to its near end and does not
      // move beyond it.
      if (!shift && sel_min(*s) != sel_max(*s)) return move_caret(hwnd, sel_min(*s), false);
      if (s->caret == 0) return move_caret(hwnd, 0, shift);
      {
        std::size_t p = s->caret - 1;
        // Steps over "\r\n" as one character, so that the caret does not stop inside a line break.
        if (p > 0 && s->text[p] == U'\n' && s->text[p - 1] == U'\r') --p;
        // With Ctrl, skips blanks and then goes to the word's start. In "foo bar" the caret goes
        // from 7 to 4, and from 4 to 0.
        if (ctrl) {
          while (p > 0 && !is_word(s->text[p])) --p;
          while (p > 0 && is_word(s->text[p - 1])) --p;
        }
        return move_caret(hwnd, p, shift);
      }
    case VK_RIGHT:
      if (!shift && sel_min(*s) != sel_max(*s)) return move_caret(hwnd, sel_max(*s), false);
      {
        std::size_t p = std::min(s->caret + 1, s->text.size());
        if (p < s->text.size() && s->text[p - 1] == U'\r' && s->text[p] == U'\n') ++p;
        if (ctrl) {
          while (p < s->text.size() && is_word(s->text[p])) ++p;
          while (p < s->text.size() && !is_word(s->text[p])) ++p;
        }
        return move_caret(hwnd, p, shift);
      }
    case VK_HOME: return move_caret(hwnd, ctrl ? 0 : lines[li].start, shift);
    case VK_END: return move_caret(hwnd, ctrl ? s->text.size() : lines[li].end, shift);
    case VK_UP:
    case VK_DOWN: {
      if (!multiline(hwnd)) return move_caret(hwnd, vk == VK_UP ? 0 : s->text.size(), shift);
      if ((vk == VK_UP && li == 0) || (vk == VK_DOWN && li + 1 >= lines.size())) return;
      // The column counts characters, not pixels, and is not remembered: from column 10 to a line
      // of 4 characters the caret lands at column 4, and the next move starts from there.
      const std::size_t column = s->caret - lines[li].start;
      const Line& to = lines[vk == VK_UP ? li - 1 : li + 1];
      return move_caret(hwnd, std::min(to.start + column, to.end), shift);
    }
    case VK_DELETE:
      if (read_only(hwnd)) return;
      if (shift) {  // Shift+Delete cuts
        SendMessageA(hwnd, WM_CUT, 0, 0);
        return;
      }
      if (sel_min(*s) == sel_max(*s)) {
        if (s->caret >= s->text.size()) return;
        std::size_t e = s->caret + 1;
        if (s->text[s->caret] == U'\r' && e < s->text.size() && s->text[e] == U'\n') ++e;
        // Selects the character after the caret, or a whole "\r\n", so that replace_selection can
        // delete it like any other selection.
        s->anchor = e;
      }
      replace_selection(hwnd, U"", true);
      return;
    case VK_INSERT:
      if (ctrl) SendMessageA(hwnd, WM_COPY, 0, 0);
      else if (shift) SendMessageA(hwnd, WM_PASTE, 0, 0);
      return;
    default: return;
  }
}

void char_typed(HWND hwnd, unsigned code) {
  EditState* s = edit_of(hwnd);
  const DWORD style = style_of(hwnd);
  switch (code) {
    // Puts the anchor at 0 and extends to the end, which selects everything and leaves the caret
    // last.
    case 0x01: s->anchor = 0; move_caret(hwnd, s->text.size(), true); return;  // Ctrl+A
    case 0x03: SendMessageA(hwnd, WM_COPY, 0, 0); return;                      // Ctrl+C
    case 0x16: SendMessageA(hwnd, WM_PASTE, 0, 0); return;                     // Ctrl+V
    case 0x18: SendMessageA(hwnd, WM_CUT, 0, 0); return;                       // Ctrl+X
    case 0x1A: SendMessageA(hwnd, WM_UNDO, 0, 0); return;                      // Ctrl+Z
    default: break;
  }
  // Tested after the Ctrl codes, so selecting all and copying still work in a read-only field; the
  // cut, paste and undo handlers test read-only themselves.
  if (style & ES_READONLY) {
    if (code >= 0x20 || code == 0x08) MessageBeep(0);
    return;
  }
  if (code == 0x08) {  // Backspace
    if (sel_min(*s) == sel_max(*s)) {
      if (s->caret == 0) return;
      std::size_t p = s->caret - 1;
      if (p > 0 && s->text[p] == U'\n' && s->text[p - 1] == U'\r') --p;
      // Selects the character before the caret for replace_selection to remove. At position 0
      // nothing is deleted and no notification is sent.
      s->anchor = p;
    }
    replace_selection(hwnd, U"", true);
    return;
  }
  if (code == 0x0D) {
    if (style & ES_MULTILINE) replace_selection(hwnd, U"\r\n", true);
    return;
  }
  if (code == 0x09 && (style & ES_MULTILINE)) {
    replace_selection(hwnd, U"\t", true);
    return;
  }
  if (code < 0x20) return;
  char32_t c = from_cp1252(code);
  if ((style & ES_NUMBER) && (c < U'0' || c > U'9')) {
    MessageBeep(0);
    return;
  }
  // Case is changed for ASCII letters alone; other characters are stored as typed.
  if ((style & ES_UPPERCASE) && c < 0x80) c = char32_t(std::toupper(int(c)));
  if ((style & ES_LOWERCASE) && c < 0x80) c = char32_t(std::tolower(int(c)));
  replace_selection(hwnd, std::u32string(1, c), true);
}

void paint(HWND hwnd, HDC dc) {
  EditState* s = edit_of(hwnd);
  const DWORD style = style_of(hwnd);
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  // Read-only and disabled fields ask for the static colours, as Windows does, so a program that
  // colours its edits must answer both messages.
  const UINT colour_msg = (style & ES_READONLY) || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  HBRUSH back = prepare_dc(hwnd, dc, colour_msg);
  const COLORREF text_colour = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  RECT client;
  GetClientRect(hwnd, &client);
  // The whole client area is filled here because WM_ERASEBKGND is answered without erasing.
  FillRect(dc, &client, back);
  const auto lines = lines_of(s->text, multiline(hwnd));
  const int lh = line_height(dc);
  const int top = text_top(hwnd, dc, client);
  const bool show_sel = s->focus || (style & ES_NOHIDESEL);
  const std::size_t a = sel_min(*s), b = sel_max(*s);
  SetBkMode(dc, TRANSPARENT);
  for (std::size_t li = std::size_t(std::max(0, s->first_line)); li < lines.size(); ++li) {
    const int y = top + (int(li) - s->first_line) * lh;
    if (y >= client.bottom) break;
    const Line& ln = lines[li];
    int x = line_x0(hwnd, dc, *s, ln, client);
    // Three runs: before, inside and after the selection.
    const std::size_t cuts[4] = {ln.start, std::clamp(a, ln.start, ln.end), std::clamp(b, ln.start, ln.end), ln.end};
    for (int run = 0; run < 3; ++run) {
      if (cuts[run + 1] <= cuts[run]) continue;
      const std::string part = shown(hwnd, *s, cuts[run], cuts[run + 1]);
      const int w = text_width(dc, part);
      const bool selected = run == 1 && show_sel;
      if (selected) fill_sys(dc, RECT{x, y, x + w, y + lh}, COLOR_HIGHLIGHT);
      SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_colour);
      TextOutA(dc, x, y, part.c_str(), int(part.size()));
      x += w;
    }
  }
}

LRESULT get_line(const EditState& s, bool multi, WPARAM line, LPARAM buffer) {
  auto* out = reinterpret_cast<char*>(buffer);
  if (!out) return 0;
  WORD size;
  // On entry the first WORD of the buffer holds its size in bytes. It must be read before the text
  // is copied over it, and memcpy does this without needing an aligned buffer.
  std::memcpy(&size, out, sizeof size);
  const auto lines = lines_of(s.text, multi);
  const std::size_t li = multi ? std::size_t(line) : 0;
  if (li >= lines.size()) return 0;
  const std::string t = to_utf8(s.text.substr(lines[li].start, lines[li].end - lines[li].start));
  const std::size_t n = std::min<std::size_t>(t.size(), size);
  std::memcpy(out, t.data(), n);  // not terminated, as documented
  return LRESULT(n);
}

// A focused edit's caret is as tall as a line of its font.
void caret_for_the_font(HWND hwnd, HFONT, LPARAM) {
  if (!edit_of(hwnd)->focus) return;
  MeasureDC m(hwnd);
  CreateCaret(hwnd, nullptr, 1, line_height(m.get()));
  ShowCaret(hwnd);
}

}  // namespace

LRESULT edit_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  EditState* s = edit_of(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wparam, lparam);
  switch (msg) {
    case WM_NCCREATE: {
      auto* ns = new EditState;
      set_state(hwnd, ns);
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      // The name may be a resource ordinal instead of a pointer, and then must not be read as a
      // string.
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) ns->text = to_u32(cs->lpszName);
      if (cs && (cs->style & ES_MULTILINE)) ns->limit = kMaxLimit;
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
    case WM_NCDESTROY:
      delete s;
      set_state(hwnd, nullptr);
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return paint_message(hwnd, paint);
    case WM_SETTEXT: {
      const auto* t = reinterpret_cast<LPCSTR>(lparam);
      s->text = to_u32(t ? t : "");
      if (s->text.size() > s->limit) s->text.resize(s->limit);
      // New text from the program starts afresh: caret at 0, nothing scrolled, not modified and
      // nothing to undo.
      s->anchor = s->caret = 0;
      s->scroll_x = 0;
      s->first_line = 0;
      s->modified = false;
      s->can_undo = false;
      sync_window_text(hwnd, *s);
      // As in Windows, WM_SETTEXT sends these two notifications for single-line fields and not for
      // multi-line ones.
      if (!multiline(hwnd)) notify(hwnd, EN_UPDATE);
      redraw(hwnd);
      if (!multiline(hwnd)) notify(hwnd, EN_CHANGE);
      return TRUE;
    }
    case WM_SETFONT:
    case WM_GETFONT: return font_and_text_message(hwnd, msg, wparam, lparam, s->font, {caret_for_the_font, redraw});
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // In a dialog this brings Enter and Tab to a multi-line field instead of the dialog's
      // default button and tab order.
      if (multiline(hwnd)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETFOCUS: {
      s->focus = true;
      MeasureDC m(hwnd);
      // The caret is created hidden and shown after it has been placed, so it does not flash at an
      // old position.
      CreateCaret(hwnd, nullptr, 1, line_height(m.get()));
      show_caret_pos(hwnd);
      ShowCaret(hwnd);
      InvalidateRect(hwnd, nullptr, FALSE);
      notify(hwnd, EN_SETFOCUS);
      return 0;
    }
    case WM_KILLFOCUS:
      s->focus = false;
      s->mouse_down = false;
      DestroyCaret();
      InvalidateRect(hwnd, nullptr, FALSE);
      notify(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // SetFocus runs the WM_SETFOCUS and EN_SETFOCUS handlers before it returns, and these may
      // destroy the window; hence the new lookup.
      s = edit_of(hwnd);
      if (!s) return 0;
      MeasureDC m(hwnd);
      const std::size_t p = position_at(hwnd, m.get(), *s, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      s->mouse_down = true;
      SetCapture(hwnd);
      move_caret(hwnd, p, (wparam & MK_SHIFT) != 0);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      MeasureDC m(hwnd);
      std::size_t p = position_at(hwnd, m.get(), *s, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      std::size_t a = p, b = p;
      while (a > 0 && is_word(s->text[a - 1])) --a;
      while (b < s->text.size() && is_word(s->text[b])) ++b;
      s->anchor = a;
      move_caret(hwnd, b, true);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s->mouse_down) {
        MeasureDC m(hwnd);
        move_caret(hwnd, position_at(hwnd, m.get(), *s, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}), true);
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (s->mouse_down) {
        // Cleared before ReleaseCapture, whose own WM_CAPTURECHANGED then finds no drag to end.
        s->mouse_down = false;
        if (msg == WM_LBUTTONUP && GetCapture() == hwnd) ReleaseCapture();
      }
      return 0;
    case WM_KEYDOWN: key_down(hwnd, int(wparam)); return 0;
    case WM_CHAR: char_typed(hwnd, unsigned(wparam)); return 0;
    case WM_VSCROLL: {
      if (!multiline(hwnd)) return 0;
      const int count = int(lines_of(s->text, true).size());
      int line = s->first_line;
      switch (LOWORD(wparam)) {
        case SB_LINEUP: --line; break;
        case SB_LINEDOWN: ++line; break;
        case SB_PAGEUP: line -= 5; break;
        case SB_PAGEDOWN: line += 5; break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: line = SHORT(HIWORD(wparam)); break;
        case SB_TOP: line = 0; break;
        case SB_BOTTOM: line = count - 1; break;
        default: return 0;
      }
      // Scrolling leaves the caret's text position alone and may bring the last line to the top.
      // The caret is then placed again below, as its line has moved on the screen.
      s->first_line = std::clamp(line, 0, std::max(0, count - 1));
      SetScrollPos(hwnd, SB_VERT, s->first_line, TRUE);
      InvalidateRect(hwnd, nullptr, FALSE);
      if (s->focus) {
        MeasureDC m(hwnd);
        const POINT p = caret_point(hwnd, m.get(), *s);
        SetCaretPos(p.x, p.y);
      }
      return 0;
    }
    case WM_CUT:
      if (read_only(hwnd)) return 0;
      copy(hwnd);
      if (edit_of(hwnd)) replace_selection(hwnd, U"", true);
      return 0;
    case WM_COPY: copy(hwnd); return 0;
    case WM_PASTE: paste(hwnd); return 0;
    case WM_CLEAR:
      if (!read_only(hwnd)) replace_selection(hwnd, U"", true);
      return 0;
    case WM_UNDO:
    case EM_UNDO:
      if (!s->can_undo || read_only(hwnd)) return FALSE;
      // Swapping instead of copying makes a second undo redo the change: the replaced text and its
      // selection become the new snapshot.
      std::swap(s->text, s->undo_text);
      std::swap(s->anchor, s->undo_anchor);
      std::swap(s->caret, s->undo_caret);
      s->modified = true;
      sync_window_text(hwnd, *s);
      notify(hwnd, EN_UPDATE);
      redraw(hwnd);
      notify(hwnd, EN_CHANGE);
      return TRUE;
    case EM_CANUNDO: return s->can_undo ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER: s->can_undo = false; return 0;
    case EM_GETSEL: {
      const DWORD a = DWORD(sel_min(*s)), b = DWORD(sel_max(*s));
      if (wparam) *reinterpret_cast<DWORD*>(wparam) = a;
      if (lparam) *reinterpret_cast<DWORD*>(lparam) = b;
      // The packed result has 16 bits for each end, so larger positions show as 0xFFFF; the two
      // pointers receive the full values.
      return LRESULT(MAKELONG(int(std::min<DWORD>(a, 0xFFFF)), int(std::min<DWORD>(b, 0xFFFF))));
    }
    case EM_SETSEL: {
      // The casts to int let -1 arrive as 32 or 64 bits. 0 and -1 select everything, while 5 and 2
      // select 2..5 with the caret at the front.
      const long long a = static_cast<long long>(static_cast<int>(wparam));
      const long long b = static_cast<long long>(static_cast<int>(lparam));
      const std::size_t n = s->text.size();
      if (a < 0) {  // -1: no selection, the caret stays
        s->anchor = s->caret;
      } else {
        s->anchor = std::min<std::size_t>(std::size_t(a), n);
        s->caret = b < 0 ? n : std::min<std::size_t>(std::size_t(b), n);
      }
      redraw(hwnd);
      return 0;
    }
    case EM_REPLACESEL: {
      const auto* t = reinterpret_cast<LPCSTR>(lparam);
      replace_selection(hwnd, to_u32(t ? t : ""), true);
      // With wparam 0 the replacement cannot be undone. The state is looked up again because
      // replace_selection has notified the program.
      if (EditState* e = edit_of(hwnd); e && !wparam) e->can_undo = false;
      return 0;
    }
    case EM_GETLINECOUNT: return LRESULT(lines_of(s->text, multiline(hwnd)).size());
    case EM_LINEINDEX: {
      const auto lines = lines_of(s->text, multiline(hwnd));
      const long long li = static_cast<int>(wparam) < 0 ? static_cast<long long>(line_of(lines, s->caret))
                                                          : static_cast<long long>(static_cast<int>(wparam));
      return li < static_cast<long long>(lines.size()) ? LRESULT(lines[std::size_t(li)].start) : -1;
    }
    case EM_LINEFROMCHAR: {
      const auto lines = lines_of(s->text, multiline(hwnd));
      const std::size_t p = static_cast<int>(wparam) < 0 ? sel_min(*s) : std::size_t(wparam);
      return LRESULT(line_of(lines, std::min(p, s->text.size())));
    }
    case EM_LINELENGTH: {
      const auto lines = lines_of(s->text, multiline(hwnd));
      const std::size_t p = static_cast<int>(wparam) < 0 ? s->caret : std::min(std::size_t(wparam), s->text.size());
      const Line& ln = lines[line_of(lines, p)];
      return LRESULT(ln.end - ln.start);
    }
    case EM_GETLINE: return get_line(*s, multiline(hwnd), wparam, lparam);
    case EM_LIMITTEXT:
      // Zero asks for the largest limit. Lowering the limit does not shorten existing text; it
      // takes effect at the next insertion.
      s->limit = wparam == 0 ? kMaxLimit : std::min<std::size_t>(wparam, kMaxLimit);
      return 0;
    case EM_GETLIMITTEXT: return LRESULT(s->limit);
    case EM_SETREADONLY: {
      const DWORD style = style_of(hwnd);
      SetWindowLongA(hwnd, GWL_STYLE, LONG_PTR(wparam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    }
    case EM_GETMODIFY: return s->modified ? TRUE : FALSE;
    case EM_SETMODIFY: s->modified = wparam != 0; return 0;
    case EM_SETPASSWORDCHAR: {
      s->password = char32_t(wparam & 0xFF);
      const DWORD style = style_of(hwnd);
      // The style bit decides whether text is hidden, so a zero character clears it and shows the
      // text again.
      SetWindowLongA(hwnd, GWL_STYLE, LONG_PTR(wparam ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD)));
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case EM_GETPASSWORDCHAR: return (style_of(hwnd) & ES_PASSWORD) ? LRESULT(s->password) : 0;
    case EM_SCROLLCARET: show_caret_pos(hwnd); InvalidateRect(hwnd, nullptr, FALSE); return TRUE;
    case EM_GETFIRSTVISIBLELINE: return multiline(hwnd) ? s->first_line : 0;
    case EM_GETRECT: {
      if (auto* r = reinterpret_cast<RECT*>(lparam)) {
        GetClientRect(hwnd, r);
        InflateRect(r, -kMargin, 0);
      }
      return 0;
    }
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace platform::ctl
