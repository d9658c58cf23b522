// What every picture shares: its box, pixel count and colour count, painting
// twice equals painting once, the result does not depend on the point, on
// the DC's pen and brush or on the surface's edges.

#include "tests/pictures/pictures_fixture.h"

namespace {

// One row of the table that drives the four tests below. The box is the tight one: {1, 3, 27, 27}
// means that painted columns run from 1 to 27 and rows from 3 to 29, though not every pixel in it
// need be painted.
struct Case {
  const char* name;
  Painter paint;
  int x0, y0, w, h;  // box of the painted pixels, relative to the point
  int pixels;
  int colours;
};

// googletest finds this overload by the argument's type and prints the name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The parameter type lets in just a void function of (HDC, int, int). Pictures with further
// arguments are wrapped in lambdas in the table, which fix those arguments to FALSE, false or 0.
Painter plain(void (*f)(HDC, int, int)) { return f; }

// The counts are exact, so a change that adds one pixel or colour to a picture needs a new count
// here. The names become test names, so they must be unique and hold only letters, digits and
// underscores.
const Case kCases[] = {
    {"Rozo_bouton_self_color", plain(Rozo_bouton_self_color), 0, 0, 40, 15, 600, 67},
    {"rozo_gauche_beauty", plain(rozo_gauche_beauty), 0, 0, 11, 24, 264, 197},
    {"rozo_ligne_beauty", plain(rozo_ligne_beauty), 0, 0, 1, 24, 24, 24},
    {"rozo_droite_beauty", plain(rozo_droite_beauty), 0, 0, 11, 24, 264, 198},
    {"rozo_check", [](HDC dc, int x, int y) { rozo_check(dc, x, y, FALSE); }, 0, 0, 11, 12, 132, 110},
    {"rozo_uncheck", [](HDC dc, int x, int y) { rozo_uncheck(dc, x, y, FALSE); }, 0, 0, 12, 11, 132, 58},
    {"rozo_radio_on", [](HDC dc, int x, int y) { rozo_radio_on(dc, x, y, false, false); }, 0, 0, 12, 12, 144, 119},
    {"rozo_radioff", [](HDC dc, int x, int y) { rozo_radioff(dc, x, y, false); }, 0, 0, 12, 12, 144, 69},
    {"rozo_point_interrogation_blue", [](HDC dc, int x, int y) { rozo_point_interrogation_blue(dc, x, y, false); }, 0, 0, 17, 26, 442, 2},
    {"rainbow_question_mark", plain(rozo_point_interro_avec_les_couleurs_de_larc_en_ciel), 0, 0, 17, 26, 442, 434},
    {"rozo_flood_file_image", plain(rozo_flood_file_image), 1, 3, 27, 27, 267, 164},
    {"rozo_btn_color_named", plain(rozo_btn_color_named), 0, 0, 40, 24, 960, 77},
    {"rozo_btn_color_chrome", plain(rozo_btn_color_chrome), 0, 0, 52, 24, 1248, 92},
    {"rozo_btn_color_lumiere", plain(rozo_btn_color_lumiere), 0, 0, 52, 24, 1248, 76},
    {"rozo_btn_color_saturation", plain(rozo_btn_color_saturation), 0, 0, 52, 24, 1248, 82},
    {"rozo_right_arrow", plain(rozo_right_arrow), 0, 0, 20, 18, 226, 82},
    {"rozo_left_arrow", plain(rozo_left_arrow), 0, 0, 20, 18, 224, 54},
    {"rozo_upper_arrow", plain(rozo_upper_arrow), 0, 0, 18, 20, 224, 54},
    {"rozo_lower_arrow", plain(rozo_lower_arrow), 0, 0, 18, 20, 224, 54},
    {"rozo_zoom_plus", plain(rozo_zoom_plus), 0, 1, 18, 17, 246, 140},
    {"rozo_zoom_moins", plain(rozo_zoom_moins), 0, 0, 18, 18, 254, 60},
    {"rozo_zoom_choose", plain(rozo_zoom_choose), 0, 0, 18, 18, 276, 113},
    {"rozo_open_eyes", plain(rozo_open_eyes), 0, 0, 50, 25, 1064, 519},
    {"rozo_cycle_animation", plain(rozo_cycle_animation), 0, 0, 50, 50, 1492, 207},
    {"rozo_cycle_stop", plain(rozo_cycle_stop), 0, 0, 50, 50, 1100, 339},
    {"rozo_cycle_noir_ou_blanc", plain(rozo_cycle_noir_ou_blanc), 0, 0, 50, 50, 2055, 136},
    {"rozo_cycle_damier", plain(rozo_cycle_damier), 0, 0, 50, 50, 2500, 131},
    {"rozo_phong_circle", plain(rozo_phong_circle), 1, 1, 38, 39, 1227, 200},
    {"rozo_puce", [](HDC dc, int x, int y) { rozo_puce(dc, x, y, false, 0); }, 0, 1, 12, 11, 107, 98},
    {"rozo_boule", plain(rozo_boule), 0, 0, 20, 20, 332, 21},
    {"rozo_help_twip", [](HDC dc, int x, int y) { rozo_help_twip(dc, x, y, false); }, 0, 0, 14, 14, 156, 144},
    {"rozo_plus_flag", plain(rozo_plus_flag), 0, 0, 16, 16, 77, 1},
    {"rozo_execute_arrow", plain(rozo_execute_arrow), 0, 0, 13, 11, 143, 51},
    {"rozo_initiate_bitmap", plain(rozo_initiate_bitmap), 0, 0, 5, 11, 55, 9},
    {"rozo_close_bitmap", plain(rozo_close_bitmap), 0, 0, 11, 13, 85, 3},
    {"rozo_round", plain(rozo_round), 0, 0, 20, 20, 400, 26},
    {"rozo_square", plain(rozo_square), 0, 0, 20, 20, 400, 185},
    {"rozo_an_eye", plain(rozo_an_eye), 0, 0, 18, 19, 306, 100},
    {"rozo_an_eye_gris", plain(rozo_an_eye_gris), 0, 0, 18, 19, 306, 93},
    {"rozo_eyes_orange", plain(rozo_eyes_orange), 0, 0, 18, 19, 306, 79},
    {"Rozo_bulle_rouge", plain(Rozo_bulle_rouge), 0, 0, 14, 14, 172, 110},
    {"Rozo_bulle_Jaune", plain(Rozo_bulle_Jaune), 0, 0, 14, 14, 172, 49},
    {"Rozo_round_ribbon_option", plain(Rozo_round_ribbon_option), 0, 0, 48, 48, 1884, 733},
    {"Rozo_round_ruban_clair", plain(Rozo_round_ruban_clair), 1, 1, 46, 46, 1740, 722},
    {"Paint_icone_Copier_html", plain(Paint_icone_Copier_html), 0, 0, 14, 14, 105, 4},
};

// The shared fixture is joined with WithParamInterface, which supplies GetParam() to the TEST_P
// bodies.
class EveryPicture : public PicturesTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryPicture, BoxPixelsAndColours) {
  const Case& c = GetParam();
  const Capture cap = capture(c.paint);
  EXPECT_EQ(int(cap.size()), c.pixels);
  EXPECT_EQ(int(colours(cap).size()), c.colours);
  // The starting values lie far outside the boxes in the table, so the first pixel replaces them,
  // and a picture that paints nothing fails.
  int minx = 1 << 20, miny = 1 << 20, maxx = -(1 << 20), maxy = -(1 << 20);
  for (auto& kv : cap) {
    minx = std::min(minx, kv.first.first), maxx = std::max(maxx, kv.first.first);
    miny = std::min(miny, kv.first.second), maxy = std::max(maxy, kv.first.second);
  }
  EXPECT_EQ(minx, c.x0);
  EXPECT_EQ(miny, c.y0);
  EXPECT_EQ(maxx, c.x0 + c.w - 1);
  EXPECT_EQ(maxy, c.y0 + c.h - 1);
}

TEST_P(EveryPicture, PaintingTwiceLeavesWhatPaintingOnceLeaves) {
  const Case& c = GetParam();
  // The widest box is 52, so from 24 a picture ends at 76 at most and fits in 96. A picture that
  // mixed its colours with what lies beneath could change on the second pass.
  Canvas once(96, 96, kGroundA), twice(96, 96, kGroundA);
  c.paint(once.dc(), 24, 24);
  c.paint(twice.dc(), 24, 24);
  c.paint(twice.dc(), 24, 24);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) ASSERT_EQ(once.at(x, y), twice.at(x, y)) << x << "," << y;
}

TEST_P(EveryPicture, SamePixelsAtAnyPointAndWhateverTheDcHoldsSelected) {
  const Case& c = GetParam();
  const Capture ref = capture(c.paint);
  // Positions in a capture are relative to the point, so two captures taken at different points
  // can be compared whole, positions and colours together.
  EXPECT_EQ(capture(c.paint, 31, 27), ref);
  // A thick pen, a hatched brush, opaque background and another text colour
  // change nothing: the pictures use SetPixelV alone.
  const Capture styled = capture([&](HDC dc, int x, int y) {
    HPEN pen = CreatePen(PS_SOLID, 5, RGB(255, 0, 0));
    HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(0, 0, 255));
    HGDIOBJ op = SelectObject(dc, pen), ob = SelectObject(dc, brush);
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, RGB(9, 9, 9));
    c.paint(dc, x, y);
    // The old objects go back first, because GDI doesn't delete a pen or brush that is still
    // selected into a DC.
    SelectObject(dc, op), SelectObject(dc, ob);
    DeleteObject(pen), DeleteObject(brush);
  });
  EXPECT_EQ(styled, ref);
}

TEST_P(EveryPicture, PartlyOutsideTheSurfacePaintsThePartInside) {
  const Case& c = GetParam();
  const Capture ref = capture(c.paint);
  // The point lies above and left of a small surface: negative coordinates.
  const int ox = -(c.w / 2) - c.x0, oy = -(c.h / 2) - c.y0;
  Canvas canvas(40, 40, kGroundA);
  c.paint(canvas.dc(), ox, oy);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      auto it = ref.find({x - ox, y - oy});
      ASSERT_EQ(canvas.at(x, y), it == ref.end() ? kGroundA : it->second) << x << "," << y;
    }
}

// The name function labels a case by its picture, not its index, in the test's full name.
INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
