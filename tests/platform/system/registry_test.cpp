/*
 * Checks the Windows registry calls and the store behind them by status code, by values read back
 * and by the state of registry.db on disk. Small helpers cover key creation and string reads and
 * writes, while the fixture supplies the `root` and `config` folders. The persistence tests hinge
 * on platform::registry_reset(), which drops the store and its open handles so that the next call
 * opens the file again. Tests of crashes and concurrent use fork children, which report through a
 * pipe or their exit status because a failed assertion in a child does not reach the parent.
 */
#include <poll.h>      // poll
#include <sys/stat.h>  // stat, chmod, umask
#include <signal.h>    // kill
#include <sys/wait.h>  // waitpid
#include <unistd.h>    // fork

#include <algorithm>
#include <cstring>
#include <vector>

#include "sys_test_env.h"

namespace {

using Registry = SystemTest;

// The size passed includes the terminating zero, so "again" is sent as 6 bytes. The status is
// returned unchecked because several tests expect a refusal.
LONG set_sz(HKEY k, const char* name, const std::string& v) {
  return RegSetValueExA(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()), DWORD(v.size() + 1));
}

// A failed read becomes the text "<error>", so pass `status` when the reason matters. The type is
// fetched but not compared, which lets the same helper read a REG_EXPAND_SZ value.
std::string get_sz(HKEY k, const char* name, LONG* status = nullptr) {
  char buf[4096] = {};
  DWORD size = sizeof buf, type = 0;
  LONG r = RegQueryValueExA(k, name, nullptr, &type, reinterpret_cast<LPBYTE>(buf), &size);
  if (status) *status = r;
  return r == ERROR_SUCCESS ? std::string(buf) : std::string("<error>");
}

// EXPECT is used since the ASSERT macros need a function returning void. After a failure the test
// therefore goes on, possibly with a null handle. The caller closes the key.
HKEY create(HKEY parent, const char* path, DWORD* disposition = nullptr) {
  HKEY k = nullptr;
  EXPECT_EQ(RegCreateKeyExA(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, disposition), ERROR_SUCCESS)
      << path;
  return k;
}

TEST_F(Registry, KeysAreCreatedOnceAndFoundInAnyCase) {
  DWORD disp = 0;
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Préférence", &disp);
  EXPECT_EQ(disp, REG_CREATED_NEW_KEY);
  RegCloseKey(k);
  // Case folding has to cover É as well as ASCII letters, and the trailing backslash must not
  // count as another, empty level.
  k = create(HKEY_CURRENT_USER, "ORVELDRAW\\PRÉFÉRENCE\\", &disp);
  EXPECT_EQ(disp, REG_OPENED_EXISTING_KEY);
  RegCloseKey(k);

  HKEY o = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw", 0, KEY_READ, &o), ERROR_SUCCESS);
  char name[64];
  // `n` goes in as the buffer capacity and comes back as the name length in bytes, without the
  // zero.
  DWORD n = sizeof name;
  ASSERT_EQ(RegEnumKeyExA(o, 0, name, &n, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Préférence");  // the case of the first creation
  EXPECT_EQ(n, std::strlen("Préférence"));
  RegCloseKey(o);

  // The roots are separate trees; a missing key is not found.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "orveldraw", 0, KEY_READ, &o), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "krita.document\\shell\\open\\command", 0, KEY_READ, &o),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "\\lead", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &o, nullptr),
            ERROR_BAD_PATHNAME);
}

// The store holds the exchange account's password: whatever the umask,
// the database and its journal are the user's alone, and a store left
// readable by everyone by an older version is narrowed when opened.
TEST_F(Registry, TheStoreIsReadableByItsOwnerOnly) {
  // Under a mask of 0022 a file created in the ordinary way would be 0644, so the 0600 found below
  // has to come from the store itself. The mask belongs to the whole process and is put back at
  // the end.
  const mode_t umask_avant = ::umask(0022);
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Echange");
  EXPECT_EQ(set_sz(k, "mot de passe", "secret"), ERROR_SUCCESS);
  RegCloseKey(k);
  // A file that cannot be examined gives -1, which matches no expected mode, so a missing database
  // fails the test too.
  auto mode = [](const std::string& f) {
    struct stat st {};
    return ::stat(f.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
  };
  const std::string db = config + "/registry.db";
  EXPECT_EQ(mode(db), 0600);
  // The write-ahead log may be absent at this point, hence the check for its existence first.
  if (std::filesystem::exists(db + "-wal")) EXPECT_EQ(mode(db + "-wal"), 0600);
  // Permissions are narrowed on opening, so the store must be dropped before the mode is widened;
  // otherwise the next create could go on using the file already open.
  platform::registry_reset();
  ASSERT_EQ(::chmod(db.c_str(), 0644), 0);
  k = create(HKEY_CURRENT_USER, "orveldraw\\Echange");
  EXPECT_EQ(get_sz(k, "mot de passe"), "secret");
  RegCloseKey(k);
  EXPECT_EQ(mode(db), 0600);
  ::umask(umask_avant);
}

TEST_F(Registry, QuerySizeProtocol) {
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Zizire N°15");
  // The length without the zero, as callers using strlen pass it: stored whole.
  ASSERT_EQ(RegSetValueExA(k, "Nom", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3), ERROR_SUCCESS);
  // A null data pointer asks for the type and size alone. Three bytes were stored without a zero,
  // yet 4 are announced: the zero is counted so that a buffer of the announced size gets a
  // terminated string.
  DWORD type = 0, size = 0;
  ASSERT_EQ(RegQueryValueExA(k, "nom", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 4u);
  // One byte short of the 4 needed: the call fails but still reports the required size, so a
  // caller can allocate and retry.
  char small[3];
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExA(k, "Nom", nullptr, &type, reinterpret_cast<LPBYTE>(small), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 4u);
  char exact[4];
  size = sizeof exact;
  ASSERT_EQ(RegQueryValueExA(k, "Nom", nullptr, nullptr, reinterpret_cast<LPBYTE>(exact), &size), ERROR_SUCCESS);
  EXPECT_STREQ(exact, "abc");
  EXPECT_EQ(RegQueryValueExA(k, "Nom", nullptr, nullptr, reinterpret_cast<LPBYTE>(exact), nullptr),
            ERROR_INVALID_PARAMETER);

  // Other types come back byte for byte; REG_EXPAND_SZ unexpanded.
  const DWORD dw = 0xCAFE;
  ASSERT_EQ(RegSetValueExA(k, "N", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dw), 4), ERROR_SUCCESS);
  // The zeros inside the data would cut it short if it were handled as a string.
  const BYTE bin[] = {0, 1, 0, 255};
  ASSERT_EQ(RegSetValueExA(k, "B", 0, REG_BINARY, bin, 4), ERROR_SUCCESS);
  const char ex[] = "%HOME%\\x";
  ASSERT_EQ(RegSetValueExA(k, "E", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(ex), sizeof ex), ERROR_SUCCESS);
  // 8 is the byte count in UTF-8: é takes two bytes, so the word takes 7 and its zero one more.
  ASSERT_EQ(RegSetValueExA(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>("défaut"), 8), ERROR_SUCCESS);

  DWORD got = 0;
  size = sizeof got;
  ASSERT_EQ(RegQueryValueExA(k, "n", nullptr, &type, reinterpret_cast<LPBYTE>(&got), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(got, dw);
  BYTE out[8];
  // The capacity of 8 must be replaced by the 4 bytes actually stored.
  size = sizeof out;
  ASSERT_EQ(RegQueryValueExA(k, "B", nullptr, &type, out, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(std::memcmp(out, bin, 4), 0);
  EXPECT_EQ(get_sz(k, "E"), ex);
  EXPECT_EQ(get_sz(k, ""), "défaut");  // the default value: null or empty name

  LONG status = 0;
  get_sz(k, "absent", &status);
  EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
  RegCloseKey(k);
}

TEST_F(Registry, EnumerationFollowsCreationOrder) {
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Count");
  for (const char* sub : {"Ligne", "arc", "Zoom", "bézier"}) RegCloseKey(create(k, sub));
  for (const char* v : {"z", "A", "m"}) set_sz(k, v, v);
  // Value names ignore case, so this replaces the data of "A" instead of adding a fourth value.
  set_sz(k, "a", "again");  // a rewrite keeps its place and first spelling

  std::vector<std::string> keys, values;
  char name[32];
  for (DWORD i = 0;; ++i) {
    // The capacity is set again on each pass because the call overwrites it with the length found.
    // Left at 3 after "arc", it would make the next name, "Zoom", fail with ERROR_MORE_DATA.
    DWORD n = sizeof name;
    LONG r = RegEnumKeyExA(k, i, name, &n, nullptr, nullptr, nullptr, nullptr);
    if (r == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(r, ERROR_SUCCESS);
    keys.push_back(name);
  }
  for (DWORD i = 0;; ++i) {
    DWORD n = sizeof name, type = 0;
    BYTE buf[16];
    DWORD size = sizeof buf;
    LONG r = RegEnumValueA(k, i, name, &n, nullptr, &type, buf, &size);
    if (r == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(r, ERROR_SUCCESS);
    values.push_back(std::string(name) + "=" + reinterpret_cast<char*>(buf));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Ligne", "arc", "Zoom", "bézier"}));
  EXPECT_EQ(values, (std::vector<std::string>{"z=z", "A=again", "m=m"}));

  DWORD n = 3;  // too small for "Ligne"
  EXPECT_EQ(RegEnumKeyExA(k, 0, name, &n, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

  DWORD subkeys = 0, max_sub = 0, nvalues = 0, max_name = 0, max_data = 0;
  ASSERT_EQ(RegQueryInfoKeyA(k, nullptr, nullptr, nullptr, &subkeys, &max_sub, nullptr, &nvalues, &max_name,
                             &max_data, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subkeys, 4u);
  // Name lengths are in bytes and leave out the zero: "bézier" counts 7 and so exceeds "Ligne"
  // with 5. The data length further down does include the zero.
  EXPECT_EQ(max_sub, std::strlen("bézier"));
  EXPECT_EQ(nvalues, 3u);
  EXPECT_EQ(max_name, 1u);
  EXPECT_EQ(max_data, 6u);  // "again" and its zero
  RegCloseKey(k);
}

TEST_F(Registry, DeletionRightsAndHandles) {
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Cadre\\Sous");
  set_sz(k, "v", "1");
  RegCloseKey(k);
  HKEY cadre = create(HKEY_CURRENT_USER, "orveldraw\\Cadre");
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "orveldraw\\Cadre"), ERROR_ACCESS_DENIED);  // has a subkey
  // This second handle stays open while its key is deleted through the parent. Writing through it
  // must then give ERROR_KEY_DELETED, but the handle itself remains valid until it is closed.
  HKEY sous = create(cadre, "Sous");
  EXPECT_EQ(RegDeleteValueA(sous, "V"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(sous, "V"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyA(cadre, "SOUS"), ERROR_SUCCESS);
  EXPECT_EQ(set_sz(sous, "w", "x"), ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteKeyA(cadre, "Sous"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(sous), ERROR_SUCCESS);
  // No key is opened between the two closes, so the handle value cannot have been given out again
  // and must be recognised as closed.
  EXPECT_EQ(RegCloseKey(sous), ERROR_INVALID_HANDLE);
  EXPECT_EQ(set_sz(sous, "w", "x"), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);  // the roots stay usable

  // A handle opened for reading cannot write; a read-only root refuses
  // writes and write access, not reads.
  HKEY ro = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Cadre", 0, KEY_READ, &ro), ERROR_SUCCESS);
  EXPECT_EQ(set_sz(ro, "w", "x"), ERROR_ACCESS_DENIED);
  RegCloseKey(ro);
  RegCloseKey(cadre);
  // The key has to exist before the root becomes read-only, since creation is refused from then
  // on.
  HKEY cls = create(HKEY_CLASSES_ROOT, ".ato");
  set_sz(cls, "", "Zizire.Drawing");
  RegCloseKey(cls);
  platform::registry_set_read_only(HKEY_CLASSES_ROOT, true);
  HKEY h = nullptr;
  EXPECT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "Zizire.Drawing", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h,
                            nullptr),
            ERROR_ACCESS_DENIED);
  // The key exists, so the refusal comes from the write access requested and not from a failed
  // lookup.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, ".ato", 0, KEY_ALL_ACCESS, &h), ERROR_ACCESS_DENIED);
  char buf[64];
  LONG size = sizeof buf;
  // RegQueryValueA reads the default value of the subkey, the one written above under an empty
  // name.
  EXPECT_EQ(RegQueryValueA(HKEY_CLASSES_ROOT, ".ato", buf, &size), ERROR_SUCCESS);
  EXPECT_STREQ(buf, "Zizire.Drawing");
}

TEST_F(Registry, ValuesAreDataNeverSql) {
  // The key name, the value name and the data each carry a quote that would end a literal if they
  // were pasted into a statement.
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\x'); DROP TABLE keys; --");
  const std::string evil = "'); DELETE FROM vals; SELECT ('";
  ASSERT_EQ(set_sz(k, "nom\"';--", evil), ERROR_SUCCESS);
  // This value acts as a witness: it would disappear if the DELETE text in the first one were
  // executed.
  ASSERT_EQ(set_sz(k, "second", "still here"), ERROR_SUCCESS);
  EXPECT_EQ(get_sz(k, "nom\"';--"), evil);
  EXPECT_EQ(get_sz(k, "second"), "still here");
  RegCloseKey(k);
  HKEY again = nullptr;
  // Opening with the case changed also sends the hostile name through the case-insensitive lookup.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\x'); drop table KEYS; --", 0, KEY_READ, &again),
            ERROR_SUCCESS);
  RegCloseKey(again);
}

TEST_F(Registry, StoredInTheConfigFolderAndSurvivesReopening) {
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Position");
  set_sz(k, "Left", "120");
  RegCloseKey(k);
  EXPECT_EQ(platform::registry_path(), config + "/registry.db");
  // Without the reset, the value could be read back from the store already open and would prove
  // nothing about the file.
  platform::registry_reset();
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Position", 0, KEY_READ, &k), ERROR_SUCCESS);
  EXPECT_EQ(get_sz(k, "left"), "120");
  RegCloseKey(k);
}

TEST_F(Registry, DamagedFileIsSetAsideAndTheStoreStartsAgain) {
  std::filesystem::create_directories(config);
  // 8192 identical bytes have the size of a plausible database but no valid header.
  write_file(config + "/registry.db", std::string(8192, 'x'));
  platform::registry_reset();
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Style");
  EXPECT_EQ(set_sz(k, "a", "b"), ERROR_SUCCESS);
  RegCloseKey(k);
  EXPECT_TRUE(std::filesystem::exists(config + "/registry.db.damaged"));
}

TEST_F(Registry, UnusableFolderGivesAnErrorNotACrash) {
  // A regular file stands where a parent folder is needed, so creating the folder fails even for
  // root, whom permission bits would not stop.
  write_file(root + "/plain-file", "x");
  ::setenv("ZIZIRE_CONFIG_DIR", (root + "/plain-file/config").c_str(), 1);
  platform::registry_reset();
  HKEY k = nullptr;
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "orveldraw", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
            ERROR_REGISTRY_IO_FAILED);
  // The handle given out must stay null on failure, so a caller cannot mistake it for an open key.
  EXPECT_EQ(k, nullptr);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw", 0, KEY_READ, &k), ERROR_REGISTRY_IO_FAILED);
}

// Writes `value` again and again until killed, each time a blob whose
// every byte is the loop count; says on `written` after each whole write.
[[noreturn]] void writer_loop(const char* value, int written) {
  // The failures below leave through _exit with a code of their own (2, 3 or 4), which the parent
  // prints. _exit also keeps the child from running the exit handlers inherited from the test
  // program.
  HKEY k = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "orveldraw\\Persistence", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k,
                      nullptr) != ERROR_SUCCESS)
    ::_exit(2);
  std::vector<BYTE> blob(64 * 1024);
  for (unsigned i = 1;; ++i) {
    // The byte wraps from 255 to 0, which is harmless: the reader checks that the blob is uniform,
    // not which number it holds.
    std::fill(blob.begin(), blob.end(), BYTE(i));
    if (RegSetValueExA(k, value, 0, REG_BINARY, blob.data(), DWORD(blob.size())) != ERROR_SUCCESS) ::_exit(3);
    // The report follows the completed call, so the bytes in the pipe count whole writes.
    if (::write(written, "1", 1) != 1) ::_exit(4);
  }
}

TEST_F(Registry, WriterKilledMidWriteLeavesAWholeValue) {
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Persistence");
  // A complete value exists before the first kill, so there is something whole to find even if no
  // later write had landed.
  std::vector<BYTE> first(64 * 1024, 0);
  ASSERT_EQ(RegSetValueExA(k, "blob", 0, REG_BINARY, first.data(), DWORD(first.size())), ERROR_SUCCESS);
  RegCloseKey(k);
  for (int round = 0; round < 5; ++round) {
    int written[2];
    ASSERT_EQ(::pipe(written), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // writer_loop does not return, so the child cannot fall through into the parent's half of the
    // loop.
    if (pid == 0) writer_loop("blob", written[1]);
    ::close(written[1]);
    // The writer is killed a different number of writes into its work each
    // round, while it is writing the next one: the rounds are counted in
    // writes it reported, not in time, so a slow machine changes nothing.
    const int writes = 1 + round * 3;
    // The rounds wait for 1, 4, 7, 10 and 13 reported writes.
    int seen = 0;
    while (seen < writes) {
      pollfd p{written[0], POLLIN, 0};
      // The 30-second limit turns a stuck writer into a failed test instead of an endless wait.
      if (::poll(&p, 1, 30000) != 1) break;
      char said[16];
      // The read is capped at what is still missing so that `seen` cannot pass `writes`: with 4
      // wanted and 1 seen, at most 3 bytes are taken and later reports stay in the pipe.
      const ssize_t n = ::read(written[0], said, std::min<std::size_t>(sizeof said, std::size_t(writes - seen)));
      // Zero means end of file. It can be reached because the parent closed its own copy of the
      // write end, so a writer that dies early ends the loop.
      if (n <= 0) break;
      seen += int(n);
    }
    EXPECT_EQ(seen, writes) << "the writer stopped reporting its writes";
    ::kill(pid, SIGKILL);
    ::close(written[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);

    // The parent must reopen the file as the killed process left it, not answer from its earlier
    // connection.
    platform::registry_reset();
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Persistence", 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
    // The buffer is larger than the 64 KiB value, so a value that is too long shows up in the size
    // check.
    std::vector<BYTE> got(70 * 1024);
    DWORD size = DWORD(got.size());
    ASSERT_EQ(RegQueryValueExA(k, "blob", nullptr, nullptr, got.data(), &size), ERROR_SUCCESS);
    ASSERT_EQ(size, 64u * 1024);
    got.resize(size);
    // Each write fills the blob with one byte value, so a mix of two writes would leave some bytes
    // different from the first. Which write survived does not matter.
    EXPECT_EQ(std::count(got.begin(), got.end(), got[0]), std::ptrdiff_t(size)) << "a torn value";
    EXPECT_EQ(set_sz(k, "after", "ok"), ERROR_SUCCESS);  // the store is still writable
    RegCloseKey(k);
  }
}

TEST_F(Registry, TwoProcessesWriteAtOnce) {
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Occurance");  // opened here before the fork
  constexpr int kValues = 150;
  pid_t pids[2];
  for (int p = 0; p < 2; ++p) {
    pids[p] = ::fork();
    ASSERT_GE(pids[p], 0);
    if (pids[p] == 0) {
      // Failures are counted here and reduced to 0 or 1 on exit, because an exit status keeps 8
      // bits and a count of 256 would look like success.
      int failures = 0;
      for (int i = 0; i < kValues; ++i) {
        HKEY c = nullptr;
        // Both create the same chain of keys and write beside each other.
        failures += RegCreateKeyExA(HKEY_CURRENT_USER, "orveldraw\\Occurance\\Commun\\Profond", 0, nullptr, 0,
                                    KEY_ALL_ACCESS, nullptr, &c, nullptr) != ERROR_SUCCESS;
        // The process number keeps the names apart, from p0_0 to p1_149, so a lost write shows as
        // a total below 300.
        const std::string name = "p" + std::to_string(p) + "_" + std::to_string(i);
        failures += set_sz(c, name.c_str(), std::to_string(i)) != ERROR_SUCCESS;
        // Both children overwrite this same value through the handle they inherited, which tests
        // contention on one entry as well as use of a key opened before the fork.
        failures += set_sz(k, "dernier", name) != ERROR_SUCCESS;
        RegCloseKey(c);
      }
      ::_exit(failures ? 1 : 0);
    }
  }
  for (pid_t pid : pids) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  HKEY c = nullptr;
  ASSERT_EQ(RegOpenKeyExA(k, "Commun\\Profond", 0, KEY_READ, &c), ERROR_SUCCESS);
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyA(c, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(values, 2u * kValues);
  EXPECT_EQ(get_sz(c, "p1_149"), "149");
  // The order of the two processes is unknown, but the final write of either one has i = 149, so
  // no other value can be left.
  const std::string last = get_sz(k, "dernier");
  EXPECT_TRUE(last == "p0_149" || last == "p1_149") << last;
  RegCloseKey(c);
  RegCloseKey(k);
}

// Reads of a batch share one snapshot; a write inside it must neither fail
// on that snapshot nor be lost, and what another process wrote must be seen
// once the batch ends (and by the write's own later reads).
TEST_F(Registry, ReadBatchSharesASnapshotAndWritesStillLand) {
  HKEY k = create(HKEY_CURRENT_USER, "orveldraw\\Lot");
  ASSERT_EQ(set_sz(k, "v", "avant"), ERROR_SUCCESS);
  // The child writes through the inherited handle and the parent waits for it, so the outside
  // write is complete when this returns. A failed ASSERT leaves the lambda, not the test.
  auto ecrit_ailleurs = [&](const char* name, const char* value) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(set_sz(k, name, value) == ERROR_SUCCESS ? 0 : 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  };
  {
    platform::RegistryReadBatch lot;
    EXPECT_EQ(get_sz(k, "v"), "avant");  // the snapshot starts here
    ecrit_ailleurs("v", "ailleurs");
    {
      platform::RegistryReadBatch dedans;  // nested: same snapshot
      EXPECT_EQ(get_sz(k, "v"), "avant");
    }
    // The end of the nested batch must not release the outer one's snapshot, so the outside write
    // remains hidden.
    EXPECT_EQ(get_sz(k, "v"), "avant");
    // A write on an outdated snapshot would fail as busy: it lands, and the
    // reads after it see the store as it now is.
    EXPECT_EQ(set_sz(k, "w", "ici"), ERROR_SUCCESS);
    EXPECT_EQ(get_sz(k, "w"), "ici");
    // This process's own write has moved the batch to the current state, which brings the earlier
    // outside write into view.
    EXPECT_EQ(get_sz(k, "v"), "ailleurs");
    // Another outside write makes the view outdated once more, this time ahead of a key creation
    // instead of a value write.
    ecrit_ailleurs("v", "encore");
    HKEY neuve = create(HKEY_CURRENT_USER, "orveldraw\\Lot\\Neuve");
    EXPECT_EQ(set_sz(neuve, "x", "1"), ERROR_SUCCESS);
    RegCloseKey(neuve);
  }
  EXPECT_EQ(get_sz(k, "v"), "encore");
  platform::registry_reset();
  EXPECT_EQ(get_sz(k, "w"), "<error>");  // the handle went with the reset
  HKEY r = nullptr;
  // Read from the reopened file, this shows that the key created inside the batch was really
  // stored.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Lot\\Neuve", 0, KEY_READ, &r), ERROR_SUCCESS);
  EXPECT_EQ(get_sz(r, "x"), "1");
  RegCloseKey(r);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Lot", 0, KEY_READ, &r), ERROR_SUCCESS);
  EXPECT_EQ(get_sz(r, "w"), "ici");
  RegCloseKey(r);
}

// Inside a batch the path lookups are kept; this process's own deletions and
// creations must still be seen at once, by new opens and by old handles.
TEST_F(Registry, KeysLookedUpInABatchFollowThisProcessesDeletionsAndCreations) {
  HKEY parent = create(HKEY_CURRENT_USER, "orveldraw\\Suivi");
  HKEY k = create(parent, "Cle");
  ASSERT_EQ(set_sz(k, "v", "1"), ERROR_SUCCESS);
  // The batch lasts until the end of the test, so the deletion, the new creation and the checks
  // below all run inside it.
  platform::RegistryReadBatch lot;
  HKEY ouverte = nullptr;
  // Opening by the full path makes the batch keep this lookup, which the deletion must then
  // invalidate although it names the key relative to `parent`.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Suivi\\Cle", 0, KEY_READ, &ouverte), ERROR_SUCCESS);
  EXPECT_EQ(get_sz(ouverte, "v"), "1");
  RegCloseKey(ouverte);
  ASSERT_EQ(RegDeleteKeyA(parent, "Cle"), ERROR_SUCCESS);
  LONG status = ERROR_SUCCESS;
  EXPECT_EQ(get_sz(k, "v", &status), "<error>");
  EXPECT_EQ(status, ERROR_KEY_DELETED);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Suivi\\Cle", 0, KEY_READ, &ouverte), ERROR_FILE_NOT_FOUND);
  DWORD disposition = 0;
  HKEY neuve = create(HKEY_CURRENT_USER, "orveldraw\\Suivi\\Cle", &disposition);
  EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
  // The new key has the same path but must not inherit the old value. ERROR_FILE_NOT_FOUND says
  // that the key is there without the value, unlike the ERROR_KEY_DELETED seen through `k`.
  EXPECT_EQ(get_sz(neuve, "v", &status), "<error>");
  EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
  RegCloseKey(neuve);
  RegCloseKey(k);
  RegCloseKey(parent);
}

}  // namespace
