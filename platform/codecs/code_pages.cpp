#include "platform/codecs/code_pages.h"

#include <iconv.h>

#include <cctype>   // isdigit, tolower
#include <cerrno>
#include <vector>

namespace {

// The system converter's name of a code page by its Windows number.
std::string nom_du_convertisseur(int code_page) {
  if (code_page >= 28591 && code_page <= 28606) return "ISO-8859-" + std::to_string(code_page - 28590);
  if (code_page == 10000) return "MACINTOSH";
  if (code_page == 1361) return "JOHAB";
  if (code_page == 20127) return "ASCII";
  if (code_page == 65001) return "UTF-8";
  return "CP" + std::to_string(code_page);
}

}  // namespace

bool Code_page_en_utf8(std::string_view texte, int code_page, std::string& utf8) {
  if (code_page <= 0) return false;
  const std::string nom = nom_du_convertisseur(code_page);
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
  std::string n;
  for (const char c : nom)
    if (c != ' ' && c != '\t' && c != '\r') n += char(std::tolower(static_cast<unsigned char>(c)));
  // A prefix followed by the code page's number: ansi_932, dos932, cp850.
  auto numero_apres = [&n](std::string_view debut) {
    if (n.size() <= debut.size() || n.size() > debut.size() + 5 || n.compare(0, debut.size(), debut) != 0) return 0;
    int v = 0;
    for (std::size_t i = debut.size(); i < n.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(n[i]))) return 0;
      v = v * 10 + (n[i] - '0');
    }
    return v;
  };
  for (const std::string_view debut : {"ansi_", "dos", "cp"})
    if (const int v = numero_apres(debut)) return v;
  // ISO 8859 parts by their Windows numbers, 28591 for Latin-1.
  if (const int v = numero_apres("iso8859-"); v >= 1 && v <= 16) return 28590 + v;
  struct Nom {
    std::string_view nom;
    int code_page;
  };
  static constexpr Nom kNoms[] = {{"ascii", 20127},    {"mac-roman", 10000}, {"macintosh", 10000}, {"big5", 950},
                                  {"gb2312", 936},     {"ksc5601", 949},     {"johab", 1361},      {"utf8", 65001},
                                  {"utf-8", 65001}};
  for (const Nom& k : kNoms)
    if (n == k.nom) return k.code_page;
  return 0;
}
