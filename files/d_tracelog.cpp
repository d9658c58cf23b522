// The shared reading rules of the usage log.
#include "files/d_tracelog.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "foundation/trace_log.h"   // obtenir_le_dossier_des_traces_logiques
#include "foundation/u_date.h"      // dates, weekday and month names
#include "framework/message_box.h"  // message 8333
#include "platform/system/files.h"  // FindFirstFileA
#include "platform/system/paths.h"  // to_linux_path

namespace {

constexpr const char* kSeparateur = " - ";

// Decimal value of an all-digit text; false for an empty or other text.
bool valeur_decimale(const std::string& texte, std::int32_t& valeur) {
  // The platform's numeric test lets "-" and "." through: digits only here.
  if (texte.empty() || texte.size() > 9) return false;
  for (char c : texte) {
    if (c < '0' || c > '9') return false;
  }
  valeur = std::stoi(texte);
  return true;
}

std::string partie(const std::string& s, std::size_t debut, std::size_t longueur) {
  return debut < s.size() ? s.substr(debut, longueur) : std::string();
}

// Where the time text of a line starts; npos when the line has no separator.
std::size_t debut_de_l_heure(const std::string& ligne) {
  const std::size_t vide = ligne.find(" -  - ");
  if (vide != std::string::npos) {
    const std::size_t apres = vide + 6;
    const std::size_t suivant = ligne.find(kSeparateur, apres);
    return suivant == std::string::npos ? apres : suivant + 3;
  }
  const std::size_t premier = ligne.find(kSeparateur);
  if (premier == std::string::npos) return std::string::npos;
  const std::size_t second = ligne.find(kSeparateur, premier + 3);
  return (second == std::string::npos ? premier : second) + 3;
}

bool heure_d_une_ligne(const std::string& ligne, T_Heure& heure) {
  const std::size_t debut = debut_de_l_heure(ligne);
  if (debut == std::string::npos) return false;
  const std::string texte = ligne.substr(debut);
  std::int32_t h = 0, m = 0, s = 0;
  if (!valeur_decimale(partie(texte, 0, 2), h) || !valeur_decimale(partie(texte, 3, 2), m) ||
      !valeur_decimale(partie(texte, 6, 2), s))
    return false;
  heure.Heure = static_cast<std::uint16_t>(h);
  heure.Minute = static_cast<std::uint16_t>(m);
  heure.seconde = static_cast<std::uint16_t>(s);
  return true;
}

std::string nom_sans_dossier(const std::string& chemin) {
  const std::size_t barre = chemin.find_last_of("\\/");
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

std::string dossier_de(const std::string& chemin) {
  const std::size_t barre = chemin.find_last_of("\\/");
  return barre == std::string::npos ? std::string() : chemin.substr(0, barre);
}

std::string extension_de(const std::string& chemin) {
  const std::string nom = nom_sans_dossier(chemin);
  const std::size_t point = nom.rfind('.');
  return point == std::string::npos ? std::string() : nom.substr(point);
}

int ordre(const std::string& a, const std::string& b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

const std::string& nom_de(void* item) { return static_cast<T_Un_nom*>(item)->un_nom; }

void ajouter_une_fois(std::string& libelle, const std::string& morceau) {
  if (libelle.find(morceau) == std::string::npos) libelle += morceau;
}

}  // namespace

void ajoute_zero(std::string& texte) {
  if (texte.size() != 2) texte.insert(0, "0");
}

std::string Get_nom_fichier_trace_log(std::int32_t jour, std::int32_t mois, std::int32_t annee) {
  std::string m = std::to_string(mois);
  std::string j = std::to_string(jour);
  ajoute_zero(m);
  ajoute_zero(j);
  return obtenir_le_dossier_des_traces_logiques() + "/" + std::to_string(annee) + "_" + m + "_" + j + ".txt";
}

bool is_this_string_in(const std::string& s, const std::string& debut) {
  return !s.empty() && s.compare(0, debut.size(), debut) == 0;
}

bool is_car_numerique(char c) { return c >= '0' && c <= '9'; }

std::int32_t Quelle_heure_seconde(const std::string& ligne, bool& ok) {
  ok = false;
  std::string textes[3];
  int courant = 0;
  bool entre = false;
  bool chiffre_vu = false;
  for (std::size_t i = 0; i < ligne.size() && courant < 3; ++i) {
    const char c = ligne[i];
    if (!entre) {
      // Only the empty detail "-  -" lets the time in: the date digits of a
      // start line come before it.
      entre = c == '-' && ligne.compare(i + 1, 3, "  -") == 0;
      continue;
    }
    if (is_car_numerique(c)) {
      chiffre_vu = true;
      textes[courant] += c;
    } else if (chiffre_vu) {
      ++courant;
    }
  }
  std::int32_t h = 0, m = 0, s = 0;
  if (!valeur_decimale(textes[0], h) || !valeur_decimale(textes[1], m) || !valeur_decimale(textes[2], s)) return 0;
  ok = true;
  return h * 3600 + m * 60 + s;
}

std::int32_t Calculer_pour_un_jour(const std::string& fichier, bool signaler, HWND owner) {
  std::int32_t somme = 0;
  bool complet = false;
  std::ifstream flux(platform::to_linux_path(fichier), std::ios::binary);
  if (flux) {
    std::int32_t debut = 0;
    bool ouvert = false;
    std::string ligne;
    while (std::getline(flux, ligne)) {
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      bool ok = false;
      if (is_this_string_in(ligne, "Initialisation")) {
        debut = Quelle_heure_seconde(ligne, ok);
        ouvert = ok;
      } else if (ouvert && is_this_string_in(ligne, "Clôture")) {
        const std::int32_t fin = Quelle_heure_seconde(ligne, ok);
        if (ok) {
          somme += fin - debut;
          ouvert = false;
          complet = true;
        }
      }
    }
  }
  // A file that cannot be opened has no complete period either: when asked,
  // the user is told so as for a day without a closing.
  if (signaler && !complet) MessageBox(owner, 8333, MB_ICONINFORMATION);
  return somme;
}

T_DATE date_d_une_entree_du_jour(const std::string& nom) {
  T_DATE date{};
  date.Jour = date.Mois = date.Annee = 0;
  valeur_decimale(partie(nom, 0, 4), date.Annee);
  valeur_decimale(partie(nom, 5, 2), date.Mois);
  valeur_decimale(partie(nom, 8, 2), date.Jour);
  return date;
}

void completer_le_libelle_du_jour(std::string& nom) {
  const T_DATE date = date_d_une_entree_du_jour(nom);
  const bool date_valide = date.Mois >= 1 && date.Mois <= 12 && date.Jour >= 1;
  if (!date_valide) return;
  const std::string jour = Jour_de_la_semaine(date).jour;
  if (Is_today(static_cast<std::uint16_t>(date.Annee), static_cast<std::uint16_t>(date.Mois),
               static_cast<std::uint16_t>(date.Jour))) {
    ajouter_une_fois(nom, " Aujourd'hui");
    ajouter_une_fois(nom, " " + jour);
    return;
  }
  ajouter_une_fois(nom, " Soit le " + jour + " " + partie(nom, 8, 2) + ",");
  ajouter_une_fois(nom, std::string(" ") + table_des_mois[date.Mois - 1].Nom + " " + partie(nom, 0, 4));
}

int compare_date_in_the_trace_logique(void* item1, void* item2) {
  const T_DATE a = date_d_une_entree_du_jour(nom_de(item1));
  const T_DATE b = date_d_une_entree_du_jour(nom_de(item2));
  correction_bissextile(a.Annee);
  std::int32_t na = 0, nb = 0;
  Date_To_Julian(a, na);
  correction_bissextile(b.Annee);
  Date_To_Julian(b, nb);
  return na > nb ? -1 : (na < nb ? 1 : 0);
}

int compare_date_in_the_time_in_a_day(void* item1, void* item2) {
  T_Heure a, b;
  if (!heure_d_une_ligne(nom_de(item1), a) || !heure_d_une_ligne(nom_de(item2), b)) return 0;
  return -Compare_Heure(a, b);
}

int Comparer_les_dates(void* item1, void* item2) {
  const T_DATE& a = static_cast<T_nom_date*>(item1)->la_date;
  const T_DATE& b = static_cast<T_nom_date*>(item2)->la_date;
  // The newest first, by date number: a key of year × 366 + month × 31 +
  // day put the last days of a year after the first ones of the next.
  return -Compare_date(a, b);
}

int comparer_les_noms(void* item1, void* item2) {
  return ordre(nom_sans_dossier(nom_de(item1)), nom_sans_dossier(nom_de(item2)));
}

int comparer_les_extensions(void* item1, void* item2) {
  return ordre(extension_de(nom_de(item1)), extension_de(nom_de(item2)));
}

int comparer_les_repertoires(void* item1, void* item2) {
  return ordre(dossier_de(nom_de(item1)), dossier_de(nom_de(item2)));
}

void TException_relever_aujourd_hui::add_exception(const std::string& nom) { insert(new T_Un_nom(nom)); }

bool TException_relever_aujourd_hui::is_notable(const std::string& nom) const {
  for (std::int32_t i = 0; i < count(); ++i) {
    if (static_cast<T_Un_nom*>(at(i))->Nom_egale(nom)) return true;
  }
  return false;
}

std::vector<std::string> Fichiers_du_journal() {
  std::vector<std::string> noms;
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA((obtenir_le_dossier_des_traces_logiques() + "/*.txt").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return noms;
  do {
    const std::string nom = d.cFileName;
    if (!nom.empty() && nom[0] != '.' && !(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) noms.push_back(nom);
  } while (FindNextFileA(h, &d));
  FindClose(h);
  std::sort(noms.begin(), noms.end());
  return noms;
}

bool Lignes_du_journal(const std::string& fichier, std::vector<std::string>& lignes) {
  lignes.clear();
  std::ifstream flux(platform::to_linux_path(fichier), std::ios::binary);
  if (!flux) return false;
  std::string ligne;
  while (std::getline(flux, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.size() >= 1024) ligne.clear();
    lignes.push_back(std::move(ligne));
  }
  return true;
}

std::string Chemin_de_la_ligne(const std::string& ligne) {
  const std::size_t premier = ligne.find(kSeparateur);
  if (premier == std::string::npos) return {};
  const std::size_t fin = ligne.find(kSeparateur, premier + 3);
  if (fin == std::string::npos) return {};
  return ligne.substr(premier + 3, fin - premier - 3);
}
