#pragma once
// The caret: one per thread, owned by a window, drawn by inverting the
// pixels of its rectangle on the owner's client surface and blinking on a
// timer. It hides itself while its owner paints (BeginPaint/EndPaint) and
// shows again afterwards, so painters never see or erase it.
//
// Show/hide is counted: CreateCaret makes a hidden caret (count 1);
// ShowCaret decrements the count and the caret appears at 0; HideCaret
// increments it. Calls for a window that does not own the caret fail.

#include "platform/win/win.h"

// width/height 0: the system border width (1) and the owner's default text
// height (16). A bitmap caret inverts where the bitmap's pixels are not
// black, at the bitmap's size. The caret replaces any earlier one of the thread.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hwnd);  // hwnd 0: the caret's owner, if of this thread
BOOL HideCaret(HWND hwnd);
BOOL SetCaretPos(int x, int y);  // client coordinates of the owner
BOOL GetCaretPos(POINT* pt);
UINT GetCaretBlinkTime();        // milliseconds; the default is 530
BOOL SetCaretBlinkTime(UINT ms);

namespace platform {

// State of the calling thread's caret, for tests: owner 0 when none.
struct CaretInfo {
  HWND owner = nullptr;
  RECT rect;           // client coordinates of the owner
  int hide_count = 0;  // shown when 0
  bool drawn = false;  // inverted pixels are on the surface now
};
CaretInfo caret_info();

}  // namespace platform
