/*
 * Checks the conversions between twips and tenths of a millimetre, the font size table, and the
 * start-up values that include a calibration read from the settings store. The conversions are
 * pure arithmetic, while the start-up tests go through the store. The fixture redirects that store
 * by environment variables once for the whole suite, so tests share its contents and a value
 * written by one is visible to those after it.
 */
#include "foundation/relation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/uregedit.h"

namespace {

// Points the settings store and the data folder at a fresh temporary folder
// for the suite, and puts the previous values back afterwards.
class Relation : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The old values are read before the setenv calls below replace them. An empty optional means
    // the variable was not set, so the teardown removes it instead of leaving an empty one.
    for (int i = 0; i < 2; ++i) saved_[i] = read_env(kVars[i]);
    char tmpl[] = "/tmp/zizire-relation-XXXXXX";
    // mkdtemp writes the generated name over the X characters, which is why the template is a
    // writable array and not a literal.
    dir_ = mkdtemp(tmpl);
    setenv("ZIZIRE_CONFIG_DIR", (dir_ + "/config").c_str(), 1);
    setenv("ZIZIRE_DATA_DIR", (dir_ + "/data").c_str(), 1);
  }
  static void TearDownTestSuite() {
    for (int i = 0; i < 2; ++i) {
      if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
      else unsetenv(kVars[i]);
    }
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  static std::optional<std::string> read_env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static constexpr const char* kVars[2] = {"ZIZIRE_CONFIG_DIR", "ZIZIRE_DATA_DIR"};
  static inline std::optional<std::string> saved_[2];
  static inline std::string dir_;
};

TEST_F(Relation, TwipsAndTenthsOfAMillimetre) {
  // One inch is 1440 twips and 254 tenths of a millimetre, so this pair is exact in both
  // directions.
  EXPECT_EQ(_10mm_to_log_pouce(254), 1440);
  EXPECT_EQ(log_pouce_to_10mm(1440), 254);
  EXPECT_DOUBLE_EQ(log_pouce_to_cm(1440), 2.54);
  EXPECT_EQ(_10mm_to_log_pouce(1), 6);  // 5.669
  EXPECT_EQ(log_pouce_to_10mm(3), 1);   // 0.529
  EXPECT_EQ(_10mm_to_log_pouce(-1), -6);
  EXPECT_DOUBLE_EQ(log_pouce_to_10mm_real(720), 127.0);
  EXPECT_EQ(log_pouce_to_10mm(72), 13);   // 12.7
  EXPECT_EQ(log_pouce_to_10mm(36), 6);    // 6.35
  EXPECT_EQ(log_pouce_to_10mm(360), 64);  // 63.5 exactly: a half goes to the even neighbour
  EXPECT_EQ(log_pouce_to_10mm(1080), 190);  // 190.5 likewise

  TPoint p{254, -508};
  pt_10mm_to_log_pouce(&p);
  EXPECT_EQ(p.x, 1440);
  EXPECT_EQ(p.y, -2880);
  pt_log_pouce_to_10mm(&p);
  EXPECT_EQ(p.x, 254);
  EXPECT_EQ(p.y, -508);
  // A null pointer is accepted and nothing is converted.
  pt_log_pouce_to_10mm(nullptr);
}

TEST_F(Relation, FontSizes) {
  // Each pair is a size and its expected result. They do not follow a plain 4/3 rule: 48 would
  // give 64 but 63 is expected, and 1 would give 1 but 2 is expected. A simplified formula would
  // therefore fail here.
  const int sizes[][2] = {{1, 2},   {2, 3},   {4, 5},   {6, 8},   {8, 10},  {9, 12},  {10, 13},
                          {12, 16}, {14, 18}, {16, 20}, {18, 24}, {20, 27}, {24, 31}, {28, 37},
                          {32, 41}, {36, 48}, {48, 63}, {64, 84}, {72, 95}, {96, 127}, {120, 159}};
  for (const auto& s : sizes) EXPECT_EQ(converti_taille_fonte(s[0]), s[1]) << "size " << s[0];
}

// Absent first: the store keeps what is written, so the stored case follows.
TEST_F(Relation, StartUpWithoutCalibrationGivesOne) {
  coefficient_calibrer = 7.0;
  demi_repere = 8;
  relation_initialization();
  EXPECT_EQ(coefficient_calibrer, 1.0);
  EXPECT_EQ(taille_marque, 4);
  EXPECT_EQ(decalage_marque, 5);
  EXPECT_EQ(demi_repere, 5);
  EXPECT_EQ(taille_repere, 8);
  EXPECT_TRUE(point_controle_couleur);
}

TEST_F(Relation, StartUpReadsTheStoredCalibration) {
  // The calibration is stored in thousandths as an integer, so 1050 becomes 1.05.
  ASSERT_TRUE(RegWritePrivateProfileInt("Zizire N°15", "Calibrer", 1050));
  relation_initialization();
  EXPECT_DOUBLE_EQ(coefficient_calibrer, 1.05);
  ASSERT_TRUE(RegWritePrivateProfileString("Zizire N°15", "Calibrer", "abc"));
  relation_initialization();
  EXPECT_EQ(coefficient_calibrer, 1.0);  // unreadable text: the default 1000
}

}  // namespace
