// The picture readers: pixels per second on the largest corpus file of
// each (counter "pixels/s"), and the refusal of the hostile headers kept
// as fuzz seeds (tests/data/fuzz/*/huge_header_*): each must be refused in
// well under 100 ms with a peak resident size that does not grow by 50 MB
// (counter "pic_ko", the process's peak in kilobytes, read after the row).
//
//   BM_Lire/<reader>     the reader on its file, the picture made each time
//   BM_Refuser/<file>    the hostile file through its reader

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bitmap/readtiff.h"
#include "bitmap/targa.h"
#include "io/u_gif.h"
#include "platform/codecs/gifimage.h"
#include "platform/codecs/jpeg.h"
#include "platform/codecs/pngimage.h"
#include "platform/vcl/graphics.h"

namespace {

// tests/data of the source tree, found from the program (<tree>/bin/).
std::string donnees(const std::string& relatif) {
  std::error_code ec;
  const auto programme = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (programme.parent_path().parent_path().parent_path() / "tests/data" / relatif).string();
}

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

// A reader: the picture's pixel count, 0 when refused.
using Lecteur = std::function<std::int64_t(const std::string&)>;

std::int64_t pixels(TBitmap& b) { return std::int64_t(b.Width()) * b.Height(); }

const Lecteur kGifDuRegistre = [](const std::string& f) -> std::int64_t {
  std::ifstream in(f, std::ios::binary);
  const std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    TGif g;
    g.LoadFromBuffer(d.data(), d.size());
    return std::int64_t(g.largeur()) * g.hauteur();
  } catch (const EGifException&) {
    return 0;
  }
};
const Lecteur kGif = [](const std::string& f) -> std::int64_t {
  try {
    TGIFImage g;
    g.LoadFromFile(f);
    return pixels(*g.Bitmap());
  } catch (const std::exception&) {
    return 0;
  }
};
const Lecteur kPng = [](const std::string& f) -> std::int64_t {
  TNGBitmap p;
  p.LoadFromFile(f);
  return p.une_erreur_est_soulever ? 0 : pixels(p);
};
const Lecteur kBmp = [](const std::string& f) -> std::int64_t {
  try {
    TBitmap b;
    b.LoadFromFile(f);
    return pixels(b);
  } catch (const std::exception&) {
    return 0;
  }
};
const Lecteur kJpeg = [](const std::string& f) -> std::int64_t {
  try {
    TJPEGImage j;
    j.LoadFromFile(f);
    TBitmap b;
    b.Assign(&j);
    return pixels(b);
  } catch (const std::exception&) {
    return 0;
  }
};
const Lecteur kTga = [](const std::string& f) -> std::int64_t {
  TBitmap b;
  std::string raison;
  return Lire_le_fichier_tga(f, &b, raison) ? pixels(b) : 0;
};
const Lecteur kTiff = [](const std::string& f) -> std::int64_t {
  TBitmap b;
  bool echec = false;
  std::vector<TiffMessage> messages;
  Lire_le_fichier_tiff(f, &b, echec, messages);
  return echec || !messages.empty() ? 0 : pixels(b);
};

void lire(benchmark::State& state, const Lecteur& lecteur, const std::string& fichier) {
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = lecteur(fichier));
  if (n == 0) state.SkipWithError("the file was refused");
  state.counters["pixels/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pic_ko"] = pic_memoire_ko();
}

void refuser(benchmark::State& state, const Lecteur& lecteur, const std::string& fichier) {
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = lecteur(fichier));
  if (n != 0) state.SkipWithError("the hostile file was read");
  state.counters["pic_ko"] = pic_memoire_ko();
}

}  // namespace

BENCHMARK_CAPTURE(lire, gif_registre, kGifDuRegistre, donnees("corpus/gif/test_colors_87a_807x606.gif"));
BENCHMARK_CAPTURE(lire, gif, kGif, donnees("corpus/gif/test_colors_87a_807x606.gif"));
BENCHMARK_CAPTURE(lire, png, kPng, donnees("corpus/png/basn6a16.png"));
BENCHMARK_CAPTURE(lire, bmp, kBmp, donnees("corpus/bmp/rgba32.bmp"));
BENCHMARK_CAPTURE(lire, jpeg, kJpeg, donnees("corpus/jpeg/exif-org_canon-ixus.jpg"));
BENCHMARK_CAPTURE(lire, tga, kTga, donnees("corpus/tga/rgb32rle_top_right.tga"));
BENCHMARK_CAPTURE(lire, tiff, kTiff, donnees("corpus/tiff/bilevel_miniswhite.tif"));

BENCHMARK_CAPTURE(refuser, gif_registre_65535, kGifDuRegistre, donnees("fuzz/gif/huge_header_65535x65535.gif"));
BENCHMARK_CAPTURE(refuser, gif_65535, kGif, donnees("fuzz/gif/huge_header_65535x65535.gif"));
BENCHMARK_CAPTURE(refuser, png_20000, kPng, donnees("fuzz/pictures/huge_header_20000x20000.png"));
BENCHMARK_CAPTURE(refuser, png_100000, kPng, donnees("fuzz/pictures/huge_header_100000x100000.png"));
BENCHMARK_CAPTURE(refuser, bmp_30000, kBmp, donnees("fuzz/pictures/huge_header_30000x30000.bmp"));
BENCHMARK_CAPTURE(refuser, bmp_rle_60000, kBmp, donnees("fuzz/pictures/huge_header_60000x60000_rle8.bmp"));
BENCHMARK_CAPTURE(refuser, tga_65535, kTga, donnees("fuzz/targa/huge_header_65535x65535.tga"));
BENCHMARK_CAPTURE(refuser, tiff_100000, kTiff, donnees("fuzz/readtiff/huge_header_100000x100000.tif"));
