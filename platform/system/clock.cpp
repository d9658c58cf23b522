/*
 * Reads the system clocks and converts between FILETIME, SYSTEMTIME and Unix time. Conversions
 * work on a signed 64-bit count of 100-ns intervals, shifted by kEpochDelta wherever the C
 * library's 1970-based calendar functions are needed. The wall-clock readers use CLOCK_REALTIME
 * and follow changes to the system time; the tick and performance counters use CLOCK_MONOTONIC and
 * do not. An installed tick source replaces the tick counts only, not the performance counter or
 * the calendar clocks.
 */
#include "platform/system/clock.h"

#include <time.h>  // clock_gettime, gmtime_r, localtime_r, timegm

#include <atomic>  // tick source
#include <ctime>   // tm

namespace {

// 100-ns intervals between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kEpochDelta = 116444736000000000LL;

std::atomic<DWORD (*)()> g_tick_source{nullptr};

std::int64_t monotonic_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::int64_t start_ms() {
  // Set on the first call, so a static initializer elsewhere that asks for ticks before g_origin
  // is built still gets a valid origin.
  static const std::int64_t start = monotonic_ms();
  return start;
}
// Ticks count from the start of the program: touch the origin at load time.
[[maybe_unused]] const std::int64_t g_origin = start_ms();

// A FILETIME with its top bit set comes out negative, which FileTimeToSystemTime uses as its range
// check.
std::int64_t ticks(const FILETIME& ft) {
  return std::int64_t((std::uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

FILETIME from_ticks(std::int64_t t) {
  FILETIME ft;
  ft.dwLowDateTime = DWORD(std::uint64_t(t));
  ft.dwHighDateTime = DWORD(std::uint64_t(t) >> 32);
  return ft;
}

void fill(const std::tm& tm, long ms, SYSTEMTIME* st) {
  st->wYear = WORD(tm.tm_year + 1900);
  st->wMonth = WORD(tm.tm_mon + 1);
  st->wDayOfWeek = WORD(tm.tm_wday);
  st->wDay = WORD(tm.tm_mday);
  st->wHour = WORD(tm.tm_hour);
  st->wMinute = WORD(tm.tm_min);
  st->wSecond = WORD(tm.tm_sec);
  st->wMilliseconds = WORD(ms);
}

// Seconds east of UTC of the local zone at the given UTC instant.
long local_offset(time_t utc) {
  std::tm tm{};
  localtime_r(&utc, &tm);
  return tm.tm_gmtoff;
}

}  // namespace

namespace platform {

void set_tick_source(DWORD (*source)()) { g_tick_source.store(source); }
DWORD (*tick_source())() { return g_tick_source.load(); }

// Nanoseconds below 100 are dropped: 1 s and 250 ns give kEpochDelta + 10000002.
FILETIME filetime_from_unix(std::int64_t seconds, std::int64_t nanoseconds) {
  return from_ticks(seconds * 10000000LL + nanoseconds / 100 + kEpochDelta);
}

std::int64_t unix_seconds_from_filetime(const FILETIME& ft) {
  std::int64_t t = ticks(ft) - kEpochDelta;
  // Floor division so that times before 1970 round down.
  return t >= 0 ? t / 10000000LL : -((-t + 9999999LL) / 10000000LL);
}

}  // namespace platform

void GetSystemTimeAsFileTime(LPFILETIME ft) {
  if (!ft) return;
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  *ft = platform::filetime_from_unix(ts.tv_sec, ts.tv_nsec);
}

void GetSystemTime(LPSYSTEMTIME st) {
  if (!st) return;
  timespec ts{};
  // One reading supplies both the seconds and the milliseconds, so the two cannot come from
  // different instants.
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  gmtime_r(&ts.tv_sec, &tm);
  fill(tm, ts.tv_nsec / 1000000, st);
}

void GetLocalTime(LPSYSTEMTIME st) {
  if (!st) return;
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  localtime_r(&ts.tv_sec, &tm);
  fill(tm, ts.tv_nsec / 1000000, st);
}

BOOL FileTimeToSystemTime(const FILETIME* ft, LPSYSTEMTIME st) {
  if (!ft || !st) return FALSE;
  const std::int64_t t = ticks(*ft);
  if (t < 0) return FALSE;  // beyond the year 30827
  const std::int64_t unix100 = t - kEpochDelta;
  std::int64_t secs = platform::unix_seconds_from_filetime(*ft);
  // Because the seconds were floored, the remainder is never negative. One interval before 1970
  // gives unix100 = -1, secs = -1 and rem100 = 9999999, hence 23:59:59.999.
  const std::int64_t rem100 = unix100 - secs * 10000000LL;
  const time_t tt = time_t(secs);
  std::tm tm{};
  if (!gmtime_r(&tt, &tm)) return FALSE;
  fill(tm, long(rem100 / 10000), st);
  return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* st, LPFILETIME ft) {
  if (!st || !ft) return FALSE;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int y = st->wYear;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The month is checked before it indexes days. wDayOfWeek is ignored. February 29 passes in 2000
  // but not in 1900.
  if (y < 1601 || y > 30827 || st->wMonth < 1 || st->wMonth > 12 || st->wDay < 1 ||
      st->wDay > days[st->wMonth - 1] + (st->wMonth == 2 && leap ? 1 : 0) || st->wHour > 23 ||
      st->wMinute > 59 || st->wSecond > 59 || st->wMilliseconds > 999)
    return FALSE;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = st->wMonth - 1;
  tm.tm_mday = st->wDay;
  tm.tm_hour = st->wHour;
  tm.tm_min = st->wMinute;
  tm.tm_sec = st->wSecond;
  // timegm reads the fields as UTC, whatever the local zone.
  const time_t secs = timegm(&tm);
  *ft = platform::filetime_from_unix(secs, std::int64_t(st->wMilliseconds) * 1000000);
  return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* ft, LPFILETIME local) {
  if (!ft || !local) return FALSE;
  const long off = local_offset(time_t(platform::unix_seconds_from_filetime(*ft)));
  *local = from_ticks(ticks(*ft) + std::int64_t(off) * 10000000LL);
  return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* local, LPFILETIME ft) {
  if (!ft || !local) return FALSE;
  // The offset at the local instant read as UTC, corrected once for a
  // daylight-saving change between the two instants.
  const time_t guess = time_t(platform::unix_seconds_from_filetime(*local));
  long off = local_offset(guess);
  // Example with New York's spring change at 07:00 UTC: local 03:30 read as UTC gives -5 h, the
  // second lookup at 08:30 UTC gives -4 h, and the result is 07:30 UTC.
  off = local_offset(guess - off);
  *ft = from_ticks(ticks(*local) - std::int64_t(off) * 10000000LL);
  return TRUE;
}

// Compares unsigned, so values with the top bit set sort last. A null argument gives 0, the same
// as equal times.
LONG CompareFileTime(const FILETIME* a, const FILETIME* b) {
  if (!a || !b) return 0;
  const auto ua = (std::uint64_t(a->dwHighDateTime) << 32) | a->dwLowDateTime;
  const auto ub = (std::uint64_t(b->dwHighDateTime) << 32) | b->dwLowDateTime;
  return ua < ub ? -1 : ua > ub ? 1 : 0;
}

DWORD GetTickCount() { return DWORD(GetTickCount64()); }

ULONGLONG GetTickCount64() {
  // Loaded once, so a source removed between the test and the call cannot lead to a null call.
  if (auto source = g_tick_source.load()) return source();
  return ULONGLONG(monotonic_ms() - start_ms());
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  if (!count) return FALSE;
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  count->QuadPart = LONGLONG(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
  return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  if (!frequency) return FALSE;
  // Must match the nanosecond scale of QueryPerformanceCounter.
  frequency->QuadPart = 1000000000LL;
  return TRUE;
}
