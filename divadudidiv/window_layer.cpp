/*
 * Ties each window handle to one object and turns the handle's messages into virtual calls on that
 * object. create_window adds the object to window_list before it sends the setup message, because
 * the window procedure finds objects only through that list; messages that arrive earlier, while
 * the window is being created, get the default handling. Find_window_object keeps its last answer
 * in last_found_window, and the destructor clears it so that no lookup returns a freed object.
 * WM_DESTROY deletes the object, which then unlinks itself from its owner's child list and from
 * window_list.
 */
#include "divadudidiv/window_layer.h"

#include <cstdio>  // snprintf

#include "divadudidiv/picker_window.h"  // window_picker's window
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // LoadIconA
#include "platform/win/win.h"

namespace divadudidiv {

TObjectList* window_list = nullptr;
TWinbase* last_found_window = nullptr;
TRectangleColorPicker* window_picker = nullptr;
std::int32_t cpu_count = 0;

namespace {

// Takes obj out of list without freeing it: the owning list lets go of it
// for the removal only.
void take_out(TObjectList* list, TWinbase* obj) {
  // An object that is not in the list is left alone, so taking it out twice does no harm.
  if (!list || list->IndexOf(obj) < 0) return;
  const bool owns = list->OwnsObjects();
  list->SetOwnsObjects(false);
  list->Remove(obj);
  list->SetOwnsObjects(owns);
}

}  // namespace

// ---- TWinbase -------------------------------------------------------------------

TWinbase::TWinbase(TWinbase* owner) : parent(owner), childlist(new TObjectList(true)) {}

TWinbase::~TWinbase() {
  try {
    last_found_window = nullptr;
    TObjectList* children = childlist;
    // The member is emptied before the list is freed: a child's destructor calls take_out on
    // parent->childlist, which must then find null instead of a list that is being destroyed.
    childlist = nullptr;
    delete children;
    if (parent) take_out(parent->childlist, this);
    take_out(window_list, this);
  } catch (...) {
    // Destruction goes on whatever failed on the way.
    Signaler_l_echec("La fermeture d'une fenêtre n'a pas été complète");
  }
}

// Looks at direct children only, from the top of the Z order down, so of two children with the
// same identifier the upper one is returned.
HWND TWinbase::GetItemHandle(std::int32_t id) {
  // GetDlgItem: the first child window whose control identifier is id.
  for (HWND child = GetWindow(hwindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (GetWindowLongA(child, GWL_ID) == id) return child;
  return nullptr;
}

void TWinbase::WMpaint(TMessage& msg) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwindow, &ps);
  Paint(dc, ps);
  EndPaint(hwindow, &ps);
}

// ---- Twindow ----------------------------------------------------------------------

Twindow::Twindow(TWinbase* owner, const char* title, int x, int y, int width, int height, bool extended)
    : TWinbase(owner) {
  create_window(title, x, y, width, height, extended);
}

void Twindow::create_window(const char* title, int x, int y, int width, int height, bool extended) {
  WNDCLASSA wc;
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = WndProc_divadudidiv;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = nullptr;  // the program itself
  wc.hIcon = LoadIconA(nullptr, "MAINICON");  // the program's own icon, shared
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = GetClassName();
  // Every window after the first registers again; the failure changes nothing.
  RegisterClassA(&wc);

  HWND owner_window = parent ? parent->hwindow : nullptr;
  if (extended)
    hwindow = CreateWindowExA(Getexstyle(), GetClassName(), title, Getstyle(), x, y, width, height, owner_window,
                              nullptr, nullptr, this);
  else
    hwindow = CreateWindowA(GetClassName(), title, Getstyle(), x, y, width, height, owner_window, nullptr, nullptr,
                            this);
  if (window_list) window_list->Add(this);
  SendMessageA(hwindow, kSetupWindowMessage, reinterpret_cast<WPARAM>(hwindow), 0);
  ShowWindow(hwindow, SW_SHOW);
  UpdateWindow(hwindow);
}

// ---- lookup and dispatch ------------------------------------------------------------

TWinbase* Find_window_object(HWND hwnd) {
  if (!window_list) return nullptr;
  // Tried before the list is walked, since messages tend to come in runs for the same window.
  if (last_found_window && last_found_window->hwindow == hwnd) return last_found_window;
  for (int i = 0; i < window_list->Count(); ++i) {
    auto* obj = static_cast<TWinbase*>(window_list->Items(i));
    if (obj && obj->hwindow == hwnd) {
      last_found_window = obj;
      return obj;
    }
  }
  return nullptr;
}

LRESULT WndProc_divadudidiv(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  TWinbase* obj = Find_window_object(hwnd);
  if (!obj) return DefWindowProcA(hwnd, msg, wparam, lparam);
  TMessage m;
  m.Msg = msg;
  m.WParam = wparam;
  m.LParam = lparam;
  // Handlers that leave Result untouched answer 0; WMERASEBKGND sets -1.
  m.Result = 0;
  switch (msg) {
    case WM_DESTROY:
      // obj is gone after this line; the return below reads only m, which lives on the stack.
      delete obj;
      break;
    case WM_SIZE:
      obj->WMSize(m);
      break;
    case WM_PAINT:
      obj->WMpaint(m);
      break;
    // WM_CLOSE never reaches DefWindowProcA here, whose default answer would destroy the window.
    case WM_CLOSE:
      // The picker's close ends the program; any other window is only
      // minimised and lives until then.
      if (window_picker && hwnd == window_picker->hwindow)
        PostQuitMessage(-1);
      else
        CloseWindow(hwnd);
      break;
    case WM_ERASEBKGND:
      obj->WMERASEBKGND(m);
      break;
    case WM_MOUSEMOVE:
      obj->WMMousemove(m);
      break;
    case WM_LBUTTONDOWN:
      obj->WMLButtonDown(m);
      break;
    case WM_LBUTTONUP:
      obj->WMLButtonUp(m);
      break;
    case WM_RBUTTONDOWN:
      obj->WMRButtonDown(m);
      break;
    case WM_RBUTTONUP:
      obj->WMRButtonUp(m);
      break;
    case WM_MBUTTONDOWN:
      obj->WMMButtonDown(m);
      break;
    case kSetupWindowMessage:
      obj->Setupwindow();
      break;
    case kStatusPointMessage:
      obj->WMStatus_point(m);
      break;
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
  return m.Result;
}

void Int_to_pchar(std::int32_t value, char* buffer) {
  if (!buffer) return;
  // 12 characters hold the longest case: "-2147483648" is 11 characters plus the closing zero.
  std::snprintf(buffer, 12, "%d", int(value));
}

}  // namespace divadudidiv
