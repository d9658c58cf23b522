// U_two_trans: the processor count, kept apart from the window-drawing part
// of the unit.
#include "foundation/u_two_trans.h"

#include <pthread.h>  // pthread_setattr_default_np

#include <mutex>  // once_flag

#include "platform/system/process.h"  // GetProcessAffinityMask
#include "platform/vcl/exceptions.h"  // RaiseLastOSError

// ---- 1. processor count ------------------------------------------------------

TCPU::TCPU() { GetCPUCount(); }

// Packing continues from the current FCPUCount, which GetCPUCount guarantees is 0 on entry. A mask
// of binary 1011 fills FCPUMap with 1, 2, 8 and returns 3.
std::uint32_t TCPU::count_mask(std::uint64_t process_mask) {
  for (int bit = 0; bit <= 30; ++bit) {
    FCPUMask[bit] = (process_mask >> bit) & 1u;
    if (FCPUMask[bit]) {
      FCPUMap[FCPUCount] = std::uint32_t(1) << bit;
      ++FCPUCount;
    }
  }
  return FCPUCount;
}

std::uint32_t TCPU::GetCPUCount() {
  if (FCPUCount == 0) {
    DWORD_PTR process_mask = 0;
    DWORD_PTR system_mask = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask)) RaiseLastOSError();
    count_mask(process_mask);
  }
  return FCPUCount;
}

std::int32_t nombre_de_coeur_impose = 0;

void use_band_worker_stacks() {
  static std::once_flag once;
  // Concurrent callers block here until the first has finished, so no caller goes on to create a
  // thread before the default is settled. The default affects only threads created later.
  std::call_once(once, [] {
    constexpr std::size_t kStack = std::size_t(2) << 20;
    pthread_attr_t attr;
    // A failure leaves the default unchanged and is not retried, because a normal return still
    // uses up the flag.
    if (pthread_getattr_default_np(&attr) != 0) return;
    std::size_t current = 0;
    // Only ever lowered: a larger default chosen on purpose is kept.
    if (pthread_attr_getstacksize(&attr, &current) == 0 && current > kStack &&
        pthread_attr_setstacksize(&attr, kStack) == 0)
      pthread_setattr_default_np(&attr);
    pthread_attr_destroy(&attr);
  });
}

std::int32_t Get_Cpu_Count() {
  use_band_worker_stacks();
  // Tested before a TCPU is built, so an imposed count never reads the affinity mask and cannot
  // raise its error.
  if (nombre_de_coeur_impose > 0) return nombre_de_coeur_impose;
  TCPU cpu;
  return std::int32_t(cpu.GetCPUCount());
}

