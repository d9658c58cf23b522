// The renderer: the only GDI+ source that speaks cairo. Each Graphics keeps
// one cairo surface and context over its target for its whole life: the
// memory of a top-down 32-bit DC surface or of a premultiplied image
// itself, or for the other images of our own memory a premultiplied copy
// converted once and written back (changed pixels only) when the Graphics
// ends or anything else touches the image's pixels. A call locks the
// target, saves the context, clips it to the visible pixels of the shape's
// area, fills one device path with a brush pattern and restores it; no
// pixel is copied per shape. Targets cairo cannot draw in place (bottom-up,
// 24- and 8-bit DC surfaces, images over the caller's memory) still get a
// copy of the shape's area, written back at the end of the call. A kept
// stroke outline filled again in an opaque colour is blended into the
// pixels from its kept coverage, as cairo's fill would write them.
//
// Index
//   1. device paths
//   2. the target: info, visible pixels, Canvas
//   3. brush patterns (solid, hatch, texture, linear gradient, path gradient)
//   4. fills, clear, images

#include <cairo.h>

#include <algorithm>  // clamp, sort
#include <cmath>      // floor, ceil
#include <limits>     // every row
#include <cstring>    // memcpy
#if defined(__SSE2__)
#include <immintrin.h>  // the padding pass
#endif

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus::detail {

// ---- 1. device paths -------------------------------------------------------------------

void DevPath::add(const Figures& figs) {
  for (const Figure& f : figs) {
    if (f.pts.empty()) continue;
    pts.push_back(f.pts[0]);
    ops.push_back('M');
    for (std::size_t i = 1; i < f.pts.size(); ++i) {
      pts.push_back(f.pts[i]);
      ops.push_back('L');
    }
    ops.push_back('Z');
  }
}

void DevPath::add(const PathData& path, const Affine& m) {
  const std::size_t n = path.pts.size();
  bool open = false;
  for (std::size_t i = 0; i < n; ++i) {
    const int t = path.types[i] & PathPointTypePathTypeMask;
    const Pt p = m.apply(Pt{path.pts[i].X, path.pts[i].Y});
    if (t == PathPointTypeStart || !open) {
      pts.push_back(p);
      ops.push_back('M');
      open = true;
    } else if (t == PathPointTypeBezier && i + 2 < n) {
      pts.push_back(p);
      pts.push_back(m.apply(Pt{path.pts[i + 1].X, path.pts[i + 1].Y}));
      pts.push_back(m.apply(Pt{path.pts[i + 2].X, path.pts[i + 2].Y}));
      ops.push_back('C');
      i += 2;
    } else {
      pts.push_back(p);
      ops.push_back('L');
    }
    if (path.types[i] & PathPointTypeCloseSubpath) {
      ops.push_back('Z');
      open = false;
    }
  }
}

void DevPath::add_rect(double x0, double y0, double x1, double y1) {
  for (Pt p : {Pt{x0, y0}, Pt{x1, y0}, Pt{x1, y1}, Pt{x0, y1}}) pts.push_back(p);
  ops.insert(ops.end(), {'M', 'L', 'L', 'L', 'Z'});
}

Box DevPath::box() const {
  Box b;
  for (Pt p : pts)
    if (std::isfinite(p.x) && std::isfinite(p.y)) b.add(p);
  return b;
}

// path_finite and the path's box (which starts empty) in one walk over its
// points, walked as the stroker walks its own (Bounds: x and y together, a
// NaN caught by the sum, a coordinate beyond 1e7 or infinite by the range
// of the sides): the box of a loop of std::min and std::max, to the sign of
// a zero (a tie keeps the side already found), and the same refusals.
bool finite_box(const DevPath& path, Box& box) {
  if (path.pts.empty()) return true;
  Bounds b;
  for (const Pt& p : path.pts) b.add(p);
  return b.finite_box(box);
}

bool lines_left_out_before_cairo = true;

namespace {

// The path's points as `at` gives them. Of a run of lines, one to the very
// point the line before went to is not handed over: cairo's path skips a
// line to its current point unless it follows a move (such lines are a
// fifth of a stroke outline's, whose joins repeat points), so it gets the
// same path for fewer calls (a skipped call still costs it a conversion and
// a look at its path). The run's first line is always handed over (after a
// move cairo keeps it). Equal coordinates become equal fixed points
// whatever the context's transform.
template <class At>
void emit_points(cairo_t* cr, const DevPath& path, At at) {
  const bool skip = lines_left_out_before_cairo;
  std::size_t k = 0;
  const char* op = path.ops.data();
  const char* const end = op + path.ops.size();
  while (op != end) {
    switch (*op++) {
      case 'M': {
        const Pt p = at(k++);
        cairo_move_to(cr, p.x, p.y);
        break;
      }
      case 'L': {
        // An outline's figure is a long run of lines: taken in one loop.
        Pt p = at(k++);
        cairo_line_to(cr, p.x, p.y);
        while (op != end && *op == 'L') {
          ++op;
          const Pt q = at(k++);
          if (skip && q.x == p.x && q.y == p.y) continue;
          cairo_line_to(cr, q.x, q.y);
          p = q;
        }
        break;
      }
      case 'C': {
        const Pt p = at(k), q = at(k + 1), r = at(k + 2);
        cairo_curve_to(cr, p.x, p.y, q.x, q.y, r.x, r.y);
        k += 3;
        break;
      }
      default: cairo_close_path(cr); break;
    }
  }
}

void emit_path(cairo_t* cr, const DevPath& path) {
  // The points' address held here: cairo's calls could change what a
  // reference to the path shows, for all the compiler knows.
  const Pt* const pts = path.pts.data();
  emit_points(cr, path, [pts](std::size_t k) { return pts[k]; });
}

// The path shifted by whole pixels (-dx, -dy): exact for points within
// range, and so is their conversion to cairo's fixed point, so the shifted
// path covers the same pixels shifted.
void emit_path_shifted(cairo_t* cr, const DevPath& path, double dx, double dy) {
  const Pt* const pts = path.pts.data();
  emit_points(cr, path, [pts, dx, dy](std::size_t k) { return Pt{pts[k].x - dx, pts[k].y - dy}; });
}

// cairo's fixed point (24.8) of a device coordinate, rounded as cairo
// rounds it: the low word of the coordinate added to 1.5 * 2^44.
std::int32_t cairo_fixed(double d) {
  const double t = d + 26388279066624.0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &t, sizeof bits);
  return std::int32_t(std::uint32_t(bits));
}

// Whether every edge of a lines-only path runs along an axis in cairo's
// fixed point (each figure closed back to its first point, as a fill
// closes it).
bool along_axes(const DevPath& path) {
  const std::vector<Pt>& p = path.pts;
  auto axis = [&](std::size_t a, std::size_t b) {
    return cairo_fixed(p[a].x) == cairo_fixed(p[b].x) || cairo_fixed(p[a].y) == cairo_fixed(p[b].y);
  };
  std::size_t k = 0, first = 0;
  for (char op : path.ops) {
    switch (op) {
      case 'M':
        if (k > first && !axis(k - 1, first)) return false;
        first = k++;
        break;
      case 'L':
        if (!axis(k - 1, k)) return false;
        ++k;
        break;
      case 'Z': break;
      default: return false;  // a curve
    }
  }
  return k == first || axis(k - 1, first);
}

// A lines-only path filled over rows lo..hi only (a band's rows and a
// margin): of each run of consecutive points that lie all above lo, or all
// below hi, only the first and the last are emitted. The edges the others
// made lie wholly outside the rows, where the scan converter never looks,
// and so does the one edge left in their place; every edge reaching the
// rows keeps both its ends, so the rows get the same pixels from a shorter
// path. cairo fills a path whose edges all run along the axes another way,
// so the path is emitted whole when leaving points out would change
// whether it is one (a new edge across a run of a rectilinear path, or the
// only slanted edges left out). False when the path is not emitted (curves,
// or nothing to leave out): the caller emits it whole.
// Kept out of line: inlined into render_fill, it made every fill slower,
// held to rows or not (one band of 10,000 shapes: 0.87 s against 0.53 s).
[[gnu::noinline]] bool emit_path_rows(cairo_t* cr, const DevPath& path, double lo, double hi) {
  const std::vector<Pt>& p = path.pts;
  const std::vector<char>& ops = path.ops;
  // The figures: each an 'M', 'L's and a closing 'Z' (a fill closes every
  // figure anyway); anything else is emitted whole.
  thread_local std::vector<std::uint8_t> kept;
  thread_local std::vector<std::pair<std::size_t, std::size_t>> figures;  // first point, count
  kept.assign(p.size(), 1);
  figures.clear();
  bool left_out = false;
  std::size_t k = 0, o = 0;
  while (o < ops.size()) {
    if (ops[o] != 'M') return false;
    const std::size_t first = k;
    ++k, ++o;
    while (o < ops.size() && ops[o] == 'L') ++k, ++o;
    while (o < ops.size() && ops[o] == 'Z') ++o;
    if (o < ops.size() && ops[o] != 'M') return false;
    const std::size_t n = k - first;
    figures.push_back({first, n});
    if (n < 3) continue;
    // A point goes when it and both its neighbours lie on one side.
    auto side = [&](std::size_t at) { return p[at].y < lo ? -1 : p[at].y > hi ? 1 : 0; };
    int before = side(first), here = side(first + 1);
    for (std::size_t i = 1; i < n; ++i) {
      const int after = side(first + (i + 1) % n);
      if (here != 0 && before == here && after == here) kept[first + i] = 0, left_out = true;
      before = here, here = after;
    }
  }
  if (!left_out) return false;
  // Whether the whole path and the shorter one have edges that are not
  // along an axis, in cairo's fixed point.
  auto slanted = [&](std::size_t a, std::size_t b) {
    return cairo_fixed(p[a].x) != cairo_fixed(p[b].x) && cairo_fixed(p[a].y) != cairo_fixed(p[b].y);
  };
  bool all_slanted = false, kept_slanted = false;
  for (const auto& [first, n] : figures) {
    for (std::size_t i = 0; i < n && !all_slanted; ++i) all_slanted = slanted(first + i, first + (i + 1) % n);
    std::size_t prev = first;
    for (std::size_t i = 1; i <= n && !kept_slanted; ++i) {
      const std::size_t at = first + i % n;
      if (!kept[at]) continue;
      kept_slanted = slanted(prev, at);
      prev = at;
    }
    if (all_slanted && kept_slanted) break;
  }
  if (all_slanted != kept_slanted) return false;
  k = 0;
  for (char op : ops) {
    switch (op) {
      case 'M': cairo_move_to(cr, p[k].x, p[k].y), ++k; break;
      case 'L':
        if (kept[k]) cairo_line_to(cr, p[k].x, p[k].y);
        ++k;
        break;
      default: cairo_close_path(cr); break;
    }
  }
  if (kept.capacity() > (std::size_t(1) << 20)) std::vector<std::uint8_t>().swap(kept);
  return true;
}

bool path_finite(const DevPath& path) {
  for (Pt p : path.pts)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e7 || std::fabs(p.y) > 1e7) return false;
  return true;
}

RECT intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.left >= r.right || r.top >= r.bottom) r = RECT{0, 0, 0, 0};
  return r;
}

bool empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// The rows past those the caller keeps that a fill held to them still
// draws: the clip's first and last rows, where the scan converter starts
// and ends its edges, stay off the kept rows.
constexpr int kKeptRowsMargin = 2;

// The pixels a fill of a path with device box `bb` may touch: its box
// grown by a pixel for antialiasing.
RECT grown_area(const Box& bb) {
  auto lim = [](double v) { return long(std::clamp(v, -1e8, 1e8)); };
  return RECT{LONG(lim(std::floor(bb.x0)) - 1), LONG(lim(std::floor(bb.y0)) - 1), LONG(lim(std::ceil(bb.x1)) + 1),
              LONG(lim(std::ceil(bb.y1)) + 1)};
}

// Clears the padding byte of `rows` runs of `n` RGB24 pixels, `stride`
// words apart. A pass over every pixel each fill draws: built twice, the
// build for processors with 256-bit integer registers doing eight pixels
// an instruction where the other does four (the same bits either way). A
// run's last pixels are a whole step ending at its end, over pixels already
// cleared (clearing twice changes nothing), instead of one pixel at a time.
void clear_padding_words(std::uint32_t* first, std::ptrdiff_t stride, int rows, int n) {
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < n; ++x) first[y * stride + x] &= 0x00FFFFFFu;
}
#if defined(__SSE2__)
[[gnu::target("avx2")]] void clear_padding(std::uint32_t* first, std::ptrdiff_t stride, int rows, int n) {
  if (n < 8) return clear_padding_words(first, stride, rows, n);
  const __m256i keep = _mm256_set1_epi32(0x00FFFFFF);
  for (int y = 0; y < rows; ++y) {
    std::uint32_t* row = first + y * stride;
    for (int x = 0;; x += 8) {
      auto* v = reinterpret_cast<__m256i*>(row + (x + 8 < n ? x : n - 8));
      _mm256_storeu_si256(v, _mm256_and_si256(_mm256_loadu_si256(v), keep));
      if (x + 8 >= n) break;
    }
  }
}
[[gnu::target("default")]] void clear_padding(std::uint32_t* first, std::ptrdiff_t stride, int rows, int n) {
  if (n < 4) return clear_padding_words(first, stride, rows, n);
  const __m128i keep = _mm_set1_epi32(0x00FFFFFF);
  for (int y = 0; y < rows; ++y) {
    std::uint32_t* row = first + y * stride;
    for (int x = 0;; x += 4) {
      auto* v = reinterpret_cast<__m128i*>(row + (x + 4 < n ? x : n - 4));
      _mm_storeu_si128(v, _mm_and_si128(_mm_loadu_si128(v), keep));
      if (x + 4 >= n) break;
    }
  }
}
#else
void clear_padding(std::uint32_t* first, std::ptrdiff_t stride, int rows, int n) {
  clear_padding_words(first, stride, rows, n);
}
#endif

}  // namespace

// ---- 2. the target -------------------------------------------------------------------------

TargetInfo target_info(const GraphicsData& g) {
  TargetInfo t;
  if (g.image) {
    const ImageData& img = Access::image(*g.image);
    t.ok = img.w > 0 && img.h > 0;
    t.width = img.w;
    t.height = img.h;
    t.box = RECT{0, 0, img.w, img.h};
    return t;
  }
  auto dc = platform::lookup_dc(g.dc);
  if (!dc) return t;
  platform::DrawScope scope(*dc);
  if (!scope) return t;
  t.ok = true;
  t.width = scope.surface()->width;
  t.height = scope.surface()->height;
  t.origin = platform::lp_to_dp(*dc, POINT{0, 0});
  t.box = scope.box();
  return t;
}

// ---- the backing: one cairo surface per Graphics ------------------------------------------

struct Backing {
  // What the surface wraps; another memory, size or format makes a new one
  // (a window resized, another bitmap selected into the DC).
  const unsigned char* data = nullptr;
  int w = 0, h = 0, stride = 0;
  cairo_format_t format = CAIRO_FORMAT_RGB24;
  cairo_surface_t* cs = nullptr;
  cairo_t* cr = nullptr;
  // An image drawn through a premultiplied copy: the copy, the pixels as
  // they were converted (only changed ones are written back, so palette-
  // like exact values of untouched pixels stay), and the changed area.
  ImageData* img = nullptr;
  std::vector<std::uint32_t> copy, original;
  RECT dirty{0, 0, 0, 0};

  ~Backing() { drop(); }

  void drop() {
    if (cr) cairo_destroy(cr);
    if (cs) cairo_surface_destroy(cs);
    cr = nullptr, cs = nullptr, data = nullptr;
  }

  // The context drawing on that memory, made once and kept.
  cairo_t* wrap(unsigned char* mem, cairo_format_t f, int width, int height, int row_bytes) {
    if (cr && mem == data && width == w && height == h && row_bytes == stride && f == format) return cr;
    drop();
    cs = cairo_image_surface_create_for_data(mem, f, width, height, row_bytes);
    if (cairo_surface_status(cs) != CAIRO_STATUS_SUCCESS) {
      drop();
      return nullptr;
    }
    cr = cairo_create(cs);
    data = mem, w = width, h = height, stride = row_bytes, format = f;
    return cr;
  }

  // The premultiplied copy of `image`, converted when it is not there yet.
  cairo_t* wrap_copy(ImageData& image) {
    if (img != &image) {
      if (img) release_backing(this);
      if (image.drawing.b) release_backing(image.drawing.b);  // another Graphics's copy
      const std::size_t n = std::size_t(image.w) * std::size_t(image.h);
      copy.resize(n);
      for (int y = 0; y < image.h; ++y) {
        std::uint32_t* out = copy.data() + std::size_t(y) * std::size_t(image.w);
        for (int x = 0; x < image.w; ++x) out[x] = image.get_premul_raw(x, y);
      }
      original = copy;
      img = &image;
      image.drawing.b = this;
      dirty = RECT{0, 0, 0, 0};
    }
    return wrap(reinterpret_cast<unsigned char*>(copy.data()), CAIRO_FORMAT_ARGB32, image.w, image.h, image.w * 4);
  }

  void write_back() {
    if (!img) return;
    if (cs) cairo_surface_flush(cs);
    ImageData& image = *img;
    for (int y = dirty.top; y < dirty.bottom; ++y) {
      const std::size_t base = std::size_t(y) * std::size_t(image.w);
      for (int x = dirty.left; x < dirty.right; ++x) {
        const std::uint32_t v = copy[base + std::size_t(x)];
        if (v != original[base + std::size_t(x)]) image.set_premul_raw(x, y, v);
      }
    }
    image.drawing.b = nullptr;
    img = nullptr;
    drop();
    std::vector<std::uint32_t>().swap(copy);
    std::vector<std::uint32_t>().swap(original);
    dirty = RECT{0, 0, 0, 0};
  }
};

void release_backing(Backing* b) {
  if (b) b->write_back();
}

void BackingDeleter::operator()(Backing* b) const {
  if (!b) return;
  b->write_back();
  delete b;
}

namespace {

// One drawing call: locks the target, finds what is visible, and opens the
// Graphics's kept cairo context on it (state saved, clipped to the call's
// area), or for targets cairo cannot draw in place (bottom-up, 24- or 8-bit
// DC surfaces, images over the caller's memory) a copy of the area that is
// written back at the end.
class Canvas {
 public:
  explicit Canvas(GraphicsData& g) : g_(g) {
    if (g.image) {
      img_ = &Access::image(*g.image);
      if (img_->w <= 0 || img_->h <= 0) return;
      info_.ok = true;
      info_.width = img_->w;
      info_.height = img_->h;
      info_.box = RECT{0, 0, img_->w, img_->h};
    } else {
      dc_ = platform::lookup_dc(g.dc);
      if (!dc_) return;
      scope_ = std::make_unique<platform::DrawScope>(*dc_);
      if (!*scope_) return;
      surface_ = scope_->surface();
      info_.ok = true;
      info_.width = surface_->width;
      info_.height = surface_->height;
      info_.origin = platform::lp_to_dp(*dc_, POINT{0, 0});
      info_.box = scope_->box();
      region_ = scope_->region();
    }
    // One visible rectangle (the usual case) is kept as a rectangle: no
    // region is built per call.
    if (g.st.clip) {
      own_ = platform::RegionData::combine(region_ ? *region_ : platform::RegionData::from_rect(info_.box),
                                           *g.st.clip, RGN_AND);
      region_ = &own_;
    }
  }
  ~Canvas() { end(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool ok() const { return info_.ok; }
  const TargetInfo& info() const { return info_; }
  platform::RegionData visible() const { return region_ ? *region_ : platform::RegionData::from_rect(info_.box); }
  RECT visible_box() const {
    if (region_) return region_->box();
    return empty(info_.box) ? RECT{0, 0, 0, 0} : info_.box;
  }
  cairo_t* cr() const { return cr_; }
  // Whether begin held the drawing to the caller's rows, and the rows drawn.
  bool cut() const { return cut_; }
  const RECT& area() const { return area_; }

  // Opens cairo on the pixels under a device box (grown by a pixel for
  // antialiasing) that are visible; false when none are. With `rows`
  // (top, bottom), only those rows are drawn, through a clip.
  bool begin(const Box& bb, const std::pair<int, int>* rows = nullptr) {
    if (!info_.ok || bb.empty() || (region_ ? region_->empty() : empty(info_.box))) return false;
    RECT area = grown_area(bb);
    const RECT grown = area;
    const RECT vb = visible_box();
    area = intersect(area, vb);
    bool cut = false;
    if (rows && (area.top < rows->first || area.bottom > rows->second)) {
      area.top = std::max<int>(area.top, rows->first);
      area.bottom = std::min<int>(area.bottom, rows->second);
      cut = true;
    }
    if (empty(area)) return false;
    area_ = area;
    cut_ = cut;
    mode_ = open_kept();
    if (mode_ == Mode::none) mode_ = open_copy();
    if (mode_ == Mode::none) return false;
    // The kept context is left as cairo made it after every call (no clip,
    // no transform, default rules), so a call sets what it uses instead of
    // saving and restoring the whole state; only a copy is offset.
    if (ox_ || oy_) cairo_translate(cr_, -ox_, -oy_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
    // Visible pixels of the area. Nothing drawn reaches past the grown box,
    // so a visible rectangle holding it (or holding the whole surface that
    // cairo draws on) needs no clip: cairo's unclipped path is the quicker.
    const bool one_rect = !region_ || (region_->bands.size() == 1 && region_->bands[0].xs.size() == 2);
    const bool inside = grown.left >= vb.left && grown.top >= vb.top && grown.right <= vb.right &&
                        grown.bottom <= vb.bottom;
    const bool whole_surface = mode_ != Mode::copy && vb.left <= 0 && vb.top <= 0 && vb.right >= info_.width &&
                               vb.bottom >= info_.height;
    cairo_new_path(cr_);
    if (cut || !(one_rect && (inside || whole_surface))) {
      const platform::RegionData rect_region =
          region_ ? platform::RegionData{} : platform::RegionData::from_rect(info_.box);
      for (const auto& band : (region_ ? *region_ : rect_region).bands) {
        const int top = std::max<int>(band.top, area.top), bottom = std::min<int>(band.bottom, area.bottom);
        if (top >= bottom) continue;
        for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) {
          const int x0 = std::max<int>(band.xs[i], area.left), x1 = std::min<int>(band.xs[i + 1], area.right);
          if (x0 < x1) cairo_rectangle(cr_, x0, top, x1 - x0, bottom - top);
        }
      }
      cairo_clip(cr_);
      cairo_new_path(cr_);
    }
    cairo_set_operator(cr_, g_.st.compositing == CompositingModeSourceCopy ? CAIRO_OPERATOR_SOURCE
                                                                            : CAIRO_OPERATOR_OVER);
    return true;
  }

  // The target's pixels, for writing those of `area` without cairo: only
  // on a kept target (in place, or its premultiplied copy) whose one
  // visible rectangle holds all of `area`, so that cairo would draw there
  // unclipped. 32-bit words, 0x00RRGGBB (`rgb`) or premultiplied ARGB.
  struct Direct {
    std::uint32_t* px = nullptr;
    std::ptrdiff_t stride = 0;  // in words
    bool rgb = false;
  };
  bool direct_ok(const RECT& area) const {
    if (!info_.ok || empty(area)) return false;
    if (region_ && !(region_->bands.size() == 1 && region_->bands[0].xs.size() == 2)) return false;
    const RECT vb = visible_box();
    return area.left >= vb.left && area.top >= vb.top && area.right <= vb.right && area.bottom <= vb.bottom;
  }
  // The part of `area` the target shows, when what it shows is one
  // rectangle (`area` then cut to it, empty when none shows); false
  // otherwise.
  bool direct_clip(RECT& area) const {
    if (!info_.ok || empty(area)) return false;
    if (region_ && !(region_->bands.size() == 1 && region_->bands[0].xs.size() == 2)) return false;
    const RECT vb = visible_box();
    area = RECT{std::max(area.left, vb.left), std::max(area.top, vb.top), std::min(area.right, vb.right),
                std::min(area.bottom, vb.bottom)};
    return true;
  }
  bool open_direct(const RECT& area, Direct& d) {
    if (!direct_ok(area)) return false;
    area_ = area;
    mode_ = open_kept();
    switch (mode_) {
      case Mode::kept_surface:
        d = Direct{surface_->row32(0), std::ptrdiff_t(surface_->row_bytes() / 4), true};
        break;
      case Mode::kept_direct:
        d = Direct{reinterpret_cast<std::uint32_t*>(img_->raw_row(0)), std::ptrdiff_t(img_->stride / 4), false};
        break;
      case Mode::kept_copy: d = Direct{g_.backing->copy.data(), std::ptrdiff_t(img_->w), false}; break;
      default: cr_ = nullptr, mode_ = Mode::none; return false;
    }
    direct_ = true;
    return true;
  }

  void end() {
    if (!cr_) return;
    if (direct_) {  // only the bookkeeping of what cairo would have drawn
      if (mode_ == Mode::kept_copy) grow_copy_dirty();
      if (scope_) {
        scope_->touched(area_.top, area_.left, area_.right);
        scope_->touched(area_.bottom - 1, area_.left, area_.right);
      }
      cr_ = nullptr;
      direct_ = false;
      return;
    }
    if (mode_ != Mode::copy) {
      cairo_reset_clip(cr_);
      cairo_new_path(cr_);
      // A pattern kept as the source would hold its pixels until the next call.
      if (cairo_pattern_get_type(cairo_get_source(cr_)) != CAIRO_PATTERN_TYPE_SOLID)
        cairo_set_source_rgb(cr_, 0, 0, 0);
    }
    cairo_surface_t* cs = cairo_get_target(cr_);
    // Others read the target's memory between calls; a copy is only read
    // when written back, which flushes it then.
    if (mode_ != Mode::kept_copy) cairo_surface_flush(cs);
    const int w = area_.right - area_.left, h = area_.bottom - area_.top;
    switch (mode_) {
      case Mode::kept_surface:
        // The padding byte of RGB24 pixels is left as cairo wrote it; surfaces keep it 0.
        // open_kept took only top-down surfaces whose rows are cairo's stride.
        if (w > 0 && h > 0)
          clear_padding(surface_->row32(area_.top) + area_.left, std::ptrdiff_t(surface_->row_bytes() / 4), h, w);
        break;
      case Mode::kept_copy: grow_copy_dirty(); break;
      case Mode::kept_direct: break;
      case Mode::copy: {
        const unsigned char* data = cairo_image_surface_get_data(cs);
        const int stride = cairo_image_surface_get_stride(cs);
        for (int y = 0; y < h; ++y) {
          const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
          for (int x = 0; x < w; ++x) {
            std::uint32_t v = row[x];
            if (!img_) v &= 0x00FFFFFF;
            // Only changed pixels are written: 8-bit targets keep their indices.
            if (v == original_[std::size_t(y) * std::size_t(w) + std::size_t(x)]) continue;
            if (img_)
              img_->set_premul(area_.left + x, area_.top + y, v);
            else
              surface_->set(area_.left + x, area_.top + y, v);
          }
        }
        cairo_destroy(cr_);
        cairo_surface_destroy(cs);
        break;
      }
      case Mode::none: break;
    }
    cr_ = nullptr;
    if (scope_) {
      scope_->touched(area_.top, area_.left, area_.right);
      scope_->touched(area_.bottom - 1, area_.left, area_.right);
    }
  }

 private:
  enum class Mode { none, kept_surface, kept_direct, kept_copy, copy };

  // The premultiplied copy's changed area, which is written back.
  void grow_copy_dirty() {
    RECT& d = g_.backing->dirty;
    d = empty(d) ? area_
                 : RECT{std::min(d.left, area_.left), std::min(d.top, area_.top), std::max(d.right, area_.right),
                        std::max(d.bottom, area_.bottom)};
  }

  Backing& backing() {
    if (!g_.backing) g_.backing.reset(new Backing);
    return *g_.backing;
  }

  // The Graphics's kept context: top-down 32-bit DC surfaces and
  // premultiplied images in place, the other images of our own memory
  // through their premultiplied copy.
  Mode open_kept() {
    ox_ = oy_ = 0;
    if (surface_) {
      if (surface_->bpp != 32 || surface_->bottom_up ||
          surface_->row_bytes() != cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, surface_->width))
        return Mode::none;
      cr_ = backing().wrap(surface_->storage.data(), CAIRO_FORMAT_RGB24, surface_->width, surface_->height,
                           surface_->row_bytes());
      if (!cr_) return Mode::none;
      // GDI may have drawn on these pixels since the last call.
      cairo_surface_mark_dirty(cairo_get_target(cr_));
      return Mode::kept_surface;
    }
    if (img_->format == PixelFormat32bppPARGB && img_->stride == long(img_->w) * 4) {
      cr_ = backing().wrap(img_->raw_row(0), CAIRO_FORMAT_ARGB32, img_->w, img_->h, int(img_->stride));
      if (!cr_) return Mode::none;
      cairo_surface_mark_dirty(cairo_get_target(cr_));
      return Mode::kept_direct;
    }
    // The caller may read or write its own memory between calls, so no
    // copy outlives a call there.
    if (img_->ext) return Mode::none;
    cr_ = backing().wrap_copy(*img_);
    return cr_ ? Mode::kept_copy : Mode::none;
  }

  // A copy of the area, for the targets above that cannot be kept.
  Mode open_copy() {
    const int w = area_.right - area_.left, h = area_.bottom - area_.top;
    cairo_surface_t* cs = cairo_image_surface_create(img_ ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(cs) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(cs);
      return Mode::none;
    }
    ox_ = area_.left;
    oy_ = area_.top;
    cairo_surface_flush(cs);
    unsigned char* data = cairo_image_surface_get_data(cs);
    const int stride = cairo_image_surface_get_stride(cs);
    original_.resize(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
      for (int x = 0; x < w; ++x) {
        const std::uint32_t v = img_ ? img_->get_premul(area_.left + x, area_.top + y)
                                     : surface_->get(area_.left + x, area_.top + y);
        row[x] = v;
        original_[std::size_t(y) * std::size_t(w) + std::size_t(x)] = v;
      }
    }
    cairo_surface_mark_dirty(cs);
    cr_ = cairo_create(cs);
    return Mode::copy;
  }

  GraphicsData& g_;
  ImageData* img_ = nullptr;
  std::shared_ptr<platform::DcState> dc_;
  std::unique_ptr<platform::DrawScope> scope_;
  platform::Surface* surface_ = nullptr;
  TargetInfo info_;
  const platform::RegionData* region_ = nullptr;  // the visible pixels unless one rectangle, info_.box
  platform::RegionData own_;                      // the clip combined with the target's pixels
  RECT area_{0, 0, 0, 0};
  Mode mode_ = Mode::none;
  bool cut_ = false;
  bool direct_ = false;
  cairo_t* cr_ = nullptr;
  int ox_ = 0, oy_ = 0;
  std::vector<std::uint32_t> original_;
};

}  // namespace

platform::RegionData visible_pixels(const GraphicsData& g, const TargetInfo&) {
  Canvas c(const_cast<GraphicsData&>(g));
  return c.ok() ? c.visible() : platform::RegionData{};
}

// ---- 3. brush patterns ----------------------------------------------------------------------

namespace {

void set_matrix(cairo_pattern_t* p, const Affine& device_to_pattern) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, device_to_pattern.a, device_to_pattern.b, device_to_pattern.c, device_to_pattern.d,
                    device_to_pattern.e, device_to_pattern.f);
  cairo_pattern_set_matrix(p, &m);
}

void rgba(ARGB c, double& r, double& g, double& b, double& a) {
  a = (c >> 24) / 255.0;
  r = ((c >> 16) & 0xFF) / 255.0;
  g = ((c >> 8) & 0xFF) / 255.0;
  b = (c & 0xFF) / 255.0;
}

cairo_pattern_t* solid(ARGB c) {
  double r, g, b, a;
  rgba(c, r, g, b, a);
  return cairo_pattern_create_rgba(r, g, b, a);
}

cairo_surface_t* surface_of(const Pixels& px) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(px.w, 1), std::max(px.h, 1));
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return s;
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < px.h; ++y)
    std::memcpy(data + std::size_t(y) * std::size_t(stride), px.px.data() + std::size_t(y) * std::size_t(px.w),
                std::size_t(px.w) * 4);
  cairo_surface_mark_dirty(s);
  return s;
}

// A tile twice as wide and/or high, mirrored, so that plain repetition gives
// the TileFlip modes.
Pixels flipped(const Pixels& src, bool fx, bool fy) {
  Pixels out;
  out.w = src.w * (fx ? 2 : 1);
  out.h = src.h * (fy ? 2 : 1);
  out.px.resize(std::size_t(out.w) * std::size_t(out.h));
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      const int sx = x < src.w ? x : 2 * src.w - 1 - x;
      const int sy = y < src.h ? y : 2 * src.h - 1 - y;
      out.px[std::size_t(y) * std::size_t(out.w) + std::size_t(x)] =
          src.px[std::size_t(sy) * std::size_t(src.w) + std::size_t(sx)];
    }
  return out;
}

cairo_filter_t filter_of(InterpolationMode m) {
  switch (m) {
    case InterpolationModeNearestNeighbor: return CAIRO_FILTER_NEAREST;
    case InterpolationModeLowQuality: return CAIRO_FILTER_FAST;
    case InterpolationModeHighQuality:
    case InterpolationModeBicubic:
    case InterpolationModeHighQualityBilinear: return CAIRO_FILTER_GOOD;
    case InterpolationModeHighQualityBicubic: return CAIRO_FILTER_BEST;
    default: return CAIRO_FILTER_BILINEAR;
  }
}

// A repeating pattern of pixels placed by `pixels_to_device`.
cairo_pattern_t* pixel_pattern(const Pixels& px, const Affine& pixels_to_device, WrapMode wrap, cairo_filter_t filter) {
  const bool fx = wrap == WrapModeTileFlipX || wrap == WrapModeTileFlipXY;
  const bool fy = wrap == WrapModeTileFlipY || wrap == WrapModeTileFlipXY;
  cairo_surface_t* s = (fx || fy) ? surface_of(flipped(px, fx, fy)) : surface_of(px);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
  cairo_surface_destroy(s);
  cairo_pattern_set_extend(p, wrap == WrapModeClamp ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, filter);
  Affine inv;
  if (pixels_to_device.invert(inv)) set_matrix(p, inv);
  return p;
}

std::vector<Stop> sorted(std::vector<Stop> s) {
  std::stable_sort(s.begin(), s.end(), [](const Stop& a, const Stop& b) { return a.pos < b.pos; });
  for (Stop& x : s) x.pos = std::clamp(x.pos, 0.0, 1.0);
  return s;
}

// Boundary points of a path gradient with their surround colours, in the
// space `m` maps to, Béziers flattened within `tol`.
struct ColouredPoint {
  Pt p;
  ARGB c;
};

std::vector<std::vector<ColouredPoint>> coloured_boundary(const BrushData& b, const Affine& m, double tol) {
  std::vector<std::vector<ColouredPoint>> figs;
  const auto& path = b.boundary;
  auto colour = [&](std::size_t i) { return b.surround[std::min(i, b.surround.size() - 1)]; };
  for (std::size_t i = 0; i < path.pts.size(); ++i) {
    const int t = path.types[i] & PathPointTypePathTypeMask;
    const Pt p = m.apply(Pt{path.pts[i].X, path.pts[i].Y});
    if (t == PathPointTypeStart || figs.empty()) {
      figs.emplace_back();
      figs.back().push_back({p, colour(i)});
    } else if (t == PathPointTypeBezier && i + 2 < path.pts.size()) {
      const ColouredPoint start = figs.back().back();
      const Pt p1 = p, p2 = m.apply(Pt{path.pts[i + 1].X, path.pts[i + 1].Y});
      const Pt p3 = m.apply(Pt{path.pts[i + 2].X, path.pts[i + 2].Y});
      const ARGB c3 = colour(i + 2);
      PathData seg;
      seg.start_at(PointF(REAL(start.p.x), REAL(start.p.y)));
      seg.bezier_to(PointF(REAL(p1.x), REAL(p1.y)), PointF(REAL(p2.x), REAL(p2.y)), PointF(REAL(p3.x), REAL(p3.y)));
      Figures f;
      flatten(seg, Affine{}, tol, f);
      const std::size_t n = f.empty() ? 0 : f[0].pts.size();
      for (std::size_t k = 1; k < n; ++k)
        figs.back().push_back({f[0].pts[k], lerp_argb(start.c, c3, double(k) / double(n - 1))});
      i += 2;
    } else {
      figs.back().push_back({p, colour(i)});
    }
  }
  return figs;
}

void corner(cairo_pattern_t* mesh, int k, ARGB c) {
  double r, g, b, a;
  rgba(c, r, g, b, a);
  cairo_mesh_pattern_set_corner_color_rgba(mesh, unsigned(k), r, g, b, a);
}

// The mesh of a path gradient in the space `m` maps brush space to: rings
// between the boundary and the focus copy at every blend position, each
// ring a quad per boundary edge whose corner colours cairo blends.
cairo_pattern_t* path_gradient_mesh(const BrushData& b, const Affine& m, double tol, double outset) {
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  const Pt c = m.apply(Pt{b.centre.X, b.centre.Y});
  const auto figs = coloured_boundary(b, m, tol);
  const std::vector<Stop> probe = sorted(b.stops(0, 0));
  for (const auto& fig : figs) {
    const std::size_t n = fig.size();
    if (n < 2) continue;
    std::vector<std::vector<Stop>> stops(n);
    std::vector<Pt> focus(n);
    for (std::size_t i = 0; i < n; ++i) {
      stops[i] = sorted(b.stops(fig[i].c, b.centre_color));
      // The focus copy: the boundary scaled about the centre (in brush space
      // the scale is per axis; here it is applied along the centre rays).
      focus[i] = Pt{c.x + (fig[i].p.x - c.x) * b.focus_x, c.y + (fig[i].p.y - c.y) * b.focus_y};
    }
    auto ring = [&](std::size_t i, double t) {
      return Pt{fig[i].p.x + (focus[i].x - fig[i].p.x) * t, fig[i].p.y + (focus[i].y - fig[i].p.y) * t};
    };
    // A band just outside the boundary in the boundary colours: edge pixels
    // partly covered by the fill then take the boundary colour, not nothing
    // (the fill itself is clipped to the boundary by the caller).
    auto out = [&](std::size_t i) {
      const double dx = fig[i].p.x - c.x, dy = fig[i].p.y - c.y, l = std::hypot(dx, dy);
      return l > 1e-9 ? Pt{fig[i].p.x + dx / l * outset, fig[i].p.y + dy / l * outset} : fig[i].p;
    };
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      if (outset > 0) {
        const Pt a = out(i), bb = out(j);
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, a.x, a.y);
        cairo_mesh_pattern_line_to(mesh, bb.x, bb.y);
        cairo_mesh_pattern_line_to(mesh, fig[j].p.x, fig[j].p.y);
        cairo_mesh_pattern_line_to(mesh, fig[i].p.x, fig[i].p.y);
        corner(mesh, 0, stops[i].front().color);
        corner(mesh, 1, stops[j].front().color);
        corner(mesh, 2, stops[j].front().color);
        corner(mesh, 3, stops[i].front().color);
        cairo_mesh_pattern_end_patch(mesh);
      }
      for (std::size_t s = 0; s + 1 < probe.size(); ++s) {
        const double t0 = probe[s].pos, t1 = probe[s + 1].pos;
        if (t1 <= t0) continue;
        const Pt a = ring(i, t0), bb = ring(j, t0), cc = ring(j, t1), d = ring(i, t1);
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, a.x, a.y);
        cairo_mesh_pattern_line_to(mesh, bb.x, bb.y);
        cairo_mesh_pattern_line_to(mesh, cc.x, cc.y);
        cairo_mesh_pattern_line_to(mesh, d.x, d.y);
        corner(mesh, 0, stops[i][s].color);
        corner(mesh, 1, stops[j][s].color);
        corner(mesh, 2, stops[j][s + 1].color);
        corner(mesh, 3, stops[i][s + 1].color);
        cairo_mesh_pattern_end_patch(mesh);
      }
      if (b.focus_x > 0 || b.focus_y > 0) {  // the inner copy in the final colour
        const ARGB fin = stops[i].back().color, fin_j = stops[j].back().color;
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, c.x, c.y);
        cairo_mesh_pattern_line_to(mesh, focus[i].x, focus[i].y);
        cairo_mesh_pattern_line_to(mesh, focus[j].x, focus[j].y);
        cairo_mesh_pattern_line_to(mesh, c.x, c.y);
        corner(mesh, 0, fin);
        corner(mesh, 1, fin);
        corner(mesh, 2, fin_j);
        corner(mesh, 3, fin);
        cairo_mesh_pattern_end_patch(mesh);
      }
    }
  }
  return mesh;
}

cairo_pattern_t* make_pattern(const GraphicsData& g, const TargetInfo& t, const BrushData& b) {
  switch (b.type) {
    case BrushTypeSolidColor: return solid(b.color);
    case BrushTypeHatchFill: {
      Pixels px;
      px.w = px.h = 8;
      const BYTE* bits = hatch_pattern(b.hatch);
      const std::uint32_t fore = premultiply(b.fore), back = premultiply(b.back);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) px.px.push_back((bits[y] >> (7 - x)) & 1 ? fore : back);
      // Anchored to device pixels at the rendering origin.
      return pixel_pattern(px, Affine::translate(g.st.rendering_origin.x, g.st.rendering_origin.y), WrapModeTile,
                           CAIRO_FILTER_NEAREST);
    }
    case BrushTypeTextureFill: {
      if (!b.texture || b.texture->w <= 0) return solid(0);
      const Affine to_device = Affine::from(b.transform).then(image_transform(g, t));
      return pixel_pattern(*b.texture, to_device, b.wrap, filter_of(g.st.interpolation));
    }
    case BrushTypeLinearGradient: {
      const Affine to_device = b.base.then(Affine::from(b.transform)).then(shape_transform(g, t));
      Affine inv;
      if (!to_device.invert(inv)) return solid(b.c1);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 1, 0);
      for (const Stop& s : sorted(b.stops(b.c1, b.c2))) {
        double r, gg, bb, a;
        rgba(s.color, r, gg, bb, a);
        cairo_pattern_add_color_stop_rgba(p, s.pos, r, gg, bb, a);
      }
      cairo_pattern_set_extend(p, b.wrap == WrapModeTile ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_REFLECT);
      set_matrix(p, inv);
      return p;
    }
    case BrushTypePathGradient: {
      const Affine to_device = Affine::from(b.transform).then(shape_transform(g, t));
      const double tol = 0.3;
      if (b.wrap == WrapModeClamp) return path_gradient_mesh(b, to_device, tol, 0);
      // Tiling: the gradient is drawn once into a tile over the boundary's
      // bounding box at device resolution, then repeated.
      Figures figs;
      flatten(b.boundary, Affine{}, 0.05, figs);
      const Box bb = bounds_of(figs);
      if (bb.empty() || bb.x1 - bb.x0 <= 0 || bb.y1 - bb.y0 <= 0) return solid(0);
      const double k = std::clamp(to_device.max_scale(), 0.01, 4.0);
      const int tw = std::clamp(int(std::ceil((bb.x1 - bb.x0) * k)), 1, 2048);
      const int th = std::clamp(int(std::ceil((bb.y1 - bb.y0) * k)), 1, 2048);
      const Affine brush_to_tile =
          Affine::translate(-bb.x0, -bb.y0).then(Affine::scale(tw / (bb.x1 - bb.x0), th / (bb.y1 - bb.y0)));
      cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
      cairo_t* cr = cairo_create(tile);
      cairo_pattern_t* mesh = path_gradient_mesh(b, brush_to_tile, tol, 0);
      cairo_set_source(cr, mesh);
      cairo_paint(cr);
      cairo_pattern_destroy(mesh);
      cairo_destroy(cr);
      cairo_surface_flush(tile);
      Pixels px;
      px.w = tw;
      px.h = th;
      px.px.resize(std::size_t(tw) * std::size_t(th));
      const unsigned char* data = cairo_image_surface_get_data(tile);
      const int stride = cairo_image_surface_get_stride(tile);
      for (int y = 0; y < th; ++y)
        std::memcpy(px.px.data() + std::size_t(y) * std::size_t(tw), data + std::size_t(y) * std::size_t(stride),
                    std::size_t(tw) * 4);
      cairo_surface_destroy(tile);
      Affine tile_to_brush;
      brush_to_tile.invert(tile_to_brush);
      return pixel_pattern(px, tile_to_brush.then(to_device), b.wrap, CAIRO_FILTER_BILINEAR);
    }
  }
  return solid(0);
}

// A path gradient limited to its boundary with antialiased edges: the mesh
// (with its outer band) painted through the boundary's coverage into a group.
cairo_pattern_t* clamped_path_gradient(cairo_t* cr, const GraphicsData& g, const TargetInfo& t, const BrushData& b) {
  const Affine to_device = Affine::from(b.transform).then(shape_transform(g, t));
  cairo_pattern_t* mesh = path_gradient_mesh(b, to_device, 0.3, 1.5);
  DevPath boundary;
  boundary.add(b.boundary, to_device);
  cairo_push_group(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_new_path(cr);
  emit_path(cr, boundary);
  cairo_set_fill_rule(cr, b.boundary.fill == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  cairo_set_source(cr, mesh);
  cairo_fill(cr);
  cairo_pattern_destroy(mesh);
  return cairo_pop_group(cr);
}

}  // namespace

// ---- 4. fills, clear, images -------------------------------------------------------------------

namespace {

// A kept outline's coverage: cairo fills it, antialiased and non-zero, in
// white over a cleared A8 picture of `area` (the path shifted by whole
// pixels), which leaves in each pixel the very level its fill of the
// target blends with; the picture is kept as its runs of touched pixels.
constexpr long kCoverageMaxPixels = long(1) << 22;

// The levels of the fill over `area` into `a8` (cleared, rows `stride`
// bytes apart).
bool cover_a8(const DevPath& path, const RECT& area, unsigned char* a8, int stride) {
  const int w = area.right - area.left, h = area.bottom - area.top;
  cairo_surface_t* cs = cairo_image_surface_create_for_data(a8, CAIRO_FORMAT_A8, w, h, stride);
  bool ok = cairo_surface_status(cs) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_t* cr = cairo_create(cs);
    cairo_set_source_rgb(cr, 1, 1, 1);
    emit_path_shifted(cr, path, area.left, area.top);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_fill(cr);
    ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(cs);
  }
  cairo_surface_destroy(cs);
  return ok;
}

bool coverage_fits(const RECT& area) {
  const int w = area.right - area.left, h = area.bottom - area.top;
  return w > 0 && h > 0 && long(w) * long(h) <= kCoverageMaxPixels;
}

// A fill's coverage kept whole, one level a pixel, for the bands that
// share it: each blends its rows, so each pixel is looked at once in all.
bool make_coverage(const DevPath& path, const RECT& area, CoverageA8& out) {
  if (!coverage_fits(area)) return false;
  const int w = area.right - area.left, h = area.bottom - area.top;
  out.box = area;
  out.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
  out.levels.assign(std::size_t(out.stride) * std::size_t(h), 0);
  return cover_a8(path, area, out.levels.data(), out.stride);
}

bool make_coverage(const DevPath& path, const RECT& area, KeptCoverage& out) {
  if (!coverage_fits(area)) return false;
  const int w = area.right - area.left, h = area.bottom - area.top;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
  thread_local std::vector<unsigned char> a8;
  a8.assign(std::size_t(stride) * std::size_t(h), 0);
  const bool ok = cover_a8(path, area, a8.data(), stride);
  out.runs.clear();
  out.levels.clear();
  if (ok) {
    // Stretches of eight or more full pixels are kept without their levels.
    auto partial = [&](int y, int x0, int x1, const unsigned char* row) {
      out.runs.push_back({area.top + y, area.left + x0, std::uint32_t(x1 - x0), std::uint32_t(out.levels.size())});
      out.levels.insert(out.levels.end(), row + x0, row + x1);
    };
    // The rows are looked through eight pixels at a time where they are
    // empty or full (most of a ring's box is empty, most of a disc full).
    auto word = [](const unsigned char* q) {
      std::uint64_t v;
      std::memcpy(&v, q, sizeof v);
      return v;
    };
    auto has_zero = [](std::uint64_t v) {
      return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
    };
    for (int y = 0; y < h; ++y) {
      const unsigned char* row = a8.data() + std::size_t(y) * std::size_t(stride);
      int x = 0;
      while (x < w) {
        while (x + 8 <= w && word(row + x) == 0) x += 8;
        while (x < w && row[x] == 0) ++x;
        int e = x;
        while (e + 8 <= w && !has_zero(word(row + e))) e += 8;
        while (e < w && row[e] != 0) ++e;
        int p = x;
        while (p < e) {
          int f = p, fe = p;
          while (f < e) {
            if (row[f] != 255) {
              ++f;
              continue;
            }
            fe = f;
            while (fe + 8 <= e && word(row + fe) == ~std::uint64_t(0)) fe += 8;
            while (fe < e && row[fe] == 255) ++fe;
            if (fe - f >= 8) break;
            f = fe;
          }
          if (f >= e) {
            partial(y, p, e, row);
            break;
          }
          if (f > p) partial(y, p, f, row);
          out.runs.push_back({area.top + y, area.left + f, std::uint32_t(fe - f), KeptCoverage::kFull});
          p = fe;
        }
        x = e;
      }
    }
  }
  if (a8.capacity() > (std::size_t(1) << 20)) std::vector<unsigned char>().swap(a8);
  out.box = area;
  return ok;
}

// cairo's blend of an opaque colour over a pixel at coverage `a` (its span
// fill when the colour is opaque): each byte rounded as src * a / 255 +
// dst * (255 - a) / 255, the two products rounded apart, two bytes a step.
inline std::uint32_t mul8x2_8(std::uint32_t x, std::uint32_t a) {
  const std::uint32_t t = (x & 0x00FF00FFu) * a + 0x007F007Fu;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}
inline std::uint32_t add8x2_8x2(std::uint32_t x, std::uint32_t y) {
  std::uint32_t t = x + y;
  t |= 0x01000100u - ((t >> 8) & 0x00FF00FFu);
  return t & 0x00FF00FFu;
}
inline std::uint32_t lerp8x4(std::uint32_t src, std::uint32_t a, std::uint32_t dst) {
  const std::uint32_t na = 255 - a;
  return add8x2_8x2(mul8x2_8(src, a), mul8x2_8(dst, na)) |
         (add8x2_8x2(mul8x2_8(src >> 8, a), mul8x2_8(dst >> 8, na)) << 8);
}

// An opaque colour (0xFFRRGGBB) blended through kept coverage into the
// target's pixels of rows [top, bottom).
void blend_coverage(const Canvas::Direct& d, const KeptCoverage& c, std::uint32_t colour,
                    int top = std::numeric_limits<int>::min(), int bottom = std::numeric_limits<int>::max()) {
  const std::uint32_t keep = d.rgb ? 0x00FFFFFFu : 0xFFFFFFFFu;
  const std::uint32_t full = colour & keep;
  const std::uint8_t* levels = c.levels.data();
  auto r0 = c.runs.begin();
  if (top > c.box.top)
    r0 = std::lower_bound(c.runs.begin(), c.runs.end(), top,
                          [](const KeptCoverage::Run& r, int y) { return r.y < y; });
  for (auto it = r0; it != c.runs.end() && it->y < bottom; ++it) {
    const KeptCoverage::Run& r = *it;
    std::uint32_t* px = d.px + std::ptrdiff_t(r.y) * d.stride + r.x;
    if (r.at == KeptCoverage::kFull) {
      std::fill_n(px, r.n, full);
      continue;
    }
    const std::uint8_t* lv = levels + r.at;
    for (std::uint32_t i = 0; i < r.n; ++i) px[i] = lv[i] == 255 ? full : lerp8x4(colour, lv[i], px[i]) & keep;
  }
}

// An opaque colour blended through a whole coverage into the target's
// pixels of rows [top, bottom), eight empty or full pixels at a time where
// it can.
void blend_coverage(const Canvas::Direct& d, const CoverageA8& c, std::uint32_t colour, int top, int bottom) {
  const std::uint32_t keep = d.rgb ? 0x00FFFFFFu : 0xFFFFFFFFu;
  const std::uint32_t full = colour & keep;
  const int w = c.box.right - c.box.left;
  for (int y = std::max<int>(top, c.box.top); y < std::min<int>(bottom, c.box.bottom); ++y) {
    const std::uint8_t* lv = c.levels.data() + std::size_t(y - c.box.top) * std::size_t(c.stride);
    std::uint32_t* px = d.px + std::ptrdiff_t(y) * d.stride + c.box.left;
    int x = 0;
    while (x < w) {
      if (x + 8 <= w) {
        std::uint64_t v;
        std::memcpy(&v, lv + x, sizeof v);
        if (v == 0) {
          x += 8;
          continue;
        }
        if (v == ~std::uint64_t(0)) {
          std::fill_n(px + x, 8, full);
          x += 8;
          continue;
        }
      }
      const std::uint32_t a = lv[x];
      if (a == 255)
        px[x] = full;
      else if (a != 0)
        px[x] = lerp8x4(colour, a, px[x]) & keep;
      ++x;
    }
  }
}

// A kept outline's fill in an opaque solid colour through its kept
// coverage, made first when it is not there yet; false when the target
// or the budget does not allow it (cairo then fills the outline).
bool fill_through_coverage(GraphicsData& g, const DevPath& path, const Box& box, ARGB colour, KeptCoverage& cov) {
  if (cov.state == KeptCoverage::State::refused) return false;
  Canvas cv(g);
  const RECT area = grown_area(box);
  if (!cv.direct_ok(area)) return false;
  if (cov.state == KeptCoverage::State::none) {
    if (!make_coverage(path, area, cov) || !kept_coverage_fits(cov.bytes())) {
      cov = KeptCoverage{};
      cov.state = KeptCoverage::State::refused;
      return false;
    }
    cov.state = KeptCoverage::State::made;
    kept_coverage_added(cov.bytes());
  }
  // Rows the caller keeps: the coverage is blended there and over the
  // margin only, as a fill held to them is drawn.
  RECT rows = area;
  if (g.kept_top < g.kept_bottom) {
    rows.top = std::max<LONG>(area.top, g.kept_top - kKeptRowsMargin);
    rows.bottom = std::min<LONG>(area.bottom, g.kept_bottom + kKeptRowsMargin);
    if (rows.top >= rows.bottom) return true;
  }
  Canvas::Direct d;
  if (!cv.open_direct(rows, d)) return false;
  blend_coverage(d, cov, colour, rows.top, rows.bottom);
  cv.end();
  return true;
}

}  // namespace

bool own_see_through_blend = true;
bool own_opaque_blend = true;
bool own_levels_scan = true;
bool own_dashes_scan = true;
bool levels_by_chunks = true;

namespace {

// ---- see-through solid fills ----
//
// cairo hands pixman each row of a see-through fill as a call of its own,
// whose set-up outweighs the few pixels of a thin stroke's row. Such a fill
// goes instead through its coverage: cairo fills the path in white over a
// cleared A8 picture the thread keeps (with its context, so that nothing is
// made per fill), the path shifted by whole pixels as for kept coverage,
// and the colour is blended through the levels into the pixels several at
// a time, as pixman composites a solid colour through an A8 mask over the
// target: the colour taken at the level, c * m, then added to what it
// leaves of the pixel, d * (255 - alpha), each product rounded as pixman
// rounds (+ 128, then (t + (t >> 8)) >> 8) and the sum held to 255. The
// levels read are cleared behind, so the picture stays clear between fills.

// The colour cairo hands pixman for a see-through solid colour: each
// channel times alpha as 16 bits, rounded, then its high byte.
std::uint32_t premultiplied_for_pixman(ARGB c) {
  double r, gg, b, a;
  rgba(c, r, gg, b, a);
  auto high = [](double v) { return std::uint32_t(std::uint16_t(v * 65535.0 + 0.5)) >> 8; };
  return high(a) << 24 | high(r * a) << 16 | high(gg * a) << 8 | high(b * a);
}

inline std::uint32_t mul_un8(std::uint32_t x, std::uint32_t a) {
  const std::uint32_t t = x * a + 0x80;
  return (t + (t >> 8)) >> 8;
}

// One pixel `d` under the premultiplied colour `s` at level `m` (not 0).
inline std::uint32_t over_at_level(std::uint32_t s, std::uint32_t m, std::uint32_t d) {
  std::uint32_t sm[4], out = 0;
  for (int k = 0; k < 4; ++k) sm[k] = mul_un8((s >> (8 * k)) & 0xFF, m);
  const std::uint32_t na = 255 - sm[3];
  for (int k = 0; k < 4; ++k)
    out |= std::min<std::uint32_t>(255, sm[k] + mul_un8((d >> (8 * k)) & 0xFF, na)) << (8 * k);
  return out;
}

// The thread's A8 picture and its context, grown as fills need.
struct SeeThroughScratch {
  cairo_surface_t* cs = nullptr;
  cairo_t* cr = nullptr;
  unsigned char* data = nullptr;
  int w = 0, h = 0, stride = 0;
  ~SeeThroughScratch() { drop(); }
  void drop() {
    if (cr) cairo_destroy(cr);
    if (cs) cairo_surface_destroy(cs);
    cr = nullptr, cs = nullptr, data = nullptr, w = h = stride = 0;
  }
  // A context over a cleared picture of at least w × h pixels.
  bool hold(int need_w, int need_h) {
    if (cr && need_w <= w && need_h <= h) return true;
    const int nw = std::max(need_w, w), nh = std::max(need_h, h);
    if (long(nw) * long(nh) > kCoverageMaxPixels) return false;
    drop();
    cs = cairo_image_surface_create(CAIRO_FORMAT_A8, nw, nh);  // cleared
    if (cairo_surface_status(cs) != CAIRO_STATUS_SUCCESS) {
      drop();
      return false;
    }
    cr = cairo_create(cs);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_surface_flush(cs);
    data = cairo_image_surface_get_data(cs);
    stride = cairo_image_surface_get_stride(cs);
    w = nw, h = nh;
    return true;
  }
};

// The premultiplied colour `s` blended through the levels of `h` rows of
// `w` (each level cleared once read, rows `lv_stride` bytes apart) into
// the pixels of `h` rows (`px_stride` words apart); `keep` clears the
// padding byte of RGB24 pixels. A level of 0 leaves its pixel as it was
// (d * 255 rounded is d), so pixels go four or eight at a time, a row's
// last ones as a step ending at its end (over pixels done already, whose
// levels are cleared); empty stretches of levels are skipped sixteen or
// thirty-two at a time. Built twice, as clear_padding is: eight pixels a
// step with 256-bit integer registers, four with the 128-bit ones every
// x86-64 has (the same bytes). Narrow rows go a pixel at a time.
void blend_see_through_scalar(std::uint32_t* px, std::uint8_t* lv, int from, int n, std::uint32_t s,
                              std::uint32_t keep) {
  for (int x = from; x < n; ++x) {
    const std::uint32_t m = lv[x];
    if (m == 0) continue;
    lv[x] = 0;
    px[x] = over_at_level(s, m, px[x]) & keep;
  }
}
#if defined(__SSE2__)
// The walk both blends make over `h` rows of `w` levels: empty stretches
// of levels skipped, each level cleared once read, a step of pixels
// blended by the step given (eight with the 256-bit registers, four with
// the 128-bit ones), a row's last pixels as a step ending at its end over pixels done
// already (their levels cleared, so left as they are), and a row narrower
// than one step handed to `rest` (row pixels, row levels, first column).
//
// A scan that marks the stretches of 32 levels it wrote, a row's bits in
// `chunks` (one word a row, bit k for columns 32k to 32k + 31; null when
// the scan marks none), has only those walked: a thin line's levels lie
// along its path, a few stretches of a row whose box is as wide as its
// shape, and walking the rest for nothing cost as much as the blend of a
// fill. The pixels blended and their bytes are the same.
// A stretch of 32 levels from x (within the row): skipped when empty, else
// cleared and its steps of eight with levels blended.
template <class Step>
[[gnu::target("avx2"), gnu::always_inline]] inline void stretch_by_eight(const Step& b, std::uint32_t* px,
                                                                         std::uint8_t* lv, int x) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lv + x));
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, zero)) == -1) return;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(lv + x), zero);
  alignas(32) std::uint64_t m[4];
  _mm256_store_si256(reinterpret_cast<__m256i*>(m), v);
  for (int k = 0; k < 4; ++k)
    if (m[k] != 0) b.eight(px + x + 8 * k, m[k]);
}

// A row's pixels from x to its end w by steps of eight, the last a step
// ending at the row's end over pixels done already, a row narrower than a
// step handed to `rest`.
template <class Step, class Rest>
[[gnu::target("avx2"), gnu::always_inline]] inline void end_row_by_eight(const Step& b, std::uint32_t* px,
                                                                         std::uint8_t* lv, int x, int w,
                                                                         Rest& rest) {
  for (; x + 8 <= w; x += 8) {
    std::uint64_t m8;
    std::memcpy(&m8, lv + x, 8);
    if (m8 == 0) continue;
    std::memset(lv + x, 0, 8);
    b.eight(px + x, m8);
  }
  if (x < w && w >= 8) {
    std::uint64_t m8;
    std::memcpy(&m8, lv + w - 8, 8);
    if (m8 != 0) {
      std::memset(lv + w - 8, 0, 8);
      b.eight(px + w - 8, m8);
    }
  } else {
    rest(px, lv, x);
  }
}

// The marked stretches of the row two on are asked of memory, as the
// whole walk asks its pixels (four or eight rows on measured no quicker).
constexpr int kChunksAhead = 2;
template <class Step, class Rest>
[[gnu::target("avx2"), gnu::always_inline]] inline void walk_levels_by_eight(const Step& b, std::uint32_t* px,
                                                                             std::ptrdiff_t px_stride,
                                                                             std::uint8_t* lv,
                                                                             std::ptrdiff_t lv_stride, int w, int h,
                                                                             Rest rest,
                                                                             const std::uint64_t* chunks) {
  const __m256i zero = _mm256_setzero_si256();
  if (chunks) {
    for (int y = 0; y < h; ++y, px += px_stride, lv += lv_stride) {
      if (y + kChunksAhead < h)
        for (std::uint64_t ahead = chunks[y + kChunksAhead]; ahead != 0; ahead &= ahead - 1) {
          const std::uint32_t* at = px + kChunksAhead * px_stride + 32 * __builtin_ctzll(ahead);
          _mm_prefetch(reinterpret_cast<const char*>(at), _MM_HINT_T0);
          _mm_prefetch(reinterpret_cast<const char*>(at + 16), _MM_HINT_T0);
        }
      for (std::uint64_t bits = chunks[y]; bits != 0; bits &= bits - 1) {
        const int x = 32 * __builtin_ctzll(bits);
        // The row's last stretch as the whole walk ends a row.
        if (x + 32 <= w)
          stretch_by_eight(b, px, lv, x);
        else
          end_row_by_eight(b, px, lv, x, w, rest);
      }
    }
    return;
  }
  for (int y = 0; y < h; ++y, px += px_stride, lv += lv_stride) {
    // The pixels two rows on that have levels are asked of memory now: a
    // shape's rows lie a target's width apart, each too short for the
    // processor to see the stream, and a pixel fetched from far waits.
    if (y + 2 < h) {
      const std::uint8_t* ahead = lv + 2 * lv_stride;
      const std::uint32_t* ahead_px = px + 2 * px_stride;
      for (int a = 0; a + 16 <= w; a += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ahead + a));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm256_castsi256_si128(zero))) != 0xFFFF)
          _mm_prefetch(reinterpret_cast<const char*>(ahead_px + a), _MM_HINT_T0);
      }
    }
    int x = 0;
    for (; x + 32 <= w; x += 32) stretch_by_eight(b, px, lv, x);
    end_row_by_eight(b, px, lv, x, w, rest);
  }
}

// Four pixels from x blended when they have levels, which are cleared.
template <class Four>
inline void step_by_four(Four& four, std::uint32_t* px, std::uint8_t* lv, int x) {
  std::uint32_t m4;
  std::memcpy(&m4, lv + x, 4);
  if (m4 == 0) return;
  std::memset(lv + x, 0, 4);
  four(px + x, m4);
}

// A row's pixels from x to its end w by steps of four, the last a step
// ending at the row's end over pixels done already, a row narrower than a
// step handed to `rest`.
template <class Four, class Rest>
inline void end_row_by_four(Four& four, std::uint32_t* px, std::uint8_t* lv, int x, int w, Rest& rest) {
  for (; x + 4 <= w; x += 4) step_by_four(four, px, lv, x);
  if (x < w && w >= 4)
    step_by_four(four, px, lv, w - 4);
  else
    rest(px, lv, x);
}

template <class Four, class Rest>
inline void walk_levels_by_four(Four four, std::uint32_t* px, std::ptrdiff_t px_stride, std::uint8_t* lv,
                                std::ptrdiff_t lv_stride, int w, int h, Rest rest, const std::uint64_t* chunks) {
  const __m128i zero = _mm_setzero_si128();
  if (chunks) {
    for (int y = 0; y < h; ++y, px += px_stride, lv += lv_stride)
      for (std::uint64_t bits = chunks[y]; bits != 0; bits &= bits - 1) {
        const int x = 32 * __builtin_ctzll(bits);
        // The row's last stretch as the whole walk ends a row.
        if (x + 32 <= w)
          for (int k = 0; k < 32; k += 4) step_by_four(four, px, lv, x + k);
        else
          end_row_by_four(four, px, lv, x, w, rest);
      }
    return;
  }
  for (int y = 0; y < h; ++y, px += px_stride, lv += lv_stride) {
    int x = 0;
    for (; x + 16 <= w; x += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lv + x));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)) == 0xFFFF) continue;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(lv + x), zero);
      alignas(16) std::uint32_t m[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(m), v);
      for (int k = 0; k < 4; ++k)
        if (m[k] != 0) four(px + x + 4 * k, m[k]);
    }
    end_row_by_four(four, px, lv, x, w, rest);
  }
}

// (The 256-bit steps are functions of their own: a lambda would not take
// its function's target.)
struct Avx2Blend {
  __m256i zero, c80, c101, cff, keep8, bytes, s16, full_na;
  [[gnu::target("avx2"), gnu::always_inline]] inline __m256i mul(__m256i a, __m256i b) const {
    return _mm256_mulhi_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(a, b), c80), c101);
  }
  [[gnu::target("avx2"), gnu::always_inline]] static inline __m256i alpha(__m256i v) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  }
  // Eight pixels at levels m8 (one byte each, not all 0). The unpacks work
  // within each 128-bit half: pixels 0, 1 and 4, 5 in the low words, 2, 3
  // and 6, 7 in the high ones, packed back in order.
  [[gnu::target("avx2"), gnu::always_inline]] inline void eight(std::uint32_t* p, std::uint64_t m8) const {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
    __m256i rlo, rhi;
    if (m8 == ~std::uint64_t(0)) {
      rlo = _mm256_adds_epu16(s16, mul(dlo, full_na));
      rhi = _mm256_adds_epu16(s16, mul(dhi, full_na));
    } else {
      const __m256i m =
          _mm256_mullo_epi32(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(m8))), bytes);
      const __m256i slo = mul(s16, _mm256_unpacklo_epi8(m, zero)), shi = mul(s16, _mm256_unpackhi_epi8(m, zero));
      rlo = _mm256_adds_epu16(slo, mul(dlo, _mm256_xor_si256(alpha(slo), cff)));
      rhi = _mm256_adds_epu16(shi, mul(dhi, _mm256_xor_si256(alpha(shi), cff)));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_and_si256(_mm256_packus_epi16(rlo, rhi), keep8));
  }
};

[[gnu::target("avx2")]] void blend_see_through(std::uint32_t* px, std::ptrdiff_t px_stride, std::uint8_t* lv,
                                               std::ptrdiff_t lv_stride, int w, int h, std::uint32_t s,
                                               std::uint32_t keep, const std::uint64_t* chunks) {
  Avx2Blend b;
  b.zero = _mm256_setzero_si256();
  b.c80 = _mm256_set1_epi16(0x80), b.c101 = _mm256_set1_epi16(0x101), b.cff = _mm256_set1_epi16(0xFF);
  b.keep8 = _mm256_set1_epi32(int(keep)), b.bytes = _mm256_set1_epi32(0x01010101);
  b.s16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(s)), b.zero);
  b.full_na = _mm256_xor_si256(Avx2Blend::alpha(b.s16), b.cff);
  walk_levels_by_eight(
      b, px, px_stride, lv, lv_stride, w, h,
      [&](std::uint32_t* p, std::uint8_t* l, int x) { blend_see_through_scalar(p, l, x, w, s, keep); }, chunks);
}
[[gnu::target("default")]] void blend_see_through(std::uint32_t* px, std::ptrdiff_t px_stride, std::uint8_t* lv,
                                                  std::ptrdiff_t lv_stride, int w, int h, std::uint32_t s,
                                                  std::uint32_t keep, const std::uint64_t* chunks) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i c80 = _mm_set1_epi16(0x80), c101 = _mm_set1_epi16(0x101), cff = _mm_set1_epi16(0xFF);
  const __m128i keep4 = _mm_set1_epi32(int(keep));
  const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(s)), zero);
  auto mul = [&](__m128i a, __m128i b) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(a, b), c80), c101);
  };
  auto alpha = [](__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  };
  const __m128i full_na = _mm_xor_si128(alpha(s16), cff);
  // Four pixels at levels m4 (one byte each, not all 0).
  auto four = [&](std::uint32_t* p, std::uint32_t m4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    __m128i rlo, rhi;
    if (m4 == 0xFFFFFFFFu) {
      rlo = _mm_adds_epu16(s16, mul(dlo, full_na));
      rhi = _mm_adds_epu16(s16, mul(dhi, full_na));
    } else {
      __m128i m = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(m4)), zero);
      m = _mm_unpacklo_epi16(m, m);
      const __m128i slo = mul(s16, _mm_unpacklo_epi32(m, m)), shi = mul(s16, _mm_unpackhi_epi32(m, m));
      rlo = _mm_adds_epu16(slo, mul(dlo, _mm_xor_si128(alpha(slo), cff)));
      rhi = _mm_adds_epu16(shi, mul(dhi, _mm_xor_si128(alpha(shi), cff)));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_and_si128(_mm_packus_epi16(rlo, rhi), keep4));
  };
  walk_levels_by_four(
      four, px, px_stride, lv, lv_stride, w, h,
      [&](std::uint32_t* p, std::uint8_t* l, int x) { blend_see_through_scalar(p, l, x, w, s, keep); }, chunks);
}
#else
void blend_see_through(std::uint32_t* px, std::ptrdiff_t px_stride, std::uint8_t* lv, std::ptrdiff_t lv_stride,
                       int w, int h, std::uint32_t s, std::uint32_t keep, const std::uint64_t*) {
  for (int y = 0; y < h; ++y, px += px_stride, lv += lv_stride) blend_see_through_scalar(px, lv, 0, w, s, keep);
}
#endif

// An opaque colour (0xFFRRGGBB) blended through the levels of `h` rows of
// `w` (each level cleared once read, rows `lv_stride` bytes apart) into
// the pixels of `h` rows (`px_stride` words apart) as cairo's span fill of
// an opaque colour blends it (lerp8x4: each byte src * a / 255 + dst *
// (255 - a) / 255, each product rounded as x * a + 0x7F, then (t + (t >>
// 8)) >> 8, the sum held to 255); `keep` clears the padding byte of RGB24
// pixels. Built as the see-through blend is: eight pixels a step with
// 256-bit integer registers, four with the 128-bit ones (the same bytes),
// empty stretches of levels skipped, a row's last pixels as a step ending
// at its end over pixels done already (their levels cleared, so left as
// they are), narrow rows a pixel at a time.
void blend_opaque_scalar(std::uint32_t* px, std::uint8_t* lv, int from, int n, std::uint32_t colour,
                         std::uint32_t keep) {
  for (int x = from; x < n; ++x) {
    const std::uint32_t a = lv[x];
    if (a == 0) continue;
    lv[x] = 0;
    px[x] = a == 255 ? colour & keep : lerp8x4(colour, a, px[x]) & keep;
  }
}
#if defined(__SSE2__)
struct Avx2Lerp {
  __m256i zero, c7f, c101, cff, keep8, bytes, s16, full;
  [[gnu::target("avx2"), gnu::always_inline]] inline __m256i mul(__m256i a, __m256i b) const {
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(a, b), c7f), c101);
  }
  // Eight pixels at levels m8 (one byte each, not all 0), unpacked as in
  // Avx2Blend::eight.
  [[gnu::target("avx2"), gnu::always_inline]] inline void eight(std::uint32_t* p, std::uint64_t m8) const {
    if (m8 == ~std::uint64_t(0)) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), full);
      return;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i m =
        _mm256_mullo_epi32(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(m8))), bytes);
    const __m256i mlo = _mm256_unpacklo_epi8(m, zero), mhi = _mm256_unpackhi_epi8(m, zero);
    const __m256i rlo = _mm256_adds_epu16(mul(s16, mlo), mul(_mm256_unpacklo_epi8(d, zero), _mm256_xor_si256(mlo, cff)));
    const __m256i rhi = _mm256_adds_epu16(mul(s16, mhi), mul(_mm256_unpackhi_epi8(d, zero), _mm256_xor_si256(mhi, cff)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_and_si256(_mm256_packus_epi16(rlo, rhi), keep8));
  }
};

[[gnu::target("avx2")]] void blend_opaque_levels(std::uint32_t* px, std::ptrdiff_t px_stride, std::uint8_t* lv,
                                                 std::ptrdiff_t lv_stride, int w, int h, std::uint32_t colour,
                                                 std::uint32_t keep, const std::uint64_t* chunks) {
  Avx2Lerp b;
  b.zero = _mm256_setzero_si256();
  b.c7f = _mm256_set1_epi16(0x7F), b.c101 = _mm256_set1_epi16(0x101), b.cff = _mm256_set1_epi16(0xFF);
  b.keep8 = _mm256_set1_epi32(int(keep)), b.bytes = _mm256_set1_epi32(0x01010101);
  b.s16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(colour)), b.zero);
  b.full = _mm256_set1_epi32(int(colour & keep));
  walk_levels_by_eight(
      b, px, px_stride, lv, lv_stride, w, h,
      [&](std::uint32_t* p, std::uint8_t* l, int x) { blend_opaque_scalar(p, l, x, w, colour, keep); }, chunks);
}
[[gnu::target("default")]] void blend_opaque_levels(std::uint32_t* px, std::ptrdiff_t px_stride, std::uint8_t* lv,
                                                    std::ptrdiff_t lv_stride, int w, int h, std::uint32_t colour,
                                                    std::uint32_t keep, const std::uint64_t* chunks) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i c7f = _mm_set1_epi16(0x7F), c101 = _mm_set1_epi16(0x101), cff = _mm_set1_epi16(0xFF);
  const __m128i keep4 = _mm_set1_epi32(int(keep)), full = _mm_set1_epi32(int(colour & keep));
  const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
  auto mul = [&](__m128i a, __m128i b) { return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(a, b), c7f), c101); };
  // Four pixels at levels m4 (one byte each, not all 0).
  auto four = [&](std::uint32_t* p, std::uint32_t m4) {
    if (m4 == 0xFFFFFFFFu) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p), full);
      return;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i m = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(m4)), zero);
    m = _mm_unpacklo_epi16(m, m);
    const __m128i mlo = _mm_unpacklo_epi32(m, m), mhi = _mm_unpackhi_epi32(m, m);
    const __m128i rlo = _mm_adds_epu16(mul(s16, mlo), mul(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(mlo, cff)));
    const __m128i rhi = _mm_adds_epu16(mul(s16, mhi), mul(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(mhi, cff)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_and_si128(_mm_packus_epi16(rlo, rhi), keep4));
  };
  walk_levels_by_four(
      four, px, px_stride, lv, lv_stride, w, h,
      [&](std::uint32_t* p, std::uint8_t* l, int x) { blend_opaque_scalar(p, l, x, w, colour, keep); }, chunks);
}
#else
void blend_opaque_levels(std::uint32_t* px, std::ptrdiff_t px_stride, std::uint8_t* lv, std::ptrdiff_t lv_stride,
                         int w, int h, std::uint32_t colour, std::uint32_t keep, const std::uint64_t*) {
  for (int y = 0; y < h; ++y, px += px_stride, lv += lv_stride) blend_opaque_scalar(px, lv, 0, w, colour, keep);
}
#endif

// The thread's A8 picture, one for every blend.
SeeThroughScratch& thread_scratch() {
  thread_local SeeThroughScratch a8;
  return a8;
}

// A solid fill of `path` (box `box`) through the thread's A8 picture,
// blended by `blend(px, px_stride, levels, levels_stride, w, h, keep)`;
// false when the target or the rows kept do not allow it (cairo then
// fills it).
template <class Draw, class Blend>
bool levels_then_blend(GraphicsData& g, const Box& box, Draw draw, Blend blend, bool cut_to_rows = false) {
  RECT area = grown_area(box), blended = area;
  Canvas cv(g);
  // Asked of the whole area, so that every band answers alike.
  if (!cv.direct_ok(area)) return false;
  const bool cut = g.kept_top < g.kept_bottom &&
                   (area.top < g.kept_top - kKeptRowsMargin || area.bottom > g.kept_bottom + kKeptRowsMargin);
  if (cut) {
    // A fill held to the caller's rows is cairo's (it leaves the rest of
    // the path out). A stroke is drawn whole by cairo, as in a paint in one
    // band, and blended over the rows only: held to the rows and a margin,
    // cairo's scan converter gave other levels a few rows into them (its
    // rows stepped whole or by sub-rows as edges start at the clip).
    if (!cut_to_rows) return false;
    blended.top = std::max<LONG>(area.top, g.kept_top);
    blended.bottom = std::min<LONG>(area.bottom, g.kept_bottom);
    if (blended.top >= blended.bottom || area.left >= area.right) return true;  // none of its pixels is the caller's
  }
  const int w = area.right - area.left, h = area.bottom - area.top;
  SeeThroughScratch& a8 = thread_scratch();
  if (!a8.hold(w, h)) return false;
  Canvas::Direct d;
  if (!cv.open_direct(blended, d)) return false;
  cairo_t* cr = a8.cr;
  cairo_new_path(cr);
  draw(cr, area.left, area.top);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    // The picture may hold levels: made again at the next fill.
    a8.drop();
    cv.end();
    return false;
  }
  cairo_surface_flush(a8.cs);
  const std::uint32_t keep = d.rgb ? 0x00FFFFFFu : 0xFFFFFFFFu;
  const std::ptrdiff_t skip = blended.top - area.top;
  blend(d.px + std::ptrdiff_t(blended.top) * d.stride + area.left, d.stride, a8.data + skip * a8.stride,
        std::ptrdiff_t(a8.stride), w, int(blended.bottom - blended.top), keep);
  // The margin's levels, not blended, cleared.
  for (int y = 0; y < h; ++y)
    if (y < skip || y >= blended.bottom - area.top) std::memset(a8.data + std::ptrdiff_t(y) * a8.stride, 0, std::size_t(w));
  cairo_surface_mark_dirty_rectangle(a8.cs, 0, 0, w, h);
  // A picture grown for a large fill is not kept for the thread's life.
  if (long(a8.w) * long(a8.h) > (long(1) << 20)) a8.drop();
  cv.end();
  return true;
}

// A solid fill or line whose levels the renderer scans itself
// (`scan(target)`, levels_scan.cpp), blended as levels_then_blend blends
// cairo's. A row's levels do not depend on the rows scanned with it, so a
// band (rows kept) scans and blends its own rows only and gets the bytes a
// paint in one band gets there.
//
// A shape partly outside what the target shows has its levels scanned
// and blended there only: the scans work out any window of rows and
// columns as the whole would (edges left of it count at its first
// column), and a shape crossing the window's side, or the view's when it
// is zoomed in, is no longer sent the slow way round.
template <class Scan, class Blend>
bool own_levels_then_blend(GraphicsData& g, const Box& box, Scan scan, Blend blend, bool marked = false) {
  RECT area = grown_area(box);
  Canvas cv(g);
  if (!cv.direct_clip(area)) return false;
  if (empty(area)) return true;  // none of it shows
  RECT blended = area;
  if (g.kept_top < g.kept_bottom) {
    blended.top = std::max<LONG>(area.top, g.kept_top);
    blended.bottom = std::min<LONG>(area.bottom, g.kept_bottom);
    if (blended.top >= blended.bottom) return true;  // none of its pixels is the caller's
  }
  const int w = area.right - area.left, h = blended.bottom - blended.top;
  SeeThroughScratch& a8 = thread_scratch();
  if (!a8.hold(w, h)) return false;
  Canvas::Direct d;
  if (!cv.open_direct(blended, d)) return false;
  cairo_surface_flush(a8.cs);
  LevelsTarget t;
  t.data = a8.data, t.stride = a8.stride, t.ox = area.left, t.oy = blended.top, t.w = w, t.rows = h;
  // The stretches a scan that marks them writes (a thin line's): the blend
  // walks only those.
  thread_local std::vector<std::uint64_t> chunks;
  if (marked && levels_by_chunks && w <= 64 * 32) {
    chunks.assign(std::size_t(h), 0);
    t.chunks = chunks.data();
  }
  scan(t);
  const std::uint32_t keep = d.rgb ? 0x00FFFFFFu : 0xFFFFFFFFu;
  // The blend clears every level it reads: the picture is clear again.
  blend(d.px + std::ptrdiff_t(blended.top) * d.stride + area.left, d.stride, a8.data, std::ptrdiff_t(a8.stride), w, h,
        keep, t.chunks);
  if (chunks.capacity() > (std::size_t(1) << 16)) std::vector<std::uint64_t>().swap(chunks);
  cairo_surface_mark_dirty_rectangle(a8.cs, 0, 0, w, h);
  // A picture grown for a large fill is not kept for the thread's life.
  if (long(a8.w) * long(a8.h) > (long(1) << 20)) a8.drop();
  cv.end();
  return true;
}

template <class Blend>
bool fill_through_levels(GraphicsData& g, const DevPath& path, const Box& box, bool winding, Blend blend) {
  return levels_then_blend(
      g, box,
      [&path, winding](cairo_t* cr, double dx, double dy) {
        emit_path_shifted(cr, path, dx, dy);
        cairo_set_fill_rule(cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
      },
      blend);
}

// A see-through solid fill through the thread's A8 picture.
bool fill_see_through(GraphicsData& g, const DevPath& path, const Box& box, ARGB colour, bool winding) {
  const std::uint32_t s = premultiplied_for_pixman(colour);
  if (own_levels_scan)
    return own_levels_then_blend(
        g, box, [&path, winding](const LevelsTarget& t) { scan_fill_levels(path, winding, t); },
        [s](std::uint32_t* px, std::ptrdiff_t ps, std::uint8_t* lv, std::ptrdiff_t ls, int w, int h,
            std::uint32_t keep, const std::uint64_t* chunks) { blend_see_through(px, ps, lv, ls, w, h, s, keep, chunks); });
  return fill_through_levels(g, path, box, winding,
                             [s](std::uint32_t* px, std::ptrdiff_t ps, std::uint8_t* lv, std::ptrdiff_t ls, int w,
                                 int h, std::uint32_t keep) { blend_see_through(px, ps, lv, ls, w, h, s, keep, nullptr); });
}

// An opaque solid fill through the thread's A8 picture: cairo writes the
// same levels there as the coverage its span fill of the target blends
// with, without its call a row and a stretch, and the padding bytes of the
// box are not gone over again after it.
bool fill_opaque_through_levels(GraphicsData& g, const DevPath& path, const Box& box, ARGB colour, bool winding) {
  return fill_through_levels(g, path, box, winding,
                             [colour](std::uint32_t* px, std::ptrdiff_t ps, std::uint8_t* lv, std::ptrdiff_t ls,
                                      int w, int h, std::uint32_t keep) {
                               blend_opaque_levels(px, ps, lv, ls, w, h, colour, keep, nullptr);
                             });
}

cairo_line_cap_t cairo_cap(LineCap c) {
  return c == LineCapRound ? CAIRO_LINE_CAP_ROUND : c == LineCapSquare ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT;
}

// Whether every figure of the device path has a point apart from its
// first in cairo's fixed point: a figure of one point, or of points that
// cairo takes for one (a shape far below a pixel), is no segment to
// cairo's stroker, which draws nothing there for flat or square caps and
// for a closed figure, where the outline paints the pen's dot.
bool every_figure_has_length(const DevPath& path) {
  bool moved = true;
  std::int32_t fx = 0, fy = 0;
  std::size_t k = 0;
  for (const char op : path.ops) {
    const std::size_t n = op == 'M' || op == 'L' ? 1 : op == 'C' ? 3 : 0;
    for (std::size_t i = 0; i < n; ++i, ++k) {
      const std::int32_t x = cairo_fixed(path.pts[k].x), y = cairo_fixed(path.pts[k].y);
      if (op == 'M') {
        if (!moved) return false;
        moved = false;
        fx = x, fy = y;
      } else if (x != fx || y != fy) {
        moved = true;
      }
    }
  }
  return moved;
}

}  // namespace

bool thin_strokes_off_outline = true;

namespace {

// `go(blend)` with the blend of a solid colour through levels: cairo's
// span fill's for an opaque one, the see-through sum for another.
template <class Go>
bool with_solid_blend(ARGB colour, Go go) {
  if ((colour >> 24) == 0xFF)
    return go([colour](std::uint32_t* px, std::ptrdiff_t ps, std::uint8_t* lv, std::ptrdiff_t ls, int w, int h,
                       std::uint32_t keep, const std::uint64_t* chunks = nullptr) {
      blend_opaque_levels(px, ps, lv, ls, w, h, colour, keep, chunks);
    });
  const std::uint32_t sp = premultiplied_for_pixman(colour);
  return go([sp](std::uint32_t* px, std::ptrdiff_t ps, std::uint8_t* lv, std::ptrdiff_t ls, int w, int h,
                 std::uint32_t keep, const std::uint64_t* chunks = nullptr) {
    blend_see_through(px, ps, lv, ls, w, h, sp, keep, chunks);
  });
}

}  // namespace

// A pen of three device pixels or less, plain and round or bevelled, is
// drawn off its outline: most of what a thin stroke costs is the scan of
// its outline, a ring as tall as its shape at fifteen sub-rows a pixel row.
// A round-joined one takes each pixel's level from its distance to the
// line (levels_scan.cpp), a bevelled one goes to cairo's own stroker
// sampled four by four a pixel. Its edge pixels move by a few levels,
// which a look at the page does not show (a blur of two pixels leaves no
// pixel ten levels in a hundred apart); wider pens, whose edges the eye
// follows, keep the outline and its fifteen sub-rows.

bool stroke_thin(GraphicsData& g, const PathData& path, const PenData& pen, const Affine& to_device,
                 const BrushData& brush, bool antialias) {
  if (!thin_strokes_off_outline || !antialias || brush.type != BrushTypeSolidColor || (brush.color >> 24) == 0 ||
      g.st.compositing == CompositingModeSourceCopy || pen.alignment != PenAlignmentCenter ||
      !pen.transform.IsIdentity() ||
      (pen.join != LineJoinRound && pen.join != LineJoinBevel) || pen.start_cap != pen.end_cap ||
      (pen.start_cap != LineCapFlat && pen.start_cap != LineCapRound && pen.start_cap != LineCapSquare) ||
      path.pts.empty())
    return false;
  if ((brush.color >> 24) == 0xFF ? !own_opaque_blend : !own_see_through_blend) return false;
  // A dashed pen's dashes are scanned as open lines of their own: cairo's
  // stroker below draws no dashes.
  const bool dashed = pen.dash_style != DashStyleSolid;
  if (dashed && !(own_levels_scan && own_dashes_scan && pen.join == LineJoinRound)) return false;
  // A round nib stays round only through a map that turns and scales
  // alike in every direction.
  const Affine& m = to_device;
  const double s = std::hypot(m.a, m.b);
  if (!(s > 0) || std::fabs(m.a - m.d) > 1e-9 * s || std::fabs(m.b + m.c) > 1e-9 * s) return false;
  const double w = std::max(1.0, std::fabs(double(pen.width)) * s);
  if (!(w <= kThinStrokeWidth)) return false;
  thread_local DevPath dp;
  dp.clear();
  dp.add(path, to_device);
  Box box;
  if (!finite_box(dp, box) || box.x0 > box.x1 || !every_figure_has_length(dp)) return false;
  // What the nib adds around the points: a square cap's corner reaches
  // half the width times the square root of two.
  const double reach = w / 2 * (pen.start_cap == LineCapSquare ? 1.5 : 1.0) + 0.5;
  box = Box{box.x0 - reach, box.y0 - reach, box.x1 + reach, box.y1 + reach};
  const ARGB colour = brush.color;
  // A dashed line's figures are its dashes, cut below: its whole path is
  // not flattened for nothing.
  Figures* figs = !dashed && own_levels_scan && pen.join == LineJoinRound ? &flatten_thin_line(dp) : nullptr;
  LineCap cap = pen.start_cap;
  if (dashed) {
    thread_local Figures dashes;
    // What a very large path left is given back before the next is cut.
    if (dashes.capacity() > (std::size_t(1) << 16)) Figures().swap(dashes);
    if (!thin_dashes(path, pen, to_device, dashes, cap) || !thin_line_scan_fits(dashes, w, true)) return false;
    figs = &dashes;
  }
  if (figs && (dashed || thin_line_scan_fits(*figs, w))) {
    auto scan = [figs, w, cap](const LevelsTarget& t) { scan_thin_line_levels(*figs, w, cap, t); };
    return with_solid_blend(colour, [&](auto blend) { return own_levels_then_blend(g, box, scan, blend, true); });
  }
  auto draw = [w, &pen](cairo_t* cr, double dx, double dy) {
    emit_path_shifted(cr, dp, dx, dy);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, cairo_cap(pen.start_cap));
    cairo_set_line_join(cr, pen.join == LineJoinRound ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_BEVEL);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
    cairo_stroke(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);  // the picture's other fills
  };
  return with_solid_blend(colour, [&](auto blend) { return levels_then_blend(g, box, draw, blend, true); });
}

bool shared_fill_allowed(const GraphicsData& g, const BrushData& brush, const FillOptions& opt) {
  return g.shared && g.kept_top < g.kept_bottom && opt.antialias && opt.winding && !opt.clip_path &&
         brush.type == BrushTypeSolidColor && (brush.color >> 24) == 0xFF &&
         g.st.compositing != CompositingModeSourceCopy;
}

bool fill_shared(GraphicsData& g, SharedLook& l, const DevPath* path, const Box* box, ARGB colour) {
  if (l.what() == SharedLook::What::own) return false;
  Canvas cv(g);
  if (l.what() == SharedLook::What::make) {
    // Only a fill that reaches the rows of two bands or more is shared
    // (every band it reaches then looks it up, the others need not); the
    // coverage is blended without cairo, so the target must show its box.
    const RECT area = box ? grown_area(*box) : RECT{0, 0, 0, 0};
    if (!path || !box || shared_bands_reached(*g.shared, area.top, area.bottom) < 2 || !cv.direct_ok(area)) {
      l.refused();
      return false;
    }
    CoverageA8 c;
    const int w = std::max(0, int(area.right - area.left)), h = std::max(0, int(area.bottom - area.top));
    c.levels = shared_levels(*g.shared, g.kept_top, g.kept_bottom,
                             std::size_t(std::max(0, cairo_format_stride_for_width(CAIRO_FORMAT_A8, w))) * std::size_t(h));
    if (!make_coverage(*path, area, c)) {
      l.refused();
      return false;
    }
    l.made(std::move(c));
    if (l.what() == SharedLook::What::own) return true;  // it covers no pixel
  }
  const RECT& b = l.box();
  const int top = std::max<int>(b.top, g.kept_top), bottom = std::min<int>(b.bottom, g.kept_bottom);
  bool drawn = true;
  if (top < bottom) {
    Canvas::Direct d;
    drawn = cv.direct_ok(b) && cv.open_direct(RECT{b.left, top, b.right, bottom}, d);
    if (drawn) {
      blend_coverage(d, *l.coverage(), colour, top, bottom);
      cv.end();
    }
  }
  l.used(g.kept_top, g.kept_bottom);
  return drawn;
}

Status render_fill(GraphicsData& g, const DevPath& path, const BrushData& brush, const FillOptions& opt) {
  if (path.ops.empty()) return Ok;
  if (opt.coverage && opt.box && opt.antialias && opt.winding && !opt.clip_path &&
      brush.type == BrushTypeSolidColor && (brush.color >> 24) == 0xFF &&
      g.st.compositing != CompositingModeSourceCopy &&
      fill_through_coverage(g, path, *opt.box, brush.color, *opt.coverage))
    return Ok;
  Box bb;
  if (opt.box)
    bb = *opt.box;
  else if (!finite_box(path, bb))
    return InvalidParameter;
  if (opt.clip_path && !path_finite(*opt.clip_path)) return InvalidParameter;
  if (opt.antialias && !opt.clip_path && brush.type == BrushTypeSolidColor && (brush.color >> 24) != 0xFF &&
      (brush.color >> 24) != 0 && g.st.compositing != CompositingModeSourceCopy && own_see_through_blend &&
      fill_see_through(g, path, bb, brush.color, opt.winding))
    return Ok;
  // A plain opaque fill that crosses into other bands' rows is worked out
  // once for all of them.
  if (opt.share && shared_fill_allowed(g, brush, opt)) {
    const RECT area = grown_area(bb);
    if (shared_bands_reached(*g.shared, area.top, area.bottom) >= 2) {
      thread_local std::string key;
      key.assign(1, 'F');
      key.append(reinterpret_cast<const char*>(path.pts.data()), path.pts.size() * sizeof(Pt));
      key.append(path.ops.data(), path.ops.size());
      SharedLook l = shared_find(*g.shared, key, g.kept_top, g.kept_bottom);
      if (fill_shared(g, l, &path, &bb, brush.color)) return Ok;
    }
  }
  // An opaque plain colour through its levels, as a see-through one; not a
  // path all along the axes, which cairo fills as boxes (a whole-pixel one
  // as a plain fill of the target, quicker than any levels).
  if (opt.antialias && !opt.clip_path && brush.type == BrushTypeSolidColor && (brush.color >> 24) == 0xFF &&
      g.st.compositing != CompositingModeSourceCopy && own_opaque_blend && (opt.outline || !along_axes(path)) &&
      fill_opaque_through_levels(g, path, bb, brush.color, opt.winding))
    return Ok;
  Canvas cv(g);
  if (!cv.ok()) return WrongState;
  if (opt.clip_path) {
    const Box cb = opt.clip_path->box();
    bb = Box{std::max(bb.x0, cb.x0), std::max(bb.y0, cb.y0), std::min(bb.x1, cb.x1), std::min(bb.y1, cb.y1)};
  }
  // A plain colour's pixels do not depend on the extent drawn over (a
  // gradient's or a picture's pattern is placed from it): a fill crossing
  // the rows the caller keeps is drawn over them and a margin only.
  const bool rows = brush.type == BrushTypeSolidColor && g.kept_top < g.kept_bottom;
  const std::pair<int, int> kept{g.kept_top - kKeptRowsMargin, g.kept_bottom + kKeptRowsMargin};
  if (!cv.begin(bb, rows ? &kept : nullptr)) return Ok;
  cairo_t* cr = cv.cr();
  const cairo_antialias_t aa = opt.antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE;
  if (opt.clip_path) {
    emit_path(cr, *opt.clip_path);
    cairo_set_fill_rule(cr, opt.clip_winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_antialias(cr, aa);
    cairo_clip(cr);
  }
  cairo_pattern_t* pattern = brush.type == BrushTypePathGradient && brush.wrap == WrapModeClamp
                                  ? clamped_path_gradient(cr, g, cv.info(), brush)
                                  : make_pattern(g, cv.info(), brush);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  cairo_new_path(cr);
  // A fill held to the band's rows leaves out what lies wholly beyond them
  // (a pixel's margin past the clip's rows).
  if (!cv.cut() || !emit_path_rows(cr, path, cv.area().top - 1.0, cv.area().bottom + 1.0)) emit_path(cr, path);
  cairo_set_fill_rule(cr, opt.winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_antialias(cr, aa);
  cairo_fill(cr);
  cv.end();
  return Ok;
}

Status render_clear(GraphicsData& g, ARGB color) {
  Canvas cv(g);
  if (!cv.ok()) return WrongState;
  const RECT v = cv.visible_box();
  if (!cv.begin(Box{double(v.left), double(v.top), double(v.right), double(v.bottom)})) return Ok;
  cairo_t* cr = cv.cr();
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_pattern_t* p = solid(color);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_paint(cr);
  cv.end();
  return Ok;
}

Status render_image(GraphicsData& g, const Pixels& src, const Affine& src_to_device, const DevPath& dst, bool tile,
                    bool flip_x, bool flip_y) {
  if (src.w <= 0 || src.h <= 0) return Ok;
  if (!path_finite(dst)) return InvalidParameter;
  Canvas cv(g);
  if (!cv.ok()) return WrongState;
  if (!cv.begin(dst.box())) return Ok;
  cairo_t* cr = cv.cr();
  Affine inv;
  if (!src_to_device.invert(inv)) return Ok;
  cairo_pattern_t* p;
  if (tile) {
    const WrapMode w = flip_x && flip_y ? WrapModeTileFlipXY
                       : flip_x         ? WrapModeTileFlipX
                       : flip_y         ? WrapModeTileFlipY
                                        : WrapModeTile;
    p = pixel_pattern(src, src_to_device, w, filter_of(g.st.interpolation));
  } else {
    cairo_surface_t* s = surface_of(src);
    p = cairo_pattern_create_for_surface(s);
    cairo_surface_destroy(s);
    // Edges extend the border pixels: scaled images keep crisp sides.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(p, filter_of(g.st.interpolation));
    set_matrix(p, inv);
  }
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  emit_path(cr, dst);
  cairo_set_antialias(cr, g.antialias() ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_fill(cr);
  cv.end();
  return Ok;
}

}  // namespace Gdiplus::detail
