#pragma once
// The image positioning dialog `Tad_et_tod_position` ("D_POSITIONNER",
// "Positionner une image"), modal, opened by command 9444 on the selected
// bitmap images: it places them at a typed position, optionally repeats
// the image on a grid with gutters and adds print-finishing aids around it
// (crop marks, guides in the gutters, dimensions per cell and overall),
// then may centre the whole on the page and select what it added.
//
// Both pairs of edits are corners, as their labels say: (`x`, `y`) the
// top-left one and (`xx`, `yy`) the bottom-right one, in millimetres from
// the page's origin. "Appliquer" and "Ajuster à la page" both take the
// image's extent as (`xx` - `x`) x (`yy` - `y`).

#include <cstdint>
#include <map>
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/wdialog.h"       // TDialog
#include "platform/base/types.h"

class TCalque;
class Tcollec_guide;
class Tforme_TBitMap;
class TNumEdit_plus_moins;
class Tcheckbox;
class TDisque_window;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h

// The transfer record, in control order (millimetres unless stated; check
// boxes 0 or -1); the two colours follow the transferred slots.
#pragma pack(push, 1)
struct Trec_position_de_l_image {
  std::int32_t x = 0;    // 1000 left
  std::int32_t y = 0;    // 1001 top
  std::int32_t xx = 35;  // 1002 right
  std::int32_t yy = 45;  // 1003 bottom
  LongBool Checkbox_Effectuer_une_duplication = 0;  // 1005
  std::int32_t nbx = 1;   // 1006 columns
  std::int32_t nby = 1;   // 1007 rows
  std::int32_t decx = 0;  // 1008 horizontal gutter
  std::int32_t decy = 0;  // 1009 vertical gutter
  std::int32_t num_decalage_des_marques = 2;  // 1021 mark offset
  std::int32_t num_longeur_des_marques = 5;   // 1022 mark length
  LongBool Checkbox_Creer_des_guides_aux_interstice = 0;     // 1010
  LongBool Checkbox_Marque_de_decoupage = 0;                 // 1011
  LongBool Checkbox_centrer_la_selection = 0;                // 1014
  LongBool Checkbox_Placer_les_marques_a_lexterieur = -1;    // 1016
  LongBool Checkbox_Ajouter_des_cotations = -1;              // 1017
  LongBool Checkbox_Ajouter_les_grandes_cotation = 0;        // 1018
  LongBool Checkbox_decalage_des_marques = 0;                // 1019
  LongBool Checkbox_dessiner_des_pointiller = 0;             // 1023
  LongBool Checkbox_Pour_chaque_image = 0;                   // 1024
  LongBool Checkbox_Selectionner_tous_les_elements = 0;      // 1025
  std::uint32_t color_guides_button = 255;  // 1012
  std::uint32_t color_marque_button = 0;    // 1013
};
#pragma pack(pop)
extern Trec_position_de_l_image rec_position_de_l_image;

// What "Appliquer" does to the layer (no settings, no undo step, no
// repaint): every selected image placed, marks, copies, guides (into the
// two lists, either may be nil), dimensions, centring on the page of
// `largeur_page` x `hauteur_page` twips and the selection of what was
// added. False when no selected element is an image (nothing changed).
bool Positionner_les_images(TCalque& calque, const Trec_position_de_l_image& r, Tcollec_guide* guides_verticaux,
                            Tcollec_guide* guides_horizontaux, std::int32_t largeur_page, std::int32_t hauteur_page);

// "Ajuster à la page": the counts of cells that fit the page (at least 1
// each); false, nothing changed, when a cell has no width or height.
bool Ajuster_a_la_page(Trec_position_de_l_image& r, std::int32_t largeur_page, std::int32_t hauteur_page);
// "Proportionnalité": `yy` so that the extent has the image's proportions.
void Proportionner(Trec_position_de_l_image& r, const Tforme_TBitMap& image);

class Tcolor_guides_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return rec_position_de_l_image.color_guides_button; }
};
class Tcolor_marque_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return rec_position_de_l_image.color_marque_button; }
};

class Tad_et_tod_position : public TDialog {
 public:
  Tad_et_tod_position(TWinbase* owner, TServices_de_la_fenetre* fenetre);
  TServices_de_la_fenetre* fenetre = nullptr;
  Tcolor_guides_button* color_guides_button = nullptr;  // 1012
  Tcolor_marque_button* color_marque_button = nullptr;  // 1013
  TNumEdit_plus_moins* edits_de_duplication[4] = {};    // 1006..1009
  TNumEdit_plus_moins* edit_decalage = nullptr;         // 1021
  TNumEdit_plus_moins* edit_longueur = nullptr;         // 1022
  std::map<std::int32_t, Tcheckbox*> cases;             // the check boxes by id

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  bool Canclose() override;
  // The settings of section "Position" into the record, and back.
  void Lire_les_reglages();
  void Ecrire_les_reglages();
  void Activer_les_controles();
};

// Command 9444: the positioning dialog on the selected image (or on the
// layer's only element when it is an image); one undo step after
// "Appliquer"; the message 8373 without an image.
void Effet_bitmap_positionner_une_image(TDisque_window& fenetre);
