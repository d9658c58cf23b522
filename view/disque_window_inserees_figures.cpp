// Ready-made figures inserted at fixed places of the page: a honeycomb of
// nineteen hexagons, a wind rose, a damped sinusoid, a colour wheel, a grey
// cone and two protractors. None needs a selection.
#include <cmath>
#include <cstdint>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"       // Get_HLS_RGB
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/trec_pref.h"     // trec_pref
#include "foundation/utile.h"         // single_distance
#include "foundation/wutil_system.h"  // bip
#include "framework/help_pages.h"     // Show_horloge_curseur
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // elementlist
#include "model/tforme_dessin.h"
#include "view/cadre_de_construction.h"
#include "view/couleur_de_creation.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // kCmdGrouper
#include "view/figures_inserees.h"     // Enregistrer_un_pas_nomme

namespace {

constexpr std::int32_t kUndoCone = 1408;        // "Cônique"
constexpr std::int32_t kUndoSinusoide = 1897;   // "Insérer une sinusoide"
constexpr std::int32_t kUndoRapporteur = 1519;  // "Le rapporteur"
constexpr std::int32_t kQuestionGraduations = 8398;  // "Voulez-vous ajouter les graduations ?"
// The honeycomb and the colour wheel have no label of their own: their
// undo step bears their menu text.
constexpr const char* kLibelleNidDAbeille = "Nid d'abeille en quinconce d'hexagones";
constexpr const char* kLibelleRoue = "Insérer une roue colorimètrique";

double rad(double degres) { return degres / 180.0 * std::numbers::pi; }
// The angle serves directly as the hue, at half lightness and full saturation, so a full turn runs
// through the spectrum.
COLORREF teinte(double degres) { return Get_HLS_RGB(degres, 0.5, 1.0); }

// P(cx, cy, r, a): a counter-clockwise on the screen, y downwards.
struct Tpolaire {
  double x, y;
};
// The sine is subtracted because y grows downwards: P(0, 0, 100, pi/2) gives (0, -100), above the
// centre.
Tpolaire P(double cx, double cy, double r, double a) { return {cx + r * std::cos(a), cy - r * std::sin(a)}; }

}  // namespace

// Records an undo step under a literal text, for commands whose label has no number in the string
// table. Without a document it does nothing.
void Enregistrer_un_pas_nomme(TDisque_window_base& fenetre, const char* libelle) {
  if (fenetre.wmsg.col_dessin != nullptr)
    fenetre.wmsg.col_dessin->Annul_Action_avec_une_chaine(libelle, TK_Afficher_le_temps);
}

// Places one hexagon at the page centre, then a ring of 6 and a ring of 12, using the distances
// between centres in a honeycomb.
void TDisque_window::Ajouter_un_quinconce_d_hexagones() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  const double R = 1800;
  const double cx = largeur_page() / 2, cy = hauteur_page() / 2;
  c->Ds_Ajouter_un_hexagone(cx, cy, R);
  const Tpolaire a0 = P(0, 0, R, 0), a1 = P(0, 0, R, std::numbers::pi / 3);
  const double e = single_distance(a0.x, a0.y, a1.x, a1.y);
  // The chord over 60 degrees equals the radius, so e is 1800 and this reduces to R cos 30°, about
  // 1558.8. Neighbouring centres are twice that apart, about 3117.7.
  const double apotheme = e - (R - R * std::cos(std::numbers::pi / 6));
  for (int k = 0; k < 6; ++k) {
    const Tpolaire p = P(cx, cy, apotheme * 2, k * std::numbers::pi / 3 + std::numbers::pi / 6);
    c->Ds_Ajouter_un_hexagone(p.x, p.y, R);
  }
  for (int k = 0; k < 12; ++k) {
    // The outer ring alternates two distances: 3e = 5400 at 0°, 60° and so on, and four apothems,
    // about 6235.4, at 30°, 90° and so on.
    const Tpolaire p = P(cx, cy, k % 2 == 0 ? 3 * e : apotheme * 4, k * std::numbers::pi / 6);
    c->Ds_Ajouter_un_hexagone(p.x, p.y, R);
  }
  Invalidate();
  Enregistrer_un_pas_nomme(*this, kLibelleNidDAbeille);
}

// Draws 18 spokes, 20 degrees apart, from the point (10000, 10000). A spoke is two triangles
// sharing the line from centre to tip, one in the hue of its angle and one white, which gives the
// folded look.
void TDisque_window::Inserer_les_points_cardinaux() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  const std::int32_t O = 10000;
  for (int i = 0; i < 360; i += 20) {
    const std::int32_t tx = rnd(5000 * std::cos(rad(i))), ty = -rnd(5000 * std::sin(rad(i)));
    for (int moitie = 0; moitie < 2; ++moitie) {
      // The third corner lies 500 to one side of the spoke. For i = 0 the tip is at (5000, 0), the
      // coloured corner at (0, 500) and the white one at (0, -500).
      const double a = rad(moitie == 0 ? i - 90 : i + 90);
      c->Ds_Start_path(O, O);
      c->Ds_Add_ligne(tx, ty);
      c->Ds_Add_ligne(rnd(500 * std::cos(a)), -rnd(500 * std::sin(a)));
      c->Ds_Set_Fill_color(moitie == 0 ? teinte(i) : 0xFFFFFF);
      c->Ds_Close_path();
      c->Ds_Add_ce_chemin();
    }
  }
  Redraw(kUndoCone);
}

void TDisque_window::Inserer_une_sinusoide() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  // Four periods whose amplitude shrinks linearly with i: y(0) is 5000 - 14390 = -9390, the factor
  // reaches zero at i = 1439, and y(1440) is 5010.
  auto y = [](int i) { return 5000 + rnd(std::cos(rad(i)) * (10.0 * i - 14390)); };
  const std::int32_t y0 = y(0);
  c->Ds_Start_path(0, y0);
  // Line nodes are offsets from the path's start, hence the subtraction of y0.
  for (int i = 1; i <= 1440; ++i) c->Ds_Add_ligne(10 * i, y(i) - y0);
  c->Ds_Add_ce_chemin();
  Redraw(kUndoSinusoide);
}

void TDisque_window::inserer_une_roue_colorimetrique() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  for (int i = 0; i < 360; ++i) {
    // Corners of a one-degree sector between radii 3000 and 5000, in contour order: inner and
    // outer at i, then outer and inner at i + 1. Consecutive sectors share an edge.
    const Tpolaire a = P(5000, 5000, 3000, rad(i)), b = P(5000, 5000, 5000, rad(i));
    const Tpolaire d = P(5000, 5000, 5000, rad(i + 1)), e = P(5000, 5000, 3000, rad(i + 1));
    c->Ds_Start_path(a.x, a.y);
    // Unlike Ds_Add_ligne elsewhere, this call is given page coordinates, not offsets from the
    // start, despite its name.
    c->Ds_Add_relative_ligne(b.x, b.y);
    c->Ds_Add_relative_ligne(d.x, d.y);
    c->Ds_Add_relative_ligne(e.x, e.y);
    c->Ds_Set_Fill_color(teinte(i));
    // The outline takes the fill's colour, so no differently coloured line separates the sectors.
    c->Ds_Set_stroke_color(teinte(i));
    c->Ds_Close_path();
    c->Ds_Add_ce_chemin();
  }
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Enregistrer_un_pas_nomme(*this, kLibelleRoue);
}

// Builds 72 triangular slices of 5 degrees around (8000, 8000), shaded from black to nearly white,
// then selects them and sends the grouping command.
void TDisque_window::Placer_un_cone() {
  if (wmsg.col_dessin == nullptr) return;
  TCalque* c = wmsg.col_dessin->Get_calque_actif();
  if (c == nullptr) return;
  // Remembers where the new slices begin, so that the loop at the end selects just them for
  // grouping.
  const std::int32_t n0 = c->count();
  c->vide_selection();
  for (int i = 0; i < 360; i += 5) {
    c->Ds_Start_path(8000, 8000);
    c->Ds_Add_ligne(7000 * std::cos(rad(i)), -7000 * std::sin(rad(i)));
    c->Ds_Add_ligne(7000 * std::cos(rad(i + 5)), -7000 * std::sin(rad(i + 5)));
    c->Ds_Set_Stroke(0);
    // Integer arithmetic gives 0 at i = 0, 127 at 180 and 251 at 355; the same value goes into the
    // three colour bytes to make a grey.
    const std::uint32_t g = std::uint32_t(i * 255 / 360);
    couleur_de_creation = g | (g << 8) | (g << 16);
    c->Ds_Set_Fill_color(couleur_de_creation);
    c->Ds_Set_stroke_color(couleur_de_creation);
    c->Ds_Close_path();
    c->Ds_Add_ce_chemin();
  }
  for (std::int32_t k = n0; k < c->count(); ++k) c->Ajoute_un_index(k);
  Send_Commande(kCmdGrouper, 0);
}

void TDisque_window::Rapporter_allemand() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  // Yes draws a circle of coloured graduations; another answer draws a triangular set square with
  // two inner contours.
  if (MessageBox(hwindow, kQuestionGraduations, kBoiteOuiNon) == kReponseOui) {
    // Both 0 and 360 are drawn, so the last tick falls on the first. At 90 degrees a tick starts
    // at (8000, 1000) and goes 320 upwards.
    for (int i = 0; i <= 360; ++i) {
      c->Ds_Start_path(8000 + 5000 * std::cos(rad(i)), 6000 - 5000 * std::sin(rad(i)));
      c->Ds_Add_ligne(rnd(320 * std::cos(rad(i))), -rnd(320 * std::sin(rad(i))));
      c->Ds_Set_Stroke(32);
      c->Ds_de_cette_couleur_contour(teinte(i));
      c->Ds_Add_ce_chemin();
    }
  } else {
    c->Ds_Start_path(2000, 5000);
    c->Ds_Add_ligne(10000, 0);
    // The short side of a right isosceles triangle with base 10000 is about 7071. Projected at 135
    // degrees from the right end, it puts the apex at offset (5000, -5000).
    const double h = 10000 * std::sqrt(2.0) / 2;
    c->Ds_Add_ligne(rnd(h * std::cos(3 * std::numbers::pi / 4)) + 10000, -rnd(h * std::sin(3 * std::numbers::pi / 4)));
    c->Ds_Add_ligne(0, 0);
    c->Ds_Close_path();
    // The inner contours join the same path, so they must be closed before Ds_Add_ce_chemin
    // finishes it.
    for (std::int32_t y : {-300, -550}) {
      const std::int32_t x0 = y == -300 ? 2000 : 2500, x1 = y == -300 ? 8000 : 7450;
      c->Ds_Add_Point(x0, y);
      c->Ds_Add_ligne(x1, y);
      c->Ds_add_demi_cercle_element(x0, y);
      c->Ds_Close_path();
    }
    c->Ds_Add_ce_chemin();
  }
  Redraw(kUndoRapporteur);
}

void TDisque_window::Ajouter_un_object_rapporteur() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  const std::int32_t n0 = c->count();
  for (int i = 0; i < 360; ++i) {
    const double t = i / 360.0 * 2 * std::numbers::pi;
    // Turns the degree into a percentage: 180 gives 50 and 359 gives 99.
    if (trec_pref.bool_check_afficher_le_curseur_d_attente != 0) Show_horloge_curseur(std::int32_t(i * 10 / 36));
    auto* d = new Tforme_dessin(2500 + rnd(2000 * std::cos(t)), 2500 - rnd(2000 * std::sin(t)));
    d->couleur_pinceau = teinte(i);
    d->brush1.lbColor = teinte(i);
    d->elements->add_ligne(rnd(300 * std::cos(t)), -rnd(300 * std::sin(t)));
    // The layer receives the new element here; nothing in this method frees it.
    c->metalist::insert(d);
    d->calcul();
  }
  c->vide_selection();
  // The ticks were appended from n0 onwards, so this selects the whole new dial and nothing older
  // before it is grouped.
  for (std::int32_t k = n0; k < c->count(); ++k) c->Ajoute_un_index(k);
  Redraw(kUndoRapporteur);
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->cherche_le_cadre();
  Modifier_Grouper();
}
