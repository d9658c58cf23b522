// TCanvas: the canvas's pen, brush and font selected into a DC before each call.

#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"

// The three callbacks only reset a selection flag; required_state selects the new handle later,
// when a drawing call next asks for that object. They capture this, so a canvas must stay at its
// address.
TCanvas::TCanvas()
    : pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()), font_(std::make_unique<TFont>()) {
  // A changed object gets a new handle: the old one leaves the DC first.
  pen_->SetOnChange([this] {
    if (dc_ && pen_selected_) SelectObject(dc_, GetStockObject(BLACK_PEN));
    pen_selected_ = false;
  });
  brush_->SetOnChange([this] {
    if (dc_ && brush_selected_) SelectObject(dc_, GetStockObject(WHITE_BRUSH));
    brush_selected_ = false;
  });
  font_->SetOnChange([this] {
    if (dc_ && font_selected_) SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    font_selected_ = false;
  });
}

TCanvas::~TCanvas() {
  // A derived canvas has freed its own DC already; an outside DC gets its
  // original objects back.
  if (dc_) select_defaults();
  // Cleared first, so that no change notice runs a lambda on a canvas that is being torn down.
  pen_->SetOnChange(nullptr);
  brush_->SetOnChange(nullptr);
  font_->SetOnChange(nullptr);
}

// Undoes what required_state selected and forgets it, so the next call that needs an object
// selects it again. A stock object stands in when no earlier one was recorded.
void TCanvas::select_defaults() {
  if (!dc_) return;
  if (pen_selected_) SelectObject(dc_, old_pen_ ? old_pen_ : GetStockObject(BLACK_PEN));
  if (brush_selected_) SelectObject(dc_, old_brush_ ? old_brush_ : GetStockObject(WHITE_BRUSH));
  if (font_selected_) SelectObject(dc_, old_font_ ? old_font_ : GetStockObject(SYSTEM_FONT));
  pen_selected_ = brush_selected_ = font_selected_ = false;
  // Forgotten together with the flags: the DC attached next has to record its own originals, not
  // those of this one.
  old_pen_ = old_brush_ = old_font_ = nullptr;
}

// Takes over a DC as the canvas's own, so a later SetHandle passes it to DestroyHandle. The DC
// held before is neither restored nor freed here; detach_dc does the first and hands the DC back
// for the second.
void TCanvas::attach_dc(HDC dc) {
  dc_ = dc;
  owns_dc_ = true;
}

// Gives the DC up with the canvas's objects taken out, since GDI can't delete a pen, brush or font
// while it is selected. Whoever receives the DC must free it if it was owned.
HDC TCanvas::detach_dc() {
  select_defaults();
  HDC dc = dc_;
  dc_ = nullptr;
  owns_dc_ = false;
  return dc;
}

void TCanvas::SetHandle(HDC dc) {
  // Setting the same handle again keeps its ownership and its selected objects.
  if (dc == dc_) return;
  if (dc_) {
    // Read before detach_dc, which resets owns_dc_.
    const bool owned = owns_dc_;
    HDC old = detach_dc();
    if (owned) DestroyHandle(old);
  }
  dc_ = dc;
  // A DC set from outside is borrowed: replacing it later restores its objects but doesn't destroy
  // it.
  owns_dc_ = false;
}

HDC TCanvas::Handle() {
  // Selects all three, because the caller may draw with the handle directly and expects the
  // canvas's settings in it.
  required_state(true, true, true);
  return dc_;
}

void TCanvas::Refresh() { select_defaults(); }

// Each object is selected once and stays selected until it changes, so a
// raster mode or text colour the program sets on the handle itself holds
// until the canvas's own pen, brush or font changes.
void TCanvas::required_state(bool pen, bool brush, bool font) {
  // The DC is made on first use. before_drawing runs even if CreateHandle left none, and dc_ is
  // tested only after it.
  if (!dc_) CreateHandle();
  before_drawing();
  if (!dc_) return;
  if (pen && !pen_selected_) {
    HGDIOBJ old = SelectObject(dc_, pen_->Handle());
    // Only the first object replaced is the DC's original. After a pen change SelectObject returns
    // the stock pen that the callback put in, and storing that would lose the original.
    if (!old_pen_) old_pen_ = old;
    pen_selected_ = true;
    // Indexed by the pen's mode, so the order must match the mode enumeration: index 4, for
    // example, gives R2_COPYPEN. The raster mode is set only along with the pen.
    static constexpr int kRop2[] = {R2_BLACK,       R2_WHITE,       R2_NOP,        R2_NOT,
                                    R2_COPYPEN,     R2_NOTCOPYPEN,  R2_MERGEPENNOT, R2_MASKPENNOT,
                                    R2_MERGENOTPEN, R2_MASKNOTPEN,  R2_MERGEPEN,   R2_NOTMERGEPEN,
                                    R2_MASKPEN,     R2_NOTMASKPEN,  R2_XORPEN,     R2_NOTXORPEN};
    SetROP2(dc_, kRop2[pen_->Mode()]);
  }
  if (brush && !brush_selected_) {
    HGDIOBJ old = SelectObject(dc_, brush_->Handle());
    if (!old_brush_) old_brush_ = old;
    brush_selected_ = true;
    // Text and hatch backgrounds: opaque in the colour of a solid brush,
    // transparent for every other style.
    if (brush_->Style() == bsSolid) {
      SetBkColor(dc_, ColorToRGB(brush_->Color()));
      SetBkMode(dc_, OPAQUE);
    } else {
      // Inverts the colour and clears the top byte, which a COLORREF keeps zero: red 0x0000FF
      // becomes cyan 0xFFFF00.
      SetBkColor(dc_, ~ColorToRGB(brush_->Color()) & 0x00FFFFFF);
      SetBkMode(dc_, TRANSPARENT);
    }
  }
  if (font && !font_selected_) {
    HGDIOBJ old = SelectObject(dc_, font_->Handle());
    if (!old_font_) old_font_ = old;
    font_selected_ = true;
    SetTextColor(dc_, ColorToRGB(font_->Color()));
  }
}

TPoint TCanvas::PenPos() {
  required_state(false, false, false);
  POINT p;
  if (dc_) GetCurrentPositionEx(dc_, &p);
  return p;
}

TRect TCanvas::ClipRect() {
  required_state(false, false, false);
  RECT r;
  if (dc_) GetClipBox(dc_, &r);
  return r;
}

void TCanvas::MoveTo(int x, int y) {
  // The current position belongs to the DC, so no pen, brush or font has to be selected.
  required_state(false, false, false);
  MoveToEx(dc_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  // The brush is needed as well as the pen: the gaps of a dashed line follow the background mode
  // and colour that are set with the brush.
  required_state(true, true, false);
  ::LineTo(dc_, x, y);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  required_state(true, true, false);
  ::Rectangle(dc_, x1, y1, x2, y2);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  required_state(true, true, false);
  ::Ellipse(dc_, x1, y1, x2, y2);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  required_state(true, true, false);
  ::RoundRect(dc_, x1, y1, x2, y2, x3, y3);
}

void TCanvas::Polygon(const TPoint* points, int count) {
  // Returns before required_state, so an empty call doesn't create a DC.
  if (!points || count <= 0) return;
  required_state(true, true, false);
  ::Polygon(dc_, points, count);
}

void TCanvas::Polyline(const TPoint* points, int count) {
  if (!points || count <= 0) return;
  required_state(true, true, false);
  ::Polyline(dc_, points, count);
}

void TCanvas::FillRect(const TRect& r) {
  // The brush is passed as an argument, yet it is selected too, for the background colour and mode
  // that go with it.
  required_state(false, true, false);
  ::FillRect(dc_, &r, brush_->Handle());
}

void TCanvas::FrameRect(const TRect& r) {
  required_state(false, true, false);
  ::FrameRect(dc_, &r, brush_->Handle());
}

void TCanvas::DrawFocusRect(const TRect& r) {
  // Drawn by XOR, so a second call with the same rectangle removes the first.
  required_state(false, true, false);
  ::DrawFocusRect(dc_, &r);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  required_state(false, true, true);
  ::TextOutA(dc_, x, y, text.c_str(), int(text.size()));
  // Leaves the pen position at the right end of the text, so output can go on from there: text 35
  // wide drawn at x = 10 leaves it at 45.
  MoveTo(x + TextWidth(text), y);
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  required_state(false, true, true);
  UINT options = ETO_CLIPPED;
  // ETO_OPAQUE fills the rectangle with the DC's background colour, which required_state derived
  // from the brush. A clear brush leaves what is already there visible.
  if (brush_->Style() != bsClear) options |= ETO_OPAQUE;
  ::ExtTextOutA(dc_, x, y, options, &r, text.c_str(), UINT(text.size()), nullptr);
}

TSize TCanvas::TextExtent(const std::string& text) {
  required_state(false, false, true);
  SIZE s;
  if (dc_) GetTextExtentPoint32A(dc_, text.c_str(), int(text.size()), &s);
  return s;
}

int TCanvas::TextWidth(const std::string& text) { return TextExtent(text).cx; }
int TCanvas::TextHeight(const std::string& text) { return TextExtent(text).cy; }

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  // Right and bottom are exclusive: a graphic 32 wide at x = 10 gets the range 10 to 42 and is
  // drawn unscaled.
  graphic->Draw(this, TRect{x, y, x + graphic->Width(), y + graphic->Height()});
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  graphic->Draw(this, r);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& src) {
  if (!source) return;
  HDC from = source->Handle();
  // The brush is selected because raster operations with a pattern combine it with the pixels.
  // Sizes are right minus left, so differing rectangles scale: 50 source pixels onto 100 doubles
  // the width.
  required_state(false, true, false);
  ::StretchBlt(dc_, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, from, src.left, src.top,
               src.right - src.left, src.bottom - src.top, copy_mode_);
}

TColor TCanvas::Pixels(int x, int y) {
  required_state(false, false, false);
  // GDI answers CLR_INVALID for a point outside the clipping region, and that value is passed on
  // as a TColor.
  return TColor(GetPixel(dc_, x, y));
}

void TCanvas::SetPixels(int x, int y, TColor c) {
  required_state(false, false, false);
  SetPixel(dc_, x, y, ColorToRGB(c));
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
  required_state(false, true, false);
  // With fsSurface the fill spreads over pixels that have the given colour; otherwise it spreads
  // until it meets that colour as a border.
  ExtFloodFill(dc_, x, y, ColorToRGB(color), style == fsSurface ? FLOODFILLSURFACE : FLOODFILLBORDER);
}
