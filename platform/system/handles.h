#pragma once
// Kernel-object handles: processes, open files, directory searches.
//
// Every object behind a HANDLE derives from KernelObject and lives in one
// table; CloseHandle drops the table's reference, so an object still in use
// by a waiting thread stays alive until that wait returns. Other platform
// modules may register their own waitable objects (threads, events) here so
// that WaitForSingleObject and CloseHandle work on them too.

#include <memory>  // std::shared_ptr

#include "platform/system/sys_types.h"

constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
constexpr DWORD WAIT_ABANDONED = 0x00000080;
constexpr DWORD WAIT_TIMEOUT = 0x00000102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 259;

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1);

BOOL CloseHandle(HANDLE h);
// Waits until the object is signalled (a process has ended) or timeout_ms
// elapsed: WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED for a bad handle.
DWORD WaitForSingleObject(HANDLE h, DWORD timeout_ms);

namespace platform {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
  // WAIT_OBJECT_0 when signalled within timeout_ms (INFINITE: no limit),
  // WAIT_TIMEOUT otherwise. Objects that cannot be waited on answer WAIT_FAILED.
  virtual DWORD wait(DWORD timeout_ms) { return WAIT_FAILED; }
  // Called when the last handle to the object is closed.
  virtual void on_last_handle_closed() {}
};

// Gives the object a new handle (never null, never INVALID_HANDLE_VALUE; its
// value fits in 31 bits so that HFILE results can carry it).
HANDLE register_handle(std::shared_ptr<KernelObject> object);
// The object behind a handle, or null for an unknown or closed handle.
std::shared_ptr<KernelObject> lookup_handle(HANDLE h);
// The object behind a handle when it has the given type, else null.
template <class T>
std::shared_ptr<T> lookup_handle_as(HANDLE h) {
  return std::dynamic_pointer_cast<T>(lookup_handle(h));
}
// A second handle to the same object (both must be closed).
HANDLE duplicate_handle(HANDLE h);

}  // namespace platform
