// HPGL reading into a layer: pen-down runs, figures and edged polygons
// become open paths of lines, upright (plotter y turned over about the
// highest point).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calque.h"
#include "model/chemin_fixture.h"  // noeuds
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"

namespace {

using CalqueHpgl = document::DocumentTest;

Tforme_dessin* element(TCalque& c, std::int32_t i) { return dynamic_cast<Tforme_dessin*>(c.at(i)); }

TEST_F(CalqueHpgl, HpglTextsBecomeUprightPaths) {
  struct Cas {
    const char* texte;
    std::vector<std::string> chemins;  // "x,y|nodes"
  };
  const Cas cas[] = {
      // The pen-up point starts the run; y turned over about 600.
      {"PU100,200;PD300,400,500,600;PU;", {"100,400|point:0,0 line:200,-200 line:400,-400 "}},
      {"PD10,20;PU;PD30,40;PU;", {"0,40|point:0,0 line:10,-20 ", "10,20|point:0,0 line:20,-20 "}},
      // A lone trailing number is dropped; a run not ended by a pen-up is kept.
      {"PD10,20,30;", {"0,20|point:0,0 line:10,-20 "}},
      {"PD10,10,20,20;", {"0,20|point:0,0 line:10,-10 line:20,-20 "}},
      // Lower-case mnemonics, a sign as separator, blanks, decimals.
      {"pu0,0;pd0-9600,100-9600;", {"0,0|point:0,0 line:0,9600 line:100,9600 "}},
      {"PU 0 0 PD 100 0 100 100", {"0,100|point:0,0 line:100,0 line:100,-100 "}},
      {"PD1.5,2.4;", {"0,2|point:0,0 line:2,-2 "}},
      // Decimal coordinates round halves to even: 2.5 to 2, 0.5 to 0.
      {"PD2.5,0.5;", {"0,0|point:0,0 line:2,0 "}},
      {"PU-5,-5;PD15,15;PU;", {"-5,20|point:0,0 line:20,-20 "}},
      // Relative moves, the scaling window, the rotation.
      {"PU10,10;PR;PD10,0,0,10;", {"10,10|point:0,0 line:10,0 line:10,-10 "}},
      {"IP0,0,1000,1000;SC0,10,0,10;PU0,0;PD10,10;", {"0,1000|point:0,0 line:1000,-1000 "}},
      {"RO90;PU0,0;PD100,0;", {"0,100|point:0,0 line:0,-100 "}},
      // Rectangles and edged polygons are closed outlines.
      {"PU0,0;EA100,50;", {"0,50|point:0,0 line:100,0 line:100,-50 line:0,-50 line:0,0 "}},
      {"PU0,0;PM0;PD100,0,100,100;PM2;EP;", {"0,100|point:0,0 line:100,0 line:100,-100 line:0,0 "}},
      // A polygon whose pen is up at its closure is not closed.
      {"PU0,0;PM0;PD;PA100,0,100,100;PU;PM2;EP;", {"0,100|point:0,0 line:100,0 line:100,-100 "}},
      // Labels, comments and escapes carry no drawing; pen 0 draws nothing.
      {"PU0,0;LBPD1000,1000\x03PD10,0;CO\"PD5,5\";", {"0,0|point:0,0 line:10,0 "}},
      {"DT#;PU0,0;LBPD9,9#PD10,0;", {"0,0|point:0,0 line:10,0 "}},
      {"\x1B.(\x1B%-1BPU0,0;PD0,10;", {"0,10|point:0,0 line:0,-10 "}},
      {"SP0;PD10,10;", {}},
      {"PU10,10;PU20,20;", {}},
      {"", {}},
      {"P", {}},
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    std::int32_t n = -1;
    c.Lecture_d_un_fichier_hpgl(k.texte, n);
    EXPECT_EQ(n, std::int32_t(k.chemins.size())) << k.texte;
    ASSERT_EQ(c.count(), std::int32_t(k.chemins.size())) << k.texte;
    for (std::int32_t i = 0; i < c.count(); ++i) {
      Tforme_dessin* f = element(c, i);
      EXPECT_EQ(std::to_string(f->x) + "," + std::to_string(f->y) + "|" + noeuds(*f->elements), k.chemins[i])
          << k.texte;
    }
  }
}

TEST_F(CalqueHpgl, ArcsAndCirclesAreDrawnInChordsOfTheirAngle) {
  struct Cas {
    const char* texte;
    std::int32_t noeuds;
    std::int32_t x_min, y_min, x_max, y_max;
  };
  const Cas cas[] = {
      {"PU100,0;PD;AA0,0,90;", 19, 0, 0, 100, 100},      // 18 chords of 5 degrees
      {"PU100,0;PD;AA0,0,90,2;", 46, 0, 0, 100, 100},    // 45 chords of 2
      {"PU100,0;PD;AA0,0,90,30;", 4, 0, 0, 100, 100},    // 3 chords of 30
      {"PU100,100;CI50;", 73, 50, 0, 150, 100},          // whatever the pen
      {"PU100,0;PD;AR-100,0,-180;", 37, -100, 0, 100, 100},  // clockwise, below the start
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    std::int32_t n = 0;
    c.Lecture_d_un_fichier_hpgl(k.texte, n);
    ASSERT_EQ(n, 1) << k.texte;
    Tforme_dessin* f = element(c, 0);
    ASSERT_EQ(f->elements->count(), k.noeuds) << k.texte;
    std::int32_t x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    for (std::int32_t i = 0; i < f->elements->count(); ++i) {
      const TestNode* p = f->elements->noeud(i);
      x0 = std::min(x0, f->x + p->x), y0 = std::min(y0, f->y + p->y);
      x1 = std::max(x1, f->x + p->x), y1 = std::max(y1, f->y + p->y);
    }
    EXPECT_EQ(x0, k.x_min) << k.texte;
    EXPECT_EQ(y0, k.y_min) << k.texte;
    EXPECT_EQ(x1, k.x_max) << k.texte;
    EXPECT_EQ(y1, k.y_max) << k.texte;
  }
}

TEST_F(CalqueHpgl, PensGiveTheStrokeColour) {
  TCalque c("a");
  std::int32_t n = 0;
  c.Lecture_d_un_fichier_hpgl("SP2;PU0,0;PD10,0;SP4;PU0,5;PD10,5;", n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(element(c, 0)->couleur_pinceau, 0x0000FFu);  // pen 2 red
  EXPECT_EQ(element(c, 1)->couleur_pinceau, 0xFF0000u);  // pen 4 blue
}

}  // namespace
