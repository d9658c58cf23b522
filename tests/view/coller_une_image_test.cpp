// The picture paste: the clipboard's device-independent bitmap goes into
// the drawing as one bitmap element at the paste place, one screen pixel a
// pixel, selected alone, with one undo step; the plain paste (232) takes it
// when the program's own copy is not there, and prefers that copy when it
// is; a clipboard without a picture pastes nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap.h"
#include "framework/window_list.h"  // TListe_des_fenetres, Window_list
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/gdi/gdi.h"  // BITMAPINFOHEADER
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/coller_special.h"
#include "view/disque_window_fixture.h"

namespace {

class CollerUneImage : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    vue::garder_cent_annulations();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "Zizire_cadre_du_collage";
    RegisterClassA(&wc);
    cadre_.hwindow = CreateWindowExA(0, wc.lpszClassName, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_NE(cadre_.hwindow, nullptr);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(&cadre_);
    ShowWindow(d->hwindow, SW_SHOW);
    fenetre.reset(d);
    fenetre->wmsg.zoom_coef = 1;
    fenetre->wmsg.origine = TPoint{0, 0};
    platform::reset_clipboard();
  }
  void TearDown() override {
    platform::reset_clipboard();
    DestroyWindow(cadre_.hwindow);  // frees the drawing window's object with it
    fenetre.release();
    liste_.reset();
    FenetreTest::TearDown();
  }
  TCalque& calque() { return *fenetre->wmsg.col_dessin->Get_calque_actif(); }
  std::int32_t etapes() {
    tcol_plan& d = *fenetre->wmsg.col_dessin;
    return d.annuler_liste ? d.annuler_liste->count() : 0;
  }
  // A w x h bottom-up 24-bit DIB of one colour on the clipboard, as another
  // program puts it.
  static void mettre_une_image(std::int32_t w, std::int32_t h, COLORREF c) {
    const std::size_t ligne = (std::size_t(w) * 3 + 3) & ~std::size_t(3);
    std::vector<std::uint8_t> octets(sizeof(BITMAPINFOHEADER) + ligne * std::size_t(h), 0);
    BITMAPINFOHEADER en_tete{};
    en_tete.biSize = sizeof en_tete;
    en_tete.biWidth = w;
    en_tete.biHeight = h;
    en_tete.biPlanes = 1;
    en_tete.biBitCount = 24;
    en_tete.biCompression = BI_RGB;
    std::memcpy(octets.data(), &en_tete, sizeof en_tete);
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        std::uint8_t* p = octets.data() + sizeof en_tete + std::size_t(y) * ligne + std::size_t(x) * 3;
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
      }
    HGLOBAL m = GlobalAlloc(GMEM_MOVEABLE, octets.size());
    std::memcpy(GlobalLock(m), octets.data(), octets.size());
    GlobalUnlock(m);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_DIB, m);
    CloseClipboard();
  }
  void commande(std::int32_t id) {
    SendMessageA(fenetre->hwindow, WM_COMMAND, WPARAM(id), 0);
    platform::run_until_idle();
  }

  std::unique_ptr<TListe_des_fenetres> liste_;
  TWinbase cadre_{nullptr};
};

TEST_F(CollerUneImage, ThePictureGoesInAtThePastePlaceAtItsPixelSizeSelectedWithOneUndoStep) {
  calque().metalist::insert(document::carre(0, 0, 500));
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
  mettre_une_image(30, 20, RGB(200, 40, 10));
  const std::int32_t avant = etapes();
  ASSERT_TRUE(coller_special_format_Device_independant_bitmap(*fenetre));
  ASSERT_EQ(calque().count(), 2);
  auto* f = dynamic_cast<Tforme_TBitMap*>(calque().forme(1));
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->BitMap, nullptr);
  EXPECT_EQ(f->BitMap->Width(), 30);
  EXPECT_EQ(f->BitMap->Height(), 20);
  TFastBitmap2 pixels;
  pixels.Copy(f->BitMap.get());
  EXPECT_EQ(pixels.GetPixel(29, 19) & 0xFFFFFF, RGB(200, 40, 10));
  // Where a paste goes, as wide and tall as the view shows 30 x 20 pixels.
  const TPoint o = Point_du_collage(*fenetre);
  EXPECT_EQ(f->rect.left, o.x);
  EXPECT_EQ(f->rect.top, o.y);
  const double largeur = f->rect.right - f->rect.left, hauteur = f->rect.bottom - f->rect.top;
  EXPECT_GT(largeur, 30);
  EXPECT_NEAR(largeur / hauteur, 1.5, 0.05);
  EXPECT_EQ(calque().count_sel(), 1);
  EXPECT_TRUE(calque().Cet_element_est_selected(1));
  EXPECT_EQ(etapes(), avant + 1);
}

TEST_F(CollerUneImage, ThePlainPasteTakesThePictureOnlyWithoutTheProgramsOwnCopy) {
  mettre_une_image(8, 8, RGB(0, 0, 255));
  commande(232);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_NE(dynamic_cast<Tforme_TBitMap*>(calque().forme(0)), nullptr);
  // The program's own copy (which puts its picture beside it) pastes the
  // copied element.
  calque().metalist::insert(document::carre(0, 0, 500));
  calque().vide_selection();
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(1);
  commande(230);
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_DIB));
  commande(232);
  ASSERT_EQ(calque().count(), 3);
  EXPECT_EQ(dynamic_cast<Tforme_TBitMap*>(calque().forme(2)), nullptr);
}

TEST_F(CollerUneImage, WithoutAPictureNothingIsPasted) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  const std::int32_t avant = etapes();
  EXPECT_FALSE(coller_special_format_Device_independant_bitmap(*fenetre));
  commande(232);
  EXPECT_EQ(calque().count(), 0);
  EXPECT_EQ(etapes(), avant);
}

}  // namespace
