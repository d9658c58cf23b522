// Annotations derived from a path's nodes: dimension lines with their end
// pictures, ticks, length texts, frames and tolerances; angle marks at the
// vertices; guides of the drawing window through the nodes; graduations
// along the segments; the node points as a plain table.

#include "foundation/entier_borne.h"  // borne32
#include "model/font_ob2_cotation.h"

#include <algorithm>  // clamp
#include <cmath>    // cos, sin, trunc, modf
#include <cstdint>  // INT32_MIN, INT32_MAX
#include <numbers>  // pi
#include <cstring>    // strnlen
#include <strings.h>  // strcasecmp

#include "model/graduations_state.h"  // couleurs_de_graduation
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/relation.h"        // coefficient_calibrer
#include "foundation/utile.h"           // angle_radian, angle_degree, millieu, distance
#include "foundation/wutil.h"           // Real_to_pchar_format, Remplace_pt_decimale_pt_window
#include "framework/help_pages.h"       // setcursor_wait
#include "framework/wbase.h"            // WMP_CREATE_GUIDE, WMP_CREATE_ANGLE_GUIDE
#include "model/aplatissement.h"        // poly_courant
#include "model/calque.h"               // TCalque
#include "model/font_ob2.h"             // elementlist
#include "model/font_ob2_bouts.h"       // the line-end pictures
#include "model/o_cote_pt.h"            // o_cote_pt
#include "model/o_listtabpt.h"          // o_listtabpt
#include "model/tool_defaults.h"        // T_forme_cotation
#include "platform/vcl/sysutils.h"      // TrimLeft
#include "platform/win/win.h"           // SendMessageA, SetCursor
#include "model/disque_window_base_globals.h"  // fenetre_dessin_courante
#include "framework/status_line.h"          // Show_a_message
#include "model/view_mapping.h"              // my_lptodp, zoom_courant, Etat_du_mapping

namespace {



// A coordinate moved by a distance: a drawing read from a file may put its
// points at the ends of the coordinate range, where the sum would wrap.
std::int32_t plus(std::int32_t a, double d) {
  // The step is limited before the addition, so the 64-bit sum cannot overflow: 2147483000 plus
  // 1000 gives 2147484000, which borne32 then has to bring back into 32 bits.
  const std::int64_t pas = std::clamp<std::int64_t>(pas_round(d), INT32_MIN * 2LL, INT32_MAX * 2LL);
  return borne32(a + pas);
}
// Used for y, where going up on screen means a smaller value.
std::int32_t moins(std::int32_t a, double d) { return plus(a, -d); }

// Node kind codes that change the directions at a segment's ends.
constexpr std::int32_t kPoly = 2, kQuarte = 8, kQuarti = 9;
bool connecteur_horizontal(std::int32_t code) { return code == 19 || code == 21; }
bool connecteur_vertical(std::int32_t code) { return code == 20 || code == kCode_connectVertiObliqueNode; }
// A null node counts as not closing, which lets Indiquer_les_angles test the node after the last
// one.
bool est_ferme(const TestNode* n) { return n && n->kind().code == kPoly; }

std::string formate(double v, std::int32_t width, std::int32_t decimals) {
  char buffer[160];
  // Width and decimals come from settings, hence the limits before the fixed buffer is filled.
  return Real_to_pchar_format(v, buffer, std::max(0, std::min(width, 100)), std::max(0, std::min(decimals, 40)));
}

TPoint en_absolu(const TestNode* n, std::int32_t x, std::int32_t y) {
  // Nodes are stored relative to the path's origin (x, y).
  return TPoint{borne32(std::int64_t(x) + n->x), borne32(std::int64_t(y) + n->y)};
}

// The dimension being built: the settings, the list and the colours.
class Cotateur {
 public:
  Cotateur(o_listtabpt& list, const T_forme_cotation& cot, std::uint32_t ligne, std::uint32_t texte, bool dessous)
      : list_(list), c_(cot), ligne_(ligne), texte_(texte), dessous_(dessous) {
    // c_ is a private copy, so this correction does not reach the caller's settings.
    if (c_.rec_echelle.denominateur == 0) c_.rec_echelle.denominateur = 1;
  }

  // Handles one segment from A to B: start picture, length text, end picture. n is the node at B,
  // or null when Cotation only wants a last mark at A.
  void generer_fleche(TPoint A, TPoint B, const TestNode* n, bool premier, bool dernier);

 private:
  // P is the end being drawn; A and B serve only the double arrow, which spans the whole segment.
  void une_fleche(std::int32_t code, bool debut, TPoint P, double direction, TPoint A, TPoint B);
  // theta must be the direction before it is turned for the end picture.
  void le_texte(TPoint A, TPoint B, double theta);

  // Held by reference, so the list must outlive this object.
  o_listtabpt& list_;
  T_forme_cotation c_;
  std::uint32_t ligne_, texte_;
  // Passed on for the end pictures only; ticks, frames and texts are added without it.
  bool dessous_;
};

void Cotateur::generer_fleche(TPoint A, TPoint B, const TestNode* n, bool premier, bool dernier) {
  // phi is the direction at A. theta first orients the text and is then adapted for the picture at
  // B.
  double theta = angle_radian_2pt(A, B), phi = theta;
  const std::int32_t code = n ? n->kind().code : -1;
  // A connector leaves A along an axis, whatever the slope of the chord. In the vertical case a
  // larger y is lower on screen, hence 3 pi / 2 for going down.
  if (connecteur_horizontal(code)) phi = B.x > A.x ? 0 : std::numbers::pi;
  if (connecteur_vertical(code)) phi = B.y > A.y ? 3 * std::numbers::pi / 2 : std::numbers::pi / 2;
  // A quarter arc needs the tangent at its ends instead of the chord. With equal heights there is
  // no arc to follow and the chord's angle stays.
  if ((code == kQuarte || code == kQuarti) && A.y != B.y) {
    const double dx = std::abs(double(B.x) - A.x), dy = std::abs(double(B.y) - A.y);
    // The point at deg degrees on the ellipse centred on (ox, oy) with half axes dx and dy. The
    // tangent at an end is approximated by aiming at the point 20 degrees further along the arc.
    auto W = [dx, dy](double deg, std::int32_t ox, std::int32_t oy) {
      const double a = deg * std::numbers::pi / 180;
      return TPoint{plus(ox, std::cos(a) * dx), moins(oy, std::sin(a) * dy)};
    };
    if (A.y < B.y && A.x < B.x) {
      // For A = (0, 0) and B = (100, 100) the centre is (0, 100). B aims at (94, 66), about 100
      // degrees, so theta is 10; A aims at (34, 6), so phi is about 350.
      theta = angle_radian_2pt(B, W(20, A.x, B.y)) - std::numbers::pi / 2;
      phi = angle_radian_2pt(A, W(70, A.x, B.y));
    } else if (A.y < B.y) {
      theta = angle_radian_2pt(B, W(290, B.x, A.y)) - std::numbers::pi / 2;
      phi = angle_radian_2pt(A, W(340, B.x, A.y));
    } else if (A.x < B.x) {
      theta = angle_radian_2pt(B, W(110, B.x, A.y)) - std::numbers::pi / 2;
      phi = angle_radian_2pt(A, W(160, B.x, A.y));
    } else {
      // Adding three quarters of a turn gives the same direction as taking off a quarter in the
      // other branches.
      theta = angle_radian_2pt(B, W(200, A.x, B.y)) + 3 * std::numbers::pi / 2;
      phi = angle_radian_2pt(A, W(250, A.x, B.y));
    }
    if (code == kQuarti) theta -= std::numbers::pi / 2;
  }
  if (!n) theta += std::numbers::pi;
  // Turning theta by pi moves the text to the other side of the line; le_texte turns the letters
  // back.
  if (c_.bool_check_inverse) theta += std::numbers::pi;

  // Code 11 draws a whole double arrow between A and B, so it is left to the end side.
  if ((premier || c_.bool_check_multiligne) && c_.debut != 11)
    une_fleche(c_.debut, true, A, phi + (c_.bool_check_inverse ? std::numbers::pi : 0), A, B);

  // The text must come before theta is changed below. Without a node there is no text, so the
  // closing call from Cotation does not repeat a length.
  if (c_.bool_check_cote && n) le_texte(A, B, theta);

  // For connectors the end direction points from B back towards A. On a straight segment codes 1
  // and 6 get the same half turn, while the other pictures keep the direction from A to B.
  if (connecteur_horizontal(code)) theta = B.x >= A.x ? std::numbers::pi : 0;
  else if (connecteur_vertical(code)) theta = B.y >= A.y ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  else if (code == kQuarte) theta += std::numbers::pi / 2;
  else if (code == kQuarti) theta -= std::numbers::pi / 2;
  else if (n && (c_.fin == 1 || c_.fin == 6)) theta += std::numbers::pi;

  // Codes 2 to 5 are the circle, triangle, diamond and square. When both ends use the same one on
  // a multiple line, the end mark would fall on the start mark of the next segment, so it is
  // dropped; Cotation adds the one missing at the last node.
  const bool meme_marque = c_.bool_check_multiligne && c_.fin == c_.debut && c_.fin >= 2 && c_.fin <= 5;
  if (!meme_marque && (dernier || c_.bool_check_multiligne)) une_fleche(c_.fin, false, B, theta, A, B);
}

void Cotateur::le_texte(TPoint A, TPoint B, double theta) {
  const std::int32_t pos = c_.cota_cote_position;
  // The text sits pos away from the middle, at right angles to the line: from (0, 0) to (1000, 0)
  // with pos = 100 it is at (500, -100), above the line.
  const TPoint T{plus(millieu(A.x, B.x), std::sin(theta) * -pos), plus(millieu(A.y, B.y), std::cos(theta) * -pos)};
  // Takes back the half turn added for the inverse setting, so that only the position changes side
  // and not the reading direction.
  const double alpha = c_.bool_check_inverse ? theta - std::numbers::pi : theta;
  const std::string texte = texte_de_la_cotation(distance(A.x, A.y, B.x, B.y), A, B, c_);
  const bool batons = c_.bool_utiliser_les_caractere_baton;
  auto* cote = o_cote_pt::Create(texte.c_str(), T, alpha, &c_.rec_echelle.logfont, batons);
  cote->colored = texte_;
  const trec_tolerance& tol = c_.rec_tolerance;

  SIZE ext{0, 0};
  cote->mesurer_le_texte(texte, ext);
  double cx = ext.cx, cy = ext.cy;
  if (tol.check_encadrer) {
    T2DPOINT f[5];
    if (alpha != 0) {
      // The rotated frame is centred on T, twice the measured width and once the height: a text of
      // 200 by 80 gets 400 by 80. The corners follow each other from the lower left of the text.
      f[0] = {plus(T.x, cx * std::cos(alpha + std::numbers::pi) + cy / 2 * std::cos(alpha - std::numbers::pi / 2)),
              moins(T.y, cx * std::sin(alpha + std::numbers::pi) + cy / 2 * std::sin(alpha - std::numbers::pi / 2))};
      f[1] = {plus(f[0].x, 2 * cx * std::cos(alpha)), moins(f[0].y, 2 * cx * std::sin(alpha))};
      f[2] = {plus(f[1].x, cy * std::cos(alpha + std::numbers::pi / 2)), moins(f[1].y, cy * std::sin(alpha + std::numbers::pi / 2))};
      f[3] = {plus(f[2].x, 2 * cx * std::cos(alpha + std::numbers::pi)), moins(f[2].y, 2 * cx * std::sin(alpha + std::numbers::pi))};
    } else {
      // The upright frame is 1.5 times the text in both directions, 300 by 120 for 200 by 80. The
      // enlarged size stays in cx and cy, so the tolerances below are also placed from it.
      cx = rnd(1.5 * cx);
      cy = rnd(1.5 * cy);
      const std::int32_t h = std::int32_t(cx) / 2, v = std::int32_t(cy) / 2;
      f[0] = {T.x - h, T.y + v};
      // The right edge is the left edge plus the full width, so an odd width loses nothing to the
      // halving: 301 spans -150 to +151.
      f[1] = {T.x - h + std::int32_t(cx), T.y + v};
      f[2] = {T.x - h + std::int32_t(cx), T.y + v - std::int32_t(cy)};
      f[3] = {T.x - h, T.y + v - std::int32_t(cy)};
    }
    f[4] = f[0];
    // The single contour has five points, the last repeating the first.
    const std::int32_t un = 5;
    list_.ajoute(5, tol.check_colorier_le_cadre ? 1 : 0, f, &un);
  }
  // Nothing here deletes cote, and it is measured again below, so the list must keep it alive.
  list_.insert(cote);
  if (!tol.check_plus && !tol.check_moins) return;
  // A rotated text uses the plain measured size for its tolerances, even when framed.
  if (alpha != 0) {
    SIZE e{0, 0};
    cote->mesurer_le_texte(texte, e);
    cx = e.cx;
    cy = e.cy;
  }
  // The direction that is up for the text; the tolerances are stacked along it.
  const double beta = alpha + std::numbers::pi / 2;
  auto tolerance = [&](const char* t, double rang) {
    TPoint p;
    // With an unframed text of 200 by 80, plus (rank 2) goes to T.x + 200, T.y - 160 and minus
    // (rank 1) to T.x + 200, T.y - 80.
    if (alpha == 0)
      p = {T.x + std::int32_t(cx), T.y - std::int32_t(rang * cy)};
    else
      p = {plus(T.x, cx * std::cos(alpha) + rang * cy * std::cos(beta)),
           moins(T.y, cx * std::sin(alpha) + rang * cy * std::sin(beta))};
    auto* o = o_cote_pt::Create(t, p, alpha, &c_.rec_echelle.logfont, batons);
    o->colored = texte_;
    list_.insert(o);
  };
  if (tol.check_plus) tolerance(tol.plus, 2);
  if (tol.check_moins) tolerance(tol.moins, 1);
}

void Cotateur::une_fleche(std::int32_t code, bool debut, TPoint P, double dir, TPoint A, TPoint B) {
  // Code 0 suppresses the tick as well as the picture.
  if (code == 0) return;
  std::int32_t size = c_.cota_taille;
  // For codes 1 and 6 the size is the length of a barb. The other generators measure from the
  // centre or anchor, so they get half: 100 gives a circle of radius 50.
  if (code != 1 && code != 6) size /= 2;
  if (c_.bool_check_Taquet) {
    // Takes off the half turn that generer_fleche gave to end pictures 1 and 6, so that ticks at
    // both ends are measured from the direction of the line.
    const double psi = dir - ((!debut && (c_.fin == 1 || c_.fin == 6)) ? std::numbers::pi : 0);
    // A setting of 90 means a tick square to the line: with psi = 0 it runs from L1 above P to L2
    // below it.
    const double c = ((debut ? c_.angle_un_des_taquets : c_.angle_dos_des_taquets) - 90.0) * std::numbers::pi / 180;
    const double L1 = debut ? c_.cota_taquet_superieur : c_.cota_taquet_sup_double;
    const double L2 = debut ? c_.cota_taquet_inferieur : c_.cota_taquet_inf_double;
    const T2DPOINT t[2] = {{plus(P.x, std::sin(std::numbers::pi + psi + c) * L1), plus(P.y, std::cos(std::numbers::pi + psi + c) * L1)},
                           {plus(P.x, std::sin(psi + c) * L2), plus(P.y, std::cos(psi + c) * L2)}};
    // An open polyline needs no contour counts, hence the null.
    list_.ajoute(2, 0, t, nullptr);
  }
  const double ouverture = c_.cota_angle * std::numbers::pi / 180;
  const bool ferme = c_.bool_check_ferme, colore = c_.bool_check_colore;
  switch (code) {
    case 2: genere_dessin_cercle(P, size, false); break;
    case 3: genere_dessin_triangle(P, size, dir); break;
    case 4: genere_dessin_losange(P, size, dir); break;
    case 5: genere_dessin_carre(P, size, dir); break;
    case 6: genere_dessin_plume(P, size, dir, ouverture, ferme, colore); break;
    case 7: genere_dessin_femelle(P, size, dir, debut); break;
    case 8: genere_dessin_male(P, size, dir, debut); break;
    // The earth symbol has already added its three bars; going on would add the last one again
    // from the buffer.
    case 9: genere_dessin_terre(list_, P, size, dir, debut); return;
    case 10: genere_dessin_rateau(P, size, dir, debut); break;
    case 11:
      // When a length text is shown the arrow is split to leave room for it, and the gap grows
      // with the font height. The first half goes straight to the list; the second is added below
      // like any other picture.
      genere_dessin_special(list_, A, B, size, dir, ouverture, c_.bool_check_cote, c_.rec_echelle.logfont.lfHeight,
                            ligne_, dessous_);
      break;
    case 12:
    case 16: genere_dessin_barre_incliner(P, size, dir); break;
    case 15: genere_dessin_orthogonal(P, size, dir); break;
    default: genere_dessin_fleche(P, size, dir, ouverture, ferme, colore, c_.bool_check_incurver); break;
  }
  o_poly& b = *poly_courant;
  if (colore) {
    // A filled picture becomes one closed contour of all its points. Otherwise the counts stay as
    // the generator left them.
    b.nw = 1;
    b.tabw[0] = b.Npt;
  }
  list_.ajoute_like_cota(std::uint16_t(b.Npt), std::uint16_t(b.nw), b.tab, b.tabw, ligne_, dessous_);
}

// One angle mark at V between the directions a1 and a2 (whole degrees).
void Ajouter_au_tableau_l_indication_de_cette_angle(o_listtabpt& list, TPoint V, std::int32_t a1, std::int32_t a2,
                                                     double R, double s, const LOGFONTA& logfont, bool degre,
                                                     bool grade, std::uint32_t couleur, std::uint32_t couleur_texte) {
  // The plain difference, not folded below 180: 30 and 300 give 270.
  std::int32_t sweep = std::abs(a1 - a2);
  if (a2 == 0) {
    a2 = 360;
    sweep = std::min(sweep, std::abs(360 - a1));
  }
  const std::int32_t start = a1 < a2 ? a1 : a2;
  auto sur_l_arc = [&](double deg) {
    const double r = deg * std::numbers::pi / 180;
    return T2DPOINT{plus(V.x, std::cos(r) * R), moins(V.y, std::sin(r) * R)};
  };
  // One arc point for about ten degrees; a sweep under 5 degrees gets no arc.
  const std::int32_t m = rnd(sweep / 10.0);
  if (m > 0) {
    auto* arc = new o_tabpt(m, 0);
    std::int32_t k = 0;
    // Takes the multiples of ten in the sweep, and the last slot is then set to the exact end.
    // From 32 with a sweep of 47, m is 5: 40, 50, 60, 70 and finally 79. A sweep holds at least m
    // - 1 multiples of ten, so no slot is left unset.
    for (std::int32_t f = start; f <= start + sweep && k < m; ++f)
      if (f % 10 == 0) arc->tab[k++] = sur_l_arc(f);
    arc->tab[m - 1] = sur_l_arc(start + sweep);
    // Must follow the filling of tab, since the extent depends on the points.
    arc->get_dimension_exterieur(arc->rect);
    list.insert(arc);
  }
  for (std::int32_t a : {a1, a2}) {
    auto* tete = new o_tabpt_coter(3, 1, couleur);
    const T2DPOINT tip = sur_l_arc(a);
    tete->tab[0] = tip;
    for (int j = 0; j < 2; ++j) {
      // The head's other two corners lie R/3 from the tip, s degrees to either side of the arc's
      // tangent; s is in degrees like a.
      const double b = (a - 90 + (j == 0 ? -s : s)) * std::numbers::pi / 180;
      tete->tab[j + 1] = {plus(tip.x, std::cos(b) * R / 3), moins(tip.y, std::sin(b) * R / 3)};
    }
    tete->get_dimension_exterieur(tete->rect);
    list.insert(tete);
  }
  std::string texte;
  // Degrees win when both flags are set; with neither, the angle is written as a part of pi.
  if (degre) {
    texte = formate(sweep, 2, 1) + "\u00b0";
  } else if (grade) {
    texte = formate(sweep * 100 / 90, 2, 1) + " Gr";
  } else if (sweep == 0) {
    texte = "0";
  } else if (std::abs(sweep - 15) < 5) {
    // The margin is strict, so 11 to 19 degrees read as Pi/12, and 30 and 60 get the same
    // tolerance. 45, 90 and the larger names need an exact match: 50 falls through to about 0.87
    // radians.
    texte = "Pi/12";
  } else if (std::abs(sweep - 30) < 5) {
    texte = "Pi/6";
  } else if (sweep == 45) {
    texte = "Pi/4";
  } else if (std::abs(sweep - 60) < 5) {
    texte = "Pi/3";
  } else if (sweep == 90) {
    texte = "Pi/2";
  } else if (sweep == 180) {
    texte = "Pi";
  } else if (sweep == 270) {
    texte = "3xPi/2";
  } else if (sweep == 360) {
    texte = "2.Pi";
  } else {
    texte = formate(sweep * std::numbers::pi / 180, 2, 2);
  }
  auto* cote = o_cote_pt::Create(texte.c_str(), V, 0.0, &logfont, false);
  cote->colored = couleur_texte;
  list.insert(cote);
}

void guide_angulaire(HWND window, TPoint p, double angle) {
  // The angle travels in tenths of a degree, so pi/4 is sent as 450, and the position as two
  // 16-bit halves.
  SendMessageA(window, WMP_CREATE_ANGLE_GUIDE, WPARAM(rnd(angle * 180 / std::numbers::pi * 10)),
               LPARAM(MAKELONG(std::uint16_t(p.x), std::uint16_t(p.y))));
}

}  // namespace

std::string texte_de_la_cotation(double d, TPoint A, TPoint B, const T_forme_cotation& cot) {
  const trec_echelle& e = cot.rec_echelle;
  // Checked here too, because this function can be called with settings that did not pass through
  // Cotateur.
  const double denominateur = e.denominateur == 0 ? 1 : e.denominateur;
  const double k = e.numerateur / denominateur;
  // The unit is a fixed array that may be full, without a terminating zero.
  const std::string unite(e.unite, strnlen(e.unite, sizeof e.unite));
  auto est = [&unite](const char* u) { return strcasecmp(unite.c_str(), u) == 0; };
  const std::int32_t w = e.nb_entier, n = e.nb_decimal_tronquer;
  if (est("' \"")) {
    const double v = d * k * 254 / 1440;
    // Splits the value into twelves and a remainder: 30 becomes 2 ' 6 ". A zero part is left out,
    // except that a total of zero still prints 0.
    const double pieds = std::trunc(v / 12);
    const double reste = v - 12 * pieds;
    std::string t = pieds != 0 ? std::to_string(std::int64_t(pieds)) + " '" : "";
    if (reste != 0) t += " " + TrimLeft(formate(reste, w, n)) + " \"";
    if (pieds == 0 && reste == 0) t = "0 \"";
    return t;
  }
  if (est("Twips") || est("Pixel")) {
    // These two units show the length as drawn, without the scale.
    std::int64_t longueur = pas_round(d);
    if (est("Pixel")) {
      // Converting both ends and subtracting cancels the origin of the window's mapping.
      TPoint p[2] = {{0, 0}, {std::int32_t(longueur), 0}};
      my_lptodp(fenetre_dessin_courante, p, 2);
      longueur = p[1].x - p[0].x;
    }
    // The remainder comes after the rounding, so 359.7 shows as 0 and not 360.
    const std::int64_t alpha = pas_round(angle_degree_2pt(A, B)) % 360;
    return std::to_string(longueur) + " " + unite + " alpha=" + std::to_string(alpha) + "\u00b0";
  }
  if (est("Pouce")) {
    const double v = d * k * 254 / 1440;
    double entier = 0;
    const double frac = std::modf(v, &entier);
    std::string t;
    // The quarters are exact in binary, so comparing with == is sound: 2.5 gives 2 ½. Other values
    // are printed as decimals.
    if (frac == 0.5 || frac == 0.25 || frac == 0.75)
      t = std::to_string(std::int64_t(entier)) + " " + (frac == 0.5 ? "\u00bd" : frac == 0.25 ? "\u00bc" : "\u00be");
    else
      t = formate(v, w, n);
    return TrimLeft(t) + " " + unite;
  }
  if (cot.bool_selon_lecran) {
    // 1440 twips make an inch of 25.4 mm; the drawing's scale is deliberately not applied in this
    // mode.
    double v = d / 1440 * 25.4;
    // A print in preparation measures the paper, not the screen.
    if (Etat_du_mapping != 0 && coefficient_calibrer != 0) v = v * zoom_courant / coefficient_calibrer;
    std::string t = formate(v, w, n);
    if (!unite.empty()) t += " mm exact";
    return t;
  }
  // Millimetres after scaling: 1440 twips at 2 to 1 give 50.8.
  const double v = d * e.numerateur * 25.4 / 1440 / denominateur;
  std::string t = TrimLeft(formate(v, w, n));
  // Pads with zeros that show no real precision: one computed and three visible decimals turn 50.8
  // into 50.800. With no computed decimal the separator is missing from the text and must be added
  // first.
  if (n < e.nb_decimal_visible) {
    if (n == 0) {
      char sep[4] = ".";
      Remplace_pt_decimale_pt_window(sep);
      t += sep;
    }
    t += std::string(std::size_t(e.nb_decimal_visible - n), '0');
  }
  if (!unite.empty()) t += " " + unite;
  return t;
}

void elementlist::Cotation(std::int32_t x, std::int32_t y, o_listtabpt* list, const T_forme_cotation& cotation,
                           std::uint32_t couleur_ligne, std::uint32_t couleur_texte, bool dessous) const {
  // The picture generators write to the shared buffer without checking it, so it must exist before
  // the walk starts.
  if (!list || !poly_courant || !poly_courant->tab) return;
  Cotateur cot(*list, cotation, couleur_ligne, couleur_texte, dessous);
  std::int32_t c = 0;
  TPoint precedent{}, avant{};
  const std::int32_t total = count();
  // One node of the walk: the first only sets the previous point; a closing
  // node neither draws nor counts.
  auto for_cotation = [&](const TestNode* n) {
    if (c == 0) {
      precedent = en_absolu(n, x, y);
      c = 1;
      return;
    }
    if (est_ferme(n)) return;
    const TPoint cur = en_absolu(n, x, y);
    // c is the number of points taken so far. In an open path of three nodes, the second node has
    // c = 1 and is the first segment; the third has c = 2, so total equals c + 1 and it is the
    // last.
    cot.generer_fleche(precedent, cur, n, c == 1, total == c + 1);
    // Keeps the start of the latest segment, which the closing call needs for its direction.
    avant = precedent;
    precedent = cur;
    ++c;
  };
  for (std::int32_t i = 0; i < total; ++i)
    if (const TestNode* n = noeud(i)) for_cotation(n);
  const std::int32_t d = cotation.debut;
  // Each segment marked only its start, so the last node still lacks its mark. Going back from it
  // as A draws just that start picture. c > 1 guarantees that a segment exists.
  if (cotation.bool_check_multiligne && d != 1 && d == cotation.fin && d >= 2 && d <= 5 && c > 1)
    cot.generer_fleche(precedent, avant, nullptr, false, false);
}

void elementlist::Indiquer_les_angles(std::int32_t x, std::int32_t y, o_listtabpt* list, double distance_,
                                      double angle_des_fleches, const LOGFONTA& logfont, bool degre, bool grade,
                                      std::uint32_t couleur_cotation, std::uint32_t couleur_des_textes) const {
  if (!list) return;
  const std::int32_t total = count();
  // Dereferences the node, so the index must be that of an existing one.
  auto P = [&](std::int32_t i) { return en_absolu(noeud(i), x, y); };
  auto direction = [](TPoint from, TPoint to) { return std::int32_t(pas_round(angle_degree_2pt(from, to))); };
  auto marque = [&](TPoint V, TPoint vers1, TPoint vers2) {
    Ajouter_au_tableau_l_indication_de_cette_angle(*list, V, direction(V, vers1), direction(V, vers2), distance_,
                                                   angle_des_fleches, logfont, degre, grade, couleur_cotation,
                                                   couleur_des_textes);
  };
  bool ferme = false;
  for (std::int32_t i = 1; i < total; ++i) {
    const TestNode *prev = noeud(i - 1), *v = noeud(i), *next = noeud(i + 1);
    // The vertex just before a closing node is not marked in the loop, because its next neighbour
    // is the first node; it is handled at the end.
    if (est_ferme(next)) ferme = true;
    if (prev && v && next && !est_ferme(next)) marque(P(i), P(i - 1), P(i + 1));
  }
  if (total < 3) return;
  if (!ferme) {
    // An open path whose ends meet still has an angle there, between its second and its last but
    // one node.
    if (noeud(total - 1)->x == noeud(0)->x && noeud(total - 1)->y == noeud(0)->y) marque(P(0), P(total - 2), P(1));
    return;
  }
  const TestNode* avant_dernier = noeud(total - 2);
  // A last vertex at the path's origin is taken as a repeat of the start, so the neighbour before
  // it is used.
  const bool a_zero = avant_dernier->x == 0 && avant_dernier->y == 0;
  marque(P(0), P(a_zero ? total - 3 : total - 2), P(1));
  // Marks the last real vertex unless it lies on the first. For a triangle of nodes 0, 1, 2 and a
  // closing node 3, the loop marks 1, the call above marks 0 and this one marks 2.
  if (total >= 4 && !(avant_dernier->x == noeud(0)->x && avant_dernier->y == noeud(0)->y))
    marque(P(total - 2), P(0), P(total - 3));
}

void elementlist::Creer_Guide_orthogonaux(std::int32_t x, std::int32_t y) const {
  const TestNode *n0 = noeud(0), *n1 = noeud(1);
  if (!n0 || !n1 || !fenetre_dessin_courante) return;
  const TPoint p0 = en_absolu(n0, x, y), p1 = en_absolu(n1, x, y);
  // Both guides are square to the first segment, one through each of its ends.
  const double a = angle_radian_2pt(p0, p1) + std::numbers::pi / 2;
  guide_angulaire(fenetre_dessin_courante, p0, a);
  guide_angulaire(fenetre_dessin_courante, p1, a);
}

void elementlist::Creer_Guide_sur_object(HWND window, std::int32_t x, std::int32_t y, type_mode_guide mode) const {
  HCURSOR avant_curseur = setcursor_wait();
  std::int32_t guides = 0;
  const TestNode *precedent = nullptr, *avant = nullptr;
  // Closing nodes are skipped and do not become the previous node either.
  auto for_Creer_Guide = [&](const TestNode* n) {
    if (est_ferme(n)) return;
    TPoint pt = en_absolu(n, x, y);
    auto guide = [&](WPARAM kind, std::int32_t counted) {
      // SendMessageA returns only once the message is handled, so passing the address of a local
      // point works; a posted message would outlive it.
      SendMessageA(window, WMP_CREATE_GUIDE, kind, LPARAM(&pt));
      guides += counted;
    };
    switch (mode) {
      // One message here counts as two guides in the final total.
      case tdm_guide_point_ctrl: guide(2, 2); break;
      case tdm_guide_point_ctrl_hori: guide(7, 1); break;
      case tdm_guide_point_ctrl_verti: guide(6, 1); break;
      case tdm_guide_point_ctrl_mini: guide(5, 1); break;
      case tdm_guide_point_ctrl_non_ortho_parrallele:
      case tdm_guide_point_ctrl_non_ortho_perpendiculaire:
        // The first node has no segment behind it and gets no guide.
        if (precedent) {
          const double a = angle_radian_2pt(en_absolu(precedent, x, y), pt);
          guide_angulaire(window, pt, mode == tdm_guide_point_ctrl_non_ortho_parrallele ? a : a + std::numbers::pi / 2);
          ++guides;
        }
        break;
      case tdm_guide_point_ctrl_non_ortho_bissectrice:
        if (precedent && avant) {
          const TPoint q = en_absolu(precedent, x, y);
          // The guide passes through the middle node q of the last three. Half the sum of the two
          // directions may be off by pi, which is still the same line: 10 and 350 degrees give 180
          // instead of 0.
          const double a = (angle_radian_2pt(q, pt) + angle_radian_2pt(q, en_absolu(avant, x, y))) / 2;
          guide_angulaire(window, q, a);
          ++guides;
        }
        break;
      case tdm_guide_deux_a_deux:
        if (avant) {
          TPoint m{};
          // Joins nodes two apart, such as 0 and 2. The middle is computed relative to the path
          // and moved by (x, y) when sent.
          millieu_2pt(TPoint{avant->x, avant->y}, TPoint{n->x, n->y}, &m);
          guide_angulaire(window, TPoint{x + m.x, y + m.y}, angle_radian_2pt(m, TPoint{n->x, n->y}));
          ++guides;
        }
        break;
      default: break;
    }
    // avant must be taken before precedent is replaced.
    avant = precedent;
    precedent = n;
  };
  for (std::int32_t i = 0; i < count(); ++i)
    if (const TestNode* n = noeud(i)) for_Creer_Guide(n);
  if (guides > 0)
    Unit_status::Show_a_message(("Nombre de guides ajout\u00e9(s) : " + std::to_string(guides)).c_str(), 6000, COLORREF(-1), 255);
  SetCursor(avant_curseur);
}

void elementlist::Ajouter_des_graduations(std::int32_t x, std::int32_t y, TCalque* layer, std::int32_t n, double h1,
                                          std::int32_t m, double h2) const {
  if (!layer || n < 1) return;
  auto trait = [layer](double qx, double qy, double theta, double h, std::uint32_t colour) {
    // The mark reaches h to either side of the point, so it is 2h long and square to the segment.
    const double a = theta - std::numbers::pi / 2, b = theta + std::numbers::pi / 2;
    layer->Ds_Start_path(qx + h * std::cos(a), qy - h * std::sin(a));
    layer->Ds_Add_relative_ligne(qx + h * std::cos(b), qy - h * std::sin(b));
    layer->Ds_Set_stroke_color(colour);
    layer->Ds_Add_ce_chemin();
  };
  for (std::int32_t i = 0; i + 1 < count(); ++i) {
    const TestNode *a = noeud(i), *b = noeud(i + 1);
    if (!a || !b) continue;
    const double sx = x + a->x, sy = y + a->y;
    const double theta = angle_radian(a->x, a->y, b->x, b->y);
    const double D = distance(a->x, a->y, b->x, b->y);
    // Unit vector along the segment; uy is negated because y grows downward.
    const double ux = std::cos(theta), uy = -std::sin(theta);
    // A single mark goes in the middle; the general formula would divide by n - 1 = 0.
    if (n == 1) {
      trait(sx + D / 2 * ux, sy + D / 2 * uy, theta, h1, couleurs_de_graduation.graduation);
      continue;
    }
    for (std::int32_t j = 0; j < n; ++j) {
      // Marks include both ends of the segment: D = 1000 and n = 5 give 0, 250, 500, 750 and 1000.
      const double qx = sx + j * D / (n - 1) * ux, qy = sy + j * D / (n - 1) * uy;
      trait(qx, qy, theta, h1, couleurs_de_graduation.graduation);
      // No interval follows the last mark, so there is nothing to subdivide.
      if (j == n - 1 || m < 1) continue;
      const double nx = sx + (j + 1) * D / (n - 1) * ux, ny = sy + (j + 1) * D / (n - 1) * uy;
      const double e = single_distance(float(qx), float(qy), float(nx), float(ny));
      // m small marks cut the interval into m + 1 parts: e = 250 and m = 4 give 50, 100, 150 and
      // 200.
      for (std::int32_t k = 1; k <= m; ++k)
        trait(qx + k * e / (m + 1) * ux, qy + k * e / (m + 1) * uy, theta, h2, couleurs_de_graduation.interstice);
    }
  }
}

void elementlist::Fait_un_tableau_avec_ligne(std::int32_t& size, T2DPOINT*& table) const {
  const std::int32_t total = count();
  // Counts 8 for each node, so three nodes give 24, not 3.
  size = 8 * total;
  // The caller owns the array and must release it with delete[]. It has at least one element even
  // for an empty path, and starts at zero, so an absent node leaves (0, 0) at its index.
  table = new T2DPOINT[std::size_t(std::max(total, 1))]{};
  auto for_Fait_un_tableau = [table](std::int32_t i, const TestNode* n) { table[i] = T2DPOINT{n->x, n->y}; };
  for (std::int32_t i = 0; i < total; ++i)
    if (const TestNode* n = noeud(i)) for_Fait_un_tableau(i, n);
}
