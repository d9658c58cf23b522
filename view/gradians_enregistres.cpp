#include "view/gradians_enregistres.h"

#include <fstream>
#include <iterator>

#include "foundation/u_date.h"       // FGet_Date_heure
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // file_existe
#include "model/line_styles.h"       // gradian_grd_path
#include "platform/system/files.h"   // DeleteFileA, MoveFileA
#include "platform/system/paths.h"   // to_linux_path

namespace {

void ecrire_les_blocs(std::ofstream& out, std::int32_t n) {
  out << "Nombre de gradians=" << n << "\r\n";
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::string section = "Gradian" + std::to_string(k);
    const std::int32_t m = RegGetPrivateProfileInt(section.c_str(), "Gradian" "Num\u00e9ro", 0);
    for (std::int32_t i = 0; i < m; ++i) {
      const std::string s = std::to_string(i);
      out << "Position=" << RegGetPrivateProfileInt(section.c_str(), ("Gradian_pos_" + s).c_str(), 0) << "\r\n";
      out << "Color=" << RegGetPrivateProfileInt(section.c_str(), ("Gradian_" + s).c_str(), 0) << "\r\n";
      out << "Transparent=" << RegGetPrivateProfileInt(section.c_str(), ("Gradian_trans_" + s).c_str(), 255) << "\r\n";
    }
    out << "---\r\n";
  }
}

}  // namespace

bool Save_enregistrer_les_gradians_filename(const std::string& fichier) {
  const std::int32_t n = RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", 0);
  if (n <= 0) return false;
  const std::string entete = "Zizire\r\n" + FGet_Date_heure() + "\r\n";
  if (!file_existe(fichier)) {
    std::ofstream out(platform::to_linux_path(fichier), std::ios::binary);
    if (!out) return false;
    out << entete;
    ecrire_les_blocs(out, n);
    return bool(out);
  }
  std::string ancien;
  {
    std::ifstream in(platform::to_linux_path(fichier), std::ios::binary);
    if (!in) return false;
    ancien.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string bak = fichier;
  const auto point = bak.find_last_of('.');
  const auto barre = bak.find_last_of("/\\");
  if (point != std::string::npos && (barre == std::string::npos || point > barre)) bak.erase(point);
  bak += ".bak";
  {
    std::ofstream out(platform::to_linux_path(bak), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << entete << ancien;
    if (!ancien.empty() && ancien.back() != '\n') out << "\r\n";
    ecrire_les_blocs(out, n);
    if (!out) return false;
  }
  // The former file goes only once its replacement is whole.
  if (!DeleteFileA(fichier.c_str())) return false;
  if (!MoveFileA(bak.c_str(), fichier.c_str())) return false;
  if (fichier == gradian_grd_path()) RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", 0);
  return true;
}

bool Save_enregistrer_les_gradians() { return Save_enregistrer_les_gradians_filename(gradian_grd_path()); }
