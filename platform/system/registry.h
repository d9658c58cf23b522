#pragma once
// The settings store: a tree of keys holding named, typed values, kept in an
// SQLite database ($ZIZIRE_CONFIG_DIR/registry.db, else
// $XDG_CONFIG_HOME/orveldraw/registry.db, else ~/.config/orveldraw/registry.db).
//
// Key and value names are case-insensitive and keep the case they were
// created with; subkeys and values enumerate in creation order. Every write
// is one transaction, so a process killed mid-write leaves the previous
// value, and two processes may use the store at once. Values are stored as
// bytes with their type; nothing in a value is ever interpreted.
// All functions return ERROR_SUCCESS or a Win32 error code (errors.h).

#include <string>  // database path

#include "platform/system/clock.h"
#include "platform/system/errors.h"
#include "platform/system/sys_types.h"

using REGSAM = DWORD;
using PHKEY = HKEY*;

// Predefined roots. HKEY_USERS and HKEY_CURRENT_CONFIG are empty roots.
inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t(0x80000000u));
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t(0x80000001u));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t(0x80000002u));
inline const HKEY HKEY_USERS = reinterpret_cast<HKEY>(std::uintptr_t(0x80000003u));
inline const HKEY HKEY_CURRENT_CONFIG = reinterpret_cast<HKEY>(std::uintptr_t(0x80000005u));

// Value types.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;  // stored and returned unexpanded
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_DWORD_LITTLE_ENDIAN = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

// Access rights. Reads need KEY_QUERY_VALUE / KEY_ENUMERATE_SUB_KEYS,
// writes KEY_SET_VALUE, creating below a key KEY_CREATE_SUB_KEY.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_CREATE_LINK = 0x0020;
constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
constexpr REGSAM KEY_READ = 0x00020019;
constexpr REGSAM KEY_EXECUTE = KEY_READ;
constexpr REGSAM KEY_WRITE = 0x00020006;
constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;
constexpr REGSAM MAXIMUM_ALLOWED = 0x02000000;

// RegCreateKeyExA options and dispositions.
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_OPTION_VOLATILE = 1;  // kept like any other key
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// sub_key: backslash-separated path below key (null or "" = key itself).
LSTATUS RegOpenKeyExA(HKEY key, LPCSTR sub_key, DWORD options, REGSAM access, PHKEY result);
LSTATUS RegOpenKeyA(HKEY key, LPCSTR sub_key, PHKEY result);  // full access
// Creates every missing key of the path; disposition tells whether the
// last one was created or existed.
LSTATUS RegCreateKeyExA(HKEY key, LPCSTR sub_key, DWORD reserved, LPSTR class_name, DWORD options,
                        REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
LSTATUS RegCreateKeyA(HKEY key, LPCSTR sub_key, PHKEY result);
LSTATUS RegCloseKey(HKEY key);
LSTATUS RegFlushKey(HKEY key);

// value_name null or "" = the key's default value. With data null and size
// non-null, *size receives the byte count. A buffer too small gives
// ERROR_MORE_DATA with the needed size in *size (and *type filled).
// REG_SZ/REG_EXPAND_SZ sizes include the terminating zero.
LSTATUS RegQueryValueExA(HKEY key, LPCSTR value_name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD size);
// String data without a terminating zero is stored with one.
LSTATUS RegSetValueExA(HKEY key, LPCSTR value_name, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD size);
LSTATUS RegDeleteValueA(HKEY key, LPCSTR value_name);
// Deletes a key that has no subkeys (ERROR_ACCESS_DENIED otherwise), with its values.
LSTATUS RegDeleteKeyA(HKEY key, LPCSTR sub_key);
// Old forms: the default value of a subkey, as a string.
LSTATUS RegQueryValueA(HKEY key, LPCSTR sub_key, LPSTR data, PLONG size);
LSTATUS RegSetValueA(HKEY key, LPCSTR sub_key, DWORD type, LPCSTR data, DWORD size);

// name_size: in, buffer size in bytes with the terminator; out, the name's
// length without it. ERROR_NO_MORE_ITEMS past the last subkey.
LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD name_size, LPDWORD reserved,
                      LPSTR class_name, LPDWORD class_size, FILETIME* last_write);
LSTATUS RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD name_size);
LSTATUS RegEnumValueA(HKEY key, DWORD index, LPSTR value_name, LPDWORD value_name_size, LPDWORD reserved,
                      LPDWORD type, LPBYTE data, LPDWORD data_size);
LSTATUS RegQueryInfoKeyA(HKEY key, LPSTR class_name, LPDWORD class_size, LPDWORD reserved, LPDWORD sub_keys,
                         LPDWORD max_sub_key_len, LPDWORD max_class_len, LPDWORD values,
                         LPDWORD max_value_name_len, LPDWORD max_value_len, LPDWORD security_descriptor,
                         FILETIME* last_write);

// The names the program writes without the A.
inline constexpr auto& RegOpenKeyEx = RegOpenKeyExA;
inline constexpr auto& RegOpenKey = RegOpenKeyA;
inline constexpr auto& RegCreateKeyEx = RegCreateKeyExA;
inline constexpr auto& RegCreateKey = RegCreateKeyA;
inline constexpr auto& RegQueryValueEx = RegQueryValueExA;
inline constexpr auto& RegSetValueEx = RegSetValueExA;
inline constexpr auto& RegDeleteValue = RegDeleteValueA;
inline constexpr auto& RegDeleteKey = RegDeleteKeyA;
inline constexpr auto& RegQueryValue = RegQueryValueA;
inline constexpr auto& RegSetValue = RegSetValueA;
inline constexpr auto& RegEnumKeyEx = RegEnumKeyExA;
inline constexpr auto& RegEnumKey = RegEnumKeyA;
inline constexpr auto& RegEnumValue = RegEnumValueA;
inline constexpr auto& RegQueryInfoKey = RegQueryInfoKeyA;

namespace platform {

// The database file in use (resolved from the environment when the store
// is first used, or after registry_reset).
std::string registry_path();
// Closes the database; the next call opens it again, reading the
// environment anew. Open key handles are forgotten.
void registry_reset();
// While one is alive, the store's reads share one read transaction (a
// snapshot taken at the first read) instead of one each: a start that reads
// some hundreds of settings spends most of its store time opening them.
// Writes still commit at once and the reads after a write see it; another
// process's writes are seen once the last batch ends. Batches nest.
class RegistryReadBatch {
 public:
  RegistryReadBatch();
  ~RegistryReadBatch();
  RegistryReadBatch(const RegistryReadBatch&) = delete;
  RegistryReadBatch& operator=(const RegistryReadBatch&) = delete;
};
// Makes a root refuse writes with ERROR_ACCESS_DENIED (as HKEY_LOCAL_MACHINE
// and HKEY_CLASSES_ROOT do for an ordinary user on some machines).
void registry_set_read_only(HKEY root, bool read_only);

}  // namespace platform
