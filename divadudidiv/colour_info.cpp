/*
 * Draws the strip that describes one colour: the nearest named colour, the luminance, the
 * hexadecimal value and a disc filled in that colour. The drawing routine takes its two numeric
 * texts from the conversions above it and draws nothing unless the name search yields an entry.
 * Positions follow from the client size passed in, and no state is kept between calls.
 */
#include "divadudidiv/colour_info.h"

#include "divadudidiv/window_layer.h"  // Int_to_pchar
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/wutil.h"          // Hexlongint
#include "framework/lec_color.h"       // T_Col_Named
#include "platform/gdi/gdi.h"

namespace divadudidiv {

std::string colour_hex_text(COLORREF colour) {
  // Hexlongint gives the top byte, blue, green, red: the text takes the red,
  // green and blue pairs in the order of an HTML colour.
  const std::string hex = Hexlongint(static_cast<std::int32_t>(colour));
  // RGB(255, 128, 0) is 0x000080FF, so the pairs at 6, 4 and 2 read FF, 80 and 00, giving "#FF8000
  // ".
  return "#" + hex.substr(6, 2) + hex.substr(4, 2) + hex.substr(2, 2) + " ";
}

std::int32_t luminance_percent(COLORREF colour) {
  const double y = (GetRValue(colour) / 255.0 * 299 + GetGValue(colour) / 255.0 * 587 +
                    GetBValue(colour) / 255.0 * 114) /
                   1000;
  // Pure red gives 0.299 × 100 = 29.9, returned as 30.
  return static_cast<std::int32_t>(pas_round(y * 100));
}

void Afficher_les_infos_couleur(HDC dc, std::int32_t W, std::int32_t H, const T_Col_Named* list, COLORREF colour) {
  if (!list) return;
  T_color_name* entry = nullptr;
  list->Recherche_couleur_plus_proche(colour, entry);
  if (!entry) return;

  const int right = W - 19;
  const int bottom = H - 24;
  Rectangle(dc, 0, bottom - 14, right, bottom);
  SetBkMode(dc, TRANSPARENT);

  HFONT font = CreateFontA(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
  HGDIOBJ old_font = SelectObject(dc, font);
  TextOutA(dc, 14, bottom - 12, entry->name.c_str(), int(entry->name.size()));

  const std::string hex = colour_hex_text(colour);
  SIZE extent{};
  // The trailing blank is measured too, so the last digit ends further left than the 6-pixel
  // margin.
  GetTextExtentPointA(dc, hex.c_str(), int(hex.size()), &extent);
  TextOutA(dc, right - extent.cx - 6, bottom - 12, hex.c_str(), int(hex.size()));

  char number[16];
  Int_to_pchar(luminance_percent(colour), number);
  const std::string luminance = std::string(number) + "%";
  TextOutA(dc, 124, bottom - 12, luminance.c_str(), int(luminance.size()));

  // The font must be out of dc before it is deleted.
  SelectObject(dc, old_font);
  DeleteObject(font);

  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  Ellipse(dc, 2, bottom - 12, 12, bottom - 2);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace divadudidiv
