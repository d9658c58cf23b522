#pragma once
// How text pasted specially is set: in a rectangular block, with the
// program's own stroke typefaces, or with a system typeface. The answer is
// kept in `Record_typographie` and in the setting "Zizire 15"/"typographie"
// ("Block", "Oui" or "Non", default "Non") from one run to the next.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // ThelpDialog
#include "view/commandes_installees.h"  // Typographie_du_collage

class Tradiobutton;
class TDisque_window;

#pragma pack(push, 1)
// The dialog's transfer record: radio buttons 300, 100, 200 in this order;
// exactly one is true (-1) after Initialise_record_typographie.
struct TRecord_typographie {
  std::int32_t bloc_rectangulaire = 0;
  std::int32_t typographie_propre = 0;
  std::int32_t typographie_windows = -1;
};
#pragma pack(pop)

extern TRecord_typographie Record_typographie;

// The record from the setting: "Non" gives the system typeface, "Block"
// the block, any other value (case counts: "oui" too) the program's typefaces.
void Initialise_record_typographie();

class TD_Dial_choose_a_typographie_for_Paper_Paste : public ThelpDialog {
 public:
  explicit TD_Dial_choose_a_typographie_for_Paper_Paste(TWinbase* owner);
  // The buttons 300, 100 and 200, owned by the dialog.
  Tradiobutton* boutons[3] = {};
  // The buttons' states into the record, then the setting written.
  void Ok() override;
};

// Asks over the drawing window (its handle); true on OK, the record then
// holds the answer. Installed as the drawing window's question by
// installer_les_commandes_des_fichiers.
bool Demander_la_typographie_du_collage(TWinbase* owner);
// The drawing window's question (question_de_la_typographie_du_collage):
// the dialog over `w`, its answer read from the record; cancelled when the
// dialog was.
Typographie_du_collage Question_de_la_typographie_du_collage(TDisque_window& w);
