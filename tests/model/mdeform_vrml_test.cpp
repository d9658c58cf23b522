// VRML solids: the lines of one segment and of one text, and a whole world
// read back by an outside VRML reader when one is installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/wutil.h"
#include "model/vrml_solids.h"
#include "platform/vcl/streams.h"
#include "platform/win/modal_loop.h"
#include "support/checks.h"  // REQUIRE_TOOL
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

// Every test starts from whatever rec_vrml and sDecimal hold and may overwrite both, because SetUp
// copies them and TearDown puts them back. A test that calls Exporter_text_vrml must queue an
// answer for its message box first; TearDown drops answers left in the queue, so they can't reach
// the next test.
class VrmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = rec_vrml;
    std::strcpy(saved_decimal_, sDecimal);
  }
  void TearDown() override {
    rec_vrml = saved_;
    std::strcpy(sDecimal, saved_decimal_);
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  // Must stay declared before dir_, whose initialiser calls dirs_.root(): members are initialised
  // in declaration order.
  test_support::ScopedSettingsDirs dirs_{"mdeform-vrml"};
  std::string dir_ = dirs_.root();  // scratch files, removed with it
  Trec_vrml saved_;
  char saved_decimal_[101];
};

// Takes Size() bytes from the start of the buffer, so neither the stream position nor a missing
// terminator matters.
std::string text_of(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

// Uses a new stream for each call, so the result holds just this segment's lines. The solids come
// from rec_vrml, which has to be set before the call.
std::string segment(std::int32_t thickness, std::uint32_t colour, T2DPOINT p1, T2DPOINT p2) {
  TMemoryStream m;
  Expoter_en_vrml(&m, thickness, colour, p1, p2);
  return text_of(m);
}

const char* kMaterial =
    " children [ Shape { appearance Appearance { material Material {";

TEST_F(VrmlTest, StartSettings) {
  Trec_vrml fresh;
  EXPECT_EQ(fresh.check_cylindre, -1);
  EXPECT_EQ(fresh.check_cercle, 0);
  EXPECT_EQ(fresh.radio_diffuse, -1);
  EXPECT_EQ(fresh.radio_emissive, 0);
  EXPECT_EQ(fresh.check_elevation, 0);
  EXPECT_EQ(fresh.int_elevation, 100);
}

TEST_F(VrmlTest, SolidsOfOneSegment) {
  rec_vrml = Trec_vrml{};
  const std::string red = std::string(kMaterial) + " diffuseColor 1.00 0.00 0.00 } } geometry ";
  // A VRML cylinder is 2 high by default, so a length of 200 needs a y scale of 100. The centre
  // goes to the midpoint (100, 0), and the quarter turn is 1.57080 radians. The colour has red in
  // its low byte, so 0x0000FF gives 1.00 0.00 0.00.
  EXPECT_EQ(segment(3, 0x0000FF, {0, 0}, {200, 0}),
            "Transform { scale 3 100.00 3 rotation 0 0 1 1.57080 translation 100.00 0.00 0" + red +
                "Cylinder { } } ] }\r\n");
  // Upward on the page: no turn.
  EXPECT_EQ(segment(3, 0x0000FF, {0, 0}, {0, -100}),
            "Transform { scale 3 50.00 3 rotation 0 0 1 0.00000 translation 0.00 -50.00 0" + red +
                "Cylinder { } } ] }\r\n");

  // The elevated box takes its z scale from int_elevation, 100 at the start, and its y scale is
  // half the length plus 1: 200 / 2 + 1 = 101.
  rec_vrml.check_elevation = -1;
  rec_vrml.check_cylindre = 0;
  rec_vrml.radio_diffuse = 0;  // the box keeps its diffuse colour
  EXPECT_EQ(segment(3, 0x0000FF, {0, 0}, {200, 0}),
            "Transform { scale 3 101.00 100 rotation 0 0 1 1.57080 translation 100.00 0.00 0" + red +
                "Box { } } ] }\r\n");

  // The sphere is centred on the second point, not the midpoint, and is scaled by the thickness on
  // all axes. radio_diffuse is still 0 from the box case, which is why the colour is now emissive;
  // 51 / 255 gives 0.20.
  rec_vrml.check_elevation = 0;
  rec_vrml.check_cercle = -1;
  EXPECT_EQ(segment(4, RGB(0, 255, 51), {0, 0}, {30, 40}),
            "Transform { scale 4 4.00 4 translation 30.00 40.00 0" + std::string(kMaterial) +
                " emissiveColor 0.00 1.00 0.20 } } geometry Sphere { } } ] }\r\n");

  rec_vrml.check_cylindre = rec_vrml.check_cercle = 0;
  EXPECT_EQ(segment(3, 0, {0, 0}, {10, 10}), "");
}

TEST_F(VrmlTest, ZeroLengthSegmentAndAllSolidsInOrder) {
  rec_vrml = Trec_vrml{};
  rec_vrml.check_elevation = rec_vrml.check_cercle = -1;
  const std::string out = segment(2, 0, {5, 5}, {5, 5});
  std::istringstream lines(out);
  std::string box, cyl, sph;
  // getline leaves the \r of each line ending in place, so the checks below search within the
  // lines instead of comparing them whole.
  std::getline(lines, box);
  std::getline(lines, cyl);
  std::getline(lines, sph);
  // With no length the box keeps a y scale of 0 / 2 + 1 = 1.00, while the cylinder shrinks to 0.00
  // and gets angle 0 for want of a direction.
  EXPECT_NE(box.find("scale 2 1.00 100") , std::string::npos) << box;
  EXPECT_NE(box.find("geometry Box"), std::string::npos);
  EXPECT_NE(cyl.find("scale 2 0.00 2 rotation 0 0 1 0.00000 translation 5.00 5.00 0"), std::string::npos) << cyl;
  EXPECT_NE(sph.find("geometry Sphere"), std::string::npos);
}

TEST_F(VrmlTest, DecimalCommaStillWritesPoints) {
  std::strcpy(sDecimal, ",");
  rec_vrml = Trec_vrml{};
  // The odd length gives 201 / 2 = 100.5, so a fraction other than zero passes through the
  // conversion.
  const std::string out = segment(3, 0x0000FF, {0, 0}, {201, 0});
  EXPECT_NE(out.find("scale 3 100.50 3 rotation 0 0 1 1.57080 translation 100.50 0.00 0"), std::string::npos) << out;
  EXPECT_EQ(out.find(','), std::string::npos);

  platform::script_answer(platform::ScriptedAnswer::button(1));
  TMemoryStream m;
  Exporter_text_vrml(&m, {10, -20}, "a,b", "Arial", 12, 0);
  // The comma is replaced in the user's text too, not just in the numbers.
  EXPECT_NE(text_of(m).find("string [\"a.b\"]"), std::string::npos);
}

TEST_F(VrmlTest, TextNodeIsShownThenWrittenWithQuotesEscaped) {
  platform::script_answer(platform::ScriptedAnswer::button(1));
  TMemoryStream m;
  Exporter_text_vrml(&m, {10, -20}, "Il dit \"oui\"", "Arial", 12, 0xFF);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);  // the box took the answer
  // Position is written as plain integers here, without the two decimals of the segments. Neither
  // the font name nor the colour 0xFF reaches the line: the material stays empty.
  EXPECT_EQ(text_of(m),
            "Transform { translation 10 -20 0 children [ Shape { appearance Appearance { material Material { } } "
            "geometry Text { fontStyle FontStyle { style \"BOLD\" size 4 } "
            "string [\"Il dit \\\"oui\\\"\"] } } ] }\r\n");
}

// A small world through the outside reader of Debian's view3dscene package.
TEST_F(VrmlTest, WorldReadsBackInAVrmlReader) {
  REQUIRE_TOOL("tovrmlx3d");
  rec_vrml = Trec_vrml{};
  rec_vrml.check_elevation = rec_vrml.check_cercle = -1;
  TMemoryStream m;
  const char* header = "#VRML V2.0 utf8\r\n";
  // The exporters write only nodes, so the header that a VRML 2.0 file must begin with is added
  // here. strlen leaves out the terminator, which would otherwise land in the file.
  m.WriteBuffer(header, std::int64_t(std::strlen(header)));
  const T2DPOINT pts[] = {{0, 0}, {200, 0}, {200, -300}, {0, 0}};
  // Four points give three segments, one level, one straight up and one oblique, closing a
  // triangle. With three solids switched on, that makes nine lines.
  for (int i = 0; i + 1 < 4; ++i) Expoter_en_vrml(&m, 5, RGB(10, 200, 30), pts[i], pts[i + 1]);
  platform::script_answer(platform::ScriptedAnswer::button(1));
  Exporter_text_vrml(&m, {0, 0}, "Zizire \"3D\"", "Arial", 10, 0);
  const std::string wrl = dir_ + "/world.wrl", err = dir_ + "/vrml.err";
  m.SaveToFile(wrl);
  const std::string cmd = "tovrmlx3d '" + wrl + "' > /dev/null 2> '" + err + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream e(err);
  std::stringstream msgs;
  msgs << e.rdbuf();
  // A zero exit status is not enough: anything the reader prints on its error stream also fails
  // the test.
  EXPECT_EQ(msgs.str(), "");
}

}  // namespace
