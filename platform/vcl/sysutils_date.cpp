// Dates and times as day counts since 30 December 1899, their French short
// texts and the packed file dates.

#include <sys/time.h>  // gettimeofday

#include <cmath>   // llround, trunc
#include <cstdio>  // snprintf
#include <ctime>   // localtime_r, mktime

#include "platform/vcl/sysutils.h"

namespace {

// Converts day counts to and from calendar fields, French texts and packed file dates. Calendar
// work goes through days_from_civil and its inverse civil_from_days, both counting from
// 1970-01-01, and kEpochOffset moves such a count to the 1899 start. DecodeDate, DecodeTime and
// DayOfWeek take a value apart with split, so they agree when rounding to the millisecond carries
// into the next day. The file date functions and the texts are built on these encoders and
// decoders.
constexpr std::int64_t kMsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date (any month/day in range).
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula free of leap cases.
  y -= m <= 2;
  // Division truncates toward zero, so a negative year is lowered by 399 first to get the floor:
  // -1 falls in era -1 with yoe 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  // Day of a year that starts on 1 March. The -3 wraps in unsigned arithmetic and still gives the
  // right month index: 30 December gives (153 * 9 + 2) / 5 + 29 = 304.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 gives era 4 and doe 135080, so 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + std::int64_t(doe) - 719468;
}

void civil_from_days(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  // Takes out the leap days already passed, so that dividing by 365 cannot run ahead: the last day
  // of an era, 146096, becomes 145999 and gives year 399, not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(std::int64_t(yoe) + era * 400 + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const std::int64_t kEpochOffset = days_from_civil(1899, 12, 30);

// The month must already be 1 to 12, as it indexes the table.
int days_in_month(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (m == 2 && IsLeapYear(y)) ? 29 : kDays[m - 1];
}

// Whole days and milliseconds of the day. Negative values keep the time as
// a positive fraction, as the format defines them (-1.25 is 29 Dec, 06:00).
void split(TDateTime v, std::int64_t& days, std::int64_t& ms) {
  // Rounds before dividing, so that 0.9999999999 becomes day 1 at 00:00 and not a time of 24:00.
  const std::int64_t total = std::llround(std::fabs(v) * double(kMsPerDay));
  days = total / kMsPerDay;
  ms = total % kMsPerDay;
  if (v < 0) days = -days;
}

TDateTime local_now() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm tm{};
  const std::time_t t = tv.tv_sec;
  localtime_r(&t, &tm);
  const TDateTime d = double(days_from_civil(tm.tm_year + 1900, unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday)) -
                             kEpochOffset);
  const double ms = double(tm.tm_hour * 3600000 + tm.tm_min * 60000 + tm.tm_sec * 1000 + int(tv.tv_usec / 1000));
  return d + ms / double(kMsPerDay);
}

}  // namespace

TDateTime Now() { return local_now(); }
TDateTime Date() { return std::trunc(local_now()); }
TDateTime Time() {
  // One clock reading serves both terms; a second one could fall on the next day.
  const TDateTime n = local_now();
  return n - std::trunc(n);
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
  // The month is tested before days_in_month uses it as an index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month))
    return false;
  value = double(days_from_civil(year, unsigned(month), unsigned(day)) - kEpochOffset);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime v = 0;
  if (!TryEncodeDate(year, month, day, v)) throw EConvertError("Invalid argument to date encode");
  return v;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw EConvertError("Invalid argument to time encode");
  return double(hour * 3600000 + minute * 60000 + second * 1000 + millisecond) / double(kMsPerDay);
}

void DecodeDate(TDateTime value, WORD& year, WORD& month, WORD& day) {
  std::int64_t days = 0, ms = 0;
  split(value, days, ms);
  int y = 0, m = 0, d = 0;
  civil_from_days(days + kEpochOffset, y, m, d);
  // A year that does not fit a WORD is given as 0, with month and day kept.
  if (y < 0 || y > 65535) y = 0;
  year = WORD(y);
  month = WORD(m);
  day = WORD(d);
}

void DecodeTime(TDateTime value, WORD& hour, WORD& minute, WORD& second, WORD& millisecond) {
  std::int64_t days = 0, ms = 0;
  split(value, days, ms);
  hour = WORD(ms / 3600000);
  minute = WORD(ms / 60000 % 60);
  second = WORD(ms / 1000 % 60);
  millisecond = WORD(ms % 1000);
}

// The 7 lifts a negative remainder, so days before the start work too: day 0 gives 13 % 7 + 1 = 7
// and day -1 gives 6, Friday.
int DayOfWeek(TDateTime value) {
  std::int64_t days = 0, ms = 0;
  split(value, days, ms);
  // 30 December 1899 was a Saturday (7).
  return int(((days % 7) + 7 + 6) % 7) + 1;
}

std::string DateToStr(TDateTime value) {
  WORD y, m, d;
  DecodeDate(value, y, m, d);
  char b[24];
  std::snprintf(b, sizeof b, "%02u/%02u/%04u", unsigned(d), unsigned(m), unsigned(y));
  return b;
}

std::string TimeToStr(TDateTime value) {
  WORD h, n, s, ms;
  DecodeTime(value, h, n, s, ms);
  char b[24];
  std::snprintf(b, sizeof b, "%02u:%02u:%02u", unsigned(h), unsigned(n), unsigned(s));
  return b;
}

std::string DateTimeToStr(TDateTime value) {
  std::string s = DateToStr(value);
  if (value - std::trunc(value) != 0) {
    s += ' ';
    s += TimeToStr(value);
  }
  return s;
}

TDateTime FileDateToDateTime(int file_date) {
  // Unsigned, because years from 2044 on set the top bit and a signed shift would drag it down.
  const unsigned u = unsigned(file_date);
  const int year = int(u >> 25) + 1980;
  const int month = int((u >> 21) & 15);
  const int day = int((u >> 16) & 31);
  const int hour = int((u >> 11) & 31);
  const int minute = int((u >> 5) & 63);
  const int second = int(u & 31) * 2;
  TDateTime d = 0;
  // A file date of 0 has month 0 and raises the error here, as do second fields of 30 and 31.
  if (!TryEncodeDate(year, month, day, d) || hour > 23 || minute > 59 || second > 59)
    throw EConvertError("Invalid file date");
  return d + EncodeTime(hour, minute, second, 0);
}

int DateTimeToFileDate(TDateTime value) {
  WORD y, m, d, h, n, s, ms;
  DecodeDate(value, y, m, d);
  DecodeTime(value, h, n, s, ms);
  // Seven bits hold the years 1980 to 2107; others give 0.
  if (y < 1980 || y > 2107) return 0;
  const unsigned date = unsigned((y - 1980) << 9) | unsigned(m << 5) | unsigned(d);
  // Odd seconds are lost: 31 is stored as 15 and reads back as 30.
  const unsigned time = unsigned(h << 11) | unsigned(n << 5) | unsigned(s / 2);
  return int((date << 16) | time);
}
