#pragma once
// The pixels every codec of this folder reads and writes: a plain top-down
// raster, indexed or RGB, with an optional alpha plane; and its exchange
// with TBitmap. Internal to platform/codecs.

#include <cstddef>  // size_t
#include <cstdint>  // uint8_t
#include <mutex>    // the bitmap's lock, held while its rows are read
#include <string>  // messages
#include <vector>

#include "platform/base/types.h"  // COLORREF
#include "platform/base/picture_size.h"  // kMaxPixels, claimed_size_refusal

class TBitmap;
class TStream;
namespace platform {
struct Surface;
}

namespace platform::codecs {

struct Raster {
  int width = 0;
  int height = 0;
  bool indexed = false;                // pixels are palette indices, else R, G, B bytes
  std::vector<std::uint8_t> pixels;    // top-down rows without padding
  std::vector<COLORREF> palette;       // indexed rasters: at most 256 entries
  std::vector<std::uint8_t> alpha;     // empty, or one byte a pixel (255 opaque)

  int channels() const { return indexed ? 1 : 3; }
  std::size_t row_bytes() const { return std::size_t(width) * std::size_t(channels()); }
  std::size_t pixel_count() const { return std::size_t(width) * std::size_t(height); }
  // Sizes `pixels` for width x height (zero-filled).
  void allocate(int w, int h, bool is_indexed);
  // Colour of pixel i (0x00BBGGRR).
  COLORREF color(std::size_t i) const;
};

// True when w x h is a picture the codecs accept (both positive, within kMaxPixels).
bool acceptable_size(std::int64_t w, std::int64_t h);

// Replaces the bitmap's content: an indexed raster becomes pf8bit with its
// palette, an RGB raster pf24bit. The alpha plane is not part of a bitmap.
void raster_to_bitmap(const Raster& raster, TBitmap* bitmap);
// The bitmap's pixels, whatever its format: palette formats give an indexed
// raster with the colour table when keep_palette is set, RGB otherwise. The
// bitmap's format is left as it is.
Raster raster_from_bitmap(TBitmap* bitmap, bool keep_palette);

// A bitmap's rows as R, G, B bytes, one row at a time, for an encoder that
// writes rows as it goes: a picture the size of a drawing is not copied
// whole on its way to the file. The bitmap stays locked and unchanged while
// the reader lives; an empty bitmap has no rows.
class RgbRows {
 public:
  explicit RgbRows(TBitmap* bitmap);
  int width() const { return width_; }
  int height() const { return height_; }
  // Row y (top-down), width() * 3 bytes, valid until the next call.
  const std::uint8_t* row(int y);
  // The bitmap's own bytes a pixel when they are blue, green, red (24-bit
  // rows: 3) or blue, green, red, unused (32-bit: 4), 0 otherwise: an
  // encoder that reads those orders takes `own_row` as it stands and saves
  // a conversion of every pixel.
  int own_step() const;
  // Row y (top-down) of the bitmap itself; only when own_step() is not 0.
  const std::uint8_t* own_row(int y) const;

 private:
  Surface* surface_ = nullptr;
  std::unique_lock<std::recursive_mutex> lock_;
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> words_;
  std::vector<std::uint8_t> bytes_;
};
// The bytes from the stream's position to its end, for the decoders that
// want a whole file; EInvalidGraphic "<format> image is not valid: ..." for an
// empty stream or one over 1 GiB.
std::vector<std::uint8_t> read_rest(TStream* stream, const char* format);

// Indexed -> RGB (alpha kept).
Raster expand_to_rgb(const Raster& raster);

}  // namespace platform::codecs
