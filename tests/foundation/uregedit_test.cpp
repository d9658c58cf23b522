/*
 * Checks the settings functions that keep texts, integers and hexadecimal numbers as values in
 * registry keys below orveldraw. Tests write through one path and read through another: the
 * functions under test on one side, direct registry calls on the other, so that an error shared by
 * writer and reader still shows. They also cover unreadable values, a store that refuses writes,
 * and values passed between two processes. A test that makes a registry root read-only has to make
 * it writable again before it ends.
 */
#include "foundation/uregedit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>  // the journal's size
#include <unistd.h>  // getpid

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/settings_sandbox.h"
#include "platform/system/registry.h"
#include "support/child_process.h"  // CHILD_TEST, run_child

namespace {

class SettingsStore : public SettingsSandbox {
 protected:
  // Reads through the function under test and also checks that the returned length matches the
  // text. The size counts bytes without the terminator, so the buffer of 1025 allows sizes up to
  // 1024.
  static std::string read(const char* section, const char* key, const char* defaut = "def", int size = 100) {
    char buf[1025];
    std::int32_t n = RegGetPrivateProfileString(section, key, defaut, buf, size);
    EXPECT_EQ(n, static_cast<std::int32_t>(std::strlen(buf)));
    return buf;
  }
  // The raw value below HKEY_CURRENT_USER, with its registry type.
  static std::string raw(const char* path, const char* name, DWORD* type = nullptr) {
    // Goes straight to the registry calls, so it shows what is really stored. The two marker texts
    // tell a missing key from a missing value, which the readers under test hide behind their
    // default.
    HKEY h = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &h) != ERROR_SUCCESS) return "<no key>";
    // The zero fill ends the text even if the stored data has no terminator and is shorter than
    // the buffer.
    char data[256] = {};
    DWORD size = sizeof data;
    DWORD t = 0;
    LSTATUS st = RegQueryValueExA(h, name, nullptr, &t, reinterpret_cast<LPBYTE>(data), &size);
    RegCloseKey(h);
    if (type) *type = t;
    return st == ERROR_SUCCESS ? std::string(data) : "<no value>";
  }
  // Opens the key without creating it, so asking does not change the answer.
  static bool key_exists(const char* path) {
    HKEY h = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    RegCloseKey(h);
    return true;
  }
};

TEST_F(SettingsStore, MissingValueGivesTheDefaultAndCreatesTheSection) {
  // This has to come before the first read, because reading alone creates the section.
  EXPECT_FALSE(key_exists("orveldraw\\Jamais"));
  EXPECT_EQ(read("Jamais", "rien", "défaut"), "défaut");
  EXPECT_TRUE(key_exists("orveldraw\\Jamais"));
  EXPECT_EQ(RegGetPrivateProfileInt("Jamais", "rien", 42), 42);
  EXPECT_EQ(RegGetPrivateProfileHex("Jamais", "rien", 0x123), 0x123);
  // A null default counts as an empty text.
  EXPECT_EQ(read("Jamais", "rien", nullptr), "");
}

TEST_F(SettingsStore, StoredEmptyTextReadsAsTheDefault) {
  RegWritePrivateProfileString("Préférence", "vide", "");
  // Shows that the empty text is really stored, so the default returned below comes from the
  // reader and not from a missing value.
  EXPECT_EQ(raw("orveldraw\\Préférence", "vide"), "");
  EXPECT_EQ(read("Préférence", "vide", "Oui"), "Oui");
  EXPECT_EQ(RegGetPrivateProfileInt("Préférence", "vide", 7), 7);
}

TEST_F(SettingsStore, TextsAndNumbersAreStoredAsRegistryTexts) {
  DWORD type = 0;
  RegWritePrivateProfileString("Zizire N°15", "Texte", "Août à 5 €");
  EXPECT_EQ(raw("orveldraw\\Zizire N°15", "Texte", &type), "Août à 5 €");
  EXPECT_EQ(type, REG_SZ);
  RegWritePrivateProfileInt("Zizire N°15", "Nombre", -15);
  EXPECT_EQ(raw("orveldraw\\Zizire N°15", "Nombre", &type), "-15");
  EXPECT_EQ(type, REG_SZ);
  // Hexadecimal values are stored as eight capital digits padded with zeros, and a negative number
  // as its 32-bit pattern, so -1 becomes FFFFFFFF.
  RegWritePrivateProfileHex("Colorie", "c", 255);
  EXPECT_EQ(raw("orveldraw\\Colorie", "c"), "000000FF");
  RegWritePrivateProfileHex("Colorie", "d", -1);
  EXPECT_EQ(raw("orveldraw\\Colorie", "d"), "FFFFFFFF");
  EXPECT_EQ(read("Zizire N°15", "Texte"), "Août à 5 €");
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Nombre", 0), -15);
  // Key names are case-insensitive, as in the registry.
  EXPECT_EQ(RegGetPrivateProfileInt("zizire n°15", "NOMBRE", 0), -15);
}

TEST_F(SettingsStore, IntegerReaderIsStrict) {
  struct Case {
    const char* stored;
    std::int32_t value;
  } cases[] = {{"0005", 5},   {"-12", -12},       {"1.5", 99},          {"12abc", 99}, {"-", 99},
               {"5-", 99},    {"4294967296", 99}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
               {" 5", 99},    {"+5", 99}};
  // The whole stored text must be an integer that fits in 32 bits, otherwise the default 99 is
  // returned. Leading zeros and a leading minus pass, while blanks, a plus sign and trailing
  // characters do not. 4294967296 is 2 to the power 32, which would become 0 if the reader let it
  // wrap.
  for (const Case& c : cases) {
    RegWritePrivateProfileString("Indice", "n", c.stored);
    EXPECT_EQ(RegGetPrivateProfileInt("Indice", "n", 99), c.value) << c.stored;
  }
}

TEST_F(SettingsStore, HexadecimalReader) {
  struct Case {
    const char* stored;
    std::int32_t value;
  } cases[] = {{"ff", 255}, {"FFFFFFFF", -1}, {"00G0", 77}, {"000000FF", 255}, {"-1", 1}, {"0x10", 77}};
  // Eight digits fill all 32 bits, so FFFFFFFF reads as -1 and the writer's text for -1 survives
  // the round trip. Small letters are accepted. A character outside the hexadecimal digits, such
  // as G or x, gives the default 77.
  for (const Case& c : cases) {
    RegWritePrivateProfileString("Colorie", "h", c.stored);
    EXPECT_EQ(RegGetPrivateProfileHex("Colorie", "h", 77), c.value) << c.stored;
  }
}

TEST_F(SettingsStore, LongTextsAreCutToTheBuffer) {
  RegWritePrivateProfileString("Console", "long", "abcdef");
  // The limit is the number of bytes kept, with the terminator on top: 3 keeps abc, and 0 gives an
  // empty text rather than the default.
  EXPECT_EQ(read("Console", "long", "", 3), "abc");
  EXPECT_EQ(read("Console", "long", "", 0), "");
  // Never half a character: "é" takes two bytes.
  RegWritePrivateProfileString("Console", "accents", "ééé");
  // Two letters need 4 bytes, so a limit of 3 keeps only one and returns 2 bytes.
  EXPECT_EQ(read("Console", "accents", "", 3), "é");
  EXPECT_EQ(read("Console", "accents", "", 4), "éé");
}

TEST_F(SettingsStore, SectionsWithBackslashesNest) {
  RegWritePrivateProfileInt("Count\\Ligne", "Nb", 3);
  EXPECT_EQ(raw("orveldraw\\Count\\Ligne", "Nb"), "3");
  HKEY count = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Count", 0, KEY_READ, &count), ERROR_SUCCESS);
  char name[64];
  DWORD size = sizeof name;
  // Listing the first subkey of Count proves that Ligne is a key of its own below it, and not part
  // of one name containing a backslash.
  ASSERT_EQ(RegEnumKeyExA(count, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Ligne");
  RegCloseKey(count);
  EXPECT_EQ(RegGetPrivateProfileInt("Count\\Ligne", "Nb", 0), 3);
}

TEST_F(SettingsStore, RootVariantsAddressTheSameKeys) {
  // Each value is written with one variant and read with the other, in both directions and for
  // texts and integers. Writing and reading with the same variant would not reveal two different
  // places.
  RegWritePrivateProfileStringroot("Open with", "a", "racine");
  EXPECT_EQ(read("Open with", "a"), "racine");
  RegWritePrivateProfileString("Open with", "b", "simple");
  char buf[101];
  RegGetPrivateProfileStringRoot("Open with", "b", "", buf, 100);
  EXPECT_STREQ(buf, "simple");
  RegWritePrivateProfileIntRoot("Open with", "n", 12);
  EXPECT_EQ(RegGetPrivateProfileInt("Open with", "n", 0), 12);
  RegWritePrivateProfileInt("Open with", "m", 13);
  EXPECT_EQ(RegGetPrivateProfileIntRoot("Open with", "m", 0), 13);
}

TEST_F(SettingsStore, ValuesOfAnotherTypeAndExpandableTexts) {
  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "orveldraw\\Persistence", &h), ERROR_SUCCESS);
  DWORD v = 5;
  RegSetValueExA(h, "dword", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
  const char expand[] = "%TEMP%\\x";
  // The size includes the terminator, as registry texts are stored with it.
  RegSetValueExA(h, "expand", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expand), sizeof expand);
  RegCloseKey(h);

  char buf[101];
  // A number stored as a REG_DWORD makes the text reader throw, while the integer and hexadecimal
  // readers fall back to their default. Callers of the text reader must expect the exception.
  EXPECT_THROW(RegGetPrivateProfileString("Persistence", "dword", "d", buf, 100), ERegistryException);
  EXPECT_EQ(RegGetPrivateProfileInt("Persistence", "dword", 8), 8);
  EXPECT_EQ(RegGetPrivateProfileHex("Persistence", "dword", 9), 9);
  // The text comes back as stored, with the variable name not replaced by its value.
  EXPECT_EQ(read("Persistence", "expand"), "%TEMP%\\x");
}

TEST_F(SettingsStore, CreatingKeys) {
  EXPECT_TRUE(RegCreatekeyRoot("Count", "Rectangle"));
  EXPECT_TRUE(key_exists("orveldraw\\Count\\Rectangle"));
  EXPECT_TRUE(RegCreatekeyRoot("Count", "Rectangle"));  // existing keys stay

  Creer_cette_cle_dans_le_root(".ato\\shell\\open\\command");
  HKEY h = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, ".ato\\shell\\open\\command", 0, KEY_READ, &h), ERROR_SUCCESS);
  RegCloseKey(h);
  platform::registry_set_read_only(HKEY_CLASSES_ROOT, true);
  // The refusal is swallowed, so the caller gets no sign of it. The check after the store is
  // writable again confirms that no key was made.
  EXPECT_NO_THROW(Creer_cette_cle_dans_le_root(".zz\\refuse"));
  platform::registry_set_read_only(HKEY_CLASSES_ROOT, false);
  EXPECT_NE(RegOpenKeyExA(HKEY_CLASSES_ROOT, ".zz", 0, KEY_READ, &h), ERROR_SUCCESS);
}

TEST_F(SettingsStore, UnwritableStoreGivesDefaultsAndKeepsValues) {
  RegWritePrivateProfileString("Cadre", "k", "avant");
  platform::registry_set_read_only(HKEY_CURRENT_USER, true);
  // The writers return true even when nothing could be stored, so their result says nothing about
  // whether the value was kept.
  EXPECT_TRUE(RegWritePrivateProfileString("Cadre", "k", "après"));
  EXPECT_TRUE(RegWritePrivateProfileInt("Nouvelle", "k", 1));
  // The default is returned although a value exists. It is not lost: the same read gives avant
  // once the store is writable again.
  EXPECT_EQ(read("Cadre", "k", "défaut"), "défaut");
  // Unlike the writers, this function reports the refusal with an exception.
  EXPECT_THROW(RegCreatekeyRoot("Count", "Refus"), ERegistryException);
  platform::registry_set_read_only(HKEY_CURRENT_USER, false);
  EXPECT_EQ(read("Cadre", "k"), "avant");
  EXPECT_FALSE(key_exists("orveldraw\\Nouvelle"));
}

// The writer half of ValuesWrittenByOneProcessAreReadByTheNext: exists only
// in the child process that test starts.
CHILD_TEST(SettingsStoreChild, WriteForParent) {
  RegWritePrivateProfileString("Aujourd'hui", "écrit par", "l'enfant");
  // The process number lets the parent tell this value from one it could have written itself.
  RegWritePrivateProfileInt("Aujourd'hui", "pid", static_cast<std::int32_t>(getpid()));
}

TEST_F(SettingsStore, ValuesWrittenByOneProcessAreReadByTheNext) {
  // The child shares this suite's settings folder through the environment.
  ASSERT_EQ(test_support::run_child({}, "SettingsStoreChild.WriteForParent", {}, ""), 0);
  EXPECT_EQ(read("Aujourd'hui", "écrit par"), "l'enfant");
  // The default 0 stands for a missing value, which the next check rules out.
  const std::int32_t child_pid = RegGetPrivateProfileInt("Aujourd'hui", "pid", 0);
  EXPECT_NE(child_pid, 0);
  EXPECT_NE(child_pid, static_cast<std::int32_t>(getpid())) << "written by this process, not by the child";
}

// Settings written back as they were read must not grow the store's journal
// (each start reads it whole); a real change, an absent value and a value of
// another type are still written.
TEST_F(SettingsStore, WritingBackTheSameTextLeavesTheJournalAlone) {
  const std::string journal = platform::registry_path() + "-wal";
  // A missing journal gives -1, which keeps it apart from an existing but empty one.
  auto taille = [&] {
    struct stat st{};
    return ::stat(journal.c_str(), &st) == 0 ? std::int64_t(st.st_size) : std::int64_t(-1);
  };
  RegWritePrivateProfileString("Retour", "texte", "Oui");
  RegWritePrivateProfileInt("Retour", "nombre", 12);
  // Measured after the first writes, so only the repeated ones below can change the size.
  const std::int64_t avant = taille();
  RegWritePrivateProfileString("Retour", "texte", "Oui");
  RegWritePrivateProfileInt("Retour", "nombre", 12);
  EXPECT_EQ(taille(), avant);
  RegWritePrivateProfileInt("Retour", "nombre", 13);
  // Also proves that the measurement notices a write, without which the equality above would mean
  // little.
  EXPECT_GT(taille(), avant);
  EXPECT_EQ(RegGetPrivateProfileInt("Retour", "nombre", 0), 13);

  RegWritePrivateProfileString("Retour", "absent", "");
  // The readers return the same for an empty and an absent value, so only the raw value can show
  // that the empty text was written.
  EXPECT_EQ(raw("orveldraw\\Retour", "absent"), "");

  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "orveldraw\\Retour", &h), ERROR_SUCCESS);
  const char expand[] = "Non";
  // The text is the same as the one written next and only the type differs. A comparison of texts
  // alone would skip that write and leave the expandable type in place.
  RegSetValueExA(h, "genre", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expand), sizeof expand);
  RegCloseKey(h);
  RegWritePrivateProfileString("Retour", "genre", "Non");
  DWORD type = 0;
  EXPECT_EQ(raw("orveldraw\\Retour", "genre", &type), "Non");
  EXPECT_EQ(type, DWORD(REG_SZ));
}

// A text longer than the reader's first buffer is read whole.
TEST_F(SettingsStore, LongStoredTextsReadWhole) {
  // 255 and 256 lie on either side of a 256-byte buffer with its terminator, and 1024 is the most
  // the read helper can take.
  for (const std::size_t n : {255u, 256u, 300u, 1024u}) {
    const std::string texte(n, 'x');
    RegWritePrivateProfileString("Longs", "t", texte.c_str());
    EXPECT_EQ(read("Longs", "t", "", 1024), texte) << n;
  }
}

}  // namespace
