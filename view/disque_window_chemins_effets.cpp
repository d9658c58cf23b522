// Line and spline effects on the selected paths: hooks and haloes, the
// back-and-forth stroke, automatic symmetric continuation (or the mirror of
// a picture), combination and inclusion of two polygons, node-kind
// conversions, Koch and "vao bird" flakes, and each segment made a path.
#include <cstdint>
#include <vector>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/o_listtabpt.h"
#include "model/tforme_dessin.h"
#include "framework/status_line.h"  // Unit_status::Show_aide_du_menu
#include "platform/win/win.h"  // GetKeyState, PostMessageA
#include "view/cadre_de_construction.h"
#include "view/figures_inserees.h"  // dialogues_des_generateurs
#include "view/dialbeli.h"     // Texte_d_aide_de_la_commande
#include "view/disque_window.h"
#include "view/fenetres_auxiliaires.h"  // the angle dialog
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

// The kAide numbers go to the help test that opens a command, the kUndo numbers to Redraw once the
// command has changed something. Commands without a help page of their own pass -1 instead.
constexpr std::int32_t kAideSplines = 1501;
constexpr std::int32_t kAideLignes = 1500;
constexpr std::int32_t kAidePolygones = 1198;
constexpr std::int32_t kUndoSplines = 1555;
constexpr std::int32_t kUndoSymetrieH = 1302;
constexpr std::int32_t kUndoSymetrieV = 1303;
constexpr std::int32_t kUndoLigneEnSplines = 1523;
constexpr std::int32_t kUndoKoch = 1360;
constexpr std::int32_t kUndoVaoBird = 2455;
constexpr std::int32_t kUndoChaqueSegment = 1722;
constexpr std::int32_t kAideAngles = 1137;
constexpr std::int32_t kUndoAngles = 1376;
constexpr std::int32_t kChaineDeuxDroites = 8913;  // "... il doit être composé d'au moins deux droites."
constexpr std::int32_t kAideAnglesDroits = 1503;
constexpr std::int32_t kUndoAnglesDroits = 1423;

// Returns a copy of the selected paths in selection order, so a caller can loop over it while the
// layer or its selection changes. Classes derived from Tforme_dessin are accepted; a path without
// a node list is left out, which lets callers use d->elements untested.
std::vector<Tforme_dessin*> chemins_choisis(TCalque& c) {
  std::vector<Tforme_dessin*> v;
  for (std::int32_t k = 0; k < c.count_sel(); ++k)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c.formindex(k)); d != nullptr && d->elements != nullptr)
      v.push_back(d);
  return v;
}

// The selection emptied, then the elements from `premier` to the end selected.
void choisir_depuis(TCalque& c, std::int32_t premier) {
  // Without this the elements selected before the command would stay selected beside the new ones.
  c.vide_selection();
  // New elements are appended, so a count taken before the work marks the first of them: with
  // premier = 7 and a count of 9, elements 7 and 8 get selected.
  for (std::int32_t i = premier; i < c.count(); ++i) c.Ajoute_un_index(i);
}

// GetKeyState sets the high bit while the key is down, which makes its signed 16-bit result
// negative.
bool maj_enfoncee() { return GetKeyState(VK_SHIFT) < 0; }

}  // namespace

void TDisque_window::Effet_spline_dessiner_des_crochets(TD_Transform mode) {
  TCalque* c = Commencer_la_construction(*this, kAideSplines);
  if (c == nullptr) return;
  bool fait = false;
  // The result is dropped: the call is made for its effect on the path, before the layer draws the
  // hooks. A selected element that is not a path arrives here as null.
  for (std::int32_t k = 0; k < c->count_sel(); ++k) Contour_du_chemin(dynamic_cast<Tforme_dessin*>(c->formindex(k)));
  c->Dessiner_des_crochets(fait, mode);
  Redraw(kUndoSplines);
}

void TDisque_window::Effet_spline_dessiner_une_ligne_grow_small_curve() {
  TCalque* c = Commencer_la_construction(*this, kAideSplines);
  if (c == nullptr) return;
  // Taken before any drawing, this is the index the first new line will have; choisir_depuis needs
  // it at the end.
  const std::int32_t n0 = c->count();
  bool fait = false;
  for (std::int32_t k = c->count_sel() - 1; k >= 0; --k) {
    auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(k));
    if (Contour_du_chemin(d) == nullptr) continue;
    // The exclusive or inverts the three colour bytes and leaves the top byte alone: 0x000000
    // gives 0xFFFFFF and 0x0000FF gives 0xFFFF00.
    d->listtabpt->Dessiner_une_ligne_progressive(c, d->epaisseur, d->epaisseur_seconde, false, true,
                                                 d->couleur_pinceau ^ 0xFFFFFFu);
    fait = true;
  }
  // With no usable contour in the selection, the selection stays as it was and no undo number is
  // passed on.
  if (!fait) return;
  choisir_depuis(*c, n0);
  Redraw(kUndoSplines);
}

void TDisque_window::Effet_elements_continuer_symetrie_horizontale() { Effet_elements_continuer_symetrie(true); }
void TDisque_window::Effet_elements_continuer_symetrie_verticale() { Effet_elements_continuer_symetrie(false); }
// The flag decides which command number gets posted: true gives 9114, false 9155.
void TDisque_window::Combiner_deux_formes() { Combiner_ou_inclure_deux_formes(true); }
void TDisque_window::Inclusion_deux_formes() { Combiner_ou_inclure_deux_formes(false); }
// The number tells Convertir_les_noeuds which conversion to run; it tests for 628 and 850 and
// treats any other value as the arc conversion.
void TDisque_window::ligne_Remplacer_ces_points_par_des_courbes() { Convertir_les_noeuds(628); }
void TDisque_window::ligne_Remplacer_ces_arcs_par_des_lignes() { Convertir_les_noeuds(850); }
void TDisque_window::ligne_remplacer_ces_points_par_des_arc() { Convertir_les_noeuds(629); }
void TDisque_window::transformer_en_flocon_de_van_koch() { transformer_en_flocon(false); }
void TDisque_window::transformer_en_flocon_vao_bird() { transformer_en_flocon(true); }

void TDisque_window::Effets_ligne_ajouter_des_graduations() {
  // In help mode the graduations open the line effects' help page instead.
  if (is_aide_context(std::uint16_t(kAideLignes))) return;
  // The dialog (in the dialogs' folder, installed at start-up) says 8917
  // when no path is selected, adds the graduations and records its steps.
  if (fenetres_auxiliaires.ajouter_des_graduations) fenetres_auxiliaires.ajouter_des_graduations(this);
}

void TDisque_window::Effet_elements_continuer_symetrie(bool horizontale) {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  bool change = false;
  if (horizontale) c->Ds_Continuer_symetrie_horizontale(change);
  else c->Ds_Continuer_symetrie_verticale(change);
  // The layer had nothing to continue. The command then falls back on mirroring a picture,
  // provided the last selected element is one.
  if (!change) {
    auto* image = dynamic_cast<Tforme_TBitMap*>(c->last_selection());
    if (image == nullptr) return;
    if (horizontale) {
      // The axis is given as the sum of the two edges, twice the middle, so no half unit is lost:
      // top 100 and bottom 300 give 400 for a middle at 200.
      image->Symetrie_bitmap(hwindow, gp_symetrie_vertical, image->rect.top + image->rect.bottom, true);
    } else {
      image->Symetrie_bitmap(hwindow, gp_symetrie_horizontal, image->rect.left + image->rect.right, true);
    }
  }
  // The horizontal case ends with its Redraw; the vertical one goes on to refresh the selection as
  // well.
  if (horizontale) {
    Redraw(kUndoSymetrieH);
    return;
  }
  if (change) {
    bool trouve = false;
    wmsg.col_dessin->cherche_le_cadre_de_tout_les_cadres(trouve);
  }
  Redraw(kUndoSymetrieV);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

// Checks that the two polygons can be worked on, then hands the work to another command. The
// drawing is not changed here, hence no Redraw.
void TDisque_window::Combiner_ou_inclure_deux_formes(bool combiner) {
  TCalque* c = Commencer_la_construction(*this, kAidePolygones);
  if (c == nullptr) return;
  Tforme_dessin *a = nullptr, *b = nullptr;
  // The count is tested first, so the intersection search runs on exactly two elements. It fills a
  // and b, which serve here just to make the call.
  if (c->count_sel() != 2 || !c->is_intersection_polygon(a, b)) {
    MessageBox(hwindow, kChaineOperationPasFaite, kBoiteErreur);
    return;
  }
  // PostMessageA queues the command and returns at once; the operation starts after this method
  // has ended, when the window handles the message.
  PostMessageA(hwindow, WM_COMMAND, combiner ? 9114 : 9155, 0);
}

void TDisque_window::Convertir_les_noeuds(std::int32_t genre) {
  TCalque* c = Commencer_la_construction(*this, kAideLignes);
  if (c == nullptr) return;
  // The list is fixed before the first conversion, so the loop does not depend on what the
  // conversions do to the selection.
  const std::vector<Tforme_dessin*> chemins = chemins_choisis(*c);
  if (chemins.empty()) return;
  for (Tforme_dessin* d : chemins) {
    if (genre == 628) c->Effet_ligne_Remplacer_ces_points_par_des_courbes(d);
    else if (genre == 850) c->Effet_ligne_Remplacer_ces_arcs_par_des_lignes(d);
    else c->Effet_ligne_Remplacer_ces_points_par_des_des_arcs(d);
  }
  Redraw(kUndoLigneEnSplines);
  // The arc conversion alone also refreshes the selection.
  if (genre == 629) Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::transformer_en_flocon(bool vao_bird) {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  // The state of Shift is read at the moment of the call and passed on to the layer for both kinds
  // of flake.
  if (vao_bird) c->Flocon_vao_bird(hwindow, maj_enfoncee());
  else c->Flocon_van_koch(hwindow, maj_enfoncee());
  Redraw(vao_bird ? kUndoVaoBird : kUndoKoch);
}

void TDisque_window::ligne_afficher_chaque_segment() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  const std::int32_t n0 = c->count();
  std::vector<TForme*> sources;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(k));
    if (Contour_du_chemin(d) == nullptr) continue;
    d->Afficher_chaque_segment(hwindow, c);
    // This list serves to tell whether at least one path was cut; the deletion below works from
    // its own copy of the selection.
    sources.push_back(d);
  }
  if (sources.empty()) {
    MessageBox(hwindow, kChaineUnElementDeDessin, kBoiteErreur);
    return;
  }
  // The sources are deleted by address: earlier deletions do not shift the later ones.
  std::vector<TForme*> choisis;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) choisis.push_back(c->formindex(k));
  // The selection is emptied before the elements are freed, so that it does not keep entries for
  // deleted elements.
  c->vide_selection();
  std::int32_t retires = 0;
  for (TForme* f : choisis) {
    const std::int32_t i = c->IndexOf(f);
    if (i < 0) continue;
    // Removing an element that stood before the new segments moves them down by one. With n0 = 5
    // and sources at 1 and 3, the first segment ends up at 5 - 2 = 3.
    if (i < n0) ++retires;
    c->atfree(i);
  }
  Is_Dirty = true;
  choisir_depuis(*c, n0 - retires);
  Redraw(kUndoChaqueSegment);
}

void TDisque_window::ligne_afficher_l_angle_de_chaque_segment() {
  TCalque* c = Commencer_la_construction(*this, kAideAngles);
  if (c == nullptr) return;
  // A selection that already shows its angles has them switched off.
  bool montre = false;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (TForme* f = c->formindex(k)) f->set_indiquer_angle(&montre);
  const std::vector<Tforme_dessin*> chemins = chemins_choisis(*c);
  // Switching off needs neither the dialog nor the node count, so this branch comes before both.
  if (montre) {
    for (Tforme_dessin* d : chemins) d->Ne_plus_afficher_l_angle_de_chaque_segment();
    Redraw(kUndoAngles);
    return;
  }
  bool assez = false;
  // An angle needs two segments, hence three nodes. One long enough path in the selection is
  // sufficient to go on.
  for (Tforme_dessin* d : chemins) assez = assez || d->elements->count() > 2;
  if (!assez) {
    MessageBox(hwindow, kChaineDeuxDroites, kBoiteErreur);
    return;
  }
  // Set after the early returns above, so the call that clears the text at the end is reached
  // whenever it has been shown.
  Unit_status::Show_aide_du_menu(Texte_d_aide_de_la_commande(kCmdIndiquerLesAngles));
  const auto& dialogue = fenetres_auxiliaires.indiquer_les_angles;
  if (dialogue && dialogue(this)) {
    // The dialog may have changed the selection meanwhile: it is read again.
    const std::vector<Tforme_dessin*> choisis = chemins_choisis(*c);
    for (Tforme_dessin* d : choisis) {
      d->get_indiquer_angle();
      d->Afficher_l_angle_de_chaque_segment();  // from three nodes only
    }
    if (choisis.empty()) MessageBox(hwindow, kChaineUnElementDeDessin, kBoiteErreur);
    else Redraw(kUndoAngles);
  }
  Unit_status::Show_aide_du_menu("");
}

void TDisque_window::boite_magique_ajouter_des_angles_droits() {
  TCalque* c = Commencer_la_construction(*this, kAideAnglesDroits);
  if (c == nullptr) return;
  // A missing dialog and a result other than 1 both take the other branch, which redraws with -1
  // in place of an undo number.
  if (dialogues_des_generateurs.angles_droits && dialogues_des_generateurs.angles_droits(this, c) == 1)
    Redraw(kUndoAnglesDroits);
  else
    Redraw(-1);
}
