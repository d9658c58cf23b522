/*
 * Decodes the first image of a GIF into rows of palette indexes and rewrites it as a BMP file with
 * one byte per pixel, which is how TBitmap gets to load it. A load runs in a fixed order: ParseMem
 * reads the headers and colour tables, CreateBitHeader copies the size, then Decode turns LZW
 * codes into pixels. Decode pulls codes through NextCode and pushes pixels through Output, which
 * hands full rows to CreateLine. These steps share the read position, the code table and the
 * current row as members, so one object decodes one image at a time. Errors leave as
 * EGifException.
 */
#include "io/u_gif.h"

#include <algorithm>  // min
#include <cstring>    // memcpy, memcmp

#include "platform/codecs/picture.h"       // TPicture::RegisterFileFormat
#include "platform/base/picture_size.h"  // claimed_size_refusal
#include "platform/vcl/forms.h"            // Application
#include "platform/vcl/streams.h"
#include "platform/win/cross_thread.h"     // is_ui_thread

namespace {

// Indexed by the number given to Error, so the order of the texts matters.
const char* const kMessages[] = {"",        "GIF file not found", "Not a GIF file", "Missing color table",
                                 "Bad data", "No data",           "Unexpected EOF", "Bad code size",
                                 "Bad code", "Bad bit size",      "Bad bitmap"};

// Entry n keeps the low n bits, so the table covers code sizes up to the 12-bit maximum.
constexpr std::uint16_t kCodeMask[13] = {0, 1, 3, 7, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095};

// Rows of at most this many pixels fit the design's row buffer.
constexpr std::size_t kLineBuffer = 2052;

std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

}  // namespace

TGif::TGif() : LineBuffer(kLineBuffer, 0) {}

// Does not return: callers rely on the throw to stop before they use unread data. A number outside
// 1 to 10 gets the text of 4, while Status keeps the number as given.
void TGif::Error(int number) {
  Status = number;
  throw EGifException(kMessages[number >= 1 && number <= 10 ? number : 4]);
}

// Copies all n bytes or none, and moves the position only on success. Comparing with the bytes
// left, rather than adding n to pos_, avoids an overflow.
bool TGif::Read(void* dest, std::size_t n) {
  if (n > size_ - pos_) return false;
  std::memcpy(dest, data_ + pos_, n);
  pos_ += n;
  return true;
}

void TGif::ParseMem() {
  if (!Read(Header.data(), 6) || std::memcmp(Header.data(), "GIF", 3) != 0) Error(2);
  std::uint8_t ecran[7];
  if (!Read(ecran, 7)) Error(3);
  LogicalScreen.ScreenWidth = le16(ecran);
  LogicalScreen.ScreenHeight = le16(ecran + 2);
  LogicalScreen.PackedFields = ecran[4];
  LogicalScreen.BackgroundColorIndex = ecran[5];
  LogicalScreen.AspectRatio = ecran[6];
  if (!(LogicalScreen.PackedFields & 0x80)) Error(3);
  auto lire_table = [&](int taille, std::array<TColorItem, 256>& table) {
    for (int i = 0; i < taille; ++i) {
      std::uint8_t rvb[3];
      if (!Read(rvb, 3)) Error(4);
      table[std::size_t(i)] = TColorItem{rvb[0], rvb[1], rvb[2]};
    }
  };
  // The low three bits give a power of two from 2 to 256: a field of 7 gives 1 << 8 = 256 entries,
  // which just fills the array.
  TableSize = 1 << ((LogicalScreen.PackedFields & 7) + 1);
  lire_table(TableSize, GlobalColorTable);
  // The image descriptor must follow the table: extension blocks are not
  // passed over.
  std::uint8_t image[10];
  if (!Read(image, 10) || image[0] != 0x2C) Error(4);
  ImageDescriptor.Separator = image[0];
  ImageDescriptor.Left = le16(image + 1);
  ImageDescriptor.Top = le16(image + 3);
  ImageDescriptor.Width = le16(image + 5);
  ImageDescriptor.Height = le16(image + 7);
  ImageDescriptor.PackedFields = image[9];
  UseLocalColors = (ImageDescriptor.PackedFields & 0x80) != 0;
  if (UseLocalColors) lire_table(1 << ((ImageDescriptor.PackedFields & 7) + 1), LocalColorTable);
  Interlaced = (ImageDescriptor.PackedFields & 0x40) != 0;
  InterlacePass = 0;

  // Nothing is kept for a size that no picture may have, or that the
  // rest of the file cannot describe: a code of at least 3 bits gives at
  // most 4,096 pixels.
  const std::int64_t w = ImageDescriptor.Width, h = ImageDescriptor.Height;
  // An empty image skips the size check; Output then drops its pixels. For other sizes, 300 bytes
  // left give 800 codes and a ceiling of 800 * 4096 = 3,276,800 pixels.
  if (w > 0 && h > 0) {
    const std::int64_t codes = std::int64_t(size_ - pos_) * 8 / 3;
    const std::string refus = platform::codecs::claimed_size_refusal(w, h, codes * 4096, std::int64_t(size_));
    if (!refus.empty()) {
      Status = 4;
      throw EGifException("Image too large: " + refus);
    }
  }
  ImageLines.clear();
  ImageLines.reserve(std::size_t(h));
  // The buffer only grows, so a later, narrower image reuses it.
  if (std::size_t(w) + 1 > LineBuffer.size()) LineBuffer.assign(std::size_t(w) + 1, 0);
}

void TGif::CreateBitHeader() {
  BmHeader = TGifBmHeader{};
  BmHeader.biWidth = ImageDescriptor.Width;
  BmHeader.biHeight = ImageDescriptor.Height;
}

// Sets the code table to its starting state. A code size of 8 gives clear code 256, ending code
// 257, first free slot 258 and codes of 9 bits, with TopSlot at 512.
void TGif::InitCompressionStream() {
  if (!Read(&LZWCodeSize, 1) || LZWCodeSize < 2 || LZWCodeSize > 9) Error(7);
  CurrCodeSize = LZWCodeSize + 1;
  ClearCode = 1 << LZWCodeSize;
  EndingCode = ClearCode + 1;
  HighCode = ClearCode - 1;
  Slot = EndingCode + 1;
  TopSlot = 1 << CurrCodeSize;
  BitsLeft = 0;
  BytesLeft = 0;
  NextByte = 0;
  CurrByte = 0;
  BadCodeCount = 0;
  CurrentX = 0;
  CurrentY = 0;
}

// Called only when a code still needs bits, so a zero-length block here means the data ended
// before the ending code, and is an error.
void TGif::ReadSubBlock() {
  if (!Read(&ImageData.Size, 1) || ImageData.Size == 0) Error(5);
  if (!Read(ImageData.Data.data(), ImageData.Size)) Error(5);
  BytesLeft = ImageData.Size;
  NextByte = 0;
}

// Gathers a code low bits first, across bytes and sub-blocks. With 9-bit codes, the first byte
// gives bits 0 to 7 and the lowest bit of the next byte becomes bit 8; its other seven bits wait
// in CurrByte for the next call.
std::int32_t TGif::NextCode() {
  std::uint32_t code = 0;
  int lus = 0;
  while (lus < CurrCodeSize) {
    if (BitsLeft == 0) {
      if (BytesLeft == 0) ReadSubBlock();
      CurrByte = ImageData.Data[std::size_t(NextByte++)];
      --BytesLeft;
      BitsLeft = 8;
    }
    const int prendre = std::min<int>(BitsLeft, CurrCodeSize - lus);
    code |= (std::uint32_t(CurrByte) & ((1u << prendre) - 1)) << lus;
    CurrByte >>= prendre;
    BitsLeft -= prendre;
    lus += prendre;
  }
  return std::int32_t(code & kCodeMask[CurrCodeSize]);
}

// Walks a string from its last pixel back to its first, pushing each on the stack, so popping
// gives the pixels in order. The walk ends because a stored prefix is always a code older than its
// entry. Returns the new stack height and gives the string's first pixel in first.
std::int32_t TGif::DecodeCode(std::int32_t code, std::int32_t sp, std::uint8_t& first) {
  while (code > EndingCode) {
    if (sp >= 4096) Error(8);
    DecodeStack[std::size_t(sp++)] = Suffix[std::size_t(code)];
    code = Prefix[std::size_t(code)];
  }
  first = std::uint8_t(code);
  DecodeStack[std::size_t(sp++)] = first;
  return sp;
}

// Stores the full row under its number in the image, then picks the number of the next row.
void TGif::CreateLine() {
  // The window stays responsive while a large picture is decoded.
  if (Application != nullptr && platform::is_ui_thread()) Application->ProcessMessages();
  TGifLine ligne;
  ligne.Pixels.assign(LineBuffer.begin(), LineBuffer.begin() + ImageDescriptor.Width);
  ligne.Row = CurrentY;
  ImageLines.push_back(std::move(ligne));
  CurrentX = 0;
  if (!Interlaced) {
    ++CurrentY;
    return;
  }
  static constexpr int kStep[4] = {8, 8, 4, 2}, kStart[4] = {0, 4, 2, 1};
  // The step belongs to the pass just used, so it is added before the pass changes. With a height
  // of 10 the rows come as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9. The loop also skips passes that have no
  // row in a low image; after the last pass CurrentY stays past the end and Output ignores the
  // rest.
  CurrentY += kStep[InterlacePass];
  while (CurrentY >= ImageDescriptor.Height && InterlacePass < 3) CurrentY = kStart[++InterlacePass];
}

// A row is kept only once it is full: pixels of a row cut short by the ending code never reach
// ImageLines.
void TGif::Output(std::uint8_t pixel) {
  // Pixels past the last row are dropped.
  if (CurrentY >= ImageDescriptor.Height || ImageDescriptor.Width == 0) return;
  LineBuffer[std::size_t(CurrentX++)] = pixel;
  if (CurrentX >= ImageDescriptor.Width) CreateLine();
}

void TGif::Decode() {
  InitCompressionStream();
  std::int32_t precedent = 0;
  std::uint8_t premier = 0;
  bool apres_clear = false;
  for (;;) {
    std::int32_t c = NextCode();
    if (c == EndingCode) break;
    if (c == ClearCode) {
      // Old table entries need no erasing: lowering Slot puts them out of reach, since later codes
      // above Slot are refused.
      CurrCodeSize = LZWCodeSize + 1;
      Slot = EndingCode + 1;
      TopSlot = 1 << CurrCodeSize;
      do c = NextCode();
      while (c == ClearCode);
      if (c == EndingCode) Error(8);
      // Right after a clear code only single pixels have a meaning; another code is counted and
      // read as pixel 0 instead of stopping the decoding.
      if (c >= Slot) {
        ++BadCodeCount;
        c = 0;
      }
      precedent = c;
      premier = std::uint8_t(c);
      Output(premier);
      apres_clear = true;
      continue;
    }
    if (!apres_clear) {
      // A stream that does not begin with a clear code starts from the
      // table's initial state.
      apres_clear = true;
      if (c >= Slot) Error(8);
      precedent = c;
      premier = std::uint8_t(c);
      Output(premier);
      continue;
    }
    // A code equal to Slot is valid: it names the entry that this very step is about to add.
    if (c > Slot) Error(8);
    std::int32_t sp = 0;
    // If the previous string was 5 7, this code means 5 7 5. The closing 5 is pushed first so that
    // it is popped last.
    if (c == Slot) {
      // The previous string followed by its own first pixel.
      DecodeStack[std::size_t(sp++)] = premier;
      sp = DecodeCode(precedent, sp, premier);
    } else {
      sp = DecodeCode(c, sp, premier);
    }
    // The new entry is the previous string plus the first pixel of the current one, so precedent
    // may change only after this.
    if (Slot < 4096) {
      Prefix[std::size_t(Slot)] = std::uint16_t(precedent);
      Suffix[std::size_t(Slot)] = premier;
      ++Slot;
    } else if (CurrCodeSize == 12) {
      Error(9);  // the table is full: the next code had to be a clear code
    }
    // With 9-bit codes, storing entry 511 brings Slot to 512, and the next code is read with 10
    // bits. Widening one code sooner or later would misread the rest of the stream.
    if (Slot >= TopSlot && CurrCodeSize < 12) {
      ++CurrCodeSize;
      TopSlot <<= 1;
    }
    precedent = c;
    while (sp > 0) Output(DecodeStack[std::size_t(--sp)]);
  }
}

// The buffer is only borrowed: data_ is cleared on success and on failure, so no pointer to it
// outlives the call. A null buffer counts as empty and fails as not being a GIF.
void TGif::LoadFromBuffer(const std::uint8_t* data, std::size_t size) {
  data_ = data;
  size_ = data != nullptr ? size : 0;
  pos_ = 0;
  Status = 0;
  try {
    ParseMem();
    CreateBitHeader();
    Decode();
  } catch (...) {
    data_ = nullptr;
    throw;
  }
  data_ = nullptr;
}

// Reads from the stream's current position to its end, not from its start.
void TGif::LoadFromStream(TStream* stream) {
  FStream = stream;
  if (!stream) Error(1);
  const std::int64_t n = stream->Size() - stream->Position();
  // The file is read whole; the picture's size is checked against it.
  if (n > (std::int64_t(1) << 30)) Error(4);
  std::vector<std::uint8_t> d(std::size_t(n > 0 ? n : 0));
  if (!d.empty()) stream->ReadBuffer(d.data(), std::int64_t(d.size()));
  LoadFromBuffer(d.data(), d.size());
}

std::vector<std::int32_t> TGif::ordre_des_lignes() const {
  std::vector<std::int32_t> o;
  o.reserve(ImageLines.size());
  for (const TGifLine& l : ImageLines) o.push_back(l.Row);
  return o;
}

// Gives a palette index, not a colour. A position outside the stored rows gives 0, which cannot be
// told from a real index 0.
std::uint8_t TGif::pixel(std::int32_t x, std::int32_t y) const {
  // Rows of a plain image are kept in their order.
  if (y >= 0 && std::size_t(y) < ImageLines.size() && ImageLines[std::size_t(y)].Row == y) {
    const TGifLine& l = ImageLines[std::size_t(y)];
    return x >= 0 && std::size_t(x) < l.Pixels.size() ? l.Pixels[std::size_t(x)] : 0;
  }
  for (const TGifLine& l : ImageLines)
    if (l.Row == y) return x >= 0 && std::size_t(x) < l.Pixels.size() ? l.Pixels[std::size_t(x)] : 0;
  return 0;
}

std::uint32_t TGif::couleur(std::uint8_t index) const {
  // Entries past TableSize were not read from this file, so they count as black.
  if (!UseLocalColors && index >= TableSize) return 0;
  const TColorItem& c = (UseLocalColors ? LocalColorTable : GlobalColorTable)[index];
  return std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue;
}

std::vector<std::uint8_t> TGif::Bitmap_file() const {
  const std::uint32_t w = std::uint32_t(BmHeader.biWidth), h = std::uint32_t(BmHeader.biHeight);
  // BMP rows are padded to a multiple of four bytes: a width of 5 takes 8.
  const std::uint32_t ligne = (w + 3) & ~3u;
  // The pixels start after 54 bytes of headers and 256 palette entries of 4 bytes: 54 + 1024 =
  // 1078.
  const std::uint32_t taille = 1078 + ligne * h;
  std::vector<std::uint8_t> b(taille, 0);
  auto le32 = [&](std::size_t p, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[p + std::size_t(k)] = std::uint8_t(v >> (8 * k));
  };
  auto le16w = [&](std::size_t p, std::uint16_t v) {
    b[p] = std::uint8_t(v);
    b[p + 1] = std::uint8_t(v >> 8);
  };
  b[0] = 'B';
  b[1] = 'M';
  le32(2, taille);
  le32(10, 1078);
  le32(14, BmHeader.biSize);
  le32(18, std::uint32_t(BmHeader.biWidth));
  le32(22, std::uint32_t(BmHeader.biHeight));
  le16w(26, BmHeader.biPlanes);
  le16w(28, BmHeader.biBitCount);
  le32(30, BmHeader.biCompression);
  le32(34, BmHeader.biSizeImage);
  le32(38, std::uint32_t(BmHeader.biXPelsPerMeter));
  le32(42, std::uint32_t(BmHeader.biYPelsPerMeter));
  le32(46, BmHeader.biClrUsed);
  le32(50, BmHeader.biClrImportant);
  for (int i = 0; i < 256; ++i) {
    const std::uint32_t c = couleur(std::uint8_t(i));
    // The palette is stored blue, green, red; the fourth byte keeps its initial zero.
    b[54 + 4 * std::size_t(i)] = std::uint8_t(c);
    b[55 + 4 * std::size_t(i)] = std::uint8_t(c >> 8);
    b[56 + 4 * std::size_t(i)] = std::uint8_t(c >> 16);
  }
  // Rows from the last row number to row 0; rows the file did not give
  // stay zero.
  for (const TGifLine& l : ImageLines) {
    if (l.Row < 0 || std::uint32_t(l.Row) >= h) continue;
    // BMP rows run bottom-up: with a height of 10, row 0 is written as the tenth. Placing by row
    // number also puts interlaced rows back in order.
    std::memcpy(&b[1078 + std::size_t(h - 1 - std::uint32_t(l.Row)) * ligne], l.Pixels.data(),
                std::min<std::size_t>(l.Pixels.size(), w));
  }
  return b;
}

void TGif::SaveToStream(TStream* stream) const {
  const std::vector<std::uint8_t> b = Bitmap_file();
  stream->SetPosition(0);
  stream->WriteBuffer(b.data(), std::int32_t(b.size()));
  // Rewinds so that the caller can read the BMP at once, as TGifBitmap::LoadFromStream does.
  stream->SetPosition(0);
}

// The base class is called only after the whole GIF has decoded, so a decoding error leaves the
// bitmap as it was.
void TGifBitmap::LoadFromStream(TStream* stream) {
  TGif gif;
  gif.LoadFromStream(stream);
  TMemoryStream bmp;
  gif.SaveToStream(&bmp);
  TBitmap::LoadFromStream(&bmp);
}

void TGifBitmap::SaveToStream(TStream* stream) { TBitmap::SaveToStream(stream); }

namespace {

// Registered at start: the latest registration of an extension wins.
const bool kEnregistre = [] {
  TPicture::RegisterFileFormat("gif", "GIF-Format", [] { return new TGifBitmap; });
  return true;
}();

}  // namespace
