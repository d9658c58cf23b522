// Deformations: point transforms against the formulas on small point sets,
// handles, resize, clones, native text lines and property-tree lines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdlib.h>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/deformations.h"
#include "platform/vcl/streams.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {


// Builds deformation objects directly, sends small point arrays through fait, which rewrites them
// in place, and compares the results with whole numbers worked out by hand. The remaining tests
// read the same objects from other sides: handle hits per tool, moving and resizing, Clone, the
// text from export_ato and the lines from Tree_enum. Text is captured through a memory stream, and
// tree lines through a recording tree that stands in for a view. The tests share no deformation
// objects; the fixture holds just the settings directories, created anew for each test.
class DeformTest : public ::testing::Test {
 protected:
  test_support::ScopedSettingsDirs dirs_{"mdeform"};
};

// Builds the string from pointer and length, so the stream needs no terminating zero and the
// comparison covers the whole output, line ends included.
std::string written(Tdeform& d) {
  TMemoryStream m;
  d.export_ato(&m);
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

// A tree that records every entry as "parent>text" (first children in front).
class RecordingTree : public node_tree_objet {
 public:
  // The address of an Item serves as its entry handle. Items are held through unique_ptr so that
  // those addresses stay valid while the vector grows.
  struct Item {
    std::string text;
    entry parent;
    void* data;
  };
  // Kept in creation order, which lets a test find a node by counting the calls made before it,
  // wherever the node ends up in the display order.
  std::vector<std::unique_ptr<Item>> items;
  std::vector<Item*> order;  // sibling order as a tree view would show it

  // Puts the new entry just before the first one with the same parent. If the parent has no
  // children yet, the entry goes to the end.
  entry AddChildFirst(entry parent, const std::string& text) override {
    items.push_back(std::make_unique<Item>(Item{text, parent, nullptr}));
    order.insert(order.begin() + first_position(parent), items.back().get());
    return items.back().get();
  }
  entry AddChildObject(entry parent, const std::string& text, void* data) override {
    items.push_back(std::make_unique<Item>(Item{text, parent, data}));
    order.push_back(items.back().get());
    return items.back().get();
  }
  // Entries of different parents can be mixed in the flat order list. Filtering by parent keeps
  // their relative order, and that is what the tests compare.
  std::vector<std::string> children(entry parent) const {
    std::vector<std::string> out;
    for (Item* i : order)
      if (i->parent == parent) out.push_back(i->text);
    return out;
  }

 private:
  std::size_t first_position(entry parent) const {
    for (std::size_t k = 0; k < order.size(); ++k)
      if (order[k]->parent == parent) return k;
    // The size is a valid insertion offset, so a first child is appended, also when the list is
    // still empty.
    return order.size();
  }
};

// The check loop runs over the length of in and reads want at the same index, so want needs at
// least as many points.
struct TransformCase {
  const char* name;
  std::function<Tdeform*()> make;
  std::vector<T2DPOINT> in, want;
};

// Slants show how the zero coordinate selects the direction. With x = 0 and y = 500, point (100,
// 400) lies 100 from the axis and moves by cos(pi/4) x 100 = 70.7, giving x = 171. With y = 0 and
// x = 300, point (100, 50) lies 200 away and gives y = 50 + 141.4 = 191.
TEST_F(DeformTest, EachKindMovesPointsByItsFormula) {
  const TRect r0{0, 0, 0, 0};
  // Flags are stored as -1 for true. The inner lambda must copy s and r, because both are gone
  // once sinus has returned, while the stored function is called later from the case loop.
  auto sinus = [](std::int32_t nh, std::int32_t nv, bool sym, bool inv, bool abs, bool zero, TRect r) {
    trec_sinus s;
    s.scroll_h.Position = nh;
    s.scroll_v.Position = nv;
    s.check_pisur2 = sym ? -1 : 0;
    s.invert_x_y = inv ? -1 : 0;
    s.check_absolue = abs ? -1 : 0;
    s.Check_passage_a_zero = zero ? -1 : 0;
    return std::function<Tdeform*()>([=] { return new Sinusoide(nullptr, &s, r); });
  };
  // Height 200 sets the size of the wave. Vertical position 80 moves a point by +200 at the crest,
  // 50 by nothing and 20 by -200. Horizontal position 0 gives a quarter wave over the width: x =
  // 500 gets 200 x sin(pi/4) = 141, so y goes from 100 to 241. Beyond the sides the edge value
  // holds: x = -50 gets 0 and x = 2000 gets the full 200.
  const TRect wide{0, 0, 1000, 200};
  // For the lens, a point at distance 50 of radius 100 goes to 100 x sin(pi/4) = 70.7, rounded to
  // 71; the pinch moves it by the same 20.7 inward, to 29. The cylinder uses the full distance too
  // but changes one coordinate: (30, -40) is 50 from the centre, so the factor is 1.414, and y
  // becomes -57 for a positive radius or x becomes 42 for a negative one.
  const std::vector<TransformCase> cases = {
      {"rotation quarter turn goes up the page", [&] { return new rotation(nullptr, 0, 0, std::numbers::pi / 2, r0); },
       {{100, 0}, {0, 0}}, {{0, -100}, {0, 0}}},
      {"lens pushes outward, rim and outside stay", [] { return new sphere(nullptr, 0, 0, 100); },
       {{50, 0}, {100, 0}, {150, 0}}, {{71, 0}, {100, 0}, {150, 0}}},
      {"pinch pulls inward", [] { return new sphere(nullptr, 0, 0, -100); },
       {{50, 0}, {100, 0}, {150, 0}}, {{29, 0}, {100, 0}, {150, 0}}},
      {"sphere of radius 0 leaves points", [] { return new sphere(nullptr, 0, 0, 0); }, {{5, 5}}, {{5, 5}}},
      {"cylinder moves only y when positive", [] { return new cylindrique(nullptr, 0, 0, 100); },
       {{0, -50}, {30, -40}, {300, 0}}, {{0, -71}, {30, -57}, {300, 0}}},
      {"cylinder moves only x when negative", [] { return new cylindrique(nullptr, 0, 0, -100); },
       {{50, 0}, {30, -40}}, {{71, 0}, {42, -40}}},
      {"cylinder of radius 0 leaves points", [] { return new cylindrique(nullptr, 0, 0, 0); }, {{5, 5}}, {{5, 5}}},
      {"roll narrows x and opens y", [] { return new roulis(nullptr, 0, 0, std::numbers::pi / 3, std::int32_t(0)); },
       {{100, 100}, {-100, -100}}, {{50, 120}, {-50, -120}}},
      {"roll with the centre on the top edge keeps that edge",
       [] { return new roulis(nullptr, 0, -100, 0.0, std::int32_t(0)); }, {{-100, -100}, {100, 100}},
       {{-100, -100}, {100, 120}}},
      {"pitch uses the fixed angle 30", [] { return new tangage(nullptr, 0, 0, std::numbers::pi / 3, 1.0); },
       {{100, 100}, {-100, -100}}, {{135, 50}, {-105, -50}}},
      {"horizontal slant about y = 500", [&] { return new italique(nullptr, 0, 500, std::numbers::pi / 4, r0); },
       {{100, 400}}, {{171, 400}}},
      {"vertical slant about x = 300", [&] { return new italique(nullptr, 300, 0, std::numbers::pi / 4, r0); },
       {{100, 50}}, {{100, 191}}},
      {"slant with neither coordinate 0 does nothing", [&] { return new italique(nullptr, 300, 200, std::numbers::pi / 4, r0); },
       {{100, 400}}, {{100, 400}}},
      {"sinusoid of amplitude 50 does nothing", sinus(3, 50, false, false, false, false, wide),
       {{500, 100}, {1000, 0}}, {{500, 100}, {1000, 0}}},
      {"quarter wave across the width", sinus(0, 80, false, false, false, false, wide),
       {{1000, 100}, {500, 100}, {-50, 0}, {2000, 0}}, {{1000, 300}, {500, 241}, {-50, 0}, {2000, 200}}},
      {"absolute wave goes one way", sinus(0, 20, false, false, true, false, wide), {{1000, 100}}, {{1000, -100}}},
      {"absolute wave with zero passage leaves sign changes", sinus(0, 20, false, false, true, true, wide),
       {{1000, 100}}, {{1000, 100}}},
      {"symmetric wave grows with the distance from the axis", sinus(0, 80, true, false, false, false, wide),
       {{1000, 0}, {1000, 100}}, {{1000, 200}, {1000, 100}}},
      {"inverted wave runs down y and moves x", sinus(0, 80, false, true, false, false, TRect{0, 0, 200, 1000}),
       {{100, 1000}}, {{300, 1000}}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<Tdeform> d(c.make());
    // fait overwrites its input, so it gets a copy and the const table stays intact.
    std::vector<T2DPOINT> pts = c.in;
    d->fait(pts.data(), std::int32_t(pts.size()), nullptr, nullptr);
    for (std::size_t i = 0; i < pts.size(); ++i) {
      EXPECT_EQ(pts[i].x, c.want[i].x) << c.name << " point " << i;
      EXPECT_EQ(pts[i].y, c.want[i].y) << c.name << " point " << i;
    }
  }
}

// Passing means getting through the calls; no coordinates are compared. The zero-size rectangle
// and the single point cover the cases where a width or height used as a divisor would be 0.
TEST_F(DeformTest, EmptyArraysAndNullPointersAreHarmless) {
  const TRect r{0, 0, 0, 0};  // also a zero-size sinusoid rectangle
  trec_sinus s;
  s.scroll_v.Position = 80;
  std::vector<std::unique_ptr<Tdeform>> all;
  all.emplace_back(new Tdeform(nullptr, 0, 0, 1));
  all.emplace_back(new rotation(nullptr, 0, 0, 1, r));
  all.emplace_back(new sphere(nullptr, 0, 0, 10));
  all.emplace_back(new cylindrique(nullptr, 0, 0, 10));
  all.emplace_back(new roulis(nullptr, 0, 0, 1, std::int32_t(10)));
  all.emplace_back(new tangage(nullptr, 0, 0, 1, 0.5));
  all.emplace_back(new italique(nullptr, 0, 0, 1, r));
  all.emplace_back(new Sinusoide(nullptr, &s, r));
  T2DPOINT one{7, 7};
  for (auto& d : all) {
    d->fait(nullptr, 0, nullptr, nullptr);
    d->fait(&one, 0, nullptr, nullptr);
    // A fresh copy for each kind, so that one deformation does not feed its result to the next.
    T2DPOINT p = one;
    d->fait(&p, 1, nullptr, nullptr);  // one point on its own bounding box: no crash
  }
}

// Reads valeur after a call to fait. Position 80 corresponds to factor 1.0, in line with the shift
// of one full rectangle height in the formula table.
TEST_F(DeformTest, SinusoidStoresItsAmplitudeFactor) {
  trec_sinus s;
  s.scroll_v.Position = 80;
  Sinusoide d(nullptr, &s, TRect{0, 0, 10, 10});
  T2DPOINT p{1, 1};
  d.fait(&p, 1, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(d.valeur, 1.0);
}

// The rim has a tolerance: with radius 100, points at distance 130 and 140 still count as the
// circle, while 200 does not. A matching position under another tool gives TSur_rien.
TEST_F(DeformTest, HandlesAnswerOnlyForTheirTool) {
  sphere s(nullptr, 0, 0, 100);
  EXPECT_EQ(s.sur_selection(TPoint{0, 0}, outil_sphere), TSur_centre);
  EXPECT_EQ(s.sur_selection(TPoint{130, 0}, outil_sphere), TSur_sphere);
  EXPECT_EQ(s.sur_selection(TPoint{0, 140}, outil_sphere), TSur_sphere);
  EXPECT_EQ(s.sur_selection(TPoint{200, 0}, outil_sphere), TSur_rien);
  EXPECT_EQ(s.sur_selection(TPoint{0, 0}, outil_rotation), TSur_rien);

  rotation r(nullptr, 500, 500, 0, TRect{});
  EXPECT_EQ(r.sur_selection(TPoint{500, 500}, outil_rotation), TSur_centre);
  EXPECT_EQ(r.sur_selection(TPoint{500, 500}, outil_sphere), TSur_rien);
  italique i(nullptr, 0, 0, 0, TRect{});
  EXPECT_EQ(i.sur_selection(TPoint{0, 0}, outil_rotation), TSur_rien);
}

// The new radius is measured from the moved centre to the moved rim point, both in whole units. It
// therefore comes out as 200.8 and not exactly 200, and the minus sign that marks a pinch is put
// back.
TEST_F(DeformTest, SphereRadiusFollowsResizeAndKeepsSign) {
  tresize r;
  r.pourx = r.poury = 2;
  sphere s(nullptr, 10, 10, -100);
  s.resize(r);
  EXPECT_EQ(s.x, 20);
  EXPECT_EQ(s.y, 20);
  EXPECT_NEAR(s.valeur, -std::hypot(142.0, 142.0), 1e-9);  // rim (81, 81) -> (162, 162)

  // A rotation keeps its centre on resize, unlike the sphere above.
  rotation rot(nullptr, 10, 10, 1, TRect{0, 0, 5, 5});
  rot.resize(r);
  EXPECT_EQ(rot.x, 10);
}

// A zero coordinate tells a slant its direction, so a move must leave it at 0. If x went from 0 to
// 5 here, neither coordinate would be 0 and the slant would stop acting. The rectangle moves in
// both directions all the same.
TEST_F(DeformTest, MovesCarryRectAndSlantKeepsItsAxis) {
  rotation r(nullptr, 1, 2, 0, TRect{0, 0, 10, 10});
  r.deplace(5, 7);
  EXPECT_EQ(r.x, 6);
  EXPECT_EQ(r.rect.left, 5);
  EXPECT_EQ(r.rect.bottom, 17);
  italique i(nullptr, 0, 500, 0, TRect{0, 0, 10, 10});
  i.deplace(5, 7);
  EXPECT_EQ(i.x, 0);
  EXPECT_EQ(i.y, 507);
  EXPECT_EQ(i.rect.right, 15);
}

TEST_F(DeformTest, ClonesKeepClassAndFields) {
  const TRect r{1, 2, 3, 4};
  trec_sinus s;
  s.scroll_h.Position = 4;
  s.invert_x_y = -1;
  Sinusoide sin(nullptr, &s, r);
  // Values other than 0, so that the check below can tell a dropped field from a copied one.
  sin.x = 9;
  sin.valeur = 3;
  std::vector<std::unique_ptr<Tdeform>> all;
  all.emplace_back(new sphere(nullptr, 1, 2, 3));
  all.emplace_back(new cylindrique(nullptr, 1, 2, 3));
  all.emplace_back(new roulis(nullptr, 1, 2, 3, 0.25));
  all.emplace_back(new tangage(nullptr, 1, 2, 3, 0.25));
  all.emplace_back(new rotation(nullptr, 1, 2, 3, r));
  all.emplace_back(new italique(nullptr, 1, 2, 3, r));
  for (auto& d : all) {
    std::unique_ptr<node> c(d->Clone());
    auto* cd = dynamic_cast<Tdeform*>(c.get());
    ASSERT_NE(cd, nullptr);
    // typeid asks for the exact class; a cast alone would also accept a clone of a class further
    // down.
    EXPECT_EQ(typeid(*cd), typeid(*d));
    EXPECT_EQ(cd->x, 1);
    EXPECT_EQ(cd->y, 2);
    EXPECT_EQ(cd->valeur, 3);
    if (auto* ro = dynamic_cast<roulis*>(cd)) {
      EXPECT_EQ(ro->une_perpective, 0.25);
    }
    if (auto* rt = dynamic_cast<rotation*>(cd)) {
      EXPECT_EQ(rt->rect.bottom, 4);
    }
  }
  std::unique_ptr<node> c(sin.Clone());
  auto* cs = dynamic_cast<Sinusoide*>(c.get());
  ASSERT_NE(cs, nullptr);
  // A sinusoid's clone carries the settings record and the rectangle, while x and valeur start
  // again at 0.
  EXPECT_EQ(cs->x, 0);
  EXPECT_EQ(cs->valeur, 0);
  EXPECT_EQ(cs->Rec_sinus.scroll_h.Position, 4);
  EXPECT_EQ(cs->Rec_sinus.invert_x_y, -1);
  EXPECT_EQ(cs->rect.right, 3);
}

// The sphere and the cylinder share number 645 and the same name, so neither value tells them
// apart. The plain rotation answers false to is_a_deformation.
TEST_F(DeformTest, KindNumbersAndDeformationFlag) {
  const TRect r{};
  trec_sinus s;
  struct Case {
    std::unique_ptr<Tdeform> d;
    std::int32_t index;
    bool deformation;
    const char* name;
  };
  // A plain array, because a vector filled from a braced list would have to copy the unique_ptr
  // members.
  Case cases[] = {{std::make_unique<Tdeform>(nullptr, 0, 0, 0), -1, true, "deform"},
                  {std::make_unique<rotation>(nullptr, 0, 0, 0, r), 642, false, "rotation"},
                  {std::make_unique<roulis>(nullptr, 0, 0, 0, 0.0), 643, true, "roll"},
                  {std::make_unique<tangage>(nullptr, 0, 0, 0, 0.0), 644, true, "pitch"},
                  {std::make_unique<sphere>(nullptr, 0, 0, 0), 645, true, "sphère"},
                  {std::make_unique<cylindrique>(nullptr, 0, 0, 0), 645, true, "sphère"},
                  {std::make_unique<italique>(nullptr, 0, 0, 0, r), 646, true, "italics"},
                  {std::make_unique<Sinusoide>(nullptr, &s, r), 647, true, "sinusoïde"}};
  for (auto& c : cases) {
    EXPECT_EQ(c.d->Get_Deform_index(), c.index) << c.name;
    EXPECT_EQ(c.d->is_a_deformation(), c.deformation) << c.name;
    EXPECT_EQ(c.d->get_deform_name(51), c.name);
  }
  EXPECT_EQ(cases[1].d->get_deform_name(5), "rot");  // at most size - 2 characters
}

// Pins the exact bytes: CR LF line ends, three decimals and the spelling and case of each keyword.
// The roll built with integer 0 is written with 1.571, pi/2 to three decimals. In the sinusoid's
// text the two flags switched on appear as lines, and its rectangle does not appear.
TEST_F(DeformTest, NativeTextLines) {
  const TRect r{1, 2, 3, 4};
  trec_sinus s;
  s.scroll_h.Position = 3;
  s.scroll_v.Position = 50;
  s.check_pisur2 = -1;
  s.Check_passage_a_zero = -1;
  Tdeform base(nullptr, 0, 0, 0);
  rotation rot(nullptr, 10, 20, 1.5, r);
  sphere sph(nullptr, 5, 6, -100);
  cylindrique cyl(nullptr, 5, 6, 25.5);
  roulis roll(nullptr, 1, 2, 0.5, std::int32_t(0));
  tangage pitch(nullptr, 1, 2, -0.5, 2.0);
  italique ital(nullptr, 0, 500, std::numbers::pi / 4, r);
  Sinusoide sin(nullptr, &s, r);
  EXPECT_EQ(written(base), "abstractive deformation\r\n");
  EXPECT_EQ(written(rot), "Deform Rotation\r\nPlot:10,20\r\nAngle=1.500\r\n}deform\r\n");
  EXPECT_EQ(written(sph), "deform Sphere\r\nPlot:5,6\r\nRadius=-100.000\r\n}deform\r\n");
  EXPECT_EQ(written(cyl), "deform cylindrique\r\nPlot:5,6\r\nRadius=25.500\r\n}deform\r\n");
  EXPECT_EQ(written(roll), "deform roll\r\nPlot:1,2\r\nangle=0.500\r\nperpective=1.571\r\n}deform\r\n");
  EXPECT_EQ(written(pitch), "deform pitch\r\nPlot:1,2\r\nangle=-0.500\r\nperpective=2.000\r\n}deform\r\n");
  EXPECT_EQ(written(ital), "deform italics\r\nPlot:0,500\r\nrect=1,2,3,4\r\ninclinaison=0.785\r\n}deform\r\n");
  EXPECT_EQ(written(sin),
            "deform Sinusoide\r\nHorizontal Scroller=3\r\nVertical Scroller=50\r\n"
            "Symmetry on\r\nZero way on\r\n}deform\r\n");
}

TEST_F(DeformTest, PropertyTreeLines) {
  RecordingTree tree;
  // Any distinct address will do as a parent handle, since the tree just compares it.
  int root_marker = 0;
  void* root = &root_marker;
  tangage pitch(nullptr, 3, 4, 99.6, 0.0);
  rotation rot(nullptr, 7, 8, std::numbers::pi / 2, TRect{});
  pitch.Tree_enum(&tree, root);
  rot.Tree_enum(&tree, root);
  // Each is inserted first: the later one shows above.
  EXPECT_EQ(tree.children(root), (std::vector<std::string>{"rotation", "pitch"}));
  // Creation order gives the indices: item 0 is the pitch heading, 1 to 3 its lines, and 4 the
  // rotation heading. The value 99.6 is shown rounded to 100, and the rotation's pi/2 in degrees.
  EXPECT_EQ(tree.children(tree.items[0].get()),
            (std::vector<std::string>{"Valeur rayon=100", "Position x=3", "Position y=4"}));
  EXPECT_EQ(tree.children(tree.items[4].get()),
            (std::vector<std::string>{"Rotation angle=90°", "Rotation centre x=7", "Rotation centre y=8"}));
  EXPECT_EQ(tree.items[1]->data, static_cast<void*>(&pitch));

  trec_sinus s;
  s.scroll_h.Position = 2;
  s.scroll_v.Position = 60;
  s.invert_x_y = -1;
  Sinusoide sin(nullptr, &s, TRect{});
  cylindrique cyl(nullptr, 1, 2, -30);
  RecordingTree t2;
  sin.Tree_enum(&t2, nullptr);
  cyl.Tree_enum(&t2, nullptr);
  // The flag stored as -1 is shown as 1. The sinusoid uses items 0 to 4, so the cylinder's heading
  // is item 5.
  EXPECT_EQ(t2.children(t2.items[0].get()),
            (std::vector<std::string>{"Nb Période=2", "Amplitude=60", "Symetrique=0", "Inversion x & y=1"}));
  EXPECT_EQ(t2.children(t2.items[5].get()),
            (std::vector<std::string>{"Cylindric -30", "Position x=1", "Position y=2"}));
}

}  // namespace
