#pragma once
// The application and screen objects: `Application` (message pumping,
// termination, exception reports) and `Screen` (size, cursor, fonts,
// monitors). Forms and controls build on these.

#include <functional>  // OnException
#include <memory>      // font list
#include <string>

#include "platform/base/types.h"
#include "platform/vcl/classes.h"

// Screen cursors; crDefault leaves the window's own cursor.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
constexpr TCursor crSize = -22;

using TExceptionEvent = std::function<void(TObject* sender, const Exception& e)>;

class TApplication : public TObject {
 public:
  // Kept for the program's start-up sequence; the user-interface thread is
  // the main thread unless the first window is made on another one.
  void Initialize();
  std::string Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  // The executable's path in the program's Windows spelling.
  std::string ExeName() const;
  // The application window, when the program has made one (0 otherwise).
  HWND Handle() const { return handle_; }
  void SetHandle(HWND h) { handle_ = h; }

  // Dispatches every message waiting in the thread's queue (and the work
  // other threads handed to this one); returns when the queue is empty.
  // WM_QUIT sets Terminated and stops.
  void ProcessMessages();
  // Waits for one message and dispatches it.
  void HandleMessage();
  // GetMessage loop until WM_QUIT (the program normally runs its own).
  void Run();
  // Posts WM_QUIT; Terminated becomes true when the loop takes it.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Inside a catch block: reports the exception being handled to
  // OnException, or else prints its message on the error output. EAbort is
  // silent. Other C++ exceptions are reported by their what().
  void HandleException(TObject* sender);
  // Prints "Exception: <message>" on the error output.
  void ShowException(const Exception& e);
  TExceptionEvent OnException() const { return on_exception_; }
  void SetOnException(TExceptionEvent fn) { on_exception_ = std::move(fn); }

 private:
  std::string title_;
  HWND handle_ = nullptr;
  bool terminated_ = false;
  TExceptionEvent on_exception_;
};

class TScreen : public TObject {
 public:
  TScreen();
  ~TScreen() override;
  int Width() const;   // primary monitor, pixels
  int Height() const;
  int PixelsPerInch() const;  // of the screen device context (96)
  int MonitorCount() const;
  TRect WorkAreaRect() const;  // the primary monitor minus task bars
  TRect DesktopRect() const;   // every monitor together
  TCursor Cursor() const { return cursor_; }
  // Shows the cursor at once; crDefault gives the windows their own again.
  void SetCursor(TCursor c);
  // The installed font faces, sorted, read once.
  TStrings* Fonts();

 private:
  TCursor cursor_ = crDefault;
  std::unique_ptr<TStringList> fonts_;
};

extern TApplication* Application;
extern TScreen* Screen;
