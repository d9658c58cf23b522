#pragma once
// GDI+ images: bitmaps in memory (32-bit ARGB, premultiplied ARGB, 32-bit
// RGB or 24-bit RGB pixels), loaded from files, made from GDI bitmaps, or
// wrapping memory the caller owns; image attributes for DrawImage.
//
// Files: PNG (every colour type, alpha kept) and BMP (1, 4, 8, 24 and 32 bits,
// uncompressed) are read here; other formats go through the reader the
// codecs register with platform::set_image_file_reader. A file nobody can
// read gives status UnknownImageFormat (FileNotFound when it cannot be
// opened) and a 0 x 0 image, never a crash. Save writes PNG or BMP by the
// file's extension.
//
// Resolution: 96 dpi unless SetResolution says otherwise; DrawImage at a
// point draws the image at its physical size (pixels x device dpi / image dpi).

#include <memory>  // pimpl
#include <string>  // file paths

#include "platform/gdiplus/gdiplus_types.h"

namespace platform {
struct Surface;
// A reader for image files PNG and BMP aside: fills `out` (any format) and
// returns true, or returns false when it does not know the file.
using ImageFileReader = bool (*)(const std::string& path, Surface& out);
void set_image_file_reader(ImageFileReader reader);
}  // namespace platform

namespace Gdiplus {

class Graphics;

namespace detail {
struct ImageData;
struct AttributesData;
struct Access;
}  // namespace detail

class Image {
 public:
  // UTF-8 file name.
  explicit Image(const char* filename, BOOL use_embedded_color_management = FALSE);
  static Image* FromFile(const char* filename, BOOL use_embedded_color_management = FALSE);
  virtual ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  virtual Image* Clone() const;  // a copy owning its pixels

  UINT GetWidth() const;
  UINT GetHeight() const;
  PixelFormat GetPixelFormat() const;
  REAL GetHorizontalResolution() const;
  REAL GetVerticalResolution() const;
  ImageType GetType() const;
  Status GetPhysicalDimension(SizeF* size) const;  // pixels
  Status GetBounds(RectF* rect, Unit* unit) const;  // (0, 0, width, height), UnitPixel
  // PNG (".png") or BMP (".bmp"), by the extension, case-insensitive; the
  // encoder arguments of the original interface are not used.
  Status Save(const char* filename, const void* encoder_clsid = nullptr, const void* params = nullptr) const;
  Status GetLastStatus() const;

 protected:
  Image();
  Status set(Status s) const {
    if (s != Ok) last_ = s;
    return s;
  }
  friend struct detail::Access;
  std::unique_ptr<detail::ImageData> d_;
  mutable Status last_ = Ok;
};

class Bitmap : public Image {
 public:
  explicit Bitmap(const char* filename, BOOL use_embedded_color_management = FALSE);
  // New pixels, all transparent black (opaque black for the RGB formats).
  // Formats: 32bppARGB, 32bppPARGB, 32bppRGB, 24bppRGB.
  Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
  // Pixels in the caller's memory (top-down rows `stride` bytes apart; a
  // negative stride walks bottom-up memory); drawing writes into it. With
  // scan0 null the bitmap allocates its own.
  Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0);
  // A copy of a GDI bitmap's pixels (32bppRGB); 8-bit bitmaps take their
  // colours from `palette` when given, else from their own table.
  Bitmap(HBITMAP hbm, HPALETTE palette);
  // Same size as given, 32bppPARGB, resolution of the graphics.
  Bitmap(INT width, INT height, Graphics* target);
  static Bitmap* FromFile(const char* filename, BOOL use_embedded_color_management = FALSE);
  static Bitmap* FromHBITMAP(HBITMAP hbm, HPALETTE palette);

  Image* Clone() const override;
  Bitmap* Clone(const RectF& rect, PixelFormat format) const;
  Bitmap* Clone(INT x, INT y, INT width, INT height, PixelFormat format) const;

  // Straight (non-premultiplied) ARGB; InvalidParameter outside the image.
  Status GetPixel(INT x, INT y, Color* color) const;
  Status SetPixel(INT x, INT y, const Color& color);
  // A copy of `rect` (whole image when null) in `format` (any of the four
  // above); UnlockBits writes it back when ImageLockModeWrite was asked.
  // With ImageLockModeUserInputBuf the caller supplies Scan0 and Stride.
  Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data);
  Status UnlockBits(BitmapData* data);
  // A new 32-bit GDI bitmap (top-down DIB memory) of the pixels blended
  // over `background`; the caller deletes it.
  Status GetHBITMAP(const Color& background, HBITMAP* out) const;
  Status SetResolution(REAL dpi_x, REAL dpi_y);

 private:
  friend class Image;  // Image::Clone makes bitmaps
  Bitmap() = default;
};

class ImageAttributes {
 public:
  ImageAttributes();
  ~ImageAttributes();
  ImageAttributes(const ImageAttributes&) = delete;
  ImageAttributes& operator=(const ImageAttributes&) = delete;
  ImageAttributes* Clone() const;

  // Adjustments apply to images whatever the ColorAdjustType; the type is
  // accepted for compatibility. Order: remap table, colour key, colour
  // matrix, gamma.
  Status SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags = ColorMatrixFlagsDefault,
                        ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearColorMatrix(ColorAdjustType type = ColorAdjustTypeDefault);
  // Pixels whose red, green and blue each lie between those of low and
  // high become transparent.
  Status SetColorKey(const Color& low, const Color& high, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearColorKey(ColorAdjustType type = ColorAdjustTypeDefault);
  Status SetRemapTable(UINT count, const ColorMap* map, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearRemapTable(ColorAdjustType type = ColorAdjustTypeDefault);
  Status SetGamma(REAL gamma, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearGamma(ColorAdjustType type = ColorAdjustTypeDefault);
  // How DrawImage samples outside the source rectangle: Clamp with `color`
  // (transparent by default) or the tiling modes. Without a call, edges extend.
  Status SetWrapMode(WrapMode wrap, const Color& color = Color(0, 0, 0, 0), BOOL clamp = FALSE);
  Status Reset(ColorAdjustType type = ColorAdjustTypeDefault);
  Status GetLastStatus() const;

 private:
  friend struct detail::Access;
  std::unique_ptr<detail::AttributesData> d_;
  mutable Status last_ = Ok;
};

}  // namespace Gdiplus
