// The Panasonic maker note on built photographs: baby ages, program ISO,
// faces, names, travel locations and a note without the signature.

#include "bitmap/panasonic_makernote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bitmap/exif.h"
#include "codec_fixture.h"
#include "exif_builder.h"
#include "support/checks.h"
#include "support/child_process.h"
#include "support/corpus.h"

namespace {

// U+00A0 as its two UTF-8 bytes. The listing puts it between the colon and the value, so an
// expected line written with a plain space would not match.
const std::string kNbsp = "\xC2\xA0";
// The explicit length keeps the three zero bytes: 9 letters + 3 = 12. Built from the literal
// alone, the string would stop at the first zero.
const std::string kSignature("Panasonic\0\0\0", 12);

// Each test writes one small JPEG, reads it back through TExif and checks the text lines of the
// listing, so the builder, the reader and the wording are exercised together.
class PanasonicNote : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test_support::fresh_folder("panasonic"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The lines of a photograph of that make whose maker note holds `note`.
  std::vector<std::string> lines(const std::vector<exif_builder::Entry>& note, const std::string& make = "Panasonic",
                                 const std::string& head = kSignature, bool gps = false) {
    // This local block hides the fixture's member of the same name, which the tests use to make
    // the note entries they pass in.
    exif_builder::Block b;
    std::vector<exif_builder::Entry> gps_dir;
    // GPS tags 1 and 2 are the latitude reference and the latitude: 48 degrees 51 minutes 0
    // seconds north, as numerator and denominator pairs. No longitude is given.
    if (gps) gps_dir = {b.ascii(1, "N"), b.rationals(2, {{48, 1}, {51, 1}, {0, 1}})};
    // Tags 0x010F, 0x0110 and 0x0131 are make, model and software. The model decides the contrast
    // wording expected below, and the software text returns in the message for a foreign note.
    const auto jpeg = exif_builder::photo(b, {b.ascii(0x010F, make), b.ascii(0x0110, "DMC-TZ10"),
                                              b.ascii(0x0131, "Retouche 2")},
                                          {}, gps_dir, head, note);
    codec_fixture::write_bytes(dir_ + "/p.jpg", jpeg);
    TExif exif;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(exif.ReadJPEGFromFile(dir_ + "/p.jpg"));
    std::vector<std::string> out;
    exif.ListeToString(out);
    return out;
  }
  // Gives the text after the heading, the colon and the no-break space, from the first line that
  // begins with them. A missing line is nullopt, which stays distinct from an empty value.
  static std::optional<std::string> value(const std::vector<std::string>& l, const std::string& head) {
    for (const std::string& s : l)
      if (s.rfind(head + ":" + kNbsp, 0) == 0) return s.substr(head.size() + 1 + kNbsp.size());
    return std::nullopt;
  }
  exif_builder::Block b;
  std::string dir_;
};

// The corpus notes: where exiftool names a value as the program does, the
// two agree.
TEST_F(PanasonicNote, CorpusNotesAgreeWithExiftool) {
  REQUIRE_TOOL("exiftool");
  // Left the exiftool tag name, right the heading the program prints for the same tag.
  const std::pair<const char*, const char*> tags[] = {
      {"ImageQuality", "[0001.H] Qualité Image"}, {"WhiteBalance", "[0003.H] Balance des blancs"},
      {"FocusMode", "[0007.H] Mode Focus"},       {"MacroMode", "[001C.H] Mode Macro"},
      {"ShootingMode", "[001F.H] Shooting Mode"}, {"Audio", "[0020.H] Audio"},
      {"NoiseReduction", "[002D.H] Noise Reduction"}, {"SelfTimer", "[002E.H] Self Timer"},
      {"ColorEffect", "[0028.H] Color Effect"},   {"OpticalZoomMode", "[0034.H] Optical Zoom Mode"},
      {"ConversionLens", "[0035.H] Conversion Lens"}, {"Rotation", "[0030.H] Rotation"}};
  int compared = 0;
  for (const char* name : {"et_Panasonic.jpg", "Panasonic_DMC-FZ30.jpg"}) {
    SCOPED_TRACE(name);
    const std::string file = test_support::corpus_file(std::string("jpeg/") + name);
    TExif exif;
    ASSERT_TRUE(exif.ReadJPEGFromFile(file));
    EXPECT_TRUE(exif.PanasonicMakerNoteValid());
    std::vector<std::string> l;
    exif.ListeToString(l);
    for (const auto& [tag, head] : tags) {
      std::string out;
      // The -s3 option prints the bare value without the tag name, so the output can be compared
      // directly once its line end is stripped.
      ASSERT_EQ(test_support::run_program({"exiftool", "-s3", std::string("-Panasonic:") + tag, file}, {}, 60, &out), 0);
      while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
      // No output means that exiftool has no value for this tag in the file; the program must then
      // list none either.
      if (out.empty()) {
        EXPECT_FALSE(value(l, head).has_value()) << head;
        continue;
      }
      EXPECT_EQ(value(l, head), out) << head;
      ++compared;
    }
  }
  // Twelve tags in two files give at most 24 comparisons. The floor of 20 keeps the test from
  // passing when most values are absent on both sides.
  EXPECT_GE(compared, 20);
}

TEST_F(PanasonicNote, BabyAges) {
  // Pads the text with zeros to a 20-byte field and stores it as type 7, undefined bytes, under
  // tag 0x71.
  auto age = [&](const std::string& text) {
    std::string padded = text;
    padded.resize(20, '\0');
    return exif_builder::Block::bytes_of(0x71, 7, {padded.begin(), padded.end()});
  };
  const std::vector<std::string> l = lines({age("0000:00:05")});
  // One list element holds both the raw text and its reading in words, separated by CR LF: 0
  // years, 0 months and 5 days become "5 jours". The single 0x71 entry must serve both headings.
  EXPECT_EQ(value(l, "[0033.H] BabyAge1"), "0000:00:05\r\n5 jours");
  EXPECT_EQ(value(l, "[8010.H] BabyAge2"), "0000:00:05\r\n5 jours");
  // A field of nines is no age, so neither heading may appear.
  const std::vector<std::string> refused = lines({age("9999:99:99")});
  EXPECT_FALSE(value(refused, "[0033.H] BabyAge1").has_value());
  EXPECT_FALSE(value(refused, "[8010.H] BabyAge2").has_value());
}

TEST_F(PanasonicNote, ProgramIsoAndContrastByModel) {
  // An ordinary number such as 100 gives no line here, while 65534 below is shown by name.
  EXPECT_FALSE(value(lines({b.shrt(0x3C, 100)}), "[003C.H] Program ISO").has_value());
  const std::vector<std::string> l = lines({b.shrt(0x3C, 65534), b.shrt(0x2C, 5), b.shrt(0x3B, 2), b.bytes_of(0x0F, 1, {16, 0})});
  EXPECT_EQ(value(l, "[003C.H] Program ISO"), "Intelligent ISO");
  EXPECT_EQ(value(l, "[002C.H] Mode Contraste"), "(5) -1");  // the TZ10 list
  EXPECT_EQ(value(l, "[003B.H] Text Stamp0"), "On");
  // The trailing space belongs to the expected text.
  EXPECT_EQ(value(l, "[000F.H] AF AreaMode"), "(16 0) Spot Mode Off ");
}

TEST_F(PanasonicNote, FacesNamesAndPlaces) {
  std::vector<std::uint8_t> faces(42, 0);
  // The number of faces, then X, Y, width and height of the first one. The other bytes of the
  // block stay zero.
  const std::uint16_t words[] = {1, 10, 20, 30, 40};
  for (int i = 0; i < 5; ++i) {
    // Low byte first: 10 is stored as 0A 00.
    faces[std::size_t(2 * i)] = std::uint8_t(words[i]);
    faces[std::size_t(2 * i + 1)] = std::uint8_t(words[i] >> 8);
  }
  const std::string name = "Zo\xC3\xA9";  // "Zoé" in UTF-8
  // The make is in capitals with a suffix, so the note must be recognised without an exact match
  // on "Panasonic". The GPS directory is added for the GPX line checked at the end.
  const std::vector<std::string> l =
      lines({b.bytes_of(0x4E, 7, faces), b.ascii(0x66, name), b.ascii(0x69, "FRANCE"), b.ascii(0x6D, "---")},
            "PANASONIC Corp", kSignature, true);
  EXPECT_EQ(value(l, "[004E.H] Face detection position information"),
            "1\r\nFace1Position:" + kNbsp + "X=10 Y=20\r\nWidth Face1,Height Face1:" + kNbsp + "W=30 H=40");
  EXPECT_EQ(value(l, "[0066.H] Baby Name"), "Zo\xC3\xA9");
  EXPECT_NE(std::find(l.begin(), l.end(), "Identity:" + kNbsp + "Zo\xC3\xA9"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "PAYS/REGIONS:" + kNbsp + "FRANCE"), l.end());
  // The "---" under 0x6D stands for no place and must not produce a line.
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("COMMUNE", 0) == 0; }), 0);
  const auto gpx = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("format GPX", 0) == 0; });
  // Stops the test here when the line is missing, since the end iterator must not be dereferenced
  // below.
  ASSERT_NE(gpx, l.end());
  // The place and the name are joined by a space and close the GPX comment element.
  EXPECT_NE(gpx->find("FRANCE Zo\xC3\xA9</cmt>"), std::string::npos) << *gpx;
}

TEST_F(PanasonicNote, ANoteWithoutTheSignatureIsNamedOnly) {
  // The head has the same 12 bytes as the real signature, 10 letters and 2 zeros, so only its text
  // differs. The entry 0x01 is there to show that it is not decoded.
  const std::vector<std::string> l = lines({b.shrt(0x01, 2)}, "Panasonic", std::string("Retoucheur\0\0", 12));
  const auto at = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("MakerNote PANASONIC", 0) == 0; });
  ASSERT_NE(at, l.end());
  EXPECT_EQ(*at, "MakerNote PANASONIC modifié par Retoucheur Retouche 2");
  EXPECT_FALSE(value(l, "[0001.H] Qualité Image").has_value());
}

}  // namespace
