#pragma once
// GIF pictures (giflib): TGIFImage holds the first image of a file, or a
// picture assigned to it, as an 8-bit palette bitmap.
//
// Reading: the first image, placed on its logical screen (grown to hold the
// image when the screen is smaller), the rest of the screen in the
// transparent colour when the file names one, else in the background
// colour; interlaced rows are put back in order; a file without any colour
// table gets a grey ramp. Later images are only counted (ImageCount).
// Writing: GIF87a, or GIF89a with a graphic control block when the picture
// is transparent. Assigning a picture of more than 256 colours reduces it
// at once, as ColorReduction and DitherMode say; a palette bitmap or a
// picture of at most 256 colours keeps its exact colours.

#include <cstdint>  // uint8_t
#include <memory>   // the bitmap
#include <vector>   // encoded bytes

#include "platform/codecs/picture.h"

enum TColorReduction {
  rmQuantize,    // the picture's own colours when at most 256, else a median-cut palette (default)
  rmNetscape,    // the 216 colours of the 6 x 6 x 6 cube
  rmGrayScale,   // 256 greys
  rmMonochrome,  // black and white
};
enum TDitherMode { dmNearest, dmFloydSteinberg };

class TGIFImage : public TGraphic {
 public:
  TGIFImage();
  ~TGIFImage() override;

  int Width() const override;
  int Height() const override;
  void SetWidth(int w) override;   // resizes the picture (new area white, or the nearest palette colour)
  void SetHeight(int h) override;
  bool Empty() const override { return !bitmap_ || bitmap_->Empty(); }

  TColorReduction ColorReduction() const { return reduction_; }
  void SetColorReduction(TColorReduction r) { reduction_ = r; }
  TDitherMode DitherMode() const { return dither_; }
  void SetDitherMode(TDitherMode d) { dither_ = d; }
  // Images in the file read (the first is the picture); 1 after an Assign.
  int ImageCount() const { return image_count_; }
  // Palette index of the transparent colour, -1 for none.
  int TransparentIndex() const { return transparent_index_; }
  bool Transparent() const override { return transparent_index_ >= 0; }
  void SetTransparent(bool on) override;

  // The picture: a pf8bit bitmap owned by the image (never nullptr).
  TBitmap* Bitmap();

  // From a TGIFImage or any picture (reduced to 256 colours; a transparent
  // bitmap keeps its transparent colour); nullptr empties.
  void Assign(TPersistent* source) override;
  // EInvalidGraphic "GIF image is not valid: reason" for a bad file.
  void LoadFromStream(TStream* stream) override;
  // EInvalidGraphic for an empty picture or one over 65535 pixels a side.
  void SaveToStream(TStream* stream) override;
  // Encodes before creating the file, so a failure leaves no file.
  void SaveToFile(const std::string& file_name) override;
  void Draw(TCanvas* canvas, const TRect& r) override;

 protected:
  void AssignTo(TPersistent* dest) override;

 private:
  void set_transparent_index(int index);
  std::vector<std::uint8_t> encode();
  std::unique_ptr<TBitmap> bitmap_;
  int image_count_ = 0;
  int transparent_index_ = -1;
  TColorReduction reduction_ = rmQuantize;
  TDitherMode dither_ = dmNearest;
};
