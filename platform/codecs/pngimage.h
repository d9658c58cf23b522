#pragma once
// PNG pictures (libpng): TNGBitmap is a bitmap that reads and writes PNG.
//
// Reading: palette images of 1 to 8 bits become pf8bit with their palette,
// grey images pf8bit with a 256-grey ramp, colour images pf24bit; 16-bit
// samples keep their high byte; interlaced files are read whole. Opacity
// (alpha channel, or tRNS for palette entries and for one key colour) goes
// to AlphaChannel(), since bitmap pixels carry none.
// Writing: a palette bitmap (pf1bit, pf4bit, pf8bit) as an 8-bit palette
// PNG, any other as 24-bit RGB; with an opacity (a transparency image, or
// the alpha channel read from a file) as 32-bit RGBA, or as a palette PNG
// with a tRNS chunk when every palette entry has a single opacity.

#include <cstdint>  // uint8_t
#include <memory>   // transparency image
#include <string>
#include <vector>

#include "platform/codecs/picture.h"

class TNGBitmap : public TBitmap {
 public:
  TNGBitmap();
  ~TNGBitmap() override;

  // EInvalidGraphic "PNG image is not valid: reason" for a bad file; the
  // bitmap keeps its former content then.
  void LoadFromStream(TStream* stream) override;
  void SaveToStream(TStream* stream) override;
  // Never raises: clears une_erreur_est_soulever, and on any failure (file
  // missing, bad content) sets it with ErrorMessage(); the program looks at
  // the flag after loading.
  void LoadFromFile(const std::string& file_name) override;
  // Raises EFCreateError when the file cannot be created.
  void SaveToFile(const std::string& file_name) override;
  // Pixels as TBitmap::Assign; the opacity too when the source is a TNGBitmap.
  void Assign(TPersistent* source) override;

  // The transparency image: a copy of `mask` whose brightness (largest of
  // red, green, blue; for pf8bit the colour of the index) is each pixel's
  // opacity, black transparent and white opaque, stretched to the picture's
  // size when saving. nullptr removes it. It replaces an alpha channel read
  // from a file.
  void SetTransImage(TBitmap* mask);
  TBitmap* TransImage() const { return trans_image_.get(); }

  // Opacity of every pixel (Width x Height bytes, top-down, 255 opaque), as
  // read from a file or set; empty when the picture is opaque.
  bool HasAlpha() const { return !alpha_.empty() || trans_image_ != nullptr; }
  const std::vector<std::uint8_t>& AlphaChannel() const { return alpha_; }
  void SetAlphaChannel(std::vector<std::uint8_t> alpha);  // ignored unless Width x Height bytes
  void RemoveAlpha();

  // Builds the PNG data of the current pixels (saving builds it again, so
  // later pixel changes are written). False when memory runs out.
  bool CreatePNG();
  const std::vector<std::uint8_t>& PNGData() const { return png_; }

  // Set by LoadFromFile when the file could not be read.
  bool une_erreur_est_soulever = false;
  const std::string& ErrorMessage() const { return error_; }

 private:
  std::vector<std::uint8_t> encode();

  std::vector<std::uint8_t> alpha_;
  std::unique_ptr<TBitmap> trans_image_;
  std::vector<std::uint8_t> png_;
  std::string error_;
};
