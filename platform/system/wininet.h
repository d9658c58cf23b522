#pragma once
// FTP behind the WinInet calls the program makes, over libcurl.
//
// Connection details (host, account, password) are the caller's, read from
// the settings; nothing here knows an account. Passwords go to libcurl as
// options, never inside a URL, and are never logged. Paths are escaped
// segment by segment when URLs are built.
//
// Every call blocks until the server answered (libcurl's own connection
// time-out of 30 s applies). Failures set the last error (GetLastError):
// ERROR_INTERNET_CANNOT_CONNECT, ERROR_INTERNET_LOGIN_FAILURE,
// ERROR_INTERNET_EXTENDED_ERROR (the server refused; text through
// InternetGetLastResponseInfoA), ERROR_INTERNET_SECURITY_CHANNEL_ERROR (no
// TLS, the account not sent), ERROR_INVALID_HANDLE, ERROR_NO_MORE_FILES.
//
// libcurl is loaded when first needed; without it every connection fails
// with ERROR_INTERNET_CANNOT_CONNECT.

#include <string>  // listing entries
#include <vector>  // listings

#include "platform/system/files.h"  // WIN32_FIND_DATAA

using HINTERNET = void*;
using INTERNET_PORT = WORD;

constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;
constexpr INTERNET_PORT INTERNET_DEFAULT_FTP_PORT = 21;
constexpr INTERNET_PORT INTERNET_INVALID_PORT_NUMBER = 0;  // the service's default port
constexpr DWORD INTERNET_SERVICE_FTP = 1;
constexpr DWORD INTERNET_FLAG_PASSIVE = 0x08000000;
constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;
// This platform's own: InternetConnectA may log in over a link in clear
// when the server offers no TLS. Without it a server that does not take
// AUTH TLS is refused before the account is sent
// (ERROR_INTERNET_SECURITY_CHANNEL_ERROR). Pass it only once the user has
// agreed to a link in clear.
constexpr DWORD INTERNET_FLAG_FTP_CLEAR_ALLOWED = 0x00000100;
constexpr DWORD FTP_TRANSFER_TYPE_ASCII = 0x1;
constexpr DWORD FTP_TRANSFER_TYPE_BINARY = 0x2;

constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
constexpr DWORD ERROR_INTERNET_EXTENDED_ERROR = 12003;
constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_INTERNET_INCORRECT_HANDLE_TYPE = 12018;
constexpr DWORD ERROR_INTERNET_LOGIN_FAILURE = 12015;
constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_INTERNET_SECURITY_CHANNEL_ERROR = 12157;  // the server offers no TLS
constexpr DWORD ERROR_FTP_TRANSFER_IN_PROGRESS = 12110;

HINTERNET InternetOpenA(LPCSTR agent, DWORD access_type, LPCSTR proxy, LPCSTR proxy_bypass, DWORD flags);
// Logs in (a first exchange with the server) and answers the connection, or
// nullptr. port 0: 21.
HINTERNET InternetConnectA(HINTERNET session, LPCSTR server, INTERNET_PORT port, LPCSTR user, LPCSTR password,
                           DWORD service, DWORD flags, DWORD_PTR context);
BOOL InternetCloseHandle(HINTERNET h);  // a file opened for writing is sent now; FALSE when that fails
BOOL FtpSetCurrentDirectoryA(HINTERNET connection, LPCSTR directory);
BOOL FtpGetCurrentDirectoryA(HINTERNET connection, LPSTR directory, LPDWORD size);
BOOL FtpCreateDirectoryA(HINTERNET connection, LPCSTR directory);
BOOL FtpDeleteFileA(HINTERNET connection, LPCSTR file);
// GENERIC_READ downloads the file at once; GENERIC_WRITE collects what
// InternetWriteFile gives and uploads it when the handle is closed.
HINTERNET FtpOpenFileA(HINTERNET connection, LPCSTR file, DWORD access, DWORD flags, DWORD_PTR context);
BOOL InternetWriteFile(HINTERNET file, const void* buffer, DWORD size, LPDWORD written);
BOOL InternetReadFile(HINTERNET file, void* buffer, DWORD size, LPDWORD read);  // *read == 0 at the end
// Lists the current directory; pattern: "*" wildcards ("*.ato"; "*." for
// names without an extension). nullptr with ERROR_NO_MORE_FILES when nothing matches.
HINTERNET FtpFindFirstFileA(HINTERNET connection, LPCSTR pattern, WIN32_FIND_DATAA* found, DWORD flags,
                            DWORD_PTR context);
BOOL InternetFindNextFileA(HINTERNET find, void* found);  // a WIN32_FIND_DATAA
BOOL FtpGetFileA(HINTERNET connection, LPCSTR remote, LPCSTR local, BOOL fail_if_exists, DWORD attributes,
                 DWORD flags, DWORD_PTR context);
BOOL FtpPutFileA(HINTERNET connection, LPCSTR local, LPCSTR remote, DWORD flags, DWORD_PTR context);
// The last server or library message of the calling thread (UTF-8).
BOOL InternetGetLastResponseInfoA(LPDWORD error, LPSTR buffer, LPDWORD size);

namespace platform {
// ftp://host[:port]/seg/ments with every segment percent-escaped (RFC 3986
// unreserved characters kept); a path ending in '/' keeps it. IPv6 hosts in
// brackets. No credentials ever appear in it.
std::string ftp_url(const std::string& host, int port, const std::string& path);
// A path joined to the current directory ("/a/b" + "c" = "/a/b/c", ".." goes
// up, an absolute path replaces).
std::string ftp_join(const std::string& current, const std::string& path);
// One entry of a directory listing (Unix "ls -l" or DOS style lines).
struct FtpEntry {
  std::string name;
  bool directory = false;
  std::uint64_t size = 0;
};
std::vector<FtpEntry> parse_ftp_listing(const std::string& text);
// Windows wildcard matching, case-insensitive ('*', '?'; "*." = no extension).
bool ftp_pattern_match(const std::string& pattern, const std::string& name);
// Whether the connection's last exchange went through TLS. Every exchange
// asks the server for TLS before the login; only a connection made with
// INTERNET_FLAG_FTP_CLEAR_ALLOWED goes on in clear when it offers none.
// False also for a handle that is not a connection.
bool ftp_link_encrypted(HINTERNET connection);
}  // namespace platform
