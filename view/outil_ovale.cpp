// The oval and circle tool: ellipses of four quarters, circles (with their
// concentric, axis, triangle and quarter variants), ovals, diameters, half
// circles and ellipse arcs.

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "foundation/touches.h"  // touche
#include "view/dialogues_de_la_vue.h"  // Affiche_Dialogue_cercle
#include "foundation/hls_rvb.h"       // Get_HLS_RGB, hls_to_tcolorref
#include "foundation/interpolation.h"  // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "framework/brosses_courantes.h"  // brosse_courante
#include "model/calque.h"
#include "model/tformedk.h"            // the parametric figures
#include "foundation/utile.h"         // angle_radian
#include "foundation/wutil_system.h"  // bip
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/positionnement_fwd.h"  // the coordinates panel
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "view/disque_window_base.h"
#include "view/outil_rectangle.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {
// Turns a drag into an ellipse, an oval, a circle or a parametric figure, according to the flags
// in ppr.Rec_Cercle. During the drag contraindre adjusts the end point or the centre, and dessin
// draws the outline from point_depart, point_actuel and centre_du_cercle. On release moveup tests
// the flags in a fixed order, builds the first figure that matches and passes it to finalise. A
// circle can bring further shapes with it: axes, a fan of coloured triangles and horizontal
// chords.
constexpr WPARAM kMK_CONTROL = 0x0008;
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

template <class Noeud>
void ajouter(Tforme_dessin* f, std::int32_t x, std::int32_t y) {
  f->Get_elements()->insert(new Noeud(x, y));
}
}  // namespace

// Compares the exact dynamic type, so a tool derived from this one does not count under number 7.
std::int32_t Toutil_ovale::indice_du_compteur() const { return typeid(*this) == typeid(Toutil_ovale) ? 7 : -1; }

// The first flag set wins, so the order matters when several are on. The ellipse has no test of
// its own and falls through to the last value, shared with the quarters.
std::int32_t Toutil_ovale::nom_action() {
  const Trec_Cercle& o = ppr.Rec_Cercle;
  if (o.quart) return 1285;
  if (o.ovale) return 2312;
  if (o.circle) return 1406;
  if (o.diametre) return 1957;
  if (o.disque) return 1405;
  if (o.anneau) return 1407;
  if (o.etoile) return 1408;
  if (o.spirale) return 1409;
  if (o.demi_sphere) return 1410;
  if (o.option_lune) return 1411;
  if (o.option_flood_fill) return 1463;
  return 1285;
}

bool Toutil_ovale::is_key_ctrl(twmsg& ev) {
  // For the quarters, Control must be held to force equal sides. The other modes answer true, so
  // contraindre constrains them without the key unless the ellipse flag is set.
  if (ppr.Rec_Cercle.quart) return (ev.msg.WParam & kMK_CONTROL) != 0;
  return true;
}

void Toutil_ovale::movedown(twmsg& ev) {
  Toutil_rectangle::move(ev);
  // A circle is always drawn from its centre.
  glisser(ev, ppr.Rec_Cercle.circle);
}

void Toutil_ovale::contraindre(twmsg& ev, const TPoint& p) {
  const Trec_Cercle& o = ppr.Rec_Cercle;
  // Sets the width to the height times the golden ratio: a height of 100 gives 162. The sign
  // follows the vertical movement, so dragging upwards puts x to the left of the start.
  if (o.bool_Check_ellipse_dor)
    point_actuel.x = point_depart.x + arrondi((point_actuel.y - point_depart.y) * (std::sqrt(5.0) + 1) / 2);
  if (!o.ovale) {
    if (o.diametre) {
      // The start and the mouse are the two ends of the diameter, so the centre is their midpoint
      // and point_actuel is left alone.
      centre_du_cercle = TPoint{(p.x + point_depart.x) / 2, (p.y + point_depart.y) / 2};
    } else if (!o.ellipse && (is_key_ctrl(ev) || o.circle)) {
      // The larger of the two distances becomes the side of a square laid right and down from the
      // start: from (100, 100) to (40, 130), m is 60 and the end becomes (160, 160).
      const std::int32_t m = std::max(std::abs(point_depart.x - p.x), std::abs(point_depart.y - p.y));
      point_actuel = TPoint{point_depart.x + m, point_depart.y + m};
    }
  }
}

void Toutil_ovale::afficher_la_position(const TPoint& p) {
  const Trec_Cercle& o = ppr.Rec_Cercle;
  if (o.circle) {
    positionnement_afficher_le_cercle(pt_centrer.x, pt_centrer.y,
                                      std::max(std::abs(pt_centrer.x - p.x), std::abs(pt_centrer.y - p.y)));
  } else if (o.ellipse || o.quart) {
    // The halving is done on integers before the conversion, so a width of 101 shows 50.
    positionnement_afficher_l_ellipse(float(std::abs(point_depart.x - point_actuel.x) / 2),
                                      float(std::abs(point_depart.y - point_actuel.y) / 2));
  } else {
    Toutil_rectangle::afficher_la_position(p);
  }
}

void Toutil_ovale::dessin(HDC dc) {
  // A call that finds deja false just sets it and draws nothing; drawing begins with the next
  // call.
  if (!deja) {
    deja = true;
    return;
  }
  const Trec_Cercle& o = ppr.Rec_Cercle;
  const TPoint S = point_depart, P = point_actuel;
  const std::int32_t h8 = taille_poignee_2, h5 = taille_poignee;
  auto trait = [dc](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    MoveToEx(dc, a, b, nullptr);
    LineTo(dc, c, d);
  };
  if (o.ovale) {
    // The drag's length and slope give the half axes: length divided by the tangent across, length
    // times the tangent down. A drag of (50, 120) has length 130 and slope 2.4, hence half axes of
    // 54 and 312; at 45 degrees they are equal.
    const double theta = angle_radian(S.x, S.y, P.x, P.y);
    const double a = std::hypot(double(P.x) - S.x, double(P.y) - S.y);
    const double t = std::tan(theta);
    // A horizontal drag has a tangent of zero, so the half width is set to 0 instead of dividing
    // by it.
    const std::int32_t f = std::abs(t) < 1e-12 ? 0 : arrondi(a / t), g = arrondi(a * t);
    Ellipse(dc, S.x - f, S.y - g, S.x + f, S.y + g);
    trait(S.x - h8, S.y, S.x + h8, S.y);
    trait(S.x, S.y - h8, S.x, S.y + h8);
    // These four strokes mark the ends of the axes, each crossing the outline at a right angle to
    // its axis.
    trait(S.x - 2 * h8, S.y - g, S.x + 2 * h8, S.y - g);
    trait(S.x - 2 * h8, S.y + g, S.x + 2 * h8, S.y + g);
    trait(S.x - f, S.y - 2 * h8, S.x - f, S.y + 2 * h8);
    trait(S.x + f, S.y - 2 * h8, S.x + f, S.y + 2 * h8);
  } else if (o.diametre) {
    Dessinner_coins_fin(dc);
    const TPoint C = centre_du_cercle;
    // The start lies on the circle, so its distance to the centre is the radius: a drag from (0,
    // 0) to (60, 80) has its centre at (30, 40) and radius 50.
    const std::int32_t a = arrondi(std::hypot(double(S.x) - C.x, double(S.y) - C.y));
    Ellipse(dc, C.x - a, C.y - a, C.x + a, C.y + a);
    for (std::int32_t sx : {-1, 1})
      for (std::int32_t sy : {-1, 1}) {
        // The signs select a corner of the enclosing square, and both strokes run inwards from it,
        // making a bracket.
        trait(C.x + sx * a, C.y + sy * a, C.x + sx * (a - h5), C.y + sy * a);
        trait(C.x + sx * a, C.y + sy * a, C.x + sx * a, C.y + sy * (a - h5));
      }
    trait(C.x, C.y - a, C.x, C.y - a + h5);
    trait(C.x, C.y + a, C.x, C.y + a - h5);
    trait(C.x - a, C.y, C.x - a + h5, C.y);
    trait(C.x + a, C.y, C.x + a - h5, C.y);
    dessin_croix_central(dc);
  } else {
    Dessinner_coins_fin(dc);
    // GDI leaves out the right and bottom edges of the box, hence the added unit.
    Ellipse(dc, S.x, S.y, P.x + 1, P.y + 1);
    if (trec_pref.indiquer_le_centre_des_elements_survoles) {
      const std::int32_t cx = (S.x + P.x) / 2, cy = (S.y + P.y) / 2;
      trait(cx, cy, S.x, cy);
      trait(cx, cy, P.x, cy);
      trait(cx, cy, cx, P.y);
      trait(cx, cy, cx, S.y);
    } else {
      dessin_croix_central(dc);
    }
  }
  Affiche_Dial_Info(dc);
}

void Toutil_ovale::inserer_triangle(twmsg& ev, std::int32_t cx, std::int32_t cy, std::int32_t r, double theta) {
  const bool spline = ppr.Rec_Cercle.avec_ortf_spline != 0;
  TPoint s[3];
  for (int k = 0; k < 3; ++k) {
    // Corners lie a third of a turn apart, with the sine subtracted because y grows downwards. For
    // r = 100 and theta = 0 they are (100, 0), (-50, -87) and (-50, 87) from the centre.
    const double a = theta + k * 2 * M_PI / 3;
    s[k] = TPoint{cx + arrondi(r * std::cos(a)), cy - arrondi(r * std::sin(a))};
  }
  // The first corner is the path's origin, so the others are stored as offsets from it and a last
  // node at (0, 0) returns to it.
  auto* f = new Tforme_dessin(s[0].x, s[0].y);
  for (int k = 1; k < 3; ++k) {
    if (spline)
      ajouter<splineNode>(f, s[k].x - s[0].x, s[k].y - s[0].y);
    else
      f->Get_elements()->add_ligne(s[k].x - s[0].x, s[k].y - s[0].y);
  }
  if (spline)
    ajouter<splineNode>(f, 0, 0);
  else
    f->Get_elements()->add_ligne(0, 0);
  // The hue follows the rotation. Straight triangles turn through less than 120 degrees, so the
  // angle is tripled to spread them over the colour circle: 50 degrees gives hue 150. Spline ones
  // already go nearly all the way round.
  double teinte = theta * 180 / M_PI * (spline ? 1 : 3);
  teinte = std::fmod(teinte, 360.0);
  f->couleur_pinceau = Get_HLS_RGB(teinte, 0.5, 1);
  f->calcul();
  if (ev.col_dessin != nullptr)
    ev.col_dessin->Insert(f);
  else
    delete f;
}

void Toutil_ovale::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  const Trec_Cercle& o = ppr.Rec_Cercle;
  TPoint S = point_depart;
  const TPoint P = point_actuel;
  // A release on the starting point creates nothing and has the selection repainted.
  if (S.x == P.x && S.y == P.y) {
    paint_sel(ev);
    return;
  }
  // A box without width or height is refused with a beep for these three modes; the others go on.
  if ((S.x == P.x || S.y == P.y) && (o.quart || o.ovale || o.ellipse)) {
    bip();
    return;
  }
  const std::int32_t dx = P.x - S.x, dy = P.y - S.y;
  const bool texture = Texture_selectionnee_existante();
  auto sans_cotation = [](Tforme_dessin* f) {
    f->cotation.debut = 0;
    f->cotation.fin = 0;
  };
  if (o.ellipse) {
    // The origin is the centre, and the first node is half the signed drag away. From (0, 0) to
    // (200, 100) the origin is (100, 50) and the nodes are (100, 50), (0, -50) and (0, 50).
    auto* f = new Tforme_dessin((S.x + P.x) / 2, (S.y + P.y) / 2);
    ajouter<ellipseNode>(f, dx / 2, dy / 2);
    ajouter<ellipseNode>(f, 0, -dy / 2);
    ajouter<ellipseNode>(f, 0, dy / 2);
    f->calcul();
    Fermer_cette_forme(ev, f, 0);
    finalise(ev, f);
    return;
  }
  if (o.ovale || o.diametre || o.demi_cercle) {
    // A single node carries the whole signed drag from the press point, so the direction of the
    // drag is kept, unlike in the figures below.
    auto* f = new Tforme_dessin(S.x, S.y);
    if (o.ovale)
      ajouter<ovalenode>(f, dx, dy);
    else if (o.diametre)
      ajouter<diametrenode>(f, dx, dy);
    else
      ajouter<demicerclenode>(f, dx, dy);
    if (o.ovale && texture) {
      f->Get_elements()->add_poly();
      f->texture = texture_filename_selected;
      f->calcul();
    }
    Fermer_cette_forme(ev, f, 0);
    finalise(ev, f);
    return;
  }
  const std::int32_t rx = std::abs(P.x - S.x) / 2, ry = std::abs(P.y - S.y) / 2;
  // From here on S is the upper left corner, whichever way the drag went. It is a local copy, so
  // point_depart keeps the press point. A drag from (200, 100) to (0, 0) gives S (0, 0), rx 100,
  // ry 50 and centre (100, 50).
  S = TPoint{std::min(S.x, P.x), std::min(S.y, P.y)};
  const TPoint c{S.x + rx, S.y + ry};
  if (o.quart) {
    Tforme_dessin* f = nullptr;
    // The option selects the extreme point where the path starts; all four variants then go
    // clockwise on the screen and return to it. With S at (0, 0), rx 100 and ry 50, the first
    // starts at (200, 50) and passes (100, 100), (0, 50) and (100, 0). Without an origin flag the
    // path starts at the top.
    if (o.origine_est) {
      f = new Tforme_dessin(S.x + 2 * rx, S.y + ry);
      for (TPoint q : {TPoint{-rx, ry}, TPoint{-2 * rx, 0}, TPoint{-rx, -ry}, TPoint{0, 0}}) ajouter<QuarteNode>(f, q.x, q.y);
    } else if (o.origine_sud) {
      f = new Tforme_dessin(S.x + rx, S.y + 2 * ry);
      for (TPoint q : {TPoint{-rx, -ry}, TPoint{0, -2 * ry}, TPoint{rx, -ry}, TPoint{0, 0}}) ajouter<QuarteNode>(f, q.x, q.y);
    } else if (o.origine_Ouest) {
      f = new Tforme_dessin(S.x, S.y + ry);
      for (TPoint q : {TPoint{rx, -ry}, TPoint{2 * rx, 0}, TPoint{rx, ry}, TPoint{0, 0}}) ajouter<QuarteNode>(f, q.x, q.y);
    } else {
      f = new Tforme_dessin(S.x + rx, S.y);
      for (TPoint q : {TPoint{rx, ry}, TPoint{0, 2 * ry}, TPoint{-rx, ry}, TPoint{0, 0}}) ajouter<QuarteNode>(f, q.x, q.y);
    }
    Fermer_cette_forme(ev, f, 0);
    sans_cotation(f);
    if (texture) {
      f->Get_elements()->add_poly();
      f->texture = texture_filename_selected;
      f->calcul();
    }
    finalise(ev, f);
    return;
  }
  if (o.circle) {
    const std::int32_t l = rx / 2;
    auto* f = new Tforme_dessin(c.x, c.y);
    sans_cotation(f);
    // The origin is the centre and the node is a point on the circle. Halving can bring rx to 0
    // for a very narrow box; ry then serves as the radius.
    ajouter<cercleNode>(f, 0, rx != 0 ? rx : ry);
    Fermer_cette_forme(ev, f, 0);
    elementlist* e = f->Get_elements();
    if (o.concentrique) {
      // Ends the outer circle before a second one of half the radius is begun at the same centre.
      e->add_poly();
      e->add_point(0, 0);
      ajouter<cercleNode>(f, 0, l);
      e->add_poly();
    }
    if (texture) {
      // The concentric variant has already closed its last circle, so add_poly is skipped for it.
      if (!o.concentrique) e->add_poly();
      f->texture = texture_filename_selected;
      f->calcul();
    }
    const bool ctrl = touche(VK_CONTROL), maj = touche(VK_SHIFT);
    if (ctrl && maj) {
      // With both keys the circle built so far is thrown away. Four petals replace it, each made
      // of two quarter arcs from the centre to (±l, ±l) and back, followed by a circle of radius
      // l.
      e->FreeAll();
      const std::int32_t k = -l;
      for (TPoint q : {TPoint{k, k}, TPoint{k, l}, TPoint{l, l}, TPoint{l, k}}) {
        e->add_point(0, 0);
        ajouter<QuarteNode>(f, q.x, q.y);
        ajouter<QuarteNode>(f, 0, 0);
        e->add_poly();
      }
      e->add_point(0, 0);
      ajouter<cercleNode>(f, l, 0);
      e->add_poly();
    } else if (ctrl) {
      // Places the negative side at the same distance from the corners as the positive one. For rx
      // = 100, l is 50 and m is -50, so the circle centred on (100, 100) passes through (50, 50),
      // with a radius of about 71.
      const std::int32_t m = -rx + l;
      const TPoint paires[4][2] = {{{rx, rx}, {l, l}}, {{rx, -rx}, {l, m}}, {{-rx, -rx}, {m, m}}, {{-rx, rx}, {m, rx - l}}};
      for (const auto& q : paires) {
        // Ends the previous sub-path before the next begins; the call after the loop ends the last
        // one.
        e->add_poly();
        e->add_point(q[0].x, q[0].y);
        ajouter<cercleNode>(f, q[1].x, q[1].y);
      }
      e->add_poly();
    } else if (maj) {
      // Four more circles, centred on the extreme points of the first and passing through its
      // centre, so they all share its radius.
      for (TPoint q : {TPoint{rx, 0}, TPoint{-rx, 0}, TPoint{0, -rx}, TPoint{0, rx}}) {
        e->add_poly();
        e->add_point(q.x, q.y);
        ajouter<cercleNode>(f, 0, 0);
      }
      e->add_poly();
    }
    finalise(ev, f);
    if (o.avec_axe && ev.col_dessin != nullptr) {
      const std::int32_t marge = rx / 20;
      auto* h = new Tforme_dessin(S.x - marge, S.y + ry);
      h->Get_elements()->add_ligne(2 * rx + 2 * marge, 0);
      auto* v = new Tforme_dessin(S.x + rx, S.y - marge);
      v->Get_elements()->add_ligne(0, 2 * rx + 2 * marge);
      for (Tforme_dessin* axe : {h, v}) {
        axe->style_line = 3;
        sans_cotation(axe);
        axe->calcul();
        ev.col_dessin->Insert(axe);
      }
    }
    if (o.avec_ortf) {
      // Steps of 10 degrees give 12 straight triangles or 36 spline ones. A straight triangle
      // repeats itself after 120 degrees, so its fan stops at 110.
      const int fin = o.avec_ortf_spline ? 350 : 110;
      for (int deg = 0; deg <= fin; deg += 10) inserer_triangle(ev, c.x, c.y, rx, deg * M_PI / 180);
    }
    // The chords are drawn when the dialogue returns true; without a dialogue service the option
    // has no effect.
    if (o.bool_Check_cercle_tracer && dialogues_de_la_vue != nullptr &&
        dialogues_de_la_vue->Demander_le_tracer_du_disque(ev.receiver))
      Tracer_les_cordes(ev.col_dessin, c, S.y, rx, ry);
    return;
  }
  // The parametric figures, radius rx about the centre of the box.
  auto poster = [&](std::int32_t commande) {
    // Posted, so the window acts on the command after this handler has returned, when the figure
    // is already in place.
    if (ev.receiver != nullptr) PostMessageA(ev.receiver, WM_COMMAND, WPARAM(commande), 0);
  };
  // A name given here replaces the numbered one of `finalise`.
  auto nommer = [](TForme* f, const char* nom) { f->set_name(nom); };
  const std::int32_t r = rx;
  if (o.disque || o.anneau) {
    finalise(ev, new tformedk(c.x, c.y, r, r / 2, o.disque != 0));
  } else if (o.anneau_simple) {
    finalise(ev, new Tformedkanneau(c.x, c.y, r, r / 2));
  } else if (o.etoile) {
    finalise(ev, new tformedk_etoile(c.x, c.y, r, o.nb_branche, false));
  } else if (o.spirale) {
    finalise(ev, new tformedk_spirale(c.x, c.y, r, o.nb_circonvolution, o.spiral_monochrome != 0));
  } else if (o.nucleaire) {
    auto* f = new tformedk_nucleaire(c.x, c.y, r, o.nb_division, false);
    finalise(ev, f);
    // Written after finalise, so this colour stands over whatever brush the shape had by then.
    f->brush1.lbColor = RGB(255, 255, 0);
  } else if (o.demi_sphere) {
    auto* f = new tformedk_demisphere(c.x, c.y, r, o.DM_scroll_hori.Position, o.DM_scroll_verti.Position,
                                      o.DM_scroll_phong.Position, false, false, false, false, false, true, 0);
    finalise(ev, f);
    // COLORREF keeps blue in the high byte, so this is pure blue, not red.
    f->brush1.lbColor = 0xFF0000;
    poster(832);
  } else if (o.option_lune) {
    auto* f = new tformedk_evolution_lune(c.x, c.y, r, 90, 0, 10);
    finalise(ev, f);
    // The current brush changes as well as the shape, so this orange remains the current colour
    // after the figure is done.
    brosse_courante.lbColor = 0x099CFB;
    f->brush1.lbColor = 0x099CFB;
    nommer(f, "lune");
    poster(833);
  } else if (o.option_cercle_arbo) {
    // Here and in the next two figures rx also serves for the vertical centre, and the size passed
    // is half of it.
    auto* f = new tformedb_arbo(S.x + rx, S.y + rx, rx / 2);
    finalise(ev, f);
    nommer(f, "Arbre");
    my_invalidaterect(ev);
    poster(881);
  } else if (o.option_cercle_comme_un_trou_noir) {
    finalise(ev, new tformedk_blackholl(S.x + rx, S.y + rx, rx / 2));
    my_invalidaterect(ev);
  } else if (o.option_cercle_comme_un_rayon) {
    finalise(ev, new tformedk_raycircle(S.x + rx, S.y + rx, rx / 2));
    poster(880);
    my_invalidaterect(ev);
  } else if (o.option_flood_fill) {
    // Seeded at the middle of the dragged box, whichever way the drag went.
    auto* f = new tformedb_floodfill(c.x, c.y);
    finalise(ev, f);
    nommer(f, "Remplissage");
    my_invalidaterect(ev);
  }
}

void Toutil_ovale::Tracer_les_cordes(tcol_plan* dessin, TPoint c, std::int32_t haut, std::int32_t rx, std::int32_t ry) {
  TCalque* calque = dessin != nullptr ? dessin->calque_actif() : nullptr;
  // ry divides below, so a flat circle gets no chords.
  if (calque == nullptr || ry <= 0) return;
  const Trec_tracer_un_disque& t = rec_tracer_un_disque;
  // Kept at 1 or more: a step of 0 would break the remainder below and the loop would not advance.
  const std::int32_t pas = std::max<std::int32_t>(1, _10mm_to_log_pouce(std::max(1, t.espace)));
  // Rows i from the top of the box less ry to its middle, so that i + ry
  // runs down the circle; only the multiples of the step draw a chord.
  const std::int32_t debut = haut - ry, fin = haut + ry;
  // Rounds up to the first multiple of the step. The doubled remainder keeps it right for negative
  // rows: with a step of 40, -50 gives -40 and 50 gives 80.
  std::int32_t i = debut % pas == 0 ? debut : debut + (pas - ((debut % pas) + pas) % pas);
  for (; i <= fin; i += pas) {
    // Runs from -1 at the top of the circle through 0 at its centre to 1 at the bottom; the clamp
    // keeps asin within its domain.
    const double sinus = std::clamp(double(i - haut) / ry, -1.0, 1.0);
    const double phi = std::asin(sinus);
    // Half the chord at this height. With both radii 100 and a row 60 below the centre, the sine
    // is 0.6, the cosine 0.8 and the half chord 80.
    const std::int32_t demi = arrondi(rx * std::cos(phi));
    COLORREF couleur = 0;
    // Both progressions run from the top row to the bottom one. Without them the hue is the angle
    // from the centre in degrees, 0 in the middle and 90 at either end, so the colours mirror each
    // other.
    if (t.progression_rvb)
      couleur = IN_Between_longint_RGB(couleur_de_depart_du_disque, couleur_d_arrivee_du_disque, i - debut, fin - debut);
    else if (t.progression_hls)
      couleur = IN_Between_longint_HLS(couleur_de_depart_du_disque, couleur_d_arrivee_du_disque, i - debut, fin - debut);
    else
      hls_to_tcolorref(std::fabs(phi) * 180 / M_PI, 0.5, 1, couleur);
    calque->Ds_Start_path(c.x + demi, i + ry);
    // The chord runs from right to left, and the end is given as a position on the page, not as an
    // offset from the start.
    calque->Ds_Add_relative_ligne(c.x - demi, i + ry, true);
    calque->Ds_de_cette_couleur_contour(couleur);
    calque->Ds_Add_name_l_element("Tracé du cercle");
    calque->Ds_Add_ce_chemin();
  }
}

void Toutil_ovale::middle(twmsg& ev) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return;
  // The qualified name calls the list's own insert directly, without dispatching to an override.
  c->metalist::insert(Tforme_dessin::create_ellipse(TDisque_window_base::largeur_page() / 2,
                                                    TDisque_window_base::hauteur_page() / 2, 3333));
  // The selection is emptied first, so the ellipse just added at the end of the list is the one
  // selected.
  c->vide_selection();
  c->addindex(c->count() - 1);
}

void Toutil_ovale::right_clic(twmsg& ev) {
  // A second right click while the dialogue call is still running gets a beep instead of another
  // dialogue; the flag is cleared once the call returns.
  if (bool_dial_open) {
    bip();
    return;
  }
  bool_dial_open = true;
  if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Affiche_Dialogue_cercle(ev.receiver);
  bool_dial_open = false;
}

bool Toutil_ovale::bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) {
  // The base entries come first and the result of that call is ignored: this method returns true
  // even when there is no menu to extend.
  Toutil_rectangle::bool_ajoute_context_menu(ev, menu, forme);
  if (menu != nullptr) wutil::Appendmenu(menu, MF_STRING, 703, platform::string_table_text(10008).c_str());
  return true;
}
