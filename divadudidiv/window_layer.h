#pragma once
// The colour picker's own small window layer: one object per window handle,
// the registered top-level window, the lookup from a handle to its object,
// and the window procedure that turns each message into one virtual call.
// It shares its class names with the drawing program's window framework but
// is a separate, much smaller set, kept in its own namespace because both
// are linked into the same libraries and test programs.

#include <cstdint>  // int32_t

#include "platform/base/messages.h"  // WM_USER
#include "platform/base/types.h"     // HWND, HDC, TMessage
#include "platform/vcl/classes.h"  // TCollectionItem
#include "platform/vcl/contnrs.h"  // TObjectList

struct PAINTSTRUCT;

namespace divadudidiv {
class TRectangleColorPicker;

// Messages of the layer.
constexpr UINT kSetupWindowMessage = WM_USER + 1;  // sent once the window exists: Setupwindow
constexpr UINT kStatusPointMessage = WM_USER + 2;  // WMStatus_point

// One window object per window. Derives from the class library's collection
// item but never joins a collection.
class TWinbase : public TCollectionItem {
 public:
  // Stores the owner, no window yet; does not touch window_list.
  explicit TWinbase(TWinbase* owner);
  // Clears last_found_window, frees childlist, and takes the object out of
  // its owner's childlist and out of window_list without freeing it twice.
  // Never destroys the window. Nothing it raises escapes.
  ~TWinbase() override;

  virtual void Setupwindow() {}
  virtual HWND GetItemHandle(std::int32_t id);
  virtual DWORD Getstyle() { return 0; }
  virtual DWORD Getexstyle() { return 0; }
  virtual const char* GetClassName() { return "Premier_Paint"; }
  virtual void WMSize(TMessage& msg) {}
  // BeginPaint, Paint, EndPaint.
  virtual void WMpaint(TMessage& msg);
  virtual void WMMousemove(TMessage& msg) {}
  virtual void WMLButtonDown(TMessage& msg) {}
  virtual void WMMButtonDown(TMessage& msg) {}
  virtual void WMRButtonDown(TMessage& msg) {}
  virtual void WMLButtonUp(TMessage& msg) {}
  virtual void WMRButtonUp(TMessage& msg) {}
  virtual void Spare_operation() {}
  // Answers -1 and paints nothing: every window paints its whole client area.
  virtual void WMERASEBKGND(TMessage& msg) { msg.Result = -1; }
  virtual void Paint(HDC dc, PAINTSTRUCT& ps) {}
  virtual void Repeat_setupwindow() { Setupwindow(); }
  virtual void WMStatus_point(TMessage& msg) {}
  virtual void WMSet_couleur(TMessage& msg) {}

  HWND hwindow = nullptr;        // null until CreateWindow returns
  TWinbase* parent = nullptr;    // the owner object; its window owns this one
  TObjectList* childlist = nullptr;  // owning, created empty; nothing adds to it
};

// A registered top-level window of class "Premier_Paint".
class Twindow : public TWinbase {
 public:
  // Registers the class, creates the window (its owner window is the
  // owner's), lists the object, sends WM_USER+1, shows and updates it (the
  // first WM_PAINT is handled before the constructor returns).
  Twindow(TWinbase* owner, const char* title, int x, int y, int width, int height, bool extended);

  virtual bool Canclose() { return true; }

 protected:
  // For derived windows: a C++ base constructor sees only the base's virtual
  // operations, so a derived class constructs with this one and calls
  // create_window from its own constructor, where its Getstyle, Paint and
  // handlers are the ones the window's first messages reach.
  explicit Twindow(TWinbase* owner) : TWinbase(owner) {}
  // Steps of window creation after the object's own construction.
  void create_window(const char* title, int x, int y, int width, int height, bool extended);
};

// Globals of the layer and of the program.
extern TObjectList* window_list;          // every window object in creation order; owning
extern TWinbase* last_found_window;       // the last lookup's answer
extern TRectangleColorPicker* window_picker;  // set once the picker's constructor returned
extern std::int32_t cpu_count;            // processors counted last (field render, help window)

// window_list -> last_found_window -> first object of the list with that
// handle (remembered); nil when none.
TWinbase* Find_window_object(HWND hwnd);

// The window procedure of "Premier_Paint".
LRESULT WndProc_divadudidiv(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

// Decimal text of value into buffer (at least 12 characters).
void Int_to_pchar(std::int32_t value, char* buffer);

// Mouse coordinates of a message's lParam, each sign-extended from 16 bits
// (a captured mouse outside the window gives negative values).
inline int mouse_x_of(LPARAM lparam) { return static_cast<std::int16_t>(LOWORD(lparam)); }
inline int mouse_y_of(LPARAM lparam) { return static_cast<std::int16_t>(HIWORD(lparam)); }

}  // namespace divadudidiv
