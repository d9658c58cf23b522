// Small overlays over the drawing: translucent discs on one or two points of
// a path (the point-rule dialogs show which points a rule links), the
// approach points with their distances in the own renderer, and the ball
// that runs along a shape's points, one step per paint.
#include <algorithm>  // max, min
#include <string>

#include "bitmap/animer_un_spot_state.h"  // rec_animer_un_spot
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/utile.h"             // distance_2pt
#include "model/o_listtabpt.h"            // o_listtabpt
#include "model/o_tabpt.h"                // o_tabpt
#include "model/points.h"                 // TD3Point, TDPoint
#include "model/wformes.h"                // TForme
#include "platform/gdi/gdi.h"             // GetDeviceCaps, pens, brushes
#include "platform/gdiplus/gdiplus.h"     // Graphics, SolidBrush
#include "platform/win/win.h"             // GetDC, ReleaseDC
#include "foundation/trec_pref.h"              // bool_Options_a_varlen_cochers_par_default
#include "foundation/wmain_state.h"            // interface_sombre
#include "view/disque_window_base.h"
#include "view/outils.h"                  // taille_poignee_2

namespace {
// Discs of d = 3.6 x the large handle half-size, in twips.
double diametre() { return 3.6 * taille_poignee_2; }

void disques(HDC dc, TDisque_window_base& w, const std::int32_t (*points)[2], int n, COLORREF couleur, BYTE alpha) {
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  const double s = w.echelle(dpi > 0 ? dpi : 96);
  const double d = diametre();
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  w.Mapmode_des_coordonnees(g);
  Gdiplus::SolidBrush pinceau(Gdiplus::Color(alpha, GetRValue(couleur), GetGValue(couleur), GetBValue(couleur)));
  for (int i = 0; i < n; ++i)
    g.FillEllipse(&pinceau, Gdiplus::REAL((points[i][0] - d / 2) / s), Gdiplus::REAL((points[i][1] - d / 2) / s),
                  Gdiplus::REAL(d / s), Gdiplus::REAL(d / s));
}
}  // namespace

void TDisque_window_base::Afficher_deux_points_de_chemin(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                         std::int32_t y2) {
  if (dc == nullptr) return;
  const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
  const std::int32_t p[2][2] = {{x1, y1}, {x2, y2}};
  disques(dc, *this, p, 2, varlen ? RGB(86, 95, 255) : RGB(255, 86, 86), varlen ? 128 : 180);
}

void TDisque_window_base::Afficher_un_point_de_controle_de_chemin(const TDPoint& point) {
  Redraw(-1);
  if (hwindow == nullptr) return;
  HDC dc = GetDC(hwindow);
  if (dc == nullptr) return;
  const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
  const std::int32_t p[1][2] = {{point.x, point.y}};
  disques(dc, *this, p, 1, varlen ? RGB(86, 255, 86) : RGB(255, 86, 86), 180);
  ReleaseDC(hwindow, dc);
}

void TDisque_window_base::Paint_de_l_animation_de_la_bille(HDC dc) {
  TForme* f = at_element_Animation_d_une_suite_de_segment;
  o_listtabpt* l = f != nullptr ? f->get_listtabpt() : nullptr;
  if (l == nullptr) return;
  auto* tab = dynamic_cast<o_tabpt*>(l->at(0));
  if (tab == nullptr || tab->tab == nullptr || tab->Npt <= 0) return;
  const std::int32_t i = std::max(0, std::min(index_sur_la_position_du_spot - 1, tab->Npt - 1));
  const T2DPOINT p = tab->tab[i];
  // One step per paint; back to the first point before the last is reached.
  ++index_sur_la_position_du_spot;
  if (index_sur_la_position_du_spot >= tab->Npt) index_sur_la_position_du_spot = 1;
  const std::int32_t r = _10mm_to_log_pouce(rec_animer_un_spot.Dimension_du_spot);
  HBRUSH b = CreateSolidBrush(rec_animer_un_spot.color1);
  HPEN pen = CreatePen(PS_SOLID, 0, rec_animer_un_spot.color2);
  HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, pen);
  Ellipse(dc, p.x - r, p.y - r, p.x + r, p.y + r);
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(pen);
  DeleteObject(b);
}

void TDisque_window_base::Afficher_la_liste_des_points_d_approches(Tdbbitmap& a, double s, metalist* liste,
                                                                    const TRect& k) {
  if (liste == nullptr || liste->count() == 0) return;
  // The closest pair: the first of equal minima.
  std::int32_t proche = -1;
  double minimum = 1e37;
  for (std::int32_t i = 0; i < liste->count(); ++i)
    if (auto* p = dynamic_cast<TD3Point*>(liste->at(i))) {
      const double d = distance_2pt(p->un, p->deux);
      if (d < minimum) {
        minimum = d;
        proche = i;
      }
    }
  // Each pair's line and ends, then its measure, within this band's rows.
  const COLORREF texte = interface_sombre ? RGB(0, 0, 255) : RGB(255, 255, 0);
  for (std::int32_t i = 0; i < liste->count(); ++i)
    if (auto* p = dynamic_cast<TD3Point*>(liste->at(i))) {
      p->Relier_un_et_deux(&a, s, i == proche ? RGB(251, 156, 9) : RGB(0, 255, 0), RGB(255, 0, 255), k);
      p->Texte_distance(&a, s, texte, k);
    }
}
