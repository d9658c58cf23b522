// Regions (banded sets of pixels), the region functions, and clipping.
//
// Index
//   1. RegionData: construction, boolean combination, queries
//   2. region objects (CreateRectRgn ... FrameRgn)
//   3. clipping (SelectClipRgn ... RectVisible)

#include <algorithm>  // std::sort, std::lower_bound
#include <climits>    // the "everything" region

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/gdi_raster_p.h"

namespace platform {

// ---- 1. RegionData ----------------------------------------------------------------

namespace {

// Sorted, disjoint, non-touching intervals from pairs in any order.
std::vector<int> normalise(std::vector<int> pairs) {
  std::vector<std::pair<int, int>> v;
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (pairs[i] < pairs[i + 1]) v.emplace_back(pairs[i], pairs[i + 1]);
  // Sorting by start means that an interval can only join the last one written. {5, 8, 0, 5}
  // becomes {0, 8}, because touching intervals merge too.
  std::sort(v.begin(), v.end());
  std::vector<int> out;
  for (const auto& [a, b] : v) {
    if (!out.empty() && a <= out.back()) {
      out.back() = std::max(out.back(), b);
    } else {
      out.push_back(a);
      out.push_back(b);
    }
  }
  return out;
}

// Decides a single cell from its membership in a and in b; combine_rows asks this once per cell.
bool op_result(int mode, bool a, bool b) {
  switch (mode) {
    case RGN_AND: return a && b;
    case RGN_OR: return a || b;
    case RGN_XOR: return a != b;
    case RGN_DIFF: return a && !b;
    default: return a;  // RGN_COPY
  }
}

// Merges two rows by cutting the line at each edge of either one, so membership is constant within
// a cell and testing its left end is enough. XOR of {0, 10} and {5, 15} has the cells 0-5, 5-10
// and 10-15, keeps the outer two and returns {0, 5, 10, 15}. A null row stands for no pixels.
std::vector<int> combine_rows(const std::vector<int>* a, const std::vector<int>* b, int mode) {
  static const std::vector<int> none;
  const std::vector<int>& A = a ? *a : none;
  const std::vector<int>& B = b ? *b : none;
  std::vector<int> xs(A);
  xs.insert(xs.end(), B.begin(), B.end());
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  auto inside = [](const std::vector<int>& v, int x) {
    // x inside [v[2i], v[2i+1]) for some i.
    auto it = std::upper_bound(v.begin(), v.end(), x);
    // An odd number of edges at or before x means that an interval has opened and not yet closed.
    // For {2, 5}, x = 2 passes one edge and is inside, while x = 5 passes two and is outside.
    return (it - v.begin()) % 2 == 1;
  };
  std::vector<int> out;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    const int x = xs[i];
    if (!op_result(mode, inside(A, x), inside(B, x))) continue;
    // A kept cell that starts where the last one ended extends it, so the output never holds
    // touching intervals; kind() and operator== rely on that.
    if (!out.empty() && out.back() == x)
      out.back() = xs[i + 1];
    else {
      out.push_back(x);
      out.push_back(xs[i + 1]);
    }
  }
  return out;
}

// Adds rows below what r already holds, so callers must go from top to bottom. Empty rows are
// dropped, which leaves a gap between bands, and a band with the same intervals as its upper
// neighbour is merged into it. One set of pixels therefore has one representation.
void append_band(RegionData& r, int top, int bottom, std::vector<int> xs) {
  if (top >= bottom || xs.empty()) return;
  if (!r.bands.empty()) {
    auto& last = r.bands.back();
    if (last.bottom == top && last.xs == xs) {
      last.bottom = bottom;
      return;
    }
  }
  r.bands.push_back(RegionData::Band{top, bottom, std::move(xs)});
}

}  // namespace

// An empty or inverted rectangle gives a region without bands; callers that accept corners in any
// order sort them first.
RegionData RegionData::from_rect(const RECT& r) {
  RegionData d;
  if (r.left < r.right && r.top < r.bottom) d.bands.push_back(Band{r.top, r.bottom, {r.left, r.right}});
  return d;
}

// Row i covers the single line y0 + i. append_band joins equal neighbours, so a tall box of
// identical rows ends up as one band.
RegionData RegionData::from_rows(int y0, const std::vector<std::vector<int>>& rows) {
  RegionData d;
  for (std::size_t i = 0; i < rows.size(); ++i) append_band(d, y0 + int(i), y0 + int(i) + 1, normalise(rows[i]));
  return d;
}

// Bands are sorted and disjoint, so the first one whose bottom lies below y is the only candidate.
// The test of its top catches a y in a gap or above the region. The pointer refers into bands and
// is valid only while they stay unchanged.
const std::vector<int>* RegionData::row(int y) const {
  auto it = std::upper_bound(bands.begin(), bands.end(), y, [](int v, const Band& b) { return v < b.bottom; });
  if (it == bands.end() || y < it->top) return nullptr;
  return &it->xs;
}

// Cuts the plane at each top and bottom of both regions. Between two cuts neither region changes,
// so the row at the upper cut stands for the whole strip: rows 0 to 10 and 5 to 15 are handled as
// strips 0-5, 5-10 and 10-15.
RegionData RegionData::combine(const RegionData& a, const RegionData& b, int mode) {
  if (mode == RGN_COPY) return a;
  std::vector<int> ys;
  for (const auto& band : a.bands) ys.insert(ys.end(), {band.top, band.bottom});
  for (const auto& band : b.bands) ys.insert(ys.end(), {band.top, band.bottom});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  RegionData out;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i)
    append_band(out, ys[i], ys[i + 1], combine_rows(a.row(ys[i]), b.row(ys[i]), mode));
  return out;
}

RECT RegionData::box() const {
  if (bands.empty()) return RECT{0, 0, 0, 0};
  // Band order gives top and bottom directly, but left and right need a scan because any band may
  // reach furthest. front() and back() rely on no band having an empty xs.
  RECT r{INT_MAX, bands.front().top, INT_MIN, bands.back().bottom};
  for (const auto& b : bands) {
    r.left = std::min(r.left, b.xs.front());
    r.right = std::max(r.right, b.xs.back());
  }
  return r;
}

int RegionData::kind() const {
  if (bands.empty()) return NULLREGION;
  // Counting bands and edges is enough because equal neighbours have been merged; a rectangle
  // stored as two stacked bands would be reported as complex.
  return bands.size() == 1 && bands[0].xs.size() == 2 ? SIMPLEREGION : COMPLEXREGION;
}

bool RegionData::contains(int x, int y) const {
  const std::vector<int>* xs = row(y);
  if (!xs) return false;
  auto it = std::upper_bound(xs->begin(), xs->end(), x);
  return (it - xs->begin()) % 2 == 1;
}

// Edges are half open on both sides, so touching is not overlap: a span ending at 10 does not meet
// a rectangle whose left is 10.
bool RegionData::intersects(const RECT& r) const {
  if (r.left >= r.right || r.top >= r.bottom) return false;
  for (const auto& b : bands) {
    if (b.bottom <= r.top || b.top >= r.bottom) continue;
    for (std::size_t i = 0; i + 1 < b.xs.size(); i += 2)
      if (b.xs[i] < r.right && b.xs[i + 1] > r.left) return true;
  }
  return false;
}

// Moving every edge by the same amount keeps the order and the gaps, so nothing has to be sorted
// or merged again.
void RegionData::offset(int dx, int dy) {
  for (auto& b : bands) {
    b.top += dy;
    b.bottom += dy;
    for (int& x : b.xs) x += dx;
  }
}

// Comparing bands one by one equals comparing pixels only because both regions are kept in merged
// form.
bool RegionData::operator==(const RegionData& o) const {
  if (bands.size() != o.bands.size()) return false;
  for (std::size_t i = 0; i < bands.size(); ++i)
    if (bands[i].top != o.bands[i].top || bands[i].bottom != o.bands[i].bottom || bands[i].xs != o.bands[i].xs)
      return false;
  return true;
}

// Regions made from figures are rasterised within +-2^20 rows and columns:
// far beyond any surface, and a bound on the work for absurd coordinates.
constexpr int kFigureLimit = 1 << 20;

// Region of a polygon as Polygon fills it (sampled at whole coordinates).
RegionData polygon_region(const std::vector<std::vector<POINT>>& polys, int mode) {
  // The limits start inverted, so input without points still has top above bottom after clamping
  // and returns an empty region below.
  int top = INT_MAX, bottom = INT_MIN;
  for (const auto& p : polys)
    for (const POINT& q : p) top = std::min<int>(top, q.y), bottom = std::max<int>(bottom, q.y);
  top = std::max(top, -kFigureLimit);
  bottom = std::min(bottom, kFigureLimit);
  if (top >= bottom) return RegionData{};
  std::vector<std::vector<int>> rows(std::size_t(bottom - top));
  // The bounds use the same top and bottom that sized rows, since the callback indexes rows by y -
  // top. Spans may arrive in any order within a row; from_rows sorts and merges them.
  raster::polygon_spans(polys, mode, RECT{-kFigureLimit, top, kFigureLimit, bottom}, [&](int y, int x0, int x1) {
    rows[std::size_t(y - top)].insert(rows[std::size_t(y - top)].end(), {x0, x1});
  });
  return RegionData::from_rows(top, rows);
}

// "Everything" for combining with a DC that has no clip yet: the surface.
RegionData whole_dc(DcState& dc) {
  if (Surface* s = dc.target()) return RegionData::from_rect(RECT{0, 0, s->width, s->height});
  return RegionData::from_rect(RECT{-(1 << 27), -(1 << 27), 1 << 27, 1 << 27});
}

// Combines rgn (device units) into the DC's clip; nullptr with RGN_COPY
// removes the clip. Returns the complexity of the clip now in force.
int select_clip_region(DcState& dc, const RegionData* rgn, int mode) {
  // The range test relies on the RGN_ modes being consecutive, from RGN_AND to RGN_COPY.
  if (mode < RGN_AND || mode > RGN_COPY) return ERROR;
  if (!rgn) {
    if (mode != RGN_COPY) return ERROR;
    // No clip is stored as a null pointer, not as a region of the surface's size.
    dc.clip.reset();
    return SIMPLEREGION;
  }
  if (mode == RGN_COPY) {
    // The clip is shared and const, so a change installs a new object and whoever holds the old
    // one keeps it intact.
    dc.clip = std::make_shared<const RegionData>(*rgn);
  } else {
    // Without a clip the start is the whole surface, so RGN_DIFF removes pixels from everything
    // rather than from nothing.
    const RegionData current = dc.clip ? *dc.clip : whole_dc(dc);
    dc.clip = std::make_shared<const RegionData>(RegionData::combine(current, *rgn, mode));
  }
  return dc.clip->kind();
}

// Region of the effective clip of a DC (surface, visible rectangle, clip).
RegionData effective_clip(DcState& dc) {
  DrawScope s(dc);
  if (!s) return RegionData{};
  // When the scope has no region, its box alone describes the clip.
  if (s.region()) return *s.region();
  return RegionData::from_rect(s.box());
}

}  // namespace platform

using namespace platform;

// ---- 2. region objects -----------------------------------------------------------------

namespace {

HRGN new_region(RegionData data) {
  auto r = std::make_shared<GdiRegion>();
  r->rgn = std::move(data);
  return static_cast<HRGN>(register_object(r));
}

// Puts corners in order, so (10, 10, 0, 0) means the same rectangle as (0, 0, 10, 10).
RECT normalised(int l, int t, int r, int b) {
  return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return new_region(RegionData::from_rect(normalised(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* r) {
  if (!r) return nullptr;
  return CreateRectRgn(r->left, r->top, r->right, r->bottom);
}

namespace {

// The pixels Ellipse or RoundRect fills without a pen: what a one-pixel
// pen and the brush cover on the box one pixel smaller to the right and
// bottom. ew = 0 asks for an ellipse.
HRGN curved_region(int left, int top, int right, int bottom, int ew, int eh) {
  RECT box = normalised(left, top, right, bottom);
  box.right -= 1;
  box.bottom -= 1;
  const int y0 = std::max<int>(box.top, -kFigureLimit), y1 = std::min<int>(box.bottom, kFigureLimit);
  raster::Rows outer, inner;
  if (ew == 0)
    raster::ellipse_curve_rows(box, y0, y1, outer, inner);
  else
    raster::roundrect_curve_rows(box, ew, eh, y0, y1, outer, inner);
  std::vector<std::vector<int>> xs(outer.spans.size());
  for (std::size_t i = 0; i < outer.spans.size(); ++i) {
    // Curve spans include both end columns, while region intervals exclude the right one, hence r
    // + 1 below. A row with l > r stays empty and becomes a gap.
    const auto [a, b] = outer.spans[i];
    // Columns far beyond any surface are cut like the rows.
    const int l = std::max(a, -kFigureLimit), r = std::min(b, kFigureLimit);
    if (l <= r) xs[i] = {l, r + 1};
  }
  return new_region(RegionData::from_rows(outer.top, xs));
}

}  // namespace

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return curved_region(left, top, right, bottom, 0, 0);
}

HRGN CreateEllipticRgnIndirect(const RECT* r) {
  if (!r) return nullptr;
  return CreateEllipticRgn(r->left, r->top, r->right, r->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ew, int eh) {
  // Corners of no size are square: a corner ellipse of one pixel.
  if (ew == 0) ew = 1;
  if (eh == 0) eh = 1;
  // ew must not arrive as 0, because curved_region takes that as a request for an ellipse.
  return curved_region(left, top, right, bottom, ew, eh);
}

HRGN CreatePolygonRgn(const POINT* pts, int count, int fill_mode) {
  if (!pts || count < 2 || (fill_mode != ALTERNATE && fill_mode != WINDING)) return nullptr;
  // Points that all lie on one horizontal line still yield a valid handle, to an empty region.
  return new_region(polygon_region({std::vector<POINT>(pts, pts + count)}, fill_mode));
}

// The points of all polygons follow each other in pts: counts {3, 4} use pts[0] to pts[2] and then
// pts[3] to pts[6]. They are filled in one call, so fill_mode also decides where polygons overlap.
HRGN CreatePolyPolygonRgn(const POINT* pts, const INT* counts, int polygons, int fill_mode) {
  if (!pts || !counts || polygons <= 0 || (fill_mode != ALTERNATE && fill_mode != WINDING)) return nullptr;
  std::vector<std::vector<POINT>> polys;
  const POINT* p = pts;
  for (int i = 0; i < polygons; ++i) {
    // One count below 2 rejects the whole call before any region is registered.
    if (counts[i] < 2) return nullptr;
    polys.emplace_back(p, p + counts[i]);
    p += counts[i];
  }
  return new_region(polygon_region(polys, fill_mode));
}

// Replaces the contents of dst, which must already be a region. The result is complete before it
// is assigned, so dst may also be a or b.
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
  auto d = lookup_region(dst);
  auto ra = lookup_region(a);
  if (!d || !ra || mode < RGN_AND || mode > RGN_COPY) return ERROR;
  // Handled before b is looked up, so b may be null for a copy.
  if (mode == RGN_COPY) {
    d->rgn = RegionData(ra->rgn);
    return d->rgn.kind();
  }
  auto rb = lookup_region(b);
  if (!rb) return ERROR;
  d->rgn = RegionData::combine(ra->rgn, rb->rgn, mode);
  return d->rgn.kind();
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  auto r = lookup_region(rgn);
  if (!r) return FALSE;
  // Only the contents change; the handle stays valid.
  r->rgn = RegionData::from_rect(normalised(left, top, right, bottom));
  return TRUE;
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  auto r = lookup_region(rgn);
  if (!r) return ERROR;
  r->rgn.offset(dx, dy);
  return r->rgn.kind();
}

int GetRgnBox(HRGN rgn, RECT* box) {
  auto r = lookup_region(rgn);
  // An empty region is not an error: it stores {0, 0, 0, 0} and returns NULLREGION.
  if (!r || !box) return ERROR;
  *box = r->rgn.box();
  return r->rgn.kind();
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  auto r = lookup_region(rgn);
  return r && r->rgn.contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const RECT* rc) {
  auto r = lookup_region(rgn);
  if (!r || !rc) return FALSE;
  // Corners may come in any order, but a rectangle without width or height still meets nothing.
  const RECT n = normalised(rc->left, rc->top, rc->right, rc->bottom);
  return r->rgn.intersects(n) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
  auto ra = lookup_region(a), rb = lookup_region(b);
  if (!ra || !rb) return ERROR;
  return ra->rgn == rb->rgn ? TRUE : FALSE;
}

namespace {

// Calls fill(device rect) for each rectangle of a logical region; the
// rectangles stay disjoint after the transform, so each pixel is met once.
template <class F>
bool for_each_device_rect(DcState& dc, const RegionData& rgn, F fill) {
  for (const auto& b : rgn.bands)
    for (std::size_t i = 0; i + 1 < b.xs.size(); i += 2)
      fill(lrect_to_drect(dc, RECT{b.xs[i], b.top, b.xs[i + 1], b.bottom}));
  return true;
}

// Shared by the painting functions: maps the region's rectangles to device units and calls
// paint_rect for each row of each one, with x1 exclusive.
template <class F>
BOOL region_paint(HDC h, HRGN rgn, F paint_rect) {
  auto dc = lookup_dc(h);
  auto r = lookup_region(rgn);
  if (!dc || !r) return FALSE;
  DrawScope s(*dc);
  if (!s) return FALSE;
  for_each_device_rect(*dc, r->rgn, [&](const RECT& d) {
    // Rows are cut to the scope's box here, so a huge region costs no loop over lines outside it;
    // columns are passed on uncut.
    const int y0 = std::max<int>(d.top, s.box().top), y1 = std::min<int>(d.bottom, s.box().bottom);
    for (int y = y0; y < y1; ++y) paint_rect(s, y, d.left, d.right);
  });
  return TRUE;
}

}  // namespace

BOOL FillRgn(HDC h, HRGN rgn, HBRUSH brush) {
  auto b = brush_or_sys_color(brush);
  if (!b) return FALSE;
  // R2_COPYPEN is fixed, so the DC's raster operation has no effect here, unlike in PaintRgn. The
  // local b keeps the brush alive until painting ends.
  return region_paint(h, rgn, [&](DrawScope& s, int y, int x0, int x1) { s.brush_span(y, x0, x1, b.get(), R2_COPYPEN); });
}

BOOL PaintRgn(HDC h, HRGN rgn) {
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  return region_paint(h, rgn, [&](DrawScope& s, int y, int x0, int x1) {
    s.brush_span(y, x0, x1, s.dc().brush.get(), s.dc().rop2);
  });
}

BOOL InvertRgn(HDC h, HRGN rgn) {
  // R2_NOT inverts what is on the surface and ignores the colour, hence the 0. It depends on each
  // pixel being met once, as a second pass would restore it.
  return region_paint(h, rgn, [](DrawScope& s, int y, int x0, int x1) { s.span(y, x0, x1, 0, R2_NOT); });
}

BOOL FrameRgn(HDC h, HRGN rgn, HBRUSH brush, int w, int hgt) {
  auto r = lookup_region(rgn);
  if (!r || w < 0 || hgt < 0) return FALSE;
  // The frame is the region minus the region eroded by w across and h down.
  RegionData eroded = r->rgn;
  // A pixel stays in eroded only if the pixels w to either side and hgt above and below are in the
  // region too. For columns 0 to 10 and w = 2 the shifted copies are 2-12 and -2-8, which leaves
  // 2-8 and a frame of 0-2 and 8-10.
  for (auto [dx, dy] : {std::pair{w, 0}, std::pair{-w, 0}, std::pair{0, hgt}, std::pair{0, -hgt}}) {
    RegionData moved = r->rgn;
    moved.offset(dx, dy);
    eroded = RegionData::combine(eroded, moved, RGN_AND);
  }
  auto frame = std::make_shared<GdiRegion>();
  frame->rgn = RegionData::combine(r->rgn, eroded, RGN_DIFF);
  // FillRgn takes a handle, so the frame is registered for the length of that call and deleted
  // whether or not painting succeeds.
  HRGN fh = static_cast<HRGN>(register_object(frame));
  const BOOL ok = FillRgn(h, fh, brush);
  DeleteObject(fh);
  return ok;
}

// ---- 3. clipping ----------------------------------------------------------------------

int SelectClipRgn(HDC h, HRGN rgn) { return ExtSelectClipRgn(h, rgn, RGN_COPY); }

// rgn is taken in device units, unlike the rectangles of IntersectClipRect and ExcludeClipRect,
// which are logical.
int ExtSelectClipRgn(HDC h, HRGN rgn, int mode) {
  auto dc = lookup_dc(h);
  if (!dc) return ERROR;
  std::shared_ptr<GdiRegion> r;
  if (rgn) {
    r = lookup_region(rgn);
    // A handle that is not null but unknown fails here; passed on as null it would remove the clip
    // under RGN_COPY.
    if (!r) return ERROR;
  }
  // Held across both the change and the query, so the returned kind belongs to the clip just set.
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  const int result = select_clip_region(*dc, r ? &r->rgn : nullptr, mode);
  if (result == ERROR) return ERROR;
  // Reports the clip after the surface and visible rectangle are applied, so a region wholly off
  // the surface returns NULLREGION.
  return effective_clip(*dc).kind();
}

int IntersectClipRect(HDC h, int left, int top, int right, int bottom) {
  auto dc = lookup_dc(h);
  if (!dc) return ERROR;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  const RegionData r = RegionData::from_rect(lrect_to_drect(*dc, RECT{left, top, right, bottom}));
  select_clip_region(*dc, &r, RGN_AND);
  return effective_clip(*dc).kind();
}

int ExcludeClipRect(HDC h, int left, int top, int right, int bottom) {
  auto dc = lookup_dc(h);
  if (!dc) return ERROR;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  const RegionData r = RegionData::from_rect(lrect_to_drect(*dc, RECT{left, top, right, bottom}));
  // The rectangle is removed from the current clip, or from the whole surface if there is none.
  select_clip_region(*dc, &r, RGN_DIFF);
  return effective_clip(*dc).kind();
}

int OffsetClipRgn(HDC h, int dx, int dy) {
  auto dc = lookup_dc(h);
  if (!dc) return ERROR;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  if (dc->clip) {
    // dx and dy are a distance, not a position, so the mapped origin is subtracted: if 0 maps to
    // 100 and dx to 120, the clip moves by 20 pixels.
    const POINT o = lp_to_dp(*dc, POINT{0, 0}), d = lp_to_dp(*dc, POINT{dx, dy});
    RegionData moved = *dc->clip;
    moved.offset(d.x - o.x, d.y - o.y);
    dc->clip = std::make_shared<const RegionData>(std::move(moved));
  }
  return effective_clip(*dc).kind();
}

int GetClipBox(HDC h, RECT* box) {
  auto dc = lookup_dc(h);
  if (!dc || !box) return ERROR;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  const RegionData eff = effective_clip(*dc);
  const RECT d = eff.box();
  // An axis may run the other way in logical units, so the mapped corners are sorted again when
  // the box is stored.
  const POINT a = dp_to_lp(*dc, POINT{d.left, d.top}), b = dp_to_lp(*dc, POINT{d.right, d.bottom});
  *box = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return eff.kind();
}

// Returns 1 with a copy of the clip in device units, 0 if the DC has none, and -1 for a bad
// handle. out keeps its old contents unless 1 is returned.
int GetClipRgn(HDC h, HRGN out) {
  auto dc = lookup_dc(h);
  auto r = lookup_region(out);
  if (!dc || !r) return -1;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  if (!dc->clip) return 0;
  r->rgn = *dc->clip;
  return 1;
}

BOOL PtVisible(HDC h, int x, int y) {
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  DrawScope s(*dc);
  const POINT p = lp_to_dp(*dc, POINT{x, y});
  // The scope is tested before it is asked about the pixel, so a DC that cannot be drawn on
  // reports FALSE.
  return s && s.visible(p.x, p.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC h, const RECT* r) {
  auto dc = lookup_dc(h);
  if (!dc || !r) return FALSE;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  // Compares real spans, not just the bounding box, so a rectangle lying in a hole of the clip is
  // not visible.
  return effective_clip(*dc).intersects(lrect_to_drect(*dc, *r)) ? TRUE : FALSE;
}
