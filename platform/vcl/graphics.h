#pragma once
// Graphics of the class library: colours, pens, brushes, fonts, canvases,
// the abstract TGraphic with its file-format registry, and TBitmap.
// Property convention: see forward.h.
//
// Sections: 1. colours  2. pen, brush, font  3. TCanvas  4. TGraphic and the
// format registry  5. TBitmap.

#include <cstdint>     // int32_t
#include <functional>  // change notifications, loaders
#include <memory>      // owned pen, brush, font
#include <mutex>       // canvas lock
#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/vcl/classes.h"

using TSize = SIZE;

// ---- 1. colours -----------------------------------------------------------------
// A TColor is a COLORREF (0x00BBGGRR), or a system colour: 0x80000000 | COLOR_ index.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clScrollBar = TColor(0x80000000);
constexpr TColor clBackground = TColor(0x80000001);
constexpr TColor clActiveCaption = TColor(0x80000002);
constexpr TColor clInactiveCaption = TColor(0x80000003);
constexpr TColor clMenu = TColor(0x80000004);
constexpr TColor clWindow = TColor(0x80000005);
constexpr TColor clWindowFrame = TColor(0x80000006);
constexpr TColor clMenuText = TColor(0x80000007);
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clCaptionText = TColor(0x80000009);
constexpr TColor clActiveBorder = TColor(0x8000000A);
constexpr TColor clInactiveBorder = TColor(0x8000000B);
constexpr TColor clAppWorkSpace = TColor(0x8000000C);
constexpr TColor clHighlight = TColor(0x8000000D);
constexpr TColor clHighlightText = TColor(0x8000000E);
constexpr TColor clBtnFace = TColor(0x8000000F);
constexpr TColor clBtnShadow = TColor(0x80000010);
constexpr TColor clGrayText = TColor(0x80000011);
constexpr TColor clBtnText = TColor(0x80000012);
constexpr TColor clInactiveCaptionText = TColor(0x80000013);
constexpr TColor clBtnHighlight = TColor(0x80000014);
constexpr TColor cl3DDkShadow = TColor(0x80000015);
constexpr TColor cl3DLight = TColor(0x80000016);
constexpr TColor clInfoText = TColor(0x80000017);
constexpr TColor clInfoBk = TColor(0x80000018);

// System colours through GetSysColor; any other value keeps its low 24 bits.
COLORREF ColorToRGB(TColor color);

// ---- 2. pen, brush, font -----------------------------------------------------------
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// The 16 binary raster operations (pmCopy = R2_COPYPEN, pmXor = R2_XORPEN...).
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
// Font styles as a set of bits.
using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

// Base of pen, brush and font: owns the GDI handle made from its properties
// (on demand, again after every change) and tells its canvas about changes.
class TGraphicsObject : public TPersistent {
 public:
  ~TGraphicsObject() override = default;
  void SetOnChange(std::function<void()> fn) { on_change_ = std::move(fn); }

 protected:
  // Tells the owner (which deselects the old handle), then drops the handle.
  void Changed();
  virtual void release_handle() = 0;

 private:
  std::function<void()> on_change_;
};

class TPen : public TGraphicsObject {
 public:
  TPen() = default;
  ~TPen() override;
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  int Width() const { return width_; }
  void SetWidth(int w);  // logical units; 0 and 1 are one pixel
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle s);
  TPenMode Mode() const { return mode_; }  // the canvas applies it as SetROP2
  void SetMode(TPenMode m);
  HPEN Handle();
  void Assign(TPersistent* source) override;

 protected:
  void release_handle() override;

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
  HPEN handle_ = nullptr;
};

class TBrush : public TGraphicsObject {
 public:
  TBrush() = default;
  ~TBrush() override;
  TColor Color() const { return color_; }
  void SetColor(TColor c);  // also makes a clear brush solid, as assigning a colour does
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle s);
  // A pattern bitmap (not owned) replaces colour and style while set.
  TBitmap* Bitmap() const { return bitmap_; }
  void SetBitmap(TBitmap* b);
  HBRUSH Handle();
  void Assign(TPersistent* source) override;

 protected:
  void release_handle() override;

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  TBitmap* bitmap_ = nullptr;
  HBRUSH handle_ = nullptr;
};

// Size in points and Height in pixels (negative: character height) are two
// views of one value: Height = -MulDiv(Size, PixelsPerInch, 72).
class TFont : public TGraphicsObject {
 public:
  TFont() = default;
  ~TFont() override;
  std::string Name() const { return name_; }
  void SetName(const std::string& n);
  int Size() const;
  void SetSize(int points);
  int Height() const { return height_; }
  void SetHeight(int h);
  TColor Color() const { return color_; }
  void SetColor(TColor c);  // text colour; no new handle needed
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles s);
  BYTE Charset() const { return charset_; }
  void SetCharset(BYTE c);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch p);
  int Orientation() const { return orientation_; }  // tenths of a degree, counter-clockwise
  void SetOrientation(int tenths);
  int PixelsPerInch() const { return pixels_per_inch_; }
  void SetPixelsPerInch(int ppi) { pixels_per_inch_ = ppi > 0 ? ppi : 96; }
  HFONT Handle();
  void Assign(TPersistent* source) override;

 protected:
  void release_handle() override;

 private:
  std::string name_ = "MS Sans Serif";
  int height_ = -11;  // 8 points at 96 pixels per inch
  TColor color_ = clWindowText;
  TFontStyles style_ = 0;
  BYTE charset_ = 1;  // DEFAULT_CHARSET
  TFontPitch pitch_ = fpDefault;
  int orientation_ = 0;
  int pixels_per_inch_ = 96;
  HFONT handle_ = nullptr;
};

// ---- 3. TCanvas --------------------------------------------------------------------
enum TFillStyle { fsSurface, fsBorder };

// Drawing on a device context with the canvas's pen, brush and font, which
// are selected into the DC before every operation. Coordinates are the DC's
// logical units; rectangles exclude their right and bottom edges.
// Each object is selected once and stays selected until it changes; with
// the pen goes its Mode (SetROP2), with the font its colour, with the brush
// the background of text and hatches: opaque in the colour of a solid
// brush, transparent for any other style.
class TCanvas : public TPersistent {
 public:
  TCanvas();
  ~TCanvas() override;

  // The DC; a derived canvas makes it on first use (CreateHandle).
  HDC Handle();
  // Draws on an outside DC (not owned, not deleted); nullptr detaches.
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return dc_ != nullptr; }

  TPen* Pen() { return pen_.get(); }
  TBrush* Brush() { return brush_.get(); }
  TFont* Font() { return font_.get(); }
  void SetPen(TPen* p) { pen_->Assign(p); }
  void SetBrush(TBrush* b) { brush_->Assign(b); }
  void SetFont(TFont* f) { font_->Assign(f); }
  TPoint PenPos();
  void SetPenPos(TPoint p) { MoveTo(p.x, p.y); }
  DWORD CopyMode() const { return copy_mode_; }  // raster code of Draw, StretchDraw, CopyRect
  void SetCopyMode(DWORD rop) { copy_mode_ = rop; }
  TRect ClipRect();

  // For canvases shared between threads.
  void Lock() { lock_.lock(); }
  void Unlock() { lock_.unlock(); }
  bool TryLock() { return lock_.try_lock(); }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // the end point is not painted
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.left, r.top, r.right, r.bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
  void Polygon(const TPoint* points, int count);
  void Polygon(const std::vector<TPoint>& points) { Polygon(points.data(), int(points.size())); }
  void Polyline(const TPoint* points, int count);
  void Polyline(const std::vector<TPoint>& points) { Polyline(points.data(), int(points.size())); }
  void FillRect(const TRect& r);   // with the brush, no outline
  void FrameRect(const TRect& r);  // one-pixel frame in the brush
  void DrawFocusRect(const TRect& r);
  void TextOut(int x, int y, const std::string& text);  // moves PenPos to the end of the text
  void TextRect(const TRect& r, int x, int y, const std::string& text);  // clipped to r
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  TSize TextExtent(const std::string& text);
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& src);
  TColor Pixels(int x, int y);  // -1 (CLR_INVALID) outside
  void SetPixels(int x, int y, TColor c);
  void FloodFill(int x, int y, TColor color, TFillStyle style);
  // Deselects pen, brush and font so their handles may be changed or freed.
  void Refresh();

 protected:
  // A derived canvas makes its DC here and installs it with attach_dc.
  virtual void CreateHandle() {}
  // A derived canvas frees its DC here (after detach_dc).
  virtual void DestroyHandle(HDC dc) {}
  void attach_dc(HDC dc);
  HDC detach_dc();
  // Called before each drawing call; a bitmap canvas brings its bitmap's
  // pixels up to date here.
  virtual void before_drawing() {}
  void required_state(bool pen, bool brush, bool font);

 private:
  void select_defaults();
  HDC dc_ = nullptr;
  bool owns_dc_ = false;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TFont> font_;
  bool pen_selected_ = false, brush_selected_ = false, font_selected_ = false;
  HGDIOBJ old_pen_ = nullptr, old_brush_ = nullptr, old_font_ = nullptr;
  DWORD copy_mode_ = 0x00CC0020;  // SRCCOPY
  std::recursive_mutex lock_;
};

// ---- 4. TGraphic and the format registry ---------------------------------------------
// A picture that can be drawn on a canvas and read from and written to
// files. Later picture classes (JPEG, PNG...) derive from it.
class TGraphic : public TPersistent {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int w) = 0;
  virtual void SetHeight(int h) = 0;
  virtual void SetSize(int w, int h) {
    SetWidth(w);
    SetHeight(h);
  }
  virtual bool Empty() const = 0;
  virtual bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool on) { transparent_ = on; }
  bool Modified() const { return modified_; }
  void SetModified(bool on) { modified_ = on; }
  virtual HPALETTE Palette() { return nullptr; }
  virtual void SetPalette(HPALETTE) {}
  void SetOnChange(std::function<void(TGraphic*)> fn) { on_change_ = std::move(fn); }

  // Through a TFileStream: EFOpenError / EFCreateError for the file,
  // EInvalidGraphic for content that is not this format.
  virtual void LoadFromFile(const std::string& file_name);
  virtual void SaveToFile(const std::string& file_name);
  virtual void LoadFromStream(TStream* stream) = 0;
  virtual void SaveToStream(TStream* stream) = 0;
  // Paints the picture stretched to r on the canvas.
  virtual void Draw(TCanvas* canvas, const TRect& r) = 0;

 protected:
  void Changed();
  // A bitmap destination gets the picture drawn on it at the picture's size;
  // picture classes with a faster way override this.
  void AssignTo(TPersistent* dest) override;

 private:
  bool transparent_ = false;
  bool modified_ = false;
  std::function<void(TGraphic*)> on_change_;
};

// Makes an empty picture of one class.
using TGraphicFactory = std::function<TGraphic*()>;
// Registers a picture class for an extension ("bmp", "jpg": without the dot,
// any case); a later registration of the same extension wins. "bmp" is
// registered by TBitmap itself.
void RegisterGraphicFormat(const std::string& extension, const std::string& description, TGraphicFactory factory);
// A new empty picture of the class registered for the file's extension,
// nullptr when none is; the caller owns it.
TGraphic* NewGraphicForFile(const std::string& file_name);
// Description registered for an extension, "" when none.
std::string GraphicFormatDescription(const std::string& extension);

// ---- 5. TBitmap --------------------------------------------------------------------
enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TBitmapHandleType { bmDIB, bmDDB };
enum TTransparentMode { tmAuto, tmFixed };

// A bitmap whose pixels are the memory of its HBITMAP (a platform surface):
// ScanLine, Canvas and GDI calls on Handle all see the same pixels.
//  - pf24bit rows are blue, green, red bytes; pf32bit rows blue, green, red,
//    0; rows are bottom-up, so ScanLine(1) - ScanLine(0) is minus the row
//    size (4-byte aligned). pfDevice is 32 bits per pixel too.
//  - pf8bit rows are palette indices; the palette is the colour table.
//  - pf1bit and pf4bit rows are packed (most significant bits first) in a
//    copy that ScanLine hands out; the canvas, Handle and the file writers
//    take the pixels back from it before they work, so ScanLine pointers
//    taken before a canvas call are stale after it.
//  - pf15bit, pf16bit and pfCustom are kept as pf24bit.
// New and grown areas are filled with the canvas brush colour (white).
class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap() override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetWidth(int w) override { SetSize(w, height_); }
  void SetHeight(int h) override { SetSize(width_, h); }
  // Keeps the top-left part of the old pixels. EOutOfResources when the
  // bitmap cannot be made.
  void SetSize(int w, int h) override;
  bool Empty() const override { return width_ == 0 || height_ == 0; }

  TPixelFormat PixelFormat() const { return format_; }
  // Converts the pixels (palette formats get the nearest colours of their
  // palette). EOutOfResources when the bitmap cannot be made.
  void SetPixelFormat(TPixelFormat f);
  TBitmapHandleType HandleType() const { return format_ == pfDevice ? bmDDB : bmDIB; }
  void SetHandleType(TBitmapHandleType t);  // bmDDB -> pfDevice, bmDIB -> pf32bit
  bool Monochrome() const { return format_ == pf1bit; }
  void SetMonochrome(bool on);

  // Row y (0 = top) of the pixels. EInvalidGraphicOperation "Scan line
  // index out of range" outside 0..Height-1; pfDevice becomes pf32bit.
  void* ScanLine(int y);

  // The bitmap's HBITMAP, owned by the bitmap (nullptr while empty).
  HBITMAP Handle();
  // Takes ownership of a bitmap handle: size and format come from it.
  void SetHandle(HBITMAP h);
  // Gives the handle to the caller; the bitmap keeps its size and format
  // and makes a new blank handle when next needed.
  HBITMAP ReleaseHandle();
  // The colour table as a palette handle owned by the bitmap (nullptr for
  // true-colour formats).
  HPALETTE Palette() override;
  // Takes ownership of the palette and uses its entries as colour table.
  void SetPalette(HPALETTE pal) override;
  HPALETTE ReleasePalette();
  // The colour table directly (COLORREF entries; empty for true colour).
  std::vector<COLORREF> ColorTable() const;
  void SetColorTable(const std::vector<COLORREF>& colors);

  // A canvas drawing into the bitmap (a memory DC with it selected).
  TCanvas* Canvas();

  TColor TransparentColor();  // tmAuto: the bottom-left pixel
  void SetTransparentColor(TColor c);  // switches to tmFixed
  TTransparentMode TransparentMode() const { return transparent_mode_; }
  void SetTransparentMode(TTransparentMode m) { transparent_mode_ = m; }

  // Deep copy of another bitmap (pixels, format, palette, transparency);
  // another picture is drawn on a bitmap of its size; nullptr empties.
  void Assign(TPersistent* source) override;
  // BMP files: 1, 4, 8 (with RLE8 and RLE4), 16 (5-5-5 or bit fields), 24 and
  // 32 bits per pixel, bottom-up or top-down; OS/2 and newer headers.
  // Written as 1, 4, 8, 24 or 32 bits per pixel, uncompressed. A bad file
  // raises EInvalidGraphic "Bitmap image is not valid".
  void LoadFromStream(TStream* stream) override;
  void SaveToStream(TStream* stream) override;
  // By extension: a registered loader or saver, else BMP.
  void LoadFromFile(const std::string& file_name) override;
  void SaveToFile(const std::string& file_name) override;
  void Draw(TCanvas* canvas, const TRect& r) override;
  // Nothing to release here: kept for the program's calls.
  void Dormant() {}
  void FreeImage() {}

  // Other file formats for LoadFromFile / SaveToFile of TBitmap, by
  // extension without the dot (any case); a later registration wins.
  using Loader = std::function<void(const std::string& file_name, TBitmap* bitmap)>;
  using Saver = std::function<void(const std::string& file_name, TBitmap* bitmap)>;
  static void RegisterLoader(const std::string& extension, Loader loader);
  static void RegisterSaver(const std::string& extension, Saver saver);

 private:
  friend class TBitmapCanvas;
  void make_handle();                 // for the current size and format
  void drop_handle();                 // frees the HBITMAP (canvas DC first)
  void sync_to_surface();             // packed rows -> surface (1 and 4 bits)
  void replace_image(int w, int h, TPixelFormat f, const std::vector<COLORREF>* palette, bool keep_pixels);
  void free_palette_handle();

  int width_ = 0;
  int height_ = 0;
  TPixelFormat format_ = pfDevice;
  HBITMAP handle_ = nullptr;
  std::vector<COLORREF> colors_;       // colour table of palette formats
  HPALETTE palette_ = nullptr;         // made from colors_ on demand, or adopted
  std::vector<std::uint8_t> packed_;   // pf1bit / pf4bit rows as ScanLine shows them
  bool packed_current_ = false;        // packed_ holds the latest pixels
  std::unique_ptr<TCanvas> canvas_;
  TColor transparent_color_ = clDefault;
  TTransparentMode transparent_mode_ = tmAuto;
};
