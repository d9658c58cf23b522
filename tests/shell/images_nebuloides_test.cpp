// The commands that turn the drawing into pixels: the nebula image painted
// along a path into a picture (a new one or one selected with the path),
// and the copy of the drawing window's picture on the clipboard.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>  // abs
#include <string>

#include "bitmap/forme_bitmap.h"     // Tforme_TBitMap
#include "foundation/hls_rvb.h"      // hls_to_tcolorref
#include "foundation/interpolation.h"  // IN_Between_longint_Exp
#include "foundation/u_fast_bitmap.h"
#include "io/export_dialogs.h"       // rec_transparency
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"   // TBitmap
#include "platform/win/clipboard.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"      // Tcadre_Window
#include "support/fenetres.h"        // textes_des_enfants
#include "view/disque_window_figures_fixture.h"
#include "foundation/uregedit.h"  // RegWritePrivateProfileInt
#include "view/my_frame_bitmap.h"  // kSectionPixelise
#include "view/numeros_des_commandes.h"  // kCmdImageNebuloide, kCmdCopierLaFenetre
#include "view/outils_fixture.h"  // operator== of TPoint

namespace {

using platform::ScriptedAnswer;

class ImagesNebuloides : public figures::FiguresTest {
 protected:
  void SetUp() override {
    FiguresTest::SetUp();
    options_ = rec_transparency;
    rec_transparency = {};
    rec_transparency.fade_color = kTransition;
    rec_transparency.background_color = kFond;
    rec_transparency.translator.Position = 100;  // opaque blending: the disc's own colours
    calque();
  }
  void TearDown() override {
    rec_transparency = options_;
    FiguresTest::TearDown();
  }
  void commande(std::int32_t id) { ASSERT_TRUE(fenetre->Executer_le_second_etage(id)) << id; }
  // The options dialog: its caption and texts kept, then OK.
  void accepter() {
    platform::script_answer(ScriptedAnswer::run([this](HWND d) {
      char titre[128] = {};
      GetWindowTextA(d, titre, sizeof titre);
      titre_ = titre;
      textes_ = test_support::textes_des_enfants(d);
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
  }
  // A 200 x 100 picture on (0, 0, 2000, 1000) twips: ten twips a pixel.
  Tforme_TBitMap* image() {
    auto* b = new TBitmap;
    b->SetPixelFormat(pf24bit);
    b->SetSize(200, 100);
    TFastBitmap2 f;
    f.Copy(b);
    f.RectangleFilling(kFond);
    auto* e = new Tforme_TBitMap(0, 0, 2000, 1000, b, 0, "", 12, "arial", 0, "");
    calque().metalist::insert(e);
    calque().addindex(calque().count() - 1);
    return e;
  }
  static COLORREF pixel(Tforme_TBitMap* e, std::int32_t x, std::int32_t y) {
    TFastBitmap2 f;
    f.Copy(e->BitMap.get());
    return f.GetPixel(x, y) & 0xFFFFFF;
  }
  static COLORREF teinte(std::int32_t i, std::int32_t n) {
    COLORREF k = 0;
    hls_to_tcolorref(360.0 * i / n, 0.5, 1, k);
    return k & 0xFFFFFF;
  }
  // A closed path keeps its flattened points: (200, 500), (1800, 500),
  // (1000, 900) and (200, 500) again, pixels (20, 50), (180, 50), (100, 90)
  // and (20, 50), points 1 to 4.
  Tforme_dessin* triangle(std::int32_t x = 200, std::int32_t y = 500) {
    Tforme_dessin* d = chemin(x, y, {{1600, 0}, {800, 400}});
    d->elements->add_poly();
    d->calcul();
    return d;
  }

  static constexpr COLORREF kTransition = 0xFFFFFF, kFond = 0x000000;
  TIf_who_choose_Transparency options_;
  std::string titre_, textes_;
};

// A picture and a path, in either order: the dots go into that picture, the
// path goes, and the picture is selected alone.
TEST_F(ImagesNebuloides, SimplePixelsPaintTheRainbowIntoTheSelectedPicture) {
  for (bool image_d_abord : {true, false}) {
    calque().vide_selection();
    calque().FreeAll();
    rec_transparency.radio_simple_pixel = -1;
    rec_transparency.radio_Diametre_aleatoire = 0;
    Tforme_TBitMap* e = image_d_abord ? image() : nullptr;
    triangle();
    if (!image_d_abord) e = image();
    accepter();
    commande(kCmdImageNebuloide);
    ASSERT_EQ(calque().count(), 1) << image_d_abord;
    EXPECT_EQ(calque().forme(0), e);
    EXPECT_EQ(calque().count_sel(), 1);
    EXPECT_EQ(pixel(e, 180, 50), teinte(2, 4));
    EXPECT_EQ(pixel(e, 100, 90), teinte(3, 4));
    EXPECT_EQ(pixel(e, 20, 50), teinte(4, 4));
    EXPECT_EQ(pixel(e, 181, 50), kFond);
    EXPECT_EQ(dernier_pas(), "La transition nébuloïde");
  }
  EXPECT_EQ(titre_, "Choisir une nébuleuse...");
}

// Transparent discs of the random mode with a range of 1 have a radius of
// 10, shaded from the point's colour on their left to the transition
// colour on their right; "Intervertir" swaps the two.
TEST_F(ImagesNebuloides, TransparentDiscsOfRangeOneHaveRadiusTenShadedLeftToRight) {
  for (bool intervertir : {false, true}) {
    calque().vide_selection();
    calque().FreeAll();
    rec_transparency.check_transparent = -1;
    rec_transparency.edit_size_Diametre_aleatoire = 1;
    rec_transparency.check_intervertir_les_couleurs = intervertir ? -1 : 0;
    Tforme_TBitMap* e = image();
    triangle();
    accepter();
    commande(kCmdImageNebuloide);
    const COLORREF k = teinte(2, 4);
    EXPECT_EQ(pixel(e, 170, 50), intervertir ? kTransition : k) << intervertir;
    EXPECT_EQ(pixel(e, 190, 50), intervertir ? k : kTransition) << intervertir;
    EXPECT_NE(pixel(e, 180, 60), kFond);
    for (const auto& [x, y] : {std::pair{169, 50}, {191, 50}, {180, 61}, {180, 39}})
      EXPECT_EQ(pixel(e, x, y), kFond) << x << "," << y;
  }
}

// Opaque discs of the progression mode grow along the path up to the
// limit: each is the transition colour at its rim and nearly the point's
// colour at its centre (the disc of radius 1 is the last one painted).
TEST_F(ImagesNebuloides, OpaqueDiscsGrowToTheLimitFromTransitionRimToPointCentre) {
  rec_transparency.check_transparent = 0;
  rec_transparency.radio_Diametre_aleatoire = 0;
  rec_transparency.radio_progression_circulaire = -1;
  rec_transparency.edit_size_progression = 20;
  Tforme_TBitMap* e = image();
  triangle();
  accepter();
  commande(kCmdImageNebuloide);
  // Radii round(20 x i / 4): 10 at point 2, 15 at point 3, 20 at point 4.
  const struct {
    std::int32_t x, y, r, i;
  } cas[] = {{180, 50, 10, 2}, {100, 90, -15, 3}, {20, 50, 20, 4}};
  for (const auto& c : cas) {
    const double r = std::abs(c.r);
    EXPECT_EQ(pixel(e, c.x, c.y), IN_Between_longint_Exp(kTransition, teinte(c.i, 4), (r - 1) / r, 1) & 0xFFFFFF) << c.i;
    EXPECT_EQ(pixel(e, c.x + c.r, c.y), kTransition) << c.i;
    EXPECT_EQ(pixel(e, c.x + c.r + (c.r > 0 ? 1 : -1), c.y), kFond) << c.i;
  }
}

// A path alone gets a new picture on its frame, enlarged on every side by
// 12 pixels in simple pixel mode and by 4 times the range in random mode
// before the division by 3, filled with the background colour.
TEST_F(ImagesNebuloides, APathAloneGetsANewPictureEnlargedByTheMode) {
  auto nouvelle = [&](bool simple, std::int32_t etendue) {
    calque().vide_selection();
    calque().FreeAll();
    rec_transparency.radio_simple_pixel = simple ? -1 : 0;
    rec_transparency.radio_Diametre_aleatoire = simple ? 0 : -1;
    rec_transparency.check_transparent = 0;
    rec_transparency.edit_size_Diametre_aleatoire = etendue;
    rec_transparency.background_color = 0x123456;
    Tforme_dessin* d = triangle(1000, 1000);
    const TRect cadre = d->rect;
    accepter();
    commande(kCmdImageNebuloide);
    EXPECT_EQ(calque().count(), 1);
    auto* e = dynamic_cast<Tforme_TBitMap*>(calque().forme(0));
    EXPECT_NE(e, nullptr);
    if (e == nullptr) return TPoint{0, 0};
    EXPECT_EQ((TPoint{e->rect.left, e->rect.top}), (TPoint{cadre.left, cadre.top}));
    EXPECT_EQ((TPoint{e->rect.right, e->rect.bottom}), (TPoint{cadre.right, cadre.bottom}));
    EXPECT_EQ(pixel(e, e->BitMap->Width() - 1, e->BitMap->Height() - 1), 0x123456u);
    EXPECT_EQ(calque().count_sel(), 1);
    return TPoint{e->BitMap->Width(), e->BitMap->Height()};
  };
  const TPoint simple = nouvelle(true, 1);
  EXPECT_NE(textes_.find("Couleur du fond de l'image :"), std::string::npos) << textes_;
  const TPoint etendue = nouvelle(false, 6);  // 24 pixels a side: 8 more after the division
  EXPECT_EQ(etendue.x, simple.x + 8);
  EXPECT_EQ(etendue.y, simple.y + 8);
}

// Other selections leave the drawing as it was: three elements ask
// nothing; a lone element that is not a path, or a picture with a
// picture, end after the dialog.
TEST_F(ImagesNebuloides, WrongSelectionsChangeNothing) {
  chemin(0, 0, {{100, 0}});
  chemin(0, 0, {{100, 0}});
  chemin(0, 0, {{100, 0}});
  const std::int32_t avant = pas();
  commande(kCmdImageNebuloide);
  EXPECT_EQ(calque().count(), 3);
  calque().vide_selection();
  calque().FreeAll();
  image();
  image();
  accepter();
  commande(kCmdImageNebuloide);
  EXPECT_EQ(calque().count(), 2);
  calque().vide_selection();
  calque().FreeAll();
  image();
  accepter();
  commande(kCmdImageNebuloide);
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(pas(), avant);
}

// "Transformer en image pixélisée %..." waits for the conversion dialog;
// cancelled, the drawing is still marked modified and the method is the
// one last chosen. "% Pixels" of the context menu is the quick one: its
// dialog confirms itself, back on "Point par point", and the path becomes
// a picture.
TEST_F(ImagesNebuloides, PixelisationAsksOrGoesQuick) {
  chemin(0, 0, {{1000, 0}, {1000, 1000}});
  const Trec_vector_in_frame avant = rec_vector_in_frame;
  RegWritePrivateProfileInt(kSectionPixelise, "Exporter comme une image", 0);
  rec_vector_in_frame.point_par_point = false;
  rec_vector_in_frame.proximite_simple = true;
  fenetre->Is_Dirty = false;
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(kCmdTransformerEnImagePixelisee);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(calque().count(), 1);
  EXPECT_TRUE(dynamic_cast<Tforme_dessin*>(calque().forme(0)) != nullptr);
  EXPECT_TRUE(fenetre->Is_Dirty);
  EXPECT_TRUE(rec_vector_in_frame.proximite_simple);
  commande(kCmdPixelisationRapide);
  EXPECT_TRUE(rec_vector_in_frame.point_par_point);
  EXPECT_FALSE(rec_vector_in_frame.proximite_simple);
  EXPECT_FALSE(rec_vector_in_frame.proximite_ajustee);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_TRUE(dynamic_cast<Tforme_TBitMap*>(calque().forme(0)) != nullptr);
  rec_vector_in_frame = avant;
}

// The window copy paints the drawing with the window's own paint routine
// into a white picture of the client area: a window hidden, or covered on
// the screen, still gives its drawing.
TEST_F(ImagesNebuloides, TheWindowCopyIsTheDrawingPaintedOnWhite) {
  Tcadre_Window cadre;
  cadre_Window = &cadre;
  HWND frame = Creer_dans_un_cadre(cadre, 0, 0, 300, 200);
  ASSERT_NE(frame, nullptr);
  RECT client{};
  GetClientRect(fenetre->hwindow, &client);
  // What a paint of the window gives, painted apart.
  HDC ecran = GetDC(fenetre->hwindow);
  HDC attendu = CreateCompatibleDC(ecran);
  HBITMAP reference = CreateCompatibleBitmap(ecran, client.right, client.bottom);
  HGDIOBJ ancienne = SelectObject(attendu, reference);
  Rectangle(attendu, -1, -1, client.right + 1, client.bottom + 1);
  PAINTSTRUCT ps{};
  ps.rcPaint = client;
  fenetre->Paint(attendu, ps);
  ShowWindow(fenetre->hwindow, SW_HIDE);

  commande(kCmdCopierLaFenetre);
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto* copie = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(copie, nullptr);
  BITMAP b{};
  GetObjectA(copie, sizeof b, &b);
  EXPECT_EQ(b.bmWidth, client.right);
  EXPECT_EQ(b.bmHeight, client.bottom);
  HDC lu = CreateCompatibleDC(ecran);
  HGDIOBJ ancienne_lue = SelectObject(lu, copie);
  std::int32_t differents = 0, blancs = 0;
  for (int y = 0; y < client.bottom; y += 3)
    for (int x = 0; x < client.right; x += 3) {
      differents += GetPixel(lu, x, y) != GetPixel(attendu, x, y);
      blancs += GetPixel(lu, x, y) == RGB(255, 255, 255);
    }
  SelectObject(lu, ancienne_lue);
  DeleteDC(lu);
  CloseClipboard();
  EXPECT_EQ(differents, 0);
  EXPECT_GT(blancs, 0);
  EXPECT_NE(status_.message.find("Temps d'exécution de cette fonction"), std::string::npos) << status_.message;
  SelectObject(attendu, ancienne);
  DeleteObject(reference);
  DeleteDC(attendu);
  ReleaseDC(fenetre->hwindow, ecran);
  DestroyWindow(frame);
  fenetre.release();
  cadre.hwindow = nullptr;
  cadre_Window = nullptr;
}

}  // namespace
