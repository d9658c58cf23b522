// The scrolling film: its frame sizes and file name, frames that travel
// from the top of the drawing to its bottom written as a film ffprobe
// reads, and the settings dialog that needs a file name and proposes the
// last one again, all its controls clear of one another.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/uregedit.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/col_plan.h"
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/modal_loop.h"
#include "support/checkers.h"  // lancer
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/fenetres.h"  // controles_qui_se_chevauchent
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"
#include "view/my_video.h"
#include "view/u_exporter_scrolling.h"

namespace {

TEST(Defilement, FrameSizesAndFileNames) {
  struct Cas {
    std::int32_t resolution, w, h;
  } cas[] = {{0, 320, 200}, {1, 640, 400}, {2, 800, 600}, {3, 1024, 768}, {4, 1280, 768}, {5, 1600, 1200}};
  for (const Cas& c : cas) {
    Trec_scrolling r;
    r.resolution = c.resolution;
    std::int32_t w = 0, h = 0;
    Taille_du_defilement(r, w, h);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
  }
  EXPECT_EQ(Nom_du_film_defilant("c:\\films\\a"), "c:\\films\\a.avi");
  EXPECT_EQ(Nom_du_film_defilant("a.AVI"), "a.AVI");
  EXPECT_EQ(Nom_du_film_defilant("a.avi.txt"), "a.avi.txt.avi");
}

class DefilementFilm : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    avant_ = rec_scrolling;
    fond_ = couleur_du_fond_scrolling;
  }
  void TearDown() override {
    rec_scrolling = avant_;
    couleur_du_fond_scrolling = fond_;
    liste_.reset();
    FenetreTest::TearDown();
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
  Trec_scrolling avant_;
  COLORREF fond_ = 0xFFFFFF;
  test_support::TempFolder dossier_{"defilement"};
};

TEST_F(DefilementFilm, FramesTravelFromTopToBottomIntoAFilm) {
  REQUIRE_TOOL("ffprobe");
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  // A tall drawing: a blue square at the top, a red one far below.
  c->metalist::insert(document::carre(0, 0, 2000, RGB(0, 0, 255)));
  c->metalist::insert(document::carre(0, 20000, 2000, RGB(255, 0, 0)));
  Trec_scrolling r;
  r.images = 3;
  r.format = 2;
  auto images = Images_du_defilement(*fenetre->wmsg.col_dessin, fenetre->hwindow, r, 0xFFFFFF);
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0]->Width(), 320);
  EXPECT_EQ(images[0]->Height(), 200);
  auto ligne = [](TBitmap* b, int y) { return std::string(static_cast<const char*>(b->ScanLine(y)), 320 * 3); };
  // The first frame crosses the top square, the middle one the empty space
  // between the squares, the last one the bottom square.
  EXPECT_NE(ligne(images[0].get(), 5), ligne(images[1].get(), 5));
  EXPECT_EQ(ligne(images[1].get(), 5), std::string(320 * 3, '\xFF'));
  EXPECT_NE(ligne(images[2].get(), 5), ligne(images[1].get(), 5));
  const std::string f = (std::filesystem::path(dossier_.path()) / "d.avi").string();
  bool trop_grand = false;
  ASSERT_TRUE(Ecrire_le_film(platform::to_windows_path(f), images, 40, nullptr, trop_grand));
  std::string sortie;
  ASSERT_EQ(test_support::lancer({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                  "stream=nb_read_frames,width,height,r_frame_rate", "-of", "csv=p=0", f},
                                 &sortie),
            0);
  EXPECT_EQ(sortie, "320,200,25/1,3\n");
}

TEST_F(DefilementFilm, OkNeedsAFileNameAndTheLastOneIsProposedAgain) {
  RegWritePrivateProfileString("xfile", "Last avi filename", "");
  bool ok_actif = true;
  std::vector<std::string> chevauchements{"not looked at"};
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    ok_actif = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
    // Every control seen whole: no field, spin button or label under
    // another.
    chevauchements = test_support::controles_qui_se_chevauchent(d);
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  {
    TScrolling_exporter d(fenetre.get());
    d.Execdialog(fenetre->hwindow);
  }
  EXPECT_FALSE(ok_actif);
  EXPECT_EQ(chevauchements, std::vector<std::string>{});

  RegWritePrivateProfileString("xfile", "Last avi filename", "c:\\films\\dernier.avi");
  std::string propose;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    char t[256] = {};
    GetDlgItemTextA(d, 600, t, sizeof t);
    propose = t;
    ok_actif = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  {
    TScrolling_exporter d(fenetre.get());
    d.Execdialog(fenetre->hwindow);
  }
  EXPECT_EQ(propose, "c:\\films\\dernier.avi");
  EXPECT_TRUE(ok_actif);
}

// A name typed in the field, not chosen with "...", enables OK; OK keeps
// it in the record and as the last film's name, so that the next opening
// proposes it as it proposes a chosen one.
TEST_F(DefilementFilm, ATypedFileNameIsKeptAndProposedAgain) {
  RegWritePrivateProfileString("xfile", "Last avi filename", "");
  const std::string nom = "c:\\films\\tape.avi";
  bool ok_avant = true, ok_apres = false;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    ok_avant = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
    HWND champ = GetDlgItem(d, 600);
    for (char c : nom) SendMessageA(champ, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 0);
    platform::run_until_idle();
    ok_apres = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
    PostMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  INT_PTR fin = 0;
  {
    TScrolling_exporter d(fenetre.get());
    fin = d.Execdialog(fenetre->hwindow);
  }
  EXPECT_FALSE(ok_avant);
  EXPECT_TRUE(ok_apres) << "typing the name enables OK";
  EXPECT_EQ(fin, IDOK);
  EXPECT_EQ(rec_scrolling.fichier, nom);
  char garde[256] = {};
  RegGetPrivateProfileString("xfile", "Last avi filename", "", garde, sizeof garde);
  EXPECT_EQ(std::string(garde), nom);
  std::string propose;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    char t[256] = {};
    GetDlgItemTextA(d, 600, t, sizeof t);
    propose = t;
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  {
    TScrolling_exporter d(fenetre.get());
    d.Execdialog(fenetre->hwindow);
  }
  EXPECT_EQ(propose, nom);
}

TEST_F(DefilementFilm, TheBackgroundButtonKeepsTheColourChosenForIt) {
  couleur_du_fond_scrolling = 0xFFFFFF;
  COLORREF montre = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // The pop-up chooser's answer for the button, then one for another window.
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 800)), RGB(10, 200, 30));
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 600)), RGB(1, 2, 3));
    PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  {
    TScrolling_exporter d(fenetre.get());
    d.Execdialog(fenetre->hwindow);
    montre = d.couleur_du_fond->get_color();
  }
  EXPECT_EQ(couleur_du_fond_scrolling, RGB(10, 200, 30));
  EXPECT_EQ(montre, RGB(10, 200, 30));
}

}  // namespace
