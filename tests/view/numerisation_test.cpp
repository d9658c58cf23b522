// The drawing rendered by distance to its segments: each style's pixels on,
// near and away from a line, the direct members of a group only, and the
// same picture on one band as on several; "Appliquer" pastes the picture
// into the drawing; its command, which has no help
// page, opens its dialog in help mode too.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/hls_rvb.h"
#include "foundation/wutil_clipboard.h"  // kImage_non_copiee
#include "foundation/u_fast_bitmap.h"
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/window_list.h"  // TListe_des_fenetres, Window_list
#include "model/calque.h"
#include "model/col_plan.h"
#include "view/numeros_des_commandes.h"  // kCmdCopier
#include "model/document_de_la_fenetre.h"  // Rec_Taille_doc_partage
#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // tforme_groupe
#include "platform/system/process.h"  // launch_log
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_fixture.h"
#include "view/numerisation.h"
#include "support/echecs_dits.h"  // EchecsDits

namespace {

constexpr COLORREF kPage = RGB(250, 240, 200);
constexpr COLORREF kPinceau = RGB(220, 30, 30);
constexpr double kF = 10;  // twips a pixel
constexpr int kW = 100;    // pen width, twips

// A horizontal line from (1000, 1000) to (3000, 1000), from its nodes.
Tforme_dessin* ligne() {
  auto* d = new Tforme_dessin(1000, 1000);
  d->Desactiver_tous_les_effets(0);
  d->elements->add_ligne(2000, 0);
  d->couleur_pinceau = kPinceau;
  d->epaisseur = kW;
  d->calcul();
  return d;
}

class Numerisation : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    plan_ = std::make_unique<tcol_plan>();
  }
  TCalque* calque() { return plan_->calque(0); }
  std::unique_ptr<TBitmap> rendre(std::int32_t style, std::int32_t coeurs = 1) {
    return std::unique_ptr<TBitmap>(Numeriser_le_dessin(*plan_, kF, kPage, style, coeurs));
  }
  // The pixel of the document point (x, y).
  COLORREF a(TBitmap* b, double x, double y) {
    TRect e{};
    EXPECT_TRUE(Etendue_a_numeriser(*plan_, e));
    const int i = int((x - e.left) / kF), j = int((y - e.top) / kF);
    const auto* p = static_cast<const std::uint8_t*>(b->ScanLine(j));
    return RGB(p[3 * i + 2], p[3 * i + 1], p[3 * i]);
  }
  std::unique_ptr<tcol_plan> plan_;
};

TEST_F(Numerisation, EachStyleOnNearAndAwayFromTheLine) {
  calque()->metalist::insert(ligne());
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(kPinceau, h, l, s);
  const COLORREF noir = Get_HLS_RGB(h, 0, s);
  // Points: on the line, at 1.5 w, at 2.5 w (beyond the band, inside the box).
  struct Cas {
    std::int32_t style;
    COLORREF sur, proche, loin;
  } cas[] = {
      {kStyleZX81, kPinceau, kPinceau, kPinceau},
      {kStyleGradiant, noir, Get_HLS_RGB(h, 150.0 / 200, s), kPage},
      {kStyleDiffusion, noir, noir, kPage},
      {kStyleMultiple, kPage, kPage, kPage},
  };
  for (const Cas& c : cas) {
    auto b = rendre(c.style);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a(b.get(), 2000, 1000), c.sur) << c.style;
    EXPECT_EQ(a(b.get(), 2000, 1150), c.proche) << c.style;
    EXPECT_EQ(a(b.get(), 2000, 1250), c.loin) << c.style;
  }
  // Style 1005 measures from the segment's first point only.
  auto b = rendre(kStyleEachPixel);
  EXPECT_EQ(a(b.get(), 1000, 1000), noir);
  EXPECT_EQ(a(b.get(), 2000, 1000), kPage);
  // Style 1003: random lightness, but never outside the band.
  auto g = rendre(kStyleGriboule);
  EXPECT_EQ(a(g.get(), 2000, 1000), noir);  // d = 0 whatever the draw
  EXPECT_EQ(a(g.get(), 2000, 1250), kPage);
}

TEST_F(Numerisation, OnlyTheDirectMembersOfAGroupAreRendered) {
  auto* dedans = new tforme_groupe(0, 0, 4000, 4000);
  dedans->groupe->insert(ligne());
  auto* dehors = new tforme_groupe(0, 0, 4000, 4000);
  dehors->groupe->insert(dedans);
  calque()->metalist::insert(dehors);
  auto imbrique = rendre(kStyleZX81);
  ASSERT_NE(imbrique, nullptr);
  EXPECT_EQ(a(imbrique.get(), 2000, 1000), kPage);

  auto* direct = new tforme_groupe(0, 0, 4000, 4000);
  direct->groupe->insert(ligne());
  calque()->metalist::insert(direct);
  auto b = rendre(kStyleZX81);
  EXPECT_EQ(a(b.get(), 2000, 1000), kPinceau);
}

TEST_F(Numerisation, OneBandEqualsSeveral) {
  calque()->metalist::insert(ligne());
  auto un = rendre(kStyleGradiant, 1);
  for (std::int32_t coeurs : {2, 3, 8}) {
    auto n = rendre(kStyleGradiant, coeurs);
    ASSERT_EQ(n->Width(), un->Width());
    for (int y = 0; y < un->Height(); ++y)
      ASSERT_EQ(0, std::memcmp(un->ScanLine(y), n->ScanLine(y), std::size_t(un->Width()) * 3)) << coeurs << " " << y;
  }
}

TEST_F(Numerisation, AnEmptyDrawingGivesNoPicture) { EXPECT_EQ(rendre(kStyleZX81), nullptr); }

class NumerisationParLaCommande : public vue::FenetreTest {};

TEST_F(NumerisationParLaCommande, HelpModeStillOpensTheDialog) {
  fenetre->wmsg.col_dessin->calque(0)->metalist::insert(ligne());
  platform::clear_launch_log();
  Disque_window_Aide = true;
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(9527);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the dialog did not open";
  EXPECT_TRUE(platform::launch_log().empty()) << "a help page was opened";
  EXPECT_TRUE(Disque_window_Aide);
  Disque_window_Aide = false;
}

// "Appliquer" pastes the rendering into the drawing: a picture of the
// extent in the pen colour around the line and the page colour elsewhere,
// with the time of the work on the status line.
// The drawing window made as a real window in a frame: the paste is a
// message sent to it.
class NumerisationCollee : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "Zizire_cadre_de_la_numerisation";
    RegisterClassA(&wc);
    cadre_.hwindow = CreateWindowExA(0, wc.lpszClassName, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_NE(cadre_.hwindow, nullptr);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(&cadre_);
    ShowWindow(d->hwindow, SW_SHOW);
    fenetre.reset(d);
    fenetre->wmsg.zoom_coef = 1;
    platform::reset_clipboard();
  }
  void TearDown() override {
    platform::reset_clipboard();
    DestroyWindow(cadre_.hwindow);  // frees the drawing window's object with it
    fenetre.release();
    liste_.reset();
    FenetreTest::TearDown();
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
  TWinbase cadre_{nullptr};
};

TEST_F(NumerisationCollee, AppliquerPastesTheRenderingIntoTheDrawing) {
  TCalque* c = fenetre->wmsg.col_dessin->Get_calque_actif();
  ASSERT_NE(c, nullptr);
  c->metalist::insert(ligne());
  // Elements copied before: the paste that follows the scan gives the scan.
  c->addindex(0);
  SendMessageA(fenetre->hwindow, WM_COMMAND, WPARAM(kCmdCopier), 0);
  platform::run_until_idle();
  c->vide_selection();
  // The page as the window shows it: the program-wide record may hold
  // another colour (a page set-up cancelled after a colour was chosen).
  const COLORREF page_avant = Rec_Taille_doc_partage.couleur;
  Rec_Taille_doc_partage.couleur = RGB(1, 2, 3);
  fenetre->rec_Taille_doc.couleur = kPage;
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  SendMessageA(fenetre->hwindow, WM_COMMAND, WPARAM(9527), 0);
  platform::run_until_idle();
  Rec_Taille_doc_partage.couleur = page_avant;
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_EQ(c->count(), 2);
  auto* image = dynamic_cast<Tforme_TBitMap*>(c->forme(1));
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->BitMap, nullptr);
  TFastBitmap2 p;
  p.Copy(image->BitMap.get());
  bool page = false, pinceau = false;
  for (int y = 0; y < p.H; ++y)
    for (int x = 0; x < p.W; ++x) {
      const COLORREF v = p.GetPixel(x, y) & 0xFFFFFF;
      page = page || v == kPage;
      pinceau = pinceau || v == kPinceau;
    }
  EXPECT_TRUE(page);
  EXPECT_TRUE(pinceau);
}

// The clipboard held by another window: the picture cannot take it, which
// is said; nothing is pasted, and the elements copied before stay the
// program's copy that the next paste gives.
TEST_F(NumerisationCollee, AClipboardHeldElsewhereIsSaidAndPastesNothing) {
  TCalque* c = fenetre->wmsg.col_dessin->Get_calque_actif();
  ASSERT_NE(c, nullptr);
  c->metalist::insert(ligne());
  c->addindex(0);
  SendMessageA(fenetre->hwindow, WM_COMMAND, WPARAM(kCmdCopier), 0);
  platform::run_until_idle();
  c->vide_selection();
  HWND autre = CreateWindowA("STATIC", "autre", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  {
    const test_support::EchecsDits echecs;
    ASSERT_TRUE(OpenClipboard(autre));
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    SendMessageA(fenetre->hwindow, WM_COMMAND, WPARAM(9527), 0);
    platform::run_until_idle();
    CloseClipboard();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_EQ(echecs.tous(), std::vector<std::string>{kImage_non_copiee});
  }
  DestroyWindow(autre);
  EXPECT_EQ(c->count(), 1);
  SendMessageA(fenetre->hwindow, WM_COMMAND, WPARAM(kCmdColler), 0);
  platform::run_until_idle();
  ASSERT_EQ(c->count(), 2);
  EXPECT_NE(dynamic_cast<Tforme_dessin*>(c->forme(1)), nullptr) << "the copied line, not a picture";
}

}  // namespace
