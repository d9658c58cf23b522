#pragma once
// Two modal generators that draw into the active layer in their OK: the
// graduations round a circle (`Tgraduate_Dialog`, "_DEGREES", command
// 9699 of the magic box) and a sheet of cards of a standard size centred
// on the page (`T_dial_record_taille_predefinies`, "D_FORMAT_CARTE",
// command 9328). Lengths of the cards in tenths of a millimetre.

#include <cstdint>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // LongBool, COLORREF
#include "foundation/unit_initialisation.h"  // TRecord_des_format_de_type_de_carte, rec_format_de_carte

class TCalque;
class TDisque_window;
class Tforme_dessin;
class TNumEdit_plus_moins;

// ---- graduations -----------------------------------------------------------------------------

// The two colours, kept while the program runs.
struct Tcouleurs_des_degres {
  COLORREF division = 0x000000;  // the 10-degree strokes
  COLORREF degre = 0x808080;     // the 1-degree strokes
};
extern Tcouleurs_des_degres couleurs_des_degres;

// Draws the 360 strokes round `cercle` (its origin the centre, its second
// node on the circle) into `calque`, radii in fractions of R; returns the
// number of strokes drawn (0 when the path has no second node).
std::int32_t Dessiner_les_graduations(TCalque& calque, const Tforme_dessin& cercle, double interieur_un,
                                      double exterieur_un, double interieur_deux, double exterieur_deux);

class Tcolor_division : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_degrees : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class Tgraduate_Dialog : public ThelpDialog {
 public:
  explicit Tgraduate_Dialog(TWinbase* owner);
  TNumEdit_plus_moins *edit_poucent_interieur_un, *edit_poucent_exterieur_un;
  TNumEdit_plus_moins *edit_poucent_interieur_deux, *edit_poucent_exterieur_deux;
  Tcolor_division* color_division;
  Tcolor_degrees* color_degree;

  void Setupwindow() override;
  void Ok() override;
  void WMSet_Painture_Control(TMessage& msg) override;
};

// Command 9699: the dialog on the single selected path; one undo step.
void Menu_Boite_magique_ajouter_les_graduations(TDisque_window& w);

// ---- card sheets ------------------------------------------------------------------------------

// The dialog's record is the one the start-up values reset
// (foundation/unit_initialisation.h): one definition for the program.
extern TRecord_des_format_de_type_de_carte& record_des_cartes;

// The card size (tenths of a millimetre) of the first checked format.
void Taille_de_la_carte(const TRecord_des_format_de_type_de_carte& r, std::int32_t& w, std::int32_t& h);
// Draws the sheet into `calque` centred on a page of page_w x page_h
// twips, and selects the new cards; the number of cards drawn.
std::int32_t Dessiner_les_cartes(TCalque& calque, const TRecord_des_format_de_type_de_carte& r,
                                 std::int32_t page_w, std::int32_t page_h);

class Tcolor_carte_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_fond_de_carte_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class T_dial_record_taille_predefinies : public ThelpDialog {
 public:
  explicit T_dial_record_taille_predefinies(TWinbase* owner);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;

 private:
  void charger();
  void lire();
};

// Command 9328 (`Ajouter_des_tailles_Carte_predefinies`): on OK, one undo
// step "Des Cartes prédefinies".
void Ajouter_des_tailles_Carte_predefinies(TDisque_window& w);
