// The file commands of the base stage Open and Quit, and the drawing
// window's Save As and Save as it: the name asked for, then the native save
// (Sauvegarder_en_ATO, disque_window_sauver.cpp).
#include <cstdint>
#include <string>

#include "foundation/u_file_select.h"  // Affiche_le_dialogue_d_enregistrement
#include "foundation/uregedit.h"       // the settings store
#include "foundation/wutil_files.h"    // extension_minuscule
#include "model/document_export_services.h"  // Nom_du_document
#include "model/positionnement_fwd.h"  // positionnement_afficher_le_temps
#include "platform/system/clock.h"     // GetTickCount
#include "platform/system/paths.h"     // to_linux_path
#include "platform/win/win.h"          // PostMessageA, SetWindowTextA
#include "view/unit_menu.h"           // Ajouter_ce_fichier_aux_xfiles
#include "framework/status_line.h"     // Unit_status
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_ouvrir.h"  // chemin_du_dessin_courant, Ouvrir_loadfile
#include "view/disque_window_sauvegarder.h"
#include "view/disque_window_sauver.h"  // Fichier_ecrit_par_la_sauvegarde

namespace {
constexpr std::uint16_t kAideQuitter = 108;
constexpr UINT kSC_CLOSE = 0xF060;
}  // namespace

bool Est_une_forme_native(const std::string& fichier) {
  const std::string e = extension_minuscule(fichier);
  return e == ".ato" || e == ".bio";
}

bool Est_une_commande_de_fichier(std::int32_t id) {
  // Save, Save As and Save as it are acted on by the save stage
  // (Commande_d_enregistrement, disque_window_sauver.cpp).
  return id == kCmdOuvrir || id == kCmdInsererUnDessin || id == kCmdEnregistrer || id == kCmdEnregistrerSous ||
         id == kCmdEnregistrerCommeSi || id == kCmdQuitter;
}

bool TDisque_window_base::Commande_de_fichier(std::int32_t id) {
  switch (id) {
    case kCmdOuvrir:
      if (auto* w = dynamic_cast<TDisque_window*>(this)) Ouvrir_loadfile(*w);
      return true;
    case kCmdInsererUnDessin:
      if (auto* w = dynamic_cast<TDisque_window*>(this)) Inserer_loadfile(*w);
      return true;
    case kCmdQuitter:
      if (!is_aide_context(kAideQuitter) && parent != nullptr && parent->hwindow != nullptr)
        PostMessageA(parent->hwindow, WM_SYSCOMMAND, kSC_CLOSE, 0);
      return true;
    default:
      return false;
  }
}

std::string TDisque_window::Demander_un_nom_d_enregistrement(const char* titre) {
  // The text form first: it keeps every field; the binary form keeps fewer.
  static const char filtre[] = "Rezuzari *.ato\0*.ato\0Zizoraru *.bio\0*.bio\0\0";
  char dossier[1024] = {};
  RegGetPrivateProfileString("Chemin", "ato", "", dossier, sizeof dossier);
  char nom[kTailleNomEnregistrement] = {};
  const std::string propose = chemin_du_dessin_courant.empty() ? "Sans titre.ato" : chemin_du_dessin_courant;
  propose.copy(nom, sizeof nom - 1);
  if (!Affiche_le_dialogue_d_enregistrement(hwindow, nom, dossier, filtre, "ato", titre)) return "";
  std::string chemin = nom;
  // A name without a native extension is saved in the text form.
  if (!Est_une_forme_native(chemin)) chemin += ".ato";
  return chemin;
}

void TDisque_window::Menu_file_save_as_ato() {
  std::string chemin = Demander_un_nom_d_enregistrement("Enregistrer sous...");
  if (chemin.empty() || !Accepter_ce_que_le_bio_ne_garde_pas(chemin)) return;
  const std::uint32_t debut = GetTickCount();
  Sauvegarder_en_ATO(chemin, false, true, false, true);
  // The coordinates panel shows how long the writing took, failed or not.
  positionnement_afficher_le_temps(debut, "Save As=");
  if (resultat_de_la_sauvegarde != TResultat_sauvegarde::reussie) return;
  // The drawing's name from now on: Save (121) writes there. Named before
  // the mark is cleared, which writes the title from it.
  Nom_du_document = chemin;
  chemin_du_dessin_courant = chemin;
  ReSet_dirty();
  Save_ce_nom_de_fichier_dans_project(chemin);
  Ajouter_ce_fichier_aux_xfiles(chemin);
  Proc_Sauver_en_bitmap_a_l_enregistrement();
}

// "Save as it": a copy under another name; the drawing keeps its own name.
void TDisque_window::Menu_file_save_asit_ato() {
  std::string chemin = Demander_un_nom_d_enregistrement("Enregistrer comme si..");
  if (chemin.empty() || !Accepter_ce_que_le_bio_ne_garde_pas(chemin)) return;
  const std::string nom = Nom_du_document;
  const bool modifie = Is_Dirty;
  // The title keeps the drawing's own name: the copy is not what Save
  // writes next.
  Sauvegarder_en_ATO(chemin, false, false, false, true);
  Nom_du_document = nom;
  // The save marks the drawing saved; a copy leaves the drawing's own file
  // as it was, so its changes are still in no file of its own and the close
  // must still ask. Only a copy that is that very file makes it current.
  const bool son_propre_fichier =
      !nom.empty() && platform::to_linux_path(Fichier_ecrit_par_la_sauvegarde(chemin)) ==
                          platform::to_linux_path(Fichier_ecrit_par_la_sauvegarde(nom));
  if (resultat_de_la_sauvegarde == TResultat_sauvegarde::reussie && son_propre_fichier)
    ReSet_dirty();
  else
    Is_Dirty = modifie;
  Indiquer_modifier();
  // The picture follows the drawing's own name, as after Save.
  Proc_Sauver_en_bitmap_a_l_enregistrement();
}

void Save_ce_nom_de_fichier_dans_project(const std::string& nom) {
  RegWritePrivateProfileString("Project", "Save as", nom.c_str());
}
