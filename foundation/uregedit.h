#pragma once
// uregedit: the settings store. Every persistent option of the program lives
// in the registry of the current user, below the key "orveldraw": a section
// is the key of that name (a backslash in it nests keys: "Count\Ligne" is the
// key "Ligne" below "Count"), a key is a named value of it, and every value
// is written as a text (REG_SZ). The shape of the calls copies the classic
// profile functions (section, key, default, buffer, size).
//
// Nothing is kept between calls: each call opens the section's key (creating
// it and "orveldraw" when absent, so even a read creates an empty section),
// does its work and closes it. A value written is seen by the next read at
// once, from any window or process. Nothing is ever deleted.
//
// Texts are UTF-8. `size` is the most bytes the caller's buffer takes before
// its terminating zero (100 for a buffer of 101, 1024 for 1025); a longer
// text is cut there, never inside a character.
//
// The "Root" spellings exist because callers use both; they address exactly
// the same keys as the plain ones.

#include <cstdint>  // int32_t
#include <string>   // key paths

#include "platform/vcl/exceptions.h"  // Exception

// The registry refused an operation: a value of another type than a text
// where a text is read, or a write that could not be stored.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// Copies the stored text, or `defaut` when the value is absent or empty, into
// buffer (at most size bytes and a zero); returns the length now in buffer.
// Throws ERegistryException when the value is not a text.
std::int32_t RegGetPrivateProfileString(const char* section, const char* key, const char* defaut, char* buffer,
                                        std::int32_t size);
std::int32_t RegGetPrivateProfileStringRoot(const char* section, const char* key, const char* defaut, char* buffer,
                                            std::int32_t size);

// Reads a signed 32-bit decimal value; the default for an absent, empty or
// malformed text (1.5, "-", "5-", 4294967296) or a value that is not a text.
std::int32_t RegGetPrivateProfileInt(const char* section, const char* key, std::int32_t defaut);
std::int32_t RegGetPrivateProfileIntRoot(const char* section, const char* key, std::int32_t defaut);

// Reads a hexadecimal value ("ff" 255, "FFFFFFFF" -1); the default for an
// absent or empty text, a text with other characters than hexadecimal digits
// and "-", or a value that is not a text.
std::int32_t RegGetPrivateProfileHex(const char* section, const char* key, std::int32_t defaut);

// Store the text; true. Throw ERegistryException when the store refuses the write.
bool RegWritePrivateProfileString(const char* section, const char* key, const char* text);
bool RegWritePrivateProfileStringroot(const char* section, const char* key, const char* text);
// Store the decimal text of value (0, 1200, -15); true.
bool RegWritePrivateProfileInt(const char* section, const char* key, std::int32_t value);
bool RegWritePrivateProfileIntRoot(const char* section, const char* key, std::int32_t value);
// Store eight upper-case hexadecimal digits (255 -> 000000FF, -1 -> FFFFFFFF);
// callers ignore the result.
bool RegWritePrivateProfileHex(const char* section, const char* key, std::int32_t value);

// Creates "orveldraw", the section's key below it and the key named `key`
// below that (existing keys stay as they are); true. Throws
// ERegistryException when a key cannot be created.
bool RegCreatekeyRoot(const char* section, const char* key);

// Creates the key path below HKEY_CLASSES_ROOT; every error is ignored (the
// user may not be allowed to write there).
void Creer_cette_cle_dans_le_root(const std::string& chemin);
