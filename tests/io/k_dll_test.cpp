// The text converters: every code class of the HTML character table, both
// accent strippers, the slash replacement.

#include "model/k_dll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The result starts as a marker text that no expected value equals, so a code for which the
// converter writes nothing fails its comparison instead of passing on an empty string.
std::string html(int code, bool nbsp = false) {
  std::string out = "non écrit";
  DLL_CONVERT_HTML_CAR(static_cast<unsigned char>(code), out, nbsp);
  return out;
}

// Codes are those of the Windows code page, not Unicode: 128 is the euro sign and 153 the trade
// mark. The signs and letters with a named entity of their own are left to the next test, while
// the gaps among them, such as 166, 215 or 247, are here.
TEST(DllConvertHtmlCar, EveryCodeClass) {
  const struct {
    std::vector<int> codes;
    const char* attendu;  // nullptr: the character itself
  } classes[] = {
      {{33, 35, 37, 40, 47, 59, 61, 63, 65, 122, 126, 127}, nullptr},
      {{34}, "&quot;"},
      {{36}, "&#36;"},
      {{38}, "&amp;"},
      {{39}, "&acute;"},
      {{60}, "&lt;"},
      {{62}, "&gt;"},
      {{128}, "&euro;"},
      {{131, 134, 135, 137, 138, 140, 142, 145, 146, 147, 148, 149, 152, 154, 156, 158, 159}, "*"},
      {{153}, "<SUP>TM</SUP>"},
      {{183}, "&shy;"},
      {{0, 9, 31, 129, 130, 132, 133, 136, 139, 141, 143, 144, 150, 151, 155, 157, 160, 161, 166, 172, 173, 175,
        215, 240, 247, 254},
       "<sup>*</sup>"},
  };
  for (const auto& c : classes)
    for (const int code : c.codes)
      EXPECT_EQ(html(code), c.attendu ? std::string(c.attendu) : std::string(1, char(code))) << code;
  // The space stands outside the table because its result depends on the flag.
  EXPECT_EQ(html(32), " ");
  EXPECT_EQ(html(32, true), "&nbsp;");
  EXPECT_EQ(html(38, true), "&amp;");  // the ampersand is escaped like "<" and ">"
}

TEST(DllConvertHtmlCar, SignsAndLettersTakeTheirEntityInCodeOrder) {
  const int signes[] = {162, 163, 164, 165, 167, 168, 169, 170, 171, 174, 176, 177, 178,
                        179, 180, 181, 182, 184, 185, 186, 187, 188, 189, 190, 191};
  const char* noms[] = {"cent",  "pound", "curren", "yen",  "sect", "uml",   "copy",   "ordf",   "laquo",
                        "reg",   "deg",   "plusmn", "sup2", "sup3", "acute", "micro",  "para",   "cedil",
                        "sup1",  "ordm",  "raquo",  "frac14", "frac12", "frac34", "iquest"};
  // The two arrays are paired by position, so a code added to one needs its name at the same place
  // in the other: index 4 pairs 167 with "sect" and expects "&sect;".
  for (std::size_t i = 0; i < std::size(signes); ++i) EXPECT_EQ(html(signes[i]), std::string("&") + noms[i] + ";");
  const struct {
    int code;
    const char* entite;
  } lettres[] = {{192, "&Agrave;"}, {199, "&Ccedil;"}, {208, "&ETH;"},    {214, "&Ouml;"},  {216, "&Oslash;"},
                 {222, "&THORN;"},  {223, "&szlig;"},  {224, "&agrave;"}, {233, "&eacute;"}, {239, "&iuml;"},
                 {241, "&ntilde;"}, {246, "&ouml;"},   {248, "&oslash;"}, {253, "&yacute;"}, {255, "&yuml;"}};
  for (const auto& l : lettres) EXPECT_EQ(html(l.code), l.entite) << l.code;
}

// A character of several UTF-8 bytes must give one entity, not one for each byte: "É" is two bytes
// and yields a single "&Eacute;".
TEST(DllConvertHtmlCar, WholeUtf8TextGoesThroughTheCodePage) {
  EXPECT_EQ(DLL_CONVERT_HTML_TEXTE("Élévation à 90° <5 €>", true),
            "&Eacute;l&eacute;vation&nbsp;&agrave;&nbsp;90&deg;&nbsp;&lt;5&nbsp;&euro;&gt;");
  EXPECT_EQ(DLL_CONVERT_HTML_TEXTE("l'arbre™", false), "l&acute;arbre<SUP>TM</SUP>");
}

// Blanks are counted by character, not by UTF-8 byte: the ten characters of "ôö & m² ñ€" become
// five blanks, the "m" and four blanks. The degree sign turns into a blank in both variants.
TEST(AccentStrippers, BothVariants) {
  const struct {
    const char* texte;
    const char* soulignes;  // DLL_Remplace_accent_par_des_lettre
    const char* blancs;     // ..._sauf_espace
  } cas[] = {
      {"Élévation à 90°", "Elevation_a_90 ", "Elevation a 90 "},
      {"ÀÁÂÃ ÈÉÊ ÌÍÎÏ", "AAAA_EEE_IIII", "AAAA EEE IIII"},
      {"àçèéêë ìíîï ùûü", "aceeee_iiii_uuu", "aceeee iiii uuu"},
      // Letters without a plain form: kept by one, a blank each by the other.
      {"ôö & m² ñ€", "ôö_&_m²_ñ€", "     m    "},
      {"tab\there", "tab\there", "tab here"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(DLL_Remplace_accent_par_des_lettre(c.texte), c.soulignes) << c.texte;
    EXPECT_EQ(DLL_Remplace_accent_par_des_lettre_sauf_espace(c.texte), c.blancs) << c.texte;
  }
}

// The string is changed in place, one underscore for each slash, and the drive's colon stays.
TEST(SlashReplacement, BothSlashesBecomeUnderscores) {
  std::string s = "c:\\dessins/plan\\vue/1";
  DLL_Remplace_slash_par_underscore(s);
  EXPECT_EQ(s, "c:_dessins_plan_vue_1");
}

}  // namespace
