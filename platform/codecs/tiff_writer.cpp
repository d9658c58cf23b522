// Uncompressed RGB TIFF through libtiff, 16 rows a strip.
#include "platform/codecs/tiff_writer.h"

#include <tiffio.h>

#include <cstdarg>  // va_list
#include <cstdint>
#include <cstdio>  // remove
#include <vector>

#include "platform/system/paths.h"  // to_linux_path
#include "platform/vcl/graphics.h"  // TBitmap

namespace {
constexpr std::uint32_t kLignesParBande = 16;

// libtiff reports through handlers that print; the program reports by result.
void silence(const char*, const char*, va_list) {}
}  // namespace

bool Ecrire_un_tiff_rgb(TBitmap* image, const std::string& fichier) {
  if (image == nullptr || image->Empty()) return false;
  TBitmap copie;
  copie.Assign(image);
  copie.SetPixelFormat(pf24bit);
  const std::uint32_t w = std::uint32_t(copie.Width()), h = std::uint32_t(copie.Height());
  const std::string chemin = platform::to_linux_path(fichier);
  TIFFSetErrorHandler(silence);
  TIFFSetWarningHandler(silence);
  TIFF* t = TIFFOpen(chemin.c_str(), "w");
  if (t == nullptr) return false;
  bool ok = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w) && TIFFSetField(t, TIFFTAG_IMAGELENGTH, h) &&
            TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3) && TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8) &&
            TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
            TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
            TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE) &&
            TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
            TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, kLignesParBande) &&
            TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) && TIFFSetField(t, TIFFTAG_XRESOLUTION, 96.0) &&
            TIFFSetField(t, TIFFTAG_YRESOLUTION, 96.0) && TIFFSetField(t, TIFFTAG_SOFTWARE, "Zorid-Rozo");
  std::vector<std::uint8_t> ligne(std::size_t(w) * 3);
  for (std::uint32_t y = 0; ok && y < h; ++y) {
    const auto* bgr = static_cast<const std::uint8_t*>(copie.ScanLine(int(y)));
    for (std::uint32_t x = 0; x < w; ++x) {
      ligne[3 * x] = bgr[3 * x + 2];
      ligne[3 * x + 1] = bgr[3 * x + 1];
      ligne[3 * x + 2] = bgr[3 * x];
    }
    ok = TIFFWriteScanline(t, ligne.data(), y, 0) >= 0;
  }
  TIFFClose(t);
  if (!ok) std::remove(chemin.c_str());
  return ok;
}
