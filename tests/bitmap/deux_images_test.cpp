// The combining and inlay dialogs driven headlessly on a layer of two
// bitmap shapes.

#include <filesystem>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bitmap/deux_images.h"
#include "bitmap/flou_dialogue.h"
#include "foundation/interpolation.h"
#include "bitmap/forme_bitmap.h"
#include "forme_bitmap_fixture.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "platform/system/process.h"  // launch_log
#include "platform/system/registry.h"
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"
#include "framework/window_list.h"  // Window_list
#include "support/checkers.h"

namespace {

using namespace bitmap_test;

constexpr COLORREF kBlanc = 0xFFFFFF;

COLORREF un_pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

// The pixels of the picture file a shape names.
std::vector<COLORREF> pixels_du_fichier(const std::string& fichier) {
  TBitmap b;
  b.LoadFromFile(fichier);
  return pixels(&b);
}

std::unique_ptr<TBitmap> uni(int w, int h, COLORREF c) {
  static COLORREF couleur_unie;
  couleur_unie = c;
  return image(w, h, [](int, int) { return couleur_unie; });
}

class DeuxImages : public FormeBitmap {
 protected:
  void SetUp() override {
    FormeBitmap::SetUp();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    reglage_avant_ = reglage_deux_images;
    // Two 100 x 50 images side by side: red on the left, blue on the right.
    // The selection runs from the highest index: the blue image is the
    // first selected, the red one the last.
    calque_.insert(forme(TRect{0, 0, 100, 50}, uni(100, 50, RGB(200, 0, 0))).release());
    calque_.insert(forme(TRect{100, 0, 200, 50}, uni(100, 50, RGB(0, 0, 100))).release());
    calque_.ajoute_l_index_i_ssi_il_ny_est_pas(0);
    calque_.ajoute_l_index_i_ssi_il_ny_est_pas(1);
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_modal_failures();
    platform::clear_scripted_answers();
    reglage_deux_images = reglage_avant_;
    calque_.DeleteAll();
    app_.reset();
    FormeBitmap::TearDown();
  }
  static void commande(HWND dlg, WPARAM id) { SendMessageA(dlg, WM_COMMAND, id, 0); }
  static void defiler(HWND dlg, int id, int position) {
    HWND barre = GetDlgItem(dlg, id);
    SetScrollPos(barre, SB_CTL, position, TRUE);
    SendMessageA(dlg, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position), LPARAM(barre));
  }
  static std::string texte(HWND dlg, int id) {
    char buffer[64] = {};
    GetWindowTextA(GetDlgItem(dlg, id), buffer, sizeof buffer);
    return buffer;
  }
  Tforme_TBitMap* element(int i) { return dynamic_cast<Tforme_TBitMap*>(calque_.at(i)); }

  TCalque calque_{"c"};
  std::unique_ptr<TListe_des_fenetres> app_;
  Treglage_deux_images reglage_avant_;
};

TEST_F(DeuxImages, CombiningProposesTheHeightAndMixesWithWhite) {
  reglage_deux_images = Treglage_deux_images{};
  TTrans_two_image_Dialog d(nullptr, &calque_);
  EXPECT_EQ(reglage_deux_images.hauteur_obtenue, 80);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    EXPECT_EQ(texte(dlg, 100), "320");
    EXPECT_EQ(texte(dlg, 200), "80");
    EXPECT_EQ(texte(dlg, 300), "50");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_EQ(d.Execdialog(nullptr), IDOK);
  ASSERT_EQ(calque_.count(), 3);
  Tforme_TBitMap* r = element(2);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->rect.left, 0);
  EXPECT_EQ(r->rect.right, 200);
  EXPECT_EQ(r->rect.bottom, 50);
  TFastBitmap2 p;
  p.Copy(r->BitMap.get());
  EXPECT_EQ(p.W, 320);
  EXPECT_EQ(p.H, 80);
  // Each half: its image half and half with white.
  EXPECT_EQ(un_pixel(r->BitMap.get(), 10, 40), RGB(228, 128, 128));
  EXPECT_EQ(un_pixel(r->BitMap.get(), 300, 40), RGB(128, 128, 178));
}

TEST_F(DeuxImages, RatesOf100And0AndAOnePixelResult) {
  for (int taux : {100, 0}) {
    TFastBitmap2 r;
    r.Creer(20, 1);
    Combiner_les_pixels(element(0), element(1), r, TRect{0, 0, 200, 50}, taux / 100.0);
    EXPECT_EQ(r.GetPixel(2, 0), taux == 100 ? RGB(200, 0, 0) : kBlanc);
    EXPECT_EQ(r.GetPixel(17, 0), taux == 100 ? kBlanc : RGB(0, 0, 100));
    r.Free();
  }
  TFastBitmap2 un;
  un.Creer(1, 1);
  Combiner_les_pixels(element(0), element(1), un, TRect{0, 0, 200, 50}, 1.0);
  EXPECT_EQ(un.GetPixel(0, 0), RGB(200, 0, 0));  // the frame's corner
  un.Free();
}

TEST_F(DeuxImages, TrialsAreReplacedAndAnnulerLeavesTheLayerAsItWas) {
  reglage_deux_images = Treglage_deux_images{};
  reglage_deux_images.largeur_obtenue = 40;
  TTrans_two_image_Dialog d(nullptr, &calque_);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    for (int i = 0; i < 3; ++i) {
      commande(dlg, 1000);
      EXPECT_EQ(calque_.count(), 3);
    }
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
  EXPECT_EQ(calque_.count(), 2);

  // Live: the scroll bar sets the rate and replaces the trial.
  TTrans_two_image_Dialog live(nullptr, &calque_);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    SendMessageA(dlg, WM_COMMAND, 500, 0);  // "Appliquer en temps réel"
    EXPECT_TRUE(live.bool_temp_real->GetCheck());
    defiler(dlg, 600, 30);
  }));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    EXPECT_EQ(texte(dlg, 300), "30");
    ASSERT_EQ(calque_.count(), 3);
    // The first selected (the right, blue image) weighs 30 %: the left
    // red half mixes 70 % red with 30 % white.
    EXPECT_EQ(un_pixel(element(2)->BitMap.get(), 0, 0), RGB(216, 76, 76));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  live.Execdialog(nullptr);
  EXPECT_EQ(calque_.count(), 3) << "OK keeps the trial";
  EXPECT_EQ(reglage_deux_images.taux_de_transparence, 30);
}

TEST_F(DeuxImages, InlayBothWaysAndItsEndings) {
  // The first image: a white and a black half over the second, grey one.
  calque_.DeleteAll();
  // Frames chosen so that pixel (i, j) of the first lands on (i, j).
  calque_.insert(forme(TRect{0, 0, 60, 40}, uni(4, 2, RGB(128, 128, 128))).release());
  calque_.insert(forme(TRect{0, 0, 40, 20}, image(4, 2, [](int x, int) { return x < 2 ? kBlanc : RGB(0, 0, 0); }))
                     .release());
  calque_.ajoute_l_index_i_ssi_il_ny_est_pas(0);
  calque_.ajoute_l_index_i_ssi_il_ny_est_pas(1);
  Tforme_TBitMap* s = element(1);  // the first selected
  Tforme_TBitMap* t = element(0);
  {
    TIncrustation_deux_images d(nullptr, &calque_);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      // 50 % brighter: the white half only.
      EXPECT_FALSE(s->visible);
      EXPECT_EQ(texte(dlg, 200), "50 %");
      EXPECT_EQ(pixels(t->BitMap.get()),
                (std::vector<COLORREF>{kBlanc, kBlanc, RGB(128, 128, 128), RGB(128, 128, 128), kBlanc, kBlanc,
                                       RGB(128, 128, 128), RGB(128, 128, 128)}));
      SendMessageA(dlg, WM_COMMAND, 101, 0);  // darker
      EXPECT_EQ(un_pixel(t->BitMap.get(), 0, 0), RGB(128, 128, 128));
      EXPECT_EQ(un_pixel(t->BitMap.get(), 3, 1), RGB(0, 0, 0));
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    d.Execdialog(nullptr);
    EXPECT_TRUE(s->visible);
    EXPECT_EQ(pixels(t->BitMap.get()), std::vector<COLORREF>(8, RGB(128, 128, 128)));
    EXPECT_EQ(calque_.count(), 2);
  }
  // On the red channel: a pixel whose measure equals the threshold passes
  // both ways.
  for (bool clair : {true, false}) {
    auto g = forme(TRect{0, 0, 40, 20}, image(3, 2, [](int x, int) {
                     const COLORREF c[] = {RGB(255, 0, 0), RGB(0, 255, 255), RGB(128, 0, 0)};
                     return c[x];
                   }));
    auto u = forme(TRect{0, 0, 60, 40}, uni(3, 2, kBlanc));
    auto origine = uni(3, 2, RGB(1, 1, 1));
    Incruster(g.get(), u.get(), origine.get(), 128 / 255.0, clair, 1);
    EXPECT_EQ(un_pixel(u->BitMap.get(), 0, 0), clair ? RGB(255, 0, 0) : RGB(1, 1, 1));
    EXPECT_EQ(un_pixel(u->BitMap.get(), 1, 0), clair ? RGB(1, 1, 1) : RGB(0, 255, 255));
    EXPECT_EQ(un_pixel(u->BitMap.get(), 2, 1), RGB(128, 0, 0));
  }
  {
    TIncrustation_deux_images d(nullptr, &calque_);
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    d.Execdialog(nullptr);
    ASSERT_EQ(calque_.count(), 1);
    EXPECT_EQ(calque_.at(0), t);
    EXPECT_EQ(calque_.last_selection(), t);
    EXPECT_EQ(calque_.count_sel(), 1);
    // The inlaid picture names a file of its new pixels.
    ASSERT_FALSE(t->nom_de_l_image.empty());
    EXPECT_EQ(pixels_du_fichier(t->nom_de_l_image), pixels(t->BitMap.get()));
  }
}

}  // namespace

namespace {

class FlouDialogue : public DeuxImages {
 protected:
  void SetUp() override {
    DeuxImages::SetUp();
    calque_.DeleteAll();
    calque_.insert(forme(TRect{0, 0, 600, 400}, image(60, 40, [](int x, int) {
                             return x < 30 ? RGB(0, 0, 0) : RGB(250, 250, 250);
                           })).release());
    calque_.ajoute_l_index_i_ssi_il_ny_est_pas(0);
    texte_avant_ = couleur_du_texte_flou;
    arrivee_avant_ = couleur_d_arrivee_flou;
  }
  void TearDown() override {
    couleur_du_texte_flou = texte_avant_;
    couleur_d_arrivee_flou = arrivee_avant_;
    DeuxImages::TearDown();
  }
  COLORREF texte_avant_ = 0, arrivee_avant_ = 0;
};

bool contient(TBitmap* b, COLORREF c) {
  for (COLORREF p : pixels(b))
    if (p == c) return true;
  return false;
}

TEST_F(FlouDialogue, GeneratesFramesWithTheirTextsAndShowsFrameOne) {
  couleur_du_texte_flou = RGB(0, 0, 255);
  couleur_d_arrivee_flou = RGB(255, 0, 0);
  TFlou_gaussien_Dialog d(nullptr, &calque_);
  Tforme_TBitMap* s = element(0);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    ASSERT_EQ(d.list_d_image.size(), 7u);
    EXPECT_EQ(texte(dlg, 200), "1");
    EXPECT_EQ(texte(dlg, 201), "6");
    EXPECT_EQ(pixels(s->BitMap.get()), pixels(d.list_d_image[1].get()));
    // Each frame is the one before blurred once more.
    EXPECT_NE(pixels(d.list_d_image[1].get()), pixels(d.list_d_image[2].get()));
    // Texts on every frame but the first, in the colour moving from blue
    // to red; then Go again.
    SetWindowTextA(GetDlgItem(dlg, 1006), "ABC");
    for (int id : {1101, 1005, 1009, 1000}) commande(dlg, WPARAM(id));
    SetWindowTextA(GetDlgItem(dlg, 1001), "3");
    commande(dlg, 1002);
    ASSERT_EQ(d.list_d_image.size(), 4u);
    EXPECT_EQ(texte(dlg, 201), "3");
    for (int e = 1; e <= 3; ++e)
      EXPECT_TRUE(contient(d.list_d_image[std::size_t(e)].get(), IN_Between_longint_RGB(RGB(0, 0, 255), RGB(255, 0, 0), e, 3)))
          << e;
    for (int e = 0; e <= 3; ++e)
      EXPECT_FALSE(contient(d.list_d_image[std::size_t(e)].get(), RGB(0, 0, 255))) << e;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  d.Execdialog(nullptr);
  // The picture keeps the frame last shown, and a file of those pixels.
  ASSERT_FALSE(s->nom_de_l_image.empty());
  EXPECT_EQ(pixels_du_fichier(s->nom_de_l_image), pixels(s->BitMap.get()));
}

TEST_F(FlouDialogue, SavesTheSequenceAsAnAviReadByFfprobe) {
  // A folder whose name holds a blank: "Explorer..." must open it whole.
  const std::string dossier = dirs_->root() + "/mes films";
  std::filesystem::create_directories(dossier);
  const std::string avi = dossier + "/flou.avi";
  TFlou_gaussien_Dialog d(nullptr, &calque_);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    commande(dlg, 1004);  // reverse order
    commande(dlg, 1201);  // back and forth
    EXPECT_EQ(d.Ordre_des_images(), (std::vector<std::int32_t>{6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6}));
    commande(dlg, 1013);  // 320 x 200
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, 1003)));
    commande(dlg, 1100);
  }));
  // The save dialog (the name gets its extension); the offer to open the
  // video asks nothing while the open-with chooser (files/) is not installed.
  platform::script_answer(platform::ScriptedAnswer::file(avi.substr(0, avi.size() - 4)));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    EXPECT_TRUE(d.bool_enable_show_directory);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, 1003)));
    EXPECT_EQ(d.my_pah_of_avi, dossier + "/");
    platform::clear_launch_log();
    commande(dlg, 1003);
    const auto log = platform::launch_log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().argv, (std::vector<std::string>{"xdg-open", dossier + "/"})) << log.back().reason;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  d.Execdialog(nullptr);
  std::string sortie;
  ASSERT_EQ(test_support::lancer({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                  "stream=nb_read_frames,width,height", "-of", "csv=p=0", avi},
                                 &sortie),
            0)
      << sortie;
  EXPECT_EQ(sortie.substr(0, sortie.find_last_not_of("\r\n") + 1), "320,200,14");
  EXPECT_EQ(test_support::lancer({"ffmpeg", "-v", "error", "-i", avi, "-f", "null", "-"}, &sortie), 0) << sortie;
}

}  // namespace
