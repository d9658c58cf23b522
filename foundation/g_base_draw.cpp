/*
 * Selects the bitmap into a temporary memory context, copies it unscaled onto the target, then
 * restores and deletes that context; null handles draw nothing.
 */
#include "foundation/g_base_draw.h"

#include "platform/gdi/gdi.h"

void Rozo_bitmap(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y) {
  if (dc == nullptr || bitmap == nullptr) return;
  HDC memory = CreateCompatibleDC(dc);
  if (memory == nullptr) return;
  HGDIOBJ old = SelectObject(memory, bitmap);
  BITMAP info{};
  GetObject(bitmap, sizeof(info), &info);
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  // A bitmap still selected when its context is deleted stays tied to it, so the old object goes
  // back first.
  SelectObject(memory, old);
  DeleteDC(memory);
}
