#pragma once
// Cursors beyond the system ones of the window manager: named cursor
// resources, cursors made in code, and clipping.
//
// Named cursors are listed in cursors/cursors.txt beside the executable, one
// a line: `<name> <hot x> <hot y> <shape>`, where <name> is the resource name
// or "#<number>" and <shape> the system cursor the desktop shows for it
// (arrow, ibeam, wait, cross, up_arrow, size_nwse, size_nesw, size_we,
// size_ns, size_all, no, hand, app_starting, help); its picture is
// cursors/<name>.png (or <number>.png) when present. "#" starts a comment.
// The hourglass frames "CU_HORL_00" ... "CU_HORL_12" are drawn in code.
// Any other name gives a null handle, which SetCursor accepts.
//
// The display back end shows system shapes only, so a named cursor appears
// as its <shape>; its picture is kept for the day the desktop takes pictures.
//
// LoadCursorA, SetCursor, GetCursor, DestroyCursor and ShowCursor are the
// window manager's (win.h); loading named cursors needs install_cursor_loader
// (done by every call below as well).

#include <cstdint>  // pixels
#include <string>   // names
#include <vector>   // pixels

#include "platform/display/display.h"  // SystemCursor
#include "platform/win/win.h"

// A cursor from AND/XOR masks of 1 bit per pixel (rows of (w + 15) / 16 * 2 bytes).
HCURSOR CreateCursor(HINSTANCE instance, int hot_x, int hot_y, int width, int height, const void* and_mask,
                     const void* xor_mask);
// Only clip 0 (no clipping) is honoured: the program never confines the pointer.
BOOL ClipCursor(const RECT* clip);
BOOL GetClipCursor(RECT* out);

namespace platform {

// What a cursor handle stands for, for tests and for the presenter.
struct CursorPicture {
  std::string name;          // resource name, "#<n>", or "" for CreateCursor ones
  display::SystemCursor shape = display::SystemCursor::arrow;  // what the desktop shows
  int width = 0, height = 0;
  POINT hot{0, 0};
  std::vector<std::uint32_t> argb;  // width * height, 0xAARRGGBB; empty when no picture
};
// false for null, system and unknown handles.
bool cursor_picture(HCURSOR cursor, CursorPicture* out);

// Installs the loader and presenter of named cursors in the window manager.
void install_cursor_loader();

}  // namespace platform
