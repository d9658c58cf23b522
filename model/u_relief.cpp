#include "model/u_relief.h"

#include <algorithm>  // min, max
#include <charconv>   // to_chars
#include <cmath>     // cos, sin, fabs, sqrt
#include <numbers>   // pi
#include <string>

#include "foundation/hls_rvb.h"        // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/utile.h"          // angle_radian_2pt
#include "model/gdi_cache.h"           // meta_object_courant, create_gdi_handles, TStylo_brosse_gdi
#include "model/index_color.h"         // T_Col_point_couleur
#include "platform/gdi/gdi.h"          // Polygon, pens, brushes, LineDDA
#include "platform/gdiplus/gdiplus.h"  // Graphics, SolidBrush
#include "platform/vcl/streams.h"      // TStream

namespace {


std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// The five outline points a, c, b, d, a.
void contour(const t_4coins& f, POINT (&pts)[5]) {
  pts[0] = f.a;
  pts[1] = f.c;
  pts[2] = f.b;
  pts[3] = f.d;
  pts[4] = f.a;
}

// A real as C's %g writes it, always with a point.
std::string texte_g(double v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

std::string hexa_rvb(COLORREF c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (int channel : {GetRValue(c), GetGValue(c), GetBValue(c)}) {
    s += kHex[(channel >> 4) & 15];
    s += kHex[channel & 15];
  }
  return s;
}

// The colour of facet i of n from a stop list, at a position of 0..1000.
COLORREF couleur_de_la_liste(const T_Col_point_couleur& colours, double position, bool hls, bool exp) {
  std::int32_t transparency = 255;
  return colours.in_between_color(position, hls, exp, transparency);
}

// The working state of one segment's subdivision.
struct tdda_data_relief {
  bool premier = true;
  std::uint16_t counter_dda = 0;
  std::int32_t modulo = 25;
  TPoint courant{0, 0};
  TPoint dernier{0, 0};
  t_col_4coins* col_4coins = nullptr;
};

void pas_du_segment(int x, int y, LPARAM data) {
  auto* s = reinterpret_cast<tdda_data_relief*>(data);
  s->courant = TPoint{x, y};
  if (s->premier) {
    s->premier = false;
    s->dernier = s->courant;
  } else if (s->counter_dda == 0) {
    s->col_4coins->ajoute_facette(s->dernier, s->courant);
    s->dernier = s->courant;
  }
  s->counter_dda = std::uint16_t((s->counter_dda + 1) % s->modulo);
}

}  // namespace

// ---- one facet --------------------------------------------------------------------------

t_4coins::t_4coins(TPoint a_, TPoint b_, TPoint c_, TPoint d_) : a(a_), b(b_), c(c_), d(d_) { calcul_centre(); }

TPoint t_4coins::decalage(double angle, double distance) {
  return TPoint{arrondi(std::cos(angle * std::numbers::pi / 180) * distance), -arrondi(std::sin(angle * std::numbers::pi / 180) * distance)};
}

void t_4coins::init_2point(TPoint p1, TPoint p2, double angle, double distance) {
  const TPoint o = decalage(angle, distance);
  a = p1;
  b = TPoint{p2.x + o.x, p2.y + o.y};
  c = TPoint{p1.x + o.x, p1.y + o.y};
  d = p2;
  calcul_centre();
}

void t_4coins::calcul_centre() {
  // The crossing of the two diagonals as lines y = slope * x + intercept; a
  // vertical diagonal counts as slope 0 and parallel ones as nearly so, as
  // the sort only needs a point inside the facet's neighbourhood.
  const double slope1 = b.x == a.x ? 0.0 : double(b.y - a.y) / double(b.x - a.x);
  const double slope2 = d.x == c.x ? 0.0 : double(d.y - c.y) / double(d.x - c.x);
  const double i1 = a.y - a.x * slope1;
  const double i2 = c.y - c.x * slope2;
  double difference = slope1 - slope2;
  if (difference == 0) difference = 0.0001;
  centre.x = arrondi((i2 - i1) / difference);
  centre.y = arrondi(i1 + slope1 * centre.x);
}

void t_4coins::paint(HDC dc) const {
  POINT pts[5];
  contour(*this, pts);
  Polygon(dc, pts, 5);
}

void t_4coins::rozo(Gdiplus::Graphics* graphics, COLORREF colour, std::int32_t alpha, double scale) const {
  if (!graphics || scale == 0) return;
  POINT pts[5];
  contour(*this, pts);
  Gdiplus::PointF f[5];
  for (int i = 0; i < 5; ++i) f[i] = Gdiplus::PointF(Gdiplus::REAL(pts[i].x / scale), Gdiplus::REAL(pts[i].y / scale));
  auto brush = TGPSolidBrush::Create_color(colour, BYTE(alpha));
  graphics->FillPolygon(&brush, f, 5);
}

TRect t_4coins::get_rect() const {
  TRect r{a.x, a.y, a.x, a.y};
  for (const TPoint& p : {b, c, d}) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

void t_4coins::Save_SVG_Relief(TStream* stream, COLORREF colour) const {
  if (!stream) return;
  constexpr double kMillimetres = 0.17638888888888888888;  // 254 / 1440: twips to millimetres
  const std::string hex = hexa_rvb(colour);
  std::string s = "<path\r\n\tstyle=\"fill:#" + hex + ";stroke:#" + hex + ";stroke-width:1px;\"\r\n\td=\"M ";
  const TPoint corners[4] = {a, c, b, d};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) s += ' ';
    s += texte_g(corners[i].x * kMillimetres) + "," + texte_g(corners[i].y * kMillimetres);
  }
  s += " z\" />\r\n";
  stream->WriteBuffer(s.data(), std::int64_t(s.size()));
}

// ---- the collection -------------------------------------------------------------------------

t_col_4coins::t_col_4coins(TPoint centre, TPoint fuite, double angle, double distance)
    : TObjectList(true), un_centre(centre), une_fuite(fuite), un_angle(angle), une_distance(distance) {}

t_4coins* t_col_4coins::facette(std::int32_t i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return static_cast<t_4coins*>(Items(i));
}

void t_col_4coins::ajoute_facette(TPoint p1, TPoint p2) {
  // Every facet is swept by the same offset while the angle and length stay.
  Decalage& o = decalage_;
  if (!o.pret || o.angle != un_angle || o.distance != une_distance) {
    o.d = t_4coins::decalage(un_angle, une_distance);
    o.angle = un_angle;
    o.distance = une_distance;
    o.pret = true;
  }
  Add(new t_4coins(p1, TPoint{p2.x + o.d.x, p2.y + o.d.y}, TPoint{p1.x + o.d.x, p1.y + o.d.y}, p2));
}

void t_col_4coins::ajoute_deux_point(HDC /*dc*/, TPoint p1, TPoint p2) {
  const double dx = double(p2.x) - p1.x, dy = double(p2.y) - p1.y;
  if (std::sqrt(dx * dx + dy * dy) < 5) {
    ajoute_facette(p1, p2);
    return;
  }
  tdda_data_relief state;
  state.col_4coins = this;
  state.dernier = p1;
  LineDDA(p1.x, p1.y, p2.x, p2.y, pas_du_segment, reinterpret_cast<LPARAM>(&state));
  ajoute_facette(state.dernier, p2);
}

void t_col_4coins::ajoute_deux_point(HDC dc, T2DPOINT p1, T2DPOINT p2) {
  ajoute_deux_point(dc, TPoint{p1.x, p1.y}, TPoint{p2.x, p2.y});
}

void t_col_4coins::Resort() {
  // Each facet's distance is measured once, not at each of the sort's
  // comparisons; the order is the one the comparisons give.
  const TPoint v = une_fuite;
  for (std::int32_t i = 0; i < Count(); ++i)
    if (t_4coins* f = facette(i)) {
      const double dx = double(f->centre.x) - v.x, dy = double(f->centre.y) - v.y;
      f->distance_de_fuite = std::sqrt(dx * dx + dy * dy);
    }
  Sort([](void* p1, void* p2) {
    const double d1 = static_cast<t_4coins*>(static_cast<TObject*>(p1))->distance_de_fuite;
    const double d2 = static_cast<t_4coins*>(static_cast<TObject*>(p2))->distance_de_fuite;
    if (d1 < d2) return 1;
    if (d1 > d2) return -1;
    return 0;
  });
}

COLORREF t_col_4coins::couleur_ombree(const t_4coins& f, COLORREF colour, double lumiere, double minimum,
                                      double decalage) const {
  // The relief colour and the light's direction are the same for every
  // facet of a paint: split and measured once.
  Ombre& o = ombre_;
  if (!o.pret || o.couleur != colour || o.centre.x != un_centre.x || o.centre.y != un_centre.y ||
      o.fuite.x != une_fuite.x || o.fuite.y != une_fuite.y) {
    double l = 0;
    tcolorref_to_hls(colour, o.h, l, o.s);
    o.theta0 = angle_radian_2pt(un_centre, une_fuite);
    o.couleur = colour;
    o.centre = un_centre;
    o.fuite = une_fuite;
    o.pret = true;
  }
  const double h = o.h, s = o.s, theta0 = o.theta0;
  const double thetai = angle_radian_2pt(un_centre, f.centre);
  const double delta = std::fabs(theta0 - thetai);
  // No light at all gives the darkest shade rather than a division by zero.
  double v = lumiere == 0 ? 0.0 : std::cos(delta + decalage * std::numbers::pi / 180) / lumiere;
  if (v < minimum) v = minimum;
  COLORREF result = 0;
  hls_to_tcolorref(h, v, s, result);
  return result;
}

void t_col_4coins::paint(HDC dc, COLORREF colour, std::int32_t lumiere, std::int32_t minimum,
                         std::int32_t decalage_lumiere, const T_Col_point_couleur* colours, bool hls, bool exp,
                         bool fading) {
  Resort();
  lumiere = std::max<std::int32_t>(lumiere, 1);  // the painters divide by the light
  const std::int32_t n = Count();
  auto couleur = [&](std::int32_t i, const t_4coins& f) {
    if (fading) return couleur_ombree(f, colour, lumiere / 100.0, minimum / 100.0, decalage_lumiere);
    // A single facet takes the list's start.
    if (colours) return couleur_de_la_liste(*colours, n > 1 ? double(arrondi(i * 1000.0 / (n - 1))) : 0.0, hls, exp);
    return couleur_ombree(f, colour, lumiere / 100.0, minimum / 100.0);
  };
  if (!create_gdi_handles) {
    // While the drawing is recorded for the clipboard the pens and brushes
    // come from the shared caches, which own them.
    for (std::int32_t i = 0; i < n; ++i) {
      const t_4coins* f = facette(i);
      if (!f) break;
      const COLORREF c = couleur(i, *f);
      TStylo_brosse_gdi objets(dc, c, 1, &c);
      f->paint(dc);
    }
    return;
  }
  // Neighbouring facets mostly come one after the other in the sorted
  // order and take the same shade: a run of facets of one colour shares
  // one pen and one brush, and the DC's own are put back once at the end.
  HBRUSH brush = nullptr;
  HPEN pen = nullptr;
  HGDIOBJ old_brush = nullptr, old_pen = nullptr;
  COLORREF current = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const t_4coins* f = facette(i);
    if (!f) break;
    const COLORREF c = couleur(i, *f);
    if (!pen || c != current) {
      HBRUSH new_brush = CreateSolidBrush(c);
      HPEN new_pen = CreatePen(PS_SOLID, 1, c);
      HGDIOBJ before_brush = SelectObject(dc, new_brush);
      HGDIOBJ before_pen = SelectObject(dc, new_pen);
      if (pen) {
        DeleteObject(brush);
        DeleteObject(pen);
      } else {
        old_brush = before_brush;
        old_pen = before_pen;
      }
      brush = new_brush;
      pen = new_pen;
      current = c;
    }
    f->paint(dc);
  }
  if (!pen) return;
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void t_col_4coins::paint_meta(HDC dc, HDC /*reference*/, COLORREF colour, std::int32_t lumiere,
                              std::int32_t minimum) {
  Resort();
  lumiere = std::max<std::int32_t>(lumiere, 1);
  tmeta_object* cache = meta_object_courant();
  for (std::int32_t i = 0; i < Count(); ++i) {
    const t_4coins* f = facette(i);
    if (!f) break;
    const COLORREF c = couleur_ombree(*f, colour, lumiere / 100.0, minimum / 100.0);
    HPEN pen = CreatePen(PS_SOLID, 1, c);
    HBRUSH brush = CreateSolidBrush(c);
    // The cache frees them when the recording ends.
    cache->ajoute_pen(pen);
    cache->ajoute_brush(brush);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    f->paint(dc);
  }
}

void t_col_4coins::rozo_gdi_plus(Gdiplus::Graphics* graphics, COLORREF colour, std::int32_t alpha, double lumiere,
                                 double minimum, std::int32_t decalage_lumiere, const T_Col_point_couleur* colours,
                                 double scale, bool hls, bool exp, bool fading, bool transparency_ramp) {
  if (!graphics || Count() < 2) return;
  Resort();
  lumiere = std::max(lumiere, 0.01);  // already divided by 100
  const std::int32_t n = Count();
  for (std::int32_t i = 0; i < n; ++i) {
    const t_4coins* f = facette(i);
    if (!f) break;
    COLORREF c;
    if (fading)
      c = couleur_ombree(*f, colour, lumiere, minimum, decalage_lumiere);
    else if (colours)
      c = couleur_de_la_liste(*colours, i * (1000.0 / (n - 1)), hls, exp);
    else
      c = couleur_ombree(*f, colour, lumiere, minimum);
    const std::int32_t a = transparency_ramp ? i * 255 / n : alpha;
    f->rozo(graphics, c, a, scale);
  }
}

void t_col_4coins::rozo_uniforme(Gdiplus::Graphics* graphics, COLORREF colour, std::int32_t alpha, double lumiere,
                                 double minimum, std::int32_t decalage_lumiere, const T_Col_point_couleur* colours,
                                 double scale, bool hls, bool exp, bool fading, bool transparency_ramp) {
  if (!graphics) return;
  const Gdiplus::SmoothingMode mode = graphics->GetSmoothingMode();
  graphics->SetSmoothingMode(Gdiplus::SmoothingModeDefault);
  rozo_gdi_plus(graphics, colour, alpha, lumiere, minimum, decalage_lumiere, colours, scale, hls, exp, fading,
                transparency_ramp);
  graphics->SetSmoothingMode(mode);
}

void t_col_4coins::Save_SVG_Relief(TStream* stream, COLORREF colour, std::int32_t lumiere, std::int32_t minimum) {
  Resort();
  for (std::int32_t i = 0; i < Count(); ++i) {
    const t_4coins* f = facette(i);
    if (!f) break;
    f->Save_SVG_Relief(stream, couleur_ombree(*f, colour, lumiere / 100.0, minimum / 100.0));
  }
}
