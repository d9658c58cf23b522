#pragma once
// GDI+ brushes and pens.
//
// Brushes: solid colour; hatch (an 8 x 8 device-pixel pattern of two
// colours, anchored at the graphics' rendering origin, not transformed);
// texture (an image, tiled, flipped or clamped, placed in world space by its
// own transform); linear gradient (two colours along a line, repeated with
// WrapModeTile or mirrored with the TileFlip modes, shaped by a blend or
// replaced by preset interpolation colours); path gradient (a centre colour
// blending to surround colours along a boundary; nothing outside the
// boundary unless a tiling wrap mode repeats its bounding box).
//
// Pens: a width in world units (never thinner than one device pixel) and a
// colour or a brush; start, end and dash caps; joins with a miter limit
// (default 10, at least 1); dash styles whose patterns are multiples of the
// width; centre or inset alignment; a transform that shapes the pen's nib.
//
// Cap geometry, w being the pen width and the end point P:
//   Flat: ends at P.  Square: a w/2 extension.  Round: a half disc of
//   radius w/2.  Triangle: a point w/2 beyond P.
//   Anchors are centred on P and do not shorten the line:
//   SquareAnchor a square of side 2w, RoundAnchor a disc of diameter 2w,
//   DiamondAnchor a square of diagonal 2w turned 45 degrees, ArrowAnchor a
//   triangle with its tip on P, 2w long and 2w wide at its base, pointing
//   away from the line. NoAnchor and Custom are flat.

#include <memory>  // pimpl
#include <vector>  // blend tables

#include "platform/gdiplus/gdiplus_matrix.h"
#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class GraphicsPath;
class Image;
class ImageAttributes;

namespace detail {
struct BrushData;
struct PenData;
struct Access;
}  // namespace detail

class Brush {
 public:
  virtual ~Brush();
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
  virtual Brush* Clone() const = 0;
  BrushType GetType() const;
  Status GetLastStatus() const;

 protected:
  explicit Brush(BrushType type);
  Brush(const Brush& other, int);  // deep copy for Clone
  Status set(Status s) const {
    if (s != Ok) last_ = s;
    return s;
  }
  friend struct detail::Access;
  std::unique_ptr<detail::BrushData> d_;
  mutable Status last_ = Ok;
};

class SolidBrush : public Brush {
 public:
  explicit SolidBrush(const Color& color);
  // The program's constructor from a Windows RGB value (0x00BBGGRR) and an
  // alpha: `auto b = TGPSolidBrush::Create_color(rgb, alpha);`.
  static SolidBrush Create_color(COLORREF colour, BYTE alpha) {
    return SolidBrush(Color(ColorRefToARGB(colour, alpha)));
  }
  Brush* Clone() const override;
  Status GetColor(Color* color) const;
  Status SetColor(const Color& color);

 private:
  SolidBrush(const SolidBrush& other, int tag) : Brush(other, tag) {}
};

class HatchBrush : public Brush {
 public:
  // An unknown style gives InvalidParameter and draws as HatchStyleHorizontal.
  HatchBrush(HatchStyle style, const Color& fore_color, const Color& back_color = Color());
  Brush* Clone() const override;
  HatchStyle GetHatchStyle() const;
  Status GetForegroundColor(Color* color) const;
  Status GetBackgroundColor(Color* color) const;

 private:
  HatchBrush(const HatchBrush& other, int tag) : Brush(other, tag) {}
};

// Common transform calls of texture and gradient brushes (prepend by default).
class TransformableBrush : public Brush {
 public:
  Status SetTransform(const Matrix* matrix);
  Status GetTransform(Matrix* matrix) const;
  Status ResetTransform();
  Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
  Status SetWrapMode(WrapMode mode);
  WrapMode GetWrapMode() const;

 protected:
  explicit TransformableBrush(BrushType type) : Brush(type) {}
  TransformableBrush(const TransformableBrush& other, int tag) : Brush(other, tag) {}
};

class TextureBrush : public TransformableBrush {
 public:
  // The brush keeps a copy of the image (or of the part `dst` selects, in
  // pixels of the image); image pixel (0, 0) lies at world (0, 0).
  explicit TextureBrush(const Image* image, WrapMode wrap_mode = WrapModeTile);
  TextureBrush(const Image* image, WrapMode wrap_mode, const RectF& dst);
  TextureBrush(const Image* image, WrapMode wrap_mode, REAL x, REAL y, REAL width, REAL height);
  TextureBrush(const Image* image, const RectF& dst, const ImageAttributes* attributes = nullptr);
  Brush* Clone() const override;
  Image* GetImage() const;  // a new copy, owned by the caller

 private:
  TextureBrush(const TextureBrush& other, int tag) : TransformableBrush(other, tag) {}
};

class LinearGradientBrush : public TransformableBrush {
 public:
  // Colour lines are perpendicular to p1 -> p2; color1 at p1, color2 at p2.
  LinearGradientBrush(const PointF& p1, const PointF& p2, const Color& color1, const Color& color2);
  LinearGradientBrush(const Point& p1, const Point& p2, const Color& color1, const Color& color2);
  LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
  // The gradient runs at `angle` degrees (clockwise) across the rectangle,
  // from the corner it meets first to the opposite one. With
  // is_angle_scalable the angle is taken in the rectangle's proportions.
  LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, REAL angle,
                      BOOL is_angle_scalable = FALSE);
  Brush* Clone() const override;

  Status SetLinearColors(const Color& color1, const Color& color2);
  Status GetLinearColors(Color* colors) const;  // two colours
  Status GetRectangle(RectF* rect) const;
  // Factors (0: color1, 1: color2) at positions 0..1; first position 0, last 1.
  Status SetBlend(const REAL* factors, const REAL* positions, INT count);
  INT GetBlendCount() const;
  Status GetBlend(REAL* factors, REAL* positions, INT count) const;
  // Preset colours at positions 0..1 (first 0, last 1, count >= 2); they
  // replace the two colours and the blend until SetBlend is called again.
  Status SetInterpolationColors(const Color* colors, const REAL* positions, INT count);
  INT GetInterpolationColorCount() const;
  Status GetInterpolationColors(Color* colors, REAL* positions, INT count) const;
  // color2 at `focus`, falling to color1 at both ends along a bell curve
  // (normal distribution) or linearly; `scale` is the peak's factor.
  Status SetBlendBellShape(REAL focus, REAL scale = 1.0f);
  Status SetBlendTriangularShape(REAL focus, REAL scale = 1.0f);
  // Recorded; the blend is computed in sRGB whatever the setting.
  Status SetGammaCorrection(BOOL use_gamma);
  BOOL GetGammaCorrection() const;

 private:
  LinearGradientBrush(const LinearGradientBrush& other, int tag) : TransformableBrush(other, tag) {}
};

// Defaults: centre colour opaque black, surround colour opaque white,
// centre point the centroid of the boundary, focus scales 0, WrapModeClamp.
class PathGradientBrush : public TransformableBrush {
 public:
  PathGradientBrush(const PointF* points, INT count, WrapMode wrap_mode = WrapModeClamp);
  PathGradientBrush(const Point* points, INT count, WrapMode wrap_mode = WrapModeClamp);
  explicit PathGradientBrush(const GraphicsPath* path);
  Brush* Clone() const override;

  Status GetCenterColor(Color* color) const;
  Status SetCenterColor(const Color& color);
  INT GetPointCount() const;
  INT GetSurroundColorCount() const;
  Status GetSurroundColors(Color* colors, INT* count) const;
  // One colour per boundary point; fewer colours repeat the last one. More
  // colours than points: InvalidParameter. `count` receives the number used.
  Status SetSurroundColors(const Color* colors, INT* count);
  Status GetCenterPoint(PointF* point) const;
  Status SetCenterPoint(const PointF& point);
  Status GetRectangle(RectF* rect) const;
  Status GetGraphicsPath(GraphicsPath* path) const;
  // Positions run from the boundary (0) to the centre (1).
  Status SetBlend(const REAL* factors, const REAL* positions, INT count);
  INT GetBlendCount() const;
  Status GetBlend(REAL* factors, REAL* positions, INT count) const;
  Status SetInterpolationColors(const Color* colors, const REAL* positions, INT count);
  INT GetInterpolationColorCount() const;
  Status GetInterpolationColors(Color* colors, REAL* positions, INT count) const;
  Status SetBlendBellShape(REAL focus, REAL scale = 1.0f);
  Status SetBlendTriangularShape(REAL focus, REAL scale = 1.0f);
  // The centre colour fills the boundary scaled by (x, y) around the centre
  // point; the gradient runs between that inner copy and the boundary.
  Status SetFocusScales(REAL x_scale, REAL y_scale);
  Status GetFocusScales(REAL* x_scale, REAL* y_scale) const;
  Status SetGammaCorrection(BOOL use_gamma);
  BOOL GetGammaCorrection() const;

 private:
  PathGradientBrush(const PathGradientBrush& other, int tag) : TransformableBrush(other, tag) {}
};

class Pen {
 public:
  Pen(const Color& color, REAL width = 1.0f);
  Pen(const Brush* brush, REAL width = 1.0f);
  // The program's constructors from a Windows RGB value (0x00BBGGRR), the
  // width in world units: opaque, or with the low byte of `alpha`.
  static Pen Create_color(COLORREF colour, REAL width) { return Pen(Color(ColorRefToARGB(colour, 255)), width); }
  static Pen Create_color_transparence(COLORREF colour, REAL width, std::int32_t alpha) {
    return Pen(Color(ColorRefToARGB(colour, BYTE(alpha & 0xFF))), width);
  }
  ~Pen();
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;
  Pen* Clone() const;

  Status SetWidth(REAL width);
  REAL GetWidth() const;
  Status SetLineCap(LineCap start_cap, LineCap end_cap, DashCap dash_cap);
  Status SetStartCap(LineCap cap);
  Status SetEndCap(LineCap cap);
  Status SetDashCap(DashCap cap);
  LineCap GetStartCap() const;
  LineCap GetEndCap() const;
  DashCap GetDashCap() const;
  Status SetLineJoin(LineJoin join);
  LineJoin GetLineJoin() const;
  Status SetMiterLimit(REAL limit);
  REAL GetMiterLimit() const;
  // Inset keeps the stroke of closed figures inside them; open figures are
  // always stroked centred.
  Status SetAlignment(PenAlignment alignment);
  PenAlignment GetAlignment() const;

  Status SetTransform(const Matrix* matrix);
  Status GetTransform(Matrix* matrix) const;
  Status ResetTransform();
  Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);

  PenType GetPenType() const;
  Status SetColor(const Color& color);  // the pen becomes a solid-colour pen
  Status GetColor(Color* color) const;  // WrongState for brush pens of another kind
  Status SetBrush(const Brush* brush);
  Brush* GetBrush() const;  // a new copy, owned by the caller

  // Custom patterns: lengths in multiples of the width, all above zero.
  Status SetDashStyle(DashStyle style);
  DashStyle GetDashStyle() const;
  Status SetDashOffset(REAL offset);  // in multiples of the width
  REAL GetDashOffset() const;
  Status SetDashPattern(const REAL* pattern, INT count);
  INT GetDashPatternCount() const;
  Status GetDashPattern(REAL* pattern, INT count) const;

  Status GetLastStatus() const;

 private:
  friend struct detail::Access;
  Status set(Status s) const {
    if (s != Ok) last_ = s;
    return s;
  }
  std::unique_ptr<detail::PenData> d_;
  mutable Status last_ = Ok;
};

}  // namespace Gdiplus
