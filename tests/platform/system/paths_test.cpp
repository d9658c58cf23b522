/*
 * Checks the translation between Windows and Linux paths and the system calls built on it: drive
 * types, free space, special folders, and user and computer names. Expected paths are put together
 * from the fixture's data, config, home and root folders, so results stay inside the test's tree
 * except for drive Z, which stands for the Linux root. Drives added during a test change the table
 * that the translation and the drive calls share.
 */
#include <unistd.h>  // getcwd

#include <cstring>

#include "platform/system/files.h"
#include "sys_test_env.h"

namespace {

using Paths = SystemTest;

TEST_F(Paths, WindowsSpellingsReachTheirFolders) {
  // Dots are resolved before the drive is mapped: "C:\a\b\..\.\c" becomes a/c under the folder of
  // drive C. Slashes of both kinds are accepted, a final separator is kept, and a path already in
  // Linux form keeps its root.
  struct Case {
    const char* windows;
    std::string linux;
  } cases[] = {
      {"c:\\ProgramData\\ZoridRozo\\temporaire\\Image_KQWZTRAB.png", data + "/temporaire/Image_KQWZTRAB.png"},
      {"C:\\PROGRAMDATA\\zoridrozo", data},
      {"c:\\Windows\\hh.exe", config + "/windows/hh.exe"},
      {"c:\\_\\horloge.pov", config + "/drives/c/_/horloge.pov"},
      {"C:\\a\\b\\..\\.\\c", config + "/drives/c/a/c"},
      {"c:\\dir\\", config + "/drives/c/dir/"},
      {"D:\\photos/lac.bmp", config + "/drives/d/photos/lac.bmp"},
      {"Z:\\tmp\\x", "/tmp/x"},
      {"/usr/share\\doc", "/usr/share/doc"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::to_linux_path(c.windows), c.linux) << c.windows;

  // Existing components are found whatever their case.
  write_file(data + "/Typographie/Fonte.TXT", "x");
  // Components found on disk take their real case, and the trailing backslash is kept even after a
  // file name.
  EXPECT_EQ(platform::to_linux_path("c:\\programdata\\zoridrozo\\TYPOGRAPHIE\\fonte.txt\\"),
            data + "/Typographie/Fonte.TXT/");
  // The folder exists and takes its real case; the new file does not, so its name stays as given.
  EXPECT_EQ(platform::to_linux_path("c:\\ProgramData\\ZoridRozo\\typographie\\nouveau.txt"),
            data + "/Typographie/nouveau.txt");
}

TEST_F(Paths, LinuxPathsShowInWindowsSpelling) {
  // The data folder has its own Windows name, which must win over the general "Z:" spelling.
  EXPECT_EQ(platform::to_windows_path(data + "/temporaire/x.png"), "c:\\ProgramData\\ZoridRozo\\temporaire\\x.png");
  EXPECT_EQ(platform::to_windows_path(config + "/windows"), "C:\\Windows");
  EXPECT_EQ(platform::to_windows_path(config + "/drives/c/_/a.avi"), "C:\\_\\a.avi");
  EXPECT_EQ(platform::to_windows_path("/tmp/a b/"), "Z:\\tmp\\a b\\");
  EXPECT_EQ(platform::to_windows_path("/"), "Z:\\");
  EXPECT_EQ(platform::to_linux_path(platform::to_windows_path(home + "/dessin.ato")), home + "/dessin.ato");

  // The executable: a path that code splitting at the last backslash understands.
  char exe[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(std::strlen(exe), n);
  EXPECT_NE(std::strrchr(exe, '\\'), nullptr);
  EXPECT_EQ(platform::to_linux_path(exe), platform::executable_path());
  char tiny[4];
  // The path does not fit: the result is the buffer size, 4, and the cut text still ends with a
  // terminator.
  EXPECT_EQ(GetModuleFileNameA(nullptr, tiny, sizeof tiny), 4u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(tiny[3], '\0');
}

TEST_F(Paths, DriveTable) {
  EXPECT_EQ(GetDriveTypeA("C:\\"), DRIVE_FIXED);
  EXPECT_EQ(GetDriveTypeA("c:"), DRIVE_FIXED);
  // A drive type is given for a root only; a folder on an existing drive counts as no root.
  EXPECT_EQ(GetDriveTypeA("C:\\Windows"), DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(GetDriveTypeA("E:\\"), DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(GetDriveTypeA(nullptr), DRIVE_FIXED);  // the current folder's, on the root drive
  platform::set_drive('E', DRIVE_REMOVABLE, root + "/usb");
  EXPECT_EQ(GetDriveTypeA("e:\\"), DRIVE_REMOVABLE);
  // Each letter sets the bit of its place in the alphabet, from A at 0: C is bit 2, E bit 4 and Z
  // bit 25.
  EXPECT_EQ(GetLogicalDrives(), (1u << 2) | (1u << 4) | (1u << 25));
  // No medium in the reader: its size cannot be read.
  ULARGE_INTEGER total{};
  EXPECT_FALSE(GetDiskFreeSpaceExA("E:\\", nullptr, &total, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_READY));
  // Creating a folder under the mount point makes it exist, and the same query now succeeds.
  std::filesystem::create_directories(root + "/usb/DCIM");
  EXPECT_TRUE(GetDiskFreeSpaceExA("E:\\", nullptr, &total, nullptr));
  EXPECT_GT(total.QuadPart, 0u);
  EXPECT_EQ(platform::to_linux_path("e:\\dcim"), root + "/usb/DCIM");
  EXPECT_EQ(platform::to_windows_path(root + "/usb/DCIM"), "E:\\DCIM");
  platform::remove_drive('E');
  EXPECT_EQ(GetDriveTypeA("E:\\"), DRIVE_NO_ROOT_DIR);
}

TEST_F(Paths, FoldersOfTheSystem) {
  char buf[MAX_PATH];
  const std::string user = platform::user_name();
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, buf, CSIDL_APPDATA, FALSE));
  EXPECT_EQ(std::string(buf), "C:\\Users\\" + user + "\\AppData\\Roaming");
  EXPECT_TRUE(std::filesystem::is_directory(platform::to_linux_path(buf)));
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
  EXPECT_EQ(platform::to_linux_path(buf).rfind(config, 0), 0u);  // inside the test's folders
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, buf, CSIDL_COMMON_APPDATA, FALSE));
  EXPECT_STREQ(buf, "C:\\ProgramData");
  // TRUE asks for the folder to be created if it is missing, which the directory check below
  // confirms.
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, buf, CSIDL_PERSONAL, TRUE));
  EXPECT_EQ(platform::to_linux_path(buf), home + "/Documents");
  EXPECT_TRUE(std::filesystem::is_directory(home + "/Documents"));
  // The pictures folder follows the user's desktop settings, so this file has to be written before
  // the call.
  write_file(home + "/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, buf, CSIDL_MYPICTURES, FALSE));
  EXPECT_EQ(platform::to_linux_path(buf), home + "/Images");
  EXPECT_FALSE(SHGetSpecialFolderPathA(nullptr, buf, 0x7F, FALSE));

  // "C:\Windows" has 10 characters; the failing call below returns 11 because it counts the
  // terminator.
  EXPECT_EQ(GetWindowsDirectoryA(buf, sizeof buf), 10u);
  EXPECT_STREQ(buf, "C:\\Windows");
  EXPECT_EQ(GetWindowsDirectoryA(buf, 5), 11u);  // too small: the size needed
  EXPECT_TRUE(std::filesystem::is_directory(config + "/windows"));
  const DWORD t = GetTempPathA(sizeof buf, buf);
  ASSERT_GT(t, 0u);
  EXPECT_EQ(buf[t - 1], '\\');

  DWORD size = sizeof buf;
  ASSERT_TRUE(GetComputerNameA(buf, &size));
  EXPECT_EQ(size, std::strlen(buf));
  EXPECT_LE(size, 15u);
  DWORD tiny = 1;
  EXPECT_FALSE(GetComputerNameA(buf, &tiny));
  // On failure the size counts the terminator; on success it does not. GetUserNameA below counts
  // it on success too.
  EXPECT_EQ(tiny, size + 1);
  size = sizeof buf;
  ASSERT_TRUE(GetUserNameA(buf, &size));
  EXPECT_EQ(std::string(buf), user);
  EXPECT_EQ(size, user.size() + 1);
}

}  // namespace
