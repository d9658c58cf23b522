// Brushes: solid, hatch (with the pattern table), texture, linear and path
// gradients, their blends and transforms; colour helpers.

#include <algorithm>  // clamp, minmax
#include <cmath>      // cos, sin, exp

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus {

using detail::Access;
using detail::Affine;
using detail::BrushData;
using detail::Pt;

namespace detail {

// Works on the four 8-bit channels independently, alpha included, on the values as given. Clamping
// t means a blend factor outside 0..1 saturates at one end instead of spilling into the
// neighbouring channel. Each result rounds to nearest: from 0 to 255 at t = 0.5 gives 127.5,
// stored as 128.
ARGB lerp_argb(ARGB a, ARGB b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  ARGB out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= ARGB(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

// Scales each colour channel by alpha / 255, where + 127 makes the integer division round to
// nearest. With alpha 128 a channel of 200 becomes (25600 + 127) / 255 = 100. Opaque colours pass
// through unchanged, and fully transparent ones lose their colour and become 0.
std::uint32_t premultiply(ARGB c) {
  const std::uint32_t a = c >> 24;
  if (a == 255) return c;
  if (a == 0) return 0;
  auto ch = [&](int shift) { return ((((c >> shift) & 0xFF) * a + 127) / 255) << shift; };
  return (a << 24) | ch(16) | ch(8) | ch(0);
}

// Inverse of premultiply, up to rounding: the 200 that became 100 at alpha 128 comes back as
// (25500 + 64) / 128 = 199. Lower alpha loses more, so avoid repeated round trips.
ARGB unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 255) return p;
  // Must come before the divisions by a below; with alpha 0 no colour is left to recover.
  if (a == 0) return 0;
  // A channel larger than its alpha would give more than 255 and run into the next channel once
  // shifted, hence the min.
  auto ch = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift; };
  return (a << 24) | ch(16) | ch(8) | ch(0);
}

// Turns the brush's settings into one list of colour stops. Preset colours come first and ignore
// from and to; blend factors come next, each picking a colour between the two; with neither, the
// gradient is a plain two-stop ramp. A factor of 0.25 between black and white gives channels of
// 64.
std::vector<Stop> BrushData::stops(ARGB from, ARGB to) const {
  std::vector<Stop> out;
  if (!preset_colors.empty()) {
    // Indexes two parallel lists, so whoever fills preset_colors must fill preset_positions to the
    // same length; set_interpolation does. The blend lists below pair up in the same way.
    for (std::size_t i = 0; i < preset_colors.size(); ++i) out.push_back(Stop{preset_positions[i], preset_colors[i]});
    return out;
  }
  if (!blend_factors.empty()) {
    for (std::size_t i = 0; i < blend_factors.size(); ++i)
      out.push_back(Stop{blend_positions[i], lerp_argb(from, to, blend_factors[i])});
    return out;
  }
  return {Stop{0, from}, Stop{1, to}};
}

// 8 x 8 patterns, one byte per row, bit 7 the leftmost pixel; set bits take
// the foreground colour.
const BYTE* hatch_pattern(HatchStyle style) {
  // Indexed directly by the HatchStyle value, so the rows must stay in the order of the enum and
  // number HatchStyleTotal.
  static const BYTE table[HatchStyleTotal][8] = {
      {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // Horizontal
      {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // Vertical
      {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // ForwardDiagonal
      {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // BackwardDiagonal
      {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // Cross
      {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // DiagonalCross
      {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // 05Percent
      {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // 10Percent
      {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // 20Percent
      {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},  // 25Percent
      {0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11},  // 30Percent
      {0xAA, 0x54, 0xAA, 0x45, 0xAA, 0x54, 0xAA, 0x45},  // 40Percent
      {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},  // 50Percent
      {0x55, 0xAB, 0x55, 0xBA, 0x55, 0xAB, 0x55, 0xBA},  // 60Percent
      {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE},  // 70Percent
      {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD},  // 75Percent
      {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF},  // 80Percent
      {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF},  // 90Percent
      {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},  // LightDownwardDiagonal
      {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},  // LightUpwardDiagonal
      {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99},  // DarkDownwardDiagonal
      {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99},  // DarkUpwardDiagonal
      {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // WideDownwardDiagonal
      {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // WideUpwardDiagonal
      {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},  // LightVertical
      {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // LightHorizontal
      {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},  // NarrowVertical
      {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00},  // NarrowHorizontal
      {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},  // DarkVertical
      {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // DarkHorizontal
      {0x88, 0x44, 0x22, 0x11, 0x00, 0x00, 0x00, 0x00},  // DashedDownwardDiagonal
      {0x11, 0x22, 0x44, 0x88, 0x00, 0x00, 0x00, 0x00},  // DashedUpwardDiagonal
      {0xF0, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00},  // DashedHorizontal
      {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08},  // DashedVertical
      {0x80, 0x08, 0x40, 0x02, 0x10, 0x01, 0x20, 0x04},  // SmallConfetti
      {0xB1, 0x30, 0x03, 0x1B, 0xD8, 0xC0, 0x0C, 0x8D},  // LargeConfetti
      {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18},  // ZigZag
      {0x00, 0x18, 0xA4, 0x03, 0x00, 0x18, 0xA4, 0x03},  // Wave
      {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81},  // DiagonalBrick
      {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},  // HorizontalBrick
      {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51},  // Weave
      {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0},  // Plaid
      {0x00, 0x08, 0x04, 0x08, 0x00, 0x80, 0x40, 0x80},  // Divot
      {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00},  // DottedGrid
      {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00},  // DottedDiamond
      {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01},  // Shingle
      {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99},  // Trellis
      {0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8},  // Sphere
      {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // SmallGrid
      {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99},  // SmallCheckerBoard
      {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F},  // LargeCheckerBoard
      {0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82, 0x01},  // OutlinedDiamond
      {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00},  // SolidDiamond
  };
  // An out-of-range style, negative ones included, falls back to the first row, so callers get a
  // valid pointer to 8 bytes. The table is static: the pointer stays good and must not be freed.
  const int i = (style >= 0 && style < HatchStyleTotal) ? int(style) : 0;
  return table[i];
}

}  // namespace detail

namespace {

// Shared check for blend and preset positions: at least two of them, the first exactly 0 and the
// last exactly 1, so the stops cover the whole gradient.
bool valid_positions(const REAL* positions, INT count) {
  if (!positions || count < 2) return false;
  if (positions[0] != 0 || positions[count - 1] != 1) return false;
  // The range test is written in the negative so that a NaN, which fails both comparisons, is
  // rejected too.
  for (INT i = 0; i < count; ++i)
    if (!(positions[i] >= 0 && positions[i] <= 1)) return false;
  return true;
}

// Blend factors of a bell curve or a triangle peaking at `focus`.
void shaped_blend(BrushData& d, REAL focus, REAL scale, bool bell) {
  // Out-of-range arguments are pulled into 0..1 rather than refused, which is why the two public
  // shape setters can return Ok unconditionally.
  focus = std::clamp<REAL>(focus, 0, 1);
  scale = std::clamp<REAL>(scale, 0, 1);
  // All four lists are emptied, not just the blend: stops() prefers preset colours, so leftovers
  // there would hide the new shape.
  d.blend_factors.clear();
  d.blend_positions.clear();
  d.preset_colors.clear();
  d.preset_positions.clear();
  // Appends a position and its factor together, keeping the lists the same length. A point that
  // does not lie beyond the last one is dropped, which matters when focus is so near an end that
  // neighbouring steps collapse.
  auto push = [&](double pos, double f) {
    if (!d.blend_positions.empty() && pos <= d.blend_positions.back()) return;
    d.blend_positions.push_back(REAL(pos));
    d.blend_factors.push_back(REAL(f));
  };
  if (!bell) {
    // With the focus at an end, that end takes the peak and no middle point is added. Focus 0.25
    // and scale 0.8 give (0, 0), (0.25, 0.8), (1, 0); focus 0 gives (0, 0.8), (1, 0).
    push(0, focus == 0 ? scale : 0);
    if (focus > 0 && focus < 1) push(focus, scale);
    push(1, focus == 1 ? scale : 0);
    return;
  }
  // Normal curve (sigma 0.4 of each side's length), rescaled to run from 0
  // at the ends to `scale` at the focus.
  const double sigma = 0.4;
  // Height of the raw curve at the far end of a side, about 0.044. Subtracting it and dividing by
  // the rest makes the curve reach exactly 0 there instead of stopping with a visible step.
  const double floor_v = std::exp(-0.5 / (sigma * sigma));
  // u is the distance from the focus as a fraction of that side's length: 0 gives 1, 0.5 gives
  // about 0.43 and 1 gives 0.
  auto bell_at = [&](double u) { return (std::exp(-0.5 * u * u / (sigma * sigma)) - floor_v) / (1 - floor_v); };
  const int steps = 16;
  // Rising side, from position 0 up to and including the focus. A focus of 0 has no such side, so
  // the peak is pushed as the first point instead.
  if (focus > 0)
    for (int i = 0; i <= steps; ++i) {
      const double pos = focus * i / steps;
      push(pos, scale * bell_at(1 - double(i) / steps));
    }
  else
    push(0, scale);
  // Falling side. It starts at i = 1 because the focus point is already in the list; a focus
  // strictly inside the range therefore gives up to 17 + 16 = 33 points.
  if (focus < 1)
    for (int i = 1; i <= steps; ++i) {
      const double pos = focus + (1 - focus) * i / steps;
      push(pos, scale * bell_at(double(i) / steps));
    }
}

// Checks everything before touching the brush, so a refused call leaves the previous colours or
// blend in place.
Status set_interpolation(BrushData& d, const Color* colors, const REAL* positions, INT count) {
  if (!colors || !valid_positions(positions, count)) return InvalidParameter;
  // Preset colours and blends exclude each other: the last one set wins.
  d.blend_factors.clear();
  d.blend_positions.clear();
  d.preset_colors.clear();
  d.preset_positions.clear();
  for (INT i = 0; i < count; ++i) {
    d.preset_colors.push_back(colors[i].GetValue());
    d.preset_positions.push_back(positions[i]);
  }
  return Ok;
}

Status get_interpolation(const BrushData& d, Color* colors, REAL* positions, INT count) {
  // count is the capacity of the caller's arrays; it may exceed the number stored, and then the
  // extra entries are left untouched. A brush without preset colours is an error here, whereas
  // get_blend accepts an empty blend.
  if (!colors || !positions || count < INT(d.preset_colors.size()) || d.preset_colors.empty()) return InvalidParameter;
  for (std::size_t i = 0; i < d.preset_colors.size(); ++i) {
    colors[i] = Color(d.preset_colors[i]);
    positions[i] = d.preset_positions[i];
  }
  return Ok;
}

// Replaces the blend and drops any preset colours, since stops() would otherwise go on using
// those. Factors are not range-checked here; lerp_argb clamps them when the stops are built.
Status set_blend(BrushData& d, const REAL* factors, const REAL* positions, INT count) {
  if (!factors || !valid_positions(positions, count)) return InvalidParameter;
  d.blend_factors.assign(factors, factors + count);
  d.blend_positions.assign(positions, positions + count);
  d.preset_colors.clear();
  d.preset_positions.clear();
  return Ok;
}

// Fails when the caller's arrays are smaller than the stored blend. With no blend set and a count
// of 0 or more it succeeds and writes nothing.
Status get_blend(const BrushData& d, REAL* factors, REAL* positions, INT count) {
  if (!factors || !positions || count < INT(d.blend_factors.size())) return InvalidParameter;
  std::copy(d.blend_factors.begin(), d.blend_factors.end(), factors);
  std::copy(d.blend_positions.begin(), d.blend_positions.end(), positions);
  return Ok;
}

// The unit gradient across `rect` at `angle`, from the corner met first.
Affine angle_base(const RectF& rect, double angle, bool scalable) {
  // The result maps the unit gradient onto the plane: (0, 0) lands on the start line and (1, 0) on
  // the end line, with the y axis at a right angle and of equal length before any stretching.
  const double r = angle * M_PI / 180.0;
  const Pt dir{std::cos(r), std::sin(r)};
  // Projects the rectangle's corners on the direction; the lowest and highest projections give the
  // start and the length. For a rectangle at (10, 20) of 100 x 50, angle 0 gives lo 10 and hi 110,
  // so from is (10, 0) and g is (100, 0).
  auto span = [&](double x, double y, double w, double h, Pt& from, Pt& g) {
    double lo = 1e300, hi = -1e300;
    for (Pt c : {Pt{x, y}, Pt{x + w, y}, Pt{x, y + h}, Pt{x + w, y + h}}) {
      const double p = c.x * dir.x + c.y * dir.y;
      lo = std::min(lo, p);
      hi = std::max(hi, p);
    }
    // This is the point of the start line nearest the origin, not the corner itself. Sliding along
    // that line does not change the gradient parameter, so either would serve.
    from = Pt{dir.x * lo, dir.y * lo};
    g = Pt{dir.x * (hi - lo), dir.y * (hi - lo)};
  };
  Pt from, g;
  if (!scalable) {
    span(rect.X, rect.Y, rect.Width, rect.Height, from, g);
    return Affine{g.x, g.y, -g.y, g.x, from.x, from.y};
  }
  // The scalable form is worked out on the unit square and then stretched over the rectangle, so
  // the effective angle follows its proportions. At 45 degrees g is (1, 1); on a 200 x 100
  // rectangle it becomes (200, 100), and the other two corners both fall at 0.5.
  span(0, 0, 1, 1, from, g);
  const Affine unit{g.x, g.y, -g.y, g.x, from.x, from.y};
  // Scale must come before translate; the other way round the rectangle's position would be
  // multiplied by its size.
  return unit.then(Affine::scale(rect.Width, rect.Height)).then(Affine::translate(rect.X, rect.Y));
}

// Fetches the image area a texture brush tiles with, as premultiplied pixels with the optional
// attributes passed along. A nullptr result means no usable area, which the constructors turn into
// InvalidParameter.
std::shared_ptr<detail::Pixels> texture_pixels(const Image* image, const RectF* dst, const ImageAttributes* attrs) {
  if (!image) return nullptr;
  const detail::ImageData& img = Access::image(*image);
  int x = 0, y = 0, w = img.w, h = img.h;
  if (dst) {
    // The origin is rounded down and the size to nearest: X = 1.7 and Width = 9.5 select columns 1
    // to 10. The rounded area must lie wholly inside the image; it is refused, not clipped.
    x = int(std::floor(dst->X));
    y = int(std::floor(dst->Y));
    w = int(std::lround(dst->Width));
    h = int(std::lround(dst->Height));
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > img.w || y + h > img.h) return nullptr;
  }
  // Covers the path without dst, where an image of zero size has not been checked yet.
  if (w <= 0 || h <= 0) return nullptr;
  return img.premultiplied(x, y, w, h, attrs ? &Access::attributes(*attrs) : nullptr);
}

}  // namespace

// ---- Brush ----------------------------------------------------------------------

Brush::Brush(BrushType type) : d_(std::make_unique<BrushData>()) { d_->type = type; }
// The copy behind the Clone methods; the unused int merely tells it apart from an ordinary copy
// constructor. The clone gets its own BrushData and starts with status Ok, so an error pending on
// the source is not inherited.
Brush::Brush(const Brush& other, int) : d_(std::make_unique<BrushData>(*other.d_)), last_(Ok) {}
Brush::~Brush() = default;
BrushType Brush::GetType() const { return d_->type; }

// Reading the status also resets it: a second call in a row returns Ok. Read it once and keep the
// value if it is needed again.
Status Brush::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

SolidBrush::SolidBrush(const Color& color) : Brush(BrushTypeSolidColor) { d_->color = color.GetValue(); }
Brush* SolidBrush::Clone() const { return new SolidBrush(*this, 0); }

Status SolidBrush::GetColor(Color* color) const {
  if (!color) return set(InvalidParameter);
  *color = Color(d_->color);
  return Ok;
}

Status SolidBrush::SetColor(const Color& color) {
  d_->color = color.GetValue();
  return Ok;
}

HatchBrush::HatchBrush(HatchStyle style, const Color& fore_color, const Color& back_color)
    : Brush(BrushTypeHatchFill) {
  // A constructor cannot return a status, so a bad style is reported through last_ and replaced by
  // the horizontal hatch, leaving d_->hatch valid for later lookups.
  if (style < HatchStyleMin || style > HatchStyleMax) {
    last_ = InvalidParameter;
    style = HatchStyleHorizontal;
  }
  d_->hatch = style;
  d_->fore = fore_color.GetValue();
  d_->back = back_color.GetValue();
}

Brush* HatchBrush::Clone() const { return new HatchBrush(*this, 0); }
HatchStyle HatchBrush::GetHatchStyle() const { return d_->hatch; }

Status HatchBrush::GetForegroundColor(Color* color) const {
  if (!color) return set(InvalidParameter);
  *color = Color(d_->fore);
  return Ok;
}

Status HatchBrush::GetBackgroundColor(Color* color) const {
  if (!color) return set(InvalidParameter);
  *color = Color(d_->back);
  return Ok;
}

// ---- transforms and wrap modes ----------------------------------------------------

Status TransformableBrush::SetTransform(const Matrix* matrix) {
  if (!matrix) return set(InvalidParameter);
  d_->transform = *matrix;
  return Ok;
}

Status TransformableBrush::GetTransform(Matrix* matrix) const {
  if (!matrix) return set(InvalidParameter);
  *matrix = d_->transform;
  return Ok;
}

Status TransformableBrush::ResetTransform() {
  d_->transform.Reset();
  return Ok;
}

Status TransformableBrush::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
  if (!matrix) return set(InvalidParameter);
  // The order decides which transform acts first on a point, and the translate, scale and rotate
  // methods below pass it on likewise. On a brush already scaled by 2, translating by 10 moves x =
  // 1 to (1 + 10) * 2 = 22 when prepended, but to 1 * 2 + 10 = 12 when appended.
  return d_->transform.Multiply(matrix, order);
}

Status TransformableBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  return d_->transform.Translate(dx, dy, order);
}

Status TransformableBrush::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
  return d_->transform.Scale(sx, sy, order);
}

Status TransformableBrush::RotateTransform(REAL angle, MatrixOrder order) {
  return d_->transform.Rotate(angle, order);
}

Status TransformableBrush::SetWrapMode(WrapMode mode) {
  // The range test relies on the wrap modes being consecutive, with tile first and clamp last.
  if (mode < WrapModeTile || mode > WrapModeClamp) return set(InvalidParameter);
  // A linear gradient has no clamped form.
  if (mode == WrapModeClamp && d_->type == BrushTypeLinearGradient) return set(InvalidParameter);
  d_->wrap = mode;
  return Ok;
}

WrapMode TransformableBrush::GetWrapMode() const { return d_->wrap; }

// ---- TextureBrush ------------------------------------------------------------------

TextureBrush::TextureBrush(const Image* image, WrapMode wrap_mode) : TransformableBrush(BrushTypeTextureFill) {
  d_->wrap = wrap_mode;
  d_->texture = texture_pixels(image, nullptr, nullptr);
  // The object still exists after a failure, with a null texture; code that reads d_->texture must
  // allow for that, as GetImage does.
  if (!d_->texture) last_ = InvalidParameter;
}

TextureBrush::TextureBrush(const Image* image, WrapMode wrap_mode, const RectF& dst)
    : TransformableBrush(BrushTypeTextureFill) {
  d_->wrap = wrap_mode;
  d_->texture = texture_pixels(image, &dst, nullptr);
  if (!d_->texture) last_ = InvalidParameter;
}

TextureBrush::TextureBrush(const Image* image, WrapMode wrap_mode, REAL x, REAL y, REAL width, REAL height)
    : TextureBrush(image, wrap_mode, RectF(x, y, width, height)) {}

TextureBrush::TextureBrush(const Image* image, const RectF& dst, const ImageAttributes* attributes)
    : TransformableBrush(BrushTypeTextureFill) {
  d_->wrap = WrapModeTile;
  d_->texture = texture_pixels(image, &dst, attributes);
  if (!d_->texture) last_ = InvalidParameter;
}

Brush* TextureBrush::Clone() const { return new TextureBrush(*this, 0); }

// Builds a new Bitmap from the brush's pixels on each call, and the caller owns it. The brush
// keeps just the selected area, so that is what comes back, not the whole source image. Without a
// texture the bitmap is created as 0 x 0.
Image* TextureBrush::GetImage() const {
  const auto& t = d_->texture;
  auto* bmp = new Bitmap(t ? t->w : 0, t ? t->h : 0, PixelFormat32bppPARGB);
  if (t) {
    detail::ImageData& img = Access::image(*bmp);
    // The pixels are stored row after row, w to a row with no padding, and are already
    // premultiplied, which matches the bitmap's format. The casts come before the multiplication
    // so the index is computed in size_t rather than int.
    for (int y = 0; y < t->h; ++y)
      for (int x = 0; x < t->w; ++x) img.set_premul(x, y, t->px[std::size_t(y) * std::size_t(t->w) + std::size_t(x)]);
  }
  return bmp;
}

// ---- LinearGradientBrush ------------------------------------------------------------

LinearGradientBrush::LinearGradientBrush(const PointF& p1, const PointF& p2, const Color& color1,
                                         const Color& color2)
    : TransformableBrush(BrushTypeLinearGradient) {
  d_->c1 = color1.GetValue();
  d_->c2 = color2.GetValue();
  // Widened to double before subtracting, so the difference is not rounded to REAL first.
  const double dx = double(p2.X) - p1.X, dy = double(p2.Y) - p1.Y;
  // Maps (0, 0) to p1 and (1, 0) to p2, with a perpendicular y axis of the same length. From (10,
  // 10) to (40, 50), dx is 30 and dy is 40, and the bounding rectangle below is (10, 10, 30, 40)
  // whichever point comes first.
  d_->base = Affine{dx, dy, -dy, dx, p1.X, p1.Y};
  d_->rect = RectF(std::min(p1.X, p2.X), std::min(p1.Y, p2.Y), std::fabs(p2.X - p1.X), std::fabs(p2.Y - p1.Y));
  if (dx == 0 && dy == 0) last_ = InvalidParameter;  // draws colour 1
}

LinearGradientBrush::LinearGradientBrush(const Point& p1, const Point& p2, const Color& color1, const Color& color2)
    : LinearGradientBrush(PointF(p1), PointF(p2), color1, color2) {}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2,
                                         LinearGradientMode mode)
    : TransformableBrush(BrushTypeLinearGradient) {
  d_->c1 = color1.GetValue();
  d_->c2 = color2.GetValue();
  d_->rect = rect;
  // The diagonal modes use the scalable form, so the halfway colour runs exactly through the two
  // remaining corners whatever the rectangle's proportions. Horizontal, and any value not listed,
  // takes the default branch.
  switch (mode) {
    case LinearGradientModeVertical: d_->base = angle_base(rect, 90, false); break;
    case LinearGradientModeForwardDiagonal: d_->base = angle_base(rect, 45, true); break;
    case LinearGradientModeBackwardDiagonal: d_->base = angle_base(rect, 135, true); break;
    default: d_->base = angle_base(rect, 0, false); break;
  }
  // A flat rectangle is reported through last_, but the colours, rectangle and base are already
  // set by then.
  if (rect.Width == 0 || rect.Height == 0) last_ = InvalidParameter;
}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, REAL angle,
                                         BOOL is_angle_scalable)
    : TransformableBrush(BrushTypeLinearGradient) {
  d_->c1 = color1.GetValue();
  d_->c2 = color2.GetValue();
  d_->rect = rect;
  d_->base = angle_base(rect, angle, is_angle_scalable != FALSE);
  if (rect.Width == 0 || rect.Height == 0) last_ = InvalidParameter;
}

Brush* LinearGradientBrush::Clone() const { return new LinearGradientBrush(*this, 0); }

// Changes the two end colours and nothing else. Preset colours still take precedence in stops(),
// so on a brush that has them the new pair does not show until a blend or shape call clears them.
Status LinearGradientBrush::SetLinearColors(const Color& color1, const Color& color2) {
  d_->c1 = color1.GetValue();
  d_->c2 = color2.GetValue();
  return Ok;
}

Status LinearGradientBrush::GetLinearColors(Color* colors) const {
  if (!colors) return set(InvalidParameter);
  colors[0] = Color(d_->c1);
  colors[1] = Color(d_->c2);
  return Ok;
}

Status LinearGradientBrush::GetRectangle(RectF* rect) const {
  if (!rect) return set(InvalidParameter);
  *rect = d_->rect;
  return Ok;
}

Status LinearGradientBrush::SetBlend(const REAL* factors, const REAL* positions, INT count) {
  return set(set_blend(*d_, factors, positions, count));
}
// Counts bell and triangle points too, since those are stored as ordinary blends: a bell with
// focus 0.5 reports 33. It is 0 when no blend is set or preset colours have replaced it.
INT LinearGradientBrush::GetBlendCount() const { return INT(d_->blend_factors.size()); }
Status LinearGradientBrush::GetBlend(REAL* factors, REAL* positions, INT count) const {
  return set(get_blend(*d_, factors, positions, count));
}
Status LinearGradientBrush::SetInterpolationColors(const Color* colors, const REAL* positions, INT count) {
  return set(set_interpolation(*d_, colors, positions, count));
}
INT LinearGradientBrush::GetInterpolationColorCount() const { return INT(d_->preset_colors.size()); }
Status LinearGradientBrush::GetInterpolationColors(Color* colors, REAL* positions, INT count) const {
  return set(get_interpolation(*d_, colors, positions, count));
}
Status LinearGradientBrush::SetBlendBellShape(REAL focus, REAL scale) {
  shaped_blend(*d_, focus, scale, true);
  return Ok;
}
Status LinearGradientBrush::SetBlendTriangularShape(REAL focus, REAL scale) {
  shaped_blend(*d_, focus, scale, false);
  return Ok;
}
Status LinearGradientBrush::SetGammaCorrection(BOOL use_gamma) {
  d_->gamma = use_gamma != FALSE;
  return Ok;
}
BOOL LinearGradientBrush::GetGammaCorrection() const { return d_->gamma ? TRUE : FALSE; }

// ---- PathGradientBrush -----------------------------------------------------------------

namespace {

// Area centroid of the flattened boundary (the mean of its points when it
// has no area).
PointF centroid(const detail::PathData& boundary) {
  // Sums over the edges of the flattened figures with the shoelace formula. Each cross product c
  // is twice the signed area of the triangle formed by the edge and the origin, so a ends up as
  // twice the total area.
  detail::Figures figs;
  detail::flatten(boundary, Affine{}, 0.05, figs);
  double a = 0, cx = 0, cy = 0, mx = 0, my = 0;
  std::size_t n = 0;
  for (const auto& f : figs) {
    const std::size_t k = f.pts.size();
    for (std::size_t i = 0; i < k; ++i) {
      // The modulo joins the last point back to the first, so a figure counts as closed even if
      // its path was left open.
      const Pt p = f.pts[i], q = f.pts[(i + 1) % k];
      const double c = p.x * q.y - q.x * p.y;
      a += c;
      cx += (p.x + q.x) * c;
      cy += (p.y + q.y) * c;
      mx += p.x;
      my += p.y;
      ++n;
    }
  }
  // The centroid is the weighted sum over 6 times the area, which is 3 * a. The square (0, 0), (2,
  // 0), (2, 2), (0, 2) gives a = 8 and cx = 24, hence 1. The winding direction cancels out because
  // both terms change sign. The threshold keeps degenerate outlines from dividing by almost
  // nothing.
  if (std::fabs(a) > 1e-9) return PointF(REAL(cx / (3 * a)), REAL(cy / (3 * a)));
  // Fallback for outlines without area: a figure of just (0, 0) and (10, 0) gets (5, 0).
  if (n) return PointF(REAL(mx / double(n)), REAL(my / double(n)));
  return PointF();
}

}  // namespace

PathGradientBrush::PathGradientBrush(const PointF* points, INT count, WrapMode wrap_mode)
    : TransformableBrush(BrushTypePathGradient) {
  // Set before the arguments are checked, so even a brush that fails below has one surround
  // colour, opaque white.
  d_->surround.assign(1, 0xFFFFFFFF);
  d_->wrap = wrap_mode;
  if (!points || count < 2) {
    last_ = OutOfMemory;  // what the original answers for too few points
    return;
  }
  d_->boundary.start_at(points[0]);
  for (INT i = 1; i < count; ++i) d_->boundary.line_to(points[i]);
  d_->boundary.close();
  // Must follow the building of the boundary, which it reads. SetCenterPoint can replace the
  // result later.
  d_->centre = centroid(d_->boundary);
}

PathGradientBrush::PathGradientBrush(const Point* points, INT count, WrapMode wrap_mode)
    : TransformableBrush(BrushTypePathGradient) {
  d_->surround.assign(1, 0xFFFFFFFF);
  d_->wrap = wrap_mode;
  if (!points || count < 2) {
    last_ = OutOfMemory;
    return;
  }
  d_->boundary.start_at(PointF(points[0]));
  for (INT i = 1; i < count; ++i) d_->boundary.line_to(PointF(points[i]));
  d_->boundary.close();
  d_->centre = centroid(d_->boundary);
}

PathGradientBrush::PathGradientBrush(const GraphicsPath* path) : TransformableBrush(BrushTypePathGradient) {
  d_->surround.assign(1, 0xFFFFFFFF);
  // This constructor has no wrap argument and starts clamped; SetWrapMode can change it
  // afterwards.
  d_->wrap = WrapModeClamp;
  if (!path || path->GetPointCount() < 2) {
    last_ = OutOfMemory;
    return;
  }
  // The brush takes its own copy of the outline, so later edits to the caller's path do not reach
  // it.
  d_->boundary = Access::path(*path);
  d_->centre = centroid(d_->boundary);
}

Brush* PathGradientBrush::Clone() const { return new PathGradientBrush(*this, 0); }

Status PathGradientBrush::GetCenterColor(Color* color) const {
  if (!color) return set(InvalidParameter);
  *color = Color(d_->centre_color);
  return Ok;
}

Status PathGradientBrush::SetCenterColor(const Color& color) {
  d_->centre_color = color.GetValue();
  return Ok;
}

INT PathGradientBrush::GetPointCount() const { return INT(d_->boundary.pts.size()); }
INT PathGradientBrush::GetSurroundColorCount() const { return INT(d_->surround.size()); }

// count works both ways: on entry the capacity of colors, on success the number written. If the
// capacity is too small nothing is written and count keeps its value.
Status PathGradientBrush::GetSurroundColors(Color* colors, INT* count) const {
  if (!colors || !count || *count < INT(d_->surround.size())) return set(InvalidParameter);
  for (std::size_t i = 0; i < d_->surround.size(); ++i) colors[i] = Color(d_->surround[i]);
  *count = INT(d_->surround.size());
  return Ok;
}

Status PathGradientBrush::SetSurroundColors(const Color* colors, INT* count) {
  // There may be fewer colours than boundary points but not more. A brush whose constructor failed
  // has no points, so any count is refused. The check precedes the clear, so the old colours
  // survive an error.
  if (!colors || !count || *count < 1 || *count > GetPointCount()) return set(InvalidParameter);
  d_->surround.clear();
  for (INT i = 0; i < *count; ++i) d_->surround.push_back(colors[i].GetValue());
  return Ok;
}

Status PathGradientBrush::GetCenterPoint(PointF* point) const {
  if (!point) return set(InvalidParameter);
  *point = d_->centre;
  return Ok;
}

Status PathGradientBrush::SetCenterPoint(const PointF& point) {
  d_->centre = point;
  return Ok;
}

Status PathGradientBrush::GetRectangle(RectF* rect) const {
  if (!rect) return set(InvalidParameter);
  // Measured afresh from the flattened outline rather than from the stored points, since control
  // points of a curve can lie outside the curve itself. An outline with no extent to report gives
  // an all-zero rectangle.
  detail::Figures figs;
  detail::flatten(d_->boundary, Affine{}, 0.05, figs);
  const detail::Box b = detail::bounds_of(figs);
  *rect = b.empty() ? RectF() : RectF(REAL(b.x0), REAL(b.y0), REAL(b.x1 - b.x0), REAL(b.y1 - b.y0));
  return Ok;
}

Status PathGradientBrush::GetGraphicsPath(GraphicsPath* path) const {
  if (!path) return set(InvalidParameter);
  // Overwrites whatever the caller's path held; nothing is appended to it.
  Access::path(*path) = d_->boundary;
  return Ok;
}

Status PathGradientBrush::SetBlend(const REAL* factors, const REAL* positions, INT count) {
  return set(set_blend(*d_, factors, positions, count));
}
INT PathGradientBrush::GetBlendCount() const { return INT(d_->blend_factors.size()); }
Status PathGradientBrush::GetBlend(REAL* factors, REAL* positions, INT count) const {
  return set(get_blend(*d_, factors, positions, count));
}
Status PathGradientBrush::SetInterpolationColors(const Color* colors, const REAL* positions, INT count) {
  return set(set_interpolation(*d_, colors, positions, count));
}
INT PathGradientBrush::GetInterpolationColorCount() const { return INT(d_->preset_colors.size()); }
Status PathGradientBrush::GetInterpolationColors(Color* colors, REAL* positions, INT count) const {
  return set(get_interpolation(*d_, colors, positions, count));
}
Status PathGradientBrush::SetBlendBellShape(REAL focus, REAL scale) {
  shaped_blend(*d_, focus, scale, true);
  return Ok;
}
Status PathGradientBrush::SetBlendTriangularShape(REAL focus, REAL scale) {
  shaped_blend(*d_, focus, scale, false);
  return Ok;
}

Status PathGradientBrush::SetFocusScales(REAL x_scale, REAL y_scale) {
  // Values outside 0..1 are clamped instead of refused, so 1.5 reads back from GetFocusScales as
  // 1.
  d_->focus_x = std::clamp<REAL>(x_scale, 0, 1);
  d_->focus_y = std::clamp<REAL>(y_scale, 0, 1);
  return Ok;
}

Status PathGradientBrush::GetFocusScales(REAL* x_scale, REAL* y_scale) const {
  if (!x_scale || !y_scale) return set(InvalidParameter);
  *x_scale = d_->focus_x;
  *y_scale = d_->focus_y;
  return Ok;
}

Status PathGradientBrush::SetGammaCorrection(BOOL use_gamma) {
  d_->gamma = use_gamma != FALSE;
  return Ok;
}
BOOL PathGradientBrush::GetGammaCorrection() const { return d_->gamma ? TRUE : FALSE; }

}  // namespace Gdiplus
