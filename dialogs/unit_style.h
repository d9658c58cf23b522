#pragma once
// The line style dialog "Style de ligne" (`Tstyle_de_ligne`, DIALOG_STYLE,
// help 438): the stroke of the selection (widths, second pass, colours,
// line end, stroke transparency, direction arrows and their list), written
// into every selected element at each change. Opened and closed by the
// drawing window's command 9436; open while "Zizire N°15"/"style" reads
// "Oui"; reloaded after every selection change.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"       // TDialup
#include "framework/wdialog.h"            // TReplace_Dialogue
#include "platform/win/controls.h"        // DRAWITEMSTRUCT
#include "view/color_dessin_button.h"     // Tcolor_dessin_button

class Tcheckbox;
class TListBox;
class TNumEdit_plus_moins;
class Tstyle_de_ligne;

// The open dialog; nil while it is closed.
extern Tstyle_de_ligne* dialogue_style_de_ligne;

// The colour buttons of the dialog: the colours it holds.
class Tcolor_style_button : public Tcolor_dessin_button {
 public:
  using Tcolor_dessin_button::Tcolor_dessin_button;
  // color_contour for 1003, color_seconde 1004, color_remplissage 1005,
  // color_vecteur 1013, 0 otherwise.
  COLORREF get_color() override;
  // A rounded swatch with "#RRGGBB" in the inverse colour.
  void Sous_Paint(HDC dc) override;
};

// A line-end button: 1006 round, 1007 square, 1008 triangular.
class Tstyle_ligne : public Tcolor_degra_button {
 public:
  // Loads the button's picture: "ROUND" for 1006, "SQUARE" for 1007,
  // "TRIANGLE" otherwise.
  Tstyle_ligne(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help);
  ~Tstyle_ligne() override;
  // The glyph of the end while a glyph preference is on (round at (8, 3),
  // square at (8, 4)); otherwise, and always for the triangle, the picture
  // at (8, 4), (8, 5) or (8, 3).
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONUP(TMessage& msg) override;  // the end style of every selected element
  void WMRBUTTONUP(TMessage& msg) override {}
  void WMMOUSEWHEEL(TMessage& msg) override {}
  void WMMousemove(TMessage& msg) override {}
  // The end style the button gives: 1 round, 0 square, 2 triangle.
  std::uint8_t Style() const;

  HBITMAP un_bitmap = nullptr;  // the button's picture (owned); nil when it could not be made
};

// The pictures of the three line ends, "ROUND", "SQUARE" and "TRIANGLE":
// a thick stroke ending as the button says, on the light colour of the
// buttons' ground. Made the first time a line-end button asks for one.
void Enregistrer_les_bouts_de_ligne();

// Swaps the pen and fill colours of the selection.
class Tstyle_intervertir : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override {}
  void WMMOUSEWHEEL(TMessage& msg) override {}
  void WMMousemove(TMessage& msg) override {}
};

// The stroke transparency: a vertical slider, top 100 %, bottom 0 %.
class Ttransparence_ligne : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  double transparence = 0.5;  // 0..1
  LongBool down = 0;
  std::string GetClassName() override { return "Ttransparence_ligne"; }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;  // the menu of the ten steps
  void WMMOUSEWHEEL(TMessage& msg) override {}
  void WMCOMMAND(TMessage& msg) override;     // the menu's choice
  // transparence := 1 - y / (client bottom - 1), within 0..1.
  void Compute_transparence(std::int32_t y);
  void Set_value_transparente(double valeur);
  // The selection's stroke transparency := a (0..255).
  void Appliquer_une_transparence(std::int32_t a);
};

// The arrow head: state 0 open, 1 filled, 2 filled with the list of arrows.
class TW_Close_figure : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  std::int32_t un_etat = 0;
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;  // the next state
  void WMLBUTTONUP(TMessage& msg) override;    // command 1015 to the dialog
  void WMRBUTTONUP(TMessage& msg) override {}
  void WMMOUSEWHEEL(TMessage& msg) override {}
  void WMMousemove(TMessage& msg) override {}
};

class Tstyle_de_ligne : public TReplace_Dialogue {
 public:
  // "Zizire N°15"/"style" := "Oui"; the controls.
  explicit Tstyle_de_ligne(TWinbase* owner);
  ~Tstyle_de_ligne() override;  // timer 99 killed

  TNumEdit_plus_moins* epaisseur = nullptr;              // 1000, tenths of a mm
  TNumEdit_plus_moins* epaisseur_seconde = nullptr;      // 1001
  TNumEdit_plus_moins* epaisseur_progressive = nullptr;  // 1002
  Tcheckbox* check_epaisseur_seconde = nullptr;          // 1010
  Tcolor_style_button* couleur_contour = nullptr;        // 1003
  Tcolor_style_button* couleur_seconde = nullptr;        // 1004
  Tcolor_style_button* couleur_remplissage = nullptr;    // 1005
  Tstyle_ligne* style_ligne = nullptr;                   // 1006
  Tstyle_ligne* style_ligne_deux = nullptr;              // 1007
  Tstyle_ligne* style_ligne_trois = nullptr;             // 1008
  Tstyle_intervertir* style_intervertir_les_couleurs = nullptr;  // 1009
  Ttransparence_ligne* transparence_ligne = nullptr;     // 1021
  COLORREF color_contour = 0;
  COLORREF color_seconde = 0;
  COLORREF color_remplissage = 0;
  COLORREF color_vecteur = 0xFF0000;
  std::int32_t old_integer_epaisseur = 0;
  std::int32_t old_integer_epaisseur_seconde = 0;
  std::int32_t old_integer_epaisseur_progressive = 0;
  Tcheckbox* check_afficher_une_fleche = nullptr;            // 1011
  TNumEdit_plus_moins* distance_le_long_du_segment = nullptr;  // 1012, mm
  Tcolor_style_button* couleur_du_vecteur = nullptr;         // 1013
  TW_Close_figure* Close_figure = nullptr;                   // 1015
  TListBox* Listbox_style_de_marqueur = nullptr;             // 1019

  std::string GetClassName() override { return "Corva_attribues_style"; }
  void Setupwindow() override;
  // The controls show the active layer's last selected element.
  void Attribution_des_parametres_de_la_selection();
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;  // 99: the widths typed
  void _Paint(HDC dc) override;          // the help glyph
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;
  void Drawitem(DRAWITEMSTRUCT& item);
  // Height 200 pixels with the arrow list (state 2), else 156; the
  // transparency slider along the right edge.
  void Ajustement_de_la_taille_du_dialogue();
  void Remplissage_de_la_liste_box();

 private:
  std::int32_t liste_selectionnee() const;
  void fermer_l_etat();
};

// Enters the dialog's command (9436) for the drawing window.
void Inscrire_le_dialogue_style_de_ligne();
