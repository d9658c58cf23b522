// The plain outline of a path in GDI+ (see the header).

#include "model/font_ob2_contour.h"

#include <vector>

#include "model/font_ob2.h"        // elementlist
#include "model/noeuds_chemin.h"   // TestNode
#include "model/tforme_color.h"
#include "platform/gdiplus/gdiplus.h"

void Paint_graphic(const elementlist& path, Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy,
                   const tforme_color& forme) {
  if (!g) return;
  if (path.count() >= 3) {
    Paint_graphic_polyline(path, g, dx, dy, forme);
    return;
  }
  // Nodes count from 0, so this is the second one; without it nothing is drawn. With dx = dy = 100
  // and node 1 at (30, 40), the line runs from (100, 140) to (130, 100).
  const TestNode* n1 = path.noeud(1);
  if (!n1) return;
  Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 255), 1.0f);
  pen.SetLineJoin(Gdiplus::LineJoinRound);
  g->DrawLine(&pen, Gdiplus::REAL(dx), Gdiplus::REAL(dy + n1->y), Gdiplus::REAL(dx + n1->x), Gdiplus::REAL(dy));
}

void Paint_graphic_polyline(const elementlist& path, Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy,
                            const tforme_color& forme) {
  if (!g) return;
  // Absent nodes are skipped, so there may be fewer points than count() says, or none.
  std::vector<Gdiplus::PointF> points;
  for (std::int32_t i = 0; i < path.count(); ++i)
    if (const TestNode* n = path.noeud(i))
      points.emplace_back(Gdiplus::REAL(dx + n->x), Gdiplus::REAL(dy + n->y));
  if (points.empty()) return;
  // GDI+ takes alpha first and then red, green and blue, so the COLORREF is split into its
  // channels.
  const COLORREF c = forme.couleur_pinceau;
  Gdiplus::Pen pen(Gdiplus::Color(forme.transparence_ligne, GetRValue(c), GetGValue(c), GetBValue(c)),
                   Gdiplus::REAL(forme.epaisseur));
  pen.SetLineJoin(Gdiplus::LineJoinRound);
  // DrawPolygon joins the last point to the first by itself, so the first is not repeated.
  g->DrawPolygon(&pen, points.data(), INT(points.size()));
}
