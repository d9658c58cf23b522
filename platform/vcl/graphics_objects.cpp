// Colours, pens, brushes and fonts.

#include <cstring>  // strncpy of the face name

#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"

// Turns colour, pen, brush and font properties into GDI objects on demand. A setter stores its
// value and calls Changed, which runs the listener and drops the cached handle; the next Handle
// call builds a new object from the fields as they are then. The objects own these handles and
// delete them, so a caller must ask for Handle again after a change instead of keeping an earlier
// result.
COLORREF ColorToRGB(TColor color) {
  // Negative values carry a system colour index in the low byte: 0x80000005 is negative as a
  // signed number and looks up index 5.
  if (color < 0) return GetSysColor(int(color & 0xFF));
  return COLORREF(color) & 0x00FFFFFF;
}

void TGraphicsObject::Changed() {
  // The listener runs while the old handle still exists, so it can deselect it before
  // DeleteObject.
  if (on_change_) on_change_();
  release_handle();
}

// ---- TPen ---------------------------------------------------------------------------
TPen::~TPen() { release_handle(); }

void TPen::release_handle() {
  if (handle_) DeleteObject(handle_);
  handle_ = nullptr;
}

void TPen::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}

void TPen::SetWidth(int w) {
  // Clamped before the comparison, so -3 on a pen of width 0 changes nothing and keeps the handle.
  if (w < 0) w = 0;
  if (w == width_) return;
  width_ = w;
  Changed();
}

void TPen::SetStyle(TPenStyle s) {
  if (s == style_) return;
  style_ = s;
  Changed();
}

// The mode is applied by the canvas when it selects the pen: a change
// makes it select the pen again.
void TPen::SetMode(TPenMode m) {
  if (m == mode_) return;
  mode_ = m;
  Changed();
}

HPEN TPen::Handle() {
  if (!handle_) {
    // Indexed by TPenStyle, so the order here must follow that enum.
    static constexpr int kStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
    LOGPEN lp;
    lp.lopnStyle = UINT(kStyles[style_]);
    lp.lopnWidth = POINT{width_, 0};
    // A system colour is resolved here once; the cached pen keeps that result until the next
    // change.
    lp.lopnColor = ColorToRGB(color_);
    handle_ = CreatePenIndirect(&lp);
  }
  return handle_;
}

void TPen::Assign(TPersistent* source) {
  if (auto* p = dynamic_cast<TPen*>(source)) {
    if (p == this) return;
    color_ = p->color_;
    width_ = p->width_;
    style_ = p->style_;
    mode_ = p->mode_;
    // The fields are written directly so that the listener hears of one change, not four.
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

// ---- TBrush -----------------------------------------------------------------------------
TBrush::~TBrush() { release_handle(); }

void TBrush::release_handle() {
  if (handle_) DeleteObject(handle_);
  handle_ = nullptr;
}

void TBrush::SetColor(TColor c) {
  // Setting a colour on a clear brush makes it solid, so even the same colour counts as a change
  // there.
  if (c == color_ && style_ != bsClear) return;
  color_ = c;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle s) {
  if (s == style_) return;
  style_ = s;
  Changed();
}

void TBrush::SetBitmap(TBitmap* b) {
  // No test for an equal pointer: setting the same bitmap again rebuilds the brush from its
  // present contents. The destructor releases only the handle, not the bitmap.
  bitmap_ = b;
  Changed();
}

HBRUSH TBrush::Handle() {
  if (!handle_) {
    // A non-empty bitmap wins over colour and style; an empty one falls back to them.
    if (bitmap_ && !bitmap_->Empty()) {
      handle_ = CreatePatternBrush(bitmap_->Handle());
    } else {
      LOGBRUSH lb;
      lb.lbColor = ColorToRGB(color_);
      switch (style_) {
        case bsSolid: lb.lbStyle = BS_SOLID; break;
        case bsClear: lb.lbStyle = BS_HOLLOW; break;
        default:
          lb.lbStyle = BS_HATCHED;
          // Relies on the hatch styles following bsHorizontal in the order of the HS_ constants:
          // bsHorizontal gives 0, the next style 1.
          lb.lbHatch = std::uintptr_t(int(style_) - int(bsHorizontal));  // HS_HORIZONTAL..HS_DIAGCROSS
          break;
      }
      handle_ = CreateBrushIndirect(&lb);
    }
  }
  return handle_;
}

void TBrush::Assign(TPersistent* source) {
  if (auto* b = dynamic_cast<TBrush*>(source)) {
    if (b == this) return;
    color_ = b->color_;
    style_ = b->style_;
    bitmap_ = b->bitmap_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

// ---- TFont ------------------------------------------------------------------------------
TFont::~TFont() { release_handle(); }

void TFont::release_handle() {
  if (handle_) DeleteObject(handle_);
  handle_ = nullptr;
}

void TFont::SetName(const std::string& n) {
  if (n.empty() || n == name_) return;
  name_ = n;
  Changed();
}

// Negative heights are character heights in pixels, hence the sign change: at 96 pixels per inch,
// -16 gives 12 points and SetSize(12) gives -16 again.
int TFont::Size() const { return -MulDiv(height_, 72, pixels_per_inch_); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, pixels_per_inch_, 72)); }

void TFont::SetHeight(int h) {
  if (h == height_) return;
  height_ = h;
  Changed();
}

// The canvas sets the text colour when it selects the font.
void TFont::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}

void TFont::SetStyle(TFontStyles s) {
  if (s == style_) return;
  style_ = s;
  Changed();
}

void TFont::SetCharset(BYTE c) {
  if (c == charset_) return;
  charset_ = c;
  Changed();
}

void TFont::SetPitch(TFontPitch p) {
  if (p == pitch_) return;
  pitch_ = p;
  Changed();
}

void TFont::SetOrientation(int tenths) {
  if (tenths == orientation_) return;
  orientation_ = tenths;
  Changed();
}

HFONT TFont::Handle() {
  if (!handle_) {
    LOGFONTA lf;
    lf.lfHeight = height_;
    // Escapement turns the line of text and orientation the characters; equal values, in tenths of
    // a degree, keep them aligned (900 is a quarter turn).
    lf.lfEscapement = orientation_;
    lf.lfOrientation = orientation_;
    lf.lfWeight = (style_ & fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style_ & fsItalic) ? 1 : 0;
    lf.lfUnderline = (style_ & fsUnderline) ? 1 : 0;
    lf.lfStrikeOut = (style_ & fsStrikeOut) ? 1 : 0;
    lf.lfCharSet = charset_;
    lf.lfPitchAndFamily = pitch_ == fpFixed ? FIXED_PITCH : (pitch_ == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH);
    std::strncpy(lf.lfFaceName, name_.c_str(), LF_FACESIZE - 1);
    handle_ = CreateFontIndirectA(&lf);
  }
  return handle_;
}

// The target keeps its own pixels_per_inch_, so the height may be rescaled: -16 at 96 is 12
// points, which becomes -50 at 300.
void TFont::Assign(TPersistent* source) {
  if (auto* f = dynamic_cast<TFont*>(source)) {
    if (f == this) return;
    name_ = f->name_;
    // Same character size in points whatever the two resolutions.
    height_ = f->pixels_per_inch_ == pixels_per_inch_ ? f->height_
                                                       : -MulDiv(f->Size(), pixels_per_inch_, 72);
    color_ = f->color_;
    style_ = f->style_;
    charset_ = f->charset_;
    pitch_ = f->pitch_;
    orientation_ = f->orientation_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}
