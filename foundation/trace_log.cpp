// The usage log: one plain-text file per day in the data folder's
// "Tracelog" folder, one line per event, opened and closed at each line.
#include <cstdio>  // FILE
#include <string>

#include "foundation/trace_log.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/u_date.h"        // the date and time texts
#include "foundation/uregedit.h"      // the switch
#include "foundation/wutil_files.h"   // kDossierDeDonnees, Verif_et_creer_repertoire
#include "platform/system/paths.h"    // to_linux_path
#include "platform/win/win.h"         // cursors
#include "foundation/trec_pref.h"          // the wait-cursor preference

namespace {
constexpr const char* kSection = "Zizire N°15";
constexpr const char* kCle = "Autoriser trace log";
}  // namespace

void (*apres_une_ligne_du_journal)() = nullptr;

bool Autoriser_trace_logique() {
  char valeur[100] = {};
  try {
    RegGetPrivateProfileString(kSection, kCle, "-1", valeur, sizeof valeur);
    if (std::string(valeur) == "-1") {
      RegWritePrivateProfileString(kSection, kCle, "Oui");
      return true;
    }
  } catch (...) {
    // An unreadable switch leaves the log off for this line, and says so.
    Signaler_l_echec("L'autorisation du journal d'usage n'a pas pu être lue dans les réglages");
    return false;
  }
  return std::string(valeur) == "Oui";
}

std::string obtenir_le_dossier_des_traces_logiques() {
  // The log windows list and name its files: this system's real path.
  const std::string dossier = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\Tracelog");
  Verif_et_creer_repertoire(dossier.c_str());
  return dossier;
}

void Trace_log(const std::string& evenement, const std::string& detail) {
  if (!Autoriser_trace_logique()) return;
  HCURSOR avant = nullptr;
  if (trec_pref.bool_check_afficher_le_curseur_d_attente) avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  try {
    char jour[40] = {};
    date_to_pchar_inverser_yyyy_mm_dd(jour);
    const std::string fichier = obtenir_le_dossier_des_traces_logiques() + "/" + jour + ".txt";
    char heure[40] = {};
    Get_heure_system_pchar(heure);
    std::string ligne = evenement + " - ";
    if (evenement == "Initialisation") {
      T_DATE d{};
      get_system_date(d);
      ligne += std::to_string(d.Annee) + "/" + std::to_string(d.Mois) + "/" + std::to_string(d.Jour) + " - ";
    }
    ligne += detail + " - " + heure + "\r\n";
    if (FILE* f = std::fopen(platform::to_linux_path(fichier).c_str(), "ab")) {
      std::fwrite(ligne.data(), 1, ligne.size(), f);
      std::fclose(f);
    }
  } catch (...) {
    // The log never stops the caller.
    Signaler_l_echec("Le journal d'usage n'a pas été complété");
  }
  if (apres_une_ligne_du_journal != nullptr) apres_une_ligne_du_journal();
  if (avant != nullptr) SetCursor(avant);
}
