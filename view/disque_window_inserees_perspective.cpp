// A perspective built on a selected segment: two vanishing points on its
// perpendicular bisector, one each side, and for each either a grid of
// converging rays and foreshortened cross lines or a mesh of shaded facets.
#include <cmath>
#include <cstdint>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"      // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // angle_radian, distance
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/font_ob2.h"  // elementlist
#include "model/tforme_dessin.h"
#include "view/cadre_de_construction.h"
#include "view/couleur_de_creation.h"  // couleur_du_bouton_gauche
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // kCmdGrouper

namespace {

// Checks the selected segment, asks how to fill and colour the figure, then derives from the
// segment's angle and length the two vanishing points that every later point is measured from.
// Both variants add their paths at the end of the layer, so the count read at the start marks
// where the new ones begin, and the optional grouping relies on it. The small geometry helpers
// must agree on one sense of angle.
constexpr std::int32_t kUndoPerspective = 1908;        // "Insérer une perpective"
constexpr std::int32_t kQuestionFacettes = 8914;       // "Voulez-vous remplir les facettes ?"
constexpr std::int32_t kQuestionArcEnCiel = 8345;
constexpr std::int32_t kQuestionGrouper = 8918;        // "Voulez vous grouper la sélection ?"

// p + round(l · dir(a)), each coordinate rounded.
TPoint plus(TPoint p, double l, double a) { return {p.x + rnd(l * std::cos(a)), p.y + rnd(-l * std::sin(a))}; }
// Must keep the sense used by plus, where a positive angle goes up the screen: plus(P, dist(P, Q),
// ang(P, Q)) has to land on Q.
double ang(TPoint a, TPoint b) { return angle_radian(a.x, a.y, b.x, b.y); }
double dist(TPoint a, TPoint b) { return distance(a.x, a.y, b.x, b.y); }

}  // namespace

void TDisque_window::ligne_inserer_une_perpective() {
  TCalque* c = calque_actif();
  auto* s = c != nullptr ? dynamic_cast<Tforme_dessin*>(c->last_selection()) : nullptr;
  if (s == nullptr || s->elements->count() != 2 || s->elements->noeud(1) == nullptr) {
    MessageBox(hwindow, kChaineUneLigneAuPrealable, kBoiteErreur);
    return;
  }
  const std::int32_t n0 = c->count();
  const bool facettes = MessageBox(hwindow, kQuestionFacettes, kBoiteQuestion) == kReponseOui;
  const bool arc_en_ciel = MessageBox(hwindow, kQuestionArcEnCiel, kBoiteQuestion) == kReponseOui;
  TestNode* n1 = s->elements->noeud(1);
  // Nodes are stored as offsets from the shape's origin, so the second end is the origin plus node
  // 1.
  const TPoint P{s->x, s->y}, Q{s->x + n1->x, s->y + n1->y};
  const double f = ang(P, Q), g = dist(P, Q);
  const TPoint M{(P.x + Q.x) / 2, (P.y + Q.y) / 2};
  // Each vanishing point lies one segment length from the middle: P (0, 0) and Q (1000, 0) give
  // (500, -1000) and (500, 1000).
  const TPoint V1 = plus(M, g, f + std::numbers::pi / 2), V2 = plus(M, g, f - std::numbers::pi / 2);
  double T[11];
  T[10] = 10;
  // Filled downwards, as each entry needs the one above it: 10, 8.33, 6.94 and so on to about 1.6.
  // Read as tenths of the way from the vanishing point, they crowd the cross lines together in the
  // distance.
  for (int k = 9; k >= 0; --k) T[k] = T[k + 1] / 1.2;
  auto couleur = [](double t) { return Get_HLS_RGB(t * 360, 0.5, 1.0); };
  if (!facettes) {
    for (int i = 0; i <= 10; ++i) {
      const TPoint A = plus(P, g / 10 * i, f);
      for (TPoint V : {V1, V2}) {
        c->Ds_Start_path(A.x, A.y);
        c->Ds_Add_relative_ligne(V.x, V.y, true);
        if (arc_en_ciel) c->Ds_Set_stroke_color(couleur(i / 10.0));
        c->Ds_Add_ce_chemin();
      }
    }
    for (TPoint V : {V1, V2}) {
      // V is on the bisector, so the distance to P serves for Q too and the cross lines stay
      // parallel to the segment; the one for i = 10 lies on it.
      const double a1 = ang(V, P), a2 = ang(V, Q), d = dist(V, P);
      for (int i = 0; i <= 10; ++i) {
        const TPoint A = plus(V, d / 10 * T[i], a1);
        c->Ds_Start_path(A.x, A.y);
        c->Ds_Add_relative_ligne(V.x + d / 10 * T[i] * std::cos(a2), V.y - d / 10 * T[i] * std::sin(a2));
        if (arc_en_ciel) c->Ds_Set_stroke_color(couleur(i / 10.0));
        c->Ds_Add_ce_chemin();
      }
    }
  } else {
    double H0 = 0, L0 = 0, S0 = 0;
    if (!arc_en_ciel) tcolorref_to_hls(couleur_du_bouton_gauche, H0, L0, S0);
    for (TPoint V : {V1, V2}) {
      const double E = ang(P, V), F = ang(Q, V), G = dist(P, V);
      // Width of the figure k tenths of the way to V. For a segment of 1000 it is 1000 at k = 0,
      // 500 at k = 5 and 0 at k = 10.
      auto largeur = [&](int k) { return dist(plus(P, G * k / 10, E), plus(Q, G * k / 10, F)); };
      for (int i = 0; i <= 9; ++i) {
        const TPoint A = plus(P, g / 10 * i, f);
        const double C = dist(A, V), D = ang(A, V);
        const double ux = C / 10 * std::cos(D), uy = -C / 10 * std::sin(D);
        for (int j = 0; j <= 9; ++j) {
          const TPoint Aij = plus(A, C * j / 10, D);
          // B uses the next row's narrower width and is moved one step along the ray below, giving
          // the far corner; E3 is the near one. In the last row that width is 0, so both far
          // corners meet at V and the facet is a triangle.
          const TPoint B = plus(Aij, largeur(j + 1) / 10, f);
          const TPoint E3 = plus(Aij, largeur(j) / 10, f);
          c->Ds_Start_path(Aij.x, Aij.y);
          c->Ds_Add_relative_ligne(Aij.x + ux, Aij.y + uy);
          c->Ds_Add_relative_ligne(B.x + ux, B.y + uy);
          c->Ds_Add_relative_ligne(E3.x, E3.y, true);
          c->Ds_Close_path();
          // Runs from 0 to 0.81 and is 0 along the first row and column; i = 3, j = 4 gives 0.12,
          // a hue of 43.2 degrees or a lightness of 0.12.
          const double t = i * j / 100.0;
          const COLORREF k = arc_en_ciel ? couleur(t) : Get_HLS_RGB(H0, t, 0.5);
          c->Ds_Set_stroke_color(k);
          c->Ds_Set_Fill_color(k);
          c->Ds_Add_ce_chemin();
        }
      }
    }
  }
  if (MessageBox(hwindow, kQuestionGrouper, kBoiteQuestion) == kReponseOui) {
    c->vide_selection();
    // Starting at n0 leaves the original segment out of the group.
    for (std::int32_t k = c->count() - 1; k >= n0; --k) c->Ajoute_un_index(k);
    Send_Commande(kCmdGrouper, 0);
  }
  Redraw(kUndoPerspective);
}
