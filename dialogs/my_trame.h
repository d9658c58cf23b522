#pragma once
// Two small modal dialogs of the drawing window:
// - `TTrameDialog` ("D_TRAME_EFFECT", help 1113, command 10702): the
//   pattern effects of a dot screen element applied live ("Trarme wriked",
//   "Trame léopard", "Trame mouche", "Trame spray", "Trame silied"), each
//   added to the screen or replacing it; "Revenir" and Annuler give the
//   element back as it was at the opening;
// - `Tdial_Effectuer_une_rotation_precisement` ("_ROTATION"): the exact
//   angle of command 9910, in degrees, minutes and seconds or in grades;
//   installed as the drawing window's `demander_une_rotation_precise`.

#include <cstdint>  // int32_t
#include <memory>

#include "framework/help_dialogs.h"  // TDialog
#include "view/rotation_precise.h"   // Trotation_precise

class TNumEdit_plus_moins;
class Tcheckbox;
class tforme_buffer;
class TDisque_window;

struct TRec_trame {
  std::int32_t effet = 0;  // the effect radio last chosen, 100..105 (0: none)
  std::int32_t repetition = 1;
  bool add_aux_trames = false;
};
extern TRec_trame rec_trame;

class TTrameDialog : public TDialog {
 public:
  TTrameDialog(TWinbase* owner, tforme_buffer* trame);
  ~TTrameDialog() override;

  tforme_buffer* my_forme_trame = nullptr;    // the screen edited
  std::unique_ptr<tforme_buffer> forme_trame;  // its state at the opening
  TNumEdit_plus_moins* edit_num_repetition = nullptr;  // 200
  Tcheckbox* check_add_aux_trames = nullptr;           // 300

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  // The effect of radio `id` (100..104) applied; 150 gives the screen back.
  void Appliquer(std::int32_t id);
};

// The values kept between openings: `rec_rotation_precise`
// (foundation/unit_initialisation.h).

class Tdial_Effectuer_une_rotation_precisement : public TDialog {
 public:
  explicit Tdial_Effectuer_une_rotation_precisement(TWinbase* owner);
  TNumEdit_plus_moins *degres = nullptr, *minutes = nullptr, *secondes = nullptr;  // 1001..1003
  TNumEdit_plus_moins *grades = nullptr, *centiemes = nullptr;                     // 1012, 1013
  Tcheckbox *en_degres = nullptr, *en_grades = nullptr;                            // 1000, 1011
  void Setupwindow() override;
  void Ok() override;
  void WMCOMMAND(TMessage& msg) override;
  void _Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
};

// The drawing window's precise rotation question: true for OK with the values.
bool Demander_une_rotation_precise(TDisque_window& fenetre, Trotation_precise& valeurs);

// Command 10702: the dialog on the last selected dot screen.
void Choisir_dans_un_dialogue_un_effet_aux_trames();
