#include "shell/app_zizire.h"

#include <cstdio>  // the kept drawing named on the error stream
#include <string>  // class names

#include "panels/panneaux_module.h"  // Terminer_le_module_des_panneaux

#include "foundation/kv_ini.h"     // kv_ini_initialization, kv_ini_finalization
#include "foundation/taille_doc_state.h"  // RAZ_taille_page_A4
#include "foundation/relation.h"   // relation_initialization
#include "foundation/unit_initialisation.h"  // start-up records
#include "foundation/wutil_fonts.h"  // shared fonts
#include "foundation/wutil.h"      // init_internationnale
#include "foundation/wutil_files.h"  // Nettoyer_le_dossier_temporaire
#include "framework/color_chooser.h"    // color_chooser_initialization
#include "model/gradient_editor.h"  // Initialisation_c_linear
#include "framework/help_pages.h"       // cursors, sample pictures, stored gradients
#include "framework/lec_color.h"   // Initialisation_lec_color
#include "framework/message_box.h"  // installer_les_boites_de_message
#include "bitmap/forme_bitmap.h"    // installer_la_forme_bitmap
#include "framework/wdialog.h"          // Dialog_control_font
#include "io/dxf_options.h"             // dxf_options_initialization
#include "model/pov_stream.h"              // Lire_les_parametres_de_persistance
#include "dialogs/installer_les_dialogues.h"  // installer_les_dialogues
#include "dialogs/pavage_dialogs.h"     // installer_le_dialogue_pavage
#include "files/explorer.h"                // Attendre_l_exploration
#include "files/images_a_revoir.h"         // Attendre_la_lecture_des_images_a_revoir
#include "files/open_with.h"               // installer_les_programmes_exterieurs
#include "foundation/echec_signale.h"        // Signaler_l_echec, Installer_l_affichage_des_echecs
#include "framework/status_line.h"          // Unit_status, kStatusRouge
#include "foundation/u_two_trans.h"         // progress_services
#include "model/font_police.h"          // initialiser_les_polices
#include "model/tool_defaults.h"        // ppr, current drawing attributes
#include "model/gdi_cache.h"            // vider_les_caches_de_handles
#include "model/line_styles.h"          // line_styles_initialization, the sample pictures
#include "model/wformes.h"              // lire_choix_epaisseur_de_trait
#include "platform/display/display.h"  // set_display_lost_hook
#include "platform/system/paths.h"     // to_linux_path
#include "platform/system/registry.h"  // RegistryReadBatch
#include "platform/vcl/contnrs.h"  // TObjectList
#include "platform/win/accelerators.h"  // LoadAcceleratorsA, TranslateAcceleratorA
#include "platform/win/dialogs.h"       // IsDialogMessageA, DIALOG_CLASS
#include "platform/win/hooks.h"         // run_message_filters
#include "platform/win/win.h"           // GetMessageA
#include "shell/cadre_window.h"          // cadre_Window
#include "foundation/trec_pref.h"
#include "shell/wmain.h"
#include "view/boite_magique.h"  // Enregistrer_les_pictogrammes_de_la_boite
#include "view/services_de_la_fenetre.h"
#include "view/guides_du_dessin.h"      // installer_les_guides_du_dessin
#include "view/services_des_dialogues_d_export.h"  // installer_les_services_des_dialogues_d_export
#include "view/outil_fleche_etat.h"      // lecture_dans_l_ini_des_drapeaux_du_menu_outil_selection

bool arret_de_la_boucle = false;

namespace {
// A key for a modeless dialog (the scroll-bar dialog, the floating tool
// dialogs) gets the dialog keys a modal one has: Escape cancels, Tab moves.
bool clavier_d_un_dialogue_non_modal(MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.hwnd == nullptr) return false;
  HWND racine = GetAncestor(msg.hwnd, GA_ROOT);
  if (racine == nullptr || (cadre_Window != nullptr && racine == cadre_Window->hwindow)) return false;
  char classe[16] = {0};
  GetClassNameA(racine, classe, sizeof classe);
  return std::string(classe) == platform::DIALOG_CLASS && IsDialogMessageA(racine, &msg) != FALSE;
}
}  // namespace

int TApp_zizire::Run() {
  HACCEL touches = LoadAcceleratorsA(nullptr, "ACCELERATOR");
  MSG msg{};
  int code = 0;
  try {
    while (!arret_de_la_boucle) {
      const BOOL lu = GetMessageA(&msg, nullptr, 0, 0);
      if (lu <= 0) {
        if (lu == 0) code = int(msg.wParam);
        break;
      }
      // A scroll bar pressed holds the capture until its release: the
      // platform's filters follow the drag, the repeats and the release
      // here as they do in a modal loop.
      if (platform::run_message_filters(msg)) continue;
      if (clavier_d_un_dialogue_non_modal(msg)) continue;
      if (touches != nullptr && cadre_Window != nullptr && cadre_Window->hwindow != nullptr &&
          TranslateAcceleratorA(cadre_Window->hwindow, touches, &msg))
        continue;
      // A command that fails is said on the status line; the program goes
      // on with the next message.
      try {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      } catch (...) {
        Signaler_l_echec("La commande a échoué");
      }
    }
  } catch (...) {
    // An exception outside the guards ends the loop, said on the error
    // stream (the status line may be what failed).
    std::fprintf(stderr, "zizire: %s\n", Texte_de_l_exception_en_cours().c_str());
    code = 1;
  }
  return code;
}

namespace {
// The display went away: the drawing is written aside before the program
// ends, and the file named.
void garder_le_dessin_a_la_perte_de_l_affichage() {
  if (Disque_window_services() == nullptr) return;
  const std::string fichier = Disque_window_services()->Garder_en_secours();
  if (!fichier.empty())
    std::fprintf(stderr, "zizire: the drawing was kept in %s\n", platform::to_linux_path(fichier).c_str());
}
}  // namespace

void shell_startup(Tdemarrage demarrage) {
  // The start reads some hundreds of settings: one snapshot for all of them.
  platform::RegistryReadBatch lecture_des_reglages;
  // The hooks every mode needs before anything is read: the foundation's
  // reports show their boxes (a conversion's go to the error stream), and
  // the readers meet images before any bitmap shape exists.
  installer_les_boites_de_message();
  installer_la_forme_bitmap();
  init_internationnale();
  relation_initialization();
  // The page record starts at A4, one gutter each way; the profile then
  // gives the format, the orientation and the colours.
  RAZ_taille_page_A4(true, Rec_Taille_doc_partage);
  kv_ini_initialization();
  wutil_fonts_initialization();
  // The magic box paints some of its shared menu pictures: they are
  // registered before the start-up loads them.
  Enregistrer_les_pictogrammes_de_la_boite();
  unit_initialisation_initialization();
  // The undo-count slider of the preferences starts at the stored number of
  // undo steps: undo steps are recorded only while its position is not 0.
  trec_pref.scroll_nb_annuler.Position = trec_pref.int_nombre_d_annuler;
  wmain_initialization();
  Initialisation_lec_color();
  // The cursors: a conversion shows none.
  if (demarrage == Tdemarrage::avec_fenetres) haide_initialization();
  // The line style pictures and the stored gradients' sample pictures
  // serve only the window's menus, panels and dialogs; a conversion reads a
  // gradient's stops where a shape uses it. Painting the pictures was a
  // fifth of a small conversion's instructions. The gradients' file is
  // still read, so that its faults are told as at every start.
  if (demarrage == Tdemarrage::avec_fenetres) {
    line_styles_initialization();
  } else {
    Lecture_section_ini_gradian(false);
  }
  Initialisation_c_linear();
  tool_defaults_initialization();
  initialiser_les_polices();
  dxf_options_initialization();
  Lire_les_parametres_de_persistance();
  installer_le_dialogue_pavage();
  // A conversion opens no dialog and has no drawing window to run their
  // commands: their tables and hooks are not installed (installing them
  // touched code all over the program, a fifth of a small conversion's start).
  const bool avec_fenetres = demarrage == Tdemarrage::avec_fenetres;
  if (avec_fenetres) installer_les_dialogues();
  // The guides a shape puts through its points go to the drawing window.
  if (avec_fenetres) installer_les_guides_du_dessin();
  // The export dialogs' questions (the drawing's size at a zoom, the
  // selection's frame and count) go to the current drawing.
  if (avec_fenetres) installer_les_services_des_dialogues_d_export();
  lire_choix_epaisseur_de_trait();
  lecture_dans_l_ini_des_drapeaux_du_menu_outil_selection();
  wdialog_initialization();
  color_chooser_initialization();
  // The "open with" programs, the file commands, the background reading of
  // the images to review and of the folders: the window's, not a
  // conversion's (those readers ran in threads beside it).
  if (avec_fenetres) installer_les_programmes_exterieurs();
  // What an earlier run left in the temporary folder (a page handed to a
  // browser, the files of a run that ended abnormally); a younger file may
  // be another window's, at work.
  if (avec_fenetres) Nettoyer_le_dossier_temporaire();
  if (avec_fenetres) platform::display::set_display_lost_hook(&garder_le_dessin_a_la_perte_de_l_affichage);
  // Failures caught on the way are said on the status line, in red; a
  // conversion keeps the error stream.
  // The long treatments' progress (pictures, exports) reports on the status
  // line, which says nothing while there is none (a conversion). The time
  // left is only shown: the band workers call it from their synchronised
  // step, where letting a message through would start a paint inside a paint.
  progress_services.show_a_message_court = [](const std::string& texte, COLORREF couleur, bool minute) {
    Unit_status::Show_a_message_court(texte, couleur, minute ? -1 : 0);
  };
  progress_services.show_temps_d_evolution = [](const std::string& texte, std::int64_t fait, std::int64_t total,
                                                std::int64_t debut) {
    Unit_status::Show_a_message_court(Unit_status::textes::evolution(texte, debut, total, fait), kStatusNoir, -1);
  };
  if (avec_fenetres)
    Installer_l_affichage_des_echecs([](const std::string& texte) {
      Unit_status::Show_a_message(texte.c_str(), 9000, kStatusRouge, 0);
    });
}

void shell_shutdown() {
  platform::display::set_display_lost_hook(nullptr);
  Installer_l_affichage_des_echecs(nullptr);
  // The settings written back at the end are compared with the stored ones
  // first (most have not changed): one snapshot for all those reads.
  platform::RegistryReadBatch lecture_des_reglages;
  Attendre_la_lecture_des_images_a_revoir();
  Attendre_l_exploration();
  Terminer_le_module_des_panneaux();
  dxf_options_finalization();
  wdialog_finalization();
  vider_les_caches_de_handles();
  tool_defaults_finalization();
  haide_finalization();
  line_styles_finalization();
  wmain_finalization();
  unit_initialisation_finalization();
  wutil_fonts_finalization();
  kv_ini_finalization();
}
