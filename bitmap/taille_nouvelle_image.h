#pragma once
// `TDialogue_create_sized_image`, the modal dialog "Taille de l'image"
// (template D_SIZE_BITMAP): the size, background colour and border of a new
// picture. It only edits its shared record; the paint switch of the drawing
// window builds the picture from it (view/disque_window_peinture.cpp).

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "foundation/unit_initialisation.h"  // TRecord_Tranfert_taille_de_l_image, rec_taille_de_l_image
#include "platform/base/types.h"     // LongBool

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;

// The dialog's transfer record is the start-up values' record
// (foundation/unit_initialisation.h): one record, which a new run resets.
extern TRecord_Tranfert_taille_de_l_image& Tranfert_taille_de_l_image;

// The preset sizes of commands 2000..2007 ("1400x1025", not 1400 x 1050).
struct Taille_predefinie {
  std::int32_t largeur, hauteur;
};
inline constexpr Taille_predefinie kTailles_predefinies[8] = {{320, 200},   {640, 400},  {800, 600},
                                                              {1024, 768},  {1280, 960}, {1400, 1025},
                                                              {1600, 900},  {1680, 1050}};

class Tcolor_fond_bitmap : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;  // the record's background colour
};

class Tcolor_bordure_bitmap : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;  // the record's border colour
};

class TDialogue_create_sized_image : public ThelpDialog {
 public:
  // Over the shared record; the caller runs it (OK answers 1) and frees it.
  explicit TDialogue_create_sized_image(TWinbase* parent);

  Tradiobutton* radio_pixel;
  Tradiobutton* radio_millimetre;
  TNumEdit_plus_moins* resolution;
  TNumEdit_plus_moins* Longeur;
  TNumEdit_plus_moins* Largeur;
  Tcheckbox* check_afficher_la_bordure;
  Tcheckbox* check_en_forme_d_alveole;
  Tcheckbox* check_en_forme_goutte_inverser;
  TNumEdit_plus_moins* edit_taille_de_la_bordure;
  Tcheckbox* check_qui_sestompe;
  Tcheckbox* check_qui_sinverse;
  Tcolor_fond_bitmap* btn_color_fond_bitmap;
  Tcolor_bordure_bitmap* btn_color_bordure_bitmap;

  void WMCOMMAND(TMessage& msg) override;
  // wParam the colour button that changed, lParam its colour.
  void WMSet_Painture_Control(TMessage& msg) override;
  // The unit labels, the resolution, the preset button and the border
  // controls follow the checks (run after every command).
  void Mettre_a_jour();
};

class TBitmap;

// The new picture's size in pixels from the record: the entered values in
// pixels; in millimetres, the width and height read as twips by
// `_10mm_to_log_pouce` times the resolution, div 144.
void Taille_de_la_nouvelle_image(const TRecord_Tranfert_taille_de_l_image& r, std::int32_t& w, std::int32_t& h);
// Its frame before centring, twips: (1000, 1000) to (6000, round(6000 h / w))
// in pixels; in millimetres the millimetres as twips from (1000, 1000).
TRect Cadre_de_la_nouvelle_image(const TRecord_Tranfert_taille_de_l_image& r, std::int32_t w, std::int32_t h);
// A w x h 24-bit picture in the background colour with the record's border
// (drops, cells or a plain frame). Raises the platform's out-of-resources
// error when the picture cannot be made.
std::unique_ptr<TBitmap> Creer_la_nouvelle_image(const TRecord_Tranfert_taille_de_l_image& r, std::int32_t w,
                                                 std::int32_t h);
