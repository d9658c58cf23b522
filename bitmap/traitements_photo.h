#pragma once
// The pixel work of the drawing window's commands on the picture of one
// bitmap element: resampling to a new size, exact quarter and half turns,
// halving and doubling, the hue turn, the elliptical medallion and the
// negative. Each routine works on a picture (never on the element), so
// that the commands keep the element's bookkeeping (treatment lines,
// temporary file, undo) in one place.
//
// The routines that can run on band workers use the framework's shared
// state (u_two_trans.h): they are called from the user-interface thread,
// one at a time. Serial when "Utilisation monocoeur" is on or the job is too
// small for the processors; they answer the cores used (1 when serial), so
// the caller can report it. Band results equal serial results pixel for
// pixel.
//
// Work images: A (`image_travail_1`) the source picture, C
// (`image_travail_3`) the new picture.

#include <cstdint>  // int32_t
#include <functional>  // the negative's column report
#include <memory>   // unique_ptr

#include "foundation/u_two_trans.h"  // TThread_appliquer_a_une_image
#include "platform/base/types.h"     // COLORREF, TRect

class TBitmap;

// ---- resampling -------------------------------------------------------------------

// Fills `destination` (its size already set, Dw x Dh) from `source`
// (Sw x Sh). Nearest: D(x, y) = S(round(x Sw / Dw), round(y Sh / Dh)).
// Average: the mean of the source block round(x sx) .. round((x + 1) sx)
// by round(y sy) .. round((y + 1) sy), bounds included, clamped to the last
// column and row of the source (a block never reaches past the picture).
// Both become 24 bits per pixel. False, with the destination untouched or
// partly written, when either is empty.
bool With_this_resolution(TBitmap* destination, TBitmap* source, bool plus_proche);

// ---- the full rotation's outcome ------------------------------------------------------

// Whether the last `Tforme_TBitMap::do_rotation` (the full rotation with
// options) turned the picture. When it could not (an empty picture, no
// memory for the new one) the picture, the frame and the treatment lines
// are as they were.
extern bool rotation_reussie;

// ---- exact turns --------------------------------------------------------------------

enum class TTour_exact : std::uint8_t {
  gauche,  // 90 degrees counter-clockwise: W x H becomes H x W
  droite,  // 90 degrees clockwise
  demi,    // 180 degrees
};

// The picture turned pixel for pixel into a new 24-bit picture (nil when the
// picture is empty). `coeurs` receives the cores used. Done serially,
// `colonne` hears of each destination column before it is made.
std::unique_ptr<TBitmap> Tourner_exactement(
    TBitmap* image, TTour_exact tour, std::int32_t& coeurs,
    const std::function<void(std::int32_t colonne, std::int32_t largeur)>& colonne = {});

// The frame turned about its centre: cx = (left + right) div 2, half sizes
// (right - left) div 2 and (bottom - top) div 2 (truncated, so an odd size
// loses one twip); a quarter turn exchanges them.
TRect Cadre_tourne(const TRect& cadre, TTour_exact tour);

// Band workers of the turns: columns of the new picture (C) from A.
class Thread_BitMap_sens_anti_horaire : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
};

class Thread_BitMap_sens_horaire : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
};

class Thread_BitMap_rotation_180_degree : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
};

// ---- halving and doubling --------------------------------------------------------------

// (W div 2) x (H div 2), each pixel the top-left one of its 2 x 2 block
// (the last odd column and row are dropped); nil when that is empty. Done
// serially, `colonne` hears of each destination column before it is made.
std::unique_ptr<TBitmap> Diviser_par_deux(
    TBitmap* image, std::int32_t& coeurs,
    const std::function<void(std::int32_t colonne, std::int32_t largeur)>& colonne = {});

// 2W x 2H, every pixel repeated into a 2 x 2 block (serial); nil for an
// empty picture. `colonne` hears of each source column before it is copied.
std::unique_ptr<TBitmap> Multiplier_par_deux(
    TBitmap* image, const std::function<void(std::int32_t colonne, std::int32_t largeur)>& colonne = {});

// Band worker of the halving: rows of C.
class Thread_divide_by_forth : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
};

// ---- colours ---------------------------------------------------------------------------

// Every pixel's hue turned in place: -120 with `majuscule`, else +120 with
// `cent_vingt`, else +180 (Thread_rotate_by_180_degree's rule). Cores used.
// Done serially, `colonne` hears of each column before it is turned.
std::int32_t Tourner_les_teintes(TBitmap* image, bool cent_vingt, bool majuscule,
                                 const std::function<void(std::int32_t colonne, std::int32_t largeur)>& colonne = {});

// Everything outside the ellipse inscribed in the picture, and the
// ellipse's one-pixel outline, takes `couleur`. Cores used.
std::int32_t Dessiner_le_medaillon(TBitmap* image, COLORREF couleur);

// Band worker of the medallion: columns of A (the picture) where the mask
// in C is black.
class Thread_Medaillon : public TThread_appliquer_a_une_image {
 public:
  Thread_Medaillon(std::int32_t i, std::int32_t first, std::int32_t last, COLORREF une_couleur);

 protected:
  void Execute() override;

 public:
  COLORREF couleur;
};

// Each channel becomes 255 minus itself (serial, in place); `colonne`, when
// given, hears of each column (its index and the width) before it is done.
void Obtenir_le_negatif(TBitmap* image,
                        const std::function<void(std::int32_t colonne, std::int32_t largeur)>& colonne = {});

// ---- print-resolution adjustment ------------------------------------------------------------

// A new w x h picture whose pixel (i, j) is the source pixel
// (round(i / kx), round(j / ky)), kx = w / W and ky = h / H (white beyond
// the source); nil when either size is empty. Row bands. `coeurs`
// receives the cores used.
std::unique_ptr<TBitmap> Ajuster_la_taille(TBitmap* image, std::int32_t w, std::int32_t h, std::int32_t& coeurs);

class TThread_Calcul_Ajustement_de_la_resolution : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
};

// ---- proportional resolution ------------------------------------------------------------------

// What the proportional resampling needs, worked out from the resize
// dialog's values for a source of SW x SH (Calculer).
struct TRedimensionnement {
  std::int32_t methode = 0;       // 0 percentage, 1 width, 2 height, 3 both typed
  double proportion = 1;          // p (method 3: tw / th, as the dialog keeps it)
  std::int32_t SW = 0, SH = 0;    // source size
  std::int32_t tw = 1, th = 1;    // target width and height (methods 1..3), at least 1
  std::int32_t W = 0, H = 0;      // destination size
  std::int32_t variation = 1;     // v: the averaging block reaches offsets 0..v
  bool plus_proche = false;       // one source pixel instead of the block mean

  // methode, pourcentage (1..100), typed tw and th, the exact switch.
  static TRedimensionnement Calculer(std::int32_t methode, std::int32_t pourcentage, std::int32_t tw, std::int32_t th,
                                     bool exact, bool plus_proche, std::int32_t SW, std::int32_t SH);
};

// The W x H picture; nil when the source is empty. Column bands; done
// serially, `colonne` hears of each destination column before it is made.
std::unique_ptr<TBitmap> Redimensionner(
    TBitmap* source, const TRedimensionnement& r, std::int32_t& coeurs,
    const std::function<void(std::int32_t colonne, std::int32_t largeur)>& colonne = {});

class TThread_redimentionner_une_image : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
};

