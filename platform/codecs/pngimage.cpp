// TNGBitmap: a bitmap read from and written to PNG.

#include <algorithm>  // max
#include <new>        // bad_alloc

#include "platform/codecs/png_codec_p.h"
#include "platform/codecs/pngimage.h"
#include "platform/codecs/raster_p.h"
#include "platform/vcl/streams.h"

using platform::codecs::Raster;

TNGBitmap::TNGBitmap() = default;
TNGBitmap::~TNGBitmap() = default;

// Decodes into a local raster first: an exception from reading or decoding leaves the pixels and
// opacity untouched.
void TNGBitmap::LoadFromStream(TStream* stream) {
  const std::vector<std::uint8_t> bytes = platform::codecs::read_rest(stream, "PNG");
  Raster r;
  std::string error;
  if (!platform::codecs::decode_png(bytes.data(), bytes.size(), r, error))
    throw EInvalidGraphic("PNG image is not valid: " + error);
  platform::codecs::raster_to_bitmap(r, this);  // also drops the former opacity (Assign(nullptr))
  // Must follow raster_to_bitmap, whose Assign(nullptr) reaches the override below and would clear
  // an opacity stored earlier.
  alpha_ = std::move(r.alpha);
  Changed();
}

// Collects pixels and opacity into one raster for the encoder. A transparency image takes
// precedence over alpha_; with neither, the raster keeps no alpha plane.
std::vector<std::uint8_t> TNGBitmap::encode() {
  if (Empty()) throw EInvalidGraphic("Cannot write an empty PNG image");
  Raster r = platform::codecs::raster_from_bitmap(this, true);
  const std::size_t n = r.pixel_count();
  if (trans_image_ && !trans_image_->Empty()) {
    // The mask's brightness, sampled at the nearest mask pixel.
    const Raster m = platform::codecs::raster_from_bitmap(trans_image_.get(), false);
    r.alpha.assign(n, 255);
    for (int y = 0; y < r.height; ++y) {
      // Scales by integer division, so the result stays below m.height: with 4 picture rows and 2
      // mask rows, rows 0 to 3 read mask rows 0, 0, 1, 1. The 64-bit product cannot overflow.
      const int my = int(std::int64_t(y) * m.height / r.height);
      for (int x = 0; x < r.width; ++x) {
        const int mx = int(std::int64_t(x) * m.width / r.width);
        const std::uint8_t* p = &m.pixels[(std::size_t(my) * std::size_t(m.width) + std::size_t(mx)) * 3];
        r.alpha[std::size_t(y) * std::size_t(r.width) + std::size_t(x)] = std::max({p[0], p[1], p[2]});
      }
    }
  } else if (alpha_.size() == n) {
    // Used only while its length matches the pixel count; a plane left from another size is passed
    // over and the picture is written opaque.
    r.alpha = alpha_;
  }
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!platform::codecs::encode_png(r, bytes, error)) throw EInvalidGraphic("PNG image could not be written: " + error);
  return bytes;
}

void TNGBitmap::SaveToStream(TStream* stream) {
  const std::vector<std::uint8_t> bytes = encode();
  stream->WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}

void TNGBitmap::LoadFromFile(const std::string& file_name) {
  une_erreur_est_soulever = false;
  error_.clear();
  try {
    // Opened inside the try, so a missing file sets the flag just as bad content does.
    TFileStream f(file_name, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&f);
  } catch (const std::exception& e) {
    une_erreur_est_soulever = true;
    error_ = e.what();
  }
}

void TNGBitmap::SaveToFile(const std::string& file_name) {
  // Encoded first, so that a failure leaves no empty file behind.
  const std::vector<std::uint8_t> bytes = encode();
  TFileStream f(file_name, fmCreate);
  f.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}

void TNGBitmap::Assign(TPersistent* source) {
  // Without this test, assigning the object to itself would reset the mask before it could be
  // copied.
  if (source == this) return;
  TBitmap::Assign(source);
  if (auto* png = dynamic_cast<TNGBitmap*>(source)) {
    alpha_ = png->alpha_;
    trans_image_.reset();
    if (png->trans_image_) {
      trans_image_ = std::make_unique<TBitmap>();
      trans_image_->Assign(png->trans_image_.get());
    }
  } else {
    // Also the path for nullptr, since dynamic_cast of a null pointer gives null.
    alpha_.clear();
    trans_image_.reset();
  }
}

void TNGBitmap::SetTransImage(TBitmap* mask) {
  if (!mask) {
    trans_image_.reset();
    return;
  }
  // Copied before the former mask is released, so the pointer from TransImage() may be passed back
  // in.
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(mask);
  trans_image_ = std::move(copy);
  alpha_.clear();
}

void TNGBitmap::SetAlphaChannel(std::vector<std::uint8_t> alpha) {
  if (alpha.size() != std::size_t(Width()) * std::size_t(Height())) return;
  alpha_ = std::move(alpha);
  trans_image_.reset();
}

void TNGBitmap::RemoveAlpha() {
  alpha_.clear();
  trans_image_.reset();
}

bool TNGBitmap::CreatePNG() {
  try {
    // Replaced only once encode() has succeeded; an exception other than bad_alloc leaves the
    // former data in place.
    png_ = encode();
    return true;
  } catch (const std::bad_alloc&) {
    // Only the lack of memory is answered here; any other failure of the
    // encoder is the caller's to report with its own cause.
    png_.clear();
    return false;
  }
}
