#pragma once
// The Gaussian blur of a picture along its rows, on band workers of rows:
// the image effects and the blur-sequence dialog run it.

#include <cstdint>  // int32_t, uint8_t

#include "foundation/u_two_trans.h"  // TThread_appliquer_a_une_image

class TBitmap;

// Weights -100..100 at index 100 + j; only -Size..Size are used.
struct TKernel {
  std::int32_t Size = 1;
  float Weights[201] = {};
};

// exp(-(j / radius)^2 / 2), normalised, then trimmed so that the tails left
// out weigh less than granularity / (2 maximum); normalised again. A radius
// below 1 is taken as 1.
void MakeGaussianKernel(TKernel& k, double radius, std::int32_t maximum, std::int32_t granularity);
// `value` held to lower..upper.
std::int32_t TrimInt(std::int32_t lower, std::int32_t upper, std::int32_t value);
// `value` held to lower..upper and rounded (halves to even).
std::int32_t TrimReal(std::int32_t lower, std::int32_t upper, double value);
// Blurs one row of w 24-bit pixels in place (edge pixels repeat); `travail`
// holds 3 w bytes.
void BlurRow(std::uint8_t* row, std::int32_t w, const TKernel& k, std::uint8_t* travail);

// Blurs rows first..last of a picture through its row table (the start of
// every row, collected once by the caller and shared, not owned), with its
// own copy of the kernel and a work buffer of its own.
class TBlur_an_image : public TThread_appliquer_a_une_image {
 public:
  TBlur_an_image(std::int32_t i, std::int32_t first, std::int32_t last, std::uint8_t* const* rows, const TKernel& k,
                 std::int32_t width);

  std::uint8_t* const* theRows = nullptr;
  TKernel K;
  std::int32_t theBitmap_Width = 0;

 protected:
  void Execute() override;
};

// Blurs `bitmap` in place (made 24 bits) with a kernel of that radius;
// `coeurs` receives the bands used (1 inline). With `attente` the wait
// cursor shows; when `nombre` is neither 0 nor 1 the progress line first
// shows passe * 100 div nombre.
void Appliquer_flou_gaussien(bool attente, std::int32_t passe, std::int32_t nombre, TBitmap* bitmap,
                             std::int32_t rayon, std::int32_t& coeurs);
