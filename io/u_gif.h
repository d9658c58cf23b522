#pragma once
// The program's own GIF reader: the first image of a GIF file decoded into
// an 8-bit palette bitmap (the published BMP layout, bottom-up rows padded
// to four bytes). Registered with the picture registry for "gif" after the
// platform's GIF pictures, so a ".gif" loaded by its extension is read
// here. Its header checks are strict: a global colour table is required
// and nothing may stand between it and the image descriptor (a GIF89a with
// a graphic control block fails with "Bad data"). The drawing window opens
// GIF files with the platform's GIF pictures, which read those.
//
// The size an image descriptor claims is checked before any row is kept:
// more pixels than a picture may have, or than the file's LZW data could
// describe, is refused with "Image too large" and the size.

#include <array>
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

struct TColorItem {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
};

// A data sub-block: its size byte and up to 255 bytes.
struct TDataSubBlock {
  std::uint8_t Size = 0;
  std::array<std::uint8_t, 255> Data{};
};

// The bitmap information header of the BMP written (40 bytes as stored).
struct TGifBmHeader {
  std::uint32_t biSize = 40;
  std::int32_t biWidth = 0, biHeight = 0;
  std::uint16_t biPlanes = 1, biBitCount = 8;
  std::uint32_t biCompression = 0, biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 143, biYPelsPerMeter = 143;
  std::uint32_t biClrUsed = 0, biClrImportant = 0;
};

// One finished row: its pixels and its row number.
struct TGifLine {
  std::vector<std::uint8_t> Pixels;
  std::int32_t Row = 0;
};

// The decoder: LoadFromStream parses, builds the bitmap header and decodes;
// SaveToStream writes the image as a BMP file from position 0.
class TGif {
 public:
  TGif();
  // Raises EGifException with one of the messages of the format.
  void LoadFromStream(TStream* stream);
  void LoadFromBuffer(const std::uint8_t* data, std::size_t size);
  void SaveToStream(TStream* stream) const;
  // The BMP file as bytes.
  std::vector<std::uint8_t> Bitmap_file() const;
  // Sets Status and raises EGifException with the message of that number
  // (1 to 10).
  [[noreturn]] void Error(int number);

  std::int32_t largeur() const { return ImageDescriptor.Width; }
  std::int32_t hauteur() const { return ImageDescriptor.Height; }
  // The rows in the order they were decoded (interlaced images: 0, 8, 16,
  // ..., 4, ..., 2, ..., 1, ...).
  std::vector<std::int32_t> ordre_des_lignes() const;
  // The palette index of a pixel (0 for a row the file did not fill).
  std::uint8_t pixel(std::int32_t x, std::int32_t y) const;
  // The colour of a palette entry, 0x00RRGGBB: the local table's when the
  // image has one, else the global table's (entries past its size black).
  std::uint32_t couleur(std::uint8_t index) const;

  // ---- the decoder's state
  TStream* FStream = nullptr;  // not owned
  std::array<std::uint8_t, 6> Header{};
  struct {
    std::uint16_t ScreenWidth = 0, ScreenHeight = 0;
    std::uint8_t PackedFields = 0, BackgroundColorIndex = 0, AspectRatio = 0;
  } LogicalScreen;
  std::array<TColorItem, 256> GlobalColorTable{};
  std::array<TColorItem, 256> LocalColorTable{};
  struct {
    std::uint8_t Separator = 0;
    std::uint16_t Left = 0, Top = 0, Width = 0, Height = 0;
    std::uint8_t PackedFields = 0;
  } ImageDescriptor;
  bool UseLocalColors = false;
  bool Interlaced = false;
  std::uint8_t LZWCodeSize = 0;
  TDataSubBlock ImageData;
  std::int32_t TableSize = 0;
  // LZW state.
  std::int32_t BitsLeft = 0, BytesLeft = 0, BadCodeCount = 0, CurrCodeSize = 0, ClearCode = 0, EndingCode = 0,
               Slot = 0, TopSlot = 0, HighCode = 0, NextByte = 0, CurrByte = 0;
  std::array<std::uint8_t, 4099> DecodeStack{};
  std::array<std::uint16_t, 4096> Prefix{};
  std::array<std::uint8_t, 4096> Suffix{};
  // One image row; wider images than 2,048 pixels get a longer one.
  std::vector<std::uint8_t> LineBuffer;
  std::int32_t CurrentX = 0, CurrentY = 0;
  // 0, or the number of the error that stopped the reading.
  std::int32_t Status = 0;
  std::int32_t InterlacePass = 0;
  TGifBmHeader BmHeader;
  std::vector<TGifLine> ImageLines;

 private:
  void ParseMem();
  void CreateBitHeader();
  void InitCompressionStream();
  void ReadSubBlock();
  std::int32_t NextCode();
  // Pushes the string of `code` onto the decode stack; returns the stack
  // height and sets `first` to the string's first pixel.
  std::int32_t DecodeCode(std::int32_t code, std::int32_t sp, std::uint8_t& first);
  void Decode();
  void CreateLine();
  void Output(std::uint8_t pixel);
  // Reads n bytes of the source; false at its end.
  bool Read(void* dest, std::size_t n);

  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0, pos_ = 0;
};

// A bitmap whose loading runs TGif. Saving writes the bitmap as it is (a
// BMP file): the reader has no GIF encoder, and the picture registry's
// saves go through the platform's GIF pictures.
class TGifBitmap : public TBitmap {
 public:
  void LoadFromStream(TStream* stream) override;
  void SaveToStream(TStream* stream) override;
};
