// The dot screen on screen: GDI, GDI+ with the mesh and the wireframe
// overlay, the own renderer, the quick pass, the selection and hit test.

#include <cmath>  // sqrt

#include "foundation/marqueurs.h"       // demi_taille_point_controle
#include "model/col_plan_filaire.h"     // vue_filaire
#include "model/gdi_cache.h"            // cache_des_brosses
#include "model/tforme_buffer.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

// Draws the dot screen through GDI, GDI+ and the bitmap renderer, and finds what a point hits. For
// the kind KOT_relier_total, paint and rozo fill a mesh of four-sided cells between neighbouring
// rows; for other kinds each row draws itself. Both, like Zorid, return early when the screen is
// invisible or its frame misses the clip. A null clip sets no limit, and frames that merely touch
// count as overlapping.
bool se_coupent(const TRect& a, const TRect* b) {
  if (!b) return true;
  return a.left <= b->right && b->left <= a.right && a.top <= b->bottom && b->top <= a.bottom;
}

bool dedans(const TPoint& p, const TRect* r) {
  return !r || (p.x >= r->left && p.x <= r->right && p.y >= r->top && p.y <= r->bottom);
}

// The colour value keeps red in its low byte, while Gdiplus::Color takes alpha, red, green, blue:
// 0x0000FF becomes pure red.
Gdiplus::Color couleur_alpha(std::uint8_t alpha, std::uint32_t c) {
  return Gdiplus::Color(alpha, BYTE(c & 0xFF), BYTE((c >> 8) & 0xFF), BYTE((c >> 16) & 0xFF));
}

// f(previous[i], previous[i + 1], current[i + 1], current[i], colour) for
// every cell of the mesh between two rows.
template <typename F>
void pour_chaque_maille(const tarray_trame& p, const tarray_trame& c, F f) {
  // Rows may differ in length, and the shorter one sets the limit: 5 and 4 dots give 3 cells, and
  // a row of one dot gives none. The corners are passed in order around the cell, so its outline
  // does not cross itself.
  const std::int32_t n = std::min(c.nombre, p.nombre);
  for (std::int32_t i = 0; i + 1 < n; ++i)
    f(p.dot(i).pos, p.dot(i + 1).pos, c.dot(i + 1).pos, c.dot(i).pos, c.dot(i).color);
}

}  // namespace

// ---- GDI

void tforme_buffer::paint(HDC dc, TRect* clip) {
  if (!visible || !se_coupent(rect, clip)) return;
  // Without a pen the filled cells get no outline, which would otherwise show as a grid.
  HGDIOBJ ancien = SelectObject(dc, GetStockObject(NULL_PEN));
  if (Kind_of_trame == KOT_relier_total) {
    pour_chaque_paire([&](const tarray_trame& p, const tarray_trame& c) {
      pour_chaque_maille(p, c, [&](TPoint a, TPoint b, TPoint d, TPoint e, std::uint32_t colour) {
        if (!dedans(e, clip) && !dedans(b, clip)) return;
        // The brush belongs to the cache: it is deselected after the polygon but not deleted here.
        HGDIOBJ brosse = SelectObject(dc, cache_des_brosses()->get_brosse(colour));
        const POINT q[5] = {{a.x, a.y}, {b.x, b.y}, {d.x, d.y}, {e.x, e.y}, {a.x, a.y}};
        Polygon(dc, q, 5);
        SelectObject(dc, brosse);
      });
    });
  } else {
    pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.paint(dc, Kind_of_trame); });
  }
  SelectObject(dc, ancien);
}

// ---- GDI+

void tforme_buffer::rozo(void*, HDC, Gdiplus::Graphics* g, TRect* clip, float zoom, bool, std::uint32_t) {
  // Coordinates are divided by the zoom, so zero is turned away first; at zoom 2, position 300 is
  // drawn at 150.
  if (!visible || !g || zoom == 0 || !se_coupent(rect, clip)) return;
  auto quadrilatere = [zoom](TPoint a, TPoint b, TPoint d, TPoint e, Gdiplus::PointF* q) {
    const TPoint s[5] = {a, b, d, e, a};
    for (int k = 0; k < 5; ++k) q[k] = Gdiplus::PointF(float(s[k].x / zoom), float(s[k].y / zoom));
  };
  if (Kind_of_trame == KOT_relier_total) {
    // The wireframe view shows the mesh through the overlay only.
    if (!vue_filaire)
      pour_chaque_paire([&](const tarray_trame& p, const tarray_trame& c) {
        pour_chaque_maille(p, c, [&](TPoint a, TPoint b, TPoint d, TPoint e, std::uint32_t colour) {
          Gdiplus::PointF q[5];
          quadrilatere(a, b, d, e, q);
          Gdiplus::SolidBrush brosse(couleur_alpha(transparent, colour));
          g->FillPolygon(&brosse, q, 5);
        });
      });
  } else {
    pour_chaque_rangee([&](std::int32_t, tarray_trame& row) {
      row.rozo(g, clip, Kind_of_trame, zoom, transparent, pen_terminated_style, vue_filaire);
    });
  }
  // The overlay comes last so that its lines lie on top of the fill, and it joins the rows for
  // every kind.
  if (!filiaire) return;
  Gdiplus::Pen pen(couleur_alpha(transparent, couleur_pinceau), float(epaisseur / 6));
  pour_chaque_paire([&](const tarray_trame& p, const tarray_trame& c) {
    pour_chaque_maille(p, c, [&](TPoint a, TPoint b, TPoint d, TPoint e, std::uint32_t) {
      Gdiplus::PointF q[5];
      quadrilatere(a, b, d, e, q);
      g->DrawPolygon(&pen, q, 5);
    });
  });
}

// ---- own renderer

void tforme_buffer::Zorid(Tdbbitmap* bitmap, Tdbbitmap*, double scale, TRect* clip, TRect* view) {
  if (!visible || !bitmap || !se_coupent(rect, clip)) return;
  // The scan lines to paint are the band in bitmap pixels.
  pour_chaque_paire([&](tarray_trame& p, tarray_trame& c) {
    // Each row is painted together with the one before it, so the first row only serves as the
    // partner of the second.
    c.Zorid(p, bitmap, scale, Kind_of_trame, view, transparent);
  });
}

// ---- quick pass, selection, hit test

void tforme_buffer::_paint(HDC dc, TRect*) {
  // The raster operation belongs to the device context, so the caller's mode is kept and put back
  // at the end.
  const int rop = SetROP2(dc, R2_COPYPEN);
  HGDIOBJ ancien = SelectObject(dc, GetStockObject(NULL_PEN));
  pour_chaque_rangee([&](std::int32_t, tarray_trame& row) { row.rapide_paint(dc, Kind_of_trame, filiaire); });
  SelectObject(dc, ancien);
  SetROP2(dc, rop);
}

void tforme_buffer::Paint_selection(HDC dc, enum_outils, bool) {
  // Only a frame shrunk to a single point is left out; one that is flat in one direction still
  // gets its handles.
  if (rect.left == rect.right && rect.top == rect.bottom) return;
  Paint_quatre_demi_cercle(dc);
  Paint_quatre_coin(dc);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ ancien = SelectObject(dc, pen);
  const POINT cadre[5] = {
      {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom},
      {rect.left, rect.top}};
  Polyline(dc, cadre, 5);
  // The pen has to leave the device context before it can be deleted.
  SelectObject(dc, ancien);
  DeleteObject(pen);
}

tsur tforme_buffer::Sur_selection(const TPoint& p, enum_outils, double& distance) {
  // The body is tested before the rotation handle, and `distance` is written only when the handle
  // is hit.
  if (inPt(p)) return TSur_total;
  const std::int32_t h = demi_taille_point_controle;
  // The handle is centred 4h above the top edge and reacts within 2h. With h 50 and top 1000 its
  // centre is at y 800, and points up to 100 away hit it.
  const double dx = p.x - get_millieu_x(), dy = p.y - (rect.top - 4 * h);
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d <= 2 * h) {
    distance = d;
    return Tsur_rotation_bitmap;
  }
  return TSur_rien;
}
