#pragma once
// A uniform border of N pixels of one colour around a picture ("Augmenter
// les bords"), the box blur ("Flouter"), and the dialog family that asks
// for the border: one form enlarges the picture of a selected element, the
// other a picture file just written by an export. Both pixel jobs run
// inline or on column bands with the same pixels.

#include <cstdint>  // int32_t
#include <string>

#include "foundation/u_two_trans.h"  // TThread_appliquer_a_une_image
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // COLORREF

class TBitmap;
class Tcheckbox;
class Tedit;
class TNumEdit_plus_moins;
class Tforme_TBitMap;
class tcol_plan;
struct TFastBitmap2;

// ---- 1. shared state --------------------------------------------------------------------

// The border colour: read from the settings ("Palette" / "Add a border
// color", white) when a border dialog opens, written back on OK.
extern COLORREF couleur_des_bords_augmentes;
// The bands used by the last border or blur (1 inline).
extern std::int32_t coeurs_des_bords_augmentes;

// ---- 2. the pixel work ------------------------------------------------------------------

// `destination` becomes `source` with n pixels of `couleur` on every side
// (W + 2n by H + 2n, 24 bits a pixel). n < 0 counts as 0.
void Augmenter_les_bords_monocore(TBitmap* source, TBitmap* destination, std::int32_t n, COLORREF couleur);
void Augmenter_les_bords_multicore(TBitmap* source, TBitmap* destination, std::int32_t n, COLORREF couleur);

// The box blur in place: columns left to right, each top to bottom, every
// pixel the truncated mean of the (2r + 1)^2 square around it read as the
// picture stands at that moment (pixels already done read blurred, a point
// outside reads white). The band form gives the very same pixels: the
// picture is cut into blocks of columns the workers take in turn, and a
// column blurs row y only once the column on its left has blurred row
// y + r, so every read sees what the inline order would. r < 0 counts as 0.
void Floutage_monocore(TBitmap* image, std::int32_t rayon);
void Floutage_multicore(TBitmap* image, std::int32_t rayon);
// The choice of the callers: inline with "Utilisation monocoeur", one
// processor, or a picture too narrow for two blocks; the bands used are
// left in coeurs_des_bords_augmentes and answered.
std::int32_t Flouter_une_image(TBitmap* image, std::int32_t rayon);

// "Ajouter un cadre d'égale distance = " N "Pixel" (N = 1) or "Pixels".
std::string Ligne_du_cadre_d_egale_distance(std::int32_t n);

// ---- 3. band workers --------------------------------------------------------------------

// Paints every pixel of its columns of `destination` with `color`.
class TRemplir_d_une_couleur : public TThread_appliquer_a_une_image {
 public:
  TRemplir_d_une_couleur(std::int32_t i, std::int32_t first, std::int32_t last, COLORREF couleur,
                         TFastBitmap2* destination = nullptr, const TFastBitmap2* source = nullptr);

  COLORREF color;

 protected:
  void Execute() override;
  TFastBitmap2* destination_;
  const TFastBitmap2* source_;
};

// Its rows (first..last) of the bordered picture: the colour, and the source
// across the rows it covers.
class TAugmenter_les_bords : public TRemplir_d_une_couleur {
 public:
  TAugmenter_les_bords(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t nb, COLORREF couleur,
                       TFastBitmap2* destination = nullptr, const TFastBitmap2* source = nullptr);

  std::int32_t nb_pixel;

 protected:
  void Execute() override;
};

// The rows each column block of the blur has done (bitmap/augmenter_les_bords.cpp).
struct Avancement_du_flou;

// Blurs column blocks of `destination` in place, nb_pixel holding the
// radius (blocks up to `bloc` columns wide, kept as
// commencement..finissement = 0..bloc - 1; narrower at both ends): the
// worker sweeps a few rows of the leftmost block that can move on, lets it
// go, and looks again, until every block is done; each block follows the
// previous one's progress (`avancement`). `step` is the number of workers.
class TFloutage_multicore : public TAugmenter_les_bords {
 public:
  TFloutage_multicore(std::int32_t i, std::int32_t bloc, std::int32_t rayon, TFastBitmap2* destination,
                      std::int32_t step, Avancement_du_flou* avancement);

 protected:
  void Execute() override;

 private:
  std::int32_t step_;
  Avancement_du_flou* avancement_;
};

// ---- 4. the dialogs ---------------------------------------------------------------------

// The border colour button: shows the shared border colour.
class Tcolor_augmentation_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// "Augmenter les bords de l'image" (template _AUGMENTER).
class Tdial_augmentation_des_bord_ancetre : public ThelpDialog {
 public:
  explicit Tdial_augmentation_des_bord_ancetre(TWinbase* owner);

  TNumEdit_plus_moins* resolution_horizontale;  // 1000, shown only
  TNumEdit_plus_moins* resolution_vertical;     // 1001
  Tedit* edit_nom_du_fichier;                   // 1002
  Tcheckbox* check_augmenter_les_bords;         // 1003
  TNumEdit_plus_moins* edit_nombre_de_pixels;   // 1004, N
  Tcolor_augmentation_button* color;            // 1005

  // Sizes `destination` and borders it from `source`: inline with
  // "Utilisation monocoeur", else on bands; the status line then tells
  // "Ajouter une Bordure aux limites de l'image " cores " Coeurs" time " Ms".
  static void Augmenter_les_bords(TBitmap* source, TBitmap* destination, std::int32_t n);

  // The common OK: the controls read, the colour and N written to the
  // settings.
  void Ok() override;
  void WMCOMMAND(TMessage& msg) override;
  // A colour from the button's own window becomes the border colour.
  void WMSet_Painture_Control(TMessage& msg) override;

  // N as the dialog holds it (0..999).
  std::int32_t Nombre_de_pixels();

 protected:
  // The common end of every set-up: spin buttons of 1000 and 1001 hidden,
  // the colour read, the picture's size shown, N read.
  void Setup_commun(TBitmap* image);
  // 1004, its spin button, 888, 889 and the colour button follow the box.
  void Suivre_la_case();
  // True during a set-up: the edits' own notifications while their values
  // are put in are no command of the user's, and leave the controls as
  // they are.
  bool en_preparation = false;
};

// The single-element form: on OK with N ≠ 0 the element's picture is
// bordered in place, its temporary file rewritten, the line "Ajouter un
// cadre d'égale distance = " N "Pixels" added to its treatment lines,
// `*mon_modifier` set and an undo step "Augmenter les bords" recorded in
// `plan` (timed, with the cores). A failure leaves everything as it was.
class Tdial_augmentation_des_bord_single_de_menu : public Tdial_augmentation_des_bord_ancetre {
 public:
  Tdial_augmentation_des_bord_single_de_menu(TWinbase* owner, Tforme_TBitMap* element, bool* modifier,
                                             tcol_plan* plan = nullptr);

  Tforme_TBitMap* mon_bitmap;
  bool* mon_modifier;

  void Setupwindow() override;
  void Ok() override;

 private:
  tcol_plan* plan_;
};

// The file form: on OK with "Augmenter les bords" checked and N ≠ 0 the
// file is read, bordered and written back under its name, by its
// extension (".bmp", ".tga", ".png", ".jpg"/".jpeg", ".gif", in any case).
// Another extension or an unreadable file writes nothing.
class Tdial_augmentation_des_bord : public Tdial_augmentation_des_bord_ancetre {
 public:
  Tdial_augmentation_des_bord(TWinbase* owner, const std::string& fichier);

  std::string nom_du_fichier;

  void Setupwindow() override;
  void Ok() override;
};

// The file work of the file form, callable on its own: true when the file
// was rewritten with its border.
bool Augmenter_les_bords_d_un_fichier(const std::string& fichier, std::int32_t n);
// The picture of a file by the first of ".bmp", ".png", ".jpg"/".jpeg",
// ".tga", ".gif" its lower-cased name contains; false when none does or the
// file cannot be read (a JPEG file must exist and not be empty).
bool Lire_une_image_par_son_extension(const std::string& fichier, TBitmap& image);
// Writes the picture by the first of ".bmp", ".tga", ".png", ".jpg"/".jpeg",
// ".gif" the name contains (TGA in mode 2, PNG point by point); false when
// none does. Raises what the writer raises.
[[nodiscard]] bool Ecrire_une_image_par_son_extension(const std::string& fichier, TBitmap& image);
