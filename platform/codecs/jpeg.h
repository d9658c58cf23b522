#pragma once
// JPEG pictures (libjpeg, IJG 6b interface). A TJPEGImage holds the
// compressed bytes as read or as last compressed, and decodes them into a
// bitmap only when pixels are needed (Draw, Assign to a bitmap, Bitmap()),
// so Width and Height of a loaded file cost no decoding, and saving a file
// that was only loaded writes the very bytes read (markers such as the EXIF
// APP1 block included: reading them is the program's business).
//
// Decoding: baseline and progressive, 1 component (grey), 3 (YCbCr or RGB)
// and 4 (CMYK, YCCK; the inverted values of Adobe files are recognised by
// their APP14 marker); all become RGB, or grey with Grayscale. A truncated
// file decodes with the missing part grey, as libjpeg does. Errors raise
// EInvalidGraphic "JPEG error #n: reason".
// Encoding: quality CompressionQuality (default 90), slow integer DCT,
// 4:2:0 sampling, JFIF header; grey with Grayscale; progressive with
// ProgressiveEncoding.

#include <cstdint>  // uint8_t
#include <memory>   // the decoded bitmap
#include <string>   // the load note
#include <vector>   // compressed bytes

#include "platform/codecs/picture.h"  // TProgressEvent

enum TJPEGPerformance { jpBestQuality, jpBestSpeed };  // slow integer DCT / fast DCT without smooth upsampling
enum TJPEGScale { jsFullSize, jsHalf, jsQuarter, jsEighth };  // decoded size 1, 1/2, 1/4, 1/8 (rounded up)
enum TJPEGPixelFormat { jf24Bit, jf8Bit };  // decoded bitmap pf24bit, or pf8bit with a median-cut palette

class TJPEGImage : public TGraphic {
 public:
  TJPEGImage();
  ~TJPEGImage() override;

  // The size of the decoded picture (after Scale); 0 while empty.
  int Width() const override;
  int Height() const override;
  // A JPEG picture cannot be resized: EInvalidGraphicOperation.
  void SetWidth(int w) override;
  void SetHeight(int h) override;
  bool Empty() const override { return data_.empty() && !bitmap_; }

  // 1..100 (clamped), used by the next compression. Default 90.
  int CompressionQuality() const { return quality_; }
  void SetCompressionQuality(int q);
  // Decode in grey (pf8bit with a grey ramp) and compress in grey. Set by
  // loading a one-component file.
  bool Grayscale() const { return grayscale_; }
  void SetGrayscale(bool on);
  bool ProgressiveEncoding() const { return progressive_; }
  void SetProgressiveEncoding(bool on) { progressive_ = on; }
  TJPEGPerformance Performance() const { return performance_; }
  void SetPerformance(TJPEGPerformance p);
  TJPEGScale Scale() const { return scale_; }
  // After a load: empty, or why the picture was given a smaller Scale than
  // asked (its full size is past the memory budget of a picture).
  const std::string& LoadNote() const { return note_; }
  void SetScale(TJPEGScale s);
  TJPEGPixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TJPEGPixelFormat f);
  // Kept for the program's settings; the whole picture is always decoded at once.
  bool ProgressiveDisplay() const { return progressive_display_; }
  void SetProgressiveDisplay(bool on) { progressive_display_ = on; }

  const TProgressEvent& OnProgress() const { return on_progress_; }
  void SetOnProgress(TProgressEvent fn) { on_progress_ = std::move(fn); }

  // Compresses the bitmap now with the current settings.
  void Compress();
  // Makes sure the decoded bitmap exists (decodes).
  void DIBNeeded();
  // Makes sure the compressed bytes exist (compresses).
  void JPEGNeeded();
  // The decoded picture, owned by the image (decodes when needed); changing
  // it directly is not noticed: Assign a bitmap instead.
  TBitmap* Bitmap();
  // The compressed bytes (compresses when needed).
  const std::vector<std::uint8_t>& Data();

  // From a TJPEGImage (bytes, settings and decoded bitmap) or any other
  // picture (drawn on a bitmap, compressed at the next save); nullptr empties.
  void Assign(TPersistent* source) override;
  // Reads from the stream's position to its end; only the header is
  // decoded here (EInvalidGraphic for anything that is not a JPEG).
  void LoadFromStream(TStream* stream) override;
  // Writes the compressed bytes (compressing first when needed).
  void SaveToStream(TStream* stream) override;
  // Compresses before creating the file, so a failure leaves no file.
  void SaveToFile(const std::string& file_name) override;
  void Draw(TCanvas* canvas, const TRect& r) override;

 protected:
  // A TBitmap destination gets the decoded picture.
  void AssignTo(TPersistent* dest) override;

 private:
  void drop_bitmap();
  void progress(TProgressStage stage, int percent);

  std::vector<std::uint8_t> data_;   // compressed bytes; empty when only the bitmap is current
  std::unique_ptr<TBitmap> bitmap_;  // decoded (or assigned) picture
  int image_width_ = 0, image_height_ = 0;  // of data_, before scaling
  int components_ = 0;                      // of data_
  int quality_ = 90;
  bool grayscale_ = false;
  bool progressive_ = false;
  bool progressive_display_ = false;
  TJPEGPerformance performance_ = jpBestQuality;
  TJPEGScale scale_ = jsFullSize;
  std::string note_;
  TJPEGPixelFormat pixel_format_ = jf24Bit;
  TProgressEvent on_progress_;
};
