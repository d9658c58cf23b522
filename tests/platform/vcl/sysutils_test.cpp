// Run-time library: rounding, number texts, texts, file names, dates, files.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include <limits>
#include <set>

#include "platform/vcl/sysutils.h"
#include "vcl_test_env.h"

namespace {

// Restores the global separators whatever a test did with them.
struct SeparatorGuard {
  // The values are taken when the guard is built, so declare it before the first change to a
  // separator.
  char dec = DecimalSeparator, thou = ThousandSeparator;
  // Runs on every way out of the test, including an early return from a failed ASSERT.
  ~SeparatorGuard() {
    DecimalSeparator = dec;
    ThousandSeparator = thou;
  }
};

// The infinities, NaN and values beyond 64 bits, such as 1e19 against a maximum near 9.2e18, share
// one result, INT64_MIN. The 2.4999 case shows that rounding looks at the value itself: it gives
// 2, as it is below the half.
TEST(Rounding, HalvesGoToTheEvenNeighbourAndBadValuesToTheLowestInteger) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    long double x;
    std::int64_t round, trunc;
  } cases[] = {
      {0.5L, 0, 0},     {1.5L, 2, 1},     {2.5L, 2, 2},       {3.5L, 4, 3},          {-0.5L, 0, 0},
      {-1.5L, -2, -1},  {-2.5L, -2, -2},  {2.4999L, 2, 2},    {-2.7L, -3, -2},       {1e18L, 1000000000000000000, 1000000000000000000},
      {nan, INT64_MIN, INT64_MIN},        {inf, INT64_MIN, INT64_MIN},             {-inf, INT64_MIN, INT64_MIN},
      {1e19L, INT64_MIN, INT64_MIN},      {-1e300L, INT64_MIN, INT64_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Round(c.x), c.round) << double(c.x);
    EXPECT_EQ(Trunc(c.x), c.trunc) << double(c.x);
  }
}

TEST(NumberTexts, FormatFloatPictures) {
  SeparatorGuard guard;
  DecimalSeparator = '.';
  ThousandSeparator = ' ';
  // The section is chosen after rounding: -0.001 under "0.00;(0.00);zero" rounds to 0.00, so it
  // takes the third section and not the brackets. Without sections the same value loses its minus
  // sign.
  struct Case {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"0.00", 3.14159, "3.14"},
      {"0.0", 0.15, "0.2"},  // decimal halves after 15 digits: away from zero
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0.00", 2.005, "2.01"},
      {"#,##0.0", 1234567.891, "1 234 567.9"},
      {"#,##0.0", 12.34, "12.3"},
      {"#,##0", 999.5, "1 000"},
      {"0.###E+00", 12345.678, "1.235E+04"},
      {"0.###E+00", 0.00012, "1.2E-04"},
      {"0.00E-0", 1234, "1.23E3"},
      {"0.###", 1.5, "1.5"},
      {"0.###", 2, "2"},
      {"#.##", 0.5, ".5"},
      {"#", 0, ""},
      {"000", 7, "007"},
      {"0.0000000", 48.8566140, "48.8566140"},
      {"0.00;(0.00)", -1.5, "(1.50)"},
      {"0.00;(0.00);zero", 0, "zero"},
      {"0.00;(0.00);zero", -0.001, "zero"},
      {"0.00", -0.001, "0.00"},
      {"'x='0.0\" mm\"", 2, "x=2.0 mm"},
      {"", 1.5, "1.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), c.text) << c.format << " " << c.value;
  DecimalSeparator = ',';
  // The point in the picture marks the place of the decimals; the character written comes from
  // DecimalSeparator.
  EXPECT_EQ(FormatFloat("0.00", 1.5), "1,50");
  // Settings passed in the call win over the globals, which still hold a comma here.
  EXPECT_EQ(FormatFloat("0.00", 1.5, TFormatSettings{'.', ' '}), "1.50");
}

// Plain notation gives way to an exponent at both ends: 1e15 would need 16 digits before the point
// and becomes 1E15, and 0.00001 becomes 1E-5 while 0.0001 stays plain.
TEST(NumberTexts, GeneralFormatHasFifteenDigits) {
  SeparatorGuard guard;
  DecimalSeparator = '.';
  struct Case {
    long double value;
    const char* text;
  } cases[] = {
      {0.1L, "0.1"},
      {1.0L / 3.0L, "0.333333333333333"},
      {100, "100"},
      {-2.5L, "-2.5"},
      {0, "0"},
      {254.0 / 144.0, "1.76388888888889"},
      {123456789012345.0L, "123456789012345"},
      {1e15L, "1E15"},
      {1.5e-7L, "1.5E-7"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text);
  DecimalSeparator = ',';
  EXPECT_EQ(FloatToStr(0.25), "0,25");
}

TEST(NumberTexts, FloatToStrFFormats) {
  SeparatorGuard guard;
  DecimalSeparator = '.';
  ThousandSeparator = ' ';
  EXPECT_EQ(FloatToStrF(2.5, ffFixed, 15, 2), "2.50");
  // The 4 counts all significant digits and the 3 those after the point: 1.23456 becomes 1.235.
  EXPECT_EQ(FloatToStrF(1.23456, ffFixed, 4, 3), "1.235");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FloatToStrF(-0.0004, ffFixed, 15, 3), "0.000");
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 15, 2), "1 234 567.89");
  // Here the last argument is the least number of exponent digits. With 4 significant digits,
  // 1.2345 rounds to 1.235.
  EXPECT_EQ(FloatToStrF(1234.5, ffExponent, 4, 2), "1.235E+03");
  EXPECT_EQ(FloatToStrF(0.5, ffGeneral, 15, 0), "0.5");
}

// The digits of a value a double holds are those the C library's printf
// gives for the same value in the extended format, ties included (a
// quarter-million values over every magnitude, and exact halves).
TEST(NumberTexts, DoubleValuesGiveThePrintfDigits) {
  SeparatorGuard guard;
  DecimalSeparator = '.';
  // Builds the expected text with printf. Its precision counts the digits after the point, so p
  // significant digits need p - 1; the widening from double to long double is exact.
  auto attendu = [](long double v, int p) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*Le", p - 1, v);
    std::string t = b;
    // printf writes a small e where FloatToStrF writes a capital one.
    for (char& c : t) c = c == 'e' ? 'E' : c;
    return t;
  };
  // The powers of two give exact ties: 2^-24 is 5.9604644775390625E-08, 17 digits ending in 5, so
  // at 16 digits it lies exactly halfway. The others include the smallest and the largest double.
  std::vector<double> valeurs = {std::ldexp(1.0, -24), std::ldexp(1.0, -27), std::ldexp(3.0, -30), 0.1, 25.4 / 1440.0,
                                 1e23, 5e-324, 1.7976931348623157e308, 123456789012345678.0};
  // A fixed nonzero seed gives the same values in each run, so a failure can be repeated; from
  // zero the shifts below would produce nothing but zeros.
  std::uint64_t graine = 0x2545F4914F6CDD1DULL;
  for (int i = 0; i < 250000; ++i) {
    graine ^= graine << 13, graine ^= graine >> 7, graine ^= graine << 17;
    // The top 53 bits fill a double's mantissa exactly, giving m from 0 up to but not including 1.
    const double m = double(graine >> 11) / double(1ULL << 53);
    // The lowest bit chooses the sign, and the scale runs from 2^-60 to 2^59.
    valeurs.push_back((graine & 1 ? -1 : 1) * std::ldexp(m, int(graine % 120) - 60));
  }
  // Counts every difference, but the condition below prints just the first four, so a broad
  // failure does not flood the log.
  int differents = 0;
  for (double v : valeurs)
    for (int p = 15; p <= 18; ++p)
      if (v != 0 && FloatToStrF(v, ffExponent, p, 2) != attendu(v, p) && ++differents < 5)
        ADD_FAILURE() << v << " at " << p << ": " << FloatToStrF(v, ffExponent, p, 2) << " against " << attendu(v, p);
  EXPECT_EQ(differents, 0);
}

TEST(NumberTexts, ReadingRealsFollowsTheDecimalSeparator) {
  SeparatorGuard guard;
  DecimalSeparator = '.';
  // The values compared with EXPECT_EQ are exact in binary, so no tolerance is needed.
  EXPECT_EQ(StrToFloat("1.5"), 1.5L);
  EXPECT_EQ(StrToFloat(" -2.5e3 "), -2500.0L);
  EXPECT_EQ(StrToFloat(".5"), 0.5L);
  for (const char* bad : {"1,5", "abc", "", "1e", "1.5x", "--1", "."})
    EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
  EXPECT_EQ(StrToFloatDef("x", 7), 7.0L);
  double d = 0;
  EXPECT_TRUE(TryStrToFloat("3.25", d));
  EXPECT_EQ(d, 3.25);
  DecimalSeparator = ',';
  EXPECT_EQ(StrToFloat("1,5"), 1.5L);
  // The point is not kept as a second choice: with a comma set, "1.5" is an error.
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
}

TEST(NumberTexts, Integers) {
  EXPECT_EQ(IntToStr(-42), "-42");
  // The second argument is a least width, filled with zeros on the left.
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(-1, 8), "FFFFFFFF");
  EXPECT_EQ(StrToInt(" -7 "), -7);
  EXPECT_EQ(StrToInt("$FF"), 255);
  EXPECT_EQ(StrToInt("0x10"), 16);
  // Hexadecimal is read as a 32-bit pattern, so all ones is -1. Decimal text is held to the signed
  // range: 2147483648, one above the maximum, is refused below.
  EXPECT_EQ(StrToInt("$FFFFFFFF"), -1);
  for (const char* bad : {"12a", "", "2147483648", "1.0", "+"}) EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
  EXPECT_EQ(StrToIntDef("", 3), 3);
  EXPECT_EQ(StrToInt64("9000000000"), 9000000000LL);
  try {
    StrToInt("abc");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
}

TEST(RandomNumbers, SeededSequencesRepeatAndStayInRange) {
  RandSeed = 42;
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random(10));
  // Setting the seed again must replay the sequence from its start; the loop compares it draw by
  // draw.
  RandSeed = 42;
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    const int r = Random(10);
    EXPECT_EQ(r, first[std::size_t(i)]);
    seen.insert(r);
  }
  // A set is ordered, so its first and last elements are the least and greatest draws. With the
  // fixed seed, reaching both 0 and 9 in 100 draws does not depend on chance.
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 9);
  for (int i = 0; i < 1000; ++i) {
    const double r = Random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  // An empty range gives 0 and no division error.
  EXPECT_EQ(Random(0), 0);
}

TEST(Texts, CaseCopyPosTrim) {
  EXPECT_EQ(AnsiUpperCase("été œuvre ÿ ß"), "ÉTÉ ŒUVRE Ÿ ß");
  EXPECT_EQ(AnsiLowerCase("ÉTÉ ŒUVRE Ÿ"), "été œuvre ÿ");
  // UpperCase changes ASCII letters alone and leaves é as it is, unlike AnsiUpperCase.
  EXPECT_EQ(UpperCase("été"), "éTé");
  // Positions count from 1 and in this text j is the fourth character.
  EXPECT_EQ(Copy("Bonjour", 4, 3), "jou");
  // A start below 1 is taken as 1, and the count is not shortened for it.
  EXPECT_EQ(Copy("abc", 0, 2), "ab");
  EXPECT_EQ(Copy("abc", 5, 1), "");
  EXPECT_EQ(Copy("abc", 2, 100), "bc");
  EXPECT_EQ(Pos("jour", "Bonjour"), 4);
  EXPECT_EQ(Pos("x", "abc"), 0);
  // An empty search text counts as not found, where std::string::find would report a match at the
  // start.
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(StringReplace("a.b.c", ".", ",", rfReplaceAll), "a,b,c");
  EXPECT_EQ(StringReplace("a.b.c", ".", ",", 0), "a,b.c");
  // Ignoring case covers accented letters too, so ÉTÉ matches été.
  EXPECT_EQ(StringReplace("ÉTÉ été", "été", "x", rfReplaceAll | rfIgnoreCase), "x x");
}

TEST(Texts, DictionaryOrderIgnoresAccentsFirst) {
  EXPECT_EQ(AnsiCompareText("école", "ÉCOLE"), 0);
  EXPECT_NE(AnsiCompareText("école", "ecole"), 0);
  EXPECT_LT(AnsiCompareText("éa", "ez"), 0);  // bytes would put é after z
  // With equal letters the accent decides, the plain form first.
  EXPECT_LT(AnsiCompareText("ecole", "école"), 0);
  // The base letters decide before case or accent is looked at: zebra comes before zebre because a
  // comes before e.
  EXPECT_LT(AnsiCompareText("Zebra", "zèbre"), 0);
  EXPECT_LT(AnsiCompareStr("a", "A"), 0);  // lower case first
  EXPECT_LT(AnsiCompareText("-x", "1"), 0);  // punctuation, digits, letters
  EXPECT_LT(AnsiCompareText("9", "a"), 0);
  EXPECT_TRUE(SameText("Abc", "aBC"));
}

TEST(FileNames, BothSeparatorsAndDrives) {
  EXPECT_EQ(ExtractFileName("c:\\dir\\file.txt"), "file.txt");
  EXPECT_EQ(ExtractFileName("/a/b.c"), "b.c");
  // A drive's colon ends the path part just as a separator does.
  EXPECT_EQ(ExtractFileName("c:file"), "file");
  EXPECT_EQ(ExtractFilePath("c:\\dir/file.txt"), "c:\\dir/");
  EXPECT_EQ(ExtractFileDir("c:\\a\\b"), "c:\\a");
  // The root keeps its backslash, because c: alone means the current folder of that drive.
  EXPECT_EQ(ExtractFileDir("c:\\a"), "c:\\");
  EXPECT_EQ(ExtractFileExt("a/b.tar.gz"), ".gz");
  // A dot in a folder name does not start an extension; ChangeFileExt below follows the same rule
  // and appends to x.d\y.
  EXPECT_EQ(ExtractFileExt("a.b/c"), "");
  EXPECT_EQ(ChangeFileExt("x\\y.ato", ".svg"), "x\\y.svg");
  EXPECT_EQ(ChangeFileExt("x.d\\y", ".svg"), "x.d\\y.svg");
  EXPECT_EQ(ChangeFileExt("y.ato", ""), "y");
  EXPECT_EQ(IncludeTrailingPathDelimiter("c:\\a"), "c:\\a\\");
  // The added delimiter follows the style of the path: a slash here, a backslash for c:\a.
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("c:\\a\\"), "c:\\a");
}

TEST(Dates, CalendarAndFrenchTexts) {
  // Day 0 of the calendar; a date is the number of days since then, and the fraction is the time
  // of day.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
  WORD y, m, d, h, n, s, ms;
  DecodeDate(36526.5, y, m, d);
  DecodeTime(36526.5, h, n, s, ms);
  EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, ms}), (std::vector<int>{2000, 1, 1, 12, 0, 0, 0}));
  // Before the epoch the fraction still counts forward from midnight.
  DecodeDate(-1.25, y, m, d);
  // Day -1 is 29 December 1899, and the .25 is 6 hours after its midnight, not before it.
  DecodeTime(-1.25, h, n, s, ms);
  EXPECT_EQ((std::vector<int>{y, m, d, h}), (std::vector<int>{1899, 12, 29, 6}));
  const TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
  EXPECT_EQ(DateTimeToStr(t), "05/03/2024 14:07:09");
  // At exactly midnight the time is left out of the text.
  EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "05/03/2024");
  // Days count from Sunday as 1, so Tuesday is 3.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 5)), 3);  // a Tuesday
  // The added second makes the time even, 14:07:10: a packed file date holds seconds in steps of
  // two, and an odd one would not come back.
  EXPECT_EQ(DateTimeToStr(FileDateToDateTime(DateTimeToFileDate(t + 1.0 / 86400))), "05/03/2024 14:07:10");
  EXPECT_THROW(FileDateToDateTime(-1), EConvertError);
  // The three clock reads happen one after another, hence the tolerance of a second.
  EXPECT_NEAR(Now(), Date() + Time(), 1.0 / 86400);
}

class SysFiles : public VclTest {};

TEST_F(SysFiles, FoldersAttributesAndAges) {
  const std::string deep = path("a/b/c");
  EXPECT_FALSE(DirectoryExists(deep));
  EXPECT_TRUE(ForceDirectories(deep));
  EXPECT_TRUE(DirectoryExists(deep));
  // A folder is not a file here, although something exists under that name.
  EXPECT_FALSE(FileExists(deep));
  write_file(path("a/f.txt"), "x");
  EXPECT_TRUE(FileExists(path("a/f.txt")));
  EXPECT_FALSE(FileExists(path("a/missing.txt")));
  EXPECT_EQ(FileAge(path("a/missing.txt")), -1);
  // Five seconds cover the coarse steps of a file date and the time between writing and checking.
  EXPECT_NEAR(FileDateToDateTime(FileAge(path("a/f.txt"))), Now(), 5.0 / 86400);
  EXPECT_EQ(FileGetAttr(path("a/missing.txt")), -1);
  EXPECT_TRUE(FileGetAttr(deep) & faDirectory);
  EXPECT_FALSE(FileGetAttr(path("a/f.txt")) & (faDirectory | faReadOnly));
  // Success is 0 for this call, while the queries above use -1 for a missing file.
  EXPECT_EQ(FileSetAttr(path("a/f.txt"), faReadOnly), 0);
  EXPECT_TRUE(FileGetAttr(path("a/f.txt")) & faReadOnly);
  EXPECT_EQ(FileSetAttr(path("a/f.txt"), 0), 0);
  EXPECT_FALSE(FileGetAttr(path("a/f.txt")) & faReadOnly);
}

TEST_F(SysFiles, FindFirstFiltersByPatternAndAttributes) {
  ForceDirectories(path("d/sub"));
  for (const char* name : {"d/a.txt", "d/b.TXT", "d/c.bmp"}) write_file(path(name), "12345");
  // Collects the matches into a set, so the order in which the folder is listed does not matter.
  auto list = [&](const std::string& pattern, int attr) {
    std::set<std::string> names;
    TSearchRec f;
    if (FindFirst(pattern, attr, f) == 0) {
      // FindFirst has already filled in the first match, so the body runs before FindNext is
      // called. FindClose belongs to a successful FindFirst and is skipped otherwise.
      do {
        names.insert(f.Name);
        if (f.Name == "a.txt") {
          EXPECT_EQ(f.Size, 5);
        }
      } while (FindNext(f) == 0);
      FindClose(f);
    }
    return names;
  };
  // The pattern ignores case, so *.txt finds b.TXT.
  EXPECT_EQ(list(path("d/*.txt"), faAnyFile), (std::set<std::string>{"a.txt", "b.TXT"}));
  // With no attributes asked for, folders are left out, the entries . and .. included; faAnyFile
  // brings them in below.
  EXPECT_EQ(list(path("d/*.*"), 0), (std::set<std::string>{"a.txt", "b.TXT", "c.bmp"}));
  EXPECT_EQ(list(path("d/*"), faAnyFile), (std::set<std::string>{".", "..", "a.txt", "b.TXT", "c.bmp", "sub"}));
  TSearchRec f;
  EXPECT_NE(FindFirst(path("nowhere/*.*"), faAnyFile, f), 0);
  EXPECT_NE(FindFirst(path("d/*.png"), faAnyFile, f), 0);
  // A search that finds nothing leaves no handle, so there is nothing to close.
  EXPECT_EQ(f.FindHandle, nullptr);
}

}  // namespace
