// The bicubic patch: the plane and the quarter, the control-point hit test,
// the four-colour fill's corner colours and pictures, the native blocks.

#include <gtest/gtest.h>
#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "foundation/u_fast_bitmap_db.h"
#include "model/wformes2_bicubic.h"
#include "mstyle_fixture.h"
#include "platform/base/surface.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "pwriters_fixture.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "model/disque_window_base_globals.h"

// This stands outside the unnamed namespace so that argument-dependent lookup can find it from
// inside googletest's comparison templates.
static bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

// Stands in for an export target and keeps the integer records in the order they arrive, so a test
// can check positions as well as values.
struct Enregistreur : node {
  std::vector<std::pair<std::int32_t, std::int32_t>> records;
  void Export_ato_binaire_integer(std::int32_t tag, std::int32_t value) override { records.emplace_back(tag, value); }
  node* Clone() override { return nullptr; }
};

class Bicubic : public ::testing::Test {
 protected:
  // Several tests below write to global tool settings, so each one starts from reset attributes.
  void SetUp() override { reset_current_attributes(); }
};

// A plane of 160 x 160 twips at (20, 20) .. (180, 180), four-colour fill.
std::unique_ptr<tforme_bicubic> petit_plan() {
  // TCTF_none leaves the patch centred on the origin, which makes the scaling below simple.
  auto b = std::make_unique<tforme_bicubic>(TCTF_none);
  b->Initialisation_plan();
  // The control points are indexed from 1 to 4 in both directions.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      // The plane reaches from -2000 to 2000, so -2000 / 25 + 100 gives 20 and 2000 / 25 + 100
      // gives 180.
      b->tableau[i][j].x = b->tableau[i][j].x / 25 + 100;
      b->tableau[i][j].y = b->tableau[i][j].y / 25 + 100;
    }
  // Must follow any direct change of the control points, since the bounding rectangle is computed
  // from them here.
  b->Recherche_espace();
  b->bool_quatre_couleur = true;
  return b;
}

}  // namespace

TEST_F(Bicubic, PlaneAndQuarterBeforeAndAfterTheCommandsMove) {
  tforme_bicubic brut(TCTF_none);
  brut.Initialisation_plan();
  brut.Recherche_espace();
  EXPECT_EQ(brut.rect, (TRect{-2000, -2000, 2000, 2000}));
  // The first index moves along x from -2000 up to 2000, the second along y from 2000 down to
  // -2000. The inner points sit at 1000 either side of the centre.
  EXPECT_EQ(brut.tableau[2][3].x, -1000);
  EXPECT_EQ(brut.tableau[2][3].y, -1000);

  tforme_bicubic plan(TCTF_plan);
  // The shape made by its command is the same plane moved by 5000 both ways: -2000 becomes 3000
  // and 2000 becomes 7000.
  EXPECT_EQ(plan.rect, (TRect{3000, 3000, 7000, 7000}));
  EXPECT_EQ(plan.nom_de_la_forme(), "Bicubic plan");

  tforme_bicubic q(TCTF_none);
  q.initialisation_quartier();
  // The first three points of this row coincide at (-2, 2) and only the fourth differs.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ((std::pair{q.tableau[i][1].x, q.tableau[i][1].y}), (std::pair{-2, 2}));
  EXPECT_EQ((std::pair{q.tableau[4][1].x, q.tableau[4][1].y}), (std::pair{2, 2}));
  tforme_bicubic quart(TNoQ5);
  EXPECT_EQ(quart.nom_de_la_forme(), "Bicubic Quart");
  // The same move of 5000 applies to the quarter: 2 becomes 5002.
  EXPECT_EQ(quart.tableau[4][1].x, 5002);
}

TEST_F(Bicubic, ClickSelectsTheNearerControlPointAndTheEarlierOnATie) {
  tforme_bicubic b(TCTF_none);
  b.Initialisation_plan();
  b.Recherche_espace();
  // Two control points are brought within 4 units of each other while the others stay far away. A
  // click at x = 3 is 3 from the first and 1 from the second; at x = 2 both are 2 away.
  b.tableau[1][2] = T2DPOINT{0, 0};
  b.tableau[1][3] = T2DPOINT{4, 0};
  double d = 0;
  EXPECT_EQ(b.Sur_selection(TPoint{3, 0}, outil_fleche, d), TSur_bicubic);
  // The hit test reports the chosen point through these two globals, so they must be read before
  // the next call overwrites them.
  EXPECT_EQ((std::pair{bicubic_point_i, bicubic_point_j}), (std::pair{1, 3}));
  EXPECT_EQ(b.Sur_selection(TPoint{2, 0}, outil_fleche, d), TSur_bicubic);
  EXPECT_EQ((std::pair{bicubic_point_i, bicubic_point_j}), (std::pair{1, 2}));
}

TEST_F(Bicubic, FourColourCornersAndPicturesPerRenderer) {
  auto b = petit_plan();
  std::uint32_t c = 0;
  // The first pair of numbers is the position and the second the range. Colour 1 belongs to (0,
  // 0), colour 2 to (0, 10), colour 3 to (10, 0) and colour 4 to (10, 10), which is easy to swap
  // by mistake.
  b->Get_color_deg_4(c, 0, 0, 10, 10);
  EXPECT_EQ(c, b->les_quatre_couleur[1]);
  b->Get_color_deg_4(c, 10, 10, 10, 10);
  EXPECT_EQ(c, b->les_quatre_couleur[4]);
  b->Get_color_deg_4(c, 10, 0, 10, 10);
  EXPECT_EQ(c, b->les_quatre_couleur[3]);
  b->Get_color_deg_4(c, 0, 10, 10, 10);
  EXPECT_EQ(c, b->les_quatre_couleur[2]);
  {
    test_support::Toile toile(200, 200);
    // The same patch goes through three painting paths: paint for GDI, rozo for GDI+ and Zorid for
    // a bitmap. Each has its own golden picture, as their pixels need not agree.
    b->paint(toile.dc(), nullptr);
    test_support::expect_golden(toile.surface(), "model/wformes2_bicubic_gdi");
  }
  {
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile toile(200, 200, o);
    TRect clip{0, 0, 200, 200};
    b->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
    test_support::expect_golden(toile.surface(), "model/wformes2_bicubic_gdiplus",
                                test_support::antialiased(40, 3, 200, 200));  // antialiased cell seams
  }
  {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(200, 200);
    Tdbbitmap db(bmp.get());
    db.FillRectangle(0, 0, 199, 199, RGB(255, 255, 255));
    // The origin is a global, so it is saved, set to zero to keep the patch at its own
    // coordinates, and put back straight after the call.
    const TPoint origine = origine_zorid;
    origine_zorid = TPoint{0, 0};
    TRect zone{0, 0, 199, 199};
    b->Zorid(&db, nullptr, 1.0, &zone, &zone);
    origine_zorid = origine;
    platform::Surface s(200, 200);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const COLORREF p = db.Getpixel(x, y);
        // A COLORREF holds red in its low byte, while the surface takes red in the high one.
        // RGB(1, 2, 3) is 0x030201 and must be stored as 0x010203.
        s.set(x, y, (std::uint32_t(GetRValue(p)) << 16) | (std::uint32_t(GetGValue(p)) << 8) | GetBValue(p));
      }
    test_support::expect_golden(s, "model/wformes2_bicubic_zorid");
  }
}

TEST_F(Bicubic, NativeTextAndBinaryBlocks) {
  tforme_bicubic b(TCTF_none);
  b.Initialisation_plan();
  b.Recherche_espace();
  b.set_name("P");
  b.transparent = 200;
  b.brush1.lbColor = RGB(1, 2, 3);
  b.bool_quatre_couleur = true;
  TMemoryStream m;
  bool flag = false;
  b.Export_ato(&m, flag, nullptr);
  const std::string t = pwriters::texte(m);
  // Everything before the second node is compared at once. The first RGB line is the brush colour,
  // and the four after it are the corner colours.
  EXPECT_EQ(t.substr(0, t.find("Node12")),
            "bicubic{\r\nname=\"P\"\r\ntransparency=200\r\nline transparency=255\r\nRGB=1,2,3\r\nRGB=255,0,0\r\nRGB=0,255,0\r\n"
            "RGB=251,156,9\r\nRGB=255,255,0\r\nNode11:-2000,2000,0\r\n");
  EXPECT_NE(t.find("Node44:2000,-2000,0\r\nbool_four=1\r\nfilling=0\r\n"), std::string::npos);
  // One line for each point of the 4 by 4 grid.
  EXPECT_EQ(pwriters::occurrences(t, "Node"), 16);
  EXPECT_EQ(t.substr(t.size() - 10), "}bicubic\r\n");

  Enregistreur e;
  b.Export_ato_binaire(&e);
  // An opening record, two for each of the 16 points, groups of three, four and four, and a
  // closing record: 45 in all. The indexes tested below follow from these sizes: the group of
  // three starts at 33, the corner colours at 36 and the last group at 40.
  ASSERT_EQ(e.records.size(), 1u + 32 + 3 + 4 + 4 + 1);
  EXPECT_EQ(e.records[0], (std::pair<std::int32_t, std::int32_t>{1600, 1}));
  EXPECT_EQ(e.records[1], (std::pair<std::int32_t, std::int32_t>{1602, -2000}));
  EXPECT_EQ(e.records[2], (std::pair<std::int32_t, std::int32_t>{1603, 2000}));
  EXPECT_EQ(e.records[34], (std::pair<std::int32_t, std::int32_t>{1606, 1}));  // after remplir
  // The first corner colour, red as a COLORREF; it matches the RGB=255,0,0 line of the text form.
  EXPECT_EQ(e.records[36], (std::pair<std::int32_t, std::int32_t>{1608, 0x0000FF}));
  EXPECT_EQ(e.records[40], (std::pair<std::int32_t, std::int32_t>{1620, -2000}));
  // The block closes with the tag that opened it, now with value 0 instead of 1.
  EXPECT_EQ(e.records.back(), (std::pair<std::int32_t, std::int32_t>{1600, 0}));
}

// The filled outline is the patch's: it fills and shades with the patch's
// own fields, whatever the tools current when it is painted (fill off, a
// lower transparency, another shadow angle and offset). In GDI+ it draws the
// patch's whole shadow (its switch alone would take the tools' angle and
// offset and put the shadow elsewhere); GDI draws no shadow.
TEST_F(Bicubic, FilledOutlinePaintsThePatchsOwnFillAndShadow) {
  auto b = std::make_unique<tforme_bicubic>(TCTF_none);
  b->Initialisation_plan();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      // The same scaling as in petit_plan but by 50: -2000 gives 60 and 2000 gives 140.
      b->tableau[i][j].x = b->tableau[i][j].x / 50 + 100;
      b->tableau[i][j].y = b->tableau[i][j].y / 50 + 100;
    }
  b->Recherche_espace();  // 60 .. 140 both ways
  b->remplir = true;
  b->avec_remplissage = true;
  b->transparent = b->transparence_ligne = 255;
  b->brush1 = LOGBRUSH{BS_SOLID, RGB(0, 0, 255), 0};
  b->couleur_pinceau = RGB(0, 0, 255);
  b->rec_ombre.activer = -1;
  b->rec_ombre.nbetape = 5;
  // With no offset and an angle of 0, the shadow can reach from the right edge at 140 to about
  // 180. That is why the probe at 165 expects red and the one at 190 expects white.
  b->rec_ombre.longeur = 40;
  b->rec_ombre.decalage = 0;
  b->rec_ombre.angle = 0;  // towards +x
  b->rec_ombre.Check_color_multiple = b->rec_ombre.sinus = b->rec_ombre.Check_transparence = 0;
  b->rec_ombre.color_devant = b->rec_ombre.color_fond = RGB(255, 0, 0);
  // These current tools contradict the patch on purpose. If the outline took its style from them,
  // the fill would vanish or fade, or the shadow would move, and a probe below would change
  // colour.
  ppr.Rec_dess.remplit = 0;
  ppr.Rec_dess.edit_transparence = 60;
  ppr.Rec_Ombre.angle = 45;
  ppr.Rec_Ombre.decalage = 300;
  for (const bool gdiplus : {true, false}) {
    SCOPED_TRACE(gdiplus ? "GDI+" : "GDI");
    test_support::ToileOptions o;
    o.gdiplus = gdiplus ? test_support::ToileOptions::GdiPlus::net : test_support::ToileOptions::GdiPlus::aucun;
    test_support::Toile toile(200, 200, o);
    TRect clip{0, 0, 200, 200};
    // A global switch, so it is turned off again right after the paint and does not leak into
    // other tests.
    rendu_complet = true;  // fills are drawn as the document paints them
    if (gdiplus)
      b->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
    else
      b->paint(toile.dc(), &clip);
    rendu_complet = false;
    // Exact blue shows two things at once: the fill is opaque, not drawn at the tools'
    // transparency of 60, and it is painted after the shadow.
    EXPECT_EQ(toile.at(100, 100), RGB(0, 0, 255));  // the patch over its shadow
    EXPECT_EQ(toile.at(165, 100), gdiplus ? RGB(255, 0, 0) : RGB(255, 255, 255));  // past its right edge
    EXPECT_EQ(toile.at(190, 100), RGB(255, 255, 255));
    EXPECT_EQ(toile.at(100, 10), RGB(255, 255, 255));  // not at the tools' angle
  }
}

// The mesh's eight curves (and the trimmed inner ones) paint with the
// patch's own style: the tools current when the drawing is painted, here
// the line transparency and the line cap a new element would take, change
// nothing.
TEST_F(Bicubic, TheMeshPaintsWithThePatchsStyleWhateverTheCurrentTools) {
  auto b = std::make_unique<tforme_bicubic>(TCTF_none);
  b->Initialisation_plan();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      b->tableau[i][j].x = b->tableau[i][j].x / 50 + 100;
      b->tableau[i][j].y = b->tableau[i][j].y / 50 + 100;
    }
  b->Recherche_espace();
  // With both kinds of fill off, only the curves of the mesh are painted.
  b->remplir = b->bool_quatre_couleur = false;
  b->transparent = b->transparence_ligne = 255;
  b->couleur_pinceau = RGB(0, 0, 255);
  b->epaisseur = b->epaisseur_went = 30;
  // The test changes these two globals, so their values are kept here and restored before the
  // final check.
  const std::uint8_t transparence_avant = transparence_par_defaut;
  const std::int32_t extremite_avant = extremite_courante;
  // Each call paints on a new canvas and returns its 40,000 pixels row by row, so two results can
  // be compared directly and nothing is left over from the first painting.
  auto peindre = [&b] {
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::net;
    test_support::Toile toile(200, 200, o);
    TRect clip{0, 0, 200, 200};
    b->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, false, 0);
    std::vector<COLORREF> p;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) p.push_back(toile.at(x, y));
    return p;
  };
  transparence_par_defaut = 255;
  const std::vector<COLORREF> avec_les_outils_de_l_auteur = peindre();
  // Guards the comparison at the end: two blank pictures would be equal too, so the mesh must
  // first be seen to paint in the patch's blue.
  EXPECT_GT(std::count(avec_les_outils_de_l_auteur.begin(), avec_les_outils_de_l_auteur.end(), RGB(0, 0, 255)), 100);
  transparence_par_defaut = 60;
  extremite_courante = 2;
  const std::vector<COLORREF> avec_d_autres_outils = peindre();
  transparence_par_defaut = transparence_avant;
  extremite_courante = extremite_avant;
  // Comparing inside EXPECT_TRUE keeps a failure from printing the pixel lists. The match is
  // exact, with no tolerance, because both pictures come from the same renderer and only the tools
  // differ.
  EXPECT_TRUE(avec_d_autres_outils == avec_les_outils_de_l_auteur);
}

// With the drawing's colour-by-layer switch on (the paint's `force`), a
// filled or four-colour patch shows its mesh in the layer's colour, not a
// fill: the middle of the patch stays white.
TEST_F(Bicubic, ColourByLayerPaintsTheMeshInsteadOfTheFill) {
  auto b = std::make_unique<tforme_bicubic>(TCTF_none);
  b->Initialisation_plan();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      b->tableau[i][j].x = b->tableau[i][j].x / 50 + 100;
      b->tableau[i][j].y = b->tableau[i][j].y / 50 + 100;
    }
  b->Recherche_espace();
  b->avec_remplissage = true;
  b->transparent = b->transparence_ligne = 255;
  b->brush1 = LOGBRUSH{BS_SOLID, RGB(0, 0, 255), 0};
  for (const bool quatre_couleurs : {false, true}) {
    SCOPED_TRACE(quatre_couleurs ? "four colours" : "filled outline");
    // One patch serves all four combinations. The two fill modes are set as opposites, so each
    // round exercises one of them alone.
    b->bool_quatre_couleur = quatre_couleurs;
    b->remplir = !quatre_couleurs;
    for (const bool par_calque : {false, true}) {
      test_support::ToileOptions o;
      o.gdiplus = test_support::ToileOptions::GdiPlus::net;
      test_support::Toile toile(200, 200, o);
      TRect clip{0, 0, 200, 200};
      rendu_complet = true;
      // The last two arguments are the colour-by-layer switch and the layer's colour. The colour
      // is red in both rounds, and only the switch changes.
      b->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, par_calque, RGB(255, 0, 0));
      rendu_complet = false;
      // (110, 110) lies inside a mesh cell, off every curve.
      if (par_calque)
        EXPECT_EQ(toile.at(110, 110), RGB(255, 255, 255)) << "colour by layer";
      else
        EXPECT_NE(toile.at(110, 110), RGB(255, 255, 255)) << "the patch's own fill";
    }
  }
}
