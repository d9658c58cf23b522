#include <sys/stat.h>  // umask
#include <unistd.h>    // getpid

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/profile.h"
#include "sys_test_env.h"

namespace {

using Profile = SystemTest;

std::vector<std::string> zero_list(const char* buf, DWORD n) {
  std::vector<std::string> out;
  for (DWORD i = 0; i < n;) {
    std::string s(buf + i);
    out.push_back(s);
    i += DWORD(s.size()) + 1;
  }
  return out;
}

TEST_F(Profile, WinIniValuesAndTheCallersDefaults) {
  // Seeded as Windows writes it: CRLF, a Windows-1252 line, a comment.
  write_file(config + "/windows/win.ini",
             "; réglages\r\n[intl]\r\nsDecimal = ,\r\niCountry=33\r\n\r\n[PSCRIPT]\r\nArial=Helvetica\r\n"
             "Times New Roman=Times-Roman\r\nNom=\"Caf\xE9\"\r\n");
  char buf[64];
  EXPECT_EQ(GetProfileStringA("INTL", "sdecimal", ".", buf, sizeof buf), 1u);
  EXPECT_STREQ(buf, ",");
  // Absent: the default as given, a lone blank included.
  EXPECT_EQ(GetProfileStringA("intl", "sThousand", " ", buf, sizeof buf), 1u);
  EXPECT_STREQ(buf, " ");
  GetProfileStringA("absent", "x", nullptr, buf, sizeof buf);
  EXPECT_STREQ(buf, "");
  GetProfileStringA("PSCRIPT", "Nom", "", buf, sizeof buf);
  EXPECT_STREQ(buf, "Café");  // quotes removed, Windows-1252 read as such
  EXPECT_EQ(GetProfileIntA("intl", "iCountry", 1), 33u);
  EXPECT_EQ(GetProfileIntA("intl", "absent", -4), UINT(-4));

  char list[256];
  DWORD n = GetProfileSectionA("pscript", list, sizeof list);
  EXPECT_EQ(zero_list(list, n),
            (std::vector<std::string>{"Arial=Helvetica", "Times New Roman=Times-Roman", "Nom=\"Café\""}));
  EXPECT_EQ(list[n], '\0');
  n = GetProfileStringA("PSCRIPT", nullptr, "", list, sizeof list);
  EXPECT_EQ(zero_list(list, n), (std::vector<std::string>{"Arial", "Times New Roman", "Nom"}));
  n = GetProfileStringA(nullptr, nullptr, "", list, sizeof list);
  EXPECT_EQ(zero_list(list, n), (std::vector<std::string>{"intl", "PSCRIPT"}));
  // A list that does not fit is cut and still ends with two zeros.
  n = GetProfileSectionA("PSCRIPT", list, 12);
  EXPECT_EQ(n, 10u);
  EXPECT_EQ(list[10], '\0');
  EXPECT_EQ(list[11], '\0');
  // A value longer than the buffer is cut.
  EXPECT_EQ(GetProfileStringA("PSCRIPT", "Times New Roman", "", buf, 6), 5u);
  EXPECT_STREQ(buf, "Times");
}

TEST_F(Profile, WritesKeepTheRestOfTheFile) {
  // Written when absent, as the program registers its extension.
  char buf[128];
  ASSERT_EQ(GetProfileStringA("Extensions", "Quv", "", buf, sizeof buf), 0u);
  ASSERT_TRUE(WriteProfileStringA("Extensions", "Quv", "Z:\\opt\\zizire ^.quv"));
  GetProfileStringA("extensions", "QUV", "", buf, sizeof buf);
  EXPECT_STREQ(buf, "Z:\\opt\\zizire ^.quv");
  EXPECT_EQ(read_file(config + "/windows/win.ini"), "[Extensions]\nQuv=Z:\\opt\\zizire ^.quv\n");

  const std::string ini = root + "/anim/animation.ini";
  write_file(ini, "[Scene]\r\n; garder\r\nFrames=10\r\n\r\n[Autre]\r\nx=1\r\n");
  const std::string f = ini;
  ASSERT_TRUE(WritePrivateProfileStringA("scene", "Width", "640", f.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("Scene", "FRAMES", "a=b", f.c_str()));
  EXPECT_EQ(read_file(ini), "[Scene]\r\n; garder\r\nFrames=a=b\r\nWidth=640\r\n\r\n[Autre]\r\nx=1\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("Scene", "Width", nullptr, f.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("Autre", nullptr, nullptr, f.c_str()));
  EXPECT_EQ(read_file(ini), "[Scene]\r\n; garder\r\nFrames=a=b\r\n\r\n");
  GetPrivateProfileStringA("Scene", "Frames", "", buf, sizeof buf, f.c_str());
  EXPECT_STREQ(buf, "a=b");

  // A Windows path reaches the same file through its drive; a missing folder fails.
  platform::set_drive('Q', DRIVE_FIXED, root);
  GetPrivateProfileStringA("Scene", "Frames", "", buf, sizeof buf, "Q:\\ANIM\\Animation.ini");
  EXPECT_STREQ(buf, "a=b");
  EXPECT_FALSE(WritePrivateProfileStringA("a", "b", "c", "Q:\\nowhere\\x.ini"));
}

TEST_F(Profile, AWriteFollowsNoLinkPlacedAtATemporaryName) {
  // The rewritten file used to go through "<file>.tmp<pid>", opened without
  // O_EXCL: a link placed there beforehand sent the settings elsewhere.
  const std::string ini = root + "/x.ini";
  const std::string victim = root + "/victim";
  write_file(ini, "[A]\nb=1\n");
  write_file(victim, "keep");
  for (const std::string& name : {ini + ".tmp" + std::to_string(::getpid()), ini + ".tmp"})
    std::filesystem::create_symlink(victim, name);
  ASSERT_TRUE(WritePrivateProfileStringA("A", "b", "2", ini.c_str()));
  EXPECT_EQ(read_file(ini), "[A]\nb=2\n");
  EXPECT_EQ(read_file(victim), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(ini));
  // Only the file and what the test placed are in the folder.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(root)) entries += e.path().filename().string().rfind("x.ini", 0) == 0;
  EXPECT_EQ(entries, 3);
  // A new file gets the ordinary permissions of a new file.
  const std::string fresh = root + "/fresh.ini";
  ASSERT_TRUE(WritePrivateProfileStringA("A", "b", "1", fresh.c_str()));
  const mode_t mask = ::umask(022);
  ::umask(mask);
  EXPECT_EQ(unsigned(std::filesystem::status(fresh).permissions()) & 0777u, 0644u & ~unsigned(mask));
}

TEST_F(Profile, IntegerReading) {
  const std::string f = root + "/n.ini";
  write_file(f, "[n]\nplain=42\nneg=-7\nblank=  12  \nletters=12abc\nword=abc\n");
  struct Case {
    const char* key;
    UINT expected;
  } cases[] = {{"plain", 42}, {"neg", UINT(-7)}, {"blank", 12}, {"letters", 12}, {"word", 0}, {"absent", 99}};
  for (const auto& c : cases) EXPECT_EQ(GetPrivateProfileIntA("n", c.key, 99, f.c_str()), c.expected) << c.key;
}

}  // namespace
