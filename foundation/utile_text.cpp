/*
 * Trims, formats and parses short texts, cuts a path into its parts, and paints a number or a
 * filled ellipse on a device context. The functions share no mutable state. Number parsing is a
 * chain: pchar_integer handles null and hands over to val, which isolates one word with trim and
 * dtrim before reading its digits. The path code copies its pieces through one bounded helper. The
 * two drawing functions create their own tools on each call and return without drawing when there
 * is no device context.
 */
#include "foundation/utile_text.h"

#include <cstring>  // strlen, memmove

#include "foundation/wutil_fonts.h"  // Get_MakeDefaultFont
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/win.h"  // GetClientRect

namespace {

constexpr std::size_t kPathPart = 1024;  // characters of each FileSplit part

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A null `out` means the caller does not want this part. The terminator is written after the count
// is capped, so a buffer must hold kPathPart + 1 characters.
void copy_part(char* out, const char* from, std::size_t count) {
  if (out == nullptr) return;
  if (count > kPathPart) count = kPathPart;
  std::memcpy(out, from, count);
  out[count] = '\0';
}

}  // namespace

std::string space(std::uint8_t n) { return std::string(n, ' '); }

// Drops leading spaces only; tabs and trailing spaces stay.
std::string trim(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

// Cuts at the first space wherever it stands: "ab cd" gives "ab", and a text that starts with a
// space gives an empty one. That is why val calls trim first.
std::string dtrim(const std::string& s) {
  const std::size_t blank = s.find(' ');
  return blank == std::string::npos ? s : s.substr(0, blank);
}

void pchar_left_trim(char* buffer) {
  if (buffer == nullptr) return;
  std::size_t i = 0;
  while (buffer[i] == ' ') ++i;
  // Source and target overlap, hence memmove; the extra 1 carries the terminator along.
  if (i > 0) std::memmove(buffer, buffer + i, std::strlen(buffer + i) + 1);
}

char* pchar_right_trim(char* buffer) {
  if (buffer == nullptr) return buffer;
  std::size_t n = std::strlen(buffer);
  while (n > 0 && buffer[n - 1] == ' ') buffer[--n] = '\0';
  return buffer;
}

// Pads on the left up to `width`, then keeps the first 10 characters. 42 with width 5 gives three
// spaces and "42"; -2147483648 has 11 characters and loses its last digit.
std::string I_chaine(std::int32_t value, std::int32_t width) {
  std::string text = std::to_string(value);
  if (width > 0 && static_cast<std::int32_t>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  if (text.size() > 10) text.resize(10);
  return text;
}

// Reads the first word as a decimal or hexadecimal integer, with an optional sign ahead of the
// prefix: "$1F", "x1F" and "0x1F" all give 31. Bad digits, no digits and out-of-range values all
// return 0, so a caller cannot tell them from a real zero.
std::int32_t val(const std::string& s) {
  const std::string text = dtrim(trim(s));
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hexadecimal = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hexadecimal = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hexadecimal = true;
    i += 2;
  }
  if (i >= text.size()) return 0;
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = hexadecimal ? hex_digit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return 0;
    // The range check after each digit also keeps this 64-bit product from overflowing, however
    // long the text is.
    magnitude = magnitude * (hexadecimal ? 16 : 10) + static_cast<std::uint64_t>(digit);
    // Hexadecimal texts may fill all 32 bits (the sign bit included);
    // decimal ones stay within the signed range.
    if (magnitude > (hexadecimal ? 0xFFFFFFFFull : 0x80000000ull)) return 0;
  }
  if (hexadecimal) {
    // The 32 bits are taken as they are: "$FFFFFFFF" gives -1.
    const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
  }
  // 2147483648 passes the loop's limit because it is valid with a minus sign; without one it is
  // refused here.
  if (!negative && magnitude > 0x7FFFFFFFull) return 0;
  return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                  : static_cast<std::int32_t>(magnitude);
}

std::int32_t pchar_integer(const char* buffer) { return buffer == nullptr ? 0 : val(buffer); }

// "C:\a\b.tar.gz" splits into "C:\a\", "b" and ".tar.gz": the directory keeps its separator, and
// the extension starts at the first dot of the name. A colon separates only when there is no
// backslash.
std::uint16_t FileSplit(const char* path, char* dir, char* name, char* ext) {
  if (path == nullptr) path = "";
  const std::size_t length = std::strlen(path);
  std::size_t name_start = 0;
  const char* backslash = std::strrchr(path, '\\');
  if (backslash != nullptr) {
    name_start = static_cast<std::size_t>(backslash - path) + 1;
  } else if (const char* colon = std::strrchr(path, ':'); colon != nullptr) {
    name_start = static_cast<std::size_t>(colon - path) + 1;
  }
  std::size_t ext_start = length;
  for (std::size_t i = name_start; i < length; ++i) {
    if (path[i] == '.') {
      ext_start = i;
      break;
    }
  }
  copy_part(dir, path, name_start);
  copy_part(name, path + name_start, ext_start - name_start);
  copy_part(ext, path + ext_start, length - ext_start);

  std::uint16_t flags = 0;
  // Wildcards count only after the directory. The flags come from the full lengths, not from the
  // copied, possibly shortened parts.
  for (std::size_t i = name_start; i < length; ++i) {
    if (path[i] == '?' || path[i] == '*') flags |= fcWildcards;
  }
  if (name_start > 0) flags |= fcDirectory;
  if (ext_start > name_start) flags |= fcFileName;
  if (ext_start < length) flags |= fcExtension;
  return flags;
}

// Replaces the first occurrence only; a null replacement deletes it.
std::string replacetext(const char* text, const char* pattern, const char* replacement) {
  const std::string source = text != nullptr ? text : "";
  const std::string what = pattern != nullptr ? pattern : "";
  const std::size_t at = source.find(what);
  if (at == std::string::npos) return source;
  return source.substr(0, at) + (replacement != nullptr ? replacement : "") + source.substr(at + what.size());
}

void Afficher_ce_nombre_a_droite_de_cette_fenetre(HWND window, std::int32_t number, std::int32_t font_height,
                                                  COLORREF text_colour, COLORREF background_colour,
                                                  std::int32_t background_mode) {
  HDC dc = GetDC(window);
  if (dc == nullptr) return;
  SetBkMode(dc, background_mode);
  SetBkColor(dc, background_colour);
  const std::string text = std::to_string(number);
  HFONT font = Get_MakeDefaultFont(font_height);
  HGDIOBJ old_font = SelectObject(dc, font);
  const COLORREF old_colour = SetTextColor(dc, text_colour);
  RECT client{};
  GetClientRect(window, &client);
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  // Leaves 2 pixels at the right edge and centres vertically: a 20-pixel client height and
  // 16-pixel text give y = 2.
  TextOutA(dc, client.right - extent.cx - 2, (client.bottom - extent.cy) / 2, text.c_str(),
           static_cast<int>(text.size()));
  SetTextColor(dc, old_colour);
  // The font must be out of the context before it is deleted, and the context is released last.
  SelectObject(dc, old_font);
  DeleteObject(font);
  ReleaseDC(window, dc);
}

void Affiche_une_pastille(HDC dc, std::int32_t cx, std::int32_t cy, std::int32_t rx, std::int32_t ry,
                          COLORREF fill_colour, COLORREF outline_colour, std::uint32_t fill_alpha,
                          std::uint32_t outline_alpha) {
  if (dc == nullptr) return;
  Gdiplus::Graphics graphics(dc);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  // Only the low byte of the fill alpha counts: 0x1FF acts as 255.
  auto brush = TGPSolidBrush::Create_color(fill_colour, static_cast<BYTE>(fill_alpha & 0xFF));
  graphics.FillEllipse(&brush, static_cast<Gdiplus::REAL>(cx - rx), static_cast<Gdiplus::REAL>(cy - ry),
                       static_cast<Gdiplus::REAL>(2 * rx), static_cast<Gdiplus::REAL>(2 * ry));
  auto pen = TGPPen::Create_color_transparence(outline_colour, 1.0f, static_cast<std::int32_t>(outline_alpha));
  graphics.DrawEllipse(&pen, static_cast<Gdiplus::REAL>(cx), static_cast<Gdiplus::REAL>(cy),
                       static_cast<Gdiplus::REAL>(rx), static_cast<Gdiplus::REAL>(ry));
}
