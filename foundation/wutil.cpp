#include "foundation/wutil.h"

#include <charconv>  // std::from_chars, std::to_chars (locale-independent)
#include <chrono>    // maintenant_ms
#include <cmath>     // std::isfinite, std::fabs, std::pow
#include <cstdio>    // std::snprintf
#include <cstring>   // std::strlen, std::strstr, std::memmove
#include <random>    // Alea

#include "foundation/pascal_math.h"  // pas_round
#include "platform/system/clock.h"    // GetTickCount
#include "platform/system/profile.h"  // GetProfileStringA

char sDecimal[101] = ".";
char sThousand[101] = " ";

namespace {

// Longest text the number writers produce, terminator excluded.
constexpr int kMaxNumberText = 100;
// Beyond this magnitude fixed notation would run past the short buffers;
// such values are written in exponent form instead.
constexpr double kFixedLimit = 1e40;
constexpr int kMaxDecimals = 40;

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Number of characters (not bytes) of a UTF-8 text.
std::size_t utf8_length(const char* s) {
  std::size_t n = 0;
  for (; *s; ++s) {
    if (!is_continuation(static_cast<unsigned char>(*s))) ++n;
  }
  return n;
}

void copy_text(char* buffer, const std::string& text) {
  if (buffer) std::memcpy(buffer, text.c_str(), text.size() + 1);
}

// The decimal separator's first character as a byte. A separator that does
// not start with a one-byte character cannot take the place of a point in a
// caller's buffer, so the point is kept then.
char separator_char() {
  unsigned char c = static_cast<unsigned char>(sDecimal[0]);
  return (c != 0 && c < 0x80) ? static_cast<char>(c) : '.';
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Strict reading of a decimal number written with a point: optional leading
// blanks, sign, digits with an optional fraction, optional exponent; nothing
// may follow. Values beyond a double's range are refused.
bool read_number(const char* text, double& out) {
  out = 0.0;
  if (!text) return false;
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  for (const char* q = p; *q; ++q) {
    if (!std::strchr("0123456789.eE+-", *q)) return false;
  }
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = (*p == '-');
    ++p;
  }
  if (*p == '+' || *p == '-' || *p == '\0') return false;
  const char* end = p + std::strlen(p);
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(p, end, v, std::chars_format::general);
  if (ec != std::errc() || ptr != end) return false;
  out = negative ? -v : v;
  return true;
}

// Fixed notation with `decimals` decimals; exponent form for magnitudes a
// fixed text could not hold; "NAN", "INF", "-INF" for the non-finite values.
std::string fixed_text(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buf[128];
  auto fmt = std::fabs(value) >= kFixedLimit ? std::chars_format::scientific : std::chars_format::fixed;
  auto res = std::to_chars(buf, buf + sizeof buf, value, fmt, decimals);
  std::string s(buf, res.ptr);
  // A value that rounds to zero is written without a sign (-0.0001 -> 0.000).
  if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
  return s;
}

std::mt19937& letter_source() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

}  // namespace

// ---- 1. separators -------------------------------------------------------

void init_internationnale() {
  // The profile functions drop trailing blanks from a default, which would
  // turn the blank default of the thousands separator into nothing: an
  // absent value is told apart by a marker instead.
  static constexpr char kAbsent[] = "\x01";
  auto lire = [](const char* key, const char* defaut, char* out) {
    char buf[101];
    GetProfileStringA("intl", key, kAbsent, buf, sizeof buf);
    std::strcpy(out, std::strcmp(buf, kAbsent) == 0 ? defaut : buf);
  };
  lire("sDecimal", ".", sDecimal);
  lire("sThousand", " ", sThousand);
}

// ---- 2. integers and character tests --------------------------------------

namespace wutil {

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

double Power(double base, std::int32_t exponent) {
  double r = 1.0;
  for (std::int32_t i = 0; i < exponent; ++i) r *= base;
  return r;
}

std::int32_t GetTickCount() {
  std::uint32_t t = ::GetTickCount();
  while (t > 2147483647u) t -= 2147483647u;
  return static_cast<std::int32_t>(t);
}

}  // namespace wutil

std::int64_t maintenant_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

namespace Utilisation {
void Inttopchar(std::int32_t value, char* buffer) { inttopchar(value, buffer); }
}  // namespace Utilisation

char* inttopchar(std::int32_t value, char* buffer) {  // a null buffer receives nothing
  copy_text(buffer, std::to_string(value));
  return buffer;
}

void plaque_un(char* buffer) { copy_text(buffer, "1"); }
void plaque_zero(char* buffer) { copy_text(buffer, "0"); }

bool Is_Car_numerique(char ch) { return (ch >= '0' && ch <= '9') || ch == '-' || ch == '.'; }

bool Is_Pchar_numerique(const char* text) {
  if (!text || !*text) return false;
  for (; *text; ++text) {
    if (!Is_Car_numerique(*text)) return false;
  }
  return true;
}

bool Is_Pchar_hexadecimal(const char* text) {
  if (!text || !*text) return false;
  for (; *text; ++text) {
    if (hex_digit(*text) < 0 && *text != '-') return false;
  }
  return true;
}

std::int32_t PChartolongint(const char* text) {
  if (!text) return 0;
  std::string copy(text);
  double v = 0.0;
  if (!Pchar_to_real(copy.data(), v)) return 0;
  // The original assigns the 64-bit rounding to a 32-bit integer: low bits kept.
  return static_cast<std::int32_t>(pas_round(v));
}

double Real_min(double a, double b) { return a < b ? a : b; }
double Real_max(double a, double b) { return a > b ? a : b; }

char Alea() {
  std::uniform_int_distribution<int> d(0, 25);
  return static_cast<char>('A' + d(letter_source()));
}

// ---- 3. separator replacement in place ----------------------------------

void Remplace_virgule_par_un_pt_decimal(char* text) {
  if (!text) return;
  for (; *text; ++text) {
    if (*text == ',') *text = '.';
  }
}

void Remplace_virgule_par_un_point(char* text) {
  if (!text) return;
  if (char* p = std::strchr(text, ',')) *p = '.';
}

void Remplace_pt_window_pt_decimal(char* text) {
  if (!text || sDecimal[0] == '.' || sDecimal[0] == '\0') return;
  std::string s(text);
  Remplace_pt_window_pt_decimal(s);
  // The text only shrinks, so it fits where it was.
  copy_text(text, s);
}

void Remplace_pt_window_pt_decimal(std::string& text) {
  if (sDecimal[0] == '.' || sDecimal[0] == '\0') return;
  const std::size_t n = std::strlen(sDecimal);
  std::size_t pos = 0;
  while ((pos = text.find(sDecimal, pos, n)) != std::string::npos) {
    text.replace(pos, n, ".");
    pos += 1;
  }
}

void Remplace_pt_decimale_pt_window(char* text) {
  if (!text || sDecimal[0] == ',') return;
  if (char* p = std::strchr(text, '.')) *p = separator_char();
}

char* Remplace_this_carac(char* text, char a, char b) {
  if (!text) return text;
  for (char* p = text; *p; ++p) {
    if (*p == a) *p = b;
  }
  return text;
}

// ---- 4. reading and writing reals ----------------------------------------

bool Pchar_to_real(char* text, double& out) {
  out = 0.0;
  if (!text) return false;
  Remplace_pt_window_pt_decimal(text);
  return read_number(text, out);
}

double Char_to_real(const char* text) {
  if (!text) return 0.0;
  std::string copy(text);
  double v = 0.0;
  Pchar_to_real(copy.data(), v);
  return v;
}

double String_to_real(const std::string& text) {
  double v = 0.0;
  read_number(text.c_str(), v);
  return v;
}

std::string Real_to_pchar(double value, char* buffer) {
  char local[128];
  if (!buffer) buffer = local;
  copy_text(buffer, fixed_text(value, 3));
  Remplace_pt_decimale_pt_window(buffer);
  return buffer;
}

char* real_to_pchar_format_single(float value, char* buffer) {
  copy_text(buffer, fixed_text(static_cast<double>(value), 4));
  Remplace_virgule_par_un_pt_decimal(buffer);
  return buffer;
}

char* Real_to_pchar_format(double value, char* buffer, std::int32_t width, std::int32_t decimals) {
  std::string s = fixed_text(value, decimals);
  if (width > kMaxNumberText) width = kMaxNumberText;
  if (static_cast<std::int32_t>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  copy_text(buffer, s);
  Remplace_pt_decimale_pt_window(buffer);
  return buffer;
}

std::string Reel_au_separateur_du_systeme(double value, std::int32_t decimals) {
  std::string s = fixed_text(value, decimals);
  if (sDecimal[0] != '\0')
    for (char& c : s)
      if (c == '.') c = sDecimal[0];
  return s;
}

// ---- 5. hexadecimal texts ---------------------------------------------------

namespace {
constexpr char kHex[] = "0123456789ABCDEF";
}

std::string Hexbyte(std::uint8_t b) { return {kHex[b >> 4], kHex[b & 15]}; }

char* Hexbyte_pchar(std::uint8_t b, char* buffer) {
  copy_text(buffer, Hexbyte(b));
  return buffer;
}

std::string HexWord(std::uint16_t w) { return Hexbyte(std::uint8_t(w >> 8)) + Hexbyte(std::uint8_t(w)); }

std::string Hexlongint(std::int32_t v) {
  std::uint32_t u = static_cast<std::uint32_t>(v);
  return HexWord(std::uint16_t(u >> 16)) + HexWord(std::uint16_t(u));
}

std::string Hexlongint_24bits(COLORREF colour) {
  return Hexbyte(GetRValue(colour)) + Hexbyte(GetGValue(colour)) + Hexbyte(GetBValue(colour));
}

std::int32_t Hexvalue(const char* text) {
  if (!text) return 0;
  // Extended precision, like the original's sum: exact up to sixteen digits.
  long double sum = 0.0L;
  long double weight = 1.0L;
  for (const char* p = text + std::strlen(text); p != text;) {
    --p;
    if (is_continuation(static_cast<unsigned char>(*p))) continue;  // one position per character
    int d = hex_digit(*p);
    if (d > 0) sum += d * weight;
    weight *= 16.0L;
  }
  return static_cast<std::int32_t>(pas_round(sum));
}

std::int32_t Hexvalue_Html(const char* text) {
  if (!text) return 0;
  if (text[0] != '#') return PChartolongint(text);
  std::uint32_t channel[3] = {0, 0, 0};
  const char* p = text + 1;
  for (int i = 0; i < 3 && p[0] && p[1]; ++i, p += 2) {
    int hi = hex_digit(p[0]);
    int lo = hex_digit(p[1]);
    channel[i] = std::uint32_t((hi < 0 ? 0 : hi) * 16 + (lo < 0 ? 0 : lo));
  }
  return static_cast<std::int32_t>(RGB(int(channel[0]), int(channel[1]), int(channel[2])));
}

// ---- 6. text edits ---------------------------------------------------------

char* strcut(char* text, const char* pattern) {
  if (!text || !pattern) return text;
  if (char* p = std::strstr(text, pattern)) *p = '\0';
  return text;
}

char* caller_text_a_gauche(char* text, std::int32_t width, char ch) {
  if (!text) return text;
  if (width > 403) width = 403;
  std::size_t chars = utf8_length(text);
  if (width <= 0 || chars >= static_cast<std::size_t>(width)) return text;
  std::size_t pad = static_cast<std::size_t>(width) - chars;
  std::size_t bytes = std::strlen(text);
  std::memmove(text + pad, text, bytes + 1);
  std::memset(text, ch, pad);
  return text;
}

char* StrCat_espace(char* text) { return text ? std::strcat(text, " ") : text; }
char* StrCat_point(char* text) { return text ? std::strcat(text, ".") : text; }
char* StrCat_point_espace(char* text) { return text ? std::strcat(text, ". ") : text; }

std::string tabulation(std::int32_t n) { return n > 0 ? std::string(static_cast<std::size_t>(n), '\t') : std::string(); }

char* filtre_caractere_inferieur_a_32(char* text) {
  if (!text) return text;
  char* out = text;
  for (const char* p = text; *p;) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 32 || c >= 0x80) {
      // A character of several bytes becomes a single "_".
      *out++ = '_';
      ++p;
      while (*p && is_continuation(static_cast<unsigned char>(*p))) ++p;
    } else {
      *out++ = *p++;
    }
  }
  *out = '\0';
  return text;
}

char* Trouve_la_position_du_caracter_space(char* text, std::int32_t n, std::int32_t& out) {
  out = 0;
  if (!text) return text;
  const std::int32_t len = static_cast<std::int32_t>(std::strlen(text));
  if (n > len) n = len;
  for (std::int32_t i = n; i >= 1; --i) {
    if (text[i - 1] == ' ') {
      out = i;
      return text + i;
    }
  }
  std::int32_t half = len / 2;
  // Never point into the middle of a character of several bytes.
  while (half > 0 && is_continuation(static_cast<unsigned char>(text[half]))) --half;
  out = half;
  return text + half;
}

void Add_Dot_delimitor_each_tree_car(const char* digits, char* out) {
  std::string s(digits ? digits : "");
  std::string r;
  const std::size_t n = s.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) r += '.';
    r += s[i];
  }
  copy_text(out, r);
}

std::string alpha(std::uint8_t b) {
  if (b == 0) return "0";
  if (b == 255) return "1";
  char buf[8];
  std::snprintf(buf, sizeof buf, ".%03d", b * 1000 / 255);
  return buf;
}
