// The typography chooser of the special paste.

#include "files/typographie_du_collage.h"

#include <cstring>  // strcmp

#include "foundation/uregedit.h"  // RegGetPrivateProfileString, RegWritePrivateProfileString
#include "framework/wcontrol.h"   // Tradiobutton
#include "view/services_de_la_fenetre.h"  // Disque_window_services

// Carries the typeface choice of a special paste between a text setting, one shared record and a
// dialog. Reading the setting raises one of the record's three flags. The dialog takes that same
// record as its transfer buffer, so the stored choice and the buttons share one state, and OK
// turns the flags back into the setting's text. The drawing window's question runs the dialog
// first and reads the record only after an OK.
TRecord_typographie Record_typographie;

namespace {
constexpr const char* kSection = "Zizire 15";
constexpr const char* kCle = "typographie";
constexpr std::int32_t kNomDuDialogue = 1658;  // "DIAL_CHOOSE_TYPO"
}  // namespace

void Initialise_record_typographie() {
  char valeur[100] = {};
  RegGetPrivateProfileString(kSection, kCle, "Non", valeur, sizeof valeur);
  const bool windows = std::strcmp(valeur, "Non") == 0;
  const bool bloc = !windows && std::strcmp(valeur, "Block") == 0;
  Record_typographie.typographie_windows = windows ? -1 : 0;
  Record_typographie.bloc_rectangulaire = bloc ? -1 : 0;
  Record_typographie.typographie_propre = !windows && !bloc ? -1 : 0;
}

TD_Dial_choose_a_typographie_for_Paper_Paste::TD_Dial_choose_a_typographie_for_Paper_Paste(TWinbase* owner)
    : ThelpDialog(owner, kNomDuDialogue, 0) {
  // Created in the order of the record's fields.
  const std::int32_t ids[3] = {300, 100, 200};
  for (int i = 0; i < 3; ++i) boutons[i] = new Tradiobutton(this, ids[i], 0);
  TransferBuffer = &Record_typographie;
}

void TD_Dial_choose_a_typographie_for_Paper_Paste::Ok() {
  // The inherited Ok comes first because it moves the buttons into the record; the text chosen
  // below would otherwise describe the previous answer.
  ThelpDialog::Ok();
  const char* valeur = Record_typographie.typographie_propre ? "Oui"
                       : Record_typographie.bloc_rectangulaire ? "Block"
                                                               : "Non";
  RegWritePrivateProfileString(kSection, kCle, valeur);
}

bool Demander_la_typographie_du_collage(TWinbase* owner) {
  TD_Dial_choose_a_typographie_for_Paper_Paste d(owner);
  return d.Execdialog(owner != nullptr ? owner->hwindow : nullptr) == IDOK;
}

Typographie_du_collage Question_de_la_typographie_du_collage(TDisque_window& w) {
  // A cancelled dialog returns before the record is read, since its flags still describe an
  // earlier choice.
  if (!Demander_la_typographie_du_collage(Services_de(w).Objet_fenetre())) return Typographie_du_collage::annulee;
  if (Record_typographie.bloc_rectangulaire != 0) return Typographie_du_collage::bloc;
  return Record_typographie.typographie_propre != 0 ? Typographie_du_collage::propre : Typographie_du_collage::systeme;
}
