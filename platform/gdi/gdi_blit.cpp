// Blits: ternary raster operations between a pattern (the destination DC's
// brush), a source (another DC or a DIB) and the destination, with
// stretching and mirroring: BitBlt, StretchBlt, PatBlt.
//
// A blit within one surface copies the source rectangle out first, so it
// reads the original pixels; distinct surfaces are read in place with both
// locks taken together.

#include <algorithm>      // std::min, std::max
#include <mutex>          // std::scoped_lock over two DCs
#include <unordered_map>  // palette index cache

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/whole_copy.h"

namespace platform {

std::uint32_t apply_rop3(std::uint8_t code, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  switch (code) {
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFFFF;
    case 0xCC: return s;             // SRCCOPY
    case 0xEE: return s | d;         // SRCPAINT
    case 0x88: return s & d;         // SRCAND
    case 0x66: return s ^ d;         // SRCINVERT
    case 0x44: return s & ~d;        // SRCERASE
    case 0x33: return ~s;            // NOTSRCCOPY
    case 0x11: return ~(s | d);      // NOTSRCERASE
    case 0xC0: return p & s;         // MERGECOPY
    case 0xBB: return ~s | d;        // MERGEPAINT
    case 0xF0: return p;             // PATCOPY
    case 0xFB: return p | ~s | d;    // PATPAINT
    case 0x5A: return p ^ d;         // PATINVERT
    case 0x55: return ~d;            // DSTINVERT
    case 0xAA: return d;
    default: break;
  }
  std::uint32_t r = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((code >> i) & 1)) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r;
}

namespace {

LONG clamp32(std::int64_t v) { return LONG(std::clamp<std::int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); }

RECT span_rect(POINT p0, POINT p1) {
  RECT r;
  r.left = p1.x < p0.x ? p1.x + 1 : p0.x;
  r.right = p1.x < p0.x ? p0.x + 1 : p1.x;
  r.top = p1.y < p0.y ? p1.y + 1 : p0.y;
  r.bottom = p1.y < p0.y ? p0.y + 1 : p1.y;
  return r;
}

// Source span [first, last) of destination column or row i of n, for a
// source extent of len pixels starting at start; mirrored when asked.
struct SrcRange {
  int first = 0;
  int last = 0;
};

// Ranges for destination indices [from, to) of n.
std::vector<SrcRange> source_ranges(int n, int from, int to, int start, int len, bool mirror) {
  std::vector<SrcRange> out(std::size_t(std::max(to - from, 0)));
  for (int i = from; i < to; ++i) {
    const int k = mirror ? n - 1 - i : i;
    SrcRange r;
    if (len >= n) {
      // Shrinking (or 1:1): source pixel j goes to destination pixel
      // floor(j * n / len), so every source pixel counts once and the
      // stretch mode merges each destination pixel's own group.
      r.first = start + int((std::int64_t(k) * len + n - 1) / n);
      r.last = start + int((std::int64_t(k + 1) * len + n - 1) / n);
    } else {
      // Enlarging: the source pixel under the destination pixel's centre.
      r.first = start + int((std::int64_t(2 * k + 1) * len) / (2 * std::int64_t(n)));
      r.last = r.first + 1;
    }
    out[std::size_t(i - from)] = r;
  }
  return out;
}

}  // namespace

BOOL blit(DcState& dst, int x, int y, int w, int h, const BlitSource* src, DWORD rop) {
  const std::uint8_t code = std::uint8_t(rop >> 16);
  const bool use_s = rop3_uses_source(rop), use_p = rop3_uses_pattern(rop);
  if (use_s && (!src || !src->pixels)) return FALSE;
  const GdiBrush* brush = dst.brush.get();
  // A hollow brush has no pattern: operations that need one leave the
  // destination alone.
  if (use_p && (!brush || brush->style == BS_NULL)) return TRUE;
  DrawScope scope(dst);
  if (!scope) return TRUE;
  const POINT p0 = lp_to_dp(dst, POINT{x, y});
  const POINT p1 = lp_to_dp(dst, POINT{clamp32(std::int64_t(x) + w), clamp32(std::int64_t(y) + h)});
  // A negative extent counts pixels from the origin backwards: the origin
  // pixel itself is the first one (StretchBlt(dc, w - 1, 0, -w, h...) flips
  // an image in place).
  const RECT d = span_rect(p0, p1);
  const int dw = d.right - d.left, dh = d.bottom - d.top;
  if (dw <= 0 || dh <= 0) return TRUE;
  Surface& ds = *scope.surface();

  // Only the visible part of the destination is sampled.
  const RECT vis{std::max<LONG>(d.left, scope.box().left), std::max<LONG>(d.top, scope.box().top),
                 std::min<LONG>(d.right, scope.box().right), std::min<LONG>(d.bottom, scope.box().bottom)};
  if (vis.left >= vis.right || vis.top >= vis.bottom) return TRUE;
  std::vector<SrcRange> cols, rows;
  bool one_to_one = false;
  if (use_s) {
    const bool mirror_x = (p1.x < p0.x) != (src->w < 0);
    const bool mirror_y = (p1.y < p0.y) != (src->h < 0);
    const int sx = src->w < 0 ? src->x + src->w + 1 : src->x, sy = src->h < 0 ? src->y + src->h + 1 : src->y;
    const int sw = src->w < 0 ? -src->w : src->w, sh = src->h < 0 ? -src->h : src->h;
    if (sw == 0 || sh == 0) return TRUE;
    cols = source_ranges(dw, vis.left - d.left, vis.right - d.left, sx, sw, mirror_x);
    rows = source_ranges(dh, vis.top - d.top, vis.bottom - d.top, sy, sh, mirror_y);
    one_to_one = sw == dw && sh == dh && !mirror_x && !mirror_y;
  }
  const Surface* ss = use_s ? src->pixels : nullptr;
  const int mode = dst.stretch_mode;
  const bool dst_mono = dst.kind == DcKind::Memory && dst.bitmap && dst.bitmap->mono;
  const std::uint32_t src_bk = use_s ? pixel_from_colorref(src->bk_color) : 0;
  const std::uint32_t text_px = pixel_from_colorref(dst.text_color), bk_px = pixel_from_colorref(dst.bk_color);

  // Source colour for destination pixel (dx, dy); false when it falls
  // outside the source pixels.
  auto sample = [&](int dx, int dy, std::uint32_t& out) -> bool {
    const SrcRange& c = cols[std::size_t(dx - vis.left)];
    const SrcRange& r = rows[std::size_t(dy - vis.top)];
    const int x0 = std::max(c.first, 0), x1 = std::min(c.last, ss->width);
    const int y0 = std::max(r.first, 0), y1 = std::min(r.last, ss->height);
    if (x0 >= x1 || y0 >= y1) return false;
    if ((x1 - x0 == 1 && y1 - y0 == 1) || mode == COLORONCOLOR) {
      out = ss->get(x0, y0);
    } else if (mode == HALFTONE) {
      std::uint64_t sr = 0, sg = 0, sb = 0, n = 0;
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
          const std::uint32_t v = ss->get(xx, yy);
          sr += (v >> 16) & 0xFF, sg += (v >> 8) & 0xFF, sb += v & 0xFF, ++n;
        }
      out = std::uint32_t(((sr + n / 2) / n) << 16 | ((sg + n / 2) / n) << 8 | ((sb + n / 2) / n));
    } else {
      // BLACKONWHITE keeps dark pixels (AND), WHITEONBLACK light ones (OR).
      std::uint32_t acc = mode == BLACKONWHITE ? 0xFFFFFF : 0;
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) acc = mode == BLACKONWHITE ? (acc & ss->get(xx, yy)) : (acc | ss->get(xx, yy));
      out = acc;
    }
    if (src->mono) out = out ? bk_px : text_px;
    if (dst_mono && !src->mono) out = out == src_bk ? 0xFFFFFF : 0;
    return true;
  };

  std::unordered_map<std::uint32_t, std::uint8_t> index_cache;
  auto index_of = [&](std::uint32_t rgb) -> std::uint32_t {
    auto it = index_cache.find(rgb);
    if (it != index_cache.end()) return it->second;
    const std::uint8_t i = ds.nearest_index(rgb);
    index_cache.emplace(rgb, i);
    return i;
  };
  const std::uint32_t index_mask = ds.palette.size() <= 2 ? 0x01 : 0xFF;

  const int y_begin = vis.top, y_end = vis.bottom;
  // The common case, a plain 1:1 copy into a true-colour surface, moves
  // whole runs: words between 32-bit surfaces, rows converted once
  // otherwise (24-bit bitmaps, palette sources).
  const bool plain_copy = use_s && one_to_one && code == 0xCC && ds.bpp != 8 && !src->mono && !dst_mono;
  if (plain_copy) {
    std::vector<std::uint32_t> ligne;
    for (int dy = y_begin; dy < y_end; ++dy) {
      const int sy = rows[std::size_t(dy - vis.top)].first;
      if (sy < 0 || sy >= ss->height) continue;
      scope.runs(dy, d.left, d.right, [&](int a, int b) {
        const int sx0 = cols[std::size_t(a - vis.left)].first;
        // Keep to the source's columns.
        const int lo = std::max(a, a - sx0), hi = std::min(b, a + (ss->width - sx0));
        if (lo >= hi) return;
        const int from = sx0 + (lo - a);
        if (ds.bpp == 32 && ss->bpp == 32) {
          const std::uint32_t* p = ss->row32(sy) + from;
          std::copy(p, p + (hi - lo), ds.row32(dy) + lo);
        } else {
          ligne.resize(std::size_t(hi - lo));
          ss->read_row(sy, from, hi - lo, ligne.data());
          ds.write_row(dy, lo, hi - lo, ligne.data());
        }
        scope.touched(dy, lo, hi);
      });
    }
    return TRUE;
  }
  for (int dy = y_begin; dy < y_end; ++dy) {
    scope.runs(dy, d.left, d.right, [&](int a, int b) {
      for (int dx = a; dx < b; ++dx) {
        std::uint32_t sv = 0, pv = 0;
        if (use_s && !sample(dx, dy, sv)) continue;
        if (use_p) pv = pattern_pixel(dst, *brush, dx, dy);
        switch (ds.bpp) {
          case 32: {
            std::uint32_t& dv = ds.row32(dy)[dx];
            dv = apply_rop3(code, pv, sv, dv) & 0x00FFFFFF;
            break;
          }
          case 24: ds.set(dx, dy, apply_rop3(code, pv, sv, ds.get(dx, dy)) & 0x00FFFFFF); break;
          default: {
            // Palette surfaces combine indices, as GDI does.
            std::uint8_t& dv = ds.row(dy)[dx];
            const std::uint32_t pi = use_p ? index_of(pv) : 0, si = use_s ? index_of(sv) : 0;
            dv = std::uint8_t(apply_rop3(code, pi, si, dv) & index_mask);
            break;
          }
        }
      }
      scope.touched(dy, a, b);
    });
  }
  return TRUE;
}

}  // namespace platform

using namespace platform;

namespace {

// Copies the device rectangle of src's surface that (xs, ys, ws, hs) maps
// to, and describes it for blit(). Holds the source surface's lock only
// while copying.
bool copy_source(DcState& src, int xs, int ys, int ws, int hs, Surface& copy, BlitSource& out) {
  Surface* s = src.target();
  if (!s) return false;
  const POINT q0 = lp_to_dp(src, POINT{xs, ys});
  const POINT q1 = lp_to_dp(src, POINT{clamp32(std::int64_t(xs) + ws), clamp32(std::int64_t(ys) + hs)});
  std::lock_guard<std::recursive_mutex> lk(s->lock);
  const RECT want = span_rect(q0, q1);
  const int l = std::max<int>(want.left, 0), r = std::min<int>(want.right, s->width);
  const int t = std::max<int>(want.top, 0), b = std::min<int>(want.bottom, s->height);
  const int cw = std::max(r - l, 0), ch = std::max(b - t, 0);
  // Every pixel is overwritten below: size the storage without a fill pass.
  copy.width = cw;
  copy.height = ch;
  copy.bpp = 32;
  copy.bottom_up = false;
  copy.storage.assign(std::size_t(cw) * std::size_t(ch) * 4, 0);
  for (int y = 0; y < ch; ++y) {
    std::uint32_t* row = copy.row32(y);
    if (s->bpp == 32) {
      const std::uint32_t* srow = s->row32(t + y) + l;
      std::copy(srow, srow + cw, row);  // words as they are, high byte too
    } else {
      s->read_row(t + y, l, cw, row);
    }
  }
  out.pixels = &copy;
  out.x = q0.x - l;
  out.y = q0.y - t;
  out.w = q1.x - q0.x;
  out.h = q1.y - q0.y;
  out.mono = src.kind == DcKind::Memory && src.bitmap && src.bitmap->mono;
  out.bk_color = src.bk_color;
  return true;
}

}  // namespace

BOOL StretchBlt(HDC hdst, int x, int y, int w, int h, HDC hsrc, int xs, int ys, int ws, int hs, DWORD rop) {
  auto dst = lookup_dc(hdst);
  if (!dst) return FALSE;
  if (!rop3_uses_source(rop)) {
    std::lock_guard<std::recursive_mutex> lk(dst->lock);
    return blit(*dst, x, y, w, h, nullptr, rop);
  }
  auto src = lookup_dc(hsrc);
  if (!src) return FALSE;
  Surface copy;
  BlitSource bs;
  if (src == dst) {
    std::lock_guard<std::recursive_mutex> lk(dst->lock);
    if (!copy_source(*src, xs, ys, ws, hs, copy, bs)) return FALSE;
    return blit(*dst, x, y, w, h, &bs, rop);
  }
  std::scoped_lock lk(dst->lock, src->lock);
  Surface* ss = src->target();
  Surface* ds = dst->target();
  if (!ss) return FALSE;
  if (!ds) return TRUE;
  if (ss == ds) {
    // Two DCs of one window: read the original pixels first.
    if (!copy_source(*src, xs, ys, ws, hs, copy, bs)) return FALSE;
    return blit(*dst, x, y, w, h, &bs, rop);
  }
  // Distinct surfaces are read in place, both locked together (std::lock
  // orders them, so two opposite blits cannot deadlock).
  std::scoped_lock surfaces(ds->lock, ss->lock);
  const POINT q0 = lp_to_dp(*src, POINT{xs, ys});
  const POINT q1 = lp_to_dp(*src, POINT{clamp32(std::int64_t(xs) + ws), clamp32(std::int64_t(ys) + hs)});
  bs.pixels = ss;
  bs.x = q0.x;
  bs.y = q0.y;
  bs.w = q1.x - q0.x;
  bs.h = q1.y - q0.y;
  bs.mono = src->kind == DcKind::Memory && src->bitmap && src->bitmap->mono;
  bs.bk_color = src->bk_color;
  return blit(*dst, x, y, w, h, &bs, rop);
}

namespace platform {

Surface* whole_copy_target(HDC hdc, int w, int h, POINT& origin) {
  if (w <= 0 || h <= 0) return nullptr;
  auto dc = lookup_dc(hdc);
  if (!dc) return nullptr;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  if (dc->kind == DcKind::Memory && dc->bitmap && dc->bitmap->mono) return nullptr;
  const POINT p0 = lp_to_dp(*dc, POINT{0, 0}), p1 = lp_to_dp(*dc, POINT{w, h});
  // One to one: the logical rectangle spans exactly w x h device pixels,
  // forwards.
  if (p1.x - p0.x != w || p1.y - p0.y != h) return nullptr;
  DrawScope scope(*dc);
  if (!scope || scope.region() != nullptr || scope.surface()->bpp != 32) return nullptr;
  const RECT& b = scope.box();
  if (p0.x < b.left || p0.y < b.top || p1.x > b.right || p1.y > b.bottom) return nullptr;
  origin = p0;
  return scope.surface();
}

}  // namespace platform

BOOL BitBlt(HDC hdst, int x, int y, int w, int h, HDC hsrc, int xs, int ys, DWORD rop) {
  return StretchBlt(hdst, x, y, w, h, hsrc, xs, ys, w, h, rop);
}

BOOL PatBlt(HDC h, int x, int y, int w, int hgt, DWORD rop) {
  if (rop3_uses_source(rop)) return FALSE;
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  return blit(*dc, x, y, w, hgt, nullptr, rop);
}
