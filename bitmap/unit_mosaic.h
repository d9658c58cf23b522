#pragma once
// Unit_Mosaic: how dropped pictures are to be placed (Tdial_ouvrir_des_jpeg,
// its choices kept in rec_ouvrir_des_jpeg for the life of the program) and
// the mosaic of dropped JPEG files (TDialog_Mosaique): one bitmap, a grid
// of C columns of w x h cells, each file squeezed into its cell, inserted
// into the active layer as one bitmap shape. "Insérer" again replaces the
// mosaic it inserted before.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/u_two_trans.h"   // TThread_appliquer_a_une_image
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // COLORREF

class TCalque;
class TBitmap;
class Tradiobutton;
class Tcheckbox;
class TNumEdit;
class TNumEdit_plus_moins;

class Tdial_ouvrir_des_jpeg : public ThelpDialog {
 public:
  explicit Tdial_ouvrir_des_jpeg(TWinbase* owner);

  Tradiobutton* radio_sur_la_planche = nullptr;        // 1000
  Tradiobutton* radio_sur_a_la_queue_le_le = nullptr;  // 1001
  Tradiobutton* radio_comme_des_miniatures = nullptr;  // 1002
  Tradiobutton* radio_comme_une_mosaique = nullptr;    // 1003

  void Setupwindow() override;
  // The radio buttons as one group; Ok only with one of them on; the
  // widths and gaps only for the two placements on the drawing.
  void WMCOMMAND(TMessage& msg) override;

 private:
  void Mettre_a_jour();
};

// The mosaic of `liste` (JPEG paths) into the result of C x w by
// (N div C) x h pixels: only whole rows, a file that cannot be read leaves
// its cell as it was. Nearest pixels, the whole picture in its cell. With
// more than one processor (and neither `un_seul_coeur` nor the single-core
// preference) the files are cut into one band per processor, a file that
// cannot be read ending its band.
TBitmap* Composer_la_mosaique(const std::vector<std::string>& liste, std::int32_t N, std::int32_t C, std::int32_t w,
                              std::int32_t h, bool un_seul_coeur);

class TDialog_Mosaique : public ThelpDialog {
 public:
  static constexpr int kInserer = 100;
  // Set when "Insérer" put a mosaic into the layer; cleared by each creation.
  static bool mosaique_inseree;

  // `N` the number of dropped files; `calque` the active layer (nil: the
  // mosaic is composed but not inserted).
  TDialog_Mosaique(TWinbase* owner, std::int32_t N, const std::vector<std::string>& liste, TCalque* calque);
  ~TDialog_Mosaique() override;

  TNumEdit_plus_moins* numeric_nombre_d_image = nullptr;       // 1000: columns
  TNumEdit_plus_moins* numeric_largeur_horizontale = nullptr;  // 1001: cell width
  TNumEdit_plus_moins* numeric_hauteur_verticale = nullptr;    // 1002: cell height
  TNumEdit* nombre_d_image = nullptr;                  // 1005: dropped files
  TNumEdit* numeric_resolution_horizontal = nullptr;   // 1006
  TNumEdit* numeric_resolution_vertical = nullptr;     // 1007
  Tcheckbox* check_Proportionnelle = nullptr;          // 1003
  Tcheckbox* check_Avec_un_seul_coeur = nullptr;       // 1004
  bool un_timer = false;
  std::vector<std::string> Avec_cette_liste;
  std::int32_t count_before = 0;

  void Setupwindow() override;
  void WMtimer(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  // "Insérer": the mosaic in place of the one inserted before.
  void Inserer_la_liste_d_image_comme_une_seule();
  // The cell height of the proportional cell and the result's size.
  void Calculer();

 private:
  TCalque* calque_ = nullptr;
};

// ---- the colour clamp of the real-time colour filter --------------------------------

struct TFastBitmap2;

// One pixel of the clamp: with `minimum` each channel the smaller of the
// pixel's and the colour's, else with `maximum` the larger; neither leaves
// the pixel as it is.
COLORREF Regle_real_time(COLORREF c, COLORREF couleur, bool minimum, bool maximum);

// The clamp over the rows first..last of `image`, every column.
class TThread_real_time : public TThread_appliquer_a_une_image {
 public:
  TThread_real_time(std::int32_t i, std::int32_t first, std::int32_t last, COLORREF couleur, bool minimum,
                    bool maximum, TFastBitmap2* image);

  COLORREF couleur_parametre;
  bool le_parametre_minimum;
  bool le_parametre_maximum;

 protected:
  void Execute() override;

 private:
  TFastBitmap2* image_;
};

// The clamp of the whole picture: inline with one processor, the
// preference "Utilisation monocoeur" or no more rows than processors,
// else one TThread_real_time per processor on row bands. The bands used.
std::int32_t Appliquer_le_real_time(TBitmap* image, COLORREF couleur, bool minimum, bool maximum);
