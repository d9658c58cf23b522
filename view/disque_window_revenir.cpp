// The copies of the drawing kept aside in the data folder: the revert copy
// written before New replaces the drawing, and the kept copy written at
// closing. Both are in the native text form: the binary form drops fields
// (group names, deformations, laser stops...) and would give back less than
// was kept. The binary copies older versions wrote are still read.
#include <cctype>  // toupper
#include <string>
#include <string_view>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trace_log.h"      // Trace_log
#include "foundation/uregedit.h"       // the settings store
#include "framework/message_box.h"     // MessageBox_printf, MessageBox_PC
#include "framework/occupation.h"      // Marque_occupee
#include "platform/system/files.h"     // DeleteFileA, ProcessFileLock
#include "platform/system/paths.h"     // to_linux_path
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/vcl/sysutils.h"     // FileExists
#include "view/disque_window.h"        // TDisque_window
#include "view/disque_window_ouvrir.h" // Lecture_du_fichier
#include "foundation/wutil_files.h"    // kDossierDeDonnees, Verif_et_creer_repertoire, taille_du_fichier
#include "io/ouvrir_un_dessin.h"       // Taille_max_d_un_dessin
#include "model/col_plan.h"            // Enregistrer_dans_un_fichier
#include "model/lecture_ato_state.h"   // Tecriture_sans_perte
#include "platform/win/win.h"          // cursors
#include "foundation/trec_pref.h"           // trec_pref
#include "framework/status_line.h"     // Unit_status
#include "model/liste_variable.h"  // TD_Liste_variable
#include "view/disque_window_base.h"
#include "view/maintien_du_dessin.h"

namespace {
// In this system's own spelling: these names are shown on the status line
// and the title, written into the copies and the usage log, and kept as
// the drawing's name.
std::string fichier_du_dossier_de_donnees(const std::string& nom) {
  Verif_et_creer_repertoire(kDossierDeDonnees);
  return platform::to_linux_path(std::string(kDossierDeDonnees) + "\\" + nom);
}

// The setting that keeps, beside the kept copy's path ("Project"/"Save
// as"), the name of the drawing the copy holds: a drawing reopened from the
// copy takes its own name back, and Save writes there, not into the data
// folder.
constexpr const char* kNomDuDessinMaintenu = "Nom du dessin maintenu";
// Beside the copy "Revenir" reads back, the name of the drawing it holds:
// the drawing brought back is that file again (or unnamed), never the copy
// in the data folder, which Save would otherwise write into.
constexpr const char* kNomDuDessinARevenir = "Nom du dessin à revenir";

// The drawing written to `fichier` with nothing lost: the text form
// whatever form the saves are set to, the layers' drawing mode and
// options, pictures as their pixels (no JPEG, no reference to a file that
// may change), each element's style as a save writes it (which gives it
// back whole; an undo step's whole style blocks made the copy of a large
// drawing many times its file); true when written.
bool ecrire_en_texte(tcol_plan& plan, const std::string& fichier, const TArguments_export_ato& a) {
  const Tecriture_sans_perte formes(Tecriture_sans_perte::Forme::texte, Tecriture_sans_perte::Style::du_fichier);
  return Enregistrer_dans_un_fichier(plan, fichier, a);
}
}  // namespace

void Noter_la_copie_maintenue(const std::string& fichier) {
  RegWritePrivateProfileString("Project", "Save as", fichier.c_str());
  const std::string nom = Est_le_fichier_maintenu(Nom_du_document) ? std::string() : Nom_du_document;
  RegWritePrivateProfileString("Project", kNomDuDessinMaintenu, nom.c_str());
}

namespace {
// The kept copy of this program: "Maintenir" for the first program that
// runs, "Maintenir 2", "Maintenir 3"... for one started while others run,
// each held for the whole run by its lock file ("Maintenir.verrou",
// "Maintenir 2.verrou") in the data folder. A program started beside
// another so never reopens nor writes the copy the other keeps current.
// Taken again when the data folder changes (the tests' folders).
struct Copie_de_ce_programme {
  std::string dossier;
  std::string base;  // "Maintenir", "Maintenir 2"...
  platform::ProcessFileLock verrou;
};

const std::string& base_de_la_copie_de_ce_programme() {
  static Copie_de_ce_programme c;
  Verif_et_creer_repertoire(kDossierDeDonnees);
  const std::string dossier = platform::to_linux_path(kDossierDeDonnees);
  if (c.dossier == dossier && c.verrou.held()) return c.base;
  c.verrou.release();
  c.dossier = dossier;
  c.base.clear();
  constexpr int kProgrammesAuPlus = 999;
  for (int n = 1; n <= kProgrammesAuPlus && c.base.empty(); ++n) {
    const std::string base = n == 1 ? std::string("Maintenir") : "Maintenir " + std::to_string(n);
    if (c.verrou.take(fichier_du_dossier_de_donnees(base + ".verrou"))) c.base = base;
  }
  // No lock to be had (the folder refuses the lock file, or every slot is
  // held): the first copy, as a program alone would.
  if (c.base.empty()) c.base = "Maintenir";
  return c.base;
}
}  // namespace

std::string TDisque_window_base::Fichier_revenir() { return fichier_du_dossier_de_donnees("Revenir.ato"); }
std::string TDisque_window_base::Fichier_maintenir() {
  return fichier_du_dossier_de_donnees(base_de_la_copie_de_ce_programme() + ".ato");
}
std::string Fichier_revenir_binaire() { return fichier_du_dossier_de_donnees("Revenir.bio"); }
std::string Fichier_maintenir_binaire() {
  return fichier_du_dossier_de_donnees(base_de_la_copie_de_ce_programme() + ".bio");
}

bool Est_le_fichier_maintenu(const std::string& nom) {
  // Case does not count: a name typed or kept by another program.
  std::string m = nom;
  for (char& c : m) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (const auto barre = m.find_last_of("/\\"); barre != std::string::npos) m.erase(0, barre + 1);
  if (m.size() < 4 || (m.compare(m.size() - 4, 4, ".ATO") != 0 && m.compare(m.size() - 4, 4, ".BIO") != 0))
    return false;
  m.resize(m.size() - 4);
  // "MAINTENIR", or the copy of a program started beside others: "MAINTENIR 2"...
  auto fin = m.size();
  while (fin > 0 && std::isdigit(static_cast<unsigned char>(m[fin - 1]))) --fin;
  if (fin < m.size() && fin > 0 && m[fin - 1] == ' ') m.resize(fin - 1);
  constexpr std::string_view kMaintenir = "MAINTENIR";
  return m.size() >= kMaintenir.size() && m.compare(m.size() - kMaintenir.size(), kMaintenir.size(), kMaintenir) == 0;
}

TArguments_export_ato TDisque_window_base::Arguments_d_ecriture(const std::string& fichier) const {
  TArguments_export_ato a;
  a.nom_de_fichier = fichier;
  a.ligne_taille_de_page = true;
  a.largeur_page = largeur_page();
  a.variables = une_liste_de_variable.get();
  a.hauteur_page = hauteur_page();
  a.guides_verticaux = wmsg.colec_guide_verticale;
  a.guides_horizontaux = wmsg.colec_guide_horizontale;
  a.guides_angulaires = wmsg.colec_guide_anglulaire;
  a.dec_origine = wmsg.dec_origine;
  a.fenetre = hwindow;
  a.zoom = wmsg.zoom_coef;
  return a;
}

void TDisque_window_base::Revenir_sur_la_commande_nouveau() {
  // The typography button says the program is busy while the copy is written.
  const Marque_occupee occupe(0xFFFF);
  if (trec_pref.bool_check_activer_l_option_revenir && wmsg.col_dessin != nullptr) {
    HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT))
                                                                       : nullptr;
    const std::string fichier = Fichier_revenir();
    Unit_status::Show_a_message_court("Enregistrer \"" + fichier + "\"", 0, -1);
    bool ecrit = false;
    try {
      ecrit = ecrire_en_texte(*wmsg.col_dessin, fichier, Arguments_d_ecriture(fichier));
    } catch (...) {
      if (avant != nullptr) SetCursor(avant);
      throw;
    }
    // A binary copy an older version left would be an older drawing than
    // this one: "Revenir" must not fall back on it.
    if (ecrit) {
      DeleteFileA(Fichier_revenir_binaire().c_str());
      const bool copie = Est_le_fichier_maintenu(Nom_du_document) || Nom_du_document == fichier;
      RegWritePrivateProfileString("Project", kNomDuDessinARevenir, copie ? "" : Nom_du_document.c_str());
    }
    if (avant != nullptr) SetCursor(avant);
  }
  Selection_changer(true, T_afficher, T_Set_dirty);
}

bool TDisque_window_base::Maintenir_les_donner_dessiner() {
  try {
    const std::string fichier = Fichier_maintenir();
    // What the next start reads back: a copy larger than a reading takes
    // would be refused there ("fichier trop grand"), the drawing lost.
    auto relisible = [&fichier] { return taille_du_fichier(fichier) <= Taille_max_d_un_dessin(); };
    // A copy the timer is writing is waited for (it would land over this
    // newer one); one it wrote since the last change is not written again.
    // Its name is noted again: the drawing may have been saved under a
    // name of its own since the copy was written.
    if (Copie_maintenue_a_jour(*this, fichier)) {
      if (!relisible()) return false;
      Noter_la_copie_maintenue(fichier);
      return true;
    }
    if (VerifierSiFichierEstOuvert(fichier.c_str())) return false;  // another program holds it
    if (wmsg.col_dessin == nullptr) return true;
    HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const bool ecrit = ecrire_en_texte(*wmsg.col_dessin, fichier, Arguments_d_ecriture(fichier)) && relisible();
    if (ecrit) Noter_la_copie_maintenue(fichier);
    SetCursor(avant);
    return ecrit;
  } catch (...) {
    Signaler_l_echec("Copie de maintien du dessin");
    return false;
  }
}

std::string TDisque_window_base::Garder_en_secours() {
  Attendre_la_copie_maintenue();
  if (wmsg.col_dessin == nullptr) return {};
  const bool maintenir = trec_pref.bool_check_Maintenir_les_donner_dessiner &&
                         !VerifierSiFichierEstOuvert(Fichier_maintenir().c_str());
  if (!maintenir && !Is_Dirty) return {};
  std::string fichier = maintenir ? Fichier_maintenir() : std::string();
  // A copy kept at an earlier loss stays: it may hold other work.
  for (int n = 1; fichier.empty() && n <= 999; ++n) {
    const std::string nom = n == 1 ? std::string("Secours.ato") : "Secours " + std::to_string(n) + ".ato";
    const std::string libre = fichier_du_dossier_de_donnees(nom.c_str());
    if (!FileExists(libre)) fichier = libre;
  }
  if (fichier.empty()) return {};
  TArguments_export_ato a = Arguments_d_ecriture(fichier);
  a.fenetre = nullptr;  // the window's display is gone
  if (!ecrire_en_texte(*wmsg.col_dessin, fichier, a)) return {};
  if (maintenir) Noter_la_copie_maintenue(fichier);
  return fichier;
}

bool Rouvrir_le_dessin_maintenu(TDisque_window& w, const std::string& dernier_enregistre) {
  if (!trec_pref.bool_check_Maintenir_les_donner_dessiner) return false;
  // The kept copy in either form (the binary one an older version wrote).
  std::string fichier = TDisque_window_base::Fichier_maintenir();
  if (dernier_enregistre != fichier) fichier = Fichier_maintenir_binaire();
  // Another drawing read or saved since: the kept copy is not the last work.
  if (fichier != dernier_enregistre || !FileExists(fichier)) return false;
  char nom[1024] = {0};
  RegGetPrivateProfileString("Project", kNomDuDessinMaintenu, "", nom, sizeof nom);
  Ouvrir_ce_fichier(w, fichier);
  if (chemin_du_dessin_courant != fichier) return false;
  // The drawing is its own file again, with the changes that file lacks:
  // modified, and saved under its own name (none for a drawing never saved,
  // which Save treats as any unnamed drawing).
  chemin_du_dessin_courant = nom;
  // The title names the drawing (Set_dirty writes a named one's), never
  // the copy it was read from.
  if (chemin_du_dessin_courant.empty() && w.hwindow != nullptr)
    if (HWND cadre = GetParent(w.hwindow)) SetWindowTextA(cadre, "Zorid-Rozo");
  w.Set_dirty();
  return true;
}

std::uint64_t changements_du_dessin = 0;
void (*cacher_les_fichiers_du_jour)() = nullptr;

namespace {
// A modified drawing with something to lose. A new drawing is marked
// modified from the start (its refresh marks it so), but while it has no
// name and no element there is nothing to keep or to ask about.
bool A_quelque_chose_a_perdre(TDisque_window_base& w) {
  if (!w.Is_Dirty) return false;
  return !chemin_du_dessin_courant.empty() || (w.wmsg.col_dessin != nullptr && w.wmsg.col_dessin->count_tout() > 0);
}
}  // namespace

void Tenir_la_copie_maintenue_a_jour(TDisque_window_base& w) {
  bool en_cours = Copie_maintenue_en_cours();
  if (trec_pref.bool_check_Maintenir_les_donner_dessiner && A_quelque_chose_a_perdre(w))
    en_cours = Avancer_la_copie_maintenue(w, TDisque_window_base::Fichier_maintenir());
  else if (en_cours)
    Attendre_la_copie_maintenue();
  if (w.hwindow != nullptr) SetTimer(w.hwindow, kTimerMaintien, en_cours ? kPeriodeDUneTranche : kPeriodeDuMaintien, nullptr);
}

namespace {
// Where the last drawing replaced went, said once the replacing command has
// said its own words (its usage count would cover the notice at once).
std::string notice_du_dessin_garde;

// A file of its own for a drawing about to be replaced: the first free
// "<its name>.ato", "<its name> 2.ato"... ("Sans titre" for a drawing never
// saved) of the data folder's "Dessins remplacés", made empty at once so
// that no other copy takes the name. Every replaced drawing keeps its own:
// one fixed copy was written over by the next replacement (two New in a
// row lost the first drawing) and by the kept copy's timer.
std::string Fichier_du_dessin_remplace() {
  const std::string dossier = std::string(kDossierDeDonnees) + "\\Dessins remplacés";
  Verif_et_creer_repertoire(dossier.c_str());
  std::string nom = nom_sans_dossier(Nom_du_document);
  if (const auto point = nom.rfind('.'); point != std::string::npos && point > 0) nom.resize(point);
  if (nom.empty()) nom = "Sans titre";
  // The form the kept copies are written in.
  const std::string copie = TDisque_window_base::Fichier_maintenir();
  return Creer_un_fichier_libre(platform::to_linux_path(dossier + "\\" + nom + copie.substr(copie.rfind('.'))));
}
}  // namespace

bool Garder_le_dessin_avant_de_le_remplacer(TDisque_window_base& w, const std::string& /*remplacant*/) {
  if (!A_quelque_chose_a_perdre(w)) return true;
  if (trec_pref.bool_check_Maintenir_les_donner_dessiner && w.wmsg.col_dessin != nullptr) {
    const std::string fichier = Fichier_du_dessin_remplace();
    bool ecrit = false;
    if (!fichier.empty()) {
      try {
        ecrit = ecrire_en_texte(*w.wmsg.col_dessin, fichier, w.Arguments_d_ecriture(fichier));
      } catch (...) {
        // Said, then the user is asked below: the drawing is not lost.
        Signaler_l_echec("La copie du dessin remplacé dans " + fichier);
      }
      if (!ecrit) DeleteFileA(fichier.c_str());
    }
    if (ecrit) {
      // Short enough for the status line's field; the whole path is in the
      // usage log (today's files list it).
      notice_du_dessin_garde = "Dessin remplacé gardé : Dessins remplacés/" + nom_sans_dossier(fichier);
      Trace_log("Ecriture", fichier);
      if (w.hwindow != nullptr) SetTimer(w.hwindow, kTimerNoticeDuDessinGarde, kDelaiDeLaNoticeDuDessinGarde, nullptr);
      return true;
    }
    // Not kept: the user decides, as without the preference.
  }
  const LongBool preference = trec_pref.bool_check_Maintenir_les_donner_dessiner;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  bool ferme = false;
  try {
    ferme = w.Canclose();
  } catch (...) {
    trec_pref.bool_check_Maintenir_les_donner_dessiner = preference;
    throw;
  }
  trec_pref.bool_check_Maintenir_les_donner_dessiner = preference;
  return ferme;
}

void Dire_ou_le_dessin_remplace_est_garde(TDisque_window_base& w) {
  if (w.hwindow != nullptr) KillTimer(w.hwindow, kTimerNoticeDuDessinGarde);
  if (notice_du_dessin_garde.empty()) return;
  Unit_status::Show_a_message(notice_du_dessin_garde.c_str(), kDureeDeLaNoticeDuDessinGarde, kStatusBleu, 0);
  notice_du_dessin_garde.clear();
}

void TDisque_window_base::Menu_revenir() {
  if (is_aide_context(100)) return;
  std::string fichier = Fichier_revenir();
  // Only the binary copy of an older version: that one is read.
  if (!FileExists(fichier) && FileExists(Fichier_revenir_binaire())) fichier = Fichier_revenir_binaire();
  if (!FileExists(fichier)) {
    MessageBox_printf(hwindow, 8237, MB_OK | MB_ICONERROR, fichier.c_str());  // "Je ne trouve pas le fichier : '%s'."
    return;
  }
  auto* fenetre = dynamic_cast<TDisque_window*>(this);
  if (fenetre == nullptr) return;
  // The drawing shown gives way as it does to New and Open: kept in
  // "Dessins remplacés" (the status line then says where) or, without
  // that preference, the user asked whether to save it.
  if (!Garder_le_dessin_avant_de_le_remplacer(*this, fichier)) return;
  char nom[1024] = {0};
  RegGetPrivateProfileString("Project", kNomDuDessinARevenir, "", nom, sizeof nom);
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  try {
    if (Lecture_du_fichier(*fenetre, fichier, Tsans_ajouter_aux_xfile, true)) {
      // The drawing is the one replaced, with what its file may lack:
      // modified, under its own name (none for a drawing never saved).
      chemin_du_dessin_courant = nom;
      HWND cadre = hwindow != nullptr ? GetParent(hwindow) : nullptr;
      if (chemin_du_dessin_courant.empty() && cadre != nullptr) SetWindowTextA(cadre, "Zorid-Rozo");
      Set_dirty();
    }
  } catch (...) {
    // "Impossible d'ouvrir : " and the path; the drawing stays as it was.
    char texte[256] = {};
    LoadString(8225, texte, sizeof texte);
    MessageBox_PC(hwindow, (std::string(texte) + fichier).c_str(), MB_OK | MB_ICONERROR);
  }
  SetCursor(avant);
}
