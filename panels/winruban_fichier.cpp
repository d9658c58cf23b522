// The ribbon's layout file "ribbon.dat": its reading line by line, its
// text and its safe writing.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "foundation/fichier_temporaire.h"  // Tfichier_temporaire
#include "foundation/ligne_courante.h"      // line_contain, extract_integer
#include "foundation/u_date.h"              // FGet_Date_heure
#include "foundation/wutil_files.h"         // get_exe_path
#include "panels/winruban.h"
#include "platform/base/messages.h"         // SM_CXFULLSCREEN
#include "platform/base/utf8.h"             // valid_utf8, cp1252_to_utf8
#include "platform/system/paths.h"          // to_linux_path, data_dir
#include "platform/vcl/encoding.h"          // utf8_to_cp1252
#include "platform/win/win.h"               // GetSystemMetrics

namespace {

constexpr const char* kNomDuFichier = "ribbon.dat";
// The tab an action met before any "Thumb" line goes to.
constexpr const char* kOngletSansNom = "Onglet";

// The quoted text of a line: what stands between pairs of double quotes,
// all parts joined. Inside a quoted part `""` stands for one quote, the
// form the writer gives a label holding one.
std::string texte_entre_guillemets(const std::string& ligne) {
  std::string t;
  bool dedans = false;
  for (std::size_t i = 0; i < ligne.size(); ++i) {
    const char c = ligne[i];
    if (c != '"') {
      if (dedans) t += c;
      continue;
    }
    if (dedans && i + 1 < ligne.size() && ligne[i + 1] == '"') {
      t += '"';
      ++i;
      continue;
    }
    dedans = !dedans;
  }
  return t;
}

// A value as the file holds it between quotes: quotes doubled, line breaks
// (which would end the line) written as blanks.
std::string entre_guillemets(const std::string& v) {
  std::string t = "\"";
  for (char c : v) {
    if (c == '"') t += "\"\"";
    else if (c == '\r' || c == '\n') t += ' ';
    else t += c;
  }
  return t + "\"";
}

// The file is in the ANSI code page; a hand-edited file saved as UTF-8 is
// taken as it is.
std::string en_utf8(const std::string& ligne) {
  return platform::valid_utf8(ligne) ? ligne : platform::cp1252_to_utf8(ligne);
}

bool dossier(const std::string& chemin) {
  std::error_code e;
  return std::filesystem::is_directory(platform::to_linux_path(chemin), e);
}

}  // namespace

T_Une_action::T_Une_action(std::int32_t compte, std::int32_t identic, std::int32_t icone, const std::string& bitmap,
                           const std::string& libeler)
    : ordered(compte),
      un_identic(identic),
      un_icone(icone),
      un_bitmap(couper_a(bitmap, kLongueurLibelleAction)),
      un_libeler(couper_a(libeler, kLongueurLibelleAction)) {}

std::unique_ptr<T_Une_action> T_Une_action::clone() const {
  return std::make_unique<T_Une_action>(0, un_identic, un_icone, un_bitmap, un_libeler);
}

TLecture_du_ruban Lire_le_ruban(const std::string& chemin, TListe_des_onglets& onglets) {
  const std::string local = platform::to_linux_path(chemin);
  std::error_code e;
  if (!std::filesystem::exists(local, e)) return TLecture_du_ruban::absent;
  if (dossier(chemin)) return TLecture_du_ruban::illisible;
  std::ifstream in(local, std::ios::binary);
  if (!in) return TLecture_du_ruban::illisible;
  const bool un_actif = std::any_of(onglets.begin(), onglets.end(), [](const auto& t) { return t->is_active; });
  std::int32_t lus = 0;  // tabs read from this file
  T_Thumb* courant = nullptr;
  std::int32_t icone = kPas_de_valeur, identic = kPas_de_valeur;
  std::string bitmap;
  std::string ligne;
  const std::string garde = ligne_courante;  // the native reader's line is shared
  auto nouvel_onglet = [&](const std::string& nom) {
    onglets.push_back(std::make_unique<T_Thumb>(nom));
    courant = onglets.back().get();
    if (lus == 0 && !un_actif) courant->is_active = true;
    ++lus;
  };
  while (std::getline(in, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    ligne_courante = en_utf8(ligne);
    if (line_contain("Thumb")) {
      nouvel_onglet(texte_entre_guillemets(ligne_courante));
    } else if (line_contain("identifiant")) {
      icone = extract_integer();
    } else if (line_contain("identic")) {
      identic = extract_integer();
    } else if (line_contain("icone")) {
      bitmap = texte_entre_guillemets(ligne_courante);
    } else if (line_contain("libeler")) {
      if (courant == nullptr) nouvel_onglet(kOngletSansNom);
      courant->liste_boutons.push_back(
          std::make_unique<T_Une_action>(lus, identic, icone, bitmap, texte_entre_guillemets(ligne_courante)));
    }
  }
  ligne_courante = garde;
  return TLecture_du_ruban::lu;
}

std::string Texte_du_ruban(const TListe_des_onglets& onglets, const std::string& date, std::int32_t largeur,
                           std::int32_t hauteur) {
  std::ostringstream o;
  const char* fin = "\r\n";
  o << "//Fichier cr\xC3\xA9\xC3\xA9 le " << date << fin;
  o << "//R\xC3\xA9solution de votre \xC3\xA9" "cran =" << largeur << 'x' << hauteur << fin;
  o << fin;
  std::int32_t total = 0;
  for (const auto& t : onglets) {
    o << "Thumb=" << entre_guillemets(t->carac_name) << fin;
    for (const auto& a : t->liste_boutons) {
      o << "identifiant=" << a->un_icone << fin;
      o << "identic=" << a->un_identic << fin;
      o << "icone=" << entre_guillemets(a->un_bitmap) << fin;
      o << "libeler=" << entre_guillemets(a->un_libeler) << fin;
      o << fin;
      ++total;
    }
    o << "---" << fin;
  }
  o << fin;
  o << "Element count=" << total << fin;
  return o.str();
}

bool Ecrire_le_ruban(const std::string& chemin, const TListe_des_onglets& onglets) {
  Tfichier_temporaire f(chemin);
  if (!f.cree()) return false;
  {
    std::ofstream out(platform::to_linux_path(f.chemin()), std::ios::binary | std::ios::trunc);
    out << platform::vcl::utf8_to_cp1252(Texte_du_ruban(onglets, FGet_Date_heure(), GetSystemMetrics(SM_CXFULLSCREEN),
                                                   GetSystemMetrics(SM_CYFULLSCREEN)));
    out.close();
    if (!out) {
      f.abandonner();
      return false;
    }
  }
  return f.remplacer_la_cible();
}

// Named on the status line when it is missing: this system's real path.
std::string Chemin_du_ruban() { return platform::to_linux_path(get_exe_path() + kNomDuFichier); }

std::string Chemin_du_ruban_des_donnees() { return platform::data_dir() + "/" + kNomDuFichier; }
