// The pixel work of the stencil commands and the magic-box figures: the
// figures' geometry on a 100 x 60 picture, the cut-out rule and its
// placement, the blur kept in a circle, the fade's guard, and that bands
// on several processors give the serial result.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bitmap/masques_d_images.h"
#include "foundation/hls_rvb.h"  // tcolorref_to_hls
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"  // use_headless_backend
#include "platform/win/win.h"  // CreateWindowExA

namespace {

constexpr COLORREF kPage = 0x00E0E0E0;
constexpr COLORREF kEncre = 0x000000FF;

struct Image {
  std::unique_ptr<TBitmap> b = std::make_unique<TBitmap>();
  TFastBitmap2 f;
  Image(int w, int h, COLORREF (*c)(int, int)) {
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    f.Copy(b.get());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) f.SetPixel(x, y, c(x, y));
  }
  COLORREF at(int x, int y) const { return f.GetPixel(x, y); }
};

COLORREF motif(int x, int y) { return RGB((x * 37 + y * 11) & 255, (y * 29 + 60) & 255, (x * 13 + 90) & 255); }
COLORREF gris(int, int) { return 0x808080; }

TEST(MasquesDImagesFigures, GeometryOnAHundredBySixty) {
  EXPECT_EQ(Rayon_des_figures(100, 60), 24);
  Image cercle(100, 60, motif), anneau(100, 60, motif), roue(100, 60, motif);
  Figure_cercle(cercle.f, kEncre, kPage);
  Figure_anneau(anneau.f, kEncre, kPage);
  Figure_roue(roue.f, kPage);
  struct Cas {
    int dx;
    COLORREF cercle, anneau;
  };
  // Distances along the row of the centre (50, 30).
  for (const Cas& c : {Cas{0, kEncre, kPage}, Cas{18, kEncre, kPage}, Cas{19, kEncre, kEncre}, Cas{23, kEncre, kEncre},
                       Cas{24, kPage, kEncre}, Cas{29, kPage, kEncre}, Cas{30, kPage, kPage}}) {
    EXPECT_EQ(cercle.at(50 + c.dx, 30), c.cercle) << c.dx;
    EXPECT_EQ(anneau.at(50 + c.dx, 30), c.anneau) << c.dx;
    EXPECT_EQ(anneau.at(50 - c.dx, 30), c.anneau) << -c.dx;
  }
  // The wheel paints the pixel at exactly R, and red to the right.
  EXPECT_NE(roue.at(74, 30), kPage);
  EXPECT_EQ(roue.at(75, 30), kPage);
  EXPECT_EQ(roue.at(70, 30), Get_HLS_RGB(0, 0.5, 1));
  // Counter-clockwise on screen: straight up is a quarter turn on.
  EXPECT_EQ(roue.at(50, 10), Get_HLS_RGB(90, 0.5, 1));
}

TEST(MasquesDImagesFigures, ChartClearingAndFill) {
  Image chart(100, 60, motif), eclaircie(100, 60, gris), uni(7, 3, motif);
  Figure_divadudidiv(chart.f);
  for (int x = 0; x < 100; ++x) EXPECT_EQ(chart.at(x, 0), 0u) << x;
  EXPECT_EQ(chart.at(0, 30), Get_HLS_RGB(0, 0.5, 1));
  Figure_eclaircie(eclaircie.f);
  EXPECT_EQ(eclaircie.at(50, 30), 0x808080u);  // the centre keeps its lightness
  EXPECT_EQ(eclaircie.at(90, 30), 0x808080u);  // outside the disc
  double h, l, s;
  tcolorref_to_hls(eclaircie.at(70, 30), h, l, s);
  EXPECT_GT(l, 0.8);
  Figure_uniforme(uni.f, kEncre);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(uni.at(x, y), kEncre);
}

TEST(MasquesDImagesClipping, PixelRule) {
  const COLORREF photo = RGB(200, 40, 40);
  EXPECT_EQ(Regle_de_clipping(photo, 0xFFFFFF, kPage), kPage);
  EXPECT_EQ(Regle_de_clipping(photo, 0, kPage), photo);
  EXPECT_EQ(Regle_de_clipping(photo, 0x404040, kPage), photo);  // a dark edge keeps the photo
  // A light edge on a white page: the photo's hue and saturation, the edge's lightness.
  double h1, l1, s1, h2, l2, s2;
  const COLORREF bord = 0xC0C0C0;
  tcolorref_to_hls(photo, h1, l1, s1);
  tcolorref_to_hls(bord, h2, l2, s2);
  EXPECT_EQ(Regle_de_clipping(photo, bord, 0xFFFFFF), Get_HLS_RGB(h1, l2, s1));
  // On a coloured page: the page weighted by the lightness against the edge.
  const COLORREF m = Regle_de_clipping(photo, bord, RGB(0, 0, 200));
  EXPECT_EQ(GetRValue(m), std::lround(0 * l2 + 192 * (1 - l2)));
  EXPECT_EQ(GetBValue(m), std::lround(200 * l2 + 192 * (1 - l2)));
}

TEST(MasquesDImagesClipping, StencilInsideThePicturePaintsOutsideItsFrame) {
  Image photo(40, 30, motif), copie(40, 30, motif);
  Image pochoir(10, 10, [](int x, int) -> COLORREF { return x < 5 ? 0 : 0xFFFFFF; });
  Clipper_avec_un_pochoir(photo.f, pochoir.f, Placement_du_pochoir{10, 10, 19, 19}, kPage, 1, true);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool dans_le_cadre = x >= 10 && x <= 19 && y >= 10 && y <= 19;
      const bool noir = dans_le_cadre && x <= 14;
      EXPECT_EQ(photo.at(x, y), noir ? copie.at(x, y) : kPage) << x << "," << y;
    }
}

// A disc stencil in drawing units: pixel (i, j) of a 60 x 25 picture on
// the frame (0, 0, 5900, 2400) lies at (100 i, 100 j).
bool dans_le_disque(const TPoint& p) { return std::hypot(p.x - 2500.0, p.y - 1200.0) < 1000; }

TEST(MasquesDImagesBandes, BandsGiveTheSerialResult) {
  const TRect cadre{0, 0, 5900, 2400};
  Image serie(60, 25, motif);
  // Inline, the walk tells every column in order; on bands it tells none.
  std::vector<std::int32_t> colonnes;
  const Suivi_en_serie suivi = [&](std::int32_t i, std::int32_t largeur) {
    EXPECT_EQ(largeur, 60);
    colonnes.push_back(i);
  };
  EXPECT_EQ(Masquer_hors_du_pochoir(serie.f, cadre, dans_le_disque, kPage, Genre_de_bande::detourage, 8, true, suivi),
            1);
  ASSERT_EQ(colonnes.size(), 60u);
  EXPECT_EQ(colonnes.back(), 59);
  EXPECT_EQ(serie.at(25, 12), motif(25, 12));
  EXPECT_EQ(serie.at(0, 0), kPage);
  for (int coeurs : {1, 2, 8}) {
    Image bandes(60, 25, motif);
    colonnes.clear();
    EXPECT_EQ(
        Masquer_hors_du_pochoir(bandes.f, cadre, dans_le_disque, kPage, Genre_de_bande::detourage, coeurs, false, suivi),
        coeurs);
    EXPECT_EQ(colonnes.size(), coeurs == 1 ? 60u : 0u) << coeurs;
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 60; ++x) ASSERT_EQ(bandes.at(x, y), serie.at(x, y)) << coeurs << ": " << x << "," << y;
  }
  // Too few columns for the processors: serial.
  Image etroite(8, 4, motif);
  EXPECT_EQ(Masquer_hors_du_pochoir(etroite.f, cadre, dans_le_disque, kPage, Genre_de_bande::detourage, 7, false), 1);
}

// The mask of a path: inline it tells every column in order and paints
// outside (or inside) the path; bands give the same pixels and tell none;
// the inside mask always works inline.
TEST(MasquesDImagesBandes, ThePathMaskTellsItsColumnsOnlyInline) {
  const TRect cadre{0, 0, 5900, 2400};
  std::vector<std::int32_t> colonnes;
  const Suivi_en_serie suivi = [&](std::int32_t i, std::int32_t largeur) {
    EXPECT_EQ(largeur, 60);
    colonnes.push_back(i);
  };
  for (bool exterieur : {true, false}) {
    SCOPED_TRACE(exterieur);
    Image serie(60, 25, motif);
    colonnes.clear();
    EXPECT_EQ(Masquer_selon_le_chemin(serie.f, cadre, dans_le_disque, kPage, exterieur, 8, true, suivi), 1);
    ASSERT_EQ(colonnes.size(), 60u);
    EXPECT_EQ(colonnes.front(), 0);
    EXPECT_EQ(colonnes.back(), 59);
    EXPECT_EQ(serie.at(25, 12), exterieur ? motif(25, 12) : kPage);
    EXPECT_EQ(serie.at(0, 0), exterieur ? kPage : motif(0, 0));
    Image bandes(60, 25, motif);
    colonnes.clear();
    EXPECT_EQ(Masquer_selon_le_chemin(bandes.f, cadre, dans_le_disque, kPage, exterieur, 4, false, suivi),
              exterieur ? 4 : 1);
    EXPECT_EQ(colonnes.size(), exterieur ? 0u : 60u);
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 60; ++x) ASSERT_EQ(bandes.at(x, y), serie.at(x, y)) << x << "," << y;
  }
}

TEST(MasquesDImagesFlou, InsideOrOutsideAndTheCircleEdge) {
  const TRect cadre{0, 0, 5900, 2400};
  for (bool interieur : {true, false}) {
    Image floue(60, 25, gris), nette(60, 25, motif);
    Restaurer_hors_du_flou(floue.f, nette.f, cadre, dans_le_disque, interieur, Genre_de_bande::flou_dessin, 2, false);
    EXPECT_EQ(floue.at(25, 12), interieur ? 0x808080u : motif(25, 12));
    EXPECT_EQ(floue.at(0, 0), interieur ? motif(0, 0) : 0x808080u);
  }
  Image nette(30, 30, motif), floue(30, 30, gris);
  Flouter_dans_le_cercle(nette.f, floue.f, 15, 15, 10, 4, false);
  EXPECT_EQ(nette.at(15, 15), 0x808080u);
  EXPECT_EQ(nette.at(24, 15), 0x808080u);
  EXPECT_EQ(nette.at(25, 15), motif(25, 15));  // exactly at the radius: unblurred
}

// Serially, the restoring draws the progress line every 10 columns, up to
// 100 % on the last one (61 columns: column 60 is a tenth).
TEST(MasquesDImagesFlou, TheSerialRestoringShowsItsProgress) {
  platform::use_headless_backend();
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "FlouProgression";
  RegisterClassA(&wc);
  static HWND barre = nullptr;
  barre = CreateWindowExA(0, "FlouProgression", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 20, nullptr, nullptr, nullptr,
                          nullptr);
  const auto garde = progress_services.colour_window;
  progress_services.colour_window = [] { return barre; };
  derniere_progression = -1;
  Image floue(61, 5, gris), nette(61, 5, motif);
  EXPECT_EQ(Restaurer_hors_du_flou(floue.f, nette.f, TRect{0, 0, 6000, 400}, dans_le_disque, true,
                                   Genre_de_bande::flou_dessin, 1, false),
            1);
  EXPECT_EQ(derniere_progression, 100);
  progress_services.colour_window = garde;
  DestroyWindow(barre);
}

TEST(MasquesDImagesFondu, FadeAndItsGuards) {
  const TRect cadre{0, 0, 1000, 1000};
  const TPoint chemin[3] = {{500, 0}, {500, 1000}, {500, 1000}};
  const COLORREF c = RGB(40, 80, 160);
  double h, l, s, h2, l2, s2;
  tcolorref_to_hls(c, h, l, s);
  // Halfway between the left edge and the path: lightness 0.75.
  tcolorref_to_hls(Regle_de_fondu(c, TPoint{250, 500}, chemin, 3, cadre), h2, l2, s2);
  EXPECT_NEAR(l2, 0.75, 0.01);
  EXPECT_NEAR(h2, h, 1.5);
  // Beyond the path: white.
  EXPECT_EQ(Regle_de_fondu(c, TPoint{800, 500}, chemin, 3, cadre), 0xFFFFFFu);
  // The nearest path point on the left edge: nothing to divide by, kept.
  const TPoint au_bord[2] = {{0, 0}, {0, 1000}};
  EXPECT_EQ(Regle_de_fondu(c, TPoint{0, 500}, au_bord, 2, cadre), c);
  // One-pixel pictures map to the frame's corner without dividing by zero.
  EXPECT_EQ(Point_du_pixel_entier(cadre, 1, 1, 0, 0).x, 0);
  EXPECT_EQ(Point_du_pixel_arrondi(cadre, 1, 1, 0, 0).y, 0);
}

// The cut paints outside the path only, and both walks tell each column
// before doing it (the command shows its clock cursor from there).
TEST(MasquesDImagesFondu, CutAndFadeTellTheirColumns) {
  const TRect cadre{0, 0, 5900, 2400};
  std::vector<std::int32_t> colonnes;
  const Suivi_en_serie suivi = [&](std::int32_t i, std::int32_t largeur) {
    EXPECT_EQ(largeur, 60);
    colonnes.push_back(i);
  };
  Image coupee(60, 25, motif);
  Couper_hors_du_chemin(coupee.f, cadre, dans_le_disque, kPage, suivi);
  EXPECT_EQ(coupee.at(25, 12), motif(25, 12));
  EXPECT_EQ(coupee.at(0, 0), kPage);
  ASSERT_EQ(colonnes.size(), 60u);
  EXPECT_EQ(colonnes.back(), 59);
  colonnes.clear();
  const TPoint chemin[3] = {{3000, 0}, {3000, 2400}, {3000, 2400}};
  Image fondue(60, 25, motif);
  Fondre_hors_du_chemin(fondue.f, cadre, dans_le_disque, chemin, 3, suivi);
  EXPECT_EQ(fondue.at(25, 12), motif(25, 12)) << "inside the path: kept";
  EXPECT_EQ(colonnes.size(), 60u);
}

}  // namespace
