/*
 * Edits the fade of the selected elements through a window whose controls mirror the last selected
 * one. Appliquer_les_parametres loads the controls from that element, and command 1000 in
 * WMCOMMAND writes them into the whole selection. The two colours skip that step: the buttons read
 * them straight from the element, and WMSet_Painture_Control stores a new one there at once. After
 * handling a command, WMCOMMAND also works out which controls are enabled or shown, so Setupwindow
 * posts command 0 to get a first layout. The global dialogue_fondu tells whether the window is
 * open, while a static unique_ptr owns the object.
 */
#include "dialogs/dialfondu.h"

#include <memory>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "dialogs/dialogue_attribut.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"         // Tcheckbox, Tstatic
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"        // Tforme_dessin
#include "model/tforme_textes.h"        // tforme_text
#include "model/wformes.h"
#include "platform/win/win.h"
#include "platform/win/controls.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

TFonduDialog* dialogue_fondu = nullptr;

namespace {

constexpr std::int32_t kAide = 539;
constexpr const char* kPasDeCourbe =  // string 1018
    "Pour utiliser cette fonction, la s\u00e9lection devrait \u00eatre soit un dessin soit un texte typographique !";

// Owns the dialog object, apart from dialogue_fondu, which only says that it is open. Clearing
// that pointer frees nothing; the old object goes when the next opening assigns a new one here.
std::unique_ptr<TFonduDialog>& objet_du_dialogue() {
  static std::unique_ptr<TFonduDialog> d;
  return d;
}

void montrer(HWND d, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(d, id)) ShowWindow(c, oui ? SW_SHOW : SW_HIDE);
}
void activer(HWND d, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(d, id)) EnableWindow(c, oui ? TRUE : FALSE);
}
// The spin button is a window of its own, reached through its edit and not by an id, so enabling
// or disabling the edit does not affect it.
void montrer_le_spin(TNumEdit_plus_moins* e, bool oui) {
  if (e != nullptr && e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
    ShowWindow(e->un_plus_moins->hwindow, oui ? SW_SHOW : SW_HIDE);
}

}  // namespace

// The button keeps no copy of the colour, so repainting it is enough to follow a change of
// selection.
COLORREF Tfondu_button_un::get_color() {
  TForme* f = Derniere_selection_des_attributs();
  return f != nullptr ? f->brush1.lbColor : 0;
}

COLORREF Tfondu_button_deux::get_color() {
  TForme* f = Derniere_selection_des_attributs();
  return f != nullptr ? f->couleur_pinceau : 0;
}

TFonduDialog::TFonduDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "_FONDU", kAide) {
  check_fondu_enchainer = new Tcheckbox(this, 100, 0);
  check_fondu_au_clair = new Tcheckbox(this, 101, 0);
  check_fondu_inverser = new Tcheckbox(this, 102, 0);
  check_fondu_varition_hls = new Tcheckbox(this, 103, 0);
  check_fondu_suivre_une_courbes = new Tcheckbox(this, 1001, 0);
  int_nombre_d_etape = new TNumEdit_plus_moins(this, 1002, 3, 1, 999, 0);
  int_intervalle_de_temps = new TNumEdit_plus_moins(this, 1003, 3, 1, 100, 0);
  flood_color_one = new Tfondu_button_un(this, 3000, 0);
  flood_color_two = new Tfondu_button_deux(this, 3001, 0);
}

// The test keeps a dialog that is being replaced from clearing a reference to another one.
TFonduDialog::~TFonduDialog() {
  if (dialogue_fondu == this) dialogue_fondu = nullptr;
}

void TFonduDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  Appliquer_les_parametres();
  // The values are loaded first because command 0 derives the layout from the state of the check
  // boxes.
  Post_Commande(0, 0);
}

// Without a selected element the controls keep their former values, but the colour buttons are
// still repainted and then get 0 as their colour.
void TFonduDialog::Appliquer_les_parametres() {
  if (hwindow == nullptr) return;
  if (TForme* f = Derniere_selection_des_attributs()) {
    check_fondu_enchainer->SetCheck(f->fondu_enchainer ? -1 : 0);
    check_fondu_au_clair->SetCheck(f->fondu_au_clair ? -1 : 0);
    check_fondu_inverser->SetCheck(f->fondu_inverser ? -1 : 0);
    check_fondu_varition_hls->SetCheck(f->fondu_hls ? -1 : 0);
    check_fondu_suivre_une_courbes->SetCheck(f->fondu_suivre_une_courbe ? -1 : 0);
    int_nombre_d_etape->Set_num_value(f->fondu_nombre_d_etape, false, 0);
    int_intervalle_de_temps->Set_num_value(f->fondu_intervalle_de_temps, false, 0);
  }
  for (TWinbase* b : {static_cast<TWinbase*>(flood_color_one), static_cast<TWinbase*>(flood_color_two)})
    if (b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, FALSE);
}

// WParam carries the handle of the button that was used, which decides between fill and pen
// colour. Only the last selected element changes here, unlike command 1000, which goes through the
// whole selection.
void TFonduDialog::WMSet_Painture_Control(TMessage& msg) {
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr) return;
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const COLORREF c = COLORREF(msg.LParam);
  if (bouton == flood_color_one->hwindow)
    f->brush1.lbColor = c;
  else if (bouton == flood_color_two->hwindow)
    f->couleur_pinceau = c;
  else
    return;
  // The colour changed the drawing: it is marked and can be undone.
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) {
    w->Set_dirty();
    if (w->Poignee() != nullptr) InvalidateRect(w->Poignee(), nullptr, FALSE);
  }
  if (tcol_plan* d = Dessin_des_attributs()) d->Annul_Action_avec_une_chaine("Couleur du fondu", TK_Pas_d_indication_du_temps);
  if (bouton != nullptr) InvalidateRect(bouton, nullptr, FALSE);
}

void TFonduDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base handler may have closed the window, and nothing below works without one.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  // The high word is the notification code. Clicks have 0 there, while edit messages such as
  // EN_CHANGE stop here, so a typed number waits for command 1000.
  if (HIWORD(msg.WParam) != 0) return;
  if (id == 2) {
    // Cleared before the window closes, so that code run during the closing already finds the
    // dialog marked as closed.
    if (dialogue_fondu == this) dialogue_fondu = nullptr;
    Closewindow();
    return;
  }
  TCalque* c = Calque_des_attributs();
  if (id == 1000) {
    if (c == nullptr) return;
    TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
    // Asked for before the elements change, while the selection still has its old look.
    if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
    // The controls are read once, ahead of the loop, so that each element receives the same
    // values.
    const bool e = check_fondu_enchainer->GetCheck(), clair = check_fondu_au_clair->GetCheck(),
               inverse = check_fondu_inverser->GetCheck(), hls = check_fondu_varition_hls->GetCheck(),
               courbe = check_fondu_suivre_une_courbes->GetCheck();
    const std::int32_t etapes = Valeur_bornee(int_nombre_d_etape);
    const std::int32_t temps = Valeur_bornee(int_intervalle_de_temps);
    const std::int32_t n = Appliquer_aux_elements_selectionnes(
        [&](TForme& f) {
          f.fondu_enchainer = e;
          f.fondu_au_clair = clair;
          f.fondu_inverser = inverse;
          f.fondu_hls = hls;
          f.fondu_suivre_une_courbe = courbe;
          f.fondu_nombre_d_etape = etapes;
          f.fondu_intervalle_de_temps = temps;
          if (f.fondu_au_clair) f.Set_transparent(255);
        },
        "Fondu");
    if (n > 0) Apres_une_modification_des_attributs();
  }
  // The controls follow the switches.
  const bool E = check_fondu_enchainer->GetCheck();
  const bool C = check_fondu_au_clair->GetCheck();
  // E is the cross-fade and C the fade to light. With E on and C off, 102 is enabled and 103
  // disabled; with both on it is the reverse, and the colour buttons appear if 101 is allowed as
  // well.
  activer(hwindow, 102, E && !C);
  TForme* dernier = Derniere_selection_des_attributs();
  // With a layer, the fade to light needs the cross-fade and a last selected element that is not a
  // bitmap. Without a layer the box stays enabled.
  const bool clair_permis = c == nullptr || (E && dernier != nullptr && dynamic_cast<Tforme_TBitMap*>(dernier) == nullptr);
  activer(hwindow, 101, clair_permis);
  montrer(hwindow, 3000, clair_permis && C);
  montrer(hwindow, 3001, clair_permis && C);
  activer(hwindow, 103, C && E);
  for (std::int32_t k : {1002, 1003, 1004, 200, 201, 1001}) activer(hwindow, k, E);
  montrer_le_spin(int_nombre_d_etape, E);
  montrer_le_spin(int_intervalle_de_temps, E);
  // Only a click on 1001 with exactly one element selected can bring up the message. It is a hint:
  // the box stays checked.
  if (id == 1001 && c != nullptr && c->count_sel() == 1 && check_fondu_suivre_une_courbes->GetCheck()) {
    TForme* f = c->formindex(0);
    // typeid compares the exact class, so an element of a class derived from one of these two gets
    // the message too, whereas the dynamic_cast above also accepts derived classes.
    if (f != nullptr && typeid(*f) != typeid(Tforme_dessin) && typeid(*f) != typeid(tforme_text))
      Unit_status::Show_a_message_court(kPasDeCourbe, 0, -1);
  }
}

void TFonduDialog::WMSYSCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of a system command itself, so they are masked off: 0xF063
  // becomes 0xF060, which is SC_CLOSE.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && dialogue_fondu == this) dialogue_fondu = nullptr;
}

void Inscrire_le_dialogue_fondu() {
  TDialogue_d_attribut d;
  d.commande = 10142;
  d.id_aide = kAide;
  d.rang = 160;
  d.basculer = [](TDisque_window&) {
    if (dialogue_fondu != nullptr) {
      // SendMessageA returns once command 2 has been handled, so the window is dealt with before
      // the pointer is cleared. The line after it also covers a dialog that has lost its window.
      if (dialogue_fondu->hwindow != nullptr) SendMessageA(dialogue_fondu->hwindow, WM_COMMAND, 2, 0);
      dialogue_fondu = nullptr;
      return;
    }
    // The closing case has returned above, so no open dialog is passed and the helper only has to
    // open one.
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      objet = std::make_unique<TFonduDialog>(owner);
      dialogue_fondu = objet.get();
      return objet.get();
    });
    // If no window came up, the pointer must go back to null, or the next toggle would try to
    // close instead of open.
    if (dialogue_fondu != nullptr && dialogue_fondu->hwindow == nullptr) dialogue_fondu = nullptr;
  };
  d.recharger = [] {
    if (dialogue_fondu != nullptr) dialogue_fondu->Appliquer_les_parametres();
  };
  d.ouvert = [] { return dialogue_fondu != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
