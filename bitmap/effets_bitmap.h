#pragma once
// Distortions, neighbourhood filters, generated images and the painting
// workers of the bitmap shape, and the band workers that other windows start
// on the shared work images. As for the colour effects, each effect's
// per-pixel computation is one function that the main thread and every band
// worker call, so the band count never changes a pixel
// (docs/bitmap_effects.md).
//
// Index
//   1. spherise and sphere deformation
//   2. neighbourhood filters and the ray tracer
//   3. painting workers

#include <cstdint>  // int32_t, uint8_t, uint32_t

#include "bitmap/forme_bitmap_effets.h"  // TEST_Estomper
#include "foundation/u_two_trans.h"   // TThread_appliquer_a_une_image, image_travail_*
#include "model/tool_defaults.h"  // Trec_sphere
#include "platform/base/types.h"  // COLORREF, TRect, TPoint

class sphere;
class tcol_dessin_main;

// ---- 1. spherise and sphere deformation ------------------------------------------------

// The spherise of kind 0..4 of an image w x h: `source` true when the pixel
// (x, y) reads (forward: writes, kind 0) the point (sx, sy); false when the
// computation has no point (a NaN from a degenerate size). One rule for the
// main thread and the bands.
bool Point_spherise(std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                    std::int32_t& sx, std::int32_t& sy);

// Runs the spherise of `kind` on columns first..last from `source` into
// `destination` (kind 0: the source columns whose points land in
// first..last, in the inline order, so every band count gives one image).
void Spheriser_les_colonnes(std::uint8_t kind, const TFastBitmap2& source, TFastBitmap2& destination,
                            std::int32_t first, std::int32_t last);

// Reads image_travail_2, writes image_travail_1.
class TSpheriser : public TThread_appliquer_a_une_image {
 public:
  TSpheriser(std::int32_t i, std::int32_t first, std::int32_t last, std::uint8_t kind);
  std::uint8_t un_switch_case_effet;

 protected:
  void Execute() override;
};

// What the sphere deformation needs of the shape, the sphere and the
// settings, computed once.
struct TCalcul_sphere {
  Trec_sphere mode;
  std::int64_t left = 0, top = 0, wd = 1, hd = 1;  // the shape's frame, twips
  std::int32_t W = 0, H = 0;                       // the image
  double cx = 0, cy = 0, r = 0;                    // the sphere, twips
  double o = 0, v = 0;                             // pixels per twip
  std::int32_t Cx = 0, Cy = 0;
  double Rp = 0;
  COLORREF plume = 0;  // the pen colour of "Masquer"
  TCalcul_sphere(const Trec_sphere& m, const TRect& cadre, std::int32_t w, std::int32_t h, double centre_x,
                 double centre_y, double rayon, COLORREF pen);
  // The new colour of (x, y) read from `source`; false: unchanged.
  bool couleur(const TFastBitmap2& source, std::int32_t x, std::int32_t y, COLORREF& sortie) const;
};

// Reads image_travail_1 (the copy), writes image_travail_2 (the shape's
// image), its own columns only.
class Thread_Spherisation : public TThread_appliquer_a_une_image {
 public:
  Thread_Spherisation(std::int32_t i, std::int32_t first, std::int32_t last, sphere* def, std::int32_t la_largeur,
                      std::int32_t la_hauteur, const TRect& rect);
  sphere* def;
  std::int32_t la_largeur, la_hauteur;
  TRect rect;

 protected:
  void Execute() override;
};

// ---- 2. neighbourhood filters and the ray tracer -----------------------------------------

// The per-channel integer mean of the (2r + 1)^2 pixels around (x, y),
// white outside; false for an empty box (r < 0).
bool Moyenne_de_la_boite(const TFastBitmap2& source, std::int32_t x, std::int32_t y, std::int32_t r,
                         COLORREF& sortie);

// The 3 x 3 or 5 x 5 weighting of one pixel: weights of the 5 x 5 matrix in
// row order (centre at 12), half size d, divisor dv (0: the sum is kept),
// neighbours outside replaced by the centre. With gris, the mean of the
// three channels; each clamped to 0..255; with neg, complemented.
COLORREF Convolution_du_pixel(const TFastBitmap2& source, std::int32_t x, std::int32_t y,
                              const std::int32_t* matrice, std::int32_t d, std::int32_t dv, bool gris, bool neg);
extern const std::int32_t noyau_egyptien[25];
extern const std::int32_t noyau_egyptien_deux[25];

// Rows first..last of image_travail_1 from image_travail_2 by the matrix:
// the workers' body, and the whole picture's on one processor.
void Convoluer_les_lignes(std::int32_t first, std::int32_t last, const std::int32_t* matrice, std::int32_t d,
                          std::int32_t dv, bool gris, bool neg);

// Row workers from image_travail_2 into image_travail_1.
class Thread_Effet_Matricielle : public TThread_appliquer_a_une_image {
 public:
  Thread_Effet_Matricielle(std::int32_t i, std::int32_t first, std::int32_t last, const std::int32_t* matrice,
                           std::int32_t d, std::int32_t dv, bool chkgris, bool chkneg);
  const std::int32_t* pointer_matrice;
  std::int32_t d, dv;
  bool chkgris, chkneg;

 protected:
  void Execute() override;
};

class Thread_Effet_Egyptien : public Thread_Effet_Matricielle {
 public:
  Thread_Effet_Egyptien(std::int32_t i, std::int32_t first, std::int32_t last);
};

class Thread_Effet_Egyptien_deux : public Thread_Effet_Matricielle {
 public:
  Thread_Effet_Egyptien_deux(std::int32_t i, std::int32_t first, std::int32_t last);
};

// The rectangle the ray tracer maps image_travail_2 onto (twips).
extern TRect rectangle_de_la_scene;

// The traced colour of the document point (X, Y) over the selection of
// `calque`; false when no selected shape is hit. `hits` is the caller's
// list, emptied first.
class metalist;
bool Couleur_du_rayon(tcol_dessin_main* calque, std::int32_t X, std::int32_t Y, metalist* hits, COLORREF& sortie);

// Columns first..last of image_travail_2 traced over the selection of
// `calque` (the pixels no selected shape hits are left as they are); the
// progress in `slot` when there is one. The workers' body, and the whole
// picture's on one processor.
void Tracer_les_colonnes(std::int32_t first, std::int32_t last, tcol_dessin_main* calque, ProgressSlot* slot);

// Columns of image_travail_2, each worker with its own hit list.
class Thread_Ray_Trace : public TThread_appliquer_a_une_image {
 public:
  Thread_Ray_Trace(std::int32_t i, std::int32_t first, std::int32_t last, tcol_dessin_main* un_Calque_actif);
  tcol_dessin_main* un_Calque_actif;

 protected:
  void Execute() override;
};

// ---- 3. painting workers ------------------------------------------------------------------

// Every pixel of its columns of image_travail_2 takes the pen colour.
class TEffacer_l_image : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override;
};

// Disc workers: the band indexes the horizontal offset dx from the centre.
class Thread_gradian : public TThread_appliquer_a_une_image {
 public:
  Thread_gradian(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t un_rayon, TPoint centre);
  std::int32_t rayon;
  TPoint calculted_point;

 protected:
  void Execute() override;
};

class Thread_Aerographe : public TThread_appliquer_a_une_image {
 public:
  Thread_Aerographe(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t un_rayon, TPoint centre,
                    std::uint32_t une_couleur);
  std::int32_t rayon;
  TPoint calculted_point;
  std::uint32_t couleur;

 protected:
  void Execute() override;
  // The new colour of a pixel of the disc at squared distance q.
  virtual COLORREF combiner(COLORREF v, std::int64_t q) const;
  COLORREF fond_;  // the fill colour when the dispatch started
};

// The disc combined with the fill colour, channel by channel.
enum class Operation_disque { addition, soustraction, multiplication, division };
COLORREF Combiner_avec_le_fond(COLORREF v, COLORREF f, Operation_disque op);

#define ZIZIRE_DISQUE(Nom)                                                                   \
  class Nom : public Thread_Aerographe {                                                     \
   public:                                                                                   \
    Nom(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t un_rayon, TPoint centre); \
                                                                                             \
   protected:                                                                                \
    COLORREF combiner(COLORREF v, std::int64_t q) const override;                            \
  };
ZIZIRE_DISQUE(Thread_Additionner)
ZIZIRE_DISQUE(Thread_Soustraire)
ZIZIRE_DISQUE(Thread_Multiply)
ZIZIRE_DISQUE(Thread_Divise)
#undef ZIZIRE_DISQUE
