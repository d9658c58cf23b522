#pragma once
// What the bitmap exports of the drawing window ask of the images: the JPEG
// file of a rendered drawing, the nearest-pixel resampling of the PNG
// export, and the transparency mask of the PNG export, computed from two
// renders of the drawing (on pure blue and on pure green) in row bands on
// every processor.

#include <cstdint>  // int32_t
#include <functional>  // progress
#include <string>

#include "foundation/u_two_trans.h"      // TThread_appliquer_a_une_image
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "platform/codecs/picture.h"   // TProgressEvent
#include "platform/vcl/forward.h"      // TBitmap

// Writes the picture as a JPEG file (the encoder's default quality) with the
// progress handler; the name gets ".jpg" (extension rule of verifier_ext).
// The file is written beside its target and renamed over it: a failure
// leaves the previous file as it was and raises an error naming the file
// and the system's reason.
void Ecrire_le_jpeg_d_une_image(TBitmap* image, std::string& nom, const TProgressEvent& progression);

// The target's pixel (x, y) takes the source's pixel
// (round(x (Ws - 1) / (Wt - 1)), round(y (Hs - 1) / (Ht - 1))); a target one
// pixel wide or high takes the first column or row. The target keeps its
// size and becomes 24 bits per pixel.
void Reechantillonner_au_plus_proche(TBitmap* source, TBitmap* cible);
// The source column (or row) that target index i of n takes from a source of m.
std::int32_t Indice_source_au_plus_proche(std::int32_t i, std::int32_t n, std::int32_t m);

// The two renders the mask workers read, bound until the next PNG export.
extern TFastBitmap2 image_export_bleue;
extern TFastBitmap2 image_export_verte;

// One band of rows of the mask: 0 where the green render shows pure green
// and the blue render pure blue (the page shows through), white elsewhere.
class Thread_Export_PNG : public TThread_appliquer_a_une_image {
 public:
  Thread_Export_PNG(std::int32_t an_index, std::int32_t a_commencement, std::int32_t a_finissement);
  void Execute() override;
};

// The mask of the two renders (same size) as a new 24-bit bitmap, black
// where transparent and white where opaque. Computed inline when one
// processor is usable or `monocoeur` is set, else in row bands, one
// Thread_Export_PNG each. `progression` (may be empty) receives the columns
// done of the inline walk every 28 columns. `bandes` gets the bands used.
TBitmap* Calculer_le_masque_de_transparence(TBitmap* bleue, TBitmap* verte, bool monocoeur,
                                            const std::function<void(std::int32_t fait, std::int32_t total)>& progression,
                                            std::int32_t* bandes = nullptr);
