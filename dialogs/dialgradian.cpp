/*
 * Edits the gradient of the selected elements by way of shared state: the record ppr.Rec_gradian
 * for the controls, and the list col_point_couleur_degrade for the colour stops. Actualisation
 * brings the last selected element's values in, and appliquer, run by command 1000, sends the
 * dialog's values out to the selection. Switches, widths and ready-made gradients post command
 * 1000 instead of applying directly, so the handler at work finishes first. Moving a stop takes a
 * shorter way, and wmtell_parent_slider_move copies the list straight into the elements. None of
 * this records an undo step until command 2 closes the series with a single one.
 */
#include "dialogs/dialgradian.h"

#include <cmath>  // cos
#include <memory>
#include <numbers>  // std::numbers::pi

#include "dialogs/dess_dialog.h"          // DessDialog: the drawing attributes follow
#include "dialogs/dial_info.h"            // Dialogue_information: its report follows
#include "dialogs/dialogue_attribut.h"
#include "dialogs/unit_style.h"           // the line style dialog follows
#include "foundation/hls_rvb.h"           // Get_HLS_RGB
#include "framework/help_pages.h"         // Curseur_du_programme
#include "framework/num_edit.h"
#include "framework/wcontrol.h"           // Tcheckbox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/gradient_editor.h"        // T_define_gradian, T_previsu_linear_gradiant
#include "model/index_color.h"
#include "model/tforme_color.h"           // col_point_couleur_degrade, brosse_seconde_courante
#include "model/wformes.h"
#include "platform/win/controls.h"        // EN_CHANGE
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

TGradianDialog* dialogue_gradian = nullptr;

namespace {

constexpr std::int32_t kAide = 532;
constexpr const char* kCle = "Afficher le gradian";
constexpr const char* kLeGradient = "Le gradient";  // string 1484

// Holds the object while dialogue_gradian only marks it as open, so clearing that pointer destroys
// nothing.
std::unique_ptr<TGradianDialog>& objet_du_dialogue() {
  static std::unique_ptr<TGradianDialog> d;
  return d;
}

// Never gives a missing list: the first use creates an empty one. Do not keep the reference across
// a reload, since Appliquer_les_indices_des_couleurs_de_transition replaces the object behind it.
T_Col_point_couleur& liste_courante() {
  if (!col_point_couleur_degrade) col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  return *col_point_couleur_degrade;
}


}  // namespace

COLORREF TDeuxieme_color_button::get_color() { return brosse_seconde_courante.lbColor; }
HCURSOR TDeuxieme_color_button::Get_Cursor() { return Curseur_du_programme("PEINTURE"); }

TGradianDialog::TGradianDialog(TWinbase* owner) : TGradian_dialogue(owner, "DIALOG_GRADIAN", kAide) {
  // The transfer works directly on the program-wide record, so TransferData(TDirT_GetData) changes
  // what other users of ppr.Rec_gradian see.
  TransferBuffer = &ppr.Rec_gradian;
  Check_enable = new Tcheckbox(this, 99, 6388);
  Num_Epaisseur = new TNumEdit_plus_moins(this, 101, 5, 0, 1000, 6389);
  Num_Epaisseur->Enable_Previent_ton_Parent(true);
  check_gradian_avec_finesse = new Tcheckbox(this, 103, 6390);
  check_gradian_teinte_lumiere_saturation = new Tcheckbox(this, 2010, 6391);
  check_gradian_exponentiel = new Tcheckbox(this, 104, 0);
  Check_deuxieme_passage = new Tcheckbox(this, 6000, 6421);
  Num_deuxieme_Epaisseur = new TNumEdit_plus_moins(this, 6002, 5, 1, 1000, 6389);
  Num_deuxieme_Epaisseur->Enable_Previent_ton_Parent(true);
  Color_deuxieme = new TDeuxieme_color_button(this, 6004, 6036);
  new TGroupebox(this, 800, 0);
  define_gradian = new T_define_gradian(this, 2000, 6392);
  preview = new T_previsu_linear_gradiant(this, 2001, 6393);
  // The dialog is noted as open as soon as it is built. Command 2 and SC_CLOSE write "0" under the
  // same key, and "1" must match valeur_ouverte in the registration.
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
  for (std::int32_t id : {100, 102, 6001, 6003, 6005}) Tstatic::create_identifiant(this, id);
}

void TGradianDialog::Setupwindow() {
  // Filling the edits raises EN_CHANGE. Without this flag WMCOMMAND would take it for typing and
  // post command 1000, so merely opening the dialog would write into the selection.
  chargement_ = true;
  TGradian_dialogue::Setupwindow();
  chargement_ = false;
  // The editor starts with two default stops when no list has been loaded yet.
  if (liste_courante().Count() == 0) Effacer_les_points_de_transitions();
  Post_Commande(0, 0);
  Enregistre_ces_parametres(&private_Rec_gradian);
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TGradianDialog::Actualisation() {
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr || hwindow == nullptr) return;
  // Has to come before the transfer, which shows the shared record and not the element itself.
  f->set_gradian();
  chargement_ = true;
  TransferData(TDirT_SetData);
  chargement_ = false;
  // The stops are not part of the transferred record, so they are loaded in a step of their own.
  Appliquer_les_indices_des_couleurs_de_transition();
  Post_Commande(0, 0);
}

// Works on a clone, so editing the list leaves the element alone until the stops are written back.
// An element without stops leaves the current list as it is.
void TGradianDialog::Appliquer_les_indices_des_couleurs_de_transition() {
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr || !f->col_degra) return;
  col_point_couleur_degrade.reset(f->col_degra->clone());
  if (preview != nullptr && preview->hwindow != nullptr) InvalidateRect(preview->hwindow, nullptr, FALSE);
  repeindre_la_regle();
}

// To be called after the list is replaced or refilled: besides repainting, it drops the editor's
// pointer to the selected stop, which may no longer exist.
void TGradianDialog::repeindre_la_regle() {
  if (define_gradian != nullptr && define_gradian->hwindow != nullptr) {
    InvalidateRect(define_gradian->hwindow, nullptr, FALSE);
    // A selected stop of the former list is not in the new one.
    define_gradian->aplot = nullptr;
  }
  if (preview != nullptr && preview->hwindow != nullptr) InvalidateRect(preview->hwindow, nullptr, FALSE);
}

void TGradianDialog::Effacer_les_points_de_transitions() {
  Remplir_les_arrets(liste_courante(), 2, [](std::int32_t i) -> std::uint32_t { return i == 0 ? 0x6075F9 : 0x00FF00; });
  repeindre_la_regle();
}

void TGradianDialog::Set_a_multi_color_gradians(bool arc_en_ciel) {
  // Thirteen stops, 0 to 12. For the rainbow the hue is i * 359 / 12 in whole numbers: 0 for the
  // first, 179 for the seventh and 359 for the last, so it stops just short of a full turn.
  // Otherwise all thirteen get the same colour.
  Remplir_les_arrets(liste_courante(), 13, [arc_en_ciel](std::int32_t i) -> std::uint32_t {
    return arc_en_ciel ? Get_HLS_RGB(i * 359 / 12, 0.5, 1) : 0x0000FF;
  });
  if (preview != nullptr) preview->check_hls = true;
  check_gradian_teinte_lumiere_saturation->SetCheck(-1);
  repeindre_la_regle();
}

void TGradianDialog::Set_a_variation_lumiere() {
  // The lightness follows one period of a cosine scaled to 0..1: 1 at stop 0, 0.5 at stop 3, 0 at
  // stop 6 and 1 again at stop 12, so both ends match.
  Remplir_les_arrets(liste_courante(), 13, [](std::int32_t i) -> std::uint32_t {
    return Get_HLS_RGB(0, (std::cos(2 * std::numbers::pi * i / 12) + 1) / 2, 0.5);
  });
  if (preview != nullptr) preview->check_hls = false;
  check_gradian_teinte_lumiere_saturation->SetCheck(0);
  repeindre_la_regle();
}

void TGradianDialog::Repartir_gradian_equitablement() {
  Repartir_les_arrets(liste_courante());
  repeindre_la_regle();
}

void TGradianDialog::appliquer() {
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  // Requested before any element changes, while the selection still has its old look.
  if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(false, true);
  if (Calque_des_attributs() == nullptr) return;
  // Must precede the loop: the function given to it captures nothing, so get_gradian can only work
  // from shared state, which has to hold the current control values by then.
  TransferData(TDirT_GetData);
  // Applying records no step: Escape ends the series of changes with one.
  const std::int32_t n = Appliquer_aux_elements_selectionnes(
      [](TForme& f) {
        // The dialog's colours go into every element, each its own copy.
        if (!f.col_degra) f.col_degra = std::make_unique<T_Col_point_couleur>();
        f.get_gradian();
      },
      "");
  // When no element was changed, the windows below have nothing to follow.
  if (n <= 0) return;
  Apres_une_modification_des_attributs();
  // The other windows that show the drawing attributes follow.
  if (DessDialog != nullptr) DessDialog->Actualisation();
  if (dialogue_style_de_ligne != nullptr) dialogue_style_de_ligne->Attribution_des_parametres_de_la_selection();
  if (Tdial_edit_forme* info = Dialogue_information()) info->Affiche_couleur();
}

// Works in a fixed order: copy the switches to the preview, carry out the command, copy them
// again, lay out the controls, and last post command 1000 for the commands that changed something.
// Command 1000 is not in that last group, so applying does not start itself again.
void TGradianDialog::WMCOMMAND(TMessage& msg) {
  TGradian_dialogue::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == EN_CHANGE) {
    // A width typed into an edit is applied as one moved by its spin button.
    if (!chargement_ && (id == 101 || id == 6002)) Post_Commande(1000, 0);
    return;
  }
  if (notification != 0) return;
  // Command 0 lays the controls out: it names no control (the spin
  // buttons, which have no id of their own, would answer for it).
  if (id != 1000 && id != 0) Afficher_le_nom_des_libeler_dans_les_status(id);
  if (preview != nullptr) {
    preview->check_hls = check_gradian_teinte_lumiere_saturation->GetCheck();
    preview->Check_Exp = check_gradian_exponentiel->GetCheck();
  }
  switch (id) {
    case 2:
      if (tcol_plan* d = Dessin_des_attributs()) {
        d->Annul_Action_avec_une_chaine(kLeGradient, TK_Pas_d_indication_du_temps);
        // Only the pointer is cleared; the rest of this method still uses the members of the
        // object.
        dialogue_gradian = nullptr;
        Ecrire_l_etat_ouvert("Attributs", kCle, "0");
      } else {
        return;
      }
      break;
    case 104:
      // The exponential and HLS switches exclude each other: checking one clears the other, here
      // and under 2010. Unchecking one leaves both off.
      if (check_gradian_exponentiel->GetCheck()) check_gradian_teinte_lumiere_saturation->SetCheck(0);
      if (preview != nullptr && preview->hwindow != nullptr) InvalidateRect(preview->hwindow, nullptr, FALSE);
      Post_Commande(1000, 0);
      break;
    case 103: Post_Commande(1000, 0); break;
    case 2010:
      if (check_gradian_teinte_lumiere_saturation->GetCheck()) check_gradian_exponentiel->SetCheck(0);
      if (preview != nullptr && preview->hwindow != nullptr) InvalidateRect(preview->hwindow, nullptr, FALSE);
      break;
    // These commands only rework the list of stops; the posted command 1000 at the end of the
    // method carries it to the elements.
    case 1004: Repartir_gradian_equitablement(); break;
    case 3000: Set_a_multi_color_gradians(false); break;
    case 4000: Set_a_multi_color_gradians(true); break;
    case 5000: Set_a_variation_lumiere(); break;
    case 5500: Effacer_les_points_de_transitions(); break;
    case 1000: appliquer(); break;
    default: break;
  }
  if (preview != nullptr) {
    // Copied a second time because the commands above may have flipped either switch.
    preview->check_hls = check_gradian_teinte_lumiere_saturation->GetCheck();
    preview->Check_Exp = check_gradian_exponentiel->GetCheck();
  }
  // The controls follow the switches.
  Enable_disable_appliquer();
  const bool actif = Check_enable->GetCheck();
  for (std::int32_t c : {2010, 100, 102, 800, 103, 101}) Activer_le_controle(hwindow, c, actif);
  // The width stays in sight, greyed beside its labels; only its spin
  // button goes.
  Montrer_l_edition(Num_Epaisseur, true);
  if (Num_Epaisseur->un_plus_moins != nullptr) Num_Epaisseur->un_plus_moins->show(actif ? SW_SHOW : SW_HIDE);
  Montrer_le_controle(hwindow, 2000, actif);
  Montrer_le_controle(hwindow, 2001, actif);
  // Even spacing needs at least one stop between the two ends, hence three or more.
  Montrer_le_controle(hwindow, 1004, actif && liste_courante().Count() >= 3);
  for (std::int32_t c : {3000, 4000, 5000, 5500}) Activer_le_controle(hwindow, c, actif);
  Activer_le_controle(hwindow, 6000, actif);
  // The second pass depends on both switches. With 99 on and 6000 off, the box 6000 can be used
  // but its width, colour and labels are hidden; with 99 off, 6000 is greyed as well.
  const bool deux = actif && Check_deuxieme_passage->GetCheck();
  Montrer_l_edition(Num_deuxieme_Epaisseur, deux);
  Activer_le_controle(hwindow, 6002, deux);
  for (std::int32_t c : {6004, 6001, 6003, 6005}) {
    Activer_le_controle(hwindow, c, deux);
    Montrer_le_controle(hwindow, c, deux);
  }
  Enable_disable_appliquer();
  switch (id) {
    // Switching the gradient off is applied like switching it on, so the elements learn of both.
    case 99:
    case 1004:
    case 2010:
    case 3000:
    case 4000:
    case 5000:
    case 5500:
    case 6000: Post_Commande(1000, 0); break;
    default: break;
  }
}

// The colour goes into the shared second brush, which the button reads when it repaints, and
// reaches the elements through command 1000.
void TGradianDialog::WMSet_Painture_Control(TMessage& msg) {
  brosse_seconde_courante.lbColor = COLORREF(msg.LParam);
  if (Color_deuxieme != nullptr && Color_deuxieme->hwindow != nullptr)
    InvalidateRect(Color_deuxieme->hwindow, nullptr, FALSE);
  Post_Commande(1000, 0);
}

void TGradianDialog::WMnum_edit_change(TMessage&) { Post_Commande(1000, 0); }

void TGradianDialog::wminvalide_previsualisation(TMessage&) {
  if (preview != nullptr && preview->hwindow != nullptr) InvalidateRect(preview->hwindow, nullptr, FALSE);
}

// Follows a stop while it is being moved; -1 means there is nothing to follow. repeindre_la_regle
// is not used here because it would deselect the very stop being moved.
void TGradianDialog::wmtell_parent_slider_move(TMessage& msg) {
  if (std::int32_t(msg.WParam) == -1) return;
  if (preview != nullptr && preview->hwindow != nullptr) {
    InvalidateRect(preview->hwindow, nullptr, FALSE);
    // Paints at once: WM_PAINT otherwise waits until the queue holds no other messages, and the
    // preview would lag behind the mouse.
    UpdateWindow(preview->hwindow);
  }
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  bool change = false;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    TForme* f = c->formindex(i);
    if (f == nullptr) continue;
    // Each element owns its list, so each needs its own clone. Only the stops are written; widths
    // and switches wait for command 1000.
    f->col_degra.reset(liste_courante().clone());
    change = true;
  }
  // With nothing selected the drawing must not be marked as changed.
  if (!change) return;
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) {
    w->Set_dirty();
    w->Invalide_seulement_le_rectangle_de_la_selection(true, true);
  }
}

void TGradianDialog::WMSYSCOMMAND(TMessage& msg) {
  TGradian_dialogue::WMSYSCOMMAND(msg);
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  if (dialogue_gradian == this) dialogue_gradian = nullptr;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
}

void Inscrire_le_dialogue_gradian() {
  TDialogue_d_attribut d;
  d.commande = 510;
  d.id_aide = kAide;
  d.rang = 80;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window& w) {
    // Brings the shared record up to date with the selection before a dialog is built on it.
    if (TForme* f = Derniere_selection_des_attributs()) f->set_gradian();
    Basculer_un_dialogue_d_attribut(dialogue_gradian, true, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      objet = std::make_unique<TGradianDialog>(owner);
      dialogue_gradian = objet.get();
      return objet.get();
    });
    // A dialog left without a window counts as closed, so the next toggle opens a new one and
    // d.ouvert answers correctly.
    if (dialogue_gradian != nullptr && dialogue_gradian->hwindow == nullptr) dialogue_gradian = nullptr;
    (void)w;
  };
  d.recharger = [] {
    // Reloading concerns an open dialog only; a closed one picks up the selection through the
    // set_gradian call when it is toggled.
    if (dialogue_gradian != nullptr) dialogue_gradian->Actualisation();
  };
  d.ouvert = [] { return dialogue_gradian != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
