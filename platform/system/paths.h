#pragma once
// Where things live, and the two spellings of a path.
//
// The program spells Windows paths ("c:\ProgramData\ZoridRozo\temporaire\x.png",
// "C:\Program Files (x86)\..."). Every file function of this layer accepts
// both those and Linux paths and goes through to_linux_path:
//   c:\ProgramData\ZoridRozo\...  -> the data folder ($ZIZIRE_DATA_DIR, else
//                                    $XDG_DATA_HOME/ZoridRozo, else ~/.local/share/ZoridRozo)
//   C:\Windows\...                -> the emulated Windows folder (<config>/windows)
//   X:\...                        -> the drive's root folder (default <config>/drives/x)
//   Z:\...                        -> the Linux root "/" (the letter is configurable)
//   anything else                 -> backslashes become slashes
// then each component that does not exist as spelled is looked up
// case-insensitively. to_windows_path goes back to the form the program
// shows, with a drive letter and backslashes, so that code splitting paths
// at their last backslash keeps working.

#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // drive table

#include "platform/system/sys_types.h"

// GetDriveTypeA answers.
constexpr UINT DRIVE_UNKNOWN = 0;
constexpr UINT DRIVE_NO_ROOT_DIR = 1;
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
constexpr UINT DRIVE_CDROM = 5;
constexpr UINT DRIVE_RAMDISK = 6;

// Special folders (SHGetSpecialFolderPathA, SHGetFolderPathA).
constexpr int CSIDL_DESKTOP = 0x0000;
constexpr int CSIDL_PERSONAL = 0x0005;
constexpr int CSIDL_MYDOCUMENTS = CSIDL_PERSONAL;
constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
constexpr int CSIDL_APPDATA = 0x001A;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
constexpr int CSIDL_COMMON_APPDATA = 0x0023;
constexpr int CSIDL_WINDOWS = 0x0024;
constexpr int CSIDL_PROGRAM_FILES = 0x0026;
constexpr int CSIDL_MYPICTURES = 0x0027;
constexpr int CSIDL_PROFILE = 0x0028;
constexpr int CSIDL_FLAG_CREATE = 0x8000;
constexpr LONG S_OK = 0;
constexpr LONG E_FAIL = LONG(0x80004005);
constexpr LONG E_INVALIDARG = LONG(0x80070057);

// Writes the folder (MAX_PATH buffer, Windows spelling, no trailing
// backslash). create: make the folder when it is missing.
BOOL SHGetSpecialFolderPathA(HWND owner, LPSTR path, int csidl, BOOL create);
// Same with a COM-style result; csidl may carry CSIDL_FLAG_CREATE.
LONG SHGetFolderPathA(HWND owner, int csidl, HANDLE token, DWORD flags, LPSTR path);

// Path of the executable in Windows spelling ("Z:\...\zizire"); hModule
// must be null (the program itself). Truncates like Windows: a short buffer
// gets size - 1 bytes and the result is size with ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
// "C:\Windows" (no trailing backslash). Length copied, or size needed.
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);
UINT GetSystemDirectoryA(LPSTR buffer, UINT size);  // "C:\Windows\System32"
// The temporary folder with its trailing backslash. Length copied, or size needed.
DWORD GetTempPathA(DWORD size, LPSTR buffer);
// Host name in capitals, at most 15 characters. size: in, buffer bytes; out,
// length without terminator (or the size needed, ERROR_BUFFER_OVERFLOW).
BOOL GetComputerNameA(LPSTR buffer, LPDWORD size);
// Login name. size out: length with terminator (or the size needed,
// ERROR_INSUFFICIENT_BUFFER).
BOOL GetUserNameA(LPSTR buffer, LPDWORD size);
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
BOOL SetCurrentDirectoryA(LPCSTR path);

// The names the program writes without the A.
inline constexpr auto& SHGetSpecialFolderPath = SHGetSpecialFolderPathA;
inline constexpr auto& GetModuleFileName = GetModuleFileNameA;
inline constexpr auto& GetWindowsDirectory = GetWindowsDirectoryA;
inline constexpr auto& GetTempPath = GetTempPathA;
inline constexpr auto& GetComputerName = GetComputerNameA;
inline constexpr auto& GetUserName = GetUserNameA;

namespace platform {

constexpr unsigned MAX_COMPUTERNAME_LENGTH = 15;

// Folders (Linux spelling, no trailing slash). The config and data folders
// are created when first asked for.
std::string config_dir();    // $ZIZIRE_CONFIG_DIR, $XDG_CONFIG_HOME/orveldraw, ~/.config/orveldraw
std::string data_dir();      // $ZIZIRE_DATA_DIR, $XDG_DATA_HOME/ZoridRozo, ~/.local/share/ZoridRozo
std::string windows_dir();   // <config>/windows
std::string home_dir();      // $HOME, else the password database
std::string executable_path();  // from /proc/self/exe
std::string executable_dir();   // the executable's folder
std::string program_bin_dir();  // <executable folder>/bin: the outside tools beside the program
std::string user_name();
std::string computer_name();    // as GetComputerNameA gives it

// True when the path starts with a drive letter and a colon.
bool is_windows_path(std::string_view path);
std::string to_linux_path(std::string_view path);
std::string to_windows_path(std::string_view linux_path);

// The drive table behind GetLogicalDrives, GetDriveTypeA and the path
// translation. By default: C: fixed (<config>/drives/c) and Z: fixed ("/").
// A letter not in the table still translates, to <config>/drives/<letter>,
// but is not reported as a drive.
struct DriveInfo {
  char letter = 'C';      // upper case
  UINT type = DRIVE_FIXED;
  std::string root;       // Linux folder; empty = <config>/drives/<letter>
};
void set_drive(char letter, UINT type, std::string linux_root = {});
void remove_drive(char letter);
void reset_drives();
std::vector<DriveInfo> drives();       // sorted by letter, roots resolved
char linux_root_drive();               // the letter showing "/" (default 'Z')
// The Linux folder a drive letter stands for (the table's, or the default).
std::string drive_root(char letter);

}  // namespace platform
