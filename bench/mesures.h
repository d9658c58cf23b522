#pragma once
// The measuring helpers the benchmarks share: wall and processor clocks in
// milliseconds, the median of a row's samples, and the machine's load (a
// shared machine's figures say little without it).

#include <stdlib.h>  // getloadavg
#include <time.h>    // clock_gettime: the process's processor time

#include <algorithm>  // sort
#include <chrono>
#include <vector>

namespace bench_mesures {

// Processor time of the whole process, every thread's included.
inline double processeur_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

inline double mur_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// 0 for no sample; the mean of the two middle ones for an even count.
inline double mediane(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The load average over the last minute; -1 when the system does not say.
inline double charge() {
  double l[1] = {0};
  return getloadavg(l, 1) == 1 ? l[0] : -1;
}

}  // namespace bench_mesures
