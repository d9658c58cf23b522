// Shape-fitting deformations on small point sets against their rules, their
// lines and clones; the list of deformations of a shape.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <stdlib.h>
#include <string>
#include <vector>

#include "model/deformation_list.h"
#include "model/fitting_deformations.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/streams.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "support/canvas.h"

namespace {


// Checks deformations that fit points to a reference rectangle, then the list that applies several
// deformations to a set of point arrays. Some kinds move point by point; others carry a whole
// array as one piece, and the full dial also depends on an index and a total that pass from call
// to call. Most cases use a square with side 100 and centre (50, 50), so expected values can be
// worked out by hand. The list tests cover order of application, handle lookup, search by class,
// painting, tree lines and blending between two lists.
class FittingTest : public ::testing::Test {
 protected:
  test_support::ScopedSettingsDirs dirs_{"mdeform-fit"};
};

const TRect kCarre{0, 0, 100, 100};

// want is read at the indices of in, so it must be at least as long.
struct Case {
  const char* name;
  std::function<Tdeform*()> make;
  std::vector<T2DPOINT> in, want;
};

// The counters are set again for each case, so a deformation sees its array as the first of one.
// Without that, an index advanced by one case could change the next.
void run(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    std::unique_ptr<Tdeform> d(c.make());
    std::vector<T2DPOINT> pts = c.in;
    std::int32_t index = 0, total = 1;
    d->fait(pts.data(), std::int32_t(pts.size()), &index, &total);
    for (std::size_t i = 0; i < pts.size(); ++i) {
      EXPECT_EQ(pts[i].x, c.want[i].x) << c.name << " point " << i;
      EXPECT_EQ(pts[i].y, c.want[i].y) << c.name << " point " << i;
    }
  }
}

// Makes a factory for kinds built from a rectangle alone. The rectangle is captured by value,
// since the factory runs after this function has returned. The adjustable disc also needs two
// angles and gets its own lambda.
template <class K>
std::function<Tdeform*()> kind(TRect r = kCarre) {
  return [r] { return new K(nullptr, r); };
}

// Discs turn x into an angle and y into a distance from the centre. On the full disc, x = 50 of
// 100 is half a turn and lands on the left, and x = 75 lands at the top. The horizontal cylinder
// maps y = 25 to 50 - 50 x cos(pi/4) = 14.6, rounded to 15, and keeps both edges. The bulges are
// widest at x = 50: at y = 40 the bottom one adds 40, the distance from the top edge, and the top
// one takes away 60, the distance from the bottom edge.
TEST_F(FittingTest, PointByPointKinds) {
  run({
      {"upper half disc", kind<TDisque_demi_haut>(), {{100, 100}, {0, 100}}, {{150, 50}, {-50, 50}}},
      {"lower half disc", kind<TDisque_demi_infe>(), {{100, 0}, {0, 0}, {50, 0}}, {{150, 50}, {-50, 50}, {50, 150}}},
      {"full disc", kind<TDisque_complet>(), {{50, 100}, {75, 100}}, {{-50, 50}, {50, -50}}},
      {"disc between two angles",
       [] { return new TDisque_reglable(nullptr, kCarre, std::numbers::pi / 2, 0); },
       {{0, 100}, {100, 100}},
       {{50, -50}, {150, 50}}},
      {"horizontal cylinder", kind<Tcylindrique_horizontale>(), {{7, 0}, {7, 25}, {7, 100}},
       {{7, 0}, {7, 15}, {7, 100}}},
      {"vertical cylinder", kind<Tcylindrique_vertical>(), {{0, 7}, {25, 7}, {100, 7}}, {{0, 7}, {15, 7}, {100, 7}}},
      {"bottom bulges down", kind<Tsinusoide_basse>(), {{50, 40}, {0, 40}}, {{50, 80}, {0, 40}}},
      {"top bulges up", kind<Tsinusoide_haute>(), {{50, 40}, {0, 40}}, {{50, -20}, {0, 40}}},
      {"double wave, reference above the middle", kind<Tsinusoide_double>(), {{50, 40}}, {{50, -20}}},
      {"double wave, reference below the middle",
       [] {
         // The reference y is 0 after construction, which gives the same result as the top bulge.
         // Setting it to 80, below the middle at 50, gives that of the bottom bulge.
         auto* d = new Tsinusoide_double(nullptr, kCarre);
         d->y = 80;
         return d;
       },
       {{50, 40}},
       {{50, 80}}},
      {"rounded sides", kind<TArrondis_cotes>(), {{0, 50}, {100, 50}, {50, 50}, {0, 0}, {0, 100}},
       {{-25, 50}, {125, 50}, {50, 50}, {0, 0}, {0, 100}}},
  });
}

// The dials shift a piece without turning it: the 20 by 20 piece centred on (50, 50) keeps its
// shape and its centre goes to (50, 0) or (50, 200). The circumference kinds also turn the piece.
// The one centred on (100, 50) ends on (200, 100), and its corner offset (-5, -5) becomes (5, -5),
// a quarter turn clockwise on the page.
TEST_F(FittingTest, WholeArrayKindsCarryEachPiece) {
  run({
      {"upper dial", kind<TCadran_superieur>(), {{40, 40}, {60, 60}}, {{40, -10}, {60, 10}}},
      {"lower dial", kind<TCadran_inferieur>(), {{40, 40}, {60, 60}}, {{40, 190}, {60, 210}}},
      {"upper circumference, piece at the top", kind<TCircum_demi_haut>(), {{45, 45}, {55, 55}},
       {{45, -55}, {55, -45}}},
      {"upper circumference, piece at the right turns a quarter", kind<TCircum_demi_haut>(),
       {{95, 45}, {105, 55}}, {{205, 95}, {195, 105}}},
      {"lower circumference, piece at the bottom", kind<TCircum_demi_bas>(), {{45, 45}, {55, 55}},
       {{45, 145}, {55, 155}}},
  });
}

// Calls fait four times with the same counters. Each call places its piece at index/total of a
// turn, clockwise from the top, and then advances index. With a total of 4 the steps are 90
// degrees on a circle of radius 100 round (50, 100).
TEST_F(FittingTest, FullDialSpreadsArraysRoundTheCircle) {
  Tcadran_entier d(nullptr, kCarre);
  std::int32_t index = 0, total = 4;
  const T2DPOINT want[] = {{50, 0}, {150, 100}, {50, 200}, {-50, 100}};  // top, right, bottom, left
  for (const auto& w : want) {
    // Rebuilt on each pass, because fait moves the points in place. The centre of the two corners
    // is compared, so the piece's own shape plays no part.
    T2DPOINT piece[] = {{45, 45}, {55, 55}};
    d.fait(piece, 2, &index, &total);
    EXPECT_EQ((piece[0].x + piece[1].x) / 2, w.x);
    EXPECT_EQ((piece[0].y + piece[1].y) / 2, w.y);
  }
  EXPECT_EQ(index, 4);
  // No counters, or a total of 0 past the first array: nothing moves.
  T2DPOINT p{1, 1};
  d.fait(&p, 1, nullptr, nullptr);
  // Even when nothing moves, index is counted up, here from 1 to 2, so later arrays keep their
  // place in the sequence.
  index = 1;
  total = 0;
  d.fait(&p, 1, &index, &total);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(index, 2);
}

// The rectangle has no width and no height, so any ratio taken against its sides would divide by
// zero. The points must come back as they were, and an empty array must be accepted with or
// without a pointer.
TEST_F(FittingTest, DegenerateRectanglesAndArraysLeavePointsAlone) {
  const TRect flat{10, 10, 10, 10};
  std::vector<std::unique_ptr<Tdeform>> all;
  all.emplace_back(new TCircum_demi_haut(nullptr, flat));
  all.emplace_back(new TCircum_demi_bas(nullptr, flat));
  all.emplace_back(new TCadran_superieur(nullptr, flat));
  all.emplace_back(new TCadran_inferieur(nullptr, flat));
  all.emplace_back(new TDisque_demi_haut(nullptr, flat));
  all.emplace_back(new TDisque_demi_infe(nullptr, flat));
  all.emplace_back(new TDisque_complet(nullptr, flat));
  all.emplace_back(new TDisque_reglable(nullptr, flat, 0, 1));
  all.emplace_back(new Tcylindrique_horizontale(nullptr, flat));
  all.emplace_back(new Tcylindrique_vertical(nullptr, flat));
  all.emplace_back(new Tsinusoide_basse(nullptr, flat));
  all.emplace_back(new Tsinusoide_haute(nullptr, flat));
  all.emplace_back(new Tsinusoide_double(nullptr, flat));
  all.emplace_back(new TArrondis_cotes(nullptr, flat));
  for (auto& d : all) {
    T2DPOINT pts[] = {{3, 4}, {5, 6}};
    std::int32_t index = 0, total = 1;
    d->fait(pts, 2, &index, &total);
    EXPECT_EQ(pts[0].x, 3) << d->get_deform_name(51);
    EXPECT_EQ(pts[1].y, 6) << d->get_deform_name(51);
    d->fait(nullptr, 0, &index, &total);
    d->fait(pts, 0, &index, &total);
  }
}

TEST_F(FittingTest, KindsNamesLinesAndClones) {
  const TRect r{10, 20, 110, 220};
  // The order of the table matters: the adjustable disc is picked out further down as element 8.
  struct K {
    std::unique_ptr<Tdeform> d;
    std::int32_t index;
    const char* name;
  } kinds[] = {
      {std::make_unique<TCircum_demi_haut>(nullptr, r), 649, "circum up"},
      {std::make_unique<TCircum_demi_bas>(nullptr, r), 650, "circum down"},
      {std::make_unique<TCadran_superieur>(nullptr, r), 651, "dial up"},
      {std::make_unique<TCadran_inferieur>(nullptr, r), 652, "dial down"},
      {std::make_unique<Tcadran_entier>(nullptr, r), 653, "dial full"},
      {std::make_unique<TDisque_demi_haut>(nullptr, r), 654, "disc up"},
      {std::make_unique<TDisque_demi_infe>(nullptr, r), 655, "disc down"},
      {std::make_unique<TDisque_complet>(nullptr, r), 656, "disc round"},
      {std::make_unique<TDisque_reglable>(nullptr, r, 0.5, 1.0), 657, "disc ajustable"},
      {std::make_unique<Tcylindrique_horizontale>(nullptr, r), 658, "cylinder horizontal"},
      {std::make_unique<Tcylindrique_vertical>(nullptr, r), 659, "cylinder vertical"},
      {std::make_unique<Tsinusoide_basse>(nullptr, r), 866, "Sinus bottom"},
      {std::make_unique<Tsinusoide_haute>(nullptr, r), 867, "Sinus top"},
      {std::make_unique<Tsinusoide_double>(nullptr, r), 868, "Sinus double"},
      {std::make_unique<TArrondis_cotes>(nullptr, r), 869, "Round border "},
  };
  for (auto& k : kinds) {
    EXPECT_EQ(k.d->Get_Deform_index(), k.index);
    EXPECT_TRUE(k.d->is_a_deformation()) << k.name;
    EXPECT_EQ(k.d->x, 0);
    EXPECT_EQ(k.d->valeur, 0);
    TMemoryStream m;
    k.d->export_ato(&m);
    const std::string text(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
    // The adjustable disc, number 657, is the one kind here that writes two angle lines after its
    // rectangle.
    const std::string extra = k.index == 657 ? "start=0.500\r\nend=1.000\r\n" : "";
    // The name goes into the line unchanged, including the space at the end of "Round border ".
    EXPECT_EQ(text, std::string("deform ") + k.name + "\r\nrect=10,20,110,220\r\n" + extra + "}deform\r\n");
    // A moved deformation's clone keeps the moved rectangle but not the point.
    k.d->deplace(5, 7);
    std::unique_ptr<node> c(k.d->Clone());
    // The cast succeeds because these kinds descend from rotation, and it gives access to rect.
    // The move by (5, 7) takes left from 10 to 15 and bottom from 220 to 227.
    auto* cd = dynamic_cast<rotation*>(c.get());
    ASSERT_NE(cd, nullptr);
    EXPECT_EQ(typeid(*cd), typeid(*k.d));
    EXPECT_EQ(cd->rect.left, 15);
    EXPECT_EQ(cd->rect.bottom, 227);
    EXPECT_EQ(cd->x, 0);
    EXPECT_EQ(cd->y, 0);
  }
  auto* adj = dynamic_cast<TDisque_reglable*>(kinds[8].d.get());
  std::unique_ptr<node> c(adj->Clone());
  // The end angle is not part of the rectangle, so it needs its own check that Clone passes it on.
  EXPECT_EQ(dynamic_cast<TDisque_reglable*>(c.get())->angle_fin, 1.0);
}

// A property tree that keeps children in order and first-inserted in front.
class Arbre : public node_tree_objet {
 public:
  struct Item {
    std::string text;
    entry parent;
  };
  // Owned separately from the display order, so the addresses handed out as entries stay valid and
  // items[0] remains the first node created.
  std::vector<std::unique_ptr<Item>> items;
  std::vector<Item*> order;
  entry AddChildFirst(entry parent, const std::string& text) override {
    items.push_back(std::make_unique<Item>(Item{text, parent}));
    std::size_t k = 0;
    while (k < order.size() && order[k]->parent != parent) ++k;
    // If no sibling was found, k equals the size and the entry is appended.
    order.insert(order.begin() + std::ptrdiff_t(k), items.back().get());
    return items.back().get();
  }
  // The data pointer is dropped, as no test on this tree reads it.
  entry AddChildObject(entry parent, const std::string& text, void*) override {
    items.push_back(std::make_unique<Item>(Item{text, parent}));
    order.push_back(items.back().get());
    return items.back().get();
  }
  std::vector<std::string> children(entry parent) const {
    std::vector<std::string> out;
    for (Item* i : order)
      if (i->parent == parent) out.push_back(i->text);
    return out;
  }
};

// The adjustable disc replaces the inherited angle and centre lines with its two angles in
// degrees. The rounded sides keep the inherited lines, which show zeros because the constructor
// takes just a rectangle.
TEST_F(FittingTest, AdjustableDiscShowsItsAnglesOthersTheRotationLines) {
  Arbre t;
  TDisque_reglable d(nullptr, kCarre, std::numbers::pi / 2, 0);
  d.Tree_enum(&t, nullptr);
  EXPECT_EQ(t.children(t.items[0].get()),
            (std::vector<std::string>{"Disque angle départ=90°", "Disque angle de fin=0°"}));
  Arbre u;
  TArrondis_cotes a(nullptr, kCarre);
  a.Tree_enum(&u, nullptr);
  EXPECT_EQ(u.children(nullptr), (std::vector<std::string>{"Round border "}));
  EXPECT_EQ(u.children(u.items[0].get()),
            (std::vector<std::string>{"Rotation angle=0°", "Rotation centre x=0", "Rotation centre y=0"}));
}

// ---- metadeform ------------------------------------------------------------------------------

class SinusDerive : public Sinusoide {
 public:
  // One level below Sinusoide, to tell a search by descent from a search by exact class. It also
  // builds a sinusoid without a settings record.
  SinusDerive() : Sinusoide(nullptr, nullptr, TRect{}) {}
};

// The order of insertion decides the result. Slanting first would take (100, 0) to (454, 0), and
// the turn would then give (0, -454) instead of (424, -100).
TEST_F(FittingTest, CalculAppliesEveryDeformationInOrder) {
  metadeform l;
  l.insert(new rotation(nullptr, 0, 0, std::numbers::pi / 2, TRect{}));
  l.insert(new italique(nullptr, 0, 500, std::numbers::pi / 4, TRect{}));
  o_listtabpt arrays;
  const T2DPOINT p[] = {{100, 0}};
  arrays.ajoute(1, 0, p, nullptr);
  arrays.ajoute(0, 0, p, nullptr);  // nothing added
  EXPECT_EQ(arrays.count(), 1);
  std::int32_t a = 0, b = 0;
  l.calcul(&arrays, a, b);
  auto* t = dynamic_cast<o_tabpt*>(arrays.at(0));
  EXPECT_EQ(t->tab[0].x, 424);  // turned to (0, -100), then slanted by round(cos(pi/4) x 600)
  EXPECT_EQ(t->tab[0].y, -100);
  // The array's bounding rectangle must follow the moved points.
  EXPECT_EQ(t->rect.left, 424);

  // The full dial's counters pass through every array of the list.
  metadeform dial;
  dial.insert(new Tcadran_entier(nullptr, kCarre));
  arrays.ajoute_like_cota(1, 0, p, nullptr, RGB(1, 2, 3), true);
  // a is the running index and b the total, both passed on to fait. After two arrays a has gone
  // from 0 to 2.
  a = 0;
  b = 2;
  dial.calcul(&arrays, a, b);
  EXPECT_EQ(a, 2);
  EXPECT_NE(dynamic_cast<o_tabpt_coter*>(arrays.at(0)), nullptr);  // put first
  // A null list of arrays must be accepted.
  l.calcul(nullptr, a, b);
}

// The point is 120 from the centre shared by both spheres, so it lies 20 outside the first circle
// and 10 inside the second. The sphere inserted earlier wins, even though the other circle is
// closer. The rotation in front gives no answer under the sphere tool, and the search goes on past
// it.
TEST_F(FittingTest, HandleTestsTakeTheFirstAnswer) {
  metadeform l;
  l.insert(new rotation(nullptr, 0, 0, 0, TRect{}));
  auto* second = new sphere(nullptr, 1000, 1000, 100);
  l.insert(second);
  l.insert(new sphere(nullptr, 1000, 1000, 130));
  EXPECT_EQ(l.sur_selection(TPoint{1120, 1000}, outil_sphere), TSur_sphere);
  EXPECT_EQ(l.sur_quel_def(TPoint{1120, 1000}, outil_sphere), second);
  EXPECT_EQ(l.sur_selection(TPoint{0, 0}, outil_rotation), TSur_centre);
  EXPECT_EQ(l.sur_selection(TPoint{5000, 0}, outil_sphere), TSur_rien);
  EXPECT_EQ(l.sur_quel_def(TPoint{5000, 0}, outil_sphere), nullptr);
}

// The rotation search wants the exact class: the circumference kind comes earlier and descends
// from rotation, yet must be passed over. The sinusoid search accepts a derived class. An empty
// list gives null and false.
TEST_F(FittingTest, FindsKindsExactlyOrByDescent) {
  metadeform l;
  EXPECT_EQ(l.Trouve_une_rotation(), nullptr);
  EXPECT_FALSE(l.deformation_sinusoide());
  l.insert(new italique(nullptr, 0, 1, 0, TRect{}));
  l.insert(new TCircum_demi_haut(nullptr, kCarre));
  auto* derived = new SinusDerive;
  l.insert(derived);
  auto* plain = new rotation(nullptr, 0, 0, 0, TRect{});
  l.insert(plain);
  EXPECT_EQ(l.Trouve_une_rotation(), plain);
  EXPECT_EQ(l.Cherche_sinusoide(), derived);
  EXPECT_TRUE(l.deformation_sinusoide());
}

// Null arguments to resize and set_rect_rotation must be accepted.
TEST_F(FittingTest, ResizeAndReferenceRectangleReachEveryMember) {
  metadeform l;
  auto* s = new sphere(nullptr, 10, 10, 100);
  auto* r = new TDisque_complet(nullptr, kCarre);
  l.insert(s);
  l.insert(r);
  tresize z;
  z.pourx = z.poury = 2;
  l.resize(&z);
  EXPECT_EQ(s->x, 20);
  const TRect n{1, 2, 3, 4};
  l.set_rect_rotation(&n);
  EXPECT_EQ(r->rect.bottom, 4);
  l.resize(nullptr);
  l.set_rect_rotation(nullptr);
  std::unique_ptr<node> c(l.Clone());
  auto* cl = dynamic_cast<metadeform*>(c.get());
  ASSERT_NE(cl, nullptr);
  EXPECT_EQ(cl->count(), 2);
  // Another address shows that the clone holds copies and does not share its members with the
  // original.
  EXPECT_NE(cl->at(0), s);
}

TEST_F(FittingTest, PaintsHandlesWithBlackPenAndPutsThePenBack) {
  test_support::Toile toile(100, 100);
  HDC dc = toile.dc();
  // A red pen makes both effects visible: black pixels show that the list selects its own pen, and
  // finding red again afterwards shows that it puts the caller's back.
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old_pen = SelectObject(dc, red);
  metadeform l;
  l.insert(new rotation(nullptr, 50, 50, 0, TRect{}));
  l.insert(new sphere(nullptr, 20, 20, 10));
  l.paint_selection(dc, outil_rotation);
  EXPECT_EQ(GetPixel(dc, 50, 50), RGB(0, 0, 0));     // the rotation's cross
  EXPECT_EQ(GetPixel(dc, 20, 20), RGB(255, 255, 255));  // not the sphere's
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), static_cast<HGDIOBJ>(red));
  l.paint_selection(dc, outil_sphere);
  EXPECT_EQ(GetPixel(dc, 20, 20), RGB(0, 0, 0));  // the sphere's cross
  // The circle's left edge is at x = 20 - 10 = 10.
  EXPECT_EQ(GetPixel(dc, 10, 20), RGB(0, 0, 0));  // and its circle (left edge)
  // GDI cannot delete a pen that is still selected into a device context, so the old one goes back
  // first.
  SelectObject(dc, old_pen);
  DeleteObject(red);
}

// The heading appears even for an empty list. Members put themselves in front of their siblings,
// so they are listed in reverse order of insertion.
TEST_F(FittingTest, TreeListsDeformationsUnderOneNode) {
  Arbre t;
  metadeform vide;
  vide.Tree_enum(&t, nullptr);
  EXPECT_EQ(t.children(nullptr), (std::vector<std::string>{"Déformation"}));
  metadeform l;
  l.insert(new sphere(nullptr, 0, 0, 1));
  l.insert(new roulis(nullptr, 0, 0, 1, 0.0));
  Arbre u;
  l.Tree_enum(&u, nullptr);
  EXPECT_EQ(u.children(u.items[0].get()), (std::vector<std::string>{"roll", "sphère"}));
}

// Step 1 of 2 gives the halfway values between a and b, written into the existing members of c: x
// is 50 between 0 and 100, and the vertical scroller is 70 between 50 and 90. Blending stops at
// the shorter list, so c's third member keeps its values.
TEST_F(FittingTest, InBetweenBlendsCommonIndices) {
  trec_sinus s0, s1;
  s0.scroll_h.Position = 0;
  s0.scroll_v.Position = 50;
  s1.scroll_h.Position = 10;
  s1.scroll_v.Position = 90;
  metadeform a, b, c;
  a.insert(new sphere(nullptr, 0, 0, 100));
  a.insert(new Sinusoide(nullptr, &s0, TRect{}));
  a.insert(new rotation(nullptr, 0, 0, 0, TRect{}));
  // 301 is chosen to give a tie: halfway from 100 is 200.5, which tells rounding to even (200)
  // from rounding up (201).
  b.insert(new sphere(nullptr, 100, 200, 301));
  b.insert(new Sinusoide(nullptr, &s1, TRect{}));
  c.insert(new sphere(nullptr, 0, 0, 0));
  c.insert(new Sinusoide(nullptr, nullptr, TRect{}));
  auto* untouched = new rotation(nullptr, 9, 9, 0, TRect{});
  c.insert(untouched);
  a.In_between(&b, &c, 1, 2);
  auto* cs = dynamic_cast<sphere*>(c.at(0));
  EXPECT_EQ(cs->x, 50);
  EXPECT_EQ(cs->y, 100);
  EXPECT_EQ(cs->valeur, 200.0);  // round(200.5), halves to even
  auto* cw = dynamic_cast<Sinusoide*>(c.at(1));
  EXPECT_EQ(cw->Rec_sinus.scroll_h.Position, 5);
  EXPECT_EQ(cw->Rec_sinus.scroll_v.Position, 70);
  EXPECT_EQ(untouched->x, 9);  // b is shorter

  // A total of 0 cannot be divided by, so the blend falls back on the starting values. cs and cw
  // are still valid here because the members were updated in place.
  a.In_between(&b, &c, 1, 0);  // total 0: this list's values
  EXPECT_EQ(cs->x, 0);
  EXPECT_EQ(cs->valeur, 100.0);
  EXPECT_EQ(cw->Rec_sinus.scroll_v.Position, 50);
  // With a null second list the call must simply return.
  a.In_between(nullptr, &c, 1, 2);
}

}  // namespace
