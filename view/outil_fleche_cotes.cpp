// Dimensions drawn with the selection tool from the yellow dot of a
// segment, a circle, a diameter or a quarter: each drag step shows where
// the dimension line goes, the release adds the dimension (and, for a
// circle measured from outside, a leader with the measured value) and may
// bind it to the measured shape by point rules, so that it follows the
// shape when a node moves.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/k_derodez.h"  // unite_affichage
#include "foundation/relation.h"   // log_pouce_to_10mm
#include "foundation/utile.h"      // angle_radian, idistance, DroiteLoc
#include "foundation/my_math.h"    // DistDroite
#include "foundation/uregedit.h"   // RegWritePrivateProfileInt
#include "foundation/wutil.h"      // Real_to_pchar_format
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/o_cote_pt.h"
#include "model/o_listtabpt.h"
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"  // DecimalSeparator
#include "platform/win/win.h"
#include "view/dial_yes_no_cotation.h"
#include "view/disque_window.h"
#include "view/outil_fleche.h"
#include "view/outil_fleche_relacher.h"
#include "view/regles_des_points.h"
#include "foundation/pascal_math.h"  // rnd


namespace {

constexpr WPARAM kMK_SHIFT = 0x0004;
constexpr WPARAM kMK_CONTROL = 0x0008;


// The screen's y grows downward, so the sine is taken off: from c = (100, 100), r = 50 and a = pi
// / 2 give (100, 50), above the centre. A negative r lands on the opposite side, which
// gere_cotation uses for the first end of a segment's line.
T2DPOINT polaire(T2DPOINT c, double r, double a) { return T2DPOINT{c.x + rnd(r * std::cos(a)), c.y - rnd(r * std::sin(a))}; }

void trait(HDC dc, T2DPOINT a, T2DPOINT b) {
  if (dc == nullptr) return;
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
}

double distance(T2DPOINT a, T2DPOINT b) { return std::hypot(double(b.x - a.x), double(b.y - a.y)); }

// A range test: it holds as long as the quarter kinds stay consecutive in the enumeration, from
// KOC_QUART_NE to KOC_QUART_NO.
bool est_un_quart(TKind_of_Cotation k) { return k >= KOC_QUART_NE && k <= KOC_QUART_NO; }

// The angle from a to b in [0, 2 pi).
double angle_positif(T2DPOINT a, T2DPOINT b) {
  // The quarter tests compare with pi / 2, pi and 3 pi / 2 without wrapping, so a negative angle
  // is brought round first: -pi / 2 becomes 3 pi / 2.
  double v = angle_radian(a.x, a.y, b.x, b.y);
  while (v < 0) v += 2 * M_PI;
  while (v >= 2 * M_PI) v -= 2 * M_PI;
  return v;
}

}  // namespace

// ---- one drag step -----------------------------------------------------------------------

void Toutil_fleche::position_du_diametre(Tfleche_glisser& g, T2DPOINT c, double r, double m) {
  // Two ends half a turn apart, kept in gc_un and gc_deux because ajoute_cotation builds the
  // dimension from them; deja tells it that there is a line to add.
  gc_un = polaire(c, r, m);
  gc_deux = polaire(c, r, m + M_PI);
  trait(g.mem_dc, gc_un, gc_deux);
  deja = true;
}

// Draws the leader from the circle's edge at angle m to the pointer. It is called with the same c,
// r and m as position_du_diametre, so it starts at gc_un. Setting extra_cercle makes the release
// add a second shape from extra_begin to extra_finish.
void Toutil_fleche::position_du_decrochement(Tfleche_glisser& g, T2DPOINT c, double r, double m) {
  const T2DPOINT b = polaire(c, r, m);
  extra_begin = TPoint{b.x, b.y};
  extra_finish = g.ev->point;
  trait(g.mem_dc, b, T2DPOINT{extra_finish.x, extra_finish.y});
  extra_cercle = true;
  deja = true;
}

// Recomputes the whole line from the measured points and the pointer at each step, so the release
// uses the last position drawn. The result goes to gc_un and gc_deux, except for KOC_Diametre,
// which keeps its line in old_rect_ligne_diametre.
void Toutil_fleche::gere_cotation(Tfleche_glisser& g) {
  twmsg& ev = *g.ev;
  const T2DPOINT P{ev.point.x, ev.point.y};
  if (Kind_of_Cotation != KOC_Diametre) deja = false;
  // Cleared at each step, so that bringing the pointer back inside the circle drops the leader.
  extra_cercle = false;
  const T2DPOINT S = cot_debut_segment, E = cot_fin_segment;
  switch (Kind_of_Cotation) {
    case KOC_Segment: {
      const double l = distance(S, E) / 2;
      const double a = angle_radian(S.x, S.y, E.x, E.y);
      const double w = DistDroite(Point2D{double(P.x), double(P.y)}, Point2D{double(S.x), double(S.y)},
                                  Point2D{double(E.x), double(E.y)});
      // The centre slides along the perpendicular by the pointer's distance to the line; going l
      // each way from F gives a parallel as long as the segment. For a level segment 400 long, l
      // is 200 and the line runs from 200 left to 200 right of F.
      const T2DPOINT F = polaire(cot_centre_segment, -w, a + M_PI / 2);
      gc_un = polaire(F, -l, a);
      gc_deux = polaire(F, l, a);
      trait(g.mem_dc, gc_un, gc_deux);
      deja = true;
      break;
    }
    case KOC_cercle: {
      const T2DPOINT C{(S.x + E.x) / 2, (S.y + E.y) / 2};
      const double r = distance(S, E) / 2;
      if (distance(P, C) > r) {
        // Outside, the edge point takes the pointer's height instead of its direction: its angle
        // is the arcsine of dy / r, turned into the pointer's quadrant. With C = (0, 0), r = 100
        // and P = (300, -50), the angle is 30 degrees and the leader runs level from (87, -50) to
        // (300, -50). When dy exceeds r there is no such point: the top or bottom of the circle is
        // used, which also keeps std::asin within its domain.
        const double dy = std::abs(P.y - C.y);
        double m = 0;
        if (P.x >= C.x && P.y <= C.y)
          m = dy > r ? M_PI / 2 : dy == 0 ? 0 : std::asin(dy / r);
        else if (P.x <= C.x && P.y <= C.y)
          m = dy > r ? M_PI / 2 : dy == 0 ? M_PI : M_PI - std::asin(dy / r);
        else if (P.x <= C.x && P.y >= C.y)
          m = dy > r ? 3 * M_PI / 2 : dy == 0 ? 3 * M_PI / 2 : M_PI + std::asin(dy / r);
        else
          m = dy > r ? 3 * M_PI / 2 : dy == 0 ? 0 : 2 * M_PI - std::asin(dy / r);
        position_du_diametre(g, C, r, m);
        position_du_decrochement(g, C, r, m);
      } else {
        double m = angle_radian(P.x, P.y, C.x, C.y);
        // Ctrl wins over Shift when both are held. An angle of 37 degrees snaps to 30 with Ctrl
        // and to 35 with Shift; without a key it is left as it is.
        const double pas = (ev.msg.WParam & kMK_CONTROL) != 0 ? 15 : (ev.msg.WParam & kMK_SHIFT) != 0 ? 5 : 0;
        if (pas != 0) m = std::nearbyint(m * 180 / M_PI / pas) * pas * M_PI / 180;
        position_du_diametre(g, C, r, m);
      }
      break;
    }
    case KOC_Diametre: {
      const T2DPOINT M{(S.x + E.x) / 2, (S.y + E.y) / 2};
      const double h = distance(S, E) / 2;
      const double a = angle_radian(M.x, M.y, P.x, P.y);
      const T2DPOINT u = polaire(M, h, a), v = polaire(M, h, a + M_PI);
      trait(g.mem_dc, u, v);
      // The rectangle serves as two points, not as a frame: left and top hold the end on the
      // pointer's side, right and bottom the opposite one. It must not be normalised, since
      // swapping left and right alone would turn the line into the other diagonal.
      old_rect_ligne_diametre = TRect{u.x, u.y, v.x, v.y};
      deja = true;
      break;
    }
    default: {
      const double a = angle_positif(S, P);
      // Within the quarter itself the line is a radius; elsewhere it is a width or a height of the
      // quarter, moved to the pointer. For KOC_QUART_NE, 45 degrees gives a radius, 300 a
      // horizontal line at the pointer's y, 120 or 200 a vertical one at its x.
      enum { rayon, horizontal, vertical } genre = rayon;
      switch (Kind_of_Cotation) {
        case KOC_QUART_NE:
          genre = a <= M_PI / 2 ? rayon : a > 3 * M_PI / 2 ? horizontal : vertical;
          break;
        case KOC_QUART_SE:
          genre = a >= 3 * M_PI / 2 ? rayon : a < M_PI / 2 ? horizontal : vertical;
          break;
        case KOC_QUART_SO:
          genre = (a >= M_PI && a <= 3 * M_PI / 2) ? rayon : a < M_PI ? horizontal : vertical;
          break;
        default:  // KOC_QUART_NO
          genre = (a >= M_PI / 2 && a <= M_PI) ? rayon : a > M_PI ? horizontal : vertical;
          break;
      }
      if (genre == rayon) {
        gc_un = S;
        // Each axis has its own half-length, so the end follows the ellipse when the quarter is
        // not round: with 200 across and 100 up, a = 0 ends 200 to the right and a = pi / 2 ends
        // 100 above.
        gc_deux = T2DPOINT{S.x + rnd(std::abs(E.x - S.x) * std::cos(a)), S.y - rnd(std::abs(S.y - E.y) * std::sin(a))};
      } else if (genre == horizontal) {
        gc_un = T2DPOINT{S.x, P.y};
        gc_deux = T2DPOINT{E.x, P.y};
      } else {
        gc_un = T2DPOINT{P.x, S.y};
        gc_deux = T2DPOINT{P.x, E.y};
      }
      trait(g.mem_dc, gc_un, gc_deux);
      deja = true;
      break;
    }
  }
}

// ---- the release -------------------------------------------------------------------------

namespace {

// The number format of a dimension by the display unit: centimetre and
// metre with the scale and unit given (the dimension divides millimetres by
// the scale, the leader tenths of a millimetre), inch in inches; pixels and
// twips by their own branches of the dimension text, the percentage (which
// has no length of its own) as the centimetre. The leader writes its own
// text from tenths of a millimetre: it has no pixel or twips branch and
// takes the centimetre's format in those units.
void format_par_unite(trec_echelle& e, std::int32_t n_cm, std::int32_t d_cm, const char* u_cm, std::int32_t n_m,
                      std::int32_t d_m, const char* u_m, bool meneur = false) {
  // The unit is cleared before the copy, which leaves its last byte out: the text stays terminated
  // and a short unit such as "M" keeps nothing of a longer one before it.
  auto poser = [&](std::int32_t n, std::int32_t d, const char* t) {
    e.numerateur = n;
    e.denominateur = d;
    std::memset(e.unite, 0, sizeof e.unite);
    std::strncpy(e.unite, t, sizeof e.unite - 1);
  };
  switch (unite_affichage) {
    case TCorrd_Metre: poser(n_m, d_m, u_m); break;
    case TCorrd_Pouce: poser(1, 254, "Pouce"); break;
    case TCorrd_pixel: meneur ? poser(n_cm, d_cm, u_cm) : poser(1, 1, "Pixel"); break;
    case TCorrd_Twips: meneur ? poser(n_cm, d_cm, u_cm) : poser(1, 1, "Twips"); break;
    case TCorrd_Centimetre:
    case TCorrd_Pourcent:
    default: poser(n_cm, d_cm, u_cm); break;
  }
}

// Metres get three decimals (millimetres), the others two.
void police_et_decimales(trec_echelle& e, double L) {
  e.nb_entier = 4;
  e.nb_decimal_tronquer = unite_affichage == TCorrd_Metre ? 3 : 2;
  e.nb_decimal_visible = e.nb_decimal_tronquer;
  e.logfont = LOGFONTA{};
  // The text height is a 250th of the measured length: 2000 units give 8.
  e.logfont.lfHeight = rnd(L * 32 / 8000);
  std::strncpy(e.logfont.lfFaceName, "arial", sizeof e.logfont.lfFaceName - 1);
}

void sans_effets(Tforme_dessin* f) {
  f->rec_relief.activer = 0;
  f->rec_lumiere.activer = 0;
  f->rec_ombre.activer = 0;
  f->degrader.degrader = degra_nul;
  f->rec_outline.activer = 0;
  f->rec_hachure.activer_uno = 0;
  f->rec_hachure.activer_dos = 0;
  f->rec_mirroir.activer = 0;
  f->rec_rayon.activer = 0;
}

// Every dimension text of the shape goes through `changer`.
template <class F>
void pour_chaque_texte(Tforme_dessin* f, F changer) {
  if (f->listtabpt == nullptr) return;
  for (std::int32_t i = 0; i < f->listtabpt->count(); ++i)
    if (auto* t = dynamic_cast<o_cote_pt*>(f->listtabpt->at(i)); t != nullptr) changer(*t);
}

std::int32_t nombre_de_textes(Tforme_dessin* f) {
  std::int32_t n = 0;
  pour_chaque_texte(f, [&](o_cote_pt&) { ++n; });
  return n;
}

// Point rules refer to nodes by name, so a node needs one before regle() is called. An existing
// name is kept, as another rule may already use it.
void nommer_si_besoin(tcol_plan* dessin, TestNode* n) {
  if (n != nullptr && n->relational_name[0] == 0) Trouver_un_identifiant_unique(dessin, n->relational_name);
}

// Builds one rule that ties the point `pour` to the point `avec`; the caller hands it to the
// collection. Exactly one of the relative and angular modes is on, with -1 for true.
TUne_rules* regle(const char* pour, const char* avec, bool relative, std::int32_t d, std::int32_t rot) {
  auto* r = new TUne_rules();
  r->pour_ce_point = pour;
  r->avec_ce_point = avec;
  r->radio_position_relative = relative ? -1 : 0;
  r->radio_Position_angulary = relative ? 0 : -1;
  r->radio_Position_entre_deux = 0;
  r->distance = d;
  r->rotation = rot;
  r->edit_numeric_x = 0;
  r->edit_numeric_y = 0;
  if (relative) {
    r->entre_ce_point = " ";
    r->et_ce_point = " ";
    r->deuxieme_rotation = 0;
  }
  return r;
}

}  // namespace

// Builds the dimension from the positions that gere_cotation left. The shape is inserted and
// painted before the binding question, so that it is on the screen while the user answers, and the
// rules are made afterwards from its two nodes.
void Toutil_fleche::ajoute_cotation(Tfleche_relacher& r) {
  twmsg& ev = *r.ev;
  tcol_plan* dessin = ev.col_dessin;
  auto invalider = [&] {
    if (ev.receiver != nullptr) {
      InvalidateRect(ev.receiver, nullptr, FALSE);
      UpdateWindow(ev.receiver);
    }
  };
  try {
    if (!deja) return;
    const double L = distance(cot_debut_segment, cot_fin_segment);
    // 1. The dimension shape.
    Tforme_dessin* D = nullptr;
    if (Kind_of_Cotation == KOC_Diametre) {
      const TRect& o = old_rect_ligne_diametre;
      D = new Tforme_dessin(o.right, o.bottom);
      D->Get_elements()->add_ligne(o.left - o.right, o.top - o.bottom);
    } else {
      D = new Tforme_dessin(gc_un.x, gc_un.y);
      D->Get_elements()->add_ligne(gc_deux.x - gc_un.x, gc_deux.y - gc_un.y);
    }
    D->epaisseur = 6;
    D->epaisseur_went = 6;
    D->calcul();
    // 2. Its dimension record.
    T_forme_cotation& c = D->cotation;
    c.debut = 1;
    c.fin = 1;
    c.bool_check_inverse = L < 1000 ? -1 : 0;
    c.bool_check_ferme = -1;
    c.bool_check_colore = -1;
    c.bool_check_multiligne = 0;
    c.bool_check_Taquet = -1;
    c.bool_check_cote = -1;
    // The value is written on the leader in this case, so the dimension line gives up its own
    // text.
    if (extra_cercle) {
      c.fin = 1;
      c.bool_check_inverse = -1;
      c.bool_check_cote = 0;
    }
    c.cota_taille = rnd(L / 10);
    c.cota_angle = 16;
    c.cota_cote_position = 100;
    // 3. Extension lines.
    std::int32_t cote = 0;
    if (Kind_of_Cotation == KOC_cercle || Kind_of_Cotation == KOC_Diametre) {
      c.cota_taquet_superieur = c.cota_taquet_inferieur = c.cota_taquet_sup_double = c.cota_taquet_inf_double = 0;
      c.bool_check_Taquet = 0;
    } else {
      // The side of the line on which the measured segment starts. It chooses which of the two
      // extension lengths reaches back to the segment, and later sets inversion_positive in the
      // rules.
      cote = DroiteLoc(gc_un, gc_deux, cot_debut_segment, 10);
      // The smaller distance is taken, so that it does not matter which end of the line faces the
      // start of the segment.
      const std::int32_t t = std::min(idistance_2pt(gc_un, cot_debut_segment), idistance_2pt(gc_deux, cot_debut_segment));
      if (cote < 0) {
        c.cota_taquet_superieur = c.cota_taquet_sup_double = 200;
        c.cota_taquet_inferieur = c.cota_taquet_inf_double = t;
      } else {
        c.cota_taquet_superieur = c.cota_taquet_sup_double = t;
        c.cota_taquet_inferieur = c.cota_taquet_inf_double = 200;
      }
    }
    // 4. Number format.
    format_par_unite(c.rec_echelle, 1, 10, "Cm", 1, 1000, "M");
    police_et_decimales(c.rec_echelle, L);
    // 5. A diameter drawn inside its circle says so before its length, at
    // this computation and every later one.
    if (Kind_of_Cotation == KOC_cercle && !extra_cercle) D->prefixe_de_la_cote = "Ø=";
    // The first calcul ran before the record, the format and the prefix were filled in; this one
    // takes them into account.
    D->calcul();
    // 6.
    sans_effets(D);
    // 7.
    Inserer_dans_le_dessin(dessin, D);
    invalider();
    // 8. The binding question.
    bool lier = false;
    if (est_un_quart(Kind_of_Cotation)) {
      RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 7);
    } else {
      lier = Associer_la_cotation(ev.receiver);
    }
    // 9. Binding by point rules.
    Tforme_dessin* M = with_une_forme_pour_cotation_des_pastilles_jaunes;
    // The rule collection belongs to a TDisque_window; with another kind of window the dimension
    // stays inserted but unbound.
    auto* fenetre = ev.receiver != nullptr ? dynamic_cast<TDisque_window*>(FindWindow(ev.receiver)) : nullptr;
    if (lier && M != nullptr && fenetre != nullptr) {
      invalider();
      if (fenetre->ma_collection_regle == nullptr) fenetre->ma_collection_regle = new Tcol_rules();
      Tcol_rules* regles = fenetre->ma_collection_regle;
      TestNode* N1 = M->Get_elements()->noeud(index_sur_la_pastille_jaune_precedante);
      TestNode* N2 = M->Get_elements()->noeud(index_sur_la_pastille_jaune);
      TestNode* D0 = D->Get_elements()->noeud(0);
      TestNode* D1 = D->Get_elements()->noeud(1);
      // The four nodes are checked before the first is named, so a missing one leaves the names in
      // the drawing untouched.
      if (N1 != nullptr && N2 != nullptr && D0 != nullptr && D1 != nullptr) {
        nommer_si_besoin(dessin, N1);
        nommer_si_besoin(dessin, N2);
        nommer_si_besoin(dessin, D0);
        nommer_si_besoin(dessin, D1);
        if (dynamic_cast<diametrenode*>(N2) != nullptr) {
          regles->insert(regle(D0->relational_name, N1->relational_name, true, 0, 0));
          regles->insert(regle(D1->relational_name, N2->relational_name, true, 0, 0));
        } else if (dynamic_cast<cercleNode*>(N2) != nullptr) {
          const std::int32_t l = idistance(D->x, D->y, D->x + D1->x, D->y + D1->y);
          const std::int32_t a = int_angle_degree(D->x, D->y, D->x + D1->x, D->y + D1->y);
          regles->insert(regle(D0->relational_name, N1->relational_name, false, l / 2, a + 180));
          regles->insert(regle(D1->relational_name, N1->relational_name, false, l / 2, a));
        } else {
          const TPoint mesure = index_sur_la_pastille_jaune_precedante == 0
                                    ? TPoint{M->x, M->y}
                                    : TPoint{M->x + N1->x, M->y + N1->y};
          const std::int32_t d = D->idistance(mesure.x, mesure.y);
          // The angle runs from the dimension to the measured point; adding 180 turns it into the
          // direction from the point to the dimension: 270 becomes 90. Both ends take the same
          // distance and angle, so the two rules shift them alike from N1 and N2.
          const std::int32_t a = (rnd(angle_degree(D->x, D->y, mesure.x, mesure.y)) + 180) % 360;
          TUne_rules* r1 = regle(D0->relational_name, N1->relational_name, false, d, a);
          r1->inversion_positive = cote >= 0;
          regles->insert(r1);
          TUne_rules* r2 = regle(D1->relational_name, N2->relational_name, false, d, a);
          r2->inversion_positive = cote >= 0;
          regles->insert(r2);
        }
      }
    }
    // 11. The leader with the measured value.
    if (extra_cercle) {
      auto* A = new Tforme_dessin(extra_begin.x, extra_begin.y);
      A->Get_elements()->add_ligne(extra_finish.x - extra_begin.x, extra_finish.y - extra_begin.y);
      T_forme_cotation& k = A->cotation;
      k.debut = 0;
      k.fin = 0;
      k.bool_check_inverse = 0;
      k.bool_check_ferme = -1;
      k.bool_check_colore = -1;
      k.bool_check_multiligne = 0;
      k.bool_check_Taquet = 0;
      k.bool_check_cote = -1;
      k.cota_taille = rnd(L / 10);
      k.cota_angle = 16;
      k.cota_cote_position = 100;
      format_par_unite(k.rec_echelle, 1, 10, "mm", 1, 10000, "M", true);
      police_et_decimales(k.rec_echelle, L);
      const trec_echelle& e = k.rec_echelle;
      // The value is the length between gc_un and gc_deux, not that of the leader itself. 254
      // tenths of a millimetre times 1 / 10 make 25.4 mm.
      const double dixiemes = log_pouce_to_10mm(distance(gc_un, gc_deux));
      double valeur = dixiemes;
      if (e.denominateur != 0) valeur = dixiemes * e.numerateur / e.denominateur;
      char tampon[128] = {};
      std::string t = Real_to_pchar_format(valeur, tampon, e.nb_entier, e.nb_decimal_tronquer);
      t.erase(0, t.find_first_not_of(' '));
      if (e.nb_decimal_tronquer < e.nb_decimal_visible) {
        if (t.find(DecimalSeparator) == std::string::npos) t += DecimalSeparator;
        t.append(std::size_t(e.nb_decimal_visible - e.nb_decimal_tronquer), '0');
      }
      if (e.unite[0] != 0) t += std::string(" ") + e.unite;
      if (Kind_of_Cotation == KOC_cercle) t = "Ø=" + t;
      // The leader has no end mark but shows the measured value, which it
      // keeps: its recompute, copies, undo steps and files say it again.
      A->valeur_mesuree = t;
      A->calcul();
      // A leader whose computation produced no text would be a line without its value: it is
      // deleted here, as no drawing has received it.
      if (nombre_de_textes(A) > 0)
        Inserer_dans_le_dessin(dessin, A);
      else
        delete A;
    }
    // 10. The step keeps the drawing as the dimension leaves it, leader
    // included: recorded before the leader, Refaire gave the dimension back
    // without it.
    dessin->Annul_Action(1336, TK_Afficher_le_temps);
    // 12. The new dimension is selected.
    if (TCalque* calque = dessin->calque_actif(); calque != nullptr && calque->count() > 0) {
      calque->vide_selection();
      calque->sel_ins_ab(calque->count() - 1, calque->count() - 1);
    }
    invalider();
    // With deja false, a release adds nothing until a drag has drawn a new position.
    cot_show = false;
    depla_show = false;
    deja = false;
  } catch (...) {
    // What was inserted stays; the rest of the release is abandoned.
    Signaler_l_echec("Insertion de la cotation");
  }
}
