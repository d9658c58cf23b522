// The small figure generators.
//
// Index
//   1. staircase and spiral settings
//   2. parallelogram from a segment
//   3. cylinder
//   4. rainbow arc
//   5. regular distribution settings
//   6. checkerboard

#include "dialogs/generateurs_simples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>  // rand
#include <numbers>
#include <string>
#include <vector>

#include "dialogs/dialogue_attribut.h"   // Valeur_bornee
#include "dialogs/generateurs_commun.h"
#include "foundation/hls_rvb.h"          // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/interpolation.h"    // IN_Between_longint_RGB
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/relation.h"         // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "foundation/utile.h"            // angle_radian
#include "framework/help_pages.h"        // setcursor_wait
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"          // TscrollBar, Tcontrol
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"              // elementlist
#include "model/noeuds_chemin.h"         // TestNode
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"         // ppr
#include "model/trectangle.h"            // gp_grouper
#include "pictures/drawsym.h"            // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"       // EN_CHANGE
#include "platform/win/menus.h"
#include "platform/vcl/sysutils.h"  // FloatToStrF
#include "platform/win/win.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

std::int32_t twips(double dixiemes) { return _10mm_to_log_pouce(dixiemes); }
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }
// True is stored as -1, all bits set, so readers of these fields compare with 0 and not with 1.
LongBool vrai(bool b) { return b ? -1 : 0; }

// A mouse message's client point (signed halves).
POINT point_du_message(const TMessage& msg) {
  // While the mouse is captured the pointer can leave the window on the left or at the top.
  // Without the signed casts, x = -1 would arrive as 65535 and throw the angle computations off.
  return POINT{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
}

}  // namespace

// ---- 1. staircase and spiral settings --------------------------------------------------------------

COLORREF couleur_escalier_contour = 0x00FF00;
// A COLORREF keeps blue in its high byte, so this is pure blue, and the outline above is pure
// green.
COLORREF couleur_escalier_remplissage = 0xFF0000;

// One class serves both buttons: 110 shows the outline colour, any other number the fill. The
// colour is read from the globals at the call, so the button holds no copy to keep in step.
COLORREF TColor_escalier_button::get_color() {
  return identifiant == 110 ? couleur_escalier_contour : couleur_escalier_remplissage;
}

// A null instance loads the system's shared cursors, which must not be destroyed.
HCURSOR TColor_escalier_button::Get_Cursor() {
  return LoadCursorA(nullptr, identifiant == 110 ? IDC_CROSS : IDC_HAND);
}

TEscalierDialog::TEscalierDialog(TWinbase* owner, double angle)
    : ThelpDialog(owner, 1629, 1115), angle_a_parcourir(angle) {
  Scroll_nb_marche = new TscrollBar(this, 101, 6301);
  // Plain controls: the template's statics, radios and check boxes stay the
  // platform's own (Cocher and Est_coche read and set them); the objects
  // only carry their help.
  Static_nb_marche = new Tcontrol(this, 100, 0);
  Static_angle_marche = new Tcontrol(this, 102, 6302);
  Radio_de_simple_segment = new Tcontrol(this, 103, 6303);
  Radio_un_secteur_marche = new Tcontrol(this, 104, 6304);
  Radio_des_secteur_arrondis = new Tcontrol(this, 105, 6305);
  check_construction = new Tcontrol(this, 150, 6306);
  check_egal = new Tcontrol(this, 122, 6309);
  check_variation_remplissage = new Tcontrol(this, 121, 6310);
  escalier_a_bord_droit = new Tcontrol(this, 107, 6311);
  supprimer_ligne_construction = new Tcontrol(this, 106, 6312);
  Color_contour = new TColor_escalier_button(this, 110, 6307);
  Color_remplissage = new TColor_escalier_button(this, 120, 6308);
  // The two colours restart from their defaults at each opening, unlike the other settings, which
  // Setupwindow reloads from ppr.Rec_escalier.
  couleur_escalier_contour = 0x00FF00;
  couleur_escalier_remplissage = 0xFF0000;
}

// The base call comes first because the lines after it need the child windows. The closing command
// 0 goes through WMCOMMAND, which calls Actualiser to bring the texts and enabled states in line
// with the loaded values.
void TEscalierDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  const T_rec_escalier& e = ppr.Rec_escalier;
  Scroll_nb_marche->SetRange(e.Nombre_marche.LowValue, e.Nombre_marche.HighValue);
  Scroll_nb_marche->SetPosition(e.Nombre_marche.Position);
  Cocher(hwindow, 103, e.bool_de_simple_segment != 0);
  Cocher(hwindow, 104, e.bool_un_secteur_marche != 0);
  Cocher(hwindow, 105, e.bool_des_secteur_arrondis != 0);
  Cocher(hwindow, 150, e.bool_cercle_construction != 0);
  Cocher(hwindow, 122, e.bool_egal_contour_remplissage != 0);
  Cocher(hwindow, 121, e.bool_variation_remplissage_marche != 0);
  Cocher(hwindow, 107, e.bool_escalier_a_bord_droit != 0);
  Cocher(hwindow, 106, e.bool_supprimer_ligne_construction != 0);
  Post_Commande(0, 0);
}

// Recomputes the texts and the enabled or visible state of the controls from what is checked now,
// keeping no state of its own. It can therefore run after any command. The count is held to at
// least 1 since the angle is divided by it: 90 degrees over 12 steps shows 7.5 with two decimals.
void TEscalierDialog::Actualiser() {
  const std::int32_t n = std::max(1, Scroll_nb_marche->GetPosition());
  Ecrire_le_texte(hwindow, 100, std::to_string(n));
  // Two decimals with the program's decimal separator.
  Ecrire_le_texte(hwindow, 102, FloatToStrF(angle_a_parcourir / n, ffFixed, 15, 2) + "°");
  const bool simple = Est_coche(hwindow, 103);
  // A simple segment has no fill, so the fill controls are disabled or hidden. Box 122 is also
  // cleared, not just disabled: it is read again below, where a leftover check would hide the
  // outline colour button 110.
  Activer(hwindow, 119, !simple);
  Activer(hwindow, 121, !simple);
  Montrer(hwindow, 120, !simple);
  Activer(hwindow, 122, !simple);
  if (simple) Cocher(hwindow, 122, false);
  // Box 107 rules out radio 105. If 105 was chosen, the choice moves to 104 before 105 is cleared.
  // Testing after the clearing would leave the group with no radio checked.
  if (Est_coche(hwindow, 107)) {
    if (Est_coche(hwindow, 105)) Cocher(hwindow, 104, true);
    Cocher(hwindow, 105, false);
    Activer(hwindow, 105, false);
  } else {
    Activer(hwindow, 105, true);
  }
  const bool egal = Est_coche(hwindow, 122);
  Activer(hwindow, 109, !egal);
  Montrer(hwindow, 110, !egal);
}

// The base handler may close the dialog, on OK or Cancel for instance, so the window is checked
// again before its controls are touched.
void TEscalierDialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow != nullptr && IsWindow(hwindow)) Actualiser();
}

// The base moves the scroll bar first. The command 0 that follows brings Actualiser in through
// WMCOMMAND, where it reads the new position.
void TEscalierDialog::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  Post_Commande(0, 0);
}

// WParam carries the button's window handle and LParam the chosen colour. The button is recognised
// by comparing handles, and a message from another control changes nothing.
void TEscalierDialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  if (bouton == GetDlgItem(hwindow, 110)) couleur_escalier_contour = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 120)) couleur_escalier_remplissage = COLORREF(msg.LParam);
}

// Writes the controls back into ppr.Rec_escalier, the record Setupwindow reads, so the next
// opening starts from these values. The step count is kept twice, as a position and as text cut to
// the size of its buffer. The colours are not in the record: they stay in the two globals.
void TEscalierDialog::Ok() {
  T_rec_escalier& e = ppr.Rec_escalier;
  e.Nombre_marche.Position = Scroll_nb_marche->GetPosition();
  std::snprintf(e.nb_marche, sizeof e.nb_marche, "%d", e.Nombre_marche.Position);
  e.bool_de_simple_segment = vrai(Est_coche(hwindow, 103));
  e.bool_un_secteur_marche = vrai(Est_coche(hwindow, 104));
  e.bool_des_secteur_arrondis = vrai(Est_coche(hwindow, 105));
  e.bool_cercle_construction = vrai(Est_coche(hwindow, 150));
  e.bool_egal_contour_remplissage = vrai(Est_coche(hwindow, 122));
  e.bool_variation_remplissage_marche = vrai(Est_coche(hwindow, 121));
  e.bool_escalier_a_bord_droit = vrai(Est_coche(hwindow, 107));
  e.bool_supprimer_ligne_construction = vrai(Est_coche(hwindow, 106));
}

T_spiraleDialog::T_spiraleDialog(TWinbase* owner) : ThelpDialog(owner, 1654, 0) {
  nombre_circonvolution = new TNumEdit_plus_moins(this, 100, 5, 1, 12, 0);
  check_Segment_colorer = new Tcontrol(this, 200, 0);
  check_Segment_rectangle = new Tcontrol(this, 201, 0);
  check_Couleur_bordure_inverse = new Tcontrol(this, 202, 0);
  check_Couleur_profil = new Tcontrol(this, 203, 0);
}

void T_spiraleDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  const T_Param_Spirale& p = ppr.Rec_Param_Spirale;
  // The saved value is held to 1 to 12, the limits given to the field at its creation, before it
  // is shown.
  nombre_circonvolution->Set_num_value(std::clamp(p.nb_circonvolution, 1, 12), false, 0);
  Cocher(hwindow, 200, p.check_Segment_colorer != 0);
  Cocher(hwindow, 201, p.check_Segment_rectangle != 0);
  Cocher(hwindow, 202, p.check_Couleur_bordure_inverse != 0);
  Cocher(hwindow, 203, p.check_couleur_du_profil != 0);
}

void T_spiraleDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // Boxes 202 and 203 exclude each other, but both may be off: the one just checked clears the
  // other, and unchecking one leaves the other alone. The notification code 0 limits this to
  // clicks.
  if (HIWORD(msg.WParam) == 0 && id == 202 && Est_coche(hwindow, 202)) Cocher(hwindow, 203, false);
  if (HIWORD(msg.WParam) == 0 && id == 203 && Est_coche(hwindow, 203)) Cocher(hwindow, 202, false);
  ThelpDialog::WMCOMMAND(msg);
}

void T_spiraleDialog::Ok() {
  T_Param_Spirale& p = ppr.Rec_Param_Spirale;
  p.nb_circonvolution = Valeur_bornee(nombre_circonvolution);
  p.check_Segment_colorer = vrai(Est_coche(hwindow, 200));
  p.check_Segment_rectangle = vrai(Est_coche(hwindow, 201));
  p.check_Couleur_bordure_inverse = vrai(Est_coche(hwindow, 202));
  p.check_couleur_du_profil = vrai(Est_coche(hwindow, 203));
}

// ---- 2. parallelogram from a segment ---------------------------------------------------------------

Trec_parallelogramme rec_parallelogramme;

// Deletes from the last node down to index 2, so the indices still to visit don't shift. The first
// two nodes, the user's segment, stay. With two nodes or fewer nothing is deleted, but the shape
// is still recalculated.
void Rendre_le_segment(Tforme_dessin* d) {
  if (d == nullptr) return;
  for (std::int32_t i = d->elements->count() - 1; i >= 2; --i) d->elements->atfree(i);
  d->calcul();
}

// Extends the segment from node 0 to node 1 into a closed outline. It first cuts the shape back to
// those two nodes, so it can run again on each change of a setting without piling up points. A
// null shape, or one with fewer than two nodes, is left alone. New points start from node 1 and
// work round towards node 0.
void Construire_le_parallelogramme(Tforme_dessin* d, const Trec_parallelogramme& r) {
  if (d == nullptr || d->elements->count() < 2) return;
  Rendre_le_segment(d);
  const TestNode* na = d->elements->noeud(0);
  const TestNode* nb = d->elements->noeud(1);
  if (na == nullptr || nb == nullptr) return;
  const double ax = na->x, ay = na->y, bx = nb->x, by = nb->y;
  const double L = std::hypot(bx - ax, by - ay);
  const double b = angle_radian(std::int32_t(ax), std::int32_t(ay), std::int32_t(bx), std::int32_t(by));
  const double w = twips(r.largeur * 10.0);
  // The angle in the settings is in degrees and relative to the segment: g is the absolute
  // direction of the slanted sides, b that of the segment itself.
  const double g = b + r.angle * std::numbers::pi / 180;
  elementlist& e = *d->elements;
  // The pen moves from point to point by a length at an angle (y down).
  double px = bx, py = by;
  // A step is rounded before it is added, so px and py stay whole when they start whole, and
  // chained points add up rounded steps. The sine is subtracted because y grows downwards.
  auto aller = [&](double p, double theta) {
    px += arrondi(p * std::cos(theta));
    py -= arrondi(p * std::sin(theta));
  };
  auto depuis = [&](double x, double y) {
    px = x;
    py = y;
  };
  auto ligne = [&]() { e.add_ligne(arrondi(px), arrondi(py)); };
  auto point = [&]() { e.add_point(arrondi(px), arrondi(py)); };
  auto spline = [&]() { e.add_spline(arrondi(px), arrondi(py)); };
  // The bevel t is a percentage of the segment's length: 2000 with a setting of 10 gives 200. The
  // pen leaves node 1 and chains five points, turning by 45 degrees at the cuts. A negative
  // percentage makes t negative, and the moves of length t then go the opposite way. Bevels win if
  // both flags are set, though the dialog keeps them exclusive.
  if (r.bizeau) {
    const double t = L * r.taille_bizeau / 100.0;
    aller(t, g - std::numbers::pi / 4); point();
    aller(w, g); point();
    aller(t, g + std::numbers::pi / 4); point();
    aller(L - t, b + std::numbers::pi); point();
    aller(t, b + 5 * std::numbers::pi / 4); point();
  } else if (r.coins_courbes) {
    // Each of the four corners gets a small loop: the pen walks sides of a square of side u, a
    // quarter turn apart, then ends on the corner again. At three corners the return is made by
    // placing the pen with `depuis`; at the one opposite node 0 it is made by walking the fourth
    // side. The order of the moves matters, since a step starts where the last one ended.
    const double u = L * r.taille_coins / 100.0;
    aller(u, b); spline();
    aller(u, b - std::numbers::pi / 2); spline();
    aller(u, b - std::numbers::pi); spline();
    depuis(bx, by); spline();
    depuis(bx, by); aller(w, g); point();
    aller(u, g); spline();
    aller(u, g - std::numbers::pi / 2); spline();
    aller(u, g - std::numbers::pi); spline();
    depuis(bx, by); aller(w, g); spline();
    depuis(bx, by); aller(w, g); aller(L, g + std::numbers::pi / 2); point();
    aller(u, g + std::numbers::pi / 2); spline();
    aller(u, g); spline();
    aller(u, g - std::numbers::pi / 2); spline();
    aller(u, g - std::numbers::pi); spline();
    aller(w, g - std::numbers::pi); point();
    aller(u, g - std::numbers::pi); spline();
    aller(u, g - 3 * std::numbers::pi / 2); spline();
    aller(u, g - 2 * std::numbers::pi); spline();
    depuis(ax, ay); spline();
  } else {
    // The plain case needs two points: node 1 pushed by w along g, then node 0 pushed the same
    // way. With nodes (0,0) and (1000,0), b at 0, a setting of 90 degrees and w at 500, they are
    // (1000,-500) and (0,-500).
    aller(w, g); ligne();
    depuis(ax, ay); aller(w, g); ligne();
  }
  d->Add_poly();
  d->calcul();
}

Tdial_parallelograme::Tdial_parallelograme(TWinbase* owner, TCalque* c) : ThelpDialog(owner, 1684, 1133), calque(c) {
  angle = new TNumEdit_plus_moins(this, 100, 3, -360, 360, 0);
  largeur = new TNumEdit_plus_moins(this, 101, 3, 0, 9999, 0);
  taille_bizeau = new TNumEdit_plus_moins(this, 300, 5, -100, 100, 0);
  taille_coins = new TNumEdit_plus_moins(this, 301, 5, -100, 100, 0);
  // The shape is the last one selected. With no layer, or when the selection is of another type,
  // `forme` stays null and the building functions return without doing anything.
  if (calque != nullptr) forme = dynamic_cast<Tforme_dessin*>(calque->last_selection());
}

// The fields are filled before `pret` is set, so the EN_CHANGE notices raised by the filling don't
// build from half-loaded values. The posted command 1000 then makes the first build.
void Tdial_parallelograme::Setupwindow() {
  ThelpDialog::Setupwindow();
  const Trec_parallelogramme& r = rec_parallelogramme;
  angle->Set_num_value(r.angle, false, 0);
  largeur->Set_num_value(r.largeur, false, 0);
  taille_bizeau->Set_num_value(r.taille_bizeau, false, 0);
  taille_coins->Set_num_value(r.taille_coins, false, 0);
  Cocher(hwindow, 200, r.bizeau);
  Cocher(hwindow, 201, r.coins_courbes);
  for (TNumEdit* e : {static_cast<TNumEdit*>(angle), static_cast<TNumEdit*>(largeur),
                      static_cast<TNumEdit*>(taille_bizeau), static_cast<TNumEdit*>(taille_coins)})
    e->Enable_Previent_ton_Parent(true);
  pret = true;
  Post_Commande(1000, 0);
}

// The settings are read into the global record, not into the dialog, so they are still there at
// the next opening. That holds after a cancel too, since this runs at each change.
void Tdial_parallelograme::Construire() {
  Trec_parallelogramme& r = rec_parallelogramme;
  r.angle = Valeur_bornee(angle);
  r.largeur = Valeur_bornee(largeur);
  r.taille_bizeau = Valeur_bornee(taille_bizeau);
  r.taille_coins = Valeur_bornee(taille_coins);
  r.bizeau = Est_coche(hwindow, 200);
  r.coins_courbes = Est_coche(hwindow, 201);
  Construire_le_parallelogramme(forme, r);
  Rafraichir_la_fenetre_de_dessin();
}

void Tdial_parallelograme::WMnum_edit_change(TMessage&) { Construire(); }

void Tdial_parallelograme::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  // Edit notices stop here and don't reach the base handler. Those that come before `pret` are
  // dropped.
  if (code == EN_CHANGE) {
    if (!pret) return;
    if (id == 100 || id == 101 || id == 300 || id == 301) Construire();
    return;
  }
  if (code == 0) {
    // Bevel and rounded corners exclude each other. The other box is cleared before Construire
    // reads both, and with neither checked the plain parallelogram is built.
    if (id == 200 && Est_coche(hwindow, 200)) Cocher(hwindow, 201, false);
    if (id == 201 && Est_coche(hwindow, 201)) Cocher(hwindow, 200, false);
    if (id == 200 || id == 201 || id == 1000) Construire();
    // Cancel gives the user's two-point segment back and redraws it, before the base handler
    // closes the dialog.
    if (id == IDCANCEL) {
      Rendre_le_segment(forme);
      Rafraichir_la_fenetre_de_dessin();
    }
  }
  // The size field of the unchecked option is hidden and its companion control disabled, after any
  // command.
  if (hwindow != nullptr && IsWindow(hwindow)) {
    taille_bizeau->show(Est_coche(hwindow, 200) ? SW_SHOW : SW_HIDE);
    Activer(hwindow, 403, Est_coche(hwindow, 200));
    taille_coins->show(Est_coche(hwindow, 201) ? SW_SHOW : SW_HIDE);
    Activer(hwindow, 404, Est_coche(hwindow, 201));
  }
  // Command 1000 is the dialog's own signal for a build, so it is not passed on.
  if (id != 1000) ThelpDialog::WMCOMMAND(msg);
}

// ---- 3. cylinder --------------------------------------------------------------------------------

COLORREF couleur_du_cylindre = 0xA0A0FF;
Trec_cylindre rec_cylindre;

COLORREF TColor_cylindre_button::get_color() { return couleur_du_cylindre; }

// Draws the body first, then at most one special end on each side: 1 is round, 2 conical, and any
// other value adds nothing. The same counter goes through all the calls and is returned as the
// number of shapes added.
std::int32_t Generer_le_cylindre(TCalque* c, const Trec_cylindre& r) {
  if (c == nullptr) return 0;
  const std::int32_t d = twips(r.module);
  // The light's angle is folded back onto 0 to 90, so 120 is drawn as 60.
  const std::int32_t a = r.lumiere > 90 ? 180 - r.lumiere : r.lumiere;
  std::int32_t compteur = 0;
  c->dessiner_un_cylindre(TC_Extremiter_plane, d, compteur, couleur_du_cylindre, a);
  if (r.debut == 1) c->dessiner_un_cylindre(TC_Extremiter_ronde_start, d, compteur, couleur_du_cylindre, a);
  if (r.debut == 2) c->dessiner_un_cylindre(TC_Extremiter_conique_start, d, compteur, couleur_du_cylindre, a);
  if (r.fin == 1) c->dessiner_un_cylindre(TC_Extremiter_ronde_end, d, compteur, couleur_du_cylindre, a);
  if (r.fin == 2) c->dessiner_un_cylindre(TC_Extremiter_conique_end, d, compteur, couleur_du_cylindre, a);
  return compteur;
}

// Replaces the selected line by the cylinder built on it, as one group. `depuis` is the layer's
// count before the cylinder was added, so the shapes from that index on are the new ones.
void Grouper_le_cylindre(TCalque* c, std::int32_t depuis, HWND fenetre) {
  // Nothing was built (the selection is no single line): the user's path
  // stays, it is not traded for nothing.
  if (c == nullptr || c->count() <= depuis) return;
  // The line the cylinder was built on goes: the new shapes move down.
  std::vector<std::int32_t> choisis;
  // The positions are copied out before the selection is emptied, since they can't be read from it
  // afterwards. Sorting and removing duplicates ensures that no position is deleted twice.
  for (std::int32_t k = 0; k < c->col_select->Count(); ++k)
    if (const tindex* t = c->col_select->At(k)) choisis.push_back(t->pos);
  std::sort(choisis.begin(), choisis.end());
  choisis.erase(std::unique(choisis.begin(), choisis.end()), choisis.end());
  c->vide_selection();
  // Deleting from the highest position down keeps the remaining ones valid. `avant` counts the
  // deletions below `depuis`, by which the new shapes move down: with `depuis` at 10 and shape 4
  // deleted, they start at 9.
  std::int32_t avant = 0;
  for (auto i = choisis.rbegin(); i != choisis.rend(); ++i)
    if (*i >= 0 && *i < c->count()) {
      c->atfree(*i);
      if (*i < depuis) ++avant;
    }
  Selectionner_depuis(c, depuis - avant);
  if (c->count_sel() > 0) c->grouper_paver(fenetre, gp_grouper, "Cylindre", 0);
}

// Paints a half dial centred 10 pixels above the bottom edge, with dots every 30 degrees from 0 to
// 180. WMMousemove measures from the same centre, so a change to one must be made in the other, or
// the needle no longer points at the mouse.
void Tdemi_direction_button::Sous_Paint(HDC dc) {
  Paint_rect(dc);
  RECT r{};
  GetClientRect(hwindow, &r);
  const double cx = r.right / 2.0, cy = r.bottom - 10.0, R = r.right / 2.0;
  HBRUSH noir = CreateSolidBrush(0);
  HGDIOBJ b0 = SelectObject(dc, noir);
  for (std::int32_t k = 0; k <= 180; k += 30) {
    const double a = k * std::numbers::pi / 180;
    const std::int32_t x = arrondi(cx + 0.88 * R * std::cos(a)), y = arrondi(cy - 0.88 * R * std::sin(a));
    Ellipse(dc, x - 2, y - 2, x + 2, y + 2);
  }
  const double a = angle * std::numbers::pi / 180;
  // The needle is a triangle: its tip lies at 0.78 of the radius, and its two base points 5 pixels
  // on either side of the centre, at right angles to the direction.
  POINT p[3] = {{arrondi(cx + 0.78 * R * std::cos(a)), arrondi(cy - 0.78 * R * std::sin(a))},
                {arrondi(cx + 5 * std::cos(a + std::numbers::pi / 2)), arrondi(cy - 5 * std::sin(a + std::numbers::pi / 2))},
                {arrondi(cx + 5 * std::cos(a - std::numbers::pi / 2)), arrondi(cy - 5 * std::sin(a - std::numbers::pi / 2))}};
  HBRUSH rouge = CreateSolidBrush(0x0000FF);
  SelectObject(dc, rouge);
  Polygon(dc, p, 3);
  // The first brush goes back into the device context before the two created here are deleted,
  // because GDI does not delete a selected object properly.
  SelectObject(dc, b0);
  DeleteObject(noir);
  DeleteObject(rouge);
  HFONT f = CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, DEFAULT_QUALITY, 0, "Arial");
  HGDIOBJ f0 = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const std::string t = std::to_string(angle) + "°";
  // The text is drawn in white, then in blue one pixel up and to the left, which leaves a light
  // edge.
  SetTextColor(dc, 0xFFFFFF);
  TextOutA(dc, 8, 4, t.c_str(), std::int32_t(t.size()));
  SetTextColor(dc, 0xFF0000);
  TextOutA(dc, 7, 3, t.c_str(), std::int32_t(t.size()));
  SelectObject(dc, f0);
  DeleteObject(f);
}

void Tdemi_direction_button::WMLBUTTONDOWN(TMessage&) {
  capture = true;
  SetCapture(hwindow);
}

// Turns the pointer into an angle while the button is held. atan2 gives -180 to 180, and negative
// results are moved up by 360. With Ctrl held, integer division drops the angle to a multiple of
// 5, so 47 becomes 45. The lower half is then pushed to the nearer end: 200 becomes 180, and 300
// becomes 0.
void Tdemi_direction_button::WMMousemove(TMessage& msg) {
  if (!capture) return;
  RECT r{};
  GetClientRect(hwindow, &r);
  const POINT p = point_du_message(msg);
  std::int32_t a = arrondi(std::atan2(-(p.y - (r.bottom - 10.0)), p.x - r.right / 2.0) * 180 / std::numbers::pi);
  if (a < 0) a += 360;
  if (GetKeyState(VK_CONTROL) < 0) a = a / 5 * 5;
  if (a > 180 && a <= 270) a = 180;
  else if (a > 270) a = 0;
  angle = a;
  // Posted under the button's own number, this reaches the dialog as a plain command, and the drag
  // does not wait for the cylinder to be rebuilt.
  if (HWND parent = GetParent(hwindow)) PostMessageA(parent, WM_COMMAND, identifiant, 0);
  InvalidateRect(hwindow, nullptr, FALSE);
}

void Tdemi_direction_button::WMLBUTTONUP(TMessage&) {
  // A release without a press on this button first is ignored.
  if (!capture) return;
  capture = false;
  ReleaseCapture();
  if (HWND parent = GetParent(hwindow)) PostMessageA(parent, WM_COMMAND, identifiant, 0);
}

TCylindreDialog::TCylindreDialog(TWinbase* owner, TCalque* c) : ThelpDialog(owner, 1631, 1112), calque(c) {
  module = new TNumEdit_plus_moins(this, 102, 3, 1, 500, 6283);
  lumiere = new Tdemi_direction_button(this, 101, 6290);
  new TColor_cylindre_button(this, 103, 6291);
  // The ends' radios stay the template's own (Cocher, Est_coche); these
  // plain controls give each its help.
  for (std::int32_t i = 0; i < 3; ++i) {
    // The help numbers follow the radios: 6284 to 6286 for the start, 6287 to 6289 for the end.
    new Tcontrol(this, 200 + i, 6284 + i);
    new Tcontrol(this, 300 + i, 6287 + i);
  }
  // Taken before anything is drawn, this count marks where the preview starts. Shapes from that
  // index on are treated as the cylinder's, both when erasing and when grouping.
  count_before = calque != nullptr ? calque->count() : 0;
}

// Restores the size and both ends from the global record, but the light restarts at 0, and the
// first generation writes that 0 back into the record. The radio's number is the base plus the
// stored value, which must therefore be 0, 1 or 2.
void TCylindreDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  module->Set_num_value(rec_cylindre.module, false, 0);
  module->Enable_Previent_ton_Parent(true);
  lumiere->angle = 0;
  Cocher(hwindow, 200 + rec_cylindre.debut, true);
  Cocher(hwindow, 300 + rec_cylindre.fin, true);
  pret = true;
  Generer_le_cylindre();
}

void TCylindreDialog::Effacer_le_cylindre() {
  Retirer_les_elements_depuis(calque, count_before);
  nombre_ajoute = 0;
}

// Rebuilds the preview from the controls: the old shapes go first, or the two cylinders would lie
// on top of each other and `count_before` would cover both. With neither 201 nor 202 checked, the
// start is plain, and likewise for the end.
void TCylindreDialog::Generer_le_cylindre() {
  Effacer_le_cylindre();
  rec_cylindre.module = Valeur_bornee(module);
  rec_cylindre.debut = Est_coche(hwindow, 201) ? 1 : Est_coche(hwindow, 202) ? 2 : 0;
  rec_cylindre.fin = Est_coche(hwindow, 301) ? 1 : Est_coche(hwindow, 302) ? 2 : 0;
  rec_cylindre.lumiere = lumiere->angle;
  // The leading :: picks the free function; without it the name would be looked up as this method.
  nombre_ajoute = ::Generer_le_cylindre(calque, rec_cylindre);
  Rafraichir_la_fenetre_de_dessin();
}

void TCylindreDialog::WMnum_edit_change(TMessage&) { Post_Commande(3000, 0); }

void TCylindreDialog::WMSet_Painture_Control(TMessage& msg) {
  couleur_du_cylindre = COLORREF(msg.LParam);
  Post_Commande(3000, 0);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// The preview is already the finished drawing, so accepting just removes the base line and groups
// the shapes.
void TCylindreDialog::Ok() { Grouper_le_cylindre(calque, count_before, hwindow); }

void TCylindreDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == EN_CHANGE && id == 102) {
    if (!pret) return;
    Post_Commande(3000, 0);
    return;
  }
  if (code == 0) {
    // The light, the colour, the end radios and the posted command 3000 all rebuild the cylinder
    // and go no further. Cancel, below, removes the preview before the base handler ends the
    // dialog.
    if (id == 101 || id == 103 || (id >= 200 && id <= 202) || (id >= 300 && id <= 302) || id == 3000) {
      Generer_le_cylindre();
      return;
    }
    if (id == IDCANCEL) {
      Effacer_le_cylindre();
      Rafraichir_la_fenetre_de_dessin();
    }
  }
  ThelpDialog::WMCOMMAND(msg);
}

// ---- 4. rainbow arc -------------------------------------------------------------------------------

Trec_arc_en_ciel rec_arc_en_ciel;
COLORREF couleur_arc_un = 0, couleur_arc_deux = 0;

namespace {

// The dial colour is looked up in the stored settings at each call, so a new choice shows at the
// next repaint. The default has red and green full, which is yellow.
COLORREF couleur_du_cadran() { return COLORREF(RegGetPrivateProfileInt("Zorid-draw", "Control color", 0xFFFF)); }

}  // namespace

COLORREF T_color_un::get_color() { return couleur_arc_un; }
COLORREF T_color_deux::get_color() { return couleur_arc_deux; }
COLORREF T_color_control::get_color() { return couleur_du_cadran(); }

// Adds the arc to the layer and selects all it added; the count is returned. Mode 5 draws
// graduation ticks, mode 0 a single outline, and the others fill the arc with short coloured
// strands. The bounds may come in either order. A null layer gives 0.
std::int32_t Afficher_larc_en_ciel(TCalque* c, const Trec_arc_en_ciel& r) {
  if (c == nullptr) return 0;
  const std::int32_t n0 = c->count();
  const double R = twips(r.rayon);
  const double cx = twips(r.x), cy = twips(r.y);
  const std::int32_t s = std::max(1, r.pas);
  // Pieces run from t down to t - s, so the loops stop one step above the lower bound. From 0 to
  // 180 with a step of 5, t goes from 180 to 5 and the last piece ends at 0. An arc shorter than
  // the step draws nothing.
  const std::int32_t hi = std::max(r.depart, r.arrivee), lo = std::min(r.depart, r.arrivee) + s;
  auto point = [&](double theta, double rayon, std::int32_t& x, std::int32_t& y) {
    const double a = theta * std::numbers::pi / 180;
    x = arrondi(cx + arrondi(std::cos(a) * rayon));
    y = arrondi(cy - arrondi(std::sin(a) * rayon));
  };
  std::int32_t x = 0, y = 0;
  if (r.mode == 5) {
    for (std::int32_t t = hi; t >= lo; --t) {
      point(t, R, x, y);
      c->Ds_Start_path(x, y);
      // One tick per degree, pointing outwards, twice as long on multiples of 10.
      const double l = t % 10 == 0 ? 480 : 240, a = t * std::numbers::pi / 180;
      c->Ds_Add_ligne(arrondi(std::cos(a) * l), arrondi(-std::sin(a) * l));
      c->Ds_Add_ce_chemin();
    }
  } else if (r.mode == 0) {
    // One path holds the whole outline. Its offsets are all taken from the starting point x, y,
    // which stays fixed. The flag keeps an empty path from being added when the loop doesn't run.
    bool commence = false;
    for (std::int32_t t = hi; t >= lo; --t) {
      if (!commence) {
        point(hi, R, x, y);
        c->Ds_Start_path(x, y);
        commence = true;
      }
      std::int32_t px = 0, py = 0;
      point(t - s, R, px, py);
      c->Ds_Add_ligne(px - x, py - y);
    }
    if (commence) c->Ds_Add_ce_chemin();
  } else {
    // A strand is laid about every 100 units of radius, starting at the centre: R at 5000 gives
    // 50, so 51 strands for each angle that is a multiple of the step. The zero tests on the spans
    // avoid dividing by zero when the arc has no extent.
    const double etendue = std::abs(hi - lo), longueur = std::abs(r.depart - r.arrivee);
    const std::int32_t brins = arrondi(R / 100);
    for (std::int32_t t = hi; t >= lo; --t) {
      if (t % s != 0) continue;
      Show_horloge_curseur(etendue == 0 ? 0 : 100 - t * 100 / etendue);
      for (std::int32_t k = 0; k <= brins; ++k) {
        double rho = 100;
        // The wave changes the spacing of the strands between 90 and 110 as the angle advances,
        // with `ondes` half periods of the sine over the span.
        if (r.ondulatoire) rho = 10 * std::sin(etendue == 0 ? 0 : t / etendue * r.ondes * std::numbers::pi) + 100;
        std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        point(t, k * rho, x1, y1);
        point(t - s, k * rho, x2, y2);
        c->Ds_Start_path(x1, y1);
        c->Ds_Add_ligne(x2 - x1, y2 - y1);
        c->Ds_Set_Stroke(36);
        COLORREF couleur = 0;
        // Mode 1 takes the hue from the angle: on an arc from 0 to 180, t at 90 gives hue 180.
        // Mode 2 takes it from the strand: with R at 5000, strand 25 also gives 180. Mode 3 blends
        // the two chosen colours, and the default draws random channels from 0 to 254.
        switch (r.mode) {
          case 1: couleur = Get_HLS_RGB(longueur == 0 ? 0 : t / longueur * 360, 0.5, 1); break;
          case 2: couleur = Get_HLS_RGB(brins == 0 ? 0 : double(k) / (R / 100) * 360, 0.5, 1); break;
          case 3: couleur = IN_Between_longint_RGB(couleur_arc_un, couleur_arc_deux, k, 100); break;
          default: couleur = RGB(std::rand() % 255, std::rand() % 255, std::rand() % 255); break;
        }
        c->Ds_Set_stroke_color(couleur);
        c->Ds_Add_ce_chemin();
      }
    }
  }
  // Selecting thousands of strands takes a while: the cursor tells how far.
  const std::int32_t ajoutes = c->count() - n0;
  // Nothing added means the loop doesn't run, so the division by `ajoutes` never meets a zero. The
  // product is widened to 64 bits before the division so that a long list can't overflow it.
  for (std::int32_t i = n0; i < c->count(); ++i) {
    if ((i - n0) % 32 == 0) Show_horloge_curseur(std::int32_t(std::int64_t(i - n0) * 100 / ajoutes));
    c->Ajoute_un_index(i);
  }
  return ajoutes;
}

// Paints a full dial shaded from the chosen control colour, then its ticks and its needle. Hue and
// saturation stay the same and the lightness changes with the radius.
void TAngle::Sous_Paint(HDC dc) {
  Paint_rect(dc);
  RECT r{};
  GetClientRect(hwindow, &r);
  const std::int32_t cx = r.right / 2, cy = r.bottom / 2;
  const double coin = std::hypot(cx, cy);
  const COLORREF base = couleur_du_cadran();
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(base, h, l, s);
  // Rings two pixels wide go from the outside in. With `coin` at 50, the first ring at 34 has
  // lightness 0.66 and the last at 2 has 0.98, so the centre is nearly white. The null brush keeps
  // a ring from filling its inside.
  for (std::int32_t n = std::max(0, std::int32_t(coin) - 16); n > 0; n -= 2) {
    HPEN p = CreatePen(PS_SOLID, 2, Get_HLS_RGB(h, 1 - n / (2 * coin), s));
    HGDIOBJ p0 = SelectObject(dc, p);
    HGDIOBJ b0 = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Ellipse(dc, cx - n, cy - n, cx + n, cy + n);
    SelectObject(dc, b0);
    SelectObject(dc, p0);
    DeleteObject(p);
  }
  // Inverting the colour bits gives the complement, so the marks differ from the background
  // whatever colour was chosen.
  HPEN trait = CreatePen(PS_SOLID, 1, base ^ 0xFFFFFF);
  HGDIOBJ t0 = SelectObject(dc, trait);
  const std::int32_t r1 = std::min(cx, cy - 5), r2 = std::min(cx, cy - 2), r3 = std::min(cx, cy);
  for (std::int32_t k = 0; k <= 360; k += 10) {
    const double a = k * std::numbers::pi / 180;
    MoveToEx(dc, arrondi(cx + r1 * std::cos(a)), arrondi(cy - r1 * std::sin(a)), nullptr);
    LineTo(dc, arrondi(cx + r2 * std::cos(a)), arrondi(cy - r2 * std::sin(a)));
    SetPixelV(dc, arrondi(cx + r3 * std::cos(a)), arrondi(cy - r3 * std::sin(a)), 0x0000FF);
  }
  const double a = angle * std::numbers::pi / 180;
  MoveToEx(dc, cx, cy, nullptr);
  LineTo(dc, arrondi(cx + (r3 - 6) * std::cos(a)), arrondi(cy - (r3 - 6) * std::sin(a)));
  SelectObject(dc, t0);
  DeleteObject(trait);
}

void TAngle::WMLBUTTONDOWN(TMessage&) {
  capture = true;
  SetCapture(hwindow);
}

// Same reading of the pointer as on the half dial, but from the middle of the control and over the
// full circle, so nothing is pushed to an end. The parent gets the dial's number and the angle in
// one message at each move, which is why the release has nothing left to announce.
void TAngle::WMMousemove(TMessage& msg) {
  if (!capture) return;
  RECT r{};
  GetClientRect(hwindow, &r);
  const POINT p = point_du_message(msg);
  std::int32_t a = arrondi(std::atan2(-(p.y - r.bottom / 2.0), p.x - r.right / 2.0) * 180 / std::numbers::pi);
  if (a < 0) a += 360;
  if (GetKeyState(VK_CONTROL) < 0) a = a / 5 * 5;
  angle = a;
  if (HWND parent = GetParent(hwindow)) PostMessageA(parent, WMP_TELL_PARENT_SLIDER_MOVE, WPARAM(identifiant), LPARAM(a));
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TAngle::WMLBUTTONUP(TMessage&) {
  if (!capture) return;
  capture = false;
  ReleaseCapture();
}

T_dial_arc_en_ciel::T_dial_arc_en_ciel(TWinbase* owner, tcol_plan* d) : ThelpDialog(owner, 1696, 1121), dessin(d) {
  depart = new TNumEdit_plus_moins(this, 100, 5, 0, 360, 0);
  arrivee = new TNumEdit_plus_moins(this, 101, 5, 0, 360, 0);
  rayon = new TNumEdit_plus_moins(this, 102, 5, 1, 10000, 0);
  Num_positionnent_horizontal = new TNumEdit_plus_moins(this, 103, 5, 0, 32000, 0);
  Num_positionnent_vertical = new TNumEdit_plus_moins(this, 104, 5, 0, 32000, 0);
  pas = new TNumEdit_plus_moins(this, 250, 5, 1, 32, 0);
  ondes = new TNumEdit_plus_moins(this, 251, 5, 1, 32, 0);
  new T_color_un(this, 300, 0);
  new T_color_deux(this, 301, 0);
  centre = new TPositionnment(this, 157, 0);
  cadran_depart = new TAngle(this, 700, 0);
  cadran_arrivee = new TAngle(this, 701, 0);
  new T_color_control(this, 702, 0);
  TCalque* c = dessin != nullptr ? dessin->calque_actif() : nullptr;
  // The shapes from this index on are the preview. The index belongs to the layer active now, and
  // Retirer uses it on the layer active later, so the two must be the same.
  count_before = c != nullptr ? c->count() : 0;
}

void T_dial_arc_en_ciel::Setupwindow() {
  ThelpDialog::Setupwindow();
  const Trec_arc_en_ciel& r = rec_arc_en_ciel;
  depart->Set_num_value(r.depart, false, 0);
  arrivee->Set_num_value(r.arrivee, false, 0);
  rayon->Set_num_value(r.rayon, false, 0);
  Num_positionnent_horizontal->Set_num_value(r.x, false, 0);
  Num_positionnent_vertical->Set_num_value(r.y, false, 0);
  pas->Set_num_value(r.pas, false, 0);
  ondes->Set_num_value(r.ondes, false, 0);
  // Modes 0 to 4 are radios 199 to 203, and mode 5 is radio 204. Afficher makes the reverse
  // conversion, so both must change together.
  Cocher(hwindow, r.mode == 5 ? 204 : 199 + r.mode, true);
  Cocher(hwindow, 210, r.ondulatoire);
  // The two angles alone notify the dialog, because the dials and the degree texts follow them.
  depart->Enable_Previent_ton_Parent(true);
  arrivee->Enable_Previent_ton_Parent(true);
  cadran_depart->angle = r.depart;
  cadran_arrivee->angle = r.arrivee;
  Statiques();
  Etats();
  pret = true;
  Afficher();
}

// Afficher_larc_en_ciel selects the shapes it adds, so the selection is emptied along with the
// preview, or it would still refer to removed shapes.
void T_dial_arc_en_ciel::Retirer() {
  TCalque* c = dessin != nullptr ? dessin->calque_actif() : nullptr;
  Retirer_les_elements_depuis(c, count_before);
  if (c != nullptr) c->vide_selection();
}

// Reads the controls into the global record, removes the old arc and draws the new one. The
// reading comes first, and since the record is global the settings are found again at the next
// opening. If no radio is checked the mode is 1.
void T_dial_arc_en_ciel::Afficher() {
  Trec_arc_en_ciel& r = rec_arc_en_ciel;
  r.depart = Valeur_bornee(depart);
  r.arrivee = Valeur_bornee(arrivee);
  r.rayon = Valeur_bornee(rayon);
  r.x = Valeur_bornee(Num_positionnent_horizontal);
  r.y = Valeur_bornee(Num_positionnent_vertical);
  r.pas = Valeur_bornee(pas);
  r.ondes = Valeur_bornee(ondes);
  r.mode = 1;
  for (std::int32_t id = 199; id <= 203; ++id)
    if (Est_coche(hwindow, id)) r.mode = id - 199;
  if (Est_coche(hwindow, 204)) r.mode = 5;
  r.ondulatoire = Est_coche(hwindow, 210);
  Retirer();
  // The previous cursor is kept and put back, since the drawing changes it to show progress.
  HCURSOR avant = setcursor_wait();
  Afficher_larc_en_ciel(dessin != nullptr ? dessin->calque_actif() : nullptr, r);
  SetCursor(avant);
  Rafraichir_la_fenetre_de_dessin();
}

void T_dial_arc_en_ciel::Statiques() {
  Ecrire_le_texte(hwindow, 802, std::to_string(Valeur_bornee(depart)) + "°");
  Ecrire_le_texte(hwindow, 803, std::to_string(Valeur_bornee(arrivee)) + "°");
}

// The two colour buttons appear with radio 202, mode 3, the one that blends them. The outline of
// mode 0 has no strands to wave, so it disables the wave box, and the wave count depends on that
// box.
void T_dial_arc_en_ciel::Etats() {
  const bool deux = Est_coche(hwindow, 202);
  Montrer(hwindow, 300, deux);
  Montrer(hwindow, 301, deux);
  Activer(hwindow, 210, !Est_coche(hwindow, 199));
  Activer(hwindow, 251, Est_coche(hwindow, 210));
  Activer(hwindow, 249, Est_coche(hwindow, 210));
}

void T_dial_arc_en_ciel::WMnum_edit_change(TMessage& msg) {
  // While a dial is writing its angle into a field, the notice that comes back is ignored, or the
  // field would in turn reset the dials.
  if (edition_en_cours) return;
  const std::int32_t id = std::int32_t(msg.WParam);
  // A typed angle moves the dials and the texts, but does not redraw the arc.
  if (id == 100 || id == 101) {
    cadran_depart->angle = Valeur_bornee(depart);
    cadran_arrivee->angle = Valeur_bornee(arrivee);
    InvalidateRect(cadran_depart->hwindow, nullptr, FALSE);
    InvalidateRect(cadran_arrivee->hwindow, nullptr, FALSE);
    Statiques();
  }
}

// A dial moved, or an angle was picked from the menu: the angle goes into its field under the
// guard flag, then the arc is redrawn from the fields. The field must be set before Afficher,
// which reads the fields and not the dials.
void T_dial_arc_en_ciel::wmtell_parent_slider_move(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam);
  const std::int32_t a = std::int32_t(msg.LParam);
  edition_en_cours = true;
  if (id == 700) depart->Set_num_value(a, false, 0);
  if (id == 701) arrivee->Set_num_value(a, false, 0);
  edition_en_cours = false;
  Afficher();
  Statiques();
}

void T_dial_arc_en_ciel::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const COLORREF c = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 300)) couleur_arc_un = c;
  if (bouton == GetDlgItem(hwindow, 301)) couleur_arc_deux = c;
  // The dial colour goes into the stored settings, not a variable. The dials are then repainted
  // because they read it from there.
  if (bouton == GetDlgItem(hwindow, 702)) {
    RegWritePrivateProfileInt("Zorid-draw", "Control color", std::int32_t(c));
    InvalidateRect(cadran_depart->hwindow, nullptr, FALSE);
    InvalidateRect(cadran_arrivee->hwindow, nullptr, FALSE);
  }
  Afficher();
}

// Tells the positioning control which two fields it moves. For any other number x and y are left
// as they came.
void T_dial_arc_en_ciel::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 157) {
    x = Num_positionnent_horizontal;
    y = Num_positionnent_vertical;
  }
}

void T_dial_arc_en_ciel::Apres_le_positionnement(std::int32_t, bool relache) {
  // The arc is redrawn on release and not during the drag, since one drawing can add thousands of
  // strands.
  if (relache) Afficher();
}

void T_dial_arc_en_ciel::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == EN_CHANGE) {
    if (!pret) return;
    if ((id == 100 || id == 101) && !edition_en_cours) {
      // WMnum_edit_change takes the whole WParam as the field's number, whereas here its high half
      // holds the notification code. A copy carries the bare number, and the original message
      // stays intact.
      TMessage m = msg;
      m.WParam = WPARAM(id);
      WMnum_edit_change(m);
    }
    return;
  }
  if (code == 0) {
    // Offers the angles from 0 to 360 by tens, with base 5000 for the start and 6000 for the end.
    // The choice is not read here: the menu sends it to this window as a command, handled just
    // below, so the menu can be destroyed at once.
    if (id == 800 || id == 801) {
      HMENU m = CreatePopupMenu();
      const std::int32_t base = id == 800 ? 5000 : 6000;
      for (std::int32_t k = 0; k <= 36; ++k) wutil::Appendmenu(m, MF_STRING, UINT(base + k), (std::to_string(10 * k) + "°").c_str());
      POINT p{0, 0};
      GetCursorPos(&p);
      TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      return;
    }
    // The last three digits hold the tens of degrees: 5009 sets the start to 90, and 6036 the end
    // to 360. The dial's own message is then posted, so that the field, the arc and the texts are
    // updated along the same path as a drag.
    if ((id >= 5000 && id <= 5036) || (id >= 6000 && id <= 6036)) {
      TAngle* cadran = id < 6000 ? cadran_depart : cadran_arrivee;
      cadran->angle = 10 * (id % 1000);
      InvalidateRect(cadran->hwindow, nullptr, FALSE);
      PostMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, WPARAM(id < 6000 ? 700 : 701), LPARAM(cadran->angle));
      return;
    }
    if ((id >= 199 && id <= 204) || id == 210 || id == 2000) {
      Etats();
      Afficher();
      return;
    }
    // The preview is taken out before the base handler closes the dialog.
    if (id == IDCANCEL) {
      Retirer();
      Rafraichir_la_fenetre_de_dessin();
    }
  }
  ThelpDialog::WMCOMMAND(msg);
}

// ---- 5. regular distribution settings -----------------------------------------------------------

Trec_repartir rec_repartir;

namespace {
// The section and key names identify values already stored. Changing a single letter or accent
// would make the earlier settings unreachable.
constexpr const char* kSectionRepartir = "Zizire N°15";
// A row points to either a number or a colour of the record, with the other pointer null. Reading
// and writing test `entier` first and use `couleur` otherwise, so a row with both null would be
// dereferenced.
struct Tcle_repartir {
  const char* cle;
  std::int32_t Trec_repartir::*entier;
  COLORREF Trec_repartir::*couleur;
};
constexpr Tcle_repartir kClesRepartir[] = {
    {"Répartir nb_forme intermédiaire", &Trec_repartir::nombre, nullptr},
    {"Répartir épaisseur ligne départ", &Trec_repartir::depart, nullptr},
    {"Répartir epaisseur ligne d'arrivée", &Trec_repartir::arrivee, nullptr},
    {"Répartir couleur de la ligne début", nullptr, &Trec_repartir::filet_depart},
    {"Répartir couleur de la ligne terminal", nullptr, &Trec_repartir::filet_arrivee},
    {"Répartir couleur de remplissage début", nullptr, &Trec_repartir::remplissage_depart},
    {"Répartir couleur de remplissage terminal", nullptr, &Trec_repartir::remplissage_arrivee},
};
}  // namespace

// The current value of the field is handed over as the default, to stand in for a key that isn't
// stored. Colours pass through a signed integer on the way in and out.
void Lire_les_reglages_de_repartition() {
  for (const auto& k : kClesRepartir) {
    if (k.entier != nullptr)
      rec_repartir.*k.entier = RegGetPrivateProfileInt(kSectionRepartir, k.cle, rec_repartir.*k.entier);
    else
      rec_repartir.*k.couleur =
          COLORREF(RegGetPrivateProfileInt(kSectionRepartir, k.cle, std::int32_t(rec_repartir.*k.couleur)));
  }
}

// Goes through the same table as the reading, so a setting added there is both saved and loaded.
void Ecrire_les_reglages_de_repartition() {
  for (const auto& k : kClesRepartir)
    RegWritePrivateProfileInt(kSectionRepartir, k.cle,
                              k.entier != nullptr ? rec_repartir.*k.entier : std::int32_t(rec_repartir.*k.couleur));
}

namespace {
// The template parameter is the record's field itself, so the four buttons differ by type and hold
// no colour of their own.
template <COLORREF Trec_repartir::*C>
class Tcouleur_de_repartition : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return rec_repartir.*C; }
};
using Tcolor_tracer_depart = Tcouleur_de_repartition<&Trec_repartir::filet_depart>;
using Tcolor_tracer_arriver = Tcouleur_de_repartition<&Trec_repartir::filet_arrivee>;
using Tcolor_remplissage_depart = Tcouleur_de_repartition<&Trec_repartir::remplissage_depart>;
using Tcolor_remplissage_arriver = Tcouleur_de_repartition<&Trec_repartir::remplissage_arrivee>;
}  // namespace

TRepartirDialog::TRepartirDialog(TWinbase* owner) : ThelpDialog(owner, 1709, 1146) {
  nombre = new TNumEdit_plus_moins(this, 100, 3, 1, 1000, 0);
  depart = new TNumEdit_plus_moins(this, 101, 3, 1, 1000, 0);
  arrivee = new TNumEdit_plus_moins(this, 102, 3, 1, 1000, 0);
  new Tcolor_tracer_depart(this, 202, 0);
  new Tcolor_tracer_arriver(this, 203, 0);
  new Tcolor_remplissage_depart(this, 200, 0);
  new Tcolor_remplissage_arriver(this, 201, 0);
  // The stored settings are loaded here so that the record is up to date when Setupwindow fills
  // the fields from it.
  Lire_les_reglages_de_repartition();
}

void TRepartirDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  nombre->Set_num_value(rec_repartir.nombre, false, 0);
  depart->Set_num_value(rec_repartir.depart, false, 0);
  arrivee->Set_num_value(rec_repartir.arrivee, false, 0);
}

// A chosen colour goes into the record at once, whereas the numbers wait for Ok. Both reach the
// stored settings through Ok alone. The button is repainted because it reads its colour from the
// record.
void TRepartirDialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const COLORREF c = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 202)) rec_repartir.filet_depart = c;
  if (bouton == GetDlgItem(hwindow, 203)) rec_repartir.filet_arrivee = c;
  if (bouton == GetDlgItem(hwindow, 200)) rec_repartir.remplissage_depart = c;
  if (bouton == GetDlgItem(hwindow, 201)) rec_repartir.remplissage_arrivee = c;
  InvalidateRect(bouton, nullptr, FALSE);
}

void TRepartirDialog::Ok() {
  rec_repartir.nombre = Valeur_bornee(nombre);
  rec_repartir.depart = Valeur_bornee(depart);
  rec_repartir.arrivee = Valeur_bornee(arrivee);
  Ecrire_les_reglages_de_repartition();
}

// ---- 6. checkerboard -----------------------------------------------------------------------------

COLORREF Tcolor_damier_button::get_color() { return identifiant == 1002 ? rec_damier.couleur_une : rec_damier.couleur_deux; }

// Draws the squares column by column and returns how many shapes were added. With no layer, or
// with a count below 1, it returns 0 before the divisions that need those counts.
std::int32_t Creer_un_damier(TCalque* c, const TRect& r, const Trec_damier& d) {
  if (c == nullptr || d.hori < 1 || d.verti < 1) return 0;
  const std::int32_t n0 = c->count();
  const std::int32_t C = d.hori, R = d.verti;
  // Integer division sets the size of a square: a width of 1003 over 8 columns gives 125, and the
  // 3 units left over stay uncovered on the right. The same goes for the bottom.
  const std::int32_t W = (r.right - r.left) / C, H = (r.bottom - r.top) / R;
  // A ramp over a single row or column has no length: its position is 0.
  auto rampe = [](std::int32_t i, std::int32_t n) { return n <= 1 ? 0.0 : double(i) / (n - 1); };
  for (std::int32_t col = 0; col < C; ++col)
    for (std::int32_t row = 0; row < R; ++row) {
      COLORREF u = 0;
      // The grey ramp comes before the other choices and runs from black in the top row to white
      // in the bottom one. With 6 rows, row 1 has level 51. Without it, the two colours alternate
      // on the parity of column plus row, unless the spectrum is on.
      if (d.gradian_gray != 0) {
        const std::int32_t g = std::clamp(arrondi(rampe(row, R) * 255), 0, 255);
        u = RGB(g, g, g);
      } else if (d.sprectrometrique == 0) {
        u = (col + row) % 2 == 0 ? d.couleur_une : d.couleur_deux;
      } else if (d.Orientation_vers_l_eclair != 0) {
        // In the spectrum the column gives the hue. Here the row takes the lightness from 1,
        // white, down to 0, black. In the other branch the lightness stays at 0.5 and the
        // saturation rises from 0, grey, to 1.
        u = Get_HLS_RGB(rampe(col, C) * 360, 1 - rampe(row, R), 1);
      } else {
        u = Get_HLS_RGB(rampe(col, C) * 360, 0.5, rampe(row, R));
      }
      c->Ds_Start_path(r.left + col * W, r.top + row * H);
      c->Ds_Add_rectangle(W, H, true);
      c->Ds_Set_Fill_color(u);
      if (d.Afficher_la_bordure != 0) {
        c->Ds_Set_Stroke(1);
        // The XOR inverts each channel, so a black square gets a white border. Without it the
        // border has the square's own colour.
        c->Ds_Set_stroke_color(d.Bordure_en_XOR != 0 ? u ^ 0xFFFFFF : u);
      } else {
        c->Ds_Set_Stroke(0);
      }
      c->Ds_Add_ce_chemin();
    }
  return c->count() - n0;
}

TDamierDialog::TDamierDialog(TWinbase* owner, const TRect& r, TCalque* c)
    : ThelpDialog(owner, 1807, 0), calque(c), rectangle(r) {
  hori = new TNumEdit_plus_moins(this, 1000, 3, 1, 99, 0);
  verti = new TNumEdit_plus_moins(this, 1001, 3, 1, 99, 0);
  new Tcolor_damier_button(this, 1002, 6036);
  new Tcolor_damier_button(this, 1003, 6036);
  // Marks where the preview starts in the layer; Creer removes the shapes from this index on
  // before drawing again.
  count_before = calque != nullptr ? calque->count() : 0;
}

// Boxes and fields are loaded before `pret` is set, because Creer reads them all back into the
// record. A notice handled halfway would overwrite settings not yet shown.
void TDamierDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  hori->Set_num_value(rec_damier.hori, false, 0);
  verti->Set_num_value(rec_damier.verti, false, 0);
  Cocher(hwindow, 1004, rec_damier.gradian_gray != 0);
  Cocher(hwindow, 1005, rec_damier.sprectrometrique != 0);
  Cocher(hwindow, 1006, rec_damier.Afficher_la_bordure != 0);
  Cocher(hwindow, 1007, rec_damier.Bordure_en_XOR != 0);
  Cocher(hwindow, 1009, rec_damier.Orientation_vers_l_eclair != 0);
  hori->Enable_Previent_ton_Parent(true);
  verti->Enable_Previent_ton_Parent(true);
  Etats();
  pret = true;
  Creer();
}

void TDamierDialog::Lire() {
  rec_damier.hori = Valeur_bornee(hori);
  rec_damier.verti = Valeur_bornee(verti);
  rec_damier.gradian_gray = vrai(Est_coche(hwindow, 1004));
  rec_damier.sprectrometrique = vrai(Est_coche(hwindow, 1005));
  rec_damier.Afficher_la_bordure = vrai(Est_coche(hwindow, 1006));
  rec_damier.Bordure_en_XOR = vrai(Est_coche(hwindow, 1007));
  rec_damier.Orientation_vers_l_eclair = vrai(Est_coche(hwindow, 1009));
}

// The XOR border makes sense with a border, and the lightness direction with the spectrum, so each
// box is enabled by the one it depends on. A disabled box keeps its check, and Lire still reads
// it.
void TDamierDialog::Etats() {
  Activer(hwindow, 1007, Est_coche(hwindow, 1006));
  Activer(hwindow, 1009, Est_coche(hwindow, 1005));
}

// The old squares are removed before new ones are added. Otherwise the next call would find both
// sets above `count_before`, with the old one showing through until then.
void TDamierDialog::Creer() {
  Retirer_les_elements_depuis(calque, count_before);
  Lire();
  Creer_un_damier(calque, rectangle, rec_damier);
  Rafraichir_la_fenetre_de_dessin();
}

void TDamierDialog::WMnum_edit_change(TMessage&) { Creer(); }

// The colour goes into the record first, since the squares are redrawn from it.
void TDamierDialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  if (bouton == GetDlgItem(hwindow, 1002)) rec_damier.couleur_une = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 1003)) rec_damier.couleur_deux = COLORREF(msg.LParam);
  Creer();
}

// Keeps the help mark in the bottom right corner, in an area 26 wide and 28 high, and records that
// area in `rect_help` in client coordinates.
void TDamierDialog::Placer_la_bulle_d_aide(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  rect_help = TRect{r.right - 26, r.bottom - 28, r.right, r.bottom};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

void TDamierDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == EN_CHANGE) {
    if (!pret) return;
    if (id == 1000 || id == 1001) Creer();
    return;
  }
  if (code == 0) {
    // Grey ramp and spectrum exclude each other: the one just checked clears the other before
    // Etats and Creer read them. With both off, the two-colour board is drawn.
    if (id == 1004 && Est_coche(hwindow, 1004)) Cocher(hwindow, 1005, false);
    if (id == 1005 && Est_coche(hwindow, 1005)) Cocher(hwindow, 1004, false);
    // The option boxes redraw the board and stop here; other commands go on to the base handler.
    if ((id >= 1004 && id <= 1007) || id == 1009) {
      Etats();
      Creer();
      return;
    }
  }
  ThelpDialog::WMCOMMAND(msg);
}
