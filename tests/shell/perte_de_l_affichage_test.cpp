// The X server going away under the running program: the program must end
// at once with status 1, without aborting, and keep the modified drawing in
// the data folder. This test program runs itself again inside `xvfb-run`;
// the child modifies its drawing, then ends its own X server.

#include <gtest/gtest.h>

#include <signal.h>  // kill

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "io/imporato.h"  // Lire_ato_dans_une_collection
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/guides.h"    // Tcollec_guide
#include "model/tforme_dessin.h"
#include "platform/win/win.h"
#include "ecran_reel.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child_outcome
#include "view/disque_window.h"

namespace {

// The X server of $DISPLAY, from the lock file it holds (":99" ->
// /tmp/.X99-lock, its process id in text); 0 when unknown.
pid_t serveur_x() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] != ':') return 0;
  std::ifstream verrou("/tmp/.X" + std::string(display + 1).substr(0, std::string(display + 1).find('.')) + "-lock");
  long pid = 0;
  verrou >> pid;
  return pid_t(pid);
}

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  static int ticks = 0;
  if (++ticks == 2) {
    const pid_t serveur = serveur_x();
    EXPECT_GT(serveur, 0) << "no X server found for " << std::getenv("DISPLAY");
    if (serveur > 0) ::kill(serveur, SIGTERM);
  }
  if (ticks > 200) {  // the loss never came: leave, the parent sees status 0
    KillTimer(h, 1);
    PostQuitMessage(0);
  }
  return 0;
}

}  // namespace

CHILD_TEST(PerteDeLAffichage, Enfant) {
  ecran_reel::lancer_le_programme("PilotePerteDeLAffichage", &pilote, 100, [] {
    auto* f = new Tforme_dessin(1000, 1000);
    f->elements->insert(new ligneNode(2000, 1500));
    f->calcul();
    Disque_window->wmsg.col_dessin->Get_calque_actif()->metalist::insert(f);
    Disque_window->Set_dirty();
  });
}

TEST(PerteDeLAffichage, TheProgramEndsAndKeepsTheModifiedDrawing) {
  REQUIRE_TOOL("xvfb-run");
  const std::string dossier = test_support::fresh_folder("zizire-perte");
  ASSERT_FALSE(dossier.empty());
  const test_support::ChildOutcome fin = test_support::run_child_outcome(
      {"xvfb-run", "-a", "-s", "-screen 0 1280x900x24"}, "PerteDeLAffichage.Enfant", {{"ZIZIRE_BACKEND", "sdl"}},
      dossier, 300);
  ASSERT_TRUE(fin.ran) << fin.output;
  EXPECT_EQ(fin.status, 1) << "ended otherwise than by the loss (-3: a signal, as an abort)\n" << fin.output;
  EXPECT_EQ(fin.output.find("terminate called"), std::string::npos) << fin.output;
  const std::string annonce = "the drawing was kept in ";
  const std::size_t a = fin.output.find(annonce);
  ASSERT_NE(a, std::string::npos) << fin.output;
  const std::string fichier = fin.output.substr(a + annonce.size(), fin.output.find('\n', a) - a - annonce.size());
  EXPECT_EQ(std::filesystem::path(fichier).filename(), "Secours.ato");
  EXPECT_EQ(fichier.rfind(dossier + "/data/", 0), 0u) << fichier;

  // The kept drawing reads back with its path.
  auto relu = std::make_unique<tcol_plan>();
  relu->list_calque->Clear();
  auto* premier = new TCalque("lu");
  relu->list_calque->Add(premier);
  TPoint origine{0, 0};
  std::int32_t ecoule = 0;
  Tcollec_guide v, h, g;
  ASSERT_EQ(Lire_ato_dans_une_collection(fichier, premier, relu.get(), nullptr, &v, &h, &g, false, origine, ecoule,
                                         nullptr),
            IMPATO_Ok);
  std::int32_t elements = 0;
  for (std::int32_t i = 0; i < relu->compte_tout_les_plans(); ++i) elements += relu->calque(i)->count();
  EXPECT_EQ(elements, 1);
  std::error_code ec;
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dossier, ec);
}
