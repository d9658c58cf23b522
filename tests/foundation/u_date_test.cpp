/*
 * Checks the date and time helpers against dates and durations worked out by hand. The
 * conversions, day arithmetic and weekday names get fixed values, while the forms for today are
 * compared with the system clock. The leap-year helper leaves its answer in shared variables, so
 * its results are read straight after each call. The file-time test switches the process to UTC
 * and puts the former time zone back at its end, because the expected values hold in that zone
 * only.
 */
#include "foundation/u_date.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/time.h>
#include <string>

#include "foundation/u_date_p.h"

namespace {

// Sets the three calendar fields only; the time fields keep what T_DATE gives them by default.
T_DATE date(int jour, int mois, int annee) {
  T_DATE d;
  d.Jour = jour;
  d.Mois = mois;
  d.Annee = annee;
  return d;
}

TEST(UDate, LeapYears) {
  struct Case {
    int annee;
    int fevrier;
    int longueur;
  } cases[] = {{2000, 29, 366}, {2024, 29, 366}, {1900, 28, 365}, {2023, 28, 365}, {2100, 28, 365}};
  // The helper returns nothing: it rewrites the February entry of table_des_mois and
  // longueur_annee for the year given, so both must be read before the next call. 1900 and 2100
  // divide by 100 but not by 400 and stay common years, while 2000 is a leap year.
  for (const Case& c : cases) {
    correction_bissextile(c.annee);
    EXPECT_EQ(table_des_mois[1].Nb_jour, c.fevrier) << c.annee;
    EXPECT_EQ(longueur_annee, c.longueur) << c.annee;
  }
  EXPECT_EQ(nombre_de_jour_annee(date(31, 12, 2024)), 366);
  EXPECT_EQ(nombre_de_jour_annee(date(31, 12, 2023)), 365);
  // The count includes the day itself: 31 + 29 + 1 = 61 in 2024, and 31 + 28 + 1 = 60 in 1900.
  EXPECT_EQ(nombre_de_jour_annee(date(1, 3, 2024)), 61);
  EXPECT_EQ(nombre_de_jour_annee(date(1, 3, 1900)), 60);
}

TEST(UDate, DateNumbersRoundTripThroughMonthEnds) {
  std::int32_t n = 0;
  Date_To_Julian(date(29, 2, 2024), n);
  // A date number is the year times 10000 plus the day of the year: 29 February is day 31 + 29 =
  // 60, hence 20240060.
  EXPECT_EQ(n, 20240060);
  // Every day of a leap and a common year goes to its number and back.
  for (int annee : {2023, 2024}) {
    for (int jour = 1; jour <= (annee == 2024 ? 366 : 365); ++jour) {
      T_DATE d;
      Julian_to_Date(annee * 10000 + jour, d);
      Date_To_Julian(d, n);
      ASSERT_EQ(n, annee * 10000 + jour);
    }
  }
  T_DATE d = date(1, 1, 1);
  d.Heure = 77;
  Julian_to_Date(20230366, d);  // day 366 of a common year is 1 January of the next
  EXPECT_EQ(d.Annee, 2024);
  EXPECT_EQ(d.Mois, 1);
  EXPECT_EQ(d.Jour, 1);
  EXPECT_EQ(d.Heure, 77);  // left as it was
}

TEST(UDate, AddingDays) {
  struct Case {
    T_DATE from;
    int n;
    T_DATE to;
  } cases[] = {
      {date(30, 12, 2021), 5, date(4, 1, 2022)},
      {date(28, 2, 2024), 1, date(29, 2, 2024)},
      {date(28, 2, 2023), 1, date(1, 3, 2023)},
      {date(31, 1, 2021), 30, date(2, 3, 2021)},
      {date(1, 1, 2020), 731, date(1, 1, 2022)},
      // Ten thousand days do not carry into the year digits of a date number.
      {date(1, 1, 2000), 10000, date(19, 5, 2027)},
      // Backwards past 1 January steps into the previous year.
      {date(2, 1, 2021), -3, date(30, 12, 2020)},
      {date(1, 3, 2024), -1, date(29, 2, 2024)},
  };
  // The long case can be followed by hand: the 27 years from 2000 to 2026 hold 27 × 365 + 7 = 9862
  // days, which leaves 138, and day 139 of 2027 is 19 May. Adding 10000 straight to a date number
  // would only have raised its year by one.
  for (const Case& c : cases) {
    T_DATE d = c.from;
    ajoute_un_nombre_de_jour(d, c.n);
    EXPECT_EQ(Compare_date(d, c.to), 0) << c.from.Jour << "/" << c.from.Mois << "/" << c.from.Annee << " + " << c.n
                                        << " gave " << d.Jour << "/" << d.Mois << "/" << d.Annee;
  }
}

TEST(UDate, DaysBetweenDates) {
  // The result is the second date minus the first, so it is negative when the second is earlier.
  // 2020 and 2021 together make 366 + 365 = 731 days.
  EXPECT_EQ(Calcule_nb_jour_entre_2_date(date(2, 1, 2021), date(1, 1, 2021)), -1);
  EXPECT_EQ(Calcule_nb_jour_entre_2_date(date(1, 1, 2020), date(1, 1, 2022)), 731);
  EXPECT_EQ(Calcule_nb_jour_entre_2_date(date(1, 1, 2022), date(1, 1, 2020)), -731);
  EXPECT_EQ(Calcule_nb_jour_entre_2_date(date(31, 12, 2020), date(1, 1, 2021)), 1);
  // The year must weigh more than month and day: 31 December has the larger day and month here,
  // yet it is the earlier date.
  EXPECT_EQ(Compare_date(date(1, 1, 2021), date(31, 12, 2020)), 1);
  EXPECT_EQ(Compare_date(date(1, 1, 2021), date(1, 1, 2021)), 0);
  // The same for times: the hour decides, although 9:59:59 has more minutes and seconds.
  T_Heure a{10, 0, 0}, b{9, 59, 59};
  EXPECT_EQ(Compare_Heure(a, b), 1);
  EXPECT_EQ(Compare_Heure(b, a), -1);
  EXPECT_EQ(Compare_Heure(a, a), 0);
}

TEST(UDate, DayOfTheWeek) {
  struct Case {
    T_DATE d;
    const char* jour;
    const char* j;
  } cases[] = {{date(1, 1, 1989), "Dimanche", "DIM"}, {date(31, 12, 1988), "Samedi", "SAM"},
               {date(3, 12, 2021), "Vendredi", "VEN"}, {date(29, 2, 2024), "Jeudi", "JEU"},
               {date(1, 1, 1900), "Lundi", "LUN"}};
  // The dates lie on both sides of 1 January 1989 and include a 29 February, so counting days
  // backwards is exercised as well as forwards.
  for (const Case& c : cases) {
    T_pc_jour j = Jour_de_la_semaine(c.d);
    EXPECT_STREQ(j.jour, c.jour);
    EXPECT_STREQ(j.j, c.j);
  }
}

TEST(UDate, TextForms) {
  char buf[64];
  T_DATE d = date(3, 12, 2021);
  date_to_pchar_dd_mm_yyyy(d, buf);
  EXPECT_STREQ(buf, "03-12-2021");
  date_to_pchar_ddmmyyyy(d, buf);
  EXPECT_STREQ(buf, "03122021");
  date_to_pchar_en_clair(d, buf);
  EXPECT_STREQ(buf, "3 Décembre 2021");
  // The spelled-out form does not pad the day, unlike the numeric forms, which give two digits to
  // day and month.
  date_to_pchar_en_clair(date(15, 8, 2020), buf);
  EXPECT_STREQ(buf, "15 Août 2020");
  EXPECT_EQ(Get_Date_for_trace_logique(d), "2021_12_03");

  T_Heure h{14, 5, 9};
  Heure_en_pchar(h, buf, false);
  EXPECT_STREQ(buf, "14:05:09");
  T_Heure longue{1, 5, 9};
  // The last argument selects the form in words. Each unit takes its plural by its own value, so 1
  // hour 5 minutes mixes "heure" with "minutes", and the numbers stay padded to two digits.
  Heure_en_pchar(longue, buf, true);
  EXPECT_STREQ(buf, "01 heure 05 minutes 09 secondes");
  T_Heure uns{1, 1, 1};
  Heure_en_pchar(uns, buf, true);
  EXPECT_STREQ(buf, "01 heure 01 minute 01 seconde");
}

TEST(UDate, TodayFormsAgreeWithTheClock) {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  T_DATE d;
  get_system_date(d);
  // The clock is read once here and once by the helper; if the day changed in between, the two
  // cannot be compared.
  if (d.Jour != tm.tm_mday) GTEST_SKIP() << "midnight passed during the test";
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  EXPECT_EQ(d.Annee, tm.tm_year + 1900);
  EXPECT_EQ(d.Mois, tm.tm_mon + 1);
  EXPECT_TRUE(Is_today(std::uint16_t(d.Annee), std::uint16_t(d.Mois), std::uint16_t(d.Jour)));
  EXPECT_EQ(Get_Date_actuel(), std::to_string(d.Jour) + "-" + std::to_string(d.Mois) + "-" + std::to_string(d.Annee));
  EXPECT_EQ(Get_Date_actuel_for_trace_logique(), Get_Date_for_trace_logique(d));
  EXPECT_EQ(Aujourd_hui(), Jour_de_la_semaine(d).jour);
  char en_clair[64];
  date_to_pchar_en_clair(d, en_clair);
  const std::string dh = FGet_Date_heure();
  // Searching backwards from position 0 can only match at the start, which makes this a test for
  // the prefix.
  EXPECT_EQ(dh.rfind(std::string(en_clair) + " - ", 0), 0u) << dh;
  // After the date come 3 characters of separator and 8 of time, the width of 14:05:09.
  EXPECT_EQ(dh.size(), std::strlen(en_clair) + 3 + 8) << dh;
}

TEST(UDate, Durations) {
  T_Heure h;
  // 3725 = 1 × 3600 + 2 × 60 + 5.
  Seconde_en_heure(3725, h);
  EXPECT_EQ(h.Heure, 1);
  EXPECT_EQ(h.Minute, 2);
  EXPECT_EQ(h.seconde, 5);
  Seconde_en_heure(3599, h);
  EXPECT_EQ(h.Heure, 0);
  EXPECT_EQ(h.Minute, 59);
  EXPECT_EQ(h.seconde, 59);

  std::int32_t hh, mm, ss;
  // The input is in milliseconds, and the remainder is dropped: 3725999 gives 5 seconds, not 6.
  Get_Heure_minute_seconde(3725999, hh, mm, ss);
  EXPECT_EQ(hh, 1);
  EXPECT_EQ(mm, 2);
  EXPECT_EQ(ss, 5);

  // An end earlier than the start is taken as belonging to the next day: 10 minutes up to midnight
  // plus 10:30 after it give 20:30. In the same way 10:30 to 10:20 is 24 hours less ten minutes.
  EXPECT_EQ(Difference_entre_deux_heure("23:50:00", "00:10:30"), "00:20:30");
  EXPECT_EQ(Difference_entre_deux_heure("10:00:00", "12:30:15"), "02:30:15");
  EXPECT_EQ(Difference_entre_deux_heure("10:30:00", "10:20:00"), "23:50:00");
  // Absent parts count as zero, so this is 00:00:00 to 01:00:00.
  EXPECT_EQ(Difference_entre_deux_heure("", "01"), "01:00:00");
}

TEST(UDate, ThisHour) {
  T_Heure now{14, 10, 0};
  std::int32_t h, m, s;
  // The result is true only when the hour is the current one, and the outputs hold now minus the
  // given time: 14:10:00 less 14:05:30 is 4 minutes 30. A time still to come gives negative
  // minutes.
  EXPECT_TRUE(u_date_detail::this_hour_at(now, 14, 5, 30, h, m, s));
  EXPECT_EQ(h, 0);
  EXPECT_EQ(m, 4);
  EXPECT_EQ(s, 30);
  EXPECT_TRUE(u_date_detail::this_hour_at(now, 14, 12, 0, h, m, s));
  EXPECT_EQ(m, -2);
  EXPECT_EQ(s, 0);
  EXPECT_FALSE(u_date_detail::this_hour_at(now, 13, 0, 0, h, m, s));
  // The hour difference is written even when the answer is false.
  EXPECT_EQ(h, 1);
}

TEST(UDate, FileTimes) {
  // 1 January 2021 12:00:00 UTC as a file time, read back in UTC.
  const char* tz = std::getenv("TZ");
  // A copy is needed, since setenv may invalidate the text getenv returned. The pointer itself
  // still tells later whether TZ was set at all.
  std::string saved = tz ? tz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  // File times count units of 100 ns from 1601: the Unix seconds are moved by the 11644473600
  // seconds between 1601 and 1970, then multiplied by ten million.
  const std::uint64_t noon = (1609502400ull + 11644473600ull) * 10000000ull;
  FILETIME ft;
  ft.dwLowDateTime = DWORD(noon);
  ft.dwHighDateTime = DWORD(noon >> 32);
  // The result counts days from 30 December 1899, and the half is noon.
  EXPECT_DOUBLE_EQ(FileTimeToDateTime(ft), 44197.5);

  // The last-write time of the first file matching a pattern.
  char tmpl[] = "/tmp/zizire-udate-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const std::string file = dir + "/dessin1.ato";
  std::ofstream(file) << "x";
  // utimes takes the access time first and the modification time second; both get the same noon.
  struct timeval times[2] = {{1609502400, 0}, {1609502400, 0}};
  ASSERT_EQ(utimes(file.c_str(), times), 0);
  EXPECT_DOUBLE_EQ(TimeAccesFichier(file.c_str()), 44197.5);
  EXPECT_DOUBLE_EQ(TimeAccesFichier((dir + "/dessin*.ato").c_str()), 44197.5);
  // Without a matching file the answer is 0.0, the same as for a path that does not exist.
  EXPECT_EQ(TimeAccesFichier((dir + "/autre*.ato").c_str()), 0.0);
  EXPECT_EQ(TimeAccesFichier("/nonexistent/zizire/none.txt"), 0.0);
  std::filesystem::remove_all(dir);
  if (tz) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
}

}  // namespace
