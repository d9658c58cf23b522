#pragma once
// The text placement dialogs, two floating singletons of the drawing
// window opened by commands 438 and 486 (their menu entries are checked
// while they are open, their "Attributs" keys "Placer un little texte" and
// "Placer un texte true type" read 1):
// - `TLittleDialog` ("DIAL_PLACE_LITTLE"): a little annotation text at
//   typed coordinates (tenths of a millimetre) in the placement colour;
// - `TPlaceWindowTextDialog` ("DIAL_PLACE_WINDOW"): a text in an installed
//   font (a text line, or its glyphs turned into paths) or in one of the
//   program's stroke fonts, with guides on request; and a sample line of
//   every listed font. While installed fonts are listed a 333 ms timer
//   draws the text on the drawing and then blinks a frame around it.
// Both carry the anchor button 150 (dialogs/bouton_de_positionnement.h).

#include <cstdint>  // int32_t
#include <string>

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "dialogs/placement_commun.h"          // Tcolor_placement
#include "framework/color_button.h"            // Tcolor_degra_button
#include "framework/help_dialogs.h"            // Taidedlgwindow_mini
#include "model/taille_little_texte.h"       // taille_little_texte_par_defaut

class TNumEdit_plus_moins;
class Tedit;
class TListBox;
class Tradiobutton;
class Tcheckbox;
class tcol_plan;

// The little text's values, kept between openings.
struct TRec_little_texte {
  std::int32_t x = 0, y = 0;  // tenths of a millimetre
  std::int32_t hauteur = taille_little_texte_par_defaut;  // Didot points
  std::string texte;
};
extern TRec_little_texte rec_little_texte;

// The text dialog's values, kept between openings.
struct TRec_texte_true_type {
  std::int32_t selection = -1;  // the font list's selected entry; -1 for none
  std::int32_t x = 0, y = 0;
  std::int32_t hauteur = 12;
  bool guides = false;          // "Positionner des guides au moment du placement"
  bool windows = true;          // "Windows": installed fonts; else the program's ("Zorid Rozo")
};
extern TRec_texte_true_type rec_texte_true_type;

// The typography colour ("Zizire N°15", "Couleur Typographie"; black).
extern COLORREF couleur_typographie;
// Reads it from the settings the first time only: a colour chosen since in
// the text or the screw dialog stays for their later openings.
void Charger_la_couleur_typographie();
class Tcolor_typo_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TLittleDialog : public Taidedlgwindow_mini, public TProprietaire_du_positionnement {
 public:
  explicit TLittleDialog(TWinbase* owner);
  ~TLittleDialog() override;

  TNumEdit_plus_moins* coordonnex = nullptr;  // 100
  TNumEdit_plus_moins* coordonney = nullptr;  // 101
  Tedit* texte = nullptr;                     // 102
  TNumEdit_plus_moins* hauteur = nullptr;     // 103
  TPositionnment* positionnement = nullptr;   // 150
  Tcolor_placement* couleur = nullptr;        // 228

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;

  // "Placer": the little text into the active layer; false without one.
  bool Placer();
  void Lire_les_valeurs();
};

// The preview of the chosen face, its name drawn in it.
class TTrueWindow : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  // A preview, not a colour control: neither release opens the chooser.
  void WMLBUTTONUP(TMessage& msg) override {}
  void WMRBUTTONUP(TMessage& msg) override {}
};

class TPlaceWindowTextDialog : public Taidedlgwindow_mini, public TProprietaire_du_positionnement {
 public:
  TPlaceWindowTextDialog(TWinbase* owner, tcol_plan* dessin);
  ~TPlaceWindowTextDialog() override;

  TNumEdit_plus_moins* coordonnex = nullptr;  // 100
  TNumEdit_plus_moins* coordonney = nullptr;  // 101
  Tedit* texte = nullptr;                     // 102
  TNumEdit_plus_moins* hauteur = nullptr;     // 103
  Tcheckbox* guides = nullptr;                // 190
  Tcolor_typo_button* couleur = nullptr;      // 222
  Tradiobutton* radio_windows = nullptr;      // 400
  Tradiobutton* radio_zorid = nullptr;        // 401
  TListBox* liste = nullptr;                  // 500
  TTrueWindow* apercu = nullptr;              // 502
  TPositionnment* positionnement = nullptr;   // 150

  // The blinking preview's last drawing.
  std::string pc_text_actuel;
  COLORREF une_couleur_pour_le_texte = 0;
  TPoint position_du_texte{-1, -1};
  std::int32_t corp_du_size_texte = -1;
  std::string ancienne_typographie;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;

  // The list filled with the installed faces (sorted) or the stroke fonts.
  void Remplir_la_liste(bool windows);
  std::string Typographie_choisie();
  void Lire_les_valeurs();
  // "Placer" (200), "Placer sous forme de glyph" (188), "Les insérer dans
  // le document " (501); each false when nothing could be placed.
  bool Placer();
  bool Placer_le_glyphe();
  bool Inserer_les_typographies();
  // One tick of the preview.
  void Apercu_sur_le_dessin();
};

// The open dialogs; nil while closed.
extern TLittleDialog* un_dialogue_little_text;
extern TPlaceWindowTextDialog* my_dialogue_window_text;

// Commands 438 and 486: the dialog opened, or closed when it is open.
void Placer_little_texte();
void Placer_un_texte_window_true_type();
