/*
 * Gives the shell tests a headless desktop to run on and undoes what each test leaves behind. The
 * suite set-up registers one window class whose procedure offers every message to g_handler and
 * passes what it declines to DefWindowProcA. SetUp and TearDown both reset the window manager and
 * the globals, so a test meets the same state whichever ran before it. ProgrammeTest adds the
 * whole application on top, started only when a test calls demarrer.
 */
#include "shell_fixture.h"

#include "bitmap/forme_bitmap.h"  // installer_la_forme_bitmap
#include "dialogs/installer_les_dialogues.h"
#include "foundation/k_derodez.h"
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "framework/message_box.h"  // installer_les_boites_de_message
#include "framework/toolbar.h"
#include "view/unit_menu.h"
#include "shell/unit_status.h"
#include "shell/wmain.h"
#include "shell/win_shortcut.h"
#include "shell/wregles.h"
#include "view/disque_window_fwd.h"  // Disque_window

namespace shelltest {

Handler g_handler;

namespace {

LRESULT procedure(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  // An empty std::function throws when called, so it is tested first; result counts only when the
  // handler returns true.
  if (g_handler && g_handler(hwnd, msg, wparam, lparam, result)) return result;
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

}  // namespace

// The pointers are cleared, not freed: tests point window_Status and Disque_window at their own
// local objects.
void remettre_les_globales() {
  window_Status = nullptr;
  cadre_Window = nullptr;
  Disque_window = nullptr;
  hreglewindow = nullptr;
  vreglewindow = nullptr;
  oreglewindow = nullptr;
  Time_line_instance = nullptr;
  Win_shortcut = nullptr;
  barre_d_outils_principale = nullptr;
  wmain_services = WmainServices{};
  fenetres_enfants_creees = false;
  actualiser_les_dialogues = false;
  couleur_survolee = 0;
  unite_affichage = TCorrd_Centimetre;
  nom_unite_pouce = "Pouce";
  Etat_du_mapping = 2;
  zoom_courant = 1.0;
  toolbar::couleur_de_l_interface = 0;
  texte_de_la_taille_du_fichier.clear();
  mesurer_le_bitmap_selectionne = nullptr;
  redessiner_la_taille_du_fichier = nullptr;
}

void ProgrammeTest::demarrer() {
  // Copied before anything starts, so TearDown can put back preferences changed by the run.
  pref_ = trec_pref;
  installer_les_dialogues();
  app_ = std::make_unique<TApp_zizire>();
  ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
  platform::run_until_idle();
}

void ProgrammeTest::TearDown() {
  platform::reset_window_manager();
  // Without demarrer, pref_ holds no saved copy and must not overwrite trec_pref.
  if (app_) {
    app_.reset();
    trec_pref = pref_;
  }
  ShellTest::TearDown();
}

void ShellTest::SetUpTestSuite() {
  ASSERT_TRUE(platform::use_headless_backend());
  // What the program's start-up installs before anything else, whatever
  // test runs first: the foundation's reports show their boxes, the readers
  // and the model reach the bitmap shape.
  installer_les_boites_de_message();
  installer_la_forme_bitmap();
  // Several suites share this set-up, but a class name can be registered only once per process.
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc;
    wc.lpfnWndProc = procedure;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kClasse;
    ASSERT_NE(RegisterClassA(&wc), 0);
    registered = true;
  }
}

void ShellTest::SetUp() {
  platform::reset_window_manager();
  g_handler = nullptr;
  remettre_les_globales();
}

void ShellTest::TearDown() {
  // Cleared before the windows go: a handler may hold references to locals of the finished test.
  g_handler = nullptr;
  platform::reset_window_manager();
  remettre_les_globales();
}

HWND ShellTest::fenetre(int x, int y, int w, int h) {
  return CreateWindowExA(0, kClasse, "test", WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
}

HWND ShellTest::enfant(HWND parent, int x, int y, int w, int h) {
  return CreateWindowExA(0, kClasse, "enfant", WS_CHILD | WS_VISIBLE, x, y, w, h, parent, nullptr, nullptr,
                         nullptr);
}

}  // namespace shelltest
