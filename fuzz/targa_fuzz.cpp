// libFuzzer target: the TGA reader on any bytes.

#include <cstddef>
#include <cstdint>

#include "bitmap/targa.h"
#include "fuzz/fuzz_input.h"
#include "platform/vcl/graphics.h"
#include "fuzz/depart.h"  // the program's start-up defaults

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBitmap bitmap;
  LoadFromFileX(fuzz_input::as_file(data, size, ".tga"), &bitmap);
  return 0;
}
