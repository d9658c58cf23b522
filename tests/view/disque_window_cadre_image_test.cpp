// A selected picture's selection marks, painted by each renderer of the
// drawing window at a zoom other than 100 % and scrolled: they sit on the
// picture's edges, as the marks of any other element do, and nowhere else.

#include <gtest/gtest.h>

#include <algorithm>  // min, max
#include <cmath>      // floor, ceil
#include <memory>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_effets.h"  // bordure_en_cours, bool_dialogue_ajouter_des_bords_ouvert
#include "model/calque.h"
#include "model/disque_window_base_globals.h"
#include "model/disque_window_base_services.h"  // window_bitmap_hwnd, Fenetre_bitmap_visible
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "support/canvas.h"
#include "view/disque_window_fixture.h"

namespace {

TBitmap* image_unie(int w, int h, COLORREF c) {
  auto* b = new TBitmap(w, h);
  b->SetPixelFormat(pf24bit);
  for (int y = 0; y < h; ++y) {
    auto* p = static_cast<std::uint8_t*>(b->ScanLine(y));
    for (int x = 0; x < w; ++x) {
      p[3 * x] = GetBValue(c);
      p[3 * x + 1] = GetGValue(c);
      p[3 * x + 2] = GetRValue(c);
    }
  }
  return b;
}

// The arrow tool as the drawing window asks for it: the selection is drawn
// with the arrow's marks (the rotation pastille) while it is the current tool.
class Fleche_des_essais : public TOutils {
 public:
  Fleche_des_essais() : TOutils(nullptr, 0, 0, 20, 20, 77, 0) {}
  bool Is_the_arrow() override { return true; }
};

class CadreDeLImage : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    trec_pref.bool_check_utilisation_monocoeur = -1;
    afficher_cadre_selection = true;
    ppr.Rec_grid.grille_visible = 0;
    // A JPEG of 100 x 68 pixels as the program places it on opening.
    image_ = new Tforme_TBitMap(kCadre.left, kCadre.top, kCadre.right, kCadre.bottom,
                                image_unie(100, 68, RGB(40, 120, 60)), 0, "", 12, "Arial", 0, "");
    image_->transparent = 255;
    TCalque* c = fenetre->wmsg.col_dessin->calque(0);
    c->metalist::insert(image_);
    c->select_dernier();
    ASSERT_EQ(c->count_sel(), 1);
    fenetre->window_outils->actif = fenetre->window_outils->Ajouter(std::make_unique<Fleche_des_essais>());
  }

  // The view painted with the selection shown and hidden; the box of the
  // pixels that differ (the selection's marks), right and bottom inclusive.
  RECT marques(TRendu rendu) {
    test_support::Toile avec(kL, kH), sans(kL, kH);
    fenetre->show_la_selection = true;
    fenetre->Peindre_la_vue(avec.dc(), TRect{0, 0, kL, kH}, rendu);
    fenetre->show_la_selection = false;
    fenetre->Peindre_la_vue(sans.dc(), TRect{0, 0, kL, kH}, rendu);
    fenetre->show_la_selection = true;
    const auto a = avec.pixels(), b = sans.pixels();
    RECT r{kL, kH, -1, -1};
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kL; ++x)
        if (a[std::size_t(y) * kL + x] != b[std::size_t(y) * kL + x]) {
          r.left = std::min<LONG>(r.left, x);
          r.top = std::min<LONG>(r.top, y);
          r.right = std::max<LONG>(r.right, x);
          r.bottom = std::max<LONG>(r.bottom, y);
        }
    return r;
  }

  static constexpr int kL = 900, kH = 520;
  static constexpr TRect kCadre{1000, 1000, 14606, 10252};
  Tforme_TBitMap* image_ = nullptr;
};

// Where a renderer's marks may reach outside the picture, in pixels: the
// GDI marks are sized in twips (less than a pixel at these zooms, so the
// red outline of the plain frame is what shows), the GDI+ and own marks in
// pixels, up to the handle size beyond each edge (the coloured arrows of
// GDI+, s / 2 x sqrt 5) plus the truncation and a pixel of antialiasing;
// above the top the rotation pastille reaches farther.
struct Marge {
  TRendu rendu;
  double cotes, haut;
};

// The marks of every renderer enclose the picture at the zooms and scroll
// positions of the table: each side's marks lie on or just outside its edge,
// and nothing is drawn elsewhere (the page's corner, a frame of another
// scale).
TEST_F(CadreDeLImage, TheMarksOfEachRendererEncloseThePictureAtAnyZoomAndScroll) {
  struct Vue {
    double zoom;
    TPoint origine;
  };
  const Vue vues[] = {{0.4, {-443, -20}}, {0.4, {-300, 15}}, {0.6, {-40, 10}}, {0.25, {-120, -90}}};
  const double s = trec_pref.edit_taille_point_controle;
  const Marge marges[] = {{TRendu::gdi, 2, 2}, {TRendu::gdiplus, 1.2 * s + 2, 4 * s}, {TRendu::propre, s + 3, 4 * s}};
  trec_pref.selection_facilite = 0;  // the plain red frame of the GDI selection
  for (const Vue& v : vues) {
    fenetre->wmsg.zoom_coef = v.zoom;
    fenetre->wmsg.origine = v.origine;
    const double e = 1440.0 / 96 / v.zoom;  // twips a pixel
    const double L = kCadre.left / e - v.origine.x, R = kCadre.right / e - v.origine.x;
    const double T = kCadre.top / e - v.origine.y, B = kCadre.bottom / e - v.origine.y;
    for (const Marge& g : marges) {
      SCOPED_TRACE("zoom " + std::to_string(v.zoom) + " origin " + std::to_string(v.origine.x) + "," +
                   std::to_string(v.origine.y) + " renderer " + std::to_string(int(g.rendu)));
      const RECT m = marques(g.rendu);
      ASSERT_LE(m.left, m.right) << "no selection drawn";
      EXPECT_LE(m.left, L + 1) << "left";
      EXPECT_GE(m.left, L - g.cotes) << "left";
      EXPECT_GE(m.right, R - 1) << "right";
      EXPECT_LE(m.right, R + g.cotes) << "right";
      EXPECT_GE(m.bottom, B - 1) << "bottom";
      EXPECT_LE(m.bottom, B + g.cotes) << "bottom";
      EXPECT_LE(m.top, T + 1) << "top";
      EXPECT_GE(m.top, T - g.haut) << "top";
    }
  }
}

// With the picture tool window shown (opening a picture shows it), GDI+
// draws the frame alone, on the picture's edges too.
TEST_F(CadreDeLImage, WithThePictureToolWindowShownTheGdiPlusFrameEnclosesThePicture) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "Outils_image_des_essais";
  RegisterClassA(&wc);
  HWND outils = CreateWindowExA(0, wc.lpszClassName, "DesignBitmap", WS_POPUP | WS_VISIBLE, 0, 0, 60, 60, nullptr,
                                nullptr, nullptr, nullptr);
  window_bitmap_hwnd = outils;
  ASSERT_TRUE(Fenetre_bitmap_visible());
  fenetre->wmsg.zoom_coef = 0.4;
  fenetre->wmsg.origine = TPoint{-443, -20};
  const double s = trec_pref.edit_taille_point_controle;
  const double L = 1000 / 37.5 + 443, R = 14606 / 37.5 + 443, T = 1000 / 37.5 + 20, B = 10252 / 37.5 + 20;
  const RECT m = marques(TRendu::gdiplus);
  window_bitmap_hwnd = nullptr;
  DestroyWindow(outils);
  ASSERT_LE(m.left, m.right) << "no frame drawn";
  EXPECT_LE(m.left, L + 1);
  EXPECT_GE(m.left, L - s - 3);
  EXPECT_GE(m.right, R - 1);
  EXPECT_LE(m.right, R + s + 3);
  EXPECT_LE(m.top, T + 1);
  EXPECT_GE(m.top, T - s - 3);
  EXPECT_GE(m.bottom, B - 1);
  EXPECT_LE(m.bottom, B + s + 3);
}

// While the margin dialog runs, the GDI+ paint outlines where the selected
// picture will lie: inside its frame, or outside it with "conserver" (in
// salmon for percentages), the margins in pixels of the picture or in
// percent of its side.
TEST_F(CadreDeLImage, WhileTheMarginDialogRunsGdiPlusOutlinesThePicturesNewExtent) {
  fenetre->wmsg.zoom_coef = 0.4;
  fenetre->wmsg.origine = TPoint{0, 0};
  const double e = 37.5;  // twips a pixel
  const double cote = kCadre.right - kCadre.left;  // the picture is 100 pixels wide
  const struct {
    LongBool conserver, en_pixel;
    std::int32_t gauche;
    double bord;  // the outline's left edge, twips
    bool saumon;
  } cas[] = {{0, 0, 10, kCadre.left + cote / 10, false},
             {-1, 0, 5, kCadre.left - cote / 20, true},
             {-1, -1, 5, kCadre.left - 5 * cote / 100, false}};
  const Trec_transfert_rectangle avant = bordure_en_cours;
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.conserver ? "conserver, " : "") + (c.en_pixel ? "pixels" : "percent"));
    bordure_en_cours = Trec_transfert_rectangle{};
    bordure_en_cours.gauche = c.gauche;
    bordure_en_cours.bool_en_pixel = c.en_pixel;
    bordure_en_cours.bool_en_pourcentage = c.en_pixel ? 0 : -1;
    bordure_en_cours.check_conserver_la_taille_de_votre_image = c.conserver;
    test_support::Toile avec(kL, kH), sans(kL, kH);
    bool_dialogue_ajouter_des_bords_ouvert = true;
    fenetre->Peindre_la_vue(avec.dc(), TRect{0, 0, kL, kH}, TRendu::gdiplus);
    bool_dialogue_ajouter_des_bords_ouvert = false;
    fenetre->Peindre_la_vue(sans.dc(), TRect{0, 0, kL, kH}, TRendu::gdiplus);
    const auto a = avec.pixels(), b = sans.pixels();
    int gauche = kL;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kL; ++x)
        if (a[std::size_t(y) * kL + x] != b[std::size_t(y) * kL + x]) gauche = std::min(gauche, x);
    ASSERT_LT(gauche, kL) << "no outline";
    EXPECT_NEAR(gauche, c.bord / e, 1.5);
    // The outline's colour, where it is strongest along its left edge.
    int rouge = 0, bleu = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = gauche; x <= gauche + 1; ++x) {
        const std::uint32_t p = a[std::size_t(y) * kL + x];
        if (p == b[std::size_t(y) * kL + x]) continue;
        const int r = int(p >> 16 & 0xFF), bl = int(p & 0xFF);
        rouge = std::max(rouge, r - bl);
        bleu = std::max(bleu, bl - r);
      }
    if (c.saumon) {
      EXPECT_GT(rouge, 60);
    } else {
      EXPECT_GT(bleu, 60);
    }
  }
  bordure_en_cours = avant;
}

}  // namespace
