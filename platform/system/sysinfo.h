#pragma once
// Memory and processor figures of the machine.

#include "platform/system/sys_types.h"

// Sizes in bytes, from /proc/meminfo: physical memory, the commit limit
// (memory plus swap) as the page file, and the process's address space.
struct MEMORYSTATUS {
  DWORD dwLength = sizeof(MEMORYSTATUS);
  DWORD dwMemoryLoad = 0;  // percent of physical memory in use
  SIZE_T dwTotalPhys = 0;
  SIZE_T dwAvailPhys = 0;
  SIZE_T dwTotalPageFile = 0;
  SIZE_T dwAvailPageFile = 0;
  SIZE_T dwTotalVirtual = 0;
  SIZE_T dwAvailVirtual = 0;
};
using LPMEMORYSTATUS = MEMORYSTATUS*;

struct MEMORYSTATUSEX {
  DWORD dwLength = sizeof(MEMORYSTATUSEX);
  DWORD dwMemoryLoad = 0;
  ULONGLONG ullTotalPhys = 0;
  ULONGLONG ullAvailPhys = 0;
  ULONGLONG ullTotalPageFile = 0;
  ULONGLONG ullAvailPageFile = 0;
  ULONGLONG ullTotalVirtual = 0;
  ULONGLONG ullAvailVirtual = 0;
  ULONGLONG ullAvailExtendedVirtual = 0;
};

void GlobalMemoryStatus(LPMEMORYSTATUS status);
BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);

constexpr WORD PROCESSOR_ARCHITECTURE_INTEL = 0;
constexpr WORD PROCESSOR_ARCHITECTURE_ARM64 = 12;
constexpr WORD PROCESSOR_ARCHITECTURE_AMD64 = 9;
constexpr WORD PROCESSOR_ARCHITECTURE_UNKNOWN = 0xFFFF;

struct SYSTEM_INFO {
  WORD wProcessorArchitecture = 0;
  WORD wReserved = 0;
  DWORD dwPageSize = 0;
  LPVOID lpMinimumApplicationAddress = nullptr;
  LPVOID lpMaximumApplicationAddress = nullptr;
  DWORD_PTR dwActiveProcessorMask = 0;
  DWORD dwNumberOfProcessors = 0;  // processors online
  DWORD dwProcessorType = 0;
  DWORD dwAllocationGranularity = 0;
  WORD wProcessorLevel = 0;
  WORD wProcessorRevision = 0;
};
using LPSYSTEM_INFO = SYSTEM_INFO*;

void GetSystemInfo(LPSYSTEM_INFO info);

namespace platform {

// The tasks the system has running or waiting for a processor at this
// moment besides the calling thread (the running count of /proc/loadavg,
// less one): other programs' and this program's other threads. Unlike the
// load average it leaves out this program's band workers parked between
// two paints, which a minute of painting would have counted. -1 when the
// system does not say.
int other_running_tasks();

}  // namespace platform
