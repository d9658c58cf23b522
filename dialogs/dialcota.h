#pragma once
// The dimension dialog "Cotations - Extrémités" (`TcotationDialog`,
// DIALOG_cotation, help 517): how the selected dimension lines are drawn
// (the symbol at each end, arrow options, ticks, the value's text and
// position, the reference distance, the tangents of curves), with its two
// modal sub-dialogs, the scale (`Tdial_echelle`) and the tolerance
// (`TToleranceDialog`), and the font of the value. Toggled by command 505;
// open while "Attributs"/"Afficher les cotations" is 1.

#include <cstdint>  // int32_t
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini, ThelpDialog, TaideDialog
#include "model/tool_defaults.h"     // Trec_Cotation

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;
class TcotationDialog;

// The open dialog; nil while it is closed.
extern TcotationDialog* dialogue_cotation;

// The symbol codes the dimension shapes draw: start "Flèche" 1 .. "Rateau"
// 10, "Spécial" 11, "Règlette" 14, "Barré" 16; end the same to 11 and
// "Barré" 12; 0 for "Aucun symbole" (or nothing checked).
std::int32_t Code_du_symbole_de_debut(const Trec_Cotation& r);
std::int32_t Code_du_symbole_de_fin(const Trec_Cotation& r);
// The current record into the dimension style the shapes take with
// get_cotation (the symbol codes and the switches).
void Tranfert_buffer_cotation_vers_rec_cota_forme();

// A scale preset (500 "MM", 501 "CM", 502 "Inch", 503 foot and inch, 505
// "Pixel") into the record; false for another id.
bool Prereglage_d_echelle(std::int32_t id, trec_echelle& e);

class Tcolor_cotation_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;  // 600 symbols, 700 text, 601 background, 1010 tangents
};

class TcotationDialog : public Taidedlgwindow_mini {
 public:
  explicit TcotationDialog(TWinbase* owner);
  ~TcotationDialog() override;

  Tradiobutton* debut[14] = {};  // 101 .. 114
  Tradiobutton* fin[13] = {};    // 201 .. 213
  Tcheckbox* check_cote = nullptr;        // 306
  Tcheckbox* check_opaque = nullptr;      // 307
  Tcheckbox* check_tangentes = nullptr;   // 900
  TNumEdit_plus_moins* Pnum_cotation_taille = nullptr;    // 400
  TNumEdit_plus_moins* Pnum_Cote_position = nullptr;      // 420
  TNumEdit_plus_moins* Pnumeric_hauteur_de_la_typographie = nullptr;  // 1002
  TNumEdit_plus_moins* Pnumeric_reference = nullptr;      // 3001
  Tcolor_cotation_button* couleurs[4] = {};               // 600, 700, 601, 1010
  Trec_Cotation private_rec_cotation;

  void Setupwindow() override;
  // The last selected element's dimension style shown.
  void Actualisation();
  void setup_check();
  // Writes the record into every selected element; false when none.
  bool Appliquer();

  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;

 private:
  bool coche(std::int32_t id) const;
  void mise_en_page();
  bool chargement_ = false;
};

// The scale of the dimension values ("DIALOG_Echelle", help 519) over
// `ppr.Rec_Cotation.rec_echelle`.
class Tdial_echelle : public TaideDialog {
 public:
  explicit Tdial_echelle(TWinbase* owner);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

 private:
  void montrer_le_format();
};

// The tolerance of the dimension values (DIALOGUE_TOLERANCE, help 517)
// over `ppr.Rec_Cotation.rec_tolerance`.
class TToleranceDialog : public ThelpDialog {
 public:
  explicit TToleranceDialog(TWinbase* owner);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

 private:
  void mise_en_page();
};

// The system font dialog over the value's font and colour; true when one
// was chosen (nothing changes otherwise).
bool dialog_cota_fonte(HWND owner);

void Inscrire_le_dialogue_cotation();
