// Entry of the drawing program. With a batch switch (-svg, -jpg, -p, /p)
// the drawings named are converted without any window (shell/batch.h) and
// the program ends; otherwise the units' start-up, the main window and the
// one message loop, then the units' shut-down.
//
// The windowed start opens the main frame with its menus, status line,
// rulers and drawing window (shell/cadre_window.h).

#include "shell/lectures_typographiques.h"  // Ajouter_les_menus_typographiques
#include <csignal>  // SIGXFSZ
#include <cstdio>   // messages on stderr
#include <cstdlib>  // getenv
#include <filesystem>  // file_size: the drawings a conversion names
#include <string>   // window title
#include <vector>   // arguments

#include "foundation/uregedit.h"  // "Number of usage"
#include "platform/codecs/gdiplus_files.h"
#include "platform/display/display.h"  // is_headless
#include "platform/gdi/gdi.h"
#include "platform/vcl/printers.h"
#include "platform/win/controls.h"
#include "platform/win/cursors.h"
#include "platform/system/paths.h"  // executable_path
#include "platform/system/process.h"  // relaunch_with_large_heap_pages
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/batch.h"
#include "shell/cadre_window.h"
#include "shell/no_display.h"
#include "shell/unit_splash.h"
#include "foundation/wutil.h"  // maintenant_ms
#include "view/disque_window_attributs.h"  // tick_du_demarrage
#include "view/services_de_la_fenetre.h"

namespace {

// The windowed start: the start screen when asked, the frame and its
// drawing window, the status line and the rulers, the files named on the
// command line, then the message loop.
int ouvrir_en_fenetre(TApp_zizire& app, const std::vector<std::string>& fichiers) {
  if (Unit_splash::Splash_demande()) Unit_splash::Create_splah_screen_with_my_photo(nullptr);
  RegWritePrivateProfileInt("Count", "Number of usage", RegGetPrivateProfileInt("Count", "Number of usage", 0) + 1);
  const TPoint taille = Taille_du_cadre_au_premier_demarrage();
  if (!Ouvrir_la_fenetre_principale(taille.x, taille.y)) {
    std::fprintf(stderr, "zizire: impossible de créer la fenêtre principale.\n");
    return 1;
  }
  TServices_de_la_fenetre* disque = Disque_window_services();
  // The font pictures of the font menus: the vector fonts now, the TrueType
  // faces in the background.
  Ajouter_les_menus_typographiques();
  // The panel widths window reopens when it was open at the last exit.
  if (RegGetPrivateProfileInt("Attributs", "Justice visible", 0) == 1)
    PostMessageA(disque->Poignee(), WM_COMMAND, 10177, 0);
  Unit_splash::Fermer_le_splash();
  Ouvrir_les_dessins_du_demarrage(fichiers);
  Lancer_la_minuterie_du_demarrage();
  const int code = app.Run();
  Attendre_le_lecteur_true_type();
  return code;
}

// The drawings a conversion names, their bytes together (those that cannot
// be read count for nothing: the conversion will say so). From 1 MB on (some
// 10,000 shapes) the large pages pay in time: such a drawing converts in
// 0.71 s with them against 0.86 s without (quiet); since the heap grows in
// 2 MB steps, they cost no memory beyond the last step (49 MB at the peak).
constexpr std::uintmax_t kGrand_dessin = 1u << 20;
std::uintmax_t Taille_des_dessins(const Tcommande_batch& commande) {
  std::uintmax_t total = 0;
  for (const std::string& f : commande.fichiers) {
    std::error_code ec;
    const std::uintmax_t n = std::filesystem::file_size(platform::to_linux_path(f), ec);
    if (!ec) total += n;
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  // The switches are read before anything else: a batch run shows nothing.
  Tcommande_batch commande;
  std::string erreur;
  const bool commande_lue = Lire_la_ligne_de_commande(std::vector<std::string>(argv + 1, argv + argc), commande, erreur);
  if (!commande_lue) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    return kBatch_commande_invalide;
  }
  // Reading a large drawing is mostly small blocks, far quicker in a heap
  // of large pages; the restart that sets it up costs a second load of the
  // libraries, which a conversion of small drawings would feel.
  if (!commande.est_un_batch() || Taille_des_dessins(commande) >= kGrand_dessin)
    platform::relaunch_with_large_heap_pages(argv);
  if (commande.est_un_batch()) {
    const int statut = Executer_le_mode_batch(commande);
    // The settings store closed as its last user folds its journal back and
    // removes it: left open, the journal grew by every run's writes and
    // each start read it whole again (up to 4 MB) before its first setting.
    platform::registry_reset();
    return statut;
  }
  // Before anything is read or written: a program nobody can see stops here.
  if (must_stop_without_display(platform::display::is_headless(), std::getenv("ZIZIRE_BACKEND"))) {
    std::fputs(no_display_message(platform::executable_path()).c_str(), stderr);
    return 1;
  }

  // The program's start, which the start-up report and the statistics'
  // time of use count from: taken before the first drawing is read.
  tick_du_demarrage = maintenant_ms();

  // A file-size limit makes a save fail with its reason in a box, as the
  // batch modes do, instead of ending the program with the drawing unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  shell_startup();
  platform::register_codecs_with_gdiplus();
  platform::register_standard_control_classes();
  platform::install_cursor_loader();
  platform::read_printers();  // the print set-up dialog lists them
  int exit_code = 0;
  {
    TApp_zizire app;
    exit_code = ouvrir_en_fenetre(app, commande.fichiers);
  }
  shell_shutdown();
  // As after a conversion: the window's session wrote its settings through
  // the store's journal, which only a close folds back into the file.
  platform::registry_reset();
  return exit_code;
}
