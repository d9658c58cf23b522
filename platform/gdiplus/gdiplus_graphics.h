#pragma once
// GDI+ graphics: antialiased drawing on any DC of the platform (memory
// bitmaps, window DCs, the screen DC, printer DCs) or on a GDI+ Bitmap.
//
// Coordinates: world -> (world transform) -> page -> (page unit and scale)
// -> device pixels, offset by the DC's logical origin in device pixels
// (LPtoDP of (0, 0)); the DC's mapping scale is not applied. The page unit
// UnitDisplay is the pixel on displays and 1/100 inch on printer DCs.
// Drawing respects the DC's clip region and paint rectangle, and the
// graphics' own clip (resolved to whole device pixels, as regions are). On a
// DC every call works on the DC's current surface under its lock and marks
// the changed area dirty; 24- and 8-bit targets are drawn through a 32-bit
// copy of the changed area (8-bit pixels take the nearest palette colour).
//
// Defaults: SmoothingModeNone (no antialiasing), PixelOffsetModeNone,
// CompositingModeSourceOver, InterpolationModeBilinear,
// TextRenderingHintSystemDefault (antialiased, grid-fitted advances),
// identity transform, no clip.
//
// Scalar coordinates are REAL; integer arguments convert. Text is UTF-8 with
// a length in bytes (-1: up to the NUL); see gdiplus_text.h for layout.
// `RozoLine`, `RozoRectangle`, `RozoEllipse` are the program's names of
// DrawLine, DrawRectangle, DrawEllipse.

#include <memory>       // pimpl
#include <type_traits>  // DrawImage's arithmetic overload
#include <vector>       // SharedFills' borders

#include "platform/gdiplus/gdiplus_brush.h"
#include "platform/gdiplus/gdiplus_image.h"
#include "platform/gdiplus/gdiplus_matrix.h"
#include "platform/gdiplus/gdiplus_path.h"
#include "platform/gdiplus/gdiplus_text.h"
#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

namespace detail {
struct GraphicsData;
struct Access;
struct SharedFillsData;
}  // namespace detail

// The fills of one paint cut in bands (device rows [borders[i],
// borders[i + 1]) for band i), painted at once on surfaces of the same
// device coordinates: a fill in a plain opaque colour that crosses a
// band's edge is worked out once, by the first band to reach it, and each
// band it crosses blends its own rows of it. Shared by the bands'
// Graphics (SetSharedFills) for the length of the paint, from any thread.
class SharedFills {
 public:
  explicit SharedFills(std::vector<INT> borders);
  ~SharedFills();
  SharedFills(const SharedFills&) = delete;
  SharedFills& operator=(const SharedFills&) = delete;
  // How many fills were worked out here and blended from here by a band
  // that did not work them out.
  std::size_t Made() const;
  std::size_t Reused() const;

 private:
  friend struct detail::Access;
  std::unique_ptr<detail::SharedFillsData> d_;
};

class Graphics {
 public:
  explicit Graphics(HDC dc);
  Graphics(HDC dc, HANDLE device);
  // On the window's DC (released with the graphics).
  explicit Graphics(HWND hwnd, BOOL icm = FALSE);
  // On the pixels of a Bitmap; other images give status WrongState.
  explicit Graphics(Image* image);
  static Graphics* FromHDC(HDC dc);
  static Graphics* FromHDC(HDC dc, HANDLE device);
  static Graphics* FromHWND(HWND hwnd, BOOL icm = FALSE);
  static Graphics* FromImage(Image* image);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Drawing is immediate; Flush has nothing left to do.
  Status Flush(FlushIntention intention = FlushIntentionFlush);
  // The DC under a DC graphics (nullptr for an image graphics).
  HDC GetHDC();
  void ReleaseHDC(HDC dc);

  // ---- quality settings ------------------------------------------------------
  Status SetSmoothingMode(SmoothingMode mode);
  SmoothingMode GetSmoothingMode() const;
  Status SetTextRenderingHint(TextRenderingHint hint);
  TextRenderingHint GetTextRenderingHint() const;
  Status SetTextContrast(UINT contrast);  // recorded (0..12)
  UINT GetTextContrast() const;
  Status SetPixelOffsetMode(PixelOffsetMode mode);
  PixelOffsetMode GetPixelOffsetMode() const;
  Status SetCompositingMode(CompositingMode mode);
  CompositingMode GetCompositingMode() const;
  // Recorded; blending is done in sRGB whatever the setting.
  Status SetCompositingQuality(CompositingQuality quality);
  CompositingQuality GetCompositingQuality() const;
  Status SetInterpolationMode(InterpolationMode mode);
  InterpolationMode GetInterpolationMode() const;
  // Device pixel where hatch patterns start.
  Status SetRenderingOrigin(INT x, INT y);
  Status GetRenderingOrigin(INT* x, INT* y) const;
  // Only the target's device rows [top, bottom) are kept by the caller (a
  // band of a paint cut in bands): fills in a plain colour then leave the
  // rows well away from them alone, while the kept rows get the very pixels
  // a fill of every row gives. top >= bottom keeps every row (the default).
  Status SetKeptRows(INT top, INT bottom);
  // The fills shared with the other bands of the paint (null: none); they
  // must outlive the Graphics's drawing.
  Status SetSharedFills(SharedFills* shared);

  // ---- units and transforms -----------------------------------------------------
  Status SetPageUnit(Unit unit);  // UnitWorld is refused
  Unit GetPageUnit() const;
  Status SetPageScale(REAL scale);
  REAL GetPageScale() const;
  REAL GetDpiX() const;
  REAL GetDpiY() const;

  Status SetTransform(const Matrix* matrix);
  Status GetTransform(Matrix* matrix) const;
  Status ResetTransform();
  Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
  Status TransformPoints(CoordinateSpace dest, CoordinateSpace src, PointF* points, INT count) const;

  // Saves transform, page unit and scale, clip and every setting above.
  GraphicsState Save();
  // Back to a saved state; the states saved after it are dropped.
  Status Restore(GraphicsState state);
  GraphicsContainer BeginContainer();
  Status EndContainer(GraphicsContainer state);

  // ---- clipping -------------------------------------------------------------------
  // Shapes are taken in world coordinates at the time of the call; later
  // transforms do not move the clip.
  Status SetClip(const Graphics* g, CombineMode mode = CombineModeReplace);
  Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
  Status SetClip(const GraphicsPath* path, CombineMode mode = CombineModeReplace);
  Status SetClip(const Region* region, CombineMode mode = CombineModeReplace);
  Status SetClip(HRGN rgn, CombineMode mode = CombineModeReplace);  // device pixels
  Status IntersectClip(const RectF& rect);
  Status IntersectClip(const Region* region);
  Status ExcludeClip(const RectF& rect);
  Status ExcludeClip(const Region* region);
  Status ResetClip();
  Status TranslateClip(REAL dx, REAL dy);  // world units, rounded to device pixels
  Status GetClip(Region* region) const;    // infinite when there is none
  Status GetClipBounds(RectF* rect) const;
  Status GetClipBounds(Rect* rect) const;
  BOOL IsClipEmpty() const;
  // The clip limited to the target (surface, DC clip and paint rectangle).
  Status GetVisibleClipBounds(RectF* rect) const;
  Status GetVisibleClipBounds(Rect* rect) const;
  BOOL IsVisibleClipEmpty() const;
  BOOL IsVisible(REAL x, REAL y) const;
  BOOL IsVisible(const PointF& p) const { return IsVisible(p.X, p.Y); }
  BOOL IsVisible(const RectF& rect) const;

  // ---- drawing ----------------------------------------------------------------------
  // Every pixel inside the clip becomes `color` (alpha included on images).
  Status Clear(const Color& color);

  Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
  Status DrawLine(const Pen* pen, const PointF& a, const PointF& b);
  Status DrawLines(const Pen* pen, const PointF* points, INT count);
  Status DrawLines(const Pen* pen, const Point* points, INT count);
  Status DrawRectangle(const Pen* pen, const RectF& rect);
  Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
  Status DrawRectangles(const Pen* pen, const RectF* rects, INT count);
  Status DrawEllipse(const Pen* pen, const RectF& rect);
  Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
  Status DrawArc(const Pen* pen, const RectF& rect, REAL start_angle, REAL sweep_angle);
  Status DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL start_angle, REAL sweep_angle);
  Status DrawPie(const Pen* pen, const RectF& rect, REAL start_angle, REAL sweep_angle);
  Status DrawPie(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL start_angle, REAL sweep_angle);
  Status DrawPolygon(const Pen* pen, const PointF* points, INT count);
  Status DrawPolygon(const Pen* pen, const Point* points, INT count);
  Status DrawCurve(const Pen* pen, const PointF* points, INT count, REAL tension = 0.5f);
  Status DrawCurve(const Pen* pen, const Point* points, INT count, REAL tension = 0.5f);
  Status DrawCurve(const Pen* pen, const PointF* points, INT count, INT offset, INT segments, REAL tension = 0.5f);
  Status DrawClosedCurve(const Pen* pen, const PointF* points, INT count, REAL tension = 0.5f);
  Status DrawClosedCurve(const Pen* pen, const Point* points, INT count, REAL tension = 0.5f);
  Status DrawBezier(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
  Status DrawBezier(const Pen* pen, const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4);
  Status DrawBeziers(const Pen* pen, const PointF* points, INT count);
  Status DrawBeziers(const Pen* pen, const Point* points, INT count);
  Status DrawPath(const Pen* pen, const GraphicsPath* path);

  Status FillRectangle(const Brush* brush, const RectF& rect);
  Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
  Status FillRectangles(const Brush* brush, const RectF* rects, INT count);
  Status FillEllipse(const Brush* brush, const RectF& rect);
  Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
  Status FillPie(const Brush* brush, const RectF& rect, REAL start_angle, REAL sweep_angle);
  Status FillPie(const Brush* brush, REAL x, REAL y, REAL width, REAL height, REAL start_angle, REAL sweep_angle);
  Status FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode fill_mode = FillModeAlternate);
  Status FillPolygon(const Brush* brush, const Point* points, INT count, FillMode fill_mode = FillModeAlternate);
  Status FillClosedCurve(const Brush* brush, const PointF* points, INT count, FillMode fill_mode = FillModeAlternate,
                         REAL tension = 0.5f);
  Status FillClosedCurve(const Brush* brush, const Point* points, INT count, FillMode fill_mode = FillModeAlternate,
                         REAL tension = 0.5f);
  Status FillPath(const Brush* brush, const GraphicsPath* path);
  // Whole device pixels of the region (no antialiasing, as region clips).
  Status FillRegion(const Brush* brush, const Region* region);

  Status DrawString(const char* text, INT length, const Font* font, const RectF& layout, const StringFormat* format,
                    const Brush* brush);
  Status DrawString(const char* text, INT length, const Font* font, const PointF& origin, const Brush* brush);
  Status DrawString(const char* text, INT length, const Font* font, const PointF& origin, const StringFormat* format,
                    const Brush* brush);
  Status MeasureString(const char* text, INT length, const Font* font, const RectF& layout,
                       const StringFormat* format, RectF* bounding_box, INT* codepoints_fitted = nullptr,
                       INT* lines_filled = nullptr) const;
  Status MeasureString(const char* text, INT length, const Font* font, const SizeF& layout_size,
                       const StringFormat* format, SizeF* size, INT* codepoints_fitted = nullptr,
                       INT* lines_filled = nullptr) const;
  Status MeasureString(const char* text, INT length, const Font* font, const PointF& origin,
                       const StringFormat* format, RectF* bounding_box) const;
  Status MeasureString(const char* text, INT length, const Font* font, const RectF& layout,
                       RectF* bounding_box) const;
  Status MeasureString(const char* text, INT length, const Font* font, const PointF& origin,
                       RectF* bounding_box) const;

  // Images: pixel edges fall on whole coordinates whatever the pixel offset
  // mode, so an unscaled image at whole coordinates copies pixel for pixel.
  // A template so that DrawImage(image, 0, 0) does not pick the point-array form.
  template <class X, class Y, class = std::enable_if_t<std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>>>
  Status DrawImage(Image* image, X x, Y y) {
    return DrawImage(image, PointF(REAL(x), REAL(y)));
  }
  Status DrawImage(Image* image, const PointF& point);
  Status DrawImage(Image* image, const RectF& dst);
  Status DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height);
  // dst: upper-left, upper-right and lower-left corners of a parallelogram.
  Status DrawImage(Image* image, const PointF* dst, INT count);
  Status DrawImage(Image* image, const Point* dst, INT count);
  // A source rectangle drawn unscaled at (x, y).
  Status DrawImage(Image* image, REAL x, REAL y, REAL src_x, REAL src_y, REAL src_width, REAL src_height,
                   Unit src_unit);
  Status DrawImage(Image* image, const RectF& dst, REAL src_x, REAL src_y, REAL src_width, REAL src_height,
                   Unit src_unit, const ImageAttributes* attributes = nullptr, void* callback = nullptr,
                   void* callback_data = nullptr);
  Status DrawImage(Image* image, const PointF* dst, INT count, REAL src_x, REAL src_y, REAL src_width,
                   REAL src_height, Unit src_unit, const ImageAttributes* attributes = nullptr,
                   void* callback = nullptr, void* callback_data = nullptr);

  // The program's names.
  Status RozoLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) { return DrawLine(pen, x1, y1, x2, y2); }
  Status RozoLine(const Pen* pen, const PointF& a, const PointF& b) { return DrawLine(pen, a, b); }
  Status RozoRectangle(const Pen* pen, const RectF& rect) { return DrawRectangle(pen, rect); }
  Status RozoRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
    return DrawRectangle(pen, x, y, width, height);
  }
  Status RozoEllipse(const Pen* pen, const RectF& rect) { return DrawEllipse(pen, rect); }
  Status RozoEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
    return DrawEllipse(pen, x, y, width, height);
  }

  Status GetLastStatus() const;

 private:
  friend struct detail::Access;
  Status set(Status s) const {
    if (s != Ok) last_ = s;
    return s;
  }
  std::unique_ptr<detail::GraphicsData> d_;
  mutable Status last_ = Ok;
};

}  // namespace Gdiplus
