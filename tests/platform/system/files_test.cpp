/*
 * Checks the Win32 file calls against real files in the fixture's temporary folders: searches,
 * attributes, path names, copies and moves, open handles, and time conversion. Tests usually
 * prepare files through their Linux paths, then reach them through Windows spellings, often in
 * another case, so path translation is exercised along the way. Failures are judged by the last
 * error, which has to be read before another call can replace it. The calendar test also changes
 * the process-wide time zone and puts it back when done.
 */
#include <stdlib.h>  // setenv
#include <fcntl.h>     // AT_FDCWD
#include <sys/stat.h>  // utimensat
#include <time.h>      // tzset

#include <cstring>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "sys_test_env.h"

namespace {

using Files = SystemTest;

// Holds copies of the search fields, because the find structure is overwritten by each further
// result.
struct Found {
  std::string name;
  DWORD attributes;
  DWORD size;
};

// Lists the matches in the order the search gives them. The error is the one that stopped the
// search: that of FindFirstFileA if nothing was found, otherwise that of the last FindNextFileA.
// It is read before FindClose, which could replace it.
std::vector<Found> find_all(const std::string& pattern, DWORD* error = nullptr) {
  std::vector<Found> out;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) {
    if (error) *error = GetLastError();
    return out;
  }
  // The first result is already in the structure when FindFirstFileA returns, so it is stored
  // before the next one is asked for.
  do out.push_back({fd.cFileName, fd.dwFileAttributes, fd.nFileSizeLow});
  while (FindNextFileA(h, &fd));
  if (error) *error = GetLastError();
  EXPECT_TRUE(FindClose(h));
  return out;
}

std::vector<std::string> names(const std::vector<Found>& f) {
  std::vector<std::string> out;
  for (const auto& e : f) out.push_back(e.name);
  return out;
}

TEST_F(Files, SearchesWithWildcardsAndWindowsAttributes) {
  const std::string dir = data + "/dessins";
  write_file(dir + "/b.png", "12345");
  write_file(dir + "/A.txt", "");
  write_file(dir + "/.cache", "x");
  write_file(dir + "/sans_extension", "x");
  std::filesystem::create_directories(dir + "/Sous");
  // Leaving the owner read permission alone is what makes the file read-only in the Windows
  // attributes checked below.
  std::filesystem::permissions(dir + "/A.txt", std::filesystem::perms::owner_read);

  DWORD error = 0;
  // The folder is written DESSINS while the disk has dessins, and "*.*" must also match names
  // without a dot, such as sans_extension and Sous.
  auto all = find_all("c:\\ProgramData\\ZoridRozo\\DESSINS\\*.*", &error);
  EXPECT_EQ(error, DWORD(ERROR_NO_MORE_FILES));
  // The order ignores case: A.txt precedes b.png, and sans_extension precedes Sous because "a"
  // sorts before "o". The indices used below depend on it.
  EXPECT_EQ(names(all), (std::vector<std::string>{".", "..", ".cache", "A.txt", "b.png", "sans_extension", "Sous"}));
  ASSERT_EQ(all.size(), 7u);
  EXPECT_EQ(all[0].attributes, FILE_ATTRIBUTE_DIRECTORY);
  // A leading dot marks a file as hidden.
  EXPECT_EQ(all[2].attributes, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(all[3].attributes, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(all[4].size, 5u);
  EXPECT_EQ(all[6].attributes, FILE_ATTRIBUTE_DIRECTORY);

  EXPECT_EQ(names(find_all(dir + "/*.PNG")), (std::vector<std::string>{"b.png"}));
  // The question mark stands for one character before the dot, so A.txt and b.png match while
  // .cache and sans_extension do not.
  EXPECT_EQ(names(find_all(dir + "/?.*")), (std::vector<std::string>{"A.txt", "b.png"}));
  // A final ".*" also accepts a name with no extension.
  EXPECT_EQ(names(find_all(dir + "/sans_extension.*")), (std::vector<std::string>{"sans_extension"}));
  EXPECT_EQ(names(find_all(dir + "/sous")), (std::vector<std::string>{"Sous"}));
  // An existing folder without a match and a folder that does not exist must give different
  // errors.
  EXPECT_TRUE(find_all(dir + "/*.gif", &error).empty());
  EXPECT_EQ(error, DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(find_all(dir + "/absent/*.*", &error).empty());
  EXPECT_EQ(error, DWORD(ERROR_PATH_NOT_FOUND));
  // A drive's root has no "." and "..".
  platform::set_drive('F', DRIVE_REMOVABLE, dir);
  // With the drive placed on the same folder, the listing opens with .cache, the entry that came
  // third in the search above.
  EXPECT_EQ(names(find_all("F:\\*")).front(), ".cache");
  EXPECT_FALSE(FindNextFileA(INVALID_HANDLE_VALUE, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST_F(Files, AttributesAndNames) {
  const std::string f = data + "/plan.ato";
  write_file(f, "x");
  const char* w = "c:\\ProgramData\\ZoridRozo\\PLAN.ATO";
  EXPECT_EQ(GetFileAttributesA(w), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(GetFileAttributesA("c:\\ProgramData\\ZoridRozo"), FILE_ATTRIBUTE_DIRECTORY);
  // A missing file in an existing folder is "file not found"; a missing folder on the way, as in
  // the next call, is "path not found".
  EXPECT_EQ(GetFileAttributesA("c:\\ProgramData\\ZoridRozo\\absent.ato"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesA("c:\\ProgramData\\ZoridRozo\\absent\\x.ato"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));

  ASSERT_TRUE(SetFileAttributesA(w, FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(GetFileAttributesA(w), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(DeleteFileA(w));  // read-only files are kept, as on Windows
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  // FILE_ATTRIBUTE_NORMAL takes the read-only mark off again.
  ASSERT_TRUE(SetFileAttributesA(w, FILE_ATTRIBUTE_NORMAL));

  // No short names: the long one is the answer, in place too.
  char buf[MAX_PATH];
  std::strcpy(buf, w);
  // Source and destination are the same buffer, so the answer must survive being written over its
  // own input. On success the length leaves out the terminator; with a buffer of 4 the result is
  // the size needed, terminator included.
  EXPECT_EQ(GetShortPathNameA(buf, buf, sizeof buf), std::strlen(w));
  EXPECT_STREQ(buf, w);
  EXPECT_EQ(GetShortPathNameA(w, buf, 4), std::strlen(w) + 1);
  EXPECT_EQ(GetLongPathNameA("c:\\absent.ato", buf, sizeof buf), 0u);
  LPSTR part = nullptr;
  // Dots are resolved on the text alone: "a\.." cancels out and "." disappears, though none of
  // these folders exists. The last argument receives a pointer to the final component inside the
  // buffer.
  ASSERT_GT(GetFullPathNameA("c:\\a\\..\\b\\.\\c.txt", sizeof buf, buf, &part), 0u);
  EXPECT_STREQ(buf, "c:\\b\\c.txt");
  EXPECT_STREQ(part, "c.txt");
}

TEST_F(Files, CopyMoveDeleteAndFolders) {
  // Each step runs in order; the last error is read right after it.
  auto step = [](const char* what, BOOL ok, DWORD expected) {
    // An expected value of 0 means success, and the last error is then left unread. The call under
    // test is an argument, so it has finished before this body asks for its error.
    if (expected == 0) {
      EXPECT_TRUE(ok) << what;
    } else {
      EXPECT_FALSE(ok) << what;
      EXPECT_EQ(GetLastError(), expected) << what;
    }
  };
  write_file(data + "/a.txt", "contenu");
  const char* a = "c:\\ProgramData\\ZoridRozo\\a.txt";
  step("mkdir", CreateDirectoryA("c:\\ProgramData\\ZoridRozo\\Sauvegarde", nullptr), 0);
  // The name differs from the existing folder in case alone, which has to count as the same
  // folder.
  step("mkdir again", CreateDirectoryA("c:\\ProgramData\\ZoridRozo\\sauvegarde", nullptr), ERROR_ALREADY_EXISTS);
  step("mkdir no parent", CreateDirectoryA("c:\\ProgramData\\ZoridRozo\\x\\y", nullptr), ERROR_PATH_NOT_FOUND);
  step("copy", CopyFileA(a, "c:\\ProgramData\\ZoridRozo\\sauvegarde\\b.txt", TRUE), 0);
  step("copy over", CopyFileA(a, "c:\\ProgramData\\ZoridRozo\\Sauvegarde\\B.TXT", TRUE), ERROR_FILE_EXISTS);
  // Source and target are one file in two spellings; TRUE forbids overwriting, so the copy is
  // refused.
  step("copy onto itself", CopyFileA(a, "c:\\ProgramData\\ZoridRozo\\A.TXT", TRUE), ERROR_FILE_EXISTS);
  step("copy missing", CopyFileA("c:\\ProgramData\\ZoridRozo\\z.txt", "c:\\ProgramData\\ZoridRozo\\y.txt", FALSE),
       ERROR_FILE_NOT_FOUND);
  step("move onto existing", MoveFileA(a, "c:\\ProgramData\\ZoridRozo\\Sauvegarde\\b.txt"), ERROR_ALREADY_EXISTS);
  step("move", MoveFileA(a, "c:\\ProgramData\\ZoridRozo\\c.txt"), 0);
  step("move missing", MoveFileA(a, "c:\\ProgramData\\ZoridRozo\\d.txt"), ERROR_FILE_NOT_FOUND);
  // Here the existing target is the source itself, so a change of case must pass where a move onto
  // another file is refused. The Linux names checked at the end prove that the name on disk
  // changed.
  step("rename case", MoveFileA("c:\\ProgramData\\ZoridRozo\\c.txt", "c:\\ProgramData\\ZoridRozo\\C.TXT"), 0);
  step("rmdir not empty", RemoveDirectoryA("c:\\ProgramData\\ZoridRozo\\Sauvegarde"), ERROR_DIR_NOT_EMPTY);
  step("rmdir of a file", RemoveDirectoryA("c:\\ProgramData\\ZoridRozo\\C.TXT"), ERROR_DIRECTORY);
  step("delete folder as file", DeleteFileA("c:\\ProgramData\\ZoridRozo\\Sauvegarde"), ERROR_ACCESS_DENIED);
  step("delete", DeleteFileA("c:\\ProgramData\\ZoridRozo\\Sauvegarde\\b.txt"), 0);
  step("delete again", DeleteFileA("c:\\ProgramData\\ZoridRozo\\Sauvegarde\\b.txt"), ERROR_FILE_NOT_FOUND);
  step("delete null", DeleteFileA(nullptr), ERROR_INVALID_PARAMETER);
  step("rmdir", RemoveDirectoryA("c:\\ProgramData\\ZoridRozo\\Sauvegarde"), 0);
  EXPECT_EQ(read_file(data + "/C.TXT"), "contenu");
  EXPECT_FALSE(std::filesystem::exists(data + "/c.txt"));
}

TEST_F(Files, OpenFilesAndOldOpenFile) {
  const char* path = "c:\\ProgramData\\ZoridRozo\\f.bin";
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  ASSERT_TRUE(WriteFile(h, "0123456789", 10, &n, nullptr));
  EXPECT_EQ(n, 10u);
  DWORD high = 1;
  EXPECT_EQ(GetFileSize(h, &high), 10u);
  EXPECT_EQ(high, 0u);
  // Four bytes before the end of a 10-byte file is position 6, so the read below asks for 8 bytes
  // and gets the 4 that remain.
  EXPECT_EQ(SetFilePointer(h, -4, nullptr, FILE_END), 6u);
  char buf[8] = {};
  ASSERT_TRUE(ReadFile(h, buf, sizeof buf, &n, nullptr));
  EXPECT_EQ(std::string(buf, n), "6789");
  // The read left the position at 10; going back 20 would give -10, which is refused.
  EXPECT_EQ(SetFilePointer(h, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NEGATIVE_SEEK));
  EXPECT_TRUE(CloseHandle(h));
  // A handle that has been closed is no longer known: closing it again and asking for its size
  // both fail.
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_EQ(GetFileSize(h, nullptr), INVALID_FILE_SIZE);
  EXPECT_EQ(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));

  OFSTRUCT of;
  HFILE r = OpenFile(path, &of, OF_READ);
  ASSERT_NE(r, HFILE_ERROR);
  // The old-style file number has the same value as the handle, and goes through an integer of
  // pointer width before the cast.
  EXPECT_EQ(GetFileSize(reinterpret_cast<HANDLE>(std::uintptr_t(r)), nullptr), 10u);
  EXPECT_EQ(_lclose(r), 0);
  // OF_EXIST and OF_DELETE report success with a positive number, but leave no open file for the
  // caller to close.
  EXPECT_GT(OpenFile(path, &of, OF_EXIST), 0);
  EXPECT_STREQ(of.szPathName, path);
  EXPECT_GT(OpenFile(path, &of, OF_DELETE), 0);
  EXPECT_EQ(OpenFile(path, &of, OF_EXIST), HFILE_ERROR);
  EXPECT_EQ(of.nErrCode, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(OpenFile(path, &of, OF_DELETE), HFILE_ERROR);  // the program ignores this
}

TEST_F(Files, FileTimesAndCalendar) {
  // 1 January 1970 is 116444736000000000 intervals after 1601.
  FILETIME ft = platform::filetime_from_unix(0, 0);
  // The 64-bit count is stored as two 32-bit halves, joined here with the high half shifted up.
  EXPECT_EQ((ULONGLONG(ft.dwHighDateTime) << 32) | ft.dwLowDateTime, 116444736000000000ULL);
  SYSTEMTIME st;
  ASSERT_TRUE(FileTimeToSystemTime(&ft, &st));
  EXPECT_EQ(st.wYear, 1970);
  EXPECT_EQ(st.wDayOfWeek, 4);  // a Thursday
  // The third field is the day of the week. It is given as 0 and ignored on input; the way back
  // computes 4, a Thursday.
  SYSTEMTIME leap{2024, 2, 0, 29, 23, 59, 58, 999};
  ASSERT_TRUE(SystemTimeToFileTime(&leap, &ft));
  ASSERT_TRUE(FileTimeToSystemTime(&ft, &st));
  EXPECT_EQ(st.wMonth, 2);
  EXPECT_EQ(st.wDay, 29);
  EXPECT_EQ(st.wDayOfWeek, 4);
  EXPECT_EQ(st.wMilliseconds, 999);
  // 2023 has no 29 February, so the conversion must fail instead of rolling over to 1 March.
  SYSTEMTIME not_leap{2023, 2, 0, 29, 0, 0, 0, 0};
  EXPECT_FALSE(SystemTimeToFileTime(&not_leap, &ft));

  // Local time follows the zone's rule at that instant.
  const char* old_tz = std::getenv("TZ");
  // The value is copied because changing the environment may invalidate the pointer getenv
  // returned.
  const std::string saved = old_tz ? old_tz : "";
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
  // Noon UTC must read 13:00 in January and 14:00 in July under this zone rule. Converting back
  // must give the very same instant.
  for (auto [month, hours] : {std::pair{1, 1}, std::pair{7, 2}}) {
    SYSTEMTIME utc{2023, WORD(month), 0, 15, 12, 0, 0, 0};
    FILETIME u, l, back;
    ASSERT_TRUE(SystemTimeToFileTime(&utc, &u));
    ASSERT_TRUE(FileTimeToLocalFileTime(&u, &l));
    ASSERT_TRUE(FileTimeToSystemTime(&l, &st));
    EXPECT_EQ(st.wHour, 12 + hours) << month;
    ASSERT_TRUE(LocalFileTimeToFileTime(&l, &back));
    EXPECT_EQ(CompareFileTime(&back, &u), 0);
  }
  if (old_tz) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
  ::tzset();

  // A file's write time, as the searches give it.
  write_file(data + "/t.txt", "x");
  // The first entry is the access time and the second the write time, which is the one read back
  // below.
  const timespec june[2] = {{1590969600, 0}, {1590969600, 0}};  // 2020-06-01 00:00 UTC
  ASSERT_EQ(::utimensat(AT_FDCWD, (data + "/t.txt").c_str(), june, 0), 0);
  WIN32_FILE_ATTRIBUTE_DATA ad;
  ASSERT_TRUE(GetFileAttributesExA("c:\\ProgramData\\ZoridRozo\\t.txt", GetFileExInfoStandard, &ad));
  ASSERT_TRUE(FileTimeToSystemTime(&ad.ftLastWriteTime, &st));
  EXPECT_EQ(st.wYear, 2020);
  EXPECT_EQ(st.wMonth, 6);
  EXPECT_EQ(st.wDay, 1);
}

}  // namespace
