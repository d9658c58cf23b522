// The usage log: the switch, the day file and the line forms; and the
// recent image exports of section "xfile".

#include <gtest/gtest.h>

#include <string>

#include "foundation/trace_log.h"
#include "framework/associations.h"
#include "platform/system/process.h"  // launch_log
#include "platform/win/dialogs.h"      // IDYES
#include "platform/win/modal_loop.h"   // scripted answers
#include "foundation/u_date.h"
#include "foundation/uregedit.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"  // HKEY_CLASSES_ROOT
#include "support/checkers.h"  // lire
#include "support/golden.h"    // ScopedSettingsDirs

namespace {

// Covers the usage log, the list of recent exports, and finding and starting the program
// registered for a file extension. These share the registry, which is reset around each test;
// associations are planted under HKEY_CLASSES_ROOT. The launch tests clear the launch log, make
// the call, then compare the recorded API and command line. Where a question is expected, its
// answer is queued before the call that asks it, except where a sink captures the question's text.
class Journal : public ::testing::Test {
 protected:
  void SetUp() override { platform::registry_reset(); }
  void TearDown() override { platform::registry_reset(); }
  static std::string fichier_du_jour() {
    char jour[40] = {};
    date_to_pchar_inverser_yyyy_mm_dd(jour);
    // The path is put together in the Windows spelling, then translated so that the test can open
    // the file. The date is taken anew at each call, so the calls of one test must fall on the
    // same day.
    return platform::to_linux_path(obtenir_le_dossier_des_traces_logiques() + "\\" + jour + ".txt");
  }
  static std::string cle(const char* section, const char* nom) {
    char v[1025] = {};
    // An absent key and an empty value both come back as "".
    RegGetPrivateProfileString(section, nom, "", v, sizeof v);
    return v;
  }
  test_support::ScopedSettingsDirs dirs_{"journal"};
};

TEST_F(Journal, LinesOfTheDayAndTheSwitch) {
  Trace_log("Clôture", "");  // the absent switch counts as on and is stored
  EXPECT_EQ(cle("Zizire N°15", "Autoriser trace log"), "Oui");
  Trace_log("Exporter", "C:\\a - b.png");
  Trace_log("Initialisation", "");
  const std::string t = test_support::lire(fichier_du_jour());
  T_DATE d{};
  get_system_date(d);
  // Month and day carry no leading zero: 5 March 2024 gives "2024/3/5".
  const std::string date = std::to_string(d.Annee) + "/" + std::to_string(d.Mois) + "/" + std::to_string(d.Jour);
  // The times are not known in advance, so the total size is compared, with 00:00:00 standing for
  // any time of the same width. Together with the searches below, this leaves no room for an extra
  // line.
  ASSERT_EQ(t.size(), std::string("Clôture -  - 00:00:00\r\n").size() +
                          std::string("Exporter - C:\\a - b.png - 00:00:00\r\n").size() +
                          std::string("Initialisation - " + date + " -  - 00:00:00\r\n").size());
  EXPECT_EQ(t.rfind("Clôture -  - ", 0), 0u);
  // The leading line break ties the match to the start of a line.
  EXPECT_NE(t.find("\r\nExporter - C:\\a - b.png - "), std::string::npos);
  EXPECT_NE(t.find("\r\nInitialisation - " + date + " -  - "), std::string::npos);
  RegWritePrivateProfileString("Zizire N°15", "Autoriser trace log", "Non");
  Trace_log("Exporter", "rien");
  // With the switch at "Non" the file must stay identical, byte for byte.
  EXPECT_EQ(test_support::lire(fichier_du_jour()), t);
}

TEST_F(Journal, RecentExportsKeepTheNewestWithoutRepeats) {
  RegWritePrivateProfileInt("xfile", "Memory Image Maximum", 3);
  for (const char* n : {"a.png", "b.png", "a.png", "c.png", "d.png"}) Memoriser_dans_Regedit(n);
  // The second "a.png" neither adds an entry nor moves the first one: it stays in slot 0, ahead of
  // "b.png".
  EXPECT_EQ(cle("xfile", "Memory_0"), "a.png");
  EXPECT_EQ(cle("xfile", "Memory_1"), "b.png");
  EXPECT_EQ(cle("xfile", "Memory_2"), "c.png");
  EXPECT_EQ(cle("xfile", "Memory_3"), "d.png");
  EXPECT_EQ(cle("xfile", "Memory_4"), "d.png");  // a copy of the newest
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "Memory Image Count", 0), 3);
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "Memory Image Explore", 0), 4);
}

TEST_F(Journal, TheFolderOfAKindsRegisteredProgram) {
  EXPECT_TRUE(get_directory_avec_extension(".zzz").empty()) << "an unregistered kind has none";
  auto valeur = [](const char* cle, const char* nom, const std::string& v) {
    HKEY h = nullptr;
    // ASSERT_EQ returns from the lambda only: a failed creation skips the write, but the test body
    // goes on.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, cle, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    // REG_SZ data includes the terminating null, hence the + 1. A null nom writes the key's
    // default value.
    RegSetValueExA(h, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()), DWORD(v.size() + 1));
    RegCloseKey(h);
  };
  // The lookup takes two steps: the extension's default value names a class, and the class's
  // shell\open\command holds the command line.
  valeur(".qqq", nullptr, "qqqfile");
  valeur("qqqfile", nullptr, "Visionneuse");
  valeur("qqqfile\\shell\\open\\command", nullptr, "\"C:\\Program Files\\Vue\\vue.exe\" \"%1\"");
  EXPECT_EQ(get_directory_avec_extension(".qqq"), "C:\\Program Files\\Vue\\");
  // The program's folder, not that of a path among its arguments.
  valeur(".rrr", nullptr, "rrrfile");
  // Cutting at the last backslash of the whole command would give "C:\Modeles\"; the cut must fall
  // within the program's own path.
  valeur("rrrfile\\shell\\open\\command", nullptr, "C:\\Prog\\p.exe C:\\Modeles\\%1");
  EXPECT_EQ(get_directory_avec_extension(".rrr"), "C:\\Prog\\");
}

// The command line a registered command gives for a file: the file in
// quotes in place of "%1" and nothing after it, else last, after the DDE
// switch is dropped.
TEST_F(Journal, CommandLineOfARegisteredCommand) {
  // In the second row the blank before %1 stays and the quoted file brings its own, hence two
  // blanks. In the fourth, %L is not taken as a placeholder here: it stays and the file is added
  // at the end.
  const struct {
    const char* commande;
    const char* ligne;
  } cas[] = {
      {"\"C:\\Vue\\vue.exe\" \"%1\"", "\"C:\\Vue\\vue.exe\" \"C:\\a b.png\""},
      {"C:\\Vue\\vue.exe %1", "C:\\Vue\\vue.exe  \"C:\\a b.png\""},
      {"\"C:\\Vue\\vue.exe\" \"%1\" /n %*", "\"C:\\Vue\\vue.exe\" \"C:\\a b.png\""},
      {"C:\\Vue\\vue.exe %L", "C:\\Vue\\vue.exe %L \"C:\\a b.png\""},
      {"C:\\Vue\\vue.exe /dde", "C:\\Vue\\vue.exe \"C:\\a b.png\""},
      {"C:\\Vue\\vue.exe", "C:\\Vue\\vue.exe \"C:\\a b.png\""},
  };
  for (const auto& c : cas) {
    // Cleared for each row, so that a size of 1 below means this command alone was launched.
    platform::clear_launch_log();
    Lancer_la_commande(c.commande, "C:\\a b.png");
    const std::vector<platform::LaunchRecord> l = platform::launch_log();
    ASSERT_EQ(l.size(), 1u) << c.commande;
    EXPECT_EQ(l[0].api, "WinExec");
    EXPECT_EQ(l[0].file, c.ligne) << c.commande;
  }
}

// The direct opening by the registered program: a command naming its
// program in capitals is offered, one naming no program is not asked about,
// a kind no class names goes to the desktop's opener; the Processing
// editor's command ends at its first placeholder, whatever its letter.
TEST_F(Journal, DirectOpeningAndTheProcessingEditor) {
  auto valeur = [](const char* cle, const std::string& v) {
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, cle, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()), DWORD(v.size() + 1));
    RegCloseKey(h);
  };
  valeur(".aaa", "aaafile");
  valeur("aaafile\\shell\\open\\command", "C:\\VUE\\VUE.EXE %1");
  valeur(".bbb", "bbbfile");
  // No ".exe" appears in this command, so nothing is offered and nothing is launched.
  valeur("bbbfile\\shell\\open\\command", "rundll32 vue %1");
  const struct {
    const char* extension;
    bool demande;
    const char* api;
    const char* lance;
  } cas[] = {
      {".aaa", true, "WinExec", "C:\\VUE\\VUE.EXE  \"C:\\a.aaa\""},
      {".bbb", false, "", ""},
      {".ccc", true, "ShellExecute", "C:\\a.ccc"},
  };
  for (const auto& c : cas) {
    platform::clear_launch_log();
    platform::clear_scripted_answers();
    if (c.demande) platform::script_answer(platform::ScriptedAnswer::button(IDYES));
    const std::string f = std::string("C:\\a") + c.extension;
    Open_fichier_avec_extension(nullptr, c.extension, f);
    // An answer still pending would mean that the expected question was never asked.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << c.extension;
    const std::vector<platform::LaunchRecord> l = platform::launch_log();
    if (!c.demande) {
      EXPECT_TRUE(l.empty()) << c.extension;
      continue;
    }
    ASSERT_EQ(l.size(), 1u) << c.extension;
    // Only the start of the API name is compared, so a longer name beginning with "ShellExecute"
    // also passes.
    EXPECT_EQ(l[0].api.rfind(c.api, 0), 0u) << l[0].api;
    EXPECT_NE(l[0].file.find(c.lance), std::string::npos) << l[0].file;
  }
  // The question names the class, not the description its key holds.
  valeur("aaafile", "Vue d'images");
  // Static, so that the lambda below can write to it without a capture.
  static std::string question;
  platform::set_message_box_sink([](const char* texte, UINT) { question = texte; });
  platform::clear_launch_log();
  Open_fichier_avec_extension(nullptr, ".aaa", "C:\\a.aaa");
  // The sink is taken away before the Processing question, which is answered by a scripted button.
  platform::set_message_box_sink(nullptr);
  EXPECT_EQ(question, "Voulez-vous ouvrir ce fichier avec le logiciel associé : \"aaafile\" ?");
  EXPECT_EQ(platform::launch_log().size(), 1u);
  // Here %L does count as a placeholder, unlike in Lancer_la_commande, and the quotes already
  // around it are not doubled in the result.
  valeur("pde_auto_file\\shell\\open\\command", "\"C:\\Processing\\processing.exe\" \"%L\"");
  platform::clear_launch_log();
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  lunch_processing_auto_cle(nullptr, "C:\\croquis\\a.pde");
  const std::vector<platform::LaunchRecord> l = platform::launch_log();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].file, "\"C:\\Processing\\processing.exe\" \"C:\\croquis\\a.pde\"");
}

}  // namespace
