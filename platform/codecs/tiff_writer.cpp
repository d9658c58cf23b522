// Uncompressed RGB TIFF through libtiff, 16 rows a strip. libtiff is opened
// the first time a TIFF is written: linked, it loaded seven libraries (its
// own and its codecs') into every run, conversions included, for a command
// few runs use.
#include "platform/codecs/tiff_writer.h"

#include <dlfcn.h>
#include <tiffio.h>

#include <cstdarg>  // va_list
#include <cstdint>
#include <cstdio>  // remove
#include <type_traits>  // remove_reference_t
#include <vector>

#include "platform/system/paths.h"  // to_linux_path
#include "platform/vcl/graphics.h"  // TBitmap

namespace {
constexpr std::uint32_t kLignesParBande = 16;

// libtiff reports through handlers that print; the program reports by result.
void silence(const char*, const char*, va_list) {}

// The functions the writer calls, found once; `ok` false when the library or
// one of them is missing (the TIFF is then not written).
struct Libtiff {
  bool ok = false;
  decltype(&::TIFFSetErrorHandler) SetErrorHandler = nullptr;
  decltype(&::TIFFSetWarningHandler) SetWarningHandler = nullptr;
  decltype(&::TIFFOpen) Open = nullptr;
  decltype(&::TIFFSetField) SetField = nullptr;
  decltype(&::TIFFWriteScanline) WriteScanline = nullptr;
  decltype(&::TIFFClose) Close = nullptr;
};

const Libtiff& libtiff() {
  static const Libtiff l = [] {
    Libtiff k;
    void* lib = ::dlopen("libtiff.so.6", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) lib = ::dlopen("libtiff.so.5", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) return k;
    auto sym = [&](auto& f, const char* name) { f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(::dlsym(lib, name)); };
    sym(k.SetErrorHandler, "TIFFSetErrorHandler");
    sym(k.SetWarningHandler, "TIFFSetWarningHandler");
    sym(k.Open, "TIFFOpen");
    sym(k.SetField, "TIFFSetField");
    sym(k.WriteScanline, "TIFFWriteScanline");
    sym(k.Close, "TIFFClose");
    k.ok = k.SetErrorHandler && k.SetWarningHandler && k.Open && k.SetField && k.WriteScanline && k.Close;
    return k;
  }();
  return l;
}
}  // namespace

bool Ecrire_un_tiff_rgb(TBitmap* image, const std::string& fichier) {
  if (image == nullptr || image->Empty()) return false;
  const Libtiff& tiff = libtiff();
  if (!tiff.ok) return false;
  TBitmap copie;
  copie.Assign(image);
  copie.SetPixelFormat(pf24bit);
  const std::uint32_t w = std::uint32_t(copie.Width()), h = std::uint32_t(copie.Height());
  const std::string chemin = platform::to_linux_path(fichier);
  tiff.SetErrorHandler(silence);
  tiff.SetWarningHandler(silence);
  TIFF* t = tiff.Open(chemin.c_str(), "w");
  if (t == nullptr) return false;
  bool ok = tiff.SetField(t, TIFFTAG_IMAGEWIDTH, w) && tiff.SetField(t, TIFFTAG_IMAGELENGTH, h) &&
            tiff.SetField(t, TIFFTAG_SAMPLESPERPIXEL, 3) && tiff.SetField(t, TIFFTAG_BITSPERSAMPLE, 8) &&
            tiff.SetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
            tiff.SetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
            tiff.SetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE) &&
            tiff.SetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
            tiff.SetField(t, TIFFTAG_ROWSPERSTRIP, kLignesParBande) &&
            tiff.SetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) && tiff.SetField(t, TIFFTAG_XRESOLUTION, 96.0) &&
            tiff.SetField(t, TIFFTAG_YRESOLUTION, 96.0) && tiff.SetField(t, TIFFTAG_SOFTWARE, "Zorid-Rozo");
  std::vector<std::uint8_t> ligne(std::size_t(w) * 3);
  for (std::uint32_t y = 0; ok && y < h; ++y) {
    const auto* bgr = static_cast<const std::uint8_t*>(copie.ScanLine(int(y)));
    for (std::uint32_t x = 0; x < w; ++x) {
      ligne[3 * x] = bgr[3 * x + 2];
      ligne[3 * x + 1] = bgr[3 * x + 1];
      ligne[3 * x + 2] = bgr[3 * x];
    }
    ok = tiff.WriteScanline(t, ligne.data(), y, 0) >= 0;
  }
  tiff.Close(t);
  if (!ok) std::remove(chemin.c_str());
  return ok;
}
