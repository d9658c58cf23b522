// The live read-outs of the selection tool and its measurement texts, byte
// for byte in every display unit.

#include "view/coordonnees_live.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/k_derodez.h"
#include "model/font_ob2.h"
#include "model/points.h"  // tresize
#include "model/tforme_dessin.h"
#include "view/affichage_selection.h"

namespace {

// A page of 10 x 20 inches; a view of 15 twips a pixel whose document
// origin lies at pixel (3, 5), so that the frame read-out's subtraction of
// the origin shows.
Tunite_de_lecture unite(t_coordonne u) {
  // With this view the point (1440, 2880) falls on pixel (1440 / 15 + 3, 2880 / 15 + 5) = (99,
  // 197). The pages differ in width and height so that a percentage taken along the wrong side
  // shows.
  Tunite_de_lecture l;
  l.unite = u;
  l.largeur_page = 14400;
  l.hauteur_page = 28800;
  l.en_pixels = [](TPoint p) { return TPoint{p.x / 15 + 3, p.y / 15 + 5}; };
  return l;
}

struct Cas {
  t_coordonne unite;
  const char* attendu;
};

TEST(LectureDuCadre, EveryUnit) {
  // The left edge 1440 is pixel 99 and reads 96 once the origin's 3 is taken off. In percent, x is
  // taken of the width and y of the height: 5760 / 28800 gives 20.00.
  const TRect cadre{1440, 2880, 4320, 5760};
  const Cas cas[] = {
      {TCorrd_pixel, "(96 ; 192) (288 ; 384) Pixel"},
      {TCorrd_Pourcent, "(10.00 ; 10.00) (30.00 ; 20.00) Pourcent %"},
      {TCorrd_Twips, "(1440 ; 2880) (4320 ; 5760) Twips"},
      {TCorrd_Pouce, "(1.00 ; 2.00) (3.00 ; 4.00) Pouce"},
      {TCorrd_Metre, "(2.5 ; 5.1) (7.6 ; 10.2) mètre"},
      {TCorrd_Centimetre, "(25.4 ; 50.8) (76.2 ; 101.6) mm"},
  };
  // The unit's number is printed on a failure, which tells which row of the table broke.
  for (const Cas& c : cas) EXPECT_EQ(Texte_du_cadre_deplace(cadre, unite(c.unite)), c.attendu) << int(c.unite);
}

// The end point is relative to the shape's own place at (1440, 1440): an end of (-1440, 0) is read
// out as (0, 1440).
std::unique_ptr<Tforme_dessin> segment(TPoint fin) {
  auto f = std::make_unique<Tforme_dessin>(1440, 1440);  // with its first node (0, 0)
  f->elements->add_ligne(fin.x, fin.y);
  f->calcul();
  return f;
}

// Unlike the frame read-out, this one keeps the view's origin in its pixels: 99 and not 96. The
// length has no origin, 1440 / 15 = 96.0. In millimetres the length is rounded to a whole number,
// so 25.4 reads 25.0 while the coordinates keep their decimal. The point (7, 7) passed in has no
// effect on a segment.
TEST(LectureDuPointDeControle, SegmentFromRightToLeftReadsPi) {
  auto f = segment(TPoint{-1440, 0});
  const Cas cas[] = {
      {TCorrd_pixel, "Segment (99 ; 101) ; (3 ; 101) longeur = 96.0 Pixel"},
      {TCorrd_Pourcent, "Segment (10.0 ; 5.0) ; (0.0 ; 5.0) longeur = 10.0 Pourcent %180° Pi"},
      {TCorrd_Twips, "Segment (1440 ; 1440) ; (0 ; 1440) longeur = 1440 Twips 180.00°"},
      {TCorrd_Pouce, "Segment (1.0 ; 1.0) ; (0.0 ; 1.0) longeur = 1.0 Pouce 180° Pi"},
      {TCorrd_Metre, "Segment (25.4 ; 25.4) ; (0.0 ; 25.4) longeur = 25.0 mm 180° Pi"},
      {TCorrd_Centimetre, "Segment (25.4 ; 25.4) ; (0.0 ; 25.4) longeur = 25.0 mm 180° Pi"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Texte_du_point_de_controle(f.get(), 7, 7, unite(c.unite)), c.attendu) << int(c.unite);
}

// Document y grows downwards, so an end at y = -1440 lies above the start and reads 90 degrees.
TEST(LectureDuPointDeControle, SegmentDirectionsAndTheirNames) {
  // Straight up on screen: 90 degrees, "Pi/2".
  EXPECT_EQ(Texte_du_point_de_controle(segment(TPoint{0, -1440}).get(), 0, 0, unite(TCorrd_Centimetre)),
            "Segment (25.4 ; 25.4) ; (25.4 ; 0.0) longeur = 25.0 mm 90° Pi/2");
  // A hair below the horizontal rounds to 360: 0 except in Twips.
  auto presque = segment(TPoint{100000, 1});
  EXPECT_EQ(Texte_du_point_de_controle(presque.get(), 0, 0, unite(TCorrd_Centimetre)),
            "Segment (25.4 ; 25.4) ; (1789.3 ; 25.4) longeur = 1764.0 mm 0° ");
  EXPECT_EQ(Texte_du_point_de_controle(presque.get(), 0, 0, unite(TCorrd_Twips)),
            "Segment (1440 ; 1440) ; (101440 ; 1441) longeur = 100000 Twips 360.00°");
  EXPECT_EQ(Nom_de_la_direction(270), "3*Pi/2");
  EXPECT_EQ(Nom_de_la_direction(45), "Pi/4");
  // A name needs the exact degree: 45 has one, 46 gives an empty text, and the read-out then ends
  // in the space after the degree sign.
  EXPECT_EQ(Nom_de_la_direction(46), "");
}

TEST(LectureDuPointDeControle, CircleCentreAndRadius) {
  std::unique_ptr<Tforme_dessin> f(Tforme_dessin::create_ellipse(1440, 2880, 720));
  // The read-out depends on the shape being recognised as a circle, so the test stops here if it
  // is not.
  ASSERT_TRUE(f->is_un_cercle());
  // The percent radius is taken of the page's width: 720 / 14400 is 5.00, where the height would
  // give 2.50. In millimetres the radius is rounded like a segment's length, 12.7 to 13.00.
  const Cas cas[] = {
      {TCorrd_pixel, "Cercle ( x = 99 ; y = 197) rayon = 48.00 Pixel"},
      {TCorrd_Pourcent, "Cercle ( x = 10.00 ; y = 10.00) rayon = 5.00 Pourcent %"},
      {TCorrd_Twips, "Cercle ( x = 1440 ; y = 2880) rayon = 720 Twips"},
      {TCorrd_Pouce, "Cercle ( x = 1.00 ; y = 2.00) rayon = 0.50 Pouce"},
      {TCorrd_Metre, "Cercle ( x = 25.4 ; y = 50.8) rayon = 13.00 mm"},
      {TCorrd_Centimetre, "Cercle ( x = 25.4 ; y = 50.8) rayon = 13.00 mm"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Texte_du_point_de_controle(f.get(), 0, 0, unite(c.unite)), c.attendu) << int(c.unite);
}

TEST(LectureDuPointDeControle, OtherShapesReadThePointPassedIn) {
  // Three nodes make neither a segment nor a circle. The point passed in lies well away from them,
  // so the figures can come only from the arguments, and a null shape must read the same.
  auto f = std::make_unique<Tforme_dessin>(0, 0);
  f->elements->add_ligne(100, 0);
  f->elements->add_ligne(100, 100);
  f->calcul();
  const Cas cas[] = {
      {TCorrd_pixel, "(99 ; 197) Pixel"},           {TCorrd_Pourcent, "(10.0 ; 10.0) Pourcent %"},
      {TCorrd_Twips, "(1440 ; 2880) Twips"},       {TCorrd_Pouce, "(1.0 ; 2.0) Pouce"},
      {TCorrd_Metre, "(25.4 ; 50.8) mm"},          {TCorrd_Centimetre, "(25.4 ; 50.8) mm"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Texte_du_point_de_controle(f.get(), 1440, 2880, unite(c.unite)), c.attendu) << int(c.unite);
    EXPECT_EQ(Texte_du_point_de_controle(nullptr, 1440, 2880, unite(c.unite)), c.attendu) << int(c.unite);
  }
}

TEST(TexteDeMesure, RotationAngleWithItsAspectName) {
  // The angle goes in as radians and comes out in degrees; 0.1 is 5.73 and has no name, which
  // leaves a trailing space.
  EXPECT_EQ(Texte_de_l_angle_de_rotation(M_PI / 2), "90.00 ° Carré");
  EXPECT_EQ(Texte_de_l_angle_de_rotation(M_PI), "180.00 ° Opposition");
  EXPECT_EQ(Texte_de_l_angle_de_rotation(0.1), "5.73 ° ");
  EXPECT_EQ(Texte_de_la_proportion(123.456), "123.46 %");
}

TEST(TexteDeMesure, ResizeFactorsSizeAndDirection) {
  tresize r;
  r.pourx = 1.5;
  r.poury = 0.5;
  const TPoint a{0, 0}, b{2880, 1440};
  // The corner b lies right of and below a, so the direction is 360 - 26.57 = 333.43 degrees,
  // shown as 333. The size is b minus a: 2880 twips are 2 inches, or 5.08 cm, shown as 5.1.
  EXPECT_EQ(Texte_du_coefficient_de_redimensionnement(r, a, b, unite(TCorrd_Centimetre)),
            "( 150.0 - 50.0 ) % ( L=5.1 ; H=2.5 ) cm - 333°");
  EXPECT_EQ(Texte_du_coefficient_de_redimensionnement(r, a, b, unite(TCorrd_Metre)),
            "( 150.0 - 50.0 ) % ( L=5.1 ; H=2.5 ) mètre - 333°");
  EXPECT_EQ(Texte_du_coefficient_de_redimensionnement(r, a, b, unite(TCorrd_Twips)),
            "( 150.0 - 50.0 ) % ( L=2880 ; H=1440 ) Twips - 333°");
  EXPECT_EQ(Texte_du_coefficient_de_redimensionnement(r, a, b, unite(TCorrd_Pouce)),
            "( 150.0 - 50.0 ) % ( L=2.0 ; H=1.0 ) Pouce - 333°");
  EXPECT_EQ(Texte_du_coefficient_de_redimensionnement(r, a, b, unite(TCorrd_Pourcent)),
            "( 150.0 - 50.0 ) % ( L=20.0 ; H=5.0 ) Pourcent % - 333°");
  // A size is a difference, so the view's origin does not enter: 2880 / 15 = 192, without the 3.
  EXPECT_EQ(Texte_du_coefficient_de_redimensionnement(r, a, b, unite(TCorrd_pixel)),
            "( 150.0 - 50.0 ) % ( L=192 ; H=96 ) Pixel - 333°");
  // From 1000 % only the size and the direction are shown.
  r.pourx = 10;
  EXPECT_EQ(Texte_du_coefficient_de_redimensionnement(r, a, b, unite(TCorrd_Twips)),
            " ( L=2880 ; H=1440 ) Twips - 333°");
  r.pourx = 0;
  // A horizontal factor of 0 empties the whole text, although the vertical factor is still 0.5 and
  // the corners have not moved.
  EXPECT_EQ(Texte_du_coefficient_de_redimensionnement(r, a, b, unite(TCorrd_Twips)), "");
}

TEST(TexteDeMesure, LayersOfMoreThan501AreThinnedToEveryFourth) {
  // The first argument is the layer's count, the second an element's index. At 501 index 3 still
  // counts; at 502 index 4 does and index 3 does not.
  EXPECT_TRUE(Element_considere_pendant_le_deplacement(501, 3));
  EXPECT_TRUE(Element_considere_pendant_le_deplacement(502, 4));
  EXPECT_FALSE(Element_considere_pendant_le_deplacement(502, 3));
}

}  // namespace
