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

void MakeGaussianKernel(TKernel& k, double radius, std::int32_t maximum, std::int32_t granularity) {
  if (!(radius >= 1)) radius = 1;
  double somme = 0;
  for (std::int32_t j = -100; j <= 100; ++j) {
    k.Weights[j + 100] = float(std::exp(-(j / radius) * (j / radius) / 2));
    somme += k.Weights[j + 100];
  }
  for (float& w : k.Weights) w = float(w / somme);
  const double delta = double(granularity) / (2.0 * maximum);
  double total = 0;
  k.Size = 100;
  while (total < delta && k.Size > 1) {
    total += 2 * k.Weights[k.Size + 100];
    --k.Size;
  }
  somme = 0;
  for (std::int32_t j = -k.Size; j <= k.Size; ++j) somme += k.Weights[j + 100];
  for (std::int32_t j = -k.Size; j <= k.Size; ++j) k.Weights[j + 100] = float(k.Weights[j + 100] / somme);
}

void BlurRow(std::uint8_t* row, std::int32_t w, const TKernel& k, std::uint8_t* travail) {
  for (std::int32_t i = 0; i < w; ++i) {
    float s[3] = {0, 0, 0};
    for (std::int32_t j = -k.Size; j <= k.Size; ++j) {
      const std::uint8_t* p = row + 3 * std::clamp(i - j, 0, w - 1);
      const float poids = k.Weights[j + 100];
      s[0] += poids * p[0];
      s[1] += poids * p[1];
      s[2] += poids * p[2];
    }
    for (int c = 0; c < 3; ++c) travail[3 * i + c] = std::uint8_t(std::clamp<std::int64_t>(pas_round(s[c]), 0, 255));
  }
  std::copy(travail, travail + 3 * std::size_t(w), row);
}

TBlur_an_image::TBlur_an_image(std::int32_t i, std::int32_t first, std::int32_t last, const TKernel& k)
    : TThread_appliquer_a_une_image(i, first, last), K(k) {}

void TBlur_an_image::Execute() {
  const std::int32_t w = image_travail_1.W;
  std::vector<std::uint8_t> travail(3 * std::size_t(std::max(w, 1)));
  for (std::int32_t y = commencement; y <= finissement; ++y) {
    BlurRow(image_travail_1.Scan0 + y * image_travail_1.MLS, w, K, travail.data());
    if ((y - commencement) % 100 == 99) Sleep(1);
  }
  Sleep(1);
}

void Appliquer_flou_gaussien(bool attente, std::int32_t passe, std::int32_t nombre, TBitmap* bitmap,
                             std::int32_t rayon, std::int32_t& coeurs) {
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
  const std::int32_t n = Get_Cpu_Count();
  if (n <= 1 || trec_pref.bool_check_utilisation_monocoeur != 0) {
    std::vector<std::uint8_t> travail(3 * std::size_t(w));
    for (std::int32_t y = 0; y < h; ++y) {
      BlurRow(image.Scan0 + y * image.MLS, w, k, travail.data());
      if (nombre == 1 && h > 1 && y % 100 == 0) {
        const std::int32_t p = std::int32_t(pas_round(50.0 * y / (h - 1)));
        Show_horloge_curseur(p);
        Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
      }
    }
  } else {
    image_travail_1 = image;
    coeurs = Dispatcher_les_colonnes(h, n, true, Attente::seulement, nullptr,
                                     [&k](std::int32_t i, std::int32_t a, std::int32_t b) { new TBlur_an_image(i, a, b, k); });
    image_travail_1 = TFastBitmap2{};
  }
  if (curseur) Screen->SetCursor(avant);
}
