// The picture readers: pixels per second on the largest corpus file of
// each, in pixels (counter "pixels/s"), and the refusal of the hostile headers kept
// as fuzz seeds (tests/data/fuzz/*/huge_header_*): each must be refused in
// well under 100 ms (the row's time) with a peak resident size under 50 MB
// (counter "pic_refus_ko": the memory high-water mark, in kilobytes, of a
// fresh process of this program that does nothing but that refusal;
// "surplus_ko": what the refusal adds to such a process reading nothing).
//
//   BM_Lire/<reader>     the reader on its file, the picture made each time
//   BM_Refuser/<file>    the hostile file through its reader

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>  // waitpid
#include <unistd.h>    // fork, execl

#include <cstdio>   // remove
#include <cstdlib>  // getenv, setenv, _Exit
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
  for (auto _ : state) {
    // The const overload: the read-write one can clobber the value in an
    // unoptimised build.
    const std::int64_t lu = lecteur(fichier);
    benchmark::DoNotOptimize(lu);
    n = lu;
  }
  if (n == 0) state.SkipWithError("the file was refused");
  state.counters["pixels/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pic_ko"] = pic_memoire_ko();
}

// The readers by name, for the refusal run in a process of its own.
const Lecteur* lecteur_nomme(const std::string& nom) {
  if (nom == "gif_registre") return &kGifDuRegistre;
  if (nom == "gif") return &kGif;
  if (nom == "png") return &kPng;
  if (nom == "bmp") return &kBmp;
  if (nom == "jpeg") return &kJpeg;
  if (nom == "tga") return &kTga;
  if (nom == "tiff") return &kTiff;
  static const Lecteur rien = [](const std::string&) -> std::int64_t { return 0; };
  if (nom == "rien") return &rien;
  return nullptr;
}

// Started again with ZIZIRE_BENCH_REFUS=<reader>:<file>, the program only
// refuses that file and ends: its peak resident size is the refusal's.
const bool kRefusSeul = [] {
  const char* r = std::getenv("ZIZIRE_BENCH_REFUS");
  if (r == nullptr) return false;
  const std::string t = r;
  const std::size_t deux_points = t.find(':');
  const Lecteur* l = lecteur_nomme(t.substr(0, deux_points));
  const std::int64_t n = l != nullptr && deux_points != std::string::npos ? (*l)(t.substr(deux_points + 1)) : 1;
  // The high-water mark of this process's own memory (the exec started it
  // anew), in kilobytes.
  std::ifstream etat("/proc/self/status");
  std::string ligne;
  while (std::getline(etat, ligne))
    if (ligne.rfind("VmHWM:", 0) == 0) {
      const char* sortie = std::getenv("ZIZIRE_BENCH_REFUS_SORTIE");
      if (sortie != nullptr) std::ofstream(sortie) << std::stol(ligne.substr(6)) << "\n";
    }
  std::_Exit(n == 0 ? 0 : 1);
}();

// The peak resident size (kilobytes) of a fresh process of this program
// that only refuses the file; -1 when it could not be run or read it.
double pic_du_refus_ko(const std::string& nom, const std::string& fichier) {
  const std::string sortie = "/tmp/zizire-bench-refus-" + std::to_string(getpid());
  const pid_t p = fork();
  if (p == 0) {
    const std::string valeur = nom + ":" + fichier;
    setenv("ZIZIRE_BENCH_REFUS", valeur.c_str(), 1);
    setenv("ZIZIRE_BENCH_REFUS_SORTIE", sortie.c_str(), 1);
    execl("/proc/self/exe", "bench_lecteurs_d_images", static_cast<char*>(nullptr));
    std::_Exit(2);
  }
  if (p < 0) return -1;
  int statut = 0;
  if (waitpid(p, &statut, 0) != p || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return -1;
  double ko = -1;
  std::ifstream(sortie) >> ko;
  std::remove(sortie.c_str());
  return ko;
}

void refuser(benchmark::State& state, const std::string& nom, const std::string& fichier) {
  const Lecteur& lecteur = *lecteur_nomme(nom);
  std::int64_t n = 0;
  for (auto _ : state) {
    // The const overload: the read-write one can clobber the value in an
    // unoptimised build.
    const std::int64_t lu = lecteur(fichier);
    benchmark::DoNotOptimize(lu);
    n = lu;
  }
  if (n != 0) state.SkipWithError("the hostile file was read");
  // Beside it, what the refusal added to a process that reads nothing.
  static const double depart = pic_du_refus_ko("rien", "");
  const double pic = pic_du_refus_ko(nom, fichier);
  state.counters["pic_refus_ko"] = pic;
  state.counters["surplus_ko"] = pic - depart;
}

}  // namespace

BENCHMARK_CAPTURE(lire, gif_registre, kGifDuRegistre, donnees("corpus/gif/test_colors_87a_807x606.gif"));
BENCHMARK_CAPTURE(lire, gif, kGif, donnees("corpus/gif/test_colors_87a_807x606.gif"));
BENCHMARK_CAPTURE(lire, png, kPng, donnees("corpus/png/basn6a16.png"));
BENCHMARK_CAPTURE(lire, bmp, kBmp, donnees("corpus/bmp/rgba32.bmp"));
BENCHMARK_CAPTURE(lire, jpeg, kJpeg, donnees("corpus/jpeg/exif-org_canon-ixus.jpg"));
BENCHMARK_CAPTURE(lire, tga, kTga, donnees("corpus/tga/rgb32rle_top_right.tga"));
BENCHMARK_CAPTURE(lire, tiff, kTiff, donnees("corpus/tiff/bilevel_miniswhite.tif"));

BENCHMARK_CAPTURE(refuser, gif_registre_65535, std::string("gif_registre"), donnees("fuzz/gif/huge_header_65535x65535.gif"));
BENCHMARK_CAPTURE(refuser, gif_65535, std::string("gif"), donnees("fuzz/gif/huge_header_65535x65535.gif"));
BENCHMARK_CAPTURE(refuser, png_20000, std::string("png"), donnees("fuzz/pictures/huge_header_20000x20000.png"));
BENCHMARK_CAPTURE(refuser, png_100000, std::string("png"), donnees("fuzz/pictures/huge_header_100000x100000.png"));
BENCHMARK_CAPTURE(refuser, bmp_30000, std::string("bmp"), donnees("fuzz/pictures/huge_header_30000x30000.bmp"));
BENCHMARK_CAPTURE(refuser, bmp_rle_60000, std::string("bmp"), donnees("fuzz/pictures/huge_header_60000x60000_rle8.bmp"));
BENCHMARK_CAPTURE(refuser, tga_65535, std::string("tga"), donnees("fuzz/targa/huge_header_65535x65535.tga"));
BENCHMARK_CAPTURE(refuser, tiff_100000, std::string("tiff"), donnees("fuzz/readtiff/huge_header_100000x100000.tif"));
