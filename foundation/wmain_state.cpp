/*
 * Defines the process-wide switches with their values before start-up, and the random generator.
 * The generator's whole state is one atomic 32-bit word: Randomize replaces it, and both forms of
 * Random advance it through suivant and scale the result.
 */
#include "foundation/wmain_state.h"

#include <chrono>  // the generator's seed

HWND Splash_window_handle = nullptr;

bool interface_sombre = false;
bool duree_des_operations = false;
COLORREF couleur_survolee = 0;
bool libelles_en_majuscules = false;
// A reference, not a copy: writing either name changes the same switch.
bool& video_inverse = interface_sombre;
std::int32_t largeur_page_partagee = 0;
std::int32_t hauteur_page_partagee = 0;
bool actualiser_les_dialogues = false;
bool fenetres_enfants_creees = false;
bool page_d_accueil_affichee = false;
bool interface_prete = false;

// The state starts at 0, so draws made before Randomize repeat in every run.
TGenerateur_aleatoire generateur_aleatoire;

TTime_line* Time_line_instance = nullptr;
TObjectList* Time_line_stops = nullptr;

// ---- the random generator ------------------------------------------------------------

// A 32-bit linear congruential sequence (the multiplier and increment of the
// class library's own generator): cheap enough for per-pixel draws.
std::uint32_t TGenerateur_aleatoire::suivant() {
  std::uint32_t ancien = etat_.load(std::memory_order_relaxed);
  std::uint32_t nouveau;
  // A failed exchange reloads ancien, so the step is recomputed and no two threads take the same
  // one. The product wraps modulo 2^32.
  do {
    nouveau = ancien * 134775813u + 1u;
  } while (!etat_.compare_exchange_weak(ancien, nouveau, std::memory_order_relaxed));
  return nouveau;
}

void TGenerateur_aleatoire::Randomize() {
  const auto t = std::chrono::steady_clock::now().time_since_epoch().count() ^
                 std::chrono::system_clock::now().time_since_epoch().count();
  Randomize(static_cast<std::uint32_t>(t) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(t) >> 32));
}

void TGenerateur_aleatoire::Randomize(std::uint32_t graine) { etat_.store(graine, std::memory_order_relaxed); }

std::int32_t TGenerateur_aleatoire::Random(std::int32_t etendue) {
  // Returns without advancing the sequence.
  if (etendue <= 0) return 0;
  // The high bits of the product: uniform over [0, etendue).
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(suivant()) * static_cast<std::uint32_t>(etendue)) >>
                                   32);
}

// Dividing by 2^32 keeps the result below 1.
double TGenerateur_aleatoire::Random() { return static_cast<double>(suivant()) / 4294967296.0; }
