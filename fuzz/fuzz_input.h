#pragma once
// The readers under fuzzing take file names: each input is written to one
// file of the process's own, in /dev/shm when it exists.

#include <unistd.h>  // getpid

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace fuzz_input {

inline std::string as_file(const std::uint8_t* data, std::size_t size, const char* extension) {
  static const std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  const std::string name = dir + "/zizire-fuzz-" + std::to_string(getpid()) + extension;
  std::ofstream(name, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return name;
}

}  // namespace fuzz_input
