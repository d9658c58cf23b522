/*
 * Copies the grid record `ppr.Rec_grid` to and from the settings store, driven by two tables that
 * pair a string number with a member of the record. Writing and reading walk the same tables, so a
 * field added to one of them is both stored and read back. The unit is handled apart from the
 * tables, because -1 goes into the record but not into the store.
 */
#include "model/grille_reglages.h"

#include <string>
#include <stdexcept>  // logic_error

#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/uregedit.h"           // the settings store
#include "model/tool_defaults.h"           // ppr.Rec_grid

namespace {

constexpr std::int32_t kSectionGrille = 2106;  // "Grille"

// The keys of the stored booleans, then of the numbers, in record order.
struct Cle_booleenne {
  // Number of the string whose text is the key's name in the store, so changing that text loses
  // sight of values already stored.
  std::int32_t cle;
  LongBool Trec_grid::*champ;
  bool defaut;
};
const Cle_booleenne kBooleens[] = {
    {2065, &Trec_grid::grille_visible, false},     {2066, &Trec_grid::actif, false},
    {2142, &Trec_grid::isometric, false},          {2143, &Trec_grid::grille_dessus, false},
    {2200, &Trec_grid::grille_en_plus, false},     {2172, &Trec_grid::grille_en_carreaux, false},
    {2314, &Trec_grid::check_un_sur_deux, false},  {2313, &Trec_grid::check_sinusoide, false},
    {2315, &Trec_grid::check_Couleur_HLS, false},  {2343, &Trec_grid::quadrillage_fin, false},
};
struct Cle_entiere {
  std::int32_t cle;
  std::int32_t Trec_grid::*champ;
  std::int32_t defaut;
};
// The default passes through decimal text as well: 0xFFFF00 is handed to the store as "16776960"
// and parsed back.
const Cle_entiere kEntiers[] = {
    {2091, &Trec_grid::af_pasx, 10},  {2092, &Trec_grid::af_pasy, 10},  {2128, &Trec_grid::af_pasz, 10},
    {2093, &Trec_grid::mg_pasx, 10},  {2094, &Trec_grid::mg_pasy, 10},  {2129, &Trec_grid::mg_pasz, 10},
    {1031, &Trec_grid::Couleur_de_la_grille, 13029372},
    {1102, &Trec_grid::Couleur_de_la_grille_seconde, 0xFFFF00},
    {1103, &Trec_grid::Couleur_plus, 8421504},
};
constexpr std::int32_t kCleUnite = 2117;

}  // namespace

void Enregistrer_les_options_de_la_grille(std::int32_t index_unite) {
  Trec_grid& g = ppr.Rec_grid;
  g.index_unite_active = index_unite;
  const std::string section = Texte_de_la_chaine(kSectionGrille);
  auto ecrire = [&](std::int32_t cle, const std::string& v) {
    RegWritePrivateProfileString(section.c_str(), Texte_de_la_chaine(cle).c_str(), v.c_str());
  };
  for (const auto& b : kBooleens) ecrire(b.cle, g.*b.champ ? "Oui" : "Non");
  for (const auto& e : kEntiers) ecrire(e.cle, std::to_string(g.*e.champ));
  // After a save with -1 the store still holds the unit chosen before, and the next reading brings
  // that one back.
  if (index_unite != -1) ecrire(kCleUnite, std::to_string(index_unite));
}

void Lire_les_options_de_la_grille() {
  Trec_grid& g = ppr.Rec_grid;
  const std::string section = Texte_de_la_chaine(kSectionGrille);
  auto lire = [&](std::int32_t cle, const std::string& defaut) {
    char buffer[64] = {};
    try {
      RegGetPrivateProfileString(section.c_str(), Texte_de_la_chaine(cle).c_str(), defaut.c_str(), buffer,
                                 sizeof buffer);
    } catch (const ERegistryException&) {
      return defaut;  // a value of another type than a text: the grid keeps its own value, and the start goes on
    }
    return std::string(buffer);
  };
  // Only the exact text "Oui" gives true, held as -1; an empty or differently spelled value gives
  // false, whatever the default.
  for (const auto& b : kBooleens) g.*b.champ = lire(b.cle, b.defaut ? "Oui" : "Non") == "Oui" ? -1 : 0;
  auto entier = [&](std::int32_t cle, std::int32_t defaut) {
    try {
      // stol stops at the first character that is no digit, so "12 mm" reads as 12, while an empty
      // text throws and takes the default.
      return std::int32_t(std::stol(lire(cle, std::to_string(defaut))));
    } catch (const std::logic_error&) {
      return defaut;  // a setting that is no number, or beyond one: the grid keeps its own value
    }
  };
  for (const auto& e : kEntiers) g.*e.champ = entier(e.cle, e.defaut);
  g.index_unite_active = entier(kCleUnite, 0);
}
