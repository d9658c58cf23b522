#pragma once
// Clocks and calendar times.
//
// FILETIME counts 100-nanosecond intervals since 1 January 1601 (UTC unless
// a function says local). SYSTEMTIME is the broken-down calendar form.
// GetTickCount counts milliseconds since the process started; the window
// manager may hand it a virtual clock for headless tests.

#include "platform/system/sys_types.h"

struct FILETIME {
  DWORD dwLowDateTime = 0;
  DWORD dwHighDateTime = 0;
};
using LPFILETIME = FILETIME*;

struct SYSTEMTIME {
  WORD wYear = 0;
  WORD wMonth = 0;      // 1..12
  WORD wDayOfWeek = 0;  // 0 = Sunday
  WORD wDay = 0;        // 1..31
  WORD wHour = 0;
  WORD wMinute = 0;
  WORD wSecond = 0;
  WORD wMilliseconds = 0;
};
using LPSYSTEMTIME = SYSTEMTIME*;

void GetLocalTime(LPSYSTEMTIME st);
void GetSystemTime(LPSYSTEMTIME st);
void GetSystemTimeAsFileTime(LPFILETIME ft);
BOOL FileTimeToSystemTime(const FILETIME* ft, LPSYSTEMTIME st);
// False for a date outside 1601..30827 or a field out of range.
BOOL SystemTimeToFileTime(const SYSTEMTIME* st, LPFILETIME ft);
// Shifts by the local time zone's offset at that instant (daylight saving included).
BOOL FileTimeToLocalFileTime(const FILETIME* ft, LPFILETIME local);
BOOL LocalFileTimeToFileTime(const FILETIME* local, LPFILETIME ft);
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);  // -1, 0, 1

DWORD GetTickCount();        // wraps after 49.7 days, as on Windows
ULONGLONG GetTickCount64();
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);  // counts per second

namespace platform {

// Replaces the source of GetTickCount/GetTickCount64 (null: the real
// monotonic clock again). The headless window manager installs its
// virtual clock here so that timers and measured delays agree.
void set_tick_source(DWORD (*source)());
// The source installed now (null: the real clock), so that whoever replaces
// it for a while can put back the one it found.
DWORD (*tick_source())();

// Conversions between FILETIME and Unix time.
FILETIME filetime_from_unix(std::int64_t seconds, std::int64_t nanoseconds);
std::int64_t unix_seconds_from_filetime(const FILETIME& ft);

}  // namespace platform
