#pragma once
// A test suite base for tests that run against the settings store and
// WIN.INI. Every test already has a throw-away settings folder of its own
// (the test main, tests/support/test_main.cpp): ZIZIRE_CONFIG_DIR and
// ZIZIRE_DATA_DIR point into it and the registry is reopened there before
// the test, and everything is put back and the folder removed after it, so
// no test sees what another wrote. A child process started by a test
// inherits the same folders through the environment.

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system/registry.h"  // platform::registry_reset

class SettingsSandbox : public ::testing::Test {
 protected:
  // The test's settings folder (its "config" and "data" hold the store and
  // WIN.INI).
  static std::string sandbox_dir() {
    const char* config = std::getenv("ZIZIRE_CONFIG_DIR");
    const std::string c = config ? config : "";
    return c.substr(0, c.rfind('/'));
  }
  // Switches to an empty store and WIN.INI of their own, as on a first
  // start, inside the test's folder (removed with it).
  static void renew_store() {
    const std::string sub = sandbox_dir() + "/run" + std::to_string(++runs_);
    std::error_code ec;
    std::filesystem::create_directories(sub, ec);  // sandbox_dir() is there for the test's files
    setenv("ZIZIRE_CONFIG_DIR", (sub + "/config").c_str(), 1);
    setenv("ZIZIRE_DATA_DIR", (sub + "/data").c_str(), 1);
    platform::registry_reset();
  }

 private:
  static inline int runs_ = 0;
};
