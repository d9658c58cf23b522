#pragma once
// The resize and move dialog `TDial_agrandir_deplacer` ("DIALOG_AGRANDIR",
// "Redimensionner ou Déplacer", help 318), modal, command 1203: the
// selection, the active layer or all layers resized by percentages (or,
// homothetically, to a typed width), moved by an offset (the selection
// follows the typed offset live; Cancel takes it back) or placed with the
// top-left of their frame at absolute coordinates. Values persist in a
// record and in section "Zizire N°15".

#include <cstdint>  // int32_t

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "framework/help_dialogs.h"            // TDialog

class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;
class TCalque;
class tcol_plan;

struct TRec_agrandir {
  bool deux_proportions = true;  // else homothetic
  std::int32_t agrandir_x = 100, agrandir_y = 100;  // percent
  std::int32_t deplacer_x = 0, deplacer_y = 0;
  std::int32_t dimension = 100;  // homothetic width, tenths of a millimetre
  std::int32_t position_x = 0, position_y = 0;
  bool agrandir = true, deplacer = false, positionner = false;
  std::int32_t cible = 0;  // 0 selection, 1 active layer, 2 all layers
  bool garder_le_meme_centre = false;
};
extern TRec_agrandir rec_agrandir;

// An offset typed in `uniter` (0 tenths of a millimetre, 1 millimetres,
// 2 centimetres, 3 inches), in twips.
std::int32_t Decalage_en_twips(std::int32_t valeur, std::int32_t uniter);

class TDial_agrandir_deplacer : public TDialog, public TProprietaire_du_positionnement {
 public:
  explicit TDial_agrandir_deplacer(TWinbase* owner, TCalque* calque);

  TCalque* calque_actif = nullptr;
  TPoint old_deplacement{0, 0};  // the offset the live preview applies now
  std::int32_t uniter = 0;

  Tradiobutton *radio_proportion = nullptr, *radio_homothetique = nullptr;  // 1001, 1002
  TNumEdit_plus_moins *un_edit_plus_moins_agadir_x = nullptr, *un_edit_plus_moins_agadir_y = nullptr;  // 200, 201
  TNumEdit_plus_moins *un_edit_plus_moins_deplacer_x = nullptr, *un_edit_plus_moins_deplacer_y = nullptr;  // 100, 101
  TNumEdit_plus_moins* un_edit_plus_moins_dimension = nullptr;                                       // 202
  TNumEdit_plus_moins *un_edit_plus_moins_position_x = nullptr, *un_edit_plus_moins_position_y = nullptr;  // 102, 103
  Tcheckbox *check_agrandir = nullptr, *check_deplacer = nullptr, *check_positionner = nullptr;    // 300..302
  Tradiobutton *radio_selection = nullptr, *radio_actif = nullptr, *radio_tous_calque = nullptr;  // 600..602
  Tcheckbox* check_garder_le_meme_centre = nullptr;                                                 // 1016
  TPositionnment* positionnement = nullptr;                                                         // 1201

  void Setupwindow() override;
  void Ok() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;

  void Lire_les_valeurs();
  void Mesurer_la_distances_des_deplacements(bool redessiner);
  // The chosen change; false when nothing changed.
  bool Agrandir_ou_Deplacer();
  void Afficher_les_regles();
};

// Command 1203: the dialog on the drawing window's active layer.
void Redimensionner_ou_deplacer();
