// The string table, bitmaps by name or number and icons.

#include "platform/win/resources.h"

#include <cairo.h>

#include <algorithm>      // count, max
#include <atomic>         // the table's generation
#include <cstdint>
#include <cstring>        // memcpy
#include <fstream>        // strings.txt
#include <string_view>    // lines of the table
#include <map>            // painters, the table
#include <memory>         // icons
#include <mutex>          // the table is read from any thread
#include <set>            // live icons
#include <unordered_map>  // the table
#include <vector>         // icon pixels

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"
#include "platform/win/cursors.h"  // install_cursor_loader
#include "platform/win/string_table_generation.h"

namespace {

// Answers requests for texts, bitmaps and icons by number or name. Texts come from strings.txt,
// parsed into one shared table at the first lookup; each thread keeps copies of those it asked for
// and drops them when a generation counter, raised by a change of folder, has moved. Bitmaps come
// from a registered painter first, otherwise from a PNG in the bitmaps folder. Icons are heap
// objects whose addresses serve as handles, and a handle is looked up in the set of live icons
// before it is followed. One mutex guards table, folder and painters, another the icon set.
struct Resources {
  // Not recursive: code holding it must not call resource_dir, string_table_text or anything else
  // here that takes it.
  std::mutex lock;
  std::string dir;  // empty: the executable's folder
  // Becomes true even when the file could not be opened, so a missing table is not looked for
  // again until set_resource_dir clears this.
  bool table_read = false;
  std::unordered_map<long, std::string> strings;
  std::map<std::string, platform::BitmapPainter> painters;
};

// Built at the first call, so it is ready even for callers that run during static initialisation.
Resources& res() {
  static Resources r;
  return r;
}

// Bumped whenever the table is to be read again: the texts each thread
// keeps (string_table_text) are dropped when it changed.
std::atomic<std::uint64_t> generation_of_the_table{1};

// Resolves backslash escapes: n gives a newline, t a tab, and any other character stands for
// itself, so a doubled backslash gives one. A lone backslash at the very end is kept.
std::string unescape(std::string_view s) {
  if (s.find('\\') == std::string_view::npos) return std::string(s);
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char c = s[++i];
      r += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      r += s[i];
    }
  }
  return r;
}

void read_table(Resources& r) {
  r.strings.clear();
  r.table_read = true;
  const std::string dir = r.dir.empty() ? platform::executable_dir() : r.dir;
  // Read whole and cut in place: a stream's line by line reading was most
  // of the table's cost, and the table is read at every start.
  std::ifstream in(dir + "/strings.txt", std::ios::binary);
  std::string all;
  // A file that does not open fails this seek, leaves the buffer empty and so yields an empty
  // table.
  if (in.seekg(0, std::ios::end)) {
    const std::streamoff n = in.tellg();
    if (n > 0 && in.seekg(0)) {
      all.resize(std::size_t(n));
      in.read(all.data(), n);
      // Keeps only the bytes that really arrived, in case the read came up short.
      all.resize(std::size_t(std::max<std::streamsize>(in.gcount(), 0)));
    }
  }
  // One entry per line is the upper bound; the extra one covers a last line without a newline.
  r.strings.reserve(std::size_t(std::count(all.begin(), all.end(), '\n')) + 1);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    std::string_view line(all.data() + start, end - start);
    start = end + 1;
    // The file is opened in binary mode, so CR LF line ends still carry their CR here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    // An entry is a decimal id, a tab and the text. Lines without a tab, or with nothing before
    // it, are skipped; ten digits are enough for the largest 32-bit id, 4294967295.
    if (tab == std::string_view::npos || tab == 0 || tab > 10) continue;
    long id = 0;
    bool number = true;
    for (std::size_t i = 0; i < tab; ++i) {
      if (line[i] < '0' || line[i] > '9') number = false;
      else id = id * 10 + (line[i] - '0');
    }
    // A line whose first field has a non-digit is ignored, and of two lines with the same id the
    // later one wins.
    if (number) r.strings[id] = unescape(line.substr(tab + 1));
  }
}

}  // namespace

namespace platform {

std::uint64_t string_table_generation() { return generation_of_the_table.load(std::memory_order_acquire); }

// Looks in the calling thread's own map first and takes the shared lock only on a miss, which also
// triggers the reading of the file when it is due.
std::string string_table_text(UINT id) {
  // Each thread keeps the texts it asked for: the writers' band workers ask
  // the same keys for every element, and one lock for all of them made the
  // bands wait for each other.
  thread_local std::uint64_t seen = 0;
  thread_local std::unordered_map<UINT, std::string> kept;
  // Must be read before the table. If the folder changes between the two, the text is kept under
  // the old generation and dropped at the next call; read afterwards, an old text could be kept as
  // current.
  const std::uint64_t g = generation_of_the_table.load(std::memory_order_acquire);
  if (seen != g) {
    kept.clear();
    seen = g;
  }
  if (auto k = kept.find(id); k != kept.end()) return k->second;
  std::string text;
  {
    Resources& r = res();
    std::lock_guard<std::mutex> guard(r.lock);
    if (!r.table_read) read_table(r);
    auto it = r.strings.find(long(id));
    if (it != r.strings.end()) text = it->second;
  }
  // Unknown ids are kept too, as empty texts, so asking again for a missing id does not take the
  // lock.
  kept.emplace(id, text);
  return text;
}

}  // namespace platform

int LoadStringA(HINSTANCE, UINT id, LPSTR buffer, int size) {
  platform::install_cursor_loader();  // resources of every kind answer once any is used
  if (!buffer || size <= 0) return 0;
  const std::string text = platform::string_table_text(id);
  // One byte of the buffer is reserved for the terminator. If the cut would fall on a UTF-8
  // continuation byte (10xxxxxx), the loop below moves it back to the start of that character: a
  // 3-byte character in a buffer of size 3 leaves n at 0, not 2.
  std::size_t n = std::min(text.size(), std::size_t(size - 1));
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  // Counts the bytes that begin a character, so the result can be smaller than the number of bytes
  // copied.
  int chars = 0;
  for (std::size_t i = 0; i < n; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++chars;
  return chars;
}

// ---- bitmaps --------------------------------------------------------------------------

namespace platform {

std::string resource_dir() {
  Resources& r = res();
  std::lock_guard<std::mutex> guard(r.lock);
  return r.dir.empty() ? executable_dir() : r.dir;
}

// Only marks the table as stale; the next lookup that misses its thread's copies reads it from the
// new folder. Registered painters stay.
void set_resource_dir(const std::string& dir) {
  Resources& r = res();
  std::lock_guard<std::mutex> guard(r.lock);
  r.dir = dir;
  r.table_read = false;
  // Raised while the lock is held, after table_read is cleared, so a thread that sees the new
  // generation and then takes the lock finds the table marked for reading.
  generation_of_the_table.fetch_add(1, std::memory_order_acq_rel);
}

void register_bitmap_painter(const std::string& name, BitmapPainter painter) {
  Resources& r = res();
  std::lock_guard<std::mutex> guard(r.lock);
  // An empty painter removes the registration, and the name falls back to its file.
  if (painter) r.painters[name] = std::move(painter);
  else r.painters.erase(name);
}

// Gives numbers and texts one key space: MAKEINTRESOURCE(101) becomes "#101", the same key as the
// text "#101". Null gives an empty name.
std::string resource_name(LPCSTR name) {
  if (!name) return {};
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return name;
}

HBITMAP load_png_bitmap(const std::string& path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  // On failure cairo returns a surface in an error state rather than null, and it still has to be
  // destroyed.
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    return nullptr;
  }
  cairo_surface_flush(png);
  const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
  const int stride = cairo_image_surface_get_stride(png);
  const cairo_format_t fmt = cairo_image_surface_get_format(png);
  HBITMAP bmp = w > 0 && h > 0 ? create_bitmap_surface(w, h, 32, false) : nullptr;
  Surface* s = bmp ? bitmap_surface(bmp) : nullptr;
  // Both formats store one 32-bit word per pixel, which the row access below relies on; a PNG that
  // cairo loads in another format ends in a null handle.
  if (s && (fmt == CAIRO_FORMAT_ARGB32 || fmt == CAIRO_FORMAT_RGB24)) {
    const unsigned char* data = cairo_image_surface_get_data(png);
    std::lock_guard<std::recursive_mutex> guard(s->lock);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
      for (int x = 0; x < w; ++x) {
        const std::uint32_t p = row[x];
        // RGB24 leaves the top byte undefined, so it is not read as alpha.
        const std::uint32_t a = fmt == CAIRO_FORMAT_ARGB32 ? p >> 24 : 255;
        // Premultiplied over white.
        auto ch = [&](int shift) { return std::min<std::uint32_t>(255, ((p >> shift) & 0xFF) + (255 - a)); };
        // The colour parts are already multiplied by alpha, so adding 255 - a puts them over
        // white. Half transparent red 0x80800000 has a = 128: red is 128 + 127 = 255, green and
        // blue are 0 + 127, giving 0xFF7F7F.
        s->set(x, y, (ch(16) << 16) | (ch(8) << 8) | ch(0));
      }
    }
  } else if (bmp) {
    DeleteObject(bmp);
    bmp = nullptr;
  }
  cairo_surface_destroy(png);
  return bmp;
}

}  // namespace platform

HBITMAP LoadBitmapA(HINSTANCE, LPCSTR name) {
  platform::install_cursor_loader();
  const std::string key = platform::resource_name(name);
  // Slashes and ".." are refused because the key becomes part of a file path below.
  if (key.empty() || key.find('/') != std::string::npos || key.find("..") != std::string::npos) return nullptr;
  // The painter is copied under the lock and called after it is released, so it may itself load
  // resources or register painters.
  platform::BitmapPainter painter;
  {
    Resources& r = res();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.painters.find(key);
    if (it != r.painters.end()) painter = it->second;
  }
  if (painter) return painter();
  // Number keys lose their mark: "#101" reads bitmaps/101.png.
  const std::string file = key[0] == '#' ? key.substr(1) : key;
  return platform::load_png_bitmap(platform::resource_dir() + "/bitmaps/" + file + ".png");
}

// ---- icons ------------------------------------------------------------------------------

namespace {

// The pixels of one icon, row by row from the top; both vectors hold w * h entries.
struct Icon {
  int w = 32, h = 32;
  std::vector<std::uint32_t> rgb;  // 0x00RRGGBB
  std::vector<bool> opaque;
  // Set for icons from LoadIconA, which hands the same handle to every caller; DestroyIcon leaves
  // these alone.
  bool shared = false;
};

// Never destroyed: shared icons stay valid until the process ends.
std::set<Icon*>& icons() {
  static std::set<Icon*>* const s = new std::set<Icon*>();
  return *s;
}
std::mutex g_icon_lock;

// Compares the address with the live set without reading through it, so a stale or foreign handle
// gives null.
Icon* icon_of(HICON h) {
  std::lock_guard<std::mutex> guard(g_icon_lock);
  Icon* i = reinterpret_cast<Icon*>(h);
  return icons().count(i) ? i : nullptr;
}

// Passes ownership from the pointer to the live set; from then on only DestroyIcon deletes the
// icon.
HICON keep(std::unique_ptr<Icon> icon) {
  std::lock_guard<std::mutex> guard(g_icon_lock);
  Icon* i = icon.release();
  icons().insert(i);
  return reinterpret_cast<HICON>(i);
}

// The program's pictures, drawn in code: kinds of a round badge with a sign.
enum class Sign { window, cross, question, bang, info, zr };

std::unique_ptr<Icon> draw_icon(Sign sign) {
  auto icon = std::make_unique<Icon>();
  const int n = 32;
  icon->rgb.assign(n * n, 0xFFFFFF);
  icon->opaque.assign(n * n, false);
  // Clips to the picture and marks the pixel opaque, so whatever is not drawn stays transparent.
  auto put = [&](int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < n && y < n) {
      icon->rgb[std::size_t(y * n + x)] = c;
      icon->opaque[std::size_t(y * n + x)] = true;
    }
  };
  std::uint32_t fill = 0x2060C0;
  switch (sign) {
    case Sign::cross: fill = 0xD02020; break;
    case Sign::question: case Sign::info: fill = 0x2060C0; break;
    case Sign::bang: fill = 0xF0C000; break;
    case Sign::zr: fill = 0x108040; break;
    case Sign::window: fill = 0x808080; break;
  }
  if (sign == Sign::window) {
    for (int y = 4; y < 28; ++y)
      for (int x = 2; x < 30; ++x) put(x, y, (y < 9) ? 0x000080 : (x == 2 || x == 29 || y == 27) ? 0 : 0xFFFFFF);
    return icon;
  }
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Doubled coordinates put the centre between pixels 15 and 16 without fractions. The disc
      // has radius 15 and its outer pixel is the black rim: in row 15, x = 0 gives 962 and is
      // outside, x = 1 gives 842 and is rim, x = 2 gives 730 and is fill.
      const int dx = 2 * x - 31, dy = 2 * y - 31;
      const int d2 = dx * dx + dy * dy;
      if (d2 <= 30 * 30) put(x, y, d2 >= 28 * 28 ? 0x000000 : fill);
    }
  const std::uint32_t ink = sign == Sign::bang ? 0x000000 : 0xFFFFFF;
  auto bar = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) put(x, y, ink);
  };
  switch (sign) {
    case Sign::cross:
      // Two diagonals, three pixels wide and mirrored about the centre: row 9 covers x 8 to 10 and
      // 21 to 23.
      for (int i = 9; i < 23; ++i)
        for (int t = -1; t <= 1; ++t) {
          put(i + t, i, ink);
          put(31 - i + t, i, ink);
        }
      break;
    case Sign::question:
      bar(11, 8, 21, 11);
      bar(18, 11, 21, 16);
      bar(14, 15, 19, 18);
      bar(14, 18, 17, 21);
      bar(14, 23, 17, 26);
      break;
    case Sign::bang:
      bar(14, 7, 18, 20);
      bar(14, 22, 18, 26);
      break;
    case Sign::info:
      bar(14, 7, 18, 11);
      bar(14, 13, 18, 26);
      break;
    case Sign::zr:
      // "Z" and "R" side by side.
      bar(6, 9, 15, 11); bar(6, 21, 15, 23);
      for (int i = 0; i < 10; ++i) bar(13 - i, 11 + i, 15 - i, 12 + i);
      bar(17, 9, 19, 23); bar(19, 9, 25, 11); bar(19, 15, 25, 17); bar(24, 11, 26, 15);
      for (int i = 0; i < 6; ++i) bar(20 + i, 17 + i, 22 + i, 18 + i);
      break;
    default: break;
  }
  return icon;
}

void blit_icon(HDC dc, int x, int y, const Icon& icon, int cx, int cy, UINT flags) {
  for (int ty = 0; ty < cy; ++ty) {
    // Picks the nearest source pixel by integer scaling: drawing 32 rows into 16 takes source row
    // 10 for target row 5.
    const int sy = ty * icon.h / cy;
    for (int tx = 0; tx < cx; ++tx) {
      const int sx = tx * icon.w / cx;
      const std::size_t i = std::size_t(sy * icon.w + sx);
      // With DI_IMAGE transparent pixels are left untouched, so the background shows. DI_MASK
      // alone paints every pixel instead, black where opaque and white elsewhere.
      if ((flags & DI_IMAGE) && icon.opaque[i]) {
        SetPixelV(dc, x + tx, y + ty, platform::colorref_from_pixel(icon.rgb[i]));
      } else if ((flags & DI_MASK) && !(flags & DI_IMAGE)) {
        SetPixelV(dc, x + tx, y + ty, icon.opaque[i] ? RGB(0, 0, 0) : RGB(255, 255, 255));
      }
    }
  }
}

}  // namespace

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  platform::install_cursor_loader();
  // Loaded once and shared, as the program keeps them for its life.
  static std::map<std::string, HICON> loaded;
  static std::mutex lock;
  std::string key;
  Sign sign;
  if (!instance && IS_INTRESOURCE(name)) {
    switch (reinterpret_cast<std::uintptr_t>(name)) {
      // Both numbers give the same picture but have different keys, hence two handles.
      case 32512: case 32517: sign = Sign::window; break;
      case 32513: sign = Sign::cross; break;
      case 32514: sign = Sign::question; break;
      case 32515: sign = Sign::bang; break;
      case 32516: sign = Sign::info; break;
      default: return nullptr;
    }
    key = platform::resource_name(name);
  } else if (name && !IS_INTRESOURCE(name) &&
             (std::strcmp(name, "ZORID_ROZO") == 0 || std::strcmp(name, "MAINICON") == 0)) {
    sign = Sign::zr;
    key = name;
  } else {
    return nullptr;
  }
  // Held from the search to the insertion, so two threads asking at once get one handle. keep
  // takes g_icon_lock inside it; taking the two in the opposite order elsewhere could deadlock.
  std::lock_guard<std::mutex> guard(lock);
  auto it = loaded.find(key);
  if (it != loaded.end()) return it->second;
  auto icon = draw_icon(sign);
  icon->shared = true;
  HICON h = keep(std::move(icon));
  loaded[key] = h;
  return h;
}

HICON CreateIconIndirect(const ICONINFO* info) {
  if (!info || !info->hbmColor) return nullptr;
  BITMAP bm{};
  if (!GetObjectA(info->hbmColor, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight == 0) return nullptr;
  auto icon = std::make_unique<Icon>();
  icon->w = bm.bmWidth;
  // A negative height is accepted and only its size is used.
  icon->h = std::abs(int(bm.bmHeight));
  icon->rgb.assign(std::size_t(icon->w * icon->h), 0);
  icon->opaque.assign(std::size_t(icon->w * icon->h), true);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, info->hbmColor);
  for (int y = 0; y < icon->h; ++y)
    for (int x = 0; x < icon->w; ++x)
      icon->rgb[std::size_t(y * icon->w + x)] = platform::pixel_from_colorref(GetPixel(dc, x, y));
  if (info->hbmMask) {
    SelectObject(dc, info->hbmMask);
    // Black mask pixels are opaque, all others transparent.
    for (int y = 0; y < icon->h; ++y)
      for (int x = 0; x < icon->w; ++x)
        icon->opaque[std::size_t(y * icon->w + x)] = (GetPixel(dc, x, y) & 0xFFFFFF) == 0;
  }
  // Puts the first object back before the context goes, so the caller's bitmaps are not left
  // selected in it.
  SelectObject(dc, old);
  DeleteDC(dc);
  return keep(std::move(icon));
}

BOOL DestroyIcon(HICON h) {
  Icon* icon = icon_of(h);
  if (!icon) return FALSE;
  // Reports success without freeing, since other holders of the handle still use it.
  if (icon->shared) return TRUE;
  std::lock_guard<std::mutex> guard(g_icon_lock);
  icons().erase(icon);
  delete icon;
  return TRUE;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON h, int cx, int cy, UINT, HBRUSH, UINT flags) {
  const Icon* icon = icon_of(h);
  if (!icon || !dc) return FALSE;
  if (cx <= 0) cx = (flags & DI_DEFAULTSIZE) ? 32 : icon->w;
  if (cy <= 0) cy = (flags & DI_DEFAULTSIZE) ? 32 : icon->h;
  // Flags naming neither image nor mask draw the normal way, image with transparency.
  if (!(flags & DI_NORMAL)) flags |= DI_NORMAL;
  blit_icon(dc, x, y, *icon, cx, cy, flags);
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

// Leaves all three outputs unchanged when it returns false. An opaque 0xD02020 comes out as
// 0xFFD02020, a transparent pixel as 0 whatever its stored colour.
bool platform::icon_argb(HICON h, int& width, int& height, std::vector<std::uint32_t>& argb) {
  const Icon* icon = icon_of(h);
  if (!icon || icon->w <= 0 || icon->h <= 0) return false;
  const std::size_t n = std::size_t(icon->w) * std::size_t(icon->h);
  if (icon->rgb.size() < n || icon->opaque.size() < n) return false;
  width = icon->w;
  height = icon->h;
  argb.resize(n);
  for (std::size_t i = 0; i < n; ++i) argb[i] = icon->opaque[i] ? 0xFF000000u | (icon->rgb[i] & 0xFFFFFFu) : 0u;
  return true;
}
