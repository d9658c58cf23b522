#include "io/u_lecture.h"

#include <charconv>  // from_chars
#include <cmath>     // isfinite

#include "platform/system/files.h"   // GetFileAttributesA
#include "platform/vcl/streams.h"    // TFileStream
#include "foundation/pascal_math.h"  // pas_round
#include "framework/help_pages.h"    // setcursor_wait
#include "platform/win/resources.h"  // string_table_text
#include "platform/win/win.h"        // SetCursor

bool Lire_le_fichier_entier(const std::string& fichier, std::string& contenu, std::string* raison) {
  contenu.clear();
  const DWORD attributs = GetFileAttributesA(fichier.c_str());
  if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DIRECTORY)) {
    if (raison) *raison = attributs == INVALID_FILE_ATTRIBUTES ? "le fichier n'existe pas" : "c'est un dossier";
    return false;
  }
  try {
    // Read straight into the text: a large file is held once, not twice.
    TFileStream flux(fichier, fmOpenRead | fmShareDenyWrite);
    const std::int64_t n = flux.Size();
    contenu.resize(std::size_t(n));
    if (n > 0) flux.ReadBuffer(contenu.data(), n);
    return true;
  } catch (const std::exception& e) {
    // An unreadable file (no right to it, a read error, no memory for it):
    // the caller names the file, the cause goes with it.
    contenu.clear();
    if (raison) *raison = e.what();
    return false;
  }
}

std::string Message_fichier_coupe(const std::string& fichier, const std::string& manque) {
  return "Le fichier " + fichier + " est coupé (" + manque + " manque) : seul son début est lu";
}

std::string Message_rien_trouve(const std::string& fichier, const std::string& raison) {
  std::string modele = platform::string_table_text(8211);
  // Without the string table (a reader run alone) the message keeps its words.
  if (modele.empty()) modele = "Je n'ai rien trouvé dans le fichier %s ";
  if (const auto p = modele.find("%s"); p != std::string::npos) modele.replace(p, 2, fichier);
  return raison.empty() ? modele : modele + "(" + raison + ")";
}

std::int32_t Twips_bornes(double v) {
  if (!(v == v)) return 0;
  const double b = v < -5e8 ? -5e8 : v > 5e8 ? 5e8 : v;
  return std::int32_t(pas_round(b));
}

bool Texte_en_reel(std::string_view t, double& valeur, bool virgule) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  if (t.empty() || t.size() > 400) return false;
  std::string s(t);
  if (virgule)
    for (char& c : s)
      if (c == ',') c = '.';
  const char* debut = s.data() + (s.size() > 1 && s[0] == '+' ? 1 : 0);
  double d = 0;
  const auto [fin, erreur] = std::from_chars(debut, s.data() + s.size(), d);
  if (erreur != std::errc() || fin != s.data() + s.size() || !std::isfinite(d)) return false;
  valeur = d;
  return true;
}

TCurseur_d_attente::TCurseur_d_attente() : avant_(setcursor_wait()) {}
TCurseur_d_attente::~TCurseur_d_attente() { SetCursor(static_cast<HCURSOR>(avant_)); }
