/*
 * Runs two modal dialogs whose settings outlive them in global records. The dot screen dialog
 * works on the live element: a click on an effect changes it, recomputes it and repaints, while a
 * clone taken in the constructor serves to go back. OK therefore has nothing left to apply and
 * only leads to the placement being recorded. The rotation dialog changes no drawing: Ok copies
 * its controls into rec_rotation_precise, and Demander_une_rotation_precise reads that record back
 * for its caller.
 */
#include "dialogs/my_trame.h"

#include "dialogs/dialogue_attribut.h"  // Valeur_bornee
#include "dialogs/placement_commun.h"   // Calque_de_placement, Fenetre_de_placement
#include "foundation/unit_initialisation.h"  // rec_rotation_precise
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"   // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/tforme_buffer.h"
#include "framework/help_pages.h"        // Aide_context
#include "pictures/drawsym.h"           // rozo_help_twip
#include "platform/win/dialogs.h"  // CheckRadioButton
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

TRec_trame rec_trame;

// ---- the dot screen effects --------------------------------------------------------------

TTrameDialog::TTrameDialog(TWinbase* owner, tforme_buffer* trame)
    : TDialog(owner, "D_TRAME_EFFECT", 1113), my_forme_trame(trame) {
  // The clone must be taken before any effect runs, since Appliquer(150) copies it back. It stays
  // null when there is no element.
  if (trame != nullptr) forme_trame.reset(dynamic_cast<tforme_buffer*>(trame->Clone()));
  edit_num_repetition = new TNumEdit_plus_moins(this, 200, 2, 1, 99, 0);
  check_add_aux_trames = new Tcheckbox(this, 300, 0);
  // When the drawing window's services exist, their flag replaces the value kept from the last
  // opening.
  if (Disque_window_services() != nullptr) rec_trame.add_aux_trames = Disque_window_services()->bool_add_aux_trames != 0;
}

// Defined here because the header only forward-declares tforme_buffer, and unique_ptr needs the
// complete type to delete the clone.
TTrameDialog::~TTrameDialog() = default;

void TTrameDialog::Setupwindow() {
  TDialog::Setupwindow();
  edit_num_repetition->Set_num_value(rec_trame.repetition, false, 0);
  check_add_aux_trames->SetCheck(rec_trame.add_aux_trames ? -1 : 0);
  // The radio chosen last time shows again; it applies nothing until clicked.
  if (rec_trame.effet >= 100 && rec_trame.effet <= 105) CheckRadioButton(hwindow, 100, 105, rec_trame.effet);
}

// Reads the controls again at each call, so a changed repetition count takes effect at the next
// click on an effect. The record is updated even when id is 150.
void TTrameDialog::Appliquer(std::int32_t id) {
  tforme_buffer* t = my_forme_trame;
  if (t == nullptr) return;
  rec_trame.repetition = Valeur_bornee(edit_num_repetition);
  rec_trame.add_aux_trames = check_add_aux_trames->GetCheck();
  const std::int32_t n = rec_trame.repetition;
  const bool add = rec_trame.add_aux_trames;
  switch (id) {
    case 100: t->Trame_wriked(add); break;
    case 101: t->Trame_leopard(n, add); break;
    case 102: t->Trame_Mouche(n, add); break;
    case 103: t->Trame_Spray(n, add); break;
    case 104: t->Trame_silied(add); break;
    case 150:
      // The dialog keeps its clone after the copy, so the element can be given back more than once
      // in the same opening.
      if (forme_trame != nullptr) t->Clone_buffer(*forme_trame);
      break;
    // An id without a case leaves before the recomputation and the repaint.
    default: return;
  }
  t->calcul();
  wmain_MainWindow_invalidate();
}

void TTrameDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // The element is given back before the base class handles Cancel, because Appliquer still reads
  // the edit field and the check box.
  if (HIWORD(msg.WParam) == 0 && id == IDCANCEL) Appliquer(150);
  TDialog::WMCOMMAND(msg);
  // Radio 105 is remembered for the next opening but is not passed to Appliquer, whose effects are
  // 100 to 104. A zero high word marks a plain click, so other notifications are ignored.
  if (HIWORD(msg.WParam) == 0 && id >= 100 && id <= 105) rec_trame.effet = id;
  if (HIWORD(msg.WParam) == 0 && ((id >= 100 && id <= 104) || id == 150)) Appliquer(id);
}

void Choisir_dans_un_dialogue_un_effet_aux_trames() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  TCalque* c = Calque_de_placement();
  // Only the last selected object counts. If it is not a dot screen the cast gives null and no
  // dialog opens.
  auto* t = c != nullptr && c->count_sel() > 0 ? dynamic_cast<tforme_buffer*>(c->last_selection()) : nullptr;
  if (w == nullptr || t == nullptr) return;
  TTrameDialog d(w->Objet_fenetre(), t);
  // Execdialog returns once the dialog closes. The placement is recorded for OK alone, as Cancel
  // has already put the element back; the redraw below serves both outcomes.
  if (d.Execdialog(w->Poignee()) == IDOK) Enregistrer_le_placement("Effet sur les trames");
  w->Redraw(-1);
}

// ---- the precise rotation --------------------------------------------------------------------

Tdial_Effectuer_une_rotation_precisement::Tdial_Effectuer_une_rotation_precisement(TWinbase* owner)
    : TDialog(owner, "_ROTATION", 2010) {
  en_degres = new Tcheckbox(this, 1000, 0);
  degres = new TNumEdit_plus_moins(this, 1001, 3, 0, 360, 0);
  minutes = new TNumEdit_plus_moins(this, 1002, 2, 0, 60, 0);
  secondes = new TNumEdit_plus_moins(this, 1003, 2, 0, 60, 0);
  en_grades = new Tcheckbox(this, 1011, 0);
  grades = new TNumEdit_plus_moins(this, 1012, 3, 0, 400, 0);
  centiemes = new TNumEdit_plus_moins(this, 1013, 3, 0, 100, 0);
}

void Tdial_Effectuer_une_rotation_precisement::Setupwindow() {
  TDialog::Setupwindow();
  const TRec_rotation_precise& r = rec_rotation_precise;
  en_degres->SetCheck(r.check_degre);
  degres->Set_num_value(r.degres, false, 0);
  minutes->Set_num_value(r.minutes, false, 0);
  secondes->Set_num_value(r.secondes, false, 0);
  en_grades->SetCheck(r.check_grade);
  grades->Set_num_value(r.grades, false, 0);
  centiemes->Set_num_value(r.centiemes, false, 0);
}

void Tdial_Effectuer_une_rotation_precisement::Ok() {
  TDialog::Ok();
  // The record is written here and not while typing, so cancelling keeps the values of the
  // previous opening. The check boxes are stored as -1 or 0.
  TRec_rotation_precise& r = rec_rotation_precise;
  r.check_degre = en_degres->GetCheck() ? -1 : 0;
  r.degres = Valeur_bornee(degres);
  r.minutes = Valeur_bornee(minutes);
  r.secondes = Valeur_bornee(secondes);
  r.check_grade = en_grades->GetCheck() ? -1 : 0;
  r.grades = Valeur_bornee(grades);
  r.centiemes = Valeur_bornee(centiemes);
}

void Tdial_Effectuer_une_rotation_precisement::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  static constexpr std::int32_t kAngles[] = {30, 45, 60, 90, 120, 150, 180};
  // The seven buttons index kAngles directly, so the id range and the table must change together:
  // id 1007 gives index 3, hence 90 degrees. Minutes and seconds are cleared to make the angle
  // exact; the grade fields and both check boxes stay as they are.
  if (HIWORD(msg.WParam) == 0 && id >= 1004 && id <= 1010 && hwindow != nullptr) {
    degres->Set_num_value(kAngles[id - 1004], false, 0);
    minutes->Set_num_value(0, false, 0);
    secondes->Set_num_value(0, false, 0);
  }
}

void Tdial_Effectuer_une_rotation_precisement::_Paint(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  // WMLBUTTONDOWN tests a square at this same place, so the two positions must move together.
  rozo_help_twip(dc, r.right - 20, 4, false);
}

void Tdial_Effectuer_une_rotation_precisement::WMLBUTTONDOWN(TMessage& msg) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  // The cast to 16 bits keeps the sign: a low word of 0xFFFF becomes -1, not 65535.
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  // The mark is found from the right edge: in a client area 300 wide it answers for x from 280 to
  // 296 and y from 4 to 20. A hit opens the help page and does not reach the base class.
  if (x >= r.right - 20 && x <= r.right - 4 && y >= 4 && y <= 20) {
    Aide_context(810);
    return;
  }
  TDialog::WMLBUTTONDOWN(msg);
}

bool Demander_une_rotation_precise(TDisque_window& fenetre, Trotation_precise& valeurs) {
  Tdial_Effectuer_une_rotation_precisement d(Services_de(fenetre).Objet_fenetre());
  // Without OK, valeurs is left untouched. With it, the values come from the record that Ok has
  // just filled, not from the dialog's controls.
  if (d.Execdialog(Services_de(fenetre).Poignee()) != IDOK) return false;
  const TRec_rotation_precise& r = rec_rotation_precise;
  valeurs.en_degres = r.check_degre != 0;
  valeurs.degres = r.degres;
  valeurs.minutes = r.minutes;
  valeurs.secondes = r.secondes;
  valeurs.en_grades = r.check_grade != 0;
  valeurs.grades = r.grades;
  valeurs.centiemes = r.centiemes;
  return true;
}
