// Accelerator tables: the text format, and keys turned into WM_COMMAND.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/win/accelerators.h"
#include "platform/win/hooks.h"
#include "platform/win/resources.h"
#include "support/temp_folder.h"  // make_temp_folder
#include "win_fixture.h"

using namespace wintest;

namespace {

class Accelerators : public WinTest {};

// One good text covers the accepted forms, then bad texts check the exact message. The vector and
// the error string are shared by both halves.
TEST_F(Accelerators, TextFormatAndItsErrors) {
  std::vector<ACCEL> t;
  std::string err;
  ASSERT_TRUE(platform::parse_accelerators("# comment\n\n"
                                           "F1 1001\n"
                                           "VK_DELETE 0x3E9 SHIFT\n"
                                           "s 1003 CONTROL ALT\n"
                                           "\"a\" 1004\n"
                                           "\"^C\" 1005\n"
                                           "0x2E 1006 NOINVERT\r\n",
                                           t, &err))
      << err;
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].key, VK_F1);
  EXPECT_EQ(t[0].fVirt, FVIRTKEY);
  // 0x3E9 is 1001, so command ids may be written in hexadecimal as well as decimal.
  EXPECT_EQ(t[1].cmd, 1001);
  EXPECT_EQ(t[1].fVirt, FVIRTKEY | FSHIFT);
  // An unquoted letter names a key: the small s is stored as 'S' with FVIRTKEY. A quoted one is a
  // character, so "a" below keeps its case and has no flags.
  EXPECT_EQ(t[2].key, 'S');
  EXPECT_EQ(t[2].fVirt, FVIRTKEY | FCONTROL | FALT);
  EXPECT_EQ(t[3].key, 'a');
  EXPECT_EQ(t[3].fVirt, 0);
  // ^ and a letter give the control character: 'C' is 67, and 67 - 64 = 3.
  EXPECT_EQ(t[4].key, 3);
  EXPECT_EQ(t[5].key, VK_DELETE);

  struct Bad {
    const char* text;
    const char* why;
  } bad[] = {{"F1\n", "line 1: bad command id"},
             {"# x\nNOPE 1\n", "line 2: unknown key \"NOPE\""},
             {"F1 70000\n", "line 1: bad command id"},
             {"F1 1 CTRL\n", "line 1: unknown flag \"CTRL\""},
             {"\"ab\" 1\n", "line 1: a quoted key is one character or ^letter"},
             {"\"a 1\n", "line 1: unclosed quote"}};
  for (const Bad& b : bad) {
    EXPECT_FALSE(platform::parse_accelerators(b.text, t, &err)) << b.text;
    EXPECT_EQ(err, b.why);
    // On the first pass t still holds the six entries parsed above, so this shows that a failed
    // parse empties the output.
    EXPECT_TRUE(t.empty());
  }
}

TEST_F(Accelerators, KeysBecomeCommandsWithTheRightModifiers) {
  HWND w = top(0, 0, 100, 100);
  SetFocus(w);
  // The '+' entry lacks FVIRTKEY, so it matches a typed character, not a key; that is why it is
  // tried with type_text and not in the cases.
  const ACCEL table[] = {{FVIRTKEY | FCONTROL, 'S', 501}, {FVIRTKEY, VK_F5, 502}, {0, '+', 503}};
  HACCEL t = CreateAcceleratorTableA(table, 3);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(CopyAcceleratorTableA(t, nullptr, 0), 3);
  // The filter holds w and t by reference, so it must be removed before this test returns.
  const int filter = platform::add_message_filter([&](MSG& m) { return TranslateAcceleratorA(w, t, &m) != 0; });

  // Held modifiers must match the entry exactly: Shift+Ctrl+S does not fire the Ctrl+S entry, nor
  // Ctrl+F5 the plain F5 one.
  struct Case {
    std::vector<int> down;  // held keys, then the key pressed
    int key;
    int command;  // 0: none
  } cases[] = {{{VK_CONTROL}, 'S', 501}, {{}, 'S', 0}, {{VK_SHIFT, VK_CONTROL}, 'S', 0},
               {{}, VK_F5, 502}, {{VK_CONTROL}, VK_F5, 0}};
  for (const Case& c : cases) {
    g_log.clear();
    for (int k : c.down) platform::key_down(k);
    platform::key_press(c.key);
    for (int k : c.down) platform::key_up(k);
    run_until_idle();
    const auto cmds = entries(w, WM_COMMAND);
    if (c.command) {
      ASSERT_EQ(cmds.size(), 1u) << c.key;
      // The high word 1 marks a command that came from an accelerator; a menu would give 0.
      EXPECT_EQ(cmds[0].wparam, MAKEWPARAM(c.command, 1));
      EXPECT_EQ(count(w, WM_KEYDOWN) + count(w, WM_SYSKEYDOWN) , int(c.down.size()));  // the key itself was eaten
    } else {
      EXPECT_TRUE(cmds.empty()) << c.key;
    }
  }
  g_log.clear();
  platform::type_text("+");
  run_until_idle();
  ASSERT_EQ(entries(w, WM_COMMAND).size(), 1u);
  EXPECT_EQ(LOWORD(entries(w, WM_COMMAND)[0].wparam), 503);

  platform::remove_message_filter(filter);
  EXPECT_TRUE(DestroyAcceleratorTable(t));
  EXPECT_FALSE(DestroyAcceleratorTable(t));
  MSG m{};
  EXPECT_EQ(TranslateAcceleratorA(w, t, &m), 0);  // a dead table translates nothing
  EXPECT_EQ(CreateAcceleratorTableA(table, 0), nullptr);
}

TEST_F(Accelerators, TablesLoadByNameFromTheResourceFolder) {
  namespace fs = std::filesystem;
  const fs::path dir = test_support::make_temp_folder("zz_acc");
  fs::create_directories(dir / "accelerators");
  std::ofstream(dir / "accelerators" / "ACCELERATOR.txt") << "F2 700\nN 701 CONTROL\n";
  // This line has a key but no command id, so the whole table fails to load.
  std::ofstream(dir / "accelerators" / "BROKEN.txt") << "F2\n";
  platform::set_resource_dir(dir.string());
  HACCEL a = LoadAcceleratorsA(nullptr, "ACCELERATOR");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(LoadAcceleratorsA(nullptr, "ACCELERATOR"), a);  // once per name
  EXPECT_EQ(CopyAcceleratorTableA(a, nullptr, 0), 2);
  EXPECT_EQ(LoadAcceleratorsA(nullptr, "BROKEN"), nullptr);
  EXPECT_EQ(LoadAcceleratorsA(nullptr, "MISSING"), nullptr);
  // This path leads to the ACCELERATOR.txt that exists, so the null comes from refusing the name,
  // not from a missing file.
  EXPECT_EQ(LoadAcceleratorsA(nullptr, "../accelerators/ACCELERATOR"), nullptr);
  platform::set_resource_dir("");
  fs::remove_all(dir);
}

}  // namespace
