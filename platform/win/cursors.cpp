// Named cursors, cursors made in code, the presenter that shows them, and
// pointer clipping.

#include "platform/win/cursors.h"

#include <cctype>    // isdigit
#include <cstdio>    // snprintf
#include <fstream>   // cursors.txt
#include <map>       // cursors by name
#include <memory>    // cursor objects
#include <mutex>     // the registry
#include <set>       // live handles
#include <sstream>   // index lines

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/hooks.h"
#include "platform/win/resources.h"

namespace {

using platform::CursorPicture;
using platform::display::SystemCursor;

struct Registry {
  std::mutex lock;
  std::set<CursorPicture*> live;
  std::map<std::string, CursorPicture*> by_name;  // loaded once, kept for the program's life
  std::string index_dir;                          // folder whose index is read
  std::map<std::string, CursorPicture> index;     // name -> hot spot and shape, no picture yet
};

// Never destroyed: cursor handles stay valid until the process ends.
Registry& reg() {
  static Registry* const r = new Registry();
  return *r;
}

bool shape_from_name(const std::string& s, SystemCursor& out) {
  static const std::pair<const char*, SystemCursor> names[] = {
      {"arrow", SystemCursor::arrow},         {"ibeam", SystemCursor::ibeam},
      {"wait", SystemCursor::wait},           {"cross", SystemCursor::cross},
      {"up_arrow", SystemCursor::up_arrow},   {"size_nwse", SystemCursor::size_nwse},
      {"size_nesw", SystemCursor::size_nesw}, {"size_we", SystemCursor::size_we},
      {"size_ns", SystemCursor::size_ns},     {"size_all", SystemCursor::size_all},
      {"no", SystemCursor::no},               {"hand", SystemCursor::hand},
      {"app_starting", SystemCursor::app_starting}, {"help", SystemCursor::help}};
  for (const auto& [n, shape] : names)
    if (s == n) {
      out = shape;
      return true;
    }
  return false;
}

// Reads cursors.txt of the resource folder when the folder changed. Locked.
void read_index(Registry& r) {
  const std::string dir = platform::resource_dir();
  if (dir == r.index_dir && !r.index.empty()) return;
  r.index_dir = dir;
  r.index.clear();
  std::ifstream in(dir + "/cursors/cursors.txt");
  std::string line;
  while (std::getline(in, line)) {
    // A comment starts with '#' not followed by a digit ("#9900" is a name).
    if (line.empty() || (line[0] == '#' && (line.size() < 2 || line[1] < '0' || line[1] > '9'))) continue;
    const std::string body = line;
    std::istringstream ss(body);
    std::string name, shape;
    int hx = 0, hy = 0;
    if (!(ss >> name >> hx >> hy >> shape)) continue;
    CursorPicture p;
    if (!shape_from_name(shape, p.shape)) continue;
    p.name = name;
    p.hot = POINT{hx, hy};
    r.index[name] = p;
  }
}

HCURSOR keep(Registry& r, std::unique_ptr<CursorPicture> p) {
  CursorPicture* raw = p.release();
  r.live.insert(raw);
  return reinterpret_cast<HCURSOR>(raw);
}

// The hourglass frame f of 0..12: sand runs from the top bulb to the bottom one.
std::unique_ptr<CursorPicture> hourglass(int frame) {
  auto p = std::make_unique<CursorPicture>();
  char name[16];
  std::snprintf(name, sizeof name, "CU_HORL_%02d", frame);
  p->name = name;
  p->shape = SystemCursor::wait;
  p->width = p->height = 32;
  p->hot = POINT{15, 15};
  p->argb.assign(32 * 32, 0);
  auto put = [&](int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < 32 && y < 32) p->argb[std::size_t(y * 32 + x)] = c;
  };
  // Frame: top and bottom plates, glass outline narrowing to the neck at y 15.
  for (int x = 6; x < 26; ++x) {
    put(x, 2, 0xFF000000); put(x, 3, 0xFF000000);
    put(x, 28, 0xFF000000); put(x, 29, 0xFF000000);
  }
  // Rows 4..15 are the top bulb, 16..27 the bottom one; frame f moved f rows of sand.
  for (int y = 4; y < 28; ++y) {
    const int d = y < 16 ? y - 4 : 27 - y;  // 0 at the plates, 11 at the neck
    const int half = std::max(2, 9 - d * 8 / 11);
    const bool sand = y < 16 ? y >= 4 + frame : y >= 28 - frame;
    for (int x = 16 - half; x < 16 + half; ++x) {
      const bool edge = x == 16 - half || x == 15 + half;
      put(x, y, edge ? 0xFF000000 : sand ? 0xFFE0B040 : 0xFFFFFFFF);
    }
  }
  return p;
}

bool load_picture(const std::string& dir, const std::string& name, CursorPicture& p) {
  const std::string file = name[0] == '#' ? name.substr(1) : name;
  HBITMAP bmp = platform::load_png_bitmap(dir + "/cursors/" + file + ".png");
  platform::Surface* s = bmp ? platform::bitmap_surface(bmp) : nullptr;
  if (!s) return false;
  p.width = s->width;
  p.height = s->height;
  p.argb.resize(std::size_t(p.width * p.height));
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t c = s->get(x, y);
      // White is the transparent key of our cursor pictures.
      p.argb[std::size_t(y * p.width + x)] = c == 0xFFFFFF ? 0 : (0xFF000000 | c);
    }
  DeleteObject(bmp);
  return true;
}

HCURSOR load_named(HINSTANCE, LPCSTR name) {
  if (!name) return nullptr;
  const std::string key = platform::resource_name(name);
  Registry& r = reg();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.by_name.find(key);
  if (it != r.by_name.end()) return reinterpret_cast<HCURSOR>(it->second);
  std::unique_ptr<CursorPicture> p;
  if (key.size() == 10 && key.compare(0, 8, "CU_HORL_") == 0 && std::isdigit(static_cast<unsigned char>(key[8])) &&
      std::isdigit(static_cast<unsigned char>(key[9]))) {
    const int frame = (key[8] - '0') * 10 + (key[9] - '0');
    if (frame <= 12) p = hourglass(frame);
  }
  if (!p) {
    read_index(r);
    auto e = r.index.find(key);
    if (e == r.index.end()) return nullptr;
    p = std::make_unique<CursorPicture>(e->second);
    load_picture(r.index_dir, key, *p);
  }
  HCURSOR h = keep(r, std::move(p));
  r.by_name[key] = reinterpret_cast<CursorPicture*>(h);
  return h;
}

bool present(HCURSOR cursor) {
  CursorPicture p;
  if (!platform::cursor_picture(cursor, &p)) return false;
  platform::display::backend().set_cursor(p.shape);
  return true;
}

RECT g_clip{0, 0, 0, 0};

// Named cursors answer from the start: LoadCursorA is the window manager's,
// and nothing else of ours may have run before the program loads its cursors.
struct InstallAtStart {
  InstallAtStart() { platform::install_cursor_loader(); }
} g_install_at_start;

}  // namespace

namespace platform {

bool cursor_picture(HCURSOR cursor, CursorPicture* out) {
  Registry& r = reg();
  std::lock_guard<std::mutex> guard(r.lock);
  auto* p = reinterpret_cast<CursorPicture*>(cursor);
  if (!cursor || !r.live.count(p)) return false;
  if (out) *out = *p;
  return true;
}

void install_cursor_loader() {
  static std::once_flag once;
  std::call_once(once, [] {
    set_cursor_loader(load_named);
    set_cursor_presenter(present);
  });
}

}  // namespace platform

HCURSOR CreateCursor(HINSTANCE, int hot_x, int hot_y, int width, int height, const void* and_mask,
                     const void* xor_mask) {
  platform::install_cursor_loader();
  if (width <= 0 || height <= 0 || width > 256 || height > 256 || !and_mask || !xor_mask) return nullptr;
  auto p = std::make_unique<CursorPicture>();
  p->width = width;
  p->height = height;
  p->hot = POINT{hot_x, hot_y};
  p->argb.assign(std::size_t(width * height), 0);
  const int row = (width + 15) / 16 * 2;
  const auto* a = static_cast<const std::uint8_t*>(and_mask);
  const auto* x = static_cast<const std::uint8_t*>(xor_mask);
  for (int y = 0; y < height; ++y)
    for (int i = 0; i < width; ++i) {
      const int byte = y * row + i / 8, bit = 7 - i % 8;
      const bool and_bit = (a[byte] >> bit) & 1, xor_bit = (x[byte] >> bit) & 1;
      // AND 0: opaque (XOR gives black or white); AND 1 with XOR 1 inverts: shown black.
      std::uint32_t c = 0;
      if (!and_bit) c = xor_bit ? 0xFFFFFFFF : 0xFF000000;
      else if (xor_bit) c = 0xFF000000;
      p->argb[std::size_t(y * width + i)] = c;
    }
  Registry& r = reg();
  std::lock_guard<std::mutex> guard(r.lock);
  return keep(r, std::move(p));
}

BOOL ClipCursor(const RECT* clip) {
  if (!clip) {
    g_clip = RECT{0, 0, 0, 0};
    return TRUE;
  }
  return FALSE;
}

BOOL GetClipCursor(RECT* out) {
  if (!out) return FALSE;
  RECT v{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN), 0, 0};
  v.right = v.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  v.bottom = v.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  *out = v;
  return TRUE;
}
