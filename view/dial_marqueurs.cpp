/*
 * Keeps a live preview of page marks while a modal dialog is open. The constructor notes how many
 * guides and layer elements exist; a new number, mode, frame choice or colour then ends in
 * Inserer_les_minis_guides, which cuts the lists back to those counts and appends fresh marks.
 * This holds only as long as the dialog's additions sit at the end of the lists. Nothing is undone
 * on closing: Reperer_l_espace reads is_append_by_guide from the dialog to set the modified mark
 * and refresh the selection.
 */
#include "view/dial_marqueurs.h"

#include "view/dial_liste_guide_fwd.h"  // TDial_liste_guide
#include "foundation/taille_doc_state.h"      // Rec_Taille_doc_partage
#include "foundation/relation.h"           // _10mm_to_log_pouce
#include "framework/num_edit.h"            // TNumEdit_plus_moins
#include "framework/wcontrol.h"            // Tradiobutton, Tcheckbox
#include "model/calque.h"                  // TCalque
#include "model/guides.h"                  // T_Guide_couleur, T_Mini_Guide
#include "model/tforme_textes.h"           // TForme_bloc_de_true_type
#include "platform/win/win.h"              // GetDlgItem, ShowWindow, EnableWindow
#include "framework/wmain_services.h"               // MainWindow_calque_actif
#include "view/accroche_guides.h"          // dialogue_liste_des_guides
#include "view/disque_window.h"

COLORREF couleur_des_guides_reperer = 255;
COLORREF couleur_des_cadres_reperer = 0xFFFFFF;

namespace {
constexpr std::int32_t kNomDuDialogue = 1872;  // "DIAL_REPERER"
constexpr std::int32_t kBulleCouleur = 6036;
constexpr std::int32_t kBulleCadres = 6384;

// Frees the items of the list from its last index down to `garder`.
void retirer_depuis(metalist* liste, std::int32_t garder) {
  if (liste == nullptr) return;
  // Going down leaves the lower indices in place: with 7 items and garder 4 it removes 6, 5 and 4.
  // A shorter list is left alone.
  for (std::int32_t i = liste->count() - 1; i >= garder; --i) liste->atdelete(i);
}
}  // namespace

Tdial_reperer::Tdial_reperer(TDisque_window* fenetre) : ThelpDialog(fenetre, kNomDuDialogue, 0), fenetre_(fenetre) {
  num_nombre_de_x = new TNumEdit_plus_moins(this, 1000, 3, 1, 999, 0);
  num_nombre_de_y = new TNumEdit_plus_moins(this, 1001, 3, 1, 999, 0);
  nombre_de_guide_precedant_verticale =
      fenetre->wmsg.colec_guide_verticale != nullptr ? fenetre->wmsg.colec_guide_verticale->count() : 0;
  nombre_de_guide_precedant_horizontale =
      fenetre->wmsg.colec_guide_horizontale != nullptr ? fenetre->wmsg.colec_guide_horizontale->count() : 0;
  color_guide = new Tcolor_guide_button(this, 1002, kBulleCouleur);
  radio_guide = new Tradiobutton(this, 1003, 0);
  radio_minis_guides = new Tradiobutton(this, 1004, 0);
  // The layer is taken once, so that the count below and every later removal concern the same
  // layer, whichever one is active by then.
  un_calque_actif = MainWindow_calque_actif();
  nombre_de_objet_precedant = un_calque_actif != nullptr ? un_calque_actif->count() : 0;
  couleur_des_cadres = new Tcolor_cadre_button(this, 1007, kBulleCouleur);
  is_append_by_guide = false;
  check_placer_des_cadres = new Tcheckbox(this, 1005, kBulleCadres);
  num_decalage = new TNumEdit_plus_moins(this, 1006, 3, 0, 999, 0);
}

void Tdial_reperer::Setupwindow() {
  ThelpDialog::Setupwindow();
  num_nombre_de_x->Set_num_value(1, false, 0);
  num_nombre_de_y->Set_num_value(1, false, 0);
  num_decalage->Set_num_value(0, false, 0);
  for (TNumEdit_plus_moins* e : {num_nombre_de_x, num_nombre_de_y, num_decalage}) e->Enable_Previent_ton_Parent(true);
  // Mini guides are the starting mode. The command posted below carries id 0, so it sets the state
  // of the frame controls without passing the test that rebuilds the preview.
  radio_minis_guides->SetCheck(-1);
  // The frame controls follow the check box from the start.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void Tdial_reperer::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const COLORREF couleur = COLORREF(msg.LParam);
  if (color_guide != nullptr && bouton == color_guide->hwindow)
    couleur_des_guides_reperer = couleur;
  else if (couleur_des_cadres != nullptr && bouton == couleur_des_cadres->hwindow)
    couleur_des_cadres_reperer = couleur;
  // Marks take their colour when they are created, so a new colour shows only once they are
  // rebuilt.
  Inserer_les_minis_guides();
}

void Tdial_reperer::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // The base handler may have closed the window, and the controls read below would be gone with
  // it.
  if (hwindow == nullptr) return;
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  if (id == 1003 || id == 1004 || id == 1005) Inserer_les_minis_guides();
  const bool cadres = check_placer_des_cadres->GetCheck();
  num_decalage->show(cadres ? SW_SHOW : SW_HIDE);
  if (HWND b = GetDlgItem(hwindow, 1007)) ShowWindow(b, cadres ? SW_SHOW : SW_HIDE);
  for (std::int32_t i : {100, 101, 102}) EnableWindow(GetDlgItem(hwindow, i), cadres);
}

void Tdial_reperer::WMnum_edit_change(TMessage&) { Inserer_les_minis_guides(); }

void Tdial_reperer::Inserer_les_minis_guides() {
  twmsg& w = fenetre_->wmsg;
  const std::int32_t largeur = std::int32_t(Rec_Taille_doc_partage.taille_ecran.x);
  const std::int32_t hauteur = std::int32_t(Rec_Taille_doc_partage.taille_ecran.y);
  const std::int32_t nx = num_nombre_de_x->Get_num_value(), ny = num_nombre_de_y->Get_num_value();
  TCalque* l = un_calque_actif;
  retirer_depuis(w.colec_guide_verticale, nombre_de_guide_precedant_verticale);
  retirer_depuis(w.colec_guide_horizontale, nombre_de_guide_precedant_horizontale);
  if (l != nullptr && l->count() > nombre_de_objet_precedant) {
    // The frames of the previous preview may be selected: no index may outlive them.
    l->vide_selection();
    retirer_depuis(l, nombre_de_objet_precedant);
  }
  if (nx != 0 && ny != 0 && w.colec_guide_verticale != nullptr && w.colec_guide_horizontale != nullptr) {
    if (radio_guide->GetCheck()) {
      // The bound is inclusive: ny rows need ny + 1 lines, both page edges included. Multiplying
      // before dividing keeps the last line on the edge: a height of 1000 in 3 rows gives 0, 333,
      // 666 and 1000.
      for (std::int32_t e = 0; e <= ny; ++e)
        w.colec_guide_horizontale->insert(new T_Guide_couleur(hauteur * e / ny, couleur_des_guides_reperer, true));
      for (std::int32_t e = 0; e <= nx; ++e)
        w.colec_guide_verticale->insert(new T_Guide_couleur(largeur * e / nx, couleur_des_guides_reperer, true));
    } else {
      for (std::int32_t e = 0; e <= nx; ++e)
        for (std::int32_t f = 0; f <= ny; ++f) {
          const std::int32_t x = largeur * e / nx, y = hauteur * f / ny;
          // Two separate objects for one grid point: the removal frees the items of both lists, so
          // a shared one would be freed twice.
          w.colec_guide_horizontale->insert(new T_Mini_Guide(x, y, couleur_des_guides_reperer));
          w.colec_guide_verticale->insert(new T_Mini_Guide(x, y, couleur_des_guides_reperer));
        }
      is_append_by_guide = true;
    }
  }
  if (check_placer_des_cadres->GetCheck() && l != nullptr && nx != 0 && ny != 0) {
    const std::int32_t d = _10mm_to_log_pouce(double(num_decalage->Get_num_value()) * 10);
    for (std::int32_t c = 0; c < nx; ++c)
      for (std::int32_t r = 0; r < ny; ++r) {
        // Both edges come from the same division as the guides, then move inwards by d. A width of
        // 1000 in 3 columns with d = 10 gives 10 to 323, 343 to 656 and 676 to 990.
        auto* cadre = new TForme_bloc_de_true_type(largeur * c / nx + d, hauteur * r / ny + d,
                                                   largeur * (c + 1) / nx - d, hauteur * (r + 1) / ny - d);
        cadre->brush1.lbColor = couleur_des_cadres_reperer;
        l->metalist::insert(cadre);
      }
    l->vide_selection();
    for (std::int32_t i = nombre_de_objet_precedant; i < l->count(); ++i) l->Ajoute_un_index(i);
    // The frames are elements of the drawing: left without the modified
    // mark, closing the program would drop them without a question.
    is_append_by_guide = true;
  }
  fenetre_->Redraw(-1);
  // The open guide list hands out its items as pointers to guides, and guides were just freed, so
  // it is refilled after the lists have settled.
  if (dialogue_liste_des_guides != nullptr) dialogue_liste_des_guides->Fill_liste_guides();
}

void Reperer_l_espace(TDisque_window* fenetre) {
  Tdial_reperer d(fenetre);
  d.Execdialog(fenetre->hwindow);
  // A drawing that was already modified keeps its mark, whatever the dialog did.
  fenetre->Is_Dirty = fenetre->Is_Dirty || d.is_append_by_guide;
  if (d.is_append_by_guide) fenetre->Selection_changer(true, T_afficher, T_Set_dirty);
}
