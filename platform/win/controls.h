#pragma once
// The standard control classes ("button", "static", "edit", "listbox",
// "combobox", "scrollbar", "tooltips_class32") and the scroll bars of
// windows (WS_HSCROLL / WS_VSCROLL), with their messages, notifications and
// structures under their usual names and values.
//
// Controls notify their parent with WM_COMMAND (MAKEWPARAM(id, code),
// lParam = the control) and ask it for colours with WM_CTLCOLOR... before
// painting (an answer of 0 keeps the defaults). A procedure installed with
// SetWindowLong(GWL_WNDPROC) sees every message first; what it passes on
// with CallWindowProcA reaches the standard behaviour, what it gives to
// DefWindowProcA does not.
//
// Index
//   1. structures
//   2. buttons, statics, dialog codes
//   3. edits
//   4. list boxes and combo boxes
//   5. scroll bars
//   6. tooltips
//   7. functions

#include <string>  // clipboard text
#include <vector>  // wrapped lines

#include "platform/win/win.h"

// ---- 1. structures -------------------------------------------------------------

// lParam of WM_DRAWITEM.
struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  RECT rcItem;
  ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// lParam of WM_MEASUREITEM: the parent fills itemHeight (and itemWidth).
struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  ULONG_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// lParam of WM_DELETEITEM (owner-drawn list items going away).
struct DELETEITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  HWND hwndItem = nullptr;
  ULONG_PTR itemData = 0;
};

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

struct TOOLINFOA {
  UINT cbSize = sizeof(TOOLINFOA);
  UINT uFlags = 0;
  HWND hwnd = nullptr;
  UINT_PTR uId = 0;
  RECT rect;
  HINSTANCE hinst = nullptr;
  LPSTR lpszText = nullptr;
  LPARAM lParam = 0;
};
using TOOLINFO = TOOLINFOA;
using TTTOOLINFOA = TOOLINFOA;

constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_DEFAULT = 0x0020;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

// ---- 2. buttons, statics, dialog codes -----------------------------------------------

constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_CHECKBOX = 0x2;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_RADIOBUTTON = 0x4;
constexpr DWORD BS_3STATE = 0x5;
constexpr DWORD BS_AUTO3STATE = 0x6;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_USERBUTTON = 0x8;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_PUSHBOX = 0xA;
constexpr DWORD BS_OWNERDRAW = 0xB;
constexpr DWORD BS_TYPEMASK = 0xF;
constexpr DWORD BS_LEFTTEXT = 0x20;
constexpr DWORD BS_RIGHTBUTTON = BS_LEFTTEXT;
constexpr DWORD BS_TEXT = 0x0;
constexpr DWORD BS_ICON = 0x40;
constexpr DWORD BS_BITMAP = 0x80;
constexpr DWORD BS_LEFT = 0x100;
constexpr DWORD BS_RIGHT = 0x200;
constexpr DWORD BS_CENTER = 0x300;
constexpr DWORD BS_TOP = 0x400;
constexpr DWORD BS_BOTTOM = 0x800;
constexpr DWORD BS_VCENTER = 0xC00;
constexpr DWORD BS_PUSHLIKE = 0x1000;
constexpr DWORD BS_MULTILINE = 0x2000;
constexpr DWORD BS_NOTIFY = 0x4000;
constexpr DWORD BS_FLAT = 0x8000;

constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;
constexpr UINT BM_GETIMAGE = 0x00F6;
constexpr UINT BM_SETIMAGE = 0x00F7;
constexpr WPARAM BST_UNCHECKED = 0x0;
constexpr WPARAM BST_CHECKED = 0x1;
constexpr WPARAM BST_INDETERMINATE = 0x2;
constexpr WPARAM BST_PUSHED = 0x4;
constexpr WPARAM BST_FOCUS = 0x8;

constexpr WORD BN_CLICKED = 0;
constexpr WORD BN_PAINT = 1;
constexpr WORD BN_HILITE = 2;
constexpr WORD BN_UNHILITE = 3;
constexpr WORD BN_DISABLE = 4;
constexpr WORD BN_DOUBLECLICKED = 5;
constexpr WORD BN_DBLCLK = BN_DOUBLECLICKED;
constexpr WORD BN_SETFOCUS = 6;
constexpr WORD BN_KILLFOCUS = 7;

constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_ICON = 0x03;
constexpr DWORD SS_BLACKRECT = 0x04;
constexpr DWORD SS_GRAYRECT = 0x05;
constexpr DWORD SS_WHITERECT = 0x06;
constexpr DWORD SS_BLACKFRAME = 0x07;
constexpr DWORD SS_GRAYFRAME = 0x08;
constexpr DWORD SS_WHITEFRAME = 0x09;
constexpr DWORD SS_USERITEM = 0x0A;
constexpr DWORD SS_SIMPLE = 0x0B;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
constexpr DWORD SS_OWNERDRAW = 0x0D;
constexpr DWORD SS_BITMAP = 0x0E;
constexpr DWORD SS_ENHMETAFILE = 0x0F;
constexpr DWORD SS_ETCHEDHORZ = 0x10;
constexpr DWORD SS_ETCHEDVERT = 0x11;
constexpr DWORD SS_ETCHEDFRAME = 0x12;
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr DWORD SS_NOPREFIX = 0x80;
constexpr DWORD SS_NOTIFY = 0x100;
constexpr DWORD SS_CENTERIMAGE = 0x200;
constexpr DWORD SS_SUNKEN = 0x1000;

constexpr UINT STM_SETICON = 0x0170;
constexpr UINT STM_GETICON = 0x0171;
constexpr UINT STM_SETIMAGE = 0x0172;
constexpr UINT STM_GETIMAGE = 0x0173;
constexpr WORD STN_CLICKED = 0;
constexpr WORD STN_DBLCLK = 1;
constexpr WORD STN_ENABLE = 2;
constexpr WORD STN_DISABLE = 3;
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT IMAGE_CURSOR = 2;

// Answers to WM_GETDLGCODE.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// ---- 3. edits -------------------------------------------------------------------------

constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_OEMCONVERT = 0x0400;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;

constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_GETRECT = 0x00B2;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_GETMODIFY = 0x00B8;
constexpr UINT EM_SETMODIFY = 0x00B9;
constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_LINEINDEX = 0x00BB;
constexpr UINT EM_LINELENGTH = 0x00C1;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_GETLINE = 0x00C4;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
constexpr UINT EM_CANUNDO = 0x00C6;
constexpr UINT EM_UNDO = 0x00C7;
constexpr UINT EM_LINEFROMCHAR = 0x00C9;
constexpr UINT EM_SETPASSWORDCHAR = 0x00CC;
constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETPASSWORDCHAR = 0x00D2;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;

constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_ERRSPACE = 0x0500;
constexpr WORD EN_MAXTEXT = 0x0501;
constexpr WORD EN_HSCROLL = 0x0601;
constexpr WORD EN_VSCROLL = 0x0602;

// ---- 4. list boxes and combo boxes --------------------------------------------------------

constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_MULTICOLUMN = 0x0200;
constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
constexpr DWORD LBS_NODATA = 0x2000;
constexpr DWORD LBS_NOSEL = 0x4000;
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_GETSELCOUNT = 0x0190;
constexpr UINT LB_GETSELITEMS = 0x0191;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMRECT = 0x0198;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SETCARETINDEX = 0x019E;
constexpr UINT LB_GETCARETINDEX = 0x019F;
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
constexpr UINT LB_ITEMFROMPOINT = 0x01A9;
constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

constexpr WORD LBN_ERRSPACE = WORD(-2);
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SELCANCEL = 3;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;

constexpr UINT CB_GETEDITSEL = 0x0140;
constexpr UINT CB_LIMITTEXT = 0x0141;
constexpr UINT CB_SETEDITSEL = 0x0142;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_SETITEMHEIGHT = 0x0153;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr UINT CB_SETCUEBANNER = 0x1703;
constexpr UINT CB_GETCUEBANNER = 0x1704;
constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;

constexpr WORD CBN_ERRSPACE = WORD(-1);
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_DBLCLK = 2;
constexpr WORD CBN_SETFOCUS = 3;
constexpr WORD CBN_KILLFOCUS = 4;
constexpr WORD CBN_EDITCHANGE = 5;
constexpr WORD CBN_EDITUPDATE = 6;
constexpr WORD CBN_DROPDOWN = 7;
constexpr WORD CBN_CLOSEUP = 8;
constexpr WORD CBN_SELENDOK = 9;
constexpr WORD CBN_SELENDCANCEL = 10;

// ---- 5. scroll bars ----------------------------------------------------------------------------

constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINELEFT = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_LINERIGHT = 1;
constexpr WORD SB_PAGEUP = 2;
constexpr WORD SB_PAGELEFT = 2;
constexpr WORD SB_PAGEDOWN = 3;
constexpr WORD SB_PAGERIGHT = 3;
constexpr WORD SB_THUMBPOSITION = 4;
constexpr WORD SB_THUMBTRACK = 5;
constexpr WORD SB_TOP = 6;
constexpr WORD SB_LEFT = 6;
constexpr WORD SB_BOTTOM = 7;
constexpr WORD SB_RIGHT = 7;
constexpr WORD SB_ENDSCROLL = 8;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

constexpr UINT ESB_ENABLE_BOTH = 0x0000;
constexpr UINT ESB_DISABLE_BOTH = 0x0003;
constexpr UINT ESB_DISABLE_LEFT = 0x0001;
constexpr UINT ESB_DISABLE_RIGHT = 0x0002;
constexpr UINT ESB_DISABLE_UP = 0x0001;
constexpr UINT ESB_DISABLE_DOWN = 0x0002;

constexpr UINT SBM_SETPOS = 0x00E0;
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;
constexpr UINT SBM_GETRANGE = 0x00E3;
constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

// ---- 6. tooltips ---------------------------------------------------------------------------------

constexpr const char* TOOLTIPS_CLASSA = "tooltips_class32";
constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr DWORD TTS_NOPREFIX = 0x02;
constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTF_CENTERTIP = 0x0002;
constexpr UINT TTF_SUBCLASS = 0x0010;
constexpr UINT TTM_ACTIVATE = WM_USER + 1;
constexpr UINT TTM_SETDELAYTIME = WM_USER + 3;
constexpr UINT TTM_ADDTOOLA = WM_USER + 4;
constexpr UINT TTM_DELTOOLA = WM_USER + 5;
constexpr UINT TTM_NEWTOOLRECTA = WM_USER + 6;
constexpr UINT TTM_RELAYEVENT = WM_USER + 7;
constexpr UINT TTM_GETTOOLINFOA = WM_USER + 8;
constexpr UINT TTM_UPDATETIPTEXTA = WM_USER + 12;
constexpr UINT TTM_GETTOOLCOUNT = WM_USER + 13;
constexpr UINT TTM_SETMAXTIPWIDTH = WM_USER + 24;
constexpr UINT TTM_POP = WM_USER + 28;
constexpr UINT TTM_ADDTOOL = TTM_ADDTOOLA;
constexpr UINT TTM_DELTOOL = TTM_DELTOOLA;

// ---- 7. functions ---------------------------------------------------------------------------------

// bar: SB_HORZ / SB_VERT (the window's own bars) or SB_CTL (a "scrollbar"
// control). Positions are kept inside [min, max - max(page - 1, 0)].
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);  // the new position
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);  // the previous position
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);  // bar may be SB_BOTH
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);

namespace platform {
struct Surface;

// Registers every standard control class (idempotent: classes that exist are
// kept) and installs what makes window scroll bars work: their painting in
// the non-client strip, their mouse tracking (a message filter) and a class
// provider that registers the classes again on first use if they were
// unregistered. Call once at start-up, before creating controls.
void register_standard_control_classes();

// Paints the scroll bars of hwnd into a window's non-client picture; `inner`
// is the window rectangle without border and caption in target coordinates.
// The controls register it with add_nonclient_painter themselves.
void paint_window_scroll_bars(HWND hwnd, Surface& target, const RECT& inner);

// The in-process text clipboard the edits use for cut, copy and paste.
void set_control_clipboard_text(const std::string& text);
std::string control_clipboard_text();

}  // namespace platform

// ---- internals shared by the control sources ------------------------------------------------------
namespace platform::ctl {

// Per-window state lives behind a pointer in the first extra bytes.
constexpr int kExtraBytes = int(sizeof(void*));
void* state_of(HWND hwnd);
void set_state(HWND hwnd, void* state);

HFONT default_font();            // "MS Sans Serif" 8
HFONT font_of(HWND hwnd);        // WM_GETFONT, or the default font

// What a control adds to the font and text messages, as functions of its
// handle (see font_and_text_message).
struct FontAndTextSteps {
  // After WM_SETFONT has stored the new font, with the font it replaced and
  // WM_SETFONT's redraw flag: the control measures itself again or passes
  // the font on. None: nothing more.
  void (*font_changed)(HWND hwnd, HFONT old_font, LPARAM redraw) = nullptr;
  // Repaints after a new font that asks to be redrawn, or a new text. None:
  // the whole control is invalidated with its background.
  void (*repaint)(HWND hwnd) = nullptr;
};
// Answers WM_GETFONT with `font`, WM_SETFONT by storing the new font there
// and WM_SETTEXT by storing the window text, the steps following; every
// control keeps its font and repaints through this one place. A control
// with a text of its own answers WM_SETTEXT itself.
LRESULT font_and_text_message(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, HFONT& font,
                              const FontAndTextSteps& steps = {});
// Asks the parent to draw the whole of an owner-drawn control: WM_DRAWITEM
// with ODA_DRAWENTIRE, the control's client rectangle `r` and its font
// selected into dc.
void draw_owner_drawn_control(HWND hwnd, HDC dc, UINT control_type, UINT item_state, const RECT& r);
// Answers WM_PAINT of a control that paints the whole of itself with
// `paint` (its background included: such a control answers WM_ERASEBKGND
// with 1).
LRESULT paint_message(HWND hwnd, void (*paint)(HWND hwnd, HDC dc));
HWND parent_of(HWND hwnd);       // parent, or owner for a pop-up, or the logical parent
// A pop-up that reports to a control rather than to its owner (a combo box
// list); parent 0 forgets it.
void set_logical_parent(HWND popup, HWND parent);
int control_id(HWND hwnd);
std::string text_of(HWND hwnd);  // the window text
// WM_COMMAND to the parent: MAKEWPARAM(id, code), lParam = the control.
void notify(HWND hwnd, WORD code);
// Sets up dc for painting hwnd: its font, the parent's WM_CTLCOLOR... answer
// (defaults when 0); returns the background brush.
HBRUSH prepare_dc(HWND hwnd, HDC dc, UINT ctlcolor_msg);

void fill(HDC dc, const RECT& r, COLORREF c);
void fill_sys(HDC dc, const RECT& r, int color_index);
// A classic 3-D frame two pixels thick (raised or sunken).
void edge(HDC dc, const RECT& r, bool raised);
// One-pixel frame of a colour.
void frame(HDC dc, const RECT& r, COLORREF c);
int text_width(HDC dc, const std::string& text);
int line_height(HDC dc);
// Text with "&" mnemonics removed ("&&" gives "&").
std::string strip_mnemonic(const std::string& text);
// Lines of text broken at spaces so that each fits width (and at "\n").
std::vector<std::string> wrap_lines(HDC dc, const std::string& text, int width);
// align: 0 left, 1 centre, 2 right. vcenter: centred vertically in r, else from the top.
void draw_text(HDC dc, const std::string& text, const RECT& r, int align, bool vcenter, bool wrap,
               COLORREF color);

std::u32string to_u32(const std::string& utf8);
std::string to_utf8(const std::u32string& text);
char32_t from_cp1252(unsigned code);

// Scroll bar model and look shared by the control, window bars and lists.
struct ScrollModel {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int track = 0;
  UINT disabled = 0;  // ESB_ flags
  bool tracking = false;
};
int max_pos(const ScrollModel& m);
bool scrollable(const ScrollModel& m);
// Applies info's fields; answers the new position.
int apply_scroll_info(ScrollModel& m, const SCROLLINFO& info);
void read_scroll_info(const ScrollModel& m, SCROLLINFO* info);
enum class ScrollPart { none, line_up, page_up, thumb, page_down, line_down };
struct ScrollGeometry {
  int length = 0;      // along the bar
  int thickness = 0;
  int arrow = 0;       // size of each arrow button
  int thumb_start = 0; // from the bar's start; thumb_len 0: no thumb
  int thumb_len = 0;
};
ScrollGeometry scroll_geometry(const ScrollModel& m, int length, int thickness);
ScrollPart scroll_hit(const ScrollGeometry& g, int along);
// Position for a thumb whose start is at `thumb_start`.
int scroll_pos_from_thumb(const ScrollModel& m, const ScrollGeometry& g, int thumb_start);
// The grey of a bar's track, and of the default answer to
// WM_CTLCOLORSCROLLBAR.
inline constexpr COLORREF kScrollTrackColour = 0xE0E0E0;
// Paints a bar into r through `fill_rect` (a colour per rectangle); the
// track between the arrows through `fill_track` when given (the brush the
// bar's owner answered), else in the bar's own grey.
void paint_scroll_bar(const ScrollModel& m, const RECT& r, bool vertical, bool enabled,
                      void (*fill_rect)(void* ctx, const RECT& r, COLORREF c), void* ctx,
                      void (*fill_track)(void* ctx, const RECT& r) = nullptr);

// Mouse tracking of a bar: start with the pointer's offset along the bar.
struct ScrollTrack {
  ScrollPart part = ScrollPart::none;
  int grab = 0;  // pointer offset inside the thumb
  int last = 0;  // the pointer's last offset along the bar
  bool active = false;
};
// Held arrows and track repeat on a timer of this id: first after
// kScrollRepeatDelay, then every kScrollRepeatRate milliseconds.
constexpr UINT_PTR kScrollRepeatTimer = 0x5C01;
constexpr UINT kScrollRepeatDelay = 400;
constexpr UINT kScrollRepeatRate = 50;
// Sends the first scroll code of a press (and starts the thumb drag) to
// `target` (WM_HSCROLL or WM_VSCROLL, lParam as given).
void scroll_press(ScrollModel& m, ScrollTrack& t, const ScrollGeometry& g, int along, HWND target, UINT msg,
                  LPARAM lparam);
void scroll_drag(ScrollModel& m, ScrollTrack& t, const ScrollGeometry& g, int along, HWND target, UINT msg,
                 LPARAM lparam);
void scroll_release(ScrollModel& m, ScrollTrack& t, HWND target, UINT msg, LPARAM lparam);
// A repeat tick while the button is held: the press's code again when the
// pointer is still over the part pressed (and, for the track, not yet
// reached by the thumb). True while repeating makes sense.
bool scroll_repeat(const ScrollModel& m, const ScrollTrack& t, const ScrollGeometry& g, HWND target, UINT msg,
                   LPARAM lparam);
// Keys of a focused bar: true when the key was one of the bar's.
bool scroll_key(int vk, HWND target, UINT msg, LPARAM lparam);

// Window procedures of the classes.
LRESULT button_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT static_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT edit_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT listbox_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT combobox_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT combolbox_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT scrollbar_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT tooltips_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
void install_window_scroll_bars();  // scrollbars.cpp

}  // namespace platform::ctl
