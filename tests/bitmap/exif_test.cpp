// The EXIF reader on the corpus photographs: decoded values against
// exiftool's, byte-order twins, the segment walk, files without EXIF, maker
// notes, GPS with UTM, distance and GPX, and hostile bytes.

#include "bitmap/exif.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap/gps_8825h.h"
#include "bitmap/panasonic_makernote.h"
#include "bitmap/utm_wgs84.h"
#include "codec_fixture.h"
#include "exif_builder.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "support/checks.h"
#include "support/child_process.h"
#include "support/corpus.h"

namespace {

using codec_fixture::read_bytes;
using codec_fixture::write_bytes;

// A no-break space is two bytes in UTF-8, and the reader's lines put it between a label and its
// value. Heads and lengths must count both bytes; a plain space in its place would match nothing.
const std::string kNbsp = "\xC2\xA0";

// Uses a new TExif for each call, so one file's result cannot lean on an earlier one. The lines
// are collected even when reading failed, which lets the tests check that a refused file lists
// nothing.
std::vector<std::string> lines_of(const std::string& file, bool* valid = nullptr) {
  TExif exif;
  const bool ok = exif.ReadJPEGFromFile(file);
  if (valid != nullptr) *valid = ok;
  std::vector<std::string> lines;
  exif.ListeToString(lines);
  return lines;
}

// The value of the line that starts with `head` ("[829A.H] Exposure Time").
std::optional<std::string> value_of(const std::vector<std::string>& lines, const std::string& head) {
  // rfind with position 0 tests the start of the line only, and the first match wins. For
  // "[8827.H] ISO" (12 bytes) the value begins at byte 12 + 1 + 2 = 15. A line with an empty value
  // gives "", whereas a missing line gives nullopt; tests below depend on that difference.
  for (const std::string& l : lines)
    if (l.rfind(head + ":" + kNbsp, 0) == 0) return l.substr(head.size() + 1 + kNbsp.size());
  return std::nullopt;
}

// Reads decimals written with either separator. strtod stops at the first character it cannot use,
// so "5.8 mm" gives 5.8, but "1/400" gives 1: callers must strip the "1/" first.
double number(const std::string& s) {
  std::string t = s;
  for (char& c : t)
    if (c == ',') c = '.';
  return std::strtod(t.c_str(), nullptr);
}

// Gives each test its own emptied folder and puts back the global decimal separator that some
// tests change.
class Exif : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test_support::fresh_folder("exif"); }
  void TearDown() override {
    // DecimalSeparator is global and outlives the test. It is restored here and not in the test
    // bodies because a failed ASSERT leaves a body early, while TearDown still runs.
    DecimalSeparator = '.';
    std::error_code ec;
    // With the error_code overload, a folder that cannot be removed does not throw and turn a
    // passed test into a failure.
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

// For every corpus photograph, each tag the reader decodes shows the value
// exiftool reads from the EXIF block, and shows nothing when exiftool finds
// nothing there.
TEST_F(Exif, CorpusValuesAgreeWithExiftool) {
  REQUIRE_TOOL("exiftool");
  // The order matters: exiftool prints one column per tag in this order, and the first argument of
  // same() below is the column index. A tag inserted in the middle shifts the indexes after it.
  const char* tags[] = {"-EXIF:Make", "-EXIF:Model", "-EXIF:Orientation", "-EXIF:ExposureTime", "-EXIF:FNumber",
                        "-EXIF:ISO", "-EXIF:FocalLength", "-EXIF:ExifImageWidth", "-EXIF:ExifImageHeight",
                        "-EXIF:DateTimeOriginal", "-IFD1:ThumbnailOffset", "-IFD1:ThumbnailLength"};
  // Indexed by the EXIF orientation less one: value 6 takes entry 5, "Rotated 90 right".
  static const char* orientations[] = {"Normal", "Mirrored", "Rotated 180", "Rotated 180 mirrored",
                                       "Rotated 90 left, mirrored", "Rotated 90 right", "Rotated 90 right, mirrored",
                                       "Rotated 90 left"};
  int checked = 0;
  for (const std::string& file : test_support::corpus_folder("jpeg")) {
    SCOPED_TRACE(file);
    // -T prints the values as one tab-separated row with "-" for a missing tag, which same() tests
    // for. -n gives plain numbers in place of exiftool's wording, so orientation arrives as 6 and
    // not as a phrase.
    std::vector<std::string> args = {"exiftool", "-T", "-n"};
    args.insert(args.end(), std::begin(tags), std::end(tags));
    args.push_back(file);
    std::string out;
    ASSERT_EQ(test_support::run_program(args, {}, 60, &out), 0) << out;
    std::vector<std::string> ref;
    // The values are the line with tabs (warnings may come before it).
    std::string row;
    std::stringstream all(out);
    for (std::string l; std::getline(all, l);)
      if (l.find('\t') != std::string::npos) row = l;
    std::stringstream ss(row);
    for (std::string cell; std::getline(ss, cell, '\t');) ref.push_back(cell);
    ASSERT_EQ(ref.size(), std::size(tags)) << out;
    const std::vector<std::string> lines = lines_of(file);
    // Compares one column with one line, in both directions: a tag that exiftool lacks must have
    // no line, and one it has must have one. The ASSERT leaves only this lambda, so the remaining
    // tags of the photograph are still checked.
    auto same = [&](std::size_t i, const std::string& head, auto check) {
      const std::optional<std::string> v = value_of(lines, head);
      if (ref[i] == "-") {
        // Dereferencing v in the message is sound because the streamed part is evaluated only when
        // the expectation fails, that is, when v holds a value.
        EXPECT_FALSE(v.has_value()) << head << " = " << *v;
        return;
      }
      ASSERT_TRUE(v.has_value()) << head << " missing, exiftool says " << ref[i];
      check(ref[i], *v);
      ++checked;
    };
    auto text = [&](const std::string& r, const std::string& v) { EXPECT_EQ(v, r); };
    auto close = [&](const std::string& r, const std::string& v) { EXPECT_NEAR(number(v), number(r), 0.006) << v; };
    same(0, "[010F.H] Make", text);
    same(1, "[0110.H] Model", text);
    same(2, "[0112.H] Orientation", [&](const std::string& r, const std::string& v) {
      const int o = std::atoi(r.c_str());
      EXPECT_EQ(v, o >= 1 && o <= 8 ? orientations[o - 1] : "Inconnu");
    });
    same(3, "[829A.H] Exposure Time", [&](const std::string& r, const std::string& v) {
      const double seconds = number(r);
      // The integer division drops the remainder, so the text fixes the time only to an interval.
      // For 3/100 s, 100 div 3 = 33 gives "1/33", and the true 0.03 lies between 1/34 (0.0294) and
      // 1/33 (0.0303). The 1e-9 absorbs rounding when the division is exact.
      if (v.rfind("1/", 0) == 0) {  // 1 / (denominator div numerator)
        const double n = number(v.substr(2));
        EXPECT_LE(1 / (n + 1), seconds + 1e-9);
        EXPECT_GE(1 / n, seconds - 1e-9);
      } else {
        EXPECT_NEAR(number(v), seconds, 0.006);
      }
    });
    // Larger quotients are shown with two decimals, as in "2.80", so rounding costs up to 0.005;
    // the tolerance of 0.006 sits just above that.
    same(4, "[829D.H] diaphragme", [&](const std::string& r, const std::string& v) {
      if (number(r) < 1)
        EXPECT_EQ(v.rfind("1/", 0), 0u) << v;  // a quotient below 1 is written 1/n
      else
        EXPECT_NEAR(number(v), number(r), 0.006) << v;
    });
    same(5, "[8827.H] ISO", text);
    same(6, "[920A.H] Focal Length", [&](const std::string& r, const std::string& v) {
      // number() ignores whatever follows the digits, so the unit needs the separate check on the
      // last three characters.
      EXPECT_NEAR(number(v), number(r), 0.006) << v;
      EXPECT_EQ(v.substr(v.size() - 3), " mm");
    });
    same(7, "[A002.H] Image Width", text);
    same(8, "[A003.H] Image Height", text);
    same(9, "[9003.H] Date Time", text);
    same(10, "[0201.H] JPEG Offset", [&](const std::string& r, const std::string& v) {
      // The line goes on after the decimal offset, so only the text before the first space is
      // compared.
      EXPECT_EQ(v.substr(0, v.find(' ')), r);
    });
    same(11, "[0202.H] JPEG Byte Count", [&](const std::string& r, const std::string& v) { EXPECT_EQ(v, r + " byte"); });
    (void)close;
  }
  // Without a floor on the count, the test would pass on an empty corpus folder, since only tags
  // found by both sides are counted.
  EXPECT_GT(checked, 120);
}

// libexif's orientation names and exiv2's GPS rationals agree with the
// lines too.
TEST_F(Exif, OtherReadersAgree) {
  REQUIRE_TOOL("exif");
  REQUIRE_TOOL("exiv2");
  // Holds just the names these four photographs may give. Any other name stops at the ASSERT on
  // names.count, before names.at could throw.
  const std::map<std::string, std::string> names = {{"Top-left", "Normal"}, {"Right-top", "Rotated 90 right"},
                                                    {"Left-bottom", "Rotated 90 left"}};
  for (const char* name : {"et_MWG_orientation6.jpg", "et_Pentax.jpg", "orientation_landscape_6.jpg", "Canon_40D.jpg"}) {
    SCOPED_TRACE(name);
    const std::string file = test_support::corpus_file(std::string("jpeg/") + name);
    std::string out;
    ASSERT_EQ(test_support::run_program({"exif", "-m", "-t", "0x0112", file}, {}, 60, &out), 0) << out;
    // The tool ends its answer with a newline, which would make the map lookup fail.
    out = out.substr(0, out.find('\n'));
    ASSERT_TRUE(names.count(out)) << out;
    EXPECT_EQ(value_of(lines_of(file), "[0112.H] Orientation"), names.at(out));
  }
  std::string out;
  const std::string gps = test_support::corpus_file("jpeg/et_GPS.jpg");
  // -K picks one key and -Pv prints its bare value: three rationals for degrees, minutes and
  // seconds, which the sscanf below takes apart into six numbers.
  ASSERT_EQ(test_support::run_program({"exiv2", "-K", "Exif.GPSInfo.GPSLongitude", "-Pv", gps}, {}, 60, &out), 0);
  unsigned d1 = 0, d2 = 1, m1 = 0, m2 = 1, s1 = 0, s2 = 1;
  ASSERT_EQ(std::sscanf(out.c_str(), "%u/%u %u/%u %u/%u", &d1, &d2, &m1, &m2, &s1, &s2), 6) << out;
  TExif exif;
  ASSERT_TRUE(exif.ReadJPEGFromFile(gps));
  // EXIF stores a longitude without sign and keeps the hemisphere in a separate tag. This
  // photograph is marked W, so the sum of degrees, minutes / 60 and seconds / 3600 is negated to
  // match the signed result.
  EXPECT_NEAR(exif.Longitude(), -(double(d1) / d2 + double(m1) / m2 / 60 + double(s1) / s2 / 3600), 1e-9);
}

TEST_F(Exif, GpsPositionsAgreeWithExiftool) {
  REQUIRE_TOOL("exiftool");
  for (const char* name : {"gps_DSCN0010.jpg", "et_GPS.jpg"}) {
    SCOPED_TRACE(name);
    const std::string file = test_support::corpus_file(std::string("jpeg/") + name);
    std::string out;
    // The Composite tags join each coordinate with its hemisphere, so they carry a sign and
    // compare directly with Latitude() and Longitude(). The plain EXIF tags would not.
    ASSERT_EQ(test_support::run_program({"exiftool", "-T", "-n", "-Composite:GPSLatitude", "-Composite:GPSLongitude", file},
                                        {}, 60, &out), 0);
    double lat = 0, lon = 0;
    ASSERT_EQ(std::sscanf(out.c_str(), "%lf\t%lf", &lat, &lon), 2) << out;
    TExif exif;
    ASSERT_TRUE(exif.ReadJPEGFromFile(file));
    EXPECT_TRUE(exif.GPS_IfdValid());
    EXPECT_NEAR(exif.Latitude(), lat, 1e-6);
    EXPECT_NEAR(exif.Longitude(), lon, 1e-6);
  }
}

// Twins written by exiftool in the other byte order list the same lines but
// for the offsets, which move, the thumbnail directory, which exiftool does
// not copy, the GPS version, which it adds, and the waypoint, which names
// the file.
TEST_F(Exif, ByteOrderTwinsGiveTheSameLines) {
  REQUIRE_TOOL("exiftool");
  // Empty lines go too: they close the groups, and the twin has no thumbnail group, so their
  // number would differ. The "[020" test removes the tags 0201 and 0202, the thumbnail's offset
  // and length.
  auto without_offsets = [](std::vector<std::string> lines) {
    std::vector<std::string> kept;
    for (const std::string& l : lines)
      if (!l.empty() && l.find("ADDR") == std::string::npos && l.find("Thumbnail") == std::string::npos &&
          l.find("[020") == std::string::npos && l.find("version") == std::string::npos &&
          l.find("format GPX") == std::string::npos)
        kept.push_back(l);
    return kept;
  };
  for (const auto& [name, order] : {std::pair{"gps_DSCN0010.jpg", "MM"}, std::pair{"et_Pentax.jpg", "II"}}) {
    SCOPED_TRACE(name);
    const std::string file = test_support::corpus_file(std::string("jpeg/") + name);
    const std::string twin = path(std::string("twin_") + name);
    std::string out;
    // The block is deleted and then copied back from the same file because exiftool applies
    // ExifByteOrder only when it creates the EXIF block; on an existing block the order would stay
    // as it was.
    ASSERT_EQ(test_support::run_program({"exiftool", "-q", "-o", twin, "-exif:all=", "-tagsfromfile", "@", "-exif:all",
                                         "-unsafe", std::string("-ExifByteOrder=") + order, file},
                                        {}, 60, &out), 0) << out;
    const std::vector<std::uint8_t> bytes = read_bytes(twin);
    const std::string head(bytes.begin(), bytes.begin() + 200);
    // The explicit length 6 keeps the two zero bytes that end the identifier, which a plain C
    // string would lose. The block that follows starts with "II" or "MM", so one letter settles
    // the order.
    ASSERT_EQ(head[head.find(std::string("Exif\0\0", 6)) + 6], order[0]);  // the byte-order mark
    const std::vector<std::string> a = without_offsets(lines_of(file)), b = without_offsets(lines_of(twin));
    // Two empty lists would also be equal, so the comparison needs proof that there were lines to
    // compare.
    EXPECT_GT(a.size(), 20u);
    std::string both;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
      both += (i < a.size() ? a[i] : "") + "  |  " + (i < b.size() ? b[i] : "") + "\n";
    EXPECT_EQ(a, b) << both;
  }
}

// The walk is proven by decoded values and not by the return value, since a JPEG whose EXIF was
// missed would also read as valid.
TEST_F(Exif, TheExifSegmentIsFoundAfterOtherSegments) {
  // APP0 then APP2 before the Exif APP1.
  const std::vector<std::string> o6 = lines_of(test_support::corpus_file("jpeg/orientation_landscape_6.jpg"));
  EXPECT_EQ(value_of(o6, "[0112.H] Orientation"), "Rotated 90 right");
  // An XMP APP1 before the Exif one.
  const std::vector<std::string> xmp = lines_of(test_support::corpus_file("jpeg/xmp_app1_before_exif.jpg"));
  EXPECT_EQ(value_of(xmp, "[A002.H] Image Width"), "322");
  // A JFIF APP0 of 18 bytes.
  const std::vector<std::string> fz = lines_of(test_support::corpus_file("jpeg/Panasonic_DMC-FZ30.jpg"));
  EXPECT_EQ(value_of(fz, "[0110.H] Model"), "DMC-FZ30");
}

TEST_F(Exif, FilesWithoutExif) {
  // `valid` tells whether the file could be read as a JPEG, not whether it holds EXIF: the first
  // two rows are accepted and still list nothing.
  const struct {
    std::string file;
    bool valid;
  } table[] = {{test_support::corpus_file("jpeg/et_IPTC_no_exif.jpg"), true},
               {test_support::corpus_file("jpeg/et_Writer_bare.jpg"), true},
               {test_support::corpus_file("jpeg/truncated_jpeg.jpg"), false},  // no end marker
               {test_support::corpus_file("tga/cross_scan_line.tga"), false},
               {"/nonexistent/photo.jpg", false}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.file);
    // Starts as the opposite of the expected answer, so the check fails if lines_of does not set
    // it.
    bool valid = !row.valid;
    EXPECT_TRUE(lines_of(row.file, &valid).empty());
    EXPECT_EQ(valid, row.valid);
  }
}

TEST_F(Exif, GroupsEndWithAnEmptyLineAndUnknownMakersSaySo) {
  const std::vector<std::string> l = lines_of(test_support::corpus_file("jpeg/Nikon_D70.jpg"));
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l.front(), "Informations Main directory Tags");
  // The maker note is the last group here, and the empty line that closes a group comes after it,
  // hence the second to last line.
  EXPECT_EQ(l[l.size() - 2], "MakerNote: Pas de Traitement pour cet appareil");
  EXPECT_EQ(l.back(), "");
  EXPECT_EQ(std::count(l.begin(), l.end(), std::string()), 5);  // five groups
}

TEST_F(Exif, PanasonicMakerNoteLines) {
  const std::vector<std::string> l = lines_of(test_support::corpus_file("jpeg/et_Panasonic.jpg"));
  const std::vector<std::pair<std::string, std::string>> want = {
      {"[0001.H] Qualité Image", "High"},       {"[0003.H] Balance des blancs", "Auto"},
      {"[0007.H] Mode Focus", "Auto"},           {"[001A.H] Stabilisation image", "On Mode 2"},
      {"[001C.H] Mode Macro", "Off"},            {"[001F.H] Shooting Mode", "Program"},
      {"[0020.H] Audio", "No"},                  {"[0026.H] Panasonic Exif Version", "0100"},
      {"[0028.H] Color Effect", "Off"},          {"[002A.H] Burst Mode", " (0) Off"},
      {"[002C.H] Mode Contraste", "(0) Normal"}, {"[002D.H] Noise Reduction", "Standard"},
      {"[0021.H] DataDump", "5428 byte ADDR:1216 (04C0.H)"}};
  // An optional compared with a string is unequal when it is empty, so a missing line fails here
  // without being dereferenced. Blanks inside the values, as in " (0) Off", are part of the
  // expected text.
  for (const auto& [head, value] : want) EXPECT_EQ(value_of(l, head), value) << head;
  // The heading gives the note's address twice, in decimal and in hexadecimal: 0x38E = 3 * 256 + 8
  // * 16 + 14 = 910.
  const auto group = std::find(l.begin(), l.end(), " Maker Note Panasonic:" + kNbsp + "ADDR: 910 (038E.H), 5756 byte");
  EXPECT_NE(group, l.end());
  // Two photographs read one after the other by two readers list their own group.
  const std::vector<std::string> fz = lines_of(test_support::corpus_file("jpeg/Panasonic_DMC-FZ30.jpg"));
  EXPECT_TRUE(value_of(fz, "[0001.H] Qualité Image").has_value());
  // The first photograph is read again after another one of the same make; state kept between
  // readers would change its list.
  EXPECT_EQ(lines_of(test_support::corpus_file("jpeg/et_Panasonic.jpg")), l);
}

TEST_F(Exif, CanonMakerNoteIsAPlaceholder) {
  for (const char* name : {"et_Canon.jpg", "exif-org_canon-ixus.jpg"}) {
    const std::vector<std::string> l = lines_of(test_support::corpus_file(std::string("jpeg/") + name));
    ASSERT_GE(l.size(), 2u);
    // This maker is recognised but its note is not decoded, so the text differs from the one given
    // for makers without any treatment.
    EXPECT_EQ(l[l.size() - 2], "Maker Note Canon à programmer") << name;
  }
}

TEST_F(Exif, TheThumbnailIsExtracted) {
  TExif exif;
  ASSERT_TRUE(exif.ReadJPEGFromFile(test_support::corpus_file("jpeg/exif-org_canon-ixus.jpg")));
  ASSERT_TRUE(exif.ThumbnailValid());
  EXPECT_EQ(exif.Thumbnail_Image()->Width(), 160);
  EXPECT_EQ(exif.Thumbnail_Image()->Height(), 120);
  // A 28-byte stand-in is no JPEG: no thumbnail.
  ASSERT_TRUE(exif.ReadJPEGFromFile(test_support::corpus_file("jpeg/et_Panasonic.jpg")));
  // The same reader object has just delivered a valid thumbnail from the previous photograph, so
  // this also shows that a new reading drops the old image.
  EXPECT_FALSE(exif.ThumbnailValid());
}

TEST_F(Exif, RationalsUseTheDecimalSeparator) {
  // Set before the photograph is read, so the separator is in force both while values are decoded
  // and while lines are listed. Quotients written as 1/n contain no separator and stay the same.
  DecimalSeparator = ',';
  const std::vector<std::string> l = lines_of(test_support::corpus_file("jpeg/et_Panasonic.jpg"));
  EXPECT_EQ(value_of(l, "[829D.H] diaphragme"), "4,00");
  EXPECT_EQ(value_of(l, "[829A.H] Exposure Time"), "1/400");
  EXPECT_EQ(value_of(l, "[011A.H] XResolution"), "1/72 inch");
}

TEST_F(Exif, WithoutTagPrefixLinesStartWithTheirLabel) {
  TExif exif;
  // The other tests leave this option alone and find lines with their "[010F.H]" prefix, so the
  // prefix is on by default.
  exif.SetWriteTagIDH(false);
  ASSERT_TRUE(exif.ReadJPEGFromFile(test_support::corpus_file("jpeg/et_Panasonic.jpg")));
  std::vector<std::string> l;
  exif.ListeToString(l);
  EXPECT_NE(std::find(l.begin(), l.end(), "Make:" + kNbsp + "Panasonic"), l.end());
}

TEST_F(Exif, GpsLinesUtmAndDistance) {
  const std::vector<std::string> l = lines_of(test_support::corpus_file("jpeg/gps_DSCN0010.jpg"));
  EXPECT_EQ(value_of(l, "[0002.H] Latitude"), "N043°28'2.81\"");
  EXPECT_EQ(value_of(l, "[0004.H] Longitude"), "E011°53'6.46\"");
  // The zone follows from the longitude, 11.885: (11.885 + 180) / 6 = 31.98, cut to 31, plus 1
  // gives 32. Latitude 43.47 falls in band T, 40 to 48 degrees north. X includes UTM's 500,000 m
  // offset, so the point lies some 233 km east of the zone's central meridian.
  EXPECT_EQ(value_of(l, "format UTM"), "T UTM32 X=\"733377\" Y=\"4816770\"");
  EXPECT_EQ(value_of(l, "à"), "947.5 Km de Paris Notre Dame");
  const std::vector<std::string> g = lines_of(test_support::corpus_file("jpeg/et_GPS.jpg"));
  EXPECT_EQ(value_of(g, "[0003.H] Hémisphère méridien"), "W");
  EXPECT_EQ(value_of(g, "[0000.H]  version"), "ID 2");

  // UTM stops at 84 degrees north, so 85 gets a text in place of coordinates.
  EXPECT_EQ(STR_LatLon_TO_UTM(85, 0), "Hors Limites");
  TrecUTM cape;
  LatLon_TO_UTM(-33.9, 18.4, cape);
  // The southern case: -33.9 lies in band H (-40 to -32), and (18.4 + 180) / 6 = 33.07 gives zone
  // 34. South of the equator, northings count down from 10,000,000 m, so a point about 3.8 million
  // metres south has Y near 6.2 million.
  EXPECT_EQ(cape.CharLat, 'H');
  EXPECT_EQ(cape.fuseau, 34);
  EXPECT_NEAR(cape.Y, 6.2e6, 0.05e6);
  EXPECT_TRUE(cape.southhemi);
  // With the reference point's own coordinates the distance is zero, which fixes the point that
  // the "Km de Paris Notre Dame" line measures from.
  EXPECT_EQ(FormatFloat("0.0", Orthodromie(48.85341, 2.3488)), "0.0");
  // Longitude 180 lies on the last zone's edge, not in a 61st zone.
  EXPECT_EQ(STR_LatLon_TO_UTM(0, 180).rfind("N UTM60 ", 0), 0u) << STR_LatLon_TO_UTM(0, 180);

  // A file name with XML's own characters keeps the waypoint readable.
  std::filesystem::copy_file(test_support::corpus_file("jpeg/gps_DSCN0010.jpg"), path("a&b<c.jpg"));
  // The waypoint carries the photograph's file name, so copying the file under an awkward name is
  // enough to exercise the escaping.
  const auto w = value_of(lines_of(path("a&b<c.jpg")), "format GPX");
  ASSERT_TRUE(w.has_value());
  EXPECT_NE(w->find("<name>Photo a&amp;b&lt;c.jpg</name>"), std::string::npos) << *w;
}

TEST_F(Exif, PanasonicAgesAndTexts) {
  // The text is years:months:days. Parts equal to zero are left out, as "0000:00:05" shows, and
  // the singular is used for 1.
  EXPECT_EQ(AMJ("0002:03:15"), "2 ans 3 mois 15 jours");
  EXPECT_EQ(AMJ("0001:01:01"), "1 an 1 mois 1 jour");
  EXPECT_EQ(AMJ("0000:00:05"), "5 jours");
  EXPECT_TRUE(AgeOK("0000:00:05"));
  EXPECT_FALSE(AgeOK("9999:99:99"));
  // The width is fixed: a day written with one digit is refused although its value would be fine.
  EXPECT_FALSE(AgeOK("0000:00:5"));
  EXPECT_EQ(AMJ("00  :  :  "), "");  // blank parts count 0
  // The two UTF-8 bytes C3 A9 become the single Latin-1 byte E9: the low bits of C3 give C0, and
  // those of A9 add 29.
  EXPECT_EQ(UTF8_ISO8859("Ren\xC3\xA9"), "Ren\xE9");
  // Index 0 gives everything after the first colon and no-break space, later separators and line
  // ends included, with the leading blank trimmed. Index 2 gives only the piece after the next
  // no-break space, cut at the line end.
  EXPECT_EQ(ExtractData("a:" + kNbsp + " x " + kNbsp + "y\r\nz", 0), "x " + kNbsp + "y\r\nz");
  EXPECT_EQ(ExtractData("a:" + kNbsp + " x " + kNbsp + "y\r\nz", 2), "y");
  EXPECT_EQ(ExtractData("no separator", 0), "");
}

// The waypoint file beside the photograph, written with a decimal comma in
// force, read by gpxpy and by gpsbabel under a French locale.
TEST_F(Exif, TheGpxWaypointIsReadByOutsideTools) {
  REQUIRE_TOOL("gpsbabel");
  REQUIRE_CHECKER(test_support::run_program({"/usr/bin/python3", "-c", "import gpxpy"}) == 0, "python3-gpxpy");
  std::filesystem::copy_file(test_support::corpus_file("jpeg/gps_DSCN0010.jpg"), path("photo à Sienne.jpg"));
  // GPX coordinates need a point whatever the user's separator is, so the comma is set before the
  // reading that writes the file.
  DecimalSeparator = ',';
  TExif exif;
  // Must come before the reading: the waypoint file is expected right after ReadJPEGFromFile, with
  // no other call in between.
  exif.SetFicGPX_Valid(true);
  ASSERT_TRUE(exif.ReadJPEGFromFile(path("photo à Sienne.jpg")));
  // The file takes the photograph's name with the extension in capitals, which matters where file
  // names are case-sensitive.
  const std::string gpx = path("photo à Sienne.GPX");
  ASSERT_TRUE(std::filesystem::exists(gpx));
  std::string out;
  ASSERT_EQ(test_support::run_program({"/usr/bin/python3", "-c",
                                       // Read as the Latin-1 it declares; gpxpy hands lxml (when
                                       // installed) UTF-8 bytes under that declaration, so the
                                       // declaration is made to match.
                                       "import gpxpy,sys; t=open(sys.argv[1],encoding='iso-8859-1').read();"
                                       "g=gpxpy.parse(t.replace('encoding=\"ISO-8859-1\"','encoding=\"UTF-8\"',1)); w=g.waypoints[0];"
                                       "print(len(g.waypoints), '%.7f %.7f' % (w.latitude, w.longitude), w.name)",
                                       gpx},
                                      {}, 60, &out), 0) << out;
  EXPECT_EQ(out, "1 43.4674483 11.8851267 Photo photo à Sienne.jpg\n");
  ASSERT_EQ(test_support::run_program({"gpsbabel", "-i", "gpx", "-f", gpx, "-o", "unicsv", "-F", "-"},
                                      {{"LC_ALL", "fr_FR.UTF-8"}}, 60, &out), 0) << out;
  EXPECT_NE(out.find("43.467448"), std::string::npos) << out;
}

// Truncations and flipped bytes in the EXIF blocks of the corpus: an answer,
// never a crash or a read outside the data.
TEST_F(Exif, HostileBytesNeverCrash) {
  // The fixed seed makes each run damage the same bytes, so a failure can be repeated. An added or
  // removed draw changes the rounds that follow it.
  std::mt19937 random(1224);
  for (const char* name : {"et_Panasonic.jpg", "gps_DSCN0010.jpg", "et_Pentax.jpg", "exif-org_canon-ixus.jpg",
                           "et_GPS.jpg", "Panasonic_DMC-FZ30.jpg"}) {
    const std::vector<std::uint8_t> good = read_bytes(test_support::corpus_file(std::string("jpeg/") + name));
    for (int round = 0; round < 150; ++round) {
      std::vector<std::uint8_t> f = good;
      // Every third round also cuts the file to a random length below 8000 bytes, possibly to
      // nothing.
      if (round % 3 == 0) f.resize(random() % std::min<std::size_t>(f.size(), 8000));
      // The first 20 bytes are spared so that the JPEG start marker survives and the reader gets
      // as far as the segments. The changes fall at offsets 20 to 7019 at most, and files of 40
      // bytes or fewer are left alone.
      for (int k = 0; k < 10 && f.size() > 40; ++k) f[20 + random() % std::min<std::size_t>(f.size() - 20, 7000)] = std::uint8_t(random());
      write_bytes(path("h.jpg"), f);
      TExif exif;
      exif.SetNoTagID([](const std::string&) {});
      // The result is ignored on purpose: true and false are both acceptable here. The list is
      // then asked for in either case, so a half-read state is exercised as well.
      exif.ReadJPEGFromFile(path("h.jpg"));
      std::vector<std::string> lines;
      exif.ListeToString(lines);
    }
  }
}

// ---- built photographs: the cases the corpus lacks, in both byte orders -----------

std::vector<std::string> built_lines(const std::vector<std::uint8_t>& jpeg, const std::string& folder,
                                     bool* valid = nullptr) {
  // Each call overwrites the same built.jpg. Tests that open that file again with their own TExif
  // therefore get the photograph of the latest call.
  write_bytes(folder + "/built.jpg", jpeg);
  return lines_of(folder + "/built.jpg", valid);
}

TEST_F(Exif, BuiltValuesInBothByteOrders) {
  // Holds the little-endian pass's lines; the big-endian pass must reproduce them exactly.
  std::vector<std::string> first;
  for (const bool be : {false, true}) {
    SCOPED_TRACE(be ? "MM" : "II");
    exif_builder::Block b;
    b.big_endian = be;
    const auto jpeg = exif_builder::photo(
        b, {b.ascii(0x010F, "Maker "), b.shrt(0x0112, 9), b.rational(0x011A, 72, 1), b.shrt(0x0128, 2),
            b.ascii(0x0132, "2004:08:28 15:55:46")},
        {b.rational(0x829A, 10, 2500), b.rational(0x829D, 28, 10), b.shrt(0x9209, 3), b.shrt(0x8822, 3),
         b.shrt(0x9207, 255), b.ascii(0x9003, ""), b.shrt(0xA402, 7),
         exif_builder::Block::bytes_of(0x9286, 7, {'A', 'S', 'C', 'I', 'I', 0, 0, 0, ' ', 'b', 'o', 'n', 'j', 'o', 'u', 'r'})});
    bool valid = false;
    const std::vector<std::string> l = built_lines(jpeg, dir_, &valid);
    ASSERT_TRUE(valid);
    // The stored text ends with a blank, which is trimmed.
    EXPECT_EQ(value_of(l, "[010F.H] Make"), "Maker");
    EXPECT_EQ(value_of(l, "[0112.H] Orientation"), "Inconnu");
    // 72/1 pixels per unit is shown inverted, as the size of one pixel, and the unit comes from
    // the resolution unit tag, 2 for inches.
    EXPECT_EQ(value_of(l, "[011A.H] XResolution"), "1/72 inch");
    EXPECT_EQ(value_of(l, "[0132.H] Date Time"), "2004/08/28 15:55:46");
    // 10/2500 s: 2500 div 10 = 250.
    EXPECT_EQ(value_of(l, "[829A.H] Exposure Time"), "1/250");
    EXPECT_EQ(value_of(l, "[829D.H] diaphragme"), "2.80");
    EXPECT_FALSE(value_of(l, "[9209.H] Flash").has_value());  // 3 is no flash value
    EXPECT_EQ(value_of(l, "[8822.H] Exposure Program"), "Priorité ouverture");
    EXPECT_EQ(value_of(l, "[9207.H] Metering Mode"), "Inconnu");
    // A blank text keeps its line; a code its table lacks gives none.
    EXPECT_EQ(value_of(l, "[9003.H] Date Time"), "");
    EXPECT_FALSE(value_of(l, "[A402.H] Exposure Mode").has_value());
    // This line has no colon after its label, so value_of would not find it and the whole line is
    // searched for. The eight-byte character code and the blank after it are not shown.
    EXPECT_NE(std::find(l.begin(), l.end(), "[9286.H] Comment" + kNbsp + "bonjour"), l.end());
    TExif exif;
    ASSERT_TRUE(exif.ReadJPEGFromFile(dir_ + "/built.jpg"));
    // The length is given because the code ends in three zero bytes, which must be kept.
    EXPECT_EQ(exif.UserCommentCarCode(), std::string("ASCII\0\0\0", 8));
    EXPECT_EQ(DateToStr(exif.DateTime()), "28/08/2004");
    if (first.empty())
      first = l;
    else
      EXPECT_EQ(l, first);
  }
}

// A position written as text by some writers ("48,51,12.28", decimal
// degrees) reads as the same position as rationals give, and the Make
// beside it stays.
TEST_F(Exif, GpsPositionsStoredAsTexts) {
  for (const bool be : {false, true}) {
    SCOPED_TRACE(be ? "MM" : "II");
    exif_builder::Block b;
    b.big_endian = be;
    const auto jpeg = exif_builder::photo(
        b, {b.ascii(0x010F, "Telephone"), b.ascii(0x0110, "Modele")}, {b.shrt(0x8822, 3)},
        {b.ascii(0x0001, "N"), b.ascii(0x0002, "48,51,12.28"), b.ascii(0x0003, "W"), b.ascii(0x0004, "2.3488")});
    const std::vector<std::string> l = built_lines(jpeg, dir_);
    EXPECT_EQ(value_of(l, "[010F.H] Make"), "Telephone");
    TExif exif;
    ASSERT_TRUE(exif.ReadJPEGFromFile(dir_ + "/built.jpg"));
    // "48,51,12.28" is degrees, minutes, seconds: 48 + 0.85 + 0.003411 = 48.853411. The longitude
    // has a single number, taken as decimal degrees, and its "W" makes it negative.
    EXPECT_NEAR(exif.Latitude(), 48 + 51 / 60.0 + 12.28 / 3600, 1e-9);
    EXPECT_NEAR(exif.Longitude(), -2.3488, 1e-9);
  }
}

TEST_F(Exif, AnEmptyDirectoryGivesItsHeadingOnly) {
  exif_builder::Block b;
  const auto jpeg = exif_builder::photo(b, {b.ascii(0x010F, "X")}, {});
  const std::vector<std::string> l = built_lines(jpeg, dir_);
  const auto at = std::find(l.begin(), l.end(), "Informations sub-directory tags");
  ASSERT_NE(at, l.end());
  EXPECT_EQ(*(at + 1), "");
}

// Offsets that point outside the block, directories that count more
// entries than the block holds, and pointers back to the first directory.
TEST_F(Exif, BrokenOffsetsEndTheReadingWithFalse) {
  exif_builder::Block b;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> jpeg;
    bool valid;
  };
  // Builds a JPEG around one directory laid right after the 8-byte header, hence offset 8. `next`
  // is the link to the following directory, and `count` is falsified only in the first case.
  auto block_of = [&](const std::vector<exif_builder::Entry>& ifd0, std::uint32_t count, std::uint32_t next) {
    std::vector<std::uint8_t> block = exif_builder::header(b);
    const auto d = b.lay(ifd0, 8, next, count);
    block.insert(block.end(), d.begin(), d.end());
    return exif_builder::jpeg_with(block);
  };
  // Damage to the chain of main directories or to the Exif pointer refuses the file; a bad value
  // or a bad GPS pointer costs only that item, and the rest is kept. The case that points back to
  // offset 8 must also come to an end instead of looping.
  const Case cases[] = {
      {"a huge entry count", block_of({b.ascii(0x010F, "X")}, 0xFFFF, 0), false},
      {"the Exif pointer outside", block_of({b.lng(0x8769, 0x7FFFFFF0)}, 0xFFFFFFFF, 0), false},
      {"the next directory outside", block_of({b.ascii(0x010F, "X")}, 0xFFFFFFFF, 0xFFFFFFF0), false},
      {"a value outside", block_of({b.pointing(0x010F, 2, 40, 0xFFFFFF00)}, 0xFFFFFFFF, 0), true},
      {"the Exif pointer on the first directory", block_of({b.lng(0x8769, 8)}, 0xFFFFFFFF, 8), true},
      {"the GPS directory outside", block_of({b.lng(0x8825, 0xFFFF0000)}, 0xFFFFFFFF, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool valid = !c.valid;
    const std::vector<std::string> l = built_lines(c.jpeg, dir_, &valid);
    EXPECT_EQ(valid, c.valid);
    // A refused file must leave no partial lines, and an accepted one must list something.
    EXPECT_EQ(l.empty(), !c.valid);
  }
  bool valid = false;
  // Index 3 is the case "a value outside", so the order of the table matters. Its tag keeps its
  // line, with an error word in place of the text that could not be reached.
  const std::vector<std::string> l = built_lines(cases[3].jpeg, dir_, &valid);
  EXPECT_EQ(value_of(l, "[010F.H] Make"), "ErrIDFValue");
}

}  // namespace
