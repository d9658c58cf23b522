// The native save of the drawing window: the Save command and the save that
// every save of the program goes through, with its safety copy (".bic"), the
// copy of the previous version (".bto"), the "Before" and version copies, the
// settings-store bookkeeping ("xfile"/"Work" names the file while it is
// being written), and the services around it.
//
// The file itself is written beside the target and renamed over it at the
// end (Ecrire_par_un_fichier_temporaire): a save that dies half-way leaves the previous
// content both in the target and in its ".bic" copy.
#include <algorithm>  // max
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trace_log.h"  // Trace_log
#include "foundation/uregedit.h"              // the settings store
#include "foundation/wutil_files.h"           // verifier_ext, File_Copy, folders
#include "foundation/fichier_temporaire.h"    // Ecrire_par_un_fichier_temporaire
#include "foundation/table_des_chaines.h"     // Texte_de_la_chaine
#include "framework/message_box.h"            // MessageBox_printf, MessageBox_PC
#include "framework/occupation.h"             // Marque_occupee
#include "framework/wbase.h"                  // TWinbase::Erreur
#include "io/pertes_bio.h"                    // Ce_que_la_forme_binaire_ne_garde_pas
#include "model/col_plan.h"                   // Export_ato, ecriture_binaire
#include "model/document_export_services.h"   // Nom_du_document
#include "platform/gdi/gdi.h"                 // the periodic notice
#include "platform/system/files.h"            // GetDiskFreeSpaceExA
#include "platform/system/clock.h"           // GetTickCount
#include "platform/system/paths.h"           // to_linux_path
#include "platform/system/process.h"          // ShellExecuteA, GetTickCount
#include "platform/vcl/graphics.h"            // TBitmap
#include "platform/win/dialogs.h"             // MB_
#include "platform/win/win.h"                 // cursors, timers, titles
#include "foundation/trec_pref.h"                  // trec_pref
#include "view/unit_menu.h"              // Prevoir_la_taille_du_fichier, Ajouter_ce_fichier_aux_xfiles
#include "framework/status_line.h"            // Unit_status
#include "foundation/wpreference.h"            // Fichier_deja_memorise
#include "model/positionnement_fwd.h"       // positionnement_afficher_le_temps
#include "view/disque_window.h"
#include "view/disque_window_base.h"
#include "view/disque_window_ouvrir.h"          // Lecture_du_fichier
#include "model/disque_window_base_globals.h"  // zoom_du_rendu, origine_du_rendu
#include "view/disque_window_sauver.h"
#include "view/disque_window_attributs.h"  // Titre_du_document
#include "view/ecriture_d_un_export.h"  // Ecrire_l_export
#include "view/disque_window_etage.h"       // kCmdEnregistrer
#include "foundation/wutil_draw.h"         // put_and_rozo
#include "framework/fenetres_du_shell.h"    // Ajouter_un_raccourcis
#include "framework/wmain_services.h"       // the iconised window follows the title
#include "platform/win/resources.h"        // LoadBitmapA, register_bitmap_painter

namespace {
constexpr std::uint16_t kAideEnregistrer = 102;
constexpr std::uint16_t kAideLocaliser = 135;
constexpr std::uint16_t kEcritureEchouee = 8331;   // "L'écriture du fichier %s a échoué."
constexpr std::uint16_t kFichierVide = 1126;       // "Erreur pendant l'écriture du fichie : %s !"
constexpr std::uint16_t kFichierIntrouvable = 8272;  // "Impossible de trouver le fichier '%s'!."
constexpr const char* kSectionProgramme = "Zizire N°15";
constexpr std::int32_t kLibelleEnregistrer = 1885;  // "Enregistrer"
constexpr int kMarqueEnregistrementPeriodique = 10000;

std::string lire(const char* section, const char* cle, const char* defaut) {
  char v[1025] = {};
  try {
    RegGetPrivateProfileString(section, cle, defaut, v, sizeof v);
  } catch (...) {
    Signaler_l_echec(std::string("Réglage ") + section + " / " + cle + " illisible");
    return defaut;
  }
  return v;
}

void ecrire(const char* section, const char* cle, const std::string& valeur) {
  try {
    RegWritePrivateProfileString(section, cle, valeur.c_str());
  } catch (...) {
    // The bookkeeping of a save never stops the save; it is said.
    Signaler_l_echec(std::string("Réglage ") + section + " / " + cle + " non enregistré");
  }
}

std::int32_t lire_entier(const char* section, const char* cle, std::int32_t defaut) {
  try {
    return RegGetPrivateProfileInt(section, cle, defaut);
  } catch (...) {
    Signaler_l_echec(std::string("Réglage ") + section + " / " + cle + " illisible");
    return defaut;
  }
}

// The folder of a path, without its last separator.
std::string dossier_de(const std::string& chemin) {
  const std::string::size_type p = chemin.find_last_of("\\/");
  return p == std::string::npos ? std::string() : chemin.substr(0, p);
}

void creer_le_dossier(const std::string& dossier) {
  if (!dossier.empty()) Verif_et_creer_repertoire(dossier.c_str());
}

std::int64_t maintenant() { return std::int64_t(GetTickCount()); }

// The periodic save's mark on the status line (resource 10000): a small
// blue disk with its white label, 12 by 12 pixels.
HBITMAP peindre_la_marque_d_enregistrement() {
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP image = CreateCompatibleBitmap(ecran, 12, 12);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancienne = SelectObject(dc, image);
  const auto remplir = [dc](RECT r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
  };
  remplir(RECT{0, 0, 12, 12}, RGB(0, 0, 160));
  remplir(RECT{3, 1, 9, 5}, RGB(192, 192, 192));
  remplir(RECT{2, 7, 10, 12}, RGB(255, 255, 255));
  SelectObject(dc, ancienne);
  DeleteDC(dc);
  return image;
}

void enregistrer_la_marque_d_enregistrement() {
  static const bool fait = [] {
    platform::register_bitmap_painter("#" + std::to_string(kMarqueEnregistrementPeriodique),
                                      peindre_la_marque_d_enregistrement);
    return true;
  }();
  (void)fait;
}
}  // namespace

// ---- the parts of a save that the tests check one by one --------------------------------

namespace {

// A path cut as FileSplit cuts it (the folder with its separator, the name
// up to its first dot, the rest), in either spelling: the save dialog and
// the command line give "/" paths, the drawing's own records "\\" ones.
struct Tchemin_decoupe {
  std::string dossier, base, ext;
  char separateur = '\\';
};

Tchemin_decoupe decouper(const std::string& chemin) {
  Tchemin_decoupe c;
  const std::string::size_type s = chemin.find_last_of("\\/");
  const std::string fichier = s == std::string::npos ? chemin : chemin.substr(s + 1);
  if (s != std::string::npos) {
    c.dossier = chemin.substr(0, s + 1);
    c.separateur = chemin[s];
  }
  const std::string::size_type point = fichier.find('.');
  c.base = fichier.substr(0, point);
  c.ext = point == std::string::npos ? std::string() : fichier.substr(point);
  return c;
}

}  // namespace

std::string Cible_dans_son_propre_dossier(const std::string& nom) {
  const Tchemin_decoupe c = decouper(nom);
  if (c.dossier.empty()) return nom;
  const std::string d = c.dossier.substr(0, c.dossier.size() - 1);
  const std::string::size_type p = d.find_last_of("\\/");
  const std::string contenant = p == std::string::npos ? d : d.substr(p + 1);
  if (contenant != c.base) return nom;
  return d.substr(0, p == std::string::npos ? 0 : p + 1) + c.base + c.ext;
}

bool Est_un_nom_binaire(const std::string& nom) { return comparer_ext(nom, ".bio"); }

std::string Fichier_ecrit_par_la_sauvegarde(const std::string& nom) {
  std::string cible = Cible_dans_son_propre_dossier(nom);
  if (!Est_un_nom_binaire(cible)) verifier_ext(cible, ".ato");
  return cible;
}

Tversions_du_fichier Versions_du_fichier(const std::string& cible) {
  const Tchemin_decoupe c = decouper(cible);
  const std::string b = c.base.substr(0, c.base.find('#'));
  return {c.dossier + b + c.separateur, b};
}

std::string Nom_de_la_version(const std::string& cible, std::int32_t n) {
  const Tversions_du_fichier v = Versions_du_fichier(cible);
  return v.dossier + v.nom + "#" + std::to_string(n) + decouper(cible).ext;
}

// ---- the save -----------------------------------------------------------------------------

bool TDisque_window_base::touche_ctrl_enfoncee() const {
  if (touche_ctrl != nullptr) return touche_ctrl();
  return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

void TDisque_window_base::Trace_log(const std::string& evenement, const std::string& detail) {
  ::Trace_log(evenement, detail);
}

std::string TServices_de_la_fenetre::Lecture_du_chemin(const std::string& cle) {
  return lire(kSectionProgramme, cle.c_str(), "");
}

void TServices_de_la_fenetre::Enregistrer_ce_chemin(const std::string& cle, const std::string& fichier) {
  ecrire(kSectionProgramme, cle.c_str(), dossier_de(fichier));
}

void TDisque_window_base::Afficher_le_temps(std::int64_t ms, const std::string& libelle) {
  // The menu panel and the layer time line show it as they show every
  // duration; the status line says it too, for a frame without those panels.
  Afficher_le_temps(ms, libelle, false, false);
  Unit_status::Show_a_message_and_a_time(libelle.c_str(), std::int32_t(ms), 3200, false);
}

void TDisque_window_base::Indiquer_modifier() {
  if (hwindow == nullptr) return;
  HWND parent = GetParent(hwindow);
  // An unnamed document keeps the frame's own title.
  if (parent == nullptr || Nom_du_document.empty()) return;
  try {
    // Set_dirty runs at every change: the desktop hears of the title only
    // when it changes. The frame answers no WM_GETTEXT of its own: the
    // default procedure reads the title the desktop shows.
    const std::string titre = Titre_du_document(nom_sans_dossier(Nom_du_document), Is_Dirty);
    char actuel[1024] = {0};
    DefWindowProcA(parent, WM_GETTEXT, sizeof actuel, reinterpret_cast<LPARAM>(actuel));
    if (titre != actuel) SetWindowTextA(parent, titre.c_str());
  } catch (...) {
    // The title is a courtesy: a failure to set it never stops the command.
    Signaler_l_echec("Le titre de la fenêtre n'a pas été mis à jour");
  }
  if (wmain_services.redessiner_la_fenetre_iconique) wmain_services.redessiner_la_fenetre_iconique();
}

bool TDisque_window_base::Sauvegarder_en_ATO(const std::string& nom, bool, bool titre, bool periodique,
                                             bool taille) {
  tcol_plan* plan = wmsg.col_dessin;
  if (plan == nullptr || nom.empty()) return false;
  resultat_de_la_sauvegarde = TResultat_sauvegarde::reussie;

  // Remembered saved files.
  if (!Fichier_deja_memorise(nom)) {
    const std::int32_t compteur = lire_entier(kSectionProgramme, "Compteur d'enregistrement", 0) + 1;
    ecrire(kSectionProgramme, "Compteur d'enregistrement", std::to_string(compteur));
    ecrire("Mémorisation", std::to_string(compteur).c_str(), nom);
  }

  // Successive copies of the keep file.
  try {
    if (lire(kSectionProgramme, "Enregistrement succésif", "").empty())
      ecrire(kSectionProgramme, "Enregistrement succésif", "0");
    if (lire_entier(kSectionProgramme, "Enregistrement succésif", 0) == 1 &&
        Est_le_fichier_maintenu(nom) && file_existe(nom)) {
      // Its own counter: the painting tools keep their step under
      // "Incrémentiel" too, and the two must not move each other.
      const std::int32_t n = lire_entier(kSectionProgramme, kCleCopieSuccessive, 0) + 1;
      ecrire(kSectionProgramme, kCleCopieSuccessive, std::to_string(n));
      // A failed copy is said with its name: this system's real path.
      const std::string dossier = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\Sauvegarde");
      creer_le_dossier(dossier);
      Copier_ou_dire_pourquoi(nom, dossier + "/" + std::to_string(n) + ".ato");
    }
  } catch (...) {
    // The save itself goes on; the missing copy is said.
    Signaler_l_echec("La copie successive de " + nom + " n'a pas été faite");
  }

  const std::string nom_affiche = Cible_dans_son_propre_dossier(nom);
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  Trace_log("Ecriture", nom_affiche);

  const std::string cible = Fichier_ecrit_par_la_sauvegarde(nom);
  if (!Est_un_nom_binaire(cible)) ecriture_binaire = false;
  const Tascenseur horizontal = ascenseur_horizontal(), vertical = ascenseur_vertical();

  ecrire("xfile", "Work", cible);
  const std::int64_t debut = maintenant();
  creer_le_dossier(dossier_de(cible));

  if (file_existe(cible)) {
    // The previous backup is replaced only once the new one is whole: a
    // full disk leaves it as it was, and the box names it.
    std::string bic = cible;
    verifier_ext(bic, ".bic");
    std::string cause_bic;
    if (!Copier_par_un_fichier_temporaire(cible, bic, &cause_bic))
      MessageBox_PC(hwindow, Message_d_ecriture_echouee(bic, cause_bic).c_str(), MB_OK | MB_ICONERROR);
  }

  bool erreur = false;
  bool flux_en_erreur = false;
  std::string cause;  // the system's words for a file that could not be written
  try {
    TArguments_export_ato a = Arguments_d_ecriture(cible);
    a.liste_annuler = trec_pref.bool_Enregistrer_la_liste_d_annulation != 0 ? TWRite_liste_des_annuler
                                                                            : TDOnotWrite_liste_des_annuler;
    a.regles = regles_de_la_fenetre();
    a.etat_de_la_vue = true;
    a.ascenseurs[0] = horizontal;
    a.ascenseurs[1] = vertical;
    for (int i = 0; i < 3; ++i) {
      a.zooms[i] = vues_memorisees[i].zoom;
      a.vues_definies[i] = vues_memorisees[i].defini;
      a.ascenseurs[2 + 2 * i] = vues_memorisees[i].horizontal;
      a.ascenseurs[3 + 2 * i] = vues_memorisees[i].vertical;
    }
    a.marque_status = true;
    TMemoryStream contenu;
    plan->Export_ato(&contenu, a, erreur);
    // An element that failed to write leaves the previous file in place:
    // the drawing stays in memory, marked modified, for another try.
    if (!erreur && !Ecrire_par_un_fichier_temporaire(cible, contenu.Memory(), contenu.Size(), &cause))
      flux_en_erreur = true;
  } catch (const std::exception& e) {
    flux_en_erreur = true;
    cause = e.what();
  } catch (...) {
    flux_en_erreur = true;
  }
  ecriture_binaire = true;

  // Profile and "Before" copies.
  try {
    const std::string profil = Get_Application_data_path();
    const std::string::size_type p = profil.find("\\AppData");
    if (p != std::string::npos) {
      // Both copies are named by their real paths when they fail.
      const std::string dossier = platform::to_linux_path(profil.substr(0, p) + "\\Orveldraw");
      creer_le_dossier(dossier);
      Copier_ou_dire_pourquoi(cible, dossier + "/" + nom_sans_dossier(cible));
    }
    const std::string avant_dossier = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\Before");
    creer_le_dossier(avant_dossier);
    Copier_ou_dire_pourquoi(cible, avant_dossier + "/" + nom_sans_dossier(cible));
  } catch (...) {
    Signaler_l_echec("La copie de sûreté de " + cible + " n'a pas été faite");
  }

  ecrire("xfile", "Work", "-");
  ecrire("xfile", "Number", std::to_string(std::max(0, lire_entier("xfile", "Number", 0) - 1)));

  if (taille) {
    const std::int64_t t = file_size(cible);
    if (t > 0) Unit_status::Show_the_File_size(std::int32_t(t), false, 3200);
    if (periodique) Afficher_le_message_enregistrement_periodique();
  }

  if (erreur) {
    resultat_de_la_sauvegarde = TResultat_sauvegarde::ecrivain_en_erreur;
    MessageBox_printf(hwindow, kEcritureEchouee, MB_OK | MB_ICONERROR, cible.c_str());
  } else if (flux_en_erreur) {
    resultat_de_la_sauvegarde = TResultat_sauvegarde::flux_en_erreur;
    // The file and the system's reason, in a box the user must see: the
    // previous file, if any, is still there as it was.
    MessageBox_PC(hwindow, Message_d_ecriture_echouee(cible, cause).c_str(), MB_OK | MB_ICONERROR);
  } else {
    if (trec_pref.bool_sauvegarde_incrementielle != 0) {
      const std::int32_t n = lire_entier("fileindex", cible.c_str(), 0) + 1;
      ecrire("fileindex", cible.c_str(), std::to_string(n));
      const std::string version = Nom_de_la_version(cible, n);
      creer_le_dossier(dossier_de(version));
      if (file_existe(cible)) {
        positionnement_afficher("Enregistrer " + Unit_status::textes::grouper_par_blancs(file_size(cible)) + " " +
                                "Octets");
        Copier_ou_dire_pourquoi(cible, version);
      }
    }
    Is_Dirty = false;
    Ajouter_ce_fichier_aux_xfiles(cible);
    if (titre && hwindow != nullptr)
      if (HWND parent = GetParent(hwindow)) SetWindowTextA(parent, ("Zorid-Rozo " + nom_affiche).c_str());
  }

  if (hwindow != nullptr) SetTimer(hwindow, 7, 2800, nullptr);
  Afficher_le_temps(maintenant() - debut, "Sauver");
  Redraw(-1);
  SetCursor(avant);
  return resultat_de_la_sauvegarde == TResultat_sauvegarde::reussie;
}

void TDisque_window_base::Menu_file_recopier(const std::string& nom) {
  if (!file_existe(nom) || !comparer_ext(nom, ".ato") || touche_ctrl_enfoncee()) return;
  std::string bto = nom;
  verifier_ext(bto, ".bto");
  Copier_ou_dire_pourquoi(nom, bto);
}

bool TDisque_window_base::Annoncer_un_fichier_Nul(const std::string& nom) {
  if (!file_existe(nom) || file_size(nom) != 0) return false;
  ULARGE_INTEGER libre{}, total{}, total_libre{};
  std::string dossier = dossier_de(nom);
  if (dossier.empty()) dossier = ".";
  GetDiskFreeSpaceExA(dossier.c_str(), &libre, &total, &total_libre);
  const std::string texte =
      "Espace disque " + nom + ": " + std::to_string(std::uint64_t(libre.QuadPart)) + " " + "Octets";
  MessageBox_printf(hwindow, kFichierVide, MB_OK | MB_ICONERROR, texte.c_str());
  return true;
}

void TDisque_window_base::Menu_file_save() {
  if (is_aide_context(kAideEnregistrer)) return;
  const std::int64_t debut = maintenant();
  // The typeface button's busy mark until the command ends, also after a
  // failure.
  const Marque_occupee occupe(kOccupeEnregistrer);
  const std::int32_t usage = lire_entier("Count", "Save usage", 0) + 1;
  ecrire("Count", "Save usage", std::to_string(usage));
  Unit_status::Show_a_message(("Vous avez utilisé ce module " + std::to_string(usage) + " fois").c_str(), 1800,
                              kStatusNoir, 0);
  // A save that failed keeps the drawing marked modified: its changes are
  // in no file yet.
  bool reussie = true;
  bool par_enregistrer_sous = false;  // Save As then writes the picture itself
  // The kept copy is never the drawing's own file: a drawing that only has
  // that name is asked a name as an unnamed one.
  // A drawing opened from a Linux file whose name holds a backslash
  // ("a\\b.ato") is written to that file, but every file made beside it (the
  // ".bic" backup, the temporary of the save, the versions) reads that
  // backslash as a folder: the backup would land in a new folder "a". Such a
  // name is refused, with the reason the save dialog gives, and asked anew.
  const bool nom_a_barre_inverse = !Nom_du_document.empty() && !Est_le_fichier_maintenu(Nom_du_document) &&
                                   platform::to_linux_path(Nom_du_document).find('\\') != std::string::npos;
  if (nom_a_barre_inverse) {
    MessageBox_PC(hwindow,
                  ("Le nom « " + Nom_du_document + " » contient une barre oblique inverse (\\).\n"
                   "Un nom de fichier ne peut pas en contenir : choisissez un autre nom.")
                      .c_str(),
                  MB_OK | MB_ICONEXCLAMATION);
  }
  if (!nom_a_barre_inverse && !Nom_du_document.empty() && !Est_le_fichier_maintenu(Nom_du_document)) {
    std::string nom = Nom_du_document;
    if (!Accepter_ce_que_le_bio_ne_garde_pas(nom)) return;
    // Saved in the text form instead: the drawing's name follows.
    Nom_du_document = nom;
    HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    try {
      Menu_file_recopier(nom);
      Sauvegarder_en_ATO(nom, false, true, false, true);
      reussie = resultat_de_la_sauvegarde == TResultat_sauvegarde::reussie;
      if (reussie) ReSet_dirty();
      if (!Annoncer_un_fichier_Nul(nom) && file_existe(nom))
        Prevoir_la_taille_du_fichier(TPEV_Store, file_size(nom), "Rezuzari");
    } catch (...) {
      reussie = false;
      Signaler_l_echec("L'enregistrement de " + nom + " a échoué");
    }
    if (trec_pref.bool_utiliser_le_nom_du_fichier_enregistre_a_l_ouverture != 0)
      ecrire("Project", "Ouverture de ce fichier enregistré", Nom_du_document);
    SetCursor(avant);
  } else {
    // A drawing without a file of its own is asked a name, as "Enregistrer
    // sous..." does: written into the kept copy, it seemed saved while
    // its own file was not, and the kept copy is rewritten at every change
    // and closing anyway. Ctrl S holds Ctrl, so the Ctrl road to the kept
    // copy cannot be told from the key.
    Menu_file_save_as_ato();
    par_enregistrer_sous = true;
    reussie = !Is_Dirty;
    Ajouter_un_raccourcis(kCmdEnregistrer, kLibelleEnregistrer);
  }
  Selection_changer(true, T_seulement, reussie ? T_Reset_dirty : T_Set_dirty);
  if (!par_enregistrer_sous) Proc_Sauver_en_bitmap_a_l_enregistrement();
  positionnement_afficher_le_temps(std::uint32_t(debut), "Save=");
}

void TDisque_window_base::Afficher_le_message_enregistrement_periodique() {
  HWND status = Unit_status::Fenetre();
  if (status == nullptr) return;
  HDC dc = GetDC(status);
  if (dc == nullptr) return;
  RECT r{};
  GetClientRect(status, &r);
  // The small save mark, then the notice beside it.
  enregistrer_la_marque_d_enregistrement();
  if (HBITMAP marque = LoadBitmapA(nullptr, MAKEINTRESOURCEA(kMarqueEnregistrementPeriodique))) {
    put_and_rozo(dc, marque, 730, 6, false, kPasDeCouleurTransparente);
    DeleteObject(marque);
  }
  HGDIOBJ stylo = SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, 740, -1, r.right + 1, r.bottom + 1);
  SelectObject(dc, stylo);
  HFONT police = CreateFontA(18, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  const std::string texte = "Enregistrement périodique";
  TextOutA(dc, 750, 2, texte.c_str(), int(texte.size()));
  SelectObject(dc, ancienne);
  DeleteObject(police);
  ReleaseDC(status, dc);
}

void TDisque_window_base::Proc_Sauver_en_bitmap_a_l_enregistrement() {
  if (lire("Configurer Page", "Sauver en bitmap à l'enregistrement", "Non") != "Oui") return;
  if (Nom_du_document.empty() || wmsg.col_dessin == nullptr) return;
  std::string nom = Nom_du_document;
  verifier_ext(nom, ".bmp");
  const double zoom = wmsg.zoom_coef;
  const TPoint origine = origine_du_rendu;
  wmsg.zoom_coef = 1.2;
  TPoint pixels{0, 0};
  TBitmap* image = Rendre_le_dessin(1.2, Rec_Taille_doc_partage.couleur, pixels);
  wmsg.zoom_coef = zoom;
  origine_du_rendu = origine;
  if (image == nullptr) return;
  // Written beside the picture and renamed over it: a failed write keeps the
  // previous picture and is said with the file and its cause.
  if (!VerifierSiFichierEstOuvert(nom.c_str()) &&
      Ecrire_l_export(hwindow, nom, [image](const std::string& temporaire) { image->SaveToFile(temporaire); }))
    Trace_log("Exporter", nom);
  delete image;
}

void TDisque_window_base::Sauvegarder_en_Bionic(std::string& nom) {
  try {
    // A read error is reported by the reader; the drawing as it stands is
    // written all the same.
    if (auto* fenetre = dynamic_cast<TDisque_window*>(this))
      Lecture_du_fichier(*fenetre, nom, Tsans_ajouter_aux_xfile, false);
  } catch (...) {
    Signaler_l_echec("La lecture de " + nom + " a échoué");
    return;
  }
  verifier_ext(nom, ".bio");
  if (!Accepter_ce_que_le_bio_ne_garde_pas(nom)) return;
  try {
    Sauvegarder_en_ATO(nom, false, false, false, true);
  } catch (...) {
    Signaler_l_echec("L'enregistrement de " + nom + " a échoué");
  }
}

bool TDisque_window_base::Accepter_ce_que_le_bio_ne_garde_pas(std::string& nom) {
  tcol_plan* plan = wmsg.col_dessin;
  if (plan == nullptr || !Est_un_nom_binaire(nom)) return true;
  const std::vector<Tperte_bio> pertes = Ce_que_la_forme_binaire_ne_garde_pas(*plan);
  if (pertes.empty()) return true;
  switch (MessageBoxA(hwindow, Message_des_pertes_bio(pertes).c_str(), "Enregistrer",
                      MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES:
      nom = nom.substr(0, nom.size() - 4) + ".ato";
      return true;
    case IDNO:
      return true;
    default:
      return false;
  }
}

void TDisque_window_base::Localiser_le_fichier() {
  if (is_aide_context(kAideLocaliser)) return;
  if (!Nom_du_document.empty() && file_existe(Nom_du_document)) {
    ShellExecuteA(hwindow, "open", "explorer", ("/select," + Nom_du_document).c_str(), nullptr, 1);
    Trace_log("Trouver sur le disque", Nom_du_document);
  } else {
    MessageBox_printf(hwindow, kFichierIntrouvable, MB_OK | MB_ICONERROR, Nom_du_document.c_str());
  }
}

// ---- the command numbers of the save and export commands ------------------------------------

namespace {
// The save and export commands: one table for the dispatch and for the
// question whether an id is handled (the menus hold only handled ids).
struct Tcommande_d_enregistrement {
  std::int32_t id;
  void (*faire)(TDisque_window_base& w, bool touche_webp);
};
const Tcommande_d_enregistrement kCommandes_d_enregistrement[] = {
    {121, [](TDisque_window_base& w, bool) { w.Menu_file_save(); }},
    {122, [](TDisque_window_base& w, bool) { w.Menu_file_save_as_ato(); }},
    {123, [](TDisque_window_base& w, bool) { w.Menu_file_save_asit_ato(); }},
    {9202, [](TDisque_window_base& w, bool) { w.Localiser_le_fichier(); }},
    {116, [](TDisque_window_base& w, bool) { w.Export_Image_BMP(); }},
    {105, [](TDisque_window_base& w, bool) { w.Export_JPEG(); }},
    {140, [](TDisque_window_base& w, bool) { w.Export_gif(); }},
    {9939, [](TDisque_window_base& w, bool) { w.Export_tga(); }},
    {10122, [](TDisque_window_base& w, bool) { w.Export_Png_Immediatement(); }},
    {10123, [](TDisque_window_base& w, bool) { w.Export_Png_transparency(); }},
    {117, [](TDisque_window_base& w, bool) { w.Export_Png(); }},
    {10199, [](TDisque_window_base& w, bool) { w.Export_Image_Tiff(); }},
    {10198, [](TDisque_window_base& w, bool) { w.Export_Image_Webp(false); }},
    {10197, [](TDisque_window_base& w, bool) { w.Export_tout_a_la_fois(); }},
    {107, [](TDisque_window_base& w, bool) { w.Export_svg(); }},
    {108, [](TDisque_window_base& w, bool) { w.Export_vml(); }},
    {115, [](TDisque_window_base& w, bool) { w.Export_autocad_dxf(); }},
    {127, [](TDisque_window_base& w, bool) { w.Export_persistence_of_vision(); }},
    {141, [](TDisque_window_base& w, bool) { w.Export_scribus(); }},
    {61, [](TDisque_window_base& w, bool) { w.Export_virtual_reality(); }},
    {112, [](TDisque_window_base& w, bool) { w.Export_postscript(); }},
    {10218, [](TDisque_window_base& w, bool) { w.Export_Portable_document_files_pdf(false); }},
    {10256, [](TDisque_window_base& w, bool) { w.Export_Portable_document_files_pdf(true); }},
    {10120, [](TDisque_window_base& w, bool) { w.Export_plotter_hpgl(); }},
    {111, [](TDisque_window_base& w, bool) { w.Export_processing_file(); }},
    {113, [](TDisque_window_base& w, bool) { w.Out_xml(); }},
    {10618, [](TDisque_window_base& w, bool) { w.Out_xaml(); }},
    {9306, [](TDisque_window_base& w, bool) { w.Graphity_Aime_elle(); }},
    {114, [](TDisque_window_base& w, bool) { w.Out_inkml(); }},
    {9111, [](TDisque_window_base& w, bool) { w.Out_canvas(); }},
    {19, [](TDisque_window_base& w, bool) { w.Out_un_resort_pour_pov(); }},
    {20, [](TDisque_window_base& w, bool) { w.Out_une_horlogue_pour_pov(); }},
    {9476, [](TDisque_window_base& w, bool) { w.Out_une_animation_pour_pov(); }},
    {9480, [](TDisque_window_base& w, bool) { w.Out_Constituer_une_animation(); }},
    {9526, [](TDisque_window_base& w, bool) { w.Convertir_les_rezuzaris_vers_svg(); }},
    {9692, [](TDisque_window_base& w, bool) { w.Out_une_rotation_circulaire_pour_pov(); }},
    {10124, [](TDisque_window_base& w, bool) { w.Out_un_trou_de_vers_pour_pov(); }},
    {10125, [](TDisque_window_base& w, bool) { w.Out_une_fonction_un_sur_x_pour_pov(); }},
    {10126, [](TDisque_window_base& w, bool) { w.Out_une_fonction_exp_fois_x_pour_pov(); }},
    {10257, [](TDisque_window_base& w, bool webp) {
       if (webp) w.Affiche_menu_popup_export_d_image(); else w.Export_Image_Webp(true);
     }},
    {10258, [](TDisque_window_base& w, bool webp) {
       if (webp) w.Export_Image_Webp(true); else w.Affiche_menu_popup_export_d_image();
     }},
};
}  // namespace

bool TDisque_window_base::Est_une_commande_d_enregistrement(std::int32_t id) {
  for (const auto& c : kCommandes_d_enregistrement)
    if (c.id == id) return true;
  return false;
}

bool TDisque_window_base::Commande_d_enregistrement(std::int32_t id) {
  for (const auto& c : kCommandes_d_enregistrement) {
    if (c.id != id) continue;
    c.faire(*this, trec_pref.touche_Webp_avec_de_multiples_extentions != 0);
    return true;
  }
  return false;
}
