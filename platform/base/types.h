#pragma once
// Basic types of the platform layer: integer names, handles, rectangles,
// points, colours and the message record every window procedure receives.
// All integers keep the 32-bit widths the program was written for.

#include <cstdint>  // fixed-width integers

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using INT = std::int32_t;
using SHORT = std::int16_t;
using BOOL = std::int32_t;      // 0 = false, anything else = true
using LongBool = std::int32_t;  // transfer-record boolean: true is -1
// Message parameters are pointer-sized: several messages carry addresses
// (WM_CREATE, WM_DRAWITEM, WM_GETTEXT, WM_NOTIFY...). Packed values built
// with MAKELONG keep their meaning in the low 32 bits, sign-extended.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = std::uint16_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR
using LPSTR = char*;
using LPCSTR = const char*;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// Handles are distinct opaque pointer types so that a pen cannot be passed
// where a window is expected; all of them convert to HGDIOBJ / HANDLE.
#define ZZ_DECLARE_HANDLE(name) struct name##__; using name = name##__*
ZZ_DECLARE_HANDLE(HWND);
ZZ_DECLARE_HANDLE(HDC);
ZZ_DECLARE_HANDLE(HPEN);
ZZ_DECLARE_HANDLE(HBRUSH);
ZZ_DECLARE_HANDLE(HFONT);
ZZ_DECLARE_HANDLE(HBITMAP);
ZZ_DECLARE_HANDLE(HRGN);
ZZ_DECLARE_HANDLE(HPALETTE);
ZZ_DECLARE_HANDLE(HMENU);
ZZ_DECLARE_HANDLE(HICON);
ZZ_DECLARE_HANDLE(HCURSOR);
ZZ_DECLARE_HANDLE(HINSTANCE);
ZZ_DECLARE_HANDLE(HACCEL);
ZZ_DECLARE_HANDLE(HKEY);
ZZ_DECLARE_HANDLE(HMONITOR);
ZZ_DECLARE_HANDLE(HMETAFILE);
ZZ_DECLARE_HANDLE(HGLOBAL);
ZZ_DECLARE_HANDLE(HDROP);
#undef ZZ_DECLARE_HANDLE
using HMODULE = HINSTANCE;
using HGDIOBJ = void*;
using HANDLE = void*;

struct POINT {
  LONG x = 0;
  LONG y = 0;
};
struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};
// Left and top inclusive, right and bottom exclusive.
struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};
using TRect = RECT;
using TPoint = POINT;

constexpr COLORREF RGB(int r, int g, int b) {
  return COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE(c >> 8); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE(c >> 16); }

constexpr LONG MAKELONG(int lo, int hi) {
  return LONG(DWORD(WORD(lo)) | (DWORD(WORD(hi)) << 16));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi) { return WPARAM(MAKELONG(lo, hi)); }
constexpr LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(MAKELONG(lo, hi)); }
constexpr WORD LOWORD(std::uintptr_t v) { return WORD(v); }
constexpr WORD HIWORD(std::uintptr_t v) { return WORD(DWORD(v) >> 16); }
// Mouse positions and wheel deltas are signed 16-bit halves.
constexpr SHORT GET_X_LPARAM(LPARAM l) { return SHORT(WORD(l)); }
constexpr SHORT GET_Y_LPARAM(LPARAM l) { return SHORT(WORD(DWORD(l) >> 16)); }
constexpr SHORT GET_WHEEL_DELTA_WPARAM(WPARAM w) { return SHORT(HIWORD(w)); }

// The record handed to every window object's message operation.
// WParam/LParam/Result are pointer-sized; see the note on WPARAM above.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
  WORD WParamLo() const { return LOWORD(WParam); }
  WORD WParamHi() const { return HIWORD(WParam); }
  WORD LParamLo() const { return LOWORD(LParam); }
  WORD LParamHi() const { return HIWORD(LParam); }
};

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

// Wait without limit (timeouts of waits and message waits).
constexpr DWORD INFINITE = 0xFFFFFFFF;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
