#include "io/u_placer_dans_le_presse_papier.h"

#include <exception>

#include "foundation/echappements.h"  // echapper_xml
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/u_date.h"         // FGet_Date_heure
#include "foundation/unity.h"          // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil.h"          // tabulation
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier
#include "framework/help_pages.h"      // setcursor_wait
#include "model/k_dll.h"
#include "platform/system/clock.h"     // GetTickCount
#include "platform/vcl/tree_nodes.h"
#include "platform/win/dialogs.h"      // MessageBoxA
#include "platform/win/resources.h"    // string_table_text
#include "framework/status_line.h"     // Unit_status::Redraw

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr std::int32_t kPasDeProgression = 500;

// Characters (not bytes) of a UTF-8 text.
std::size_t caracteres(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The tree as nested ordered lists. Called twice by the same walk: first
// to measure (out null), then to write into a buffer of that exact size.
class Arbre {
 public:
  Arbre(TTreeNode* premier, std::int32_t nombre, bool html, bool lettres, std::int64_t debut)
      : premier_(premier), nombre_(nombre), html_(html), lettres_(lettres), debut_(debut) {}

  std::size_t passe(std::string* out) {
    std::size_t longueur = 0;
    auto piece = [&](const std::string& s) {
      if (out)
        out->append(s).append(kCrLf);
      else
        longueur += s.size() + 2;
    };
    std::int32_t precedent = 1, fait = 0;
    bool fermer = false, premier_ecrit = false;
    dernier_ = 0;
    profondeur_ = 0;
    for (TTreeNode* n = premier_; n; n = n->GetNext()) {
      const std::int32_t L = n->Level();
      if (L > profondeur_) profondeur_ = L;
      if (precedent > L) {
        if (fermer)
          for (std::int32_t k = 0; k < precedent - L; ++k) piece(tabulation(L) + "</ol>");
        fermer = true;
      }
      if (precedent < L) piece(tabulation(L - 1) + "<ol>");
      dernier_ = L - 1;
      if (!premier_ecrit) {
        piece(echapper(n->Text) + "<br>");
        premier_ecrit = true;
      } else {
        piece(tabulation(L) + "<li>" + echapper(n->Text) + "</li>");
      }
      precedent = L;
      if (++fait % kPasDeProgression == 0)
        Affiche_une_ligne_de_progression(std::int32_t(pas_round(fait * 100.0 / nombre_)), false, debut_, fait,
                                         nombre_);
    }
    piece(tabulation(dernier_) + "</ol>");
    return longueur;
  }

  std::string convertir(const std::string& s) const {
    if (lettres_) return DLL_Remplace_accent_par_des_lettre_sauf_espace(s);
    if (html_) return DLL_CONVERT_HTML_TEXTE(s, false);
    return s;
  }
  // A text that does not come from this file (a step's name, which holds
  // what the user typed, the title, the date): every form is a page of
  // markup, so "<" and "&" are escaped in it too.
  std::string echapper(const std::string& s) const {
    return html_ && !lettres_ ? convertir(s) : echapper_xml(convertir(s));
  }
  std::int32_t profondeur() const { return profondeur_; }

 private:
  TTreeNode* premier_;
  std::int32_t nombre_;
  bool html_, lettres_;
  std::int64_t debut_;
  std::int32_t dernier_ = 0, profondeur_ = 0;
};

}  // namespace

std::string Rapport_de_l_historique(TTreeNode* premier, std::int32_t total_ms, bool html, bool lettres,
                                    const std::string& titre, const std::string& date, std::int64_t start_tick) {
  std::int32_t nombre = 0;
  for (TTreeNode* n = premier; n; n = n->GetNext()) ++nombre;
  Arbre arbre(premier, nombre, html, lettres, start_tick);
  auto c = [&](const std::string& s) { return arbre.convertir(s); };

  std::string r = "<html><body>\r\n<!-- https://www.zorid-rozo.fr -->\r\n";
  r += arbre.echapper(titre) + "<br></br>\r\n";
  r += arbre.echapper(date) + "<br></br>\r\n";
  if (lettres)
    r += c("Somme du temps executif cumule : ") + std::to_string(total_ms) + " millisecondes<br></br>\r\n";
  else
    r += c("Somme du temps executif cumulé : ") + "&sum;&nbsp;" + std::to_string(total_ms) +
         " millisecondes<br></br>\r\n";
  r += "Exploration de l'arborescence :<br></br>\r\n";
  r += c("Nombre d'entrée dans cette liste = ") + std::to_string(nombre) + "<br></br>\r\n";

  std::string liste;
  liste.reserve(arbre.passe(nullptr));  // one buffer of the exact size
  arbre.passe(&liste);
  r += liste;

  r += "</ol>\r\n";
  const std::int64_t ecoule = std::int64_t(GetTickCount()) - start_tick;
  r += c("Temps d'exécution de cette fonction = ") +
       Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(ecoule), true) +
       " millisecondes<br></br>\r\n";
  r += c("Nombre maximum de feuilles dépliées = ") + std::to_string(arbre.profondeur()) + " Niveau" +
       (arbre.profondeur() > 1 ? "x" : "") + "<br></br>\r\n";
  r += "Taille de ce fichier = " + std::to_string(caracteres(r)) + " octets <br></br>\r\n";
  r += "</body></html>\r\n";
  return r;
}

void Dans_le_presse_papier(HWND owner, TTreeNode* premier, std::int32_t total_ms, bool html, bool lettres) {
  const HCURSOR ancien = setcursor_wait();
  const std::int64_t debut = GetTickCount();
  std::string rapport;
  bool reussi = true;
  try {
    rapport = Rapport_de_l_historique(premier, total_ms, html, lettres, "Zorid-Rozo", FGet_Date_heure(), debut);
  } catch (const std::exception&) {
    // Memory for the buffer, a length past the string's limit: any error
    // while building abandons the report, which the box below says.
    reussi = false;
  }
  Unit_status::Redraw(-1);
  SetCursor(ancien);
  if (reussi) reussi = Copier_dans_le_presse_papier(owner, rapport.c_str());
  if (reussi)
    MessageBoxA(owner, platform::string_table_text(8296).c_str(), "Zorid-Rozo", MB_OK | MB_ICONINFORMATION);
  else
    MessageBoxA(owner, platform::string_table_text(8363).c_str(), "Zorid-Rozo", MB_OK | MB_ICONERROR);
}
