#include "foundation/ligne_courante.h"

#include "foundation/entier_borne.h"  // coordonnee_lue

#include <cerrno>
#include <cstring>   // memcpy
#include <cstdlib>    // strtod, strtoll
#include <stdexcept>  // invalid_argument

std::string ligne_courante;

namespace {

using ligne_courante_detail::majuscule;

// Only an optional leading minus and 1 to 10 digits; nullopt-like false
// otherwise. Ten digits stay far within 64 bits: the value is summed as
// the digits come (what strtoll gave for them).
bool entier_strict(std::string_view t, std::int64_t& v) {
  std::size_t start = (!t.empty() && t[0] == '-') ? 1 : 0;
  if (t.size() == start || t.size() - start > 10) return false;
  std::int64_t n = 0;
  for (std::size_t i = start; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    n = n * 10 + (t[i] - '0');
  }
  v = start ? -n : n;
  return v >= INT32_MIN && v <= INT32_MAX;
}

// A part of a colour or a point: blanks around it allowed, else a number.
// Seen in the line, not copied: a drawing has a colour or a point in every
// few lines.
std::int32_t partie_entiere(std::string_view t) {
  while (!t.empty() && (t.front() == ' ')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '}' || t.back() == ';')) t.remove_suffix(1);
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  std::int64_t v = 0;
  if (!entier_strict(t, v)) throw std::invalid_argument("nombre: " + std::string(t));
  return std::int32_t(v);
}

// What follows the first c of the current line, seen in it (empty without c).
std::string_view vue_apres(char c) {
  const std::size_t p = ligne_courante.find(c);
  return p == std::string::npos ? std::string_view() : std::string_view(ligne_courante).substr(p + 1);
}

// The same, copied.
std::string apres(char c) { return std::string(vue_apres(c)); }

}  // namespace

namespace {

// Eight bytes with "a" to "z" turned to upper case and every other byte as
// it was (those from 0x80 too): a byte is a lower-case letter when its low
// seven bits reach 0x61 but not 0x7B and its high bit is clear.
inline std::uint64_t majuscules(std::uint64_t v) {
  const std::uint64_t sept = v & 0x7F7F7F7F7F7F7F7Full;
  const std::uint64_t des_a = sept + 0x1F1F1F1F1F1F1F1Full;  // high bit from 0x61
  const std::uint64_t apres_z = sept + 0x0505050505050505ull;  // high bit from 0x7B
  const std::uint64_t minuscules = des_a & ~apres_z & ~v & 0x8080808080808080ull;
  return v - (minuscules >> 2);
}

}  // namespace

bool ligne_courante_detail::suite_de_la_cle(std::string_view key) {
  // line_contain has checked the lengths and the first letter. The readers
  // try many keys a line, and a field's whole name is compared: eight
  // letters at a time, the last eight (or four) of the key as one step
  // over letters already compared (the first one too, which is equal but
  // for its case) rather than one by one.
  const char* l = ligne_courante.data();
  const char* k = key.data();
  const std::size_t n = key.size();
  auto egaux = [&](std::size_t i, std::size_t octets) {
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, l + i, octets);
    std::memcpy(&b, k + i, octets);
    return a == b || majuscules(a) == majuscules(b);
  };
  if (n >= 8) {
    for (std::size_t i = 1; i + 8 < n; i += 8)
      if (!egaux(i, 8)) return false;
    return egaux(n - 8, 8);
  }
  if (n >= 4) return egaux(0, 4) && egaux(n - 4, 4);
  for (std::size_t i = 1; i < n; ++i)
    if (majuscule(l[i]) != majuscule(k[i])) return false;
  return true;
}

std::int32_t extract_integer() {
  // One pass over what follows the "=": the digits and minus signs taken
  // are what entier_strict would be given (at most 64 of them), read as
  // they come. A minus sign after the first sign taken, or an eleventh
  // digit, rules the value out, whatever comes after: the reader takes
  // such a field from every other line.
  const std::size_t eq = ligne_courante.find('=');
  if (eq == std::string::npos) return kPas_de_valeur;
  const char* c = ligne_courante.data() + eq + 1;
  const char* const end = ligne_courante.data() + ligne_courante.size();
  bool taken = false, minus = false;
  int digits = 0;
  std::int64_t n = 0;
  for (; c != end; ++c) {
    if (*c == '-') {
      if (taken) return kPas_de_valeur;
      taken = minus = true;
    } else if (*c >= '0' && *c <= '9') {
      if (++digits > 10) return kPas_de_valeur;
      taken = true;
      n = n * 10 + (*c - '0');
    }
  }
  if (digits == 0) return kPas_de_valeur;
  const std::int64_t v = minus ? -n : n;
  return v >= INT32_MIN && v <= INT32_MAX ? std::int32_t(v) : kPas_de_valeur;
}

std::int32_t extract_integer_32_bits() {
  const std::int32_t v = extract_integer();
  if (v != kPas_de_valeur) return v;
  const std::size_t eq = ligne_courante.find('=');
  if (eq == std::string::npos) return v;
  std::string digits;
  for (std::size_t i = eq + 1; i < ligne_courante.size() && digits.size() < 64; ++i)
    if (ligne_courante[i] >= '0' && ligne_courante[i] <= '9') digits += ligne_courante[i];
    else if (ligne_courante[i] == '-') return v;
  if (digits.empty() || digits.size() > 10) return v;
  const std::uint64_t u = std::strtoull(digits.c_str(), nullptr, 10);
  return u <= UINT32_MAX ? std::int32_t(std::uint32_t(u)) : v;
}

std::int32_t extract_coordinate() { return coordonnee_lue(extract_integer()); }

double decode_real() {
  const std::size_t eq = ligne_courante.find('=');
  if (eq == std::string::npos) return 0.0;
  std::string t;
  for (std::size_t i = eq + 1; i < ligne_courante.size() && t.size() < 255; ++i) {
    const char c = ligne_courante[i];
    if (c == ',') t += '.';
    else if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E') t += c;
  }
  if (t.empty()) return 0.0;
  char* fin = nullptr;
  errno = 0;
  const double v = std::strtod(t.c_str(), &fin);
  if (fin == nullptr || *fin != '\0' || errno == ERANGE) return 0.0;
  return v;
}

COLORREF extract_RGB() {
  if (ligne_courante.find('=') == std::string::npos) return 0;
  const std::string_view v = vue_apres('=');
  const std::size_t a = v.find(',');
  if (a == std::string_view::npos) return 0;
  const std::size_t b = v.find(',', a + 1);
  if (b == std::string_view::npos) return 0;
  const std::string_view r = v.substr(0, a), g = v.substr(a + 1, b - a - 1), bl = v.substr(b + 1);
  if (r.empty() || g.empty() || bl.empty()) return 0;
  const COLORREF rouge = COLORREF(partie_entiere(r) & 0xFF);
  const COLORREF vert = COLORREF(partie_entiere(g) & 0xFF);
  const COLORREF bleu = COLORREF(partie_entiere(bl) & 0xFF);
  return rouge | vert << 8 | bleu << 16;
}

COLORREF extract_RGB_ou_entier() {
  if (vue_apres('=').find(',') != std::string_view::npos) return extract_RGB();
  const std::int32_t v = extract_integer();
  return v == kPas_de_valeur ? 0 : COLORREF(v);
}

T2DPOINT_lu decode_point() {
  T2DPOINT_lu p;
  if (ligne_courante.find(':') == std::string::npos) return p;
  const std::string_view v = vue_apres(':');
  const std::size_t a = v.find(',');
  const std::string_view x = a == std::string_view::npos ? v : v.substr(0, a);
  std::string_view y;
  if (a != std::string_view::npos) {
    const std::size_t b = v.find(',', a + 1);
    y = v.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1);
  }
  if (x.empty()) return p;
  p.x = coordonnee_lue(partie_entiere(x));
  if (!y.empty()) p.y = coordonnee_lue(partie_entiere(y));
  return p;
}

TRect decode_rect() {
  TRect r{0, 0, 0, 0};
  if (ligne_courante.find('=') == std::string::npos) return r;
  const std::string v = apres('=');
  std::string parts[4];
  int k = 0;
  for (char c : v) {
    if (c == ',') {
      if (++k > 3) break;
    } else if ((c >= '0' && c <= '9') || c == '-') {
      if (parts[k].size() < 64) parts[k] += c;
    }
  }
  std::int64_t n[4] = {};
  for (int i = 0; i < 4; ++i)
    if (!entier_strict(parts[i], n[i])) return r;
  r.left = coordonnee_lue(n[0]);
  r.top = coordonnee_lue(n[1]);
  r.right = coordonnee_lue(n[2]);
  r.bottom = coordonnee_lue(n[3]);
  return r;
}

std::string decode_name(const std::string& ligne) {
  // The writers put the name between a pair of quotes and nothing quoted
  // after it: the quotes within the name are the name's own.
  const std::size_t premier = ligne.find('"');
  if (premier == std::string::npos) return std::string();
  const std::size_t dernier = ligne.rfind('"');
  if (dernier == premier) return ligne.substr(premier + 1);
  return ligne.substr(premier + 1, dernier - premier - 1);
}

std::string decode_string() { return apres('='); }

std::string decode_text() {
  const std::string v = apres('=');
  if (v.empty()) return v;
  const char delimiteur = v[0];
  std::string t;
  for (std::size_t i = 1; i < v.size() && v[i] != delimiteur; ++i)
    if (v[i] != '\0') t += v[i];
  return t;
}

std::string couper_a(const std::string& texte, std::size_t capacite) {
  if (texte.size() <= capacite) return texte;
  // Never inside a UTF-8 character.
  std::size_t n = capacite;
  while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) --n;
  return texte.substr(0, n);
}
