// Annotations of a path: dimension lines (end symbols, inversion, every
// segment, the special start), the length texts of every unit, angle
// marks, graduations and the node table.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/graduations_state.h"
#include "model/calque.h"
#include "model/font_ob2.h"
#include "model/font_ob2_cotation.h"
#include "model/o_cote_pt.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "framework/wbase.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "model/disque_window_base_globals.h"

namespace {

// Builds the path each test works on: the first point goes in with add_point, each later one with
// add_ligne. With `ferme` set, add_poly closes the outline after the last node. The caller owns
// the result.
std::unique_ptr<elementlist> chemin(std::initializer_list<TPoint> pts, bool ferme = false) {
  auto e = std::make_unique<elementlist>();
  bool premier = true;
  for (TPoint p : pts) {
    if (premier)
      e->add_point(p.x, p.y);
    else
      e->add_ligne(p.x, p.y);
    premier = false;
  }
  if (ferme) e->add_poly();
  return e;
}

// Same symbol size, angle and 1:1 scale for every test, so that only the start and end symbols
// vary. Options not set here keep the type's defaults, and each test switches on the ones it
// needs.
T_forme_cotation reglages(std::int32_t debut, std::int32_t fin) {
  T_forme_cotation c;
  c.debut = debut;
  c.fin = fin;
  c.cota_taille = 200;
  c.cota_angle = 20;
  c.rec_echelle.numerateur = 1;
  c.rec_echelle.denominateur = 1;
  return c;
}

// Keeps the list order, which the tests index into (s[0] is the start symbol, s[1] the end one).
// The pointers still belong to the list and die with it.
std::vector<o_tabpt_coter*> symboles(const o_listtabpt& l) {
  std::vector<o_tabpt_coter*> v;
  for (std::int32_t i = 0; i < l.count(); ++i)
    if (auto* s = dynamic_cast<o_tabpt_coter*>(l.at(i))) v.push_back(s);
  return v;
}

std::vector<o_cote_pt*> textes(const o_listtabpt& l) {
  std::vector<o_cote_pt*> v;
  for (std::int32_t i = 0; i < l.count(); ++i)
    if (auto* s = dynamic_cast<o_cote_pt*>(l.at(i))) v.push_back(s);
  return v;
}

TEST(Cotation, ArrowsPointOutwardsAndInwardsWhenInverted) {
  auto e = chemin({{0, 0}, {2000, 0}});
  for (bool inverse : {false, true}) {
    T_forme_cotation c = reglages(1, 1);
    c.bool_check_inverse = inverse;
    c.bool_check_cote = true;
    c.cota_cote_position = 100;
    o_listtabpt l;
    e->Cotation(1000, 1000, &l, c, 0xFF, 0xFF00, false);
    auto s = symboles(l);
    ASSERT_EQ(s.size(), 2u);
    // Barbs of the start arrow: beyond the start (outward) or past it (inward).
    const std::int32_t barbe_debut = s[0]->tab[0].x, barbe_fin = s[1]->tab[0].x;
    // Index 1 of an arrow is its tip. The path's own coordinates are shifted by the origin given
    // to Cotation: 1000 + 0 at the start, 1000 + 2000 at the end.
    EXPECT_EQ(s[0]->tab[1].x, 1000);
    EXPECT_EQ(s[1]->tab[1].x, 3000);
    if (!inverse) {
      EXPECT_GT(barbe_debut, 1000);
      EXPECT_LT(barbe_fin, 3000);
    } else {
      EXPECT_LT(barbe_debut, 1000);
      EXPECT_GT(barbe_fin, 3000);
    }
    EXPECT_EQ(s[0]->une_couleur, 0xFFu);
    auto t = textes(l);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->colored, 0xFF00u);
    // The text moves to the other side of the line.
    EXPECT_EQ(t[0]->pt.y, inverse ? 1100 : 900);
    // Midway along the line: 1000 + 2000 / 2. The vertical place is the line's y of 1000 moved by
    // cota_cote_position, 100, upwards normally and downwards when inverted.
    EXPECT_EQ(t[0]->pt.x, 2000);
  }
}

TEST(Cotation, EverySegmentWithCirclesPutsOneCircleOnEachNode) {
  auto e = chemin({{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}});
  T_forme_cotation c = reglages(2, 2);
  c.bool_check_multiligne = true;
  o_listtabpt l;
  e->Cotation(0, 0, &l, c, 0, 0, false);
  auto s = symboles(l);
  // Three segments have six ends, but the two inner nodes are shared by neighbours, so four
  // circles are due and not six.
  ASSERT_EQ(s.size(), 4u);
  std::vector<std::pair<int, int>> centres;
  for (auto* c : s) {
    EXPECT_EQ(c->Npt, 37);
    // In a circle of 37 points, where the last closes on the first, indices 0 and 18 are half a
    // turn apart, as are 9 and 27. Their midpoints therefore give the centre on x and on y.
    centres.push_back({(c->tab[0].x + c->tab[18].x) / 2, (c->tab[9].y + c->tab[27].y) / 2});
  }
  // Sorted so that the comparison does not depend on the order in which the circles were added.
  std::sort(centres.begin(), centres.end());
  const std::vector<std::pair<int, int>> attendu{{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}};
  EXPECT_EQ(centres, attendu);
}

TEST(Cotation, SpecialStartDrawsNothingAtTheStartAndFilledSymbolsCloseAndGoUnder) {
  auto e = chemin({{0, 0}, {2000, 0}});
  T_forme_cotation c = reglages(11, 5);
  c.bool_check_colore = true;
  o_listtabpt l;
  // Something must already be in the list, otherwise finding the symbol at index 0 would not show
  // that it was put underneath.
  l.ajoute(2, 0, std::vector<T2DPOINT>{{0, 0}, {1, 1}}.data(), nullptr);
  e->Cotation(0, 0, &l, c, 0, 0, true);
  auto s = symboles(l);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(l.at(0), s[0]);  // underneath: first in the list
  // One contour, whose point count is in tabw[0].
  EXPECT_EQ(s[0]->nw, 1);
  EXPECT_EQ(s[0]->tabw[0], 5);
}

TEST(Cotation, FramedTextWithTolerances) {
  auto e = chemin({{0, 0}, {2000, 0}});
  T_forme_cotation c = reglages(1, 1);
  c.bool_check_cote = true;
  std::strcpy(c.rec_echelle.logfont.lfFaceName, "Arial");
  c.rec_echelle.logfont.lfHeight = 12;
  c.rec_tolerance.check_encadrer = -1;
  c.rec_tolerance.check_colorier_le_cadre = -1;
  c.rec_tolerance.check_plus = -1;
  c.rec_tolerance.check_moins = -1;
  std::strcpy(c.rec_tolerance.plus, "+0.1");
  std::strcpy(c.rec_tolerance.moins, "-0.2");
  o_listtabpt l;
  e->Cotation(0, 0, &l, c, 0, 0, false);
  auto t = textes(l);
  // The value comes first, then the upper tolerance, then the lower one; the indices below rely on
  // that order.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1]->texte, "+0.1");
  EXPECT_EQ(t[2]->texte, "-0.2");
  // The frame: five points, one filled contour, centred on the text's point.
  o_tabpt* cadre = nullptr;
  // A dimension symbol also passes the cast to o_tabpt, hence the second cast that rules it out.
  // Among the plain arrays left, the frame is recognised by its five points.
  for (std::int32_t i = 0; i < l.count(); ++i)
    if (auto* a = dynamic_cast<o_tabpt*>(l.at(i)); a && !dynamic_cast<o_tabpt_coter*>(a) && a->Npt == 5) cadre = a;
  ASSERT_NE(cadre, nullptr);
  EXPECT_EQ(cadre->nw, 1);
  const T2DPOINT* f = cadre->tab;
  EXPECT_EQ(f[4].x, f[0].x);
  EXPECT_LT(f[0].x, t[0]->pt.x);
  EXPECT_GT(f[1].x, t[0]->pt.x);
  // Whole-number corners can put the middle off by a fraction, hence the margin of 1.
  EXPECT_NEAR((f[0].x + f[1].x) / 2.0, t[0]->pt.x, 1);
  // The tolerances stand right of the value, the upper one higher.
  EXPECT_GT(t[1]->pt.x, t[0]->pt.x);
  // y grows downwards, so the smaller y is the higher text.
  EXPECT_LT(t[1]->pt.y, t[2]->pt.y);
}

TEST(Cotation, TicksAtBothEnds) {
  auto e = chemin({{0, 0}, {2000, 0}});
  T_forme_cotation c = reglages(1, 1);
  c.bool_check_Taquet = true;
  c.cota_taquet_superieur = c.cota_taquet_sup_double = 300;
  c.cota_taquet_inferieur = c.cota_taquet_inf_double = 100;
  c.angle_un_des_taquets = c.angle_dos_des_taquets = 90;
  o_listtabpt l;
  e->Cotation(0, 0, &l, c, 0, 0, false);
  // Two ticks, plus the two arrows that settings (1, 1) give. No length text is asked for.
  ASSERT_EQ(l.count(), 4);
  auto* tick = dynamic_cast<o_tabpt*>(l.at(0));
  ASSERT_EQ(tick->Npt, 2);
  EXPECT_EQ(tick->tab[0].x, 0);
  // The upper part of 300 and the lower part of 100 make 400, all of it vertical because the tick
  // stands at 90 degrees to a horizontal line.
  EXPECT_EQ(std::abs(tick->tab[0].y - tick->tab[1].y), 400);
}

TEST(Cotation, LengthTextsOfTheUnits) {
  T_forme_cotation c = reglages(1, 1);
  // strncpy fills the rest of the field with zeros, so a short unit leaves nothing behind of a
  // longer one set before it.
  auto unite = [&c](const char* u) { std::strncpy(c.rec_echelle.unite, u, sizeof c.rec_echelle.unite - 1); };
  c.rec_echelle.numerateur = 1;
  c.rec_echelle.denominateur = 254;
  c.rec_echelle.nb_entier = 6;
  c.rec_echelle.nb_decimal_tronquer = 1;
  const TPoint A{0, 0}, B{1, 0};
  unite("' \"");
  // Lengths come in as twips, 1440 to the inch: 18 inches make 1 foot and 6 inches. At exactly 12
  // the inch part is dropped, while a zero length still shows its inches.
  EXPECT_EQ(texte_de_la_cotation(18 * 1440, A, B, c), "1 ' 6.0 \"");
  EXPECT_EQ(texte_de_la_cotation(12 * 1440, A, B, c), "1 '");
  EXPECT_EQ(texte_de_la_cotation(0, A, B, c), "0 \"");
  unite("Pouce");
  // 2160 / 1440 = 1.5, written with the half sign; 2.25 takes the quarter sign. 1.1 matches
  // neither and stays decimal.
  EXPECT_EQ(texte_de_la_cotation(2160, A, B, c), "1 \u00bd Pouce");
  EXPECT_EQ(texte_de_la_cotation(1440 * 2.25, A, B, c), "2 \u00bc Pouce");
  EXPECT_EQ(texte_de_la_cotation(1440 * 1.1, A, B, c), "1.1 Pouce");
  unite("twips");
  // The length is rounded to whole twips. B lies above A since y grows downwards, so the direction
  // is 90 degrees and is appended; the horizontal A to B of the other cases adds no angle.
  EXPECT_EQ(texte_de_la_cotation(1440.4, A, TPoint{0, -5}, c), "1440 twips alpha=90\u00b0");
  // Millimetres, decimals shown beyond those computed.
  c.rec_echelle.denominateur = 1;
  c.rec_echelle.nb_decimal_tronquer = 0;
  c.rec_echelle.nb_decimal_visible = 2;
  unite("mm");
  // 1440 twips are 25.4 mm. With no decimal computed this becomes 25, then zeros fill the two
  // visible places.
  EXPECT_EQ(texte_de_la_cotation(1440, A, B, c), "25.00 mm");
  unite("");
  c.rec_echelle.nb_decimal_tronquer = 1;
  // One computed decimal keeps 25.4, padded to two places. An empty unit leaves no trailing space.
  EXPECT_EQ(texte_de_la_cotation(1440, A, B, c), "25.40");
  // A denominator of 0 counts as 1.
  c.rec_echelle.denominateur = 0;
  EXPECT_EQ(texte_de_la_cotation(1440, A, B, c), "25.40");
}

// ---- angle marks --------------------------------------------------------------------------

TEST(AnglesDuChemin, ClosedRectangleHasFourRightAngles) {
  // Closing matters here: it gives the first and last nodes a second side, and so an angle to
  // mark.
  auto e = chemin({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}, true);
  o_listtabpt l;
  e->Indiquer_les_angles(100, 100, &l, 200, 20, LOGFONTA{}, false, false, 0xFF, 0xFF00);
  auto t = textes(l);
  ASSERT_EQ(t.size(), 4u);
  std::vector<std::pair<int, int>> coins;
  for (auto* x : t) {
    EXPECT_EQ(x->texte, "Pi/2");
    EXPECT_EQ(x->colored, 0xFF00u);
    coins.push_back({x->pt.x, x->pt.y});
  }
  std::sort(coins.begin(), coins.end());
  // Each text sits on its corner, shifted by the origin (100, 100).
  const std::vector<std::pair<int, int>> attendu{{100, 100}, {100, 1100}, {2100, 100}, {2100, 1100}};
  EXPECT_EQ(coins, attendu);
  EXPECT_EQ(symboles(l).size(), 8u);  // two heads per corner
}

TEST(AnglesDuChemin, ReflexArcFromTenToThreeHundredFiftyDegrees) {
  // Directions from the vertex: 350 degrees to the first node, 10 to the last.
  const double r = 1000, a = 10 * std::numbers::pi / 180;
  const TPoint V{5000, 5000};
  // The offsets round to 985 and 174. With y downwards, adding 174 puts this node below the
  // vertex, at 350 degrees.
  const TPoint P350{V.x + std::int32_t(std::lround(r * std::cos(a))), V.y + std::int32_t(std::lround(r * std::sin(a)))};
  // Mirrored from P350 instead of computed anew, so both sides carry the same rounding.
  const TPoint P10{P350.x, V.y - (P350.y - V.y)};
  auto e = chemin({P350, V, P10});
  o_listtabpt l;
  e->Indiquer_les_angles(0, 0, &l, 300, 20, LOGFONTA{}, true, false, 0, 0);
  auto* arc = dynamic_cast<o_tabpt*>(l.at(0));
  ASSERT_NE(arc, nullptr);
  ASSERT_EQ(arc->Npt, 34);
  EXPECT_EQ(arc->tab[0].x, V.x + 295);  // 10 degrees
  EXPECT_EQ(arc->tab[0].y, V.y - 52);
  EXPECT_EQ(arc->tab[33].x, V.x + 295);  // 350 degrees
  EXPECT_EQ(arc->tab[33].y, V.y + 52);
  // A whole radius to the left of the vertex is reached only by going the long way round; the
  // short arc through 0 degrees would stay on the right.
  EXPECT_EQ(arc->tab[17].x, V.x - 300);  // through 180
  auto t = textes(l);
  ASSERT_EQ(t.size(), 1u);
  // 350 - 10 = 340, not the 20 degrees of the smaller angle.
  EXPECT_EQ(t[0]->texte, "340.0\u00b0");
}

// ---- guides --------------------------------------------------------------------------------

struct GuideRecu {
  UINT msg;
  WPARAM wp;
  TPoint p;
};
// Global because a window procedure gets no pointer to the test's data. Clear it before each call
// whose guides are counted.
std::vector<GuideRecu> guides_recus;

LRESULT recevoir_les_guides(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WMP_CREATE_ANGLE_GUIDE) {
    // The position is packed into the two halves of lParam. The int16 casts keep the sign, so
    // 0xFFFF reads as -1 and not 65535.
    guides_recus.push_back({msg, wp, TPoint{std::int16_t(lp & 0xFFFF), std::int16_t((lp >> 16) & 0xFFFF)}});
    return 0;
  }
  if (msg == WMP_CREATE_GUIDE) {
    // Here lParam is a pointer to the point, so the point is copied before returning.
    guides_recus.push_back({msg, wp, *reinterpret_cast<const TPoint*>(lp)});
    return 0;
  }
  // Creation messages must reach the default handling: answering 0 to WM_NCCREATE would make
  // CreateWindowExA fail.
  return DefWindowProcA(w, msg, wp, lp);
}

TEST(Guides, BisectorModeAddsOneGuideAtTheMiddleNodeAndOrthogonalGuidesCrossTheFirstSegment) {
  platform::use_headless_backend();
  WNDCLASSA wc{};
  wc.lpfnWndProc = recevoir_les_guides;
  wc.lpszClassName = "Guides_test";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "Guides_test", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr, nullptr,
                           nullptr);
  ASSERT_NE(w, nullptr);
  auto e = chemin({{0, 0}, {1000, 0}, {1000, 1000}});
  guides_recus.clear();
  e->Creer_Guide_sur_object(w, 100, 200, tdm_guide_point_ctrl_non_ortho_bissectrice);
  // Only the middle node has two sides to bisect. It lies at (1000, 0), which the origin (100,
  // 200) moves to (1100, 200).
  ASSERT_EQ(guides_recus.size(), 1u);
  EXPECT_EQ(guides_recus[0].p.x, 1100);
  EXPECT_EQ(guides_recus[0].p.y, 200);
  // Half-way between the directions 270 (down) and 180 (back): 225 degrees.
  EXPECT_EQ(guides_recus[0].wp, WPARAM(2250));

  guides_recus.clear();
  e->Creer_Guide_sur_object(w, 0, 0, tdm_guide_point_ctrl);
  ASSERT_EQ(guides_recus.size(), 3u);
  EXPECT_EQ(guides_recus[2].wp, WPARAM(2));
  EXPECT_EQ(guides_recus[2].p.y, 1000);

  guides_recus.clear();
  // Creer_Guide_orthogonaux takes no window, so the target is set through this global. It is reset
  // before the assertion, which leaves the test at once on failure and would otherwise leave the
  // handle set for later tests.
  fenetre_dessin_courante = w;
  e->Creer_Guide_orthogonaux(0, 0);
  fenetre_dessin_courante = nullptr;
  ASSERT_EQ(guides_recus.size(), 2u);
  // Angles travel in tenths of a degree: 900 is 90 degrees, across the horizontal first segment.
  // The second guide stands at that segment's far end.
  EXPECT_EQ(guides_recus[0].wp, WPARAM(900));
  EXPECT_EQ(guides_recus[1].p.x, 1000);
  DestroyWindow(w);
}

// ---- graduations and the node table ------------------------------------------------------------

std::vector<std::pair<int, int>> milieux_des_traits(TCalque& layer) {
  std::vector<std::pair<int, int>> v;
  for (std::int32_t i = 0; i < layer.count(); ++i) {
    auto* f = dynamic_cast<Tforme_dessin*>(layer.at(i));
    // Node positions are relative to the shape, so its x and y are added. The middle of the two
    // ends is where the tick crosses the path.
    const TestNode* a = f->elements->noeud(0);
    const TestNode* b = f->elements->noeud(1);
    v.push_back({f->x + (a->x + b->x) / 2, f->y + (a->y + b->y) / 2});
  }
  return v;
}

TEST(Graduations, OneInTheMiddleOrThreeWithIntermediateTicks) {
  auto e = chemin({{0, 0}, {1200, 0}, {1200, 600}});
  couleurs_de_graduation = {0x0000FF, 0x00FF00};
  TCalque un("a");
  e->Ajouter_des_graduations(100, 100, &un, 1, 50, 0, 20);
  // With one graduation per segment it falls halfway: 100 + 1200 / 2 = 700 on the first, 100 + 600
  // / 2 = 400 down the second.
  const std::vector<std::pair<int, int>> milieux{{700, 100}, {1300, 400}};
  EXPECT_EQ(milieux_des_traits(un), milieux);

  TCalque trois("b");
  e->Ajouter_des_graduations(0, 0, &trois, 3, 50, 1, 20);
  // Three graduations at 0, 600 and 1200 with one intermediate tick in each gap make five per
  // segment. The corner (1200, 0) appears twice, as the end of one segment and the start of the
  // next.
  const std::vector<std::pair<int, int>> attendu{{0, 0},      {300, 0},    {600, 0},   {900, 0},   {1200, 0},
                                                 {1200, 0},   {1200, 150}, {1200, 300}, {1200, 450}, {1200, 600}};
  EXPECT_EQ(milieux_des_traits(trois), attendu);
  auto* graduation = dynamic_cast<Tforme_dessin*>(trois.at(0));
  auto* interstice = dynamic_cast<Tforme_dessin*>(trois.at(1));
  EXPECT_EQ(graduation->couleur_pinceau, 0x0000FFu);
  EXPECT_EQ(interstice->couleur_pinceau, 0x00FF00u);
  // A tick of half-length 50 across a horizontal segment is 100 long.
  EXPECT_EQ(std::abs(graduation->elements->noeud(1)->y - graduation->elements->noeud(0)->y), 100);

  TCalque aucun("c");
  e->Ajouter_des_graduations(0, 0, &aucun, 0, 50, 1, 20);
  // With zero graduations there are no gaps either, so the intermediate tick asked for is not
  // drawn.
  EXPECT_EQ(aucun.count(), 0);
}

TEST(TableauDesNoeuds, CopiesTheNodePoints) {
  auto e = chemin({{0, 0}, {10, 20}, {-5, 7}});
  std::int32_t taille = 0;
  T2DPOINT* t = nullptr;
  e->Fait_un_tableau_avec_ligne(taille, t);
  // The size comes back in bytes, not in points: 3 points of 8 bytes.
  EXPECT_EQ(taille, 24);
  EXPECT_EQ(t[1].x, 10);
  EXPECT_EQ(t[2].y, 7);
  // The array is allocated by the call and handed over to the caller, who frees it with delete[].
  delete[] t;
}

}  // namespace
