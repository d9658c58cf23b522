// Windows Metafile recording and playback.
//
// Index
//   1. byte helpers and Windows-1252 text
//   2. the recorder: object table, records
//   3. metafile DCs and handles
//   4. validation and playback

#include "platform/gdi/metafile.h"

#include <algorithm>  // clamp, min
#include <atomic>     // fast "no metafile DC" answer
#include <cstring>    // memcpy
#include <map>        // DC and handle tables
#include <mutex>      // table locks
#include <string>     // text records

#include "platform/base/surface.h"
#include "platform/base/utf8.h"  // cp1252_byte, cp1252_to_utf8
#include "platform/gdi/gdi_internal.h"

namespace platform {
namespace {

// ---- 1. byte helpers --------------------------------------------------------------------

// Metafile coordinates are 16-bit: larger values are clamped rather than
// wrapped, so a figure past the limit flattens instead of folding back.
WORD w16(long v) { return WORD(SHORT(std::clamp<long>(v, -32768, 32767))); }
// Undoes w16 by reading the word as signed: 0xFFFF comes back as -1, where a plain widening would
// give 65535.
SHORT s16(WORD w) { return SHORT(w); }
WORD lo(DWORD v) { return WORD(v & 0xFFFF); }
WORD hi(DWORD v) { return WORD(v >> 16); }

// Each pass eats one UTF-8 sequence and emits exactly one byte, so the result is never longer than
// n. The lead byte picks the sequence length and the loop then folds the payload bits together: C3
// A9 gives (3 << 6) | 0x29 = 0xE9. Four-byte sequences become a single '?', since Windows-1252 has
// no character that far up.
std::string utf8_to_1252(const char* s, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    std::size_t len = 1;
    // The bound on i keeps the read inside the input. A sequence cut off by the end of the string
    // fails this test and drops through to the stray-byte branch.
    if (c >= 0xC0 && c < 0xE0 && i + 1 < n) {
      cp = char32_t(c & 0x1F) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
      len = 2;
    } else if (c >= 0xE0 && c < 0xF0 && i + 2 < n) {
      cp = char32_t(c & 0x0F) << 12 | char32_t(static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6 |
           (static_cast<unsigned char>(s[i + 2]) & 0x3F);
      len = 3;
    } else if (c >= 0xF0 && i + 3 < n) {
      cp = '?';
      len = 4;
    } else if (c >= 0x80) {
      cp = c;  // a stray byte: kept as the ANSI byte it probably was
    }
    i += len;
    // ASCII and 0xA0 to 0xFF have the same values in Unicode and Windows-1252, so they are copied
    // directly. Everything else needs the table lookup below, where a negative answer means no
    // such character.
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) {
      out += char(cp);
      continue;
    }
    const int b = cp1252_byte(cp);
    out += b < 0 ? '?' : char(b);
  }
  return out;
}

// Packs two bytes per word, low byte first, and pads an odd tail with zero: "abc" becomes 0x6261,
// 0x0063. The padding hides the true length, so text records store the byte count separately.
void push_string(std::vector<WORD>& p, const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const WORD a = static_cast<unsigned char>(bytes[i]);
    const WORD b = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    p.push_back(WORD(a | (b << 8)));
  }
}

}  // namespace

// ---- 2. the recorder ------------------------------------------------------------------

struct MetafileRecorder::State {
  // Holds records without the 18-byte file header, which finish() puts in front.
  std::vector<std::uint8_t> bytes;  // records so far
  // A position in this table is the number that select and delete records use, so an entry must
  // not move while its object is alive.
  std::vector<HGDIOBJ> table;       // object table; nullptr = free slot
  std::size_t max_objects = 0;
  // Counts the three-word record head as well as the parameters.
  DWORD max_record = 0;             // words

  // A record is a 32-bit size in words, a function word, then the parameters. The size includes
  // its own head: a line-to with two parameters has size 5 and takes 10 bytes.
  void record(WORD function, const std::vector<WORD>& params) {
    const DWORD size = DWORD(3 + params.size());
    max_record = std::max(max_record, size);
    const std::size_t at = bytes.size();
    bytes.resize(at + std::size_t(size) * 2);
    // Taken after the resize, which may reallocate and would leave an earlier pointer dangling.
    std::uint8_t* p = bytes.data() + at;
    std::memcpy(p, &size, 4);
    std::memcpy(p + 4, &function, 2);
    // An empty vector may return a null data pointer, which memcpy must not receive even for zero
    // bytes.
    if (!params.empty()) std::memcpy(p + 6, params.data(), params.size() * 2);
  }

  int index_of(HGDIOBJ obj) const {
    for (std::size_t i = 0; i < table.size(); ++i)
      if (table[i] == obj) return int(i);
    return -1;
  }

  // Takes the lowest free slot. The add lambda in PlayMetaFile follows the same rule, and the two
  // must stay in step because a creation record carries no index. With slots 0 to 2 in use and 1
  // deleted, the next object becomes number 1 on both sides.
  int add_object(HGDIOBJ obj) {
    std::size_t i = 0;
    while (i < table.size() && table[i]) ++i;
    if (i == table.size()) table.push_back(obj);
    else table[i] = obj;
    // The table never shrinks, so its size is the peak number of slots needed; finish() writes
    // that into the header.
    max_objects = std::max(max_objects, table.size());
    return int(i);
  }

  // Writes the creation record of obj; false when it is no pen, brush or font.
  bool create_record(HGDIOBJ obj) {
    auto o = lookup_object(obj);
    if (!o) return false;
    switch (o->kind) {
      case GdiKind::Pen: {
        auto* pen = static_cast<GdiPen*>(o.get());
        // The width occupies two words, as the x and y of a point. The y word is written as 0 and
        // playback skips it, taking the colour from word 3.
        record(META_CREATEPENINDIRECT, {WORD(pen->style & 0xFFFF), w16(pen->width), 0, lo(pen->color), hi(pen->color)});
        return true;
      }
      case GdiKind::Brush: {
        auto* br = static_cast<GdiBrush*>(o.get());
        // A pattern brush has no indirect form: its colour stands for it.
        const UINT style = br->style == BS_PATTERN ? BS_SOLID : br->style;
        record(META_CREATEBRUSHINDIRECT, {WORD(style), lo(br->color), hi(br->color), WORD(br->hatch)});
        return true;
      }
      case GdiKind::Font: {
        auto* f = static_cast<GdiFont*>(o.get());
        const LOGFONTA& lf = f->lf;
        // The font record is five metric words, eight one-byte fields and a 32-byte face name,
        // which makes 5 + 4 + 16 = 25 words.
        std::vector<WORD> p = {w16(lf.lfHeight), w16(lf.lfWidth), w16(lf.lfEscapement), w16(lf.lfOrientation),
                               w16(lf.lfWeight)};
        std::string b;
        b += char(lf.lfItalic);
        b += char(lf.lfUnderline);
        b += char(lf.lfStrikeOut);
        b += char(lf.lfCharSet);
        b += char(lf.lfOutPrecision);
        b += char(lf.lfClipPrecision);
        b += char(lf.lfQuality);
        b += char(lf.lfPitchAndFamily);
        // strnlen stops at the array's end, so a face name that fills the field without a
        // terminator is not read past.
        std::string face = utf8_to_1252(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
        // Padding to the full field keeps the record size constant, and clearing the last byte
        // guarantees a terminator even when the name fills the field.
        face.resize(LF_FACESIZE, '\0');
        face[LF_FACESIZE - 1] = '\0';
        b += face;
        push_string(p, b);
        record(META_CREATEFONTINDIRECT, p);
        return true;
      }
      default: return false;
    }
  }

  std::vector<WORD> text_params(const std::string& ansi) {
    std::vector<WORD> p;
    push_string(p, ansi);
    return p;
  }
};

MetafileRecorder::MetafileRecorder() : s_(std::make_unique<State>()) {}
MetafileRecorder::~MetafileRecorder() = default;

// Parameters are stored last argument first, so y comes before x here and playback takes x from
// word 1. The recorder and the matching case in PlayMetaFile must change together.
void MetafileRecorder::SetWindowOrgEx(int x, int y) { s_->record(META_SETWINDOWORG, {w16(y), w16(x)}); }
void MetafileRecorder::SetWindowExtEx(int x, int y) { s_->record(META_SETWINDOWEXT, {w16(y), w16(x)}); }
void MetafileRecorder::SetViewportOrgEx(int x, int y) { s_->record(META_SETVIEWPORTORG, {w16(y), w16(x)}); }
void MetafileRecorder::SetViewportExtEx(int x, int y) { s_->record(META_SETVIEWPORTEXT, {w16(y), w16(x)}); }
void MetafileRecorder::SetMapMode(int mode) { s_->record(META_SETMAPMODE, {WORD(mode)}); }
void MetafileRecorder::SetROP2(int rop2) { s_->record(META_SETROP2, {WORD(rop2)}); }
void MetafileRecorder::SetPolyFillMode(int mode) { s_->record(META_SETPOLYFILLMODE, {WORD(mode)}); }
void MetafileRecorder::SetTextColor(COLORREF c) { s_->record(META_SETTEXTCOLOR, {lo(c), hi(c)}); }
void MetafileRecorder::SetBkColor(COLORREF c) { s_->record(META_SETBKCOLOR, {lo(c), hi(c)}); }
void MetafileRecorder::SetBkMode(int mode) { s_->record(META_SETBKMODE, {WORD(mode)}); }
void MetafileRecorder::SetTextAlign(UINT align) { s_->record(META_SETTEXTALIGN, {lo(align), hi(align)}); }
void MetafileRecorder::SaveDC() { s_->record(META_SAVEDC, {}); }
void MetafileRecorder::RestoreDC(int saved) { s_->record(META_RESTOREDC, {w16(saved)}); }
void MetafileRecorder::MoveToEx(int x, int y) { s_->record(META_MOVETO, {w16(y), w16(x)}); }
void MetafileRecorder::LineTo(int x, int y) { s_->record(META_LINETO, {w16(y), w16(x)}); }

// An object is written out when it is first selected, not when it is created. The creation record
// has to come before the select record, since playback can select only what is already in its
// table. Later selections of the same handle reuse the index, and an object of a kind that
// create_record refuses leaves no record at all.
void MetafileRecorder::SelectObject(HGDIOBJ obj) {
  int i = s_->index_of(obj);
  if (i < 0) {
    if (!s_->create_record(obj)) return;
    i = s_->add_object(obj);
  }
  s_->record(META_SELECTOBJECT, {WORD(i)});
}

// Frees the slot so that a new object which happens to get the same handle value is recorded
// afresh instead of being taken for the old one. Objects this recorder never saw are ignored.
void MetafileRecorder::object_deleted(HGDIOBJ obj) {
  const int i = s_->index_of(obj);
  if (i < 0) return;
  s_->record(META_DELETEOBJECT, {WORD(i)});
  // Cleared rather than erased, because erasing would renumber the objects behind it.
  s_->table[std::size_t(i)] = nullptr;
}

// Points keep x before y, unlike the reversed arguments of the simple records; points_of reads
// them back in the same order.
static std::vector<WORD> point_params(const POINT* pts, int count) {
  std::vector<WORD> p;
  for (int i = 0; i < count; ++i) {
    p.push_back(w16(pts[i].x));
    p.push_back(w16(pts[i].y));
  }
  return p;
}

void MetafileRecorder::Polyline(const POINT* pts, int count) {
  // A null array, fewer than two points or more than 32767 records nothing. The upper limit keeps
  // the count within its single word.
  if (!pts || count < 2 || count > 0x7FFF) return;
  std::vector<WORD> p = {WORD(count)};
  auto q = point_params(pts, count);
  p.insert(p.end(), q.begin(), q.end());
  s_->record(META_POLYLINE, p);
}

void MetafileRecorder::Polygon(const POINT* pts, int count) {
  if (!pts || count < 2 || count > 0x7FFF) return;
  std::vector<WORD> p = {WORD(count)};
  auto q = point_params(pts, count);
  p.insert(p.end(), q.begin(), q.end());
  s_->record(META_POLYGON, p);
}

// Layout is the polygon count, one point count per polygon, then all points in a row. A triangle
// and a square give 2, 3, 4 and 14 coordinate words: 17 parameters, record size 20.
void MetafileRecorder::PolyPolygon(const POINT* pts, const INT* counts, int polygons) {
  if (!pts || !counts || polygons <= 0 || polygons > 0x7FFF) return;
  long total = 0;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 0) return;
    total += counts[i];
  }
  if (total > 0xFFFF) return;
  std::vector<WORD> p = {WORD(polygons)};
  for (int i = 0; i < polygons; ++i) p.push_back(WORD(counts[i]));
  auto q = point_params(pts, int(total));
  p.insert(p.end(), q.begin(), q.end());
  s_->record(META_POLYPOLYGON, p);
}

void MetafileRecorder::Rectangle(int l, int t, int r, int b) {
  s_->record(META_RECTANGLE, {w16(b), w16(r), w16(t), w16(l)});
}
void MetafileRecorder::RoundRect(int l, int t, int r, int b, int w, int h) {
  s_->record(META_ROUNDRECT, {w16(h), w16(w), w16(b), w16(r), w16(t), w16(l)});
}
void MetafileRecorder::Ellipse(int l, int t, int r, int b) {
  s_->record(META_ELLIPSE, {w16(b), w16(r), w16(t), w16(l)});
}
// The colour comes first, low word then high word, followed by y and x.
void MetafileRecorder::SetPixel(int x, int y, COLORREF c) {
  s_->record(META_SETPIXEL, {lo(c), hi(c), w16(y), w16(x)});
}

void MetafileRecorder::TextOutA(int x, int y, LPCSTR text, int count) {
  if (!text || count < 0) return;
  const std::string ansi = utf8_to_1252(text, std::size_t(count));
  // The count is in converted bytes, not in words or UTF-8 bytes. Playback needs it to drop the
  // padding byte and to find y and x, which follow the string: for "abc" they are words 3 and 4.
  std::vector<WORD> p = {WORD(ansi.size())};
  auto q = s_->text_params(ansi);
  p.insert(p.end(), q.begin(), q.end());
  p.push_back(w16(y));
  p.push_back(w16(x));
  s_->record(META_TEXTOUT, p);
}

// Here the position leads, followed by count, options, an optional rectangle, the string and
// optional advances. The rectangle is stored left, top, right, bottom, not reversed.
void MetafileRecorder::ExtTextOutA(int x, int y, UINT options, const RECT* r, LPCSTR text, UINT count,
                                   const INT* dx) {
  const std::string ansi = text ? utf8_to_1252(text, count) : std::string();
  std::vector<WORD> p = {w16(y), w16(x), WORD(ansi.size()), WORD(options & 0xFFFF)};
  if (r && (options & (ETO_OPAQUE | ETO_CLIPPED))) {
    p.insert(p.end(), {w16(r->left), w16(r->top), w16(r->right), w16(r->bottom)});
  } else {
    // Playback decides from these two flags alone whether a rectangle is present. Left set without
    // one, they would make it read the start of the text as coordinates.
    options &= ~(ETO_OPAQUE | ETO_CLIPPED);
    p[3] = WORD(options & 0xFFFF);
  }
  auto q = s_->text_params(ansi);
  p.insert(p.end(), q.begin(), q.end());
  // One advance per character: the ANSI string never has more characters
  // than the UTF-8 bytes the caller's array may cover.
  if (dx)
    for (std::size_t i = 0; i < ansi.size(); ++i) p.push_back(w16(dx[i]));
  s_->record(META_EXTTEXTOUT, p);
}

// Stores the picture as a packed DIB behind eleven parameter words: header, palette, then pixel
// rows. Compressed data, palette-index colours and unlisted bit depths are dropped without a
// record.
void MetafileRecorder::StretchDIBits(int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs, const void* bits,
                                     const BITMAPINFO* info, UINT usage, DWORD rop) {
  if (!bits || !info || usage != DIB_RGB_COLORS) return;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  // A negative height is allowed and means the rows run from top to bottom; its sign is kept in
  // the stored header.
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biCompression != BI_RGB) return;
  if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24 && h.biBitCount != 32)
    return;
  // A zero biClrUsed means a full palette at 8 bits or less, so 4-bit images get 16 entries, and
  // no palette above that. An explicit count is capped at 256.
  const std::size_t colours =
      h.biClrUsed ? std::min<std::size_t>(h.biClrUsed, 256) : h.biBitCount <= 8 ? (std::size_t(1) << h.biBitCount) : 0;
  // Widened before negation because the most negative 32-bit height has no positive counterpart in
  // 32 bits.
  const std::size_t rows = std::size_t(h.biHeight < 0 ? -std::int64_t(h.biHeight) : h.biHeight);
  // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 = 16
  // bytes.
  const std::size_t stride = (std::size_t(h.biWidth) * h.biBitCount + 31) / 32 * 4;
  std::string dib(sizeof(BITMAPINFOHEADER) + colours * 4 + stride * rows, '\0');
  BITMAPINFOHEADER h40 = h;
  h40.biSize = sizeof h40;
  // The resolved count is written out because playback takes the palette size straight from this
  // field and does not work out the default again.
  h40.biClrUsed = DWORD(colours);
  std::memcpy(dib.data(), &h40, sizeof h40);
  std::memcpy(dib.data() + sizeof h40, info->bmiColors, colours * 4);
  std::memcpy(dib.data() + sizeof h40 + colours * 4, bits, stride * rows);
  std::vector<WORD> p = {lo(rop), hi(rop), WORD(usage), w16(hs), w16(ws), w16(ys), w16(xs),
                         w16(hd), w16(wd), w16(yd), w16(xd)};
  push_string(p, dib);
  s_->record(META_STRETCHDIB, p);
}

std::size_t MetafileRecorder::recorded_bytes() const { return s_->bytes.size(); }

// Appends the end record, then builds the header from the final totals. It changes the recorder's
// state, so it belongs at the very end, as in CloseMetaFile.
std::vector<std::uint8_t> MetafileRecorder::finish() {
  s_->record(META_EOF, {});
  // Header and records in one allocation (growing an 18-byte vector by
  // insert also made GCC 12 see a copy past its end).
  std::vector<std::uint8_t> out(18 + s_->bytes.size());
  const WORD type = 1, header_words = 9, version = 0x0300, params = 0;
  // Counted in words, header included. Records are whole words, so the division is exact: an empty
  // recording is 18 + 6 = 24 bytes, or 12 words.
  const DWORD size_words = DWORD((18 + s_->bytes.size()) / 2);
  const WORD objects = WORD(std::min<std::size_t>(s_->max_objects, 0xFFFF));
  std::memcpy(out.data(), &type, 2);
  std::memcpy(out.data() + 2, &header_words, 2);
  std::memcpy(out.data() + 4, &version, 2);
  std::memcpy(out.data() + 6, &size_words, 4);
  std::memcpy(out.data() + 10, &objects, 2);
  std::memcpy(out.data() + 12, &s_->max_record, 4);
  std::memcpy(out.data() + 16, &params, 2);
  std::copy(s_->bytes.begin(), s_->bytes.end(), out.begin() + 18);
  return out;
}

// ---- 3. metafile DCs and handles ---------------------------------------------------------

namespace {

// Pairs the recorder with a one-pixel surface that lets an ordinary DC be created for it. The
// table holds it by unique_ptr, so its address stays fixed while pointers to both members are in
// use.
struct MetaDc {
  Surface pixels{1, 1};
  MetafileRecorder recorder;
};

// Guards the DC table, the metafile table and the handle counter. It is not recursive, so code
// holding it must not call functions here that lock it again. Like the tables, it is built on
// first use and does not depend on static initialisation order.
std::mutex& meta_mutex() {
  static std::mutex m;
  return m;
}
std::map<HDC, std::unique_ptr<MetaDc>>& meta_dcs() {
  static std::map<HDC, std::unique_ptr<MetaDc>> t;
  return t;
}
// Number of open metafile DCs, changed with the mutex held. While it is zero, the lookups below
// return without locking.
std::atomic<int> g_recording{0};

std::map<std::uintptr_t, std::vector<std::uint8_t>>& metafiles() {
  static std::map<std::uintptr_t, std::vector<std::uint8_t>> t;
  return t;
}
// Stepped by 8 before each use, so the first handle is 0x4D000008. The counter only moves up,
// which keeps a deleted handle from soon naming a different metafile.
std::uintptr_t g_next_mf = 0x4D000000u;

HMETAFILE add_metafile(std::vector<std::uint8_t> bytes) {
  std::lock_guard<std::mutex> lock(meta_mutex());
  g_next_mf += 8;
  metafiles().emplace(g_next_mf, std::move(bytes));
  return reinterpret_cast<HMETAFILE>(g_next_mf);
}

// Copies the bytes out under the lock. Playback can then make its drawing calls unlocked, and a
// deletion on another thread does not pull the data from under it.
bool metafile_bytes(HMETAFILE mf, std::vector<std::uint8_t>& out) {
  std::lock_guard<std::mutex> lock(meta_mutex());
  auto it = metafiles().find(reinterpret_cast<std::uintptr_t>(mf));
  if (it == metafiles().end()) return false;
  out = it->second;
  return true;
}

}  // namespace

// Returns nullptr for a DC that is not recording. The pointer is used after the lock is released
// and stays valid until CloseMetaFile takes the DC out of the table.
MetafileRecorder* metafile_of(HDC dc) {
  if (g_recording.load(std::memory_order_relaxed) == 0) return nullptr;
  std::lock_guard<std::mutex> lock(meta_mutex());
  auto it = meta_dcs().find(dc);
  return it == meta_dcs().end() ? nullptr : &it->second->recorder;
}

// One object may have been selected into several metafile DCs, each with its own table, so all
// open recorders are told.
void metafile_object_deleted(HGDIOBJ obj) {
  if (g_recording.load(std::memory_order_relaxed) == 0) return;
  std::lock_guard<std::mutex> lock(meta_mutex());
  for (auto& [dc, m] : meta_dcs()) m->recorder.object_deleted(obj);
}

}  // namespace platform

using platform::MetaDc;

HDC CreateMetaFileA(LPCSTR file) {
  // Disk metafiles are not needed by the program and would bypass the
  // clipboard's ownership rules.
  if (file) return nullptr;
  auto m = std::make_unique<MetaDc>();
  platform::DeviceMetrics metrics = platform::screen_metrics();
  // The DC is given the address of the surface inside m. Moving the unique_ptr into the table
  // later leaves that address unchanged.
  HDC dc = platform::create_surface_dc(&m->pixels, metrics);
  if (!dc) return nullptr;
  std::lock_guard<std::mutex> lock(platform::meta_mutex());
  platform::meta_dcs().emplace(dc, std::move(m));
  platform::g_recording.fetch_add(1);
  return dc;
}

// Ends the recording and turns it into a metafile handle. A DC that is not in the table, including
// one already closed, gives nullptr and is not deleted here.
HMETAFILE CloseMetaFile(HDC dc) {
  std::unique_ptr<MetaDc> m;
  {
    std::lock_guard<std::mutex> lock(platform::meta_mutex());
    auto it = platform::meta_dcs().find(dc);
    if (it == platform::meta_dcs().end()) return nullptr;
    // Ownership moves out of the table so the surface outlives the DeleteDC below, which runs
    // after the lock is released.
    m = std::move(it->second);
    platform::meta_dcs().erase(it);
    platform::g_recording.fetch_sub(1);
  }
  DeleteDC(dc);
  return platform::add_metafile(m->recorder.finish());
}

BOOL DeleteMetaFile(HMETAFILE mf) {
  std::lock_guard<std::mutex> lock(platform::meta_mutex());
  return platform::metafiles().erase(reinterpret_cast<std::uintptr_t>(mf)) ? TRUE : FALSE;
}

// A null buffer asks for the size needed. A buffer that is too small gets nothing written and
// returns 0, as does an unknown handle.
UINT GetMetaFileBitsEx(HMETAFILE mf, UINT size, void* buffer) {
  std::vector<std::uint8_t> b;
  if (!platform::metafile_bytes(mf, b)) return 0;
  if (!buffer) return UINT(b.size());
  if (size < b.size()) return 0;
  std::memcpy(buffer, b.data(), b.size());
  return UINT(b.size());
}

// ---- 4. validation and playback ---------------------------------------------------------

namespace {

using platform::s16;

// Splits metafile bytes into records; false for a bad header, a record that
// runs past the end or a missing end record.
bool parse_records(const std::vector<std::uint8_t>& b, std::vector<std::vector<WORD>>& params,
                   std::vector<WORD>& functions) {
  if (b.size() < 18) return false;
  WORD type, header_words, version;
  std::memcpy(&type, b.data(), 2);
  std::memcpy(&header_words, b.data() + 2, 2);
  std::memcpy(&version, b.data() + 4, 2);
  if ((type != 1 && type != 2) || header_words != 9 || (version != 0x0300 && version != 0x0100)) return false;
  std::size_t at = 18;
  // Continues only while a six-byte record head fits. The walk relies on the vector's real length,
  // not on the sizes stated in the header.
  while (at + 6 <= b.size()) {
    DWORD size;
    WORD fn;
    std::memcpy(&size, b.data() + at, 4);
    std::memcpy(&fn, b.data() + at + 4, 2);
    // A size below 3 cannot cover its own head and would make size - 3 wrap around. Comparing with
    // the bytes left also keeps the copy below inside the data.
    if (size < 3 || std::size_t(size) * 2 > b.size() - at) return false;
    std::vector<WORD> p(size - 3);
    if (!p.empty()) std::memcpy(p.data(), b.data() + at + 6, p.size() * 2);
    // The end record is not handed to the caller, and bytes after it are ignored.
    if (fn == platform::META_EOF) return true;
    // functions and params grow together, so the same index in both describes one record.
    functions.push_back(fn);
    params.push_back(std::move(p));
    at += std::size_t(size) * 2;
  }
  return false;
}

COLORREF colour(const std::vector<WORD>& p, std::size_t i) { return COLORREF(p[i]) | (COLORREF(p[i + 1]) << 16); }

// Reverses push_string, using the byte count to leave out the padding. The caller must have
// checked that (count + 1) / 2 words exist from the starting position.
std::string bytes_of(const std::vector<WORD>& p, std::size_t from, std::size_t count) {
  std::string s;
  for (std::size_t i = 0; i < count; ++i) {
    const WORD w = p[from + i / 2];
    s += char(i % 2 ? (w >> 8) : (w & 0xFF));
  }
  return s;
}

std::vector<POINT> points_of(const std::vector<WORD>& p, std::size_t from, std::size_t count) {
  std::vector<POINT> pts(count);
  for (std::size_t i = 0; i < count; ++i) pts[i] = POINT{s16(p[from + 2 * i]), s16(p[from + 2 * i + 1])};
  return pts;
}

}  // namespace

// The parsed records serve as a check and are then discarded; the bytes are stored as given and
// parsed again at playback.
HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data) {
  if (!data || size < 18) return nullptr;
  std::vector<std::uint8_t> b(data, data + size);
  std::vector<std::vector<WORD>> params;
  std::vector<WORD> functions;
  if (!parse_records(b, params, functions)) return nullptr;
  return platform::add_metafile(std::move(b));
}

// Works on its own copy of the bytes and parses all of it before touching the DC, so a malformed
// metafile draws nothing. The replay sits between a SaveDC and a RestoreDC, which hands the caller
// its DC state back.
BOOL PlayMetaFile(HDC dc, HMETAFILE mf) {
  std::vector<std::uint8_t> b;
  if (!platform::metafile_bytes(mf, b)) return FALSE;
  std::vector<std::vector<WORD>> params;
  std::vector<WORD> functions;
  if (!parse_records(b, params, functions)) return FALSE;
  const int level = SaveDC(dc);
  if (!level) return FALSE;
  std::vector<HGDIOBJ> table;
  std::vector<HGDIOBJ> late;  // deleted while selected
  // Fills the lowest free slot, as add_object does while recording, so the indices in select and
  // delete records meet the objects they were written for.
  auto add = [&](HGDIOBJ h) {
    std::size_t i = 0;
    while (i < table.size() && table[i]) ++i;
    if (i == table.size()) table.push_back(h);
    else table[i] = h;
  };
  // Objects the metafile did not delete itself are released at the end.
  for (std::size_t r = 0; r < functions.size(); ++r) {
    const std::vector<WORD>& p = params[r];
    const std::size_t n = p.size();
    // A record with too few words is skipped and playback goes on with the next one; surplus words
    // are ignored.
    auto need = [&](std::size_t k) { return n >= k; };
    switch (functions[r]) {
      case platform::META_SETWINDOWORG: if (need(2)) SetWindowOrgEx(dc, s16(p[1]), s16(p[0]), nullptr); break;
      case platform::META_SETWINDOWEXT: if (need(2)) SetWindowExtEx(dc, s16(p[1]), s16(p[0]), nullptr); break;
      case platform::META_SETVIEWPORTORG: if (need(2)) SetViewportOrgEx(dc, s16(p[1]), s16(p[0]), nullptr); break;
      case platform::META_SETVIEWPORTEXT: if (need(2)) SetViewportExtEx(dc, s16(p[1]), s16(p[0]), nullptr); break;
      case platform::META_SETMAPMODE: if (need(1)) SetMapMode(dc, p[0]); break;
      case platform::META_SETROP2: if (need(1)) SetROP2(dc, p[0]); break;
      case platform::META_SETPOLYFILLMODE: if (need(1)) SetPolyFillMode(dc, p[0]); break;
      case platform::META_SETBKMODE: if (need(1)) SetBkMode(dc, p[0]); break;
      case platform::META_SETTEXTALIGN: if (need(1)) SetTextAlign(dc, p[0]); break;
      case platform::META_SETTEXTCOLOR: if (need(2)) SetTextColor(dc, colour(p, 0)); break;
      case platform::META_SETBKCOLOR: if (need(2)) SetBkColor(dc, colour(p, 0)); break;
      case platform::META_SAVEDC: SaveDC(dc); break;
      case platform::META_RESTOREDC:
        // Never below the level this playback started from.
        if (need(1)) {
          const int k = s16(p[0]);
          if (k < 0) RestoreDC(dc, k);
        }
        break;
      case platform::META_MOVETO: if (need(2)) MoveToEx(dc, s16(p[1]), s16(p[0]), nullptr); break;
      case platform::META_LINETO: if (need(2)) LineTo(dc, s16(p[1]), s16(p[0])); break;
      case platform::META_RECTANGLE: if (need(4)) Rectangle(dc, s16(p[3]), s16(p[2]), s16(p[1]), s16(p[0])); break;
      case platform::META_ELLIPSE: if (need(4)) Ellipse(dc, s16(p[3]), s16(p[2]), s16(p[1]), s16(p[0])); break;
      case platform::META_ROUNDRECT:
        if (need(6)) RoundRect(dc, s16(p[5]), s16(p[4]), s16(p[3]), s16(p[2]), s16(p[1]), s16(p[0]));
        break;
      case platform::META_SETPIXEL: if (need(4)) SetPixelV(dc, s16(p[3]), s16(p[2]), colour(p, 0)); break;
      case platform::META_POLYGON:
      case platform::META_POLYLINE:
        // The first test makes p[0] readable, the second proves that all the points it announces
        // are present.
        if (need(1) && n >= 1 + 2 * std::size_t(p[0])) {
          auto pts = points_of(p, 1, p[0]);
          if (functions[r] == platform::META_POLYGON) Polygon(dc, pts.data(), int(pts.size()));
          else Polyline(dc, pts.data(), int(pts.size()));
        }
        break;
      case platform::META_POLYPOLYGON: {
        if (!need(1) || n < 1 + std::size_t(p[0])) break;
        std::vector<INT> counts;
        std::size_t total = 0;
        for (std::size_t i = 0; i < p[0]; ++i) {
          counts.push_back(p[1 + i]);
          total += p[1 + i];
        }
        // Checked once the counts are summed: one word for the number of polygons, one per count,
        // two per point.
        if (n < 1 + counts.size() + 2 * total) break;
        auto pts = points_of(p, 1 + counts.size(), total);
        PolyPolygon(dc, pts.data(), counts.data(), int(counts.size()));
        break;
      }
      case platform::META_TEXTOUT: {
        if (!need(1)) break;
        const std::size_t count = p[0];
        // Rounds up to whole words: 3 bytes take 2 words, which puts y in word 3 and x in word 4.
        const std::size_t words = (count + 1) / 2;
        if (n < 1 + words + 2) break;
        const std::string text = platform::cp1252_to_utf8(bytes_of(p, 1, count));
        TextOutA(dc, s16(p[2 + words]), s16(p[1 + words]), text.c_str(), int(text.size()));
        break;
      }
      case platform::META_EXTTEXTOUT: {
        if (!need(4)) break;
        const std::size_t count = p[2];
        const UINT options = p[3];
        std::size_t at = 4;
        RECT rc{};
        const bool has_rect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
        if (has_rect) {
          if (!need(8)) break;
          rc = RECT{s16(p[4]), s16(p[5]), s16(p[6]), s16(p[7])};
          at = 8;
        }
        const std::size_t words = (count + 1) / 2;
        if (n < at + words) break;
        const std::string ansi = bytes_of(p, at, count);
        at += words;
        std::vector<INT> dx;
        // Advances are optional and no flag announces them, so they are read when enough words
        // remain. With a rectangle and 3 characters, the string is in words 8 and 9 and the
        // advances in 10 to 12.
        if (n >= at + count)
          for (std::size_t i = 0; i < count; ++i) dx.push_back(s16(p[at + i]));
        // Advances belong to ANSI characters; the UTF-8 text has them per
        // character again only when it is plain ASCII.
        const std::string text = platform::cp1252_to_utf8(ansi);
        const INT* dxp = !dx.empty() && text.size() == ansi.size() ? dx.data() : nullptr;
        ExtTextOutA(dc, s16(p[1]), s16(p[0]), options, has_rect ? &rc : nullptr, text.c_str(), UINT(text.size()), dxp);
        break;
      }
      case platform::META_CREATEPENINDIRECT: {
        if (!need(5)) break;
        LOGPEN lp;
        lp.lopnStyle = p[0];
        lp.lopnWidth.x = s16(p[1]);
        lp.lopnColor = colour(p, 3);
        add(CreatePenIndirect(&lp));
        break;
      }
      case platform::META_CREATEBRUSHINDIRECT: {
        if (!need(4)) break;
        LOGBRUSH lb;
        lb.lbStyle = p[0];
        lb.lbColor = colour(p, 1);
        lb.lbHatch = p[3];
        if (lb.lbStyle == BS_PATTERN) lb.lbStyle = BS_SOLID;
        add(CreateBrushIndirect(&lb));
        break;
      }
      case platform::META_CREATEFONTINDIRECT: {
        // Five metric words and four words of byte fields are required; the face name may be
        // shorter than its full field or absent.
        if (!need(5 + 4)) break;
        LOGFONTA lf;
        lf.lfHeight = s16(p[0]);
        lf.lfWidth = s16(p[1]);
        lf.lfEscapement = s16(p[2]);
        lf.lfOrientation = s16(p[3]);
        lf.lfWeight = s16(p[4]);
        // Reads no more than the record holds and at most 40 bytes, the eight byte fields plus a
        // full face name.
        const std::string b8 = bytes_of(p, 5, std::min<std::size_t>((n - 5) * 2, 8 + LF_FACESIZE));
        lf.lfItalic = BYTE(b8[0]);
        lf.lfUnderline = BYTE(b8[1]);
        lf.lfStrikeOut = BYTE(b8[2]);
        lf.lfCharSet = BYTE(b8[3]);
        lf.lfOutPrecision = BYTE(b8[4]);
        lf.lfClipPrecision = BYTE(b8[5]);
        lf.lfQuality = BYTE(b8[6]);
        lf.lfPitchAndFamily = BYTE(b8[7]);
        std::string face = b8.substr(8);
        face = face.substr(0, face.find('\0'));
        face = platform::cp1252_to_utf8(face);
        std::memcpy(lf.lfFaceName, face.data(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
        add(CreateFontIndirectA(&lf));
        break;
      }
      case platform::META_SELECTOBJECT:
        // An index past the table or pointing at a freed slot is ignored.
        if (need(1) && p[0] < table.size() && table[p[0]]) SelectObject(dc, table[p[0]]);
        break;
      case platform::META_DELETEOBJECT:
        if (need(1) && p[0] < table.size() && table[p[0]]) {
          // Still selected: it goes at the end, once the DC gave it back.
          if (!DeleteObject(table[p[0]])) late.push_back(table[p[0]]);
          // The slot is freed even when the object itself has to wait in late, because the
          // recorder reused the number from this point on.
          table[p[0]] = nullptr;
        }
        break;
      case platform::META_STRETCHDIB: {
        // Eleven parameter words plus the 40-byte bitmap header, which is 20 words.
        if (!need(11 + 20)) break;
        const std::string dib = bytes_of(p, 11, (n - 11) * 2);
        BITMAPINFOHEADER h;
        std::memcpy(&h, dib.data(), sizeof h);
        if (h.biSize != sizeof h || h.biWidth <= 0 || h.biHeight == 0 || h.biWidth > 65536) break;
        if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24 && h.biBitCount != 32)
          break;
        const std::size_t colours = std::min<std::size_t>(h.biClrUsed, 256);
        const std::size_t rows = std::size_t(h.biHeight < 0 ? -std::int64_t(h.biHeight) : h.biHeight);
        const std::size_t stride = (std::size_t(h.biWidth) * h.biBitCount + 31) / 32 * 4;
        // Header, palette and all rows must be present before any pixel pointer is formed. The
        // width limit above keeps a row to at most 65536 * 4 = 262144 bytes.
        if (dib.size() < sizeof h + colours * 4 + stride * rows) break;
        // Room for a full 256-entry palette, zero-filled, so a shorter one is followed by black
        // entries and not by pixel data.
        std::vector<std::uint8_t> info(sizeof h + 256 * 4, 0);
        std::memcpy(info.data(), dib.data(), sizeof h + colours * 4);
        StretchDIBits(dc, s16(p[10]), s16(p[9]), s16(p[8]), s16(p[7]), s16(p[6]), s16(p[5]), s16(p[4]), s16(p[3]),
                      dib.data() + sizeof h + colours * 4, reinterpret_cast<const BITMAPINFO*>(info.data()), p[2],
                      DWORD(p[0]) | (DWORD(p[1]) << 16));
        break;
      }
      default: break;  // records this program never writes are skipped
    }
  }
  // Has to come before the deletions: it puts the caller's objects back, and an object still
  // selected into the DC would refuse to be deleted.
  RestoreDC(dc, level);
  for (HGDIOBJ h : table)
    if (h) DeleteObject(h);
  for (HGDIOBJ h : late) DeleteObject(h);
  return TRUE;
}
