/*
 * Carries out the shared steps at both ends of a placement dialog's life. Basculer_un_placement
 * either posts a close to the open dialog or checks its menu entry, has the caller's function
 * build the dialog and runs it. When an element has been placed, Terminer_le_placement can select
 * it and then goes on to Enregistrer_le_placement, which marks the drawing, records the undo step
 * and posts the selection message.
 */
#include "dialogs/placement_commun.h"

#include "dialogs/dialogue_attribut.h"  // Fenetre_du_dessin_des_attributs, Calque_des_attributs
#include "foundation/uregedit.h"        // RegWritePrivateProfileInt
#include "framework/message_box.h"      // MessageBox_PC
#include "framework/messages_prives.h"
#include "framework/wdialog.h"           // TDialup
#include "framework/wmain_services.h"   // MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/win/menus.h"         // GetMenu, CheckMenuItem
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

COLORREF couleur_de_placement = 0xC0C0C0;

COLORREF Tcolor_placement::get_color() { return couleur_de_placement; }

void TCadre_a_glisser::WMLBUTTONDOWN(TMessage&) {
  if (hwindow == nullptr) return;
  capture = true;
  // With the mouse captured, moves and the release still reach this control when the pointer
  // leaves it.
  SetCapture(hwindow);
}

void TCadre_a_glisser::WMLBUTTONUP(TMessage&) {
  capture = false;
  ReleaseCapture();
}

bool TCadre_a_glisser::Point_du_message(const TMessage& msg, std::int32_t& x, std::int32_t& y) const {
  if (hwindow == nullptr) return false;
  TRect r;
  GetClientRect(hwindow, &r);
  // Captured moves can lie left of or above the client area, so each half is read as signed:
  // 0xFFFB is -5, not 65531.
  x = std::int16_t(LOWORD(msg.LParam));
  y = std::int16_t(HIWORD(msg.LParam));
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

TServices_de_la_fenetre* Fenetre_de_placement() { return Fenetre_du_dessin_des_attributs(); }

TCalque* Calque_de_placement() { return Calque_des_attributs(); }

void Cocher_l_entree_du_menu(std::int32_t commande, bool cochee) {
  TServices_de_la_fenetre* w = Disque_window_services();
  if (w == nullptr || w->Poignee() == nullptr) return;
  // The menu belongs to the top-level frame, so the search climbs to the root; the window itself
  // serves if no root is found.
  HWND cadre = GetAncestor(w->Poignee(), GA_ROOT);
  if (HMENU m = GetMenu(cadre != nullptr ? cadre : w->Poignee()))
    CheckMenuItem(m, UINT(commande), cochee ? MF_CHECKED : MF_UNCHECKED);
}

void Ecrire_l_etat_du_placement(const char* cle, bool ouvert) {
  RegWritePrivateProfileInt("Attributs", cle, ouvert ? 1 : 0);
}

void Enregistrer_le_placement(const std::string& libelle) {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr) return;
  w->Set_dirty();
  // An empty label records no undo step; the drawing is still marked and repainted.
  if (!libelle.empty()) w->wmsg.col_dessin->Annul_Action_avec_une_chaine(libelle, TK_Pas_d_indication_du_temps);
  if (w->Poignee() != nullptr) {
    InvalidateRect(w->Poignee(), nullptr, FALSE);
    PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  }
}

void Terminer_le_placement(TCalque* calque, const std::string& libelle, bool selectionner_le_dernier) {
  if (calque != nullptr && selectionner_le_dernier && calque->count() > 0) calque->select_dernier();
  Enregistrer_le_placement(libelle);
}

void Signaler_des_coordonnees_identiques(HWND proprietaire) {
  MessageBox_PC(proprietaire, "Les coordonnées sont identiques.", MB_OK | MB_ICONERROR);
}

void Basculer_un_placement(TDialup* ouvert, std::int32_t commande, const std::function<TDialup*(TWinbase* owner)>& creer) {
  if (ouvert != nullptr) {
    if (ouvert->hwindow != nullptr) PostMessageA(ouvert->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  TServices_de_la_fenetre* w = Disque_window_services();
  Cocher_l_entree_du_menu(commande, true);
  if (TDialup* d = creer(w != nullptr ? w->Objet_fenetre() : nullptr)) d->Execdialog(w != nullptr ? w->Poignee() : nullptr, true);
}
