// Figures generated from fixed constants near the drawing's top-left
// corner: a multicolour disk of rays, the imaginary effect of circles and
// disks, meridians of a globe, a chequerboard and a fan of moon rays.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"         // HLS_to_RGB, RGB_to_HLS, Get_HLS_RGB, hls_to_tcolorref
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/progress_line.h"   // Affiche_une_ligne_de_progression
#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "foundation/wutil_system.h"    // bip
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/progress_bar.h"      // Barre_Tempo: the program's progress bar
#include "framework/help_pages.h"       // Show_horloge_curseur
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // elementlist
#include "model/noeuds_chemin.h"  // BezierNode
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // kCmdGrouper
#include "view/figures_inserees.h"

// Shapes reach the active layer in two ways. The disk and the moon rays allocate each
// Tforme_dessin, give it its nodes, call calcul, insert it and select it by index; the other
// figures go through the layer's Ds_ calls, from Ds_Start_path through lines, curves and colours
// to Ds_Add_ce_chemin. The two that select their shapes empty the selection first, because the
// grouping command they post at the end needs just the new shapes selected. Of the two globals,
// one holds the dialog callbacks and the other the size the chequerboard reads back.
Tnombre_de_carreaux nombre_de_carreaux;
Tdialogues_des_generateurs dialogues_des_generateurs;

namespace {

constexpr std::int32_t kUndoDisque = 2446;  // "Ajouter un disque multicolor"
constexpr std::int32_t kUndoDamier = 2274;  // "Poser un damier"

// Channels are expected from 0 to 1 and are packed with red lowest: (1, 0.5, 0) at a scale of 255
// gives 0x0080FF. Nothing is masked, so a product above 255 would spill into the next channel.
COLORREF rvb(double r, double g, double b, double echelle) {
  return COLORREF(rnd(r * echelle)) | (COLORREF(rnd(g * echelle)) << 8) | (COLORREF(rnd(b * echelle)) << 16);
}

}  // namespace

// One ray per degree, 4000 long, from the centre at (5000, 5000): i = 90 ends at the offset (0,
// 4000). Both 0 and 360 are drawn, so there are 361 rays and the last lies on the first.
void TDisque_window::Ajouter_un_object_disque_multicolor() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  const std::int32_t n0 = c->count();
  c->vide_selection();
  for (std::int32_t i = 0; i <= 360; ++i) {
    Show_horloge_curseur(i * 100 / 360);
    const double b = i / 360.0 * 2 * std::numbers::pi;
    auto* d = new Tforme_dessin(5000, 5000);
    d->elements->add_ligne(rnd(std::cos(b) * 4000), rnd(std::sin(b) * 4000));
    d->calcul();
    double r = 0, g = 0, bl = 0;
    HLS_to_RGB(i, 0.5, 1, r, g, bl);
    d->couleur_pinceau = rvb(r, g, bl, 255);
    c->metalist::insert(d);
    // n0 was read before the first insertion, so n0 + i is this ray's index as long as the
    // insertion appends.
    c->Ajoute_un_index(n0 + i);
  }
  Post_Commande(kCmdGrouper, 0);
  Redraw(kUndoDisque);
}

// Twelve concentric outlines come first, then ten arms of 120 disks. Along an arm the distance
// grows by 100 per disk while the angle makes one full turn, so each arm is a spiral ending 12000
// from the centre.
void TDisque_window::Ajouter_effet_imaginaire() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  for (std::int32_t i = 1; i <= 12; ++i) {
    c->Ds_Start_path(10000, 10000);
    c->Ds_Add_cercle_elem(i * 1000);
    c->Ds_Add_ce_chemin();
  }
  const std::int64_t t0 = GetTickCount();
  for (std::int32_t i = 1; i <= 10; ++i) {
    Affiche_une_ligne_de_progression(i * 100 / 10, false, t0, i, 10);
    for (std::int32_t j = 1; j <= 120; ++j) {
      const double d = (i / 10.0) * 2 * std::numbers::pi + (j / 120.0) * 2 * std::numbers::pi;
      c->Ds_Start_path(std::cos(d) * j * 100 + 10000, std::sin(d) * j * 100 + 10000);
      c->Ds_Add_cercle_elem(1000);
      COLORREF k = 0;
      // The hue is the angle in whole degrees, 36 per arm and 3 per disk: i = 4, j = 80 gives 144
      // + 240 = 384, which the remainder brings back to 24.
      hls_to_tcolorref(rnd(d * 360 / (2 * std::numbers::pi)) % 360, 0.5, 1, k);
      c->Ds_Set_stroke_color(k);
      c->Ds_Set_Fill_color(k);
      c->Ds_Close_path();
      c->Ds_Add_ce_chemin();
    }
  }
  Invalidate();
  Enregistrer_un_pas_nomme(*this, "Ajouter un effet imaginaire");
}

void TDisque_window::Ajouter_les_meridiens() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  constexpr std::int32_t N = 6;
  for (std::int32_t k = -N; k <= N; ++k) {
    // The sideways bulge, relative to the start point like the end 10000 lower. The integer
    // division drops the fraction: k = 1 gives 833, k = 6 the full 5000.
    const std::int32_t x = k * 5000 / N;
    c->Ds_Start_path(10000, 5000);
    if (k < 0) {
      c->Ds_Add_Quarti(x, 5000);
      c->Ds_Add_Quarti(0, 10000);
    } else {
      c->Ds_Add_Quart(x, 5000);
      c->Ds_Add_Quart(0, 10000);
    }
    // Each step adds 30 degrees: 0 at k = -6, 180 on the middle line and 360 at k = 6, so the two
    // outer edges share a hue.
    c->Ds_Set_stroke_color(Get_HLS_RGB((N + k) * 360.0 / 2 / N, 0.75, 1));
    c->Ds_Add_ce_chemin();
  }
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  Enregistrer_un_pas_nomme(*this, "Ajouter les méridiens");
}

void TDisque_window::Ajouter_un_damier() {
  const std::uint32_t t0 = Debut_de_la_construction();
  TCalque* c = calque_actif();
  if (c == nullptr || !dialogues_des_generateurs.nombre_de_carreaux) return;
  if (dialogues_des_generateurs.nombre_de_carreaux(this) == 1) {
    const std::int32_t n = nombre_de_carreaux.nombre, cote = nombre_de_carreaux.cote;
    // The side is turned into tenths for the converter, and into whole units once, before any
    // multiplication, so the lines stay evenly spaced and end exactly on the outer ones.
    const std::int32_t s = _10mm_to_log_pouce(cote * 10.0);
    // n squares a side need n + 1 lines each way, hence the inclusive bound.
    for (std::int32_t i = 0; i <= n; ++i) {
      c->Ds_Start_path(0, s * i);
      // The end point is given in layer coordinates, not as an offset from the start.
      c->Ds_Add_relative_ligne(s * n, s * i, true);
      c->Ds_Add_ce_chemin();
      c->Ds_Start_path(s * i, 0);
      c->Ds_Add_relative_ligne(s * i, s * n, true);
      c->Ds_Add_ce_chemin();
    }
  }
  Terminer_avec_un_temps(*this, kUndoDamier, t0);
}

void TDisque_window::Ajouter_un_object_moon_ray() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  const COLORREF brosse = brosse_courante.lbColor;
  double h = 0, l = 0, s = 0;
  // Only the hue of the current brush is used later; each ray sets its own lightness, from 0 to
  // 0.98, at full saturation.
  RGB_to_HLS((brosse & 0xFF) / 255.0, ((brosse >> 8) & 0xFF) / 255.0, ((brosse >> 16) & 0xFF) / 255.0, h, l, s);
  // The progress bar the readers of long files show, hidden again when the
  // fan is made.
  const std::unique_ptr<Barre_Tempo> barre = Barre_Tempo::_Init_console();
  const std::int32_t n0 = c->count();
  c->vide_selection();
  const double theta = std::numbers::pi / 4, phi = theta + std::numbers::pi / 2;
  for (std::int32_t v = 0; v < 50; ++v) {
    Show_horloge_curseur(v * 100 / 50);
    barre->placer(50, v);
    double r = 0, g = 0, b = 0;
    HLS_to_RGB(h, v / 50.0, 1, r, g, b);
    auto* d = new Tforme_dessin(4000, 4000);
    // The nodes at 1000 and 2000 along the 45 degree axis slide sideways by 40 per ray, up to 1960
    // for the last, while the third, at 3000, is the same for every ray: the fan opens in the
    // middle and closes at the tip. The sines are negated because y grows downwards.
    for (double rayon : {1000.0, 2000.0}) {
      d->elements->insert(new BezierNode(rnd(std::cos(theta) * rayon + std::cos(phi) * 40 * v),
                                         -rnd(std::sin(theta) * rayon + std::sin(phi) * 40 * v)));
    }
    d->elements->insert(new BezierNode(rnd(std::cos(theta) * 3000), -rnd(std::sin(theta) * 3000)));
    d->calcul();
    d->couleur_pinceau = rvb(r, g, b, 254);
    d->epaisseur = 20;
    d->epaisseur_went = 20;
    const std::string nom = "moon ray #" + std::to_string(v + 1);
    std::snprintf(d->name, sizeof d->name, "%s", nom.c_str());
    c->metalist::insert(d);
    c->Ajoute_un_index(n0 + v);
  }
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->cherche_le_cadre();
  Post_Commande(kCmdGrouper, 0);
  Invalidate();
}
