// The schematic symbol builders and their finishing step.

#include <cmath>  // cos, sin, nearbyint, sqrt
#include <cstring>
#include <initializer_list>
#include <numbers>  // std::numbers::pi

#include "model/de_compossant.h"
#include "framework/messages_prives.h"
#include "model/col_dessin.h"
#include "model/tforme_dessin.h"
#include "platform/win/win.h"  // PostMessageA, InvalidateRect

// Read each time a path is finished: while it is false, the path loses its effects before
// insertion. Set it before a builder runs, since paths already inserted are not revisited.
bool utiliser_les_effets_des_symboles = false;

// Builders hand over one path at a time, so a symbol of three paths passes here three times, and
// the frame search and the selection are redone after each. A null collection or path ends the
// call at once; a null window only skips the notification and the redraw.
void termine_insert_element_organigramme(HWND fenetre, Tcol_dessin* collection, Tforme_dessin* chemin) {
  if (collection == nullptr || chemin == nullptr) return;
  if (!utiliser_les_effets_des_symboles) {
    chemin->Desactiver_tous_les_effets(-1);
    chemin->calcul();
  }
  chemin->calcul();
  collection->insert(chemin);
  collection->cherche_le_cadre();
  collection->cherche_le_cadre_de_wforme(chemin);
  collection->select_dernier();
  // The message is queued rather than sent, so its handler runs from the message loop and not in
  // the middle of this call. The null rectangle marks the whole client area for repainting, and
  // FALSE leaves the background unerased.
  if (fenetre != nullptr) {
    PostMessageA(fenetre, WMP_SELECTION_CHANGER, 0, 0);
    InvalidateRect(fenetre, nullptr, FALSE);
  }
}

// Replaces the path's whole dimension record, so earlier settings in it are lost, and raises
// exactly one of debut and fin. Call it before the path is finished, because finishing computes
// and inserts the path. The size is a whole-number third: taille 100 gives 33, and 1 or 2 give 0.
void Ajoute_un_segment_flecher(Tforme_dessin* chemin, bool fleche_a_la_fin, std::int32_t taille) {
  if (chemin == nullptr) return;
  T_forme_cotation& c = chemin->cotation;
  c = T_forme_cotation{};
  c.debut = fleche_a_la_fin ? 0 : 1;
  c.fin = fleche_a_la_fin ? 1 : 0;
  c.bool_check_ferme = -1;
  c.bool_check_colore = -1;
  c.cota_taille = taille / 3;
  c.cota_angle = 16;
  c.cota_cote_position = 0;
  c.rec_echelle.numerateur = 1;
  c.rec_echelle.denominateur = 1;
  std::strcpy(c.rec_echelle.unite, ".");
  c.rec_echelle.nb_entier = 4;
  c.rec_echelle.nb_decimal_tronquer = 2;
  c.rec_echelle.nb_decimal_visible = 2;
  c.rec_echelle.logfont.lfHeight = 12;
  std::strcpy(c.rec_echelle.logfont.lfFaceName, "arial");
}

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Windows colour values with red in the lowest byte, then green, then blue: kOrange is 9 * 65536 +
// 156 * 256 + 251, so red 251, green 156, blue 9.
constexpr std::uint32_t kJaune = 65535, kRouge = 255, kRougeFonce = 128, kVert = 65280, kBleu = 16711680,
                        kCyan = 16776960, kOrange = 630011;

// To the nearest integer, halves to even (the default rounding mode).
std::int32_t rd(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Adds offsets that are already rounded, so a chain n1, n2, n3 carries the rounding of each leg
// with it.
TPoint operator+(TPoint a, TPoint b) { return TPoint{a.x + b.x, a.y + b.y}; }

// The vector of length s at angle a on the page, each component rounded.
TPoint V(double s, double a) { return TPoint{rd(s * std::cos(a)), -rd(s * std::sin(a))}; }

// The paths of one symbol, each finished as soon as it is made.
class Symbole {
 public:
  Symbole(HWND w, Tcol_dessin* c) : w_(w), c_(c) {}

  // A path at o through the offsets (from o) of straight lines.
  Tforme_dessin* lignes(TPoint o, std::initializer_list<TPoint> noeuds, bool ferme = false) {
    auto* p = new Tforme_dessin(o.x, o.y);
    // Each node counts from o, not from the node before: {5, 0}, {5, 5} at (10, 10) visits (15,
    // 10) and then (15, 15). That is why callers sum their legs into n1, n2 and so on.
    for (const TPoint& n : noeuds) p->elements->add_ligne(n.x, n.y);
    if (ferme) p->elements->add_poly();
    return p;
  }
  // A full circle of radius r about o.
  Tforme_dessin* cercle(TPoint o, std::int32_t r, bool ferme) {
    auto* p = new Tforme_dessin(o.x, o.y);
    p->elements->add_cercle(r);
    if (ferme) p->elements->add_poly();
    return p;
  }
  // The fill has to be set before the one-argument form runs, because that one computes the path
  // and inserts it.
  void fin(Tforme_dessin* p, std::uint32_t fond) {
    p->brush1.lbColor = fond;
    fin(p);
  }
  void fin(Tforme_dessin* p) { termine_insert_element_organigramme(w_, c_, p); }

 private:
  HWND w_;
  Tcol_dessin* c_;
};

// A lead or bar: one straight line.
void trait(Symbole& s, TPoint o, TPoint n) { s.fin(s.lignes(o, {n})); }

// A contact dot: a closed circle.
void point(Symbole& s, TPoint o, std::int32_t r) { s.fin(s.cercle(o, r, true)); }

}  // namespace

// The zigzag opens and closes with a leg of q and has four legs of 2q between, which brings it
// back onto the axis. With L = 80 and t = 0, q is 20 and the heights after the lead are 14 up, 14
// down, 14 up, 14 down, 14 up, then 0.
void Dessine_une_resitance_zigzag(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y, double t,
                                  bool variable) {
  Symbole s(w, c);
  const std::int32_t q = L / 4;
  const double h = 45 * kDeg;
  const TPoint n1 = V(L, t), n2 = n1 + V(q, t + h), n3 = n2 + V(2 * q, t - h), n4 = n3 + V(2 * q, t + h),
               n5 = n4 + V(2 * q, t - h), n6 = n5 + V(2 * q, t + h), n7 = n6 + V(q, t - h);
  s.fin(s.lignes({x, y}, {n1, n2, n3, n4, n5, n6, n7}));
  if (variable) {
    // The arrow stands across the body near its middle, with its head at the start, the end nearer
    // the zigzag. With L = 80 it starts 150 along and 20 off the axis, just clear of peaks 14
    // high, and runs 80 outwards.
    const double d = 2.0 * L - L / 8.0;
    auto* f = s.lignes(
        {x + rd(q * std::cos(t + std::numbers::pi / 2) + d * std::cos(t)), y - rd(q * std::sin(t + std::numbers::pi / 2) + d * std::sin(t))},
        {V(L, t + std::numbers::pi / 2)});
    Ajoute_un_segment_flecher(f, false, L);
    s.fin(f);
  }
  const double e = 3.0 * (L - q / 4.0);
  trait(s, {x + rd(e * std::cos(t)), y - rd(e * std::sin(t))}, V(L, t));
}

void Dessine_une_resitance_comme_un_bloc(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y,
                                         double t) {
  Symbole s(w, c);
  const TPoint p{x, y};
  trait(s, p, V(L, t));
  // The corners are offsets from the block's first corner, not from p. With L = 90 and t = 0 the
  // block covers 90 to 270 along and 30 on either side of the axis, and the last lead runs from
  // 270 to 360.
  const TPoint a = V(L, t), n1{2 * a.x, 2 * a.y}, n2 = n1 + V(2.0 * L / 3.0, t - std::numbers::pi / 2),
               n3 = n2 + V(2.0 * L, t + std::numbers::pi);
  s.fin(s.lignes(p + a + V(L / 3.0, t + std::numbers::pi / 2), {n1, n2, n3}, true), kOrange);
  trait(s, {x + rd(3.0 * L * std::cos(t)), y - rd(3.0 * L * std::sin(t))}, V(L, t));
}

namespace {
std::int32_t sinus_30(std::int32_t L) { return rd(L * std::sin(30 * kDeg)); }
}  // namespace

// Starts at the right edge of r and spans 3L. With L = 100 the blade rises from 100 along to a tip
// at 200 along and 50 up; inverse adds the upright that joins this tip to the second lead, which
// otherwise stays apart from it.
void Dessine_un_interrupteur_horizontalement(HWND w, Tcol_dessin* c, bool inverse, const TRect& r, std::int32_t L,
                                             std::int32_t yc) {
  Symbole s(w, c);
  const std::int32_t X = r.right, h = sinus_30(L);
  trait(s, {X, yc}, {L, 0});
  point(s, {X, yc}, L / 8);
  trait(s, {X + L, yc}, {L, -h});
  if (inverse) trait(s, {X + 2 * L, yc}, {0, -h});
  trait(s, {X + 2 * L, yc}, {L, 0});
}

// The same layout turned down the page from the bottom of r, with the blade leaning to the right.
void Dessine_un_interrupteur_verticalement(HWND w, Tcol_dessin* c, bool inverse, const TRect& r, std::int32_t L,
                                           std::int32_t xc) {
  Symbole s(w, c);
  const std::int32_t Y = r.bottom, h = sinus_30(L);
  trait(s, {xc, Y}, {0, L});
  point(s, {xc, Y}, L / 8);
  trait(s, {xc, Y + L}, {h, L});
  if (inverse) trait(s, {xc, Y + 2 * L}, {h, 0});
  trait(s, {xc, Y + 2 * L}, {0, L});
}

namespace {

// The push button across: `barre` is the bar's offset across the leads
// (negative above), the plunger rising from the bar's middle.
void bouton_horizontal(Symbole& s, std::int32_t x, std::int32_t y, std::int32_t L, std::int32_t barre) {
  trait(s, {x, y}, {L, 0});
  point(s, {x + L, y}, L / 8);
  point(s, {x + 2 * L, y}, L / 8);
  trait(s, {x + L, y + barre}, {L, 0});
  trait(s, {x + L + L / 2, y + barre}, {0, -(L / 2)});
  // The lead starts at the rim of the second dot and is shorter by the same L / 8, so the button
  // ends exactly at 3L: with L = 80 it runs from 170 to 240.
  trait(s, {x + 2 * L + L / 8, y}, {L - L / 8, 0});
}

// A positive barre puts the bar to the right of the leads, and the plunger runs right whatever the
// sign. With L = 80 and barre = -10 it therefore goes from 10 left of the leads to 30 right of
// them, passing between the dots.
void bouton_vertical(Symbole& s, std::int32_t x, std::int32_t y, std::int32_t L, std::int32_t barre) {
  trait(s, {x, y}, {0, L});
  point(s, {x, y + L}, L / 8);
  point(s, {x, y + 2 * L}, L / 8);
  trait(s, {x + barre, y + L}, {0, L});
  trait(s, {x + barre, y + L + L / 2}, {L / 2, 0});
  trait(s, {x, y + 2 * L + L / 8}, {0, L - L / 8});
}

}  // namespace

void Dessine_un_bouton_poussoir_horizontalement(HWND w, Tcol_dessin* c, bool appuye, std::int32_t x, std::int32_t L,
                                                std::int32_t y) {
  Symbole s(w, c);
  // The dots have radius L / 8, so a pressed bar at that offset just touches both of them, while a
  // released one stands L / 2 away. With L = 80 the offsets are -10 and -40.
  bouton_horizontal(s, x, y, L, -(appuye ? L / 8 : L / 2));
}

// Takes y before L and x last, the reverse of the horizontal form; all three are plain integers,
// so a swap would compile silently.
void Dessine_un_bouton_poussoir_verticalement(HWND w, Tcol_dessin* c, bool appuye, std::int32_t y, std::int32_t L,
                                              std::int32_t x) {
  Symbole s(w, c);
  bouton_vertical(s, x, y, L, appuye ? L / 8 : L / 2);
}

// The unnamed switch has no effect. The bar touches the dots from below, on the side away from the
// plunger's end.
void Dessine_un_bouton_poussoir_horizontalement_passant_au_repos(HWND w, Tcol_dessin* c, bool, const TRect& r,
                                                                 std::int32_t L, std::int32_t yc) {
  Symbole s(w, c);
  bouton_horizontal(s, r.right, yc, L, L / 8);
}

void Dessine_un_bouton_poussoir_verticalement_passant_au_repos(HWND w, Tcol_dessin* c, bool, const TRect& r,
                                                               std::int32_t L, std::int32_t xc) {
  Symbole s(w, c);
  bouton_vertical(s, xc, r.bottom, L, -(L / 8));
}

namespace {

// The lamp: its bulb centred at b, the cross through it.
void ampoule(Symbole& s, TPoint b, std::int32_t L) {
  // Each stroke of the cross is a diameter at 45 degrees, whose two components are L times the
  // square root of 2. With L = 100 the first goes from (71, -71) by (-141, 141) to (-70, 70) about
  // the centre.
  const std::int32_t d = rd(L * std::sqrt(2.0));
  s.fin(s.cercle(b, L, true), kJaune);
  trait(s, b + TPoint{rd(L * std::cos(45 * kDeg)), -rd(L * std::sin(45 * kDeg))}, {-d, d});
  trait(s, b + TPoint{rd(L * std::cos(135 * kDeg)), -rd(L * std::sin(135 * kDeg))}, {d, d});
}

}  // namespace

// The bulb's centre lies 2L along, so its rim meets the leads at L and 3L; changing the radius
// alone would detach them.
void Dessine_un_voyant_horizontalement(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L) {
  Symbole s(w, c);
  const std::int32_t X = r.right, Y = r.bottom;
  trait(s, {X, Y}, {L, 0});
  ampoule(s, {X + 2 * L, Y}, L);
  trait(s, {X + 3 * L, Y}, {L, 0});
}

void Dessine_un_voyant_verticalement(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L) {
  Symbole s(w, c);
  const std::int32_t X = r.right, Y = r.bottom;
  trait(s, {X, Y}, {0, L});
  ampoule(s, {X, Y + 2 * L}, L);
  trait(s, {X, Y + 3 * L}, {0, L});
}

namespace {

// A diode along the unit vector (ux, uy) from a: lead, triangle pointing
// along, the bar across at its tip, lead out.
void diode(Symbole& s, TPoint a, std::int32_t L, std::int32_t ux, std::int32_t uy) {
  // The direction across, on the triangle's base side.
  const std::int32_t vx = uy != 0 ? -1 : 0, vy = ux != 0 ? -1 : 0;
  // Exactly one of ux and uy must be 1 or -1 and the other 0. The side offset v is negative, so
  // the base always runs 2L in the positive direction. For (1, 0) the triangle has corners (L,
  // -L), (L, L) and its tip (2L, 0), where the bar crosses.
  const std::int32_t bx = vx == 0 ? 0 : 2 * L, by = vy == 0 ? 0 : 2 * L;  // the base, across
  trait(s, a, {ux * L, uy * L});
  s.fin(s.lignes(a + TPoint{ux * L + vx * L, uy * L + vy * L}, {{bx, by}, {ux * L - vx * L, uy * L - vy * L}, {0, 0}},
                 true),
        kRouge);
  auto* barre = s.lignes(a + TPoint{2 * ux * L + vx * L, 2 * uy * L + vy * L}, {{bx, by}});
  barre->couleur_pinceau = kRouge;
  s.fin(barre);
  trait(s, a + TPoint{2 * ux * L, 2 * uy * L}, {ux * L, uy * L});
}

}  // namespace

// The page's y grows downwards, so uy = -1 leads up from the top left corner of r. The other
// directions start from a bottom corner.
void Dessine_une_diode_vers_le_haut(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L) {
  Symbole s(w, c);
  diode(s, {r.left, r.top}, L, 0, -1);
}

void Dessine_une_diode_horizontalement_vers_la_droite(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L) {
  Symbole s(w, c);
  diode(s, {r.right, r.bottom}, L, 1, 0);
}

void Dessine_une_diode_horizontalement_vers_la_gauche(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L) {
  Symbole s(w, c);
  diode(s, {r.left, r.bottom}, L, -1, 0);
}

void Dessine_une_diode_vers_le_bas(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L) {
  Symbole s(w, c);
  diode(s, {r.right, r.bottom}, L, 0, 1);
}

void Dessine_un_eclair_electroluminescent(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L, double kx, double ky,
                                          double a) {
  Symbole s(w, c);
  // The angle a, in radians, turns the outline about its first point but not the shift by kx and
  // ky, which are multiples of L. With a = 0 and L = 100 the first nodes are (50, -87), (50, -37)
  // and (130, -176).
  const TPoint n1 = V(L, a + 60 * kDeg), n2 = n1 + V(L / 2.0, a + 270 * kDeg), n3 = n2 + V(1.6 * L, a + 60 * kDeg),
               n4 = n3 + V(2.0 * L, a + 247.5 * kDeg), n5 = n4 + V(0.5 * L, a + 112.5 * kDeg);
  s.fin(s.lignes({r.right + rd(L * kx), r.bottom + rd(L * ky)}, {n1, n2, n3, n4, n5}, true), kOrange);
}

void Dessine_un_transistor(HWND w, Tcol_dessin* c, bool pnp, const TRect& r, std::int32_t L) {
  Symbole s(w, c);
  // With L = 120 the base bar is 20 wide about X + 240 and cc is X + 310. Both slanted paths go 60
  // left from cc and meet on the axis at X + 250, the bar's right edge, so e, h and L / 6 must
  // change together.
  const std::int32_t X = r.right, Y = r.bottom, e = L / 12, h = L / 2, cc = X + 2 * L + h + e;
  trait(s, {X, Y}, {2 * L, 0});
  s.fin(s.cercle({X + 2 * L, Y}, L, false));
  const std::int32_t b = rd(1.6 * L);
  s.fin(s.lignes({X + 2 * L - e, Y - rd(0.8 * L)}, {{L / 6, 0}, {L / 6, b}, {0, b}}, true), pnp ? kBleu : kVert);
  trait(s, {cc, Y - L - h}, {0, h});
  auto* collecteur = s.lignes({cc, Y - L}, {{-h, 2 * h}});
  // For pnp the arrow sits on the upper path at the bar; otherwise it sits on the lower path at
  // its outer end.
  if (pnp) Ajoute_un_segment_flecher(collecteur, true, L);
  s.fin(collecteur);
  trait(s, {cc, Y + 2 * L - h}, {0, -h});
  auto* emetteur = s.lignes({cc, Y + 2 * L - 2 * h}, {{-h, -2 * h}});
  if (!pnp) Ajoute_un_segment_flecher(emetteur, false, L);
  s.fin(emetteur);
}

void Dessine_un_interrupteur_deux_etat(HWND w, Tcol_dessin* c, std::int32_t x, std::int32_t y, std::int32_t L,
                                       double t) {
  Symbole s(w, c);
  // These are page positions, whereas the blade below needs its end as an offset from ctr. With L
  // = 80 and t = 0, haut is 149 along and 40 up, and bas is its mirror image below.
  const TPoint p{x, y}, ctr = p + V(L, t), haut = ctr + V(L, t + 30 * kDeg), bas = ctr + V(L, t - 30 * kDeg);
  trait(s, p, V(L, t));
  s.fin(s.cercle(ctr, L / 8, true), kJaune);
  trait(s, haut, V(L, t));
  trait(s, bas, V(L, t));
  s.fin(s.cercle(haut, L / 8, true), kVert);
  s.fin(s.cercle(bas, L / 8, true), kBleu);
  auto* lame = s.lignes(ctr, {V(L, t + 30 * kDeg)});
  lame->couleur_pinceau = kRouge;
  lame->brush1.lbColor = kRouge;
  Ajoute_un_segment_flecher(lame, true, L);
  s.fin(lame);
}

void Dessine_un_condensateur_qui_peut_etre_polariser_ou_variable(HWND w, Tcol_dessin* c, bool polarise, bool variable,
                                                                 std::int32_t L, std::int32_t x, std::int32_t y,
                                                                 double t) {
  Symbole s(w, c);
  const double n = t + std::numbers::pi / 2, m = t - std::numbers::pi / 2;
  // The point `across` along the angle a and `along` along t from P.
  auto en = [&](double across, double a, double along) {
    return TPoint{x + rd(across * std::cos(a) + along * std::cos(t)),
                  y - rd(across * std::sin(a) + along * std::sin(t))};
  };
  trait(s, {x, y}, V(L, t));
  // Each pass draws one plate, L / 4 thick and 1.8L long. With L = 100 and t = 0 they cover 100 to
  // 125 and 200 to 225 along, from 100 above the axis to 80 below, and the last lead starts at
  // 225.
  for (const double k : {1.0 * L, 2.0 * L}) {
    const TPoint n1 = V(L / 4.0, t), n2 = n1 + V(1.8 * L, m), n3 = n2 + V(L / 4.0, t + std::numbers::pi), n4 = n3 + V(1.8 * L, n);
    s.fin(s.lignes(en(L, n, k), {n1, n2, n3, n4}, true), kRougeFonce);
  }
  if (polarise) {
    // The two strokes form a plus sign centred 2.75L along and L off the axis, beside the second
    // plate.
    trait(s, en(L, n, 2.5 * L), V(L / 2.0, t));
    trait(s, en(0.75 * L, n, 2.75 * L), V(L / 2.0, n));
  }
  if (variable) {
    auto* f = s.lignes(en(L, m, L / 2.0), {V(3.2 * L, t + 45 * kDeg)});
    Ajoute_un_segment_flecher(f, true, L);
    s.fin(f);
  }
  trait(s, en(0, t, 2.0 * L + L / 4.0), V(L, t));
}

void Dessine_une_Self(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y, double t,
                      bool sorties_laterales, bool noyau) {
  Symbole s(w, c);
  auto* p = new Tforme_dessin(x, y);
  TPoint q = V(L, sorties_laterales ? t + std::numbers::pi / 2 : t);
  p->elements->add_ligne(q.x, q.y);
  // Each pass goes out L, along L and back L, so q returns to the coil's base line one L further
  // on. With side leads that base line lies L away from (x, y), and the last line comes back by
  // the same amount.
  for (int i = 0; i < 3; ++i)
    for (const double a : {t + std::numbers::pi / 2, t, t - std::numbers::pi / 2}) {
      q = q + V(L, a);
      p->elements->add_Bezier(q.x, q.y);
    }
  q = q + V(L, sorties_laterales ? t + 3 * std::numbers::pi / 2 : t);
  p->elements->add_ligne(q.x, q.y);
  s.fin(p);
  // The core ignores t: it is two verticals 3L long. It fits a coil running down the page with
  // side leads, t = -pi / 2, whose base line is at x + L and whose arches bulge right.
  if (noyau) {
    trait(s, {x + rd(1.9 * L), y}, {0, 3 * L});
    trait(s, {x + rd(2.1 * L), y}, {0, 3 * L});
  }
}

void Dessine_un_haut_parleur(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y) {
  Symbole s(w, c);
  const std::int32_t y1 = y - L / 4;
  s.fin(s.lignes({x, y1}, {{L, 0}, {L, 2 * L}, {0, 2 * L}}, true));
  auto* cone = s.lignes({x + L, y1}, {{L, -L}, {L, 3 * L}, {0, 2 * L}});
  // The closing node is inserted by hand with the coordinates of the last corner, (0, 2L).
  cone->elements->insert(new polyNode(0, 2 * L));
  s.fin(cone, kCyan);
  // With L = 80 the body spans y - 20 to y + 140, so (x, y) and this lead at y + 120 each lie 20
  // inside an edge.
  trait(s, {x, y + (3 * L) / 2}, {-L, 0});
}

void Dessine_piezo_element(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y) {
  Symbole s(w, c);
  s.fin(s.cercle({x + L, y}, L, false));
  s.fin(s.cercle({x + L, y}, L / 6, false));
  // This stroke and the next cross at (x - 3L / 4, y - L / 2) as a plus sign; the single stroke on
  // the right is the minus.
  trait(s, {x - L, y - L / 2}, {L / 2, 0});
  trait(s, {x - L / 2 - L / 4, y - L / 4}, {0, -(L / 2)});
  trait(s, {x + 2 * L + L / 2, y - L / 2}, {L / 2, 0});
  trait(s, {x + 2 * L, y}, {2 * L, 0});
}

void Dessine_ampli_operationnel(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y) {
  Symbole s(w, c);
  // With L = 80 the triangle has its left side from y - 30 to y + 130 and its tip at (x + 139, y +
  // 50), where the last lead starts. The plus sign at y and the minus at y + 100 are each 30 from
  // a corner.
  const std::int32_t y0 = y - L / 4 - L / 8;
  const TPoint n1 = V(2.0 * L, -30 * kDeg), n2 = n1 + V(2.0 * L, 210 * kDeg);
  s.fin(s.lignes({x, y0}, {n1, n2}, true), kCyan);
  trait(s, {x + L / 6, y}, {L / 4, 0});
  trait(s, {x + L / 6 + L / 8, y - L / 8}, {0, L / 4});
  const std::int32_t y2 = y + 2 * L - rd(0.75 * L);
  trait(s, {x + L / 6, y2}, {L / 4, 0});
  trait(s, {x, y2}, {-L, 0});
  trait(s, {x + rd(2.0 * L * std::cos(-30 * kDeg)), y - rd(2.0 * L * std::sin(-30 * kDeg) + L / 4 + L / 8)}, {L, 0});
}
