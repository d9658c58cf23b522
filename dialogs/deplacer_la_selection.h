#pragma once
// The duplicate-with-offset dialog `TDialogue_deplacer_la_selection`
// ("DO_DEPLACE", "Déplacer la sélection"), modal, of command 10701: the
// selection is duplicated, then the copies (the layer's elements from
// `count_before` on) are placed at the initial selection's frame plus a
// typed offset (tenths of a millimetre) at each change or "Appliquer"; OK
// keeps them, Annuler deletes them.

#include <cstdint>  // int32_t
#include <string>

#include "framework/help_dialogs.h"  // ThelpDialog

class TNumEdit_plus_moins;
class Tcheckbox;
class Tedit;
class TCalque;

// "( l ; t ; r ; b ) Cm": the frame's coordinates in centimetres, 2 decimals.
std::string obtenir_ce_libeler_avec_ce_rectangle(const TRect& r);

class TDialogue_deplacer_la_selection : public TDialog {
 public:
  TDialogue_deplacer_la_selection(TWinbase* owner, std::int32_t premier, const TRect& cadre, TCalque* calque);

  TCalque* un_calque = nullptr;
  TRect ce_rect_before{0, 0, 0, 0};
  std::int32_t count_before = 0;
  TNumEdit_plus_moins *int_dx = nullptr, *int_dy = nullptr;  // 1000, 1001
  Tcheckbox* checkbox_identique = nullptr;                   // 1004
  Tedit *rectangle_initial = nullptr, *rectangle_deplacer = nullptr;  // 1002, 1003

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  // The copies' frame put at the initial frame's top-left plus the offset.
  void Effectuer_le_deplacement();
  // The copies deleted (from the last down to `count_before`).
  void Supprimer_les_copies();
};

// Command 10701: duplicate the selection, then place the copies.
void menu_editer_Dupliquer_decalage();
