#pragma once
// Select by criteria (`dial_selection_selon`, unit D_selecsur; "Sélectionner
// sur", DIALOG_SELEC_SUR, help 212): selects the elements of the active
// layer that match an element kind, attribute values and figure shapes,
// and reports how many it selected in the status line and in the control
// centre. The criteria (`ppr.Rec_Select_sur`) persist for the run.

#include <cstdint>
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/wdialog.h"       // TDialog

class TCalque;
class TForme;
class Tcheckbox;
class Tradiobutton;
struct Trec_Select_sur;

// The colour buttons show the record's ink (300) and fill (301) colours.
class Tcolor_selon_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// Whether one element matches the criteria.
bool Correspond_aux_criteres(TForme* f, const Trec_Select_sur& r);
// The selection by the record on the layer; the number added.
std::int32_t Selectionner_selon(TCalque* c, const Trec_Select_sur& r);
// The status-line report of n elements selected: "1 élément Sélectionné",
// "3 éléments Sélectionnés".
std::string Texte_des_selectionnes(std::int32_t n);
// The second line of the control centre's report: "Parmi 5 éléments sur ce calque".
std::string Texte_parmi(std::int32_t total);
// Paints the report into the control centre window (nothing without one)
// and starts the drawing window's timer 7, which repaints it later.
void Show_nombre_de_selectionner(std::int32_t n, std::int32_t total);

class dial_selection_selon : public TDialog {
 public:
  dial_selection_selon(TWinbase* owner, TCalque* c);

  TCalque* une_collection = nullptr;
  Tradiobutton* radio_dessin = nullptr;                 // 108
  Tcolor_selon_button* color1 = nullptr;                // 300
  Tcolor_selon_button* color2 = nullptr;                // 301
  Tcheckbox* check_quelque_soit_figure = nullptr;       // 121
  Tcheckbox* check_un_point = nullptr;                  // 122
  Tcheckbox* check_une_ligne = nullptr;                 // 115
  Tcheckbox* check_un_cercle = nullptr;                 // 116
  Tcheckbox* check_un_disque = nullptr;                 // 117
  Tcheckbox* check_un_rectangle = nullptr;              // 118
  Tcheckbox* check_un_round_rect = nullptr;             // 119
  Tcheckbox* check_une_ellipse = nullptr;               // 120
  Tcheckbox* check_annotation = nullptr;                // 130
  Tcheckbox* check_dessin_ouvert = nullptr;             // 105
  Tcheckbox* check_dessin_fermer = nullptr;             // 106
  Tcheckbox* check_Les_Formes_digitales = nullptr;      // 1013
  std::int32_t nombre_ajoute = 0;        // the number selected by the last OK

  void Setupwindow() override;
  // The help tip in the dialog's lower right corner (26 x 28).
  void Placer_la_bulle_d_aide(HDC dc) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;

 private:
  void actualiser();
};

// The modal dialog on the layer; 1 after OK.
// `nombre`, when given, receives how many elements OK selected.
std::int32_t Executer_dial_selection_selon(TWinbase* owner, TCalque* c, std::int32_t* nombre = nullptr);
