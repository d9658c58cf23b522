// The companion program's entry points write the calls they receive.

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv, mkdtemp

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/companion_recorder.h"

namespace {

// A file that cannot be opened reads as an empty string, so a missing record shows up as a text
// mismatch.
std::string slurp(const std::string& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class Companion : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so the template has to be a writable array and
    // not a string literal.
    char tmpl[] = "/tmp/zizire-companion-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    ::setenv("ZIZIRE_CONFIG_DIR", (root_ + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (root_ + "/data").c_str(), 1);
  }
  void TearDown() override {
    // The recorder is flushed before its folder goes away, so nothing is left pending for the next
    // test's folder.
    platform::companion_record_flush();
    std::filesystem::remove_all(root_);
  }
  std::string root_;
};

}  // namespace

TEST_F(Companion, OneShapeIsRecordedInCallOrder) {
  Zez_Add_point(1, 1);  // before any hand-over: kept until Lance_Zez starts a new one
  Lance_Zez();
  // Colours are passed in hexadecimal but recorded in decimal: 0x00FF00 comes out as 65280.
  Zez_Light(1, 0, 1, 0, 0, 50, 45, 0x00FF00);
  Zez_Shadow_Off();
  Zez_Relief(30, 0x0000FF, 10, 80, 5, 0, 0, 0x0000FF);
  Zez_unset_laser();
  Zez_Stroke_Color(0);
  Zez_Fill_Color(0x00FFFFFF);
  Zez_Start_path(1440, -720);
  Zez_Add_ligne(100, 0);
  Zez_Add_Bezier(100, 100);
  Zez_Add_Circle(567);
  Zez_Close_path();
  Zez_Insert_pah();
  // No flush is asked for here: the shape has to be readable once Zez_Insert_pah has returned.
  const std::string path = platform::companion_record_path();
  EXPECT_EQ(path, root_ + "/data/Zez_Pilot.txt");
  EXPECT_EQ(slurp(path),
            "Lance_Zez()\n"
            "Zez_Light(1, 0, 1, 0, 0, 50, 45, 65280)\n"
            "Zez_Shadow_Off()\n"
            "Zez_Relief(30, 255, 10, 80, 5, 0, 0, 255)\n"
            "Zez_unset_laser()\n"
            "Zez_Stroke_Color(0)\n"
            "Zez_Fill_Color(16777215)\n"
            "Zez_Start_path(1440, -720)\n"
            "Zez_Add_ligne(100, 0)\n"
            "Zez_Add_Bezier(100, 100)\n"
            "Zez_Add_Circle(567)\n"
            "Zez_Close_path()\n"
            "Zez_Insert_pah()\n");
  // A second hand-over starts the file again.
  Lance_Zez();
  Zez_Light_Off();
  // This record has no Zez_Insert_pah to finish it, so the text is flushed by hand before it is
  // read.
  platform::companion_record_flush();
  EXPECT_EQ(slurp(path), "Lance_Zez()\nZez_Light_Off()\n");
}

TEST_F(Companion, UnwritableFolderMakesCallsDoNothing) {
  ::setenv("ZIZIRE_DATA_DIR", "/proc/zizire-no-such-folder", 1);
  // Folders cannot be created under /proc, even by root, so the calls run without a record to
  // write to.
  Lance_Zez();
  Zez_Add_Quadra(3, 4);
  Zez_Insert_pah();
  EXPECT_FALSE(std::filesystem::exists(platform::companion_record_path()));
}
