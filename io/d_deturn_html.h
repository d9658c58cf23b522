#pragma once
// D_Deturn_html: the options of the drawing window's commands that clip a
// bitmap image along paths and export it as a hypertext page: the image
// and page names, the slices' line height, placement and picture format,
// the division elements, the character set and the simulation colour.
// The values live in one program-wide record between openings and in the
// settings store ("Zizire N°15") from one run to the next.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/wdialog.h"       // TDialog

class TCalque;
class TNumEdit;

#pragma pack(push, 1)
struct TRec_detourage_html {
  LongBool gauche = -1;          // 201 "Positionnement à gauche"
  LongBool droite = 0;           // 202
  LongBool bmp = -1;             // 301
  LongBool jpeg = 0;             // 302
  LongBool gif = 0;              // 303
  LongBool png = 0;              // 304
  LongBool div_invisible = 0;    // 400
  LongBool div_background = 0;   // 401
  LongBool utf8 = 0;             // 1000
  LongBool divs_transparents = 0;  // 1004
  std::int32_t hauteur = 12;     // 104: line height of the slices, 1..256
  char nom_image[102] = "Detourer";   // 101: 101 characters
  // 102: 256 characters; empty until the dialog first opens, which then
  // proposes "test" in the user's documents folder.
  char nom_fichier[257] = "";
};
#pragma pack(pop)
extern TRec_detourage_html Rec_detourage_html;
extern COLORREF Couleur_de_simulation;  // 65280 (pure green) at start

// The colour button 1001: shows and keeps the simulation colour.
class Tcolor_de_simulation : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return Couleur_de_simulation; }
};

class TD_Deturn_html : public TDialog {
 public:
  // `calque`: the layer holding the image; its element count now is what
  // "&Simuler" goes back to.
  TD_Deturn_html(TWinbase* owner, TCalque* calque);

  void Setupwindow() override;  // the settings into the record, then the controls
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;  // the line height changed
  void WMSet_Painture_Control(TMessage& msg) override;  // a colour picked on 1001
  // Blanks of the image name as "_", the record, the settings and the colour.
  void Ok() override;

 private:
  void apres_commande();
  bool coche(std::int32_t id) const;  // the box or radio button's state
  void radio(std::int32_t id);
  TCalque* calque_;
  std::int32_t nombre_initial_;
  TNumEdit* hauteur_;
};
