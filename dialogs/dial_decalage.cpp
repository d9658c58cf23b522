/*
 * Shifts the hues of the selected picture by an angle typed in a dialog, with the result shown in
 * the drawing at once. The constructor keeps the picture and a copy of its bitmap; each change of
 * the number then recomputes the picture from that copy. Closing through the system command
 * records the last applied angle as one undo step. The opening function keeps a single dialog,
 * reached through a global pointer that does not own it.
 */
#include "dialogs/dial_decalage.h"

#include <string>

#include "bitmap/forme_bitmap.h"            // Tforme_TBitMap
#include "dialogs/couleurs_des_images.h"    // Decaler_les_teintes_depuis
#include "dialogs/images_de_la_selection.h"  // Image_selectionnee, Repeindre_l_image
#include "dialogs/placement_commun.h"       // Fenetre_de_placement, Calque_de_placement
#include "foundation/wutil.h"               // GetTickCount
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "model/calque.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

TDial_Decalage* dialogue_decalage_des_teintes = nullptr;

TDial_Decalage::TDial_Decalage(TWinbase* owner)
    : Tancestor_of_owner_liste_dialog(owner, "D_DECALAGE_DES_TEINTES", 0) {
  num = new TNumEdit_plus_moins(this, kIdDecalage, 3, -360, 360, 0);
  forme = Image_selectionnee();
  // Without a selected picture both `forme` and `image` stay null, and Recalculer returns at once.
  if (forme != nullptr) {
    image = std::make_unique<TBitmap>();
    image->Assign(forme->BitMap.get());
  }
}

TDial_Decalage::~TDial_Decalage() {
  // The test keeps an old dialog's destruction from clearing a pointer that already names a newer
  // one.
  if (dialogue_decalage_des_teintes == this) dialogue_decalage_des_teintes = nullptr;
}

void TDial_Decalage::Setupwindow() {
  Tancestor_of_owner_liste_dialog::Setupwindow();
  num->Set_num_value(0, false, 0);
  num->Enable_Previent_ton_Parent(true);
}

void TDial_Decalage::WMCOMMAND(TMessage& msg) {
  Tancestor_of_owner_liste_dialog::WMCOMMAND(msg);
  // Typed digits arrive as the edit's change notice.
  if (LOWORD(msg.WParam) == kIdDecalage && HIWORD(msg.WParam) == EN_CHANGE) Recalculer();
  if (LOWORD(msg.WParam) == kIdReinitialisation && HIWORD(msg.WParam) == 0) {
    num->Set_num_value(0, false, 0);
    Recalculer();
  }
}

void TDial_Decalage::WMnum_edit_change(TMessage&) { Recalculer(); }

// The angle is a total, not a step: typing 30 and then 40 gives a shift of 40, not 70, because the
// source is the copy taken at opening.
void TDial_Decalage::Recalculer() {
  // The picture may have left the selection or the drawing meanwhile.
  if (!image || forme == nullptr || Image_selectionnee() != forme) return;
  // Paints the number now, since the computation below holds up the message loop.
  if (num->hwindow != nullptr) UpdateWindow(num->hwindow);
  const std::int32_t d = num->Get_num_value();
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::int32_t coeurs = Decaler_les_teintes_depuis(forme->BitMap.get(), image.get(), d);
  decalage_applique = d;
  const std::string texte = coeurs == 1 ? " (sur un coeur) " : " (sur " + std::to_string(coeurs) + " coeurs) ";
  const std::int32_t ms = std::int32_t(std::int64_t(wutil::GetTickCount()) - debut);
  Unit_status::Show_a_message(
      Unit_status::textes::message_et_temps("Cette opération à durée plus de " + texte, ms).c_str(), 5000, 3200, -1);
  Repeindre_l_image();
}

void TDial_Decalage::WMSYSCOMMAND(TMessage& msg) {
  // The mask drops the low four bits, which Windows uses itself: 0xF063 still matches. Below, a
  // shift of 0, 360 or -360 leaves remainder 0 and records no undo step.
  if ((msg.WParam & 0xFFF0) == 0xF060) {  // SC_CLOSE
    // One undo step for the whole session of shifts, not one per keystroke.
    if (forme != nullptr && decalage_applique % 360 != 0 && Image_selectionnee() == forme)
      Image_modifiee(*forme, "Décalage des teintes de " + std::to_string(decalage_applique) + "°");
    if (dialogue_decalage_des_teintes == this) dialogue_decalage_des_teintes = nullptr;
  }
  Tancestor_of_owner_liste_dialog::WMSYSCOMMAND(msg);
}

void Effet_on_image_Decale_by_n_degree() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->is_aide_context(1128) || Calque_de_placement() == nullptr) return;
  if (Image_selectionnee() == nullptr) {
    Il_faut_une_image(w->Poignee());
    return;
  }
  if (dialogue_decalage_des_teintes != nullptr && dialogue_decalage_des_teintes->hwindow != nullptr &&
      IsWindow(dialogue_decalage_des_teintes->hwindow)) {
    SetFocus(dialogue_decalage_des_teintes->hwindow);
    return;
  }
  auto& objet = Objet_du_placement<TDial_Decalage>();
  // The new dialog is built before the assignment destroys the old one, whose destructor may clear
  // the global; so the global is set afterwards.
  objet = std::make_unique<TDial_Decalage>(w->Objet_fenetre());
  dialogue_decalage_des_teintes = objet.get();
  if (objet->Execdialog(w->Poignee(), true) == nullptr) dialogue_decalage_des_teintes = nullptr;
}
