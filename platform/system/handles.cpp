/*
 * Maps handle values to reference-counted objects in one process-wide table guarded by a mutex.
 * Registering and duplicating add an entry, lookup copies the shared pointer out, and closing
 * removes the entry. The lock covers only table work: waits and the last-close callback run after
 * it is released, on a reference the caller holds.
 */
#include "platform/system/handles.h"

#include <mutex>          // table lock
#include <unordered_map>  // handle value -> object

#include "platform/system/errors.h"

namespace {

struct Table {
  std::mutex lock;
  std::unordered_map<std::uintptr_t, std::shared_ptr<platform::KernelObject>> objects;
  // Open handles per object, so that closing one of two duplicates does not count as the last
  // close.
  std::unordered_map<platform::KernelObject*, int> handle_count;
  std::uintptr_t next = 0x100;
};

Table& table() {
  static Table* t = new Table;  // never destroyed: handles may be closed from atexit paths
  return *t;
}

}  // namespace

namespace platform {

HANDLE register_handle(std::shared_ptr<KernelObject> object) {
  if (!object) return nullptr;
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  // Multiples of 4 below 2^31, skipping values still in use after a wrap.
  do {
    t.next += 4;
    if (t.next >= 0x7FFFFFF0u) t.next = 0x100;
  } while (t.objects.count(t.next));
  // Counted before the move below, which leaves object null.
  t.handle_count[object.get()]++;
  t.objects.emplace(t.next, std::move(object));
  return reinterpret_cast<HANDLE>(t.next);
}

std::shared_ptr<KernelObject> lookup_handle(HANDLE h) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(h));
  return it == t.objects.end() ? nullptr : it->second;
}

HANDLE duplicate_handle(HANDLE h) {
  auto object = lookup_handle(h);
  return object ? register_handle(std::move(object)) : nullptr;
}

}  // namespace platform

BOOL CloseHandle(HANDLE h) {
  std::shared_ptr<platform::KernelObject> object;
  bool last = false;
  {
    Table& t = table();
    std::lock_guard<std::mutex> g(t.lock);
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == t.objects.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    object = std::move(it->second);
    t.objects.erase(it);
    auto c = t.handle_count.find(object.get());
    if (c != t.handle_count.end() && --c->second <= 0) {
      t.handle_count.erase(c);
      last = true;
    }
  }
  // Outside the lock, since the mutex is not recursive and a callback that used handles would
  // deadlock.
  if (last) object->on_last_handle_closed();
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE h, DWORD timeout_ms) {
  auto object = platform::lookup_handle(h);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  DWORD r = object->wait(timeout_ms);
  // An object that cannot be waited on gets the same error as an unknown handle.
  if (r == WAIT_FAILED) SetLastError(ERROR_INVALID_HANDLE);
  return r;
}
