// TGIFImage over giflib (memory input and output functions; giflib reports
// errors by return codes, so no jump is involved).
//
// Sections: 1. decoding  2. encoding  3. TGIFImage.

#include <gif_lib.h>

#include <algorithm>  // min, max
#include <cstring>    // memcpy
#include <memory>     // guards
#include <new>        // bad_alloc

#include "platform/codecs/gifimage.h"
#include "platform/codecs/quantize_p.h"
#include "platform/codecs/raster_p.h"
#include "platform/vcl/streams.h"

using platform::codecs::Raster;

namespace {

// giflib has no text for a code it does not know and returns null; the number then stands in the
// message, as in "error 7".
std::string gif_error(int code) {
  const char* s = GifErrorString(code);
  return s ? s : "error " + std::to_string(code);
}

// ---- 1. decoding ---------------------------------------------------------------------
struct Source {
  // Borrowed bytes: the caller of decode_gif keeps them alive. pos never passes size, so size -
  // pos cannot wrap around.
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

// giflib's read callback. Near the end it copies what is left and returns that count: with 10
// bytes left and 255 asked for, 10. giflib takes a short count as a read error, which is how a
// truncated file comes out as GIF_ERROR.
int read_source(GifFileType* gif, GifByteType* buf, int n) {
  auto* s = static_cast<Source*>(gif->UserData);
  // A negative n becomes 0 before the cast; converted directly to size_t it would be a huge count.
  const std::size_t k = std::min<std::size_t>(std::size_t(std::max(n, 0)), s->size - s->pos);
  std::memcpy(buf, s->data + s->pos, k);
  s->pos += k;
  return int(k);
}

struct DecoderCloser {
  // Runs on every return of decode_gif. The close error is dropped, since the result is settled by
  // then.
  void operator()(GifFileType* g) const {
    int e = 0;
    DGifCloseFile(g, &e);
  }
};

// Images counted past the first one, at most: a guard against endless files.
constexpr int kMaxCountedImages = 100000;

struct Decoded {
  Raster raster;
  // -1 means no transparent colour.
  int transparent = -1;
  int images = 0;
};

// Expects the image descriptor to have just been read: gif->Image is filled in and the next bytes
// are the pixel data. The rows must then be fetched in the order they are stored. On false, error
// is set and out may be partly filled.
bool decode_first_image(GifFileType* gif, int transparent, Raster& out, std::string& error) {
  const GifImageDesc& d = gif->Image;
  // What the rest of the file can describe: codes of at least 3 bits, each
  // giving at most 4,096 pixels; the screen the image is placed on is held
  // to the same bound.
  const auto* src = static_cast<const Source*>(gif->UserData);
  // With 300 bytes left: 300 * 8 / 3 = 800 codes, times 4,096 gives 3,276,800 pixels at most. The
  // arithmetic is in 64 bits because the product soon passes the range of an int.
  const std::int64_t room = std::int64_t(src->size - src->pos) * 8 / 3 * 4096;
  std::string refus = platform::codecs::claimed_size_refusal(d.Width, d.Height, room, std::int64_t(src->size));
  if (!refus.empty()) {
    error = refus;
    return false;
  }
  // A negative Left or Top would put the row copies below in front of the pixel buffer.
  if (!platform::codecs::acceptable_size(d.Width, d.Height) || d.Left < 0 || d.Top < 0) {
    error = "bad image size";
    return false;
  }
  // The raster covers both the screen and the image, so each row copied fits: a screen 100 wide
  // with a 50 wide image at Left 80 gives 130.
  const int sw = std::max(gif->SWidth, d.Left + d.Width);
  const int sh = std::max(gif->SHeight, d.Top + d.Height);
  // The offsets alone can make the raster huge: a 1 x 1 image at 60000, 60000 asks for 60001 x
  // 60001. The check on the image's own size does not see that, so the screen is checked before
  // anything is allocated.
  refus = platform::codecs::claimed_size_refusal(sw, sh, room, std::int64_t(src->size));
  if (!refus.empty()) {
    error = refus;
    return false;
  }
  out.allocate(sw, sh, true);
  // An image's own colour table takes precedence over the file's global one.
  const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
  if (map && map->ColorCount > 0) {
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i)
      out.palette.push_back(RGB(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
  } else {
    for (int i = 0; i < 256; ++i) out.palette.push_back(RGB(i, i, i));
  }
  // The fill index is checked against the palette just built: background 12 with a table of 4
  // colours becomes 0. This has to follow the palette loops, which decide the size.
  int fill = transparent >= 0 ? transparent : gif->SBackGroundColor;
  if (fill < 0 || fill >= int(out.palette.size())) fill = 0;
  std::fill(out.pixels.begin(), out.pixels.end(), std::uint8_t(fill));

  std::vector<GifPixelType> line(std::size_t(d.Width));
  auto read_row = [&](int y) -> bool {
    if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) {
      error = gif_error(gif->Error);
      return false;
    }
    // Places the row at its offset on the screen: with sw 130, Top 2, Left 80 and y 3 it starts at
    // byte 5 * 130 + 80 = 730.
    std::memcpy(out.pixels.data() + std::size_t(d.Top + y) * std::size_t(sw) + std::size_t(d.Left), line.data(),
                std::size_t(d.Width));
    return true;
  };
  if (d.Interlace) {
    // The four interlace passes. For a height of 10 the rows arrive as 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9; each row comes exactly once.
    static const int offset[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = offset[pass]; y < d.Height; y += step[pass])
        if (!read_row(y)) return false;
  } else {
    for (int y = 0; y < d.Height; ++y)
      if (!read_row(y)) return false;
  }
  return true;
}

// Walks the file record by record. Up to and including the first image, an error fails the whole
// decoding; after it, an error only ends the loop and the picture is kept.
bool decode_gif(const std::uint8_t* data, std::size_t size, Decoded& out, std::string& error) {
  // Declared before gif, which holds a pointer to it, so that it is destroyed after the decoder is
  // closed.
  Source src{data, size, 0};
  int err = 0;
  std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&src, read_source, &err));
  if (!gif) {
    error = gif_error(err);
    return false;
  }
  bool have_first = false;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
      if (have_first) break;  // damage after the first image only stops the counting
      error = gif_error(gif->Error);
      return false;
    }
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      // This call gives the first block of the extension; the loop below reads the others until
      // giflib hands back null. Only then does the stream stand at the next record.
      bool ok = DGifGetExtension(gif.get(), &code, &ext) != GIF_ERROR;
      // ext[0] is the block's length and the data follows it; a control block has 4 bytes. Only
      // blocks ahead of the first image matter, the last one winning. giflib gives -1 as the
      // colour when the block's transparency flag is off.
      if (ok && !have_first && code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
        GraphicsControlBlock gcb;
        if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) != GIF_ERROR) out.transparent = gcb.TransparentColor;
      }
      while (ok && ext) ok = DGifGetExtensionNext(gif.get(), &ext) != GIF_ERROR;
      if (!ok) {
        if (have_first) break;
        error = gif_error(gif->Error);
        return false;
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) {
      if (have_first) break;
      error = "unexpected record";
      return false;
    }
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
      if (have_first) break;
      error = gif_error(gif->Error);
      return false;
    }
    // Counted once its descriptor is read, so an image whose data then breaks off still counts:
    // two whole images and a cut third give 3.
    ++out.images;
    if (!have_first) {
      if (!decode_first_image(gif.get(), out.transparent, out.raster, error)) return false;
      // The index can only be checked here, because the palette it refers to is known after the
      // image is decoded.
      if (out.transparent >= int(out.raster.palette.size())) out.transparent = -1;
      have_first = true;
      continue;
    }
    // Later images are skipped without decoding.
    int code_size = 0;
    GifByteType* block = nullptr;
    // The compressed blocks are read through to the null that ends them, which leaves the stream
    // at the next record.
    bool ok = DGifGetCode(gif.get(), &code_size, &block) != GIF_ERROR;
    while (ok && block) ok = DGifGetCodeNext(gif.get(), &block) != GIF_ERROR;
    if (!ok || out.images >= kMaxCountedImages) break;
  }
  if (!have_first) {
    error = "the file holds no image";
    return false;
  }
  return true;
}

// ---- 2. encoding ------------------------------------------------------------------------
struct Sink {
  // Filled by write_sink while giflib encodes; the vector belongs to the caller of encode_gif.
  std::vector<std::uint8_t>* out;
  bool failed;
};

// giflib's write callback. An exception must not travel through giflib's C code, so running out of
// memory is noted in failed and 0 is returned; giflib sees a short write and reports an error, and
// encode_gif picks the message by the flag.
int write_sink(GifFileType* gif, const GifByteType* buf, int n) {
  auto* s = static_cast<Sink*>(gif->UserData);
  try {
    s->out->insert(s->out->end(), buf, buf + std::max(n, 0));
  } catch (const std::bad_alloc&) {
    s->failed = true;
    return 0;
  }
  return n;
}

struct MapFreer {
  // giflib copies the table for the screen descriptor, so this one stays ours to free on every
  // return.
  void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

// Takes an indexed raster only; transparent is a palette index, negative for none. Once encoding
// has begun, a failure leaves out empty.
bool encode_gif(const Raster& r, int transparent, std::vector<std::uint8_t>& out, std::string& error) {
  if (r.width <= 0 || r.height <= 0 || !r.indexed) {
    error = "empty picture";
    return false;
  }
  if (r.width > 65535 || r.height > 65535) {
    error = "a GIF image is at most 65535 pixels a side";
    return false;
  }
  // The table must cover the palette and any higher index found in the pixels. Five colours with a
  // highest pixel of 9 give used = 10, bits = 4 and 16 entries, those past the palette black. The
  // size is a power of two because the format stores it as an exponent and GifMakeMapObject
  // refuses others.
  int top = 0;
  for (std::uint8_t k : r.pixels) top = std::max(top, int(k));
  const int used = std::max<int>(int(r.palette.size()), top + 1);
  int bits = 1;
  while ((1 << bits) < used) ++bits;
  std::vector<GifColorType> colors(std::size_t(1) << bits, GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < r.palette.size() && i < colors.size(); ++i)
    colors[i] = GifColorType{GetRValue(r.palette[i]), GetGValue(r.palette[i]), GetBValue(r.palette[i])};
  std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(int(colors.size()), colors.data()));
  if (!map) {
    error = "not enough memory";
    return false;
  }
  out.clear();
  Sink sink{&out, false};
  int err = 0;
  // A plain pointer: from here on there is no return before EGifCloseFile, which frees it.
  GifFileType* gif = EGifOpen(&sink, write_sink, &err);
  if (!gif) {
    error = gif_error(err);
    return false;
  }
  // Has to come before the screen descriptor, since the version is in the signature written with
  // it.
  EGifSetGifVersion(gif, transparent >= 0);
  bool ok = EGifPutScreenDesc(gif, r.width, r.height, bits, 0, map.get()) != GIF_ERROR;
  // The control block applies to the image that follows it, so it is written before the image
  // descriptor.
  if (ok && transparent >= 0) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = 0;
    gcb.TransparentColor = transparent;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) != GIF_ERROR;
  }
  ok = ok && EGifPutImageDesc(gif, 0, 0, r.width, r.height, false, nullptr) != GIF_ERROR;
  // Stops at the first row that fails. giflib masks the pixels to the table's depth in place; bits
  // holds the highest index, so the raster keeps its values despite the cast.
  for (int y = 0; ok && y < r.height; ++y)
    ok = EGifPutLine(gif, const_cast<GifPixelType*>(r.pixels.data() + std::size_t(y) * std::size_t(r.width)), r.width) !=
         GIF_ERROR;
  // Read before the close, which frees gif. A close error is reported only if nothing failed
  // earlier.
  int code = gif->Error;
  int close_error = 0;
  if (EGifCloseFile(gif, &close_error) == GIF_ERROR && ok) {
    ok = false;
    code = close_error;
  }
  if (!ok || sink.failed) {
    error = sink.failed ? "not enough memory" : gif_error(code);
    out.clear();
    return false;
  }
  return true;
}

platform::codecs::Reduction reduction_of(TColorReduction r) {
  switch (r) {
    case rmNetscape: return platform::codecs::Reduction::web;
    case rmGrayScale: return platform::codecs::Reduction::grey;
    case rmMonochrome: return platform::codecs::Reduction::mono;
    default: return platform::codecs::Reduction::median_cut;
  }
}

// Smallest squared RGB distance; the lowest index wins a tie, and an empty palette gives 0. Grey
// 100 against black and white: 30,000 against 72,075, so black.
int nearest_index(const std::vector<COLORREF>& palette, COLORREF c) {
  int best = 0;
  long best_d = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const long dr = long(GetRValue(c)) - GetRValue(palette[i]);
    const long dg = long(GetGValue(c)) - GetGValue(palette[i]);
    const long db = long(GetBValue(c)) - GetBValue(palette[i]);
    const long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = int(i);
    }
  }
  return best;
}

}  // namespace

// ---- 3. TGIFImage ---------------------------------------------------------------------------
TGIFImage::TGIFImage() = default;
TGIFImage::~TGIFImage() = default;

int TGIFImage::Width() const { return bitmap_ ? bitmap_->Width() : 0; }
int TGIFImage::Height() const { return bitmap_ ? bitmap_->Height() : 0; }

// Creates the bitmap on first use, so setting a width or height also works on an image that has
// none.
TBitmap* TGIFImage::Bitmap() {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TBitmap>();
    bitmap_->SetPixelFormat(pf8bit);
  }
  return bitmap_.get();
}

void TGIFImage::SetWidth(int w) {
  Bitmap()->SetWidth(w);
  Changed();
}

void TGIFImage::SetHeight(int h) {
  Bitmap()->SetHeight(h);
  Changed();
}

// Keeps the index and the bitmap's own transparency in step, as Draw leaves the work to the
// bitmap. An index outside the colour table becomes -1: with 4 entries, 3 is kept and 4 is not.
void TGIFImage::set_transparent_index(int index) {
  TBitmap* b = Bitmap();
  const std::vector<COLORREF> table = b->ColorTable();
  transparent_index_ = index >= 0 && index < int(table.size()) ? index : -1;
  b->SetTransparent(transparent_index_ >= 0);
  if (transparent_index_ >= 0)
    b->SetTransparentColor(TColor(table[std::size_t(transparent_index_)]));
  else
    b->SetTransparentColor(clDefault);
}

void TGIFImage::SetTransparent(bool on) {
  // An empty picture has no row to read the pixel from.
  if (!on || Empty()) {
    set_transparent_index(-1);
    return;
  }
  // The bottom-left pixel names the transparent colour, as for bitmaps.
  const std::uint8_t k = static_cast<const std::uint8_t*>(bitmap_->ScanLine(bitmap_->Height() - 1))[0];
  set_transparent_index(k);
}

void TGIFImage::Assign(TPersistent* source) {
  if (source == this) return;
  if (!source) {
    bitmap_.reset();
    image_count_ = 0;
    transparent_index_ = -1;
    Changed();
    return;
  }
  // Tested before TGraphic, which a TGIFImage also is; the general path would reduce the colours
  // again and set the count to 1.
  if (auto* g = dynamic_cast<TGIFImage*>(source)) {
    auto b = std::make_unique<TBitmap>();
    if (g->bitmap_) b->Assign(g->bitmap_.get());
    bitmap_ = std::move(b);
    image_count_ = g->image_count_;
    transparent_index_ = g->transparent_index_;
    reduction_ = g->reduction_;
    dither_ = g->dither_;
    Changed();
    return;
  }
  auto* graphic = dynamic_cast<TGraphic*>(source);
  if (!graphic) {
    TGraphic::Assign(source);
    return;
  }
  // Any picture: its pixels through a bitmap, then at most 256 colours.
  TBitmap drawn;
  auto* b = dynamic_cast<TBitmap*>(graphic);
  if (!b) {
    drawn.Assign(graphic);
    b = &drawn;
  }
  // A raster that comes back indexed is stored as it is; only one without a palette goes through
  // reduce_colors.
  Raster r = platform::codecs::raster_from_bitmap(b, reduction_ == rmQuantize);
  if (!r.indexed && r.width > 0) r = platform::codecs::reduce_colors(r, reduction_of(reduction_), dither_ == dmFloydSteinberg);
  auto fresh = std::make_unique<TBitmap>();
  platform::codecs::raster_to_bitmap(r, fresh.get());
  bitmap_ = std::move(fresh);
  image_count_ = r.width > 0 ? 1 : 0;
  transparent_index_ = -1;
  // Comes after bitmap_ is replaced, because the index is looked up in the new bitmap's table. The
  // nearest entry is taken since a reduction may have dropped the exact colour.
  if (b->Transparent() && r.width > 0) set_transparent_index(nearest_index(r.palette, ColorToRGB(b->TransparentColor())));
  Changed();
}

void TGIFImage::AssignTo(TPersistent* dest) {
  if (auto* b = dynamic_cast<TBitmap*>(dest)) {
    b->Assign(bitmap_.get());
    return;
  }
  TGraphic::AssignTo(dest);
}

void TGIFImage::LoadFromStream(TStream* stream) {
  const std::vector<std::uint8_t> bytes = platform::codecs::read_rest(stream, "GIF");
  Decoded d;
  std::string error;
  // Thrown before any member changes, so a bad file leaves the present picture in place.
  if (!decode_gif(bytes.data(), bytes.size(), d, error)) throw EInvalidGraphic("GIF image is not valid: " + error);
  auto fresh = std::make_unique<TBitmap>();
  platform::codecs::raster_to_bitmap(d.raster, fresh.get());
  bitmap_ = std::move(fresh);
  image_count_ = d.images;
  // Needs the new bitmap in place, for its colour table; -1 clears the transparency.
  set_transparent_index(d.transparent);
  Changed();
}

std::vector<std::uint8_t> TGIFImage::encode() {
  if (Empty()) throw EInvalidGraphic("Cannot write an empty GIF image");
  Raster r = platform::codecs::raster_from_bitmap(bitmap_.get(), true);
  // Callers can alter the bitmap through Bitmap(), so it may no longer be a palette picture when
  // it is written.
  if (!r.indexed) r = platform::codecs::reduce_colors(r, reduction_of(reduction_), dither_ == dmFloydSteinberg);
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!encode_gif(r, transparent_index_, bytes, error)) throw EInvalidGraphic("GIF image could not be written: " + error);
  return bytes;
}

void TGIFImage::SaveToStream(TStream* stream) {
  // Encoding is finished before the first write, so a failure there puts nothing in the stream.
  const std::vector<std::uint8_t> bytes = encode();
  stream->WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}

void TGIFImage::SaveToFile(const std::string& file_name) {
  const std::vector<std::uint8_t> bytes = encode();
  TFileStream f(file_name, fmCreate);
  f.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}

void TGIFImage::Draw(TCanvas* canvas, const TRect& r) {
  if (bitmap_) bitmap_->Draw(canvas, r);
}
