// Graphics: construction on DCs and bitmaps, settings, units and
// transforms, the state stack, clipping, and the drawing calls, which build
// geometry here and hand device paths to the renderer (render.cpp).
//
// Index
//   1. GraphicsData: units and transforms
//   2. construction and settings
//   3. transforms and state stack
//   4. clipping
//   5. shapes (pens and brushes)
//   6. text
//   7. images

#include <algorithm>  // min, max
#include <cmath>      // floor, lround

#include "platform/gdiplus/gdiplus_measure.h"
#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus {

using detail::Access;
using detail::Affine;
using detail::DevPath;
using detail::Figures;
using detail::GraphicsData;
using detail::PathData;
using detail::Pt;

// ---- 1. GraphicsData: units and transforms -------------------------------------------

namespace detail {

namespace {

// Device pixels in one page unit along an axis of the given dpi. At 96 dpi a point is 96 / 72 =
// 1.33 pixels and a millimetre 96 / 25.4 = 3.78; on a 600 dpi printer UnitDisplay is 600 / 100 = 6
// pixels, on a display 1. UnitWorld also ends in the default case.
double unit_pixels(Unit u, double dpi, bool printer) {
  switch (u) {
    case UnitDisplay: return printer ? dpi / 100.0 : 1.0;
    case UnitPoint: return dpi / 72.0;
    case UnitInch: return dpi;
    case UnitDocument: return dpi / 300.0;
    case UnitMillimeter: return dpi / 25.4;
    default: return 1.0;  // UnitPixel
  }
}

}  // namespace

// Pixels per page unit with the page scale worked in: UnitInch at 96 dpi with scale 0.5 gives 48.
// The axes are kept apart because a device may have different horizontal and vertical resolutions.
double GraphicsData::page_pixels_x() const { return unit_pixels(st.page_unit, dpi_x, printer) * st.page_scale; }
double GraphicsData::page_pixels_y() const { return unit_pixels(st.page_unit, dpi_y, printer) * st.page_scale; }

// The steps run in the order they are chained: world transform, page scaling, then the shift. The
// half pixel comes last so that it stays half a device pixel whatever the scales are. With it,
// coordinate 3 lands on 3.5, the middle of the pixel that covers 3 to 4, which is what centring
// pixels on whole coordinates asks for.
Affine GraphicsData::world_to_page_device(bool pixel_offset) const {
  const bool half = pixel_offset && (st.pixel_offset == PixelOffsetModeNone || st.pixel_offset == PixelOffsetModeDefault ||
                                     st.pixel_offset == PixelOffsetModeHighSpeed);
  const double off = half ? 0.5 : 0.0;
  return Affine::from(st.world).then(Affine::scale(page_pixels_x(), page_pixels_y())).then(Affine::translate(off, off));
}

// World to target pixels for outlines, text and clip shapes, with the pixel offset mode applied.
// The target's origin is added after the scaling because it is counted in pixels.
Affine shape_transform(const GraphicsData& g, const TargetInfo& t) {
  return g.world_to_page_device(true).then(Affine::translate(t.origin.x, t.origin.y));
}

// The same mapping without the half-pixel shift. Images use it, and so do the calls that map pixel
// edges of a clip back to world space; mixing it up with shape_transform moves results by half a
// pixel in the default offset mode.
Affine image_transform(const GraphicsData& g, const TargetInfo& t) {
  return g.world_to_page_device(false).then(Affine::translate(t.origin.x, t.origin.y));
}

}  // namespace detail

namespace {

constexpr int kClipMargin = 1024;  // clip pixels kept around the target

// The finite box that stands for "no clip" when something has to be combined with it, since region
// data cannot describe an endless area. A 200 x 100 target gives -1024..1224 by -1024..1124.
RECT clip_limit(const detail::TargetInfo& t) {
  return RECT{-kClipMargin, -kClipMargin, t.width + kClipMargin, t.height + kClipMargin};
}

// Refuses NaN and infinities only. Zero and negative sizes pass and are left to the callers.
bool finite_rect(const RectF& r) {
  return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

}  // namespace

// ---- 2. construction and settings --------------------------------------------------------

Graphics::Graphics(HDC dc) : d_(std::make_unique<GraphicsData>()) {
  // Stored before the look-up, so that a DC taken from a window is still released by the
  // destructor when the look-up fails.
  d_->dc = dc;
  auto st = platform::lookup_dc(dc);
  if (!st) {
    // A constructor has no return value, so the failure waits in last_ until GetLastStatus reads
    // it. Resolution and printer flag then keep the values GraphicsData starts with.
    last_ = InvalidParameter;
    return;
  }
  // The metrics belong to the DC's shared state and are read under its lock. The mutex is
  // recursive, so a thread that already holds it can still construct a Graphics.
  std::lock_guard<std::recursive_mutex> g(st->lock);
  // The printer flag decides the meaning of UnitDisplay in unit_pixels: 1/100 inch here, whole
  // pixels otherwise.
  d_->printer = st->metrics.technology == DT_RASPRINTER;
  d_->dpi_x = st->metrics.logpixels_x;
  d_->dpi_y = st->metrics.logpixels_y;
}

// The device handle is ignored; the resolution comes from the DC alone.
Graphics::Graphics(HDC dc, HANDLE) : Graphics(dc) {}

// The DC is fetched here, not handed in, so this object has to give it back. Recording hwnd is
// what tells the destructor to do so. The BOOL has no effect.
Graphics::Graphics(HWND hwnd, BOOL) : Graphics(GetDC(hwnd)) { d_->hwnd = hwnd; }

// Draws into an image. Only the pointer is kept, so the image must outlive the Graphics. A null
// image leaves InvalidParameter and one without width WrongState, both to be read with
// GetLastStatus.
Graphics::Graphics(Image* image) : d_(std::make_unique<GraphicsData>()) {
  if (!image || image->GetWidth() == 0) {
    last_ = image ? WrongState : InvalidParameter;
    return;
  }
  d_->image = image;
  d_->dpi_x = image->GetHorizontalResolution();
  d_->dpi_y = image->GetVerticalResolution();
}

// The factory functions return an object the caller must delete. They do not return null for a bad
// argument: the object exists and carries the failure in its last status.
Graphics* Graphics::FromHDC(HDC dc) { return new Graphics(dc); }
Graphics* Graphics::FromHDC(HDC dc, HANDLE device) { return new Graphics(dc, device); }
Graphics* Graphics::FromHWND(HWND hwnd, BOOL icm) { return new Graphics(hwnd, icm); }
Graphics* Graphics::FromImage(Image* image) { return new Graphics(image); }

// Releases the DC only when it was fetched for a window; a DC passed to the constructor stays with
// its owner.
Graphics::~Graphics() {
  if (d_ && d_->hwnd && d_->dc) ReleaseDC(d_->hwnd, d_->dc);
}

// Both intentions do the same work, and without a backing copy there is nothing to do.
Status Graphics::Flush(FlushIntention) {
  // An image drawn through a premultiplied copy gets its pixels now.
  if (d_->backing) detail::release_backing(d_->backing.get());
  return Ok;
}
// Hands out the stored handle itself and makes no separate DC, which is why ReleaseHDC has nothing
// to undo.
HDC Graphics::GetHDC() { return d_->dc; }
void Graphics::ReleaseHDC(HDC) {}

// The setters share one pattern: a value outside the enumeration's usable range goes through set()
// as InvalidParameter and the old setting stays. The Invalid value, -1, is below Default and so is
// refused too. Success returns Ok directly, which leaves an earlier failure in last_ until it is
// read.
Status Graphics::SetSmoothingMode(SmoothingMode mode) {
  if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8) return set(InvalidParameter);
  d_->st.smoothing = mode;
  return Ok;
}
SmoothingMode Graphics::GetSmoothingMode() const { return d_->st.smoothing; }

Status Graphics::SetTextRenderingHint(TextRenderingHint hint) {
  if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit) return set(InvalidParameter);
  d_->st.text_hint = hint;
  return Ok;
}
TextRenderingHint Graphics::GetTextRenderingHint() const { return d_->st.text_hint; }

Status Graphics::SetTextContrast(UINT contrast) {
  // Contrast runs from 0 to 12; being unsigned, it needs no lower check.
  if (contrast > 12) return set(InvalidParameter);
  d_->st.text_contrast = contrast;
  return Ok;
}
UINT Graphics::GetTextContrast() const { return d_->st.text_contrast; }

// This mode also moves geometry: world_to_page_device reads it on each call, so a change affects
// later shapes, clips and hit tests but not a clip already set, which is held in pixels.
Status Graphics::SetPixelOffsetMode(PixelOffsetMode mode) {
  if (mode < PixelOffsetModeDefault || mode > PixelOffsetModeHalf) return set(InvalidParameter);
  d_->st.pixel_offset = mode;
  return Ok;
}
PixelOffsetMode Graphics::GetPixelOffsetMode() const { return d_->st.pixel_offset; }

Status Graphics::SetCompositingMode(CompositingMode mode) {
  if (mode != CompositingModeSourceOver && mode != CompositingModeSourceCopy) return set(InvalidParameter);
  d_->st.compositing = mode;
  return Ok;
}
CompositingMode Graphics::GetCompositingMode() const { return d_->st.compositing; }

Status Graphics::SetCompositingQuality(CompositingQuality quality) {
  if (quality < CompositingQualityDefault || quality > CompositingQualityAssumeLinear) return set(InvalidParameter);
  d_->st.compositing_quality = quality;
  return Ok;
}
CompositingQuality Graphics::GetCompositingQuality() const { return d_->st.compositing_quality; }

Status Graphics::SetInterpolationMode(InterpolationMode mode) {
  if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic) return set(InvalidParameter);
  d_->st.interpolation = mode;
  return Ok;
}
InterpolationMode Graphics::GetInterpolationMode() const { return d_->st.interpolation; }

// Any pair of integers is a valid origin, so nothing is checked.
Status Graphics::SetRenderingOrigin(INT x, INT y) {
  d_->st.rendering_origin = POINT{x, y};
  return Ok;
}

// The rows this Graphics keeps when one paint is split into bands. They are not part of the saved
// state, so Save and Restore leave them alone. The stroke look-up passes them to shared_find.
Status Graphics::SetKeptRows(INT top, INT bottom) {
  d_->kept_top = top;
  d_->kept_bottom = bottom;
  return Ok;
}

// Null turns sharing off. Otherwise the address is kept, so the shared object must stay alive
// until drawing ends or another call here replaces it. Like the kept rows, it lies outside the
// saved state.
Status Graphics::SetSharedFills(SharedFills* shared) {
  d_->shared = shared ? &detail::Access::shared(*shared) : nullptr;
  return Ok;
}

Status Graphics::GetRenderingOrigin(INT* x, INT* y) const {
  if (!x || !y) return set(InvalidParameter);
  *x = d_->st.rendering_origin.x;
  *y = d_->st.rendering_origin.y;
  return Ok;
}

// ---- 3. transforms and state stack ------------------------------------------------------------

Status Graphics::SetPageUnit(Unit unit) {
  // UnitWorld (0) falls below the range and is refused: a page unit needs a fixed relation to the
  // device.
  if (unit < UnitDisplay || unit > UnitMillimeter) return set(InvalidParameter);
  d_->st.page_unit = unit;
  return Ok;
}
Unit Graphics::GetPageUnit() const { return d_->st.page_unit; }

Status Graphics::SetPageScale(REAL scale) {
  // Written as !(scale > 0) so that NaN fails as well, since comparisons with NaN are false. A
  // zero scale would make the page mapping impossible to invert and would divide by zero where
  // image sizes are worked out.
  if (!(scale > 0) || !std::isfinite(scale)) return set(InvalidParameter);
  d_->st.page_scale = scale;
  return Ok;
}
REAL Graphics::GetPageScale() const { return d_->st.page_scale; }
REAL Graphics::GetDpiX() const { return REAL(d_->dpi_x); }
REAL Graphics::GetDpiY() const { return REAL(d_->dpi_y); }

// A matrix without an inverse is accepted here. It shows up later, when a call has to map back
// from pixels: GetClip and TransformPoints to world space then return GenericError.
Status Graphics::SetTransform(const Matrix* matrix) {
  if (!matrix) return set(InvalidParameter);
  d_->st.world = *matrix;
  return Ok;
}

Status Graphics::GetTransform(Matrix* matrix) const {
  if (!matrix) return set(InvalidParameter);
  *matrix = d_->st.world;
  return Ok;
}

Status Graphics::ResetTransform() { return d_->st.world.Reset(); }

Status Graphics::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
  if (!matrix) return set(InvalidParameter);
  return d_->st.world.Multiply(matrix, order);
}

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  return d_->st.world.Translate(dx, dy, order);
}

Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) { return d_->st.world.Scale(sx, sy, order); }

Status Graphics::RotateTransform(REAL angle, MatrixOrder order) { return d_->st.world.Rotate(angle, order); }

// Converts in place by way of device space: source to device, then the inverse of destination to
// device. With UnitInch at 96 dpi and a world scale of 2, world (1, 0) becomes device (192, 0) and
// page (2, 0). A count of zero is allowed and changes nothing.
Status Graphics::TransformPoints(CoordinateSpace dest, CoordinateSpace src, PointF* points, INT count) const {
  if (!points || count < 0) return set(InvalidParameter);
  // World --(world transform)--> page --(unit and scale)--> device.
  const Affine world = Affine::from(d_->st.world);
  const Affine page = Affine::scale(d_->page_pixels_x(), d_->page_pixels_y());
  // Mapping of a space to device pixels. Device space itself is the identity. The half-pixel shift
  // and the target's origin are left out, as they concern drawing and not coordinates.
  auto to_device = [&](CoordinateSpace s) {
    if (s == CoordinateSpaceWorld) return world.then(page);
    if (s == CoordinateSpacePage) return page;
    return Affine{};
  };
  Affine back;
  // Fails when the destination's mapping collapses, for example world space under a scale of 0.
  // This is tested before the loop, so no point has been changed by then.
  if (!to_device(dest).invert(back)) return set(GenericError);
  const Affine m = to_device(src).then(back);
  for (INT i = 0; i < count; ++i) {
    const Pt p = m.apply(Pt{points[i].X, points[i].Y});
    points[i] = PointF(REAL(p.x), REAL(p.y));
  }
  return Ok;
}

// Copies the whole st record: transform, page settings, modes and clip. Copying the clip only
// copies a shared pointer to constant data, which works because clip changes install a new object
// and never alter the old one. Ids count up, so each saved state of this Graphics has its own.
GraphicsState Graphics::Save() {
  const UINT id = d_->next_state++;
  d_->saved.emplace_back(id, d_->st);
  return id;
}

// Searches from the newest entry and drops the match together with those saved after it. After
// saves a, b and c, Restore(b) leaves only a, and a later Restore(c) finds nothing.
Status Graphics::Restore(GraphicsState state) {
  for (std::size_t i = d_->saved.size(); i-- > 0;) {
    if (d_->saved[i].first != state) continue;
    // The state is copied out before the resize, which destroys the entry it comes from.
    d_->st = d_->saved[i].second;
    d_->saved.resize(i);
    return Ok;
  }
  return Ok;  // an unknown state changes nothing
}

// A container is only a saved state: transform, units and clip stay in force inside it. Its ids
// come from the same counter as Save, and both kinds lie on one stack, so ending a container also
// drops states saved within it.
GraphicsContainer Graphics::BeginContainer() { return Save(); }
Status Graphics::EndContainer(GraphicsContainer state) { return Restore(state); }

// ---- 4. clipping -------------------------------------------------------------------------------

namespace {

// Combines px, in device pixels, with the current clip. A null clip pointer means unclipped, which
// differs from an empty region, where nothing shows. The result goes into a new object because
// saved states may still hold the old one.
Status apply_clip(GraphicsData& g, const platform::RegionData& px, CombineMode mode, const RECT& limit) {
  if (mode == CombineModeReplace) {
    g.st.clip = std::make_shared<const platform::RegionData>(px);
    return Ok;
  }
  // Unclipped has to become a finite area before it can be combined. Excluding a rectangle from an
  // unclipped Graphics thus gives the limit box with a hole in it.
  const platform::RegionData current = g.st.clip ? *g.st.clip : platform::RegionData::from_rect(limit);
  platform::RegionData out;
  switch (mode) {
    case CombineModeIntersect: out = platform::RegionData::combine(current, px, RGN_AND); break;
    case CombineModeUnion: out = platform::RegionData::combine(current, px, RGN_OR); break;
    case CombineModeXor: out = platform::RegionData::combine(current, px, RGN_XOR); break;
    case CombineModeExclude: out = platform::RegionData::combine(current, px, RGN_DIFF); break;
    // Complement is exclude with the operands swapped: the new area minus the current one.
    case CombineModeComplement: out = platform::RegionData::combine(px, current, RGN_DIFF); break;
    default: return InvalidParameter;
  }
  g.st.clip = std::make_shared<const platform::RegionData>(std::move(out));
  return Ok;
}

// Turns a world-space region into pixels with the transform in force now. A later change of
// transform therefore does not move a clip that is already set.
Status clip_with(GraphicsData& g, const detail::RegionNode& r, CombineMode mode) {
  const detail::TargetInfo t = detail::target_info(g);
  const RECT limit = clip_limit(t);
  return apply_clip(g, detail::region_pixels(r, detail::shape_transform(g, t), limit), mode, limit);
}

}  // namespace

// Takes over the other Graphics's clip as device pixels; neither transform is applied. The other
// may be unclipped, and that case is handled first.
Status Graphics::SetClip(const Graphics* g, CombineMode mode) {
  if (!g) return set(InvalidParameter);
  const auto& other = g->d_->st.clip;
  if (!other) {
    // Replacing with or adding an endless area gives an endless area, so the clip is dropped
    // instead of being frozen into a finite box.
    if (mode == CombineModeReplace || mode == CombineModeUnion) {
      d_->st.clip.reset();
      return Ok;
    }
    // For the remaining modes the limit box stands for the endless operand: excluding it from an
    // unclipped Graphics leaves nothing, and intersecting with it keeps what lies inside the box.
    const detail::TargetInfo t = detail::target_info(*d_);
    const RECT limit = clip_limit(t);
    return set(apply_clip(*d_, platform::RegionData::from_rect(limit), mode, limit));
  }
  const detail::TargetInfo t = detail::target_info(*d_);
  return set(apply_clip(*d_, *other, mode, clip_limit(t)));
}

Status Graphics::SetClip(const RectF& rect, CombineMode mode) {
  // NaN or infinite edges cannot be turned into pixels, so they are refused before the region is
  // built.
  if (!finite_rect(rect)) return set(InvalidParameter);
  return set(clip_with(*d_, *detail::region_rect(rect), mode));
}

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) {
  if (!path) return set(InvalidParameter);
  return set(clip_with(*d_, *detail::region_path(Access::path(*path)), mode));
}

Status Graphics::SetClip(const Region* region, CombineMode mode) {
  if (!region) return set(InvalidParameter);
  const auto& root = Access::region(*region);
  // Keeps the clip truly absent for an infinite region. Going through clip_with would leave a box
  // around the target, and GetClip would then no longer report an infinite region.
  if (root->kind == detail::RegionNode::Infinite && (mode == CombineModeReplace || mode == CombineModeUnion)) {
    d_->st.clip.reset();
    return Ok;
  }
  return set(clip_with(*d_, *root, mode));
}

// The region's coordinates are taken as device pixels, so world transform and page unit do not
// apply. Its data is copied into the clip, and later changes to the handle's region have no effect
// here.
Status Graphics::SetClip(HRGN rgn, CombineMode mode) {
  auto r = platform::lookup_region(rgn);
  if (!r) return set(InvalidParameter);
  const detail::TargetInfo t = detail::target_info(*d_);
  return set(apply_clip(*d_, r->rgn, mode, clip_limit(t)));
}

Status Graphics::IntersectClip(const RectF& rect) { return SetClip(rect, CombineModeIntersect); }
Status Graphics::IntersectClip(const Region* region) { return SetClip(region, CombineModeIntersect); }
Status Graphics::ExcludeClip(const RectF& rect) { return SetClip(rect, CombineModeExclude); }
Status Graphics::ExcludeClip(const Region* region) { return SetClip(region, CombineModeExclude); }

Status Graphics::ResetClip() {
  d_->st.clip.reset();
  return Ok;
}

// Moves the clip by a world-space distance. Only the linear part of the transform counts, as a
// distance has no position. The clip is made of whole pixels, so the shift is rounded: with
// UnitInch at 96 dpi, dx = 0.01 is 0.96 and moves one pixel, while 0.005 is 0.48 and moves none.
Status Graphics::TranslateClip(REAL dx, REAL dy) {
  if (!d_->st.clip) return Ok;
  const detail::TargetInfo t = detail::target_info(*d_);
  const Pt v = detail::shape_transform(*d_, t).apply_vector(Pt{dx, dy});
  // Works on a copy, since a saved state may point to the same clip data.
  platform::RegionData moved = *d_->st.clip;
  moved.offset(int(std::lround(v.x)), int(std::lround(v.y)));
  d_->st.clip = std::make_shared<const platform::RegionData>(std::move(moved));
  return Ok;
}

namespace {

// World-space rectangle of a device pixel box. Pixel edges map back without
// the half-pixel shift: the pixels a rectangle clip keeps give that rectangle.
RectF world_box(const GraphicsData& g, const RECT& b) {
  const detail::TargetInfo t = detail::target_info(g);
  Affine back;
  // An empty pixel box and a transform without an inverse both give an empty rectangle at the
  // origin.
  if (b.left >= b.right || !detail::image_transform(g, t).invert(back)) return RectF();
  detail::Box box;
  // Each of the four corners is mapped back because under rotation any of them can be the
  // outermost. The result then encloses the area and may be larger than it.
  for (Pt p : {Pt{double(b.left), double(b.top)}, Pt{double(b.right), double(b.top)},
               Pt{double(b.right), double(b.bottom)}, Pt{double(b.left), double(b.bottom)}})
    box.add(back.apply(p));
  return RectF(REAL(box.x0), REAL(box.y0), REAL(box.x1 - box.x0), REAL(box.y1 - box.y0));
}

// Smallest whole-number rectangle around f. X = 1.2 with width 3.5 ends at 4.7, so it becomes 1 to
// 5, width 4. Using floor instead of a cast also rounds negative edges outward: -0.5 becomes -1.
Rect outer(const RectF& f) {
  const INT x0 = INT(std::floor(f.X)), y0 = INT(std::floor(f.Y));
  return Rect(x0, y0, INT(std::ceil(f.X + f.Width)) - x0, INT(std::ceil(f.Y + f.Height)) - y0);
}

}  // namespace

// Rebuilds a world-space region from the pixel clip: each pixel rectangle becomes a closed figure
// mapped back through the inverse transform. Read back this way, the region shows the clip's pixel
// steps and not the shape it was first set from.
Status Graphics::GetClip(Region* region) const {
  if (!region) return set(InvalidParameter);
  if (!d_->st.clip) {
    region->MakeInfinite();
    return Ok;
  }
  const detail::TargetInfo t = detail::target_info(*d_);
  Affine back;
  if (!detail::image_transform(*d_, t).invert(back)) return set(GenericError);
  PathData p;
  // The rectangles are traced in the same direction, so under the winding rule two that touch or
  // slightly overlap after rounding add up instead of cancelling out.
  p.fill = FillModeWinding;
  // A band is a run of rows with the same spans. Its xs hold left and right edges in pairs: 2, 5,
  // 8, 9 means the pixels 2 to 4 and pixel 8.
  for (const auto& band : d_->st.clip->bands)
    for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) {
      const double x0 = band.xs[i], x1 = band.xs[i + 1], y0 = band.top, y1 = band.bottom;
      bool first = true;
      for (Pt c : {Pt{x0, y0}, Pt{x1, y0}, Pt{x1, y1}, Pt{x0, y1}}) {
        const Pt w = back.apply(c);
        if (first)
          p.start_at(PointF(REAL(w.x), REAL(w.y)));
        else
          p.line_to(PointF(REAL(w.x), REAL(w.y)));
        first = false;
      }
      p.close();
    }
  // A clip without rectangles is an empty region. It must not be confused with the absent clip
  // above, which is infinite.
  Access::set_region(*region, p.pts.empty() ? detail::region_empty() : detail::region_path(p));
  return Ok;
}

Status Graphics::GetClipBounds(RectF* rect) const {
  if (!rect) return set(InvalidParameter);
  // An absent clip is reported as a very large square centred on the origin, from -kHuge to +kHuge
  // on both axes, regardless of the transform.
  if (!d_->st.clip) {
    *rect = RectF(-REAL(detail::kHuge), -REAL(detail::kHuge), 2 * REAL(detail::kHuge), 2 * REAL(detail::kHuge));
    return Ok;
  }
  *rect = world_box(*d_, d_->st.clip->box());
  return Ok;
}

Status Graphics::GetClipBounds(Rect* rect) const {
  if (!rect) return set(InvalidParameter);
  RectF f;
  GetClipBounds(&f);
  *rect = outer(f);
  return Ok;
}

// Looks at the clip alone, and an absent clip is not empty. IsVisibleClipEmpty asks for the
// visible pixels of the target instead.
BOOL Graphics::IsClipEmpty() const { return d_->st.clip && d_->st.clip->empty() ? TRUE : FALSE; }

// No special case for an absent clip is needed: the box comes from visible_pixels, which is given
// the target. A null result pointer is the only failure; an empty area gives an empty rectangle.
Status Graphics::GetVisibleClipBounds(RectF* rect) const {
  if (!rect) return set(InvalidParameter);
  const detail::TargetInfo t = detail::target_info(*d_);
  *rect = world_box(*d_, detail::visible_pixels(*d_, t).box());
  return Ok;
}

Status Graphics::GetVisibleClipBounds(Rect* rect) const {
  if (!rect) return set(InvalidParameter);
  RectF f;
  GetVisibleClipBounds(&f);
  *rect = outer(f);
  return Ok;
}

BOOL Graphics::IsVisibleClipEmpty() const {
  const detail::TargetInfo t = detail::target_info(*d_);
  return detail::visible_pixels(*d_, t).empty() ? TRUE : FALSE;
}

// Tests the pixel the point falls in. With an identity transform and the default offset mode, x =
// 2.6 becomes 3.1 and belongs to pixel 3, while 2.4 becomes 2.9 and belongs to pixel 2.
BOOL Graphics::IsVisible(REAL x, REAL y) const {
  const detail::TargetInfo t = detail::target_info(*d_);
  const Pt p = detail::shape_transform(*d_, t).apply(Pt{x, y});
  // Converting a double outside the range of int is undefined, so far-away and non-finite points
  // are answered before the conversion. The bound of 1e9 lies inside the 32-bit range.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e9 || std::fabs(p.y) > 1e9) return FALSE;
  return detail::visible_pixels(*d_, t).contains(int(std::floor(p.x)), int(std::floor(p.y))) ? TRUE : FALSE;
}

BOOL Graphics::IsVisible(const RectF& rect) const {
  if (!finite_rect(rect)) return FALSE;
  const detail::TargetInfo t = detail::target_info(*d_);
  const platform::RegionData vis = detail::visible_pixels(*d_, t);
  // The rectangle is turned into pixels only within the box of the visible area, as anything
  // beyond it cannot change the answer. One common pixel is enough for TRUE.
  const platform::RegionData r =
      detail::region_pixels(*detail::region_rect(rect), detail::shape_transform(*d_, t), vis.box());
  return platform::RegionData::combine(vis, r, RGN_AND).empty() ? FALSE : TRUE;
}

// ---- 5. shapes ------------------------------------------------------------------------------------

namespace {

// A path the Graphics keeps for one call at a time: emptied by the call
// that takes it, it keeps its memory from call to call unless a call made
// it large.
template <class P>
class KeptPath {
 public:
  explicit KeptPath(P& path) : path_(path) {}
  ~KeptPath() {
    // Above 65536 points of capacity the path is replaced by a new one, so that a single huge
    // drawing does not hold its memory for the life of the Graphics.
    if (path_.pts.capacity() > (std::size_t(1) << 16)) path_ = P{};
  }
  // Copying is barred because both copies would refer to the same path, and the first to end could
  // replace it under the other.
  KeptPath(const KeptPath&) = delete;
  KeptPath& operator=(const KeptPath&) = delete;
  P& operator*() { return path_; }

 protected:
  P& path_;
};

// The Graphics's device path for one call, emptied.
class Scratch : public KeptPath<DevPath> {
 public:
  // Only one Scratch per Graphics may be alive at a time: a second would clear the path the first
  // is still using. The branches of stroke() keep theirs in separate scopes for this reason.
  explicit Scratch(GraphicsData& g) : KeptPath(g.scratch) { path_.clear(); }
};

// The device path a fill of `path` fills, appended to `out`; false when
// the target cannot be drawn on.
bool fill_device_path(GraphicsData& g, const PathData& path, DevPath& out) {
  const detail::TargetInfo t = detail::target_info(g);
  if (!t.ok) return false;
  out.add(path, detail::shape_transform(g, t));
  return true;
}

// Common end of the fill calls that start from a path. The fill rule travels with the path,
// antialiasing comes from the Graphics's settings. The result is not recorded here; the public
// callers pass it through set().
Status fill_path(GraphicsData& g, const PathData& path, const Brush* brush) {
  if (!brush) return InvalidParameter;
  Scratch dp(g);
  if (!fill_device_path(g, path, *dp)) return WrongState;
  detail::FillOptions opt;
  opt.antialias = g.antialias();
  opt.winding = path.fill == FillModeWinding;
  return detail::render_fill(g, *dp, Access::brush(*brush), opt);
}

// Whether a stroke's outline may reach the rows of two bands: its path's
// device rows grown by what a pen of that width can add on any side
// (joins up to the miter limit, anchor caps), and a margin. Every band
// answers the same for the same stroke, so that every band it reaches
// looks it up.
bool may_cross_rows(const GraphicsData& g, const PathData& path, const detail::PenData& pen, const Affine& to_device) {
  // Without points lo and hi would stay infinite, so an empty path is answered first.
  if (path.pts.empty()) return false;
  double lo = HUGE_VAL, hi = -HUGE_VAL;
  for (const PointF& p : path.pts) {
    // Only the device row matters, so just the y half of the transform is worked out.
    const double y = to_device.b * p.X + to_device.d * p.Y + to_device.f;
    lo = std::min(lo, y), hi = std::max(hi, y);
  }
  // The pen's own transform applies before the world's. Translation is dropped because it does not
  // change a width.
  const Affine m = Affine::from(pen.transform).then(to_device.linear());
  // Half the device width, taking a pen thinner than one pixel as one pixel wide.
  const double half = std::max(1.0, double(pen.width) * m.max_scale()) / 2;
  // How far the outline can stick out. A pen 2 pixels wide with miter limit 10 gives 1 * 10 + 3 =
  // 13, so a line on row 50 is taken to reach rows 37 to 63. The factor is at least 4 to leave
  // room for anchors under a small miter limit.
  const double reach = half * std::max({double(pen.miter_limit), 4.0}) + 3;
  // Clamped to keep the int conversions below within range.
  lo = std::clamp(lo - reach, -1e9, 1e9), hi = std::clamp(hi + reach, -1e9, 1e9);
  // Sharing pays only if at least two bands need the same coverage; a stroke inside one band is
  // made there and not looked up.
  return detail::shared_bands_reached(*g.shared, int(std::floor(lo)), int(std::ceil(hi))) >= 2;
}

// The look-up of a stroke's coverage among those the bands share.
detail::SharedLook shared_stroke(GraphicsData& g, const PathData& path, const detail::PenData& pen,
                                 const Affine& to_device, bool antialias) {
  // One buffer per thread: its memory is reused from stroke to stroke, and bands painted on
  // different threads do not write to the same key.
  thread_local std::string key;
  detail::stroke_key(path, pen, to_device, key);
  // Antialiased and hard-edged coverage of one stroke differ, so the last letter of the key keeps
  // them apart.
  key.push_back(antialias ? 'S' : 's');
  return detail::shared_find(*g.shared, key, g.kept_top, g.kept_bottom);
}

// Draws a path with a pen. A centred pen tries the cheapest way first: a thin stroke, then
// coverage shared by another band, then an outline that is made, perhaps shared, and filled. An
// inset pen takes the longer way at the end.
Status stroke(GraphicsData& g, const PathData& path, const Pen* pen) {
  if (!pen) return InvalidParameter;
  const detail::TargetInfo t = detail::target_info(g);
  if (!t.ok) return WrongState;
  const detail::PenData& pd = Access::pen(*pen);
  const Affine to_device = detail::shape_transform(g, t);
  detail::FillOptions opt;
  opt.antialias = g.antialias();
  // A stroke's outline overlaps itself at joins and crossings. The non-zero rule keeps those
  // places filled, where the even-odd rule would leave holes.
  opt.winding = true;
  opt.outline = true;
  const detail::BrushData& brush = Access::brush(*pd.brush);

  if (pd.alignment != PenAlignmentInset) {
    // A thin plain pen is cairo's own stroke, in each band over its whole
    // box and blended over the band's rows: no outline to make or to share.
    if (detail::stroke_thin(g, path, pd, to_device, brush, opt.antialias)) return Ok;
    // A stroke crossing into other bands' rows of a paint in bands is
    // looked up before it is made: another band may have made its
    // coverage already.
    detail::SharedLook look = detail::shared_fill_allowed(g, brush, opt) && may_cross_rows(g, path, pd, to_device)
                                  ? shared_stroke(g, path, pd, to_device, opt.antialias)
                                  : detail::SharedLook{};
    // The coverage exists already, so it is painted without an outline. If that does not succeed,
    // control falls through and the outline is made after all.
    if (look.what() == detail::SharedLook::What::use && detail::fill_shared(g, look, nullptr, nullptr, brush.color))
      return Ok;
    // kept_outline gets this path to work in and returns a reference, so dp must stay alive until
    // the outline has been filled.
    Scratch dp(g);
    const detail::Box* box = nullptr;
    const DevPath& outline = detail::kept_outline(path, pd, to_device, *dp, box, opt.coverage);
    opt.box = box;
    if (outline.ops.empty()) return Ok;
    // This band was the one chosen to make the coverage, so it hands over the outline for the
    // others as well. If that does not succeed, the ordinary fill below still draws the stroke.
    if (look.what() == detail::SharedLook::What::make && detail::fill_shared(g, look, &outline, box, brush.color))
      return Ok;
    // A stroke is shared by its key or not at all: a band that took it by
    // the outline's points would not meet the bands that took it by its key.
    opt.share = false;
    return detail::render_fill(g, outline, brush, opt);
  }
  // Inset pens keep closed figures' strokes inside them: a stroke twice as
  // wide, clipped to the figure.
  PathData open, closed;
  // The split figures are later used as a clip, which needs the fill rule of the original path.
  closed.fill = path.fill;
  std::size_t i = 0;
  while (i < path.pts.size()) {
    // Finds e, one past the end of the figure that begins at i. The types 0, 1, 0x81, 0, 1 give
    // the figures 0..2 and 3..4. The close flag sits on a figure's last point, so the first is
    // closed and the second open.
    std::size_t e = i + 1;
    while (e < path.pts.size() && (path.types[e] & PathPointTypePathTypeMask) != PathPointTypeStart) ++e;
    PathData& dst = (path.types[e - 1] & PathPointTypeCloseSubpath) ? closed : open;
    dst.pts.insert(dst.pts.end(), path.pts.begin() + long(i), path.pts.begin() + long(e));
    dst.types.insert(dst.types.end(), path.types.begin() + long(i), path.types.begin() + long(e));
    i = e;
  }
  Status s = Ok;
  if (!closed.pts.empty()) {
    Figures outline;
    detail::StrokeOptions so;
    // A pen of width 4 is stroked 8 wide, 4 to each side of the edge. Clipping to the figure
    // removes the outer half and leaves the full 4 inside.
    so.width_scale = 2;
    detail::stroke_path(closed, pd, to_device, so, outline);
    DevPath dp, clip;
    dp.add(outline);
    clip.add(closed, to_device);
    detail::FillOptions inset = opt;
    inset.clip_path = &clip;
    // The clip must use the figure's own rule; otherwise a hole in an even-odd figure would count
    // as inside and the stroke would spill into it.
    inset.clip_winding = closed.fill == FillModeWinding;
    s = detail::render_fill(g, dp, brush, inset);
  }
  if (!open.pts.empty()) {
    // An open figure has no inside, so its stroke stays centred and is not clipped.
    Scratch dp(g);
    detail::stroke_path(open, pd, to_device, detail::StrokeOptions{}, *dp);
    const Status s2 = detail::render_fill(g, *dp, brush, opt);
    // Both parts are drawn even if the first fails; the earlier failure is the one returned.
    if (s == Ok) s = s2;
  }
  return s;
}

// A count of zero or less passes without reading p. Rejecting such counts is left to the checks
// that follow in the callers.
bool finite_points(const PointF* p, INT n) {
  for (INT i = 0; i < n; ++i)
    if (!std::isfinite(p[i].X) || !std::isfinite(p[i].Y)) return false;
  return true;
}

// The path AddPolygon makes of the points, built in place (no GraphicsPath,
// no copy of the points); false when there are fewer than two.
template <class P>
bool polygon_path(const P* points, INT count, PathData& out) {
  if (!points || count < 2) return false;
  // What start_at, a line_to per further point and close make, written
  // straight into the lists.
  const std::size_t at = out.pts.size(), n = std::size_t(count);
  // Appends to whatever out holds. Points and types run in parallel, so both lists must have the
  // same length on entry and have it again on return.
  out.pts.resize(at + n);
  for (std::size_t i = 0; i < n; ++i) out.pts[at + i] = PointF(points[i]);
  // Three points get the types 0, 1 and 0x81: start, line, and line with the close flag.
  out.types.resize(at + n, BYTE(PathPointTypeLine));
  out.types[at] = PathPointTypeStart;
  out.types[at + n - 1] |= PathPointTypeCloseSubpath;
  // The polygon is closed, so the next point added has to begin a figure of its own.
  out.new_figure = true;
  return true;
}

// The Graphics's polygon path for one call, emptied, filled by `fill`.
class PolygonPath : public KeptPath<PathData> {
 public:
  // Uses g.polygon, not g.scratch. fill_path and stroke take the scratch path while this one is
  // still being read, so the two must be separate.
  PolygonPath(GraphicsData& g, FillMode fill) : KeptPath(g.polygon) {
    path_.pts.clear();
    path_.types.clear();
    path_.new_figure = true;
    path_.fill = fill;
  }
};

// A negative count gives an empty list, and the real-number overload then refuses the count. The
// pointer must be checked beforehand, because the copy reads through it.
std::vector<PointF> to_f(const Point* p, INT n) { return std::vector<PointF>(p, p + std::max<INT>(n, 0)); }

}  // namespace

Status Graphics::Clear(const Color& color) { return set(detail::render_clear(*d_, color.GetValue())); }

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  return DrawLine(pen, PointF(x1, y1), PointF(x2, y2));
}

Status Graphics::DrawLine(const Pen* pen, const PointF& a, const PointF& b) {
  const PointF pts[2] = {a, b};
  return DrawLines(pen, pts, 2);
}

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count) {
  if (!pen || !points || count < 2 || !finite_points(points, count)) return set(InvalidParameter);
  // The points make one open figure: without a close, the pen's end caps apply at both ends, even
  // where the last point equals the first.
  PathData p;
  for (INT i = 0; i < count; ++i) p.line_to(points[i]);
  return set(stroke(*d_, p, pen));
}

Status Graphics::DrawLines(const Pen* pen, const Point* points, INT count) {
  // Null has to be caught here and not in the overload called below, since to_f would already have
  // read the points.
  if (!points) return set(InvalidParameter);
  const auto f = to_f(points, count);
  return DrawLines(pen, f.data(), count);
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect) { return DrawRectangles(pen, &rect, 1); }

Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
  const RectF r(x, y, width, height);
  return DrawRectangles(pen, &r, 1);
}

// The rectangles go into one path and are stroked in one call. Any failure to build that path is
// reported as InvalidParameter, whatever status the path gave; the other shape calls do the same.
Status Graphics::DrawRectangles(const Pen* pen, const RectF* rects, INT count) {
  if (!pen || !rects || count <= 0) return set(InvalidParameter);
  GraphicsPath path;
  if (path.AddRectangles(rects, count) != Ok) return set(InvalidParameter);
  return set(stroke(*d_, Access::path(path), pen));
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& r) { return DrawEllipse(pen, r.X, r.Y, r.Width, r.Height); }

Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
  GraphicsPath path;
  if (!pen || path.AddEllipse(x, y, width, height) != Ok) return set(InvalidParameter);
  return set(stroke(*d_, Access::path(path), pen));
}

Status Graphics::DrawArc(const Pen* pen, const RectF& r, REAL start_angle, REAL sweep_angle) {
  return DrawArc(pen, r.X, r.Y, r.Width, r.Height, start_angle, sweep_angle);
}

Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL start_angle, REAL sweep_angle) {
  GraphicsPath path;
  if (!pen || path.AddArc(x, y, width, height, start_angle, sweep_angle) != Ok) return set(InvalidParameter);
  return set(stroke(*d_, Access::path(path), pen));
}

Status Graphics::DrawPie(const Pen* pen, const RectF& r, REAL start_angle, REAL sweep_angle) {
  return DrawPie(pen, r.X, r.Y, r.Width, r.Height, start_angle, sweep_angle);
}

Status Graphics::DrawPie(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL start_angle, REAL sweep_angle) {
  GraphicsPath path;
  if (!pen || path.AddPie(x, y, width, height, start_angle, sweep_angle) != Ok) return set(InvalidParameter);
  return set(stroke(*d_, Access::path(path), pen));
}

// The kept polygon path is emptied before the arguments are checked, so it holds nothing from an
// earlier call when this one fails. The fill mode matters only for an inset pen, which clips to
// the figure.
Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, INT count) {
  PolygonPath path(*d_, FillModeAlternate);
  if (!pen || !points || !finite_points(points, count) || !polygon_path(points, count, *path))
    return set(InvalidParameter);
  return set(stroke(*d_, *path, pen));
}

Status Graphics::DrawPolygon(const Pen* pen, const Point* points, INT count) {
  PolygonPath path(*d_, FillModeAlternate);
  // Integer points cannot be NaN or infinite, so there is no finite_points check. polygon_path
  // itself refuses null and fewer than two points.
  if (!pen || !polygon_path(points, count, *path)) return set(InvalidParameter);
  return set(stroke(*d_, *path, pen));
}

Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count, REAL tension) {
  GraphicsPath path;
  if (!pen || !points || !finite_points(points, count) || path.AddCurve(points, count, tension) != Ok)
    return set(InvalidParameter);
  return set(stroke(*d_, Access::path(path), pen));
}

Status Graphics::DrawCurve(const Pen* pen, const Point* points, INT count, REAL tension) {
  if (!points) return set(InvalidParameter);
  const auto f = to_f(points, count);
  return DrawCurve(pen, f.data(), count, tension);
}

// Strokes part of a curve. The whole point list is checked for finite values, not just the part
// chosen by offset and segments; whether those fit the count is left to AddCurve.
Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count, INT offset, INT segments, REAL tension) {
  GraphicsPath path;
  if (!pen || !points || !finite_points(points, count) || path.AddCurve(points, count, offset, segments, tension) != Ok)
    return set(InvalidParameter);
  return set(stroke(*d_, Access::path(path), pen));
}

Status Graphics::DrawClosedCurve(const Pen* pen, const PointF* points, INT count, REAL tension) {
  GraphicsPath path;
  if (!pen || !points || !finite_points(points, count) || path.AddClosedCurve(points, count, tension) != Ok)
    return set(InvalidParameter);
  return set(stroke(*d_, Access::path(path), pen));
}

Status Graphics::DrawClosedCurve(const Pen* pen, const Point* points, INT count, REAL tension) {
  if (!points) return set(InvalidParameter);
  const auto f = to_f(points, count);
  return DrawClosedCurve(pen, f.data(), count, tension);
}

Status Graphics::DrawBezier(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
  return DrawBezier(pen, PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}

Status Graphics::DrawBezier(const Pen* pen, const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4) {
  const PointF pts[4] = {p1, p2, p3, p4};
  return DrawBeziers(pen, pts, 4);
}

// Which point counts make a valid chain of curves is decided by AddBeziers; a refusal comes back
// as InvalidParameter.
Status Graphics::DrawBeziers(const Pen* pen, const PointF* points, INT count) {
  GraphicsPath path;
  if (!pen || !points || !finite_points(points, count) || path.AddBeziers(points, count) != Ok)
    return set(InvalidParameter);
  return set(stroke(*d_, Access::path(path), pen));
}

Status Graphics::DrawBeziers(const Pen* pen, const Point* points, INT count) {
  if (!points) return set(InvalidParameter);
  const auto f = to_f(points, count);
  return DrawBeziers(pen, f.data(), count);
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
  if (!pen || !path) return set(InvalidParameter);
  return set(stroke(*d_, Access::path(*path), pen));
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) { return FillRectangles(brush, &rect, 1); }

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
  const RectF r(x, y, width, height);
  return FillRectangles(brush, &r, 1);
}

Status Graphics::FillRectangles(const Brush* brush, const RectF* rects, INT count) {
  if (!brush || !rects || count <= 0) return set(InvalidParameter);
  // The winding rule makes overlapping rectangles a union. Under the alternate rule an area
  // covered twice would stay unpainted.
  GraphicsPath path(FillModeWinding);
  for (INT i = 0; i < count; ++i) {
    // Rectangles with a negative side paint nothing.
    if (!finite_rect(rects[i])) return set(InvalidParameter);
    if (rects[i].Width > 0 && rects[i].Height > 0) path.AddRectangle(rects[i]);
  }
  // If each rectangle was skipped, the call succeeds without painting. A non-finite one fails the
  // call before anything is painted, as the fill comes only after the loop.
  if (path.GetPointCount() == 0) return Ok;
  return set(fill_path(*d_, Access::path(path), brush));
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& r) { return FillEllipse(brush, r.X, r.Y, r.Width, r.Height); }

Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
  GraphicsPath path;
  if (!brush || path.AddEllipse(x, y, width, height) != Ok) return set(InvalidParameter);
  return set(fill_path(*d_, Access::path(path), brush));
}

Status Graphics::FillPie(const Brush* brush, const RectF& r, REAL start_angle, REAL sweep_angle) {
  return FillPie(brush, r.X, r.Y, r.Width, r.Height, start_angle, sweep_angle);
}

Status Graphics::FillPie(const Brush* brush, REAL x, REAL y, REAL width, REAL height, REAL start_angle,
                         REAL sweep_angle) {
  GraphicsPath path;
  if (!brush || path.AddPie(x, y, width, height, start_angle, sweep_angle) != Ok) return set(InvalidParameter);
  return set(fill_path(*d_, Access::path(path), brush));
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode fill_mode) {
  // fill_mode decides what happens where the outline crosses itself: alternate leaves areas
  // enclosed an even number of times empty, winding fills by direction.
  PolygonPath path(*d_, fill_mode);
  if (!brush || !points || !finite_points(points, count) || !polygon_path(points, count, *path))
    return set(InvalidParameter);
  return set(fill_path(*d_, *path, brush));
}

Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count, FillMode fill_mode) {
  PolygonPath path(*d_, fill_mode);
  if (!brush || !polygon_path(points, count, *path)) return set(InvalidParameter);
  return set(fill_path(*d_, *path, brush));
}

Status Graphics::FillClosedCurve(const Brush* brush, const PointF* points, INT count, FillMode fill_mode,
                                 REAL tension) {
  GraphicsPath path(fill_mode);
  if (!brush || !points || !finite_points(points, count) || path.AddClosedCurve(points, count, tension) != Ok)
    return set(InvalidParameter);
  return set(fill_path(*d_, Access::path(path), brush));
}

Status Graphics::FillClosedCurve(const Brush* brush, const Point* points, INT count, FillMode fill_mode,
                                 REAL tension) {
  if (!points) return set(InvalidParameter);
  const auto f = to_f(points, count);
  return FillClosedCurve(brush, f.data(), count, fill_mode, tension);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
  if (!brush || !path) return set(InvalidParameter);
  return set(fill_path(*d_, Access::path(*path), brush));
}

// Fills a region as whole pixels: it is first reduced to pixel rectangles within the target's box,
// and these are filled as one device path. The brush therefore sees the same pixels a clip to the
// region would be built from.
Status Graphics::FillRegion(const Brush* brush, const Region* region) {
  if (!brush || !region) return set(InvalidParameter);
  const detail::TargetInfo t = detail::target_info(*d_);
  if (!t.ok) return set(WrongState);
  const platform::RegionData px =
      detail::region_pixels(*Access::region(*region), detail::shape_transform(*d_, t), t.box);
  DevPath dp;
  // The rectangles are already in device pixels, so they are added without a transform.
  for (const auto& band : px.bands)
    for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) dp.add_rect(band.xs[i], band.top, band.xs[i + 1], band.bottom);
  if (dp.ops.empty()) return Ok;
  detail::FillOptions opt;
  // The edges lie on pixel boundaries, so smoothing could add nothing; the Graphics's smoothing
  // mode is ignored here.
  opt.antialias = false;
  opt.winding = true;
  return set(detail::render_fill(*d_, dp, Access::brush(*brush), opt));
}

// ---- 6. text ---------------------------------------------------------------------------------------

namespace {

bool grid_fitted(TextRenderingHint h) {
  return h == TextRenderingHintSystemDefault || h == TextRenderingHintSingleBitPerPixelGridFit ||
         h == TextRenderingHintAntiAliasGridFit || h == TextRenderingHintClearTypeGridFit;
}

// A text request for a graphics; false when the font cannot be used.
bool make_request(const GraphicsData& g, const char* text, INT length, const Font* font, const RectF& layout,
                  bool point, const StringFormat* format, detail::TextRequest& req) {
  // Fills req for the layout, shared by drawing and measuring so that both see the same text. req
  // refers to the caller's text, font family and format without owning them, so it is good only
  // during the call.
  if (!text || !font) return false;
  const auto& fam = Access::family(Access::font_family(*font));
  // !(size > 0) also refuses NaN.
  if (!fam || !fam->available || !(font->GetSize() > 0)) return false;
  // A negative length means the text runs to its terminating zero; otherwise length counts bytes,
  // not characters.
  req.text = length < 0 ? std::string_view(text) : std::string_view(text, std::size_t(length));
  req.family = fam.get();
  req.style = font->GetStyle();
  req.em = detail::font_em_world(*font, g.dpi_y, g.page_pixels_y());
  req.layout = layout;
  req.point_layout = point;
  req.format = format;
  // Grid-fitted hints need the size of one device pixel in world units: at a scale of 2 it is 0.5,
  // and advances become multiples of that. A scale of 0 gives a grid of 0 and avoids the division.
  // For other hints req.grid keeps its initial value.
  if (grid_fitted(g.st.text_hint)) {
    const double s = g.world_to_page_device(false).max_scale();
    req.grid = s > 0 ? 1.0 / s : 0;
  }
  return true;
}

// Lays the text out in world units, collects the glyph outlines as one path and fills it like a
// shape. World transforms, rotation included, thus apply to text without special handling.
Status draw_text(GraphicsData& g, const detail::TextRequest& req, const Brush* brush) {
  if (!brush) return InvalidParameter;
  detail::TextResult res;
  PathData glyphs;
  glyphs.fill = FillModeWinding;  // glyph outlines use the non-zero rule
  if (!detail::layout_text(req, res, &glyphs)) return FontFamilyNotFound;
  // Text without outlines, such as blanks, succeeds before the target is even looked at.
  if (glyphs.pts.empty()) return Ok;
  const detail::TargetInfo t = detail::target_info(g);
  if (!t.ok) return WrongState;
  const Affine to_device = detail::shape_transform(g, t);
  DevPath dp, clip;
  dp.add(glyphs, to_device);
  detail::FillOptions opt;
  opt.winding = true;
  // Text takes its antialiasing from the rendering hint; the smoothing mode for shapes plays no
  // part.
  opt.antialias = g.st.text_hint != TextRenderingHintSingleBitPerPixel &&
                  g.st.text_hint != TextRenderingHintSingleBitPerPixelGridFit;
  const StringFormat* fmt = req.format ? req.format : StringFormat::GenericDefault();
  // Text is clipped to its layout rectangle only if there is a real one: not for text placed at a
  // point, not when a side is zero or negative, and not when the format carries NoClip.
  if (!req.point_layout && req.layout.Width > 0 && req.layout.Height > 0 &&
      !(fmt->GetFormatFlags() & StringFormatFlagsNoClip)) {
    // The rectangle becomes a path because a rotated or sheared transform turns it into a
    // parallelogram, which a pixel box could not describe.
    PathData r;
    r.start_at(PointF(req.layout.X, req.layout.Y));
    r.line_to(PointF(req.layout.X + req.layout.Width, req.layout.Y));
    r.line_to(PointF(req.layout.X + req.layout.Width, req.layout.Y + req.layout.Height));
    r.line_to(PointF(req.layout.X, req.layout.Y + req.layout.Height));
    r.close();
    clip.add(r, to_device);
    // opt only points to clip, which therefore has to live until render_fill returns.
    opt.clip_path = &clip;
  }
  return detail::render_fill(g, dp, Access::brush(*brush), opt);
}

}  // namespace

// An unusable font is reported as InvalidParameter, the same as a null argument;
// FontFamilyNotFound is returned only if the layout itself fails.
Status Graphics::DrawString(const char* text, INT length, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush) {
  detail::TextRequest req;
  if (!brush || !make_request(*d_, text, length, font, layout, false, format, req)) return set(InvalidParameter);
  return set(draw_text(*d_, req, brush));
}

Status Graphics::DrawString(const char* text, INT length, const Font* font, const PointF& origin, const Brush* brush) {
  return DrawString(text, length, font, origin, nullptr, brush);
}

Status Graphics::DrawString(const char* text, INT length, const Font* font, const PointF& origin,
                            const StringFormat* format, const Brush* brush) {
  detail::TextRequest req;
  // The origin is passed as a rectangle without size, and the point flag tells the layout that the
  // zero width is no limit.
  if (!brush || !make_request(*d_, text, length, font, RectF(origin.X, origin.Y, 0, 0), true, format, req))
    return set(InvalidParameter);
  return set(draw_text(*d_, req, brush));
}

// Runs the same layout as DrawString but passes null for the glyph path, so no outlines are
// collected. The two counts are optional. On failure none of the results is written.
Status Graphics::MeasureString(const char* text, INT length, const Font* font, const RectF& layout,
                               const StringFormat* format, RectF* bounding_box, INT* codepoints_fitted,
                               INT* lines_filled) const {
  detail::TextRequest req;
  if (!bounding_box || !make_request(*d_, text, length, font, layout, false, format, req))
    return set(InvalidParameter);
  detail::TextResult res;
  if (!detail::layout_text(req, res, nullptr)) return set(FontFamilyNotFound);
  *bounding_box = res.bounds;
  if (codepoints_fitted) *codepoints_fitted = res.codepoints;
  if (lines_filled) *lines_filled = res.lines;
  return Ok;
}

Status Graphics::MeasureString(const char* text, INT length, const Font* font, const SizeF& layout_size,
                               const StringFormat* format, SizeF* size, INT* codepoints_fitted,
                               INT* lines_filled) const {
  if (!size) return set(InvalidParameter);
  // Starts at zero size and stays so if the measuring below fails; size is written either way.
  RectF box;
  const Status s = MeasureString(text, length, font, RectF(0, 0, layout_size.Width, layout_size.Height), format, &box,
                                 codepoints_fitted, lines_filled);
  *size = SizeF(box.Width, box.Height);
  return s;
}

Status Graphics::MeasureString(const char* text, INT length, const Font* font, const PointF& origin,
                               const StringFormat* format, RectF* bounding_box) const {
  detail::TextRequest req;
  if (!bounding_box || !make_request(*d_, text, length, font, RectF(origin.X, origin.Y, 0, 0), true, format, req))
    return set(InvalidParameter);
  detail::TextResult res;
  if (!detail::layout_text(req, res, nullptr)) return set(FontFamilyNotFound);
  *bounding_box = res.bounds;
  return Ok;
}

Status Graphics::MeasureString(const char* text, INT length, const Font* font, const RectF& layout,
                               RectF* bounding_box) const {
  return MeasureString(text, length, font, layout, nullptr, bounding_box);
}

Status Graphics::MeasureString(const char* text, INT length, const Font* font, const PointF& origin,
                               RectF* bounding_box) const {
  return MeasureString(text, length, font, origin, nullptr, bounding_box);
}

// ---- 7. images ---------------------------------------------------------------------------------------

namespace {

// Source rectangle in pixels from a source unit.
bool source_pixels(const detail::ImageData& img, REAL& x, REAL& y, REAL& w, REAL& h, Unit unit) {
  // Converts the rectangle in place with the image's own resolution, not the target's: 1 inch of a
  // 300 dpi image is 300 pixels. Units without a case here are read as pixels.
  double kx = 1, ky = 1;
  switch (unit) {
    case UnitPoint: kx = img.dpi_x / 72.0; ky = img.dpi_y / 72.0; break;
    case UnitInch: kx = img.dpi_x; ky = img.dpi_y; break;
    case UnitDocument: kx = img.dpi_x / 300.0; ky = img.dpi_y / 300.0; break;
    case UnitMillimeter: kx = img.dpi_x / 25.4; ky = img.dpi_y / 25.4; break;
    default: break;  // pixels
  }
  x = REAL(x * kx);
  w = REAL(w * kx);
  y = REAL(y * ky);
  h = REAL(h * ky);
  // A zero width or height is refused because draw_image divides by it. Negative sizes are valid
  // and mean a mirrored source.
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h) && w != 0 && h != 0;
}

// Draws the source rectangle of `image` onto the world parallelogram
// p0 (upper left), p1 (upper right), p2 (lower left).
Status draw_image(GraphicsData& g, Image* image, REAL sx, REAL sy, REAL sw, REAL sh, PointF p0, PointF p1, PointF p2,
                  const ImageAttributes* attributes) {
  if (!image) return InvalidParameter;
  const detail::ImageData& img = Access::image(*image);
  if (img.w <= 0 || img.h <= 0) return InvalidParameter;
  if (!finite_points(&p0, 1) || !finite_points(&p1, 1) || !finite_points(&p2, 1)) return InvalidParameter;
  const detail::TargetInfo t = detail::target_info(g);
  if (!t.ok) return WrongState;
  // The whole pixels under the source rectangle; a flipped source (negative
  // size) reads the same pixels mirrored.
  const double lx = std::min<double>(sx, sx + sw), hx = std::max<double>(sx, sx + sw);
  const double ly = std::min<double>(sy, sy + sh), hy = std::max<double>(sy, sy + sh);
  // Rounded outward and then held to the image: a source from 1.5 to 3.5 reads the pixels 1, 2 and
  // 3, so x0 = 1 and x1 = 4. Parts beyond the image contribute nothing.
  const int x0 = std::clamp(int(std::floor(lx)), 0, img.w), x1 = std::clamp(int(std::ceil(hx)), 0, img.w);
  const int y0 = std::clamp(int(std::floor(ly)), 0, img.h), y1 = std::clamp(int(std::ceil(hy)), 0, img.h);
  // A source wholly outside the image draws nothing and is not an error.
  if (x0 >= x1 || y0 >= y1) return Ok;
  const detail::AttributesData* attrs = attributes ? &Access::attributes(*attributes) : nullptr;
  const bool clamp_colour = attrs && attrs->has_wrap && attrs->wrap == WrapModeClamp;
  // With the clamp mode the pixels get a frame one pixel wide in the wrap colour, so that sampling
  // at the edge finds that colour next to the image.
  const int border = clamp_colour ? 1 : 0;
  // Fetches just the needed pixels, with the attributes applied. Column 0 of px is source column
  // x0 - border, which the matrix below has to undo: for a source starting at 1.5, x0 is 1, so
  // position 0.5 in px gives 0.5 + 1 - 1.5 = 0, the left edge of the destination.
  auto px = img.premultiplied(x0, y0, x1 - x0, y1 - y0, attrs, border, clamp_colour ? attrs->wrap_color : 0);
  // Pixel space of px -> source pixels -> unit square -> world parallelogram.
  const Affine to_world = Affine::translate(x0 - border - sx, y0 - border - sy)
                              .then(Affine::scale(1.0 / sw, 1.0 / sh))
                              .then(Affine{double(p1.X) - p0.X, double(p1.Y) - p0.Y, double(p2.X) - p0.X,
                                           double(p2.Y) - p0.Y, p0.X, p0.Y});
  const Affine to_device = detail::image_transform(g, t);
  const Pt q0 = to_device.apply(Pt{p0.X, p0.Y}), q1 = to_device.apply(Pt{p1.X, p1.Y});
  const Pt q2 = to_device.apply(Pt{p2.X, p2.Y});
  // The fourth corner follows from the other three: (0, 0), (10, 0) and (0, 5) give (10, 5).
  const Pt q3{q1.x + q2.x - q0.x, q1.y + q2.y - q0.y};
  DevPath dst;
  // The corners run around the outline. Listing q2 before q3 would make the edges cross.
  dst.pts = {q0, q1, q3, q2};
  dst.ops = {'M', 'L', 'L', 'L', 'Z'};
  // Tiling needs attributes with a wrap mode set other than clamp. Without attributes the image is
  // drawn once.
  const bool tile = attrs && attrs->has_wrap && attrs->wrap != WrapModeClamp;
  const bool fx = tile && (attrs->wrap == WrapModeTileFlipX || attrs->wrap == WrapModeTileFlipXY);
  const bool fy = tile && (attrs->wrap == WrapModeTileFlipY || attrs->wrap == WrapModeTileFlipXY);
  return detail::render_image(g, *px, to_world.then(to_device), dst, tile, fx, fy);
}

// Size of an image drawn at its physical size, in world units.
void natural_size(const GraphicsData& g, const detail::ImageData& img, double& w, double& h) {
  // Pixels are scaled by target dpi over image dpi and then turned into world units. An image 300
  // pixels wide at 300 dpi is 96 pixels on a 96 dpi target, which is 1 with UnitInch.
  w = img.w * (g.dpi_x / img.dpi_x) / g.page_pixels_x();
  h = img.h * (g.dpi_y / img.dpi_y) / g.page_pixels_y();
}

}  // namespace

Status Graphics::DrawImage(Image* image, const PointF& point) {
  if (!image) return set(InvalidParameter);
  double w, h;
  natural_size(*d_, Access::image(*image), w, h);
  return DrawImage(image, RectF(point.X, point.Y, REAL(w), REAL(h)));
}

Status Graphics::DrawImage(Image* image, const RectF& dst) {
  return DrawImage(image, dst.X, dst.Y, dst.Width, dst.Height);
}

// Stretches the whole image over the rectangle. With a negative width the upper right corner lies
// left of the upper left one, so the image comes out mirrored.
Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height) {
  if (!image) return set(InvalidParameter);
  const auto& img = Access::image(*image);
  return set(draw_image(*d_, image, 0, 0, REAL(img.w), REAL(img.h), PointF(x, y), PointF(x + width, y),
                        PointF(x, y + height), nullptr));
}

Status Graphics::DrawImage(Image* image, const PointF* dst, INT count) {
  // Exactly three corners are taken: upper left, upper right, lower left. They may form any
  // parallelogram, so this also rotates and shears.
  if (!image || !dst || count != 3) return set(InvalidParameter);
  const auto& img = Access::image(*image);
  return set(draw_image(*d_, image, 0, 0, REAL(img.w), REAL(img.h), dst[0], dst[1], dst[2], nullptr));
}

Status Graphics::DrawImage(Image* image, const Point* dst, INT count) {
  if (!dst || count != 3) return set(InvalidParameter);
  const PointF f[3] = {PointF(dst[0]), PointF(dst[1]), PointF(dst[2])};
  return DrawImage(image, f, 3);
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL src_x, REAL src_y, REAL src_width, REAL src_height,
                           Unit src_unit) {
  if (!image) return set(InvalidParameter);
  const auto& img = Access::image(*image);
  if (!source_pixels(img, src_x, src_y, src_width, src_height, src_unit)) return set(InvalidParameter);
  // source_pixels has turned the source size into pixels by now, so the destination is the
  // physical size of just that part, worked out as in natural_size.
  const double w = src_width * (d_->dpi_x / img.dpi_x) / d_->page_pixels_x();
  const double h = src_height * (d_->dpi_y / img.dpi_y) / d_->page_pixels_y();
  return set(draw_image(*d_, image, src_x, src_y, src_width, src_height, PointF(x, y), PointF(REAL(x + w), y),
                        PointF(x, REAL(y + h)), nullptr));
}

// Draws part of an image into a rectangle, with optional colour and wrap attributes. The two
// trailing pointers are ignored.
Status Graphics::DrawImage(Image* image, const RectF& dst, REAL src_x, REAL src_y, REAL src_width, REAL src_height,
                           Unit src_unit, const ImageAttributes* attributes, void*, void*) {
  if (!image || !finite_rect(dst)) return set(InvalidParameter);
  if (!source_pixels(Access::image(*image), src_x, src_y, src_width, src_height, src_unit)) return set(InvalidParameter);
  return set(draw_image(*d_, image, src_x, src_y, src_width, src_height, PointF(dst.X, dst.Y),
                        PointF(dst.X + dst.Width, dst.Y), PointF(dst.X, dst.Y + dst.Height), attributes));
}

Status Graphics::DrawImage(Image* image, const PointF* dst, INT count, REAL src_x, REAL src_y, REAL src_width,
                           REAL src_height, Unit src_unit, const ImageAttributes* attributes, void*, void*) {
  if (!image || !dst || count != 3) return set(InvalidParameter);
  if (!source_pixels(Access::image(*image), src_x, src_y, src_width, src_height, src_unit)) return set(InvalidParameter);
  return set(draw_image(*d_, image, src_x, src_y, src_width, src_height, dst[0], dst[1], dst[2], attributes));
}

// Reading clears the status, so a second call returns Ok unless something failed in between. last_
// changes although the method is const.
Status Graphics::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

// ---- the paths handed to the renderer, for measures --------------------------------------------

namespace {

// Writes the points as a flat list, (1, 2) and (3, 4) becoming 1, 2, 3, 4, and replaces whatever
// out held.
void copy_out(const DevPath& d, DevicePathCopy& out) {
  out.ops = d.ops;
  out.xy.clear();
  out.xy.reserve(d.pts.size() * 2);
  for (const detail::Pt& p : d.pts) out.xy.insert(out.xy.end(), {p.x, p.y});
}

}  // namespace

// Gives the device path that FillPolygon would hand to the renderer, by using the same two
// helpers. It works on local paths and leaves the Graphics's kept ones alone. When it returns
// false, out is unchanged.
bool PolygonFillPath(Graphics& g, const Point* points, INT count, FillMode mode, DevicePathCopy& out) {
  PathData path;
  path.fill = mode;
  DevPath dp;
  if (!polygon_path(points, count, path) || !fill_device_path(detail::Access::graphics(g), path, dp)) return false;
  copy_out(dp, out);
  return true;
}

std::size_t KeptOutlineBytes() { return detail::kept_outlines_bytes(); }

// An inset pen is refused because its stroke is an outline plus a clip, which one path cannot
// express. The outline is made afresh by stroke_path and does not go through kept_outline.
bool PolygonOutlinePath(Graphics& g, const Pen& pen, const Point* points, INT count, DevicePathCopy& out) {
  GraphicsData& d = detail::Access::graphics(g);
  const detail::PenData& pd = detail::Access::pen(pen);
  PathData path;
  if (pd.alignment == PenAlignmentInset || !polygon_path(points, count, path)) return false;
  // As stroke() makes it for a centred pen.
  const detail::TargetInfo t = detail::target_info(d);
  if (!t.ok) return false;
  DevPath dp;
  detail::stroke_path(path, pd, detail::shape_transform(d, t), detail::StrokeOptions{}, dp);
  copy_out(dp, out);
  return true;
}

}  // namespace Gdiplus
