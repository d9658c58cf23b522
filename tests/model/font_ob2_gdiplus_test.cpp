// The selection overlays of a path: which nodes the GDI+ markers show on
// long paths, how GDI and GDI+ number a closed contour, and the hover
// colour of the marker under the mouse.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/font_ob2.h"
#include "model/font_ob2_contour.h"
#include "model/font_ob2_texture.h"  // Texture_convertie_dans_le_cache
#include "model/tforme_dessin.h"
#include "platform/system/paths.h"  // to_linux_path
#include "platform/codecs/jpeg.h"
#include "platform/vcl/graphics.h"
#include "support/temp_folder.h"
#include "platform/base/surface.h"
#include "foundation/trec_pref.h"
#include "support/canvas.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

// A line node that records the markers asked of it.
struct Noeud_temoin : ligneNode {
  Noeud_temoin(std::int32_t x_, std::int32_t y_, std::vector<std::int32_t>* journal_, std::int32_t index_)
      : ligneNode(x_, y_), journal(journal_), index(index_) {}
  std::vector<std::int32_t>* journal;
  std::int32_t index;
  void rozo(Gdiplus::Graphics*, std::int32_t, std::int32_t, double, bool, COLORREF, std::int32_t, TDFilet) override {
    journal->push_back(index);
  }
  node* Clone() override { return new Noeud_temoin(x, y, journal, index); }
};

class Marqueurs : public ::testing::Test {
 protected:
  void SetUp() override { sauve_ = trec_pref; }
  void TearDown() override { trec_pref = sauve_; }
  decltype(trec_pref) sauve_;
};

// The nodes of a path of `n` nodes at distinct positions that get a marker.
std::vector<std::int32_t> marques(std::int32_t n) {
  std::vector<std::int32_t> journal;
  elementlist path;
  for (std::int32_t i = 0; i < n; ++i) path.insert(new Noeud_temoin(10 * i, i % 7, &journal, i));
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
  test_support::Toile toile(20, 20, o);
  path.rozo_selection(nullptr, toile.g(), 0, 0, 100, 1.0f, false);
  return journal;
}

std::vector<std::int32_t> multiples(std::int32_t n, std::initializer_list<std::int32_t> pas) {
  std::vector<std::int32_t> out;
  for (std::int32_t i = n - 1; i >= 0; --i)
    for (std::int32_t p : pas)
      if (i % p == 0) {
        out.push_back(i);
        break;
      }
  return out;
}

TEST_F(Marqueurs, LongPathsShowFewerGdiPlusMarkers) {
  trec_pref.Afficher_les_point_de_controle = -1;
  trec_pref.Quelque_soit_le_nombre_d_elements_in_this_suite = 0;
  struct Cas {
    std::int32_t noeuds;
    std::vector<std::int32_t> attendus;
  };
  const Cas cas[] = {
      {67, multiples(67, {1})},
      {68, multiples(68, {4, 10})},
      {121, multiples(121, {10})},
      {281, multiples(281, {20})},
  };
  for (const Cas& c : cas) EXPECT_EQ(marques(c.noeuds), c.attendus) << c.noeuds << " nodes";
  trec_pref.Quelque_soit_le_nombre_d_elements_in_this_suite = -1;
  EXPECT_EQ(marques(281), multiples(281, {1}));
  trec_pref.Afficher_les_point_de_controle = 0;
  EXPECT_TRUE(marques(10).empty());
}

TEST(Chevrons, ThinnedEverySixteenthBeyond120) {
  EXPECT_TRUE(chevron_montre(5, 66));
  EXPECT_TRUE(chevron_montre(8, 119) && !chevron_montre(6, 119));
  EXPECT_TRUE(chevron_montre(32, 120) && !chevron_montre(8, 120));
}

// A closed contour whose last node repeats its start: P0 P1 P2 P3 P0.
TEST(Numeros, ClosedContourIsNumberedDifferentlyByGdiAndGdiPlus) {
  elementlist path;
  path.add_point_zero();
  path.add_ligne(100, 0);
  path.add_ligne(100, 100);
  path.add_ligne(0, 100);
  path.add_ligne(0, 0);
  auto texte = [](const std::vector<Numero_de_noeud>& v) {
    std::string s;
    for (const auto& e : v)
      s += std::to_string(e.numero) + "@" + std::to_string(e.position.x) + "," + std::to_string(e.position.y) + " ";
    return s;
  };
  EXPECT_EQ(texte(numeros_gdiplus(path, 10, 20)), "1@10,20 2@110,20 3@110,120 4@10,120 ");
  EXPECT_EQ(texte(numeros_gdi(path, 10, 20)), "1@110,20 2@110,120 3@10,120 4@10,20 ");
  // An open path without coincident nodes: 1 to n from the first node in both.
  elementlist ouvert;
  ouvert.add_point_zero();
  ouvert.add_ligne(50, 0);
  ouvert.add_ligne(50, 50);
  EXPECT_EQ(texte(numeros_gdi(ouvert, 0, 0)), "1@0,0 2@50,0 3@50,50 ");
  EXPECT_EQ(texte(numeros_gdiplus(ouvert, 0, 0)), texte(numeros_gdi(ouvert, 0, 0)));
}

}  // namespace

// A stroke whose shape names a texture picture is drawn with the picture; a
// texture missing even as a JPEG draws no stroke; a JPEG beside the name is
// drawn through its conversion in the user's cache folder, and the name the
// drawing gives is never written.
TEST(Texture, StrokeDrawnWithThePictureOrNotAtAll) {
  const std::string dossier = test_support::make_temp_folder("texture-trait");
  auto image = [&](const std::string& nom, COLORREF c, bool jpeg) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) b.Canvas()->SetPixels(x, y, TColor(c));
    if (!jpeg) {
      b.SaveToFile(dossier + "/" + nom);
      return;
    }
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(dossier + "/" + nom);
  };
  image("vert.bmp", RGB(0, 200, 0), false);
  image("rouge.jpg", RGB(220, 0, 0), true);
  elementlist path;
  path.insert(new pointNode(0, 0));
  path.insert(new ligneNode(100, 0));
  Tforme_dessin forme(0, 0);
  forme.epaisseur = forme.epaisseur_went = 10;
  forme.style_line = 0;
  forme.transparence_ligne = 255;
  forme.Normal_extra_style_ligne = TDLN_Normal;
  forme.avec_deuxieme_passage = false;
  forme.couleur_pinceau = RGB(0, 0, 255);
  auto trace = [&](const std::string& texture) {
    forme.texture = texture;
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::net;
    test_support::Toile toile(120, 40, o);
    path.rozo_les_lignes(toile.g(), 10, 20, forme, 1.0f, false, 0, false);
    return toile.at(50, 20);
  };
  EXPECT_EQ(trace(""), RGB(0, 0, 255));
  EXPECT_EQ(trace(dossier + "/vert.bmp"), RGB(0, 200, 0));
  EXPECT_EQ(trace(dossier + "/absente.bmp"), RGB(255, 255, 255));
  const COLORREF rouge = trace(dossier + "/rouge.bmp");
  EXPECT_GT(GetRValue(rouge), 180);
  EXPECT_LT(GetGValue(rouge), 40);
  EXPECT_FALSE(std::filesystem::exists(dossier + "/rouge.bmp"));
  const std::string conversion = Texture_convertie_dans_le_cache(dossier + "/rouge.jpg");
  ASSERT_FALSE(conversion.empty());
  EXPECT_NE(conversion.find("\\AppData\\Local\\ZoridRozo\\textures\\rouge_"), std::string::npos) << conversion;
  EXPECT_TRUE(std::filesystem::exists(platform::to_linux_path(conversion)));
  // Drawn again, the cached conversion serves.
  EXPECT_EQ(trace(dossier + "/rouge.bmp"), rouge);
  // The texture pen takes the round caps of the end style but keeps its
  // mitred join: at the bottom of a V 20 wide the corner reaches past the
  // 10 a round join would.
  elementlist v;
  v.insert(new pointNode(0, 0));
  v.insert(new ligneNode(50, 60));
  v.insert(new ligneNode(100, 0));
  forme.epaisseur = forme.epaisseur_went = 20;
  forme.pen_terminated_style = 1;  // round
  forme.texture = dossier + "/vert.bmp";
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::net;
  test_support::Toile toile(120, 100, o);
  v.rozo_les_lignes(toile.g(), 10, 10, forme, 1.0f, false, 0, false);
  EXPECT_EQ(toile.at(60, 83), RGB(0, 200, 0));
  EXPECT_EQ(toile.at(60, 90), RGB(255, 255, 255));
  // A line style that is no GDI+ dash style (6, and the program's own 101
  // to 107) leaves the texture pen solid, where it used to be taken for
  // dash-dot-dot: no gap along the stroke.
  forme.epaisseur = forme.epaisseur_went = 10;
  forme.pen_terminated_style = 0;
  for (const std::int32_t style : {6, 103}) {
    SCOPED_TRACE(style);
    forme.style_line = style;
    test_support::Toile plein(120, 40, o);
    path.rozo_les_lignes(plein.g(), 10, 20, forme, 1.0f, false, 0, false);
    for (int x = 15; x <= 105; ++x) ASSERT_EQ(plein.at(x, 20), RGB(0, 200, 0)) << x;
  }
  forme.style_line = 0;
}

// Far from the origin at a zoom whose twips per pixel are not a whole number
// (37.5 at 40 %, 45.45 at 33 %), each node of the stroke lands on the nearest
// pixel of its twips over the scale, where the selection frame is drawn: a
// vertical line of a path scrolled into view shows in its own column, not
// some pixels nearer the origin.
TEST(Trait, NodesOnTheirPixelAtAFractionalScaleFarFromTheOrigin) {
  struct Cas {
    float echelle;
    std::int32_t dx;        // the shape's x, twips
    float origine;          // the view's scroll, pixels
    std::int32_t colonne;   // where the line must show
  };
  const Cas cas[] = {
      {37.5f, 39713, 1040.0f, 19},            // 1059.01 px
      {float(1440.0 / 96 / 0.33), 60000, 1300.0f, 20},  // 1320.0 px
      {37.5f, -39713, -1080.0f, 21},          // -1059.01 px
  };
  for (const Cas& c : cas) {
    elementlist path;
    path.insert(new pointNode(0, 0));
    path.insert(new ligneNode(0, 1500));
    Tforme_dessin forme(0, 0);
    forme.epaisseur = forme.epaisseur_went = 1;
    forme.style_line = 0;
    forme.transparence_ligne = 255;
    forme.Normal_extra_style_ligne = TDLN_Normal;
    forme.avec_deuxieme_passage = false;
    forme.couleur_pinceau = RGB(0, 0, 255);
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::net;
    test_support::Toile toile(40, 40, o);
    toile.g()->TranslateTransform(-c.origine, 0.0f);
    path.rozo_les_lignes(toile.g(), c.dx, 0, forme, c.echelle, false, 0, false);
    const RECT b = toile.boite();
    ASSERT_LE(b.left, b.right) << "nothing drawn at " << c.echelle << " " << c.dx;
    EXPECT_NEAR(b.left, c.colonne, 1) << c.echelle << " " << c.dx;
    EXPECT_NEAR(b.right, c.colonne, 1) << c.echelle << " " << c.dx;
  }
}

// Two nodes at one place have the program's direction, straight up: the
// "prolongement" pencil strokes along that direction, so its stroke through
// the point stands upright instead of lying flat.
TEST(Crayon, StrokeOfTwoNodesAtOnePlaceStandsUpright) {
  elementlist path;
  path.insert(new pointNode(0, 0));
  path.insert(new ligneNode(0, 0));
  Tforme_dessin forme(0, 0);
  forme.Normal_extra_style_ligne = TDLN_prolongement;
  forme.epaisseur = forme.epaisseur_went = 8;
  forme.brush1.lbColor = RGB(0, 0, 255);
  forme.transparent = 255;
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::net;
  test_support::Toile toile(40, 40, o);
  path.rozo_les_lignes(toile.g(), 20, 20, forme, 1.0f, false, 0, false);
  const RECT b = toile.boite();
  ASSERT_LE(b.left, b.right) << "nothing drawn";
  EXPECT_NEAR(b.left, 20, 1);
  EXPECT_NEAR(b.right, 20, 1);
  EXPECT_NEAR(b.top, 12, 1);
  EXPECT_NEAR(b.bottom, 28, 1);
}

// The plain outline: a polygon closed back to its first node in the shape's
// pen from three nodes on; below that the single blue line laid across the
// origin; nothing for a lone node. Coordinates are twips taken as they are.
TEST(PlainOutline, PolygonFromThreeNodesElseOneBlueLine) {
  Tforme_dessin forme(0, 0);
  forme.couleur_pinceau = RGB(255, 0, 0);
  forme.transparence_ligne = 255;
  forme.epaisseur = 1;
  struct Cas {
    std::vector<TPoint> noeuds;
    COLORREF encre;
    RECT boite;  // of the inked pixels
  } cas[] = {
      {{{0, 0}, {20, 0}, {20, 10}}, RGB(255, 0, 0), {5, 5, 25, 15}},
      {{{0, 0}, {20, 10}}, RGB(0, 0, 255), {5, 5, 25, 15}},
      {{{0, 0}}, RGB(0, 0, 0), {}},
  };
  for (const Cas& c : cas) {
    elementlist path;
    for (const TPoint& p : c.noeuds) path.insert(new ligneNode(p.x, p.y));
    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::net;
    test_support::Toile toile(40, 40, o);
    Paint_graphic(path, toile.g(), 5, 5, forme);
    if (c.noeuds.size() < 2) {
      EXPECT_EQ(toile.encres(), 0);
      continue;
    }
    EXPECT_GT(toile.compte(c.encre), 15) << c.noeuds.size();
    EXPECT_EQ(toile.encres(), toile.compte(c.encre)) << c.noeuds.size();
    const RECT b = toile.boite();
    EXPECT_NEAR(b.left, c.boite.left, 1);
    EXPECT_NEAR(b.top, c.boite.top, 1);
    EXPECT_NEAR(b.right, c.boite.right, 1);
    EXPECT_NEAR(b.bottom, c.boite.bottom, 1);
  }
  // The closing side runs back to the first node: the hypotenuse's middle.
  elementlist triangle;
  for (const TPoint& p : {TPoint{0, 0}, TPoint{20, 0}, TPoint{20, 10}}) triangle.insert(new ligneNode(p.x, p.y));
  test_support::ToileOptions o;
  o.gdiplus = test_support::ToileOptions::GdiPlus::net;
  test_support::Toile toile(40, 40, o);
  Paint_graphic(triangle, toile.g(), 5, 5, forme);
  EXPECT_GT(toile.encres(13, 8, 18, 13), 0);
}
