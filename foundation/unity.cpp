/*
 * Builds display texts by routing the grouping functions through one helper, which cuts a text
 * into UTF-8 characters and inserts separators counted from the right. Integers reach it by way of
 * their decimal text, and the decimal formatter uses it for the integer part before adding its own
 * truncated digits. The time estimate in turn relies on that formatter. Functions with a char
 * buffer build a string first and then copy it out with its terminating zero. No state is kept
 * between calls, so they can run in any order.
 */
#include "foundation/unity.h"

#include <cmath>    // std::isfinite, std::fabs
#include <cstdio>   // std::snprintf
#include <cstring>  // std::memcpy
#include <vector>   // characters of a text

#include "foundation/hls_rvb.h"      // RGB_to_CMYB
#include "foundation/pascal_math.h"  // pas_round, pas_trunc
#include "foundation/unity_p.h"
#include "foundation/wutil.h"        // Hexbyte, Hexlongint_24bits
#include "platform/system/clock.h"    // GetTickCount

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Splits a UTF-8 text into its characters.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // The empty test makes a stray continuation byte at the start open an entry of its own;
    // without it, back() would be called on an empty vector.
    if (out.empty() || !is_continuation(static_cast<unsigned char>(s[i]))) out.emplace_back();
    out.back() += s[i];
  }
  return out;
}

// `sep` between groups of three characters counted from the right; a leading
// minus sign stays in front of the first group.
std::string group(const std::string& text, const char* sep) {
  std::vector<std::string> ch = characters(text);
  std::string out;
  std::size_t start = 0;
  if (!ch.empty() && ch[0] == "-") {
    out = "-";
    start = 1;
  }
  const std::size_t n = ch.size() - start;
  for (std::size_t i = 0; i < n; ++i) {
    // n - i is the number of characters still to write. For -1234, n is 4 and the separator falls
    // at i = 1, where 3 remain, giving -1.234; i > 0 prevents a leading separator when n is a
    // multiple of 3.
    if (i > 0 && (n - i) % 3 == 0) out += sep;
    out += ch[start + i];
  }
  return out;
}

// Grouping works on the decimal text, so the smallest 64-bit value needs no negation.
std::string group_integer(std::int64_t v, const char* sep) { return group(std::to_string(v), sep); }

// No size is passed: the caller's buffer must hold the whole text plus its zero.
void write(char* buffer, const std::string& s) { std::memcpy(buffer, s.c_str(), s.size() + 1); }

// The rounded product must lie in 0..255 to survive the cast, so fraction is expected in 0..1.
std::uint8_t percent_byte(double fraction, double scale) {
  return static_cast<std::uint8_t>(pas_round(fraction * scale));
}

}  // namespace

std::string Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t valeur, bool blancs) {
  return group_integer(valeur, blancs ? " " : ".");
}

std::string avec_des_points(std::int64_t valeur) { return group_integer(valeur, "."); }

std::string avec_des_blancs(std::int64_t valeur) { return group_integer(valeur, " "); }

std::string Separer_par_des_points(std::int32_t valeur, char* buffer) {
  std::string s = Convertir_ce_numerique_en_string_separer_par_des_points(valeur, true);
  // A null buffer is accepted; the text is then just returned.
  if (buffer) write(buffer, s);
  return s;
}

std::string Convertir_ce_numerique_en_string_separer_par_des_virgules(std::int32_t valeur) {
  return group_integer(valeur, ",");
}

std::string Convertir_cette_string_separer_par_des_point(const std::string& texte) { return group(texte, "."); }

std::string Convertir_cette_string_en_string_num_separer_par_des_points(const std::string& texte) {
  std::size_t virgule = texte.find(',');
  if (virgule == std::string::npos) return texte;
  // The tail keeps its comma and whatever follows it, including further commas, ungrouped.
  return group(texte.substr(0, virgule), ".") + texte.substr(virgule);
}

std::string Convertir_ce_flottant_en_string(double valeur, std::int32_t n) {
  if (!std::isfinite(valeur)) return "0";
  if (valeur < 0) return "-" + Convertir_ce_flottant_en_string(-valeur, n);
  if (n < 0) n = 0;
  // With at most 15 digits, the scaled fraction stays below 10^15 and fits the 64-bit integer.
  if (n > 15) n = 15;
  const long double v = valeur;
  const std::int64_t entier = pas_trunc(v);
  if (entier == kPasIndefinite) return "0";
  const long double fraction = v - static_cast<long double>(entier);
  // This comes before the n == 0 case and ignores n: 2.995 gives 3 even with three decimals, while
  // 2.98 with none gives 2. A double that has a fraction is below 2^53, so entier + 1 cannot
  // overflow.
  if (1.0L - fraction < 0.01L) return group_integer(entier + 1, " ");
  if (n == 0) return group_integer(entier, " ");
  // The fraction is truncated, not rounded: 7.03125 with 2 decimals is 7,03.
  std::int64_t decimales = pas_trunc(fraction * static_cast<long double>(wutil::Power(10.0, n)));
  char buf[32];
  // Zero padding keeps the place value: for 7.03125 with 2 decimals, decimales is 3 and must be
  // written 03, or the result would read 7,3.
  std::snprintf(buf, sizeof buf, "%0*lld", static_cast<int>(n), static_cast<long long>(decimales));
  return group_integer(entier, " ") + "," + buf;
}

std::string Remplacer_les_virgules_par_des_points(const std::string& texte) {
  std::string s = texte;
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  return s;
}

std::string Remplacer_les_zero_points_par_des_points_sans_zero(const std::string& texte) {
  // Only a lone zero before the point goes; 1.000 or 10.5 must stay numbers.
  if (texte.rfind("0.", 0) == 0) return texte.substr(1);
  // rfind from position 0 can match just at the start, so it serves as a prefix test. For -0.5,
  // substr(2) leaves .5 and the sign is put back.
  if (texte.rfind("-0.", 0) == 0) return "-" + texte.substr(2);
  return texte;
}

std::string Reduire_le_nombre_de_caractere(const std::string& texte, std::int32_t n) {
  std::vector<std::string> ch = characters(texte);
  // Widened to 64 bits so that adding 2 cannot overflow. With n = 3, abcdefgh keeps 5 characters,
  // defgh; n of -2 or less gives an empty text.
  const std::int64_t keep = std::int64_t(n) + 2;
  if (keep <= 0) return std::string();
  if (keep >= static_cast<std::int64_t>(ch.size())) return texte;
  std::string out;
  for (std::size_t i = ch.size() - static_cast<std::size_t>(keep); i < ch.size(); ++i) out += ch[i];
  return out;
}

std::string Suppr_the_guillemet(const std::string& texte) {
  std::string s;
  for (char c : texte) {
    // Comparing bytes is enough, since an ASCII quote never occurs inside a multi-byte UTF-8
    // character.
    if (c != '"') s += c;
  }
  return s;
}

void Convertir_cette_couleur_en_cmjn_ascii(COLORREF couleur, char* buffer) {
  double c, m, y, k;
  RGB_to_CMYB(couleur, c, m, y, k);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%dC %dM %dJ %dN", percent_byte(c, 100), percent_byte(m, 100),
                percent_byte(y, 100), percent_byte(k, 100));
  write(buffer, buf);
}

void Convertir_cette_couleur_en_cmjn_Hexa(COLORREF couleur, char* buffer) {
  double c, m, y, k;
  RGB_to_CMYB(couleur, c, m, y, k);
  write(buffer, Hexbyte(percent_byte(c, 255)) + Hexbyte(percent_byte(m, 255)) + Hexbyte(percent_byte(y, 255)) +
                    Hexbyte(percent_byte(k, 255)));
}

void local_TcolorRef_to_text_html(COLORREF couleur, char* buffer, bool blanc, bool diese) {
  write(buffer, (diese ? "#" : "") + Hexlongint_24bits(couleur) + (blanc ? " " : ""));
}

void DLL_TcolorRef_to_text_html(COLORREF couleur, char* buffer, bool blanc, bool diese) {
  local_TcolorRef_to_text_html(couleur, buffer, blanc, diese);
}

std::string Obtenir_un_temps_en_minutes_secondes_et_millisecondes(std::int64_t millisecondes) {
  if (millisecondes < 0) millisecondes = 0;
  const std::int64_t minutes = millisecondes / 60000;
  // Minutes are not reduced to hours: 3600000 gives 60 Minutes 0 Seconde 0 ms.
  const std::int64_t secondes = millisecondes / 1000 % 60;
  const std::int64_t ms = millisecondes % 1000;
  std::string s;
  if (minutes >= 1) s = std::to_string(minutes) + (minutes == 1 ? " Minute " : " Minutes ");
  s += std::to_string(secondes) + (secondes <= 1 ? " Seconde " : " Secondes ");
  s += std::to_string(ms) + " ms";
  return s;
}

std::string unity_detail::temps_estime_a(std::int64_t fait, std::int64_t total, std::int64_t debut,
                                         std::int64_t maintenant, bool prefixe) {
  // Without progress there is no rate to extrapolate, and the division below would be by zero.
  if (fait == 0) return std::string();
  const double ecoule = static_cast<double>(maintenant - debut) / 1000.0;
  // Assumes a constant pace: 25 of 100 done in 12.5 s gives 100 * 12.5 / 25 = 50 s for the whole
  // job, not the time left.
  const double estime = static_cast<double>(total) * ecoule / static_cast<double>(fait);
  std::string s = Convertir_ce_flottant_en_string(ecoule, 2) + "/" + Convertir_ce_flottant_en_string(estime, 2) +
                  " secondes";
  return prefixe ? " Temps estimé = " + s : s;
}

std::string Obtenir_Temps_estimer(std::int64_t fait, std::int64_t total, std::int64_t debut, bool prefixe) {
  // debut must be a reading of this same millisecond counter, or the difference means nothing.
  return unity_detail::temps_estime_a(fait, total, debut, static_cast<std::int64_t>(::GetTickCount()), prefixe);
}
