#pragma once
// `T_Proportion_Dialog`, the modal dialog "Redimentionner une image"
// (template D_Proportion, string 1698, help 1142): the new size of a
// picture as a percentage of the starting size (mode 0), a target width
// with the height following the starting proportion (1), a target height
// with the width following (2), or a free width and height (3). The
// resulting size shows live on two painted number buttons. Its results are
// program-wide (`reglage_proportion`); the two check boxes are kept until
// the program ends. OK answers 1.

#include <cstdint>  // int32_t, uint8_t

#include "framework/cadre_button.h"  // TCadre_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // HBITMAP, TPoint

class Tradiobutton;
class Tcheckbox;
class TscrollBar;
class Tstatic;
class TNumEdit_plus_moins;

enum TT_Redim : std::uint8_t {
  TTR_Proportion = 0,          // scale by the percentage
  TTR_Horizontal = 1,          // the target width decides
  TTR_vertical = 2,            // the target height decides
  TTR_Elise_redimentionne = 3, // width and height typed freely
};

struct TReglage_proportion {
  TT_Redim methode = TTR_Proportion;
  std::int32_t pourcentage = 100;  // 1 .. 100
  std::int32_t largeur = 0;        // the resulting width (pixels)
  std::int32_t hauteur = 0;        // the resulting height
  bool plus_proche = false;        // 1003 "Avec une correspondance des pixels"
  bool exact = false;              // 1005 "Exact"
};
extern TReglage_proportion reglage_proportion;

// A framed button that shows a number ("arial" 16, black, at 3, 3).
class T_Deux_touche_numerique : public TCadre_button {
 public:
  using TCadre_button::TCadre_button;
  std::int32_t value = 0;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
};

// The percentage menu button: a disc of the hue percentage × 3.6°; a left
// click offers "0 %" .. "100 %" (ids 2000 + percentage).
class T_Petit_bouton_popup : public TCadre_button {
 public:
  using TCadre_button::TCadre_button;
  std::int32_t pourcentage = 100;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
};

class T_Proportion_Dialog : public ThelpDialog {
 public:
  // `image`: the source picture's handle (read for its size only).
  T_Proportion_Dialog(TWinbase* owner, HBITMAP image);
  ~T_Proportion_Dialog() override;

  Tradiobutton *radio_proportion, *radio_horizontal, *radio_vertical;
  T_Deux_touche_numerique *deux_bouton_abscise, *deux_bouton_ordonne;
  TscrollBar *proportion, *horizontal, *vertical;
  Tstatic* static_pourcent;
  T_Petit_bouton_popup* un_Petit_bouton_popup;
  TNumEdit_plus_moins *num_edit_horizontal, *num_edit_vertical;
  TNumEdit_plus_moins *num_elise_sent_sert_horizontal, *num_elise_sent_sert_vertical;
  Tcheckbox *checkbox_correspondance_des_pixels, *checkbox_exactitude_des_pixels;
  std::int32_t width_largeur = 1, height_hauteur = 1;
  TPoint width_largeur_height_hauteur{1, 1};
  std::int32_t les_valeurs_precedante_horizontal = 0, les_valeurs_precedante_vertical = 0;
  bool bool_a_ete_modifier_avec_cette_proportion = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void Ok() override;

  // The percentage p: both sizes follow.
  void Appliquer_le_pourcentage(std::int32_t p);
  // One tick of the free edits' watch (timer 12).
  void Surveiller_les_valeurs_libres();

 private:
  void largeur_choisie(std::int32_t w, bool depuis_l_edit);
  void hauteur_choisie(std::int32_t h, bool depuis_l_edit);
  void visibilite();
  void repeindre_les_nombres();
  std::int32_t derniers_[4] = {1, 1, 1, 1};
};
