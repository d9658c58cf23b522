// Curve flattening and the point buffer.
//
// Sections: the pen position and the tables; O_echelle (curve runs);
// o_poly (the buffer); o_centre (arcs and ellipses), o_aspect; profiles;
// the state and its start-up.

#include "model/aplatissement.h"

#include <algorithm>  // swap, max, min
#include <cmath>      // sin, cos, atan, sqrt, fabs
#include <cstdio>     // snprintf
#include <cstdlib>    // llabs
#include <numbers>    // pi

#include "foundation/entier_borne.h"  // borne32
#include "foundation/pascal_math.h"  // pas_round, pas_mod
#include "foundation/pascal_round_double.h"  // rnd_double: the points of curves
#include "foundation/trec_pref.h"         // trec_pref: Bezier step, arc step

namespace {

// In output units. Curve runs start from this pen and the B-spline runs also end on it, so moving
// it in the middle of a run changes the curve.
std::int32_t pen_x = 0, pen_y = 0;


bool meme_point(const T2DPOINT& p, std::int32_t x, std::int32_t y) { return p.x == x && p.y == y; }

}  // namespace

// ---- the pen position and the tables -------------------------------------------------------

void moveat(std::int32_t x, std::int32_t y) {
  pen_x = x;
  pen_y = y;
}
std::int32_t getx() { return pen_x; }
std::int32_t gety() { return pen_y; }
std::int32_t getz() { return 0; }

std::array<std::int32_t, 721> table_sinus{};
std::array<double, 33> table_spline{};

std::int32_t sin_t(std::int64_t a) {
  // The table spans two turns, so cos_t needs no reduction for angles up to 630. The double modulo
  // brings negative angles into range: -90 becomes 270.
  if (a < 0 || a > 720) a = ((a % 360) + 360) % 360;
  return table_sinus[std::size_t(a)];
}
std::int32_t cos_t(std::int64_t a) { return sin_t(a + 90); }
// The product is formed in 64 bits before the division. For 30 degrees and r = 1000, 32768 * 1000
// / 65536 gives 500.
std::int32_t sin_r(std::int64_t a, std::int64_t r) { return std::int32_t(std::int64_t(sin_t(a)) * r / kFacteurSinus); }
std::int32_t cos_r(std::int64_t a, std::int64_t r) { return std::int32_t(std::int64_t(cos_t(a)) * r / kFacteurSinus); }

void initialiseTabSpline() {
  for (int i = 0; i <= 15; ++i) {
    const double t = i / 8.0;
    // Two cubic pieces meet at i = 8, where both give 1/6. The curve is symmetric about i = 16, so
    // each value is stored twice and the peak, 2/3, is set on its own.
    const double v = i <= 8 ? t * t * t / 6 : (t * (t * (4 - t) - 4) + 4.0 / 3) / 2;
    table_spline[std::size_t(i)] = v;
    table_spline[std::size_t(32 - i)] = v;
  }
  table_spline[16] = 2.0 / 3;
  for (int i = 0; i <= 720; ++i)
    table_sinus[std::size_t(i)] = rnd(kFacteurSinus * std::sin(i * std::numbers::pi / 180));
}

// ---- O_echelle ---------------------------------------------------------------------------------

O_echelle::O_echelle() {
  deplace(0, 0);
  coef(1, 1, 1);
}

void O_echelle::coef(double cx_, double cy_, double cz_) {
  cx = cx_;
  cy = cy_;
  cz = cz_;
  // A pending run is dropped here, not drawn: its last segments are lost unless the termine
  // methods were called before the change of scale.
  debut_spline = debut_Quadra_spline = debut_Bezier = false;
}

void O_echelle::deplace(double dx_, double dy_) {
  dx = dx_;
  dy = dy_;
}

void O_echelle::echelle(std::int32_t x, std::int32_t y, std::int32_t& sx, std::int32_t& sy) const {
  sx = rnd_double(x * cx + dx);
  sy = rnd_double(y * cy + dy);
}

void O_echelle::debut_tracer_Spline(std::int32_t x, std::int32_t y) {
  if (!debut_spline) {
    // The pen fills three control points, whose weights at the segment's start are 1/6, 2/3 and
    // 1/6. They add up to 1, so the curve begins exactly at the pen. The pen is already in output
    // units and is not scaled again.
    ts1 = ts2 = ts3 = TLongPoint{getx(), gety()};
    debut_spline = true;
  }
  echelle(x, y, ts4.x, ts4.y);
}

void O_echelle::debut_tracer_Quadra_spline(std::int32_t x, std::int32_t y) {
  if (!debut_Quadra_spline) {
    ts1 = ts2 = ts3 = TLongPoint{getx(), gety()};
    debut_Quadra_spline = true;
  }
  echelle(x, y, ts4.x, ts4.y);
}

void O_echelle::trace_spline(bool) {
  const auto& T = table_spline;
  for (int k = 0; k <= 8; ++k) {
    // Each control point reads its own quarter of the basis table. The first point of a segment
    // equals the last of the one before, and add drops the repeat.
    const double x = ts1.x * T[24 + k] + ts2.x * T[16 + k] + ts3.x * T[8 + k] + ts4.x * T[k];
    const double y = ts1.y * T[24 + k] + ts2.y * T[16 + k] + ts3.y * T[8 + k] + ts4.y * T[k];
    poly_courant->add(rnd(x), rnd(y));
  }
  ts1 = ts2;
  ts2 = ts3;
  ts3 = ts4;
  // add left the pen on the curve; it is put on the control point instead, because termine_spline
  // reads the run's end from there.
  moveat(ts4.x, ts4.y);
}

void O_echelle::trace_quadra_spline(bool) {
  // t accumulates in extended precision: the 21st value passes 1, so a
  // segment stops at t = 0.95, one step short of its end.
  for (long double t = 0; t <= 1; t += 0.05L) {
    // Only ts1 to ts3 shape this segment; ts4 enters with the next one. At t = 0 the weights are
    // 1/2, 1/2 and 0, so the segment starts midway between ts1 and ts2.
    const long double e0 = t * t / 2, e1 = 0.75L - (t - 0.5L) * (t - 0.5L), e2 = (t - 1) * (t - 1) / 2;
    poly_courant->add(rnd(ts1.x * e2 + ts2.x * e1 + ts3.x * e0), rnd(ts1.y * e2 + ts2.y * e1 + ts3.y * e0));
  }
  ts1 = ts2;
  ts2 = ts3;
  ts3 = ts4;
  moveat(ts4.x, ts4.y);
}

void O_echelle::termine_spline() {
  if (!debut_spline) return;
  // Repeating the last control point and tracing twice makes it fill three places in the second
  // segment, so the curve ends exactly on it.
  ts4 = TLongPoint{getx(), gety()};
  trace_spline();
  trace_spline();
  debut_spline = false;
}

void O_echelle::termine_Quadra_spline() {
  if (!debut_Quadra_spline) return;
  ts4 = TLongPoint{getx(), gety()};
  // The second segment has the last control point in two places and stops at t = 0.95, with a
  // weight of 0.00125 still on the point before it.
  trace_quadra_spline();
  trace_quadra_spline();
  debut_Quadra_spline = false;
}

void O_echelle::debut_tracer_Bezier(std::int32_t x, std::int32_t y) {
  if (!debut_Bezier) {
    Quatre_long_point[0] = TLongPoint{getx(), gety()};
    NB_Point_bezier = 0;
    debut_Bezier = true;
  }
  // A fourth control point before the segment is traced cannot happen
  // through the nodes; the last slot is reused rather than overrun.
  if (NB_Point_bezier < 3) ++NB_Point_bezier;
  TLongPoint& p = Quatre_long_point[NB_Point_bezier];
  echelle(x, y, p.x, p.y);
}

void O_echelle::trace_Bezier(bool force) {
  // Unforced calls may come after each control point; nothing is drawn until the third.
  if (!force && NB_Point_bezier != 3) return;
  const auto& q = Quatre_long_point;
  if (NB_Point_bezier == 3) {
    const TLongPoint p0 = q[0], p1 = q[1], p2 = q[2], p3 = q[3];
    // With both inner control points lying on the ends the curve is a straight line, and its end
    // point alone is enough.
    if (!(p0.x == p1.x && p0.y == p1.y && p2.x == p3.x && p2.y == p3.y)) {
      // The setting is in hundredths: 10 gives steps of 0.1. The lower limit of 0.01 keeps a
      // setting of 0 from looping forever.
      const double step = std::max(trec_pref.edit_pas_de_tesselisation / 100.0, 0.01);
      for (double t = 0; t <= 1; t += step) {
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        poly_courant->add(rnd_double(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
                          rnd_double(a * p0.y + b * p1.y + c * p2.y + d * p3.y));
      }
    }
    // The summed t may pass 1 before the end is reached, so the end is added explicitly; add drops
    // it if it is already there.
    poly_courant->add(p3.x, p3.y);
  } else {
    for (int i = 0; i <= NB_Point_bezier; ++i) poly_courant->add(q[std::size_t(i)].x, q[std::size_t(i)].y);
  }
  // Each segment is a run of its own: the next control point takes its start from the pen again.
  debut_Bezier = false;
}

void O_echelle::termine_Bezier() {
  if (debut_Bezier) trace_Bezier(true);
}

// ---- o_poly --------------------------------------------------------------------------------------

o_poly::o_poly() : o_tabpt(kCapacitePoints, kCapaciteContours) { debut(); }

void o_poly::debut() {
  Npt = 0;
  nw = 0;
  ntot = 0;
  premiere.ok = false;
}

void o_poly::add_simple(std::int32_t x, std::int32_t y) {
  // When the table is full the point is dropped, but the pen still moves, so later curve runs
  // start from the right place.
  if (tab && Npt >= 0 && Npt < kCapacitePoints) tab[Npt++] = T2DPOINT{x, y};
  moveat(x, y);
}

void o_poly::add(std::int32_t x, std::int32_t y) {
  if (tab && Npt > 0 && meme_point(tab[Npt - 1], x, y)) return;
  add_simple(x, y);
}

void o_poly::add_fin(std::int32_t x, std::int32_t y) { add(x, y); }

void o_poly::point_premier(std::int32_t x, std::int32_t y) {
  premiere.x = x;
  premiere.y = y;
  premiere.z = 0;
  premiere.ok = true;
}

void o_poly::ajoute_triangle_debut(std::int32_t x, std::int32_t y) {
  // The move to the centre left a point that does not belong to the outline; kept, it would add a
  // spur from the centre to the figure.
  if (tab && Npt > 0 && meme_point(tab[Npt - 1], centre_courant->gx, centre_courant->gy)) {
    tab[Npt - 1] = T2DPOINT{x, y};
    moveat(x, y);
    point_premier(x, y);
    return;
  }
  add_simple(x, y);
  if (!premiere.ok) point_premier(x, y);
}

void o_poly::dernier() {
  // An empty buffer has no contour to close: the stored first point alone
  // would make a contour of one point, so nothing is recorded.
  if (!tab || Npt <= 0) {
    premiere.ok = false;
    return;
  }
  // Must come before the count is taken, so that the closing point is included in it.
  if (!meme_point(tab[Npt - 1], premiere.x, premiere.y)) add_simple(premiere.x, premiere.y);
  if (tabw && nw >= 0 && nw < kCapaciteContours) {
    ++nw;
    // ntot holds the points of the contours already recorded. With 5 points in the first contour
    // and Npt at 12, the second counts 7 and ntot becomes 12.
    const std::uint16_t count = nw == 1 ? std::uint16_t(Npt) : std::uint16_t(Npt - ntot);
    ntot = std::uint16_t(ntot + count);
    tabw[nw - 1] = count;
  }
  premiere.ok = false;
}

void o_poly::remplissage() {
  // The slant is applied in place, so a second call on the same points slants them again.
  if (Npt > 1 && coef_italique != 0) fait_italique();
}

// The caller owns the new object.
node* o_poly::Clone() { return new o_tabpt(Npt, nw, tab, tabw); }

void fait_italique() {
  if (!poly_courant || !poly_courant->tab) return;
  const std::int64_t c = pas_round(base_italique * echelle_courante->cy + echelle_courante->dy);
  for (std::int32_t i = 0; i < poly_courant->Npt; ++i) {
    T2DPOINT& p = poly_courant->tab[i];
    // y stays as it is. With c = 1000 and a factor of 0.25, a point at y = 600 moves 100 to the
    // right; points below the baseline move left.
    p.x = rnd((c - p.y) * coef_italique + p.x);
  }
}

// ---- o_centre, o_aspect ----------------------------------------------------------------------------

void o_centre::Create(std::int32_t xx_, std::int32_t yy_, std::int32_t gx_, std::int32_t gy_) {
  xx = xx_;
  yy = yy_;
  gx = gx_;
  gy = gy_;
}

std::int32_t o_centre::idistance(std::int32_t x, std::int32_t y) const {
  // Converted before subtracting, so distant points cannot overflow 32 bits.
  const double dx = double(x) - xx, dy = double(y) - yy;
  return rnd(std::sqrt(dx * dx + dy * dy));
}

void o_centre::echelle_Ellipse(std::int32_t debut, std::int32_t fin, std::int32_t rx, std::int32_t ry, bool inverse,
                               double rotation) const {
  std::int32_t pas = pas_de_l_arc(rx, ry);
  // Angles are taken into 0 .. 359 (an arc ending one degree before 0 asks
  // for -1), so that the end test is always met.
  debut = ((debut % 360) + 360) % 360;
  fin = ((fin % 360) + 360) % 360;
  if (inverse) {
    std::swap(debut, fin);
    pas = -pas;
  }
  // The added 720 keeps the dividend from going negative, even for a clockwise step of -360.
  std::int32_t e = pas_mod(debut + 720 + pas, 360);
  // Every loop ends within a turn; the bound is a guard.
  constexpr int kTours = 2 * 360 + 2;
  // Large ellipses come here, their step of 6 being halved under Fin. A clockwise arc has -3 and
  // takes the general loop below, which ignores the rotation.
  if (pas == 3) {
    std::int32_t h = 0, g = 0;
    if (rotation != 0) {
      h = rnd(std::cos(rotation) * rx);
      g = -rnd(std::sin(rotation) * ry);
    }
    int n = 0;
    do {
      const std::int32_t e2 = e + 3;
      poly_courant->add_simple(borne32(std::int64_t(gx) + cos_r(e2, rx) + h), borne32(std::int64_t(gy) - sin_r(e2, ry) + g));
      e = pas_mod(e + 363, 360);
    } while (std::abs(e - fin) > 3 && ++n < kTours);
    return;
  }
  int n = 0;
  do {
    poly_courant->add_simple(borne32(std::int64_t(gx) + cos_r(e, rx)), borne32(std::int64_t(gy) - sin_r(e, ry)));
    // From 0 to 90 with a step of 22 the loop adds 22, 44 and 66, then stops at 88, within one
    // step of the end; the line after the loop adds 88.
    e = pas_mod(e + pas + 360, 360);
  } while (std::abs(e - fin) > std::abs(pas) && ++n < kTours);
  poly_courant->add_simple(borne32(std::int64_t(gx) + cos_r(e, rx)), borne32(std::int64_t(gy) - sin_r(e, ry)));
}

std::int32_t pas_de_l_arc(std::int32_t rx, std::int32_t ry) {
  std::int32_t pas;
  if (trec_pref.bool_check_Determiner_le_pas_de_dessin_des_arc_de_cercle) {
    pas = trec_pref.int_edit_Determiner_le_pas_de_dessin_des_arc_de_cercle;
  } else {
    const double R = rnd(std::sqrt(double(rx) * rx + double(ry) * ry));
    // Half-axes of 50 and 50 give R = 71, so 20 degrees, then 10 under Fin. A configured step is
    // not halved.
    pas = R < 5 ? 45 : R < 20 ? 24 : R < 60 ? 16 : R < 100 ? 20 : 6;
    aspect_courant->pas_du_cercle(pas);
  }
  return std::clamp(pas, 1, 360);
}

void o_aspect::pas_du_cercle(std::int32_t& pas) const {
  if (qualite == Fin) pas = pas_div(pas, 2);
}

// ---- profiles ----------------------------------------------------------------------------------------

std::int32_t& t_profil::operator[](int i) {
  std::int32_t* v[8] = {&a, &aa, &b, &bb, &c, &cc, &d, &dd};
  // An index outside 0 to 7 is clamped: -1 reaches a and 9 reaches dd.
  return *v[std::clamp(i, 0, 7)];
}

// The cast only reuses the lookup above; the value is read and nothing is written.
std::int32_t t_profil::operator[](int i) const { return const_cast<t_profil&>(*this)[i]; }

std::int32_t o_profil::min() const {
  std::int32_t m = p[0];
  for (int i = 1; i < 8; ++i) m = std::min(m, p[i]);
  return m;
}

std::int32_t o_profil::max() const {
  std::int32_t m = p[0];
  for (int i = 1; i < 8; ++i) m = std::max(m, p[i]);
  return m;
}

std::int32_t o_profil::Ecart_maxi(const t_profil& profil) const {
  // Starts from the first difference, not from 0, so the result is negative when the given profile
  // is smaller everywhere.
  std::int32_t m = profil[0] - p[0];
  for (int i = 1; i < 8; ++i) m = std::max(m, profil[i] - p[i]);
  return m;
}

std::string o_contour::listage() const {
  std::string s;
  char buf[16];
  for (const o_profil* q : {&gauche, &droite})
    for (int i = 0; i < 8; ++i) {
      // The width pads but does not cut: a longer number shifts those after it. Sixteen bytes hold
      // any 32-bit value.
      std::snprintf(buf, sizeof buf, "%4d", q->p[i]);
      s += buf;
    }
  return s;
}

// ---- the state and its start-up --------------------------------------------------------------------

o_poly* poly_courant = nullptr;
O_echelle* echelle_courante = nullptr;
o_centre* centre_courant = nullptr;
o_aspect* aspect_courant = nullptr;

bool decoupage_des_lignes = false;
double coef_italique = 0;
std::int32_t base_italique = 0;
std::int32_t largeur_reference_police = 1438;
std::int32_t hauteur_reference_police = 1438;
bool arc_en_attente = false;
std::int32_t etape_ellipse = 0;
TLongPoint premier_point_arc, second_point_arc, troisieme_point_arc;

std::int32_t wangle(const TLongPoint& p) {
  const std::int32_t xx = centre_courant->xx, yy = centre_courant->yy;
  // Covers points straight above or below, where the division would be by zero, and the centre
  // itself.
  std::int32_t b = 90;
  if (p.x != xx)
    b = rnd(std::atan(std::fabs(double(yy) - p.y) / std::fabs(double(xx) - p.x)) * 180 / std::numbers::pi);
  // b is the angle to the horizontal, 0 to 90, and the quadrant is restored here. Around (0, 0),
  // (-10, -10) gives 135, (-10, 10) gives 225 and (10, 10) gives 315.
  if (p.x < xx && p.y < yy) return 180 - b;
  if (p.x < xx) return b + 180;
  if (p.y > yy) return 360 - b;
  return b;
}

void initialise_font() {
  // The objects live for the whole run: flattening is a process-wide
  // service that any unit may call at any time.
  if (!echelle_courante) echelle_courante = new O_echelle;
  // Existing objects are kept on a second call, so pointers to them stay valid; the quality is
  // still reset below.
  if (!aspect_courant) aspect_courant = new o_aspect(Fin);
  if (!centre_courant) centre_courant = new o_centre(0, 0, 0, 0);
  if (!poly_courant) poly_courant = new o_poly;
  initialiseTabSpline();
  largeur_reference_police = 1438;
  hauteur_reference_police = 1438;
  aspect_courant->Create(Fin);
  decoupage_des_lignes = false;
}

namespace {
struct Demarrage {
  // Runs during static initialisation, after the variables above are set. A static object of
  // another unit may be built earlier and still find null pointers.
  Demarrage() { initialise_font(); }
} demarrage;
}  // namespace

void preparer_aplatissement(std::int32_t ox, std::int32_t oy) {
  poly_courant->debut();
  echelle_courante->deplace(ox, oy);
  // Also clears the three run flags, so a curve left pending by an earlier path is not continued.
  // The pen is not moved.
  echelle_courante->coef(1, 1, 1);
  base_italique = 0;
  etape_ellipse = 0;
  arc_en_attente = false;
  // A three-point circle left half read by the previous path (a lone
  // node) would otherwise pair with this path's first one: each
  // flattening of the same path would alternate between two outlines.
  echelle_courante->debut_cercle_3pt = 0;
}

void terminer_aplatissement() {
  // Call before reading the buffer: a pending B-spline still lacks its last two segments. Kinds
  // with no pending run add nothing.
  echelle_courante->termine_spline();
  echelle_courante->termine_Quadra_spline();
  echelle_courante->termine_Bezier();
}
