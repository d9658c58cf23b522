// Texts: case, comparison in dictionary order, trimming, 1-based copies.

#include <algorithm>  // min
#include <string>
#include <vector>

#include "platform/vcl/encoding.h"
#include "platform/vcl/sysutils.h"

using platform::vcl::append_utf8;
using platform::vcl::next_code_point;

namespace {

// Folds case, compares, trims, slices and replaces text held in UTF-8 strings. The plain functions
// work on bytes and change the case of ASCII letters only, while the Ansi ones decode code points
// and also know the accented Latin letters in the tables here. Dictionary comparison turns both
// strings into lists of weights and compares those level by level. Positions and counts taken or
// returned are in bytes, starting at 1. Nothing is shared between calls, and results are new
// strings.
char32_t upper_of(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Skips 0xF7, the division sign, which would otherwise become 0xD7, the multiplication sign.
  // 0xFF has its own case because subtracting 0x20 would give 0xDF, which is ß.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    case 0xFF: return 0x178;   // ÿ
    case 0x153: return 0x152;  // œ
    case 0x161: return 0x160;  // š
    case 0x17E: return 0x17D;  // ž
    default: return c;
  }
}

char32_t lower_of(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  switch (c) {
    case 0x178: return 0xFF;
    case 0x152: return 0x153;
    case 0x160: return 0x161;
    case 0x17D: return 0x17E;
    default: return c;
  }
}

// Applies f to one code point at a time, so a letter can only map to a single letter: ß stays ß in
// upper case.
template <class F>
std::string map_code_points(const std::string& s, F f) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    const char32_t c = next_code_point(s, i);
    // A non-ASCII character takes at least two bytes in UTF-8, so a lone byte from 0x80 up was not
    // decoded as one. Copying it raw keeps it from being re-encoded as something else.
    if (i == start + 1 && static_cast<unsigned char>(s[start]) >= 0x80) {
      out += s[start];  // not UTF-8: left as it is
      continue;
    }
    append_utf8(out, f(c));
  }
  return out;
}

// ---- dictionary order ------------------------------------------------------
// Three levels as the user's sort order has them: the letter without accent
// and case (digits before letters, punctuation before digits), then the
// accent, then the case (lower before upper).
struct Weight {
  std::uint32_t primary;
  std::uint8_t accent;
  std::uint8_t upper;
};

// Base letter and accent rank of the Latin-1 / Windows-1252 letters; the
// ligatures expand to two letters.
void letter_weights(char32_t c, std::vector<Weight>& out) {
  const char32_t lc = lower_of(c);
  const std::uint8_t up = lc != c ? 1 : 0;
  auto letter = [&](char base, std::uint8_t accent) {
    out.push_back(Weight{20000u + std::uint32_t(base - 'a'), accent, up});
  };
  if (lc >= 'a' && lc <= 'z') return letter(char(lc), 0);
  // The ranks mean the same under each base letter: 1 acute, 2 grave, 3 circumflex, 4 diaeresis, 5
  // tilde. Rank 7 marks expanded letters, so œ has the primaries of "oe" yet never compares equal
  // to it.
  switch (lc) {
    case 0xE0: return letter('a', 2);  // à
    case 0xE1: return letter('a', 1);  // á
    case 0xE2: return letter('a', 3);  // â
    case 0xE3: return letter('a', 5);  // ã
    case 0xE4: return letter('a', 4);  // ä
    case 0xE5: return letter('a', 6);  // å
    case 0xE6: letter('a', 7); return letter('e', 7);  // æ
    case 0xE7: return letter('c', 8);  // ç
    case 0xE8: return letter('e', 2);
    case 0xE9: return letter('e', 1);
    case 0xEA: return letter('e', 3);
    case 0xEB: return letter('e', 4);
    case 0xEC: return letter('i', 2);
    case 0xED: return letter('i', 1);
    case 0xEE: return letter('i', 3);
    case 0xEF: return letter('i', 4);
    case 0xF0: return letter('d', 9);  // ð
    case 0xF1: return letter('n', 5);
    case 0xF2: return letter('o', 2);
    case 0xF3: return letter('o', 1);
    case 0xF4: return letter('o', 3);
    case 0xF5: return letter('o', 5);
    case 0xF6: return letter('o', 4);
    case 0xF8: return letter('o', 10);  // ø
    case 0xF9: return letter('u', 2);
    case 0xFA: return letter('u', 1);
    case 0xFB: return letter('u', 3);
    case 0xFC: return letter('u', 4);
    case 0xFD: return letter('y', 1);
    case 0xFE: letter('t', 7); return letter('h', 7);  // þ
    case 0xFF: return letter('y', 4);
    case 0xDF: letter('s', 7); out.push_back(Weight{20000u + std::uint32_t('s' - 'a'), 7, 0}); return;  // ß
    case 0x153: letter('o', 7); return letter('e', 7);  // œ
    case 0x161: return letter('s', 11);  // š
    case 0x17E: return letter('z', 11);  // ž
    default: break;
  }
  // The bases keep the groups apart: symbols stay below 0x370 (880), digits start at 10000, Latin
  // letters at 20000 and other scripts above 30000.
  if (c >= '0' && c <= '9') {
    out.push_back(Weight{10000u + std::uint32_t(c - '0'), 0, 0});
  } else if (c < 0x370) {
    out.push_back(Weight{std::uint32_t(c), 0, 0});  // punctuation and symbols first
  } else {
    out.push_back(Weight{30000u + std::uint32_t(c), 0, 0});  // other scripts after Latin
  }
}

std::vector<Weight> weights(const std::string& s) {
  std::vector<Weight> w;
  // The byte count is enough room for well-formed text: even æ, which yields two weights, takes
  // two bytes.
  w.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) letter_weights(next_code_point(s, i), w);
  return w;
}

int sign(long v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Each level is scanned over the whole text before the next one counts. "Cote" sorts before "côte"
// because accent 0 against 3 decides before case is looked at.
int compare_weights(const std::string& a, const std::string& b, bool with_case) {
  const std::vector<Weight> wa = weights(a), wb = weights(b);
  const std::size_t n = std::min(wa.size(), wb.size());
  for (std::size_t i = 0; i < n; ++i)
    if (wa[i].primary != wb[i].primary) return wa[i].primary < wb[i].primary ? -1 : 1;
  // Length counts weights, not bytes, and ranks above accents: "été" comes before "etes" since 3
  // is less than 4. Past this point both lists have n entries.
  if (wa.size() != wb.size()) return wa.size() < wb.size() ? -1 : 1;
  for (std::size_t i = 0; i < n; ++i)
    if (wa[i].accent != wb[i].accent) return wa[i].accent < wb[i].accent ? -1 : 1;
  if (with_case)
    for (std::size_t i = 0; i < n; ++i)
      if (wa[i].upper != wb[i].upper) return wa[i].upper < wb[i].upper ? -1 : 1;
  return 0;
}

}  // namespace

// Bytes of multi-byte characters fall outside a to z, so UTF-8 sequences pass through intact.
std::string UpperCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return r;
}

std::string LowerCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return r;
}

std::string AnsiUpperCase(const std::string& s) { return map_code_points(s, upper_of); }
std::string AnsiLowerCase(const std::string& s) { return map_code_points(s, lower_of); }

// std::string compares bytes as unsigned values, so accented letters sort after all ASCII. Only
// the sign is kept, giving -1, 0 or 1.
int CompareStr(const std::string& a, const std::string& b) { return sign(long(a.compare(b))); }

// Folding to upper case affects order as well as equality: "a" becomes 0x41 and sorts before "_"
// (0x5F).
int CompareText(const std::string& a, const std::string& b) { return CompareStr(UpperCase(a), UpperCase(b)); }

bool SameText(const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }

int AnsiCompareStr(const std::string& a, const std::string& b) {
  const int r = compare_weights(a, b, true);
  // Texts equal in every level but not in bytes still get a fixed order.
  return r != 0 ? r : CompareStr(a, b);
}

// Has no byte tie-break, so texts differing only in case give 0, which AnsiSameText relies on.
int AnsiCompareText(const std::string& a, const std::string& b) { return compare_weights(a, b, false); }

bool AnsiSameText(const std::string& a, const std::string& b) { return AnsiCompareText(a, b) == 0; }

// Drops control characters as well as spaces. Without the unsigned cast, UTF-8 bytes could be
// negative where char is signed and be trimmed too.
std::string TrimLeft(const std::string& s) {
  std::size_t b = 0;
  while (b < s.size() && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  return s.substr(b);
}

std::string TrimRight(const std::string& s) {
  std::size_t e = s.size();
  while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(0, e);
}

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

// An index below 1 is raised to 1 without shortening count: Copy("abc", 0, 2) gives "ab". The
// check against the size keeps substr from throwing, and substr itself cuts an overlong count.
std::string Copy(const std::string& s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || index > int(s.size())) return {};
  return s.substr(std::size_t(index - 1), std::size_t(count));
}

// Gives 0 when nothing is found, so a match at the very start is 1: Pos("b", "abc") is 2.
int Pos(const std::string& sub, const std::string& s) {
  if (sub.empty()) return 0;
  const std::size_t p = s.find(sub);
  return p == std::string::npos ? 0 : int(p) + 1;
}

std::string StringReplace(const std::string& s, const std::string& old_pattern,
                          const std::string& new_pattern, TReplaceFlags flags) {
  // An empty pattern would match at every position without moving `from`, and replacing all would
  // never end.
  if (old_pattern.empty()) return s;
  // Case folding keeps byte lengths within the Windows-1252 repertoire, so
  // positions found in the folded copies hold in the originals.
  const bool ignore = flags & rfIgnoreCase;
  const std::string hay = ignore ? AnsiUpperCase(s) : s;
  const std::string needle = ignore ? AnsiUpperCase(old_pattern) : old_pattern;
  std::string out;
  std::size_t from = 0;
  while (true) {
    const std::size_t p = hay.find(needle, from);
    if (p == std::string::npos) break;
    // Copies from s rather than the folded text, so the parts between matches keep their case.
    out.append(s, from, p - from);
    out += new_pattern;
    // Continues after the match in the source, so inserted text is never searched again: replacing
    // all "aa" by "b" in "aaa" gives "ba".
    from = p + needle.size();
    if (!(flags & rfReplaceAll)) break;
  }
  out.append(s, from, std::string::npos);
  return out;
}
