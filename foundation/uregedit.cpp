#include "foundation/uregedit.h"

#include <algorithm>  // std::min
#include <charconv>  // std::from_chars
#include <cstring>   // std::strlen, std::memcpy
#include <string>

#include "foundation/wutil.h"           // Hexvalue, Hexlongint
#include "platform/system/registry.h"  // RegCreateKeyExA, RegQueryValueExA, RegSetValueExA

namespace {

// Key of every setting below HKEY_CURRENT_USER.
constexpr char kRacine[] = "orveldraw";

// An open key, closed on every way out (also when an exception leaves).
class Cle {
 public:
  Cle() = default;
  Cle(const Cle&) = delete;
  Cle& operator=(const Cle&) = delete;
  ~Cle() {
    if (h_) RegCloseKey(h_);
  }
  HKEY* out() { return &h_; }
  HKEY get() const { return h_; }

 private:
  HKEY h_ = nullptr;
};

const char* ou_vide(const char* s) { return s ? s : ""; }

std::string chemin_de_section(const char* section) {
  std::string s = ou_vide(section);
  return s.empty() ? std::string(kRacine) : std::string(kRacine) + "\\" + s;
}

// Opens the section's key below "orveldraw", creating both when absent.
bool ouvrir_section(const char* section, Cle& cle) {
  DWORD disposition = 0;
  return RegCreateKeyExA(HKEY_CURRENT_USER, chemin_de_section(section).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                         KEY_ALL_ACCESS, nullptr, cle.out(), &disposition) == ERROR_SUCCESS;
}

// The text of a value: empty when absent; REG_EXPAND_SZ read unexpanded;
// ERegistryException for any other type.
std::string lire_texte(HKEY h, const char* key) {
  DWORD type = REG_NONE;
  // Nearly every setting fits a small buffer: one query reads it, where
  // asking the size first made two (a start reads some hundreds).
  char court[256];
  DWORD size = sizeof court;
  LSTATUS st = RegQueryValueExA(h, key, nullptr, &type, reinterpret_cast<LPBYTE>(court), &size);
  if (st == ERROR_FILE_NOT_FOUND) return std::string();
  if (st != ERROR_SUCCESS && st != ERROR_MORE_DATA) {
    throw ERegistryException("Invalid registry read of '" + std::string(ou_vide(key)) + "'");
  }
  if (type != REG_SZ && type != REG_EXPAND_SZ) {
    throw ERegistryException("Invalid data type for '" + std::string(ou_vide(key)) + "'");
  }
  if (st == ERROR_SUCCESS) {
    std::string data(court, std::min<std::size_t>(size, sizeof court));
    std::size_t zero = data.find('\0');
    if (zero != std::string::npos) data.resize(zero);
    return data;
  }
  std::string data(size, '\0');
  // The value may have grown between the two calls: ask again until it fits.
  while ((st = RegQueryValueExA(h, key, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size)) ==
         ERROR_MORE_DATA) {
    data.assign(size, '\0');
  }
  if (st == ERROR_FILE_NOT_FOUND) return std::string();
  if (st != ERROR_SUCCESS) throw ERegistryException("Invalid registry read of '" + std::string(ou_vide(key)) + "'");
  data.resize(size);
  std::size_t zero = data.find('\0');
  if (zero != std::string::npos) data.resize(zero);
  return data;
}

// Copies text into buffer, at most size bytes and never half a character,
// followed by a zero; returns the length copied.
std::int32_t copier(const std::string& text, char* buffer, std::int32_t size) {
  if (!buffer) return 0;
  std::size_t n = text.size();
  const std::size_t limite = size > 0 ? static_cast<std::size_t>(size) : 0;
  if (n > limite) {
    n = limite;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<std::int32_t>(n);
}

// Whether the value already holds exactly this text as a REG_SZ.
// One query into a buffer of the text's size: a longer value does not fit
// (ERROR_MORE_DATA), a shorter one reports its own size.
bool deja_ecrit(HKEY h, const char* key, const char* t) {
  const DWORD n = static_cast<DWORD>(std::strlen(t) + 1);
  std::string data(n, '\0');
  DWORD type = REG_NONE;
  DWORD size = n;
  return RegQueryValueExA(h, key, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size) == ERROR_SUCCESS &&
         type == REG_SZ && size == n && std::memcmp(data.data(), t, n) == 0;
}

void ecrire_texte(const char* section, const char* key, const char* text) {
  Cle cle;
  // A section that can neither be opened nor created: nothing is written.
  if (!ouvrir_section(section, cle)) return;
  const char* t = ou_vide(text);
  // Most settings are written back as they were read (at every exit): a
  // write that changes nothing is skipped, so the store's journal does not
  // grow by a transaction each time, which every later start would read.
  if (deja_ecrit(cle.get(), key, t)) return;
  LSTATUS st = RegSetValueExA(cle.get(), key, 0, REG_SZ, reinterpret_cast<const BYTE*>(t),
                              static_cast<DWORD>(std::strlen(t) + 1));
  if (st != ERROR_SUCCESS) throw ERegistryException("Failed to set data for '" + std::string(ou_vide(key)) + "'");
}

bool seulement(const std::string& s, const char* permis) {
  for (char c : s) {
    if (!std::strchr(permis, c)) return false;
  }
  return true;
}

}  // namespace

std::int32_t RegGetPrivateProfileString(const char* section, const char* key, const char* defaut, char* buffer,
                                        std::int32_t size) {
  Cle cle;
  std::string texte;
  if (ouvrir_section(section, cle)) texte = lire_texte(cle.get(), key);
  // A stored empty text counts as absent.
  return copier(texte.empty() ? std::string(ou_vide(defaut)) : texte, buffer, size);
}

std::int32_t RegGetPrivateProfileStringRoot(const char* section, const char* key, const char* defaut, char* buffer,
                                            std::int32_t size) {
  return RegGetPrivateProfileString(section, key, defaut, buffer, size);
}

std::int32_t RegGetPrivateProfileInt(const char* section, const char* key, std::int32_t defaut) {
  try {
    char buf[1025];
    RegGetPrivateProfileString(section, key, wutil::IntToStr(defaut).c_str(), buf, 1024);
    std::string s(buf);
    if (s.empty() || !seulement(s, "0123456789-.")) return defaut;
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (ec != std::errc() || p != s.data() + s.size()) return defaut;
    return v;
  } catch (const std::exception&) {
    return defaut;
  }
}

std::int32_t RegGetPrivateProfileIntRoot(const char* section, const char* key, std::int32_t defaut) {
  return RegGetPrivateProfileInt(section, key, defaut);
}

std::int32_t RegGetPrivateProfileHex(const char* section, const char* key, std::int32_t defaut) {
  try {
    char buf[1025];
    RegGetPrivateProfileString(section, key, Hexlongint(defaut).c_str(), buf, 1024);
    std::string s(buf);
    if (s.empty() || !seulement(s, "0123456789ABCDEFabcdef-")) return defaut;
    return Hexvalue(s.c_str());
  } catch (const std::exception&) {
    return defaut;
  }
}

bool RegWritePrivateProfileString(const char* section, const char* key, const char* text) {
  ecrire_texte(section, key, text);
  return true;
}

bool RegWritePrivateProfileStringroot(const char* section, const char* key, const char* text) {
  return RegWritePrivateProfileString(section, key, text);
}

bool RegWritePrivateProfileInt(const char* section, const char* key, std::int32_t value) {
  return RegWritePrivateProfileString(section, key, wutil::IntToStr(value).c_str());
}

bool RegWritePrivateProfileIntRoot(const char* section, const char* key, std::int32_t value) {
  return RegWritePrivateProfileInt(section, key, value);
}

bool RegWritePrivateProfileHex(const char* section, const char* key, std::int32_t value) {
  return RegWritePrivateProfileString(section, key, Hexlongint(value).c_str());
}

bool RegCreatekeyRoot(const char* section, const char* key) {
  DWORD disposition = 0;
  Cle racine;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kRacine, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      racine.out(), &disposition) != ERROR_SUCCESS) {
    throw ERegistryException(std::string("Failed to create key ") + kRacine);
  }
  Cle sec;
  if (RegCreateKeyExA(racine.get(), ou_vide(section), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      sec.out(), &disposition) != ERROR_SUCCESS) {
    throw ERegistryException("Failed to create key " + std::string(ou_vide(section)));
  }
  Cle cle;
  if (RegCreateKeyExA(sec.get(), ou_vide(key), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      cle.out(), &disposition) != ERROR_SUCCESS) {
    throw ERegistryException("Failed to create key " + std::string(ou_vide(key)));
  }
  return true;
}

void Creer_cette_cle_dans_le_root(const std::string& chemin) {
  Cle cle;
  DWORD disposition = 0;
  // Errors are ignored: the user may not be allowed to write there.
  RegCreateKeyExA(HKEY_CLASSES_ROOT, chemin.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                  cle.out(), &disposition);
}
