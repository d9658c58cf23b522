// The Gaussian blur along rows, inline or on row bands.
#include "bitmap/flou_gaussien.h"

#include <algorithm>  // clamp
#include <cmath>      // exp
#include <vector>

#include "bitmap/forme_bitmap_effets.h"  // Dispatcher_les_colonnes
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/u_fast_bitmap.h"
#include "framework/help_pages.h"        // Show_horloge_curseur
#include "platform/vcl/forms.h"          // Screen, crHourGlass
#include "platform/vcl/graphics.h"
#include "platform/win/win.h"             // Sleep       // TBitmap
#include "foundation/trec_pref.h"             // "Utilisation monocoeur"

// Blurs a 24-bit bitmap in place along its rows with a normalised bell curve of weights.
// Appliquer_flou_gaussien builds the kernel once, collects the row starts, then runs BlurRow on
// each row itself or shares the rows among TBlur_an_image workers. The kernel is only read after
// it is built; each worker has its own scratch row. A radius below 1, or not a number, counts as
// 1.
void MakeGaussianKernel(TKernel& k, double radius, std::int32_t maximum, std::int32_t granularity) {
  if (!(radius >= 1)) radius = 1;
  double somme = 0;
  for (std::int32_t j = -100; j <= 100; ++j) {
    k.Weights[j + 100] = float(std::exp(-(j / radius) * (j / radius) / 2));
    somme += k.Weights[j + 100];
  }
  for (float& w : k.Weights) w = float(w / somme);
  // The outer weights are dropped in pairs until their sum reaches delta, as they hardly alter a
  // byte. For maximum 255 and granularity 1, delta is 1/510, about 0.002; radius 8 then ends with
  // Size 24, thus 49 weights.
  const double delta = double(granularity) / (2.0 * maximum);
  double total = 0;
  k.Size = 100;
  while (total < delta && k.Size > 1) {
    total += 2 * k.Weights[k.Size + 100];
    --k.Size;
  }
  // The remaining weights are brought back to a sum of 1; otherwise the trimming would darken the
  // picture a little at each pass.
  somme = 0;
  for (std::int32_t j = -k.Size; j <= k.Size; ++j) somme += k.Weights[j + 100];
  for (std::int32_t j = -k.Size; j <= k.Size; ++j) k.Weights[j + 100] = float(k.Weights[j + 100] / somme);
}

std::int32_t TrimInt(std::int32_t lower, std::int32_t upper, std::int32_t value) {
  return std::clamp(value, lower, upper);
}

// Rounds first and clamps in 64 bits before narrowing, so a sum slightly above 255 gives 255 and
// does not wrap to 0.
std::int32_t TrimReal(std::int32_t lower, std::int32_t upper, double value) {
  return std::int32_t(std::clamp<std::int64_t>(pas_round(value), lower, upper));
}

// Results go to travail, at least 3 * w bytes, because the following pixels still need the
// unblurred neighbours. Past either end the edge pixel is repeated: at i = 0, j = 5 reads pixel 0.
void BlurRow(std::uint8_t* row, std::int32_t w, const TKernel& k, std::uint8_t* travail) {
  for (std::int32_t i = 0; i < w; ++i) {
    float s[3] = {0, 0, 0};
    for (std::int32_t j = -k.Size; j <= k.Size; ++j) {
      const std::uint8_t* p = row + 3 * TrimInt(0, w - 1, i - j);
      const float poids = k.Weights[j + 100];
      s[0] += poids * p[0];
      s[1] += poids * p[1];
      s[2] += poids * p[2];
    }
    for (int c = 0; c < 3; ++c) travail[3 * i + c] = std::uint8_t(TrimReal(0, 255, s[c]));
  }
  std::copy(travail, travail + 3 * std::size_t(w), row);
}

TBlur_an_image::TBlur_an_image(std::int32_t i, std::int32_t first, std::int32_t last, std::uint8_t* const* rows,
                               const TKernel& k, std::int32_t width)
    : TThread_appliquer_a_une_image(i, first, last), theRows(rows), K(k), theBitmap_Width(width) {}

void TBlur_an_image::Execute() {
  const std::int32_t w = theBitmap_Width;
  std::vector<std::uint8_t> travail(3 * std::size_t(std::max(w, 1)));
  // Both ends of the band are included.
  for (std::int32_t y = commencement; y <= finissement; ++y) {
    BlurRow(theRows[y], w, K, travail.data());
    if ((y - commencement) % 100 == 99) Sleep(1);
  }
  Sleep(1);
}

void Appliquer_flou_gaussien(bool attente, std::int32_t passe, std::int32_t nombre, TBitmap* bitmap,
                             std::int32_t rayon, std::int32_t& coeurs) {
  // Set before the early returns, so the caller reads 1 even when nothing is blurred.
  coeurs = 1;
  if (nombre != 0 && nombre != 1) Affiche_une_ligne_de_progression(passe * 100 / nombre, false, 0, 0, 0);
  if (bitmap == nullptr) return;
  TFastBitmap2 image;
  image.Copy(bitmap);
  if (image.Scan0 == nullptr) return;
  const bool curseur = attente && Screen;
  const TCursor avant = curseur ? Screen->Cursor() : crDefault;
  if (curseur) Screen->SetCursor(crHourGlass);
  TKernel k;
  MakeGaussianKernel(k, rayon, 255, 1);
  const std::int32_t w = image.W, h = image.H;
  // The start of every row, collected once.
  std::vector<std::uint8_t*> lignes(static_cast<std::size_t>(h));
  // The offset is computed in ptrdiff_t, not in 32-bit integers.
  for (std::int32_t y = 0; y < h; ++y) lignes[std::size_t(y)] = image.Scan0 + std::ptrdiff_t(y) * image.MLS;
  const std::int32_t n = Get_Cpu_Count();
  if (n <= 1 || trec_pref.bool_check_utilisation_monocoeur != 0) {
    std::vector<std::uint8_t> travail(3 * std::size_t(w));
    for (std::int32_t y = 0; y < h; ++y) {
      BlurRow(lignes[std::size_t(y)], w, k, travail.data());
      // The inner progress is shown only for a single pass; a series reports by pass above. With h
      // = 201, row 100 gives 25.
      if (nombre == 1 && h > 1 && y % 100 == 0) {
        const std::int32_t p = std::int32_t(pas_round(50.0 * y / (h - 1)));
        Show_horloge_curseur(p);
        Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
      }
    }
  } else {
    // The workers hold a pointer into lignes without owning it, so this vector must outlive the
    // last of them.
    coeurs = Dispatcher_les_colonnes(h, n, true, Attente::seulement, nullptr,
                                     [&](std::int32_t i, std::int32_t a, std::int32_t b) {
                                       new TBlur_an_image(i, a, b, lignes.data(), k, w);
                                     });
  }
  if (curseur) Screen->SetCursor(avant);
}
