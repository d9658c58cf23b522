/*
 * Edits the outline attributes of the selected elements through one shared record,
 * ppr.Rec_outline, and registers the dialog under command 511. Showing a selection runs
 * set_outline on its last element, then a transfer from the record to the controls. A change by
 * the user goes the other way: it posts command 1000, whose handler transfers the controls into
 * the record and runs get_outline on the selected elements. The chargement_ flag keeps the first
 * path from triggering the second, and dialogue_contour tells the rest of the code which dialog is
 * current.
 */
#include "dialogs/dialcontour.h"

#include <memory>

#include "dialogs/console.h"  // Reconstruire_l_arbre_de_la_console
#include "dialogs/dialogue_attribut.h"
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"  // Tcheckbox, Tradiobutton, Tstatic, TGroupebox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

TContourDialog* dialogue_contour = nullptr;

namespace {

constexpr std::int32_t kAide = 509;
constexpr const char* kCle = "Afficher le contour";
constexpr const char* kLeContour = "Le contour";

// Owns the dialog object, which outlives its window: it is destroyed when the next opening stores
// a new one here, or at program exit.
std::unique_ptr<TContourDialog>& objet_du_dialogue() {
  static std::unique_ptr<TContourDialog> d;
  return d;
}

bool coche(Tcheckbox* c) { return c != nullptr && c->GetCheck(); }

}  // namespace

TContourDialog::TContourDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIALOG_CONTOUR", kAide) {
  // The buffer is the shared record itself, not a copy, so each transfer reads or writes the
  // values that the elements' outline methods use.
  TransferBuffer = &ppr.Rec_outline;
  // Created in the order of the record's fields: the transfer walks them so.
  Check_enable = new Tcheckbox(this, 101, 6394);
  num_contour_size = new TNumEdit_plus_moins(this, 103, 5, 1, 1000, 6395);
  radio_hls = new Tradiobutton(this, 104, 6396);
  radio_repartition_hls = new Tradiobutton(this, 105, 6397);
  radio_chemin_lumineux = new Tradiobutton(this, 106, 6398);
  radio_lumiere_du_parcours = new Tradiobutton(this, 107, 6399);
  check_outline_border_relier = new Tcheckbox(this, 110, 6400);
  check_border_outline_progress_outside = new Tcheckbox(this, 111, 6401);
  num_number_sinusoide = new TNumEdit_plus_moins(this, 120, 2, 0, 32, 6402);
  num_contour_size->Enable_Previent_ton_Parent(true);
  num_number_sinusoide->Enable_Previent_ton_Parent(true);
  for (std::int32_t id : {800, 801, 802}) new TGroupebox(this, id, 0);
  Tstatic::create_identifiant(this, 102);
  Tstatic::create_identifiant(this, 108);
  // Written on construction; the closing paths write "0" under the same key.
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
}

TContourDialog::~TContourDialog() {
  // The comparison matters when a later dialog is already current: destroying an older object must
  // not clear its pointer.
  if (dialogue_contour == this) dialogue_contour = nullptr;
}

void TContourDialog::Setupwindow() {
  // Filling an edit control sends EN_CHANGE at once. Without the flag, WMCOMMAND would answer by
  // applying the outline to the selection merely because the dialog opened.
  chargement_ = true;
  Taidedlgwindow_mini::Setupwindow();
  chargement_ = false;
  mise_en_page();
  // Command 0 matches no case in WMCOMMAND, so its only effect there is a second layout pass once
  // setup has returned.
  Post_Commande(0, 0);
  private_rec_outline = ppr.Rec_outline;
  Enregistre_ces_parametres(&private_rec_outline);
}

void TContourDialog::Actualisation() {
  if (hwindow == nullptr || Dessin_des_attributs() == nullptr) return;
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr) return;
  // Must precede the transfer, which would otherwise show the values of the element loaded before.
  f->set_outline();
  chargement_ = true;
  TransferData(TDirT_SetData);
  chargement_ = false;
  mise_en_page();
}

void TContourDialog::WMSYSCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of a system command internally, so they are masked off: 0xF063
  // becomes 0xF060, which is SC_CLOSE.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  if (dialogue_contour == this) dialogue_contour = nullptr;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
}

void TContourDialog::appliquer() {
  if (Dessin_des_attributs() == nullptr || Calque_des_attributs() == nullptr) return;
  // The record has to be refreshed first, since get_outline takes its values from there.
  TransferData(TDirT_GetData);
  const std::int32_t n = Appliquer_aux_elements_selectionnes([](TForme& f) { f.get_outline(); }, "");
  // With no element changed, the repaint, the console tree and the panel update are skipped; the
  // record keeps the values just read.
  if (n == 0) return;
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (w != nullptr) w->Redraw(-1);
  Reconstruire_l_arbre_de_la_console();
  if (w != nullptr && w->Poignee() != nullptr) SendMessageA(w->Poignee(), WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
}

void TContourDialog::mise_en_page() {
  if (hwindow == nullptr) return;
  const bool on = coche(Check_enable);
  // Check box 101 is left out of the list, otherwise an outline switched off could not be switched
  // on again.
  for (std::int32_t id : {103, 104, 105, 106, 107, 102, 108, 110, 111, 120}) Activer_le_controle(hwindow, id, on);
  Montrer_l_edition(num_contour_size, true);
  Montrer_l_edition(num_number_sinusoide, true);
  if (!on) {
    // The edits stay visible, greyed; their spin buttons go.
    for (TNumEdit_plus_moins* e : {num_contour_size, num_number_sinusoide})
      if (e != nullptr && e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
        ShowWindow(e->un_plus_moins->hwindow, SW_HIDE);
  }
  Enable_disable_appliquer();
}

void TContourDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr || chargement_) return;
  // The low word is the control, the high word its notification: 0x03000067 is EN_CHANGE from edit
  // 103, while 0x00000065 is a click on check box 101.
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == EN_CHANGE) {
    // A value typed acts as one moved by the spin button.
    if (id == 103 || id == 120) Post_Commande(1000, 0);
    return;
  }
  if (notification != 0) return;
  switch (id) {
    case 2: {
      // Escape ends a series of changes: the owner repainted, its panels
      // told, one undo step. The dialog stays known until its command.
      tcol_plan* d = Dessin_des_attributs();
      if (d == nullptr) return;
      if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs(); w != nullptr && w->Poignee() != nullptr) {
        InvalidateRect(w->Poignee(), nullptr, FALSE);
        UpdateWindow(w->Poignee());
        PostMessageA(w->Poignee(), WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
        PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
      }
      d->Annul_Action_avec_une_chaine(kLeContour, TK_Pas_d_indication_du_temps);
      Ecrire_l_etat_ouvert("Attributs", kCle, "0");
      return;
    }
    case 101:
    case 104:
    case 105:
    case 106:
    case 107:
    case 110:
    // Posted, so the layout below follows the new check state first; the selection is changed when
    // command 1000 comes back through this handler.
    case 111: Post_Commande(1000, 0); break;
    case 1000: appliquer(); break;
    default: break;
  }
  mise_en_page();
}

void TContourDialog::WMnum_edit_change(TMessage&) {
  if (!chargement_) Post_Commande(1000, 0);
}

void Inscrire_le_dialogue_contour() {
  TDialogue_d_attribut d;
  d.commande = 511;
  d.id_aide = kAide;
  d.rang = 60;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window&) {
    if (dialogue_contour != nullptr) {
      // Open, or ended by Escape with its reference still set: closed now.
      TContourDialog* ouvert = dialogue_contour;
      Basculer_un_dialogue_d_attribut(ouvert, false, nullptr);
      dialogue_contour = nullptr;
      Ecrire_l_etat_ouvert("Attributs", kCle, "0");
      return;
    }
    // Loads the last selected element into the record before the window exists, so that the first
    // transfer shows its outline. Without a selection the record's previous values appear.
    if (TForme* f = Derniere_selection_des_attributs()) f->set_outline();
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      objet = std::make_unique<TContourDialog>(owner);
      dialogue_contour = objet.get();
      return objet.get();
    });
    // A window that could not be created leaves hwindow null; dropping the pointer makes the next
    // command try to open again instead of closing.
    if (dialogue_contour != nullptr && dialogue_contour->hwindow == nullptr) dialogue_contour = nullptr;
  };
  d.recharger = [] {
    if (dialogue_contour != nullptr) dialogue_contour->Actualisation();
  };
  d.ouvert = [] { return dialogue_contour != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
