#pragma once
// Integer and pointer names of the system services (registry, files,
// processes, clocks) beyond the basic ones of platform/base/types.h.

#include <cstddef>  // size_t
#include <cstdint>  // fixed-width integers

#include "platform/base/types.h"

using CHAR = char;
using LPVOID = void*;
using LPCVOID = const void*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using PLONG = LONG*;
using LPLONG = LONG*;
using DWORD_PTR = std::uintptr_t;   // affinity masks are pointer-sized
using PDWORD_PTR = DWORD_PTR*;
using ULONG_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using LPSECURITY_ATTRIBUTES = void*;   // accepted and ignored
using HFILE = int;

union LARGE_INTEGER {
  struct {
    DWORD LowPart;
    LONG HighPart;
  } u;
  LONGLONG QuadPart;
};
union ULARGE_INTEGER {
  struct {
    DWORD LowPart;
    DWORD HighPart;
  } u;
  ULONGLONG QuadPart;
};

// Longest full path a caller's buffer is expected to hold, terminator included.
constexpr DWORD MAX_PATH = 260;
