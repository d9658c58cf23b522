#pragma once
// Turns between test processes. The shards of the test programs run at once,
// and a few tests write files that live beside the program (the pattern
// editor's folder), which every process shares: such a test holds its turn,
// an exclusive lock on a file beside the program, while it writes, restores
// or reads those files. The lock goes with the object, or with the process
// if it dies.

#include <fcntl.h>     // open
#include <sys/file.h>  // flock
#include <unistd.h>    // close

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>  // strerror
#include <filesystem>
#include <string>

#include "platform/system/paths.h"  // executable_dir

namespace test_support {

class TourDeRole {
 public:
  // name: what the turn is for, the lock file's stem ("trames").
  explicit TourDeRole(const std::string& name) {
    const std::filesystem::path file =
        std::filesystem::path(platform::executable_dir()) / ("." + name + ".tour");
    fd_ = ::open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      ADD_FAILURE() << "no turn for " << name << ": " << file << ": " << std::strerror(errno);
      return;
    }
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~TourDeRole() {
    if (fd_ >= 0) ::close(fd_);
  }
  TourDeRole(const TourDeRole&) = delete;
  TourDeRole& operator=(const TourDeRole&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace test_support
