/*
 * Gives each test a private folder tree under /tmp by pointing HOME and the program's own folder
 * variables into it, then puts the platform's registry, drives and launch log back to a known
 * state. SetUp runs before the test body; TearDown lifts the read-only marks and deletes the tree.
 * The variables themselves are not restored.
 */
#pragma once
// A fresh settings, data and home folder for every test, so that no test
// reads or writes the user's own.

#include <gtest/gtest.h>
#include <stdlib.h>    // setenv, mkdtemp
#include <sys/stat.h>  // mkdir

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/system/command_mapper.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"

class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zizire-system-XXXXXX";
    // mkdtemp overwrites the X's in place, so the template has to be a writable array.
    root = ::mkdtemp(tmpl);
    config = root + "/config";
    data = root + "/data";
    home = root + "/home";
    ::mkdir(home.c_str(), 0755);
    ::setenv("ZIZIRE_CONFIG_DIR", config.c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", data.c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    platform::registry_reset();
    platform::reset_drives();
    platform::set_desktop_launches_recorded(1);
    platform::clear_launch_log();
  }
  void TearDown() override {
    platform::registry_reset();
    // A read-only mark left by one test would otherwise reach the next one in the same process.
    for (HKEY root_key : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
      platform::registry_set_read_only(root_key, false);
    // With an error code, a failed deletion does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  static void write_file(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string root, config, data, home;
};
