#pragma once
// Shared pieces of the io tests: fresh settings and data folders per test,
// file helpers, and the outside checkers the export tests run (each test
// skips when its checker is not installed; scripts/deps.sh --checkers
// installs them).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>  // system, getenv
#include <fstream>
#include <sstream>
#include <string>

#include "support/golden.h"  // ScopedSettingsDirs

namespace io_test {

inline std::string lire(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void ecrire_fichier(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

inline bool outil_present(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a command made of the test's own fixed paths; its exit status, and
// its output (stdout and stderr together) in `out`.
inline int lancer(const std::string& cmd, std::string* out = nullptr) {
  const std::string log = "/tmp/zizire_io_cmd_" + std::to_string(::getpid()) + ".log";
  const int rc = std::system((cmd + " > '" + log + "' 2>&1").c_str());
  if (out) *out = lire(log);
  std::remove(log.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The folder where scripts/deps.sh --checkers installs the npm checkers
// (processing-js, jsdom): $ZIZIRE_NPM_DIR, else ~/.cache/zizire-checkers.
inline std::string dossier_npm() {
  if (const char* d = std::getenv("ZIZIRE_NPM_DIR")) return d;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "/root") + "/.cache/zizire-checkers";
}

inline std::string source(const std::string& rel) { return std::string(ZIZIRE_SOURCE_DIR) + "/" + rel; }

class IoTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  test_support::ScopedSettingsDirs dirs_{"io"};
  std::string dir_ = dirs_.root();  // scratch files, removed with it
};

}  // namespace io_test
