#include "platform/system/registry.h"

// Index
//   1. the database: opening, schema, transactions, statements
//   2. key handles and paths
//   3. keys: open, create, delete, enumerate, information
//   4. values: query, set, delete, enumerate

#include <fcntl.h>    // open: the store made for its owner only
#include <pthread.h>  // pthread_atfork
#include <sys/stat.h>  // fchmod
#include <sqlite3.h>
#include <unistd.h>  // getpid

#include <cerrno>         // errno
#include <cstdio>         // rename, remove, fprintf
#include <cstring>        // memcpy, strlen
#include <string>         // the cause of a failed open
#include <mutex>          // one connection per process
#include <optional>       // looked-up rows
#include <unordered_map>  // open handles
#include <unordered_set>  // keys known to exist in the read snapshot
#include <vector>         // blobs, path components

#include "platform/system/error_text.h"  // error_text
#include "platform/system/names_p.h"
#include "platform/system/paths.h"

namespace {

// ---- 1. the database ----------------------------------------------------------

constexpr std::int64_t kRootIds[] = {1, 2, 3, 4, 0, 5};  // by predefined handle index 0..5

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS keys("
    " id INTEGER PRIMARY KEY,"
    " parent INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " fold TEXT NOT NULL,"
    " written INTEGER NOT NULL DEFAULT 0,"
    " UNIQUE(parent, fold));"
    "CREATE TABLE IF NOT EXISTS vals("
    " id INTEGER PRIMARY KEY,"
    " key INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " fold TEXT NOT NULL,"
    " type INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " UNIQUE(key, fold));"
    "INSERT OR IGNORE INTO keys(id, parent, name, fold) VALUES"
    " (1, 0, 'HKEY_CLASSES_ROOT', 'hkey_classes_root'),"
    " (2, 0, 'HKEY_CURRENT_USER', 'hkey_current_user'),"
    " (3, 0, 'HKEY_LOCAL_MACHINE', 'hkey_local_machine'),"
    " (4, 0, 'HKEY_USERS', 'hkey_users'),"
    " (5, 0, 'HKEY_CURRENT_CONFIG', 'hkey_current_config');";

struct OpenKey {
  std::int64_t id = 0;
  int root = 0;  // index of the predefined root the key lies under
  REGSAM access = 0;
};

struct Store {
  std::mutex lock;
  sqlite3* db = nullptr;
  pid_t owner = 0;
  std::string path;
  std::string failed_path;  // the last file that could not be opened
  std::unordered_map<std::uintptr_t, OpenKey> handles;
  // Prepared statements kept for the next call with the same text: the
  // start reads a few hundred settings one by one, and preparing each
  // query again was most of a value's read. They belong to `db`.
  std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle;
  std::uintptr_t next_handle = 0x1000;
  bool read_only[6] = {};
  // Reads sharing one read transaction (RegistryReadBatch): how many batches
  // are alive, and whether the shared transaction is open on `db`.
  int batch_depth = 0;
  bool batch_open = false;
  // Inside the shared read transaction the keys cannot change under us
  // (this process's writes end it first): the path lookups and liveness
  // checks found there are kept until it ends. Each setting read opened
  // its section from the root again, two lookups and a check per read.
  bool writing = false;
  std::unordered_map<std::string, std::int64_t> children;  // parent id, folded name -> id
  std::unordered_set<std::int64_t> alive;
};

// The lookups may be kept only while the shared read snapshot holds.
bool snapshot_kept(const Store& s) { return s.batch_open && !s.writing && s.db && !sqlite3_get_autocommit(s.db); }

void forget_lookups(Store& s) {
  s.children.clear();
  s.alive.clear();
}

Store& store() {
  static Store* s = new Store;  // outlives every static destructor that might still close a key
  return *s;
}

// Forgets the kept statements: finalized before their connection closes,
// only dropped when the connection is a parent process's (after fork).
void drop_statements(Store& s, bool finalize) {
  if (finalize)
    for (auto& [sql, list] : s.idle)
      for (sqlite3_stmt* st : list) sqlite3_finalize(st);
  s.idle.clear();
}

// A statement of the open connection, reused when one of the same text is
// idle. Made and ended under the store's lock.
class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql) : db_(db), sql_(sql) {
    Store& s = store();
    if (db == s.db) {
      auto it = s.idle.find(sql_);
      if (it != s.idle.end() && !it->second.empty()) {
        st_ = it->second.back();
        it->second.pop_back();
        rc_ = SQLITE_OK;
        return;
      }
    }
    rc_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
  }
  ~Stmt() {
    if (st_ == nullptr) return;
    Store& s = store();
    if (db_ != s.db) {
      sqlite3_finalize(st_);
      return;
    }
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    s.idle[sql_].push_back(st_);
  }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  bool ok() const { return rc_ == SQLITE_OK && st_; }
  Stmt& bind(int i, std::int64_t v) {
    if (st_) sqlite3_bind_int64(st_, i, v);
    return *this;
  }
  Stmt& bind(int i, const std::string& v) {
    if (st_) sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Stmt& bind_blob(int i, const std::vector<BYTE>& v) {
    // A zero-length blob still binds as a blob, never as NULL.
    if (st_) sqlite3_bind_blob(st_, i, v.empty() ? "" : static_cast<const void*>(v.data()), int(v.size()),
                               SQLITE_TRANSIENT);
    return *this;
  }
  int step() { return rc_ = st_ ? sqlite3_step(st_) : SQLITE_ERROR; }
  bool row() { return step() == SQLITE_ROW; }
  bool done() { return step() == SQLITE_DONE; }
  std::int64_t integer(int col) const { return sqlite3_column_int64(st_, col); }
  std::string text(int col) const {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
    return p ? std::string(p, size_t(sqlite3_column_bytes(st_, col))) : std::string();
  }
  std::vector<BYTE> blob(int col) const {
    auto p = static_cast<const BYTE*>(sqlite3_column_blob(st_, col));
    int n = sqlite3_column_bytes(st_, col);
    return p ? std::vector<BYTE>(p, p + n) : std::vector<BYTE>();
  }

 private:
  sqlite3* db_ = nullptr;
  std::string sql_;
  sqlite3_stmt* st_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

bool exec(sqlite3* db, const char* sql, int* rc_out = nullptr) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  // The busy handler does not cover every case (a journal-mode change, a
  // lock upgrade); retry those a while ourselves.
  for (int i = 0; (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && i < 200; ++i) {
    ::usleep(10000);
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  }
  if (rc_out) *rc_out = rc;
  return rc == SQLITE_OK;
}

int try_open(Store& s) {
  // The store holds the exchange account's password: the file is made
  // (and an older, looser one narrowed) readable by its owner only before
  // SQLite opens it; its journal files take the same permissions.
  const int fd = ::open(s.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    if (::fchmod(fd, 0600) != 0)
      std::fprintf(stderr, "registry: cannot restrict %s to its owner: %s\n", s.path.c_str(), std::strerror(errno));
    ::close(fd);
  }
  int rc = sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_busy_timeout(s.db, 10000);
  sqlite3_extended_result_codes(s.db, 0);
  if (!exec(s.db, "PRAGMA journal_mode=WAL;", &rc)) return rc;
  if (!exec(s.db, "PRAGMA synchronous=NORMAL;", &rc)) return rc;
  if (!exec(s.db, "BEGIN IMMEDIATE;", &rc)) return rc;
  if (!exec(s.db, kSchema, &rc)) {
    exec(s.db, "ROLLBACK;");
    return rc;
  }
  if (!exec(s.db, "COMMIT;", &rc)) {
    exec(s.db, "ROLLBACK;");
    return rc;
  }
  return SQLITE_OK;
}

// This process's id, kept: asked of the system at every setting read, it
// was a system call each time (a start reads some hundreds). The child of a
// fork() takes its own id as it starts.
pid_t cached_process_id = 0;
void reread_process_id() { cached_process_id = ::getpid(); }
pid_t this_process() {
  static const bool followed = [] {
    ::pthread_atfork(nullptr, nullptr, &reread_process_id);
    reread_process_id();
    return true;
  }();
  (void)followed;
  return cached_process_id;
}

// Opens the database when needed. Caller holds the lock.
sqlite3* db_locked() {
  Store& s = store();
  if (s.db && s.owner != this_process()) {
    // A connection must not cross fork(): the child leaves the parent's one
    // alone (closing it could disturb the parent's locks) and opens its own.
    drop_statements(s, false);
    s.db = nullptr;
    s.batch_open = false;
    forget_lookups(s);
  }
  if (s.db) return s.db;
  s.path = platform::config_dir() + "/registry.db";
  int rc = try_open(s);
  if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
    // Keep the damaged file for the user and start an empty store, rather
    // than lose every later setting.
    sqlite3_close_v2(s.db);
    s.db = nullptr;
    const std::string aside = s.path + ".damaged";
    std::fprintf(stderr, "registry: %s is damaged, moved to %s\n", s.path.c_str(), aside.c_str());
    std::rename(s.path.c_str(), aside.c_str());
    std::remove((s.path + "-wal").c_str());
    std::remove((s.path + "-shm").c_str());
    rc = try_open(s);
  }
  if (rc != SQLITE_OK) {
    // Said once per file: every later call tries again quietly.
    // In the program's own form, with the system's words when the system
    // said why (a file size limit, a full disk, a refused folder) rather
    // than the store's "disk I/O error".
    if (s.failed_path != s.path) {
      const int systeme = s.db ? sqlite3_system_errno(s.db) : 0;
      const std::string cause =
          systeme != 0 ? platform::error_text(systeme) : std::string(s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc));
      std::fprintf(stderr, "%s: %s: les réglages ne peuvent pas être ouverts. %s\n", program_invocation_short_name,
                   s.path.c_str(), cause.c_str());
    }
    s.failed_path = s.path;
    sqlite3_close_v2(s.db);
    s.db = nullptr;
    return nullptr;
  }
  s.owner = this_process();
  return s.db;
}

// Runs body inside one write transaction; commits when it succeeds. A
// shared read transaction is ended first, so the write never works from an
// outdated view, and opened again after for the reads that follow.
template <class F>
LONG write_transaction(sqlite3* db, F body) {
  Store& s = store();
  const bool suspended = s.batch_open && db == s.db && !sqlite3_get_autocommit(db);
  if (suspended && !exec(db, "COMMIT;")) exec(db, "ROLLBACK;");
  forget_lookups(s);
  s.writing = true;
  LONG r = ERROR_REGISTRY_IO_FAILED;
  if (exec(db, "BEGIN IMMEDIATE;")) {
    r = body();
    if (r == ERROR_SUCCESS) {
      if (!exec(db, "COMMIT;")) {
        exec(db, "ROLLBACK;");
        r = ERROR_REGISTRY_IO_FAILED;
      }
    } else {
      exec(db, "ROLLBACK;");
    }
  }
  forget_lookups(s);
  s.writing = false;
  if (suspended) s.batch_open = exec(db, "BEGIN;");
  return r;
}

std::int64_t now_filetime() {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  return std::int64_t((std::uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

FILETIME to_filetime(std::int64_t t) {
  FILETIME ft;
  ft.dwLowDateTime = DWORD(std::uint64_t(t));
  ft.dwHighDateTime = DWORD(std::uint64_t(t) >> 32);
  return ft;
}

// ---- 2. key handles and paths ---------------------------------------------------

int predefined_index(HKEY key) {
  const auto v = reinterpret_cast<std::uintptr_t>(key);
  if (v >= 0x80000000u && v <= 0x80000005u && v != 0x80000004u) return int(v - 0x80000000u);
  return -1;
}

// Resolves a handle: a predefined root has every right.
LONG resolve(HKEY key, OpenKey& out) {
  int p = predefined_index(key);
  if (p >= 0) {
    out = OpenKey{kRootIds[p], p, KEY_ALL_ACCESS};
    return ERROR_SUCCESS;
  }
  Store& s = store();
  auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(key));
  if (it == s.handles.end()) return ERROR_INVALID_HANDLE;
  out = it->second;
  return ERROR_SUCCESS;
}

HKEY new_handle(const OpenKey& k) {
  Store& s = store();
  do {
    s.next_handle += 4;
    if (s.next_handle >= 0x7FFFFFF0u) s.next_handle = 0x1000;
  } while (s.handles.count(s.next_handle));
  s.handles[s.next_handle] = k;
  return reinterpret_cast<HKEY>(s.next_handle);
}

// Splits "a\b\c"; a trailing backslash and doubled ones are tolerated.
std::vector<std::string> split_path(const char* sub_key) {
  std::vector<std::string> out;
  if (!sub_key) return out;
  std::string cur;
  for (const char* p = sub_key; *p; ++p) {
    if (*p == '\\') {
      if (!cur.empty()) out.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += *p;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

bool key_exists(sqlite3* db, std::int64_t id) {
  Store& s = store();
  const bool kept = db == s.db && snapshot_kept(s);
  if (kept && s.alive.count(id)) return true;
  Stmt q(db, "SELECT 1 FROM keys WHERE id = ?1;");
  const bool exists = q.bind(1, id).row();
  if (kept && exists) s.alive.insert(id);
  return exists;
}

std::optional<std::int64_t> find_child(sqlite3* db, std::int64_t parent, const std::string& name) {
  Store& s = store();
  const bool kept = db == s.db && snapshot_kept(s);
  std::string folded = platform::sys::fold(name);
  std::string cle;
  if (kept) {
    cle = std::to_string(parent) + '\0' + folded;
    if (auto it = s.children.find(cle); it != s.children.end()) return it->second;
  }
  Stmt q(db, "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2;");
  if (!q.bind(1, parent).bind(2, folded).row()) return std::nullopt;
  const std::int64_t id = q.integer(0);
  if (kept) {
    s.children.emplace(std::move(cle), id);
    s.alive.insert(id);
  }
  return id;
}

// Walks a path from a key; ERROR_FILE_NOT_FOUND when a component is missing.
LONG walk(sqlite3* db, std::int64_t from, const std::vector<std::string>& comps, std::int64_t& out) {
  std::int64_t id = from;
  for (const auto& c : comps) {
    auto child = find_child(db, id, c);
    if (!child) return ERROR_FILE_NOT_FOUND;
    id = *child;
  }
  out = id;
  return ERROR_SUCCESS;
}

// Checks that a handle's key still exists (roots always do).
LONG check_alive(sqlite3* db, const OpenKey& k) {
  if (k.id >= 1 && k.id <= 5) return ERROR_SUCCESS;
  return key_exists(db, k.id) ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

REGSAM effective_access(REGSAM wanted) {
  if (wanted & MAXIMUM_ALLOWED) wanted |= KEY_ALL_ACCESS;
  return wanted & ~(KEY_WOW64_32KEY | KEY_WOW64_64KEY | MAXIMUM_ALLOWED);
}

constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK;

// Common prologue: lock, database, handle, liveness.
struct Session {
  std::unique_lock<std::mutex> guard{store().lock};
  sqlite3* db = nullptr;
  OpenKey key;
  LONG status = ERROR_SUCCESS;
  explicit Session(HKEY h) {
    db = db_locked();
    if (!db) {
      status = ERROR_REGISTRY_IO_FAILED;
      return;
    }
    status = resolve(h, key);
    if (status == ERROR_SUCCESS) status = check_alive(db, key);
  }
  bool read_only_root() const { return store().read_only[key.root]; }
};

LONG copy_name(const std::string& name, LPSTR buf, LPDWORD size) {
  if (!size) return ERROR_INVALID_PARAMETER;
  if (!buf || *size < name.size() + 1) {
    *size = DWORD(name.size());
    return ERROR_MORE_DATA;
  }
  std::memcpy(buf, name.c_str(), name.size() + 1);
  *size = DWORD(name.size());
  return ERROR_SUCCESS;
}

LONG copy_data(const std::vector<BYTE>& data, LPBYTE buf, LPDWORD size) {
  if (!size) return buf ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  const DWORD need = DWORD(data.size());
  if (!buf) {
    *size = need;
    return ERROR_SUCCESS;
  }
  if (*size < need) {
    *size = need;
    return ERROR_MORE_DATA;
  }
  if (need) std::memcpy(buf, data.data(), need);
  *size = need;
  return ERROR_SUCCESS;
}

// ---- 3. keys ---------------------------------------------------------------------

LONG open_key(HKEY key, LPCSTR sub_key, REGSAM access, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  access = effective_access(access);
  if (s.read_only_root() && (access & kWriteRights)) return ERROR_ACCESS_DENIED;
  std::int64_t id = 0;
  LONG r = walk(s.db, s.key.id, split_path(sub_key), id);
  if (r != ERROR_SUCCESS) return r;
  *result = new_handle(OpenKey{id, s.key.root, access});
  return ERROR_SUCCESS;
}

LONG create_key(HKEY key, LPCSTR sub_key, REGSAM access, PHKEY result, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  if (sub_key && sub_key[0] == '\\') return ERROR_BAD_PATHNAME;
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  access = effective_access(access);
  const auto comps = split_path(sub_key);
  // An existing key is only opened: no write transaction, no rights needed
  // beyond those asked for the new handle.
  std::int64_t id = 0;
  bool created = false;
  if (walk(s.db, s.key.id, comps, id) != ERROR_SUCCESS) {
    if (s.read_only_root() || !(s.key.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
    LONG r = write_transaction(s.db, [&]() -> LONG {
      std::int64_t cur = s.key.id;
      created = false;
      for (const auto& c : comps) {
        if (auto child = find_child(s.db, cur, c)) {
          cur = *child;
          continue;
        }
        Stmt ins(s.db, "INSERT INTO keys(parent, name, fold, written) VALUES (?1, ?2, ?3, ?4);");
        if (!ins.bind(1, cur).bind(2, c).bind(3, platform::sys::fold(c)).bind(4, now_filetime()).done())
          return ERROR_REGISTRY_IO_FAILED;
        cur = sqlite3_last_insert_rowid(s.db);
        created = true;
      }
      id = cur;
      return ERROR_SUCCESS;
    });
    if (r != ERROR_SUCCESS) return r;
  }
  if (s.read_only_root() && (access & kWriteRights)) return ERROR_ACCESS_DENIED;
  *result = new_handle(OpenKey{id, s.key.root, access});
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR sub_key, DWORD, REGSAM access, PHKEY result) {
  return open_key(key, sub_key, access, result);
}

LSTATUS RegOpenKeyA(HKEY key, LPCSTR sub_key, PHKEY result) {
  return open_key(key, sub_key, MAXIMUM_ALLOWED, result);
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR sub_key, DWORD, LPSTR, DWORD, REGSAM access, LPSECURITY_ATTRIBUTES,
                        PHKEY result, LPDWORD disposition) {
  return create_key(key, sub_key, access, result, disposition);
}

LSTATUS RegCreateKeyA(HKEY key, LPCSTR sub_key, PHKEY result) {
  return create_key(key, sub_key, MAXIMUM_ALLOWED, result, nullptr);
}

LSTATUS RegCloseKey(HKEY key) {
  if (predefined_index(key) >= 0) return ERROR_SUCCESS;
  Store& s = store();
  std::lock_guard<std::mutex> g(s.lock);
  return s.handles.erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegFlushKey(HKEY key) {
  // Every write is already committed; move the log into the database file.
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  return ERROR_SUCCESS;
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR sub_key) {
  if (!sub_key) return ERROR_INVALID_PARAMETER;
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  if (s.read_only_root()) return ERROR_ACCESS_DENIED;
  std::int64_t id = 0;
  LONG r = walk(s.db, s.key.id, split_path(sub_key), id);
  if (r != ERROR_SUCCESS) return r;
  if (id >= 1 && id <= 5) return ERROR_ACCESS_DENIED;  // a root cannot go
  return write_transaction(s.db, [&]() -> LONG {
    Stmt kids(s.db, "SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1;");
    if (kids.bind(1, id).row()) return ERROR_ACCESS_DENIED;
    Stmt dv(s.db, "DELETE FROM vals WHERE key = ?1;");
    Stmt dk(s.db, "DELETE FROM keys WHERE id = ?1;");
    if (!dv.bind(1, id).done() || !dk.bind(1, id).done()) return ERROR_REGISTRY_IO_FAILED;
    return ERROR_SUCCESS;
  });
}

LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD name_size, LPDWORD, LPSTR class_name,
                      LPDWORD class_size, FILETIME* last_write) {
  if (!name_size) return ERROR_INVALID_PARAMETER;
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  if (!(s.key.access & KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
  Stmt q(s.db, "SELECT name, written FROM keys WHERE parent = ?1 ORDER BY id LIMIT 1 OFFSET ?2;");
  if (!q.bind(1, s.key.id).bind(2, std::int64_t(index)).row()) return ERROR_NO_MORE_ITEMS;
  LONG r = copy_name(q.text(0), name, name_size);
  if (r != ERROR_SUCCESS) return r;
  if (class_size) {
    if (class_name && *class_size) class_name[0] = '\0';
    *class_size = 0;
  }
  if (last_write) *last_write = to_filetime(q.integer(1));
  return ERROR_SUCCESS;
}

LSTATUS RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD name_size) {
  DWORD size = name_size;
  return RegEnumKeyExA(key, index, name, &size, nullptr, nullptr, nullptr, nullptr);
}

LSTATUS RegQueryInfoKeyA(HKEY key, LPSTR class_name, LPDWORD class_size, LPDWORD, LPDWORD sub_keys,
                         LPDWORD max_sub_key_len, LPDWORD max_class_len, LPDWORD values,
                         LPDWORD max_value_name_len, LPDWORD max_value_len, LPDWORD security_descriptor,
                         FILETIME* last_write) {
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  if (!(s.key.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  Stmt k(s.db, "SELECT count(*), coalesce(max(length(CAST(name AS BLOB))), 0) FROM keys WHERE parent = ?1;");
  Stmt v(s.db,
         "SELECT count(*), coalesce(max(length(CAST(name AS BLOB))), 0), coalesce(max(length(data)), 0) "
         "FROM vals WHERE key = ?1;");
  Stmt w(s.db, "SELECT written FROM keys WHERE id = ?1;");
  if (!k.bind(1, s.key.id).row() || !v.bind(1, s.key.id).row()) return ERROR_REGISTRY_IO_FAILED;
  if (class_size) {
    if (class_name && *class_size) class_name[0] = '\0';
    *class_size = 0;
  }
  if (sub_keys) *sub_keys = DWORD(k.integer(0));
  if (max_sub_key_len) *max_sub_key_len = DWORD(k.integer(1));
  if (max_class_len) *max_class_len = 0;
  if (values) *values = DWORD(v.integer(0));
  if (max_value_name_len) *max_value_name_len = DWORD(v.integer(1));
  if (max_value_len) *max_value_len = DWORD(v.integer(2));
  if (security_descriptor) *security_descriptor = 0;
  if (last_write) *last_write = to_filetime(w.bind(1, s.key.id).row() ? w.integer(0) : 0);
  return ERROR_SUCCESS;
}

// ---- 4. values ---------------------------------------------------------------------

LSTATUS RegQueryValueExA(HKEY key, LPCSTR value_name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
  if (data && !size) return ERROR_INVALID_PARAMETER;
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  if (!(s.key.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  Stmt q(s.db, "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2;");
  if (!q.bind(1, s.key.id).bind(2, platform::sys::fold(value_name ? value_name : "")).row())
    return ERROR_FILE_NOT_FOUND;
  if (type) *type = DWORD(q.integer(0));
  return copy_data(q.blob(1), data, size);
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR value_name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  if (!data && size) return ERROR_NOACCESS;
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  if (s.read_only_root() || !(s.key.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  std::vector<BYTE> bytes(data, data + (data ? size : 0));
  if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) {
    // Callers often pass strlen without the zero; store the string whole.
    if (bytes.empty() || bytes.back() != 0) bytes.push_back(0);
    if (type == REG_MULTI_SZ && (bytes.size() < 2 || bytes[bytes.size() - 2] != 0)) bytes.push_back(0);
  }
  const std::string name = value_name ? value_name : "";
  return write_transaction(s.db, [&]() -> LONG {
    // An existing value keeps its row, hence its place in the enumeration,
    // and the case of its first spelling.
    Stmt up(s.db, "UPDATE vals SET type = ?1, data = ?2 WHERE key = ?3 AND fold = ?4;");
    if (!up.bind(1, std::int64_t(type)).bind_blob(2, bytes).bind(3, s.key.id).bind(4, platform::sys::fold(name)).done())
      return ERROR_REGISTRY_IO_FAILED;
    if (sqlite3_changes(s.db) == 0) {
      Stmt ins(s.db, "INSERT INTO vals(key, name, fold, type, data) VALUES (?1, ?2, ?3, ?4, ?5);");
      if (!ins.bind(1, s.key.id).bind(2, name).bind(3, platform::sys::fold(name)).bind(4, std::int64_t(type))
               .bind_blob(5, bytes).done())
        return ERROR_REGISTRY_IO_FAILED;
    }
    Stmt w(s.db, "UPDATE keys SET written = ?1 WHERE id = ?2;");
    w.bind(1, now_filetime()).bind(2, s.key.id).done();
    return ERROR_SUCCESS;
  });
}

LSTATUS RegDeleteValueA(HKEY key, LPCSTR value_name) {
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  if (s.read_only_root() || !(s.key.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  const std::string name = value_name ? value_name : "";
  return write_transaction(s.db, [&]() -> LONG {
    Stmt d(s.db, "DELETE FROM vals WHERE key = ?1 AND fold = ?2;");
    if (!d.bind(1, s.key.id).bind(2, platform::sys::fold(name)).done()) return ERROR_REGISTRY_IO_FAILED;
    return sqlite3_changes(s.db) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
}

LSTATUS RegEnumValueA(HKEY key, DWORD index, LPSTR value_name, LPDWORD value_name_size, LPDWORD, LPDWORD type,
                      LPBYTE data, LPDWORD data_size) {
  if (!value_name_size || (data && !data_size)) return ERROR_INVALID_PARAMETER;
  Session s(key);
  if (s.status != ERROR_SUCCESS) return s.status;
  if (!(s.key.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  Stmt q(s.db, "SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY id LIMIT 1 OFFSET ?2;");
  if (!q.bind(1, s.key.id).bind(2, std::int64_t(index)).row()) return ERROR_NO_MORE_ITEMS;
  LONG r = copy_name(q.text(0), value_name, value_name_size);
  if (type) *type = DWORD(q.integer(1));
  LONG rd = copy_data(q.blob(2), data, data_size);
  return r != ERROR_SUCCESS ? r : rd;
}

LSTATUS RegQueryValueA(HKEY key, LPCSTR sub_key, LPSTR data, PLONG size) {
  HKEY sub = nullptr;
  LONG r = RegOpenKeyExA(key, sub_key, 0, KEY_QUERY_VALUE, &sub);
  if (r != ERROR_SUCCESS) return r;
  DWORD type = 0;
  DWORD n = size ? DWORD(*size < 0 ? 0 : *size) : 0;
  r = RegQueryValueExA(sub, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(data), size ? &n : nullptr);
  RegCloseKey(sub);
  if (r == ERROR_FILE_NOT_FOUND) {
    // A key without a default value reads as the empty string.
    if (data && size && *size >= 1) data[0] = '\0';
    if (size) *size = 1;
    return ERROR_SUCCESS;
  }
  if (r == ERROR_SUCCESS && type != REG_SZ && type != REG_EXPAND_SZ) return ERROR_INVALID_DATA;
  if (size) *size = LONG(n);
  return r;
}

LSTATUS RegSetValueA(HKEY key, LPCSTR sub_key, DWORD type, LPCSTR data, DWORD) {
  if (type != REG_SZ) return ERROR_INVALID_PARAMETER;
  if (!data) return ERROR_INVALID_PARAMETER;
  HKEY sub = nullptr;
  LONG r = RegCreateKeyExA(key, sub_key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &sub, nullptr);
  if (r != ERROR_SUCCESS) return r;
  r = RegSetValueExA(sub, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(data), DWORD(std::strlen(data) + 1));
  RegCloseKey(sub);
  return r;
}

namespace platform {

std::string registry_path() {
  Store& s = store();
  std::lock_guard<std::mutex> g(s.lock);
  db_locked();  // resolves the path from the environment when not open yet
  return s.path;
}

RegistryReadBatch::RegistryReadBatch() {
  Store& s = store();
  std::lock_guard<std::mutex> g(s.lock);
  if (s.batch_depth++ > 0) return;
  sqlite3* db = db_locked();
  forget_lookups(s);
  // A deferred BEGIN takes its snapshot at the first read.
  if (db && sqlite3_get_autocommit(db)) s.batch_open = exec(db, "BEGIN;");
}

RegistryReadBatch::~RegistryReadBatch() {
  Store& s = store();
  std::lock_guard<std::mutex> g(s.lock);
  if (--s.batch_depth > 0 || !s.batch_open) return;
  s.batch_open = false;
  forget_lookups(s);
  if (s.db && s.owner == this_process() && !sqlite3_get_autocommit(s.db) && !exec(s.db, "COMMIT;"))
    exec(s.db, "ROLLBACK;");
}

void registry_reset() {
  Store& s = store();
  std::lock_guard<std::mutex> g(s.lock);
  s.batch_open = false;  // closing the connection ends its transaction
  forget_lookups(s);
  drop_statements(s, s.db && s.owner == this_process());
  if (s.db && s.owner == this_process()) sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.handles.clear();
}

void registry_set_read_only(HKEY root, bool read_only) {
  int p = predefined_index(root);
  if (p < 0) return;
  Store& s = store();
  std::lock_guard<std::mutex> g(s.lock);
  s.read_only[p] = read_only;
}

}  // namespace platform
