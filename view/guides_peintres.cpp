/*
 * Draws the straight, mini and angular guides held in a twmsg's three lists, once through GDI and
 * once through GDI+. Both painters walk the horizontal list, then the vertical, then the angular
 * one, and tell a guide's kind by dynamic_cast, passing over nodes of other kinds. They share the
 * colour table, the graduation test and the computation of an angular line's end points. GDI takes
 * coordinates in twips as they are; the GDI+ side divides them by its scale. Nothing is drawn
 * while Guide_visible is off.
 */
#include "view/guides_peintres.h"

#include <cmath>  // cos, sin, fabs

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/my_math.h"        // Real_Chercher_equation_coef_axplusb
#include "foundation/pascal_math.h"    // rnd
#include "foundation/relation.h"       // log_pouce_to_10mm
#include "model/guides.h"              // Tcollec_guide and its guides
#include "model/twmsg.h"               // twmsg
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"

// COLORREF keeps red in the low byte, so 0x0000FF is red and 0xFF0000 blue. The first two entries
// equal 255, the value rozo_guide tests for in a guide's own colour.
const COLORREF couleurs_des_guides[5] = {0x0000FF, 0x0000FF, 0xFF0000, 0x6075F9, 0x099CFB};

namespace {
constexpr double kPi = 3.14159265358979323846;

std::int32_t arrondi(double v) { return rnd(v); }

// GDI+ orders its channels differently from COLORREF, hence the rebuild channel by channel, with
// full alpha.
Gdiplus::Color opaque(COLORREF c) { return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)); }

void segment(HDC dc, COLORREF c, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ ancien = SelectObject(dc, p);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  // The former pen goes back first, because GDI does not delete a pen that is still selected in a
  // DC.
  SelectObject(dc, ancien);
  DeleteObject(p);
}
}  // namespace

bool Guide_de_graduation(std::int32_t pos, std::int32_t zero) {
  // Subtracting as double keeps distant positions from overflowing 32 bits. The result counts
  // tenths of a millimetre: 30 (3 mm) passes, 25 fails, 200 (2 cm) fails, and so does 0, the
  // rulers' zero itself. Negative distances work too, since -30 % 100 is -30.
  const std::int32_t d = log_pouce_to_10mm(double(pos) - zero);
  return d % 10 == 0 && d % 100 != 0;
}

void Ligne_du_guide_angulaire(double x, double y, double theta, double D, const TRect& v, TPoint& p1, TPoint& p2) {
  double a = 0, b = 0;
  Real_Chercher_equation_coef_axplusb(x + D * std::cos(theta), y - D * std::sin(theta), x + D * std::cos(theta + kPi),
                                      y - D * std::sin(theta + kPi), a, b);
  // A zero slope stands for both a level and an upright line, so theta decides, within 0.05 radian
  // of 0, pi or 2 pi. Theta must therefore lie within one turn.
  if (a == 0) {
    const bool horizontal =
        std::fabs(theta) < 0.05 || std::fabs(theta - kPi) < 0.05 || std::fabs(theta - 2 * kPi) < 0.05;
    if (horizontal) {
      p1 = TPoint{v.left, arrondi(y)};
      p2 = TPoint{v.right, arrondi(y)};
    } else {
      p1 = TPoint{arrondi(x), v.top};
      p2 = TPoint{arrondi(x), v.bottom};
    }
  } else if (std::fabs(a) > 1) {
    // Steep lines are solved for x, where dividing by a is harmless as |a| exceeds 1. With a = 2,
    // b = 100, top 0 and bottom 1000, x runs from -50 to 450.
    p1 = TPoint{arrondi((v.top - b) / a), v.top};
    p2 = TPoint{arrondi((v.bottom - b) / a), v.bottom};
  } else {
    p1 = TPoint{v.left, arrondi(a * v.left + b)};
    p2 = TPoint{v.right, arrondi(a * v.right + b)};
  }
}

void paint_guide(HDC dc, const twmsg& w, const TRect& v, bool en_xor, bool en_not) {
  if (dc == nullptr || !w.Guide_visible) return;
  const bool mode = en_xor || en_not;
  const int avant = mode ? SetROP2(dc, en_xor ? R2_XORPEN : R2_NOT) : 0;
  // Half an arm of a mini guide's mark, in twips, shrinking as the zoom grows: zoom 2 gives 75,
  // hence arms of 150. A zoom of 0 falls back to 150 instead of dividing.
  const std::int32_t m = w.zoom_coef != 0 ? arrondi(150.0 / w.zoom_coef) : 150;
  auto droites = [&](Tcollec_guide* l, bool vertical) {
    if (l == nullptr) return;
    for (std::int32_t i = 0; i < l->count(); ++i) {
      node* n = l->at(i);
      if (auto* mini = dynamic_cast<T_Mini_Guide*>(n)) {
        if (vertical)
          segment(dc, couleurs_des_guides[3], mini->x, mini->y - 2 * m, mini->x, mini->y + 2 * m);
        else
          segment(dc, couleurs_des_guides[3], mini->x - 2 * m, mini->y, mini->x + 2 * m, mini->y);
        // A mini guide stops here, so no line across the view is drawn for it.
        continue;
      }
      auto* t = dynamic_cast<tindex*>(n);
      if (t == nullptr) continue;
      COLORREF c = couleurs_des_guides[vertical ? 0 : 1];
      // The graduation colour wins even over a guide's own colour; rozo_guide gives it only to
      // guides coloured 255.
      if (Guide_de_graduation(t->pos, vertical ? w.dec_origine.x : w.dec_origine.y))
        c = couleurs_des_guides[2];
      else if (auto* g = dynamic_cast<T_Guide_couleur*>(n))
        c = g->color;
      if (vertical)
        segment(dc, c, t->pos, v.top, t->pos, v.bottom);
      else
        segment(dc, c, v.left, t->pos, v.right, t->pos);
    }
  };
  droites(w.colec_guide_horizontale, false);
  droites(w.colec_guide_verticale, true);
  if (Tcollec_guide* l = w.colec_guide_anglulaire) {
    for (std::int32_t i = 0; i < l->count(); ++i) {
      auto* g = dynamic_cast<T_Angle_Guide*>(l->at(i));
      if (g == nullptr) continue;
      const COLORREF c = couleurs_des_guides[4];
      segment(dc, c, g->x - 100, g->y, g->x + 100, g->y);
      segment(dc, c, g->x, g->y - 100, g->x, g->y + 100);
      TPoint p1, p2;
      Ligne_du_guide_angulaire(g->x, g->y, g->angle, 2147483647.0, v, p1, p2);
      segment(dc, c, p1.x, p1.y, p2.x, p2.y);
    }
  }
  if (mode) SetROP2(dc, avant);
}

void rozo_guide(Gdiplus::Graphics& gr, const twmsg& w, double s, const TRect& v, std::int32_t h) {
  Tcollec_guide *hori = w.colec_guide_horizontale, *verti = w.colec_guide_verticale, *angle = w.colec_guide_anglulaire;
  // Unlike paint_guide, which skips a missing list, this needs all three. A zero s would divide by
  // zero in ligne.
  if (!w.Guide_visible || hori == nullptr || verti == nullptr || angle == nullptr || s == 0) return;
  if (hori->count() == 0 && verti->count() == 0 && angle->count() == 0) return;
  Gdiplus::Pen A(opaque(couleurs_des_guides[1]), 1.0f), B(opaque(couleurs_des_guides[2]), 1.0f),
      C(opaque(couleurs_des_guides[3]), 1.0f);
  auto ligne = [&](const Gdiplus::Pen& p, double x1, double y1, double x2, double y2) {
    gr.DrawLine(&p, Gdiplus::REAL(x1 / s), Gdiplus::REAL(y1 / s), Gdiplus::REAL(x2 / s), Gdiplus::REAL(y2 / s));
  };
  try {
    auto droites = [&](Tcollec_guide* l, bool vertical) {
      for (std::int32_t i = 0; i < l->count(); ++i) {
        node* n = l->at(i);
        if (auto* mini = dynamic_cast<T_Mini_Guide*>(n)) {
          Gdiplus::Pen p(opaque(mini->color), 1.0f);
          if (vertical)
            ligne(p, mini->x, mini->y - 2.0 * h, mini->x, mini->y + 2.0 * h);
          else
            ligne(p, mini->x - 2.0 * h, mini->y, mini->x + 2.0 * h, mini->y);
          continue;
        }
        auto* t = dynamic_cast<tindex*>(n);
        if (t == nullptr) continue;
        auto travers = [&](const Gdiplus::Pen& p) {
          if (vertical)
            ligne(p, t->pos, v.top, t->pos, v.bottom);
          else
            ligne(p, v.left, t->pos, v.right, t->pos);
        };
        auto* g = dynamic_cast<T_Guide_couleur*>(n);
        if (g == nullptr) {
          travers(A);
        } else if (g->color == 255) {
          // Colour 255 counts as the default red, which a graduation may replace; another colour
          // is kept wherever the guide lies.
          travers(Guide_de_graduation(g->pos, vertical ? w.dec_origine.x : w.dec_origine.y) ? B : A);
        } else {
          Gdiplus::Pen p(opaque(g->color), 1.0f);
          travers(p);
        }
      }
    };
    droites(hori, false);
    droites(verti, true);
    constexpr double kLoin = 138000;
    // Angular lines end on this fixed square rather than on v, so their end points do not change
    // with the scroll.
    const TRect fixe{-138000, -138000, 138000, 138000};
    for (std::int32_t i = 0; i < angle->count(); ++i) {
      auto* g = dynamic_cast<T_Angle_Guide*>(angle->at(i));
      if (g == nullptr) continue;
      ligne(C, g->x - 256.0, g->y, g->x + 256.0, g->y);
      ligne(C, g->x, g->y - 256.0, g->x, g->y + 256.0);
      TPoint p1, p2;
      Ligne_du_guide_angulaire(g->x, g->y, g->angle, kLoin, fixe, p1, p2);
      Gdiplus::Pen p(opaque(g->color), 1.0f);
      ligne(p, p1.x, p1.y, p2.x, p2.y);
    }
  } catch (...) {
    // A guide that fails leaves the others of the lists undrawn.
    Signaler_l_echec("Dessin des guides");
  }
}
