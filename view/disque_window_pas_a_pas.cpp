// Selection stepping and the small operations of the context menus: the
// previous (9189) and next (9066) element, the layer's only picture (9065),
// the gradient pop-up (10136) and its kinds and colours (10137..10140), the
// cross-fade of lines (10141), a circle cut into segments (10209), circles
// spread round a circle (10223), the filature (10224) and a tree exploded
// into paths (9181).

#include <algorithm>  // min
#include <typeinfo>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_des_couleur_window
#include "foundation/wutil_system.h"   // bip
#include "framework/help_pages.h"      // setcursor_wait
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/dialplan.h"  // Get_une_valeur
#include "model/tformedk.h"  // tformedb_arbo
#include "platform/win/menus.h"
#include "platform/win/win.h"  // GetKeyState
#include "view/cadre_de_construction.h"  // Lire_un_entier_ou_avertir
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/figures_inserees.h"   // Enregistrer_un_pas_nomme
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

// Carries out small menu commands on the active layer of a drawing window: moving the selection by
// one element, setting gradients and cross-fades, and breaking up or multiplying shapes. A command
// number enters through the table, goes to one dispatcher and from there to a window method, which
// lets the layer or the drawing do the work. The method then repaints and tells the rest of the
// program about the new selection or names an undo step. The methods fetch the active layer afresh
// and do without their work when there is none.
constexpr std::int32_t kUndoSelectionSuivante = 1940;  // "Sélection suivante"
constexpr std::int32_t kUndoSelectionnerLImage = 1778;
constexpr std::int32_t kUndoExploserLArborescence = 1806;  // "Exploser l'arborescence"
constexpr std::int32_t kUndoLeDegrade = 1311;          // "Le dégradé"
constexpr std::int32_t kUndoLeFonduEnchaine = 2317;    // "Le fondu enchainé"
constexpr std::int32_t kUndoLesCouleurs = 2322;        // "Les couleurs"

// GetKeyState returns a negative value while a key is held down, so the sign is the test.
bool ctrl_ou_majuscule() { return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0; }

// The gradient entries reach this function as one range, so the switch has to tell their numbers
// apart; a number it does not know is ignored.
void commande(TDisque_window& w, std::int32_t id) {
  switch (id) {
    case kCmdElementPrecedent: w.Selectionner_precedent(); break;
    case kCmdElementSuivant: w.Selectionner_Consecutivement(); break;
    case kCmdSelectionnerLImage: w.Selectionner_l_image(); break;
    case kCmdMenuDesDegrades: w.Selectionner_Parametre_des_Degraders(); break;
    case kCmdDegradeRadial: w.Selectionner_Parametre_des_Degraders_radial(); break;
    case kCmdDegradeAxial: w.Selectionner_Parametre_des_Degraders_axial(); break;
    case kCmdDegradeAucun: w.Selectionner_Parametre_des_Degraders_Aucun(); break;
    case kCmdDegradeCouleurs: w.Selectionner_Parametre_des_Degraders_couleur(); break;
    case kCmdFonduEnchaine: w.Selectionner_le_fondu_enchainer(); break;
    case kCmdDecomposerLeCercle: w.Decomposer_ce_cercle_en_segment(); break;
    case kCmdRepartirDesCercles: w.Repartir_des_cercles_autout_de_ce_cercle(); break;
    case kCmdFilature: w.Create_filature(); break;
    case kCmdExploserLArborescence: w.Explose_arborecence(); break;
    default: break;
  }
}

// Each row gives a first and a last command number and the handler. The gradient row is the one
// real range: it runs from the pop-up command to the axial one, and the radial, none and colours
// commands depend on lying between these two.
const Tcommande_du_second_etage kCommandes[] = {
    {kCmdElementPrecedent, kCmdElementPrecedent, commande},
    {kCmdElementSuivant, kCmdElementSuivant, commande},
    {kCmdSelectionnerLImage, kCmdSelectionnerLImage, commande},
    {kCmdMenuDesDegrades, kCmdDegradeAxial, commande},
    {kCmdFonduEnchaine, kCmdFonduEnchaine, commande},
    {kCmdDecomposerLeCercle, kCmdDecomposerLeCercle, commande},
    {kCmdRepartirDesCercles, kCmdRepartirDesCercles, commande},
    {kCmdFilature, kCmdFilature, commande},
    {kCmdExploserLArborescence, kCmdExploserLArborescence, commande},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const Tcommande_du_second_etage> Commandes_du_pas_a_pas() { return kCommandes; }

// Goes back one element and wraps round: in a layer of five, position 0 gives -1 and then 4. With
// nothing or several elements selected it goes to the first one, and an empty layer is left alone.
void TDisque_window::Selectionner_precedent() {
  if (TCalque* c = calque_actif()) {
    std::int32_t p = 0;
    bool choisi = false;
    if (c->count_sel() == 1) {
      p = c->col_select->At(0)->pos - 1;
      if (p == -1) p = c->count() - 1;
      // Guards against a stored position that no longer fits the layer's count; the selection then
      // stays as it was.
      choisi = p < c->count();
    } else if (c->count() > 0) {
      choisi = true;
    }
    if (choisi) {
      // The old selection has to go first, since the next call adds to it.
      c->vide_selection();
      c->Ajoute_un_index(p);
      Redraw(-1);
      Selection_changer(true, T_afficher, T_Set_dirty);
    }
  }
  // Outside the layer test, so Ctrl or Shift asks for the zoom even when the selection did not
  // move.
  if (ctrl_ou_majuscule()) Send_Commande(kCmdZoomSurLaSelection, 0);
}

// Steps from the lowest selected position. With positions 4 and 2 selected in a layer of five, f
// is 2 and the next is 3, or 1 with Shift. From position 4 the step gives 5, which becomes 0; with
// Shift, position 0 stays 0.
void TDisque_window::Selectionner_Consecutivement() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  if (c->count_sel() > 0) {
    // The lowest selected position, whatever order the entries are kept in.
    std::int32_t f = c->col_select->At(0)->pos;
    for (std::int32_t k = 1; k < c->count_sel(); ++k) f = std::min(f, c->col_select->At(k)->pos);
    // Shift has two effects here: it reverses the step and, further down, also asks for the zoom.
    const std::int32_t p = GetKeyState(VK_SHIFT) < 0 ? f - 1 : f + 1;
    c->vide_selection();
    // No wrap backwards; forwards past the end comes back to the first.
    c->Ajoute_un_index(p < 0 || p >= c->count() ? 0 : p);
    Redraw(kUndoSelectionSuivante);
  } else if (c->count() > 0) {
    c->vide_selection();
    c->Ajoute_un_index(0);
    Redraw(kUndoSelectionSuivante);
  }
  Invalidate_les_regles();
  if (ctrl_ou_majuscule()) Send_Commande(kCmdZoomSurLaSelection, 0);
}

// Acts when the layer holds a single element, nothing is selected and that element is a bitmap. No
// emptying is needed before adding index 0, because the selection is known to be empty.
void TDisque_window::Selectionner_l_image() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count() != 1 || c->count_sel() != 0) return;
  if (dynamic_cast<Tforme_TBitMap*>(c->at(0)) == nullptr) return;
  c->Ajoute_un_index(0);
  Redraw(kUndoSelectionnerLImage);
}

// The menu is built for each call at the cursor's place. The choice comes back to this window as
// an ordinary command message, so nothing is read from TrackPopupMenu, and the menu can be
// destroyed once that call returns.
void TDisque_window::Selectionner_Parametre_des_Degraders() {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 504, "Définir...");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, kCmdDegradeRadial, "Radial");
  wutil::Appendmenu(m, MF_STRING, kCmdDegradeAxial, "Axial");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, kCmdDegradeAucun, "Aucun");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, kCmdDegradeCouleurs, "Couleurs...");
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

// Shared by the three kinds below: 3 is radial, 2 axial and 0 removes the gradient. Despite its
// name, the layer method called here takes whichever kind it is given.
void TDisque_window::Degrades_de_la_selection(std::uint8_t sorte) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  c->Selectionner_Parametre_des_Degraders_radial(sorte);
  Redraw(kUndoLeDegrade);
}

void TDisque_window::Selectionner_Parametre_des_Degraders_radial() { Degrades_de_la_selection(3); }
void TDisque_window::Selectionner_Parametre_des_Degraders_axial() { Degrades_de_la_selection(2); }
void TDisque_window::Selectionner_Parametre_des_Degraders_Aucun() { Degrades_de_la_selection(0); }

void TDisque_window::Selectionner_Parametre_des_Degraders_couleur() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  // The two ends of the gradient, each from the colour chooser; a step is
  // recorded even when a chooser was cancelled and nothing changed.
  COLORREF premiere = 0, seconde = 0;
  // Cancelling the first chooser skips the second, and cancelling the second drops the first
  // colour too, so the layer gets both colours or neither.
  if (Affiche_le_dialogue_des_couleur_window(hwindow, premiere) &&
      Affiche_le_dialogue_des_couleur_window(hwindow, seconde))
    c->Selectionner_Parametre_des_Degraders_couleur(premiere, seconde);
  Redraw(kUndoLesCouleurs);
}

void TDisque_window::Selectionner_le_fondu_enchainer() {
  TCalque* c = calque_actif();
  // The layer answers false when it changed nothing, and then neither a repaint nor an undo step
  // follows.
  if (c == nullptr || !c->Selectionner_le_fondu_enchainer()) return;
  Redraw(kUndoLeFonduEnchaine);
}

void TDisque_window::Decomposer_ce_cercle_en_segment() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  c->Decomposer_ce_cercle_en_segment();
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  // The step has a text of its own instead of a string number, which is why the repaint above is
  // given -1.
  Enregistrer_un_pas_nomme(*this, "Décomposer ce cercle en segment");
}

void TDisque_window::Repartir_des_cercles_autout_de_ce_cercle() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->last_selection() == nullptr) return;
  // How many circles: two at least.
  char texte[101] = "8";
  std::int32_t n = 0;
  // The text starts as "8", the value proposed to the user. A cancelled dialog or a text that is
  // not a whole number ends the command before the layer is touched.
  if (!Get_une_valeur(hwindow, texte, sizeof texte) || !Lire_un_entier_ou_avertir(hwindow, texte, n)) return;
  // The layer judges the number and the selected shape; a refusal leaves no undo step.
  if (!c->Repartir_des_cercles_autour_de_ce_cercle(n)) return;
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  Enregistrer_un_pas_nomme(*this, "Répartir des cercles");
}

void TDisque_window::Create_filature() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->last_selection() == nullptr || wmsg.col_dessin == nullptr) return;
  // The work is done by the whole drawing, not by the layer, and it gets the window handle; false
  // means there is nothing to repaint.
  if (!wmsg.col_dessin->Create_filature(hwindow)) return;
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Explose_arborecence() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  if (c->count_sel() != 1) return;
  auto* arbre = dynamic_cast<tformedb_arbo*>(c->last_selection());
  // The cast also accepts derived classes, so the exact type is compared as well: a class built on
  // the tree is not exploded.
  if (arbre == nullptr || typeid(*arbre) != typeid(tformedb_arbo)) return;
  const HCURSOR avant = setcursor_wait();
  // The order matters. The tree must exist while its paths go into the layer, the selection must
  // let go of it before it is removed, and its index is looked up last because the insertion may
  // have shifted it. After atfree the pointer must not be used.
  arbre->Explose_arborecence(c);
  c->vide_selection();
  c->atfree(c->IndexOf(arbre));
  Redraw(kUndoExploserLArborescence);
  SetCursor(avant);
}
