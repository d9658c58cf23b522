// The perimeter panel in the real program under Xvfb, used as a user uses
// it: switched on, a middle click in it through the SDL2 back end's own
// event stream, the "Dans le presse-papiers..." box answered with Entrée,
// then the desktop's clipboard read by another program (xclip -o) while the
// program goes on serving it. The text read must be the measurement report
// of the fixture drawing (tests/data/shell/rapport_des_mesures.txt), the
// execution time and the date aside.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/trec_pref.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes2.h"  // tforme_groupe
#include "panels/wpanel_perimetre.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "ecran_reel.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, run_program
#include "view/disque_window.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

struct Rapport {
  int etape = 0;
  int attente = 0;
  bool fini = false;
  std::future<std::string> lecture;
  std::string lu;         // what xclip read
  std::string titre;      // the frame's title while the report was made
  std::string echec;      // the step that never came
};
Rapport g;

HWND boite_ouverte() {
  HWND d = FindWindowA("#32770", nullptr);
  return d != nullptr && IsWindowVisible(d) ? d : nullptr;
}

std::string titre_du_cadre() {
  char t[256] = {0};
  DefWindowProcA(cadre_Window->hwindow, WM_GETTEXT, sizeof t, reinterpret_cast<LPARAM>(t));
  return t;
}

void finir(HWND h) {
  g.fini = true;
  KillTimer(h, 1);
  Disque_window->ReSet_dirty();
  PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
}

LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER || g.fini) return DefWindowProcA(h, msg, w, l);
  switch (g.etape) {
    case 0:
      // The middle button in the panel: the report goes to the clipboard.
      if (wpanel_perimetre != nullptr && IsWindowVisible(wpanel_perimetre->hwindow) &&
          platform::desktop_click(wpanel_perimetre->hwindow, 60, 60, platform::MouseButton::middle))
        g.etape = 1;
      break;
    case 1:
      if (HWND b = boite_ouverte()) {
        g.titre = titre_du_cadre();
        platform::desktop_key(b, VK_RETURN);
        g.etape = 2;
      }
      break;
    case 2:
      if (boite_ouverte() == nullptr) {
        // xclip asks this program for the text: the loop must go on
        // meanwhile, so it runs beside it.
        g.lecture = std::async(std::launch::async, [] {
          std::string sortie;
          test_support::run_program({"xclip", "-o", "-selection", "clipboard"}, {}, 20, &sortie);
          return sortie;
        });
        g.etape = 3;
      }
      break;
    case 3:
      if (g.lecture.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        g.lu = g.lecture.get();
        g.etape = 4;
      }
      break;
    default: break;
  }
  if (g.etape == 4) {
    finir(h);
  } else if (++g.attente > 300) {
    g.echec = "step " + std::to_string(g.etape);
    finir(h);
  }
  return 0;
}

std::vector<std::string> lignes(const std::string& t) {
  std::vector<std::string> v;
  std::string l;
  std::istringstream s(t);
  while (std::getline(s, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    v.push_back(l);
  }
  return v;
}

}  // namespace

CHILD_TEST(PerimetreReel, Enfant) {
  g.etape = 0;
  g.attente = 0;
  g.fini = false;
  ecran_reel::lancer_le_programme("PilotePerimetreReel", &pilote, 100, [] {
    trec_pref.bool_Options_a_varlen_cochers_par_default = 0;  // areas in mm²
    tcol_plan* d = Disque_window->wmsg.col_dessin;
    TCalque* c = d->calque_actif();
    c->nom = "Plan";
    // One group of two closed square paths of 3000 twips.
    for (std::int32_t x : {1000, 5000}) {
      c->Ds_Start_path(x, 1000);
      c->Ds_Add_ligne(3000, 0);
      c->Ds_Add_ligne(3000, 3000);
      c->Ds_Add_ligne(0, 3000);
      c->Ds_Add_ligne(0, 0);
      c->Ds_Close_path();
      c->Ds_Add_ce_chemin();
    }
    auto* groupe = new tforme_groupe(0, 0, 100, 100);
    c->list->SetOwnsObjects(false);
    for (int k = 0; k < 2; ++k) {
      node* e = c->at(0);
      c->list->Extract(e);
      groupe->groupe->insert(e);
    }
    c->list->SetOwnsObjects(true);
    groupe->calcul();
    c->metalist::insert(groupe);
    d->list_calque->Add(new TCalque("Vide"));
    SendMessageA(Disque_window->hwindow, WM_COMMAND, 9903, 0);  // the perimeter panel
  });
  ASSERT_TRUE(g.echec.empty()) << "not reached: " << g.echec;
  std::ifstream f(std::string(ZIZIRE_TEST_DATA) + "/shell/rapport_des_mesures.txt", std::ios::binary);
  std::stringstream attendu;
  attendu << f.rdbuf();
  std::vector<std::string> voulu = lignes(attendu.str());
  const std::vector<std::string> lu = lignes(g.lu);
  ASSERT_EQ(lu.size(), voulu.size()) << g.lu;
  for (std::size_t i = 0; i < lu.size(); ++i) {
    if (voulu[i] == "{temps}") {
      EXPECT_EQ(lu[i].rfind("Temps d'exécution = ", 0), 0u) << lu[i];
    } else if (voulu[i] == "{date}") {
      EXPECT_FALSE(lu[i].empty());
    } else if (voulu[i] == "{titre}") {
      EXPECT_EQ(lu[i], g.titre);
    } else {
      EXPECT_EQ(lu[i], voulu[i]) << "line " << i + 1;
    }
  }
}

TEST(PerimetreReel, TheReportReadBackFromTheDesktopClipboard) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("xclip");
  test_support::run_screen_child("PerimetreReel.Enfant", "zizire-perimetre", "ZIZIRE_PERIMETRE_DIR");
}
