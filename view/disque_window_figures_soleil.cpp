// Radiating figures on a selected circle: a sun of triangular rays, plain
// rays, prolongation rays, diameters every 10 degrees, an inner circle
// making a ring, a colour circle, a moiré, and the small pop-up of the
// ring and ray commands.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"   // Get_HLS_RGB
#include "foundation/pascal_math.h"  // rnd
#include "foundation/uregedit.h"  // RegGetPrivateProfileInt
#include "foundation/utile.h"     // angle_radian
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/dialplan.h"       // Get_une_valeur
#include "model/font_ob2.h"       // elementlist
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"     // GetCursorPos
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr std::int32_t kAideCercle = 1503;
constexpr std::int32_t kAideLigne = 1500;
constexpr std::int32_t kUndoSoleil = 1384;
constexpr std::int32_t kUndoRayons = 1544;
constexpr std::int32_t kUndoProlongements = 2445;
constexpr std::int32_t kUndoDemiCercle = 1558;
constexpr std::int32_t kUndoCercleConcentrique = 1560;
constexpr std::int32_t kUndoColorimetrie = 1726;
constexpr std::int32_t kQuestionArcEnCiel = 8382;
// The section and key names are part of how a saved value is found again. Changing a letter or an
// accent in them would make the commands fall back on their defaults.
constexpr const char* kSection = "Zizire N°15";
constexpr const char* kDegre = "°";

// h is a hue in degrees from 0 to 360, at half lightness and full saturation. Callers scale their
// own counter to that range.
COLORREF arc_en_ciel(double h) { return Get_HLS_RGB(h, 0.5, 1); }

// The centre is the path's position and R its distance to node 1; dx, dy keep that node's offset.
// d is borrowed from the layer.
struct Tcercle {
  Tforme_dessin* d = nullptr;
  double cx = 0, cy = 0, R = 0;
  std::int32_t dx = 0, dy = 0;
};

// Fills r only on success. Nothing here tests that the path really is a circle: any plain path
// with a node 1 passes, and a straight segment would give its own length as the radius.
bool cercle_choisi(TCalque& c, Tcercle& r) {
  auto* d = dynamic_cast<Tforme_dessin*>(c.last_selection());
  if (!Est_exactement<Tforme_dessin>(d)) return false;
  TestNode* n = d->elements->noeud(1);
  if (n == nullptr) return false;
  r = {d, double(d->x), double(d->y), std::hypot(double(n->x), double(n->y)), n->x, n->y};
  return true;
}

// The prompt with "valeur unité" in it; the number read as the prompt
// reads it (Lire_l_entier_de_l_invite), 8935 on a text without one. False
// for Cancel or a wrong text.
bool demander(TDisque_window& w, std::int32_t courant, const char* unite, std::int32_t& valeur) {
  // The buffer is zeroed and at most 100 characters are copied into it, so the text always ends
  // with a zero even when strncpy cuts it.
  char texte[101] = {0};
  std::string t = std::to_string(courant);
  if (unite != nullptr) t += std::string(" ") + unite;
  std::strncpy(texte, t.c_str(), 100);
  if (!Get_une_valeur(w.hwindow, texte, sizeof texte)) return false;
  if (!Lire_l_entier_de_l_invite(texte, unite, valeur)) {
    MessageBox(w.hwindow, kChaineValeurNonNumerique, kBoiteErreur);
    return false;
  }
  return true;
}

// Both points are absolute. The path starts at the first, and the line takes an offset from the
// rounded start, hence the subtraction. The path is committed but not released: the caller does
// that once, with Ds_Oublier_le_chemin, after its loop.
void rayon(TCalque& c, double x, double y, double x2, double y2, COLORREF couleur, bool colorier) {
  c.Ds_Start_path(x, y);
  c.Ds_Add_ligne(x2 - rnd(x), y2 - rnd(y));
  if (colorier) c.Ds_Set_stroke_color(couleur);
  c.Ds_Add_ce_chemin();
}

}  // namespace

void TDisque_window::boite_magique_tracer_son_soleil() {
  TCalque* c = Commencer_la_construction(*this, kAideCercle);
  if (c == nullptr) return;
  const std::int32_t pas_lu = RegGetPrivateProfileInt(kSection, "Nombre de degrée", 5);
  std::int32_t pas = 0;
  // The two questions are independent: each accepted value is saved at once, even if the other is
  // cancelled. The test that all is present comes after both.
  bool avec_pas = demander(*this, pas_lu, kDegre, pas);
  if (avec_pas && pas == 0) {
    // The step divides the turn: 0 is refused and the old value kept.
    MessageBox(hwindow, kChaineValeurNonNumerique, kBoiteErreur);
    avec_pas = false;
  }
  // A step reaches the settings only after passing the zero test, since the value is also used as
  // a divisor in the loop.
  if (avec_pas) RegWritePrivateProfileInt(kSection, "Nombre de degrée", pas);
  Tcercle r;
  const bool avec_cercle = cercle_choisi(*c, r);
  std::int32_t pourcent = 0;
  const bool avec_pourcent =
      demander(*this, RegGetPrivateProfileInt(kSection, "Pourcent un nouveau soleil", 120), "%", pourcent);
  if (avec_pourcent) RegWritePrivateProfileInt(kSection, "Pourcent un nouveau soleil", pourcent);
  if (!avec_pas || !avec_pourcent || !avec_cercle) return;
  const double k = pourcent / 100.0;
  const bool couleurs = MessageBox(hwindow, kQuestionArcEnCiel, kBoiteQuestion) == kReponseOui;
  // Walks the turn degree by degree and keeps the multiples of the step: a step of 30 draws at 0,
  // 30, 60 and so on. A negative step keeps the same angles, because the remainder is zero for the
  // same values of i.
  for (std::int32_t i = 0; i <= 360; ++i) {
    if (i % pas != 0) continue;
    // The far edge of a ray always spans 5 degrees, whatever the step, so a larger step leaves
    // gaps between the rays.
    const double t = i / 360.0 * 2 * std::numbers::pi, t5 = (i + 5) / 360.0 * 2 * std::numbers::pi;
    const std::int32_t sx = rnd(r.cx) + rnd(r.R * std::cos(t)), sy = rnd(r.cy) + rnd(-r.R * std::sin(t));
    c->Ds_Start_path(sx, sy);
    // Offsets count from the point on the circle, so the percentage is the ray's length relative
    // to the radius and not the distance from the centre. With R = 100, 120 % and angle 0, the ray
    // starts at 100 and reaches 220; the offsets are (120, 0) and (120, -10).
    c->Ds_Add_ligne(rnd(r.R * k * std::cos(t)), rnd(-r.R * k * std::sin(t)));
    c->Ds_Add_ligne(rnd(r.R * k * std::cos(t5)), rnd(-r.R * k * std::sin(t5)));
    c->Ds_Close_path();
    if (couleurs) {
      const COLORREF f = arc_en_ciel(i);
      c->Ds_Set_Fill_color(f);
      // Flipping all 24 colour bits gives the complement, so the outline stands out from the fill:
      // red 0x0000FF gets cyan 0xFFFF00.
      c->Ds_Set_stroke_color(f ^ 0xFFFFFF);
    }
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoSoleil);
}

void TDisque_window::tracer_des_rayons_sur_ce_cercle() {
  TCalque* c = Commencer_la_construction(*this, kAideCercle);
  if (c == nullptr) return;
  Tcercle r;
  if (!cercle_choisi(*c, r)) {
    MessageBox(hwindow, kChaineAucunObjetSelectionne, kBoiteErreur);
    return;
  }
  char texte[101] = "12";
  if (!Get_une_valeur(hwindow, texte, sizeof texte)) return;
  std::int32_t n = 0;
  if (!Lire_un_entier_ou_avertir(hwindow, texte, n)) return;
  // Zero gets its own message. A negative number passes, but the loop then runs no turn and
  // nothing is drawn.
  if (n == 0) {
    MessageBox(hwindow, kChaineDifferentDeZero, kBoiteErreur);
    return;
  }
  const bool couleurs = MessageBox(hwindow, kQuestionArcEnCiel, kBoiteQuestion) == kReponseOui;
  for (std::int32_t k = 0; k < n; ++k) {
    const double t = 2 * std::numbers::pi * k / n;
    // With n = 12 the rays are 30 degrees apart, and ray 3 points straight up with hue 90. The
    // cast to double matters: k / n in integers would be 0 for every ray.
    rayon(*c, r.cx, r.cy, rnd(r.cx) + rnd(r.R * std::cos(t)), rnd(r.cy) + rnd(-r.R * std::sin(t)),
          arc_en_ciel(double(k) / n * 360), couleurs);
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoRayons);
}

void TDisque_window::tracer_des_rayons_de_prolongements_sur_ce_cercle() {
  TCalque* c = Commencer_la_construction(*this, kAideCercle);
  if (c == nullptr) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  // The rays follow the computed points of the outline, not its nodes, so any plain path with at
  // least two such points will do.
  o_listtabpt* l = Est_exactement<Tforme_dessin>(d) ? d->get_listtabpt() : nullptr;
  auto* tab = l != nullptr ? dynamic_cast<o_tabpt*>(l->at_tab(0)) : nullptr;
  if (tab != nullptr && tab->Npt > 1) {
    // The first contour: the whole array, or its first ring.
    const std::int32_t n = tab->nw > 0 && tab->tabw != nullptr ? std::min(tab->tabw[0], tab->Npt) : tab->Npt;
    // The points are copied before any path is added, so the loop doesn't depend on the array
    // staying in place.
    const std::vector<T2DPOINT> p(tab->tab, tab->tab + n);
    auto dir = [](double a, double l) { return std::pair<std::int32_t, std::int32_t>{rnd(l * std::cos(a)), rnd(-l * std::sin(a))}; };
    // Each ray starts at point i - 1 and continues toward point i. The last point is not joined to
    // the first, so n points give n - 1 rays.
    for (std::int32_t i = 1; i < n; ++i) {
      const T2DPOINT P = p[i - 1];
      const double a = angle_radian(P.x, P.y, p[i].x, p[i].y);
      const auto e = dir(a, 5200);
      const TPoint E{P.x + e.first, P.y + e.second};
      // The angle is measured again from the rounded end, so the spline points are placed around
      // the line as drawn.
      const double o = angle_radian(P.x, P.y, E.x, E.y);
      c->Ds_Start_path(P.x, P.y);
      c->Ds_Set_stroke_color(arc_en_ciel(i * 360.0 / n));
      c->Ds_Add_ligne(e.first, e.second);
      // s1 and s2 are offsets from the start of the ray, at 45 and 30 degrees to it; s3 is set at
      // a right angle and added to the ray's far end.
      const auto s1 = dir(o + std::numbers::pi / 4, 200), s2 = dir(o + std::numbers::pi / 6, 320), s3 = dir(o + std::numbers::pi / 2, 1500);
      c->Ds_Add_Spline(s1.first, s1.second);
      c->Ds_Add_Spline(s2.first, s2.second);
      c->Ds_Add_Spline(e.first + s3.first, e.second + s3.second);
      c->Ds_Add_ce_chemin();
    }
    c->Ds_Oublier_le_chemin();
  }
  Redraw(kUndoProlongements);
}

void TDisque_window::tracer_des_segments_a_partir_de_ce_cercle() {
  TCalque* c = Commencer_la_construction(*this, kAideLigne);
  Tcercle r;
  if (c == nullptr || !cercle_choisi(*c, r)) return;
  // 18 diameters, from 0 to 170 degrees. Each joins two opposite points, so going on to 180 would
  // draw the first one again.
  for (int i = 0; i <= 17; ++i) {
    const double t = i * 10 * std::numbers::pi / 180;
    rayon(*c, r.cx + r.R * std::cos(t), r.cy - r.R * std::sin(t), rnd(r.cx + r.R * std::cos(t + std::numbers::pi)),
          rnd(r.cy - r.R * std::sin(t + std::numbers::pi)), arc_en_ciel(i / 17.0 * 360), true);
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoDemiCercle);
}

void TDisque_window::tracer_un_nouveau_cercle(std::int32_t a) {
  TCalque* c = Commencer_la_construction(*this, kAideCercle);
  Tcercle r;
  if (c == nullptr || !cercle_choisi(*c, r)) return;
  // Below 10, a counts tenths of the radius: 5 gives an inner circle of half the size. From 10 on,
  // a is just a request to ask for a percentage.
  double k = a / 10.0;
  if (a >= 10) {
    std::int32_t p = 0;
    if (!demander(*this, RegGetPrivateProfileInt(kSection, "Pourcent un nouveau cercle", 50), "%", p)) return;
    RegWritePrivateProfileInt(kSection, "Pourcent un nouveau cercle", p);
    k = p / 100.0;
  }
  // The circle is added to the selected path itself, as a contour of its own between two Add_poly
  // calls, so both outlines belong to one element. calcul comes last, once the nodes are complete.
  r.d->Add_poly();
  r.d->elements->add_cercle(rnd(r.R * k));
  r.d->Add_poly();
  r.d->calcul();
  Redraw(kUndoCercleConcentrique);
}

void TDisque_window::boite_magique_cercle_colorimetrique() {
  // The start time is read before anything else, so the time reported at the end covers the whole
  // command.
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = Commencer_la_construction(*this, kAideCercle);
  if (c == nullptr) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (!Est_exactement<Tforme_dessin>(d) || d->get_listtabpt() == nullptr) return;
  d->get_listtabpt()->Cercle_colorimetrique(c, d->x, d->y);
  Terminer_avec_un_temps(*this, kUndoColorimetrie, debut);
}

void TDisque_window::ajouter_tracer_une_moire() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(i));
    if (!Est_exactement<Tforme_dessin>(d) || !d->is_un_cercle()) continue;
    TestNode* n = d->elements->noeud(1);
    if (n == nullptr) continue;
    const double R = std::hypot(double(n->x), double(n->y));
    for (int j = 0; j <= 360; ++j) {
      // One radius per degree. The lightness takes the cosine of j / 360 in radians, from 0 to 1,
      // so it falls slowly from 0.5 to about 0.27 while the hue goes round.
      const double t = j * std::numbers::pi / 180;
      c->Ds_Start_path(d->x, d->y);
      c->Ds_Add_ligne(rnd(R * std::cos(t)), rnd(R * std::sin(t)));
      c->Ds_Set_stroke_color(Get_HLS_RGB(j, std::fabs(std::cos(j / 360.0)) / 2, 1));
      c->Ds_Add_ce_chemin();
    }
  }
  c->Ds_Oublier_le_chemin();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Invalidate();
}

void TDisque_window::Menu_control_Plus() {
  HMENU menu = CreatePopupMenu();
  // Identifiers 9628 to 9636 stand for 10 % to 90 %. 9637 follows directly with the free
  // percentage, so the loop can't grow without a clash.
  for (int k = 0; k < 9; ++k)
    wutil::Appendmenu(menu, MF_STRING, UINT_PTR(9628 + k), (std::to_string(k * 10 + 10) + " %").c_str());
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(menu, MF_STRING, 9637, "Selon un pourcentage précis...");
  wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(menu, MF_STRING, 9626, "Tracer des rayons sur ce cercle");
  wutil::Appendmenu(menu, MF_STRING, 9638, "Tracer son soleil");
  Montrer_le_menu(menu, 0);
  // A pop-up that is not attached to a window is not freed by Windows, so it is destroyed here
  // after use.
  DestroyMenu(menu);
}
