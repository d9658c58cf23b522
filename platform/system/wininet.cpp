// WinInet FTP over libcurl.
//
// Index
//   1. URLs, paths, listings, patterns (no network)
//   2. libcurl, loaded at first use
//   3. handles and transfers
//   4. the WinInet calls

#include "platform/system/wininet.h"

#include <curl/curl.h>
#include <dlfcn.h>  // libcurl is loaded at run time: this library links no network code

#include <algorithm>  // tolower
#include <atomic>     // the link's state, read by other threads
#include <cstring>    // memcpy
#include <fstream>    // FtpGetFileA / FtpPutFileA
#include <map>        // handle table
#include <memory>     // handle objects
#include <mutex>      // handle table lock
#include <sstream>    // listing lines

#include "platform/system/errors.h"
#include "platform/system/names_p.h"  // percent_escape
#include "platform/system/paths.h"  // to_linux_path: local names in either spelling

// ---- 1. URLs, paths, listings, patterns ---------------------------------------------------

namespace platform {


std::string ftp_url(const std::string& host, int port, const std::string& path) {
  std::string url = "ftp://";
  url += host.find(':') != std::string::npos && host.front() != '[' ? "[" + host + "]" : host;
  if (port > 0 && port != 21) url += ":" + std::to_string(port);
  url += "/";
  std::string seg;
  std::string rest = path;
  while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  std::size_t start = 0;
  // The bound is inclusive: after a trailing slash start equals the size, the last segment is
  // empty, and the loop ends with the slash already written.
  while (start <= rest.size()) {
    const auto end = rest.find('/', start);
    seg = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) {
      if (!seg.empty()) url += sys::percent_escape(seg);
      break;
    }
    if (!seg.empty()) url += sys::percent_escape(seg) + "/";
    start = end + 1;
  }
  return url;
}

std::string ftp_join(const std::string& current, const std::string& path) {
  std::vector<std::string> parts;
  // Adds the segments of one path to parts. Used for the current directory and then for the new
  // path, it lets ".." in the second remove segments of the first: "/a/b" with "../c" gives
  // "/a/c". At the root ".." has nothing to remove and is ignored.
  auto push = [&](const std::string& p) {
    std::size_t start = 0;
    while (start <= p.size()) {
      const auto end = p.find('/', start);
      const std::string s = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (s == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!s.empty() && s != ".") {
        parts.push_back(s);
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  };
  if (path.empty() || path.front() != '/') push(current);
  push(path);
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  // The result starts with a slash and ends with one only when it is the root itself, which
  // dir_path counts on.
  return out.empty() ? "/" : out;
}

// The first character of a line selects the format: a Unix type letter or the digit of a DOS date.
// Lines that fit neither, or lack a field, are skipped without failing the whole listing.
std::vector<FtpEntry> parse_ftp_listing(const std::string& text) {
  std::vector<FtpEntry> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.rfind("total ", 0) == 0) continue;
    std::istringstream f(line);
    FtpEntry e;
    if (line[0] == 'd' || line[0] == '-' || line[0] == 'l') {
      // Unix: perms links owner group size month day time-or-year name...
      std::string perms, links, owner, group, size, month, day, when;
      // Eight fields are read by blanks and the rest of the line is the name, so "my file.txt"
      // keeps its inner space.
      if (!(f >> perms >> links >> owner >> group >> size >> month >> day >> when)) continue;
      std::string name;
      std::getline(f, name);
      // Just the one separating space goes, so a name that itself begins with a space survives.
      // The DOS branch strips them all, because its columns are padded.
      if (!name.empty() && name.front() == ' ') name.erase(0, 1);
      if (line[0] == 'l') {
        const auto arrow = name.find(" -> ");
        // A link is listed under its own name, without its target, and counts as a file because
        // the listing does not tell what it points to.
        if (arrow != std::string::npos) name = name.substr(0, arrow);
      }
      if (size.empty() || !std::all_of(size.begin(), size.end(), ::isdigit)) continue;
      e.name = name;
      e.directory = line[0] == 'd';
      e.size = std::stoull(size);
    } else if (std::isdigit(static_cast<unsigned char>(line[0]))) {
      // DOS: 01-31-24  10:00AM  <DIR>  name   |   01-31-24  10:00AM  1234  name
      std::string date, time, what;
      if (!(f >> date >> time >> what)) continue;
      std::string name;
      std::getline(f, name);
      while (!name.empty() && name.front() == ' ') name.erase(0, 1);
      e.name = name;
      if (what == "<DIR>") {
        e.directory = true;
      } else {
        if (!std::all_of(what.begin(), what.end(), ::isdigit)) continue;
        e.size = std::stoull(what);
      }
    } else {
      continue;
    }
    if (e.name.empty() || e.name == "." || e.name == "..") continue;
    out.push_back(e);
  }
  return out;
}

bool ftp_pattern_match(const std::string& pattern, const std::string& name) {
  // Tested before the general match, where the final dot would be taken literally and would
  // require a name ending in a dot.
  if (pattern == "*." ) return name.find('.') == std::string::npos;
  // "*.*" also accepts names without a dot, such as "README", as Windows does.
  if (pattern.empty() || pattern == "*" || pattern == "*.*") return true;
  auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
  // Iterative wildcard match with one back-track point.
  std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
  // On a mismatch the last '*' swallows one more character and matching resumes behind it. For
  // "*.ato" on "a.b.ato" the first dot matches, 'b' fails against 'a', and the star grows until it
  // covers "a.b"; the rest then matches. One remembered star is enough, since an earlier one never
  // needs to grow again.
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace platform

// ---- 2. libcurl -------------------------------------------------------------------------------

namespace {

// The libcurl functions found at run time. The pointers may be null unless ok is true, so ok must
// be tested before calling through them.
struct Curl {
  bool ok = false;
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  struct curl_slist* (*slist_append)(struct curl_slist*, const char*) = nullptr;
  void (*slist_free_all)(struct curl_slist*) = nullptr;
};

const Curl& curl() {
  // A static local is initialised once, even when several threads arrive together. A failure is
  // kept as well: a libcurl installed later is not noticed until the program restarts. The library
  // is never unloaded, because the stored pointers lead into it.
  static Curl c = [] {
    Curl k;
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) lib = dlopen("libcurl-gnutls.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return k;
    auto sym = [&](auto& f, const char* name) { f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, name)); };
    CURLcode (*global_init)(long) = nullptr;
    sym(global_init, "curl_global_init");
    sym(k.easy_init, "curl_easy_init");
    sym(k.easy_setopt, "curl_easy_setopt");
    sym(k.easy_perform, "curl_easy_perform");
    sym(k.easy_cleanup, "curl_easy_cleanup");
    sym(k.easy_strerror, "curl_easy_strerror");
    sym(k.easy_getinfo, "curl_easy_getinfo");
    sym(k.slist_append, "curl_slist_append");
    sym(k.slist_free_all, "curl_slist_free_all");
    k.ok = global_init && k.easy_init && k.easy_setopt && k.easy_perform && k.easy_cleanup && k.easy_strerror &&
           k.easy_getinfo && k.slist_append && k.slist_free_all;
    // The global initialisation runs only when all the functions were found, and before the first
    // easy handle is made.
    if (k.ok) k.ok = global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return k;
  }();
  return c;
}

// Kept per thread, so a caller must fetch the text on the thread where the call failed. A
// successful transfer clears it; calls refused for a bad parameter leave the earlier text in
// place.
thread_local std::string t_response;

// ---- 3. handles and transfers ---------------------------------------------------------------

struct Object {
  // Besides correct deletion through the base, the virtual destructor makes the type polymorphic,
  // which the dynamic cast in get requires.
  virtual ~Object() = default;
};
// InternetConnectA checks that a session exists but stores no link to it, so closing the session
// leaves its connections usable.
struct Session : Object {
  std::string agent;
};
// Holds what is needed to log in again, not an open socket: each transfer builds a new libcurl
// handle and closes it. The current directory therefore lives here, in cwd, and is joined to names
// before each exchange.
struct Connection : Object {
  std::string host;
  int port = 21;
  std::string user;
  std::string password;
  bool passive = true;
  std::string cwd = "/";
  // Whether an exchange may go on in clear when the server offers no TLS:
  // only when the caller passed INTERNET_FLAG_FTP_CLEAR_ALLOWED (the user
  // agreed); otherwise nothing, the account least of all, is sent.
  bool clear_allowed = false;
  // Whether the last exchange with the server went through TLS.
  std::atomic<bool> chiffree{false};
};
// The whole content sits in data: downloaded at opening and consumed from pos when reading, or
// collected until closing when writing. The shared conn keeps the connection's details alive even
// if its handle is closed first.
struct RemoteFile : Object {
  std::shared_ptr<Connection> conn;
  std::string path;
  bool writing = false;
  std::string data;
  std::size_t pos = 0;
};
struct Find : Object {
  std::vector<platform::FtpEntry> entries;
  std::size_t next = 0;
};

// Guards the table and the counter, not the objects behind the handles. It is held for short
// lookups and never during a transfer, so a slow server does not block calls on other handles.
std::mutex g_mx;
std::map<std::uintptr_t, std::shared_ptr<Object>> g_handles;
std::uintptr_t g_next = 0x1E000000u;

HINTERNET add_handle(std::shared_ptr<Object> o) {
  std::lock_guard<std::mutex> lock(g_mx);
  // Handles are numbers from a rising counter, not addresses: the first is 0x1E000008, the next
  // 0x1E000010. A closed handle's number is not given out again, so late use is reported as
  // invalid instead of reaching another object.
  g_next += 8;
  g_handles.emplace(g_next, std::move(o));
  return reinterpret_cast<HINTERNET>(g_next);
}

// Finds a handle's object and checks its type, setting a different error for an unknown handle and
// for one of the wrong kind. The returned pointer shares ownership, so the object outlives a close
// made meanwhile by another thread.
template <class T>
std::shared_ptr<T> get(HINTERNET h) {
  std::lock_guard<std::mutex> lock(g_mx);
  auto it = g_handles.find(reinterpret_cast<std::uintptr_t>(h));
  if (it == g_handles.end()) {
    SetLastError(DWORD(ERROR_INVALID_HANDLE));
    return nullptr;
  }
  auto t = std::dynamic_pointer_cast<T>(it->second);
  if (!t) SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
  return t;
}

// What a download may bring into memory: a drawing, a listing. Beyond it
// the transfer stops (curl reports a write error) instead of exhausting the
// memory for a server that sends without end.
constexpr std::size_t kTaille_max_d_un_telechargement = std::size_t(256) << 20;

struct Sink {
  std::string* data;
  bool trop_grand = false;
};
size_t append_sink(char* data, size_t size, size_t n, void* user) {
  auto* s = static_cast<Sink*>(user);
  // Checked before appending, so data never grows past the limit; a body of exactly 256 MiB still
  // passes.
  if (s->data->size() + size * n > kTaille_max_d_un_telechargement) {
    s->trop_grand = true;
    // Accepting fewer bytes than offered makes libcurl abort with a write error. trop_grand lets
    // transfer tell this case from other failures when it words the message.
    return 0;
  }
  s->data->append(data, size * n);
  return size * n;
}

// Sees whether any TLS record crosses the link: the link is encrypted
// exactly when the server accepted AUTH TLS.
int observe_tls(CURL*, curl_infotype type, char*, size_t, void* user) {
  if (type == CURLINFO_SSL_DATA_IN || type == CURLINFO_SSL_DATA_OUT) *static_cast<bool*>(user) = true;
  return 0;
}

struct Source {
  const std::string* data;
  std::size_t pos = 0;
};
// Hands out the next part of the upload. Once pos reaches the end the result is 0, which libcurl
// takes as the end of the body.
size_t read_source(char* out, size_t size, size_t n, void* user) {
  auto* s = static_cast<Source*>(user);
  const std::size_t k = std::min(size * n, s->data->size() - s->pos);
  std::memcpy(out, s->data->data() + s->pos, k);
  s->pos += k;
  return k;
}

// One exchange with the server. path: the target (a trailing '/' names a
// directory); quote: FTP commands run first; download/upload: bodies.
bool transfer(Connection& c, const std::string& path, const std::vector<std::string>& quote,
              std::string* download, const std::string* upload, bool nobody) {
  const Curl& k = curl();
  if (!k.ok) {
    t_response = "libcurl indisponible";
    SetLastError(ERROR_INTERNET_CANNOT_CONNECT);
    return false;
  }
  CURL* h = k.easy_init();
  if (!h) {
    SetLastError(ERROR_INTERNET_CANNOT_CONNECT);
    return false;
  }
  const std::string url = platform::ftp_url(c.host, c.port, path);
  k.easy_setopt(h, CURLOPT_URL, url.c_str());
  k.easy_setopt(h, CURLOPT_USERNAME, c.user.c_str());
  k.easy_setopt(h, CURLOPT_PASSWORD, c.password.c_str());
  // Keeps libcurl from using signals for its time-outs, which would be unsuitable in a program
  // with several threads.
  k.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  k.easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
  k.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
  // TLS asked before the login (the account and the drawings then travel
  // encrypted, the certificate checked). A server without it is refused
  // before the account is sent, unless the user agreed to a link in clear.
  k.easy_setopt(h, CURLOPT_USE_SSL, long(c.clear_allowed ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  // tls, sink and src are handed to libcurl by address, so they must stay in scope until
  // easy_perform has returned.
  bool tls = false;
  k.easy_setopt(h, CURLOPT_DEBUGFUNCTION, observe_tls);
  k.easy_setopt(h, CURLOPT_DEBUGDATA, &tls);
  // libcurl calls the debug function only in verbose mode. With the function set, the trace goes
  // to observe_tls rather than to standard error.
  k.easy_setopt(h, CURLOPT_VERBOSE, 1L);
  // Refuses a file whose size is known beforehand; append_sink applies the same limit to bodies
  // whose size was not announced.
  k.easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kTaille_max_d_un_telechargement));
  k.easy_setopt(h, CURLOPT_FTP_USE_EPSV, c.passive ? 1L : 0L);
  if (!c.passive) k.easy_setopt(h, CURLOPT_FTPPORT, "-");
  // Takes what the server sends when the caller wants no body, because append_sink needs a string
  // to write to.
  std::string rejete;
  Sink sink{download ? download : &rejete};
  k.easy_setopt(h, CURLOPT_WRITEFUNCTION, append_sink);
  k.easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  struct curl_slist* q = nullptr;
  for (const std::string& cmd : quote) q = k.slist_append(q, cmd.c_str());
  // libcurl keeps a pointer to this list, so it is freed only after the handle has been cleaned
  // up.
  if (q) k.easy_setopt(h, CURLOPT_QUOTE, q);
  Source src{upload, 0};
  if (upload) {
    k.easy_setopt(h, CURLOPT_UPLOAD, 1L);
    k.easy_setopt(h, CURLOPT_READFUNCTION, read_source);
    k.easy_setopt(h, CURLOPT_READDATA, &src);
    k.easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload->size()));
  }
  // Without a body the exchange still logs in, enters the directory of the URL and runs the quoted
  // commands. Connecting, changing directory, MKD and DELE rely on this.
  if (nobody) k.easy_setopt(h, CURLOPT_NOBODY, 1L);
  const CURLcode rc = k.easy_perform(h);
  long code = 0;
  // The server's last reply code must be read before the cleanup destroys the handle that holds
  // it.
  k.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
  k.easy_cleanup(h);
  if (q) k.slist_free_all(q);
  // Stored before the result is examined, so a failed exchange updates the TLS state too.
  c.chiffree = tls;
  if (rc == CURLE_OK) {
    t_response.clear();
    return true;
  }
  t_response = sink.trop_grand || rc == CURLE_FILESIZE_EXCEEDED
                   ? "fichier distant trop grand (plus de " + std::to_string(kTaille_max_d_un_telechargement >> 20) +
                         " Mio)"
                   : k.easy_strerror(rc);
  // The reply code follows the text, for instance " (550)"; it is left out when it is 0, as when
  // no server answered.
  if (code) t_response += " (" + std::to_string(code) + ")";
  switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST: SetLastError(ERROR_INTERNET_NAME_NOT_RESOLVED); break;
    case CURLE_COULDNT_CONNECT: SetLastError(ERROR_INTERNET_CANNOT_CONNECT); break;
    case CURLE_OPERATION_TIMEDOUT: SetLastError(ERROR_INTERNET_TIMEOUT); break;
    case CURLE_LOGIN_DENIED: SetLastError(ERROR_INTERNET_LOGIN_FAILURE); break;
    case CURLE_USE_SSL_FAILED: SetLastError(ERROR_INTERNET_SECURITY_CHANNEL_ERROR); break;
    default: SetLastError(ERROR_INTERNET_EXTENDED_ERROR); break;
  }
  return false;
}

// The final slash tells libcurl that the path is a directory. The root already has it, and adding
// another would give "//".
std::string dir_path(const std::string& p) { return p == "/" ? "/" : p + "/"; }

}  // namespace

// ---- 4. the WinInet calls ----------------------------------------------------------------------

HINTERNET InternetOpenA(LPCSTR agent, DWORD, LPCSTR, LPCSTR, DWORD) {
  auto s = std::make_shared<Session>();
  s->agent = agent ? agent : "";
  return add_handle(s);
}

HINTERNET InternetConnectA(HINTERNET session, LPCSTR server, INTERNET_PORT port, LPCSTR user, LPCSTR password,
                           DWORD service, DWORD flags, DWORD_PTR) {
  if (!get<Session>(session)) return nullptr;
  if (service != INTERNET_SERVICE_FTP || !server || !*server) {
    SetLastError(DWORD(ERROR_INVALID_PARAMETER));
    return nullptr;
  }
  auto c = std::make_shared<Connection>();
  c->host = server;
  c->port = port == 0 ? 21 : port;
  c->user = user && *user ? user : "anonymous";
  c->password = password ? password : "";
  c->passive = true;  // active mode rarely crosses a firewall; both are offered by libcurl
  c->clear_allowed = (flags & INTERNET_FLAG_FTP_CLEAR_ALLOWED) != 0;
  // A first exchange without a body proves the host and the account. On failure no handle is
  // created and the error set by transfer stands.
  if (!transfer(*c, "/", {}, nullptr, nullptr, true)) return nullptr;
  return add_handle(c);
}

BOOL InternetCloseHandle(HINTERNET h) {
  std::shared_ptr<Object> o;
  {
    std::lock_guard<std::mutex> lock(g_mx);
    auto it = g_handles.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == g_handles.end()) {
      SetLastError(DWORD(ERROR_INVALID_HANDLE));
      return FALSE;
    }
    // The object is taken out of the table under the lock, while the upload below runs after its
    // release. The handle is gone even when that upload fails, so closing it again gives
    // ERROR_INVALID_HANDLE and the content cannot be sent a second time.
    o = it->second;
    g_handles.erase(it);
  }
  if (auto f = std::dynamic_pointer_cast<RemoteFile>(o); f && f->writing)
    return transfer(*f->conn, f->path, {}, nullptr, &f->data, false) ? TRUE : FALSE;
  return TRUE;
}

BOOL FtpSetCurrentDirectoryA(HINTERNET connection, LPCSTR directory) {
  auto c = get<Connection>(connection);
  if (!c || !directory) return FALSE;
  // The new directory is first entered on the server and stored only on success, so a refused
  // change leaves cwd as it was.
  const std::string target = platform::ftp_join(c->cwd, directory);
  if (!transfer(*c, dir_path(target), {}, nullptr, nullptr, true)) return FALSE;
  c->cwd = target;
  return TRUE;
}

BOOL FtpGetCurrentDirectoryA(HINTERNET connection, LPSTR directory, LPDWORD size) {
  auto c = get<Connection>(connection);
  if (!c || !directory || !size) return FALSE;
  // On failure *size receives the room needed with the terminator, on success the length without
  // it: "/a/b" needs 5 and reports 4.
  if (*size < c->cwd.size() + 1) {
    *size = DWORD(c->cwd.size() + 1);
    SetLastError(DWORD(ERROR_INSUFFICIENT_BUFFER));
    return FALSE;
  }
  std::memcpy(directory, c->cwd.c_str(), c->cwd.size() + 1);
  *size = DWORD(c->cwd.size());
  return TRUE;
}

namespace {
// FTP commands travel on one line: a name holding a line break is refused.
bool safe_name(const char* s) { return s && *s && !std::strpbrk(s, "\r\n"); }
}  // namespace

BOOL FtpCreateDirectoryA(HINTERNET connection, LPCSTR directory) {
  auto c = get<Connection>(connection);
  if (!c) return FALSE;
  if (!safe_name(directory)) {
    SetLastError(DWORD(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  // Quoted commands run before libcurl changes directory: the path is absolute.
  return transfer(*c, "/", {"MKD " + platform::ftp_join(c->cwd, directory)}, nullptr, nullptr, true) ? TRUE : FALSE;
}

BOOL FtpDeleteFileA(HINTERNET connection, LPCSTR file) {
  auto c = get<Connection>(connection);
  if (!c) return FALSE;
  if (!safe_name(file)) {
    SetLastError(DWORD(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  return transfer(*c, "/", {"DELE " + platform::ftp_join(c->cwd, file)}, nullptr, nullptr, true) ? TRUE : FALSE;
}

HINTERNET FtpOpenFileA(HINTERNET connection, LPCSTR file, DWORD access, DWORD, DWORD_PTR) {
  auto c = get<Connection>(connection);
  if (!c) return nullptr;
  // Exactly one of the two modes is accepted; both combined are refused.
  if (!safe_name(file) || (access != GENERIC_READ && access != GENERIC_WRITE)) {
    SetLastError(DWORD(ERROR_INVALID_PARAMETER));
    return nullptr;
  }
  auto f = std::make_shared<RemoteFile>();
  f->conn = c;
  // The full path is fixed at opening, so a later change of directory does not move the place
  // where a written file is uploaded.
  f->path = platform::ftp_join(c->cwd, file);
  f->writing = access == GENERIC_WRITE;
  if (!f->writing && !transfer(*c, f->path, {}, &f->data, nullptr, false)) return nullptr;
  return add_handle(f);
}

BOOL InternetWriteFile(HINTERNET file, const void* buffer, DWORD size, LPDWORD written) {
  auto f = get<RemoteFile>(file);
  if (!f || !f->writing || (!buffer && size)) {
    if (f) SetLastError(DWORD(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  // This only gathers bytes in memory, so TRUE says nothing about the server; a refusal shows when
  // the handle is closed.
  f->data.append(static_cast<const char*>(buffer), size);
  if (written) *written = size;
  return TRUE;
}

BOOL InternetReadFile(HINTERNET file, void* buffer, DWORD size, LPDWORD read) {
  auto f = get<RemoteFile>(file);
  if (!f || f->writing || !read || (!buffer && size)) {
    if (f) SetLastError(DWORD(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  // pos never passes the end of data, so the subtraction cannot wrap. At the end k is 0 and the
  // call still succeeds with *read at 0.
  const std::size_t k = std::min<std::size_t>(size, f->data.size() - f->pos);
  if (k) std::memcpy(buffer, f->data.data() + f->pos, k);
  f->pos += k;
  *read = DWORD(k);
  return TRUE;
}

namespace {
void fill_find(const platform::FtpEntry& e, WIN32_FIND_DATAA* out) {
  *out = WIN32_FIND_DATAA{};
  out->dwFileAttributes = e.directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  // The 64-bit size is split in two halves: 5 GiB is 0x140000000, giving 1 here and 0x40000000 in
  // the low part.
  out->nFileSizeHigh = DWORD(e.size >> 32);
  out->nFileSizeLow = DWORD(e.size);
  // Names longer than 259 bytes are cut to leave room for the terminator.
  const std::size_t n = std::min<std::size_t>(e.name.size(), MAX_PATH - 1);
  std::memcpy(out->cFileName, e.name.data(), n);
  out->cFileName[n] = '\0';
}
}  // namespace

HINTERNET FtpFindFirstFileA(HINTERNET connection, LPCSTR pattern, WIN32_FIND_DATAA* found, DWORD, DWORD_PTR) {
  auto c = get<Connection>(connection);
  if (!c || !found) return nullptr;
  std::string listing;
  // The whole listing is fetched and filtered here. InternetFindNextFileA then serves the stored
  // matches without contacting the server, so later changes there do not appear.
  if (!transfer(*c, dir_path(c->cwd), {}, &listing, nullptr, false)) return nullptr;
  auto find = std::make_shared<Find>();
  const std::string pat = pattern ? pattern : "*";
  for (const auto& e : platform::parse_ftp_listing(listing))
    if (platform::ftp_pattern_match(pat, e.name)) find->entries.push_back(e);
  if (find->entries.empty()) {
    SetLastError(DWORD(ERROR_NO_MORE_FILES));
    return nullptr;
  }
  fill_find(find->entries[0], found);
  // Entry 0 has just been given to the caller, so the next call continues with entry 1.
  find->next = 1;
  return add_handle(find);
}

BOOL InternetFindNextFileA(HINTERNET find, void* found) {
  auto f = get<Find>(find);
  if (!f || !found) return FALSE;
  if (f->next >= f->entries.size()) {
    SetLastError(DWORD(ERROR_NO_MORE_FILES));
    return FALSE;
  }
  fill_find(f->entries[f->next++], static_cast<WIN32_FIND_DATAA*>(found));
  return TRUE;
}

BOOL FtpGetFileA(HINTERNET connection, LPCSTR remote, LPCSTR local, BOOL fail_if_exists, DWORD, DWORD, DWORD_PTR) {
  auto c = get<Connection>(connection);
  if (!c) return FALSE;
  if (!safe_name(remote) || !local || !*local) {
    SetLastError(DWORD(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  const std::string local_path = platform::to_linux_path(local);
  // Tested before the transfer, so that an existing file is reported without downloading anything.
  if (fail_if_exists && std::ifstream(local_path).good()) {
    SetLastError(DWORD(ERROR_FILE_EXISTS));
    return FALSE;
  }
  std::string data;
  if (!transfer(*c, platform::ftp_join(c->cwd, remote), {}, &data, nullptr, false)) return FALSE;
  // The local file is truncated only after the complete download, so a failed transfer leaves its
  // former content untouched.
  std::ofstream out(local_path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), std::streamsize(data.size()));
  if (!out) {
    SetLastError(DWORD(ERROR_ACCESS_DENIED));
    return FALSE;
  }
  return TRUE;
}

BOOL FtpPutFileA(HINTERNET connection, LPCSTR local, LPCSTR remote, DWORD, DWORD_PTR) {
  auto c = get<Connection>(connection);
  if (!c) return FALSE;
  if (!safe_name(remote) || !local) {
    SetLastError(DWORD(ERROR_INVALID_PARAMETER));
    return FALSE;
  }
  std::ifstream in(platform::to_linux_path(local), std::ios::binary);
  if (!in) {
    SetLastError(DWORD(ERROR_FILE_NOT_FOUND));
    return FALSE;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // An empty local file gives an empty string, which is still uploaded as a file of zero bytes.
  // The string must outlive the transfer, which reads it through a pointer.
  const std::string data = ss.str();
  return transfer(*c, platform::ftp_join(c->cwd, remote), {}, nullptr, &data, false) ? TRUE : FALSE;
}

BOOL InternetGetLastResponseInfoA(LPDWORD error, LPSTR buffer, LPDWORD size) {
  if (!size) return FALSE;
  if (error) *error = 0;
  // A null buffer serves to ask for the size, which comes back with the terminator counted; the
  // text is kept for the next call.
  if (!buffer || *size < t_response.size() + 1) {
    *size = DWORD(t_response.size() + 1);
    SetLastError(DWORD(ERROR_INSUFFICIENT_BUFFER));
    return FALSE;
  }
  std::memcpy(buffer, t_response.c_str(), t_response.size() + 1);
  *size = DWORD(t_response.size());
  return TRUE;
}

namespace platform {
bool ftp_link_encrypted(HINTERNET connection) {
  const auto c = get<Connection>(connection);
  return c && c->chiffree;
}
}  // namespace platform
