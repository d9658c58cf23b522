#pragma once
// The program's own GIF reader: the first image of a GIF file decoded into
// an 8-bit palette bitmap (the published BMP layout, bottom-up rows padded
// to four bytes). Registered with the picture registry for "gif" after the
// platform's GIF pictures, so a ".gif" loaded by its extension is read
// here. Its header checks are strict: a global colour table is required
// and nothing may stand between it and the image descriptor (a GIF89a with
// a graphic control block fails with "Bad data").

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/exceptions.h"  // Exception
#include "platform/vcl/graphics.h"    // TBitmap

class TStream;

class EGifException : public Exception {
 public:
  using Exception::Exception;
};

// The decoder: LoadFromStream parses, builds the bitmap header and decodes;
// SaveToStream writes the image as a BMP file from position 0.
class TGif {
 public:
  // Raises EGifException with one of the messages of the format.
  void LoadFromStream(TStream* stream);
  void LoadFromBuffer(const std::uint8_t* data, std::size_t size);
  void SaveToStream(TStream* stream) const;
  // The BMP file as bytes.
  std::vector<std::uint8_t> Bitmap_file() const;

  std::int32_t largeur() const { return largeur_; }
  std::int32_t hauteur() const { return hauteur_; }
  // The rows in the order they were decoded (interlaced images: 0, 8, 16,
  // ..., 4, ..., 2, ..., 1, ...).
  const std::vector<std::int32_t>& ordre_des_lignes() const { return ordre_; }
  // The palette index of a pixel.
  std::uint8_t pixel(std::int32_t x, std::int32_t y) const { return pixels_[std::size_t(y) * std::size_t(largeur_) + std::size_t(x)]; }
  // The colour of a palette entry, 0x00RRGGBB.
  std::uint32_t couleur(std::uint8_t index) const { return palette_[index]; }

 private:
  std::int32_t largeur_ = 0, hauteur_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::vector<std::int32_t> ordre_;
  std::uint32_t palette_[256] = {};
};

// A bitmap whose loading runs TGif.
class TGifBitmap : public TBitmap {
 public:
  void LoadFromStream(TStream* stream) override;
};
