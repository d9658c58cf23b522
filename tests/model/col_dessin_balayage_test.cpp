// The sweep of empty elements at each insertion: during a reading it looks
// only at what was appended since, and leaves the layer as the whole sweep
// does after every step.

#include <gtest/gtest.h>

#include <string>

#include "col_plan_fixture.h"
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/tforme_tab.h"

namespace {

// "p" for an element that holds something, "v" for an empty one (a single
// point), "d" to empty the layer the way the undo section of a reading
// does; upper case goes in without the sweep (metalist::insert).
void jouer(TCalque& c, const std::string& pas) {
  for (char k : pas) {
    switch (k) {
      case 'p': c.insert(document::carre(0, 0, 10)); break;
      case 'v': c.insert(new tforme_tab(5, 5)); break;
      case 'P': c.metalist::insert(document::carre(0, 0, 10)); break;
      case 'V': c.metalist::insert(new tforme_tab(5, 5)); break;
      case 'd': c.DeleteAll(); break;
    }
  }
}

std::string etat(TCalque& c) {
  std::string s;
  for (std::int32_t i = 0; i < c.count(); ++i) s += c.forme(i)->vide() ? 'v' : 'p';
  return s;
}

TEST(Balayage, DuringAReadingTheLayerEndsAsTheWholeSweepLeavesIt) {
  for (const std::string suite : {"pvpvvpp", "VVPpvp", "vvvv", "pvdvpvp", "PVpVpv", "vpVVvdPVvp"}) {
    for (std::size_t n = 1; n <= suite.size(); ++n) {
      SCOPED_TRACE(suite.substr(0, n));
      TCalque entier("entier"), lu("lu");
      jouer(entier, suite.substr(0, n));
      {
        const Tinsertions_de_lecture lecture;
        const Tinsertions_de_lecture imbriquee;  // a group's members
        jouer(lu, suite.substr(0, n));
      }
      EXPECT_EQ(etat(lu), etat(entier));
    }
  }
  // A layer read twice: the second reading starts with a whole sweep.
  TCalque c("c");
  {
    const Tinsertions_de_lecture lecture;
    jouer(c, "pp");
  }
  jouer(c, "V");
  {
    const Tinsertions_de_lecture lecture;
    jouer(c, "p");
  }
  EXPECT_EQ(etat(c), "ppp");
  EXPECT_EQ(Tinsertions_de_lecture::en_cours(), 0u);
}

}  // namespace
