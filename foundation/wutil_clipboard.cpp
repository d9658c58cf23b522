/*
 * Puts a text, a bitmap or a picture of a window on the clipboard and answers two questions about
 * what it holds. The copying functions share one sequence: open, empty, hand over a handle, close.
 * Ownership of the handle passes to the system only when SetClipboardData succeeds, so the failure
 * paths free it here. The window copy draws into a bitmap of its own and leaves the rest to the
 * bitmap copy.
 */
#include "foundation/wutil_clipboard.h"

#include <cstring>  // std::strlen, std::memcpy, std::strcmp

#include "platform/gdi/gdi.h"          // GetDC, CreateCompatibleBitmap, BitBlt
#include "platform/win/clipboard.h"    // OpenClipboard, SetClipboardData, GlobalAlloc
#include "platform/win/win.h"          // GetClientRect, GetClassNameA

namespace {
// Class names compared by clip_board_is_mine: 100 characters and the zero.
constexpr int kTailleNomDeClasse = 101;
}  // namespace

// A null text returns before the clipboard is opened, so its present contents survive.
bool Copier_dans_le_presse_papier(HWND window, const char* text) {
  if (text == nullptr) return false;
  if (!OpenClipboard(window)) return false;
  EmptyClipboard();
  // The terminator is counted because CF_TEXT readers stop at the zero: "abc" takes 4 bytes.
  const std::size_t n = std::strlen(text) + 1;
  bool placed = false;
  if (HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, n)) {
    if (void* p = GlobalLock(mem)) {
      std::memcpy(p, text, n);
      GlobalUnlock(mem);
      placed = SetClipboardData(CF_TEXT, mem) != nullptr;
    }
    // Memory the clipboard did not take stays ours to free.
    if (!placed) GlobalFree(mem);
  }
  CloseClipboard();
  return placed;
}

bool Copier_dans_le_presse_papier_cette_image(HWND window, HBITMAP bitmap) {
  if (bitmap == nullptr) return false;
  if (!OpenClipboard(window)) {
    // Deleting here too keeps one rule for callers: a non-null bitmap is no longer theirs,
    // whatever the result.
    DeleteObject(bitmap);
    return false;
  }
  EmptyClipboard();
  const bool placed = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
  if (!placed) DeleteObject(bitmap);
  CloseClipboard();
  return placed;
}

bool Copier_dans_le_presse_papier_cette_fenetre(HWND window) {
  RECT client{};
  if (!GetClientRect(window, &client)) return false;
  const int w = client.right - client.left, h = client.bottom - client.top;
  if (w <= 0 || h <= 0) return false;
  HDC dc = GetDC(window);
  if (dc == nullptr) return false;
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, w, h);
  if (mem && bitmap) {
    HGDIOBJ old = SelectObject(mem, bitmap);
    BitBlt(mem, 0, 0, w, h, dc, 0, 0, SRCCOPY);
    // The bitmap must leave the memory context before the clipboard receives it, as a bitmap still
    // selected in a context cannot be handed over.
    SelectObject(mem, old);
  }
  if (mem) DeleteDC(mem);
  ReleaseDC(window, dc);
  if (bitmap == nullptr) return false;
  return Copier_dans_le_presse_papier_cette_image(window, bitmap);
}

bool clip_board_is_mine(HWND window) {
  HWND owner = GetClipboardOwner();
  if (owner == nullptr || window == nullptr) return false;
  char sien[kTailleNomDeClasse] = {};
  char mien[kTailleNomDeClasse] = {};
  if (GetClassNameA(owner, sien, kTailleNomDeClasse) <= 0) return false;
  if (GetClassNameA(window, mien, kTailleNomDeClasse) <= 0) return false;
  return std::strcmp(sien, mien) == 0;
}

bool Est_ce_un_fichier_dans_le_presse_papier() {
  if (!OpenClipboard(nullptr)) return false;
  bool found = false;
  char nom[256];
  // Starting from 0 gives the first format, and passing the last one gives the next; predefined
  // formats have no registered name and are skipped.
  for (UINT format = EnumClipboardFormats(0); format != 0 && !found; format = EnumClipboardFormats(format)) {
    if (GetClipboardFormatNameA(format, nom, sizeof nom) > 0 && std::strcmp(nom, "DataObject") == 0) found = true;
  }
  CloseClipboard();
  return found;
}
