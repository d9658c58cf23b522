#pragma once
// Resources by name and number: the string table, bitmaps, icons, and the
// folder they are read from.
//
// Files live beside the executable (the build copies resources/ there):
//   strings.txt               the program's only string table (its format is
//                             written at the head of resources/strings.txt),
//                             read once, at the first lookup
//   bitmaps/<name>.png        LoadBitmapA by name
//   bitmaps/<number>.png      LoadBitmapA(MAKEINTRESOURCE(number))
// Program code may register a painter for a bitmap name instead of a file.
// A name that nothing answers gives a null handle.

#include <functional>  // bitmap painters
#include <string>      // names, folders
#include <vector>      // icon_argb

#include "platform/win/win.h"

// ---- string table ---------------------------------------------------------------
// LoadStringA and platform::string_table_text (below) are the one reader of
// strings.txt: every part of the program loads its texts through them.
// Copies the text of entry `id` (UTF-8) into buffer, at most size - 1 bytes
// cut on a character boundary, and terminates it. Answers the number of
// characters copied; 0 for an unknown id, a null buffer or size 0.
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
inline int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
  return LoadStringA(instance, id, buffer, size);
}

// ---- bitmaps --------------------------------------------------------------------------
// A new 32 bpp bitmap the caller deletes with DeleteObject; 0 when missing.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
inline HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) { return LoadBitmapA(instance, name); }

// ---- icons ------------------------------------------------------------------------------
struct ICONINFO {
  BOOL fIcon = TRUE;
  DWORD xHotspot = 0;
  DWORD yHotspot = 0;
  HBITMAP hbmMask = nullptr;   // white where transparent (may be 0: all opaque)
  HBITMAP hbmColor = nullptr;
};

inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDI_HAND = MAKEINTRESOURCEA(32513);
inline const LPCSTR IDI_QUESTION = MAKEINTRESOURCEA(32514);
inline const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCEA(32515);
inline const LPCSTR IDI_ASTERISK = MAKEINTRESOURCEA(32516);
inline const LPCSTR IDI_WINLOGO = MAKEINTRESOURCEA(32517);
inline const LPCSTR IDI_ERROR = IDI_HAND;
inline const LPCSTR IDI_WARNING = IDI_EXCLAMATION;
inline const LPCSTR IDI_INFORMATION = IDI_ASTERISK;

constexpr UINT DI_MASK = 0x0001;
constexpr UINT DI_IMAGE = 0x0002;
constexpr UINT DI_NORMAL = 0x0003;
constexpr UINT DI_COMPAT = 0x0004;
constexpr UINT DI_DEFAULTSIZE = 0x0008;

// System icons (null instance, IDI_ values) and the program's icons
// "ZORID_ROZO" and "MAINICON" (any instance), 32 x 32; 0 for other names.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
inline HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return LoadIconA(instance, name); }
HICON CreateIconIndirect(const ICONINFO* info);  // copies the bitmaps
BOOL DestroyIcon(HICON icon);  // shared icons (LoadIconA) stay
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// cx, cy 0: the icon's own size (or 32 with DI_DEFAULTSIZE); `step` and
// `background` are ignored (icons are not animated; we never flicker-free draw).
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH background, UINT flags);

namespace platform {

// The whole text of string-table entry `id` (UTF-8); empty for an unknown id.
std::string string_table_text(UINT id);

// The folder resources are read from: the executable's folder unless set
// (tests); empty restores it. The string table is read again after a change.
std::string resource_dir();
void set_resource_dir(const std::string& dir);

// Paints the bitmap of `name` ("#<number>" for a number): returns a new
// bitmap or 0. Registered painters come before files.
using BitmapPainter = std::function<HBITMAP()>;
void register_bitmap_painter(const std::string& name, BitmapPainter painter);

// The name of a resource argument: the text, or "#<number>".
std::string resource_name(LPCSTR name);

// A 32 bpp bitmap from a PNG file (transparent pixels become white); 0 when
// the file is missing or not a PNG.
HBITMAP load_png_bitmap(const std::string& path);

// The pixels of an icon, row by row from the top, as 0xAARRGGBB (alpha 255
// where the icon is opaque, 0 elsewhere): what the desktop shows for a
// window. False for a handle that is no icon.
bool icon_argb(HICON icon, int& width, int& height, std::vector<std::uint32_t>& argb);

}  // namespace platform
