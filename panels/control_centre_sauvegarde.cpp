// The control centre's save screen: a name typed in the panel, saved in the
// program's default folder as a native drawing (".ato") or a JPEG picture
// (".jpg"); the default folder itself, the file-exists dialog of the JPEG
// form, and the opening of a named drawing from that folder.
#include "panels/control_centre_sauvegarde.h"

#include <algorithm>

#include "foundation/wutil_files.h"     // file_existe, Verif_et_creer_repertoire
#include "foundation/wutil_system.h"    // bip
#include "framework/associations.h"     // Ouvrir_avec_de_multiple_programme
#include "framework/message_box.h"      // MessageBox_printf
#include "framework/wcontrol.h"         // Tcheckbox
#include "model/document_export_services.h"  // Nom_du_document
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "platform/system/paths.h"      // data_dir
#include "platform/system/process.h"    // ShellExecuteA
#include "platform/win/dialogs.h"       // IDYES
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier, chemin_du_dessin_courant
#include "view/disque_window_sauvegarder.h"  // Save_ce_nom_de_fichier_dans_project
#include "view/unit_menu.h"             // Ajouter_ce_fichier_aux_xfiles

TReponses_deja_existant reponses_deja_existant;

// ---- the default folder and the names --------------------------------------------------------

std::string Get_Name_of_path(bool avec_le_dossier_du_programme) {
  // The design's "c:" + "\ZoridRozo": here the program's data folder, with
  // the program's own folder under it when asked.
  std::string dossier = platform::data_dir();
  if (avec_le_dossier_du_programme) dossier += "/ZoridRozo";
  std::replace(dossier.begin(), dossier.end(), ' ', '_');
  Verif_et_creer_repertoire(dossier.c_str());
  return dossier;
}

bool Nom_de_sauvegarde_acceptable(const std::string& nom) {
  if (nom.empty() || nom[0] == '.') return false;
  if (nom.find('/') != std::string::npos || nom.find('\\') != std::string::npos) return false;
  if (nom.find("..") != std::string::npos) return false;
  for (unsigned char c : nom)
    if (c < 32) return false;
  return true;
}

bool Open_A_File_name(const std::string& nom) {
  if (Disque_window == nullptr || !Nom_de_sauvegarde_acceptable(nom)) return false;
  const std::string chemin = Get_Name_of_path(true) + "/" + nom + ".ato";
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 100, 0);
  Disque_window->Invalidate();
  const bool lu = Lecture_du_fichier(*Disque_window, chemin, TAjouter_ce_fichier_aux_xfiles, false);
  Disque_window->wmsg.zoom_coef = 0.4;
  return lu;
}

// ---- the file-exists dialog -------------------------------------------------------------------

TDialDeja_existant::TDialDeja_existant(TWinbase* owner) : ThelpDialog(owner, 1822, 0) {
  new Tcheckbox(this, 1000, 0);
  new Tcheckbox(this, 1001, 0);
  new Tcheckbox(this, 1002, 0);
  TransferBuffer = &reponses_deja_existant;
}

// ---- the screen -------------------------------------------------------------------------------

void TWindowControle::Sauvegarder(LPARAM lparam) {
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const std::string& nom = Nom_du_document;
  if (!shift && lparam != 1 && !nom.empty() && !Est_le_fichier_maintenu(nom)) {
    if (HWND d = Disque_window != nullptr ? Disque_window->hwindow : nullptr) PostMessageA(d, WM_COMMAND, 121, 0);
    return;
  }
  Ouvrir_l_ecran_de_sauvegarde();
}

void TWindowControle::Ouvrir_l_ecran_de_sauvegarde() {
  liste_rectangle->FreeAll();
  Ajouter(new Tedit_filename(80, 20, 580, 54));
  liste_rectangle->Ajoute(8, 2, "Donner un nom à ce document:");
  auto* valider = new TReveiveControle(610, 16, 105, 9500, "Valider la saisie!", 0);
  valider->visible = false;
  Ajouter(valider);
  Ajouter(new TReveiveControle(666, 16, 106, 9501, "Annuler l'enregistrement", 0));
  Ajouter(new TReveiveControle(840, 16, 109, 9502, " ATO ", 0));
  // Without its text line (a narrow panel) the validate button is the second.
  bool_sauvegarde_ato = true;
  bool_sauvegarde_jpeg = false;
  bool_afficher_l_ecran_de_sauvegarde = true;
  Redraw(-1);
  SetFocus(hwindow);
}

namespace {
// The picture button of the format: the last widget of the screen.
TBitmapControle* bouton_du_format(TWindowControle& w) {
  for (std::int32_t i = w.nombre_de_widgets() - 1; i >= 0; --i)
    if (auto* b = dynamic_cast<TBitmapControle*>(w.widget(i)); b != nullptr && b->sa_cmd == 9502) return b;
  return nullptr;
}
}  // namespace

void TWindowControle::Changer_le_format() {
  TBitmapControle* b = bouton_du_format(*this);
  if (b == nullptr) return;
  if (b->son_id == 109) {
    bool_sauvegarde_ato = false;
    bool_sauvegarde_jpeg = true;
    b->son_id = 110;
  } else {
    bool_sauvegarde_ato = true;
    bool_sauvegarde_jpeg = false;
    b->son_id = 109;
  }
  InvalidateRect(hwindow, &b->son_Rectangle, FALSE);
}

void TWindowControle::Valider_la_sauvegarde() {
  if (!bool_afficher_l_ecran_de_sauvegarde || Disque_window == nullptr) return;
  auto* edit = dynamic_cast<Tedit_filename*>(widget(0));
  const std::string nom = edit != nullptr ? edit->filename : "";
  // An empty name would write ".ato"; a name holding a folder would write
  // elsewhere: both are refused and the screen stays.
  if (!Nom_de_sauvegarde_acceptable(nom)) {
    bip();
    return;
  }
  TDisque_window& d = *Disque_window;
  if (bool_sauvegarde_ato) {
    const std::string chemin = Get_Name_of_path(true) + "/" + nom + ".ato";
    if (file_existe(chemin) && MessageBox_printf(hwindow, 8199, MB_YESNO | MB_ICONQUESTION, chemin.c_str()) != IDYES) {
      bool_afficher_l_ecran_de_sauvegarde = false;
      Actualiser();
      return;
    }
    d.Sauvegarder_en_ATO(chemin, false, true, false, true);
    if (d.resultat_de_la_sauvegarde == TDisque_window_base::TResultat_sauvegarde::reussie) {
      Nom_du_document = chemin;
      chemin_du_dessin_courant = chemin;
      if (parent != nullptr && parent->hwindow != nullptr)
        SetWindowTextA(parent->hwindow, ("Zorid-Rozo " + chemin).c_str());
      Save_ce_nom_de_fichier_dans_project(chemin);
      Ajouter_ce_fichier_aux_xfiles(chemin);
    }
  } else {
    const std::string chemin = Get_Name_of_path(false) + "/" + nom + ".jpg";
    bool ecrire = true;
    if (file_existe(chemin)) {
      TDialDeja_existant dialogue(this);
      if (dialogue.Execdialog(hwindow) != IDOK) {
        ecrire = false;
      } else {
        ecrire = reponses_deja_existant.remplacer != 0;
        if (reponses_deja_existant.visualiser != 0) {
          Ouvrir_avec_de_multiple_programme(hwindow, ".jpg", chemin, -1, -1);
          ecrire = false;
        }
        if (reponses_deja_existant.localiser != 0) {
          ShellExecuteA(hwindow, "open", "explorer", ("/select," + chemin).c_str(), nullptr, SW_SHOWNORMAL);
          ecrire = false;
        }
      }
    }
    if (ecrire) d.Export_JPEG_with_file(chemin);
  }
  bool_afficher_l_ecran_de_sauvegarde = false;
  Actualiser();
}
