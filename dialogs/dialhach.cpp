/*
 * Applies the hatching set in a small dialog to every selected shape as it is edited. Values
 * travel in two stages: TransferData moves them between the controls and `ppr.Rec_hachure`, then
 * set_hachure fills that record from a shape and get_hachure writes it into one. Attribuer goes
 * from controls to shapes, Actualisation from the first selected shape to the controls. Commands,
 * number changes, colours and the timer all end in Attribuer, and chargement_ holds back the first
 * two while controls are being filled. Inscrire_le_dialogue_hachure registers the toggle that
 * creates and ends the dialog.
 */
#include "dialogs/dialhach.h"

#include <cstdio>  // snprintf
#include <memory>

#include "dialogs/dialogue_attribut.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"  // Tcheckbox, Tstatic
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

Thachure_Dialog* dialogue_hachure = nullptr;

namespace {

constexpr std::int32_t kAide = 523;
constexpr const char* kCle = "Afficher les hachures";
constexpr const char* kLeHachurage = "Le hachurage";
constexpr UINT kTimer = 10;

// Owns the dialog object; dialogue_hachure only points to it. A closed dialog's object therefore
// lives on until the next opening replaces it.
std::unique_ptr<Thachure_Dialog>& objet_du_dialogue() {
  static std::unique_ptr<Thachure_Dialog> d;
  return d;
}

bool coche(Tcheckbox* c) { return c != nullptr && c->GetCheck(); }

void montrer_et_activer(HWND d, std::int32_t id, bool oui) {
  Montrer_le_controle(d, id, oui);
  Activer_le_controle(d, id, oui);
}

}  // namespace

// A twip is 1/1440 inch and an inch 25.4 mm: 20 twips give 0.3528, written "0.35 mm", and 1000
// give "17.64 mm".
std::string Epaisseur_de_hachure_en_mm(std::int32_t twips) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%3.2f mm", double(twips) / 1440.0 * 25.4);
  return texte;
}

COLORREF Tcolor_hachure_button_uno::get_color() { return ppr.Rec_hachure.color_hach_uno; }
COLORREF Tcolor_hachure_button_dos::get_color() { return ppr.Rec_hachure.color_hach_dos; }

Thachure_Dialog::Thachure_Dialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIALOG_HACHURES", kAide) {
  // The buffer is the shared record itself, not a copy, so each TransferData reads or writes the
  // live settings directly.
  TransferBuffer = &ppr.Rec_hachure;
  // Created in the order of the record's fields: the transfer walks them so.
  Check_enable_uno = new Tcheckbox(this, 100, 6347);
  Check_enable_dos = new Tcheckbox(this, 110, 6348);
  PEspacement = new TNumEdit_plus_moins(this, 102, 5, 2, 500, 6349);
  check_espacement_tiretet = new Tcheckbox(this, 400, 6350);
  edit_num_angle_en_degre_un = new TNumEdit_plus_moins(this, 1001, 3, 0, 360, 0);
  edit_num_angle_en_degre_deux = new TNumEdit_plus_moins(this, 1003, 3, 0, 360, 0);
  edit_num_width_un = new TNumEdit_plus_moins(this, 1005, 3, 1, 1000, 0);
  edit_num_width_deux = new TNumEdit_plus_moins(this, 1006, 3, 1, 1000, 0);
  Angle_uno = new Thachure_direction_button_uno(this, 101, 6164);
  Angle_dos = new Thachure_direction_button_dos(this, 105, 6164);
  Color_hachure_uno = new Tcolor_hachure_button_uno(this, 103, 6036);
  Color_hachure_dos = new Tcolor_hachure_button_dos(this, 106, 6036);
  for (TNumEdit_plus_moins* e : {PEspacement, edit_num_angle_en_degre_un, edit_num_angle_en_degre_deux,
                                 edit_num_width_un, edit_num_width_deux})
    e->Enable_Previent_ton_Parent(true);
  for (std::int32_t id : {120, 121, 200, 201, 202, 204, 2000, 2001, 2002, 12, 21})
    Tstatic::create_identifiant(this, id);
  // Kept in fields, unlike the labels above, because WMtimer rewrites their text.
  millimetres_un_ = Tstatic::create_identifiant(this, 10);
  millimetres_deux_ = Tstatic::create_identifiant(this, 20);
  // Marks the dialog as open in the settings; Terminer writes "0" back.
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
}

// Terminer does nothing if the dialog has already ended, so this only matters for one destroyed
// without passing through it.
Thachure_Dialog::~Thachure_Dialog() {
  Terminer();
  if (dialogue_hachure == this) dialogue_hachure = nullptr;
}

void Thachure_Dialog::Setupwindow() {
  // Up until the end of the setup, so that the edits filled below do not apply themselves to the
  // selection.
  chargement_ = true;
  Taidedlgwindow_mini::Setupwindow();
  Set_Timer(kTimer, 1000);
  // The values of the opening, which Cancel gives back (this dialog base
  // keeps no copy of its own).
  TransferData(TDirT_GetData);
  // The copy is taken after the controls have been read back, so it holds the values as the
  // controls give them.
  private_rec_hachure = ppr.Rec_hachure;
  Enregistre_ces_parametres(&private_rec_hachure);
  Gere_Enable();
  // The typed angles start from the dials'.
  if (Angle_uno != nullptr) edit_num_angle_en_degre_un->Set_num_value(Angle_uno->angle, false, false);
  if (Angle_dos != nullptr) edit_num_angle_en_degre_deux->Set_num_value(Angle_dos->angle, false, false);
  chargement_ = false;
}

// Reached from OK, the system close, the toggle and the destructor; termine_ lets only the first
// call act. IsWindow is asked because the window may already be destroyed when this runs.
void Thachure_Dialog::Terminer() {
  if (termine_) return;
  termine_ = true;
  if (dialogue_hachure == this) dialogue_hachure = nullptr;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
  if (hwindow != nullptr && IsWindow(hwindow)) KillTimer(hwindow, kTimer);
}

// The first selected shape alone supplies the values shown; with nothing selected the controls
// keep theirs.
void Thachure_Dialog::Actualisation() {
  if (hwindow == nullptr) return;
  TCalque* c = Calque_des_attributs();
  TForme* f = c != nullptr && c->count_sel() > 0 ? c->formindex(0) : nullptr;
  if (f == nullptr) return;
  f->set_hachure();
  chargement_ = true;
  TransferData(TDirT_SetData);
  chargement_ = false;
  Repeindre_le_controle(Angle_uno);
  Repeindre_le_controle(Angle_dos);
  // Sent once chargement_ is down, since WMCOMMAND drops commands while it is up. Command 1000
  // runs Attribuer and then Gere_Enable.
  SendMessageA(hwindow, WM_COMMAND, 1000, 0);
}

void Thachure_Dialog::Gere_Enable() {
  if (hwindow == nullptr) return;
  const bool u = coche(Check_enable_uno);
  // The second hatching counts only together with the first: with box 110 ticked but 100 clear, d
  // is false and the controls of the second are hidden. Box 110 itself is greyed then, not hidden.
  const bool d = u && coche(Check_enable_dos);
  Montrer_le_controle(hwindow, 101, true);
  for (std::int32_t id : {110, 103, 102, 200, 201, 120, 204, 400}) Activer_le_controle(hwindow, id, u);
  Montrer_le_controle(hwindow, 103, u);
  for (std::int32_t id : {1002, 2000, 2002, 10, 12}) montrer_et_activer(hwindow, id, u);
  Montrer_l_edition(edit_num_angle_en_degre_un, u);
  Montrer_l_edition(edit_num_width_un, u);
  for (std::int32_t id : {1001, 1005}) Activer_le_controle(hwindow, id, u);
  for (std::int32_t id : {105, 106, 202, 121}) montrer_et_activer(hwindow, id, d);
  for (std::int32_t id : {1004, 2001, 20, 21}) montrer_et_activer(hwindow, id, d);
  Montrer_l_edition(edit_num_angle_en_degre_deux, d);
  Montrer_l_edition(edit_num_width_deux, d);
  for (std::int32_t id : {1003, 1006}) Activer_le_controle(hwindow, id, d);
}

// Returns false when nothing is selected, the window is gone or no element was changed; the
// windows are refreshed only after a change.
bool Thachure_Dialog::Attribuer() {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr || c->count_sel() == 0 || hwindow == nullptr) return false;
  boolean_modifier = false;
  TransferData(TDirT_GetData);
  // Stays up after the call: it is what tells Cancel that there are values to give back.
  boolean_modifier = true;
  const std::int32_t n = Appliquer_aux_elements_selectionnes([](TForme& f) { f.get_hachure(); }, "");
  if (n == 0) return false;
  // Done after the shapes hold the new values, so that what is redrawn shows them.
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Invalide_une_fenetre_supplementaire(false);
  Apres_une_modification_des_attributs();
  return true;
}

void Thachure_Dialog::WMSYSCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of a system command itself, so they are masked off: 0xF063
  // still counts as SC_CLOSE, 0xF060.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) Terminer();
}

void Thachure_Dialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // Nothing is applied while the controls load: a half-loaded dialog would
  // write its not yet loaded values into the selection.
  if (hwindow == nullptr || chargement_) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == EN_CHANGE) {
    // A value typed into an edit acts as one moved by its spin button.
    if (!chargement_ && (id == 102 || id == 1001 || id == 1003 || id == 1005 || id == 1006)) changement(id, nullptr);
    return;
  }
  // Only plain clicks, whose notification code is 0, go on; the commands this dialog sends itself
  // have the same form.
  if (notification != 0) return;
  switch (id) {
    case 1: Terminer(); break;
    case 2:
          if (boolean_modifier) {
        // Every selected shape goes back to the values of the opening.
        ppr.Rec_hachure = private_rec_hachure;
        // Refilling the edits sends EN_CHANGE, which must not be applied in the middle of the
        // restoring. The shapes are then written straight from the record, without Attribuer,
        // which would first read the controls again.
        chargement_ = true;
        TransferData(TDirT_SetData);
        chargement_ = false;
        Appliquer_aux_elements_selectionnes([](TForme& f) { f.get_hachure(); }, "");
        if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs())
          w->Invalide_seulement_le_rectangle_de_la_selection(true, true);
      }
      break;
    case 100:
    case 110:
    case 400: Attribuer(); break;
    case 1000:
      Attribuer();
      // The label goes to the drawing only when a change was made and shapes are selected.
      if (boolean_modifier && Nombre_selectionne_des_attributs() > 0)
        if (tcol_plan* d = Dessin_des_attributs()) d->Annul_Action_avec_une_chaine(kLeHachurage, TK_Pas_d_indication_du_temps);
      break;
    case 1002:
      if (Angle_uno != nullptr) {
        // The dial takes the typed angle before Attribuer reads the controls, so that both agree.
        Angle_uno->angle = Valeur_bornee(edit_num_angle_en_degre_un);
        Repeindre_le_controle(Angle_uno);
      }
      Attribuer();
      break;
    case 1004:
      if (Angle_dos != nullptr) {
        Angle_dos->angle = Valeur_bornee(edit_num_angle_en_degre_deux);
        Repeindre_le_controle(Angle_dos);
      }
      Attribuer();
      break;
    default: break;
  }
  // Tested again, since the cases above can end the dialog.
  if (hwindow == nullptr) return;
  Gere_Enable();
  Enable_disable_appliquer();
}

// The change comes either as an edit's id with a null window, or as a dial's window with id 0.
void Thachure_Dialog::changement(std::int32_t id, HWND fenetre) {
  // Any change turns the hatching on.
  if (!coche(Check_enable_uno)) {
    SendMessageA(hwindow, WM_COMMAND, 100, 0);
    Check_enable_uno->SetCheck(1);
    Repeindre_le_controle(Check_enable_uno);
  }
  // The widths have no dial to keep in step, so they are applied directly.
  if (id == 1005 || id == 1006) {
    Attribuer();
    return;
  }
  // The typed angle and its dial follow each other; the value passed last
  // is remembered on both sides, so the echo of a change stops at once.
  auto edit_vers_cadran = [&](TNumEdit_plus_moins* e, Tombre_direction_button* cadran, std::int32_t& ancien) {
    if (e == nullptr || cadran == nullptr) return;
    const std::int32_t v = Valeur_bornee(e);
    // With the dial at 45 and 90 typed, ancien becomes 45 and the dial 90. If the dial reports
    // back, 90 differs from 45, so ancien becomes 90 and the edit is set to 90; the edit's own
    // echo then equals the dial and ends here.
    if (v == cadran->angle) return;
    ancien = cadran->angle;
    cadran->angle = v;
    Repeindre_le_controle(cadran);
    Attribuer();
  };
  auto cadran_vers_edit = [&](TNumEdit_plus_moins* e, Tombre_direction_button* cadran, std::int32_t& ancien) {
    if (e == nullptr || cadran == nullptr) return;
    // A dial that reports an angle already passed on changes nothing.
    if (cadran->angle == ancien) return;
    ancien = cadran->angle;
    e->Set_num_value(cadran->angle, false, true);
    Attribuer();
  };
  if (id == 1001) return edit_vers_cadran(edit_num_angle_en_degre_un, Angle_uno, old_angle_uno);
  if (id == 1003) return edit_vers_cadran(edit_num_angle_en_degre_deux, Angle_dos, old_angle_dos);
  // Dials are told apart by their window, because both arrive with id 0.
  if (fenetre != nullptr && Angle_uno != nullptr && fenetre == Angle_uno->hwindow)
    return cadran_vers_edit(edit_num_angle_en_degre_un, Angle_uno, old_angle_uno);
  if (fenetre != nullptr && Angle_dos != nullptr && fenetre == Angle_dos->hwindow)
    return cadran_vers_edit(edit_num_angle_en_degre_deux, Angle_dos, old_angle_dos);
  if (id == 102) Attribuer();
}

void Thachure_Dialog::WMnum_edit_change(TMessage& msg) {
  if (hwindow == nullptr || chargement_) return;
  const HWND fenetre = reinterpret_cast<HWND>(msg.WParam);
  // WParam holds a dial's window handle or an edit's id, so it is compared with the two dials
  // first. 1001 matches neither handle and is passed on as an id.
  const bool cadran = fenetre != nullptr && ((Angle_uno != nullptr && fenetre == Angle_uno->hwindow) ||
                                             (Angle_dos != nullptr && fenetre == Angle_dos->hwindow));
  changement(cadran ? 0 : std::int32_t(msg.WParam), cadran ? fenetre : nullptr);
}

void Thachure_Dialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  if (Color_hachure_uno != nullptr && bouton == Color_hachure_uno->hwindow) {
    ppr.Rec_hachure.color_hach_uno = COLORREF(msg.LParam);
    Repeindre_le_controle(Color_hachure_uno);
  } else if (Color_hachure_dos != nullptr && bouton == Color_hachure_dos->hwindow) {
    ppr.Rec_hachure.color_hach_dos = COLORREF(msg.LParam);
    Repeindre_le_controle(Color_hachure_dos);
  }
  // Runs for a button that matches neither colour too; the record's colours are then unchanged.
  Attribuer();
}

// Once a second the labels are rewritten in millimetres from the widths in twips.
void Thachure_Dialog::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer || hwindow == nullptr) return;
  const std::int32_t un = Valeur_bornee(edit_num_width_un);
  const std::int32_t deux = Valeur_bornee(edit_num_width_deux);
  // Through the labels' objects: they paint themselves and repaint on a change.
  millimetres_un_->SetText(Epaisseur_de_hachure_en_mm(un).c_str());
  millimetres_deux_->SetText(Epaisseur_de_hachure_en_mm(deux).c_str());
  // Keeps the timer from writing into the selection at each tick: a width is applied only when it
  // differs from the one last applied here.
  if (un == int_width_one && deux == int_width_two) return;
  int_width_one = un;
  int_width_two = deux;
  Attribuer();
}

void Inscrire_le_dialogue_hachure() {
  TDialogue_d_attribut d;
  d.commande = 506;
  d.id_aide = kAide;
  d.rang = 45;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window&) {
    if (dialogue_hachure != nullptr) {
      // Open, or ended by Cancel with its reference still set: closed now.
      Thachure_Dialog* ouvert = dialogue_hachure;
      // The local pointer is needed because Terminer clears dialogue_hachure.
      Basculer_un_dialogue_d_attribut(ouvert, false, nullptr);
      ouvert->Terminer();
      dialogue_hachure = nullptr;
      return;
    }
    // The record takes the first selected shape's hatching before the dialog is built, as its
    // controls are filled from that record.
    if (TCalque* c = Calque_des_attributs(); c != nullptr && c->count_sel() > 0)
      if (TForme* f = c->formindex(0)) f->set_hachure();
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      // The new dialog is built before the former object is destroyed. If that one has been
      // through Terminer, its destructor writes nothing and the new "1" in the settings stands.
      objet = std::make_unique<Thachure_Dialog>(owner);
      dialogue_hachure = objet.get();
      return objet.get();
    });
    // Without a window the dialog counts as closed: d.ouvert then says so and the next toggle
    // tries to open it again.
    if (dialogue_hachure != nullptr && dialogue_hachure->hwindow == nullptr) dialogue_hachure = nullptr;
  };
  d.recharger = [] {
    if (dialogue_hachure != nullptr) dialogue_hachure->Actualisation();
  };
  d.ouvert = [] { return dialogue_hachure != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
