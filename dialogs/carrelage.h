#pragma once
// The tiling dialog `TcarrelageDialog` ("DIALOG_CARELAGE", "Placer des
// carreaux"), modeless, toggled by command 516: a grid of rectangular tiles
// laid into the active layer from (1000, 1000) twips, each optionally with
// a yellow-to-red gradient turned from the grid's middle cell; "Ajouter des
// carreaux" replaces the grid it laid before, the other buttons remove or
// select what it added. Elements present before it opened are never
// touched. Open state: "Afficher le carrelage" in section "Attributs".

#include <cstdint>
#include <string>

#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "platform/base/types.h"

class TCalque;
class tcol_plan;
class TNumEdit_plus_moins;
class Tcheckbox;

// The transfer record, in control order (sizes in tenths of a millimetre).
struct Trec_carrelage {
  std::int32_t nb_horizontal = 8;
  std::int32_t nb_vertical = 8;
  std::int32_t taille_horizontale = 200;
  std::int32_t taille_verticale = 200;
  std::int32_t espace_horizontal = 80;
  std::int32_t espace_vertical = 80;
  LongBool gradian = 0;
};
extern Trec_carrelage rec_carrelage;

class TcarrelageDialog : public Taidedlgwindow_mini {
 public:
  explicit TcarrelageDialog(TWinbase* owner);

  TNumEdit_plus_moins* nb_carreau_horizontal = nullptr;      // 100
  TNumEdit_plus_moins* nb_carreau_vertical = nullptr;        // 101
  TNumEdit_plus_moins* taille_carreau_horizontal = nullptr;  // 102
  TNumEdit_plus_moins* taille_carreau_vertical = nullptr;    // 103
  TNumEdit_plus_moins* espace_carreau_horizontal = nullptr;  // 104
  TNumEdit_plus_moins* espace_carreau_vertical = nullptr;    // 105
  Tcheckbox* check_ajouter_un_gadian = nullptr;              // 501
  std::int32_t count_before = 0;

  std::string GetClassName() override { return "CarrelageDialog"; }
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

  void Selectionner_les_elements_ajouter();
  void Supprimer_les_carreaux();
  void Ajouter_des_carreaux();
};

// Lays the grid of `r` into the layer (no removal, no repaint).
void Poser_des_carreaux(TCalque& calque, const Trec_carrelage& r);

// The view's entry for command 516: a new dialog over the drawing window.
TWinbase* Creer_le_dialogue_carrelage(TWinbase* owner, tcol_plan* dessin);
