#pragma once
// Shared pieces of the io tests: the point-array writers' fixture (scratch
// folder, settings folders, the writers' options put back) with the DXF and
// POV-Ray options and a fixed tick count added; a plain fixture with fresh
// settings and data folders; the splitting of a written file into its CR LF
// lines; and where the npm checkers live. Checkers run through
// support/checkers.h (lancer) and REQUIRE_TOOL.

#include <cstdlib>  // getenv
#include <string>
#include <vector>

#include "model/dxf_file.h"
#include "model/pov_stream.h"
#include "model/pwriters_fixture.h"
#include "platform/system/clock.h"  // platform::set_tick_source
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace io_test {

using namespace pwriters;

// The tick count every stream reads while a test runs (milliseconds).
inline DWORD g_ticks = 1000;
inline DWORD ticks() { return g_ticks; }

class StreamTest : public WriterTest {
 protected:
  void SetUp() override {
    WriterTest::SetUp();
    saved_dxf_ = rec_dxf;
    saved_persistance_ = rec_persistance;
    g_ticks = 1000;
    // The headless window manager's virtual clock goes back after the test:
    // the dialog tests that follow drive their timers with it.
    saved_ticks_ = platform::tick_source();
    platform::set_tick_source(&ticks);
  }
  void TearDown() override {
    platform::set_tick_source(saved_ticks_);
    rec_dxf = saved_dxf_;
    rec_persistance = saved_persistance_;
    WriterTest::TearDown();
  }

  T_record_dxf saved_dxf_;
  Trecord_persistance saved_persistance_;
  DWORD (*saved_ticks_)() = nullptr;
};

// The text cut after every CR LF; a last piece without one is kept as it is
// (so a missing line break shows).
inline std::vector<std::string> lignes(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", start)) {
    out.push_back(text.substr(start, p - start));
    start = p + 2;
  }
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

// The lines joined with CR LF after each.
inline std::string texte_de(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// A file of the source tree, e.g. "tests/data/checkers/pde.js".
inline std::string source(const std::string& rel) { return std::string(ZIZIRE_SOURCE_DIR) + "/" + rel; }

// The folder where scripts/deps.sh --checkers installs the npm checkers
// (processing-js, jsdom): $ZIZIRE_NPM_DIR, else ~/.cache/zizire-checkers.
inline std::string dossier_npm() {
  if (const char* d = std::getenv("ZIZIRE_NPM_DIR")) return d;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "/root") + "/.cache/zizire-checkers";
}

// Fresh settings and data folders and a scratch folder for each test.
class IoTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  test_support::ScopedSettingsDirs dirs_{"io"};
  std::string dir_ = dirs_.root();  // scratch files, removed with it
};

}  // namespace io_test
