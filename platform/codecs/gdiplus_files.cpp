/*
 * Lets GDI+ image loading use the picture codecs: registration installs a reader that loads a file
 * into a TPicture, draws it into a bitmap and copies that to a 32 bpp surface. Codec exceptions
 * become a false result.
 */
#include "platform/codecs/gdiplus_files.h"

#include <exception>  // codec failures are exceptions

#include "platform/base/surface.h"
#include "platform/codecs/picture.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus_image.h"
#include "platform/vcl/graphics.h"

namespace platform {
namespace {

bool read_through_codecs(const std::string& path, Surface& out) {
  try {
    TPicture picture;
    picture.LoadFromFile(path);
    if (!picture.Graphic()) return false;
    TBitmap bitmap;
    bitmap.Assign(picture.Graphic());
    const Surface* s = bitmap_surface(bitmap.Handle());
    if (!s || s->width <= 0 || s->height <= 0) return false;
    // s belongs to the local bitmap, so its pixels are copied out before returning.
    out.reset(s->width, s->height, 32, 0);
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) out.set(x, y, s->get(x, y));
    return true;
  } catch (const std::exception&) {
    return false;  // GDI+ reports UnknownImageFormat
  }
}

}  // namespace

void register_codecs_with_gdiplus() {
  RegisterCodecFormats();
  set_image_file_reader(&read_through_codecs);
}

}  // namespace platform
