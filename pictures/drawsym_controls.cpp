// Unit `drawsym`, control glyphs: the SELF switch, the glossy button bar, check
// boxes, radio buttons, the individual-colours switch and the question marks.

#include "pictures/drawsym.h"

#include "foundation/hls_rvb.h"  // tcolorref_to_hls, Get_HLS_RGB (re-hue)
#include "pictures/drawsym_p.h"
#include "platform/gdi/gdi.h"  // SetPixelV, SetRect, Rectangle

namespace {
using pictures::paint_entries;
using pictures::PixelEntry;
#include "pictures/drawsym_controls_tables.inc"
}  // namespace

void Rozo_bouton_self_color(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_bouton_self_color); }

void Rozo_bouton_self(HDC dc, int x, int y, bool self_colour, RECT* rectangle) {
  // The chooser keeps this rectangle for its mouse clicks: it is written
  // before anything is painted.
  RECT frame;
  SetRect(&frame, x - 2, y - 2, x + 42, y + 19);
  if (rectangle) *rectangle = frame;
  Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
  if (self_colour)
    Rozo_bouton_self_color(dc, x, y + 1);
  else
    paint_entries(dc, x, y + 1, kRozo_bouton_self_grey);
}

void rozo_gauche_beauty(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_gauche_beauty); }
void rozo_ligne_beauty(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_ligne_beauty); }
void rozo_droite_beauty(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_droite_beauty); }

void rozo_check(HDC dc, int x, int y, BOOL) { paint_entries(dc, x, y, kRozo_check); }
void rozo_uncheck(HDC dc, int x, int y, BOOL) { paint_entries(dc, x, y, kRozo_uncheck); }

void rozo_radio_on(HDC dc, int x, int y, bool rehue, bool) {
  // With the re-hue the blue ball comes out red with the same shading; greys
  // (saturation 0) stay the greys they were.
  auto MySetPixel = [&](int px, int py, COLORREF colour) {
    if (rehue) {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(colour, h, l, s);
      colour = Get_HLS_RGB(0, l, s);
    }
    SetPixelV(dc, px, py, colour);
  };
  pictures::paint_entries_with(x, y, kRozo_radio_on, MySetPixel);
}

void rozo_radioff(HDC dc, int x, int y, bool) { paint_entries(dc, x, y, kRozo_radioff); }

void rozo_indiv_picto(HDC dc, int x, int y, RECT* rectangle) {
  RECT frame;
  SetRect(&frame, x - 2, y - 2, x + 42, y + 19);
  if (rectangle) *rectangle = frame;
  // The frame reaches one row below the rectangle handed back, so the
  // picture (rows y..y+18) fills the frame's inside but for its top row.
  Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom + 1);
  paint_entries(dc, x, y, kRozo_indiv_picto);  // its entries start at dx = -1
}

void rozo_point_interrogation_blue(HDC dc, int x, int y, bool) {
  paint_entries(dc, x, y, kRozo_point_interrogation_blue);
}

void rozo_point_interro_avec_les_couleurs_de_larc_en_ciel(HDC dc, int x, int y) {
  paint_entries(dc, x, y, kRozo_point_interro_avec_les_couleurs_de_larc_en_ciel);
}
