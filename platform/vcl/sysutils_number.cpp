// Numbers: integer and real texts, picture formats, rounding, random numbers.
//
// Sections: decimal expansion, integers, general/fixed/exponent texts,
// picture formats, reading reals, rounding, random numbers.

#include <algorithm>  // min, max
#include <charconv>  // from_chars for integers and reals
#include <chrono>    // Randomize
#include <cmath>     // floorl, isnan
#include <cstdio>    // snprintf of the decimal expansion
#include <cstring>   // strlen
#include <string>
#include <vector>

#include "platform/vcl/sysutils.h"

// Converts numbers to texts and back, rounds reals to integers and draws random numbers. Each real
// to be written becomes a Decimal through base_decimal, is rounded there digit by digit, and is
// then laid out by general_text, exponent_format_text, split_fixed or the picture functions.
// Reading goes through parse_real, parse_int64 and parse_int32, which report failure as false; the
// public functions turn that into an exception, a default or a bool. Calls without a
// TFormatSettings read the two global separators at each call. The random functions share
// RandSeed, which next_seed advances atomically.
char DecimalSeparator = '.';
char ThousandSeparator = ' ';
std::atomic<std::int32_t> RandSeed{0};

TFormatSettings CurrentFormatSettings() { return TFormatSettings{DecimalSeparator, ThousandSeparator}; }

namespace {

// ---- decimal expansion ---------------------------------------------------------
// value = 0.d1 d2 d3 ... x 10^exponent; digits carry no trailing zeros and
// are empty for zero.
struct Decimal {
  // May stay true after rounding has emptied the digits, so a writer must test the digits too
  // before it puts a minus.
  bool negative = false;
  std::string digits;
  // Place of the decimal point relative to the first digit: 123.45 is "12345" with 3, and 0.00123
  // is "123" with -2.
  int exponent = 0;
  bool special = false;  // NaN or infinity; `digits` then holds its text
};

void strip_trailing_zeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Gives zero a single form, whatever exponent was left over from rounding.
  if (d.digits.empty()) d.exponent = 0;
}

// The value to `precision` significant digits (1..18), as the processor's
// binary-to-decimal conversion gives them.
Decimal to_decimal(long double v, int precision) {
  Decimal d;
  if (std::isnan(v)) {
    d.special = true;
    d.digits = "NAN";
    return d;
  }
  d.negative = std::signbit(v);
  if (std::isinf(v)) {
    d.special = true;
    d.digits = d.negative ? "-INF" : "INF";
    return d;
  }
  if (v == 0) {
    // Negative zero loses its sign here and is written like zero.
    d.negative = false;
    return d;
  }
  // The limit also keeps the scientific text well within buf.
  precision = std::max(1, std::min(precision, 18));
  char buf[64];
  const long double a = d.negative ? -v : v;
  const double exact = static_cast<double>(a);
  // True when the round trip through double loses nothing; a value with more bits takes the slower
  // long double path.
  if (static_cast<long double>(exact) == a) {
    // A value a double holds exactly (most callers' values come from one):
    // the shortest-path conversion gives the same digits as the C library's
    // printf, without its multi-precision walk of the extended format.
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf - 1, exact, std::chars_format::scientific, precision - 1);
    *r.ptr = '\0';
  } else {
    std::snprintf(buf, sizeof buf, "%.*Le", precision - 1, a);
  }
  // "d.ddddde+XX"
  const char* p = buf;
  // Collects the digits and passes over the decimal point, whichever character the C library wrote
  // for it.
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  int e = 0;
  // from_chars accepts a minus but no plus, so a plus is stepped over.
  if (*p == 'e') std::from_chars(p + 1 + (p[1] == '+'), buf + std::strlen(buf), e);
  // Moves from d.ddd to 0.dddd form: 1.5e-07 becomes the digits "15" with exponent -6.
  d.exponent = e + 1;
  strip_trailing_zeros(d);
  return d;
}

// Keeps `count` significant digits, halves away from zero.
void round_digits(Decimal& d, int count) {
  // Digits beyond the end are zeros already, so there is nothing to round.
  if (d.special || count >= int(d.digits.size())) return;
  // The value is below a tenth of the last place kept, so it is zero: 0.004 at one decimal has
  // exponent -2 and count -1.
  if (count < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  // With count 0 the first digit alone decides: 0.6 at no decimals drops its only digit, carries,
  // and becomes "1" with exponent 1.
  const bool up = d.digits[std::size_t(count)] >= '5';
  d.digits.resize(std::size_t(count));
  if (up) {
    int i = count - 1;
    for (; i >= 0; --i) {
      if (d.digits[std::size_t(i)] == '9') {
        d.digits[std::size_t(i)] = '0';
      } else {
        ++d.digits[std::size_t(i)];
        break;
      }
    }
    // The carry ran out of the left end, so a new leading 1 moves the point one place.
    if (i < 0) {  // 999 -> 1000
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  // Carrying leaves zeros behind: "1996" cut to three digits becomes "200" and then "2".
  strip_trailing_zeros(d);
}

// Keeps `decimals` digits after the point.
void round_decimals(Decimal& d, int decimals) { round_digits(d, d.exponent + decimals); }

// The expansion the formats start from: 15 significant digits (more when a
// larger precision is asked), then rounded in decimal, halves away from
// zero, so that 0.15 is "0.2" at one decimal whatever its binary error.
Decimal base_decimal(long double v, int precision = 15) {
  // Never fewer than 15 digits, even for a smaller precision; the callers round further on the
  // decimal digits, which keeps the first step from deciding a half.
  return to_decimal(v, std::max(15, std::min(precision, 18)));
}

// A minus is always written, a plus only on request: 20 with a sign and four digits gives "+0020",
// and -7 with no minimum gives "-7".
std::string exponent_text(int e, bool always_sign, int min_digits) {
  std::string s = std::to_string(e < 0 ? -e : e);
  while (int(s.size()) < min_digits) s.insert(s.begin(), '0');
  if (e < 0) return "-" + s;
  return always_sign ? "+" + s : s;
}

// Integer digits of d (at least "0") and `decimals` fraction digits.
void split_fixed(const Decimal& d, int decimals, std::string& int_part, std::string& frac_part) {
  int_part.clear();
  frac_part.clear();
  // Puts back zeros that were stripped: "12" with exponent 4 gives "1200". The loop runs once per
  // integer digit, so callers limit the exponent beforehand.
  for (int i = 0; i < d.exponent; ++i) int_part += i < int(d.digits.size()) ? d.digits[std::size_t(i)] : '0';
  if (int_part.empty()) int_part = "0";
  for (int i = 0; i < decimals; ++i) {
    // Negative while still in the zeros that follow the point: 0.05 has digits "5" and exponent
    // -1, so two decimals read k = -1 and 0 and give "05".
    const int k = d.exponent + i;
    frac_part += (k >= 0 && k < int(d.digits.size())) ? d.digits[std::size_t(k)] : '0';
  }
}

std::string group_thousands(const std::string& digits, char sep) {
  std::string out;
  const int n = int(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[std::size_t(i)];
    // Counting the digits still to come puts the groups from the right: in "1234567" six are left
    // after the 1, so a separator follows. A separator of 0 turns grouping off.
    const int left = n - 1 - i;
    if (left > 0 && left % 3 == 0 && sep) out += sep;
  }
  return out;
}

std::string general_text(Decimal d, int precision, int exp_digits, char dec_sep) {
  if (d.special) return d.digits;
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  // Limits of fixed notation. 0.0001 has exponent -3 and stays fixed, 0.00001 has -4 and becomes
  // "1E-5"; with precision 15, 1e15 has exponent 16 and becomes "1E15".
  if (d.exponent > precision || d.exponent < -3) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += dec_sep;
      out.append(d.digits, 1, std::string::npos);
    }
    out += 'E';
    // One digit stands before the point here, while the stored exponent counts from before the
    // first digit, hence the 1.
    out += exponent_text(d.exponent - 1, false, exp_digits);
    return out;
  }
  if (d.exponent <= 0) {
    out += '0';
    out += dec_sep;
    // As many zeros as the exponent is below 0: 0.05 gives "0", the separator, one zero and "5".
    out.append(std::size_t(-d.exponent), '0');
    out += d.digits;
    return out;
  }
  for (int i = 0; i < d.exponent; ++i) out += i < int(d.digits.size()) ? d.digits[std::size_t(i)] : '0';
  // A whole number gets no separator, because the digits carry no trailing zeros.
  if (int(d.digits.size()) > d.exponent) {
    out += dec_sep;
    out.append(d.digits, std::size_t(d.exponent), std::string::npos);
  }
  return out;
}

std::string exponent_format_text(Decimal d, int precision, int exp_digits, char dec_sep) {
  if (d.special) return d.digits;
  precision = std::max(1, std::min(precision, 18));
  round_digits(d, precision);
  std::string digits = d.digits;
  // Taken after rounding, so a carry such as 9.99 to 10.0 is already in the exponent. Zero is
  // written with exponent 0.
  const int e = digits.empty() ? 0 : d.exponent - 1;
  // Shows the full precision: 1200 with precision 5 and three exponent digits gives "1.2000E+003".
  digits.resize(std::size_t(precision), '0');
  std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
  out += digits[0];
  if (precision > 1) {
    out += dec_sep;
    out.append(digits, 1, std::string::npos);
  }
  out += 'E';
  out += exponent_text(e, true, std::max(0, std::min(exp_digits, 4)));
  return out;
}

// ---- picture formats ------------------------------------------------------------
struct Picture {
  std::string text;     // the chosen section
  int int_places = 0;   // digit placeholders before the point
  int int_min = 0;      // of which from the first '0' on
  int frac_places = 0;  // digit placeholders after the point
  int frac_min = 0;     // up to and with the last '0'
  bool has_point = false;
  bool thousands = false;
  bool scientific = false;
};

// Cuts at semicolons outside quotes and returns at least one section, which may be empty. The
// quotes stay in the text because analyse and emit read them again; one left open runs to the end
// of the format.
std::vector<std::string> split_sections(const std::string& format) {
  std::vector<std::string> sections(1);
  char quote = 0;
  for (char c : format) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

bool is_exponent_at(const std::string& s, std::size_t i) {
  // Without a sign and a '0' after it the letter is ordinary text, so a format may contain an E.
  // The length test keeps the look-ahead inside the string.
  return (s[i] == 'E' || s[i] == 'e') && i + 2 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') &&
         s[i + 2] == '0';
}

// Counts the placeholders of one section before anything is written, since emit must know how many
// integer places follow. "#,##0.00" gives int_places 4, int_min 1, frac_places 2, frac_min 2 and
// thousands on.
Picture analyse(const std::string& section) {
  Picture p;
  p.text = section;
  int first_int_zero = -1;
  char quote = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (p.scientific) {
      continue;  // everything after the exponent is literal or exponent digits
    } else if (c == '0' || c == '#') {
      if (p.has_point) {
        ++p.frac_places;
        // Overwritten by each later '0', so a '#' before the last '0' is forced as well: "0.#0"
        // has frac_min 2.
        if (c == '0') p.frac_min = p.frac_places;
      } else {
        // Remembers how many places stand before the first '0'; from there to the point every
        // place must show a digit.
        if (c == '0' && first_int_zero < 0) first_int_zero = p.int_places;
        ++p.int_places;
      }
    } else if (c == '.') {
      p.has_point = true;
    } else if (c == ',') {
      // A comma after the point has no effect and is not written either.
      if (!p.has_point) p.thousands = true;
    } else if (is_exponent_at(section, i)) {
      p.scientific = true;
    }
  }
  if (first_int_zero >= 0) p.int_min = p.int_places - first_int_zero;
  return p;
}

// Writes the section with the digits given: int_digits (already padded to
// the minimum) right-aligned on the integer placeholders, frac_digits on the
// fraction placeholders, the exponent text in place of the exponent code.
std::string emit(const Picture& p, const std::string& int_digits, const std::string& frac_digits,
                 const std::string& exp_sign_text, const std::string& exp_digits_text,
                 const TFormatSettings& fs) {
  std::string out;
  // Can be 0: 0.5 in "#.##" has no integer digit to show and gives ".5".
  const int n = int(int_digits.size());
  int int_seen = 0;   // integer placeholders passed
  int frac_seen = 0;  // fraction placeholders passed
  bool in_frac = false;
  bool point_written = false;
  char quote = 0;
  auto put_int_digit = [&](int idx) {
    out += int_digits[std::size_t(idx)];
    // Grouping depends on the digits that remain, not on where the commas stand in the picture.
    const int left = n - 1 - idx;
    if (p.thousands && left > 0 && left % 3 == 0) out += fs.ThousandSeparator;
  };
  for (std::size_t i = 0; i < p.text.size(); ++i) {
    const char c = p.text[i];
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        out += c;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      continue;
    }
    if ((c == '0' || c == '#') && !in_frac) {
      // Placeholder k from the right takes digit n-1-k; the leftmost one also
      // takes every digit that has no placeholder of its own.
      const int k = p.int_places - 1 - int_seen;
      // 123 in "0" has one place for three digits, so 1 and 2 are written here and the 3 by the
      // placeholder itself.
      if (int_seen == 0)
        for (int idx = 0; idx < n - p.int_places; ++idx) put_int_digit(idx);
      const int idx = n - 1 - k;
      // A negative index means there are fewer digits than places, and the place stays empty.
      if (idx >= 0) put_int_digit(idx);
      ++int_seen;
      continue;
    }
    if ((c == '0' || c == '#') && in_frac) {
      if (frac_seen < int(frac_digits.size())) {
        // The separator waits for the first fraction digit, so 5 in "0.##" gives "5" and not "5.".
        if (!point_written) {
          out += fs.DecimalSeparator;
          point_written = true;
        }
        out += frac_digits[std::size_t(frac_seen)];
      }
      ++frac_seen;
      continue;
    }
    if (c == '.' && !in_frac) {
      in_frac = true;
      // A picture such as ".00" has no integer place, so the integer digits go out at the point:
      // 12.5 gives "12.50".
      if (p.int_places == 0 && n > 0) {
        for (int idx = 0; idx < n; ++idx) put_int_digit(idx);
      }
      continue;
    }
    if (c == '.' || c == ',') continue;  // a second point, grouping marks
    if (p.scientific && is_exponent_at(p.text, i)) {
      // The same case for a mantissa with neither an integer place nor a point before the exponent
      // code.
      if (p.int_places == 0 && !in_frac && n > 0)
        for (int idx = 0; idx < n; ++idx) put_int_digit(idx);
      out += c;
      out += exp_sign_text;
      out += exp_digits_text;
      // Steps over the sign and the first '0'; the loop below takes the remaining zeros, which
      // would otherwise be read as placeholders.
      i += 2;
      while (i + 1 < p.text.size() && p.text[i + 1] == '0') ++i;
      in_frac = true;
      // With in_frac set and all fraction places used up, later '0' and '#' characters write
      // nothing.
      frac_seen = p.frac_places;  // nothing more to place
      continue;
    }
    out += c;
  }
  return out;
}

std::string format_with_picture(const Picture& p, const Decimal& value, const TFormatSettings& fs) {
  // Works on a copy, since rounding changes the digits. NaN and infinities do not get here, as
  // FormatFloat returns their text earlier.
  Decimal d = value;
  if (!p.scientific) {
    round_decimals(d, p.frac_places);
    std::string int_part, frac_part;
    split_fixed(d, p.frac_places, int_part, frac_part);
    // Drops the lone zero so that int_min alone decides: 0.5 gives "0.50" in "0.00" but ".50" in
    // "#.00".
    if (int_part == "0") int_part.clear();
    while (int(int_part.size()) < p.int_min) int_part.insert(int_part.begin(), '0');
    while (int(frac_part.size()) > p.frac_min && frac_part.back() == '0') frac_part.pop_back();
    return emit(p, int_part, frac_part, "", "", fs);
  }
  // Scientific: the mantissa has as many integer digits as placeholders.
  const int int_digits = std::max(1, p.int_places);
  round_digits(d, int_digits + p.frac_places);
  // 12345 in "00.0E+00" is rounded to "123" with exponent 5; two integer digits leave e = 3, and
  // the text is "12.3E+03". Computing e after the rounding takes in a carry: 9.96 in "0.0E+0"
  // gives "1.0E+1".
  int e = d.digits.empty() ? 0 : d.exponent - int_digits;
  std::string all = d.digits;
  all.resize(std::size_t(int_digits + p.frac_places), '0');
  std::string int_part = all.substr(0, std::size_t(int_digits));
  std::string frac_part = all.substr(std::size_t(int_digits));
  while (int(frac_part.size()) > p.frac_min && frac_part.back() == '0') frac_part.pop_back();
  // Exponent code: sign mode and minimum digits.
  std::size_t at = 0;
  {
    // Searches with the same quote rules as analyse, which has already found an exponent code, so
    // the loop ends on it and the reads after it stay in range.
    char quote = 0;
    for (; at < p.text.size(); ++at) {
      const char c = p.text[at];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (is_exponent_at(p.text, at)) {
        break;
      }
    }
  }
  const bool always_sign = p.text[at + 1] == '+';
  int zeros = 0;
  for (std::size_t k = at + 2; k < p.text.size() && p.text[k] == '0'; ++k) ++zeros;
  // With "E-00" only a negative exponent shows its sign.
  std::string sign = e < 0 ? "-" : (always_sign ? "+" : "");
  std::string ed = std::to_string(e < 0 ? -e : e);
  while (int(ed.size()) < std::min(zeros, 4)) ed.insert(ed.begin(), '0');
  return emit(p, int_part, frac_part, sign, ed, fs);
}

// ---- reading ------------------------------------------------------------------------
bool parse_real(const std::string& text, char dec_sep, long double& out) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  // Rebuilt with '.' for the caller's separator and without a leading plus, which from_chars
  // refuses: "+1,5" read with ',' becomes "1.5".
  std::string c;  // C form for from_chars
  std::size_t i = b;
  if (i < e && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') c += '-';
    ++i;
  }
  int digits = 0;
  while (i < e && text[i] >= '0' && text[i] <= '9') {
    c += text[i++];
    ++digits;
  }
  if (i < e && text[i] == dec_sep) {
    c += '.';
    ++i;
    while (i < e && text[i] >= '0' && text[i] <= '9') {
      c += text[i++];
      ++digits;
    }
  }
  // One digit on either side is enough: ".5" and "5." pass, while a sign or separator alone fails.
  if (digits == 0) return false;
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) c += text[i++];
    int exp_digits = 0;
    while (i < e && text[i] >= '0' && text[i] <= '9') {
      c += text[i++];
      ++exp_digits;
    }
    // An exponent letter needs at least one digit, so "1e" and "1e+" fail.
    if (exp_digits == 0) return false;
  }
  // Whatever is left over rejects the text, including blanks inside it and thousand separators.
  if (i != e) return false;
  long double v = 0;
  const auto r = std::from_chars(c.data(), c.data() + c.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is not a number we can hold.
    if (std::fabs(v) > 1) return false;
    v = 0;
  } else if (r.ec != std::errc() || r.ptr != c.data() + c.size()) {
    return false;
  }
  // Written only on success, so a caller's variable keeps its value when the text is refused.
  out = v;
  return true;
}

bool parse_int64(const std::string& text, std::int64_t& out) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  bool neg = false;
  if (b < e && (text[b] == '+' || text[b] == '-')) {
    // The sign comes before the base mark: "-$FF" is -255, "$-FF" is refused.
    neg = text[b] == '-';
    ++b;
  }
  int base = 10;
  if (b < e && text[b] == '$') {
    base = 16;
    ++b;
  } else if (b + 1 < e && text[b] == '0' && (text[b + 1] == 'x' || text[b + 1] == 'X')) {
    base = 16;
    b += 2;
  }
  // A sign, "$" or "0x" with nothing behind it is no number.
  if (b >= e) return false;
  std::uint64_t mag = 0;
  const auto r = std::from_chars(text.data() + b, text.data() + e, mag, base);
  // Refuses overflow of 64 bits, stray characters at the end and a second sign, which an unsigned
  // read does not accept.
  if (r.ec != std::errc() || r.ptr != text.data() + e) return false;
  if (base == 16 && !neg) {
    out = std::int64_t(mag);  // "$FFFFFFFFFFFFFFFF" is -1, as the system reads it
    return true;
  }
  if (neg) {
    // The negative range reaches one further than the positive one, so 9223372036854775808 is
    // allowed with a minus only.
    if (mag > std::uint64_t(INT64_MAX) + 1) return false;
    // The lowest value is given directly, because its magnitude does not fit the signed type and
    // could not be negated there.
    out = mag == std::uint64_t(INT64_MAX) + 1 ? INT64_MIN : -std::int64_t(mag);
  } else {
    if (mag > std::uint64_t(INT64_MAX)) return false;
    out = std::int64_t(mag);
  }
  return true;
}

bool parse_int32(const std::string& text, int& out) {
  std::int64_t v = 0;
  if (!parse_int64(text, v)) return false;
  // Hexadecimal texts of 32 bits wrap ("$FFFFFFFF" is -1).
  if (v > INT32_MAX && v <= std::int64_t(UINT32_MAX) && Trim(text).find_first_of("$xX") != std::string::npos) {
    out = int(std::int32_t(std::uint32_t(v)));
    return true;
  }
  // Decimal 4294967295 ends here and fails, since only a text with a hexadecimal mark may wrap.
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = int(v);
  return true;
}

}  // namespace

// ---- integers ---------------------------------------------------------------------
std::string IntToStr(std::int64_t value) { return std::to_string(value); }

namespace {
std::string hex_digits(std::uint64_t v, int digits) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s;
  // The body runs once even for 0, which gives "0". `digits` only pads and never cuts a longer
  // number.
  do {
    s.insert(s.begin(), kHex[v & 15]);
    v >>= 4;
  } while (v);
  while (int(s.size()) < digits) s.insert(s.begin(), '0');
  return s;
}
}  // namespace

// Going to 32 bits unsigned first stops the sign from spreading: -1 gives eight F, not sixteen.
std::string IntToHex(int value, int digits) { return hex_digits(std::uint32_t(value), digits); }
std::string IntToHex(std::int64_t value, int digits) { return hex_digits(std::uint64_t(value), digits); }

int StrToInt(const std::string& s) {
  int v = 0;
  if (!parse_int32(s, v)) throw EConvertError("'" + s + "' is not a valid integer value");
  return v;
}

std::int64_t StrToInt64(const std::string& s) {
  std::int64_t v = 0;
  if (!parse_int64(s, v)) throw EConvertError("'" + s + "' is not a valid integer value");
  return v;
}

int StrToIntDef(const std::string& s, int default_value) {
  int v = 0;
  return parse_int32(s, v) ? v : default_value;
}

std::int64_t StrToInt64Def(const std::string& s, std::int64_t default_value) {
  std::int64_t v = 0;
  return parse_int64(s, v) ? v : default_value;
}

bool TryStrToInt(const std::string& s, int& value) { return parse_int32(s, value); }
bool TryStrToInt64(const std::string& s, std::int64_t& value) { return parse_int64(s, value); }

// ---- reals ------------------------------------------------------------------------
std::string FloatToStr(long double value) { return FloatToStr(value, CurrentFormatSettings()); }

std::string FloatToStr(long double value, const TFormatSettings& fs) {
  return general_text(base_decimal(value), 15, 0, fs.DecimalSeparator);
}

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
  return FloatToStrF(value, format, precision, digits, CurrentFormatSettings());
}

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& fs) {
  precision = std::max(1, std::min(precision, 18));
  digits = std::max(0, std::min(digits, 18));
  // Holds at least 15 digits whatever the precision, so each format below rounds to the precision
  // itself.
  Decimal d = base_decimal(value, precision);
  if (d.special) return d.digits;
  switch (format) {
    case ffGeneral:
      round_digits(d, precision);
      return general_text(d, precision, digits, fs.DecimalSeparator);
    case ffExponent:
      return exponent_format_text(d, precision, digits, fs.DecimalSeparator);
    case ffFixed:
    case ffNumber:
    case ffCurrency:
    default: {
      // Precision is applied before the decimals, so digits beyond it show as zeros in the fixed
      // text.
      round_digits(d, precision);
      // 1234567 with precision 6 becomes "123457" with exponent 7, which is over the limit, and is
      // written "1.23457E6".
      if (d.exponent > precision) return general_text(d, precision, 0, fs.DecimalSeparator);
      round_decimals(d, digits);
      std::string int_part, frac_part;
      split_fixed(d, digits, int_part, frac_part);
      // Tested after rounding, so -0.001 at two decimals gives "0.00" without a minus.
      std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
      out += format == ffFixed ? int_part : group_thousands(int_part, fs.ThousandSeparator);
      if (digits > 0) {
        out += fs.DecimalSeparator;
        out += frac_part;
      }
      return out;
    }
  }
}

std::string FormatFloat(const std::string& format, long double value) {
  return FormatFloat(format, value, CurrentFormatSettings());
}

std::string FormatFloat(const std::string& format, long double value, const TFormatSettings& fs) {
  Decimal d = base_decimal(value);
  if (d.special) return d.digits;
  // Also bounds the integer part: values with more than 18 integer digits leave the picture
  // unused.
  if (format.empty() || d.exponent > 18) return general_text(d, 15, 0, fs.DecimalSeparator);
  const std::vector<std::string> sections = split_sections(format);
  const bool negative = d.negative && !d.digits.empty();
  std::size_t which = 0;
  // An empty second section, as in "0;;", falls back to the first one, with a minus put in front
  // at the end.
  if (negative && sections.size() > 1 && !sections[1].empty()) which = 1;
  Picture p = analyse(sections[which]);
  // A value that rounds to zero in its section takes the zero section.
  Decimal probe = d;
  if (p.scientific)
    round_digits(probe, std::max(1, p.int_places) + p.frac_places);
  else
    round_decimals(probe, p.frac_places);
  const bool zero = probe.digits.empty();
  if (zero) {
    if (sections.size() > 2 && !sections[2].empty()) {
      p = analyse(sections[2]);
      which = 2;
    }
    // Removes digits too small to show, so the section chosen is filled as for a true zero.
    d.digits.clear();
    d.exponent = 0;
  }
  std::string text = format_with_picture(p, d, fs);
  // The minus goes before the whole section, literals included. The second section gets none and
  // must show the sign itself: -5 in "0;(0)" gives "(5)".
  if (negative && !zero && which == 0) text.insert(text.begin(), '-');
  return text;
}

long double StrToFloat(const std::string& s) { return StrToFloat(s, CurrentFormatSettings()); }

long double StrToFloat(const std::string& s, const TFormatSettings& fs) {
  long double v = 0;
  if (!parse_real(s, fs.DecimalSeparator, v)) throw EConvertError("'" + s + "' is not a valid floating point value");
  return v;
}

long double StrToFloatDef(const std::string& s, long double default_value) {
  long double v = 0;
  return parse_real(s, DecimalSeparator, v) ? v : default_value;
}

bool TryStrToFloat(const std::string& s, long double& value) {
  return parse_real(s, DecimalSeparator, value);
}

bool TryStrToFloat(const std::string& s, double& value) {
  long double v = 0;
  // Read into a long double first, so `value` stays untouched on failure and is narrowed only once
  // on success.
  if (!parse_real(s, DecimalSeparator, v)) return false;
  value = double(v);
  return true;
}

bool TryStrToFloat(const std::string& s, long double& value, const TFormatSettings& fs) {
  return parse_real(s, fs.DecimalSeparator, value);
}

// ---- rounding ------------------------------------------------------------------------
namespace {
// Two to the 63rd, exact as a long double. It is the first value too large for the result, so the
// tests below exclude it at the top and include its negative.
constexpr long double kTwo63 = 9223372036854775808.0L;
}

std::int64_t Round(long double x) {
  if (std::isnan(x)) return INT64_MIN;
  long double f = floorl(x);
  const long double diff = x - f;
  // The distance from the floor decides, and an exact half moves up only from an odd floor. For
  // -2.5 the floor is -3, which is odd, so the result is -2; for 2.5 the floor 2 is even and
  // stays.
  if (diff > 0.5L || (diff == 0.5L && fmodl(f, 2.0L) != 0)) f += 1;
  // Infinities end here: their diff is NaN, the comparisons above are false, and f is still
  // infinite.
  if (!(f >= -kTwo63 && f < kTwo63)) return INT64_MIN;
  return std::int64_t(f);
}

std::int64_t Trunc(long double x) {
  if (std::isnan(x)) return INT64_MIN;
  const long double t = truncl(x);
  // The range is tested before the cast, because converting a real that does not fit is undefined
  // in C++.
  if (!(t >= -kTwo63 && t < kTwo63)) return INT64_MIN;
  return std::int64_t(t);
}

// ---- random numbers --------------------------------------------------------------------
namespace {
// One step of the generator; returns the new seed as unsigned.
std::uint32_t next_seed() {
  std::int32_t old = RandSeed.load(std::memory_order_relaxed);
  std::uint32_t next;
  do {
    // Unsigned arithmetic wraps at 32 bits as the generator needs; signed overflow would be
    // undefined. A seed of 0 is valid and gives 1.
    next = std::uint32_t(old) * 0x08088405u + 1u;
  } while (!RandSeed.compare_exchange_weak(old, std::int32_t(next), std::memory_order_relaxed));
  return next;
}
}  // namespace

void Randomize() {
  const auto t = std::chrono::steady_clock::now().time_since_epoch().count() ^
                 std::chrono::system_clock::now().time_since_epoch().count();
  // Folds the upper half of the clock mix into the lower one, so both count in the 32-bit seed.
  RandSeed.store(std::int32_t(std::uint32_t(t) ^ std::uint32_t(std::uint64_t(t) >> 32)));
}

int Random(int range) {
  if (range <= 0) return 0;
  // Scales the seed as a fraction of 2^32: 0x80000000 with range 6 gives 3. The seed is below
  // 2^32, so the result stays below range, and the product fits 64 bits. It relies on the high
  // bits, as the low bits of such a generator repeat quickly.
  return int((std::uint64_t(next_seed()) * std::uint64_t(range)) >> 32);
}

// The largest seed gives 4294967295 / 4294967296, which a double holds exactly, so 1 is never
// reached.
double Random() { return double(next_seed()) / 4294967296.0; }
