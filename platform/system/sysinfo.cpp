/*
 * Answers Windows-style questions about memory, processors and load from Linux sources: text files
 * under /proc and sysconf. GlobalMemoryStatusEx gathers the memory figures through proc_field, and
 * GlobalMemoryStatus calls it and copies the result into the other structure. GetSystemInfo and
 * other_running_tasks work on their own. Nothing is cached between calls, so two calls in a row
 * may give different figures.
 */
#include "platform/system/sysinfo.h"

#include <sched.h>   // sched_getaffinity
#include <unistd.h>  // sysconf

#include <cstdio>   // sscanf
#include <fstream>  // /proc files
#include <string>

namespace {

// A "Name: value kB" field of a /proc file, in bytes; -1 when absent.
long long proc_field(const char* file, const char* name) {
  std::ifstream in(file);
  std::string line;
  const std::string prefix = std::string(name) + ":";
  while (std::getline(in, line)) {
    // The name must start the line, and the colon in the prefix stops a longer name with the same
    // beginning from matching.
    if (line.rfind(prefix, 0) != 0) continue;
    long long v = 0;
    char unit[8] = {};
    // The unit is optional: "MemTotal: 2048 kB" gives 2048 * 1024 = 2097152, while a value without
    // a unit is returned as it stands.
    if (std::sscanf(line.c_str() + prefix.size(), "%lld %7s", &v, unit) >= 1) return unit[0] == 'k' ? v * 1024 : v;
  }
  return -1;
}

// The user address space of a 64-bit Linux process (47 bits).
constexpr unsigned long long kUserSpace = 0x00007FFFFFFEFFFFULL - 0x10000ULL + 1;

}  // namespace

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* s) {
  if (!s) return FALSE;
  long long total = proc_field("/proc/meminfo", "MemTotal");
  long long avail = proc_field("/proc/meminfo", "MemAvailable");
  if (avail < 0) avail = proc_field("/proc/meminfo", "MemFree");
  long long swap_total = proc_field("/proc/meminfo", "SwapTotal");
  long long swap_free = proc_field("/proc/meminfo", "SwapFree");
  // Without a usable MemTotal both physical figures are replaced together, so that total and avail
  // come from the same source.
  if (total <= 0) {
    total = (long long)::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE);
    avail = (long long)::sysconf(_SC_AVPHYS_PAGES) * ::sysconf(_SC_PAGESIZE);
  }
  if (avail < 0) avail = 0;
  if (swap_total < 0) swap_total = 0;
  if (swap_free < 0) swap_free = 0;
  long long used_virtual = proc_field("/proc/self/status", "VmSize");
  if (used_virtual < 0) used_virtual = 0;
  // The caller's dwLength is saved because the reset below would overwrite it with the structure's
  // default.
  const DWORD length = s->dwLength;
  *s = MEMORYSTATUSEX{};
  s->dwLength = length;
  // With 16 GiB in total and 4 GiB available this gives 12 * 100 / 16 = 75; the division rounds
  // down.
  s->dwMemoryLoad = total > 0 ? DWORD((total - avail) * 100 / total) : 0;
  s->ullTotalPhys = ULONGLONG(total);
  s->ullAvailPhys = ULONGLONG(avail);
  s->ullTotalPageFile = ULONGLONG(total + swap_total);
  s->ullAvailPageFile = ULONGLONG(avail + swap_free);
  s->ullTotalVirtual = kUserSpace;
  // Compared before subtracting, since an unsigned difference would wrap to a huge value instead
  // of going below zero.
  s->ullAvailVirtual = kUserSpace > ULONGLONG(used_virtual) ? kUserSpace - ULONGLONG(used_virtual) : 0;
  return TRUE;
}

void GlobalMemoryStatus(LPMEMORYSTATUS status) {
  if (!status) return;
  MEMORYSTATUSEX ex;
  GlobalMemoryStatusEx(&ex);
  status->dwLength = sizeof(MEMORYSTATUS);
  status->dwMemoryLoad = ex.dwMemoryLoad;
  status->dwTotalPhys = SIZE_T(ex.ullTotalPhys);
  status->dwAvailPhys = SIZE_T(ex.ullAvailPhys);
  status->dwTotalPageFile = SIZE_T(ex.ullTotalPageFile);
  status->dwAvailPageFile = SIZE_T(ex.ullAvailPageFile);
  status->dwTotalVirtual = SIZE_T(ex.ullTotalVirtual);
  status->dwAvailVirtual = SIZE_T(ex.ullAvailVirtual);
}

void GetSystemInfo(LPSYSTEM_INFO info) {
  if (!info) return;
  *info = SYSTEM_INFO{};
#if defined(__x86_64__)
  info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
  info->dwProcessorType = 8664;
#elif defined(__aarch64__)
  info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_ARM64;
#elif defined(__i386__)
  info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
  info->dwProcessorType = 586;
#else
  info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_UNKNOWN;
#endif
  const long page = ::sysconf(_SC_PAGESIZE);
  info->dwPageSize = DWORD(page > 0 ? page : 4096);
  info->lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(std::uintptr_t(0x10000));
  info->lpMaximumApplicationAddress = reinterpret_cast<LPVOID>(std::uintptr_t(0x00007FFFFFFEFFFFULL));
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  info->dwNumberOfProcessors = DWORD(online > 0 ? online : 1);
  cpu_set_t set;
  CPU_ZERO(&set);
  // Pid 0 means the calling thread. The mask has one bit per processor and holds the first 64 on a
  // 64-bit build; it stays 0 when the call fails.
  if (::sched_getaffinity(0, sizeof set, &set) == 0) {
    for (int i = 0; i < int(sizeof(DWORD_PTR) * 8); ++i) {
      if (CPU_ISSET(i, &set)) info->dwActiveProcessorMask |= DWORD_PTR(1) << i;
    }
  }
  info->dwAllocationGranularity = 65536;
}

namespace platform {

int other_running_tasks() {
  std::ifstream f("/proc/loadavg");
  double l1 = 0, l5 = 0, l15 = 0;
  int running = 0;
  char slash = 0;
  // A line such as "0.20 0.18 0.12 3/345 6789" gives 3 - 1 = 2. The caller is itself running, so a
  // count below 1 is taken as unreadable.
  if (!(f >> l1 >> l5 >> l15 >> running >> slash) || slash != '/' || running < 1) return -1;
  return running - 1;
}

}  // namespace platform
