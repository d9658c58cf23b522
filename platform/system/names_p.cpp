/*
 * Compares names without regard to case, matches wildcards, returns strings through caller
 * buffers, and holds small environment, folder and escaping helpers. Names pass through decode and
 * fold_char one code point at a time; fold re-encodes the result, while wildcard_match keeps the
 * code points so that '?' stands for one character and not one byte. Nothing here sets the last
 * error; that is left to callers.
 */
#include "platform/system/names_p.h"

#include <sys/stat.h>  // mkdir, stat

#include <cerrno>   // EEXIST
#include <cstdlib>  // getenv
#include <cstring>  // memcpy
#include <vector>   // decoded code points

#include "platform/base/utf8.h"  // append_utf8

namespace platform::sys {
namespace {

// Decodes one UTF-8 sequence at s[i]; returns the code point and advances i.
// An invalid byte is returned as itself with the high bit marker 0x80000000
// so that it folds to nothing else and re-encodes unchanged.
std::uint32_t decode(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  auto cont = [&](size_t k) {
    return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  };
  auto at = [&](size_t k) { return std::uint32_t(static_cast<unsigned char>(s[i + k]) & 0x3F); };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  // 0xC0 and 0xC1 could only start overlong forms, hence the 0xC2 bound. Example: C3 89 gives (3
  // << 6) | 9 = 0xC9, É.
  if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2 && cont(1)) {
    std::uint32_t c = (std::uint32_t(b0 & 0x1F) << 6) | at(1);
    i += 2;
    return c;
  }
  if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
    std::uint32_t c = (std::uint32_t(b0 & 0x0F) << 12) | (at(1) << 6) | at(2);
    if (c >= 0x800) {
      i += 3;
      return c;
    }
  }
  if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
    std::uint32_t c = (std::uint32_t(b0 & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      i += 4;
      return c;
    }
  }
  // Only one byte is consumed, so a valid character right after a bad byte is still read.
  ++i;
  return 0x80000000u | b0;
}

void encode(std::uint32_t c, std::string& out) {
  if (c & 0x80000000u)
    out += static_cast<char>(c & 0xFF);
  else
    append_utf8(out, char32_t(c));
}

std::uint32_t fold_char(std::uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0xC0) return c;
  if (c <= 0xDE && c != 0xD7) return c + 32;             // À..Þ except ×
  if (c == 0x178) return 0xFF;                            // Ÿ
  if (c >= 0x100 && c <= 0x137) return c | 1;             // Ā..ķ in pairs
  // The parity of capitals flips here: odd 0x139 becomes 0x13A, while in the ranges using c | 1
  // even 0x100 becomes 0x101.
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;  // Ĺ..ň, odd capitals
  if (c >= 0x14A && c <= 0x177) return c | 1;             // Ŋ..ŷ in pairs
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;  // Ź..ž
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek capitals
  if (c >= 0x410 && c <= 0x42F) return c + 32;            // Cyrillic А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 80;            // Ѐ..Џ
  return c;
}

std::vector<std::uint32_t> folded_points(std::string_view s) {
  std::vector<std::uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) out.push_back(fold_char(decode(s, i)));
  return out;
}

bool match_points(const std::vector<std::uint32_t>& p, size_t pi, const std::vector<std::uint32_t>& n,
                  size_t ni) {
  // Iterative matcher with one backtrack point for the last '*'.
  size_t star = std::string::npos, star_n = 0;
  // A mismatch after a '*' returns to just behind it and lets it swallow one character more. With
  // "*.png" and "a.b.png" the first dot matches but 'p' fails on 'b', so the '*' grows until
  // ".png" lines up with the end.
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      star_n = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++star_n;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

std::string fold(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) encode(fold_char(decode(s, i)), out);
  return out;
}

bool same_name(std::string_view a, std::string_view b) { return fold(a) == fold(b); }

bool wildcard_match(std::string_view pattern, std::string_view name) {
  if (pattern == "*" || pattern == "*.*") return true;
  const auto p = folded_points(pattern);
  const auto n = folded_points(name);
  if (match_points(p, 0, n, 0)) return true;
  // "name.*" also finds "name", as a search for any extension does.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos) {
    // Drops the ".*", so "read.*" is tried again as "read"; both characters are ASCII and take one
    // code point each.
    std::vector<std::uint32_t> head(p.begin(), p.end() - 2);
    return match_points(head, 0, n, 0);
  }
  return false;
}

DWORD copy_path_result(const std::string& s, char* buf, DWORD size) {
  const DWORD need = DWORD(s.size() + 1);
  // With a buffer given, a result above size means nothing was written, and one below size is the
  // copied length.
  if (!buf || size < need) return need;
  std::memmove(buf, s.data(), s.size());  // callers may pass their input buffer back
  buf[s.size()] = '\0';
  return DWORD(s.size());
}

DWORD copy_truncated(std::string_view s, char* buf, DWORD size) {
  if (!buf || size == 0) return 0;
  size_t n = s.size();
  if (n > size - 1) {
    // s[n] is the first byte left out; if it continues a character, n moves back to that
    // character's lead byte. "é" with size 2 starts at n = 1 and ends at 0, an empty string.
    n = size - 1;
    // Do not leave half a character at the end.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  }
  std::memmove(buf, s.data(), n);
  buf[n] = '\0';
  return DWORD(n);
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

bool make_dirs(const std::string& path) {
  if (path.empty()) return false;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  // Starts at 1 to skip a leading slash: "/a/b" makes "/a", then "/a/b". EEXIST is no failure, as
  // a parent may already be there; the final stat decides.
  for (size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos == path.size() || path[pos] == '/') {
      std::string part = path.substr(0, pos);
      if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string percent_escape(std::string_view s, std::string_view also_kept) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  // unsigned char keeps c >> 4 within 0 to 15 for bytes above 0x7F: é, bytes C3 A9, becomes
  // "%C3%A9".
  for (const unsigned char c : s) {
    const bool garde = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || also_kept.find(char(c)) != std::string_view::npos;
    if (garde) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace platform::sys
