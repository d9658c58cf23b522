/*
 * Checks the routines that turn numbers, colours and durations into display text, comparing whole
 * strings so that separators, blanks and plurals all count. The tests share no state and can run
 * in any order. Most are tables of inputs with expected texts, chosen around sign, rounding and
 * size limits, and the time estimate is checked through an inner function that takes its clock
 * values as arguments.
 */
#include "foundation/unity.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/unity_p.h"

namespace {

TEST(Unity, DigitGrouping) {
  struct Case {
    std::int32_t v;
    // True groups with blanks, false with dots.
    bool blancs;
    const char* text;
  } cases[] = {{1234567, false, "1.234.567"}, {1234567, true, "1 234 567"}, {-123, false, "-123"},
               {-1234, false, "-1.234"},      {0, true, "0"},               {-2147483647 - 1, false, "-2.147.483.648"},
               {123456, false, "123.456"}};
  // Grouping counts from the right and leaves the sign out, so -123 gets no separator after the
  // minus. The smallest 32-bit value is included because its positive counterpart does not fit in
  // 32 bits, so simply negating it would overflow.
  for (const Case& c : cases) {
    EXPECT_EQ(Convertir_ce_numerique_en_string_separer_par_des_points(c.v, c.blancs), c.text) << c.v;
  }
  char buf[32];
  // The text comes back both as the result and in the caller's buffer, and the two must agree.
  EXPECT_EQ(Separer_par_des_points(1234567, buf), "1 234 567");
  EXPECT_STREQ(buf, "1 234 567");
  EXPECT_EQ(Convertir_ce_numerique_en_string_separer_par_des_virgules(-1234567), "-1,234,567");
  EXPECT_EQ(avec_des_points(5368709120), "5.368.709.120");  // past 32 bits: files of several gigabytes
  EXPECT_EQ(avec_des_points(999), "999");
  EXPECT_EQ(avec_des_blancs(17179869184), "17 179 869 184");  // a memory of 16 Gio
  EXPECT_EQ(Convertir_cette_string_separer_par_des_point("1234567"), "1.234.567");
  EXPECT_EQ(Convertir_cette_string_en_string_num_separer_par_des_points("123,45"), "123,45");
  // Only the digits before the comma are grouped. Without a comma the text comes back unchanged,
  // as the next line shows.
  EXPECT_EQ(Convertir_cette_string_en_string_num_separer_par_des_points("1234567,8"), "1.234.567,8");
  EXPECT_EQ(Convertir_cette_string_en_string_num_separer_par_des_points("1234567"), "1234567");
}

TEST(Unity, RealTexts) {
  struct Case {
    double v;
    int n;
    const char* text;
  } cases[] = {{7.03125, 2, "7,03"},     {2.996, 2, "3"},     {1234.5, 2, "1 234,50"}, {0.5, 3, "0,500"},
               {999999.999, 2, "1 000 000"}, {12.0, 2, "12,00"}, {3.7, 0, "3"},          {-1.25, 2, "-1,25"}};
  // Decimals disappear when rounding carries up to a whole number: 2.996 at two places gives 3. A
  // value that is already whole keeps them, so 12.0 gives 12,00. With zero places the value is
  // cut, not rounded, and 3.7 gives 3.
  for (const Case& c : cases) EXPECT_EQ(Convertir_ce_flottant_en_string(c.v, c.n), c.text) << c.v;

  EXPECT_EQ(Remplacer_les_virgules_par_des_points("1,5,6"), "1.5.6");
  EXPECT_EQ(Remplacer_les_zero_points_par_des_points_sans_zero("0.500"), ".500");
  EXPECT_EQ(Remplacer_les_zero_points_par_des_points_sans_zero("-0.5"), "-.5");
  EXPECT_EQ(Remplacer_les_zero_points_par_des_points_sans_zero("1.000"), "1.000");
  // The zero goes only when it is the whole integer part, so the one in 10.5 stays.
  EXPECT_EQ(Remplacer_les_zero_points_par_des_points_sans_zero("10.5"), "10.5");
  // The number is how many leading characters to drop, here 2 of 6. With 5 the text is returned
  // whole, although it is longer than that.
  EXPECT_EQ(Reduire_le_nombre_de_caractere("123456", 2), "3456");
  EXPECT_EQ(Reduire_le_nombre_de_caractere("123456", 5), "123456");
  EXPECT_EQ(Reduire_le_nombre_de_caractere("123456", 50), "123456");
  EXPECT_EQ(Suppr_the_guillemet("\"a\"b\""), "ab");
}

TEST(Unity, ColourTexts) {
  char buf[64];
  // A COLORREF holds red in its lowest byte, while the text puts red first, so the bytes must be
  // reversed on the way.
  local_TcolorRef_to_text_html(RGB(255, 128, 0), buf, false, false);
  EXPECT_STREQ(buf, "FF8000");
  local_TcolorRef_to_text_html(RGB(255, 128, 0), buf, true, true);
  EXPECT_STREQ(buf, "#FF8000 ");
  DLL_TcolorRef_to_text_html(RGB(1, 2, 3), buf, false, true);
  EXPECT_STREQ(buf, "#010203");

  // (204, 255, 140): C = 0.2, M = 0, Y = 0.45, K = 0 before the black takes its share.
  Convertir_cette_couleur_en_cmjn_ascii(RGB(204, 255, 140), buf);
  EXPECT_STREQ(buf, "20C 0M 45J 0N");
  Convertir_cette_couleur_en_cmjn_ascii(RGB(255, 255, 255), buf);
  EXPECT_STREQ(buf, "0C 0M 0J 0N");
  Convertir_cette_couleur_en_cmjn_ascii(RGB(0, 0, 0), buf);
  EXPECT_STREQ(buf, "0C 0M 0J 100N");
  // Two digits each for cyan, magenta, yellow and black. Pure red has full magenta and yellow, and
  // black below goes entirely to the last pair.
  Convertir_cette_couleur_en_cmjn_Hexa(RGB(255, 0, 0), buf);
  EXPECT_STREQ(buf, "00FFFF00");
  Convertir_cette_couleur_en_cmjn_Hexa(RGB(0, 0, 0), buf);
  EXPECT_STREQ(buf, "000000FF");
}

TEST(Unity, TimeTexts) {
  struct Case {
    std::int64_t ms;
    const char* text;
  } cases[] = {{65432, "1 Minute 5 Secondes 432 ms"},
               {999, "0 Seconde 999 ms"},
               {1000, "1 Seconde 0 ms"},
               {125000, "2 Minutes 5 Secondes 0 ms"},
               {60000, "1 Minute 0 Seconde 0 ms"}};
  // The minutes are left out when zero, but seconds and milliseconds always appear in these cases.
  // The plural starts at 2, so 0 and 1 stay singular. For example 65432 is 60000 + 5000 + 432.
  for (const Case& c : cases) EXPECT_EQ(Obtenir_un_temps_en_minutes_secondes_et_millisecondes(c.ms), c.text);

  // From 1000 to 13500 is 12.5 seconds for 25 of 100 steps, so the whole is estimated at 12.5 *
  // 100 / 25 = 50 seconds.
  EXPECT_EQ(unity_detail::temps_estime_a(25, 100, 1000, 13500, false), "12,50/50,00 secondes");
  EXPECT_EQ(unity_detail::temps_estime_a(25, 100, 1000, 13500, true), " Temps estimé = 12,50/50,00 secondes");
  // With no step done there is nothing to divide by, and the result is an empty text.
  EXPECT_EQ(unity_detail::temps_estime_a(0, 100, 1000, 13500, true), "");
  EXPECT_EQ(Obtenir_Temps_estimer(0, 10, 0, true), "");
}

}  // namespace
