// libFuzzer target: the EXIF reader (maker notes, GPS and the waypoint text
// included) on any bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bitmap/exif.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/depart.h"  // the program's start-up defaults

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TExif exif;
  exif.SetNoTagID([](const std::string&) {});
  exif.ReadJPEGFromFile(fuzz_input::as_file(data, size, ".jpg"));
  std::vector<std::string> lines;
  exif.ListeToString(lines);
  return 0;
}
