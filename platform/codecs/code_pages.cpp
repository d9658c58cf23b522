#include "platform/codecs/code_pages.h"

#include <iconv.h>

#include <cctype>   // isdigit, tolower
#include <cerrno>
#include <vector>

bool Code_page_en_utf8(std::string_view texte, int code_page, std::string& utf8) {
  if (code_page <= 0) return false;
  const std::string nom = "CP" + std::to_string(code_page);
  iconv_t cd = iconv_open("UTF-8", nom.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string entree(texte);
  // A UTF-8 text is at most three bytes for each byte of a code page's.
  std::vector<char> sortie(entree.size() * 3 + 4);
  char* in = entree.data();
  std::size_t reste_in = entree.size();
  char* out = sortie.data();
  std::size_t reste_out = sortie.size();
  const std::size_t n = iconv(cd, &in, &reste_in, &out, &reste_out);
  iconv_close(cd);
  if (n == static_cast<std::size_t>(-1)) return false;
  utf8.assign(sortie.data(), sortie.size() - reste_out);
  return true;
}

int Numero_de_code_page_dxf(std::string_view nom) {
  constexpr std::string_view kDebut = "ansi_";
  if (nom.size() <= kDebut.size() || nom.size() > kDebut.size() + 5) return 0;
  for (std::size_t i = 0; i < kDebut.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(nom[i])) != kDebut[i]) return 0;
  int n = 0;
  for (std::size_t i = kDebut.size(); i < nom.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(nom[i]))) return 0;
    n = n * 10 + (nom[i] - '0');
  }
  return n;
}
