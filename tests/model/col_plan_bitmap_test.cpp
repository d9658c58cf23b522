// The drawing rendered whole into a bitmap: its pixel size at a zoom, the
// drawing and its selection frame left as they were, and the zoom lowered
// when the bitmap would be too large.

#include <gtest/gtest.h>

#include "col_plan_fixture.h"
#include "platform/gdi/gdi.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"  // PostMessageA, SetCursor
#include "framework/help_pages.h"  // Init_cursor, Curseur_du_programme
#include "foundation/trec_pref.h"
#include "support/fenetres.h"  // textes_des_enfants
#include "attributs_de_depart.h"  // the drawing attributes before any test
#include "model/tforme_textes.h"

namespace {

class BitmapDuDessin : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    document::attributs_de_depart().remettre();
    platform::use_headless_backend();
  }
};

TEST_F(BitmapDuDessin, SizeAtZoomFourAndDrawingUnchanged) {
  tcol_plan d;
  d.calque(0)->metalist::insert(document::carre(1000, 2000, 720, RGB(60, 90, 220)));
  d.calque(0)->metalist::insert(document::carre(1720, 2000, 720, RGB(250, 150, 30)));
  double zoom = 4;
  TPoint pixels{};
  bool averti = false;
  HBITMAP bm = d.get_bitmap_image(nullptr, zoom, 0xFFFFFF, false, pixels, averti, false);
  ASSERT_NE(bm, nullptr);
  EXPECT_EQ(pixels.x, 385);  // 1440 twips at 3.75 a pixel, and one more
  EXPECT_EQ(pixels.y, 193);
  EXPECT_FALSE(averti);
  // The drawing where it was.
  EXPECT_EQ(d.calque(0)->forme(0)->rect.left, 1000);
  EXPECT_EQ(d.calque(0)->forme(1)->rect.top, 2000);
  // The two squares side by side from the bitmap's corner.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ ancien = SelectObject(dc, bm);
  EXPECT_EQ(GetPixel(dc, 96, 96), RGB(60, 90, 220));
  EXPECT_EQ(GetPixel(dc, 288, 96), RGB(250, 150, 30));
  SelectObject(dc, ancien);
  DeleteDC(dc);
  DeleteObject(bm);
}

// round(W / f) halves to even: at zoom 7.5 a pixel is 2 twips, so 5 twips
// are 2 pixels (and one more) and 7 twips 4 (and one more).
TEST_F(BitmapDuDessin, ThePixelSizeRoundsHalvesToEven) {
  tcol_plan d;
  auto* f = document::carre(0, 0, 10);
  f->epaisseur = f->epaisseur_seconde = f->epaisseur_went = f->bordure = 0;
  f->rect = TRect{100, 100, 105, 107};
  d.calque(0)->metalist::insert(f);
  double zoom = 7.5;
  TPoint pixels{};
  bool averti = false;
  HBITMAP bm = d.get_bitmap_image(nullptr, zoom, 0xFFFFFF, false, pixels, averti, false);
  ASSERT_NE(bm, nullptr);
  EXPECT_EQ(pixels.x, 3);
  EXPECT_EQ(pixels.y, 5);
  DeleteObject(bm);
}

TEST_F(BitmapDuDessin, SelectionAloneAndItsFrameKept) {
  tcol_plan d;
  d.calque(0)->metalist::insert(document::carre(1000, 2000, 720, RGB(60, 90, 220)));
  d.calque(0)->metalist::insert(document::carre(1720, 2000, 720, RGB(250, 150, 30)));
  d.calque(0)->select_dernier();
  d.rect_select->rect = TRect{1, 2, 3, 4};
  double zoom = 4;
  TPoint pixels{};
  bool averti = false;
  HBITMAP bm = d.get_bitmap_image(nullptr, zoom, 0xFFFFFF, false, pixels, averti, false);
  ASSERT_NE(bm, nullptr);
  EXPECT_EQ(pixels.x, 193);
  EXPECT_EQ(pixels.y, 193);
  EXPECT_EQ(d.rect_select->rect.left, 1);
  EXPECT_EQ(d.rect_select->rect.bottom, 4);
  EXPECT_EQ(d.calque(0)->forme(1)->rect.left, 1720);
  DeleteObject(bm);
}

// The frame of a selection of 25 elements shows its progress at the 21st,
// with the hourglass at 80 % while the wait cursor is asked for (left
// shown: the bitmap is asked without its own wait cursor here).
TEST_F(BitmapDuDessin, TheSelectionsFrameTurnsTheHourglass) {
  Init_cursor();
  tcol_plan d;
  for (std::int32_t i = 0; i < 25; ++i) d.calque(0)->metalist::insert(document::carre(100 * i, 0, 50));
  for (std::int32_t i = 0; i < 25; ++i) d.calque(0)->addindex(i);
  const LongBool attente = trec_pref.bool_check_afficher_le_curseur_d_attente;
  trec_pref.bool_check_afficher_le_curseur_d_attente = -1;
  SetCursor(nullptr);
  double zoom = 1;
  TPoint pixels{};
  bool averti = false;
  HBITMAP bm = d.get_bitmap_image(nullptr, zoom, 0xFFFFFF, false, pixels, averti, false);
  trec_pref.bool_check_afficher_le_curseur_d_attente = attente;
  ASSERT_NE(bm, nullptr);
  EXPECT_NE(Curseur_du_programme("CU_HORL_09"), nullptr);
  EXPECT_EQ(GetCursor(), Curseur_du_programme("CU_HORL_09"));
  DeleteObject(bm);
}

TEST_F(BitmapDuDessin, ATextsBackgroundFrameIsInsideThePicture) {
  // The background frame is drawn past the text's rectangle by its
  // overflow (1 mm: 57 twips a side); the picture holds it, whole drawing
  // or selection.
  tcol_plan d;
  auto* t = new tforme_text(0, 0);
  t->af.raf.texte = "A";  // not empty: an empty text is swept off the layer
  t->af.raf.fond_du_cadre = true;
  t->af.raf.int_value_de_debordement = 1;
  t->epaisseur = t->epaisseur_seconde = t->epaisseur_went = t->bordure = 0;
  t->rect = TRect{1000, 2000, 2440, 2720};
  d.calque(0)->metalist::insert(t);
  for (const bool selection : {false, true}) {
    SCOPED_TRACE(selection ? "selection" : "whole drawing");
    if (selection) d.calque(0)->select_dernier();
    TPoint pixels{}, twips{};
    TRect cadre{}, sauve{};
    double f = 0;
    d.obtenir_la_taille_du_bitmap(nullptr, pixels, 1.0, f, twips, cadre, sauve, false);
    EXPECT_EQ(cadre.left, 1000 - 57);
    EXPECT_EQ(cadre.bottom, 2720 + 57);
    EXPECT_EQ(twips.x, 1440 + 2 * 57);
    d.rect_select->rect = sauve;
  }
}

TEST_F(BitmapDuDessin, TooLargeLowersTheZoomAndTellsOnce) {
  tcol_plan d;
  // 144 000 twips wide: 76 801 pixels at zoom 8, past the picture memory budget.
  auto* long_ = document::carre(0, 0, 10);
  long_->rect = TRect{0, 0, 144000, 15};
  d.calque(0)->metalist::insert(long_);
  double zoom = 8;
  TPoint pixels{};
  bool averti = false;
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the box of message 8377
  HBITMAP bm = d.get_bitmap_image(nullptr, zoom, 0xFFFFFF, false, pixels, averti, false);
  ASSERT_NE(bm, nullptr);
  // Lowered by whole steps until the bitmap fits the picture memory budget.
  EXPECT_DOUBLE_EQ(zoom, 4);
  EXPECT_EQ(pixels.x, 38401);
  EXPECT_TRUE(averti);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  DeleteObject(bm);

  // Already told: no second box.
  zoom = 8;
  bm = d.get_bitmap_image(nullptr, zoom, 0xFFFFFF, false, pixels, averti, false);
  EXPECT_DOUBLE_EQ(zoom, 4);
  EXPECT_TRUE(platform::modal_failures().empty());
  DeleteObject(bm);
}

// The box names the zoom used in whole percent, rounded halves to even:
// 8 lowered to 4 is 400 %, 0.25 lowered to 0.125 is 12 %.
TEST_F(BitmapDuDessin, TheLoweredZoomIsSaidInWholePercent) {
  struct Cas {
    double zoom;
    std::int32_t largeur;  // twips: too wide a bitmap at the zoom asked
    const char* texte;
  } cas[] = {{8, 144000, "à 400%!"}, {0.25, 4800000, "à 12%!"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    tcol_plan d;
    auto* long_ = document::carre(0, 0, 10);
    long_->rect = TRect{0, 0, c.largeur, 15};
    d.calque(0)->metalist::insert(long_);
    double zoom = c.zoom;
    TPoint pixels{};
    bool averti = false;
    std::string boite;
    platform::script_answer(platform::ScriptedAnswer::run([&boite](HWND b) {
      boite = test_support::textes_des_enfants(b, " ");
      PostMessageA(b, WM_COMMAND, WPARAM(IDOK), 0);
    }));
    HBITMAP bm = d.get_bitmap_image(nullptr, zoom, 0xFFFFFF, false, pixels, averti, false);
    ASSERT_NE(bm, nullptr);
    EXPECT_DOUBLE_EQ(zoom, c.zoom / 2);
    EXPECT_NE(boite.find("Le coefficient du zoom a été reduit"), std::string::npos) << boite;
    EXPECT_NE(boite.find(c.texte), std::string::npos) << boite;
    DeleteObject(bm);
  }
}

}  // namespace
