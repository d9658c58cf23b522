#pragma once
// The arrow position dialog `Tdial_position_fleche` ("D_POSIT_FLECHE",
// "Dessiner une flèche"), modal, and its command 813: every selected
// straight line becomes a block arrow whose shaft length, half-width and
// barbs are typed as percentages of the line's length. The arrows are
// previewed at every change; OK keeps them, Annuler removes them.

#include <cstdint>

#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class TNumEdit_plus_moins;

// The transfer record (percent of the line's length), kept for the run.
struct Trec_position_fleche {
  std::int32_t position = 80;   // the shaft's length
  std::int32_t epaisseur = 20;  // the shaft's half-width
  std::int32_t distance = 25;   // how far each barb stands beyond the shaft
};
extern Trec_position_fleche rec_position_fleche;

class Tdial_position_fleche : public ThelpDialog {
 public:
  Tdial_position_fleche(TWinbase* owner, TCalque* calque);

  TNumEdit_plus_moins* Position_de_la_fleche = nullptr;  // 101
  TNumEdit_plus_moins* Epaisseur_de_la_fleche = nullptr;  // 102
  TNumEdit_plus_moins* Distance_de_la_fleche = nullptr;  // 103
  TCalque* un_calque_actif = nullptr;
  bool bool_modifier = false;
  std::int32_t count_before = 0;
  bool pret = false;  // set up: the edits' own filling is no change

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  // Deletes every element from count_before to the end.
  void remove_before_insert_or_undo();
};

// Command 813 "Dessiner une flèche vétuste...".
void Effet_ligne_dessiner_une_fleche_rigide();
