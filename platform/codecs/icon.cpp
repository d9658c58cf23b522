// TIcon: reading .ico files. A DIB image is handed to TBitmap's BMP reader
// behind a made-up file header (with the height halved: the stored height
// counts the AND mask too); the mask and any alpha bytes are read here.

#include <algorithm>  // max
#include <cstring>    // memcpy

#include "platform/codecs/icon.h"
#include "platform/codecs/png_codec_p.h"
#include "platform/codecs/raster_p.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/streams.h"

using platform::codecs::Raster;

namespace {

// The leading word "Icon" matters: LoadFromStream tests for it to tell these messages from those
// of the BMP reader.
[[noreturn]] void invalid(const std::string& why) { throw EInvalidGraphic("Icon image is not valid: " + why); }

// Little-endian, byte by byte, so p needs no alignment; the caller checks that the bytes exist. 28
// 00 00 00 reads as 40.
std::uint32_t u32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t u16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
void put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

struct Entry {
  // A size of 0 marks "none chosen yet" in LoadFromStream.
  int width, height, bits;
  std::uint32_t size, offset;
};

// A DIB image of the file: colours into `bitmap`, opacity into `alpha`.
void read_dib(const std::uint8_t* p, std::size_t n, TBitmap* bitmap, std::vector<std::uint8_t>& alpha) {
  // The fields read below lie within the 40 bytes of the basic header, so this check covers them.
  if (n < 40) invalid("truncated image header");
  const std::uint32_t header = u32(p);
  if (header < 40 || header > n) invalid("bad image header");
  const std::int32_t w = std::int32_t(u32(p + 4));
  const std::int32_t h2 = std::int32_t(u32(p + 8));
  const int bits = u16(p + 14);
  const std::uint32_t compression = u32(p + 16);
  const std::uint32_t used = u32(p + 32);
  const int h = h2 / 2;
  if (!platform::codecs::acceptable_size(w, h) || compression != 0) invalid("unsupported image");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) invalid("unsupported depth");
  // A count of 0 means the full table for the depth: 16 colours at 4 bits.
  const std::size_t colors = bits <= 8 ? (used ? std::min<std::uint32_t>(used, 256) : (1u << bits)) : 0;
  // Rows are padded to 4 bytes. At a width of 48 and 24 bits, (1152 + 31) / 32 = 36 words, 144
  // bytes; the 1-bit mask row takes 8.
  const std::size_t xor_stride = std::size_t((std::int64_t(w) * bits + 31) / 32) * 4;
  const std::size_t and_stride = std::size_t((std::int64_t(w) + 31) / 32) * 4;
  // Header, colour table, colour rows, mask. For 32 x 32 at 4 bits: colours at 40 + 64 = 104, mask
  // at 104 + 16 * 32 = 616.
  const std::size_t xor_at = header + colors * 4;
  const std::size_t and_at = xor_at + xor_stride * std::size_t(h);
  // Missing colour rows are an error, but a missing or short mask is not: the image is then opaque
  // unless it has alpha bytes.
  if (and_at > n) invalid("truncated image");
  const bool has_mask = and_at + and_stride * std::size_t(h) <= n;

  // The colours through the BMP reader.
  std::vector<std::uint8_t> bmp(14 + and_at);
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(&bmp[2], std::uint32_t(bmp.size()));
  put32(&bmp[10], std::uint32_t(14 + xor_at));
  std::memcpy(&bmp[14], p, and_at);
  // Written after the copy, which brought the doubled height along; with that the reader would
  // expect twice the rows. The mask itself is not copied.
  put32(&bmp[14 + 8], std::uint32_t(h));
  put32(&bmp[14 + 20], 0);  // image size: let the reader compute it
  TMemoryStream m;
  m.WriteBuffer(bmp.data(), std::int64_t(bmp.size()));
  m.SetPosition(0);
  bitmap->LoadFromStream(&m);
  // Draw steps through the rows at 3 bytes a pixel and relies on this format.
  bitmap->SetPixelFormat(pf24bit);

  // Opacity: alpha bytes of a 32-bit image when any is set, else the mask.
  alpha.assign(std::size_t(w) * std::size_t(h), 255);
  // If every alpha byte is 0, taking them literally would hide the whole image, so the mask
  // decides instead. One byte that is not 0 is enough to use them all.
  bool from_alpha = false;
  if (bits == 32) {
    for (int y = 0; y < h && !from_alpha; ++y)
      for (int x = 0; x < w && !from_alpha; ++x) from_alpha = p[xor_at + std::size_t(y) * xor_stride + std::size_t(x) * 4 + 3] != 0;
  }
  for (int y = 0; y < h; ++y) {
    // alpha is filled top-down: with h 32, y 0 reads stored row 31.
    const std::size_t row = std::size_t(h - 1 - y);  // bottom-up
    for (int x = 0; x < w; ++x) {
      // A set mask bit means transparent, the leftmost pixel in the highest bit: x 10 is byte 1,
      // bit 0x20.
      std::uint8_t a = 255;
      if (from_alpha)
        a = p[xor_at + row * xor_stride + std::size_t(x) * 4 + 3];
      else if (has_mask && (p[and_at + row * and_stride + std::size_t(x >> 3)] & (0x80 >> (x & 7))))
        a = 0;
      alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] = a;
    }
  }
}

}  // namespace

TIcon::TIcon() = default;
TIcon::~TIcon() = default;

int TIcon::Width() const { return bitmap_ ? bitmap_->Width() : 0; }
int TIcon::Height() const { return bitmap_ ? bitmap_->Height() : 0; }
void TIcon::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }
void TIcon::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }

void TIcon::Assign(TPersistent* source) {
  if (source == this) return;
  if (!source) {
    data_.clear();
    bitmap_.reset();
    alpha_.clear();
    Changed();
    return;
  }
  // Copies the file bytes too, so that the copy saves the same file. Sources other than icons are
  // left to TGraphic.
  if (auto* i = dynamic_cast<TIcon*>(source)) {
    data_ = i->data_;
    alpha_ = i->alpha_;
    bitmap_.reset();
    if (i->bitmap_) {
      bitmap_ = std::make_unique<TBitmap>();
      bitmap_->Assign(i->bitmap_.get());
    }
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

void TIcon::LoadFromStream(TStream* stream) {
  std::vector<std::uint8_t> bytes = platform::codecs::read_rest(stream, "Icon");
  const std::size_t n = bytes.size();
  const std::uint8_t* p = bytes.data();
  if (n < 6 || u16(p) != 0 || u16(p + 2) != 1) invalid("not an icon file");
  const int count = u16(p + 4);
  // The header takes 6 bytes and each entry 16: three images need 54.
  if (count == 0 || 6 + std::size_t(count) * 16 > n) invalid("bad directory");
  Entry best{0, 0, 0, 0, 0};
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* e = p + 6 + std::size_t(i) * 16;
    // The size fields are single bytes, in which 0 stands for 256.
    Entry x{e[0] ? e[0] : 256, e[1] ? e[1] : 256, u16(e + 6), u32(e + 8), u32(e + 12)};
    // An entry pointing outside the file is skipped, so the others can still be used. The offset
    // is tested first, which keeps n - x.offset from wrapping.
    if (x.offset >= n || x.size > n - x.offset || x.size == 0) continue;
    const long area = long(x.width) * x.height, best_area = long(best.width) * best.height;
    // 32 x 32 at 32 bits replaces 32 x 32 at 8 bits; on a full tie the earlier entry stays.
    if (area > best_area || (area == best_area && x.bits > best.bits)) best = x;
  }
  if (best.size == 0) invalid("no readable image");
  const std::uint8_t* img = p + best.offset;
  auto bitmap = std::make_unique<TBitmap>();
  std::vector<std::uint8_t> alpha;
  if (best.size >= 8 && img[0] == 0x89 && img[1] == 'P' && img[2] == 'N' && img[3] == 'G') {
    Raster r;
    std::string error;
    if (!platform::codecs::decode_png(img, best.size, r, error)) invalid(error);
    // Draw reads one opacity byte for every pixel, so a PNG without alpha gets a full array of
    // 255.
    alpha = r.alpha.empty() ? std::vector<std::uint8_t>(r.pixel_count(), 255) : r.alpha;
    platform::codecs::raster_to_bitmap(platform::codecs::expand_to_rgb(r), bitmap.get());
  } else {
    try {
      read_dib(img, best.size, bitmap.get(), alpha);
    } catch (const EInvalidGraphic& e) {
      // Messages made by invalid pass unchanged; those of the BMP reader get the icon prefix.
      const std::string m = e.Message();
      if (m.rfind("Icon", 0) == 0) throw;
      invalid(m);
    }
  }
  // The members change only once the image is fully decoded, so a bad file leaves the old icon
  // whole.
  data_ = std::move(bytes);
  bitmap_ = std::move(bitmap);
  alpha_ = std::move(alpha);
  Changed();
}

void TIcon::SaveToStream(TStream* stream) {
  if (!data_.empty()) stream->WriteBuffer(data_.data(), std::int64_t(data_.size()));
}

void TIcon::Draw(TCanvas* canvas, const TRect& r) {
  if (!canvas || Empty()) return;
  const int w = Width(), h = Height();
  // Destination AND mask (white where transparent), then OR the picture
  // with its transparent pixels made black.
  TBitmap mask(w, h), image;
  mask.SetPixelFormat(pf24bit);
  // A copy, because the loop blackens pixels and bitmap_ must keep its colours.
  image.Assign(bitmap_.get());
  for (int y = 0; y < h; ++y) {
    auto* mrow = static_cast<std::uint8_t*>(mask.ScanLine(y));
    auto* irow = static_cast<std::uint8_t*>(image.ScanLine(y));
    for (int x = 0; x < w; ++x) {
      // 127 is transparent and 128 opaque; there is no blending in between.
      const bool clear = alpha_[std::size_t(y) * std::size_t(w) + std::size_t(x)] < 128;
      std::memset(mrow + x * 3, clear ? 0xFF : 0, 3);
      if (clear) std::memset(irow + x * 3, 0, 3);
    }
  }
  HDC dst = canvas->Handle();
  const int dw = r.right - r.left, dh = r.bottom - r.top;
  // The order matters: AND with white keeps the destination and with black clears it, then OR adds
  // the picture to the cleared pixels, while black leaves the others alone.
  StretchBlt(dst, r.left, r.top, dw, dh, mask.Canvas()->Handle(), 0, 0, w, h, SRCAND);
  StretchBlt(dst, r.left, r.top, dw, dh, image.Canvas()->Handle(), 0, 0, w, h, SRCPAINT);
}
