// The hover explanations: which page a pointer over the watched windows
// selects, in the order the tests are made, and the strip's place over the
// bottom of the drawing window.

#include <gtest/gtest.h>

#include "dialogs/aide_mini.h"

namespace {

TEST(AideMini, ThePageOfThePointer) {
  Trectangles_surveilles r{};
  const HWND palette = reinterpret_cast<HWND>(1), outils = reinterpret_cast<HWND>(2),
             status = reinterpret_cast<HWND>(3), autre = reinterpret_cast<HWND>(9);
  r.fenetre_palette_couleurs = palette;
  r.palette_couleurs = {0, 900, 1000, 916};
  r.fenetre_palette_outils = outils;
  r.palette_outils = {0, 0, 40, 600};
  r.alias = {5, 500, 20, 515};  // lies inside the tool palette
  r.fenetre_status = status;
  r.status = {0, 916, 1000, 940};
  const struct {
    POINT p;
    HWND sous;
    std::int32_t page;
  } cas[] = {{{500, 905}, palette, 3}, {{500, 905}, autre, -1},  // covered by another window
             {{10, 505}, autre, 6},                                // the check box by its rectangle alone
             {{10, 100}, outils, 2},   {{500, 930}, status, 4},   {{500, 500}, autre, -1}};
  for (const auto& c : cas)
    EXPECT_EQ(Page_d_explication(r, c.p, c.sous), c.page) << c.p.x << "," << c.p.y;
  EXPECT_STREQ(Premiere_ligne(3), "Cette palette de couleurs permet d'affecter une couleur à la sélection");
  EXPECT_STREQ(Seconde_ligne(8), "");
}

}  // namespace
