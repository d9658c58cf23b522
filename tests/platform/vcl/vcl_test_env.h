#pragma once
// Every test of the class library runs with fresh settings and data folders
// (never the user's) and the headless window manager.

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv, mkdtemp

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/win/test_api.h"

class VclTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zizire-vcl-XXXXXX";
    root = ::mkdtemp(tmpl);
    ::setenv("ZIZIRE_CONFIG_DIR", (root + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (root + "/data").c_str(), 1);
    platform::use_headless_backend();
  }
  void TearDown() override {
    platform::reset_window_manager();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  std::string path(const std::string& name) const { return root + "/" + name; }
  static void write_file(const std::string& p, const std::string& content) {
    std::ofstream(p, std::ios::binary) << content;
  }
  static std::string read_file(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string root;
};
