// FTP behind WinInet: URLs, paths, listings and patterns without network,
// and the error paths of the calls against a port where nothing listens.

#include <gtest/gtest.h>
#include <netinet/in.h>  // a closed local port
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>   // the downloaded copy
#include <iterator>  // istreambuf_iterator

#include "platform/system/errors.h"
#include "platform/system/wininet.h"
#include "support/temp_folder.h"  // TempFolder

TEST(FtpUrl, SegmentsAreEscapedAndCredentialsNeverAppear) {
  struct Case {
    const char* host;
    int port;
    const char* path;
    const char* url;
  };
  // Ports 21 and 0 are left out of the URL, while 2121 is written. Non-ASCII letters are escaped
  // byte by byte as UTF-8, so é gives %C3%A9. A percent sign already in the path is data and is
  // escaped too: %2F becomes %252F. Only the slashes between segments stay, and an IPv6 host gets
  // brackets so that its colons are not taken for a port.
  const Case cases[] = {
      {"ftp.example.org", 21, "/", "ftp://ftp.example.org/"},
      {"ftp.example.org", 2121, "/dessins/", "ftp://ftp.example.org:2121/dessins/"},
      {"h", 0, "/a b/été.ato", "ftp://h/a%20b/%C3%A9t%C3%A9.ato"},
      {"h", 21, "/x/%2F#?;", "ftp://h/x/%252F%23%3F%3B"},
      {"::1", 21, "/f", "ftp://[::1]/f"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ftp_url(c.host, c.port, c.path), c.url) << c.path;
}

// An absolute second argument replaces the directory, ".." stops at the root, and "." and empty
// segments drop out, so "./c//" on "/a/b" gives "/a/b/c". The test server below resolves its
// arguments with the same function.
TEST(FtpUrl, PathsJoinToTheCurrentDirectory) {
  EXPECT_EQ(platform::ftp_join("/", "dessins"), "/dessins");
  EXPECT_EQ(platform::ftp_join("/a/b", "c/d"), "/a/b/c/d");
  EXPECT_EQ(platform::ftp_join("/a/b", ".."), "/a");
  EXPECT_EQ(platform::ftp_join("/a", "../../.."), "/");
  EXPECT_EQ(platform::ftp_join("/a/b", "/z"), "/z");
  EXPECT_EQ(platform::ftp_join("/a/b", "./c//"), "/a/b/c");
}

TEST(FtpListing, UnixAndDosLinesGiveNamesSizesAndKinds) {
  const std::string text =
      "total 12\r\n"
      "drwxr-xr-x    2 ftp      ftp          4096 Jan 31 10:00 dessins\r\n"
      "-rw-r--r--    1 ftp      ftp         12345 Feb  2  2023 plan de masse.ato\r\n"
      "lrwxrwxrwx    1 ftp      ftp             7 Mar  3 11:11 lien -> cible\r\n"
      "-rw-r--r--    1 ftp      ftp    5000000000 Mar  3 11:11 grand.bin\r\n"
      "01-31-24  10:00AM       <DIR>          Archives\r\n"
      "01-31-24  10:05AM                 2048 logo.ato\r\n"
      "garbage line\r\n"
      "drwxr-xr-x    2 ftp      ftp          4096 Jan 31 10:00 .\r\n";
  const auto e = platform::parse_ftp_listing(text);
  // Nine lines go in and six entries come out: the "total" line, the garbage line and the "."
  // entry are dropped without an error.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].name, "dessins");
  EXPECT_TRUE(e[0].directory);
  // The name is everything after the date columns, so its inner spaces must survive.
  EXPECT_EQ(e[1].name, "plan de masse.ato");
  EXPECT_EQ(e[1].size, 12345u);
  // The link's target, from " -> " on, is not part of the name.
  EXPECT_EQ(e[2].name, "lien");
  // This size is above 4294967295, so it would be cut short in a 32-bit field.
  EXPECT_EQ(e[3].size, 5000000000ull);
  EXPECT_EQ(e[4].name, "Archives");
  EXPECT_TRUE(e[4].directory);
  EXPECT_EQ(e[5].name, "logo.ato");
  EXPECT_EQ(e[5].size, 2048u);
}

TEST(FtpListing, PatternsMatchAsWindowsWildcards) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // Case is ignored, and "*." picks names without a dot, as Windows does. A "?" takes exactly one
  // character: in "pan" it uses up the "a", and the "a" that the pattern wants next is then
  // missing.
  const Case cases[] = {
      {"*.ato", "plan.ato", true},   {"*.ato", "PLAN.ATO", true}, {"*.ato", "plan.ato.bak", false},
      {"*.", "dessins", true},       {"*.", "plan.ato", false},   {"*", "x", true},
      {"p?an*", "plan.ato", true},   {"p?an*", "pan", false},     {"a*b*c", "aXbYbZc", true},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ftp_pattern_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

namespace {
// A local port with nothing listening: bind, read the number, close.
int closed_port() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed sin_port asks the kernel for any free port; getsockname then tells which one it
  // chose.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  // The port is stored in network byte order. The socket never listened and is closed by now, so a
  // connection to this port is refused instead of waiting for an answer.
  return ntohs(a.sin_port);
}
}  // namespace

TEST(FtpCalls, ErrorsAreReportedNotThrown) {
  HINTERNET session = InternetOpenA("Zizire", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  ASSERT_NE(session, nullptr);
  // Clears any older code, so that the one checked below comes from this connection attempt.
  SetLastError(0);
  EXPECT_EQ(InternetConnectA(session, "127.0.0.1", INTERNET_PORT(closed_port()), "u", "secret",
                             INTERNET_SERVICE_FTP, 0, 0),
            nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INTERNET_CANNOT_CONNECT);
  char msg[256];
  // Holds the capacity of msg on the way in.
  DWORD size = sizeof msg;
  ASSERT_TRUE(InternetGetLastResponseInfoA(nullptr, msg, &size));
  EXPECT_EQ(std::string(msg).find("secret"), std::string::npos);  // the password is never told
  // An empty host is reported as a bad parameter, not as a failed connection.
  EXPECT_EQ(InternetConnectA(session, "", 21, "u", "p", INTERNET_SERVICE_FTP, 0, 0), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(InternetConnectA(session, "h", 21, "u", "p", 3 /* HTTP */, 0, 0), nullptr);
  // Handles of the wrong kind or closed ones fail cleanly.
  WIN32_FIND_DATAA fd;
  // The session handle is open but is not a connection, which gives the wrong-type error. The null
  // handle below gives ERROR_INVALID_HANDLE instead, so the two cases must stay apart.
  EXPECT_EQ(FtpFindFirstFileA(session, "*", &fd, 0, 0), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
  DWORD got = 0;
  char buf[4];
  EXPECT_FALSE(InternetReadFile(session, buf, 4, &got));
  EXPECT_FALSE(FtpSetCurrentDirectoryA(nullptr, "x"));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  EXPECT_TRUE(InternetCloseHandle(session));
  // The second close gets a handle value that is no longer valid and must return FALSE, so closed
  // handles have to be recognised.
  EXPECT_FALSE(InternetCloseHandle(session));
}

// ---- against a small FTP server on the loopback ---------------------------------------------

#include <arpa/inet.h>
#include <poll.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

namespace {

// Just enough of an FTP server for the calls above: one client at a time,
// passive mode, files kept in memory. Every wait is bounded.
class TinyFtp {
 public:
  std::map<std::string, std::string> files;  // absolute path -> content
  // Both containers use absolute paths without a trailing slash, the root excepted. That is the
  // form ftp_join gives, so a lookup is a plain key match.
  std::set<std::string> dirs{"/"};
  std::string user = "zizire", password = "motdepasse";
  // Atomic because the server thread counts while the test thread reads. A value of zero proves
  // that no account data was sent.
  std::atomic<int> accounts_seen{0};  // USER and PASS commands received

  TinyFtp() {
    // The listener is open before the thread starts, so port() is valid once the constructor
    // returns, and an early connection waits in the backlog until the first accept.
    listen_ = listener(port_);
    thread_ = std::thread([this] { serve(); });
  }
  ~TinyFtp() {
    // The flag is looked at only between sessions, so join waits for a running session to end. The
    // listening socket is closed after the join because the thread polls it until then.
    stop_ = true;
    thread_.join();
    ::close(listen_);
  }
  int port() const { return port_; }

 private:
  // Opens a loopback listener on a port the kernel picks and writes its number to port. It serves
  // the control connection and also each EPSV data connection.
  static int listener(int& port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(s, 4);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
    return s;
  }
  // Returns -1 on a timeout or an error, so callers must test the result before using it as a
  // descriptor.
  static int accept_within(int s, int ms) {
    pollfd p{s, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return -1;
    return ::accept(s, nullptr, nullptr);
  }
  static void say(int c, const std::string& line) {
    // FTP replies end in CR LF; callers pass the bare text.
    const std::string l = line + "\r\n";
    (void)!::write(c, l.data(), l.size());
  }
  // Reads byte by byte, so nothing after the newline is taken from the socket. A wait of 5 seconds
  // for one byte, a closed connection or a line of 4096 bytes without a newline returns false,
  // which ends the session.
  static bool read_line(int c, std::string& line) {
    line.clear();
    char ch;
    for (int guard = 0; guard < 4096; ++guard) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0 || ::read(c, &ch, 1) != 1) return false;
      if (ch == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
      line += ch;
    }
    return false;
  }
  std::string abs(const std::string& cwd, const std::string& p) const {
    return platform::ftp_join(cwd, p);
  }
  void serve() {
    while (!stop_) {
      // The 100 ms limit lets an idle server notice stop_ soon.
      const int c = accept_within(listen_, 100);
      if (c < 0) continue;
      session(c);
      ::close(c);
    }
  }
  void session(int c) {
    say(c, "220 ready");
    std::string cwd = "/", line, given_user;
    bool logged = false;
    // data_listen is -1 whenever no data listener is open; the closing code here relies on that.
    int data_listen = -1, data_port = 0;
    // Takes the single connection a data listener is meant for and then closes the listener, so
    // each transfer needs its own EPSV. Without one, poll ignores the negative descriptor and the
    // result is -1 after the 5 seconds.
    auto open_data = [&]() {
      const int d = accept_within(data_listen, 5000);
      ::close(data_listen);
      data_listen = -1;
      return d;
    };
    while (read_line(c, line)) {
      const std::string cmd = line.substr(0, line.find(' '));
      // The test for npos is needed: npos + 1 wraps to 0, and a command without an argument would
      // get its own name as the argument. The substr for cmd copes with npos, since it then takes
      // the whole line.
      const std::string arg = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
      if (cmd == "USER") { given_user = arg; ++accounts_seen; say(c, "331 password"); continue; }
      if (cmd == "PASS") {
        ++accounts_seen;
        // Both the name kept from USER and this password must match, so "zizire" with "faux" is
        // answered 530.
        logged = given_user == user && arg == password;
        say(c, logged ? "230 in" : "530 refused");
        continue;
      }
      if (cmd == "QUIT") { say(c, "221 bye"); break; }
      // Before login anything but USER, PASS and QUIT ends here. A request for TLS would be turned
      // down the same way, so the client cannot get an encrypted link.
      if (!logged) { say(c, "530 not logged in"); continue; }
      if (cmd == "PWD") say(c, "257 \"" + cwd + "\"");
      else if (cmd == "CWD") {
        const std::string t = abs(cwd, arg);
        // The directory changes only when the target is known; after a 550 the old one still
        // holds.
        if (dirs.count(t)) { cwd = t; say(c, "250 ok"); } else say(c, "550 no such folder");
      } else if (cmd == "TYPE") say(c, "200 type");
      else if (cmd == "EPSV") {
        data_listen = listener(data_port);
        // The EPSV reply carries just a port between the bars; the client connects to the host it
        // already uses.
        say(c, "229 Entering Extended Passive Mode (|||" + std::to_string(data_port) + "|)");
      } else if (cmd == "PASV") say(c, "502 use EPSV");
      else if (cmd == "SIZE") {
        auto it = files.find(abs(cwd, arg));
        say(c, it == files.end() ? "550 no file" : "213 " + std::to_string(it->second.size()));
      } else if (cmd == "MKD") {
        dirs.insert(abs(cwd, arg));
        say(c, "257 created");
      } else if (cmd == "RETR" || cmd == "LIST" || cmd == "NLST") {
        std::string body;
        if (cmd == "RETR") {
          auto it = files.find(abs(cwd, arg));
          // A missing file is refused before any 150. The listener from the preceding EPSV is
          // closed here because open_data, which normally does it, is skipped.
          if (it == files.end()) { say(c, "550 no file"); if (data_listen >= 0) { ::close(data_listen); data_listen = -1; } continue; }
          body = it->second;
        } else {
          // Lists direct children only. In "/dessins" the prefix is "/dessins/" and the search for
          // a further slash starts at index 9: "/dessins/archives" has none and is listed, while
          // "/dessins/archives/x" has one at 17 and is not. The argument of LIST is ignored, so
          // patterns have to be applied on the client's side.
          for (const auto& d : dirs)
            if (d != cwd && d.rfind(cwd == "/" ? "/" : cwd + "/", 0) == 0 &&
                d.find('/', cwd.size() + 1) == std::string::npos)
              body += "drwxr-xr-x 2 u g 4096 Jan 1 10:00 " + d.substr(d.rfind('/') + 1) + "\r\n";
          for (const auto& [p, content] : files)
            if (p.rfind(cwd == "/" ? "/" : cwd + "/", 0) == 0 && p.find('/', (cwd == "/" ? 0 : cwd.size()) + 1) == std::string::npos)
              body += "-rw-r--r-- 1 u g " + std::to_string(content.size()) + " Jan 1 10:00 " + p.substr(p.rfind('/') + 1) + "\r\n";
        }
        // The reply goes out before the accept. A client may connect earlier or later, as the
        // listener's backlog holds the connection.
        say(c, "150 data");
        const int d = open_data();
        if (d >= 0) {
          (void)!::write(d, body.data(), body.size());
          ::close(d);
        }
        say(c, "226 done");
      } else if (cmd == "STOR") {
        say(c, "150 send");
        const int d = open_data();
        std::string body;
        char buf[4096];
        // The client marks the end of the file by closing the data connection, which makes read
        // return 0. A failed accept or 5 silent seconds also end the loop.
        for (;;) {
          pollfd p{d, POLLIN, 0};
          if (d < 0 || ::poll(&p, 1, 5000) <= 0) break;
          const ssize_t n = ::read(d, buf, sizeof buf);
          if (n <= 0) break;
          body.append(buf, std::size_t(n));
        }
        if (d >= 0) ::close(d);
        // Stored before the 226 goes out, so a client that has waited for that reply finds the
        // file in the map.
        files[abs(cwd, arg)] = body;
        say(c, "226 stored");
      } else say(c, "502 not here");
    }
    // Closes a listener that an EPSV opened but no transfer used.
    if (data_listen >= 0) ::close(data_listen);
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace

TEST(FtpCalls, UploadListDownloadAgainstALocalServer) {
  // Declared before the handles and closed after them: ending the connection below lets the
  // session finish, so the server's destructor need not wait for a read timeout.
  TinyFtp server;
  server.dirs.insert("/dessins");
  server.files["/dessins/plan.ato"] = "contenu du plan";
  server.files["/dessins/note.txt"] = "x";
  HINTERNET session = InternetOpenA("Zizire", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  const INTERNET_PORT port = INTERNET_PORT(server.port());
  // The server offers no TLS: without the user's leave to go on in clear,
  // the connection is refused before the account is sent.
  EXPECT_EQ(InternetConnectA(session, "127.0.0.1", port, "zizire", "motdepasse", INTERNET_SERVICE_FTP,
                             INTERNET_FLAG_PASSIVE, 0),
            nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INTERNET_SECURITY_CHANNEL_ERROR);
  EXPECT_EQ(server.accounts_seen, 0);
  // The flag stands alone, without INTERNET_FLAG_PASSIVE. The server knows no active mode, so the
  // transfers below work only if EPSV is used all the same.
  constexpr DWORD en_clair = INTERNET_FLAG_FTP_CLEAR_ALLOWED;
  EXPECT_EQ(InternetConnectA(session, "127.0.0.1", port, "zizire", "faux", INTERNET_SERVICE_FTP, en_clair, 0),
            nullptr);
  // A wrong password has its own code, distinct from the refused clear connection above.
  EXPECT_EQ(GetLastError(), ERROR_INTERNET_LOGIN_FAILURE);
  HINTERNET conn =
      InternetConnectA(session, "127.0.0.1", port, "zizire", "motdepasse", INTERNET_SERVICE_FTP, en_clair, 0);
  EXPECT_FALSE(platform::ftp_link_encrypted(conn));
  ASSERT_NE(conn, nullptr);
  // A failed change must leave the directory at "/", or the relative "dessins" on the next line
  // would not resolve to "/dessins".
  EXPECT_FALSE(FtpSetCurrentDirectoryA(conn, "absent"));
  ASSERT_TRUE(FtpSetCurrentDirectoryA(conn, "dessins"));
  char cwd[64];
  DWORD n = sizeof cwd;
  ASSERT_TRUE(FtpGetCurrentDirectoryA(conn, cwd, &n));
  EXPECT_STREQ(cwd, "/dessins");

  // Upload in 1024-byte pieces, as the program writes.
  std::string big(2500, 'a');
  // The pattern repeats every 26 bytes and 1024 is no multiple of 26 (39 x 26 + 10), so a lost,
  // doubled or swapped piece changes the content.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = char('a' + i % 26);
  HINTERNET f = FtpOpenFileA(conn, "nouveau.ato", GENERIC_WRITE, FTP_TRANSFER_TYPE_BINARY, 0);
  ASSERT_NE(f, nullptr);
  // 2500 bytes go out as 1024, 1024 and 452.
  for (std::size_t at = 0; at < big.size(); at += 1024) {
    DWORD w = 0;
    ASSERT_TRUE(InternetWriteFile(f, big.data() + at, DWORD(std::min<std::size_t>(1024, big.size() - at)), &w));
  }
  // The upload ends with this close, which is when the server sees the end of the data. Its map
  // must not be read before.
  ASSERT_TRUE(InternetCloseHandle(f));
  EXPECT_EQ(server.files["/dessins/nouveau.ato"], big);

  ASSERT_TRUE(FtpCreateDirectoryA(conn, "archives"));
  EXPECT_TRUE(server.dirs.count("/dessins/archives"));
  EXPECT_FALSE(FtpCreateDirectoryA(conn, "a\r\nDELE plan.ato"));  // no command smuggling

  WIN32_FIND_DATAA fd;
  HINTERNET find = FtpFindFirstFileA(conn, "*.ato", &fd, 0x400, 0);
  ASSERT_NE(find, nullptr);
  // The find call already delivers the first match in fd; InternetFindNextFileA gives the ones
  // after it.
  std::vector<std::string> names = {fd.cFileName};
  while (InternetFindNextFileA(find, &fd)) names.push_back(fd.cFileName);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
  InternetCloseHandle(find);
  // Sorted because the order of a listing is not what is tested. Of the four entries in the
  // folder, note.txt and archives must have been filtered out.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"nouveau.ato", "plan.ato"}));
  find = FtpFindFirstFileA(conn, "*.", &fd, 0x400, 0);
  ASSERT_NE(find, nullptr);
  EXPECT_STREQ(fd.cFileName, "archives");
  EXPECT_TRUE(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  InternetCloseHandle(find);

  f = FtpOpenFileA(conn, "plan.ato", GENERIC_READ, FTP_TRANSFER_TYPE_BINARY, 0);
  ASSERT_NE(f, nullptr);
  std::string got;
  // The buffer is smaller than the 15-byte file, so several reads are needed. A successful read of
  // 0 bytes marks the end, which is why the loop tests both the result and r.
  char buf[4];
  DWORD r = 0;
  while (InternetReadFile(f, buf, sizeof buf, &r) && r) got.append(buf, r);
  EXPECT_EQ(got, "contenu du plan");
  InternetCloseHandle(f);
  EXPECT_EQ(FtpOpenFileA(conn, "absent.ato", GENERIC_READ, FTP_TRANSFER_TYPE_BINARY, 0), nullptr);
  // The server's 550 reaches the caller as an extended error.
  EXPECT_EQ(GetLastError(), ERROR_INTERNET_EXTENDED_ERROR);

  // Whole files to and from local names in the program's Windows spelling
  // (here through the drive of the root folder).
  const test_support::TempFolder local("zizire-ftp");
  std::string copie = "Z:" + (local / "copie.ato");
  for (char& c : copie) c = c == '/' ? '\\' : c;
  ASSERT_TRUE(FtpGetFileA(conn, "plan.ato", copie.c_str(), TRUE, 0, FTP_TRANSFER_TYPE_BINARY, 0));
  std::ifstream in(local / "copie.ato", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "contenu du plan");
  // The TRUE asks for failure when the local file exists, so the same call that worked above is
  // now refused.
  EXPECT_FALSE(FtpGetFileA(conn, "plan.ato", copie.c_str(), TRUE, 0, FTP_TRANSFER_TYPE_BINARY, 0));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
  // Sends the downloaded copy back under another name, so the content is checked after both
  // directions.
  ASSERT_TRUE(FtpPutFileA(conn, copie.c_str(), "retour.ato", FTP_TRANSFER_TYPE_BINARY, 0));
  EXPECT_EQ(server.files["/dessins/retour.ato"], "contenu du plan");
  InternetCloseHandle(conn);
  InternetCloseHandle(session);
}
