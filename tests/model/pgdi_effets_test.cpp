// Dash styles and pen motifs, the GDI decorative strokes, the border
// outline, the reliefs, the projection and the rays of point arrays, with a
// golden scene per renderer (tests/data/model/pgdi_effets_*.png). GDI is
// compared exactly (GDI draws whole pixels); GDI+ within 24 levels per
// channel on at most 2 % of the pixels: cairo's antialiasing of edges may
// differ by some levels between versions, while a misplaced stroke or a
// wrong colour changes more pixels or some pixel by far more.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "support/canvas.h"
#include "support/golden.h"
#include "model/postscript.h"
#include "model/de_doted.h"
#include "model/font_ob2.h"
#include "model/o_tabpt.h"
#include "model/points.h"  // TSingle_point
#include "model/tforme_color.h"
#include "model/tforme_dessin.h"
#include "model/u_cherie.h"
#include "model/u_effet.h"
#include "model/u_object.h"
#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kBleu = RGB(0, 0, 255);

// A black pen and a blue brush selected, and a GDI+ graphics on the DC
// without antialiasing unless asked.
class Toile : public test_support::Toile {
 public:
  Toile(int w, int h, bool lisse = false)
      : test_support::Toile(w, h, {.stylo_et_brosse = true,
                                   .gdiplus = lisse ? test_support::ToileOptions::GdiPlus::lisse
                                                    : test_support::ToileOptions::GdiPlus::net}) {}
};

// Channels of two colours within `tol`.
::testing::AssertionResult proche(COLORREF a, COLORREF b, int tol) {
  for (int s : {0, 8, 16})
    if (std::abs(int((a >> s) & 255) - int((b >> s) & 255)) > tol)
      return ::testing::AssertionFailure() << std::hex << a << " is not " << b;
  return ::testing::AssertionSuccess();
}

std::unique_ptr<o_tabpt> tableau(std::vector<T2DPOINT> pts, std::int32_t nw) {
  std::vector<std::int32_t> c{std::int32_t(pts.size())};
  return std::make_unique<o_tabpt>(std::int32_t(pts.size()), nw, pts.data(), nw == 1 ? c.data() : nullptr);
}

std::unique_ptr<tforme_color> style_simple() {
  auto st = std::make_unique<tforme_color>(0, 0, 0, 0);
  st->Desactiver_tous_les_effets(0);
  st->epaisseur = 1;
  st->couleur_pinceau = kRouge;
  st->transparent = 255;
  st->transparence_ligne = 255;
  st->avec_bordure = false;
  return st;
}

class PgdiEffets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("pgdi-effets");
  }
  static void TearDownTestSuite() {
    dirs_.reset();
  }
  void SetUp() override { rendu_ = rendu_complet; }
  void TearDown() override { rendu_complet = rendu_; }
  static const std::string& root() { return dirs_->root(); }

 private:
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  bool rendu_ = false;
};

// ---- dash styles and pen motifs -----------------------------------------------------------------

TEST_F(PgdiEffets, DotsStartOneSpacingFromTheStart) {
  const T2DPOINT ligne[2] = {{0, 20}, {200, 20}};
  Toile toile(220, 40);
  rozo_dot_line(toile.dc(), nullptr, ligne, 2, kRouge, 10, 255, 1);  // radius 10, every 40
  for (int x : {40, 80, 120, 160, 200}) EXPECT_EQ(toile.at(x, 20), kBleu) << x;
  EXPECT_EQ(toile.at(0, 20), kBlanc);
  EXPECT_EQ(toile.at(60, 20), kBlanc);
  EXPECT_TRUE(toile.selection_d_origine());
}

TEST_F(PgdiEffets, DashStylesDrawNothingOnTooShortInput) {
  const T2DPOINT court[2] = {{0, 20}, {40, 20}};   // shorter than 4 * 12
  const T2DPOINT deux[2] = {{0, 20}, {200, 20}};
  const T2DPOINT trois[3] = {{0, 20}, {100, 20}, {200, 20}};
  Toile toile(220, 60);
  rozo_dash_line(toile.dc(), nullptr, court, 2, kRouge, 4, 255, 1);
  rozo_dash_line(nullptr, toile.g(), court, 2, kRouge, 4, 255, 1);
  paint_square(toile.dc(), deux, 2, kRouge, 10, 255);
  rozo_dash_square(toile.g(), deux, 2, kRouge, 10, 0, 255, 1);
  rozo_dash_double_demi_segment(toile.g(), deux, 2, kRouge, kBleu, 10, 0, 255, 1);
  rozo_dash_double_bubble_gommy(toile.g(), deux, 2, kRouge, kBleu, 10, 255, 1);
  rozo_dashdash_line(toile.dc(), nullptr, deux, 1, kRouge, 0, 255, 1);
  EXPECT_EQ(toile.encres(), 0);
  // Three points: only the first segment gets the square wave, to its right (below).
  paint_square(toile.dc(), trois, 3, kRouge, 10, 255);
  EXPECT_EQ(toile.at(50, 30), kRouge);
  EXPECT_EQ(toile.at(150, 30), kBlanc);
  EXPECT_EQ(toile.at(150, 10), kBlanc);
  // Width 0 in style 104 keeps every candidate: it still ends.
  rozo_dashdash_line(toile.dc(), nullptr, deux, 2, kRouge, 0, 255, 1);
  EXPECT_TRUE(toile.selection_d_origine());
}

TEST_F(PgdiEffets, PenMotifBandsFollowTheElements) {
  TRec_tansfert_Motif_plume m;
  m.Size_1 = 100;
  m.Size_3 = 50;
  m.Transparent_1 = m.Transparent_3 = 255;
  m.Color_Motifs_des_plumes[0] = kRouge;
  m.Color_Motifs_des_plumes[2] = kBleu;
  {  // GDI: every segment starts again with element 1
    const T2DPOINT p[3] = {{10, 20}, {130, 20}, {330, 20}};
    Toile toile(360, 40);
    EXPECT_TRUE(spline_paint_with_dash_style(toile.dc(), p, 3, 5, m));
    EXPECT_EQ(toile.at(60, 20), kRouge);
    EXPECT_EQ(toile.at(120, 20), kBleu);
    EXPECT_EQ(toile.at(145, 20), kRouge);  // 130 + 15: element 1 again
    EXPECT_EQ(toile.at(60, 27), kBlanc);   // half width 5 on each side
  }
  {  // GDI+: a band cut at a segment's end goes on into the next one
    const T2DPOINT p[3] = {{10, 20}, {130, 20}, {330, 20}};
    Toile toile(360, 40);
    EXPECT_TRUE(spline_rozo_with_dash_style(toile.g(), p, 3, 5, m, 1));
    EXPECT_TRUE(proche(toile.at(60, 20), kRouge, 2));
    EXPECT_TRUE(proche(toile.at(120, 20), kBleu, 2));
    EXPECT_TRUE(proche(toile.at(145, 20), kBleu, 2));   // 0-30 of the second segment
    EXPECT_TRUE(proche(toile.at(210, 20), kRouge, 2));  // 30-130
    EXPECT_TRUE(proche(toile.at(285, 20), kBleu, 2));   // 130-180
    EXPECT_TRUE(proche(toile.at(320, 20), kRouge, 2));  // 180-200
  }
  TRec_tansfert_Motif_plume vide;
  const T2DPOINT p[2] = {{0, 0}, {50, 0}};
  Toile toile(60, 20);
  EXPECT_FALSE(spline_paint_with_dash_style(toile.dc(), p, 2, 5, vide));
  EXPECT_FALSE(spline_rozo_with_dash_style(toile.g(), p, 2, 5, vide, 1));
  EXPECT_FALSE(spline_paint_with_dash_style(toile.dc(), p, 1, 5, m));
  EXPECT_EQ(toile.encres(), 0);
}

// ---- GDI decorative strokes of the path unit ------------------------------------------------------

TEST_F(PgdiEffets, SplineRunStartsAtTheOriginAndEndsOnTheLastPoint) {
  std::vector<T2DPOINT> out;
  const T2DPOINT memes[3] = {{7, 9}, {7, 9}, {7, 9}};
  aplatir_bspline(memes, 3, out);
  ASSERT_EQ(out.size(), 1u + 9 * 2 + 18);
  for (const T2DPOINT& p : out) EXPECT_TRUE(p.x == 7 && p.y == 9);
  const T2DPOINT ligne[3] = {{0, 0}, {90, 0}, {180, 0}};
  aplatir_bspline(ligne, 3, out);
  EXPECT_EQ(out.front().x, 0);
  EXPECT_EQ(out.back().x, 180);
  EXPECT_TRUE(std::is_sorted(out.begin(), out.end(), [](T2DPOINT a, T2DPOINT b) { return a.x < b.x; }));
}

TEST_F(PgdiEffets, ThornsSpringsAndHairs) {
  const T2DPOINT p[5] = {{10, 100}, {60, 100}, {110, 100}, {160, 100}, {210, 100}};
  {  // thorns on chords 1-3 and 3-5, 2a high, to the left (above)
    Toile toile(220, 200);
    dessin_en_epine(toile.dc(), 20, 5, p, nullptr, true);
    EXPECT_EQ(toile.at(60, 80), kBleu);
    EXPECT_EQ(toile.at(60, 120), kBlanc);
    Toile lozenges(220, 200);
    dessin_en_epine(lozenges.dc(), 20, 5, p, nullptr, false);
    EXPECT_EQ(lozenges.at(60, 120), kBleu);
    Toile rien(220, 200);
    dessin_en_epine(rien.dc(), 20, 2, p, nullptr, true);
    EXPECT_EQ(rien.encres(), 0);
  }
  {  // the caterpillar is closed and filled in the current fill colour; the spring is a line
    const tforme_color defaut(0, 0, 0, 0);
    Toile chenille(220, 200);
    dessin_ressort_sur_spline(chenille.dc(), 30, 2, p, true);
    EXPECT_EQ(chenille.at(35, 100), defaut.avec_remplissage ? defaut.brush1.lbColor : kBlanc);
    EXPECT_TRUE(chenille.selection_d_origine());
    Toile ressort(220, 200);
    dessin_ressort_sur_spline(ressort.dc(), 30, 2, p, false);
    EXPECT_GT(ressort.encres(), 0);
  }
  {  // cat hair over four points: along the middle segment only
    const T2DPOINT q[4] = {{10, 250}, {50, 250}, {150, 250}, {190, 250}};
    Toile toile(200, 500);
    dessin_de_poil_de_chat(toile.dc(), 10, 4, q, nullptr);
    EXPECT_GT(toile.encres(50, 0, 151, 500), 0);
    EXPECT_EQ(toile.encres(0, 0, 49, 500), 0);
    EXPECT_EQ(toile.encres(152, 0, 200, 500), 0);
  }
}

// ---- border outline -------------------------------------------------------------------------------

TEST_F(PgdiEffets, OutlineBandLiesLeftOfTheSegments) {
  auto st = style_simple();
  st->rec_outline.activer = -1;
  st->rec_outline.border_outline_with_hls_color = 0;  // on by default
  {
    auto t = tableau({{20, 100}, {180, 100}}, 0);
    Toile toile(200, 200);
    t->affiche_paint_border_outline(toile.dc(), st.get(), 30);
    EXPECT_EQ(toile.at(100, 85), kRouge);
    EXPECT_EQ(toile.at(100, 115), kBlanc);
    EXPECT_TRUE(toile.selection_d_origine());
  }
  {  // two half waves: the band goes through zero and changes side
    std::vector<T2DPOINT> pts;
    for (int i = 0; i <= 40; ++i) pts.push_back(T2DPOINT{20 + 8 * i, 100});
    auto t = tableau(pts, 0);
    st->rec_outline.border_outline_sinusoidale = 2;
    Toile toile(360, 200);
    t->affiche_paint_border_outline(toile.dc(), st.get(), 30);
    EXPECT_EQ(toile.at(30, 90), kRouge);    // start: above
    EXPECT_EQ(toile.at(180, 110), kRouge);  // middle: below
    EXPECT_EQ(toile.at(180, 90), kBlanc);
    EXPECT_EQ(toile.at(330, 90), kRouge);   // end: above again
    st->rec_outline.border_outline_sinusoidale = 0;
  }
  {  // joining triangles fill the outer gap of a right turn
    auto t = tableau({{40, 40}, {160, 40}, {160, 160}}, 0);
    Toile sans(200, 200);
    t->affiche_paint_border_outline(sans.dc(), st.get(), 30);
    EXPECT_EQ(sans.at(150, 30), kRouge);
    EXPECT_EQ(sans.at(175, 50), kRouge);
    EXPECT_EQ(sans.at(170, 30), kBlanc);
    st->rec_outline.outline_border_relier = -1;
    Toile avec(200, 200);
    t->affiche_paint_border_outline(avec.dc(), st.get(), 30);
    EXPECT_EQ(avec.at(170, 30), kRouge);
    // Direction hues: a band drawn downward (-90 degrees) takes hue 270.
    st->rec_outline.border_outline_with_hls_color = -1;
    Toile teinte(200, 200);
    t->affiche_paint_border_outline(teinte.dc(), st.get(), 30);
    EXPECT_EQ(teinte.at(100, 30), kRouge);
    EXPECT_EQ(teinte.at(175, 100), RGB(128, 0, 255));
  }
}

// ---- reliefs, projection, rays --------------------------------------------------------------------

TEST_F(PgdiEffets, SimpleDepthWinsAndColoursByLightness) {
  auto t = tableau({{40, 100}, {160, 100}, {160, 160}}, 0);
  Trec_Relief r;
  r.angle = 90;
  r.longeur = 40;
  r.color = RGB(0, 0, 200);
  r.relief_simple_profondeur = -1;
  Toile seule(200, 200);
  t->affiche_poly_relief(seule.dc(), r, nullptr);
  r.relief_Roue_de_paon = -1;
  Toile deux(200, 200);
  t->affiche_poly_relief(deux.dc(), r, nullptr);
  EXPECT_GT(seule.encres(), 0);
  for (int y = 0; y < 200; y += 3)
    for (int x = 0; x < 200; x += 3) ASSERT_EQ(seule.at(x, y), deux.at(x, y)) << x << "," << y;
  // GDI+ over two points: one face, past the white blend at lightness 1/2.
  const T2DPOINT p[2] = {{40, 100}, {160, 100}};
  Toile gp(200, 200);
  Pour_toi_ligne_relief_gdi_plus(gp.g(), p, 2, 255, nullptr, false, r, 1);
  EXPECT_TRUE(proche(gp.at(100, 80), kBleu, 3));
  EXPECT_EQ(gp.at(100, 50), kBlanc);
}

TEST_F(PgdiEffets, FadeAndFlowerRules) {
  const T2DPOINT p[2] = {{40, 100}, {160, 100}};
  Trec_Relief r;
  r.angle = 90;
  r.longeur = 20;
  r.color = kRouge;
  {  // a symmetric fade goes both ways, a plain one only toward the angle
    Toile plain(200, 200);
    call_relief_special_fondu_gdi_plus(plain.g(), p, 2, 255, nullptr, false, r, false, false, 1);
    EXPECT_GT(plain.encres(0, 80, 200, 99), 0);
    EXPECT_EQ(plain.encres(0, 103, 200, 200), 0);
    Toile sym(200, 200);
    call_relief_special_fondu_gdi_plus(sym.g(), p, 2, 255, nullptr, false, r, true, false, 1);
    EXPECT_GT(sym.encres(0, 103, 200, 125), 0);
  }
  {  // a flower's rings are at least 40 wide: a 25-long outline gets none
    const T2DPOINT court[2] = {{40, 100}, {65, 100}};
    r.longeur = 80;
    Toile toile(200, 200);
    call_relief_special_flower(toile.dc(), nullptr, court, 2, nullptr, false, r, false, false, false, 0);
    EXPECT_EQ(toile.encres(), 0);
    call_relief_special_flower(toile.dc(), nullptr, p, 2, nullptr, false, r, false, false, false, 0);
    EXPECT_GT(toile.encres(), 0);
    EXPECT_TRUE(toile.selection_d_origine());
  }
}

TEST_F(PgdiEffets, RayReliefLengthsSinusoidalRandomAndSymmetric) {
  // One segment at y = 100, relief length 20 upward: e = 20, h = 10.
  auto t = tableau({{40, 100}, {160, 100}}, 0);
  Trec_Relief r;
  r.angle = 90;
  r.longeur = 20;
  r.color = kRouge;
  r.Check_transition_du_chemin = -1;
  r.relief_ondulatoire = -1;
  {  // sinusoidal with no loop: the ray is 2e long
    r.relief_Ray_sinusoidal = -1;
    r.edit_nombre_boucle = 0;
    Toile toile(200, 200);
    t->affi_gdi_plus_poly_relief(toile.dc(), toile.g(), 255, r, nullptr, 1);
    EXPECT_GT(toile.encres(0, 61, 200, 64), 0);
    EXPECT_EQ(toile.encres(0, 0, 200, 57), 0);
    EXPECT_EQ(toile.encres(0, 104, 200, 200), 0);
  }
  // Random: from h to e - 1, never 2e. The far end of a ray fades to white
  // (lightness k / L), so the ink looked for lies in its first steps.
  r.relief_Ray_sinusoidal = 0;
  for (int essai = 0; essai < 5; ++essai) {
    Toile toile(200, 200);
    t->affi_gdi_plus_poly_relief(toile.dc(), toile.g(), 255, r, nullptr, 1);
    EXPECT_GT(toile.encres(0, 93, 200, 98), 0);
    EXPECT_EQ(toile.encres(0, 0, 200, 78), 0);
  }
  {  // symmetric: the same rays on the other side too
    r.relief_symetrique = -1;
    Toile toile(200, 200);
    t->affi_gdi_plus_poly_relief(toile.dc(), toile.g(), 255, r, nullptr, 1);
    EXPECT_GT(toile.encres(0, 103, 200, 108), 0);
    EXPECT_EQ(toile.encres(0, 122, 200, 200), 0);
  }
}

TEST_F(PgdiEffets, OrdinaryReliefPaintsItsFacetsInEveryForm) {
  auto t = tableau({{40, 60}, {140, 60}, {140, 140}, {40, 140}, {40, 60}}, 1);
  Trec_Relief r;
  r.angle = 45;
  r.longeur = 30;
  r.lumiere = 100;
  r.minimum = 20;
  r.color = RGB(40, 120, 200);
  Toile gdi(200, 200), meta(200, 200), gp(200, 200);
  t->affiche_poly_relief(gdi.dc(), r, nullptr);
  t->affiche_poly_meta_relief(meta.dc(), meta.dc(), r);
  t->affi_gdi_plus_poly_relief(gp.dc(), gp.g(), 255, r, nullptr, 1);
  // The facets go up and right of the square, toward the relief angle.
  for (Toile* toile : {&gdi, &meta, &gp}) {
    EXPECT_GT(toile->encres(140, 30, 175, 140), 0);
    EXPECT_EQ(toile->encres(0, 150, 200, 200), 0);
  }
  // The metafile form leaves the cache's pen and brush selected: the
  // recording owns them until it ends.
  EXPECT_TRUE(gdi.selection_d_origine());
}

TEST_F(PgdiEffets, GdiPlusLightAndBorderDivideByTheScale) {
  rendu_complet = true;
  auto t = tableau({{300, 300}, {1500, 300}, {1500, 1500}, {300, 1500}, {300, 300}}, 1);
  auto st = style_simple();
  st->epaisseur = 60;  // 4 pixels at 15 twips a pixel
  st->rec_lumiere = TRec_lumiere{};
  st->rec_lumiere.activer = -1;
  st->rec_lumiere.binaire = -1;
  st->rec_lumiere.angle = 45;  // GDI+ takes the angle as it is
  {
    Toile toile(120, 120);
    t->rozo_lumiere(toile.g(), st.get(), 15);
    EXPECT_EQ(toile.at(60, 20), kBlanc);        // top: towards the light
    EXPECT_NE(toile.at(100, 60), kBlanc);       // right side drawn downward: in shadow
    EXPECT_NE(toile.at(60, 100), kBlanc);       // bottom drawn leftward: in shadow
    EXPECT_EQ(toile.encres(0, 0, 120, 15), 0);  // 4 pixels wide only
  }
  {  // border of two strokes: 8 then 4 pixels, blue blending to red
    st->avec_bordure = true;
    st->bordure = 120;
    st->etape = 2;
    st->border_color = kBleu;
    Toile toile(120, 120);
    t->dessin_bordure_avec_rozo(toile.g(), st.get(), 15);
    EXPECT_TRUE(proche(toile.at(60, 20), kRouge, 2));
    EXPECT_TRUE(proche(toile.at(60, 17), RGB(128, 0, 128), 2));
    EXPECT_EQ(toile.at(60, 60), kBlanc);
  }
}

TEST_F(PgdiEffets, GdiReliefsWriteTheirFiguresToAPostScriptStream) {
  const T2DPOINT p[3] = {{0, 0}, {1000, 0}, {1000, 1000}};
  Trec_Relief r;
  r.angle = 90;
  r.longeur = 200;
  r.color = kRouge;
  const std::string chemin = root() + "/relief.eps";
  {
    TPostScript ps(chemin);
    ASSERT_TRUE(ps.ok);
    Pour_toi_ligne_relief(nullptr, &ps, p, 3, nullptr, false, r);
    call_relief_special_flower(nullptr, &ps, p, 3, nullptr, false, r, true, false, false, 0);
  }
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream texte;
  texte << f.rdbuf();
  const std::string t = texte.str();
  auto compte = [&](const std::string& mot) {
    int n = 0;
    for (std::size_t i = t.find(mot); i != std::string::npos; i = t.find(mot, i + 1)) ++n;
    return n;
  };
  // Two faces of simple depth, then the flower: p = 1000 gives g = 0, one
  // ring on each of the two segments.
  EXPECT_EQ(compte("GS NP"), 4);
  EXPECT_EQ(compte(" CP "), 4);
  EXPECT_EQ(compte("GR "), compte("GS "));
}

TEST_F(PgdiEffets, ProjectionMakesOneShapePerSegment) {
  auto t = tableau({{40, 40}, {140, 40}, {140, 140}, {40, 140}}, 0);
  auto st = style_simple();
  st->rec_point_de_fuite.activer = -1;
  st->rec_point_de_fuite.vers_point_de_fuite = 0;
  st->rec_point_de_fuite.distance_du_centre_au_point_de_fuite = 200;
  st->rec_point_de_fuite.methode_arc_en_ciel = -1;
  st->rec_point_de_fuite.bool_close_fermeture_polygone = true;
  metalist formes;
  t->affi_gdi_plus_poly_projection_vers_un_point_de_fuite(nullptr, st.get(), 1, &formes);
  ASSERT_EQ(formes.count(), 3);
  auto* f = dynamic_cast<Tforme_dessin*>(formes.at(0));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->x, 40);
  EXPECT_EQ(f->y, 40);
  ASSERT_EQ(f->elements->count(), 4);  // origin, two lines, the closing node
  EXPECT_NE(dynamic_cast<polyNode*>(f->elements->at(3)), nullptr);
  Toile toile(400, 200);
  t->affi_gdi_plus_poly_projection_vers_un_point_de_fuite(toile.g(), st.get(), 1, nullptr);
  EXPECT_GT(toile.encres(250, 70, 295, 110), 0);  // the triangles reach the vanishing point (290, 90)
}

// The vanishing point starts from the middle of the points' plain box: a
// flat array (one coordinate shared by all its points) keeps its middle on
// its own line, also below 0 where a box given a thickness of 1 would have
// its middle truncated one twip off.
TEST_F(PgdiEffets, ProjectionStartsFromTheMiddleOfThePlainBox) {
  struct Case {
    std::vector<T2DPOINT> points;
    TPoint apex;  // the vanishing point at distance 0
  } cases[] = {{{{-100, -5}, {100, -5}}, {0, -5}}, {{{-5, -100}, {-5, 100}}, {-5, 0}}};
  for (const auto& c : cases) {
    auto t = tableau(c.points, 0);
    auto st = style_simple();
    st->rec_point_de_fuite.activer = -1;
    st->rec_point_de_fuite.distance_du_centre_au_point_de_fuite = 0;
    st->rec_point_de_fuite.methode_arc_en_ciel = -1;
    metalist formes;
    t->affi_gdi_plus_poly_projection_vers_un_point_de_fuite(nullptr, st.get(), 1, &formes);
    ASSERT_EQ(formes.count(), 1);
    auto* f = dynamic_cast<Tforme_dessin*>(formes.at(0));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->elements->count(), 3);  // origin, the segment's end, the apex
    auto* apex = dynamic_cast<TSingle_point*>(f->elements->at(2));
    ASSERT_NE(apex, nullptr);
    EXPECT_EQ(apex->x + f->x, c.apex.x);
    EXPECT_EQ(apex->y + f->y, c.apex.y);
  }
}

TEST_F(PgdiEffets, RaysRepeatTheOutlineAlongTheirDirection) {
  auto t = tableau({{20, 150}, {120, 150}}, 0);
  auto st = style_simple();
  TRec_Rayon rays;
  rays.rayon_direction = 90;
  rays.rayon_longeur = 100;
  rays.rayon_nombre_d_element = 0;
  Toile rien(200, 200);
  t->affi_gdi_plus_poly_rayon(rien.dc(), rien.g(), 255, st.get(), rays, nullptr, 1);
  t->affi_gdi_plus_poly_rayon_by_dot(rien.dc(), rien.g(), 255, st.get(), rays, nullptr, 1);
  EXPECT_EQ(rien.encres(), 0);
  rays.rayon_nombre_d_element = 4;  // copies 25, 50, 75, 100 above, fading
  Toile toile(200, 200);
  t->affi_gdi_plus_poly_rayon(toile.dc(), toile.g(), 255, st.get(), rays, nullptr, 1);
  EXPECT_GT(toile.encres(0, 115, 200, 135), 0);
  EXPECT_EQ(toile.encres(0, 140, 200, 200), 0);
}

// ---- golden scenes ------------------------------------------------------------------------------

TEST_F(PgdiEffets, GoldenGdi) {
  Toile toile(320, 240);
  auto st = style_simple();
  st->rec_outline.activer = -1;
  st->rec_outline.border_outline_repartition_hls = -1;
  st->rec_outline.outline_border_relier = -1;
  tableau({{20, 100}, {60, 40}, {100, 100}, {140, 40}}, 0)->affiche_paint_border_outline(toile.dc(), st.get(), 20);
  Trec_Relief r;
  r.angle = 45;
  r.longeur = 40;
  r.lumiere = 100;
  r.minimum = 20;
  r.color = RGB(40, 120, 200);
  tableau({{180, 40}, {280, 40}, {280, 100}, {180, 100}, {180, 40}}, 1)->affiche_poly_relief(toile.dc(), r, nullptr);
  r.relief_Roue_de_paon = -1;
  r.relief_Roue_de_paon_relier = -1;
  r.relief_Roue_de_paon_bordure = -1;
  r.longeur = 40;
  tableau({{20, 220}, {60, 200}, {100, 220}, {140, 200}, {180, 220}}, 0)->affiche_poly_relief(toile.dc(), r, nullptr);
  test_support::expect_golden(toile.surface(), "model/pgdi_effets_gdi");
}

TEST_F(PgdiEffets, GoldenGdiPlus) {
  Toile toile(320, 240, true);
  auto st = style_simple();
  st->epaisseur = 30;
  st->rec_outline.activer = -1;
  st->rec_outline.border_outline_with_hls_color = -1;
  tableau({{300, 1500}, {900, 600}, {1500, 1500}, {2100, 600}}, 0)
      ->affiche_rozo_border_outline(toile.g(), st.get(), 15, 300);
  Trec_Relief r;
  r.angle = 30;
  r.longeur = 450;
  r.color = RGB(200, 60, 20);
  r.Check_transition_du_chemin = -1;
  r.relief_symetrique = -1;
  tableau({{2700, 600}, {4200, 600}, {4200, 1500}}, 0)->affi_gdi_plus_poly_relief(toile.dc(), toile.g(), 255, r, nullptr, 15);
  st->rec_point_de_fuite.activer = -1;
  st->rec_point_de_fuite.vers_point_de_fuite = 90;
  st->rec_point_de_fuite.distance_du_centre_au_point_de_fuite = 900;
  st->rec_point_de_fuite.methode_arc_en_ciel = 0;  // on by default
  st->rec_point_de_fuite.methode_gradians_gris = -1;
  st->rec_point_de_fuite.bool_close_fermeture_polygone = true;
  st->couleur_pinceau = RGB(0, 160, 80);
  tableau({{600, 3300}, {1500, 2700}, {2400, 3300}, {3300, 2700}, {4200, 3300}}, 0)
      ->affi_gdi_plus_poly_projection_vers_un_point_de_fuite(toile.g(), st.get(), 15, nullptr);
  test_support::expect_golden(toile.surface(), "model/pgdi_effets_gdiplus", test_support::antialiased(24, 2, 320, 240));
}

}  // namespace
