#pragma once
// The divadudidiv chart dialog `TDivadudidivDialog` ("Afficher
// divadudidiv", template "_CHOMINANCE"): a colour chart drawn into a layer,
// either a plain hue-by-lightness field of small squares or a grid of
// framed cells labelled with the nearest colour name and/or the
// hexadecimal code. Every change redraws it in place of the previous one.

#include <cstdint>
#include <string>

#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class Tcheckbox;
class Tedit;
class Tradiobutton;
class TNumEdit_plus_moins;
class TDisque_window;

struct TOptions_divadudidiv {
  bool ligne_blanche = false;
  bool noms = false, codes = false;
  std::int32_t saturation = 100;   // percent
  std::int32_t repetitions = 12;   // cells per row and column, minus one
  std::int32_t granularite = 20;   // cell width, millimetres
  std::int32_t proportion = 50;    // cell height, percent of the width
  bool batons = false;             // the stroke font; otherwise TrueType
  std::string fonte = "Arial";
  std::int32_t corps = 18;
  bool inverser_libelles = false, sans_cadres = false, inverser_cadres = false;
};

// The plain field: 73 x 21 squares of 250 twips; the number drawn.
std::int32_t Divadudidiv_simple(TCalque& calque, const TOptions_divadudidiv& o);
// The labelled grid: (n + 1) x (n + 1) cells; the number of cells drawn.
std::int32_t Divadudidiv_libelle(TCalque& calque, const TOptions_divadudidiv& o);

class TDivadudidivDialog : public ThelpDialog {
 public:
  TDivadudidivDialog(TWinbase* owner, TCalque* calque);

  Tradiobutton *radio_divadudidiv_simple, *radio_divadudidiv_libeler;
  Tcheckbox *check_ligne_simple, *check_avec_le_nom_des_couleurs, *check_avec_le_code_hexadecimal;
  TNumEdit_plus_moins *numerique_coefficient, *numerique_granulariter, *numerique_repetition, *numerique_proportion;
  Tcheckbox *check_avec_des_caracteres_batons, *check_avec_cette_typographie;
  Tedit* edit_nom_de_la_typographie;
  TNumEdit_plus_moins* numerique_taille_du_corps;
  Tcheckbox *check_inverser_la_couleur_des_libeller, *check_ne_pas_afficher_les_cadres,
      *check_inverser_la_couleur_des_cadres;
  TCalque* avec_ce_calque;
  std::int32_t number_of_element_before;
  TRect rectangle_des_aides_typographique{0, 0, 0, 0};

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void _Paint(HDC dc) override;

  void Do_remove_the_element();
  void Do_execute_divadudidiv_simple();
  void Do_execute_divadudidiv_libeler();

 private:
  TOptions_divadudidiv options();
  void etats();
  bool chargement_ = false;
};

// The command (`Ajouter_divadudidiv`): the dialog on the active layer; the
// chart left in the layer is one undo step.
void Ajouter_divadudidiv(TDisque_window& w);
