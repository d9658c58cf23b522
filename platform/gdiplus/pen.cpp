// Pen: width, colour or brush, caps, joins, dashes, alignment, transform.

#include <cmath>  // isfinite

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus {

using detail::PenData;

Pen::Pen(const Color& color, REAL width) : d_(std::make_unique<PenData>()) {
  d_->width = width;
  d_->brush = std::make_shared<SolidBrush>(color);
}

// The brush is cloned, so the pen does not depend on the caller's object staying alive. A null
// brush still leaves a usable pen with a solid default-colour brush, because later methods
// dereference d_->brush without a check. The failure shows only through GetLastStatus.
Pen::Pen(const Brush* brush, REAL width) : d_(std::make_unique<PenData>()) {
  d_->width = width;
  if (brush) {
    d_->brush.reset(brush->Clone());
  } else {
    d_->brush = std::make_shared<SolidBrush>(Color());
    last_ = InvalidParameter;
  }
}

Pen::~Pen() = default;

// The temporary solid brush is replaced when the data is assigned. The copy starts with its own
// status, so a pending error in last_ stays with the original. The caller owns the result.
Pen* Pen::Clone() const {
  auto* p = new Pen(Color());
  *p->d_ = *d_;  // brushes are never changed in place, so sharing one is safe
  return p;
}

// Only NaN and infinities are refused, and the old width then stays. Zero and negative widths are
// stored as given.
Status Pen::SetWidth(REAL width) {
  if (!std::isfinite(width)) return set(InvalidParameter);
  d_->width = width;
  return Ok;
}

REAL Pen::GetWidth() const { return d_->width; }

Status Pen::SetLineCap(LineCap start_cap, LineCap end_cap, DashCap dash_cap) {
  d_->start_cap = start_cap;
  d_->end_cap = end_cap;
  // Going through SetDashCap applies its fallback to flat here as well.
  return SetDashCap(dash_cap);
}

Status Pen::SetStartCap(LineCap cap) {
  d_->start_cap = cap;
  return Ok;
}

Status Pen::SetEndCap(LineCap cap) {
  d_->end_cap = cap;
  return Ok;
}

Status Pen::SetDashCap(DashCap cap) {
  // Other values (a square dash cap does not exist) draw flat.
  d_->dash_cap = (cap == DashCapRound || cap == DashCapTriangle) ? cap : DashCapFlat;
  return Ok;
}

LineCap Pen::GetStartCap() const { return d_->start_cap; }
LineCap Pen::GetEndCap() const { return d_->end_cap; }
DashCap Pen::GetDashCap() const { return d_->dash_cap; }

Status Pen::SetLineJoin(LineJoin join) {
  // The range test relies on the join values being contiguous from LineJoinMiter to
  // LineJoinMiterClipped.
  if (join < LineJoinMiter || join > LineJoinMiterClipped) return set(InvalidParameter);
  d_->join = join;
  return Ok;
}

LineJoin Pen::GetLineJoin() const { return d_->join; }

Status Pen::SetMiterLimit(REAL limit) {
  if (!std::isfinite(limit)) return set(InvalidParameter);
  // Limits below 1 are raised instead of refused: 0.5 is stored as 1 and the call returns Ok.
  d_->miter_limit = limit < 1 ? 1 : limit;
  return Ok;
}

REAL Pen::GetMiterLimit() const { return d_->miter_limit; }

Status Pen::SetAlignment(PenAlignment alignment) {
  if (alignment != PenAlignmentCenter && alignment != PenAlignmentInset) return set(InvalidParameter);
  d_->alignment = alignment;
  return Ok;
}

PenAlignment Pen::GetAlignment() const { return d_->alignment; }

Status Pen::SetTransform(const Matrix* matrix) {
  if (!matrix || !matrix->IsInvertible()) return set(InvalidParameter);
  d_->transform = *matrix;
  return Ok;
}

Status Pen::GetTransform(Matrix* matrix) const {
  if (!matrix) return set(InvalidParameter);
  *matrix = d_->transform;
  return Ok;
}

Status Pen::ResetTransform() {
  d_->transform.Reset();
  return Ok;
}

Status Pen::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
  if (!matrix) return set(InvalidParameter);
  return d_->transform.Multiply(matrix, order);
}

Status Pen::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) { return d_->transform.Translate(dx, dy, order); }
Status Pen::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) { return d_->transform.Scale(sx, sy, order); }
Status Pen::RotateTransform(REAL angle, MatrixOrder order) { return d_->transform.Rotate(angle, order); }

// The type is derived from the current brush on every call, so SetColor and SetBrush have no
// second field to keep in step.
PenType Pen::GetPenType() const {
  switch (d_->brush->GetType()) {
    case BrushTypeSolidColor: return PenTypeSolidColor;
    case BrushTypeHatchFill: return PenTypeHatchFill;
    case BrushTypeTextureFill: return PenTypeTextureFill;
    case BrushTypePathGradient: return PenTypePathGradient;
    case BrushTypeLinearGradient: return PenTypeLinearGradient;
  }
  return PenTypeUnknown;
}

Status Pen::SetColor(const Color& color) {
  // A new brush is installed instead of recolouring the old one, which clones of this pen may
  // still share.
  d_->brush = std::make_shared<SolidBrush>(color);
  return Ok;
}

Status Pen::GetColor(Color* color) const {
  if (!color) return set(InvalidParameter);
  // This check must precede the cast below, which is valid only for a solid brush.
  if (d_->brush->GetType() != BrushTypeSolidColor) return set(WrongState);
  return static_cast<const SolidBrush&>(*d_->brush).GetColor(color);
}

Status Pen::SetBrush(const Brush* brush) {
  if (!brush) return set(InvalidParameter);
  // Later changes to the caller's brush do not reach the pen, since it holds its own clone.
  d_->brush.reset(brush->Clone());
  return Ok;
}

// The caller owns the returned copy. Changing it affects the pen only after it is passed to
// SetBrush.
Brush* Pen::GetBrush() const { return d_->brush->Clone(); }

Status Pen::SetDashStyle(DashStyle style) {
  if (style < DashStyleSolid || style > DashStyleCustom) return set(InvalidParameter);
  d_->dash_style = style;
  return Ok;
}

DashStyle Pen::GetDashStyle() const { return d_->dash_style; }

Status Pen::SetDashOffset(REAL offset) {
  if (!std::isfinite(offset)) return set(InvalidParameter);
  d_->dash_offset = offset;
  return Ok;
}

REAL Pen::GetDashOffset() const { return d_->dash_offset; }

Status Pen::SetDashPattern(const REAL* pattern, INT count) {
  if (!pattern || count <= 0) return set(InvalidParameter);
  // Every entry is checked before anything is stored, so {3, 0} fails at index 1 and leaves the
  // old pattern and style intact. Writing the test as !(x > 0) also catches NaN.
  for (INT i = 0; i < count; ++i)
    if (!(pattern[i] > 0) || !std::isfinite(pattern[i])) return set(InvalidParameter);
  d_->dash_pattern.assign(pattern, pattern + count);
  // Storing a pattern also selects the custom style, which makes the two pattern getters read
  // dash_pattern instead of dash_lengths.
  d_->dash_style = DashStyleCustom;
  return Ok;
}

INT Pen::GetDashPatternCount() const {
  if (d_->dash_style == DashStyleCustom) return INT(d_->dash_pattern.size());
  return INT(detail::dash_lengths(*d_).size());
}

Status Pen::GetDashPattern(REAL* pattern, INT count) const {
  // A larger buffer is accepted, but only GetDashPatternCount() entries are written and the rest
  // stay untouched.
  if (!pattern || count < GetDashPatternCount()) return set(InvalidParameter);
  if (d_->dash_style == DashStyleCustom) {
    std::copy(d_->dash_pattern.begin(), d_->dash_pattern.end(), pattern);
  } else {
    const auto v = detail::dash_lengths(*d_);
    for (std::size_t i = 0; i < v.size(); ++i) pattern[i] = REAL(v[i]);
  }
  return Ok;
}

// Reading clears the status, so a second call in a row returns Ok.
Status Pen::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

}  // namespace Gdiplus
