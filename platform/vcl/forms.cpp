// TApplication and TScreen.

#include "platform/vcl/forms.h"

#include <cstdio>  // fprintf of unhandled exceptions

#include "platform/base/messages.h"
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"
#include "platform/win/win.h"

namespace {
// Both objects are static and live for the whole program. The global pointers below only refer to
// them, so nothing may delete them.
TApplication g_application;
TScreen g_screen;
}  // namespace

TApplication* Application = &g_application;
TScreen* Screen = &g_screen;

// ---- TApplication --------------------------------------------------------------------
// The window manager takes the main thread for the UI thread until a window
// is made elsewhere, so there is nothing to start here: batch runs that never
// open a window must not bring up a display.
void TApplication::Initialize() {}

std::string TApplication::ExeName() const { return platform::to_windows_path(platform::executable_path()); }

// Handlers run inside this call, and an exception from one leaves it for the caller, since only
// Run catches.
void TApplication::ProcessMessages() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    // PM_REMOVE has already taken WM_QUIT off the queue, so an outer loop will not see it again.
    // The flag carries the news: when this pump is nested in a handler, Run ends on its next test
    // of terminated_.
    if (m.message == WM_QUIT) {
      terminated_ = true;
      break;
    }
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

void TApplication::HandleMessage() {
  MSG m;
  // GetMessageA gives 0 for WM_QUIT and -1 for an error. Both end the loop, so a failing call
  // cannot spin forever.
  if (GetMessageA(&m, nullptr, 0, 0) <= 0) {
    terminated_ = true;
    return;
  }
  TranslateMessage(&m);
  DispatchMessageA(&m);
}

void TApplication::Run() {
  while (!terminated_) {
    // The try sits inside the loop, so an exception from one handler is reported and the next
    // message is still served.
    try {
      HandleMessage();
    } catch (...) {
      HandleException(this);
    }
  }
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::HandleException(TObject* sender) {
  // Outside a catch block there is no current exception, and the call does nothing.
  auto current = std::current_exception();
  if (!current) return;
  // Rethrowing lets the handlers sort the exception by type. They must go from derived to base:
  // with Exception before EAbort, a silent abort would be reported.
  try {
    std::rethrow_exception(current);
  } catch (const EAbort&) {
    // EAbort is the silent exception: it leaves an action the user or the
    // program has already given up, and nothing is wrong to say.
  } catch (const Exception& e) {
    if (on_exception_)
      on_exception_(sender, e);
    else
      ShowException(e);
  } catch (const std::exception& e) {
    // The event takes an Exception, so foreign exceptions are wrapped with their what() text.
    const Exception wrapped(e.what());
    if (on_exception_)
      on_exception_(sender, wrapped);
    else
      ShowException(wrapped);
  } catch (...) {
    const Exception wrapped("Unknown exception");
    if (on_exception_)
      on_exception_(sender, wrapped);
    else
      ShowException(wrapped);
  }
}

void TApplication::ShowException(const Exception& e) {
  // Trailing full stops and newlines are cut from a copy because the format adds its own: "Disk
  // full.\n" prints as "Exception: Disk full."
  std::string msg = e.Message();
  while (!msg.empty() && (msg.back() == '.' || msg.back() == '\n')) msg.pop_back();
  std::fprintf(stderr, "Exception: %s.\n", msg.c_str());
}

// ---- TScreen ------------------------------------------------------------------------------
TScreen::TScreen() = default;
TScreen::~TScreen() = default;

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }
int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }
int TScreen::MonitorCount() const { return GetSystemMetrics(SM_CMONITORS); }

int TScreen::PixelsPerInch() const {
  HDC dc = GetDC(nullptr);
  // 96 stands in both when there is no DC and when the DC reports zero or less, so callers can
  // divide by the result.
  const int ppi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) ReleaseDC(nullptr, dc);
  return ppi > 0 ? ppi : 96;
}

TRect TScreen::WorkAreaRect() const {
  RECT r;
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0)) r = RECT{0, 0, Width(), Height()};
  return r;
}

namespace {
BOOL add_monitor(HMONITOR, HDC, RECT* r, LPARAM data) {
  auto* all = reinterpret_cast<RECT*>(data);
  // The caller starts with an empty rectangle, which the first monitor replaces. Later ones widen
  // it: {0,0,1920,1080} and {1920,0,3840,1080} give {0,0,3840,1080}.
  if (all->right <= all->left) {
    *all = *r;
  } else {
    RECT u;
    UnionRect(&u, all, r);
    *all = u;
  }
  // TRUE asks for the next monitor; FALSE would end the enumeration early.
  return TRUE;
}
}  // namespace

TRect TScreen::DesktopRect() const {
  RECT all{0, 0, 0, 0};
  EnumDisplayMonitors(nullptr, nullptr, add_monitor, reinterpret_cast<LPARAM>(&all));
  // Still empty means no monitor was enumerated, so the primary screen size is used.
  if (all.right <= all.left) all = RECT{0, 0, Width(), Height()};
  return all;
}

void TScreen::SetCursor(TCursor c) {
  cursor_ = c;
  LPCSTR name = IDC_ARROW;
  switch (c) {
    // The :: is required, as the member of the same name hides the system call. A null cursor
    // shows none, hence the return before LoadCursorA.
    case crNone: ::SetCursor(nullptr); return;
    case crCross: name = IDC_CROSS; break;
    case crIBeam: name = IDC_IBEAM; break;
    case crSizeNESW: name = IDC_SIZENESW; break;
    case crSizeNS:
    case crVSplit: name = IDC_SIZENS; break;
    case crSizeNWSE: name = IDC_SIZENWSE; break;
    case crSizeWE:
    case crHSplit: name = IDC_SIZEWE; break;
    case crUpArrow: name = IDC_UPARROW; break;
    case crHourGlass:
    case crSQLWait: name = IDC_WAIT; break;
    case crNo:
    case crNoDrop: name = IDC_NO; break;
    case crAppStart: name = IDC_APPSTARTING; break;
    case crHelp: name = IDC_HELP; break;
    case crHandPoint: name = IDC_HAND; break;
    // Also serves crSize, which has the same value; a separate case for it would not compile.
    case crSizeAll: name = IDC_SIZEALL; break;
    // Values without a case, such as crArrow, crDrag and crMultiDrag, keep the arrow set above.
    default: break;
  }
  ::SetCursor(LoadCursorA(nullptr, name));
}

namespace {
int add_font(const LOGFONTA* lf, const TEXTMETRICA*, DWORD, LPARAM data) {
  auto* list = reinterpret_cast<TStringList*>(data);
  list->Add(lf->lfFaceName);
  return 1;
}
}  // namespace

TStrings* TScreen::Fonts() {
  // Filled on the first call only, so fonts installed later do not appear. The screen keeps
  // ownership of the list.
  if (!fonts_) {
    fonts_ = std::make_unique<TStringList>();
    // dupIgnore works only on a sorted list, so both are set before the first Add; a face
    // enumerated twice is then kept once.
    fonts_->SetSorted(true);
    fonts_->SetDuplicates(dupIgnore);
    HDC dc = GetDC(nullptr);
    if (dc) {
      EnumFontsA(dc, nullptr, add_font, reinterpret_cast<LPARAM>(fonts_.get()));
      ReleaseDC(nullptr, dc);
    }
  }
  return fonts_.get();
}
