// The bitmap shape: life and geometry, its temporary files, and its three
// renderers (goldens tests/data/bitmap/*.png) with the banded blend.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap_db.h"
#include "forme_bitmap_fixture.h"
#include "model/points.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/paths.h"
#include "support/canvas.h"
#include "model/disque_window_base_globals.h"

namespace {

using namespace bitmap_test;

constexpr TRect kCadre{300, 300, 1500, 1200};  // twips: (20, 20)-(100, 80) at 15 twips a pixel
constexpr int kW = 160, kH = 120;

// The background every scene is painted over: light yellow on the left,
// dark blue bands on the right, so that blending and raster modes show.
void fond(HDC dc) {
  RECT gauche{0, 0, kW / 2, kH};
  HBRUSH b1 = CreateSolidBrush(RGB(250, 240, 180));
  FillRect(dc, &gauche, b1);
  DeleteObject(b1);
  HBRUSH b2 = CreateSolidBrush(RGB(20, 40, 120));
  for (int x = kW / 2; x < kW; x += 8) {
    RECT r{x, 0, x + 4, kH};
    FillRect(dc, &r, b2);
  }
  DeleteObject(b2);
}

// A device pixel of the canvas, whatever mapping its DC is left in.
COLORREF px(const test_support::Toile& t, int x, int y) {
  const std::uint32_t v = t.surface().get(x, y);
  return RGB((v >> 16) & 255, (v >> 8) & 255, v & 255);
}

// 15 twips to a pixel.
void en_twips(HDC dc) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 15, 15, nullptr);
  SetViewportExtEx(dc, 1, 1, nullptr);
}

TEST_F(FormeBitmap, EmptyShapeAndConstructionDefaults) {
  Tforme_TBitMap vide;
  EXPECT_EQ(vide.rect.right, 0);
  EXPECT_TRUE(vide.BitMap->Empty());
  EXPECT_EQ(vide.taille_text_du_bouton, 12);
  EXPECT_EQ(vide.font_text_du_bouton, "Arial");
  EXPECT_TRUE(vide.replier_les_exif);
  EXPECT_FALSE(vide.Exif_detected());
  EXPECT_TRUE(vide.Au_moins_une_bitmap());
  EXPECT_TRUE(vide.Est_de_la_classe("Tforme_TBitMap"));  // what the model's hit tests and handles look for
  Tforme_TBitMap f(900, 800, 100, 200, image(4, 3).release(), 13, "légende", 20, "Serif", RGB(1, 2, 3), "x.bmp");
  EXPECT_EQ(f.rect.left, 100);  // the corners are normalised
  EXPECT_EQ(f.rect.bottom, 800);
  EXPECT_EQ(f.brush1.lbColor, RGB(1, 2, 3));
  EXPECT_EQ(f.get_texte(), "légende");
  EXPECT_STREQ(f.Get_libeller_du_bitmap(), "légende");
}

TEST_F(FormeBitmap, CloneCopiesTheImageAndTheImageBeforeRotation) {
  auto f = forme(kCadre, image(8, 6));
  f->ombre = 7;
  f->do_rotation(0, 0, 0.3, false, false);
  std::unique_ptr<Tforme_TBitMap> c(dynamic_cast<Tforme_TBitMap*>(f->Clone()));
  ASSERT_TRUE(c);
  EXPECT_NE(c->BitMap.get(), f->BitMap.get());
  EXPECT_EQ(pixels(c->BitMap.get()), pixels(f->BitMap.get()));
  ASSERT_TRUE(c->Avant_rotation);
  EXPECT_EQ(pixels(c->Avant_rotation.get()), pixels(image(8, 6).get()));
  EXPECT_EQ(c->rectangle_Avant_rotation.right, kCadre.right);
  EXPECT_EQ(c->ombre, 7);
}

TEST_F(FormeBitmap, MovingCarriesTheCaptionPointAndTheFrameBeforeRotation) {
  auto f = forme(kCadre, image(8, 6));
  f->deplace(10, 20);
  EXPECT_EQ(f->texture_offset.x, 0);  // centred stays centred
  f->texture_offset = TPoint{100, 200};
  f->do_rotation(0, 0, 0.0, false, false);
  f->deplace(10, 20);
  EXPECT_EQ(f->texture_offset.x, 110);
  EXPECT_EQ(f->texture_offset.y, 220);
  EXPECT_EQ(f->rectangle_Avant_rotation.left, kCadre.left + 20);
  EXPECT_EQ(f->rect.top, kCadre.top + 40);
}

TEST_F(FormeBitmap, HitTestInsideTheFrame) {
  auto f = forme(kCadre, image(8, 6));
  double d = 0;
  EXPECT_NE(f->Sur_selection(TPoint{400, 1100}, enum_outils(0), d), TSur_rien);
  EXPECT_EQ(f->Sur_selection(TPoint{5000, 5000}, enum_outils(0), d), TSur_rien);
}

TEST_F(FormeBitmap, TemporaryFilesHaveNewNamesAndHoldTheImage) {
  auto f = forme(kCadre, image(8, 6));
  std::set<std::string> noms;
  for (int i = 0; i < 2; ++i) {
    f->Enregister_un_fichier_temporaire();
    const std::string nom = f->nom_de_l_image;
    ASSERT_FALSE(nom.empty());
    noms.insert(nom);
    // In the data folder's "Bitmap", named by its real path: the name goes
    // into the drawings and before the user.
    ASSERT_EQ(nom.rfind(platform::data_dir() + "/Bitmap/", 0), 0u) << nom;
    EXPECT_EQ(nom.find('\\'), std::string::npos) << nom;
    const std::string court = nom.substr(nom.find_last_of('/') + 1);
    ASSERT_EQ(court.size(), 24u) << court;
    EXPECT_TRUE(court[0] >= 'A' && court[0] <= 'Y') << court;
    for (std::size_t k = 1; k < 20; ++k) EXPECT_TRUE(court[k] >= 'a' && court[k] <= 'y') << court;
    EXPECT_EQ(court.substr(20), ".bmp");
    TBitmap relu;
    relu.LoadFromFile(nom);
    EXPECT_EQ(pixels(&relu), pixels(f->BitMap.get()));
  }
  EXPECT_EQ(noms.size(), 2u);
}

// ---- GDI ----------------------------------------------------------------------------------

struct Scene {
  const char* golden;
  std::uint8_t transparent;
  std::int32_t rop2;
  std::uint8_t ombre;
  const char* legende = "";
};

TEST_F(FormeBitmap, GdiGoldens) {
  const Scene scenes[] = {
      {"bitmap/gdi_opaque", 255, 13, 0},     {"bitmap/gdi_transparent_128", 128, 13, 0},
      {"bitmap/gdi_rop2_7", 255, 7, 0},      {"bitmap/gdi_ombre_13", 255, 13, 13},
      {"bitmap/gdi_ombre_5", 255, 13, 5},    {"bitmap/gdi_legende", 255, 13, 0, "Le grand pont de pierre sur la rivière"},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.golden);
    test_support::Toile t(kW, kH);
    fond(t.dc());
    en_twips(t.dc());
    auto f = forme(kCadre, image(16, 12));
    f->transparent = s.transparent;
    f->rop2 = s.rop2;
    f->ombre = s.ombre;
    f->couleur_pinceau = RGB(200, 30, 30);
    f->text_du_bouton = s.legende;
    f->taille_text_du_bouton = 5;
    f->brush1.lbColor = RGB(0, 0, 0);
    TRect tout{0, 0, kW * 15, kH * 15};
    f->paint(t.dc(), &tout);
    test_support::expect_golden(t.surface(), s.golden);
  }
}

TEST_F(FormeBitmap, GdiRulesOfTheScenes) {
  auto peindre = [](std::uint8_t transparent, std::int32_t rop2, std::uint8_t ombre) {
    auto t = std::make_unique<test_support::Toile>(kW, kH);
    fond(t->dc());
    en_twips(t->dc());
    auto f = forme(kCadre, image(16, 12));
    f->transparent = transparent;
    f->rop2 = rop2;
    f->ombre = ombre;
    TRect tout{0, 0, kW * 15, kH * 15};
    f->paint(t->dc(), &tout);
    return t;
  };
  const auto opaque = peindre(255, 13, 0);
  // The image covers its frame pixel for pixel: 16 x 12 into 80 x 60.
  EXPECT_EQ(px(*opaque, 20, 20), couleur(0, 0));
  EXPECT_EQ(px(*opaque, 99, 79), couleur(15, 11));
  // Opacity 0 leaves the background, raster 5 blits with SRCPAINT (an OR).
  const auto zero = peindre(0, 13, 0);
  EXPECT_EQ(px(*zero, 30, 30), RGB(250, 240, 180));
  const auto ou = peindre(255, 5, 0);
  EXPECT_EQ(px(*ou, 21, 21), (couleur(0, 0) | RGB(250, 240, 180)) & 0xFFFFFF);
  // Shadow digit 5 draws nothing: the same as no shadow.
  EXPECT_EQ(peindre(255, 13, 5)->pixels(), opaque->pixels());
}

TEST_F(FormeBitmap, GdiClipCornerKeepsTheScaleOfAFullBlit) {
  test_support::Toile plein(kW, kH), coupe(kW, kH);
  for (auto* t : {&plein, &coupe}) en_twips(t->dc());
  auto f = forme(kCadre, image(16, 12));
  TRect tout{0, 0, kW * 15, kH * 15}, coin{900, 750, kW * 15, kH * 15};
  f->paint(plein.dc(), &tout);
  f->paint(coupe.dc(), &coin);
  for (int y = 50; y < 80; ++y)
    for (int x = 60; x < 100; ++x) ASSERT_EQ(px(coupe, x, y), px(plein, x, y)) << x << "," << y;
  EXPECT_EQ(px(coupe, 30, 30), RGB(255, 255, 255));  // before the corner nothing is painted
}

TEST_F(FormeBitmap, CaptionCutAtTheBlankNearestTheMiddle) {
  auto lignes_d_encre = [](const std::string& texte, TRect cadre) {
    test_support::Toile t(kW * 2, kH);
    en_twips(t.dc());
    auto f = forme(cadre, std::make_unique<TBitmap>());
    f->text_du_bouton = texte;
    f->taille_text_du_bouton = 4;
    f->brush1.lbColor = RGB(0, 0, 0);
    f->transparent = 1;
    f->Afficher_le_texte_du_bouton(t.dc());
    // Runs of rows holding ink.
    int runs = 0;
    bool avant = false;
    for (int y = 0; y < kH; ++y) {
      bool encre = false;
      for (int x = 0; x < kW * 2; ++x) encre = encre || px(t, x, y) != RGB(255, 255, 255);
      runs += encre && !avant;
      avant = encre;
    }
    return runs;
  };
  const TRect etroit{300, 150, 500, 1650}, large{150, 150, 4500, 1650};
  EXPECT_EQ(lignes_d_encre("ab cd ef", etroit), 2);
  EXPECT_EQ(lignes_d_encre("ab cd ef", large), 1);
  EXPECT_EQ(lignes_d_encre("abcdefgh", etroit), 1);  // no blank: one line overflowing the frame
}

TEST_F(FormeBitmap, CaptionAtItsPointFollowsTheShape) {
  test_support::Toile t(kW, kH);
  en_twips(t.dc());
  auto f = forme(kCadre, std::make_unique<TBitmap>());
  f->text_du_bouton = "Ab";
  f->texture_offset = TPoint{1500, 1200};
  f->deplace(-300, 0);
  f->Afficher_le_texte_du_bouton(t.dc());
  int gauche = kW, haut = kH;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (px(t, x, y) != RGB(255, 255, 255)) gauche = std::min(gauche, x), haut = std::min(haut, y);
  EXPECT_GE(gauche, 80);  // (1500 - 300) / 15
  EXPECT_GE(haut, 80);
  EXPECT_LT(gauche, 90);
}

// ---- GDI+ path --------------------------------------------------------------------------------

TEST_F(FormeBitmap, GdiPlusPathOpaqueIsTheBlitAndSeeThroughBlends) {
  for (std::uint8_t transparent : {std::uint8_t(255), std::uint8_t(128)}) {
    test_support::Toile t(kW, kH);
    fond(t.dc());
    auto f = forme(kCadre, image(16, 12));
    f->transparent = transparent;
    TRect tout{0, 0, kW * 15, kH * 15};
    f->rozo(nullptr, t.dc(), nullptr, &tout, 15.0f, false, 0);
    if (transparent == 255) {
      test_support::expect_golden(t.surface(), "bitmap/gdi_opaque");
    } else {
      // Sampled at device resolution then stretched: the stretch may round a
      // band of edge pixels the other way.
      test_support::expect_golden(t.surface(), "bitmap/gdiplus_transparent_128",
                                  test_support::antialiased(2, 1, kW, kH));
      const COLORREF c = px(t, 40, 40), fondu = RGB(250, 240, 180);
      EXPECT_NEAR(GetRValue(c), (GetRValue(fondu) + GetRValue(couleur(4, 4))) / 2.0, 40);
    }
  }
}

TEST_F(FormeBitmap, BlendGivesTheSamePixelsOnEveryNumberOfBands) {
  auto peindre = [](bool monocoeur, int coeurs, bool avec_fond) {
    trec_pref.bool_check_utilisation_monocoeur = monocoeur ? -1 : 0;
    platform::set_processor_count_for_tests(coeurs);
    auto t = std::make_unique<test_support::Toile>(kW, kH);
    fond(t->dc());
    auto f = forme(kCadre, image(16, 12));
    f->transparent = 100;
    TRect tout{0, 0, kW * 15, kH * 15};
    HBITMAP surface = avec_fond ? static_cast<HBITMAP>(GetCurrentObject(t->dc(), OBJ_BITMAP)) : nullptr;
    f->rozo(surface, t->dc(), nullptr, &tout, 15.0f, false, 0);
    return t->pixels();
  };
  const auto reference = peindre(true, 4, false);
  for (int coeurs : {1, 2, 3, 7}) {
    EXPECT_EQ(peindre(false, coeurs, false), reference) << coeurs << " bands reading the context";
    EXPECT_EQ(peindre(false, coeurs, true), reference) << coeurs << " bands reading the background bitmap";
  }
}

TEST_F(FormeBitmap, ABlendInsideAnotherDispatchRunsInline) {
  TMelange m;
  section_critique = new TCriticalSection;  // as while another dispatch runs
  platform::set_processor_count_for_tests(4);
  EXPECT_EQ(Melanger_en_bandes(m, 0, 0), 1);
  delete section_critique;
  section_critique = nullptr;
}

// ---- own renderer -------------------------------------------------------------------------------

struct ToileDb {
  std::unique_ptr<TBitmap> bmp = std::make_unique<TBitmap>();
  std::unique_ptr<Tdbbitmap> db;
  ToileDb() {
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(kW, kH);
    db = std::make_unique<Tdbbitmap>(bmp.get());
    db->FillRectangle(0, 0, kW - 1, kH - 1, RGB(255, 255, 255));
    db->FillRectangle(kW / 2, 0, kW - 1, kH - 1, RGB(20, 40, 120));
  }
  std::unique_ptr<platform::Surface> surface() const {
    auto s = std::make_unique<platform::Surface>(kW, kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const COLORREF c = db->Getpixel(x, y);
        s->set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
      }
    return s;
  }
};

TEST_F(FormeBitmap, OwnRendererGoldens) {
  origine_zorid = TPoint{0, 0};
  const struct {
    const char* golden;
    std::uint8_t transparent;
    bool vide;
  } scenes[] = {{"bitmap/zorid_opaque", 255, false},
                {"bitmap/zorid_transparent_128", 128, false},
                {"bitmap/zorid_vide", 255, true}};
  for (const auto& s : scenes) {
    SCOPED_TRACE(s.golden);
    ToileDb t;
    auto f = forme(kCadre, s.vide ? std::make_unique<TBitmap>() : image(16, 12));
    f->transparent = s.transparent;
    TRect clip{0, 0, kW, kH};
    f->Zorid(t.db.get(), nullptr, 15.0, &clip, nullptr);
    // Integer arithmetic throughout: exact.
    test_support::expect_golden(*t.surface(), s.golden);
  }
}

// The own renderer hands each band its rows as the last rectangle: a
// picture, opaque or see-through, paints those rows only, so that the bands
// below do not blend it a second time.
TEST_F(FormeBitmap, OwnRendererPaintsOnlyTheRowsOfItsBand) {
  origine_zorid = TPoint{0, 0};
  for (const std::uint8_t transparent : {std::uint8_t(255), std::uint8_t(128)}) {
    SCOPED_TRACE(int(transparent));
    ToileDb entier, bandes;
    auto f = forme(kCadre, image(16, 12));
    f->transparent = transparent;
    TRect clip{0, 0, kW, kH};
    TRect tout{0, 0, kW - 1, kH - 1};
    f->Zorid(entier.db.get(), nullptr, 15.0, &clip, &tout);
    const COLORREF sous = bandes.db->Getpixel(50, 60);
    TRect haut{0, 0, kW - 1, 49};
    f->Zorid(bandes.db.get(), nullptr, 15.0, &clip, &haut);
    EXPECT_EQ(bandes.db->Getpixel(50, 49), entier.db->Getpixel(50, 49));
    EXPECT_EQ(bandes.db->Getpixel(50, 60), sous);  // below the band: untouched
    TRect bas{0, 50, kW - 1, kH - 1};
    f->Zorid(bandes.db.get(), nullptr, 15.0, &clip, &bas);
    // Two bands give the picture of one paint: no row blended twice.
    for (int y = 20; y <= 80; y += 5) EXPECT_EQ(bandes.db->Getpixel(50, y), entier.db->Getpixel(50, y)) << y;
  }
}

TEST_F(FormeBitmap, OwnRendererSamplesTheWholeImage) {
  origine_zorid = TPoint{0, 0};
  ToileDb t;
  auto f = forme(kCadre, image(16, 12));
  TRect clip{0, 0, kW, kH};
  f->Zorid(t.db.get(), nullptr, 15.0, &clip, nullptr);
  EXPECT_EQ(t.db->Getpixel(20, 20), couleur(0, 0));
  EXPECT_EQ(t.db->Getpixel(100, 80), couleur(15, 11));  // the last pixel, not white
  EXPECT_EQ(t.db->Getpixel(101, 81), RGB(20, 40, 120));
  // See-through: each term divided on its own.
  ToileDb u;
  f->transparent = 128;
  f->Zorid(u.db.get(), nullptr, 15.0, &clip, nullptr);
  const COLORREF c = couleur(0, 0);
  EXPECT_EQ(GetRValue(u.db->Getpixel(20, 20)), 128 * GetRValue(c) / 255 + 127 * 255 / 255);
  // The renderers read a 32-bit image without converting it.
  auto b32 = image(16, 12);
  b32->SetPixelFormat(pf32bit);
  auto g = forme(kCadre, std::move(b32));
  ToileDb w;
  g->Zorid(w.db.get(), nullptr, 15.0, &clip, nullptr);
  test_support::Toile gdi(kW, kH);
  g->transparent = 128;
  g->rozo(nullptr, gdi.dc(), nullptr, &clip, 15.0f, false, 0);
  EXPECT_EQ(g->BitMap->PixelFormat(), pf32bit);
  EXPECT_EQ(w.db->Getpixel(100, 80), couleur(15, 11));
  // The salmon cross of an empty image runs corner to corner.
  ToileDb v;
  auto vide = forme(kCadre, std::make_unique<TBitmap>());
  vide->Zorid(v.db.get(), nullptr, 15.0, &clip, nullptr);
  EXPECT_EQ(v.db->Getpixel(20, 20), RGB(249, 117, 96));
  EXPECT_EQ(v.db->Getpixel(100, 80), RGB(249, 117, 96));
  EXPECT_EQ(v.db->Getpixel(20, 80), RGB(249, 117, 96));
}

}  // namespace

namespace {

TEST_F(FormeBitmap, CropFrameWithItsFourSideHandles) {
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::net;
  test_support::Toile t(kW, kH, o);
  auto f = forme(kCadre, image(16, 12));
  cadre_de_recadrage = TRect{300, 150, 1800, 1500};  // (20, 10)-(120, 100) at 15 twips a pixel
  const std::int32_t taille = trec_pref.edit_taille_point_controle;
  trec_pref.edit_taille_point_controle = 4;
  // In the crop mode (the first flag) the crop frame is drawn, whatever the tool.
  f->Rozo_selection(t.dc(), t.g(), 15.0f, true, true, false);
  trec_pref.edit_taille_point_controle = taille;
  EXPECT_EQ(px(t, 40, 10), RGB(255, 0, 0));   // top side
  EXPECT_EQ(px(t, 20, 30), RGB(255, 0, 0));   // left side
  EXPECT_EQ(px(t, 70, 10), RGB(255, 255, 0));  // the handle in the middle of the top side
  EXPECT_EQ(px(t, 120, 55), RGB(255, 255, 0));
  int bleus = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) bleus += GetBValue(px(t, x, y)) > 200 && GetRValue(px(t, x, y)) < 200;
  EXPECT_GT(bleus, 8);  // the shaded rings around the handles
}

}  // namespace
