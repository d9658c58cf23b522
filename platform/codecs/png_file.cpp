/*
 * Converts between a Surface and an RGB PNG file through libpng. Writing goes row by row through
 * one small buffer, while reading decodes the whole image into memory before a pixel reaches the
 * surface. In both directions libpng reports errors by a long jump back to the setjmp point, where
 * its structures are destroyed and false is returned; the FILE closes itself through its
 * unique_ptr.
 */
#include "platform/codecs/png_file.h"

#include <png.h>

#include <cstdio>  // FILE
#include <memory>  // unique_ptr for the FILE
#include <vector>  // row buffer

#include "platform/system/paths.h"  // to_linux_path

namespace platform {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool write_png(const Surface& surface, const std::string& path) {
  File f(std::fopen(to_linux_path(path).c_str(), "wb"));
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Built before setjmp, so the error return still frees it. The spare byte keeps the buffer
  // non-empty at width 0.
  std::vector<png_byte> row(std::size_t(surface.width) * 3 + 1);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, png_uint_32(surface.width), png_uint_32(surface.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      const std::uint32_t p = surface.get(x, y);
      // The pixel is 0x00RRGGBB and each cast keeps the low 8 bits: 0x00123456 is written as 12,
      // 34, 56 (hex).
      row[std::size_t(x) * 3] = png_byte(p >> 16);
      row[std::size_t(x) * 3 + 1] = png_byte(p >> 8);
      row[std::size_t(x) * 3 + 2] = png_byte(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool read_png(const std::string& path, Surface& surface) {
  File f(std::fopen(to_linux_path(path).c_str(), "rb"));
  if (!f) return false;
  png_byte sig[8];
  if (std::fread(sig, 1, 8, f.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  std::vector<png_byte> row;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, f.get());
  // The signature was consumed by the fread above; without this call libpng would look for it
  // again and reject the file.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  if (w == 0 || h == 0 || w > 65535 || h > 65535) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // These transforms bring every PNG colour type to 8-bit RGB. Expanding can turn tRNS into an
  // alpha channel, which the alpha strip then removes; the row size test below confirms three
  // bytes a pixel.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t rowbytes = png_get_rowbytes(png, info);
  if (rowbytes != std::size_t(w) * 3) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  std::vector<png_byte> image(rowbytes * h);
  std::vector<png_bytep> rows(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = image.data() + rowbytes * y;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  // Reset only after decoding has succeeded, so a bad file leaves the caller's surface as it was.
  surface.reset(int(w), int(h), 32, 0);
  for (png_uint_32 y = 0; y < h; ++y)
    for (png_uint_32 x = 0; x < w; ++x) {
      const png_byte* p = rows[y] + x * 3;
      surface.set(int(x), int(y), (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]);
    }
  return true;
}

}  // namespace platform
