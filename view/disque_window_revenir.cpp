// The copies of the drawing kept aside in the data folder: the revert copy
// written before New replaces the drawing, and the kept copy written at
// closing; both in the native binary form.
#include <string>

#include "foundation/uregedit.h"       // the settings store
#include "framework/message_box.h"     // MessageBox_printf, MessageBox_PC
#include "platform/vcl/sysutils.h"     // FileExists
#include "view/disque_window.h"        // TDisque_window
#include "view/disque_window_ouvrir.h" // Lecture_du_fichier
#include "foundation/wutil_files.h"    // kDossierDeDonnees, Verif_et_creer_repertoire
#include "model/col_plan.h"            // Enregistrer_dans_un_fichier
#include "platform/win/win.h"          // cursors
#include "foundation/trec_pref.h"           // trec_pref
#include "framework/status_line.h"     // Unit_status
#include "view/disque_window_base.h"

namespace {
std::string fichier_du_dossier_de_donnees(const char* nom) {
  Verif_et_creer_repertoire(kDossierDeDonnees);
  return std::string(kDossierDeDonnees) + "\\" + nom;
}
}  // namespace

std::string TDisque_window_base::Fichier_revenir() { return fichier_du_dossier_de_donnees("Revenir.bio"); }
std::string TDisque_window_base::Fichier_maintenir() { return fichier_du_dossier_de_donnees("Maintenir.bio"); }

TArguments_export_ato TDisque_window_base::Arguments_d_ecriture(const std::string& fichier) const {
  TArguments_export_ato a;
  a.nom_de_fichier = fichier;
  a.ligne_taille_de_page = true;
  a.largeur_page = largeur_page();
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
  if (trec_pref.bool_check_activer_l_option_revenir && wmsg.col_dessin != nullptr) {
    HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT))
                                                                       : nullptr;
    const std::string fichier = Fichier_revenir();
    Unit_status::Show_a_message_court("Enregistrer \"" + fichier + "\"", 0, -1);
    const bool binaire = ecriture_binaire;
    ecriture_binaire = true;
    try {
      Enregistrer_dans_un_fichier(*wmsg.col_dessin, fichier, Arguments_d_ecriture(fichier));
    } catch (...) {
      ecriture_binaire = binaire;
      if (avant != nullptr) SetCursor(avant);
      throw;
    }
    ecriture_binaire = binaire;
    if (avant != nullptr) SetCursor(avant);
  }
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window_base::Maintenir_les_donner_dessiner() {
  try {
    const std::string fichier = Fichier_maintenir();
    if (VerifierSiFichierEstOuvert(fichier.c_str())) return;  // another program holds it
    if (wmsg.col_dessin == nullptr) return;
    HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    if (Enregistrer_dans_un_fichier(*wmsg.col_dessin, fichier, Arguments_d_ecriture(fichier)))
      RegWritePrivateProfileString("Project", "Save as", fichier.c_str());
    SetCursor(avant);
  } catch (...) {
    // The kept copy is a convenience: a failure leaves the program closing.
  }
}

bool Rouvrir_le_dessin_maintenu(TDisque_window& w, const std::string& dernier_enregistre) {
  if (!trec_pref.bool_check_Maintenir_les_donner_dessiner) return false;
  const std::string fichier = TDisque_window_base::Fichier_maintenir();
  // Another drawing read or saved since: the kept copy is not the last work.
  if (fichier != dernier_enregistre || !FileExists(fichier)) return false;
  Ouvrir_ce_fichier(w, fichier);
  return chemin_du_dessin_courant == fichier;
}

void TDisque_window_base::Menu_revenir() {
  if (is_aide_context(100)) return;
  const std::string fichier = Fichier_revenir();
  if (!FileExists(fichier)) {
    MessageBox_printf(hwindow, 8237, MB_OK | MB_ICONERROR, fichier.c_str());  // "Je ne trouve pas le fichier : '%s'."
    return;
  }
  auto* fenetre = dynamic_cast<TDisque_window*>(this);
  if (fenetre == nullptr) return;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  try {
    Lecture_du_fichier(*fenetre, fichier, Tsans_ajouter_aux_xfile, true);
  } catch (...) {
    // "Impossible d'ouvrir : " and the path; the drawing stays as it was.
    char texte[256] = {};
    LoadString(8225, texte, sizeof texte);
    MessageBox_PC(hwindow, (std::string(texte) + fichier).c_str(), MB_OK | MB_ICONERROR);
  }
  SetCursor(avant);
}
