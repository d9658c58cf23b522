/*
 * Fills a rectangle item's fixed name buffer through a bounded copy that cuts a long text between
 * two characters.
 */
#include "panels/panel_records.h"

#include <cstring>  // strlen, memcpy


void Copier_un_nom_borne(char* dest, std::int32_t taille, const char* source) {
  if (dest == nullptr || taille <= 0) return;
  dest[0] = '\0';
  if (source == nullptr) return;
  std::size_t n = std::strlen(source);
  const std::size_t place = std::size_t(taille) - 1;
  // With taille 4 and "ab" plus a two-byte character, n becomes 3, source[3] is a continuation
  // byte, and n drops to 2.
  if (n > place) {
    n = place;
    // Never keep half of a character: step back over continuation bytes.
    while (n > 0 && (static_cast<unsigned char>(source[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(dest, source, n);
  dest[n] = '\0';
}

Ttextout_coord_str::Ttextout_coord_str(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                       const char* texte)
    : Trectangle(TRect{left, top, right, bottom}) {
  Copier_un_nom_borne(name, kTailleNomPanneau, texte);
}
