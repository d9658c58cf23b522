#pragma once
// Dialogs: modal and modeless dialogs built from templates (see
// dialog_templates.h), the dialog manager's default behaviour (DefDlgProcA),
// dialog items, dialog units, keyboard navigation, context help, message
// boxes and wvsprintfA.
//
// A dialog is a window of class "#32770" whose window procedure is
// DefDlgProcA; DefDlgProcA calls the dialog procedure first and does the
// default work when that procedure answers 0. A dialog procedure answering
// non-zero for a message that has a result stores the result with
// SetWindowLongPtrA(dlg, DWLP_MSGRESULT, value).
//
// Modal dialogs run platform::run_modal (modal_loop.h): on the headless back
// end a test queues ScriptedAnswer::button(IDOK...) or actions before the call.

#include <cstdarg>  // va_list of wvsprintfA

#include <functional>  // answers of run_modal_dialog

#include "platform/win/modal_loop.h"  // AnswerKind, ScriptedAnswer
#include "platform/win/win.h"

using INT_PTR = std::intptr_t;
using DLGPROC = INT_PTR (*)(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam);

// Dialog box command ids (also the answers of MessageBoxA).
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDCLOSE = 8;
constexpr int IDHELP = 9;
constexpr int IDC_STATIC = -1;

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_NOFAILCREATE = 0x0010;
constexpr DWORD DS_LOCALEDIT = 0x0020;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_NOIDLEMSG = 0x0100;
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;
constexpr DWORD DS_CENTERMOUSE = 0x1000;
constexpr DWORD DS_CONTEXTHELP = 0x2000;  // gives the dialog WS_EX_CONTEXTHELP

// Window extra bytes of a dialog (GetWindowLongPtrA indices).
constexpr int DWLP_MSGRESULT = 0;
constexpr int DWLP_DLGPROC = int(sizeof(LRESULT));
constexpr int DWLP_USER = DWLP_DLGPROC + int(sizeof(DLGPROC));
constexpr int DWL_MSGRESULT = DWLP_MSGRESULT;
constexpr int DWL_DLGPROC = DWLP_DLGPROC;
constexpr int DWL_USER = DWLP_USER;
constexpr int DLGWINDOWEXTRA = DWLP_USER + int(sizeof(LONG_PTR));

// Dialog manager messages.
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr UINT DM_REPOSITION = WM_USER + 2;
constexpr LRESULT DC_HASDEFID = 0x534B;

// WM_HELP: lParam points to a HELPINFO.
constexpr int HELPINFO_WINDOW = 1;
constexpr int HELPINFO_MENUITEM = 2;
// The program checks the record's size against the 32-bit layout (28 bytes):
// cbSize carries that value even though handles are wider here.
constexpr UINT HELPINFO_SIZE = 28;
struct HELPINFO {
  UINT cbSize = HELPINFO_SIZE;
  int iContextType = HELPINFO_WINDOW;
  int iCtrlId = 0;            // the control's id
  HANDLE hItemHandle = nullptr;  // the control
  DWORD_PTR dwContextId = 0;
  POINT MousePos;             // screen coordinates of the click
};
using LPHELPINFO = HELPINFO*;

// Message box types (MB_OK and the icons are in win.h).
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFMASK = 0x00000F00;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_MODEMASK = 0x00003000;
constexpr UINT MB_HELP = 0x00004000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_TOPMOST = 0x00040000;

// ---- dialogs --------------------------------------------------------------

// name: a template name, or MAKEINTRESOURCEA(n) for the template named "n".
// Answers the EndDialog value; -1 when the template is missing or the dialog
// cannot be made; 0 when the owner is not a window (owner 0 is fine).
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param);
// Modeless: the dialog is shown (when its template says WS_VISIBLE) and left
// to the caller's loop; 0 on failure.
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param);
// Modal: ends the loop with `result` (the dialog is destroyed when the loop
// ends). Modeless: hides the dialog; the caller destroys it.
BOOL EndDialog(HWND dlg, INT_PTR result);
LRESULT DefDlgProcA(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam);
BOOL IsDialogMessageA(HWND dlg, MSG* msg);  // TRUE: the message was used by the dialog

HWND GetDlgItem(HWND dlg, int id);
int GetDlgCtrlID(HWND control);
BOOL SetDlgItemTextA(HWND dlg, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dlg, int id, LPSTR buffer, int size);  // bytes copied
BOOL SetDlgItemInt(HWND dlg, int id, UINT value, BOOL is_signed);
UINT GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL is_signed);
BOOL CheckDlgButton(HWND dlg, int id, UINT check);  // BST_CHECKED...
UINT IsDlgButtonChecked(HWND dlg, int id);
BOOL CheckRadioButton(HWND dlg, int first_id, int last_id, int check_id);
LRESULT SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wparam, LPARAM lparam);
HWND GetNextDlgTabItem(HWND dlg, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dlg, HWND control, BOOL previous);
// Dialog units to pixels with the dialog's font: x * base_x / 4, y * base_y / 8.
BOOL MapDialogRect(HWND dlg, RECT* rect);
// The base units of the default dialog font ("MS Sans Serif" 8): MAKELONG(x, y).
LONG GetDialogBaseUnits();

// ---- message boxes and formatting ---------------------------------------

// owner 0: the focus window's top-level window. Answers IDOK, IDCANCEL,
// IDYES, IDNO...; 0 on failure (headless without a scripted answer). The
// text is cut to 255 characters.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
namespace platform {
// Where message boxes go in a process that may show no window (the batch
// modes): with a sink set, MessageBoxA creates no window, hands the box's
// text and type to the sink and answers the box's default button (the one
// MB_DEFBUTTONn names, the first by default). Null restores real boxes.
using MessageBoxSink = void (*)(const char* text, UINT type);
void set_message_box_sink(MessageBoxSink sink);
}  // namespace platform
// Formats into buffer (at most 1024 bytes written, NUL included); "%s",
// "%d", "%i", "%u", "%x", "%X", "%c", "%%" with flags, width and precision;
// "%ld"... accept the long prefix. Answers the length written.
int wvsprintfA(LPSTR buffer, LPCSTR format, va_list args);
int wsprintfA(LPSTR buffer, LPCSTR format, ...);

inline INT_PTR DialogBoxParam(HINSTANCE i, LPCSTR n, HWND o, DLGPROC p, LPARAM l) {
  return DialogBoxParamA(i, n, o, p, l);
}
inline INT_PTR DialogBoxA(HINSTANCE i, LPCSTR n, HWND o, DLGPROC p) { return DialogBoxParamA(i, n, o, p, 0); }
inline INT_PTR DialogBox(HINSTANCE i, LPCSTR n, HWND o, DLGPROC p) { return DialogBoxParamA(i, n, o, p, 0); }
inline HWND CreateDialogParam(HINSTANCE i, LPCSTR n, HWND o, DLGPROC p, LPARAM l) {
  return CreateDialogParamA(i, n, o, p, l);
}
inline HWND CreateDialogA(HINSTANCE i, LPCSTR n, HWND o, DLGPROC p) { return CreateDialogParamA(i, n, o, p, 0); }
inline HWND CreateDialog(HINSTANCE i, LPCSTR n, HWND o, DLGPROC p) { return CreateDialogParamA(i, n, o, p, 0); }
inline LRESULT DefDlgProc(HWND d, UINT m, WPARAM w, LPARAM l) { return DefDlgProcA(d, m, w, l); }
inline BOOL IsDialogMessage(HWND d, MSG* m) { return IsDialogMessageA(d, m); }
inline BOOL SetDlgItemText(HWND d, int id, LPCSTR t) { return SetDlgItemTextA(d, id, t); }
inline UINT GetDlgItemText(HWND d, int id, LPSTR b, int n) { return GetDlgItemTextA(d, id, b, n); }
inline LRESULT SendDlgItemMessage(HWND d, int id, UINT m, WPARAM w, LPARAM l) {
  return SendDlgItemMessageA(d, id, m, w, l);
}
inline int MessageBox(HWND o, LPCSTR t, LPCSTR c, UINT type) { return MessageBoxA(o, t, c, type); }
inline int wvsprintf(LPSTR b, LPCSTR f, va_list a) { return wvsprintfA(b, f, a); }

namespace platform {

// The dialog window class ("#32770"); registered on first use.
constexpr const char* DIALOG_CLASS = "#32770";
void register_dialog_class();

// Whether a modal dialog's loop is still running for dlg (false for modeless
// dialogs and dialogs that ended).
bool is_modal_dialog(HWND dlg);

// DialogBoxParamA for dialogs whose scripted answers are of another kind
// than a button press (the common dialogs): `apply` fills the dialog from
// the answer and presses its buttons, answering false when it does not fit.
using DialogAnswerFn = std::function<bool(HWND dlg, const ScriptedAnswer& answer)>;
INT_PTR run_modal_dialog(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param,
                         AnswerKind kind, const DialogAnswerFn& apply);
// What a click on the dialog's button `id` sends (WM_COMMAND BN_CLICKED);
// false when there is no such enabled button (IDOK and IDCANCEL need none).
bool press_dialog_button(HWND dlg, int id);
// Makes the window (a message box) modal to the whole program while it
// shows: an activation of any other window of its thread, asked by the
// program (a modeless dialog brought to the top under the pointer) or by
// the desktop, goes to it instead, and the keyboard stays in it. Windows it
// owns are not held back.
void make_modal_to_the_program(HWND box);
// True while the dialog waits for a click on a control after its "?" button
// (context help mode).
bool in_context_help_mode(HWND dlg);
// The rectangle of the "?" button of a WS_EX_CONTEXTHELP dialog, in screen
// coordinates (empty when it has none).
RECT context_help_button_rect(HWND dlg);

}  // namespace platform
