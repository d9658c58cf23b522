#pragma once
// A test suite base that runs against a settings store and a WIN.INI of its
// own: ZIZIRE_CONFIG_DIR and ZIZIRE_DATA_DIR point into a fresh temporary
// folder for the suite, the registry is reopened there, and everything is
// put back (and the folder removed) afterwards. A child process started by
// a test inherits the same folders through the environment.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/system/registry.h"  // platform::registry_reset

class SettingsSandbox : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int i = 0; i < 2; ++i) {
      const char* v = std::getenv(kVars[i]);
      saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    char tmpl[] = "/tmp/zizire-settings-XXXXXX";
    dir_ = mkdtemp(tmpl);
    setenv(kVars[0], (dir_ + "/config").c_str(), 1);
    setenv(kVars[1], (dir_ + "/data").c_str(), 1);
    platform::registry_reset();
  }
  static void TearDownTestSuite() {
    platform::registry_reset();
    for (int i = 0; i < 2; ++i) {
      if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
      else unsetenv(kVars[i]);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  static const std::string& sandbox_dir() { return dir_; }
  // Switches to an empty store and WIN.INI of their own, as on a first start.
  static void renew_store() {
    const std::string sub = dir_ + "/run" + std::to_string(++runs_);
    setenv(kVars[0], (sub + "/config").c_str(), 1);
    setenv(kVars[1], (sub + "/data").c_str(), 1);
    platform::registry_reset();
  }

 private:
  static constexpr const char* kVars[2] = {"ZIZIRE_CONFIG_DIR", "ZIZIRE_DATA_DIR"};
  static inline std::optional<std::string> saved_[2];
  static inline std::string dir_;
  static inline int runs_ = 0;
};
