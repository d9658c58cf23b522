#pragma once
// The HTML canvas export's dialog ("D_EXPORT_CANVAS", "Exporter une balise
// Canvas"): the canvas size in pixels, its border width and colours, and
// the output file chosen among the names used before (section
// "export_canvas": "Nombre de fichier" and the keys 1 to that count).

#include <cstdint>  // int32_t
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class TNumEdit;
class Tcombobox;

class Tcolor_fond_canvas : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_border_canvas : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TDial_Parametre_du_Canvas : public ThelpDialog {
 public:
  // `cadre`: the drawing's bounding box in twips; `nom`: the proposed name.
  TDial_Parametre_du_Canvas(TWinbase* owner, const TRect& cadre, const std::string& nom);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;
  // Records the chosen name in "export_canvas" when it is not there yet; it
  // becomes the output name.
  void Validate_this_file_and_append_it();
  // round(width x (bottom - top) / (right - left)) of the bounding box.
  static std::int32_t Hauteur_proportionnelle(std::int32_t largeur, const TRect& cadre);

  TRect rect_maxi;
  TNumEdit* num_edit_x;
  TNumEdit* num_edit_y;
  TNumEdit* num_edit_border_width;
  Tcombobox* combobox_liste_fichier;
  Tcolor_fond_canvas* color_background;
  Tcolor_border_canvas* color_de_la_bordure;
  std::string nom_de_fichier;
};
