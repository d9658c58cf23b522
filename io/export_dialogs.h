#pragma once
// The option dialogs of the export commands (PostScript, DXF, SVG, PNG,
// Processing, GML) and the nebula generator's parameters. Each transfer
// record lives for the whole run, so a dialog reopens with the last values;
// OK moves the controls into it (and stores some values in the settings
// store), Cancel leaves it unchanged.
//
// Transfer records are packed, one slot per control in creation order
// (framework/wdialog.h): 32-bit booleans (true = -1), 32-bit integers,
// texts of the stated size with their zero.

#include <cstdint>  // int32_t
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/wcontrol.h"      // TListBoxTransfer, TScrollBarTransfer
#include "framework/wdialog.h"       // TDialog
#include "model/export_options.h"  // T_record_svg, Trec_transfert_Processing_data

class TNumEdit;
class TStringList;

#pragma pack(push, 1)
struct TRec_png {
  std::int32_t num_edit_appliquer_un_facteur_de_zoom = 100;  // 1000: percent, 1..2000
  std::int32_t num_edit_resolution_obtain_x = -1;            // 1001: pixels obtained (filled by the dialog)
  std::int32_t num_edit_resolution_obtain_y = -1;            // 1002
  LongBool Exporter_la_selection = 0;                        // radio 100
  LongBool Exporter_tout_le_document = -1;                   // radio 101
  LongBool Avec_un_fond_transparent = -1;                    // 102
  LongBool bool_avec_une_resolution_de = 0;                  // 1008
  std::int32_t int_resolution_horizontale = 20;              // 1009: 1..9999
  std::int32_t int_resolution_vertical = 20;                 // 1010
  char string_filename[1025] = {};                           // 1003
  // The radios 1004 "150", 1005 "600", 1006 "300", 1007 "1200" points par
  // pouce, bound in this order: bool_300 is the box labelled 600 and
  // bool_600 the one labelled 300, as the dialog always had them.
  LongBool bool_150 = 0;
  LongBool bool_300 = -1;
  LongBool bool_600 = 0;
  LongBool bool_1200 = 0;
};

struct TIf_who_choose_Transparency {
  LongBool check_transparent = -1;                      // 100
  LongBool radio_simple_pixel = 0;                      // 300
  LongBool radio_progression_circulaire = 0;            // 301
  LongBool radio_Diametre_aleatoire = -1;               // 302
  std::int32_t edit_size_progression = 500;             // 400: pixels, 1..1000
  std::int32_t edit_size_Diametre_aleatoire = 500;      // 401
  TScrollBarTransfer translator{0, 100, 50};            // 200
  LongBool check_intervertir_les_couleurs = 0;          // 600
  LongBool check_suite_de_couleur_selon_l_arc_en_ciel = -1;  // 601
  LongBool check_en_forme_de_triangle = 0;              // 607
  LongBool check_en_forme_de_feuille = 0;               // 602
  LongBool formes_non_inscrites_dans_le_cercle_Sablier = 0;  // 605
  LongBool formes_non_inscrites_dans_le_cercle_Square = 0;   // 606
  std::int32_t aspect_feuille = 2;                      // 603: 1..99
  LongBool feuille_transparente = 0;                    // 604
  LongBool check_Transition_de_couleur_definit_aleatoirement = 0;  // 1004
  char static_indiquer_pourcentage[101] = {};           // static 99
  // Not transferred: the colour buttons' values.
  COLORREF fade_color = 0xFFFFFF;
  COLORREF background_color = 0;
};

struct Trecord_export_gml {
  LongBool check_Dans_un_espace_de_variation_de_une_unite = -1;  // 1000
  LongBool check_Avec_ce_rapport_d_echelle = 0;                  // 1001
  LongBool check_Avec_des_unites_en_twips = 0;                   // 1003
  LongBool check_Avec_des_uniter_en_mm = 0;                      // 1004
  char edit_rapport_d_echelle[11] = "100";                       // 1002: a percentage
  char edit_gml_file_name[1025] = {};                            // 1005
};
#pragma pack(pop)

extern TRec_png rec_png;
extern TIf_who_choose_Transparency rec_transparency;
extern Trecord_export_gml rec_gml;
// The nebula generator's "with background" switch, as the dialog got it.
extern LongBool Application_sans_fond;

// ---- the dialogs ------------------------------------------------------------------------

class TNew_Dialog_postscript : public TDialog {
 public:
  explicit TNew_Dialog_postscript(TWinbase* owner);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;

  // The combo's name with the extension ".ai" when 1008 is checked, else
  // ".ps".
  void Verifier_le_nom();

 private:
  void apres_commande();
  std::string nom() const;
  Tcheckbox *toutes_couleurs_, *quadri_, *format_ai_, *nids_;
  Tradiobutton *bezier_, *plaques_[4];
  Tcombobox* combo_;
  TNumEdit* zoom_;
};

class TDXFDialog : public TDialog {
 public:
  explicit TDXFDialog(TWinbase* owner);  // transfers rec_dxf
};

class TSVGDialog : public TDialog {
 public:
  explicit TSVGDialog(TWinbase* owner);  // transfers rec_svg
  ~TSVGDialog() override;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;  // transfer, coefficient to the SVG writers, the name remembered

 private:
  TStringList* noms_;
};

class TPNGDialog : public TDialog {
 public:
  static constexpr UINT kTimer = 1000;
  // `selection_permise`: the active layer has a selection.
  TPNGDialog(TWinbase* owner, bool selection_permise, const std::string& nom);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Ok() override;
  bool Canclose() override;  // stops the timer

  // Field 1000 read again: clamped to 2000 %, the size obtained computed.
  void Calculer_la_taille();

 private:
  void resolution(std::int32_t dpi);
  void apres_commande();
  bool selection_permise_;
  std::int32_t dernier_zoom_ = -1;
  TNumEdit *zoom_, *obtenu_x_, *obtenu_y_, *res_h_, *res_v_;
  Tradiobutton* selection_;
  Tcheckbox* ajuster_;
};

class TProcessingDialog : public TDialog {
 public:
  TProcessingDialog(TWinbase* owner, const std::string& nom);  // the name into pc_filename
  void Ok() override;  // transfer, then the sketch writers' choice
};

class Tcolor_back_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return rec_transparency.background_color; }
};
class Tcolor_fade_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return rec_transparency.fade_color; }
};

class TD_Dial_Transparency : public TDialog {
 public:
  TD_Dial_Transparency(TWinbase* owner, LongBool avec_fond);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // a colour picked on 500 or 501

 private:
  void pourcentage();
  void apres_commande();
  Tcheckbox* coche(std::int32_t id) const;
};

class TExport_graphity_Aime_elle : public TDialog {
 public:
  TExport_graphity_Aime_elle(TWinbase* owner, const std::string& nom);  // the name into field 1005
  void Ok() override;  // transfer, then the point writers' scaling
};
