// The line-end pictures: their point counts and contours, the shapes that
// matter (the notch of the arrow, the female connector's arc, the split
// double arrow), size 0, and the SVG dash texts of the line styles.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "model/aplatissement.h"
#include "model/font_ob2_bouts.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/path_export_services.h"

namespace {

// The anchor is off the origin and its x and y differ, so neither a forgotten offset nor swapped
// axes can go unseen.
const TPoint P{1000, 2000};

struct Cas {
  const char* nom;
  // Nothing is returned: the picture is left in the global poly_courant, which the next call
  // replaces.
  std::function<void(std::int32_t size)> generer;
  // The expected number of points, and of contour lengths recorded in tabw.
  std::int32_t npt, nw;
};

// The counts depend on the shape and its flags, not on the size. A point that closes an outline is
// counted: the notched arrow has four distinct points and repeats the first, which makes 5.
const Cas kCas[] = {
    {"barre", [](std::int32_t a) { genere_dessin_barre_incliner(P, a, 0.3); }, 2, 0},
    {"orthogonal", [](std::int32_t a) { genere_dessin_orthogonal(P, a, 0.3); }, 2, 0},
    {"cercle ouvert", [](std::int32_t a) { genere_dessin_cercle(P, a, false); }, 37, 0},
    {"cercle ferme", [](std::int32_t a) { genere_dessin_cercle(P, a, true); }, 37, 1},
    {"triangle", [](std::int32_t a) { genere_dessin_triangle(P, a, 0.3); }, 4, 0},
    {"losange", [](std::int32_t a) { genere_dessin_losange(P, a, 0.3); }, 5, 0},
    {"carre", [](std::int32_t a) { genere_dessin_carre(P, a, 0.3); }, 5, 0},
    {"male", [](std::int32_t a) { genere_dessin_male(P, a, 0.3, true); }, 5, 0},
    {"femelle", [](std::int32_t a) { genere_dessin_femelle(P, a, 0.3, false); }, 21, 0},
    {"rateau", [](std::int32_t a) { genere_dessin_rateau(P, a, 0.3, false); }, 19, 0},
    {"plume", [](std::int32_t a) { genere_dessin_plume(P, a, 0.3, 0.4, false, false); }, 5, 0},
    {"plume fermee", [](std::int32_t a) { genere_dessin_plume(P, a, 0.3, 0.4, true, true); }, 6, 0},
    {"plume fermee vide", [](std::int32_t a) { genere_dessin_plume(P, a, 0.3, 0.4, true, false); }, 7, 0},
    {"fleche ouverte", [](std::int32_t a) { genere_dessin_fleche(P, a, 0.3, 0.4, false, true, true); }, 3, 0},
    {"fleche encochee", [](std::int32_t a) { genere_dessin_fleche(P, a, 0.3, 0.4, true, true, true); }, 5, 0},
    {"fleche fermee vide", [](std::int32_t a) { genere_dessin_fleche(P, a, 0.3, 0.4, true, false, true); }, 4, 0},
    {"fleche fermee", [](std::int32_t a) { genere_dessin_fleche(P, a, 0.3, 0.4, true, true, false); }, 3, 0},
};

TEST(BoutsDeLigne, CountsAndSizeZeroOnTheAnchor) {
  for (const Cas& c : kCas) {
    c.generer(300);
    EXPECT_EQ(poly_courant->Npt, c.npt) << c.nom;
    EXPECT_EQ(poly_courant->nw, c.nw) << c.nom;
    c.generer(0);
    // Size 0 must keep the full number of points, all lying on the anchor, rather than give an
    // empty picture.
    ASSERT_EQ(poly_courant->Npt, c.npt) << c.nom;
    for (std::int32_t i = 0; i < poly_courant->Npt; ++i) {
      EXPECT_EQ(poly_courant->tab[i].x, P.x) << c.nom << " " << i;
      EXPECT_EQ(poly_courant->tab[i].y, P.y) << c.nom << " " << i;
    }
  }
}

TEST(BoutsDeLigne, NotchedArrowPointsItsNotchTowardTheTip) {
  // theta 0: the barbs at (P.x + 400 cos 0.5, P.y -/+ 400 sin 0.5).
  genere_dessin_fleche(P, 400, 0, 0.5, true, true, true);
  // The points run barb, tip, other barb, notch, then the first barb again. The pointer leads into
  // the shared picture, so it is to be read before another shape is generated.
  const T2DPOINT* t = poly_courant->tab;
  EXPECT_EQ(t[1].x, P.x);
  EXPECT_EQ(t[1].y, P.y);
  EXPECT_EQ(t[0].x, P.x + 351);
  EXPECT_EQ(t[0].y, P.y - 192);
  EXPECT_EQ(t[2].y, P.y + 192);
  // The notch a/4 from the middle of the barbs' ends, toward the tip.
  EXPECT_EQ(t[3].x, P.x + 351 - 100);
  // The barbs lie at 2000 - 192 and 2000 + 192, so their middle, and the notch with it, is level
  // with the tip.
  EXPECT_EQ(t[3].y, P.y);
  EXPECT_EQ(t[4].x, t[0].x);
  EXPECT_EQ(t[4].y, t[0].y);
}

TEST(BoutsDeLigne, FemaleConnectorArcRunsFromNinetyToTwoHundredSeventyDegrees) {
  genere_dessin_femelle(P, 100, 0, false);
  // Points 1 to 19 step by 10 degrees from 90: point 10 is at 90 + 9 x 10 = 180 and point 19 at
  // 270. With the two prong ends, 0 and 20, that makes the 21 points of the table.
  const T2DPOINT* t = poly_courant->tab;
  // Centre C = (P.x + 100, P.y); the arc passes through P at 180 degrees.
  EXPECT_EQ(t[1].x, P.x + 100);
  EXPECT_EQ(t[1].y, P.y - 100);
  EXPECT_EQ(t[10].x, P.x);
  EXPECT_EQ(t[10].y, P.y);
  EXPECT_EQ(t[19].y, P.y + 100);
  // The prongs end 3a along the line, a to either side.
  EXPECT_EQ(t[0].x, P.x + 300);
  EXPECT_EQ(t[0].y, P.y - 100);
  EXPECT_EQ(t[20].x, P.x + 300);
  EXPECT_EQ(t[20].y, P.y + 100);
  // Reversed faces the other way.
  genere_dessin_femelle(P, 100, 0, true);
  // The picture is read again through poly_courant, as the second call has replaced the one t was
  // taken from.
  EXPECT_EQ(poly_courant->tab[0].x, P.x - 300);
}

TEST(BoutsDeLigne, EarthAddsThreeBarsAndSplitArrowMeetsInTheMiddle) {
  o_listtabpt l;
  // The three bars go to the list as separate pictures, each with a single contour.
  genere_dessin_terre(l, P, 300, 0, false);
  ASSERT_EQ(l.count(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* t = dynamic_cast<o_tabpt*>(l.at(i));
    EXPECT_EQ(t->Npt, 4);
    EXPECT_EQ(t->nw, 1);
  }

  o_listtabpt m;
  const TPoint S{0, 0}, E{2000, 0};
  // When split, the two halves end up in different places: the first goes to the list with its own
  // colour, 0xFF, and the second stays in poly_courant.
  genere_dessin_special(m, S, E, 300, 0, 0, true, 0, 0xFF, false);
  ASSERT_EQ(m.count(), 1);
  auto* premiere = dynamic_cast<o_tabpt_coter*>(m.at(0));
  ASSERT_NE(premiere, nullptr);
  EXPECT_EQ(premiere->Npt, 8);
  EXPECT_EQ(premiere->une_couleur, 0xFFu);
  EXPECT_EQ(premiere->tab[4].x, 1000);  // the first shaft ends on the middle
  EXPECT_EQ(poly_courant->Npt, 8);
  EXPECT_EQ(poly_courant->tab[4].x, 1000);  // and so does the second
  genere_dessin_special(m, S, E, 300, 0, 0, true, 2, 0xFF, true);
  // The list already holds the earlier half, so finding the new one at index 0 shows that the last
  // flag inserts in front. Its shaft stops at 1000 - 50 x 2 = 900.
  EXPECT_EQ(dynamic_cast<o_tabpt*>(m.at(0))->tab[4].x, 1000 - 100);  // put first, 50 x 2 short
  genere_dessin_special(m, S, E, 300, 0, 0, false, 0, 0xFF, false);
  // Without the split, the whole arrow is one contour of 11 points in poly_courant.
  EXPECT_EQ(poly_courant->Npt, 11);
  EXPECT_EQ(poly_courant->tabw[0], 11);
}

// The dashes are multiples of the width, converted from twips to tenths of a millimetre: 144 twips
// give 25.4. Style 103 thus has 8, 2, 1 and 2 widths, or 203, 51, 25 and 51 once rounded, and
// style 1 has 10 and 5 widths, 254 and 127.
TEST(StyleDeLigne, DashTextsOfTheLineStyles) {
  struct {
    std::int32_t style, width;
    const char* texte;
  } cas[] = {
      {101, 1440, ";stroke-dasharray:254,254;stroke-dashoffset:0"},
      {1, 144, ";stroke-dasharray:254,127;stroke-dashoffset:0"},
      {103, 144, ";stroke-miterlimit:4;stroke-dasharray:203,51,25,51;stroke-dashoffset:0"},
      {4, 144, ";stroke-miterlimit:4;stroke-dasharray:203,51,51,51;stroke-dashoffset:0"},
      {105, 1440, ""},
      {0, 1440, ""},
  };
  for (const auto& c : cas) {
    // The old text shows that the result replaces the string instead of being appended, also for
    // styles 105 and 0, which must leave it empty.
    std::string t = "ancien";
    Determination_style_ligne(c.style, c.width, t);
    EXPECT_EQ(t, c.texte) << c.style;
  }
}

}  // namespace
