#include "foundation/relation.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"
#include "foundation/uregedit.h"  // RegGetPrivateProfileInt

double coefficient_calibrer = 1.0;
std::int32_t taille_marque = 4;
std::int32_t decalage_marque = 5;
std::int32_t demi_repere = 5;
std::int32_t taille_repere = 8;
bool point_controle_couleur = true;

std::int32_t log_pouce_to_10mm(double twips) {
  return static_cast<std::int32_t>(pas_round(twips * kTenthsMmPerTwip));
}

double log_pouce_to_10mm_real(double twips) { return static_cast<double>(twips * kTenthsMmPerTwip); }

double log_pouce_to_cm(double twips) { return static_cast<double>(twips * kTenthsMmPerTwip / 100.0L); }

std::int32_t _10mm_to_log_pouce(double dixiemes) {
  return static_cast<std::int32_t>(pas_round(dixiemes / kTenthsMmPerTwip));
}

void pt_10mm_to_log_pouce(TPoint* p) {
  if (p == nullptr) return;
  p->x = _10mm_to_log_pouce(p->x);
  p->y = _10mm_to_log_pouce(p->y);
}

void pt_log_pouce_to_10mm(TPoint* p) {
  if (p == nullptr) return;
  p->x = log_pouce_to_10mm(p->x);
  p->y = log_pouce_to_10mm(p->y);
}

std::int32_t converti_taille_fonte(std::int32_t n) {
  // n/4 + 0.5 is a half exactly when n is a multiple of 4, so the rounding of
  // halves to even shapes the table: 8 gives 10, 16 gives 20.
  std::int64_t r = n + pas_round(n / 4.0L + 0.5L);
  static constexpr std::int32_t kThresholds[] = {18, 36, 42, 64, 72, 88, 96, 104, 120};
  for (std::int32_t t : kThresholds) {
    if (n >= t) ++r;
  }
  if (n == 4) --r;
  return static_cast<std::int32_t>(r);
}

void relation_initialization() {
  taille_marque = 4;
  decalage_marque = 5;
  demi_repere = 5;
  taille_repere = 8;
  point_controle_couleur = true;
  coefficient_calibrer = 1.0;
  try {
    coefficient_calibrer = RegGetPrivateProfileInt("Zizire N°15", "Calibrer", 1000) / 1000.0;
  } catch (...) {
    // A settings store that cannot be read leaves the screen uncalibrated;
    // start-up goes on.
    Signaler_l_echec("La calibration de l'écran n'a pas pu être lue dans les réglages");
  }
}
