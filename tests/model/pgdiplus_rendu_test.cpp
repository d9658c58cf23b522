// The GDI+ renderer of point arrays: fills, strokes, gradients, variable
// widths, decorative strokes, pauses of the progressive drawing, and a few
// golden scenes (tests/data/model/pgdiplus_*.png).
//
// Goldens allow 24 levels per channel on at most 2 % of the pixels: cairo's
// antialiasing of edges may differ by some levels between versions, while a
// misplaced shape or a wrong colour changes more pixels or some pixel by
// far more.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/canvas.h"
#include "support/golden.h"
#include "model/lecture_ato_state.h"  // lecture_d_un_dessin
#include "model/font_ob2.h"        // elementlist
#include "model/font_ob2_texture.h"
#include "model/index_color.h"
#include "model/o_tabpt.h"
#include "model/o_tabpt_gdiplus.h"
#include "model/points.h"
#include "model/tforme_color.h"
#include "model/tforme_tab.h"
#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/system/paths.h"  // executable_dir
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/wmain.h"                      // video_inverse
#include "model/disque_window_base_globals.h"  // peinture_progressive

namespace {

// COLORREF keeps red in its lowest byte, so kRouge is 0x0000FF. The interpolation table further
// down stores ARGB instead, where the same red is 0xFF0000; the two must not be compared directly.
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kBleu = RGB(0, 0, 255);

// A GDI+ graphics with antialiasing on the canvas; one device unit is one
// pixel, and the arrays are drawn at a scale of 15 twips a pixel.
class Toile : public test_support::Toile {
 public:
  // The white default background matters to the tests that compare a pixel with kBlanc to prove
  // that nothing was drawn there.
  Toile(int w, int h, COLORREF fond = kBlanc)
      : test_support::Toile(w, h, {.fond = fond, .gdiplus = test_support::ToileOptions::GdiPlus::lisse}) {}
};

// Style widths, gradient points and rectangles are in twips too, hence the many "n * 15" below: an
// epaisseur of 30 is a pen of 2 pixels.
constexpr float kEchelle = 15.0f;  // twips per pixel

// An array from pixel coordinates (times the scale).
std::unique_ptr<o_tabpt> tableau(std::vector<T2DPOINT> px, std::int32_t nw, std::vector<std::int32_t> counts = {}) {
  for (auto& p : px) p = {p.x * 15, p.y * 15};
  // A single ring takes its count from the list itself, whatever the caller passed. With nw = 0
  // and no counts, Create_tab gets a null pointer instead of a table.
  if (nw == 1) counts = {std::int32_t(px.size())};
  return std::unique_ptr<o_tabpt>(
      o_tabpt::Create_tab(std::int32_t(px.size()), nw, px.data(), counts.empty() ? nullptr : counts.data()));
}
// The closed square (x, y) .. (x + c, y + c), its first point repeated.
std::unique_ptr<o_tabpt> carre(int x, int y, int c) {
  return tableau({{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}}, 1);
}

// A plain style: black pen 2 px wide, red fill, opaque, no effect.
std::unique_ptr<tforme_tab> style_simple() {
  auto s = std::make_unique<tforme_tab>(0, 0, 100 * 15, 100 * 15);
  s->couleur_pinceau = kNoir;
  s->brush1.lbColor = kRouge;
  s->brush2.lbColor = kBleu;
  s->epaisseur = 30;
  // Equal to epaisseur, which keeps the variable-width stroke at a constant width until a test
  // gives the two fields different values.
  s->epaisseur_went = 30;
  s->epaisseur_seconde = 0;
  s->style_line = 0;
  s->pen_terminated_style = 0;
  s->avec_remplissage = true;
  s->avec_deuxieme_passage = false;
  s->avec_bordure = false;
  s->transparent = 255;
  s->transparence_ligne = 255;
  // Rule 1 leaves a hole where two rings overlap, rule 2 fills it; SeveralRingsFollowTheFillRule
  // checks both.
  s->remplissage = 1;
  s->degrader = Trec_degra{};
  s->mode_tracer = TDM_Ligne;
  s->Normal_extra_style_ligne = TDLN_Normal;
  s->rec_lumiere = TRec_lumiere{};
  s->rec_motif_plume.activer = false;
  s->with_regular_circle_on_the_rozo = false;
  s->transparence_des_corps = false;
  s->remplissage_evider = 0;
  // No stop collection at all, rather than an empty one: ajouter_stop creates it on first use, and
  // the gradient tests rely on null to get the colours used without stops.
  s->col_degra.reset();
  s->texture.clear();
  s->fondu_suivre_une_courbe = false;
  return s;
}

void ajouter_stop(tforme_color& s, std::int32_t pos, COLORREF c, std::int32_t alpha = 255) {
  if (!s.col_degra) s.col_degra = std::make_unique<T_Col_point_couleur>();
  s.col_degra->insert(new T_index_color(pos, c, alpha, true));
}

// Compares the channels one by one, the limit included: a colour that is 24 off in all three
// channels passes, one that is 25 off in a single channel fails.
bool proche(COLORREF a, COLORREF b, int tolerance = 24) {
  return std::abs(int(GetRValue(a)) - int(GetRValue(b))) <= tolerance &&
         std::abs(int(GetGValue(a)) - int(GetGValue(b))) <= tolerance &&
         std::abs(int(GetBValue(a)) - int(GetBValue(b))) <= tolerance;
}

class PgdiplusRendu : public ::testing::Test {
 protected:
  // The directories and the headless backend are set up once for the whole suite, before its first
  // test paints or reads a path.
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("pgdiplus");
    platform::use_headless_backend();
  }
  static void TearDownTestSuite() {
    // Released here, since a static pointer would otherwise hold the directories until the program
    // exits.
    dirs_.reset();
  }
  void SetUp() override {
    // These are globals of the program, not of the fixture, so each test starts from known values
    // whatever the previous one left. Without rendu_complet, polygons lose their fill and strokes
    // their decorative border.
    rendu_complet = true;
    video_inverse = false;
    peinture_progressive = 0;
    lecture_d_un_dessin = false;
  }
  void TearDown() override {
    // Full rendering is on for these tests alone; it is switched off again so that other suites in
    // the same process don't inherit it.
    rendu_complet = false;
    video_inverse = false;
    peinture_progressive = 0;
  }

 private:
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
};

// ---- degenerate input ------------------------------------------------------------------------

TEST_F(PgdiplusRendu, DegenerateArraysDrawNothingOrTheirFewPointsWithoutCrashing) {
  auto s = style_simple();
  s->mode_tracer = TDM_Collier;
  ajouter_stop(*s, 0, kRouge);
  std::vector<std::unique_ptr<o_tabpt>> cas;
  cas.emplace_back(o_tabpt::Create(0, 1));  // no point table
  cas.emplace_back(o_tabpt::Create(0, 0));
  cas.push_back(tableau({{10, 10}}, 0));
  cas.push_back(tableau({{10, 10}}, 1));
  cas.push_back(tableau({{10, 10}, {30, 30}}, 0));
  // Two rings of 2 and 1 points: the second one is too short to have a segment.
  cas.push_back(tableau({{10, 10}, {30, 10}, {10, 10}}, 2, {2, 1}));
  // The counts add up to 21 for a table of 2 points, so a renderer that trusted them would read
  // far past the end.
  cas.push_back(tableau({{10, 10}, {30, 10}}, 3, {5, 7, 9}));  // counts beyond the table
  cas.push_back(tableau({{10, 10}, {30, 10}, {30, 30}, {10, 10}}, 1));
  elementlist courbe;
  courbe.insert(new TDPoint(0, 0));
  courbe.insert(new TDPoint(100, 50));
  // The remainders by 2 and by 3 spread the styles over the arrays: case 3 gets the zigzag, the
  // necklace and the colour curve, case 4 the normal line, the hairs and no curve.
  for (std::size_t i = 0; i < cas.size(); ++i) {
    // Walkers (pencil, hairs, colour stamps) included.
    s->Normal_extra_style_ligne = i % 2 ? TDLN_Zig_Zag : TDLN_Normal;
    s->mode_tracer = i % 3 ? TDM_poil_de_chat : TDM_Collier;
    s->is_a_color_list = i % 2 ? &courbe : nullptr;
    s->Succession_progressive = true;
    Toile t(40, 40);
    o_tabpt& a = *cas[i];
    // A scale is a divisor from twips to pixels: 0 gives no finite position, a negative one
    // mirrors the shape, and 1e-30 turns 150 twips into 1.5e32 pixels, which no 32-bit integer can
    // hold.
    for (float echelle : {kEchelle, 0.0f, -kEchelle, 1e-30f}) {
      a.affiche_rozo(t.g(), s.get(), echelle, false, 0);
      // A null style must be accepted as well, at each of these scales.
      a.affiche_rozo(t.g(), nullptr, echelle, false, 0);
      a.affiche_rozo_in_outline(t.g(), s.get(), echelle, false, 0);
      a.affiche_rozo_when(t.g(), s.get(), echelle);
      a.affiche_rozo_gradian(t.g(), s.get(), echelle);
      a.rozo_une_marque_de_directionnelle(t.g(), s.get(), echelle);
    }
    // The first two arrays have no points and must leave the canvas blank. The others may draw
    // something; for them the test asks just that the calls return.
    if (i < 2) {
      EXPECT_EQ(t.encres(), 0) << "case " << i;
    }
  }
  // courbe is declared after the style and so destroyed before it; clearing the pointer keeps the
  // style from outliving the curve it refers to. The other tests with a colour curve do the same.
  s->is_a_color_list = nullptr;
}

// ---- fills and strokes -----------------------------------------------------------------------

TEST_F(PgdiplusRendu, ClosedPolygonIsFilledOnlyWithFullRendering) {
  auto s = style_simple();
  auto a = carre(10, 10, 40);
  for (bool complet : {true, false}) {
    rendu_complet = complet;
    Toile t(60, 60);
    a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
    EXPECT_EQ(t.at(30, 30), complet ? kRouge : kBlanc) << complet;
    EXPECT_EQ(t.at(30, 10), kNoir) << "the outline is drawn either way";
  }
}

TEST_F(PgdiplusRendu, FillSwitchesAndColourArgument) {
  struct Cas {
    const char* nom;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // one changes a fresh style.
    void (*regler)(tforme_color&);
    bool use_colour;
    COLORREF centre, bord;
  };
  const Cas cas[] = {
      {"plain", [](tforme_color&) {}, false, kRouge, kNoir},
      {"colour argument takes the stroke", [](tforme_color&) {}, true, kRouge, kBleu},
      {"no fill switch", [](tforme_color& s) { s.avec_remplissage = false; }, false, kBlanc, kNoir},
      {"hollowed", [](tforme_color& s) { s.remplissage_evider = -1; }, false, kBlanc, kNoir},
      {"transparent bodies", [](tforme_color& s) { s.transparence_des_corps = true; }, false, kBlanc, kNoir},
      {"missing texture falls back to the solid fill",
       [](tforme_color& s) { s.texture = "/nonexistent/texture.png"; }, false, kRouge, kNoir},
  };
  for (const Cas& c : cas) {
    auto s = style_simple();
    c.regler(*s);
    auto a = carre(10, 10, 40);
    Toile t(60, 60);
    // kBleu is passed in each case, but should show only where use_colour is true, and then on the
    // outline: the fill keeps the colour of brush1.
    a->affiche_rozo(t.g(), s.get(), kEchelle, c.use_colour, kBleu);
    EXPECT_EQ(t.at(30, 30), c.centre) << c.nom;
    EXPECT_EQ(t.at(30, 10), c.bord) << c.nom;
  }
  auto s = style_simple();
  s->epaisseur = 0;
  Toile t(60, 60);
  carre(10, 10, 40)->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_EQ(t.at(30, 30), kRouge);
  // encres(c) counts the pixels that differ from c, so a result of 60 * 60 says that not one pixel
  // is black.
  EXPECT_EQ(t.encres(kNoir), 60 * 60) << "a zero width draws no outline";
}

TEST_F(PgdiplusRendu, InvertedVideoFillsAndStrokesPureBlackInWhite) {
  auto s = style_simple();
  s->brush1.lbColor = kNoir;
  s->couleur_pinceau = kNoir;
  video_inverse = true;
  auto a = carre(10, 10, 40);
  // The canvas is blue here, since white ink could not be told from the usual white background.
  Toile t(60, 60, kBleu);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_EQ(t.at(30, 30), kBlanc);
  EXPECT_EQ(t.at(30, 10), kBlanc);
}

TEST_F(PgdiplusRendu, StyleSixDrawsAWhiteLineInsideTheColouredOne) {
  auto s = style_simple();
  s->style_line = 6;
  // The 8 px stroke around y = 30 covers 26 to 34 and its white core, half as wide, 28 to 32. Rows
  // 27 and 33 therefore fall in the blue margins, and row 22 lies outside.
  s->epaisseur = 8 * 15;
  s->couleur_pinceau = kBleu;
  auto a = tableau({{10, 30}, {70, 30}}, 0);
  Toile t(80, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_EQ(t.at(40, 30), kBlanc) << "the white half-width line";
  EXPECT_EQ(t.at(40, 27), kBleu);
  EXPECT_EQ(t.at(40, 33), kBleu);
  EXPECT_EQ(t.at(40, 22), kBlanc) << "outside the stroke";
}

TEST_F(PgdiplusRendu, SecondPassIsDrawnUnderTheMainStroke) {
  auto s = style_simple();
  s->avec_deuxieme_passage = true;
  // The wide pass covers rows 25 to 35 and the main stroke 29 to 31. In the opposite order, blue
  // would hide the black at row 30.
  s->epaisseur_seconde = 10 * 15;
  s->epaisseur = 2 * 15;
  auto a = tableau({{10, 30}, {70, 30}}, 0);
  Toile t(80, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_EQ(t.at(40, 30), kNoir);
  EXPECT_EQ(t.at(40, 27), kBleu) << "brush2's colour, wider";
}

TEST_F(PgdiplusRendu, RigidArrowDrawsNoLineHere) {
  auto s = style_simple();
  s->mode_tracer = TDM_Flecher_rigide;
  auto a = tableau({{10, 30}, {70, 30}}, 0);
  Toile t(80, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_EQ(t.encres(), 0);
  s->mode_tracer = TDM_Flecher;
  // The same canvas is used again: it was still blank after the rigid arrow, so the black pixel
  // can only come from this second call.
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_EQ(t.at(40, 30), kNoir);
}

TEST_F(PgdiplusRendu, SeveralRingsFollowTheFillRule) {
  // Two squares turning the same way, one inside the other.
  std::vector<T2DPOINT> px = {{10, 10}, {70, 10}, {70, 70}, {10, 70}, {10, 10},
                              {30, 30}, {50, 30}, {50, 50}, {30, 50}, {30, 30}};
  // Point (40, 40) lies inside both squares. Counting crossings gives 2, which is even, hence a
  // hole under rule 1; counting turns in the same direction gives 2, which is not zero, hence a
  // fill under rule 2.
  auto a = tableau(px, 2, {5, 5});
  for (int regle : {1, 2}) {
    auto s = style_simple();
    s->remplissage = regle;
    s->epaisseur = 0;
    Toile t(80, 80);
    a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
    EXPECT_EQ(t.at(20, 20), kRouge) << regle;
    EXPECT_EQ(t.at(40, 40), regle == 1 ? kBlanc : kRouge) << "the island, rule " << regle;
  }
}

TEST_F(PgdiplusRendu, WireframeDrawsEachRingOneUnitWide) {
  auto s = style_simple();
  // A stroke of this width would cover rows 0 to 20, so the white pixel expected at row 14 proves
  // that the wireframe ignores it.
  s->epaisseur = 20 * 15;
  auto a = carre(10, 10, 40);
  Toile t(60, 60);
  a->affiche_rozo_in_outline(t.g(), s.get(), kEchelle, true, kBleu);
  EXPECT_EQ(t.at(30, 30), kBlanc) << "no fill";
  // The tolerance is wide because antialiasing can share a one-unit line between two rows: half
  // blue on white is about RGB(127, 127, 255), 128 levels from pure blue. White, 255 levels away,
  // still fails.
  EXPECT_TRUE(proche(t.at(30, 10), kBleu, 140)) << "a thin line in the colour argument";
  EXPECT_EQ(t.at(30, 14), kBlanc) << "not the style's width";
}

TEST_F(PgdiplusRendu, TexturePictureFillsThePolygon) {
  // std::string cannot be built from a null pointer, so the variable has to be set before this
  // line runs.
  const std::string chemin = std::string(std::getenv("ZIZIRE_DATA_DIR")) + "/trame.png";
  std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
  {
    // The inner block destroys the bitmap before the renderer opens the file. The picture has a
    // single colour, so neither the origin nor the scale of the tiles affects the pixels checked.
    Gdiplus::Bitmap trame(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) trame.SetPixel(x, y, Gdiplus::Color(255, 0, 160, 0));
    // Stops the test at once if saving fails: with no file the fill would fall back to solid red,
    // and the colour checks would fail for a misleading reason.
    ASSERT_EQ(trame.Save(chemin.c_str()), Gdiplus::Ok);
  }
  auto s = style_simple();
  s->texture = chemin;
  s->texture_scale = TPoint{4, 4};
  auto a = carre(10, 10, 40);
  Toile t(60, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_TRUE(proche(t.at(30, 30), RGB(0, 160, 0), 8)) << "the picture, not brush1";
  // The outline is drawn with a pen made of the picture too.
  EXPECT_TRUE(proche(t.at(30, 10), RGB(0, 160, 0), 90));
}

TEST_F(PgdiplusRendu, MissingTexturesAreLookedForInTheProgramsTextureFolder) {
  // For a file that does not exist, the part after the "texture" folder is kept, its backslashes
  // become slashes, and it is put under the program's own texture folder.
  std::string p = "C:\\Autre\\texture\\bois\\chene.jpg";
  Correction_chemin_texture(p);
  EXPECT_EQ(p, platform::executable_dir() + "/texture/bois/chene.jpg");
  // With no "texture" folder in the path there is nothing to carry over, so the string must come
  // back unchanged.
  std::string sans = "/nulle/part/chene.jpg";
  Correction_chemin_texture(sans);
  EXPECT_EQ(sans, "/nulle/part/chene.jpg");
  // This path contains a "texture" folder on purpose: it would qualify for the rewrite, and only
  // the file's existence prevents it.
  const std::string existant = std::string(std::getenv("ZIZIRE_DATA_DIR")) + "/texture/x.png";
  std::filesystem::create_directories(std::filesystem::path(existant).parent_path());
  { std::FILE* f = std::fopen(existant.c_str(), "wb"); ASSERT_TRUE(f); std::fclose(f); }
  std::string q = existant;
  Correction_chemin_texture(q);
  EXPECT_EQ(q, existant) << "an existing file keeps its name";
}

TEST_F(PgdiplusRendu, DecorativeBorderNeedsFullRendering) {
  auto s = style_simple();
  s->avec_bordure = true;
  // The border is 12 px wide and reaches rows 24 to 36, the main stroke just 29 to 31. A colour at
  // row 34 can therefore come from the border alone.
  s->bordure = 12 * 15;
  s->etape = 3;
  s->border_color = kBleu;
  auto a = tableau({{10, 30}, {70, 30}}, 0);
  for (bool complet : {true, false}) {
    rendu_complet = complet;
    Toile t(80, 60);
    a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
    EXPECT_EQ(t.at(40, 34) != kBlanc, complet) << complet;
  }
}

TEST_F(PgdiplusRendu, DirectionMarkSitsAtTheStartOfTheSegmentReachingItsDistance) {
  auto s = style_simple();
  s->Case_afficher_le_vecteur = true;
  s->couleur_vecteur = kBleu;
  s->longeur_vecteur = 50 * 15;  // reached by the second segment
  s->switch_marqueur = 5;        // a disc
  s->Case_fermer_le_triangle = 1;
  // The segments are 30 and 40 px long, so the running length is 30 after the first and 70 after
  // the second. A distance of 50 falls in the second, and the mark goes to that segment's first
  // point, x = 35, not to the exact distance at x = 55.
  auto a = tableau({{5, 30}, {35, 30}, {75, 30}}, 0);
  Toile t(80, 60);
  a->rozo_une_marque_de_directionnelle(t.g(), s.get(), kEchelle);
  EXPECT_NE(t.at(35, 30), kBlanc);
  EXPECT_EQ(t.at(5, 30), kBlanc);
  EXPECT_EQ(t.at(75, 30), kBlanc);
  // Arrays of several rings get no mark.
  Toile u(80, 60);
  // The points are split into two rings of two; even though they cover the same distance along the
  // line, no mark is expected.
  tableau({{5, 30}, {35, 30}, {5, 30}, {75, 30}}, 2, {2, 2})->rozo_une_marque_de_directionnelle(u.g(), s.get(), kEchelle);
  EXPECT_EQ(u.encres(), 0);
}

// ---- gradients -------------------------------------------------------------------------------

TEST_F(PgdiplusRendu, InterpolationTableFromTheStops) {
  auto s = style_simple();
  EXPECT_TRUE(Table_multi_color(s.get()).empty()) << "no stops: the brush keeps its colours";
  ajouter_stop(*s, 300, kRouge, 128);
  auto un = Table_multi_color(s.get());
  ASSERT_EQ(un.size(), 1u);
  EXPECT_EQ(un[0].position, 1.0f) << "a single stop's position becomes 1";
  // The alpha of 128 is 0x80 in the top byte, followed by red, green and blue.
  EXPECT_EQ(un[0].argb, 0x80FF0000u);

  ajouter_stop(*s, 700, kBleu);
  auto deux = Table_multi_color(s.get());
  ASSERT_EQ(deux.size(), 2u);
  EXPECT_FLOAT_EQ(deux[0].position, 0.3f);
  // The last stop is moved to 1 here too: its own position of 700 would give 0.7. The first one
  // keeps its 0.3.
  EXPECT_EQ(deux[1].position, 1.0f);

  // With this switch each interval between stops is cut into 13 colours, and the stops' own
  // positions no longer count: the table starts at 0.0 although the first stop is at 300.
  s->degrader.check_hls = true;
  ajouter_stop(*s, 1000, kNoir);
  auto hls = Table_multi_color(s.get());
  ASSERT_EQ(hls.size(), 26u) << "13 colours for each of the two intervals";
  EXPECT_EQ(hls[0].position, 0.0f);
  EXPECT_FLOAT_EQ(hls[13].position, 13.0f / 27.0f) << "the running index over 13n - 12 slots";
  // The running index alone would give 25 / 27, about 0.93, for the last of the 26 entries; it is
  // set to 1 instead.
  EXPECT_EQ(hls.back().position, 1.0f);
  // The mask leaves the alpha out and checks the colour alone.
  EXPECT_EQ(hls[0].argb & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(hls[12].argb, 0xFF0000FFu) << "each interval ends on its later stop, with its alpha";
}

TEST_F(PgdiplusRendu, ParallelGradientWithoutStopsRunsFromBlueToGreen) {
  auto s = style_simple();
  s->degrader.degrader = degra_parallele;
  s->degrader.angle = 0;
  // The gradient spans this rectangle, which has to match the polygon. Over 60 px the colour
  // changes by about 4 levels a pixel, so one pixel in from either side it is some 6 levels from
  // the end colour, within the tolerance of 16.
  s->rect = TRect{10 * 15, 10 * 15, 70 * 15, 50 * 15};
  s->epaisseur = 0;
  auto a = tableau({{10, 10}, {70, 10}, {70, 50}, {10, 50}, {10, 10}}, 1);
  Toile t(80, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_TRUE(proche(t.at(11, 30), RGB(0, 0, 255), 16));
  EXPECT_TRUE(proche(t.at(68, 30), RGB(0, 255, 0), 16));
  // Angle 90 runs from the bottom (blue) to the top (green).
  s->degrader.angle = 90;
  Toile v(80, 60);
  a->affiche_rozo(v.g(), s.get(), kEchelle, false, 0);
  EXPECT_TRUE(proche(v.at(40, 48), RGB(0, 0, 255), 16));
  EXPECT_TRUE(proche(v.at(40, 11), RGB(0, 255, 0), 16));
}

// Several rings, parallel gradient: at 0 degrees it runs from blue at the
// top to green at the bottom; a full turn (360) takes the general reach,
// 2h / cos(angle) from the top upward, so the tiled gradient starts again
// at the top and is only half way at the bottom.
TEST_F(PgdiplusRendu, RingsParallelGradientAtZeroAndAtAFullTurn) {
  auto s = style_simple();
  s->degrader.degrader = degra_parallele;
  s->rect = TRect{10 * 15, 10 * 15, 70 * 15, 50 * 15};
  s->epaisseur = 0;
  // The small triangle lies outside the rectangle and serves to make two rings. It also shows that
  // the gradient follows the rectangle: stretched to the triangle's bottom at y = 56, it would be
  // about 42 levels short of green at row 48.
  auto a = tableau({{10, 10}, {70, 10}, {70, 50}, {10, 50}, {10, 10}, {74, 52}, {78, 52}, {78, 56}, {74, 52}}, 2,
                   {5, 4});
  s->degrader.angle = 0;
  Toile t(80, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_TRUE(proche(t.at(40, 11), RGB(0, 0, 255), 24));
  EXPECT_TRUE(proche(t.at(40, 48), RGB(0, 255, 0), 24));
  s->degrader.angle = 360;
  Toile u(80, 60);
  a->affiche_rozo(u.g(), s.get(), kEchelle, false, 0);
  EXPECT_TRUE(proche(u.at(40, 11), RGB(0, 0, 255), 24));
  // With h = 40 and cos(360°) = 1 the reach is 80 px, so row 48 is near the middle of the
  // gradient, where blue and green are both around 127.
  const COLORREF bas = u.at(40, 48);
  EXPECT_GT(GetBValue(bas), 80) << "half way, not green";
  EXPECT_GT(GetGValue(bas), 80);
}

TEST_F(PgdiplusRendu, CircularGradientTakesTheStopsFromEdgeToCentre) {
  auto s = style_simple();
  s->degrader.degrader = degra_circulaire;
  // 50 and 50 put the centre in the middle of the rectangle, at pixel (30, 30).
  s->degrader.centrex = 50;
  s->degrader.centrey = 50;
  s->rect = TRect{10 * 15, 10 * 15, 50 * 15, 50 * 15};
  s->epaisseur = 0;
  ajouter_stop(*s, 0, kRouge);
  ajouter_stop(*s, 1000, kBleu);
  auto a = carre(10, 10, 40);
  Toile t(60, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_TRUE(proche(t.at(30, 30), kBleu, 40)) << "centre";
  // The gradient's circle has the style's larger side as radius: at the
  // square's corner the first stop dominates.
  const COLORREF coin = t.at(12, 12);
  // The radius is 40 px and the corner pixel lies about 25 px from the centre. That is some 38 %
  // of the way in from the edge, giving red near 157 and blue near 98, hence the margin of 40.
  EXPECT_GT(GetRValue(coin), GetBValue(coin) + 40);
  // The last two numbers are the canvas size: 2 % of 60 by 60 pixels lets at most 72 of them
  // differ.
  test_support::expect_golden(t.surface(), "model/pgdiplus_circulaire", test_support::antialiased(24, 2, 60, 60));
}

TEST_F(PgdiplusRendu, TwoPointGradientAndOpenArrayAlongTheGradient) {
  auto s = style_simple();
  s->degrader.degrader = degra_deux_point;
  s->degrader.x1 = 10 * 15;
  // Both points are at y = 0, above the square. This does no harm, as a linear gradient is
  // constant across its direction and only x matters here.
  s->degrader.y1 = 0;
  s->degrader.x2 = 50 * 15;
  s->degrader.y2 = 0;
  // The two-point gradient runs from brush2 to brush3; brush1, the usual fill, takes no part.
  s->brush2.lbColor = kRouge;
  s->brush3.lbColor = kBleu;
  s->epaisseur = 0;
  auto a = carre(10, 10, 40);
  Toile t(60, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_TRUE(proche(t.at(11, 30), kRouge, 16));
  EXPECT_TRUE(proche(t.at(48, 30), kBleu, 16));
  // Coincident points give no usable gradient and must not crash.
  s->degrader.x2 = s->degrader.x1;
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
}

// ---- gradient stroke and variable width ---------------------------------------------------------

TEST_F(PgdiplusRendu, GradientStrokeTakesTheStopsOrRandomColours) {
  auto s = style_simple();
  s->epaisseur = 40 * 15;  // bands of h = 10 px
  auto a = tableau({{10, 30}, {40, 30}, {70, 30}}, 0);
  ajouter_stop(*s, 0, kRouge);
  // Both stops are red, so the whole gradient has one colour and the pixels can be compared
  // exactly.
  ajouter_stop(*s, 1000, kRouge);
  Toile t(80, 60);
  a->affiche_rozo_gradian(t.g(), s.get(), kEchelle);
  EXPECT_EQ(t.at(25, 30), kRouge);
  EXPECT_EQ(t.at(25, 36), kRouge);
  // Row 48 is 18 px below the line. A plain 40 px pen would cover it, reaching rows 10 to 50; the
  // bands must stop sooner.
  EXPECT_EQ(t.at(25, 48), kBlanc);

  s->col_degra.reset();
  std::set<COLORREF> couleurs;
  // Two different colours in four paints are enough. Asking for four distinct ones could fail by
  // mere chance.
  for (int i = 0; i < 4; ++i) {
    Toile u(80, 60);
    a->affiche_rozo_gradian(u.g(), s.get(), kEchelle);
    couleurs.insert(u.at(25, 30));
  }
  EXPECT_GT(couleurs.size(), 1u) << "without stops every paint gives other colours";
}

TEST_F(PgdiplusRendu, RingsOfStrokeRenderersLeaveOutOneSegmentEach) {
  // Two squares, each closed by a repeat of its first point: top, right,
  // bottom, left sides in that order.
  std::vector<T2DPOINT> px = {{10, 10}, {40, 10}, {40, 40}, {10, 40}, {10, 10},
                              {50, 10}, {80, 10}, {80, 40}, {50, 40}, {50, 10}};
  // The squares are 10 px apart, more than the 8 px stroke, so ink from the right side of the
  // first at x = 40 cannot reach the pixel read at x = 50.
  auto a = tableau(px, 2, {5, 5});
  auto s = style_simple();
  s->epaisseur = 8 * 15;
  s->epaisseur_went = 8 * 15;
  ajouter_stop(*s, 0, kRouge);
  ajouter_stop(*s, 1000, kRouge);
  {
    Toile t(90, 50);
    a->affiche_rozo_gradian(t.g(), s.get(), kEchelle);
    EXPECT_EQ(t.at(25, 10), kRouge) << "first side";
    EXPECT_EQ(t.at(25, 40), kRouge) << "third side";
    EXPECT_EQ(t.at(10, 25), kBlanc) << "the closing side is left out";
    EXPECT_EQ(t.at(50, 25), kBlanc);
  }
  {
    s->transparence_ligne = 128;  // bands
    Toile t(90, 50);
    a->affiche_rozo_when(t.g(), s.get(), kEchelle);
    EXPECT_EQ(t.at(25, 10), kBlanc) << "the first side is left out";
    // The comparison is with full black: although transparence_ligne is 128, no mixing with the
    // white canvas is expected.
    EXPECT_EQ(t.at(40, 25), kNoir) << "second side";
    EXPECT_EQ(t.at(10, 25), kNoir) << "closing side";
  }
}

TEST_F(PgdiplusRendu, VariableWidthGrowsFromEpaisseurToEpaisseurWent) {
  auto s = style_simple();
  s->epaisseur = 2 * 15;
  s->epaisseur_went = 40 * 15;
  auto a = tableau({{5, 40}, {25, 40}, {45, 40}, {65, 40}, {85, 40}}, 0);
  // The line is horizontal, so the number of inked pixels in a column is the stroke's width there.
  // At y = 40 on a canvas 80 px high, there is room for 40 px on either side.
  auto epaisseur_en = [](Toile& t, int x) {
    int n = 0;
    for (int y = 0; y < 80; ++y) n += t.at(x, y) != kBlanc;
    return n;
  };
  // An opaque stroke and a translucent one may be built differently, so the growth is checked for
  // both.
  for (int alpha : {255, 200}) {
    s->transparence_ligne = std::uint8_t(alpha);
    Toile t(90, 80);
    a->affiche_rozo_when(t.g(), s.get(), kEchelle);
    EXPECT_LT(epaisseur_en(t, 15), epaisseur_en(t, 75)) << "alpha " << alpha;
    EXPECT_GT(epaisseur_en(t, 75), 20) << "alpha " << alpha;
  }
}

TEST_F(PgdiplusRendu, MultiColourStrokeFollowsTheColourCurve) {
  auto s = style_simple();
  s->epaisseur = 10 * 15;
  s->epaisseur_went = 10 * 15;
  elementlist courbe;
  // The curve stays at 0 over its whole length, so each segment gets the same hue. With Luminosite
  // 0.5 and Contraste 1.0 that is pure red, whether the colours follow one another progressively
  // or not.
  courbe.insert(new TDPoint(0, 0));    // hue 0: red
  courbe.insert(new TDPoint(100, 0));
  s->is_a_color_list = &courbe;
  s->Luminosite = 0.5;
  s->Contraste = 1.0;
  auto a = tableau({{5, 30}, {25, 30}, {45, 30}, {65, 30}, {85, 30}}, 0);
  for (bool progressif : {false, true}) {
    s->Succession_progressive = progressif;
    Toile t(90, 60);
    a->affiche_rozo_when(t.g(), s.get(), kEchelle);
    EXPECT_TRUE(proche(t.at(35, 30), kRouge, 8)) << progressif;
  }
  s->is_a_color_list = nullptr;
}

// The bands of the multi-colour stroke end on their own widths: the last
// band, on the third segment of five points, ends at epaisseur_went, never
// past it.
TEST_F(PgdiplusRendu, MultiColourBandsEndOnTheirOwnWidth) {
  auto s = style_simple();
  s->epaisseur = 2 * 15;
  // Three bands share the growth: (20 - 2) / 3 gives the step of 6 pixels. These widths are laid
  // off on each side of the line, so the stroke is twice as thick.
  s->epaisseur_went = 20 * 15;  // w(i) = 2 + 6 i pixels: 8, 14, 20
  elementlist courbe;
  courbe.insert(new TDPoint(0, 0));
  courbe.insert(new TDPoint(100, 0));
  s->is_a_color_list = &courbe;
  s->Luminosite = 0.5;
  s->Contraste = 1.0;
  s->Succession_progressive = false;
  auto a = tableau({{5, 40}, {25, 40}, {45, 40}, {65, 40}, {85, 40}}, 0);
  Toile t(90, 80);
  a->affiche_rozo_when(t.g(), s.get(), kEchelle);
  s->is_a_color_list = nullptr;
  // Column 64 is at the end of the last band, 2 * 20 = 40 px thick; column 46 is just past its
  // start, 2 * 14 = 28 px plus about one.
  auto epaisseur_en = [&](int x) {
    int n = 0;
    for (int y = 0; y < 80; ++y) n += t.at(x, y) != kBlanc;
    return n;
  };
  // Half-widths 14 then 20 on the last band; its end point had 26.
  EXPECT_NEAR(epaisseur_en(64), 40, 2);
  EXPECT_NEAR(epaisseur_en(46), 28, 3);
  EXPECT_EQ(epaisseur_en(75), 0);  // the last segment is not drawn
}

// ---- decorative strokes and extras ------------------------------------------------------------

TEST_F(PgdiplusRendu, ChainLinksAlternateThePenColourAndItsComplement) {
  auto s = style_simple();
  s->couleur_pinceau = kRouge;
  s->mode_tracer = TDM_Maillon;
  auto a = tableau({{10, 30}, {40, 30}, {70, 30}}, 0);
  Toile t(80, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_EQ(t.at(25, 30), kRouge);
  // The complement takes 255 minus each channel, so red gives cyan on the second link.
  EXPECT_EQ(t.at(55, 30), RGB(0, 255, 255));
  // A necklace on segments all shorter than its size draws nothing.
  s->mode_tracer = TDM_Collier;
  Toile u(80, 60);
  // One point makes no segment at all, the extreme case of an array too short for a bead.
  tableau({{10, 30}}, 0)->affiche_rozo(u.g(), s.get(), kEchelle, false, 0);
  EXPECT_EQ(u.encres(), 0);
}

TEST_F(PgdiplusRendu, EveryDecorativeStrokeDrawsSomethingOnAZigZag) {
  auto a = tableau({{5, 40}, {20, 20}, {35, 40}, {50, 20}, {65, 40}, {80, 20}, {95, 40}}, 0);
  // The loop steps through the enumerators as integers and so depends on their order and on their
  // having no gaps. The two arrow modes are left out because they add no decoration here, as the
  // rigid arrow test shows.
  for (int k = TDM_Collier; k <= TDM_poil_de_plume; ++k) {
    if (k == TDM_Flecher || k == TDM_Flecher_rigide) continue;
    auto s = style_simple();
    s->mode_tracer = TDM_Tracer(k);
    Toile t(100, 60);
    a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
    EXPECT_GT(t.encres(), 20) << "mode_tracer " << k;
  }
}

TEST_F(PgdiplusRendu, PencilStylesReplaceTheStrokeOfAnOpenArray) {
  auto a = tableau({{10, 30}, {70, 30}}, 0);
  for (int k = TDLN_gribouille; k <= TDLN_Circulaire; ++k) {
    auto s = style_simple();
    s->Normal_extra_style_ligne = TDLN_Normal_extra_style_ligne(k);
    // The pencils draw in the colour of brush1 while the pen stays black, so a black pixel on the
    // line would reveal that the plain stroke was drawn as well.
    s->brush1.lbColor = kBleu;
    s->epaisseur = 6;
    Toile t(80, 60);
    a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
    EXPECT_GT(t.encres(), 0) << "style " << k;
    EXPECT_NE(t.at(40, 30), kNoir) << "no plain stroke in the pen colour, style " << k;
  }
  // The path's own pencil painter draws them: a segment of no length points
  // straight up, as on every path.
  auto s = style_simple();
  s->Normal_extra_style_ligne = TDLN_prolongement;
  s->brush1.lbColor = kBleu;
  s->epaisseur = 6;
  Toile t(80, 60);
  // Two equal points define no direction. Ink at (40, 26), above the point, and none at (36, 30),
  // to its left, show that "up" was chosen.
  tableau({{40, 30}, {40, 30}}, 0)->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_NE(t.at(40, 26), kBlanc);
  EXPECT_EQ(t.at(36, 30), kBlanc);
}

TEST_F(PgdiplusRendu, RegularCirclesKeepTheirCentreWithinThePoints) {
  auto s = style_simple();
  s->with_regular_circle_on_the_rozo = true;
  s->couleur_numerique_du_dessin_des_cercles = kBleu;
  s->Number_of_division_concentrique = 4;
  s->Dans_ce_cas_afficher_une_division_concentrique = true;
  // Without a stroke, the ink counted below belongs to the circles alone.
  s->epaisseur = 0;
  // 3 points 600 twips long with D = 30: n = 20 circles, far more than the points.
  s->with_circle_who_as_diameter_of = 30;
  auto a = tableau({{10, 30}, {30, 30}, {50, 30}}, 0);
  Toile t(60, 60);
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_GT(t.encres(), 0);
  // No divisions: nothing here (the GDI renderer draws one circle).
  s->Number_of_division_concentrique = 0;
  Toile u(60, 60);
  a->affiche_rozo(u.g(), s.get(), kEchelle, false, 0);
  EXPECT_EQ(u.encres(), 0);
  // A step of 0 (D below half the divisions) draws the single circle.
  s->Number_of_division_concentrique = 100;
  Toile v(60, 60);
  a->affiche_rozo(v.g(), s.get(), kEchelle, false, 0);
  EXPECT_GT(v.encres(), 0);
  // A negative number of divisions divides the same radii: with D = 300
  // and 4 (or -4) divisions, four circles of 20, 15, 10 and 5 pixels.
  s->with_circle_who_as_diameter_of = 300;
  // Writes the number of divisions into the shared style and paints on a new canvas, so the counts
  // do not add up from one call to the next.
  auto encres = [&](std::int32_t divisions) {
    s->Number_of_division_concentrique = divisions;
    Toile w(60, 60);
    a->affiche_rozo(w.g(), s.get(), kEchelle, false, 0);
    return w.encres();
  };
  const int quatre = encres(4);
  // D = 300 is below half of 1000, so the step is 0 and the single circle is drawn.
  EXPECT_GT(quatre, encres(1000)) << "more than the single circle";
  EXPECT_EQ(encres(-4), quatre);
}

TEST_F(PgdiplusRendu, ProgressiveDrawingPausesAfterEachGrowingPolyline) {
  auto s = style_simple();
  s->fondu_suivre_une_courbe = true;
  s->fondu_intervalle_de_temps = 10;
  // Not zero, since the expected total counts two passes, even though avec_deuxieme_passage keeps
  // the false of style_simple.
  s->epaisseur_seconde = 15;
  auto a = tableau({{10, 30}, {30, 30}, {50, 30}, {70, 30}}, 0);
  Toile t(80, 60);
  peinture_progressive = 1;
  // The clock is the program's virtual one, which a wait of another thread
  // may move on too: the pauses are at least their sum, and with no pause
  // the clock moves less than one of them.
  const DWORD avant = GetTickCount();
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  // Four points give four polylines, so the minimum is 2 * 4 * 10 = 80 ms. The subtraction is
  // unsigned and stays right if the tick count wraps round in between.
  EXPECT_GE(GetTickCount() - avant, 2u * 4u * 10u) << "two passes of four polylines";
  EXPECT_NE(t.at(40, 30), kBlanc);
  // While a drawing is read there is no progressive drawing, hence no pause.
  lecture_d_un_dessin = true;
  const DWORD debut = GetTickCount();
  a->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  EXPECT_LT(GetTickCount() - debut, 10u);
  // TearDown does not touch this flag, so the test clears it itself.
  lecture_d_un_dessin = false;
}

// ---- golden scenes ------------------------------------------------------------------------------

TEST_F(PgdiplusRendu, GoldenPlainFillDashedStrokeAndRoundEnds) {
  Toile t(120, 80);
  auto s = style_simple();
  s->style_line = 1;
  s->pen_terminated_style = 1;
  carre(10, 10, 50)->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  auto o = style_simple();
  o->epaisseur = 6 * 15;
  o->pen_terminated_style = 1;
  o->couleur_pinceau = RGB(0, 128, 0);
  // The translucent pen makes overlaps visible: a chevron painted as two separate segments would
  // look darker at its bend (110, 40).
  o->transparence_ligne = 160;
  tableau({{75, 15}, {110, 40}, {75, 70}}, 0)->affiche_rozo(t.g(), o.get(), kEchelle, false, 0);
  test_support::expect_golden(t.surface(), "model/pgdiplus_plein", test_support::antialiased(24, 2, 120, 80));
}

TEST_F(PgdiplusRendu, GoldenVariableWidthAndGradientStroke) {
  Toile t(120, 80);
  auto s = style_simple();
  s->epaisseur = 2 * 15;
  s->epaisseur_went = 16 * 15;
  s->transparence_ligne = 200;
  s->couleur_pinceau = RGB(0, 0, 160);
  // The points go up and down with unequal steps, so the picture also covers the joints of the
  // growing stroke, which the horizontal lines of the other tests do not.
  tableau({{8, 20}, {40, 10}, {80, 25}, {112, 15}}, 0)->affiche_rozo_when(t.g(), s.get(), kEchelle);
  auto d = style_simple();
  d->epaisseur = 24 * 15;
  ajouter_stop(*d, 0, kRouge);
  ajouter_stop(*d, 1000, RGB(255, 255, 0));
  tableau({{8, 60}, {40, 50}, {80, 65}, {112, 55}}, 0)->affiche_rozo_gradian(t.g(), d.get(), kEchelle);
  test_support::expect_golden(t.surface(), "model/pgdiplus_largeurs", test_support::antialiased(24, 2, 120, 80));
}

TEST_F(PgdiplusRendu, GoldenDecorativeStrokesAndParallelGradient) {
  Toile t(160, 140);
  const TDM_Tracer kinds[] = {TDM_Collier, TDM_rubalise, TDM_Empennage, TDM_Epine};
  for (int i = 0; i < 4; ++i) {
    auto s = style_simple();
    s->mode_tracer = kinds[i];
    s->couleur_pinceau = RGB(200, 40, 40);
    s->brush1.lbColor = RGB(250, 200, 60);
    // The lines are 34 px apart, at 16, 50, 84 and 118. Each zigzag spans 10 px, which leaves 24
    // px for the decorations before the next one.
    const int y = 16 + i * 34;
    tableau({{5, y}, {20, y - 6}, {35, y + 4}, {50, y - 6}, {65, y + 4}, {80, y - 6}, {95, y}}, 0)
        ->affiche_rozo(t.g(), s.get(), kEchelle, false, 0);
  }
  auto d = style_simple();
  d->degrader.degrader = degra_parallele;
  d->degrader.angle = 45;
  // Same bounds as the rectangle drawn below, in twips. It starts at x = 105, clear of the
  // zigzags, whose points end at 95.
  d->rect = TRect{105 * 15, 10 * 15, 155 * 15, 130 * 15};
  ajouter_stop(*d, 0, RGB(255, 255, 0));
  ajouter_stop(*d, 500, RGB(255, 0, 128));
  ajouter_stop(*d, 1000, RGB(0, 64, 255));
  tableau({{105, 10}, {155, 10}, {155, 130}, {105, 130}, {105, 10}}, 1)->affiche_rozo(t.g(), d.get(), kEchelle, false, 0);
  test_support::expect_golden(t.surface(), "model/pgdiplus_effets", test_support::antialiased(24, 2, 160, 140));
}

}  // namespace
