// HPGL reading into a layer: pen-down runs become open paths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calque.h"
#include "model/chemin_fixture.h"  // noeuds
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/exceptions.h"

namespace {

using CalqueHpgl = document::DocumentTest;

Tforme_dessin* element(TCalque& c, std::int32_t i) { return dynamic_cast<Tforme_dessin*>(c.at(i)); }

TEST_F(CalqueHpgl, HpglTextsBecomeOpenPaths) {
  struct Cas {
    const char* texte;
    std::int32_t attendu;
    std::vector<std::string> chemins;  // "x,y|nodes"
  };
  const Cas cas[] = {
      {"PU100,200;PD300,400,500,600;PU;", 1, {"300,400|point:0,0 line:200,200 "}},
      {"PD10,20;PU;PD30,40;PU;", 2, {"10,20|point:0,0 ", "30,40|point:0,0 "}},
      {"PD10,20,30;PU;", 1, {"10,20|point:0,0 "}},
      {"PD10,10,20,20;", 0, {}},
      {"pd10,10;pu;", 0, {}},
      {"PD-5,-5,15,15;PU;", 1, {"-5,-5|point:0,0 line:20,20 "}},
      {"", 0, {}},
      {"P", 0, {}},
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    std::int32_t n = -1;
    c.Lecture_d_un_fichier_hpgl(k.texte, n);
    EXPECT_EQ(n, k.attendu) << k.texte;
    ASSERT_EQ(c.count(), std::int32_t(k.chemins.size())) << k.texte;
    for (std::int32_t i = 0; i < c.count(); ++i) {
      Tforme_dessin* f = element(c, i);
      EXPECT_EQ(std::to_string(f->x) + "," + std::to_string(f->y) + "|" + noeuds(*f->elements), k.chemins[i])
          << k.texte;
    }
  }
}

TEST_F(CalqueHpgl, HpglDecimalCoordinateEndsTheReadingKeepingEarlierPaths) {
  TCalque c("a");
  std::int32_t n = -1;
  EXPECT_THROW(c.Lecture_d_un_fichier_hpgl("PD1,2;PU;PD1.5,2;", n), EConvertError);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(c.count(), 1);
}

}  // namespace
