// The bounded element (geometry, handle hit tests, native text) and the
// guides (insertion, search, native text lines).

#include <gtest/gtest.h>

#include <memory>
#include <stdlib.h>  // mkdtemp, setenv

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "support/golden.h"
#include "model/dialogue_guides.h"
#include "foundation/u_fast_bitmap_db.h"
#include "model/origine_pixel.h"
#include "platform/vcl/graphics.h"
#include "model/guides.h"
#include "model/trectangle.h"
#include "platform/vcl/streams.h"
#include "model/disque_window_base_globals.h"
#include "foundation/trec_pref.h"

namespace {

// Stand-ins for the shape classes that the hit tests recognise by their
// class name; the real ones live in higher layers.
class Tforme_TBitMap : public Trectangle {
 public:
  using Trectangle::Trectangle;
  node* Clone() override { return new Tforme_TBitMap(rect); }
};
// A point well inside this class gives TSur_rien in the hit-test table, where a plain Trectangle
// gives TSur_total.
class Tforme_quelconque : public Trectangle {
 public:
  using Trectangle::Trectangle;
  node* Clone() override { return new Tforme_quelconque(rect); }
};
// Answers true to Is_a_digit_kind_forme, so the hit-test table expects TSur_total for a point in
// its middle.
class Tforme_digitale : public Trectangle {
 public:
  using Trectangle::Trectangle;
  bool Is_a_digit_kind_forme() override { return true; }
  node* Clone() override { return new Tforme_digitale(rect); }
};

// Takes the length from Size(), so the text needs no terminating zero and a zero byte in the
// stream would be kept. The stream's position is not consulted.
std::string bytes_of(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

// Shares one settings directory object across the suite, while the two globals that the hit tests
// depend on are set again before each test.
class MrectTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("mrect");
  }
  static void TearDownTestSuite() {
    // Destroys the object when the suite ends. Left to the static pointer, that would happen only
    // during program exit.
    dirs_.reset();
  }
  void SetUp() override {
    // The handle positions expected below follow from this size: a hit test doubles it to an
    // extent of 32.
    trec_pref.edit_taille_point_controle = 16;
    // Sur_selection writes this global, so without the reset a test would start with the 32 left
    // by an earlier one.
    extension_des_poignees = 0;
  }

 private:
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
};

// ---- Trectangle ----------------------------------------------------------------------------

TEST_F(MrectTest, ConstructorsNormaliseOrKeepTheRectangle) {
  // Four separate coordinates are sorted per axis: 10 and 0 become left 0 and right 10, 20 and 5
  // become top 5 and bottom 20.
  Trectangle a(10, 20, 0, 5);
  EXPECT_EQ(a.rect.left, 0);
  EXPECT_EQ(a.rect.top, 5);
  EXPECT_EQ(a.rect.right, 10);
  EXPECT_EQ(a.rect.bottom, 20);
  EXPECT_TRUE(a.visible);
  EXPECT_TRUE(a.texture.empty());

  Trectangle b(TRect{10, 20, 0, 5});  // create_rect keeps it as given
  EXPECT_EQ(b.rect.left, 10);
  // The accessors sort on reading, so left() is 0 although rect.left still holds 10. Code that
  // reads rect directly must cope with reversed corners.
  EXPECT_EQ(b.left(), 0);
  EXPECT_EQ(b.right(), 10);
  EXPECT_EQ(b.top(), 5);
  EXPECT_EQ(b.bottom(), 20);
  // Width and height are signed differences of the stored corners: 0 - 10 = -10 and 5 - 20 = -15.
  EXPECT_EQ(b.la_largeur(), -10);
  EXPECT_EQ(b.la_hauteur(), -15);

  // create_lh takes a corner, then a width and a height: 100 + 50 = 150 and 200 + 40 = 240.
  std::unique_ptr<Trectangle> c(Trectangle::create_lh(100, 200, 50, 40));
  EXPECT_EQ(c->Listage(), "x= 100 y= 200 l= 150 h= 240");

  // The four coordinates go to rect and are sorted, while the TRect is stored in Vrai as given, so
  // Vrai.left stays 30 and Vrai.bottom stays 0.
  TVrai_rectangle v(30, 40, 10, 0, TRect{30, 40, 10, 0});
  EXPECT_EQ(v.rect.left, 10);
  EXPECT_EQ(v.Vrai.left, 30);
  EXPECT_EQ(v.Vrai.bottom, 0);
}

TEST_F(MrectTest, GeometryAccessors) {
  // A default-constructed rectangle does not count as empty, but one whose corners coincide does.
  EXPECT_FALSE(Trectangle().vide());
  EXPECT_TRUE(Trectangle(3, 3, 3, 3).vide());

  Trectangle r(10, 0, 30, 8);
  // The axis is the sum of two opposite edges, twice the middle, which avoids halving: 10 + 30 =
  // 40 across and 0 + 8 = 8 down. gp_grouper gives the same 8 as the vertical symmetry.
  EXPECT_EQ(r.get_axe(gp_symetrie_horizontal), 40);
  EXPECT_EQ(r.get_axe(gp_symetrie_vertical), 8);
  EXPECT_EQ(r.get_axe(gp_grouper), 8);

  // Halves truncate toward zero, also below zero.
  Trectangle n(TRect{-5, -5, 0, 0});
  EXPECT_EQ(n.get_millieu_x(), -2);
  std::int32_t x = 0, y = 0;
  // Adds half the width to the left edge, so it can differ by one from get_millieu_x, which halves
  // the sum of the edges: -5 / 2 gives -2.
  n.get_centre(x, y);
  EXPECT_EQ(x, -3);  // -5 + 5 div 2
  TPoint p{};
  // Agrees with get_millieu_x (-2) and not with get_centre (-3), so the two centre methods cannot
  // be swapped for odd negative sizes.
  n.get_centre_var(p);
  EXPECT_EQ(p.x, -2);

  r.deplace(5, -3);
  EXPECT_EQ(r.Listage(), "x=  15 y=  -3 l=  35 h=   5");
  // Negates the y coordinates only and does not sort them again: top -3 becomes 3 and bottom 5
  // becomes -5, leaving top greater than bottom.
  r.inverse();
  EXPECT_EQ(r.rect.top, 3);
  EXPECT_EQ(r.rect.bottom, -5);
  EXPECT_EQ(r.rect.left, 15);

  // Big rectangles: the area does not wrap around 32 bits.
  Trectangle grand(0, 0, 100000, 100000);
  EXPECT_DOUBLE_EQ(grand.calcul_surface(), 1e10);
}

TEST_F(MrectTest, ListageExportAndClone) {
  Trectangle r(1, 2, 3, 4);
  // Numbers are padded to four characters, which is why one digit is preceded by three spaces.
  EXPECT_EQ(r.Listage(), "x=   1 y=   2 l=   3 h=   4");

  TMemoryStream m;
  bool flag = false;
  // The export writes the stored corners in the order left, top, right, bottom without sorting
  // them, and ends the line with CR LF.
  Trectangle(TRect{-10, 20, 300, -4}).Export_ato(&m, flag, nullptr);
  EXPECT_EQ(bytes_of(m), "rect=-10,20,300,-4\r\n");

  // Both fields are moved off their defaults because Clone builds the copy from rect alone: the
  // copy must come back visible and without a texture.
  r.texture = "bois.png";
  r.visible = false;
  std::unique_ptr<node> c(r.Clone());
  auto* copie = dynamic_cast<Trectangle*>(c.get());
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->ClassName(), "Trectangle");
  EXPECT_EQ(copie->Listage(), r.Listage());
  EXPECT_TRUE(copie->visible);
  EXPECT_TRUE(copie->texture.empty());
}

TEST_F(MrectTest, EdgeAndConcentricTests) {
  Trectangle r(0, 0, 1000, 1000);
  // A value that no hit would produce, so the check after the loop can tell that Is_selection left
  // the argument alone.
  double d = -7;
  struct Case {
    TPoint p;
    bool want;
  } cases[] = {
      {{500, 500}, true},     // inside
      {{500, -49}, true},     // top band
      {{500, -50}, false},    // band is strict
      {{1000, 10}, true},     // right end of the top band is inclusive
      {{-49, 500}, true},     // left band
      {{500, 1049}, false},   // no band under the bottom edge
      {{1049, 500}, false},   // nor right of the right edge
  };
  for (const auto& c : cases) EXPECT_EQ(r.Is_selection(c.p, d), c.want) << c.p.x << "," << c.p.y;
  EXPECT_EQ(d, -7);  // not written
  // The result is an integer truth value, -1 for a hit and 0 for a miss, so it must not be
  // compared with 1.
  EXPECT_EQ(r.is_selection_vtype(T2DPOINT{500, 500}, d), -1);
  EXPECT_EQ(r.is_selection_vtype(T2DPOINT{5000, 500}, d), 0);

  std::int32_t dist = 0;
  // Far from the centre the distance is set to the largest 32-bit integer, so a caller looking for
  // the smallest distance will not pick this shape.
  EXPECT_FALSE(r.Is_selection_concentrique({2000, 2000}, dist));
  EXPECT_EQ(dist, 2147483647);
  // The distance is reported even though the result is false. From the centre (500, 500) the point
  // is 3 and 4 away, hence 5.
  EXPECT_FALSE(r.Is_selection_concentrique({503, 504}, dist));
  EXPECT_EQ(dist, 5);
}

TEST_F(MrectTest, HandleHitTests) {
  // The shapes share one geometry and differ in class and texture, so differing answers at the
  // same point come from those two alone. The small one makes the handles overlap.
  Trectangle plain(0, 0, 1000, 1000);
  Tforme_quelconque autre(0, 0, 1000, 1000);
  Tforme_quelconque texturee(0, 0, 1000, 1000);
  texturee.texture = "bois.png";
  Tforme_TBitMap image(0, 0, 1000, 1000);
  image.texture = "bois.png";
  Tforme_digitale digitale(0, 0, 1000, 1000);
  Trectangle petit(0, 0, 10, 10);

  // Handles reach 32 units past the corner, exclusive: 1000 + 32 = 1032 already misses. A row
  // carries its own starting extent because the flow-chart arrows and texture handles read the
  // value from before the call.
  struct Case {
    const char* what;
    Trectangle* r;
    std::int32_t extent_before;  // the painters' handle extent
    TPoint p;
    tsur want;
  } cases[] = {
      {"inside frame", &plain, 0, {500, 500}, TSur_total},
      {"inside digit shape", &digitale, 0, {500, 500}, TSur_total},
      {"inside other shape", &autre, 0, {500, 500}, TSur_rien},
      {"top-left corner", &plain, 0, {-20, -20}, TSur_haut_gauche},
      {"top-right corner", &plain, 0, {1020, -20}, TSur_haut_droit},
      {"bottom-left corner", &plain, 0, {-20, 1020}, TSur_bas_gauche},
      {"bottom-right corner", &autre, 0, {985, 985}, TSur_bas_droit},
      {"corner limit is exclusive", &autre, 0, {1032, 1032}, TSur_rien},
      {"top middle", &plain, 0, {500, -10}, TSur_millieu_haut},
      {"bottom middle", &autre, 0, {500, 1020}, TSur_millieu_bas},
      {"left middle", &plain, 0, {-30, 480}, TSur_millieu_gauche},
      {"right middle", &plain, 0, {1020, 500}, TSur_millieu_droit},
      {"left band", &plain, 0, {-20, 300}, TSur_depla_gauche},
      {"right band", &plain, 0, {1010, 300}, TSur_depla_droit},
      {"top band", &autre, 0, {300, -5}, TSur_depla_haut},
      {"bottom band", &autre, 0, {300, 1000}, TSur_depla_bas},
      {"far away", &plain, 0, {5000, 5000}, TSur_rien},
      // Flow-chart arrows use the extent the painters left.
      {"flow-chart top", &autre, 16, {500, -60}, Tsur_organigrame_haut},
      {"flow-chart bottom", &autre, 16, {500, 1040}, Tsur_organigrame_bas},
      {"flow-chart left", &autre, 16, {-40, 500}, Tsur_organigrame_gauche},
      {"flow-chart right", &autre, 16, {1040, 500}, Tsur_organigrame_droit},
      {"flow-chart needs an extent", &autre, 0, {500, -60}, TSur_rien},
      // Texture handles at the top right.
      {"texture move", &texturee, 16, {960, 20}, Tsur_depla_texture},
      {"texture scale", &texturee, 16, {960, 60}, Tsur_echelle_texture},
      {"no texture, no handle", &autre, 16, {960, 20}, TSur_rien},
      {"bitmap keeps its texture still", &image, 16, {960, 20}, TSur_rien},
      // On a small rectangle the corner squares overlap everything.
      {"small: centre is total", &petit, 0, {5, 5}, TSur_total},
      {"small: just outside left", &petit, 0, {-1, 5}, TSur_haut_gauche},
      {"small: below right", &petit, 0, {20, 20}, TSur_bas_droit},
  };
  for (const auto& c : cases) {
    // Must be set for each row, since the previous call may have changed it to 32 and the row that
    // needs an extent of 0 would then hit an arrow.
    extension_des_poignees = c.extent_before;
    double d = -1;
    EXPECT_EQ(c.r->Sur_selection(c.p, outil_fleche, d), c.want) << c.what;
    // Past the inside test, the extent becomes twice the control-point size.
    if (c.want != TSur_total) {
      EXPECT_EQ(extension_des_poignees, 32) << c.what;
    }
  }
}

TEST_F(MrectTest, RotationPastilleHitGivesItsDistance) {
  Trectangle r(0, 0, 1000, 1000);
  double d = -1;
  EXPECT_EQ(r.Sur_selection({500, -50}, outil_rien, d), Tsur_rotation_bitmap);
  // The centre lies at (500, -64), 64 above the top edge, so a point at y = -50 is 14 away. The
  // distance is returned through d.
  EXPECT_DOUBLE_EQ(d, 14.0);
  // The pastille is round: (532, -64) is 32 from its centre, (533, -64) beyond.
  EXPECT_EQ(r.Sur_selection({532, -64}, outil_rien, d), Tsur_rotation_bitmap);
  EXPECT_DOUBLE_EQ(d, 32.0);
  d = -1;
  // Only the pastille is ruled out here. The point may still fall on another handle, so no
  // particular result is demanded.
  EXPECT_NE(r.Sur_selection({533, -64}, outil_rien, d), Tsur_rotation_bitmap);
  // Plain shapes have no pastille.
  Tforme_quelconque autre(0, 0, 1000, 1000);
  EXPECT_NE(autre.Sur_selection({500, -50}, outil_rien, d), Tsur_rotation_bitmap);
}

// ---- guides --------------------------------------------------------------------------------

TEST_F(MrectTest, GuideConstructorsTakeTheCurrentColours) {
  couleur_guide_angulaire = 0x00FF00;
  // The colour is read when the guide is built. Changing the global afterwards affects later
  // guides and leaves this one green.
  T_Angle_Guide a(1, 2, 0.5);
  EXPECT_EQ(a.color, 0x00FF00u);
  couleur_guide_angulaire = 0x0000FF;
  // With x alone the guide gets colour 0 and y 0 and ignores the current colour. The two-argument
  // form takes it (255), and an explicit colour overrides it.
  EXPECT_EQ(T_Mini_Guide(7).color, 0u);
  EXPECT_EQ(T_Mini_Guide(7).y, 0);
  EXPECT_EQ(T_Mini_Guide(7, 8).color, 255u);
  EXPECT_EQ(T_Mini_Guide(7, 8, 99, 0x123456u).color, 0x123456u);
  T_Guide_couleur g(40, 0x112233, false);
  EXPECT_EQ(g.transparent, 255);
  std::unique_ptr<node> c(g.Clone());
  auto* copie = dynamic_cast<T_Guide_couleur*>(c.get());
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->pos, 40);
  EXPECT_EQ(copie->visible, 0);
}

TEST_F(MrectTest, InsertGuideRejectsDuplicatesAndSorts) {
  Tcollec_guide col;
  col.Insert_guide(new T_Guide_couleur(500, 255, true), false);
  // Position alone decides what is a duplicate, so a different colour does not save it. The
  // collection takes ownership on the call and frees a refused guide, so the caller must not touch
  // the pointer again.
  col.Insert_guide(new T_Guide_couleur(500, 0, true), false);  // freed
  EXPECT_EQ(col.count(), 1);
  col.Insert_guide(new T_Guide_couleur(500, 0, true), true);   // forced
  EXPECT_EQ(col.count(), 2);
  // A mini guide compares its x with the positions.
  col.Insert_guide(new T_Mini_Guide(500, 77), false);
  EXPECT_EQ(col.count(), 2);
  col.Insert_guide(new T_Mini_Guide(200, 77), false);
  col.Insert_guide(new T_Guide_couleur(-30, 0, true), false);
  EXPECT_EQ(col.count(), 4);

  // Two angular guides through the same point differ by their angle only.
  Tcollec_guide ang;
  // The angles are compared finely enough for a difference of 0.0000001 to count as another guide,
  // while colour is again ignored.
  ang.Insert_guide(new T_Angle_Guide(10, 10, 0.5, 0), false);
  ang.Insert_guide(new T_Angle_Guide(10, 10, 0.5000001, 0), false);
  ang.Insert_guide(new T_Angle_Guide(10, 10, 0.5, 0xFF), false);  // freed
  EXPECT_EQ(ang.count(), 2);

  // Sorts both kinds together, by pos for the long guides and by x for the mini guides.
  col.Trier_la_collection();
  std::string order;
  for (int i = 0; i < col.count(); ++i) {
    // The list holds unrelated guide classes, so the cast picks the field to print: pos where the
    // object is a tindex, otherwise x from TDPoint.
    auto* g = col.at(i);
    order += std::to_string(dynamic_cast<tindex*>(g) ? dynamic_cast<tindex*>(g)->pos : dynamic_cast<TDPoint*>(g)->x) + " ";
  }
  EXPECT_EQ(order, "-30 200 500 500 ");

  std::unique_ptr<node> copie(col.Clone());
  EXPECT_EQ(static_cast<metalist*>(copie.get())->count(), 4);
  // Index 1 is the mini guide at 200 after sorting, so this shows that cloning keeps both the
  // order and the real class of the elements.
  EXPECT_NE(dynamic_cast<T_Mini_Guide*>(static_cast<metalist*>(copie.get())->at(1)), nullptr);
}

// Without a drawing window the conversions leave twips as they are: the
// tolerance is 3 twips and a twip is a device pixel.
TEST_F(MrectTest, GuideSearchNearAPoint) {
  Tcollec_guide col;
  col.insert(new T_Guide_couleur(1000, 0, true));
  col.insert(new T_Guide_couleur(1001, 1, true));
  // The search runs from the start and takes the first guide less than 3 away: 1002 is 2 from
  // 1000, so index 0 wins although 1001 is nearer. At 1003 the first is exactly 3 away and drops
  // out.
  EXPECT_EQ(col.cherche_guide(nullptr, 1002, true), col.at(0));
  EXPECT_EQ(col.cherche_guide(nullptr, 1003, true), col.at(1));
  EXPECT_EQ(col.cherche_guide(nullptr, 1004, true), nullptr);
  // Not exact: a guide under the mouse already needs no snapping.
  EXPECT_EQ(col.cherche_guide(nullptr, 1000, false), col.at(1));

  // Two matches: the one nearer the end of the list.
  EXPECT_EQ(col.cherche_guide_long_ou_mini(nullptr, thr_hori, tdrp_dans_la_page, {1002, 0}, true, 1), col.at(1));
  // With the vertical axis the y coordinate is compared: 999 is 1 and 2 away from the guides, and
  // the last match is returned.
  EXPECT_EQ(col.cherche_guide_long_ou_mini(nullptr, thr_verti, tdrp_dans_la_page, {0, 999}, true, 1), col.at(1));
  // In the inexact mode the guide lying exactly at 1001 is passed over, which leaves index 0, one
  // unit away.
  EXPECT_EQ(col.cherche_guide_long_ou_mini(nullptr, thr_hori, tdrp_dans_la_page, {1001, 0}, false, 1), col.at(0));

  Tcollec_guide minis;
  minis.insert(new T_Mini_Guide(1000, 1000));
  node* m = minis.at(0);
  // Two conditions are varied separately: the distance across the guide, below 3, and the distance
  // along it, which counts on the page but not in the rulers.
  struct Case {
    TPoint p;
    type_dans_regle_ou_page place;
    node* want;
  } cases[] = {
      {{1002, 1250}, tdrp_dans_la_page, m},
      {{1002, 1300}, tdrp_dans_la_page, m},        // 2h = 300 at scale 1, inclusive
      {{1002, 1400}, tdrp_dans_la_page, nullptr},  // beyond the guide's length
      {{1002, 1250}, tdrp_dans_la_regle, m},
      {{1002, 1400}, tdrp_dans_la_regle, m},       // the rulers ignore the length
      {{1003, 1000}, tdrp_dans_la_page, nullptr},  // beyond the tolerance
  };
  for (const auto& c : cases)
    EXPECT_EQ(minis.cherche_guide_long_ou_mini(nullptr, thr_hori, c.place, c.p, true, 1), c.want)
        << c.p.x << "," << c.p.y << " place " << c.place;
  // At scale 2 the length halves: 2h = 150.
  EXPECT_EQ(minis.cherche_guide_long_ou_mini(nullptr, thr_hori, tdrp_dans_la_page, {1002, 1200}, true, 2), nullptr);
  // Vertical axis: compares y and checks x along the guide.
  EXPECT_EQ(minis.cherche_guide_long_ou_mini(nullptr, thr_verti, tdrp_dans_la_page, {1250, 998}, true, 1), m);
}

TEST_F(MrectTest, AngularGuideNearestWithThresholdByScale) {
  Tcollec_guide col;
  // Also shifts the angular guides to indices 1 and 2, which the checks below use.
  col.insert(new T_Mini_Guide(0, 0));  // not angular: skipped
  col.insert(new T_Angle_Guide(0, 0, 0.0, 0));                       // the x axis
  col.insert(new T_Angle_Guide(0, 0, std::numbers::pi / 2, 0));      // the y axis
  TPoint q{};
  T_Angle_Guide* g = nullptr;
  // q receives the foot of the perpendicular on the guide found: (500, 80) drops to (500, 0) on
  // the x axis, 80 away.
  EXPECT_TRUE(col.cherche_parmis_guide_angulaire({500, 80}, q, g, 0.5));
  EXPECT_EQ(g, col.at(1));
  EXPECT_EQ(q.x, 500);
  EXPECT_EQ(q.y, 0);
  // At scale 2 the threshold is 50; the nearest guide is still reported.
  g = nullptr;
  EXPECT_FALSE(col.cherche_parmis_guide_angulaire({500, 80}, q, g, 2));
  EXPECT_EQ(g, col.at(1));
  // The y axis is 40 away and the x axis 500, so the nearest guide is within the threshold of 50
  // this time.
  EXPECT_TRUE(col.cherche_parmis_guide_angulaire({40, 500}, q, g, 2));
  EXPECT_EQ(g, col.at(2));
  EXPECT_EQ(q.x, 0);
  EXPECT_EQ(q.y, 500);

  Tcollec_guide vide;
  // On an empty list g is cleared, not left pointing at the guide from the previous search.
  EXPECT_FALSE(vide.cherche_parmis_guide_angulaire({1, 1}, q, g, 1));
  EXPECT_EQ(g, nullptr);
}

TEST_F(MrectTest, ColouredGuidesInTheOwnRenderer) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetPixelFormat(pf24bit);
  bmp->SetSize(80, 60);
  bmp->Canvas()->Brush()->SetColor(TColor(RGB(255, 255, 255)));
  bmp->Canvas()->FillRect(TRect{0, 0, 80, 60});
  Tdbbitmap db(bmp.get());
  // The drawing methods subtract this global origin from the scaled position. It is put back to
  // zero afterwards because it outlives the test.
  origine_pixel = TPoint{10, 5};
  // The rectangle limits the stroke: the column at x = 40 runs from y = 10 to 50, so the pixel at
  // y = 5 stays white.
  T_Guide_couleur(100, RGB(0, 0, 255), true).Zorid_vertical(&db, 2, TRect{0, 10, 79, 50});
  // The row at y = 45 covers x = 20 to 60, which is why x = 10 is still white.
  T_Guide_couleur(100, RGB(255, 0, 0), true).Zorid_horizontal(&db, 2, TRect{20, 0, 60, 59});
  T_Guide_couleur(100, RGB(0, 255, 0), true).Zorid_horizontal(&db, 0, TRect{0, 0, 79, 59});  // no scale: nothing
  origine_pixel = TPoint{0, 0};
  EXPECT_EQ(db.Getpixel(40, 30), RGB(0, 0, 255));  // round(100 / 2) - 10
  EXPECT_EQ(db.Getpixel(40, 5), RGB(255, 255, 255));
  EXPECT_EQ(db.Getpixel(30, 45), RGB(255, 0, 0));  // round(100 / 2 - 5)
  EXPECT_EQ(db.Getpixel(10, 45), RGB(255, 255, 255));
}

TEST_F(MrectTest, GuideNativeTextLines) {
  TMemoryStream m;
  // The visible flag selects the wording, \"couleur\" or \"invisible\", and the last argument of
  // the export adds the \"Memory\" prefix. Colours are written in decimal: 0x00FF00 is 65280.
  T_Guide_couleur visible(500, 255, true), cache(-20, 0x00FF00, false);
  visible.Export_ato_guide(&m, TDGuide_horizontal, false);
  visible.Export_ato_guide(&m, TDGuide_vertical, true);
  cache.Export_ato_guide(&m, TDGuide_vertical, false);
  // A value outside the two directions writes no line at all, so the expected text has three lines
  // for four calls.
  cache.Export_ato_guide(&m, type_du_guide(7), false);  // nothing
  EXPECT_EQ(bytes_of(m),
            "Guide couleur horizontal=500,255\r\n"
            "Memory Guide couleur vertical=500,255\r\n"
            "Guide invisible vertical=-20,65280\r\n");

  TMemoryStream mini;
  // Produces two lines, position then colour, and the memory flag prefixes both.
  T_Mini_Guide(10, 20, 255u).export_ato_mini(&mini, TVh_Verti, false);
  T_Mini_Guide(-1, 2, 7u).export_ato_mini(&mini, TVh_hori, true);
  EXPECT_EQ(bytes_of(mini),
            "guide mini Vertical:10,20\r\n"
            "mini guide color vertical=255\r\n"
            "Memory mini guide Horizontal:-1,2\r\n"
            "Memory mini guide color horizontal=7\r\n");

  TMemoryStream ang;
  // The angle is stored in radians but written in tenths of a degree: pi / 4 is 45 degrees, hence
  // 450, and -pi gives -1800. The closing brace has no prefix even in the memory form.
  T_Angle_Guide(10, 20, std::numbers::pi / 4, 255).export_ato_angulaire(&ang, false);
  T_Angle_Guide(-3, 4, -std::numbers::pi, 0).export_ato_angulaire(&ang, true);
  EXPECT_EQ(bytes_of(ang),
            "Guide angulaire{\r\n"
            "plot:10,20\r\n"
            "angle=450\r\n"
            "color=255\r\n"
            "}\r\n"
            "Memory Guide angulaire{\r\n"
            "Memory plot:-3,4\r\n"
            "Memory angle=-1800\r\n"
            "Memory color=0\r\n"
            "}\r\n");
}

}  // namespace
