// Dialogs: creation from templates, the modal and modeless calls, the dialog
// manager's defaults (DefDlgProcA), keyboard navigation, dialog items,
// dialog units and context help.
//
// Index
//   1. per-dialog state
//   2. fonts and dialog units
//   3. creation from a template
//   4. DialogBoxParamA, CreateDialogParamA, EndDialog
//   5. DefDlgProcA and context help
//   6. IsDialogMessageA and tab/group order
//   7. dialog items

#include "platform/win/dialogs.h"

#include <algorithm>  // std::find
#include <cctype>     // mnemonics
#include <cstdio>     // diagnostics
#include <map>        // dialog state by handle
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog_templates.h"
#include "platform/win/hooks.h"
#include "platform/win/modal_loop.h"

namespace platform {
namespace {

// ---- 1. per-dialog state ----------------------------------------------------

struct DialogState {
  // Fixed at creation. It makes EndDialog wake the loop and lets is_modal_dialog answer for this
  // window.
  bool modal = false;
  // EndDialog sets this while the window still exists. The modal loop watches it and
  // run_modal_dialog destroys the window afterwards.
  bool ended = false;
  INT_PTR result = 0;
  HFONT font = nullptr;
  // True while font is the one create_from_template made, which forget_dialog then has to delete.
  // A font set later by message belongs to its sender.
  bool own_font = false;
  int base_x = 0, base_y = 0;  // pixels per 4 horizontal / 8 vertical dialog units
  bool help_mode = false;
  int def_id = 0;  // 0: none set (Enter then means IDOK)
  // The control that had the focus when the dialog was deactivated. It may have been destroyed
  // since, so it is checked with IsWindow and IsChild before use.
  HWND saved_focus = nullptr;
};

// Only the user-interface thread touches dialogs.
std::map<HWND, DialogState>& dialogs() {
  // A std::map keeps its entries in place when others are added. create_from_template relies on
  // this: it holds a reference while control creation runs code that may open another dialog.
  static std::map<HWND, DialogState> d;
  return d;
}

// Null for a window that is not a dialog from here, and for a dialog already destroyed. Look it up
// again after anything that can run the dialog procedure.
DialogState* state(HWND dlg) {
  auto it = dialogs().find(dlg);
  return it == dialogs().end() ? nullptr : &it->second;
}

// Called through the destroy listener, so a handle without an entry is normal and ignored. The
// font goes first, as the entry holds its only handle.
void forget_dialog(HWND hwnd) {
  auto it = dialogs().find(hwnd);
  if (it == dialogs().end()) return;
  if (it->second.own_font && it->second.font) DeleteObject(it->second.font);
  dialogs().erase(it);
}

// ---- 2. fonts and dialog units ---------------------------------------------

struct BaseUnits {
  int x = 0, y = 0;
};

// The average width of the Latin letters and the font height: dialog units
// are a quarter of the first and an eighth of the second.
BaseUnits measure_font(HFONT font) {
  // Used as it stands when there is no device context, and in part when one of the two
  // measurements fails.
  BaseUnits b{6, 13};
  HDC dc = GetDC(nullptr);
  if (!dc) return b;
  HGDIOBJ old = SelectObject(dc, font);
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE sz{0, 0};
  TEXTMETRICA tm;
  // The 52 letters divided by 26 give twice the average width, and adding 1 before halving rounds
  // it. A total of 320 gives 12 and then 6; 338 gives 13 and then 7.
  if (GetTextExtentPoint32A(dc, kLetters, 52, &sz) && sz.cx > 0) b.x = (sz.cx / 26 + 1) / 2;
  if (GetTextMetricsA(dc, &tm) && tm.tmHeight > 0) b.y = tm.tmHeight;
  // The old font goes back before the context is released, since the caller may delete this one
  // and a selected font must not be deleted.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return b;
}

HFONT make_dialog_font(const std::string& face, int points) {
  HDC dc = GetDC(nullptr);
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) ReleaseDC(nullptr, dc);
  // A negative height asks for the character height without internal leading. 8 points at 96 dpi
  // are 8 * 96 / 72 = 10.67, rounded by MulDiv to 11 and passed as -11.
  return CreateFontA(-MulDiv(points, dpi > 0 ? dpi : 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     face.c_str());
}

RECT map_units(const BaseUnits& b, int x, int y, int cx, int cy) {
  // The size is scaled apart from the position, so controls of equal size in the template come out
  // equal in pixels wherever they stand. With units of 6 x 13, a button at x 7 of 50 x 14 starts
  // at 11 and measures 75 x 23.
  const int left = MulDiv(x, b.x, 4), top = MulDiv(y, b.y, 8);
  return RECT{left, top, left + MulDiv(cx, b.x, 4), top + MulDiv(cy, b.y, 8)};
}

// ---- 3. creation from a template ---------------------------------------------

bool is_button_class(HWND hwnd) {
  char name[32] = {};
  GetClassNameA(hwnd, name, sizeof name);
  // Window class names do not depend on case, so "Button" and "BUTTON" have to match. A name
  // longer than the buffer is cut and still cannot equal "button".
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return std::string(name) == "button";
}

// The combo box whose list is dropped down and whose field (or the combo
// box itself) has the focus; nil otherwise.
HWND dropped_combo_of(HWND focus) {
  // The parent is tried as well because the edit field of a combo box is a child window with the
  // focus of its own.
  for (HWND h : {focus, focus ? GetParent(focus) : nullptr}) {
    if (!h) continue;
    char name[32] = {};
    GetClassNameA(h, name, sizeof name);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (std::string(name) == "combobox" && SendMessageA(h, CB_GETDROPPEDSTATE, 0, 0)) return h;
  }
  return nullptr;
}

bool is_push_button(HWND hwnd) {
  if (!is_button_class(hwnd)) return false;
  const DWORD type = DWORD(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

std::vector<HWND> children_of(HWND dlg) {
  std::vector<HWND> out;
  // Direct children only, in sibling order. The tab, group and mnemonic searches take this as the
  // order of the controls.
  for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) out.push_back(c);
  return out;
}

// Returns the dialog still hidden, with WM_INITDIALOG already answered, or null when creation
// failed or the dialog was destroyed on the way. The two callers decide about showing it.
HWND create_from_template(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param,
                          bool modal) {
  // Both sets of classes have to exist before the first CreateWindowExA below.
  register_dialog_class();
  register_standard_control_classes();
  HFONT font = make_dialog_font(t.font_face, t.font_points);
  const BaseUnits units = measure_font(font);

  const bool child = (t.style & WS_CHILD) != 0;
  // Held back so that the window does not appear before its controls exist and WM_INITDIALOG has
  // run.
  const DWORD style = t.style & ~WS_VISIBLE;
  DWORD ex_style = t.ex_style;
  // The extended styles are completed before AdjustWindowRectEx because they take part in the size
  // of the frame.
  if (t.style & DS_MODALFRAME) ex_style |= WS_EX_DLGMODALFRAME;
  if (t.style & DS_CONTEXTHELP) ex_style |= WS_EX_CONTEXTHELP;

  const RECT client = map_units(units, 0, 0, t.cx, t.cy);
  RECT frame = client;
  // The template gives the client size. The window has to be larger by its frame and caption, or
  // the lowest controls would be cut.
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int w = frame.right - frame.left, h = frame.bottom - frame.top;
  int x = 0, y = 0;
  if (t.has_position) {
    const RECT at = map_units(units, t.x, t.y, 0, 0);
    POINT p{at.left, at.top};
    // A child dialog is placed relative to its parent's client area already, so only a top-level
    // one is converted to screen coordinates.
    if (owner && !child) ClientToScreen(owner, &p);
    x = p.x, y = p.y;
  } else if (!child) {
    // Centred on the owner, else on the work area of the primary monitor.
    RECT around{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner && IsWindowVisible(owner)) GetWindowRect(owner, &around);
    else SystemParametersInfoA(SPI_GETWORKAREA, 0, &around, 0);
    // For an owner from 100 to 900 and a dialog 300 wide: 100 + (800 - 300) / 2 = 350.
    x = around.left + (around.right - around.left - w) / 2;
    y = around.top + (around.bottom - around.top - h) / 2;
  }
  if (!child) {
    // A top-level dialog is kept on the screen, as far as its size allows:
    // an owner partly off the screen would otherwise put its buttons out
    // of reach.
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The left and top limits are applied last and so win when the dialog is larger than the work
    // area. On a work area of 0 to 800, x 600 with width 300 becomes 500; a width of 1000 gives
    // -200 and then 0.
    x = std::max<int>(std::min<int>(x, work.right - w), work.left);
    y = std::max<int>(std::min<int>(y, work.bottom - h), work.top);
  }
  HWND dlg = CreateWindowExA(ex_style, DIALOG_CLASS, t.caption.c_str(), style, x, y, w, h, owner, nullptr,
                             instance, nullptr);
  if (!dlg) {
    // No state entry owns the font yet, so it is deleted here. From the entry on, destroying the
    // dialog frees it through forget_dialog.
    DeleteObject(font);
    return nullptr;
  }
  // The entry appears after CreateWindowExA has returned, so messages sent during that call reach
  // DefDlgProcA with neither state nor dialog procedure.
  DialogState& s = dialogs()[dlg];
  s.modal = modal;
  s.font = font;
  s.own_font = true;
  s.base_x = units.x;
  s.base_y = units.y;
  // Set before the controls are made, because they send messages to their parent during creation.
  SetWindowLongPtrA(dlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));

  // The controls, in template order (the tab order). Owner-drawn lists ask
  // their parent for item heights while they are made, so the dialog
  // procedure sees WM_MEASUREITEM before WM_INITDIALOG.
  for (const DialogControl& c : t.controls) {
    const RECT r = map_units(units, c.x, c.y, c.cx, c.cy);
    // WS_EX_NOPARENTNOTIFY spares the dialog a WM_PARENTNOTIFY for each control. WS_CHILD is added
    // again for templates registered from code, which did not pass through parse_control.
    HWND ctl = CreateWindowExA(c.ex_style | WS_EX_NOPARENTNOTIFY, c.class_name.c_str(), c.caption.c_str(),
                               c.style | WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top, dlg,
                               reinterpret_cast<HMENU>(std::intptr_t(c.id)), instance, nullptr);
    if (!ctl) {
      // With DS_NOFAILCREATE a control that cannot be made is left out; without it the whole
      // dialog fails.
      if (t.style & DS_NOFAILCREATE) continue;
      DestroyWindow(dlg);
      return nullptr;
    }
    SendMessageA(ctl, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The first default push button in template order gives the id that Enter presses. It already
    // has the style, so no BM_SETSTYLE is needed.
    if (s.def_id == 0 && is_button_class(ctl) && (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) s.def_id = c.id;
  }
  if (!IsWindow(dlg)) return nullptr;
  HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE);
  // A nonzero answer asks for the focus on the first tab stop. Zero means the procedure has placed
  // it itself.
  const LRESULT set_focus = SendMessageA(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dlg)) return nullptr;
  if (set_focus && first) SetFocus(first);
  return dlg;
}

// Also serves as the flag: null until the class is registered.
const char* kDialogClassRegistered = nullptr;

}  // namespace

void register_dialog_class() {
  // Called for each new dialog. The early return keeps the class and the destroy listener from
  // being registered twice.
  if (kDialogClassRegistered) return;
  WNDCLASSA wc;
  wc.style = CS_DBLCLKS | CS_SAVEBITS;
  wc.lpfnWndProc = DefDlgProcA;
  // Room in each window for the values behind DWLP_DLGPROC and DWLP_MSGRESULT.
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A system colour index plus one is the Windows convention for a class brush without creating
  // one.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_3DFACE + 1));
  wc.lpszClassName = DIALOG_CLASS;
  RegisterClassA(&wc);
  add_destroy_listener(forget_dialog);
  kDialogClassRegistered = DIALOG_CLASS;
}

bool is_modal_dialog(HWND dlg) {
  DialogState* s = state(dlg);
  // False as soon as EndDialog was called, although the window lives a little longer.
  return s && s->modal && !s->ended;
}

bool in_context_help_mode(HWND dlg) {
  DialogState* s = state(dlg);
  return s && s->help_mode;
}

RECT context_help_button_rect(HWND dlg) {
  // An empty rectangle holds no point, so WM_NCHITTEST can test against it without asking whether
  // there is a button.
  RECT none{0, 0, 0, 0};
  if (!state(dlg) || !(GetWindowLongA(dlg, GWL_EXSTYLE) & WS_EX_CONTEXTHELP)) return none;
  RECT wr;
  if (!GetWindowRect(dlg, &wr)) return none;
  POINT co{0, 0};
  ClientToScreen(dlg, &co);
  // The side border is taken as the top border too, and what remains above the client area is the
  // caption. For a window at 100,50 with its right edge at 400 and its client origin at 103,72:
  // border 3, caption from 53 to 72, button from x 378 to 397.
  const int border = co.x - wr.left;
  const int top = wr.top + border;
  const int h = co.y - top;
  if (h <= 2) return none;
  // The rightmost square of the caption.
  return RECT{wr.right - border - h, top, wr.right - border, co.y};
}

}  // namespace platform

using namespace platform;

// ---- 4. DialogBoxParamA, CreateDialogParamA, EndDialog ----------------------

namespace {

// The owner of a modal or modeless dialog is a top-level window.
HWND top_level_owner(HWND owner) {
  if (!owner) return nullptr;
  // Goes up from a control or child window to its top-level window, so that disabling the owner
  // covers the whole of it.
  HWND root = GetAncestor(owner, GA_ROOT);
  return root ? root : owner;
}

}  // namespace

// Answers EndDialog's result, -1 when the dialog could not be made or the loop ended without an
// answer, and 0 for an owner that is not a window. The order at the end matters: read the result,
// activate the owner, destroy the dialog, then give the focus back.
INT_PTR platform::run_modal_dialog(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param,
                                   AnswerKind kind, const DialogAnswerFn& apply) {
  if (owner && !IsWindow(owner)) return 0;
  const std::string tname = dialog_template_name(name);
  const DialogTemplate* found = find_dialog_template(tname);
  if (!found) {
    report_modal_failure("DialogBoxParamA \"" + tname + "\"", "no such dialog template in " + dialog_template_dir());
    return -1;
  }
  const DialogTemplate t = *found;  // a copy: the registry may reload while the dialog runs
  owner = top_level_owner(owner);
  HWND dlg = create_from_template(instance, t, owner, proc, init_param, true);
  if (!dlg) return -1;
  DialogState* s = state(dlg);
  if (!s) return -1;
  // A dialog that ended itself in WM_INITDIALOG is never shown.
  if (!s->ended) {
    // Remembered before showing, because activation can move the focus that WM_INITDIALOG chose.
    HWND focus = GetFocus();
    ShowWindow(dlg, SW_SHOW);
    if (focus && IsChild(dlg, focus) && GetFocus() != focus) SetFocus(focus);
    else if (!GetFocus() || !IsChild(dlg, GetFocus())) {
      if (HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE)) SetFocus(first);
    }
  }
  ModalLoop loop;
  loop.modal_window = dlg;
  loop.owner = owner;
  loop.kind = kind;
  // Holding apply by reference is enough, as run_modal returns before this function does. Without
  // one, the answer presses the button with its id.
  loop.apply = [dlg, &apply](const ScriptedAnswer& a) { return apply ? apply(dlg, a) : press_dialog_button(dlg, a.id); };
  if (kind != AnswerKind::button)
    loop.apply_button = [dlg](const ScriptedAnswer& a) { return press_dialog_button(dlg, a.id); };
  // Gives the dialog its keyboard handling before a message is dispatched. The window is checked
  // first because an earlier message may have destroyed it.
  loop.filter = [dlg](MSG& m) { return IsWindow(dlg) && IsDialogMessageA(dlg, &m) != FALSE; };
  loop.what = "dialog \"" + tname + "\"";
  // The owner is disabled by the loop; a dialog that ended in WM_INITDIALOG
  // makes the loop return at once.
  const ModalEnd end = run_modal(loop, [dlg] {
    // Looked up on each test instead of using s from above: destroying the dialog removes the
    // entry, which also ends the loop.
    DialogState* st = state(dlg);
    return !st || st->ended;
  });
  INT_PTR result = 0;
  // Has to precede DestroyWindow, which removes the state. A dialog destroyed without EndDialog
  // answers 0.
  if (DialogState* st = state(dlg)) result = st->ended ? st->result : 0;
  if (end == ModalEnd::no_answer) result = -1;
  // The owner is activated while the dialog still exists, so that its destruction does not pass
  // the activation to some other window.
  if (owner && IsWindow(owner) && IsWindowVisible(owner)) SetActiveWindow(owner);
  if (IsWindow(dlg)) DestroyWindow(dlg);
  // The keyboard went with the dialog's controls: without this the owner
  // never receives another key (its accelerators stop working).
  if (owner && IsWindow(owner) && IsWindowVisible(owner) && !GetFocus()) SetFocus(owner);
  return result;
}

bool platform::press_dialog_button(HWND dlg, int id) {
  HWND b = GetDlgItem(dlg, id);
  // OK and Cancel work without a control of that id, as Enter and Escape do. The message then
  // carries a null handle.
  if (!b && id != IDOK && id != IDCANCEL) return false;
  if (b && !IsWindowEnabled(b)) return false;
  SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), reinterpret_cast<LPARAM>(b));
  return true;
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param) {
  return run_modal_dialog(instance, name, owner, proc, init_param, AnswerKind::button, {});
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param) {
  if (owner && !IsWindow(owner)) return nullptr;
  const std::string tname = dialog_template_name(name);
  const DialogTemplate* found = find_dialog_template(tname);
  if (!found) {
    std::fprintf(stderr, "zizire: CreateDialogParamA: no dialog template \"%s\"\n", tname.c_str());
    return nullptr;
  }
  const DialogTemplate t = *found;
  const bool child = (t.style & WS_CHILD) != 0;
  // A dialog with WS_CHILD keeps the given window as its parent. The others are owned by its
  // top-level window.
  HWND dlg = create_from_template(instance, t, child ? owner : top_level_owner(owner), proc, init_param, false);
  if (!dlg) return nullptr;
  // create_from_template held the visible style back, so it is honoured here.
  if (t.style & WS_VISIBLE) {
    // Showing activates the dialog; the focus chosen in WM_INITDIALOG stays.
    HWND focus = GetFocus();
    ShowWindow(dlg, SW_SHOW);
    if (focus && IsChild(dlg, focus) && GetFocus() != focus) SetFocus(focus);
  }
  return dlg;
}

// Marks and hides the dialog but does not destroy it, so the dialog procedure that called it can
// still use the window. A modeless dialog is merely hidden, and its program destroys it.
BOOL EndDialog(HWND dlg, INT_PTR result) {
  DialogState* s = state(dlg);
  if (!s) return FALSE;
  s->ended = true;
  s->result = result;
  // The modal loop enables the owner again (only if it was enabled before
  // the dialog) before the dialog is destroyed, so activation returns to it.
  ShowWindow(dlg, SW_HIDE);
  if (s->modal) PostMessageA(dlg, WM_NULL, 0, 0);  // wakes a loop waiting for input
  return TRUE;
}

// ---- 5. DefDlgProcA and context help -----------------------------------------

namespace {

void leave_help_mode(HWND dlg) {
  DialogState* s = state(dlg);
  if (!s || !s->help_mode) return;
  // Cleared before the capture is released: that sends WM_CAPTURECHANGED, whose handler then finds
  // nothing left to do.
  s->help_mode = false;
  if (GetCapture() == dlg) ReleaseCapture();
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void enter_help_mode(HWND dlg) {
  DialogState* s = state(dlg);
  if (!s) return;
  s->help_mode = true;
  // With the mouse captured, a click over a control comes to the dialog, where WM_LBUTTONDOWN
  // turns it into a help request.
  SetCapture(dlg);
  SetCursor(LoadCursorA(nullptr, IDC_HELP));
}

// The click that ends context-help mode: WM_HELP to the control under it
// (its default procedure passes it to the dialog).
void help_click(HWND dlg, POINT client_pt) {
  POINT screen = client_pt;
  ClientToScreen(dlg, &screen);
  // Done before WM_HELP is sent, so that a handler opening a window or a menu does not run with
  // the mouse still captured.
  leave_help_mode(dlg);
  RECT cr;
  GetClientRect(dlg, &cr);
  // Captured clicks can land outside the dialog. They end the mode without asking for help.
  if (client_pt.x < cr.left || client_pt.y < cr.top || client_pt.x >= cr.right || client_pt.y >= cr.bottom) return;
  // Only hidden controls are skipped, so a disabled one can be asked about too.
  HWND target = ChildWindowFromPointEx(dlg, client_pt, CWP_SKIPINVISIBLE);
  if (!target) target = dlg;
  HELPINFO hi;
  hi.iContextType = HELPINFO_WINDOW;
  hi.iCtrlId = target == dlg ? 0 : GetDlgCtrlID(target);
  hi.hItemHandle = target;
  hi.dwContextId = 0;
  hi.MousePos = screen;
  SendMessageA(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
}

LRESULT erase_background(HWND dlg, HDC dc) {
  // The dialog procedure may supply its own brush through this message. The brush stays its
  // property and is not deleted here.
  HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessageA(dlg, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(dlg)));
  if (!brush) brush = GetSysColorBrush(COLOR_3DFACE);
  RECT cr;
  GetClientRect(dlg, &cr);
  FillRect(dc, &cr, brush);
  return 1;
}

void set_def_id(HWND dlg, DialogState& s, int id) {
  if (s.def_id == id) return;
  // The old button loses its default look before the new one gets it. Check boxes and the like are
  // left out, since BM_SETSTYLE would turn them into push buttons.
  if (HWND old = GetDlgItem(dlg, s.def_id); old && is_push_button(old))
    SendMessageA(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  s.def_id = id;
  if (HWND b = GetDlgItem(dlg, id); b && is_push_button(b)) SendMessageA(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// Messages whose answer is the dialog procedure's own return value rather
// than DWLP_MSGRESULT.
bool returns_directly(UINT msg) {
  // For these the return value is itself the result, such as a brush handle. Zero does not get
  // this far: DefDlgProcA takes it as not handled and goes on to its defaults.
  switch (msg) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case 0x0039:  // WM_COMPAREITEM
    case 0x002E:  // WM_VKEYTOITEM
    case 0x002F:  // WM_CHARTOITEM
    case 0x0037:  // WM_QUERYDRAGICON
      return true;
    default: return false;
  }
}

// A dialog's font is its base units; it frees the font it made from its
// template when another one replaces it.
void take_the_font(HWND dlg, HFONT old_font, LPARAM) {
  // Relies on s->font being the new font already: the old one is compared with it, and the units
  // are measured from it.
  DialogState* s = state(dlg);
  if (s->own_font && old_font && old_font != s->font) DeleteObject(old_font);
  s->own_font = false;
  // Later MapDialogRect calls use the new units. Controls already placed are not moved.
  const BaseUnits b = measure_font(s->font);
  s->base_x = b.x;
  s->base_y = b.y;
}

// Nothing of the dialog itself shows its font: its controls have their own.
void nothing_to_repaint(HWND) {}

}  // namespace

LRESULT DefDlgProcA(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  DLGPROC proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dlg, DWLP_DLGPROC));
  if (proc) {
    // Cleared first, so that a procedure which handles the message without setting a result
    // answers 0 and not the value of an earlier message.
    SetWindowLongPtrA(dlg, DWLP_MSGRESULT, 0);
    const INT_PTR r = proc(dlg, msg, wparam, lparam);
    if (r) return returns_directly(msg) ? LRESULT(r) : GetWindowLongPtrA(dlg, DWLP_MSGRESULT);
    // The procedure may have destroyed the dialog, and the defaults below need a live window.
    if (!IsWindow(dlg)) return 0;
  }
  // Fetched after the procedure has run, because that can remove the entry. It is also null during
  // creation, hence the tests of s below.
  DialogState* s = state(dlg);
  switch (msg) {
    // Without a procedure the dialog manager sets the focus; a procedure
    // that answered 0 has set it itself.
    case WM_INITDIALOG: return proc ? 0 : 1;
    case WM_ERASEBKGND: return erase_background(dlg, reinterpret_cast<HDC>(wparam));
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(dlg, IDCANCEL);
      // Closing is the same as pressing Cancel, so a disabled Cancel button blocks it. Nothing is
      // destroyed here: the answer to the command is left to the dialog procedure.
      if (cancel && !IsWindowEnabled(cancel)) return 0;
      SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_GETFONT:
    case WM_SETFONT:
      return s ? ctl::font_and_text_message(dlg, msg, wparam, lparam, s->font, {take_the_font, nothing_to_repaint}) : 0;
    case DM_GETDEFID:
      // The id goes in the low word and DC_HASDEFID in the high word; IsDialogMessageA takes them
      // apart again for Enter.
      if (s && s->def_id) return LRESULT(MAKELONG(WORD(s->def_id), WORD(DC_HASDEFID)));
      return 0;
    case DM_SETDEFID:
      if (s) set_def_id(dlg, *s, int(wparam));
      return 1;
    case WM_NEXTDLGCTL: {
      // With lparam set, wparam is the window to go to. Otherwise wparam is a direction, nonzero
      // meaning backwards.
      HWND target = lparam ? reinterpret_cast<HWND>(wparam)
                           : GetNextDlgTabItem(dlg, GetFocus(), wparam != 0 ? TRUE : FALSE);
      if (target && IsChild(dlg, target)) {
        SetFocus(target);
        // Selects the whole text, as arriving with Tab does, so that typing replaces it.
        if (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(target, EM_SETSEL, 0, -1);
      }
      return 0;
    }
    case WM_ACTIVATE:
      if (s && LOWORD(wparam) == WA_INACTIVE) {
        HWND f = GetFocus();
        // The focus is saved when the dialog is deactivated and restored when it becomes active
        // again, skipping the default handling.
        if (f && IsChild(dlg, f)) s->saved_focus = f;
      } else if (s && s->saved_focus && IsWindow(s->saved_focus) && IsChild(dlg, s->saved_focus)) {
        SetFocus(s->saved_focus);
        return 0;
      }
      return DefWindowProcA(dlg, msg, wparam, lparam);
    case WM_SETFOCUS: {
      // The dialog window hands the focus on when it gets it: to the remembered control if that
      // still exists, else to the first tab stop.
      HWND target = s && s->saved_focus && IsWindow(s->saved_focus) && IsChild(dlg, s->saved_focus)
                        ? s->saved_focus
                        : GetNextDlgTabItem(dlg, nullptr, FALSE);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_NCHITTEST: {
      const LRESULT hit = DefWindowProcA(dlg, msg, wparam, lparam);
      // Only points the default takes for the caption can become the help button, so borders keep
      // their own codes.
      if (hit == HTCAPTION) {
        const RECT r = context_help_button_rect(dlg);
        const POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return HTHELP;
      }
      return hit;
    }
    case WM_NCLBUTTONDOWN:
      if (LRESULT(wparam) == HTHELP) {
        // Passes through the system command, so the button and a program sending SC_CONTEXTHELP
        // enter the mode the same way.
        SendMessageA(dlg, WM_SYSCOMMAND, SC_CONTEXTHELP, lparam);
        return 0;
      }
      return DefWindowProcA(dlg, msg, wparam, lparam);
    case WM_SYSCOMMAND:
      // The low four bits of a system command are used by Windows itself and have to be masked
      // off.
      if ((wparam & 0xFFF0) == SC_CONTEXTHELP) {
        enter_help_mode(dlg);
        return 0;
      }
      return DefWindowProcA(dlg, msg, wparam, lparam);
    case WM_LBUTTONDOWN:
      if (s && s->help_mode) {
        help_click(dlg, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        return 0;
      }
      return DefWindowProcA(dlg, msg, wparam, lparam);
    case WM_RBUTTONDOWN:
    case WM_CANCELMODE:
      if (s && s->help_mode) {
        leave_help_mode(dlg);
        return 0;
      }
      return DefWindowProcA(dlg, msg, wparam, lparam);
    case WM_CAPTURECHANGED:
      // Another window has the mouse now, so only the flag is cleared; releasing the capture here
      // would take it from that window.
      if (s && s->help_mode && reinterpret_cast<HWND>(lparam) != dlg) s->help_mode = false;
      return 0;
    case WM_SETCURSOR:
      if (s && s->help_mode) {
        SetCursor(LoadCursorA(nullptr, IDC_HELP));
        // A nonzero answer stops further handling, which would put the ordinary cursor back.
        return 1;
      }
      return DefWindowProcA(dlg, msg, wparam, lparam);
    default: return DefWindowProcA(dlg, msg, wparam, lparam);
  }
}

// ---- 6. IsDialogMessageA and tab/group order ----------------------------------

namespace {

bool can_take_focus(HWND c) { return IsWindowVisible(c) && IsWindowEnabled(c); }

HWND direct_child(HWND dlg, HWND hwnd) {
  while (hwnd && GetParent(hwnd) != dlg) hwnd = GetParent(hwnd);
  // Climbs from a nested window, such as the edit inside a combo box, to the control that is a
  // child of the dialog itself. Null when hwnd is not below the dialog.
  return hwnd;
}

// The control whose caption holds "&c" for the typed character c.
HWND mnemonic_target(HWND dlg, char typed) {
  const int want = std::tolower(static_cast<unsigned char>(typed));
  for (HWND c : children_of(dlg)) {
    if (!IsWindowVisible(c)) continue;
    char text[256] = {};
    GetWindowTextA(c, text, sizeof text);
    for (const char* p = text; *p; ++p) {
      if (*p != '&') continue;
      // A doubled "&" is a literal character, so both are passed over and the search goes on: "A
      // && &B" answers to b.
      if (p[1] == '&') {
        ++p;
        continue;
      }
      if (std::tolower(static_cast<unsigned char>(p[1])) == want) return c;
      // Only the first mnemonic of a caption counts.
      break;
    }
  }
  return nullptr;
}

void click_button(HWND dlg, HWND b) {
  const DWORD type = DWORD(GetWindowLongA(b, GWL_STYLE)) & BS_TYPEMASK;
  // The new check state is set before WM_COMMAND goes out, so a handler that asks the button sees
  // the state after the click.
  if (type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE) {
    SendMessageA(b, BM_SETCHECK, SendMessageA(b, BM_GETCHECK, 0, 0) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
  } else if (type == BS_AUTORADIOBUTTON) {
    SendMessageA(b, BM_SETCHECK, BST_CHECKED, 0);
  }
  SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID(b)), BN_CLICKED), reinterpret_cast<LPARAM>(b));
}

}  // namespace

HWND GetNextDlgTabItem(HWND dlg, HWND control, BOOL previous) {
  std::vector<HWND> all = children_of(dlg);
  std::vector<HWND> stops;
  for (HWND c : all)
    if ((GetWindowLongA(c, GWL_STYLE) & WS_TABSTOP) && can_take_focus(c)) stops.push_back(c);
  // Without a tab stop the control comes back as it was, null included, so callers test the
  // result.
  if (stops.empty()) return control;
  control = direct_child(dlg, control);
  auto pos = std::find(all.begin(), all.end(), control);
  // Starting from nothing, or from a window outside the dialog, gives the first tab stop, or the
  // last one when going back.
  if (!control || pos == all.end()) return previous ? stops.back() : stops.front();
  // Walk the creation order from the control, wrapping around.
  const std::size_t n = all.size();
  std::size_t i = std::size_t(pos - all.begin());
  // k runs up to n, so the last candidate is the control itself when it is the only tab stop.
  for (std::size_t k = 1; k <= n; ++k) {
    // Adding n first keeps the unsigned subtraction from wrapping: with 5 controls, going back
    // from 0 gives (0 + 5 - 1) % 5 = 4.
    const std::size_t j = previous ? (i + n - k) % n : (i + k) % n;
    HWND c = all[j];
    if ((GetWindowLongA(c, GWL_STYLE) & WS_TABSTOP) && can_take_focus(c)) return c;
  }
  return control;
}

HWND GetNextDlgGroupItem(HWND dlg, HWND control, BOOL previous) {
  std::vector<HWND> all = children_of(dlg);
  control = direct_child(dlg, control);
  auto pos = std::find(all.begin(), all.end(), control);
  if (pos == all.end()) return nullptr;
  // The group runs from a WS_GROUP control to the one before the next.
  std::size_t first = std::size_t(pos - all.begin());
  while (first > 0 && !(GetWindowLongA(all[first], GWL_STYLE) & WS_GROUP)) --first;
  // For the children label (group), r1 (group), r2, r3, ok (group), a start at r2 gives first 1
  // and last 3. Going forward from r3 then wraps to r1.
  std::size_t last = std::size_t(pos - all.begin());
  while (last + 1 < all.size() && !(GetWindowLongA(all[last + 1], GWL_STYLE) & WS_GROUP)) ++last;
  const std::size_t n = last - first + 1;
  const std::size_t i = std::size_t(pos - all.begin()) - first;
  for (std::size_t k = 1; k < n; ++k) {
    const std::size_t j = first + (previous ? (i + n - k) % n : (i + k) % n);
    // Inside a group WS_TABSTOP is not asked for, so arrows reach radio buttons that Tab passes
    // by.
    if (can_take_focus(all[j])) return all[j];
  }
  return control;
}

// TRUE means the message is used up and must not be translated or dispatched by the caller. FALSE
// leaves it to the normal path.
BOOL IsDialogMessageA(HWND dlg, MSG* msg) {
  if (!msg || !dlg || !IsWindow(dlg)) return FALSE;
  if (msg->hwnd != dlg && !IsChild(dlg, msg->hwnd)) return FALSE;
  DialogState* s = state(dlg);
  if (s && s->help_mode) {
    if (msg->message == WM_KEYDOWN && msg->wParam == WPARAM(VK_ESCAPE)) {
      // In help mode Escape leaves the mode and does not cancel the dialog.
      leave_help_mode(dlg);
      return TRUE;
    }
    return FALSE;  // mouse messages go on to DefDlgProcA (captured by the dialog)
  }
  if (msg->message == WM_SYSCHAR) {
    HWND c = mnemonic_target(dlg, char(msg->wParam));
    if (!c) return FALSE;
    // The mnemonic of a disabled control is swallowed and not offered to anything else.
    if (!IsWindowEnabled(c)) return TRUE;
    if (is_button_class(c)) {
      const DWORD type = DWORD(GetWindowLongA(c, GWL_STYLE)) & BS_TYPEMASK;
      // A group box cannot be clicked, so its mnemonic goes on to the next tab stop as a label's
      // does.
      if (type != BS_GROUPBOX) {
        SetFocus(c);
        click_button(dlg, c);
        return TRUE;
      }
    }
    // A label gives the focus to the field after it.
    if (HWND next = GetNextDlgTabItem(dlg, c, FALSE)) SetFocus(next);
    return TRUE;
  }
  if (msg->message != WM_KEYDOWN) return FALSE;
  const int vk = int(msg->wParam);
  HWND focus = msg->hwnd;
  // The control gets the key and the message with the question, since its answer may depend on
  // them.
  const LRESULT code = focus != dlg ? SendMessageA(focus, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg))
                                    : 0;
  // Asked before anything else, so such a control receives even Tab, Enter and Escape.
  if (code & DLGC_WANTALLKEYS) return FALSE;
  // Escape and Enter over a dropped list close the list (Enter keeping the
  // item under the highlight), not the dialog.
  if (vk == VK_ESCAPE || vk == VK_RETURN) {
    if (HWND combo = dropped_combo_of(focus)) {
      SendMessageA(combo, WM_KEYDOWN, msg->wParam, msg->lParam);
      return TRUE;
    }
  }
  switch (vk) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return FALSE;
      const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
      HWND next = GetNextDlgTabItem(dlg, focus, back ? TRUE : FALSE);
      if (next) {
        SetFocus(next);
        if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(next, EM_SETSEL, 0, -1);
      }
      return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (code & DLGC_WANTARROWS) return FALSE;
      HWND next = GetNextDlgGroupItem(dlg, focus, vk == VK_LEFT || vk == VK_UP ? TRUE : FALSE);
      // When the group has no other control to go to, the focus stays and no click is sent.
      if (next && next != direct_child(dlg, focus)) {
        SetFocus(next);
        // Radio buttons are chosen by moving onto them. Other controls just receive the focus.
        if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) click_button(dlg, next);
      }
      return TRUE;
    }
    case VK_RETURN: {
      int id = 0;
      // Enter on a focused push button presses that button, not the default one. Any other control
      // gives 0 and falls through to the dialog's default id, then to IDOK.
      if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) id = GetDlgCtrlID(focus);
      if (!id) {
        const LRESULT def = SendMessageA(dlg, DM_GETDEFID, 0, 0);
        id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
      }
      HWND b = GetDlgItem(dlg, id);
      if (b && !IsWindowEnabled(b)) {
        MessageBeep(0);
        return TRUE;
      }
      // b may be null: the command is sent even when no control has that id, so a dialog without
      // an OK button still hears Enter.
      SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), reinterpret_cast<LPARAM>(b));
      return TRUE;
    }
    case VK_ESCAPE: {
      HWND b = GetDlgItem(dlg, IDCANCEL);
      if (b && !IsWindowEnabled(b)) return TRUE;
      SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(b));
      return TRUE;
    }
    case VK_F1: {
      // Help on the control that has the focus, as the caption's "?" and a
      // click give it: a window manager's caption has no "?" to press.
      HWND target = focus != nullptr ? focus : dlg;
      HELPINFO hi;
      hi.iContextType = HELPINFO_WINDOW;
      hi.iCtrlId = target == dlg ? 0 : GetDlgCtrlID(target);
      hi.hItemHandle = target;
      hi.dwContextId = 0;
      GetCursorPos(&hi.MousePos);
      SendMessageA(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
      return TRUE;
    }
    default: return FALSE;
  }
}

// ---- 7. dialog items ------------------------------------------------------------

HWND GetDlgItem(HWND dlg, int id) {
  if (!dlg || !IsWindow(dlg)) return nullptr;
  // Direct children only, and the first match wins, so among labels sharing an id just the first
  // can be reached. Ids are compared by their low 16 bits, which makes -1 and 65535 the same.
  for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (WORD(GetWindowLongA(c, GWL_ID)) == WORD(id)) return c;
  return nullptr;
}

int GetDlgCtrlID(HWND control) {
  // A window without a parent is no control and answers 0.
  if (!control || !IsWindow(control) || !GetParent(control)) return 0;
  return int(GetWindowLongA(control, GWL_ID));
}

BOOL SetDlgItemTextA(HWND dlg, int id, LPCSTR text) {
  HWND c = GetDlgItem(dlg, id);
  return c ? SetWindowTextA(c, text ? text : "") : FALSE;
}

UINT GetDlgItemTextA(HWND dlg, int id, LPSTR buffer, int size) {
  // Emptied first, so the caller has a terminated string even when the control does not exist.
  if (buffer && size > 0) buffer[0] = '\0';
  HWND c = GetDlgItem(dlg, id);
  if (!c || !buffer || size <= 0) return 0;
  return UINT(GetWindowTextA(c, buffer, size));
}

BOOL SetDlgItemInt(HWND dlg, int id, UINT value, BOOL is_signed) {
  // The same bits read two ways: 0xFFFFFFFF is written as "-1" when signed and as "4294967295"
  // when not.
  const std::string text = is_signed ? std::to_string(int(value)) : std::to_string(value);
  return SetDlgItemTextA(dlg, id, text.c_str());
}

UINT GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL is_signed) {
  // A result of 0 can be a number or a failure. translated tells them apart and turns TRUE only
  // when the whole text was accepted.
  if (translated) *translated = FALSE;
  char text[64] = {};
  HWND c = GetDlgItem(dlg, id);
  if (!c) return 0;
  GetWindowTextA(c, text, sizeof text);
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  // A sign is accepted for signed values only; otherwise "-5" fails on the digit test below.
  if (is_signed && (*p == '-' || *p == '+')) negative = *p++ == '-';
  if (*p < '0' || *p > '9') return 0;
  long long v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    v = v * 10 + (*p - '0');
    // Stops long before v could overflow. The narrower signed range is tested at the end, once the
    // sign is known.
    if (v > 0xFFFFFFFFLL) return 0;
  }
  while (*p == ' ' || *p == '\t') ++p;
  if (*p) return 0;  // trailing characters: not a number
  if (negative) v = -v;
  // "3000000000" got past the loop: it is accepted as unsigned and refused as signed.
  if (is_signed ? (v < INT32_MIN || v > INT32_MAX) : v > 0xFFFFFFFFLL) return 0;
  if (translated) *translated = TRUE;
  // A negative value travels in the unsigned result, -5 as 0xFFFFFFFB, and the caller converts it
  // back to int.
  return UINT(std::uint32_t(std::int64_t(v)));
}

BOOL CheckDlgButton(HWND dlg, int id, UINT check) {
  HWND c = GetDlgItem(dlg, id);
  if (!c) return FALSE;
  SendMessageA(c, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dlg, int id) {
  HWND c = GetDlgItem(dlg, id);
  return c ? UINT(SendMessageA(c, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dlg, int first_id, int last_id, int check_id) {
  if (first_id > last_id) return FALSE;
  // Ids in the range without a control are skipped. A check_id outside the range clears all the
  // buttons in it.
  for (int id = first_id; id <= last_id; ++id)
    if (HWND c = GetDlgItem(dlg, id)) SendMessageA(c, BM_SETCHECK, id == check_id ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

LRESULT SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wparam, LPARAM lparam) {
  HWND c = GetDlgItem(dlg, id);
  // A missing control also gives 0, which cannot be told from a control that answered 0.
  return c ? SendMessageA(c, msg, wparam, lparam) : 0;
}

BOOL MapDialogRect(HWND dlg, RECT* rect) {
  DialogState* s = state(dlg);
  if (!s || !rect) return FALSE;
  const BaseUnits b{s->base_x, s->base_y};
  // Each edge is scaled for itself, unlike in map_units, so a width can differ by a pixel. With a
  // base of 6, edges 1 and 2 become 2 and 3, while map_units makes x 1 with width 1 run from 2 to
  // 4.
  rect->left = MulDiv(rect->left, b.x, 4);
  rect->right = MulDiv(rect->right, b.x, 4);
  rect->top = MulDiv(rect->top, b.y, 8);
  rect->bottom = MulDiv(rect->bottom, b.y, 8);
  return TRUE;
}

LONG GetDialogBaseUnits() {
  // Measured on the first call and kept from then on. These are the units of the default font; a
  // dialog with another font has its own, which MapDialogRect uses.
  static BaseUnits units = [] {
    HFONT f = make_dialog_font("MS Sans Serif", 8);
    const BaseUnits b = measure_font(f);
    DeleteObject(f);
    return b;
  }();
  return LONG(MAKELONG(WORD(units.x), WORD(units.y)));
}
