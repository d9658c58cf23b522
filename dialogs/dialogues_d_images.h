#pragma once
// The dialogs of the raster commands on one picture element:
//   Tnumber_of_decoupation         "Combien de tranche ?" (9027): slices or a mosaic
//   T_Dial_Adoucir_Les_Bords       "Adoucir les bords" (900): a softened copy
//   TDetecterDialog                "Détecter les bords" (9013)
//   TEroder_Forme                  "Eroder une image pixélisée" (9524)
//   Tdial_appliquer_des_effet_bitmap "Application d'un effet" (41): convolutions
// Templates in resources/dialogs/dialogues_d_images.dlg. The commands are
// installed in the drawing window's table by Inscrire_les_dialogues_d_images.

#include <cstdint>
#include <memory>

#include "bitmap/effets_images.h"  // TAdoucir, T_case_recherche, TOptions_eroder, TMatrice
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/wdialog.h"     // TDialog

class TBitmap;
class TCalque;
class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;
class Tforme_TBitMap;
class TDisque_window;

// ---- slices ----------------------------------------------------------------------------

// The dialog's record: the start-up values' record
// (foundation/unit_initialisation.h).
using TRec_decoupation = TRec_DECOUPER_EN_TRANCHE;
extern TRec_decoupation& rec_decoupation;

class Tnumber_of_decoupation : public TDialog {
 public:
  explicit Tnumber_of_decoupation(TWinbase* owner);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;

  TNumEdit_plus_moins* nombre = nullptr;  // 100
  Tradiobutton* radios[3] = {};            // 200..202
  Tcheckbox* check_place_guide = nullptr;  // 300
  Tcheckbox* check_au_centre_de_element = nullptr;  // 301
};

// Cuts `b` (an element of `c`) into the pieces `r` asks for, which replace
// it in the layer, selected; guides go to the window `w` (nil: none).
// Returns the number of pieces.
std::int32_t Decouper_l_image(TCalque& c, Tforme_TBitMap* b, const TRec_decoupation& r, TDisque_window* w);

// ---- soft edges ------------------------------------------------------------------------

// The dialog's record: the start-up values' record
// (foundation/unit_initialisation.h).
extern TAdoucir& rec_adoucir;

class T_Dial_Adoucir_Les_Bords : public TDialog {
 public:
  explicit T_Dial_Adoucir_Les_Bords(TWinbase* owner);
  void Setupwindow() override;
  void Ok() override;

  TNumEdit_plus_moins* dh = nullptr;  // 100
  TNumEdit_plus_moins* dv = nullptr;  // 101
  Tradiobutton* proportion = nullptr;  // 200
  Tradiobutton* lumiere = nullptr;     // 201
  Tcheckbox* bords = nullptr;          // 202
  Tcheckbox* inverse = nullptr;        // 203
};

// ---- edge detection --------------------------------------------------------------------

class TDetecterDialog : public TDialog {
 public:
  TDetecterDialog(TWinbase* owner, Tforme_TBitMap* image);
  ~TDetecterDialog() override;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  // Runs the detection on the element with the chosen test and tolerance.
  void Executer();
  void Revenir();

  Tforme_TBitMap* image = nullptr;
  std::unique_ptr<TBitmap> double_;  // the picture at the opening
  T_case_recherche case_recherche = black_and_white;
  TNumEdit_plus_moins* edit_tolerance = nullptr;  // 200
  Tradiobutton* radios[5] = {};                   // 100..104
};

// ---- erosion by depth ------------------------------------------------------------------

// Button 1010 of the erosion dialog: shows and sets `couleur_eroder_forme`.
class Tcolor_eroder_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TEroder_Forme : public TDialog {
 public:
  TEroder_Forme(TWinbase* owner, Tforme_TBitMap* image);
  ~TEroder_Forme() override;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void Cancel() override;
  // WM_USER+42 from button 1010: the erosion colour, then an erosion.
  void WMSet_Painture_Control(TMessage& msg) override;
  // Every erosion starts from ancien_bitmap: `nombre` passes.
  void Do_the_erosion();
  // The animation's next pass count: one more, back to 1 past the upper bound.
  static std::int32_t Passes_suivantes(std::int32_t passes, std::int32_t borne);

  std::unique_ptr<TBitmap> ancien_bitmap, old_image_de_depart;
  Tforme_TBitMap* une_forme_bitmap = nullptr;
  TNumEdit_plus_moins* profondeur = nullptr;  // 1000
  TNumEdit_plus_moins* nombre = nullptr;      // 1001
  TNumEdit_plus_moins* borne = nullptr;       // 1008
  Tcheckbox* bool_check_Sans_profondeur = nullptr;               // 1002
  Tcheckbox* bool_check_Avec_une_variation_blanche = nullptr;    // 1006
  Tcheckbox* bool_check_Avec_des_liserer_multicouleurs = nullptr;  // 1007
  Tcheckbox* bool_check_avec_cette_couleur = nullptr;            // 1009
  Tcolor_eroder_button* color_avec_cette_couleur = nullptr;       // 1010
  bool timer_lancer = false;

 private:
  void etats();
  bool erosion_en_cours_ = false;  // a message let through between passes asks no second erosion
};
// The erosion dialog's colour (button 1010).
extern COLORREF couleur_eroder_forme;

// ---- convolutions ----------------------------------------------------------------------

// Preset k (0..14): the matrix, the divisor and the modes.
struct TPreset_de_convolution {
  const char* nom;
  std::int32_t PF[25];
  std::int32_t Dv;
  bool gris, negatif, estamper, vitrer;
};
const TPreset_de_convolution& Preset_de_convolution(std::int32_t k);

// Button 300 of the convolution dialog (stamping): shows and sets the
// current colour.
class Tcolor_effet_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class Tdial_appliquer_des_effet_bitmap : public TDialog {
 public:
  Tdial_appliquer_des_effet_bitmap(TWinbase* owner, Tforme_TBitMap* selection);
  ~Tdial_appliquer_des_effet_bitmap() override;
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

  void Affecter_la_matrice(std::int32_t k);
  // The 25 cell texts into PF (a text that is no number reads 0).
  void Reload_the_matrice();
  // Once: stamping, glazing or the matrix.
  void Effets();
  // The Egyptian bas-relief, then the question of a second pass.
  void Appliquer_en_effet_bas_relief_dit_egyptien();
  void Revenir();
  // WM_USER+42 from button 300: the current colour, shown by the colour
  // window and the paint tool window.
  void WMSet_Painture_Control(TMessage& msg) override;

  Tforme_TBitMap* ma_selection = nullptr;
  Tcolor_effet_button* color_effet = nullptr;  // 300
  std::unique_ptr<TBitmap> my_bitmap;
  TMatrice matrice;
  bool vitrer = false, estamper = false, bool_appliquer = false;
  std::int32_t Direction = 7, Decalage = 2;
};

// Installs 41, 900, 9013, 9027 and 9524 in the drawing window's table.
void Inscrire_les_dialogues_d_images();
