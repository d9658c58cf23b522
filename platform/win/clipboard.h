#pragma once
// The clipboard of the program and files dropped from the desktop.
//
// The clipboard is in-process: every format keeps its Win32 number, formats
// registered by name get numbers from 0xC000 on, and whatever a caller hands
// to SetClipboardData belongs to the clipboard from then on (EmptyClipboard
// frees it: global memory with GlobalFree, bitmaps and palettes with
// DeleteObject, a METAFILEPICT's metafile with DeleteMetaFile). A bitmap put
// as CF_BITMAP reads back as CF_DIB and the reverse.
//
// Text is shared with the desktop through the display back end: CloseClipboard
// after setting CF_TEXT publishes it (Windows-1252 bytes converted to UTF-8),
// and CF_TEXT reads the desktop's text when the program did not put any
// since the desktop changed. On X11 with xclip installed, bitmaps (as PNG)
// and file lists (as file:// URIs) go to and come from the desktop too.
//
// Global memory (GlobalAlloc...) lives in this module too: the clipboard is
// what it is used for.

#include <string>  // desktop text
#include <vector>  // dropped-file lists

#include "platform/base/types.h"
#include "platform/win/hooks.h"  // DroppedFiles

// Standard formats
constexpr UINT CF_TEXT = 1;          // HGLOBAL: NUL-terminated Windows-1252 text
constexpr UINT CF_BITMAP = 2;        // HBITMAP
constexpr UINT CF_METAFILEPICT = 3;  // HGLOBAL: a METAFILEPICT (metafile.h)
constexpr UINT CF_DIB = 8;           // HGLOBAL: BITMAPINFOHEADER, colours, bits
constexpr UINT CF_PALETTE = 9;       // HPALETTE
constexpr UINT CF_HDROP = 15;        // HGLOBAL: a DROPFILES list (DragQueryFileA reads it)

// GlobalAlloc flags
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Global memory. Blocks are always zero-filled. GlobalLock returns the block's
// bytes (nullptr for an unknown handle); GlobalFree returns nullptr on success
// and the handle itself on failure.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
void* GlobalLock(HGLOBAL mem);
BOOL GlobalUnlock(HGLOBAL mem);  // TRUE while still locked, as documented
std::size_t GlobalSize(HGLOBAL mem);
HGLOBAL GlobalFree(HGLOBAL mem);

// The clipboard. One window (or 0: the calling task) opens it at a time.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();  // the opener becomes the owner
HANDLE SetClipboardData(UINT format, HANDLE data);  // nullptr on failure (clipboard not open)
HANDLE GetClipboardData(UINT format);               // owned by the clipboard: never free it
BOOL IsClipboardFormatAvailable(UINT format);
UINT EnumClipboardFormats(UINT format);  // 0 starts; 0 after the last
int CountClipboardFormats();
UINT RegisterClipboardFormatA(LPCSTR name);  // case-insensitive names; 0 for an empty name
int GetClipboardFormatNameA(UINT format, LPSTR buffer, int size);  // registered formats only
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
// The viewer chain: SetClipboardViewer returns the next viewer, which the
// window passes WM_DRAWCLIPBOARD and WM_CHANGECBCHAIN on to.
HWND SetClipboardViewer(HWND viewer);
BOOL ChangeClipboardChain(HWND remove, HWND next);
HWND GetClipboardViewer();

inline UINT RegisterClipboardFormat(LPCSTR name) { return RegisterClipboardFormatA(name); }
inline int GetClipboardFormatName(UINT format, LPSTR buffer, int size) {
  return GetClipboardFormatNameA(format, buffer, size);
}

// Dropped files. A window that accepts files receives WM_DROPFILES (wParam:
// an HDROP) when files are dropped on it or on a child that does not accept
// them. The receiver calls DragFinish.
void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFFFFFF: the number of files. With buffer == nullptr: the length
// of the name without its NUL. Otherwise copies at most size - 1 bytes.
UINT DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT size);
BOOL DragQueryPoint(HDROP drop, POINT* pt);  // client coordinates; TRUE in the client area
void DragFinish(HDROP drop);
inline UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size) {
  return DragQueryFileA(drop, index, buffer, size);
}

namespace platform {
// A CF_HDROP block for a list of paths (UTF-8), as the shell makes it.
HGLOBAL make_hdrop(const std::vector<std::string>& files, POINT pt, bool in_client);
// What the back end's dropped-file hook does with one report (tests feed
// drops through it as the desktop would).
void deliver_drop_for_tests(const DroppedFiles& drop);
// Empties the clipboard, forgets registered formats above the predefined
// names, the viewer chain and accepting windows (tests).
void reset_clipboard();
// A 24- or 32-bit uncompressed DIB as PNG bytes, and PNG bytes as a 24-bit
// bottom-up DIB (transparency laid over white). False on bad input.
bool png_from_dib(const std::vector<std::uint8_t>& dib, std::string& png);
bool dib_from_png(const std::string& png, std::vector<std::uint8_t>& dib);
}  // namespace platform
