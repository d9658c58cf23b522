// Selection painting of styled elements.
//
// Index
//   1. shared helpers
//   2. GDI: centre cross, texture square, gradient axis
//   3. GDI+: selection, gradient axis and crossings, texture marks, rotation frame
//   4. own renderer
//   5. hit test

#include "model/style_selection.h"

#include <algorithm>  // clamp
#include <cmath>      // cos, sin, sqrt
#include <cstring>    // strlen
#include <numbers>    // pi
#include <utility>    // pair

#include "foundation/my_math.h"               // Single_Chercher_equation_coef_axplusb
#include "foundation/pascal_math.h"           // pas_round
#include "foundation/relation.h"              // taille_repere, demi_repere
#include "foundation/u_fast_bitmap_db.h"      // Tdbbitmap
#include "foundation/utile.h"                 // angle_radian_single
#include "model/tforme_color.h"
#include "model/tool_defaults.h"              // afficher_cadre_selection
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "model/woutil_state.h"               // mode_fond_noir
#include "foundation/trec_pref.h"                  // square-handle and colour preferences

// ---- 1. shared helpers -----------------------------------------------------------------------

namespace {

bool deux_points(const tforme_color& f) { return f.degrader.degrader == degra_deux_point; }

// "Options à Varlen cochées par default" asks for square handles.
bool poignees_carrees() { return trec_pref.bool_Options_a_varlen_cochers_par_default != 0; }

// A GDI pen selected for one drawing, released afterwards with the dc's
// previous pen put back.
class Plume {
 public:
  Plume(HDC dc, std::int32_t width, COLORREF colour) : dc_(dc), pen_(CreatePen(PS_SOLID, width, colour)) {
    ancien_ = SelectObject(dc_, pen_);
  }
  // The old pen goes back first, because GDI does not delete a pen that is still selected in a dc.
  ~Plume() {
    if (ancien_) SelectObject(dc_, ancien_);
    DeleteObject(pen_);
  }
  Plume(const Plume&) = delete;
  Plume& operator=(const Plume&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ ancien_ = nullptr;
};

void segment(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// A square or a circle of half-size m around (x, y), with the dc's brush.
void poignee(HDC dc, std::int32_t x, std::int32_t y, std::int32_t m) {
  if (poignees_carrees())
    Rectangle(dc, x - m, y - m, x + m, y + m);
  else
    Ellipse(dc, x - m, y - m, x + m, y + m);
}

Gdiplus::Color argb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Gdiplus::Color(a, r, g, b);
}

}  // namespace

bool a_une_texture(tforme_color& forme) {
  if (!forme.texture.empty()) return true;
  const char* libelle = forme.Get_libeller_du_bitmap();
  return libelle != nullptr && libelle[0] != '\0';
}

// ---- 2. GDI ----------------------------------------------------------------------------------

void paint_selection_du_style(tforme_color& forme, HDC dc, enum_outils tool, bool flag) {
  forme.Trectangle::Paint_selection(dc, tool, flag);

  const std::int32_t h = taille_repere / 2;
  // With the relief on, the cross marks the middle of the relief's rectangle, which can lie
  // elsewhere than the element's own.
  const TRect& r = forme.rec_relief.activer ? forme.rect_relief : forme.rect;
  // Summed in 64 bits: sides at 2000000000 and 2100000000 would overflow a 32-bit sum, while their
  // middle, 2050000000, fits.
  const std::int32_t cx = std::int32_t((std::int64_t(r.left) + r.right) / 2);
  const std::int32_t cy = std::int32_t((std::int64_t(r.top) + r.bottom) / 2);
  {
    Plume rouge(dc, 1, RGB(255, 0, 0));
    segment(dc, cx, cy - h, cx, cy + h);
    segment(dc, cx - h, cy, cx + h, cy);
  }

  if (a_une_texture(forme)) Paint_rectangle_texture(forme, dc);

  if (deux_points(forme)) {
    const Trec_degra& d = forme.degrader;
    {
      // The wide red line must come first: the white one then covers its middle and leaves 40
      // units of red on each side, (96 - 16) / 2.
      Plume rouge(dc, 96, RGB(255, 0, 0));
      segment(dc, d.x1, d.y1, d.x2, d.y2);
    }
    {
      Plume blanc(dc, 16, RGB(255, 255, 255));
      segment(dc, d.x1, d.y1, d.x2, d.y2);
    }
    for (const TPoint p : {TPoint{d.x1, d.y1}, TPoint{d.x2, d.y2}}) {
      {
        // The large red handle goes under the small white one. Both shapes are filled with the
        // dc's current brush, so the reverse order would hide the white one.
        Plume rouge(dc, 96, RGB(255, 0, 0));
        poignee(dc, p.x, p.y, 2 * h);
      }
      Plume blanc(dc, 16, RGB(255, 255, 255));
      poignee(dc, p.x, p.y, h);
    }
  }
}

void Paint_rectangle_texture(tforme_color& forme, HDC dc) {
  const std::int32_t s = demi_repere;
  // Two s wide and one s in from the top and right sides: with s = 10, right = 1000 and top = 0 it
  // spans 970 to 990 across and 10 to 30 down.
  const TRect r{forme.right() - 3 * s, forme.top() + s, forme.right() - s, forme.top() + 3 * s};
  // Rectangle fills its inside with the current brush; the null brush leaves the drawing under the
  // mark visible.
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  // Dark outside, light inside.
  for (std::int32_t i = s; i >= 1; --i) {
    // With s = 10 the outermost frame is grey 245 and the innermost, 9 units in, is 254. The clamp
    // keeps a mark size above 255 from giving a negative level.
    const int g = std::clamp(255 - i, 0, 255);
    Plume gris(dc, 1, RGB(g, g, g));
    const std::int32_t m = s - i;
    Rectangle(dc, r.left + m, r.top + m, r.right - m, r.bottom - m);
  }
  if (ancienne_brosse) SelectObject(dc, ancienne_brosse);
}

// ---- 3. GDI+ ---------------------------------------------------------------------------------

AxisCrossings axis_crossings(double x1, double y1, double x2, double y2, double L, double T, double R, double B) {
  AxisCrossings c;
  if (x1 == x2 && y1 == y2) return c;
  if (x1 == x2) {
    // No finite slope: the axis is the vertical line x = x1.
    c.top = c.bottom = L < x1 && x1 < R;
    // Set even when the flag is false, so a caller must test the flag before using the position.
    c.x_top = c.x_bottom = x1;
    return c;
  }
  // The slope and intercept in single precision, as the painters had them.
  float fa = 0, fb = 0;
  Single_Chercher_equation_coef_axplusb(float(x1), float(y1), float(x2), float(y2), fa, fb);
  const double a = fa, b = fb;
  // The line is taken as endless, so a crossing may lie beyond the two end points. For the axis
  // (0, 0) to (10, 5), a = 0.5 and b = 0; with L = 2, T = 0, R = 8, B = 3 the left side is met at
  // y = 1 and the bottom at x = 6. The right gives y = 4 and the top x = 0, both outside.
  c.y_left = a * L + b;
  c.y_right = a * R + b;
  c.left = T < c.y_left && c.y_left < B;
  c.right = T < c.y_right && c.y_right < B;
  if (a == 0) return c;  // a horizontal axis never meets the top or bottom
  c.x_top = (T - b) / a;
  c.x_bottom = (B - b) / a;
  c.top = L < c.x_top && c.x_top < R;
  c.bottom = L < c.x_bottom && c.x_bottom < R;
  return c;
}

namespace {

// The crossings, painted: green on the left side, red on the right, blue
// on the top, and the bottom one in a larger box, green with square
// handles, else yellow.
void croisements_de_l_axe(Gdiplus::Graphics* g, double x1, double y1, double x2, double y2, double L, double T,
                          double R, double B, float e, float r, std::int32_t s) {
  const AxisCrossings c = axis_crossings(x1, y1, x2, y2, L, T, R, B);
  auto disque = [&](Gdiplus::Color couleur, double x, double y, float demi, float cote) {
    Gdiplus::SolidBrush brosse(couleur);
    g->FillEllipse(&brosse, float(x) - demi, float(y) - demi, cote, cote);
  };
  if (c.left) disque(argb(172, 0, 255, 0), L, c.y_left, e, r);
  if (c.right) disque(argb(172, 255, 0, 0), R, c.y_right, e, r);
  if (c.top) disque(argb(172, 0, 0, 255), c.x_top, T, e, r);
  if (c.bottom)
    disque(poignees_carrees() ? argb(128, 0, 255, 0) : argb(128, 255, 255, 0), c.x_bottom, B, float(2 * s),
           float(2 * s));
}

}  // namespace

void Rozo_selection_du_style(tforme_color& forme, HDC dc, Gdiplus::Graphics* g, float scale, bool a, bool b,
                             bool c) {
  if (!afficher_cadre_selection || g == nullptr) return;
  forme.Trectangle::Rozo_selection(dc, g, scale, a, b, c);
  if (b) Rozo_select_texture(forme, g, scale);
  // What follows divides by the scale, so zero, infinity and NaN stop here, after the base handles
  // are painted.
  if (!deux_points(forme) || !(std::isfinite(scale) && scale != 0)) return;

  const std::int32_t s = demi_repere;
  // The halving is done in integers: s = 9 gives e = 4 and r = 9, so an odd size sits half a pixel
  // off centre.
  const float e = float(s / 2), r = float(s);
  const double z = scale;
  const Trec_degra& d = forme.degrader;
  const double x1 = d.x1 / z, y1 = d.y1 / z, x2 = d.x2 / z, y2 = d.y2 / z;
  {
    // Yellow over green leaves a yellow core with 2 units of green on each side.
    Gdiplus::Pen vert(argb(255, 64, 255, 0), 6), jaune(argb(255, 255, 255, 0), 2);
    g->DrawLine(&vert, float(x1), float(y1), float(x2), float(y2));
    g->DrawLine(&jaune, float(x1), float(y1), float(x2), float(y2));
  }
  Gdiplus::SolidBrush premier(argb(210, 249, 117, 96)), second(argb(210, 0, 0, 255));
  g->FillEllipse(&premier, float(x1) - e, float(y1) - e, r, r);
  g->FillEllipse(&second, float(x2) - e, float(y2) - e, r, r);
  for (const auto& [epaisseur, couleur] : {std::pair{4.0f, argb(255, 64, 255, 0)}, std::pair{2.0f, argb(255, 255, 255, 0)}}) {
    Gdiplus::Pen pen(couleur, epaisseur);
    g->DrawEllipse(&pen, float(x1) - e, float(y1) - e, r, r);
    g->DrawEllipse(&pen, float(x2) - e, float(y2) - e, r, r);
  }
  croisements_de_l_axe(g, x1, y1, x2, y2, forme.left() / z, forme.top() / z, forme.right() / z, forme.bottom() / z, e,
                       r, s);
}

void Rozo_select_texture(tforme_color& forme, Gdiplus::Graphics* g, float scale) {
  if (g == nullptr || !a_une_texture(forme)) return;
  // Written as a negation so that NaN, for which the comparison is false, is refused too.
  if (!(scale > 0) || !std::isfinite(scale)) return;
  const float T = float(std::trunc(forme.top() / double(scale))), R = float(std::trunc(forme.right() / double(scale)));
  // The upper mark moves the texture, the lower one (20 units down) scales it.
  for (const float dy : {0.0f, 20.0f}) {
    // Nested squares around (R - 12, T + 12 + dy), from grey 185 at half-size 7 to 245 at
    // half-size 1.
    for (int n = 7; n >= 1; --n) {
      const std::uint8_t gris = std::uint8_t(255 - 10 * n);
      Gdiplus::Pen pen(argb(255, gris, gris, gris), 1);
      g->DrawRectangle(&pen, R - 12 - n, T + 12 + dy - n, float(2 * n), float(2 * n));
    }
    Gdiplus::Pen noir(argb(255, 0, 0, 0), 1);
    // Same centre with half-size 8, one unit outside the largest grey square. The second mark
    // starts 20 lower, which leaves a gap of 4 between the two.
    g->DrawRectangle(&noir, R - 20, T + 4 + dy, 16.0f, 16.0f);
  }
}

void rozo_selection_en_rotation(tforme_color& forme, HDC /*dc*/, Gdiplus::Graphics* g, float scale, bool, bool,
                                bool) {
  if (g == nullptr) return;
  if (!(scale > 0) || !std::isfinite(scale)) return;
  // Drops the fraction toward zero: 1000 twips at scale 15 give 66.
  auto px = [scale](double v) { return float(std::trunc(v / double(scale))); };
  // The first condition that holds decides: red, then green, then yellow on a black background,
  // otherwise blue.
  Gdiplus::Color c = argb(255, 0, 0, 255);
  if (trec_pref.bool_Options_a_zorid_cochers_par_default)
    c = argb(255, 255, 0, 0);
  else if (trec_pref.bool_Options_a_varlen_cochers_par_default)
    c = argb(255, 0, 255, 0);
  else if (mode_fond_noir)
    c = argb(255, 255, 255, 0);
  Gdiplus::Pen pen(c, 10);
  const float k = float(demi_repere / 2);
  const float L = px(forme.left()), T = px(forme.top()), R = px(forme.right()), B = px(forme.bottom());
  const float cx = px(forme.get_millieu_x()), cy = px(forme.get_millieu_y());
  // With k = 10 and T = 100 the circle spans 50 to 70 and the top bar lies at 90, k outside its
  // side like the other three bars.
  g->DrawEllipse(&pen, cx - k, T - 5 * k, 2 * k, 2 * k);
  g->DrawLine(&pen, cx - k, T - k, cx + k, T - k);
  g->DrawLine(&pen, cx - k, B + k, cx + k, B + k);
  g->DrawLine(&pen, L - k, cy - k, L - k, cy + k);
  g->DrawLine(&pen, R + k, cy - k, R + k, cy + k);
}

// ---- 4. own renderer -------------------------------------------------------------------------

void Zorid_Quatre_coin_du_style(tforme_color& forme, Tdbbitmap* bitmap, float scale, const TRect& clip) {
  forme.Trectangle::Zorid_Quatre_coin(bitmap, scale, clip);
  if (bitmap == nullptr || !(std::isfinite(scale) && scale != 0) || !deux_points(forme)) return;
  const Trec_degra& d = forme.degrader;
  const double z = scale;
  // Twips to bitmap pixels: the origin is in pixels and comes off after the division. At scale 15
  // with an origin of 40, x = 3000 gives 200 - 40 = 160.
  auto px = [&](double x) { return std::int32_t(pas_round(x / z - origine_zorid.x)); };
  auto py = [&](double y) { return std::int32_t(pas_round(y / z - origine_zorid.y)); };
  const std::int32_t p1x = px(d.x1), p1y = py(d.y1), p2x = px(d.x2), p2y = py(d.y2);
  for (std::int32_t n = 10; n >= 1; --n) {
    bitmap->FillRectSoft(p1x - n, p1y - n, p1x + n, p1y + n, RGB(255, 0, 0), clip);
    bitmap->FillRectSoft(p2x - n, p2y - n, p2x + n, p2y + n, RGB(0, 0, 255), clip);
  }
  const double theta = angle_radian_single(d.x1, d.y1, d.x2, d.y2);
  bitmap->Zorid_line(p1x, p1y, p2x, p2y, RGB(249, 117, 96));
  // The same axis 200 twips to each side (y grows down the page).
  for (const auto& [decalage, couleur] :
       {std::pair{std::numbers::pi / 2, RGB(255, 255, 255)}, std::pair{-std::numbers::pi / 2, RGB(255, 255, 0)}}) {
    // The shift is made in twips before scaling, so the gap follows the zoom. For theta = 0 the
    // white line has dy = -200, above the axis, and the yellow one +200, below.
    const double dx = 200 * std::cos(theta + decalage), dy = -200 * std::sin(theta + decalage);
    bitmap->Zorid_line(px(d.x1 + dx), py(d.y1 + dy), px(d.x2 + dx), py(d.y2 + dy), couleur);
  }
}

// ---- 5. hit test -----------------------------------------------------------------------------

bool is_selection_du_style(tforme_color& forme, const TPoint& p, double& distance) {
  const double dx = double(p.x) - forme.get_millieu_x(), dy = double(p.y) - forme.get_millieu_y();
  // Set before the base test, which receives it, and so also given a value on a miss.
  distance = std::sqrt(dx * dx + dy * dy);
  const bool touche = forme.Trectangle::Is_selection(p, distance);
  // A hit can change the current drawing attributes, so this test is not free of side effects; a
  // miss does not reach set_dess_attributs.
  if (touche && attributs_suivent_la_selection) forme.set_dess_attributs();
  return touche;
}
