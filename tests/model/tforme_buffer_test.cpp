// The dot screen and its rows: row limits, the native text and binary
// forms, the geometry (stretch, quarter turns, deformation), the screen
// variants, the fill blend, the writers that join rows, and the glyphs of
// every kind in GDI, GDI+ and the own renderer.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"
#include "model/calque.h"  // TCalque
#include "model/col_plan_filaire.h"
#include "model/deformations.h"
#include "model/tforme_buffer.h"
#include "model/tforme_color.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "model/disque_window_base_globals.h"

namespace {

// Builds small dot screens through one grid builder and checks them as plain values: dot
// positions, frames, exported text, tag and value records, and painted pixels. A screen is filled
// row by row and then measured by calcul, and the tests work on that finished state. The painting
// and fill tests also read program-wide settings (the current brush, the wireframe flag, the
// renderer's origin), which they set, use and put back, because later tests in the same process
// share them. Painted results are checked against golden pictures, by counting inked pixels, or by
// comparing two renderings with each other.
struct Enregistreur : node {
  std::vector<std::pair<std::int32_t, std::int32_t>> records;
  void Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) override { records.emplace_back(tag, value); }
  node* Clone() override { return nullptr; }
};

// Takes Size bytes from the start of the memory, so the stream's position after writing does not
// matter and a zero byte would not cut the text short.
std::string texte(TMemoryStream& m) { return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size())); }

// `rows` rows of `dots` dots on a grid of step `pas` from (x0, y0); the
// colour of each dot from `couleur(row, dot)`.
template <typename C>
std::unique_ptr<tforme_buffer> grille(std::int32_t dots, std::int32_t rows, T_Kind_Of_Trame kind, std::int32_t x0,
                                      std::int32_t y0, std::int32_t pas, std::int32_t rayon, C couleur) {
  // The frame starts as four zeros; it gets its real value from calcul, once the rows are in.
  auto b = std::make_unique<tforme_buffer>(dots, rows, 0, 0, 0, 0, kind);
  b->transparent = 255;
  b->pen_terminated_style = 1;  // round ends on the vertical lines
  for (std::int32_t j = 0; j < rows; ++j) {
    // The row is allocated for exactly `dots` dots, since a full row ignores further ones. It is
    // handed to the screen as a raw pointer and not deleted here.
    auto* r = new tarray_trame(dots);
    for (std::int32_t i = 0; i < dots; ++i) r->add_a_dot(x0 + i * pas, y0 + j * pas, rayon, couleur(j, i));
    b->Ajouter_une_rangee(r);
  }
  // Must come after the last row: the frame is taken from the dots' centres. Dots at 100 and 150
  // with radius 10 give 100 to 150, not 90 to 160.
  b->calcul();
  return b;
}

// Dots at x 100 and 150, y 200 and 250, radius 10. Only the first is red, which lets a test see
// which dot a colour came from. With `rows` = 1 the frame has no height.
std::unique_ptr<tforme_buffer> petite(T_Kind_Of_Trame kind, std::int32_t rows = 2) {
  return grille(2, rows, kind, 100, 200, 50, 10, [](std::int32_t j, std::int32_t i) {
    return j == 0 && i == 0 ? RGB(255, 0, 0) : RGB(0, 0, 0);
  });
}

using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;
// Row by row, then dot by dot, so comparing two lists also checks the order of the dots and not
// just the set of places.
Points positions(const tforme_buffer& b) {
  Points v;
  for (std::int32_t j = 0; j < b.nombre_de_rangees(); ++j)
    for (std::int32_t i = 0; i < b.rangee(j)->nombre; ++i)
      v.emplace_back(b.rangee(j)->dot(i).pos.x, b.rangee(j)->dot(i).pos.y);
  return v;
}

// A vector compares and prints by itself in an EXPECT_EQ, so a failure shows the four sides.
std::vector<std::int32_t> cadre(const TRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

TEST(Trame, RowHoldsAtMost4095Dots) {
  // A dot takes 16 bytes: 4095 x 16 = 65520 still fits in 16 bits, while 4096 x 16 = 65536 would
  // not. The constructor throws rather than making a shorter row.
  tarray_trame pleine(4095);
  EXPECT_EQ(pleine.Get_taille_dot_array(), 65520);
  EXPECT_THROW(tarray_trame(4096), std::length_error);
  tarray_trame r(1);
  r.add_a_dot(1, 2, 3, 4);
  r.add_a_dot(9, 9, 9, 9);  // the row is full: ignored
  EXPECT_EQ(r.current, 1);
  EXPECT_EQ(r.dot(0).pos.x, 1);
}

TEST(Trame, NativeTextBlockAndBinaryRecords) {
  auto b = petite(KOT_losange);
  b->couleur_pinceau = RGB(1, 2, 3);
  b->epaisseur = 12;
  b->pen_terminated_style = 1;
  TMemoryStream m;
  bool flag = false;
  b->Export_ato(&m, flag, nullptr);
  // The pen colour is written as one decimal COLORREF, red in the low byte: 1 + 2 x 256 + 3 x
  // 65536 = 197121. The dots' colours are written as three components instead.
  EXPECT_EQ(texte(m),
            "buffer{\r\nfiliaire=0\r\npinceau=197121\r\nepaisseur=12\r\nterminal=1\r\nkind=\"lozenge\"\r\n"
            "rect=100,200,150,250\r\nmaxy=2\r\nmaxx=2\r\n"
            "Plot:100,200\r\nRGB=255,0,0\r\nray=10\r\nPlot:150,200\r\nRGB=0,0,0\r\nray=10\r\n"
            "Plot:100,250\r\nRGB=0,0,0\r\nray=10\r\nPlot:150,250\r\nRGB=0,0,0\r\nray=10\r\n}\r\n");

  Enregistreur e;
  b->Export_ato_binaire(&e);
  using R = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // Tag 2920 brackets the block, with 1 at the start and 0 at the end; 2930 to 2933 carry left,
  // top, right and bottom. The order counts, since the whole list is compared.
  R attendu{{2920, 1}, {2930, 100}, {2931, 200}, {2932, 150}, {2933, 250}, {2921, 0}, {2922, 2}, {2923, 2}, {2924, 2}};
  for (const TPoint p : {TPoint{100, 200}, TPoint{150, 200}, TPoint{100, 250}, TPoint{150, 250}}) {
    // Tag 2929 comes once per row, just before the row's first dot, which is why it is added only
    // where x is 100.
    if (p.y == 200 && p.x == 100) attendu.push_back({2929, 2});
    if (p.y == 250 && p.x == 100) attendu.push_back({2929, 2});
    attendu.push_back({2925, p.x});
    attendu.push_back({2926, p.y});
    attendu.push_back({2927, p.x == 100 && p.y == 200 ? std::int32_t(RGB(255, 0, 0)) : 0});
    attendu.push_back({2928, 10});
  }
  attendu.push_back({2920, 0});
  EXPECT_EQ(e.records, attendu);
}

TEST(Trame, CloneCopiesRowsAndStyleButNotTheOverlay) {
  auto b = petite(KOT_cercle);
  b->filiaire = true;
  b->transparent = 100;
  std::unique_ptr<tforme_buffer> c(static_cast<tforme_buffer*>(b->Clone()));
  EXPECT_EQ(positions(*c), positions(*b));
  EXPECT_FALSE(c->filiaire);
  EXPECT_EQ(c->transparent, 100);
  EXPECT_EQ(c->Kind_of_trame, KOT_cercle);
  b->rangee(0)->dot(0).pos.x = 7;  // the copy has rows of its own
  EXPECT_EQ(c->rangee(0)->dot(0).pos.x, 100);
  // Starts at 0 because the count goes through a reference. The copy has four dots yet gives 2, so
  // this is not a count of dots.
  std::int32_t n = 0;
  c->Compte_tout(n);
  EXPECT_EQ(n, 2);
}

TEST(Trame, GeometryStretchTurnsAndDeformation) {
  {  // a flat screen cannot be stretched
    // One row gives a frame of height 0, from which no vertical factor can be worked out. The call
    // then leaves x alone as well, not only y.
    auto b = grille(3, 1, KOT_carre, 100, 200, 50, 10, [](auto, auto) { return 0u; });
    const auto avant = positions(*b);
    b->Augmenter_a_un_rectangle(TRect{0, 0, 1000, 1000});
    EXPECT_EQ(positions(*b), avant);
  }
  {
    auto b = petite(KOT_carre);
    // The frame goes from 50 x 50 to 100 x 200, so the two directions stretch by different
    // factors, 2 and 4.
    b->Augmenter_a_un_rectangle(TRect{1000, 1000, 1100, 1200});
    EXPECT_EQ(cadre(b->rect), cadre(TRect{1000, 1000, 1100, 1200}));
  }
  {  // a dot landing on a half goes to the even neighbour: 12.5 -> 12, 37.5 -> 38
    auto b = grille(2, 2, KOT_carre, 10, 10, 20, 1, [](auto, auto) { return 0u; });
    // The dots at 10 and 30 scale by 25 / 20 to 12.5 and 37.5, which round to 12 and 38. They
    // therefore end 38 - 12 = 26 apart, one more than the width asked for.
    b->Augmenter_a_un_rectangle(TRect{0, 0, 25, 25});
    EXPECT_EQ(positions(*b), (Points{{0, 0}, {26, 0}, {0, 26}, {26, 26}}));
  }
  {  // a quarter turn left then right gives the dots back
    auto b = grille(3, 2, KOT_carre, 100, 200, 40, 10, [](auto, auto) { return 0u; });
    const auto avant = positions(*b);
    b->rotate_90_degre(true, false);
    EXPECT_NE(positions(*b), avant);
    // Before the turn the frame was 80 wide (three dots, step 40) and 40 high; the turn swaps the
    // two.
    EXPECT_EQ(b->rect.right - b->rect.left, 40);  // two rows 40 apart now lie side by side
    b->rotate_90_degre(false, true);
    const auto apres = positions(*b);
    for (std::size_t k = 0; k < avant.size(); ++k) {
      // Coordinates are whole numbers, so the way there and back is allowed to cost one unit per
      // axis.
      EXPECT_NEAR(apres[k].first, avant[k].first, 1);
      EXPECT_NEAR(apres[k].second, avant[k].second, 1);
    }
  }
  {  // the frame after a deformation is the extent of the moved dots
    struct Decale : Tdeform {
      Decale() : Tdeform(nullptr, 0, 0, 0) {}
      // Moves the points in place: x 100 and 150 become 200 and 300, y 200 and 250 become 205 and
      // 255. The two pointer arguments are not used.
      void fait(T2DPOINT* p, std::int32_t n, std::int32_t*, std::int32_t*) override {
        for (std::int32_t i = 0; i < n; ++i) p[i].x = p[i].x * 2, p[i].y += 5;
      }
      node* Clone() override { return new Decale; }
    } d;
    auto b = petite(KOT_carre);
    b->set_deformation(&d);
    EXPECT_EQ(cadre(b->rect), cadre(TRect{200, 205, 300, 255}));
  }
  {  // resize scales radii by the mean factor
    auto b = petite(KOT_carre);
    // Start and end point are the same, so (100, 200) stays fixed and the dot at 150 goes to 100 +
    // 50 x 2 = 200. The radius has one value for both directions and takes the mean, (2 + 1) / 2 =
    // 1.5, hence 15.
    tresize r;
    r.pourx = 2;
    r.poury = 1;
    r.pt_depart = TPoint{100, 200};
    r.pt_fin = TPoint{100, 200};
    b->resize(r);
    EXPECT_EQ(b->rangee(0)->dot(1).pos.x, 200);
    EXPECT_EQ(b->rangee(0)->dot(0).rayon, 15);
  }
}

// A lone selected screen mirrored by the symmetry command: its dots in
// place about the selection's axis, no symmetry group made.
TEST(Trame, SymmetryOfALoneScreenMirrorsItsDots) {
  for (type_paver_grouper genre : {gp_symetrie_horizontal, gp_symetrie_vertical}) {
    TCalque c("c");
    // The qualified name calls the base list's insert directly, whatever the layer class may
    // define itself; release() gives up the screen's ownership.
    c.metalist::insert(petite(KOT_carre).release());  // dots at x 100, 150 and y 200, 250
    // The command works on the selection, so the screen is selected first and the selection frame
    // computed next; rect_select is read only after that.
    c.addindex(0);
    c.cherche_le_cadre();
    // A copy, taken before the command, because the expected places depend on the frame as it was.
    const TRect cadre = c.rect_select->rect;
    c.grouper_paver(nullptr, genre, nullptr, 0);
    ASSERT_EQ(c.count(), 1);
    auto* b = dynamic_cast<tforme_buffer*>(c.at(0));
    ASSERT_NE(b, nullptr);
    // This is twice the axis, kept as a sum so that no half is lost: a dot at x goes to left +
    // right - x. The dots keep their rank in the row, so the lists below are not sorted.
    const std::int32_t axe = genre == gp_symetrie_horizontal ? cadre.left + cadre.right : cadre.top + cadre.bottom;
    const Points attendu = genre == gp_symetrie_horizontal
                               ? Points{{axe - 100, 200}, {axe - 150, 200}, {axe - 100, 250}, {axe - 150, 250}}
                               : Points{{100, axe - 200}, {150, axe - 200}, {100, axe - 250}, {150, axe - 250}};
    EXPECT_EQ(positions(*b), attendu);
  }
}

TEST(Trame, VariantsAndFillBlend) {
  const std::uint32_t gris = RGB(128, 128, 128), blanc = RGB(255, 255, 255);
  // Column 0 is white and the others are mid grey, so each case can tell how white dots are
  // treated.
  auto couleurs = [](auto, std::int32_t i) { return i == 0 ? RGB(255, 255, 255) : RGB(128, 128, 128); };
  {
    auto b = grille(4, 3, KOT_carre, 0, 0, 10, 5, couleurs);
    b->Trame_silied(false);
    b->Trame_bandeau(false);
    for (std::int32_t j = 0; j < 3; ++j) EXPECT_EQ(b->rangee(j)->dot(0).color, blanc);
  }
  {  // the fly variant without keep never darkens
    auto b = grille(4, 3, KOT_carre, 0, 0, 10, 5, couleurs);
    b->Trame_Mouche(3, false);
    // Starts at column 1, the grey dots. The small margin covers the rounding of a colour to whole
    // bytes.
    for (std::int32_t j = 0; j < 3; ++j)
      for (std::int32_t i = 1; i < 4; ++i) EXPECT_GE(clarte_de(b->rangee(j)->dot(i).color), clarte_de(gris) - 1e-2);
  }
  {  // kept variants accumulate and stop at white
    auto b = grille(4, 3, KOT_carre, 0, 0, 10, 5, couleurs);
    for (int k = 0; k < 40; ++k) b->Trame_wriked(true);
    for (std::int32_t j = 0; j < 3; ++j)
      for (std::int32_t i = 0; i < 4; ++i) EXPECT_NEAR(clarte_de(b->rangee(j)->dot(i).color), 1.0, 1e-2);
  }
  {  // the leopard rewrites white dots too
    auto b = grille(4, 3, KOT_carre, 0, 0, 10, 5, couleurs);
    b->Trame_leopard(3, false);
    EXPECT_NE(b->rangee(0)->dot(0).color, blanc);
  }
  {  // a fill colour blends into every dot but the white ones at one half
    auto b = grille(2, 1, KOT_carre, 0, 0, 10, 5, couleurs);
    // The brush is global: it is saved here and restored right after the call that blends it in.
    const tagLOGBRUSH garde = brosse_courante;
    brosse_courante.lbColor = RGB(0, 0, 255);
    // With the ink attribute the blue brush leaves the grey as it is; only the fill attribute
    // below blends.
    b->get_dess_attributs(TQA_encre);
    EXPECT_EQ(b->rangee(0)->dot(1).color, gris);
    b->get_dess_attributs(TQA_fond);
    brosse_courante = garde;
    EXPECT_EQ(b->rangee(0)->dot(0).color, blanc);
    // Half dot, half brush: (128 + 0) / 2 = 64 for red and green, and (128 + 255) / 2 = 191.5 ends
    // as 191 for blue.
    EXPECT_EQ(b->rangee(0)->dot(1).color, RGB(64, 64, 191));
  }
}

TEST(Trame, WritersThatJoinRowsWriteNothingForOneRow) {
  auto une = petite(KOT_Relier_hori, 1);
  TMemoryStream xaml, vml, hpgl;
  std::int32_t compteur = 0, reference = 0;
  une->Out_xaml(&xaml, compteur);
  une->Save_VML(&vml, 1, 0, 0, nullptr);
  une->hpgl_out(&hpgl, reference, TRect{0, 0, 0, 1000});
  EXPECT_EQ(texte(xaml), "<Canvas></Canvas>");
  EXPECT_EQ(texte(vml), "");
  // HPGL draws the dots themselves, so a single row still gives output. Both dots have radius 10,
  // but the darker one gets the larger circle, 21 against 16.
  EXPECT_EQ(texte(hpgl), "PU200,600CI16PU;\r\nPU300,600CI21PU;\r\n");  // a red and a black dot
  EXPECT_EQ(reference, 1);
  EXPECT_EQ(compteur, 0);

  auto deux = petite(KOT_cercle);
  TMemoryStream v2, x2;
  // Two rows of two dots enclose one cell, hence a single rectangle: it starts at the first dot,
  // spans the 50 unit step and takes that dot's red.
  deux->Save_VML(&v2, 1, 0, 0, nullptr);
  EXPECT_EQ(texte(v2),
            "<v:rect style=\"position:absolute;left:100; top:200; width:50; height:50\" strokecolor=\"rgb(255,0,0)\" "
            "fillcolor=\"rgb(255,0,0)\" />\r\n");
  deux->Out_xaml(&x2, compteur);
  // The counter was still 0 after the one-row export, so 2 comes from this call alone.
  EXPECT_EQ(compteur, 2);
  EXPECT_NE(texte(x2).find("<Ellipse Canvas.Left=\""), std::string::npos);
}

TEST(Trame, HitTestAndSelectionFrame) {
  auto b = petite(KOT_carre);
  double d = 0;
  // The point is 20 units from the nearest dot on both axes, outside its radius of 10: the hit
  // comes from the frame and not from a dot.
  EXPECT_EQ(b->Sur_selection(TPoint{120, 220}, enum_outils{}, d), TSur_total);
  EXPECT_EQ(b->Sur_selection(TPoint{5000, 5000}, enum_outils{}, d), TSur_rien);
}

// One sheet of every glyph kind: three rows of four dots of growing
// darkness per kind, painted by GDI (exact) and GDI+.
TEST(Trame, GlyphSheetsInGdiAndGdiPlus) {
  auto feuille = [](auto peindre) {
    for (std::int32_t k = 0; k < kNombre_de_sortes_de_trame; ++k) {
      auto b = grille(4, 3, T_Kind_Of_Trame(k), 20 + (k % 5) * 120, 20 + (k / 5) * 100, 24, 8,
                      [](std::int32_t j, std::int32_t i) {
                        // Gives 200, 140, 80 and 20 from left to right; the middle row is red, the
                        // outer two blue-green.
                        const BYTE v = BYTE(200 - 60 * i);
                        return j == 1 ? RGB(v, 0, 0) : RGB(0, v / 2, v);
                      });
      peindre(*b);
    }
  };
  {
    test_support::Toile toile(620, 220);
    feuille([&](tforme_buffer& b) { b.paint(toile.dc(), nullptr); });
    test_support::expect_golden(toile.surface(), "model/trame_gdi");
  }
  {
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile toile(620, 220, o);
    TRect clip{0, 0, 620, 220};
    feuille([&](tforme_buffer& b) { b.rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0); });
    test_support::expect_golden(toile.surface(), "model/trame_gdiplus", test_support::antialiased(24, 2, 620, 220));
  }
}

TEST(Trame, MeshIsNotFilledInWireframeView) {
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::net;
  auto b = petite(KOT_relier_total);
  TRect clip{0, 0, 300, 300};
  {
    test_support::Toile toile(300, 300, o);
    b->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
    // The four dots as 20 x 20 squares would cover at most 1600 pixels, so more than 2000 shows
    // that the 50 x 50 cell between them is filled.
    EXPECT_GT(toile.encres(), 2000);
  }
  {
    const bool garde = vue_filaire;
    vue_filaire = true;
    // The flag has to be on while painting, so it is put back only after rozo.
    test_support::Toile toile(300, 300, o);
    b->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
    vue_filaire = garde;
    EXPECT_EQ(toile.encres(), 0);
  }
  {  // a screen outside the clip paints nothing
    test_support::Toile toile(300, 300, o);
    TRect loin{1000, 1000, 2000, 2000};
    b->rozo(nullptr, toile.dc(), toile.g(), &loin, 1.0f, false, 0);
    b->paint(toile.dc(), &loin);
    EXPECT_EQ(toile.encres(), 0);
  }
}

TEST(Trame, OwnRendererFillsTheBandBetweenRowsInAnyBandSplit) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetPixelFormat(pf32bit);
  bmp->SetSize(80, 80);
  // Works on the bitmap's own pixels, so the bitmap is declared first and is destroyed last.
  Tdbbitmap db(bmp.get());
  const TPoint origine = origine_zorid;
  // With the origin at 0 and a zoom of 1.0, a dot at (10, 10) lands on pixel (10, 10).
  origine_zorid = TPoint{0, 0};
  auto b = grille(3, 3, KOT_relier_total, 10, 10, 25, 5, [](auto j, auto i) { return RGB(40 * j, 60 * i, 0); });
  auto peindre = [&](std::vector<TRect> bandes) {
    // White again before each run, so that no pixel of an earlier run can hide a gap between
    // bands.
    db.FillRectangle(0, 0, 79, 79, RGB(255, 255, 255));
    TRect tout{0, 0, 1000, 1000};
    for (TRect& z : bandes) b->Zorid(&db, nullptr, 1.0, &tout, &z);
    std::vector<COLORREF> v;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) v.push_back(db.Getpixel(x, y));
    return v;
  };
  const auto une = peindre({{0, 0, 79, 79}});
  // Band limits are inclusive, so 20 is followed by 21. Both cuts fall between rows (at y 10, 35
  // and 60), inside the filled area, where a wrong start of a band would show.
  EXPECT_EQ(peindre({{0, 0, 79, 20}, {0, 21, 79, 44}, {0, 45, 79, 79}}), une);
  int encre = 0;
  for (COLORREF c : une) encre += c != RGB(255, 255, 255);
  EXPECT_GT(encre, 500);
  auto seule = grille(3, 1, KOT_relier_total, 10, 10, 25, 5, [](auto, auto) { return 0u; });
  db.FillRectangle(0, 0, 79, 79, RGB(255, 255, 255));
  TRect tout{0, 0, 1000, 1000}, z{0, 0, 79, 79};
  seule->Zorid(&db, nullptr, 1.0, &tout, &z);
  // Pixel (20, 10) lies on the row's line between the dots at 10 and 35, beyond the radius of 5.
  // It stays white because a lone row has no neighbour to fill towards.
  EXPECT_EQ(db.Getpixel(20, 10), RGB(255, 255, 255));
  origine_zorid = origine;
}
