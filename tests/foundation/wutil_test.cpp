/*
 * Holds the text and number helpers of wutil to exact results, from integer and hexadecimal texts
 * to padding, blank search and the tick count. Reading and writing reals depends on sDecimal, a
 * global text buffer, so tests that change it run on a fixture which saves the whole buffer first
 * and writes it back afterwards. Many helpers edit the caller's buffer in place, so the tests hand
 * them writable arrays and compare the contents afterwards. The last group loads the separators
 * from the profile and then converts a number with them.
 */
#include "foundation/wutil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/settings_sandbox.h"
#include "platform/system/clock.h"    // platform::set_tick_source
#include "platform/system/profile.h"  // WriteProfileStringA

namespace {

// Runs a test with the given decimal separator and puts the previous one back.
class Separator : public ::testing::Test {
 protected:
  void SetUp() override { std::memcpy(saved_, sDecimal, sizeof saved_); }
  void TearDown() override { std::memcpy(sDecimal, saved_, sizeof saved_); }
  static void use(const char* sep) { std::strcpy(sDecimal, sep); }

 private:
  // Its size sets the length of both copies, so sDecimal must hold at least 101 bytes.
  char saved_[101];
};

TEST(Wutil, CharacterTests) {
  EXPECT_TRUE(Is_Pchar_numerique("1.5"));
  // Characters are tested one by one, not the grammar of a number, so two signs alone pass.
  EXPECT_TRUE(Is_Pchar_numerique("--"));
  EXPECT_FALSE(Is_Pchar_numerique(""));
  EXPECT_FALSE(Is_Pchar_numerique(nullptr));
  EXPECT_FALSE(Is_Pchar_numerique("12a"));
  EXPECT_TRUE(Is_Pchar_hexadecimal("-00ffAB"));
  EXPECT_FALSE(Is_Pchar_hexadecimal("00G0"));
  EXPECT_FALSE(Is_Pchar_hexadecimal(""));
}

TEST(Wutil, IntegerTexts) {
  char buf[32];
  EXPECT_EQ(wutil::IntToStr(-2147483647 - 1), "-2147483648");
  EXPECT_STREQ(inttopchar(1200, buf), "1200");
  Utilisation::Inttopchar(-15, buf);
  EXPECT_STREQ(buf, "-15");
  plaque_un(buf);
  EXPECT_STREQ(buf, "1");
  plaque_zero(buf);
  EXPECT_STREQ(buf, "0");
  EXPECT_EQ(wutil::Power(2.0, 10), 1024.0);
  EXPECT_EQ(wutil::Power(2.0, 0), 1.0);
  EXPECT_EQ(wutil::Power(2.0, -3), 1.0);
  for (int i = 0; i < 50; ++i) {
    char c = Alea();
    EXPECT_TRUE(c >= 'A' && c <= 'Z');
  }
}

TEST_F(Separator, PChartolongintRoundsHalvesToEven) {
  use(".");
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"1e3", 1000}, {" 7", 7},
               {"7 ", 0},  {"abc", 0}, {"", 0},     {"-", 0},      {"12,5", 0}};
  for (const Case& c : cases) EXPECT_EQ(PChartolongint(c.text), c.value) << c.text;
  use(",");
  // Both halves go to the even neighbour, 12.5 down to 12 and 13.5 up to 14; neither truncation
  // nor rounding up would give this pair.
  EXPECT_EQ(PChartolongint("12,5"), 12);
  EXPECT_EQ(PChartolongint("13,5"), 14);
  // A point still reads: the separator replacement only adds a way to write.
  EXPECT_EQ(PChartolongint("13.5"), 14);
}

TEST_F(Separator, PcharToRealFollowsTheSeparatorAndChangesTheBuffer) {
  use(",");
  char text[] = "12,5";
  double v = -1;
  EXPECT_TRUE(Pchar_to_real(text, v));
  EXPECT_EQ(v, 12.5);
  EXPECT_STREQ(text, "12.5");
  use(".");
  char again[] = "12,5";
  EXPECT_FALSE(Pchar_to_real(again, v));
  // A refused text sets v to 0 rather than leaving the earlier 12.5.
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Char_to_real("-1.25e2"), -125.0);
  EXPECT_EQ(Char_to_real("1.5x"), 0.0);
  EXPECT_EQ(String_to_real("3.25"), 3.25);
  use("dec");  // a separator of several characters is searched as a text
  char multi[] = "4dec25";
  EXPECT_TRUE(Pchar_to_real(multi, v));
  EXPECT_EQ(v, 4.25);
}

TEST_F(Separator, RealToPcharKeepsThePointForACommaOnly) {
  char buf[128];
  struct Case {
    const char* sep;
    double value;
    const char* text;
  } cases[] = {{",", 2.5, "2.500"}, {";", 2.5, "2;500"}, {".", -0.25, "-0.250"}, {".", -0.0001, "0.000"}};
  // In the last row -0.0001 rounds to zero at three decimals and loses its minus sign.
  for (const Case& c : cases) {
    use(c.sep);
    EXPECT_EQ(Real_to_pchar(c.value, buf), c.text);
    EXPECT_STREQ(buf, c.text);
  }
  use(";");
  EXPECT_STREQ(Real_to_pchar_format(3.14159, buf, 8, 2), "    3;14");
  // The separator is still ';' here, yet this function writes a point, with four decimals.
  EXPECT_STREQ(real_to_pchar_format_single(1.5f, buf), "1.5000");
  // Huge values never run past a short buffer.
  use(".");
  Real_to_pchar(1e300, buf);
  EXPECT_LE(std::strlen(buf), 100u);
  EXPECT_STREQ(Real_to_pchar_format(1.0, buf, 5000, 500), Real_to_pchar_format(1.0, buf, 100, 40));
  EXPECT_EQ(std::strlen(buf), 100u);
}

TEST_F(Separator, ReplacementsInPlace) {
  char a[] = "1,2,3";
  Remplace_virgule_par_un_pt_decimal(a);
  EXPECT_STREQ(a, "1.2.3");
  char b[] = "1,2,3";
  // Stops after the first comma, unlike the call above, which changes them all.
  Remplace_virgule_par_un_point(b);
  EXPECT_STREQ(b, "1.2,3");
  use(",");
  char c[] = "1.5";
  Remplace_pt_decimale_pt_window(c);
  EXPECT_STREQ(c, "1.5");
  use(";");
  Remplace_pt_decimale_pt_window(c);
  EXPECT_STREQ(c, "1;5");
  std::string s = "1;5;6";
  Remplace_pt_window_pt_decimal(s);
  EXPECT_EQ(s, "1.5.6");
  char d[] = "a-b-c";
  EXPECT_STREQ(Remplace_this_carac(d, '-', '+'), "a+b+c");
  // A separator of several bytes would leave half a character in a written
  // number: the point stays, and the separator still reads back.
  use("\u066B");
  char e[] = "2.5";
  Remplace_pt_decimale_pt_window(e);
  EXPECT_STREQ(e, "2.5");
  char typed[] = "2\u066B5";
  double v = 0;
  EXPECT_TRUE(Pchar_to_real(typed, v));
  EXPECT_EQ(v, 2.5);
  // No separator at all: nothing to replace, and reading still ends.
  use("");
  std::string t = "3.25";
  Remplace_pt_window_pt_decimal(t);
  EXPECT_EQ(t, "3.25");
  EXPECT_EQ(Char_to_real("3.25"), 3.25);
}

TEST(Wutil, HexadecimalTexts) {
  EXPECT_EQ(Hexbyte(10), "0A");
  EXPECT_EQ(HexWord(0x12AB), "12AB");
  EXPECT_EQ(Hexlongint(255), "000000FF");
  EXPECT_EQ(Hexlongint(-1), "FFFFFFFF");
  // COLORREF keeps red in its low byte, so this value is 0x0080FF as a number, while the text puts
  // red first.
  EXPECT_EQ(Hexlongint_24bits(RGB(255, 128, 0)), "FF8000");
  char buf[8];
  EXPECT_STREQ(Hexbyte_pchar(0xC3, buf), "C3");

  EXPECT_EQ(Hexvalue("ff"), 255);
  EXPECT_EQ(Hexvalue("FFFFFFFF"), -1);
  // The minus counts as a zero digit that keeps its place: 0 * 16 + 1.
  EXPECT_EQ(Hexvalue("-1"), 1);
  EXPECT_EQ(Hexvalue("1G"), 16);  // a foreign character keeps its position
  EXPECT_EQ(Hexvalue("100000000"), 0);  // low 32 bits of 2^32

  EXPECT_EQ(static_cast<COLORREF>(Hexvalue_Html("#FF8000")), RGB(255, 128, 0));
  EXPECT_EQ(static_cast<COLORREF>(Hexvalue_Html("#0a0B0c")), RGB(10, 11, 12));
  EXPECT_EQ(Hexvalue_Html("#FF"), 255);
  // Without '#' the text is decimal; read as hexadecimal it would be 597.
  EXPECT_EQ(Hexvalue_Html("255"), 255);
}

TEST(Wutil, TextEdits) {
  char t[64] = "bonjour.txt";
  EXPECT_STREQ(strcut(t, ".txt"), "bonjour");
  EXPECT_STREQ(strcut(t, "zz"), "bonjour");

  char p[64] = "7";
  EXPECT_STREQ(caller_text_a_gauche(p, 3, '0'), "007");
  EXPECT_STREQ(caller_text_a_gauche(p, 2, '0'), "007");
  char accent[64] = "é";  // one character, two bytes
  // The width counts characters: two spaces are added, where a count of bytes would add one.
  EXPECT_STREQ(caller_text_a_gauche(accent, 3, ' '), "  é");

  char c[64] = "Fin";
  EXPECT_STREQ(StrCat_point_espace(StrCat_point(StrCat_espace(c))), "Fin .. ");
  EXPECT_EQ(tabulation(3), "\t\t\t");
  EXPECT_EQ(tabulation(-1), "");

  // The literal is split because a following c would be read as part of the \xA9 escape.
  char f[64] = "a\tb\xC3\xA9" "c\x7F";
  // The two bytes of é give one underscore, and 0x7F is left alone.
  EXPECT_STREQ(filtre_caractere_inferieur_a_32(f), "a_b_c\x7F");

  char d[64];
  Add_Dot_delimitor_each_tree_car("123", d);
  EXPECT_STREQ(d, "123");
  Add_Dot_delimitor_each_tree_car("12345678", d);
  EXPECT_STREQ(d, "12.345.678");
  Add_Dot_delimitor_each_tree_car("1234567", d);
  EXPECT_STREQ(d, "1.234.567");

  EXPECT_EQ(alpha(0), "0");
  EXPECT_EQ(alpha(255), "1");
  // Decimals are cut, not rounded: 1/255 is 0.0039 and 128/255 is 0.50196.
  EXPECT_EQ(alpha(1), ".003");
  EXPECT_EQ(alpha(128), ".501");
}

TEST(Wutil, BlankSearch) {
  char t[] = "abc def ghi";
  std::int32_t pos = 0;
  // The limit is exclusive, so the blank at index 7 is not taken; the one at 3 is, and pos is the
  // index after it.
  EXPECT_STREQ(Trouve_la_position_du_caracter_space(t, 7, pos), "def ghi");
  EXPECT_EQ(pos, 4);
  EXPECT_STREQ(Trouve_la_position_du_caracter_space(t, 100, pos), "ghi");
  EXPECT_EQ(pos, 8);
  char none[] = "abcdef";
  // With no blank before the limit, the text is split at 3, half of 6.
  EXPECT_STREQ(Trouve_la_position_du_caracter_space(none, 6, pos), "def");
  EXPECT_EQ(pos, 3);
}

DWORD g_fake_ticks = 0;
DWORD fake_ticks() { return g_fake_ticks; }

TEST(Wutil, TickCountStaysNonNegative) {
  // 25 days of uptime and more are past 2^31 milliseconds.
  const auto avant = platform::tick_source();
  const DWORD samples[] = {0u, 25u * 86400000u, 2147483647u, 2147483648u, 4294967295u};
  for (DWORD s : samples) {
    g_fake_ticks = s;
    platform::set_tick_source(&fake_ticks);
    std::int32_t t = wutil::GetTickCount();
    EXPECT_GE(t, 0) << s;
    // Comparing remainders modulo 2^31-1 accepts either end of the range for a multiple;
    // 2147483648 and 4294967295 both leave 1.
    EXPECT_EQ(static_cast<DWORD>(t) % 2147483647u, s % 2147483647u) << s;
  }
  // The tick source is shared by the whole process, so the earlier one goes back for later tests.
  platform::set_tick_source(avant);
}

}  // namespace

namespace {

class Internationale : public SettingsSandbox {
 protected:
  void SetUp() override {
    std::memcpy(dec_, sDecimal, sizeof dec_);
    std::memcpy(mil_, sThousand, sizeof mil_);
  }
  void TearDown() override {
    std::memcpy(sDecimal, dec_, sizeof dec_);
    std::memcpy(sThousand, mil_, sizeof mil_);
  }

 private:
  char dec_[101];
  char mil_[101];
};

TEST_F(Internationale, SeparatorsComeFromWinIni) {
  init_internationnale();
  EXPECT_STREQ(sDecimal, ".");
  EXPECT_STREQ(sThousand, " ");
  WriteProfileStringA("intl", "sDecimal", ",");
  WriteProfileStringA("intl", "sThousand", ".");
  // The profile is read again on this call, so the new values replace those loaded above.
  init_internationnale();
  EXPECT_STREQ(sDecimal, ",");
  EXPECT_STREQ(sThousand, ".");
  // With '.' still in place this text would give 0.
  EXPECT_EQ(PChartolongint("12,5"), 12);
}

}  // namespace
