// Region: a tree of set operations over paths, resolved to device pixels
// on demand and tested exactly on the geometry for single points.

#include <algorithm>  // min, max
#include <cmath>      // ceil, floor

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus {

using detail::Access;
using detail::Affine;
using detail::Figures;
using detail::PathData;
using detail::Pt;
using detail::RegionNode;
using detail::RegionPtr;

namespace detail {

// The node holds its own copy of the path, so later edits to the source path do not change the
// region.
RegionPtr region_path(const PathData& path) {
  auto n = std::make_shared<RegionNode>();
  n->kind = RegionNode::Path;
  n->path = path;
  return n;
}

RegionPtr region_rect(const RectF& r) {
  PathData p;
  // Negative sizes describe the same rectangle.
  const REAL x0 = std::min(r.X, r.X + r.Width), x1 = std::max(r.X, r.X + r.Width);
  // For example, Y = 10 with Height = -4 gives y0 = 6 and y1 = 10.
  const REAL y0 = std::min(r.Y, r.Y + r.Height), y1 = std::max(r.Y, r.Y + r.Height);
  // Four axis-aligned corners in order around the rectangle are the shape that axis_rect
  // recognises later.
  p.start_at(PointF(x0, y0));
  p.line_to(PointF(x1, y0));
  p.line_to(PointF(x1, y1));
  p.line_to(PointF(x0, y1));
  p.close();
  return region_path(p);
}

RegionPtr region_empty() {
  auto n = std::make_shared<RegionNode>();
  n->kind = RegionNode::Empty;
  return n;
}

RegionPtr region_infinite() {
  auto n = std::make_shared<RegionNode>();
  n->kind = RegionNode::Infinite;
  return n;
}

// Nodes can be shared between regions, because Region::Clone copies only the root pointer. A
// transform therefore builds new nodes and leaves the old tree untouched. Empty and infinite nodes
// look the same under the map and are returned as they are.
RegionPtr region_transformed(const RegionPtr& r, const Affine& m) {
  switch (r->kind) {
    case RegionNode::Empty:
    case RegionNode::Infinite: return r;
    case RegionNode::Path: {
      auto n = std::make_shared<RegionNode>(*r);
      // Only the points move; the fill mode and the rest of the path come from the node copy.
      for (PointF& p : n->path.pts) {
        const Pt q = m.apply(Pt{p.X, p.Y});
        p = PointF(REAL(q.x), REAL(q.y));
      }
      return n;
    }
    case RegionNode::Combine: {
      // The copy keeps the operation, and both children are then replaced by transformed ones.
      auto n = std::make_shared<RegionNode>(*r);
      n->a = region_transformed(r->a, m);
      n->b = region_transformed(r->b, m);
      return n;
    }
  }
  return r;
}

// Walks the tree and answers for one point in the region's own coordinates, without going through
// pixels. region_pixels applies the same operations to whole pixel sets, so a new operation has to
// be added in both.
bool region_contains(const RegionNode& r, Pt p) {
  switch (r.kind) {
    case RegionNode::Empty: return false;
    case RegionNode::Infinite: return true;
    case RegionNode::Path: {
      Figures figs;
      flatten(r.path, Affine{}, 0.01, figs);
      return figures_contain(figs, p, r.path.fill == FillModeWinding);
    }
    case RegionNode::Combine: {
      // The operand order matters for the last two cases: Exclude keeps a without b, Complement
      // keeps b without a. A point inside both children passes Intersect and Union but fails Xor,
      // Exclude and Complement.
      const bool a = region_contains(*r.a, p), b = region_contains(*r.b, p);
      switch (r.op) {
        case CombineModeIntersect: return a && b;
        case CombineModeUnion: return a || b;
        case CombineModeXor: return a != b;
        case CombineModeExclude: return a && !b;
        case CombineModeComplement: return b && !a;
        default: return b;
      }
    }
  }
  return false;
}

namespace {

// Pixel rectangle of an axis-aligned device rectangle (centres inside,
// top-left rule), or false when the figures are something else.
bool axis_rect(const Figures& figs, const RECT& limit, platform::RegionData& out) {
  if (figs.size() != 1 || figs[0].pts.size() != 4) return false;
  const auto& p = figs[0].pts;
  // The first test matches a rectangle whose first edge is horizontal, the second one whose first
  // edge is vertical. The comparisons are exact, so a slightly rotated rectangle fails both and is
  // left to scan_figures.
  const bool a = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
  const bool b = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
  if (!a && !b) return false;
  // Three consecutive corners of such a rectangle already include both extremes on each axis, so
  // the fourth is not needed.
  const double x0 = std::min({p[0].x, p[1].x, p[2].x}), x1 = std::max({p[0].x, p[1].x, p[2].x});
  const double y0 = std::min({p[0].y, p[1].y, p[2].y}), y1 = std::max({p[0].y, p[1].y, p[2].y});
  // Gives the first pixel whose centre is at or beyond v. Edges 2.5 and 4.5 become 2 and 4, which
  // covers pixels 2 and 3: the centre at 2.5 is in, the one at 4.5 is out. The clamp keeps the
  // value within what a LONG can hold.
  auto edge = [](double v) { return double(std::ceil(std::clamp(v, -1e9, 1e9) - 0.5)); };
  RECT r;
  r.left = LONG(std::max<double>(limit.left, edge(x0)));
  r.right = LONG(std::min<double>(limit.right, edge(x1)));
  r.top = LONG(std::max<double>(limit.top, edge(y0)));
  r.bottom = LONG(std::min<double>(limit.bottom, edge(y1)));
  // A rectangle that covers no pixel centre is empty: edges 2.6 and 3.4 both become 3. The
  // function still returns true, because the shape was recognised and needs no scan.
  out = (r.left < r.right && r.top < r.bottom) ? platform::RegionData::from_rect(r) : platform::RegionData{};
  return true;
}

}  // namespace

// Resolves the tree bottom-up into device pixels. Both children of an operation get the same
// limit, and an infinite node becomes the limit rectangle itself, so excluding a shape from the
// infinite region yields the limit minus that shape.
platform::RegionData region_pixels(const RegionNode& r, const Affine& to_device, const RECT& limit) {
  switch (r.kind) {
    case RegionNode::Empty: return {};
    case RegionNode::Infinite: return platform::RegionData::from_rect(limit);
    case RegionNode::Path: {
      Figures figs;
      flatten(r.path, to_device, 0.1, figs);
      platform::RegionData out;
      if (axis_rect(figs, limit, out)) return out;
      return scan_figures(figs, r.path.fill == FillModeWinding, limit);
    }
    case RegionNode::Combine: {
      const platform::RegionData a = region_pixels(*r.a, to_device, limit);
      const platform::RegionData b = region_pixels(*r.b, to_device, limit);
      switch (r.op) {
        case CombineModeIntersect: return platform::RegionData::combine(a, b, RGN_AND);
        case CombineModeUnion: return platform::RegionData::combine(a, b, RGN_OR);
        case CombineModeXor: return platform::RegionData::combine(a, b, RGN_XOR);
        case CombineModeExclude: return platform::RegionData::combine(a, b, RGN_DIFF);
        // The operands are swapped, since RGN_DIFF subtracts the second from the first and
        // Complement wants b minus a.
        case CombineModeComplement: return platform::RegionData::combine(b, a, RGN_DIFF);
        default: return b;
      }
    }
  }
  return {};
}

}  // namespace detail

namespace {

// A finite rectangle that stands for the whole plane wherever a region must be turned into pixels
// without a tighter limit.
constexpr RECT kHugeRect{-detail::kHuge, -detail::kHuge, detail::kHuge, detail::kHuge};

// World -> device of a graphics (identity without one), and the pixels.
platform::RegionData pixels_for(const RegionNode& r, const Graphics* g, Affine& to_device) {
  to_device = Affine{};
  if (g) {
    const auto& gd = Access::graphics(*g);
    to_device = detail::shape_transform(gd, detail::target_info(gd));
  }
  return detail::region_pixels(r, to_device, kHugeRect);
}

}  // namespace

// A new region covers the whole plane, so an Intersect narrows it to the operand, while a Union
// adds nothing. Call MakeEmpty first to build a region up from parts.
Region::Region() : root_(detail::region_infinite()) {}
Region::Region(const RectF& rect) : root_(detail::region_rect(rect)) {}
Region::Region(const Rect& rect) : root_(detail::region_rect(RectF(rect))) {}

// The root starts out empty, so a null path leaves a valid empty region along with the error
// status.
Region::Region(const GraphicsPath* path) : root_(detail::region_empty()) {
  if (!path) {
    last_ = InvalidParameter;
    return;
  }
  root_ = detail::region_path(Access::path(*path));
}

// Takes a snapshot of the handle's bands as one path, so the new region is not tied to the handle
// afterwards. An unknown handle leaves the region empty with InvalidParameter.
Region::Region(HRGN rgn) : root_(detail::region_empty()) {
  auto r = platform::lookup_region(rgn);
  if (!r) {
    last_ = InvalidParameter;
    return;
  }
  PathData p;
  for (const auto& band : r->rgn.bands)
    for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) {
      // Each band lists its x edges in left and right pairs. Edges {0, 10, 20, 30} give two closed
      // rectangles, 0 to 10 and 20 to 30, both spanning the band's top to bottom.
      p.start_at(PointF(REAL(band.xs[i]), REAL(band.top)));
      p.line_to(PointF(REAL(band.xs[i + 1]), REAL(band.top)));
      p.line_to(PointF(REAL(band.xs[i + 1]), REAL(band.bottom)));
      p.line_to(PointF(REAL(band.xs[i]), REAL(band.bottom)));
      p.close();
    }
  p.fill = FillModeWinding;
  // A handle without any rectangles keeps the empty root set in the initialiser.
  if (!p.pts.empty()) root_ = detail::region_path(p);
}

Region::~Region() = default;

// Only the root pointer is copied, so both regions share one tree. This works because changes to a
// region replace root_ and never edit existing nodes; keep to that rule in new methods.
Region* Region::Clone() const {
  auto* r = new Region();
  r->root_ = root_;
  return r;
}

Status Region::MakeInfinite() {
  root_ = detail::region_infinite();
  return Ok;
}

Status Region::MakeEmpty() {
  root_ = detail::region_empty();
  return Ok;
}

// Records the operation without computing anything: the old root becomes operand a and the
// argument operand b. Each call adds a level to the tree, which is evaluated again by each query
// that needs pixels or a point test. A null operand leaves the region unchanged.
Status Region::combine(int mode, std::shared_ptr<const RegionNode> other) {
  if (!other) {
    last_ = InvalidParameter;
    return InvalidParameter;
  }
  auto n = std::make_shared<RegionNode>();
  n->kind = RegionNode::Combine;
  n->op = CombineMode(mode);
  n->a = root_;
  n->b = std::move(other);
  // The root is replaced last and the new node points only at existing ones, so combining a region
  // with itself cannot form a cycle.
  root_ = n;
  return Ok;
}

namespace {
// A null pointer becomes a null node here, which combine turns into InvalidParameter. The
// overloads below therefore need no checks of their own.
RegionPtr path_node(const GraphicsPath* p) { return p ? detail::region_path(Access::path(*p)) : nullptr; }
RegionPtr region_node(const Region* r) { return r ? Access::region(*r) : nullptr; }
}  // namespace

Status Region::Intersect(const RectF& rect) { return combine(CombineModeIntersect, detail::region_rect(rect)); }
Status Region::Intersect(const GraphicsPath* path) { return combine(CombineModeIntersect, path_node(path)); }
Status Region::Intersect(const Region* region) { return combine(CombineModeIntersect, region_node(region)); }
Status Region::Union(const RectF& rect) { return combine(CombineModeUnion, detail::region_rect(rect)); }
Status Region::Union(const GraphicsPath* path) { return combine(CombineModeUnion, path_node(path)); }
Status Region::Union(const Region* region) { return combine(CombineModeUnion, region_node(region)); }
Status Region::Xor(const RectF& rect) { return combine(CombineModeXor, detail::region_rect(rect)); }
Status Region::Xor(const GraphicsPath* path) { return combine(CombineModeXor, path_node(path)); }
Status Region::Xor(const Region* region) { return combine(CombineModeXor, region_node(region)); }
Status Region::Exclude(const RectF& rect) { return combine(CombineModeExclude, detail::region_rect(rect)); }
Status Region::Exclude(const GraphicsPath* path) { return combine(CombineModeExclude, path_node(path)); }
Status Region::Exclude(const Region* region) { return combine(CombineModeExclude, region_node(region)); }
// Complement keeps the part of the argument that lies outside this region, the reverse of Exclude.
Status Region::Complement(const RectF& rect) { return combine(CombineModeComplement, detail::region_rect(rect)); }
Status Region::Complement(const GraphicsPath* path) { return combine(CombineModeComplement, path_node(path)); }
Status Region::Complement(const Region* region) { return combine(CombineModeComplement, region_node(region)); }

Status Region::Translate(REAL dx, REAL dy) {
  root_ = detail::region_transformed(root_, Affine::translate(dx, dy));
  return Ok;
}

Status Region::Transform(const Matrix* matrix) {
  if (!matrix) {
    last_ = InvalidParameter;
    return InvalidParameter;
  }
  root_ = detail::region_transformed(root_, Affine::from(*matrix));
  return Ok;
}

// The bounds come from the covered pixels, not from the exact geometry. Without a graphics, a
// rectangle from 0.2 to 5.2 reports 0 to 5. With one, the pixel box is mapped back to world
// coordinates.
Status Region::GetBounds(RectF* rect, const Graphics* g) const {
  if (!rect) return last_ = InvalidParameter;
  // Only a root that is itself infinite takes this path; an infinite region combined with
  // something else is resolved to pixels.
  if (root_->kind == RegionNode::Infinite) {
    *rect = RectF(-REAL(detail::kHuge), -REAL(detail::kHuge), 2 * REAL(detail::kHuge), 2 * REAL(detail::kHuge));
    return Ok;
  }
  Affine to_device;
  const platform::RegionData px = pixels_for(*root_, g, to_device);
  if (px.empty()) {
    *rect = RectF();
    return Ok;
  }
  const RECT b = px.box();
  // Pixel edges map back without the half-pixel shift (see world_box).
  Affine edges;
  if (g) {
    const auto& gd = Access::graphics(*g);
    edges = detail::image_transform(gd, detail::target_info(gd));
  }
  Affine back;
  if (!edges.invert(back)) return last_ = GenericError;
  detail::Box box;
  // All four corners are mapped, because under a rotation any of them can become an extreme of the
  // world box.
  for (Pt p : {Pt{double(b.left), double(b.top)}, Pt{double(b.right), double(b.top)},
               Pt{double(b.right), double(b.bottom)}, Pt{double(b.left), double(b.bottom)}})
    box.add(back.apply(p));
  *rect = RectF(REAL(box.x0), REAL(box.y0), REAL(box.x1 - box.x0), REAL(box.y1 - box.y0));
  return Ok;
}

Status Region::GetBounds(Rect* rect, const Graphics* g) const {
  if (!rect) return last_ = InvalidParameter;
  RectF f;
  const Status s = GetBounds(&f, g);
  // Rounds outwards so the integer rectangle encloses the float one: X = -1.5 with Width = 3 gives
  // x from -2 to 2, a width of 4. The output is written even when the inner call fails, and its
  // status is passed on.
  const INT x0 = INT(std::floor(f.X)), y0 = INT(std::floor(f.Y));
  *rect = Rect(x0, y0, INT(std::ceil(f.X + f.Width)) - x0, INT(std::ceil(f.Y + f.Height)) - y0);
  return s;
}

// The handle holds a snapshot of the device pixels, so later changes to the region or the graphics
// transform do not reach it. An empty region still gets a handle, to an empty pixel set.
HRGN Region::GetHRGN(const Graphics* g) const {
  if (root_->kind == RegionNode::Infinite) return nullptr;  // as documented: no handle for the whole plane
  Affine to_device;
  auto obj = std::make_shared<platform::GdiRegion>();
  obj->rgn = pixels_for(*root_, g, to_device);
  return static_cast<HRGN>(platform::register_object(obj));
}

BOOL Region::IsEmpty(const Graphics* g) const {
  if (root_->kind == RegionNode::Empty) return TRUE;
  if (root_->kind == RegionNode::Infinite) return FALSE;
  Affine to_device;
  // Emptiness is judged in pixels, so a shape too thin to cover a pixel centre counts as empty,
  // and the answer can change with the scale of the graphics.
  return pixels_for(*root_, g, to_device).empty() ? TRUE : FALSE;
}

BOOL Region::IsInfinite(const Graphics*) const { return root_->kind == RegionNode::Infinite ? TRUE : FALSE; }

// Both trees are resolved with the same transform and compared as pixels, so regions built in
// different ways are equal when they cover the same pixels.
BOOL Region::Equals(const Region* region, const Graphics* g) const {
  if (!region) return FALSE;
  Affine to_device;
  return pixels_for(*root_, g, to_device) == pixels_for(*region->root_, g, to_device) ? TRUE : FALSE;
}

// The graphics is ignored, as the point is tested on the geometry in the region's own coordinates.
// The rectangle overload below works on device pixels instead.
BOOL Region::IsVisible(REAL x, REAL y, const Graphics*) const {
  return detail::region_contains(*root_, Pt{x, y}) ? TRUE : FALSE;
}

BOOL Region::IsVisible(const RectF& rect, const Graphics* g) const {
  Affine to_device;
  if (g) {
    const auto& gd = Access::graphics(*g);
    to_device = detail::shape_transform(gd, detail::target_info(gd));
  }
  const RegionPtr r = detail::region_rect(rect);
  const platform::RegionData rect_px = detail::region_pixels(*r, to_device, kHugeRect);
  if (rect_px.empty()) return FALSE;
  // The box of the rectangle's pixels serves as the limit, so the region is resolved only where
  // the two could meet.
  const platform::RegionData mine = detail::region_pixels(*root_, to_device, rect_px.box());
  // Under a rotation the box is larger than the rectangle, so the actual pixels must still be
  // intersected.
  return platform::RegionData::combine(mine, rect_px, RGN_AND).empty() ? FALSE : TRUE;
}

// Returns the stored status and resets it to Ok, so each error is reported once.
Status Region::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

}  // namespace Gdiplus
