// Clipboard, global memory and dropped files.
//
// Index
//   1. global memory
//   2. text conversion for the desktop
//   3. clipboard state, ownership and freeing
//   4. CF_BITMAP <-> CF_DIB
//   5. clipboard calls
//   6. registered formats, viewer chain
//   7. dropped files

#include "platform/win/clipboard.h"

#include <algorithm>  // find_if
#include <cstring>    // memcpy
#include <map>        // handle tables
#include <mutex>      // one lock per table
#include <strings.h>  // strcasecmp

#include <cairo.h>  // PNG for the desktop

#include "platform/base/utf8.h"  // valid_utf8, cp1252_to_utf8
#include "platform/display/display.h"
#include "platform/display/x_clipboard.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/metafile.h"
#include "platform/win/hooks.h"
#include "platform/win/win.h"

// ---- 1. global memory ---------------------------------------------------------------

namespace {

// The bytes behind one HGLOBAL. GlobalLock hands out the address of this vector's data, so
// replacing or resizing the vector can leave a locked pointer dangling. The lock count is only
// bookkeeping: GlobalFree does not look at it.
struct GlobalBlock {
  std::vector<std::uint8_t> bytes;
  int locks = 0;
};

std::mutex& global_mutex() {
  static std::mutex m;
  return m;
}
// A function-local static is built at first use, so the table works even when another file's
// static initialiser allocates a block.
std::map<std::uintptr_t, GlobalBlock>& global_table() {
  static std::map<std::uintptr_t, GlobalBlock> t;
  return t;
}
// Handles carry a tag in their high bits so that a window or GDI handle
// passed by mistake finds nothing.
std::uintptr_t g_next_global = 0x47000000u;

// Call it with global_mutex held. The pointer stays good while other blocks come and go, because a
// map does not move its nodes, and ends when this block is erased.
GlobalBlock* find_block(HGLOBAL mem) {
  auto& t = global_table();
  auto it = t.find(reinterpret_cast<std::uintptr_t>(mem));
  return it == t.end() ? nullptr : &it->second;
}

}  // namespace

// Ignores the flags and hands out zeroed memory. The handle is a table key, not an address, so a
// program must go through GlobalLock to reach the bytes.
HGLOBAL GlobalAlloc(UINT /*flags*/, std::size_t bytes) {
  // Refuse absurd sizes instead of throwing from deep inside the caller.
  if (bytes > (std::size_t(1) << 31)) return nullptr;
  std::lock_guard<std::mutex> lock(global_mutex());
  // Stepping before use makes the first handle 0x47000008 and the second 0x47000010. Freed numbers
  // are not handed out again, so a stale handle finds nothing instead of a newer block.
  g_next_global += 8;
  GlobalBlock b;
  b.bytes.assign(bytes == 0 ? 1 : bytes, 0);
  // A zero-byte request ends as an empty vector: the handle is valid, yet GlobalSize answers 0 for
  // it.
  if (bytes == 0) b.bytes.clear();
  global_table().emplace(g_next_global, std::move(b));
  return reinterpret_cast<HGLOBAL>(g_next_global);
}

// The mutex covers the lookup and the count, not the caller's use of the pointer. Null means the
// handle is unknown.
void* GlobalLock(HGLOBAL mem) {
  std::lock_guard<std::mutex> lock(global_mutex());
  GlobalBlock* b = find_block(mem);
  if (!b) return nullptr;
  ++b->locks;
  // An empty block still answers a usable (non-null) address.
  static std::uint8_t empty_block[1];
  return b->bytes.empty() ? empty_block : b->bytes.data();
}

// The answer tells whether locks remain, not whether the call worked. After two GlobalLock calls
// the first unlock answers TRUE and the second FALSE; an unknown handle or a block without locks
// also answers FALSE.
BOOL GlobalUnlock(HGLOBAL mem) {
  std::lock_guard<std::mutex> lock(global_mutex());
  GlobalBlock* b = find_block(mem);
  if (!b || b->locks == 0) return FALSE;
  --b->locks;
  return b->locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL mem) {
  std::lock_guard<std::mutex> lock(global_mutex());
  GlobalBlock* b = find_block(mem);
  return b ? b->bytes.size() : 0;
}

// Success is a null answer; an unknown handle, including one already freed, comes back unchanged.
HGLOBAL GlobalFree(HGLOBAL mem) {
  std::lock_guard<std::mutex> lock(global_mutex());
  if (global_table().erase(reinterpret_cast<std::uintptr_t>(mem)) == 0) return mem;
  return nullptr;
}

namespace {

// A copy of a block's bytes (empty for an unknown handle).
std::vector<std::uint8_t> global_bytes(HGLOBAL mem) {
  std::lock_guard<std::mutex> lock(global_mutex());
  GlobalBlock* b = find_block(mem);
  return b ? b->bytes : std::vector<std::uint8_t>{};
}
bool global_exists(HGLOBAL mem) {
  std::lock_guard<std::mutex> lock(global_mutex());
  return find_block(mem) != nullptr;
}
// Copies n bytes into a new block that the caller owns. GlobalAlloc, GlobalLock and GlobalUnlock
// each take global_mutex, which is not recursive, so the caller must not hold it.
HGLOBAL global_from(const void* data, std::size_t n) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, n);
  if (!h) return nullptr;
  // With n at 0 the data pointer may be null, so the copy is skipped.
  if (n) {
    std::memcpy(GlobalLock(h), data, n);
    GlobalUnlock(h);
  }
  return h;
}

// ---- 2. text conversion for the desktop -----------------------------------------------

// The program keeps UTF-8 in its strings and so in CF_TEXT; text that is not
// valid UTF-8 came from an old ANSI source and is read as Windows-1252.
std::string text_for_desktop(const std::string& bytes) {
  return platform::valid_utf8(bytes) ? bytes : platform::cp1252_to_utf8(bytes);
}

// ---- 3. clipboard state -----------------------------------------------------------------

enum class EntryKind { Memory, Gdi, MetafilePict, Opaque };

// The clipboard owns the handle in data: whoever removes an entry from the list passes it to
// free_entry first. A two- or three-value initialiser leaves from_desktop false, which marks the
// entry as the program's own.
struct Entry {
  UINT format = 0;
  HANDLE data = nullptr;
  bool synthesized = false;  // made on request from another format
  bool from_desktop = false;  // read from the desktop for one opening of the clipboard
};

// One clipboard for the whole process, guarded by mx. The lock is recursive, so a thread that
// already holds it may enter another clipboard call.
struct ClipState {
  std::recursive_mutex mx;
  bool open = false;
  HWND opener = nullptr;
  HWND owner = nullptr;
  bool changed = false;  // content changed while open
  std::vector<Entry> entries;
  std::vector<std::string> names;  // registered formats, 0xC000 + index
  HWND viewer = nullptr;
  // Also set when text is taken in from the desktop, so sync_from_desktop can tell known text from
  // new text in both directions.
  std::string published;  // last text given to the desktop
  bool has_published = false;
  bool x_published = false;  // a bitmap or file list given to the desktop through xclip
};

ClipState& cs() {
  static ClipState s;
  return s;
}

EntryKind kind_of(UINT format) {
  switch (format) {
    case CF_BITMAP:
    case CF_PALETTE: return EntryKind::Gdi;
    case CF_METAFILEPICT: return EntryKind::MetafilePict;
    default: return EntryKind::Memory;
  }
}

void free_entry(const Entry& e) {
  if (!e.data) return;
  switch (kind_of(e.format)) {
    case EntryKind::Gdi: DeleteObject(e.data); break;
    case EntryKind::MetafilePict: {
      HGLOBAL h = static_cast<HGLOBAL>(e.data);
      // The metafile handle sits inside the block, so the struct is copied out and the metafile
      // deleted before the memory goes. A block too short to hold the struct only has its memory
      // freed.
      std::vector<std::uint8_t> b = global_bytes(h);
      if (b.size() >= sizeof(METAFILEPICT)) {
        METAFILEPICT mp;
        std::memcpy(&mp, b.data(), sizeof mp);
        if (mp.hMF) DeleteMetaFile(mp.hMF);
      }
      GlobalFree(h);
      break;
    }
    default:
      // A program may store a value that is not a global handle under a format of its own; such a
      // value is not in the table and is left alone.
      if (global_exists(static_cast<HGLOBAL>(e.data))) GlobalFree(static_cast<HGLOBAL>(e.data));
      break;
  }
}

void free_all(ClipState& s) {
  for (const Entry& e : s.entries) free_entry(e);
  s.entries.clear();
}

// The pointer leads into the entries vector, so a later push_back or erase invalidates it. Call it
// with mx held.
Entry* find_entry(ClipState& s, UINT format) {
  auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.format == format; });
  return it == s.entries.end() ? nullptr : &*it;
}

// The callers release mx before this, since the viewer's window procedure may well open the
// clipboard in answer.
void notify_viewer(HWND viewer) {
  if (viewer && IsWindow(viewer)) SendMessageA(viewer, WM_DRAWCLIPBOARD, 0, 0);
}

// Text copied on the desktop since our last publication replaces the whole
// clipboard, as another program's copy would.
void drop_desktop_entries(ClipState& s) {
  // Data read from the desktop is kept for one opening only, so the next request reads the desktop
  // afresh. erase answers the following element, hence the step forward only in the other branch.
  for (auto it = s.entries.begin(); it != s.entries.end();) {
    if (it->from_desktop) {
      free_entry(*it);
      it = s.entries.erase(it);
    } else {
      ++it;
    }
  }
}

// Brings the entries in line with the desktop before a call that depends on them. While the
// clipboard is open it changes no entries, because handles from GetClipboardData may still be in
// use.
void sync_from_desktop() {
  ClipState& s = cs();
  {
    // Our bitmap or file list stopped being served: another program copied
    // something, which replaces the whole clipboard.
    std::lock_guard<std::recursive_mutex> lock(s.mx);
    if (!s.open) drop_desktop_entries(s);
    // The x_published flag is what gives "not serving" a meaning: without it, a clipboard holding
    // only text or private formats would be emptied whenever no xclip of ours was running.
    if (!s.open && s.x_published && !platform::display::x_clipboard_serving()) {
      s.x_published = false;
      free_all(s);
      s.owner = nullptr;
    }
  }
  std::string text;
  // The desktop is asked without holding mx. No text there leaves the current entries as they are.
  if (!platform::display::backend().get_clipboard_text(text)) return;
  HWND viewer = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(s.mx);
    // Tested again because another thread may have opened the clipboard while the lock was
    // released.
    if (s.open) return;
    // Text equal to the last known one is no news. Without this test each call would throw away
    // the other formats the program put beside its text and notify the viewer again.
    if (s.has_published && text == s.published) return;
    free_all(s);
    s.owner = nullptr;
    // The size includes the closing NUL: "abc" becomes a block of 4 bytes. The owner was cleared
    // just before, as no window of this program put this text.
    s.entries.push_back(Entry{CF_TEXT, global_from(text.c_str(), text.size() + 1), false});
    s.published = text;
    s.has_published = true;
    viewer = s.viewer;
  }
  notify_viewer(viewer);
}

// ---- 4. CF_BITMAP <-> CF_DIB ------------------------------------------------------------

HGLOBAL dib_from_bitmap(HBITMAP bmp) {
  BITMAP bm;
  if (!GetObjectA(bmp, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return nullptr;
  const int w = bm.bmWidth;
  const int h = bm.bmHeight;
  // DIB rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes (15 + 3) &
  // ~3 = 16.
  const std::size_t stride = (std::size_t(w) * 3 + 3) & ~std::size_t(3);
  std::vector<std::uint8_t> block(sizeof(BITMAPINFOHEADER) + stride * std::size_t(h));
  BITMAPINFO info{};
  info.bmiHeader.biWidth = w;
  // A positive height asks for the rows bottom line first, the usual order of a CF_DIB block.
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biSizeImage = DWORD(stride * std::size_t(h));
  HDC dc = CreateCompatibleDC(nullptr);
  const int lines = GetDIBits(dc, bmp, 0, UINT(h), block.data() + sizeof(BITMAPINFOHEADER), &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  // A partly read bitmap counts as a failure, so no block with missing rows reaches the clipboard.
  if (lines != h) return nullptr;
  std::memcpy(block.data(), &info.bmiHeader, sizeof(BITMAPINFOHEADER));
  return global_from(block.data(), block.size());
}

// Builds a screen-compatible bitmap from a packed DIB: header, optional colour masks, colour
// table, then rows. The block comes from outside, so each size is checked against its length
// before anything behind the header is read. The caller owns the bitmap; the DIB stays untouched.
HBITMAP bitmap_from_dib(HGLOBAL dib) {
  std::vector<std::uint8_t> b = global_bytes(dib);
  if (b.size() < sizeof(BITMAPINFOHEADER)) return nullptr;
  BITMAPINFOHEADER hd;
  std::memcpy(&hd, b.data(), sizeof hd);
  // The lower bound on biHeight also keeps the negation further down within the range of an int.
  if (hd.biSize < sizeof(BITMAPINFOHEADER) || hd.biSize > b.size() || hd.biWidth <= 0 || hd.biHeight == 0 ||
      hd.biWidth > 65536 || hd.biHeight > 65536 || hd.biHeight < -65536)
    return nullptr;
  if (hd.biBitCount != 1 && hd.biBitCount != 4 && hd.biBitCount != 8 && hd.biBitCount != 16 && hd.biBitCount != 24 &&
      hd.biBitCount != 32)
    return nullptr;
  // A count of 0 at 8 bits or fewer means a full table: 16 colours at 4 bits, 256 at 8 bits. At
  // higher depths 0 means no table. The limit of 256 matches the room reserved in the info buffer
  // below.
  std::size_t colours = hd.biClrUsed ? hd.biClrUsed : hd.biBitCount <= 8 ? (std::size_t(1) << hd.biBitCount) : 0;
  if (colours > 256) return nullptr;
  // With BI_BITFIELDS, three DWORD colour masks are counted between the header and the colour
  // table.
  std::size_t extra = hd.biCompression == BI_BITFIELDS ? 12 : 0;
  const std::size_t h = std::size_t(hd.biHeight < 0 ? -hd.biHeight : hd.biHeight);
  // Rows are rounded up to whole 32-bit units: 10 pixels at 24 bits give (240 + 31) / 32 * 4 = 32
  // bytes, and 10 pixels at 1 bit give 4.
  const std::size_t stride = (std::size_t(hd.biWidth) * hd.biBitCount + 31) / 32 * 4;
  const std::size_t bits_at = hd.biSize + extra + colours * 4;
  if (hd.biCompression != BI_RGB && hd.biCompression != BI_BITFIELDS) return nullptr;
  // The first test keeps the subtraction from wrapping below zero. Dividing by the stride instead
  // of multiplying it by h avoids an overflow with large sizes.
  if (bits_at > b.size() || (b.size() - bits_at) / stride < h) return nullptr;
  // A header plus a full colour table for SetDIBits, whatever biSize was.
  std::vector<std::uint8_t> info(sizeof(BITMAPINFOHEADER) + 12 + 256 * 4, 0);
  BITMAPINFOHEADER h40 = hd;
  // A longer header is cut to the plain one and biSize follows, because the masks and colours are
  // copied directly behind it and are looked for at that offset.
  h40.biSize = sizeof(BITMAPINFOHEADER);
  std::memcpy(info.data(), &h40, sizeof h40);
  std::memcpy(info.data() + sizeof h40, b.data() + hd.biSize, extra + colours * 4);
  HDC screen = GetDC(nullptr);
  // The bitmap takes the absolute height, while the sign of biHeight in the copied header still
  // tells SetDIBits which row comes first.
  HBITMAP bmp = CreateCompatibleBitmap(screen, hd.biWidth, int(h));
  const int lines = bmp ? SetDIBits(screen, bmp, 0, UINT(h), b.data() + bits_at,
                                    reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS)
                        : 0;
  ReleaseDC(nullptr, screen);
  // No other code has this handle yet, so a bitmap that received no lines is deleted here.
  if (lines <= 0 && bmp) {
    DeleteObject(bmp);
    return nullptr;
  }
  return bmp;
}

// The format a missing one can be made from.
UINT synthesis_source(UINT format) {
  if (format == CF_DIB) return CF_BITMAP;
  if (format == CF_BITMAP) return CF_DIB;
  return 0;
}

// ---- 4b. bitmaps and file lists on the desktop (xclip) -----------------------------------

enum class DesktopKind { None, Image, Files };

// None has no name of its own and would get the file list's, so callers rule it out first.
const char* mime_of(DesktopKind k) { return k == DesktopKind::Image ? "image/png" : "text/uri-list"; }

// The registered number of `name`, 0 when nobody registered it.
UINT registered_format(ClipState& s, const char* name) {
  for (std::size_t i = 0; i < s.names.size(); ++i)
    if (strcasecmp(s.names[i].c_str(), name) == 0) return UINT(0xC000 + i);
  return 0;
}

DesktopKind desktop_kind(ClipState& s, UINT format) {
  if (format == CF_DIB || format == CF_BITMAP) return DesktopKind::Image;
  if (format == CF_HDROP) return DesktopKind::Files;
  // The first comparison keeps the unsigned subtraction from wrapping for the standard formats
  // below 0xC000.
  if (format >= 0xC000 && format - 0xC000 < s.names.size()) {
    const char* n = s.names[format - 0xC000].c_str();
    if (strcasecmp(n, "FileName") == 0 || strcasecmp(n, "DataObject") == 0) return DesktopKind::Files;
  }
  return DesktopKind::None;
}

// The desktop holds the clipboard: xclip can read it and no xclip of ours serves it.
bool desktop_owns() {
  return platform::display::x_clipboard_available() && !platform::display::x_clipboard_serving();
}

bool desktop_offers(DesktopKind k) {
  if (k == DesktopKind::None || !desktop_owns()) return false;
  const std::vector<std::string> t = platform::display::x_clipboard_targets();
  return std::find(t.begin(), t.end(), mime_of(k)) != t.end();
}

// The names of a CF_HDROP block (ANSI lists only).
std::vector<std::string> hdrop_names(HGLOBAL block) {
  std::vector<std::uint8_t> b = global_bytes(block);
  std::vector<std::string> names;
  // The 20 bytes are the header described by DropFilesHeader below: the offset of the names is at
  // byte 0 and the wide flag at byte 16.
  if (b.size() < 20) return names;
  DWORD at = 0;
  BOOL wide = FALSE;
  std::memcpy(&at, b.data(), sizeof at);
  std::memcpy(&wide, b.data() + 16, sizeof wide);
  if (wide || at > b.size()) return names;
  std::size_t i = at;
  // An empty name ends the list: the bytes a, NUL, b, NUL, NUL give "a" and "b". A last name
  // without its NUL is still taken, since the inner loop stops at the end of the block.
  while (i < b.size() && b[i] != 0) {
    std::size_t j = i;
    while (j < b.size() && b[j] != 0) ++j;
    names.emplace_back(reinterpret_cast<const char*>(b.data() + i), j - i);
    i = j + 1;
  }
  return names;
}

// What the desktop holds as `format`, made into this program's form; nullptr
// when it holds nothing of the kind.
HANDLE desktop_data(ClipState& s, UINT format) {
  const DesktopKind k = desktop_kind(s, format);
  if (k == DesktopKind::None || !desktop_owns()) return nullptr;
  std::string bytes;
  if (!platform::display::x_clipboard_get(mime_of(k), bytes)) return nullptr;
  if (k == DesktopKind::Image) {
    std::vector<std::uint8_t> dib;
    if (!platform::dib_from_png(bytes, dib)) return nullptr;
    HGLOBAL h = global_from(dib.data(), dib.size());
    // For CF_DIB the block itself is the answer, null included. For CF_BITMAP it is only a step on
    // the way and is freed once the bitmap exists.
    if (!h || format == CF_DIB) return h;
    HBITMAP bmp = bitmap_from_dib(h);
    GlobalFree(h);
    return bmp;
  }
  const std::vector<std::string> files = platform::display::files_from_uri_list(bytes);
  if (files.empty()) return nullptr;
  // "FileName" holds a single path, so it gets the first file only; CF_HDROP and "DataObject" get
  // the whole list. An unregistered name yields 0, which cannot equal a format that got this far.
  if (format == registered_format(s, "FileName")) return global_from(files[0].c_str(), files[0].size() + 1);
  return platform::make_hdrop(files, POINT{0, 0}, true);
}

// The desktop formats of what the desktop holds, to enumerate after ours.
std::vector<UINT> desktop_formats(ClipState& s) {
  std::vector<UINT> out;
  if (!desktop_owns()) return out;
  const std::vector<std::string> t = platform::display::x_clipboard_targets();
  // One PNG stands for both formats, as desktop_data can make either from it.
  if (std::find(t.begin(), t.end(), "image/png") != t.end()) out.insert(out.end(), {CF_DIB, CF_BITMAP});
  if (std::find(t.begin(), t.end(), "text/uri-list") != t.end()) {
    out.push_back(CF_HDROP);
    if (UINT f = registered_format(s, "FileName")) out.push_back(f);
  }
  return out;
}

// What CloseClipboard offers the desktop besides text: a bitmap as PNG, else
// a file list. False when there is neither.
bool desktop_offer(ClipState& s, std::string& mime, std::string& bytes) {
  const Entry* pick = nullptr;
  // A bitmap the program put itself wins over one synthesized from it: a synthesized pick gives
  // way to a later candidate, a direct one stays. Data that came from the desktop is not offered
  // back to it.
  for (const Entry& e : s.entries)
    if (!e.from_desktop && (e.format == CF_BITMAP || e.format == CF_DIB) && (!pick || pick->synthesized)) pick = &e;
  if (pick) {
    // A 24-bit copy whatever the depth the program put.
    HGLOBAL h = pick->format == CF_BITMAP ? dib_from_bitmap(static_cast<HBITMAP>(pick->data)) : nullptr;
    // A DIB goes through a bitmap and back, which turns, say, an 8-bit palette image into the
    // uncompressed 24-bit form that png_from_dib accepts.
    if (pick->format == CF_DIB) {
      HBITMAP bmp = bitmap_from_dib(static_cast<HGLOBAL>(pick->data));
      if (bmp) {
        h = dib_from_bitmap(bmp);
        DeleteObject(bmp);
      }
    }
    // When the conversion failed, h is null and the bytes are empty; png_from_dib then refuses
    // them and the search goes on to a file list.
    const std::vector<std::uint8_t> dib = global_bytes(h);
    if (h) GlobalFree(h);
    if (platform::png_from_dib(dib, bytes)) {
      mime = "image/png";
      return true;
    }
  }
  for (const Entry& e : s.entries)
    if (!e.from_desktop && e.format == CF_HDROP) {
      const std::vector<std::string> files = hdrop_names(static_cast<HGLOBAL>(e.data));
      if (files.empty()) return false;
      bytes = platform::display::uri_list_from_files(files);
      mime = "text/uri-list";
      return true;
    }
  return false;
}

// cairo delivers the PNG in several pieces, so each one is appended; the string must be empty at
// the start.
cairo_status_t png_append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct PngReader {
  const std::string* bytes;
  std::size_t at;
};

// cairo wants exactly the length it asked for, so a short rest is an error. The position does not
// pass the end of the bytes, which keeps the subtraction from wrapping.
cairo_status_t png_read(void* closure, unsigned char* data, unsigned int length) {
  PngReader* r = static_cast<PngReader*>(closure);
  if (r->bytes->size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes->data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

namespace platform {

bool png_from_dib(const std::vector<std::uint8_t>& dib, std::string& png) {
  if (dib.size() < sizeof(BITMAPINFOHEADER)) return false;
  BITMAPINFOHEADER hd;
  std::memcpy(&hd, dib.data(), sizeof hd);
  // Only uncompressed 24- and 32-bit images pass. The side limit of 32767 is the largest a cairo
  // image surface takes.
  if (hd.biSize < sizeof(BITMAPINFOHEADER) || hd.biSize > dib.size() || hd.biCompression != BI_RGB ||
      (hd.biBitCount != 24 && hd.biBitCount != 32) || hd.biWidth <= 0 || hd.biWidth > 32767 || hd.biHeight == 0 ||
      hd.biHeight > 32767 || hd.biHeight < -32767)
    return false;
  const int w = hd.biWidth;
  const int h = hd.biHeight < 0 ? -hd.biHeight : hd.biHeight;
  const std::size_t bpp = hd.biBitCount / 8;
  const std::size_t stride = (std::size_t(w) * bpp + 3) & ~std::size_t(3);
  const std::size_t bits_at = hd.biSize + hd.biClrUsed * 4;
  if (bits_at > dib.size() || (dib.size() - bits_at) / stride < std::size_t(h)) return false;
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  // cairo reports failure through a surface in an error state, not through a null pointer, and
  // that surface has to be destroyed too.
  if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surf);
    return false;
  }
  cairo_surface_flush(surf);
  unsigned char* out = cairo_image_surface_get_data(surf);
  const int out_stride = cairo_image_surface_get_stride(surf);
  for (int y = 0; y < h; ++y) {
    // Positive heights are stored bottom line first.
    const std::size_t src_row = hd.biHeight > 0 ? std::size_t(h - 1 - y) : std::size_t(y);
    const std::uint8_t* src = dib.data() + bits_at + src_row * stride;
    std::uint32_t* dst = reinterpret_cast<std::uint32_t*>(out + std::ptrdiff_t(y) * out_stride);
    // DIB pixels are stored blue, green, red: the bytes 10 20 30 (hex) become 0xFF302010. At 32
    // bits the fourth byte is stepped over, so any alpha in it is lost.
    for (int x = 0; x < w; ++x, src += bpp)
      dst[x] = 0xFF000000u | (std::uint32_t(src[2]) << 16) | (std::uint32_t(src[1]) << 8) | src[0];
  }
  // Pixels written directly bypass cairo; it has to be told before it reads the surface again.
  cairo_surface_mark_dirty(surf);
  png.clear();
  const cairo_status_t st = cairo_surface_write_to_png_stream(surf, png_append, &png);
  cairo_surface_destroy(surf);
  return st == CAIRO_STATUS_SUCCESS;
}

// Gives a packed 24-bit DIB with its rows bottom line first, the same shape dib_from_bitmap makes.
// On failure dib keeps its old content.
bool dib_from_png(const std::string& png, std::vector<std::uint8_t>& dib) {
  PngReader r{&png, 0};
  cairo_surface_t* surf = cairo_image_surface_create_from_png_stream(png_read, &r);
  if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surf);
    return false;
  }
  // Whatever format cairo chose, read it as ARGB32.
  const int w = cairo_image_surface_get_width(surf);
  const int h = cairo_image_surface_get_height(surf);
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(argb);
  // Transparent parts show the white a pasted picture usually sits on.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // Painting over opaque white leaves each pixel opaque, so the premultiplied colours of ARGB32
  // equal the plain ones and can be copied as they are. Half-transparent black comes out as middle
  // grey.
  cairo_set_source_surface(cr, surf, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
  cairo_surface_flush(argb);
  // One check covers the creation and the drawing above, because cairo calls on an object in an
  // error state do nothing.
  if (cairo_surface_status(argb) != CAIRO_STATUS_SUCCESS || w <= 0 || h <= 0 || w > 32767 || h > 32767) {
    cairo_surface_destroy(argb);
    return false;
  }
  const unsigned char* in = cairo_image_surface_get_data(argb);
  const int in_stride = cairo_image_surface_get_stride(argb);
  const std::size_t stride = (std::size_t(w) * 3 + 3) & ~std::size_t(3);
  BITMAPINFOHEADER hd{};
  hd.biSize = sizeof hd;
  hd.biWidth = w;
  hd.biHeight = h;
  hd.biPlanes = 1;
  hd.biBitCount = 24;
  hd.biCompression = BI_RGB;
  hd.biSizeImage = DWORD(stride * std::size_t(h));
  // The zero fill also sets the padding at the end of each row, which the loop does not write.
  dib.assign(sizeof hd + stride * std::size_t(h), 0);
  std::memcpy(dib.data(), &hd, sizeof hd);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* src = reinterpret_cast<const std::uint32_t*>(in + std::ptrdiff_t(y) * in_stride);
    std::uint8_t* dst = dib.data() + sizeof hd + std::size_t(h - 1 - y) * stride;
    for (int x = 0; x < w; ++x) {
      dst[3 * x] = std::uint8_t(src[x]);
      dst[3 * x + 1] = std::uint8_t(src[x] >> 8);
      dst[3 * x + 2] = std::uint8_t(src[x] >> 16);
    }
  }
  cairo_surface_destroy(argb);
  return true;
}

}  // namespace platform

// ---- 5. clipboard calls ---------------------------------------------------------------

BOOL OpenClipboard(HWND owner) {
  // This has to come before open is set, since the sync leaves an open clipboard alone.
  sync_from_desktop();
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  // A repeated opening by the same window succeeds but is not counted: a single CloseClipboard
  // ends it.
  if (s.open) return s.opener == owner ? TRUE : FALSE;
  s.open = true;
  s.opener = owner;
  s.changed = false;
  return TRUE;
}

// Frees the entries and makes the opening window the owner. This alone counts as a change, so
// closing afterwards notifies the viewer even if nothing was put.
BOOL EmptyClipboard() {
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  if (!s.open) return FALSE;
  free_all(s);
  s.owner = s.opener;
  s.changed = true;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  // Format 0 is refused because EnumClipboardFormats uses 0 both to start and to end the walk.
  if (!s.open || format == 0) return nullptr;
  if (Entry* e = find_entry(s, format)) {
    // The clipboard takes over the handle. Putting the same handle again must not free it, or the
    // entry would keep a dead one.
    if (e->data != data) free_entry(*e);
    e->data = data;
    e->synthesized = false;
  } else {
    s.entries.push_back(Entry{format, data, false});
  }
  // A format put by hand replaces one made from the other bitmap format.
  if (UINT other = synthesis_source(format)) {
    auto it = std::find_if(s.entries.begin(), s.entries.end(),
                           [&](const Entry& e) { return e.format == other && e.synthesized; });
    if (it != s.entries.end()) {
      free_entry(*it);
      s.entries.erase(it);
    }
  }
  s.changed = true;
  return data;
}

BOOL CloseClipboard() {
  ClipState& s = cs();
  HWND viewer = nullptr;
  std::string text;
  std::string x_mime, x_bytes;
  bool publish = false;
  {
    std::lock_guard<std::recursive_mutex> lock(s.mx);
    if (!s.open) return FALSE;
    s.open = false;
    s.opener = nullptr;
    // An opening that only read neither publishes to the desktop nor tells the viewer.
    if (!s.changed) return TRUE;
    s.changed = false;
    viewer = s.viewer;
    if (Entry* e = find_entry(s, CF_TEXT)) {
      std::vector<std::uint8_t> b = global_bytes(static_cast<HGLOBAL>(e->data));
      std::string raw(b.begin(), b.end());
      // The block may be larger than its text, so the text ends at the first NUL; without one,
      // find answers npos and the whole block is kept.
      raw = raw.substr(0, raw.find('\0'));
      text = text_for_desktop(raw);
      publish = true;
    }
    // The desktop clipboard has one owner: a bitmap or file list goes
    // through xclip and wins over the text.
    if (platform::display::x_clipboard_available() && desktop_offer(s, x_mime, x_bytes)) publish = false;
    // Noted before the text goes out, so that the next sync recognises it as ours and leaves the
    // entries alone.
    if (publish) {
      s.published = text;
      s.has_published = true;
    }
  }
  if (publish) platform::display::backend().set_clipboard_text(text);
  // The type is filled in only when desktop_offer found something. The transfer runs without mx,
  // which is taken again just to store the outcome.
  if (!x_mime.empty()) {
    const bool ok = platform::display::x_clipboard_put(x_mime, x_bytes);
    std::lock_guard<std::recursive_mutex> lock(s.mx);
    // After a failed transfer the flag stays false, so sync_from_desktop does not take the missing
    // xclip for another program's copy.
    s.x_published = ok;
  }
  notify_viewer(viewer);
  return TRUE;
}

// Looks first for the format itself, then for the other bitmap format to convert, and last at the
// desktop. The handle still belongs to the clipboard: the caller must not free it.
HANDLE GetClipboardData(UINT format) {
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  if (!s.open) return nullptr;
  if (Entry* e = find_entry(s, format)) return e->data;
  const UINT src = synthesis_source(format);
  Entry* from = src ? find_entry(s, src) : nullptr;
  if (!from) {
    HANDLE got = desktop_data(s, format);
    // Keeping the result gives a second request in the same opening the same handle, and lets the
    // clipboard free it later.
    if (got) s.entries.push_back(Entry{format, got, false, true});
    return got;
  }
  HANDLE made = format == CF_DIB ? static_cast<HANDLE>(dib_from_bitmap(static_cast<HBITMAP>(from->data)))
                                 : static_cast<HANDLE>(bitmap_from_dib(static_cast<HGLOBAL>(from->data)));
  if (!made) return nullptr;
  // The copy inherits from_desktop so that it is dropped together with its source. Adding it may
  // move the entries, so from must not be used after this.
  s.entries.push_back(Entry{format, made, true, from->from_desktop});
  return made;
}

// Checks what is on offer without converting anything, so GetClipboardData can still answer null
// after a TRUE, for instance when a DIB turns out to be malformed.
BOOL IsClipboardFormatAvailable(UINT format) {
  sync_from_desktop();
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  if (find_entry(s, format)) return TRUE;
  const UINT src = synthesis_source(format);
  if (src && find_entry(s, src)) return TRUE;
  return desktop_offers(desktop_kind(s, format)) ? TRUE : FALSE;
}

namespace {
// The formats in order of setting, with the synthesizable ones after them.
std::vector<UINT> available_formats() {
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  std::vector<UINT> out;
  for (const Entry& e : s.entries) out.push_back(e.format);
  // With CF_TEXT and CF_DIB set, the list becomes CF_TEXT, CF_DIB, CF_BITMAP.
  for (const Entry& e : s.entries) {
    const UINT other = synthesis_source(e.format);
    if (other && std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
  }
  // Duplicates are skipped here as above because EnumClipboardFormats finds its place by value: a
  // repeated format would send the walk back to the first occurrence without end.
  for (UINT f : desktop_formats(s))
    if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  return out;
}
}  // namespace

// Keeps no position between calls: it rebuilds the list and answers the format behind the given
// one. 0 starts the walk; an answer of 0 means the end, or a format no longer in the list.
UINT EnumClipboardFormats(UINT format) {
  std::vector<UINT> all = available_formats();
  if (format == 0) return all.empty() ? 0 : all.front();
  auto it = std::find(all.begin(), all.end(), format);
  if (it == all.end() || ++it == all.end()) return 0;
  return *it;
}

int CountClipboardFormats() {
  sync_from_desktop();
  return int(available_formats().size());
}

HWND GetClipboardOwner() {
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  // The owner may have been destroyed since it emptied the clipboard, so a dead handle is answered
  // as no owner.
  return s.owner && IsWindow(s.owner) ? s.owner : nullptr;
}

HWND GetOpenClipboardWindow() {
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  return s.open ? s.opener : nullptr;
}

// ---- 6. registered formats, viewer chain -------------------------------------------------

UINT RegisterClipboardFormatA(LPCSTR name) {
  if (!name || !*name) return 0;
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  // Names match without regard to case, so registering one again gives the same number. The number
  // is the position in the list, 0xC000 for the first, so names must not be removed singly.
  for (std::size_t i = 0; i < s.names.size(); ++i)
    if (strcasecmp(s.names[i].c_str(), name) == 0) return UINT(0xC000 + i);
  // The cap keeps the highest number at 0xC000 + 0x3FFE = 0xFFFE.
  if (s.names.size() >= 0x3FFF) return 0;
  s.names.emplace_back(name);
  return UINT(0xC000 + s.names.size() - 1);
}

int GetClipboardFormatNameA(UINT format, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  if (format < 0xC000 || format - 0xC000 >= s.names.size()) return 0;
  const std::string& n = s.names[format - 0xC000];
  // Leaves room for the NUL: "FileName" with a size of 5 gives "File" and answers 4.
  const int len = std::min<int>(int(n.size()), size - 1);
  std::memcpy(buffer, n.data(), std::size_t(len));
  buffer[len] = '\0';
  return len;
}

// Only the head of the viewer chain is kept here. The new viewer gets the previous head as the
// answer and has to pass messages on to it itself. It is sent WM_DRAWCLIPBOARD at once, so it can
// show the current content.
HWND SetClipboardViewer(HWND viewer) {
  ClipState& s = cs();
  HWND next;
  {
    std::lock_guard<std::recursive_mutex> lock(s.mx);
    next = s.viewer;
    s.viewer = viewer;
  }
  notify_viewer(viewer);
  return next;
}

BOOL ChangeClipboardChain(HWND remove, HWND next) {
  ClipState& s = cs();
  HWND head;
  {
    std::lock_guard<std::recursive_mutex> lock(s.mx);
    // Removing the head is settled here. For a viewer further down, the head gets
    // WM_CHANGECBCHAIN, and the windows of the chain mend their own links.
    if (s.viewer == remove) {
      s.viewer = next;
      return TRUE;
    }
    head = s.viewer;
  }
  if (head && IsWindow(head))
    SendMessageA(head, WM_CHANGECBCHAIN, reinterpret_cast<WPARAM>(remove), reinterpret_cast<LPARAM>(next));
  return TRUE;
}

HWND GetClipboardViewer() {
  ClipState& s = cs();
  std::lock_guard<std::recursive_mutex> lock(s.mx);
  return s.viewer;
}

// ---- 7. dropped files ----------------------------------------------------------------------

namespace {

// The DROPFILES header of a CF_HDROP block: offset of the names, drop point,
// non-client flag, wide-names flag. Names follow, NUL-separated, with a
// final NUL.
struct DropFilesHeader {
  DWORD pFiles = 20;
  POINT pt;
  BOOL fNC = FALSE;
  BOOL fWide = FALSE;
};
// The struct is copied to and from blocks as raw bytes, and hdrop_names reads fields by offset, so
// its layout must stay at 20 bytes.
static_assert(sizeof(DropFilesHeader) == 20, "the shell's 20-byte DROPFILES header");

// The mutex is not recursive: code that holds it must not call seal, on_drop or DragAcceptFiles.
struct DropState {
  std::mutex mx;
  std::vector<HWND> accepting;
  // Drops posted but not yet looked at: later files of the same gesture are
  // added to them (the desktop reports one file at a time).
  struct Pending {
    HWND target;
    POINT pt;
    HGLOBAL block;
    // Kept beside the block so that it can be built anew with the files that follow.
    std::vector<std::string> files;
  };
  std::vector<Pending> pending;
  bool hooked = false;
};
DropState& ds() {
  static DropState s;
  return s;
}

// One file "/a" gives 20 bytes of header, 3 for the name with its NUL and 1 for the final NUL, 24
// in all.
std::vector<std::uint8_t> hdrop_bytes(const std::vector<std::string>& files, POINT pt, bool in_client) {
  DropFilesHeader h;
  h.pt = pt;
  h.fNC = in_client ? FALSE : TRUE;
  std::vector<std::uint8_t> b(sizeof h);
  std::memcpy(b.data(), &h, sizeof h);
  for (const std::string& f : files) {
    b.insert(b.end(), f.begin(), f.end());
    b.push_back(0);
  }
  b.push_back(0);
  return b;
}

// The handle stays the same because the posted message already carries it. The bytes may move,
// which is why only blocks still pending are rewritten.
void rewrite_block(HGLOBAL h, const std::vector<std::uint8_t>& bytes) {
  std::lock_guard<std::mutex> lock(global_mutex());
  if (GlobalBlock* b = find_block(h)) b->bytes = bytes;
}

// Called as soon as the receiver touches the drop. From then on its file list is fixed, so a count
// taken earlier still holds; a later file at the same point starts a new block and a new message.
void seal(HDROP drop) {
  DropState& d = ds();
  std::lock_guard<std::mutex> lock(d.mx);
  d.pending.erase(std::remove_if(d.pending.begin(), d.pending.end(),
                                 [&](const DropState::Pending& p) { return p.block == reinterpret_cast<HGLOBAL>(drop); }),
                  d.pending.end());
}

void on_drop(const platform::DroppedFiles& drop) {
  DropState& d = ds();
  HWND target = nullptr;
  {
    std::lock_guard<std::mutex> lock(d.mx);
    // The nearest window that accepts files gets the drop, starting at the one under the pointer
    // and going up through its parents.
    for (HWND w = drop.target; w; w = GetParent(w))
      if (std::find(d.accepting.begin(), d.accepting.end(), w) != d.accepting.end()) {
        target = w;
        break;
      }
  }
  if (!target) return;
  POINT pt = drop.client_pt;
  // The point was relative to the window that was hit, so it is converted by way of the screen
  // when an ancestor takes the drop.
  if (target != drop.target) {
    ClientToScreen(drop.target, &pt);
    ScreenToClient(target, &pt);
  }
  std::lock_guard<std::mutex> lock(d.mx);
  // The same window and the same point count as one gesture: three files reported one by one
  // arrive as a single WM_DROPFILES with three names, if the receiver has not looked yet.
  for (DropState::Pending& p : d.pending)
    if (p.target == target && p.pt.x == pt.x && p.pt.y == pt.y) {
      p.files.insert(p.files.end(), drop.files.begin(), drop.files.end());
      rewrite_block(p.block, hdrop_bytes(p.files, pt, true));
      return;
    }
  HGLOBAL block = platform::make_hdrop(drop.files, pt, true);
  if (!block) return;
  // Recorded before the message is posted, with the lock held over both, so the receiver's seal
  // finds the record. The receiver frees the block through DragFinish.
  d.pending.push_back(DropState::Pending{target, pt, block, drop.files});
  PostMessageA(target, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
}

// Without this, a later window that got the same handle value would accept files unasked.
void forget_accepting(HWND hwnd) {
  DropState& d = ds();
  std::lock_guard<std::mutex> lock(d.mx);
  d.accepting.erase(std::remove(d.accepting.begin(), d.accepting.end(), hwnd), d.accepting.end());
}

}  // namespace

namespace platform {

HGLOBAL make_hdrop(const std::vector<std::string>& files, POINT pt, bool in_client) {
  std::vector<std::uint8_t> b = hdrop_bytes(files, pt, in_client);
  return global_from(b.data(), b.size());
}

void deliver_drop_for_tests(const DroppedFiles& drop) { on_drop(drop); }

void reset_clipboard() {
  {
    ClipState& s = cs();
    std::lock_guard<std::recursive_mutex> lock(s.mx);
    free_all(s);
    s.open = false;
    s.opener = s.owner = s.viewer = nullptr;
    s.changed = false;
    s.x_published = false;
    // Numbering starts again at 0xC000, so format numbers obtained earlier no longer hold.
    s.names.clear();
    // What the desktop holds now is old news for the next user.
    std::string text;
    s.has_published = platform::display::backend().get_clipboard_text(text);
    s.published = text;
  }
  DropState& d = ds();
  std::lock_guard<std::mutex> lock(d.mx);
  // The hooked flag stays set, since the listeners remain installed and a second installation
  // would add them twice.
  d.accepting.clear();
  d.pending.clear();
}

}  // namespace platform

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  if (!IsWindow(hwnd)) return;
  DropState& d = ds();
  bool install = false;
  {
    std::lock_guard<std::mutex> lock(d.mx);
    auto it = std::find(d.accepting.begin(), d.accepting.end(), hwnd);
    if (accept && it == d.accepting.end()) d.accepting.push_back(hwnd);
    if (!accept && it != d.accepting.end()) d.accepting.erase(it);
    // Flag and decision are settled under one lock, so only one caller installs the handlers. The
    // installation itself waits until the lock is released, because on_drop takes the same mutex.
    install = !d.hooked;
    d.hooked = true;
  }
  if (install) {
    platform::add_destroy_listener(forget_accepting);
    platform::set_drop_handler(on_drop);
    // Drops that arrived before anyone accepted files are delivered now.
    for (const platform::DroppedFiles& kept : platform::take_dropped_files()) on_drop(kept);
  }
}

UINT DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT size) {
  seal(drop);
  std::vector<std::uint8_t> b = global_bytes(reinterpret_cast<HGLOBAL>(drop));
  if (b.size() < sizeof(DropFilesHeader)) return 0;
  DropFilesHeader h;
  std::memcpy(&h, b.data(), sizeof h);
  if (h.fWide || h.pFiles > b.size()) return 0;
  std::vector<std::string> names;
  std::size_t i = h.pFiles;
  while (i < b.size() && b[i] != 0) {
    std::size_t j = i;
    while (j < b.size() && b[j] != 0) ++j;
    names.emplace_back(reinterpret_cast<const char*>(b.data() + i), j - i);
    i = j + 1;
  }
  // The index 0xFFFFFFFF asks for the number of files. A null buffer asks for the length of a name
  // without its NUL, so the caller needs one byte more: "/tmp/a" answers 6 and needs 7.
  if (index == 0xFFFFFFFFu) return UINT(names.size());
  if (index >= names.size()) return 0;
  const std::string& n = names[index];
  if (!buffer) return UINT(n.size());
  if (size == 0) return 0;
  // A name that is too long is cut to fit: "/tmp/a" with a size of 5 gives "/tmp" and answers 4.
  const UINT len = std::min<UINT>(UINT(n.size()), size - 1);
  std::memcpy(buffer, n.data(), len);
  buffer[len] = '\0';
  return len;
}

BOOL DragQueryPoint(HDROP drop, POINT* pt) {
  seal(drop);
  std::vector<std::uint8_t> b = global_bytes(reinterpret_cast<HGLOBAL>(drop));
  if (b.size() < sizeof(DropFilesHeader) || !pt) return FALSE;
  DropFilesHeader h;
  std::memcpy(&h, b.data(), sizeof h);
  *pt = h.pt;
  // The answer tells whether the point lies in the client area; the point is written in either
  // case. A block that is unknown or too short answers FALSE and leaves pt alone.
  return h.fNC ? FALSE : TRUE;
}

void DragFinish(HDROP drop) {
  // The pending record has to go before the block does. Otherwise a later file at the same point
  // would be added to a freed block, where rewrite_block does nothing, and it would be lost.
  seal(drop);
  GlobalFree(reinterpret_cast<HGLOBAL>(drop));
}
