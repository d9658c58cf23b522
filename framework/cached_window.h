#pragma once
// TMoving_Paint_Capture: the base of the custom-drawn windows that react to
// the pointer (panels and their title bars, the status line, the control
// centre, the ribbon, option windows, previews, the spin button). It paints
// through an off-screen bitmap kept between paints and resized to the client
// area, so a derived class only draws its content (`Cache_Paint`), and it
// captures the mouse while the pointer is over it, so that it learns when
// the pointer leaves.

#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "framework/wbase.h"

class TMoving_Paint_Capture : public TRect_Window {
 public:
  // The object without a window: the cache is made 1 x 1 and the mouse is
  // not captured. The most derived class calls Create or Create_coordonner
  // last in its constructor (see framework/wbase.h on construction).
  explicit TMoving_Paint_Capture(TWinbase* owner);
  // Object and window at once (Create), for a TMoving_Paint_Capture itself.
  TMoving_Paint_Capture(TWinbase* owner, const char* title);
  ~TMoving_Paint_Capture() override;  // frees the cache bitmap

  // The window at position and size -1, shown; derived classes place it.
  void Create(const char* title);
  // The window at that place and size, not shown.
  void Create_coordonner(const char* title, std::int32_t x, std::int32_t y, std::int32_t largeur,
                         std::int32_t hauteur);

  TFastBitmap2 mon_cache_bitmap;  // the off-screen bitmap; owned
  HDC mondc = nullptr;            // the device context of the paint in progress

  // Draws the window's content into `dc` (the cache's memory device
  // context): true to copy it to the screen. The base answers false.
  virtual bool Cache_Paint(HDC dc);

  // Resizes the cache to the client size less one pixel each way, lets
  // Cache_Paint draw into it and copies it when asked. A client area of
  // width or height 0 paints nothing and leaves the cache alone.
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // Cursor, capture while the pointer is over the window, release when it
  // leaves; the window (and the magnifier, when open) repaint.
  void WMMousemove(TMessage& msg) override;
  // Releases the capture and repaints.
  void WMLBUTTONUP(TMessage& msg) override;

  using TRect_Window::is_the_mouse_is_situated_on_this_window;
  // Sets the cursor (help cursor in the drawing window's help mode, else
  // the arrow); aplot := the message's point (signed 16-bit halves of
  // LParam); the client rectangle into xy_rect: whether aplot lies in it.
  LongBool is_the_mouse_is_situated_on_this_window(TMessage& msg);
  // The help cursor in help mode, otherwise "CURSOR_MOVEFINE".
  void Curseur();
};
