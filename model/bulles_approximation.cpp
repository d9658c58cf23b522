/*
 * Holds the bubble settings as globals and carries them to and from the settings store. Reading
 * and writing go through the same section and key names, so a value written is found again by the
 * next read.
 */
#include "model/bulles_approximation.h"

#include "foundation/uregedit.h"  // RegGetPrivateProfileInt, RegWritePrivateProfileInt

bool bulle_barycentre_selon_l_aire = false;
bool bulle_jonctions_par_segment = false;
std::int32_t nombre_d_etapes_des_bulles = 8;

namespace {
constexpr const char* kSection_bulles = "&";
constexpr const char* kSection_page = "Configurer Page";
constexpr const char* kCle_barycentre = "Barycentre Centrer selon l'aire";
constexpr const char* kCle_jonctions = "Afficher les jonctions pour chaque segment";
constexpr const char* kCle_etapes = "Nombre d'étapes des bulles";
}  // namespace

// Overwrites all three globals. The defaults passed for missing keys repeat the initial values
// above, so the two must change together.
void Lire_les_reglages_des_bulles() {
  bulle_barycentre_selon_l_aire = RegGetPrivateProfileInt(kSection_bulles, kCle_barycentre, 0) != 0;
  bulle_jonctions_par_segment = RegGetPrivateProfileInt(kSection_bulles, kCle_jonctions, 0) != 0;
  // A step below 1 would sample nothing (and divide by zero): it is read as 1.
  const std::int32_t n = RegGetPrivateProfileInt(kSection_page, kCle_etapes, 8);
  // A stored 0 or -3 becomes 1, while larger values pass unchanged, not only 8 and 4.
  nombre_d_etapes_des_bulles = n < 1 ? 1 : n;
}

void Ecrire_les_reglages_des_bulles() {
  RegWritePrivateProfileInt(kSection_bulles, kCle_barycentre, bulle_barycentre_selon_l_aire ? 1 : 0);
  RegWritePrivateProfileInt(kSection_bulles, kCle_jonctions, bulle_jonctions_par_segment ? 1 : 0);
  RegWritePrivateProfileInt(kSection_page, kCle_etapes, nombre_d_etapes_des_bulles);
}
