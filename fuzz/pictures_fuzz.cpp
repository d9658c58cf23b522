// libFuzzer target: the picture codecs of the platform (PNG, BMP, GIF,
// JPEG) on any bytes, each input through all four. Seeds and kept inputs:
// tests/data/fuzz/pictures/ (and the corpus folders png, bmp, gif, jpeg).

#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/codecs/gifimage.h"
#include "platform/codecs/jpeg.h"
#include "platform/codecs/pngimage.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

namespace {

template <typename Image>
void lire(const std::uint8_t* data, std::size_t size) {
  TMemoryStream m;
  m.WriteBuffer(data, std::int64_t(size));
  m.SetPosition(0);
  try {
    Image image;
    image.LoadFromStream(&m);
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lire<TNGBitmap>(data, size);
  lire<TBitmap>(data, size);
  lire<TGIFImage>(data, size);
  lire<TJPEGImage>(data, size);
  return 0;
}
