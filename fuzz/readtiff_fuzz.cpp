// libFuzzer target: the TIFF reader on any bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bitmap/readtiff.h"
#include "fuzz/fuzz_input.h"
#include "platform/vcl/graphics.h"
#include "fuzz/depart.h"  // the program's start-up defaults

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBitmap bitmap;
  bool failed = false;
  std::vector<TiffMessage> messages;
  Lire_le_fichier_tiff(fuzz_input::as_file(data, size, ".tif"), &bitmap, failed, messages);
  return 0;
}
