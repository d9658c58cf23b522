/*
 * Holds the reader's shared switches and the current line, with two helpers that examine that line
 * without changing it. The caller must put a line in ligne_courante first; usually line_contain
 * recognises its key and extract_integer then takes its value.
 */
#include "io/imporato_services.h"

#include <cctype>  // tolower, isdigit

bool noir_et_blanc = false;
bool lecture_ato_en_cours = false;
bool lecture_d_un_dessin = false;
COLORREF couleur_de_bordure_lue = 0xFFFFFF;
std::string ligne_courante;

bool line_contain(const std::string& key) {
  if (ligne_courante.size() < key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ligne_courante[i])) != std::tolower(static_cast<unsigned char>(key[i])))
      return false;
  return true;
}

std::int32_t extract_integer() {
  constexpr std::int32_t kNone = -2147483646;
  const std::size_t eq = ligne_courante.find('=');
  if (eq == std::string::npos) return kNone;
  std::string digits;
  // Other characters are dropped, not treated as an end: "=1 234" gives 1234 and "=1.5" gives 15.
  for (std::size_t i = eq + 1; i < ligne_courante.size(); ++i) {
    const char c = ligne_courante[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') digits += c;
  }
  // Only an optional leading minus and at least one digit convert; anything
  // else ("--5", "5-", "") is not a number.
  std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  // Ten digits at most, so stoll cannot overflow.
  if (digits.size() == start || digits.size() - start > 10) return kNone;
  for (std::size_t i = start; i < digits.size(); ++i)
    if (digits[i] == '-') return kNone;
  const long long v = std::stoll(digits);
  if (v < INT32_MIN || v > INT32_MAX) return kNone;
  return std::int32_t(v);
}
