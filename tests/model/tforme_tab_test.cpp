// The point-array shape: its recomputation, hit tests, rotations, group
// deformation and walls; a shape with shadow, relief and hatching in the
// three renderers (tests/data/model/tforme_tab_*.png: GDI exact, GDI+ and
// the own renderer within a stated tolerance); the writers of the shape
// base and of the point-array shape, checked by the outside readers.

#include <gtest/gtest.h>

#include <cmath>  // M_PI
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/marqueurs.h"  // demi_taille_point_controle
#include "foundation/u_fast_bitmap_db.h"
#include "model/hpgl_options.h"  // rec_hpgl
#include "model/lecture_ato_state.h"
#include "model/inkscape_stream.h"
#include "model/scribus_stream.h"
#include "model/deformations.h"
#include "model/font_ob2.h"
#include "model/o_tabpt.h"
#include "model/tforme_tab.h"
#include "model/tforme_tab_bio.h"  // kTableau_bio
#include "mstyle_fixture.h"
#include "platform/base/surface.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "pwriters_fixture.h"
#include "shell/wmain.h"
#include "support/canvas.h"
#include "support/checks.h"  // REQUIRE_TOOL
#include "model/disque_window_base_globals.h"

namespace {

using pwriters::WriterTest;

// The count serves twice: as the number of points and, by address, as the one-entry list of
// contour sizes. The caller passes the closing point itself, as carre does.
std::unique_ptr<o_tabpt> anneau(const std::vector<T2DPOINT>& pts) {
  const std::int32_t n = std::int32_t(pts.size());
  return std::unique_ptr<o_tabpt>(o_tabpt::Create_tab(n, 1, pts.data(), &n));
}

// Zero contours and a null size list make an open polyline, where anneau makes one closed contour.
std::unique_ptr<o_tabpt> ligne(const std::vector<T2DPOINT>& pts) {
  return std::unique_ptr<o_tabpt>(o_tabpt::Create_tab(std::int32_t(pts.size()), 0, pts.data(), nullptr));
}

// The first corner is repeated as the fifth point, so the outline closes. carre(1000, 1000, 1000)
// runs from 1000 to 2000 on both axes, y growing down the page.
std::vector<T2DPOINT> carre(int x, int y, int c) { return {{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}}; }

// A plain element around the given arrays: black pen, blue fill, no effect.
template <typename T = tforme_tab>
std::unique_ptr<T> forme(std::vector<std::unique_ptr<o_tabpt>> tableaux, std::int32_t largeur = 3) {
  // Effects, gradient, border and second pass are switched off first, so a test sees just what it
  // turns on itself. The widths and arrays must be in place before calcul, which derives the
  // rectangle from both.
  auto f = std::make_unique<T>(0, 0);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->col_degra.reset();
  f->cocarde_liste.reset();
  f->avec_bordure = false;
  f->avec_deuxieme_passage = false;
  f->couleur_pinceau = 0;
  f->brush1.lbColor = RGB(120, 170, 255);
  // Both widths get the same value because calcul takes the larger of the two; a test that changes
  // one of them must call calcul again.
  f->epaisseur = f->epaisseur_went = largeur;
  f->style_line = 0;
  f->pen_terminated_style = 1;
  f->transparent = 255;
  f->remplissage = 1;
  // release hands the raw pointer to the shape's list, so the unique_ptr left in the vector no
  // longer deletes an array that the list holds.
  for (auto& t : tableaux) f->listtabpt->insert(t.release());
  f->calcul();
  return f;
}

class FormeTab : public WriterTest {
 protected:
  // These are process-wide settings that another test may have left changed. The base fixture is
  // set up first, then the attributes and drawing modes are put at known values before a shape is
  // built.
  void SetUp() override {
    WriterTest::SetUp();
    reset_current_attributes();
    platform::use_headless_backend();
    rendu_complet = true;
    video_inverse = false;
    peinture_progressive = 0;
    lecture_d_un_dessin = false;
  }
  void TearDown() override {
    // The global goes back before the base fixture is torn down, the reverse of the order in
    // SetUp.
    rendu_complet = false;
    WriterTest::TearDown();
  }
};

// Follows the rectangle from an element without arrays, through a change of pen width and a move,
// to a clone. Each expected edge is the points' extent plus half the larger pen width.
TEST_F(FormeTab, NewElementRecomputesItsRectangleFromTheArrays) {
  tforme_tab vide(50, 60);
  EXPECT_EQ(vide.rect.left, 50);
  EXPECT_EQ(vide.rect.bottom, 60);
  EXPECT_EQ(vide.Luminosite, 0.5);
  EXPECT_EQ(vide.Contraste, 1.0);
  ASSERT_NE(vide.listtabpt, nullptr);
  // An element without arrays still has a list, empty but not null, so callers can insert into it
  // at once.
  EXPECT_EQ(vide.listtabpt->count(), 0);
  EXPECT_EQ(vide.remplissage_evider, 0);
  EXPECT_TRUE(vide.is_un_tableau() && vide.is_utablist_generated());
  // Without arrays the frame is not rebuilt, so no calcul widens it again.
  vide.epaisseur = vide.epaisseur_went = 40;
  vide.rec_ombre.activer = -1;
  vide.rec_ombre.decalage = 100;
  for (int i = 0; i < 3; ++i) vide.calcul();
  EXPECT_TRUE(vide.rect.left == 50 && vide.rect.top == 60 && vide.rect.right == 50 && vide.rect.bottom == 60);
  vide.rec_ombre.activer = 0;

  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(anneau(carre(1000, 1000, 1000)));
  auto f = forme(std::move(t), 40);
  // Half of the width 40 is 20, so the left edge is 1000 - 20 = 980.
  EXPECT_EQ(f->rect.left, 980);
  f->epaisseur_went = 100;  // the larger half-width counts
  f->calcul();
  // Half of 100 is 50: left is 1000 - 50 = 950 and bottom is 2000 + 50 = 2050, although epaisseur
  // is still 40.
  EXPECT_EQ(f->rect.left, 950);
  EXPECT_EQ(f->rect.bottom, 2050);
  f->deplace(10, 20);
  f->epaisseur_went = 40;
  f->calcul();
  // The move brings the square's corner to 1010, 1020. With both widths at 40 again the half-width
  // is 20, giving 990 and 1000.
  EXPECT_EQ(f->rect.left, 990);
  EXPECT_EQ(f->rect.top, 1000);

  // Clone returns a raw pointer that the caller owns, hence the unique_ptr around it before the
  // cast.
  std::unique_ptr<node> c(f->Clone());
  auto* copie = dynamic_cast<tforme_tab*>(c.get());
  ASSERT_NE(copie, nullptr);
  ASSERT_NE(copie->listtabpt, nullptr);
  EXPECT_EQ(copie->listtabpt->count(), 0);  // rebuilt by the kind's calcul
}

// The second gradient point is placed on a corner of the square, so a click there touches both the
// outline and the handle, and the handle must be the one reported.
TEST_F(FormeTab, SecondGradientPointWinsOverTheOutline) {
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(anneau(carre(0, 0, 1000)));
  auto f = forme(std::move(t));
  f->degrader.degrader = degra_deux_point;
  f->degrader.x1 = 500, f->degrader.y1 = 500;
  f->degrader.x2 = 1000, f->degrader.y2 = 0;
  double d = 0;
  // One unit away from the handle at 1000, 0, and just as near to the square's corner.
  EXPECT_EQ(f->Sur_selection(TPoint{1001, 1}, outil_fleche, d), Tsur_deuxieme_point_degra);
  EXPECT_EQ(f->Sur_selection(TPoint{501, 499}, outil_fleche, d), Tsur_premier_point_degra);
  // The handle is the view's hit half-side (40 twips here), not the
  // control-point size preference, which is in pixels.
  const std::int32_t avant = demi_taille_point_controle;
  demi_taille_point_controle = 40;
  EXPECT_EQ(f->Sur_selection(TPoint{530, 470}, outil_fleche, d), Tsur_premier_point_degra);
  // The click is exactly 40 to the right of the point at 500, 500. The limit itself is outside the
  // handle, while the offset of 30 just above is inside.
  EXPECT_NE(f->Sur_selection(TPoint{540, 500}, outil_fleche, d), Tsur_premier_point_degra);
  demi_taille_point_controle = avant;
  f->degrader.degrader = degra_nul;
  // With the gradient off and the click far from the square, neither a handle nor the outline can
  // answer.
  EXPECT_EQ(f->Sur_selection(TPoint{5000, 5000}, outil_fleche, d), TSur_rien);
}

// The first half checks that do_rotation obeys the global tool setting; the second checks how a
// roll applied through groupe_deformation corrects the gradient points.
TEST_F(FormeTab, RotationFollowsTheToolSettingAndGroupCorrection) {
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(ligne({{0, 0}, {1000, 0}}));
  auto f = forme(std::move(t));
  // The setting is global, so it is saved here and put back once the turns are done; otherwise
  // later tests would inherit this one's axis.
  const Trec_rotation avant = ppr.Rec_rotation;
  ppr.Rec_rotation = Trec_rotation{};
  // With a default setting no axis is enabled: the call returns false and the points keep their
  // places.
  EXPECT_FALSE(f->do_rotation(0, 0, M_PI / 2, false, false));
  // The pointer is fetched once and read again after the turn, which relies on the rotation
  // changing the points in place and not replacing the array.
  auto* tab = dynamic_cast<o_tabpt*>(f->listtabpt->at(0));
  EXPECT_EQ(tab->tab[1].x, 1000);
  ppr.Rec_rotation.sur_z = -1;
  EXPECT_TRUE(f->do_rotation(0, 0, M_PI / 2, false, false));
  EXPECT_EQ(tab->tab[1].x, 0);
  // A quarter turn about the origin takes 1000, 0 to 0, -1000. As y grows downwards, a positive
  // angle turns anticlockwise on the page.
  EXPECT_EQ(tab->tab[1].y, -1000);
  ppr.Rec_rotation = avant;

  // A roll whose centre lies on the edge of the point box leaves the
  // gradient point where it is instead of dividing by zero.
  std::vector<std::unique_ptr<o_tabpt>> u;
  u.push_back(anneau(carre(0, 0, 1000)));
  auto g = forme(std::move(u));
  g->degrader.x1 = 300, g->degrader.y1 = 2000;
  g->degrader.x2 = 400, g->degrader.y2 = 500;
  // The centre's y of 1000 is the bottom of the square, so the part of the box below the centre
  // has no height. The first gradient point, at y 2000, falls on that side; the second, at y 500,
  // falls on the other.
  roulis roul(g.get(), 500, 1000, 0.0, 45);
  std::int32_t a = 1, b = 0, c = 0;
  g->groupe_deformation(&roul, a, b, c);
  EXPECT_EQ(g->degrader.x1, 300);
  EXPECT_EQ(g->degrader.y1, 2000);
  EXPECT_NE(g->degrader.y2, 500);  // inside the box: corrected
}

// A wall replaces the shape's arrays with the contour of a band that reaches attrib_murette to
// each side of the old line. The pen width is 0 here, so the rectangle shows the wall alone.
TEST_F(FormeTab, WallsAroundASquareAndASegment) {
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(anneau(carre(0, 0, 1000)));
  auto f = forme(std::move(t), 0);
  f->attrib_murette = 100;
  f->calcul_murette();
  ASSERT_EQ(f->listtabpt->count(), 1);
  // The array is looked up after calcul_murette, since the list now holds the wall and not the
  // square that was inserted.
  auto* m = dynamic_cast<o_tabpt*>(f->listtabpt->at(0));
  // Both contours share one array: points 0 to 4 are the outer square, from -100 to 1100, and the
  // inner one starts at index 5, at 100, 100.
  ASSERT_EQ(m->nw, 2);
  EXPECT_EQ(m->tab[0].x, -100);  // outer contour first
  EXPECT_EQ(m->tab[0].y, -100);
  EXPECT_EQ(m->tab[2].x, 1100);
  EXPECT_EQ(m->tab[5].x, 100);  // then the inner one
  EXPECT_EQ(m->tab[5].y, 100);
  EXPECT_EQ(f->rect.left, -100);
  EXPECT_EQ(f->rect.right, 1100);

  std::vector<std::unique_ptr<o_tabpt>> s;
  s.push_back(ligne({{0, 0}, {1000, 0}}));
  auto g = forme(std::move(s), 0);
  g->attrib_murette = 50;
  g->calcul_murette();
  auto* r = dynamic_cast<o_tabpt*>(g->listtabpt->at(0));
  ASSERT_EQ(r->Npt, 5);
  // The band is 50 above and 50 below the segment and stops square at its ends: x stays between 0
  // and 1000. The fifth point repeats the first to close it.
  const std::vector<std::pair<int, int>> attendu = {{0, -50}, {1000, -50}, {1000, 50}, {0, 50}, {0, -50}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r->tab[i].x, attendu[i].first) << i;
    EXPECT_EQ(r->tab[i].y, attendu[i].second) << i;
  }
}

// ---- the three renderers

// A closed outline, as the path kinds report theirs: the hatching goes
// over the fill.
struct Fermee : tforme_tab {
  using tforme_tab::tforme_tab;
  bool is_fermer() override { return true; }
};

// Builds the same square, from 40, 30 to 130, 120, for each renderer in turn, with shadow, relief
// and hatching set to fixed values so the reference images can be repeated.
std::unique_ptr<tforme_tab> scene() {
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(anneau(carre(40, 30, 90)));
  std::unique_ptr<tforme_tab> f = forme<Fermee>(std::move(t), 3);

  f->rec_ombre.activer = -1;
  f->rec_ombre.angle = 315;
  f->rec_ombre.decalage = 8;
  f->rec_ombre.longeur = 16;
  f->rec_ombre.nbetape = 4;
  f->rec_ombre.epaisseur_ombre = 1;
  f->rec_ombre.color_devant = RGB(90, 90, 90);
  f->rec_ombre.color_fond = RGB(230, 230, 230);
  f->rec_relief.activer = -1;
  f->rec_relief.angle = 135;
  f->rec_relief.longeur = 14;
  f->rec_relief.color = RGB(0, 150, 0);
  f->rec_relief.lumiere = 80;
  f->rec_relief.minimum = 20;
  f->rec_hachure.color_hach_uno = RGB(220, 0, 0);
  f->rec_hachure.num_width_une = 1;
  // The call made inside forme ran before the shadow and relief were set, so the shape is
  // recomputed with them.
  f->calcul();
  f->nombre_d_arrete = 4;
  f->array_hachure = std::make_unique<tbipoint[]>(4);
  // Four upright lines at x = 45, 65, 85 and 105, from y 35 to 115, all inside the square. No 0, 0
  // entry separates them, so they all belong to the first hatching set.
  for (int i = 0; i < 4; ++i) f->array_hachure[i] = tbipoint{{45 + 20 * i, 35}, {45 + 20 * i, 115}};
  return f;
}

// Each block builds its own scene, so nothing one renderer changes in the shape can reach the next
// image.
TEST_F(FormeTab, ShadowReliefAndHatchingInTheThreeRenderers) {
  {
    auto f = scene();
    test_support::Toile toile(180, 160);
    f->paint(toile.dc(), nullptr);
    // This pixel is the top of the third hatching line, 45 + 2 x 20 = 85, and it also lies inside
    // the fill.
    EXPECT_EQ(toile.at(85, 35), RGB(220, 0, 0));  // hatching over the closed fill
    test_support::expect_golden(toile.surface(), "model/tforme_tab_gdi");
  }
  {
    auto f = scene();
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile toile(180, 160, o);
    TRect clip{0, 0, 180, 160};
    f->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
    test_support::expect_golden(toile.surface(), "model/tforme_tab_gdiplus",
                                test_support::antialiased(24, 2, 180, 160));  // antialiased edges only
  }
  {
    auto f = scene();
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(180, 160);
    Tdbbitmap db(bmp.get());
    // The corners are given as the last column and row, 179 and 159, not as the size 180 by 160;
    // the zone below follows the same rule.
    db.FillRectangle(0, 0, 179, 159, RGB(255, 255, 255));
    TRect zone{0, 0, 179, 159};
    f->Zorid(&db, nullptr, 1.0, &zone, &zone);
    EXPECT_EQ(f->rec_ombre.activer, -1);  // put back after the shadow copies
    platform::Surface s(180, 160);
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 180; ++x) {
        const COLORREF c = db.Getpixel(x, y);
        // COLORREF keeps red in its low byte while the surface takes red in the high one, so the
        // channels are reordered: RGB(220, 0, 0) is 0x0000DC and becomes 0xDC0000.
        s.set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
      }
    test_support::expect_golden(s, "model/tforme_tab_zorid",
                                test_support::antialiased(2, 1, 180, 160));  // blended shadow steps round apart
  }
}

// The border outline replaces the stroke only with a size: an active
// outline of size 0 leaves the plain stroke, in GDI as in GDI+.
TEST_F(FormeTab, BorderOutlineOfSizeZeroLeavesThePlainStroke) {
  for (const std::int32_t taille : {0, 20}) {
    SCOPED_TRACE(taille);
    std::vector<std::unique_ptr<o_tabpt>> t;
    t.push_back(ligne({{20, 40}, {160, 40}}));
    auto f = forme(std::move(t), 5);
    f->rec_outline = TRec_outline{};  // plain pen colour, no joint, no wave
    f->rec_outline.activer = -1;
    f->rec_outline.border_outline_size = taille;
    {
      test_support::Toile toile(180, 80);
      f->paint(toile.dc(), nullptr);
      if (taille == 0) EXPECT_EQ(toile.at(90, 40), RGB(0, 0, 0)) << "GDI stroke";
      // The line lies at y 40 and is 5 wide, so a point 10 above it stays white under the plain
      // stroke and is inked only by the outline band of size 20.
      EXPECT_EQ(toile.at(90, 30) != RGB(255, 255, 255), taille != 0) << "GDI band";
    }
    {
      test_support::ToileOptions o;
      o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
      test_support::Toile toile(180, 80, o);
      TRect clip{0, 0, 180, 80};
      f->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
      EXPECT_EQ(toile.at(90, 40), RGB(0, 0, 0)) << "GDI+ stroke or band edge";
      EXPECT_EQ(toile.at(90, 30) != RGB(255, 255, 255), taille != 0) << "GDI+ band";
    }
  }
}

// ---- writers

// Records the binary tag/value records an element writes.
struct Enregistreur : node {
  // Integers and colours go into one list because the test checks the order in which the tags are
  // written across both kinds.
  std::vector<std::pair<std::int32_t, std::int32_t>> records;
  void Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) override { records.emplace_back(tag, value); }
  void Export_ato_binaire_couleur(std::int32_t tag, std::int32_t colour) override { records.emplace_back(tag, colour); }
  node* Clone() override { return nullptr; }
};

// The style records are cut out of the full export, from tag 50 up to the first kTableau_bio, and
// compared with the expected sequence; the text writers of the same shape follow.
TEST_F(FormeTab, BinaryTagsAndTextKeys) {
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(anneau(carre(0, 0, 100)));
  auto f = forme(std::move(t), 20);
  f->transparent = 200;
  f->texture_offset = TPoint{7, -8};
  f->rop2 = 9;
  Enregistreur e;
  f->Export_ato_binaire(&e);
  std::size_t i = 0;
  while (i < e.records.size() && e.records[i].first != 50) ++i;
  std::vector<std::int32_t> tags;
  // The style block, then the array's own block (a bare point array only).
  std::size_t fin = i;
  while (fin < e.records.size() && e.records[fin].first != kTableau_bio) ++fin;
  ASSERT_LT(fin, e.records.size());
  for (std::size_t k = i; k < fin; ++k) tags.push_back(e.records[k].first);
  // The sequence is the written order, not a sorted one: 76 comes between 70 and 71, and 77
  // between 72 and 73. A reader of existing files depends on the tag numbers, so this list guards
  // them.
  EXPECT_EQ(tags, (std::vector<std::int32_t>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
                                             67, 68, 69, 70, 76, 71, 72, 77, 73, 74, 75, 78, 79, 80, 126}));
  EXPECT_EQ(e.records[i].second, 20);
  EXPECT_EQ(e.records[fin - 1].second, 9);
  // Counting back from the array block, the last four tags are 78, 79, 80 and 126. This is tag 78,
  // the transparency; tag 80 is the vertical texture offset and tag 126 the rop2.
  EXPECT_EQ(e.records[fin - 4].second, 200);
  EXPECT_EQ(e.records[fin - 2].second, -8);
  EXPECT_EQ(e.records[fin].second, 1);
  // The array block is bracketed by the same tag, with value 1 to open it and 0 to close it, and
  // the closing record is the last of the export.
  EXPECT_EQ(e.records.back(), (std::pair<std::int32_t, std::int32_t>{kTableau_bio, 0}));

  TMemoryStream off;
  f->Export_ato_fondu(&off);
  bool flag = false;
  f->Export_ato_du_tableau(&off, flag, nullptr);
  EXPECT_EQ(pwriters::texte(off), "Evider=0\r\n");  // no "fondu_" key with the cross-fade off
  TMemoryStream on;
  f->fondu_enchainer = true;
  f->fondu_au_clair = true;
  f->Export_ato_fondu(&on);
  EXPECT_EQ(pwriters::texte(on),
            "fondu_enchainer=1\r\nfondu_au_clair=1\r\nfondu_inverser=0\r\nfondu_hls=0\r\nfondu_courbe=0\r\n"
            "fondu_etape=12\r\nfondu_intervalle=78\r\n");
}

TEST_F(FormeTab, HpglLineTypeAndPenPlotInHp2xx) {
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(anneau(carre(100, 100, 2000)));
  auto f = forme(std::move(t), 20);
  rec_hpgl.check_type_de_ligne = true;
  rec_hpgl.check_pour_inkscape = false;
  f->style_line = 101;
  // Pens are numbered from 1 in the output, so the colour at index 2 must select SP3.
  f->couleur_pinceau = rec_hpgl.color[2];
  f->nombre_d_arrete = 2;
  f->array_hachure = std::make_unique<tbipoint[]>(2);
  f->array_hachure[0] = tbipoint{{200, 200}, {1800, 1800}};
  // A segment with all coordinates at 0 separates the two hatching sets. It is counted in
  // nombre_d_arrete but must not be plotted, hence two PD in all and not three.
  f->array_hachure[1] = tbipoint{{0, 0}, {0, 0}};  // the second set is empty
  TMemoryStream m;
  m.WriteBuffer("IN;", 3);
  std::int32_t ref = 0;
  f->hpgl_out(&m, ref, TRect{0, 0, 4000, 4000});
  const std::string out = pwriters::texte(m);
  // rfind limited to position 0 is a prefix test: the line type and pen must follow directly after
  // the header that was already in the stream.
  EXPECT_EQ(out.rfind("IN;LP5,4;SP3;", 0), 0u) << out;
  EXPECT_EQ(pwriters::occurrences(out, "PD"), 2) << out;  // the outline and one hatching segment

  TMemoryStream sans;
  f->couleur_pinceau = 0x123456;  // not a pen colour: no pen selected
  f->hpgl_out_plume(&sans);
  EXPECT_EQ(pwriters::texte(sans), "LP5,4;");

  // The text checks come before this line so that they do not depend on the outside tool.
  REQUIRE_TOOL("hp2xx");
  const std::string file = path("forme.hpgl"), eps = path("forme.eps");
  m.SaveToFile(file);
  std::string log;
  ASSERT_EQ(pwriters::lancer({"hp2xx", "-q", "-m", "eps", "-f", eps, file}, &log), 0) << log;
  // The missing first letter lets the search match both "Error" and "error".
  EXPECT_EQ(log.find("rror"), std::string::npos) << log;
}

TEST_F(FormeTab, PovShadowCopiesParseInPovray) {
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(ligne({{0, 0}, {1000, 500}}));
  auto f = forme(std::move(t), 20);
  f->rec_ombre.activer = -1;
  f->rec_ombre.nbetape = 5;
  f->rec_ombre.decalage = 100;
  f->rec_ombre.longeur = 300;
  f->rec_ombre.angle = 0;
  f->rec_ombre.color_devant = 0x404040;
  f->rec_ombre.color_fond = 0xE0E0E0;
  Pov_inc_z = 0;
  const std::string file = path("ombre.pov");
  {
    TpovStream pov(file);
    // The order matters: the first pass measures the scene, the second gathers the colours, and
    // the third writes them out ahead of the objects that use them.
    for (t_passage_pov pass : {TPasPOV_encadrement, TPasPOV_couleur, TPasPOV_graphic}) {
      pov.passage = pass;
      if (pass == TPasPOV_graphic) {
        pov.Ecrire_crlf("#version 3.7;");
        pov.Ecrire_crlf("global_settings { assumed_gamma 1.0 }");
        pov.Ecrire_crlf("camera { location <500,250,-3000> look_at <500,250,0> }");
        pov.Ecrire_crlf("light_source{<500,500,-3000> color rgb 1}");
        pov.Ecrire_les_couleurs_in_flux();
      }
      f->Export_POV(&pov);
    }
    // Read while the stream is alive; the block then ends so that the stream is finished before
    // the file is read back.
    EXPECT_EQ(pov.limit_rect.right, 1350);  // the farthest copy (step n - 1) widens the scene
  }
  // The shadow copies are written with other widths, so the element must have its own width and
  // its active shadow again afterwards.
  EXPECT_EQ(f->epaisseur, 20);
  EXPECT_EQ(f->rec_ombre.activer, -1);
  const std::string out = pwriters::lire(file);
  EXPECT_EQ(pwriters::occurrences(out, "cylinder{"), 6);  // the element and five copies, not six
  EXPECT_EQ(pwriters::occurrences(out, ",132 "), 10);     // each copy: a cylinder and a sphere of width 132
  REQUIRE_TOOL("povray");
  std::string log;
  const int rc =
      pwriters::lancer({"povray", "+I" + file, "+O" + path("o.png"), "+W32", "+H32", "-D", "-V", "+FN"}, &log, dir_);
  EXPECT_EQ(rc, 0) << log;
  EXPECT_EQ(log.find("Parse Error"), std::string::npos) << log;
}

TEST_F(FormeTab, PovReliefGoesThroughTheStream) {
  // In the graphic pass the stream bounds the relief alone (its frame is
  // reset, then the relief framed) and writes it with the element's widths
  // at 0, given back afterwards.
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(ligne({{0, 0}, {1000, 500}}));
  auto f = forme(std::move(t), 20);
  f->rec_relief.activer = -1;
  f->rec_relief.longeur = 200;
  f->rec_relief.angle = 0;
  Pov_inc_z = 0;
  const std::string file = path("relief.pov");
  {
    TpovStream pov(file);
    for (t_passage_pov pass : {TPasPOV_encadrement, TPasPOV_couleur, TPasPOV_graphic}) {
      pov.passage = pass;
      f->Export_POV(&pov);
      // The first pass frames the element itself, which starts at x 0, so its left edge lies well
      // before that of the relief.
      if (pass == TPasPOV_encadrement) EXPECT_LT(pov.limit_rect.left, 200);
    }
    // The relief is the segment moved 200 to the right: 0 to 1000 becomes 200 to 1200, while y
    // stays between 0 and 500. With the widths at 0, no half-width is added to these edges.
    EXPECT_EQ(pov.limit_rect.left, 200);
    EXPECT_EQ(pov.limit_rect.top, 0);
    EXPECT_EQ(pov.limit_rect.right, 1200);
    EXPECT_EQ(pov.limit_rect.bottom, 500);
  }
  EXPECT_EQ(f->epaisseur, 20);
  EXPECT_EQ(f->epaisseur_went, 20);
  EXPECT_EQ(pwriters::occurrences(pwriters::lire(file), ",32 no_shadow"), 1);
}

TEST_F(FormeTab, ScribusTextFramesAndHatchingReadAsXml) {
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(anneau(carre(200, 400, 1000)));
  auto f = forme(std::move(t), 20);
  f->nombre_d_arrete = 1;
  f->array_hachure = std::make_unique<tbipoint[]>(1);
  f->array_hachure[0] = tbipoint{{300, 500}, {1100, 1300}};
  f->rec_hachure.color_hach_uno = 0x0000FF;
  f->rec_hachure.color_hach_dos = 0;  // the pen colour: registered once
  // A decimal comma is set on purpose: the numbers in the file must still carry a point, and the
  // setting must survive the export.
  DecimalSeparator = ',';
  const std::string file = path("t.sla");
  {
    TStream_scribus s(file);
    s.Ecrire("<SCRIBUSUTF8NEW Version=\"1.4.0\"><DOCUMENT>\r\n");
    s.passage = TScribus_passage_color;
    f->Scribus_out(&s);
    EXPECT_EQ(s.col_inventorier.size(), 3u);  // pen, fill and the hatching colour
    s.passage = TScribus_passage_graphics;
    f->Scribus_out(&s);
    f->Scribus_out_ligne_texte(&s, "Pierre & Paul", 0, 20);
    f->Scribus_out_ligne_texte(&s, "un\rdeux\r", 0, 20);
    // 25 x 0.9 = 22.5: the half goes to the even 22.
    f->Scribus_out_ligne_texte(&s, "demi", 0, 25);
    s.Ecrire("</DOCUMENT></SCRIBUSUTF8NEW>\r\n");
  }
  EXPECT_EQ(DecimalSeparator, ',');  // put back
  const std::string doc = pwriters::lire(file);
  EXPECT_NE(doc.find("CH=\"Pierre &amp; Paul\"/>"), std::string::npos) << doc;
  EXPECT_NE(doc.find("FONTSIZE=\"18\""), std::string::npos);
  EXPECT_NE(doc.find("FONTSIZE=\"22\""), std::string::npos) << doc;
  EXPECT_EQ(doc.find("FONTSIZE=\"23\""), std::string::npos);
  // With its half-width of 10 the shape's corner is at 190, 390, or 9.5 and 19.5 points at 20
  // twips a point. The other 100 and 20 are the page's place on the canvas.
  EXPECT_NE(doc.find("XPOS=\"109.500\" YPOS=\"39.500\""), std::string::npos);
  // Each carriage return in "un\rdeux\r" gives one paragraph mark, the final one included.
  EXPECT_EQ(pwriters::occurrences(doc, "<para/>"), 2);
  EXPECT_EQ(pwriters::occurrences(doc, "PTYPE=\"4\""), 3);
  REQUIRE_TOOL("xmllint");
  std::string log;
  EXPECT_EQ(pwriters::lancer({"xmllint", "--noout", file}, &log), 0) << log;
}

TEST_F(FormeTab, HatchingSetsInPostScriptXaraSvgAndVml) {
  // Two segments, one per set; a plain element has no body of its own.
  TForme f(0, 0, 1000, 1000);
  f.Desactiver_tous_les_effets(0);
  f.nombre_d_arrete = 3;
  f.array_hachure = std::make_unique<tbipoint[]>(3);
  f.array_hachure[0] = tbipoint{{100, 100}, {900, 100}};
  // The all-zero entry ends the first set, so the segment after it takes the second colour and
  // width.
  f.array_hachure[1] = tbipoint{{0, 0}, {0, 0}};
  f.array_hachure[2] = tbipoint{{100, 500}, {900, 500}};
  f.rec_hachure.color_hach_uno = 0x0000FF;
  f.rec_hachure.num_width_une = 32;
  f.rec_hachure.color_hach_dos = 0x00FF00;
  f.rec_hachure.num_width_dos = 64;
  {
    TPostScript ps(path("x.eps"));  // page height 0: y turns over about 0
    f.Postscript_out_xara(&ps);
  }
  EXPECT_EQ(pwriters::lire(path("x.eps")),
            "1.000 0.000 0.000 XX\r\n1.0000 w\r\n2.000 -2.000 m\r\n18.000 -2.000 l\r\ns\r\n"
            "0.000 1.000 0.000 XX\r\n2.0000 w\r\n2.000 -10.000 m\r\n18.000 -10.000 l\r\ns\r\n");
  {
    TPostScript ps(path("h.ps"));
    f.Postscript_out(&ps, 0);
  }
  EXPECT_EQ(pwriters::occurrences(pwriters::lire(path("h.ps")), " M "), 2);
  {
    TInkscapeStream svg(path("h.svg"));
    f.save_inkscape_svg(&svg);
  }
  const std::string svg = pwriters::lire(path("h.svg"));
  EXPECT_EQ(pwriters::occurrences(svg, "<path"), 2);
  // The colour 0x0000FF is red, as COLORREF has red in the low byte, and SVG writes red first:
  // #FF0000.
  EXPECT_NE(svg.find("stroke:#FF0000"), std::string::npos) << svg;
  EXPECT_NE(svg.find("stroke:#00FF00"), std::string::npos) << svg;
  TMemoryStream vml;
  f.Save_VML(&vml, 0, 0, 0, nullptr);
  EXPECT_EQ(pwriters::texte(vml), "<null=\"tforme dans wformes code_line=690\">");
}

TEST_F(FormeTab, ExportAtoOfTheColourCurve) {
  std::vector<std::unique_ptr<o_tabpt>> t;
  t.push_back(anneau(carre(0, 0, 100)));
  auto f = forme(std::move(t));
  elementlist courbe;
  courbe.insert(new ligneNode(3, 4));
  f->is_a_color_list = &courbe;
  f->texture = "bois.bmp";
  f->degrader.bool_sur_les_chemins = true;
  rotation r(f.get(), 1, 2, 0.5, TRect{0, 0, 10, 10});
  f->set_deformation(&r);
  // 62.5 and 312.5 thousandths: the halves go to the even neighbour.
  f->Luminosite = 0.0625;
  f->Contraste = 0.3125;
  TMemoryStream m;
  bool flag = false;
  f->Export_ato_du_tableau(&m, flag, nullptr);
  const std::string out = pwriters::texte(m);
  EXPECT_EQ(out.rfind("Deform Rotation\r\n", 0), 0u) << out;
  EXPECT_NE(out.find("Luminosite=62\r\nContraste=312\r\n"), std::string::npos) << out;
  EXPECT_NE(out.find("node_x=3\r\nnode_y=4\r\nAfficher le filet=1\r\nEvider=0\r\n"), std::string::npos) << out;
  // The curve is a local declared after the shape and so is destroyed before it; the pointer is
  // cleared so that the shape does not outlive what it points to.
  f->is_a_color_list = nullptr;
}

}  // namespace
