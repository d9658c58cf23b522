// The batch conversions end to end, as a user runs them, beside an SVG
// renderer doing the same work: generated drawings of 1,000, 10,000 and
// 100,000 plain path shapes (`dessin_de_chemins` of bench/dessin_genere.h:
// rectangles, circles, closed Bézier curves with fill and stroke, dashed
// rectangles, over five layers) in three families (`Famille`): opaque fills
// (`formes_N.ato`), outlines only (`contours_N.ato`) and see-through fills
// and lines (`transparents_N.ato`), the same shapes in each; and two
// families of drawings as a user makes them over a whole screen page
// (`chemin_de_page`: rectangles, circles and closed two-segment Bézier
// curves over 1920 x 1080 pixels, pens of 1 to 3 pixels, random colours),
// outlines only (`contours_page_N.ato`) and every fill and line see-through
// at alpha 160 (`transparents_page_N.ato`). Each drawing is written once as
// a ".ato" file; then each row starts a process and waits for it. Every
// row takes the family (0 to 4, in the order above) and the number of
// shapes:
//
//   BM_Svg/F/N       `zizire -svg drawing.ato`
//   BM_Jpeg/F/N      `zizire -jpg drawing.ato`
//   BM_RsvgJpeg/F/N  `rsvg-convert` on the SVG `zizire -svg` wrote, to a PNG
//                    of the size of the program's JPEG showing the same
//                    shapes at the same scale (skipped when rsvg-convert is
//                    not installed)
//   BM_JpegContreRsvg/F/N  the two above in turns, the order swapped every
//                    round, so that both meet the same load: `rapport` is
//                    the median of the rounds' `-jpg` ÷ rsvg-convert (the
//                    goal is at most 0.7 at 10,000 and 100,000 shapes in
//                    every family), `jpeg_ms` and `rsvg_ms` the medians of
//                    each
//   BM_Instructions/F/N  each of the two once under callgrind (when
//                    valgrind is installed): `jpeg_instr` and `rsvg_instr`,
//                    their instructions per shape, and `rapport`; the
//                    instructions an extra shape costs are the difference
//                    of two sizes over the difference of their shapes
//                    (figures that do not move with the machine's load);
//                    100,000 shapes only with ZIZIRE_BENCH_CALLGRIND_GRAND=1
//
// Counters: `par_forme_us` (wall time per shape), `pic_ko` (the child's
// peak resident size, when GNU time is installed). The ratio the program is judged by is BM_Jpeg over
// BM_RsvgJpeg at each size, and the time per shape across the sizes.
// The processes run the Release programs beside this benchmark.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>  // isdigit
#include <chrono>
#include <cstdio>
#include <cstdlib>  // getenv, strtod
#include <cstring>  // strchr, strlen
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dessin_genere.h"
#include "mesures.h"  // mediane
#include "model/col_plan.h"
#include "platform/vcl/streams.h"   // TMemoryStream
#include "platform/win/test_api.h"  // use_headless_backend

extern char** environ;

namespace {

namespace fs = std::filesystem;
using bench_mesures::mediane;

constexpr int kCalques = 5;

fs::path dossier() {
  static const fs::path d = [] {
    fs::path p = fs::temp_directory_path() / "zizire_bench_bout_en_bout";
    fs::create_directories(p);
    return p;
  }();
  return d;
}

fs::path a_cote(const std::string& nom) {
  return fs::read_symlink("/proc/self/exe").parent_path() / nom;
}

using bench_document::Famille;

Famille famille_de(const benchmark::State& state) { return Famille(state.range(0)); }

// The drawing of `formes` shapes of `famille` as a ".ato" file, written once
// per run.
fs::path dessin(Famille famille, int formes) {
  static std::map<std::pair<Famille, int>, fs::path> faits;
  auto it = faits.find({famille, formes});
  if (it != faits.end()) return it->second;
  platform::use_headless_backend();
  std::unique_ptr<tcol_plan> d = bench_document::dessin_de_chemins(formes, kCalques, false, 30, famille);
  const fs::path chemin =
      dossier() / (std::string(bench_document::nom_de_famille(famille)) + "_" + std::to_string(formes) + ".ato");
  TMemoryStream s;
  bool erreur = false;
  TArguments_export_ato a;
  a.nom_de_fichier = chemin.string();
  ecriture_binaire = false;
  d->Export_ato(&s, a, erreur);
  ecriture_binaire = true;
  s.SaveToFile(chemin.string());
  // The SVG and the JPEG beside it are made again from this drawing: those
  // of an earlier run may come from another generator or program.
  for (const char* e : {".svg", ".jpg"}) fs::remove(fs::path(chemin).replace_extension(e));
  return faits[{famille, formes}] = chemin;
}

struct Execution {
  bool reussie = false;
  double secondes = 0;
  long pic_ko = 0;
};

// The peak resident size a child reports through wait4 counts this
// benchmark's own pages (a spawned child starts from its parent's memory),
// so the peak is read from GNU time's report when it is installed, which
// starts the program from its own small process; 0 when it is not.
Execution executer(const std::vector<std::string>& programme, const fs::path& erreurs = "/dev/null") {
  const fs::path time = "/usr/bin/time", rapport = dossier() / "pic.txt";
  std::vector<std::string> arguments;
  if (fs::exists(time)) arguments = {time.string(), "-f", "%M", "-o", rapport.string()};
  arguments.insert(arguments.end(), programme.begin(), programme.end());
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Execution e;
  const auto debut = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int r = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (r != 0) return e;
  int statut = 0;
  if (waitpid(pid, &statut, 0) != pid) return e;
  e.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  e.reussie = WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
  if (fs::exists(time)) {
    std::ifstream in(rapport);
    in >> e.pic_ko;
  }
  return e;
}

// Width and height of a JPEG from its first frame header; 0 × 0 when none.
std::pair<int, int> taille_jpeg(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::vector<unsigned char> o((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (std::size_t i = 2; i + 9 < o.size();) {
    if (o[i] != 0xFF) return {0, 0};
    const unsigned char m = o[i + 1];
    const std::size_t longueur = std::size_t(o[i + 2]) << 8 | o[i + 3];
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
      return {int(o[i + 7]) << 8 | o[i + 8], int(o[i + 5]) << 8 | o[i + 6]};
    i += 2 + longueur;
  }
  return {0, 0};
}

void rapporter(benchmark::State& state, const Execution& e, int formes) {
  state.SetIterationTime(e.secondes);
  state.counters["par_forme_us"] = e.secondes * 1e6 / formes;
  state.counters["pic_ko"] = double(e.pic_ko);
}

void BM_Svg(benchmark::State& state) {
  const int formes = int(state.range(1));
  const fs::path f = dessin(famille_de(state), formes);
  for (auto _ : state) {
    const Execution e = executer({a_cote("zizire").string(), "-svg", f.string()});
    if (!e.reussie) return state.SkipWithError("zizire -svg failed");
    rapporter(state, e, formes);
  }
}

void BM_Jpeg(benchmark::State& state) {
  const int formes = int(state.range(1));
  const fs::path f = dessin(famille_de(state), formes);
  for (auto _ : state) {
    const Execution e = executer({a_cote("zizire").string(), "-jpg", f.string()});
    if (!e.reussie) return state.SkipWithError("zizire -jpg failed");
    rapporter(state, e, formes);
  }
  const auto [w, h] = taille_jpeg(fs::path(f).replace_extension(".jpg"));
  state.counters["largeur"] = w;
  state.counters["hauteur"] = h;
}

// The extent of the shapes of an SVG the program wrote, in its user units:
// the points of every path's data (absolute pairs) and every ellipse's
// box. False when there is none.
struct Etendue {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void ajouter(double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
};

double attribut(const std::string& s, std::size_t debut, std::size_t fin, const char* nom) {
  const std::size_t at = s.find(nom, debut);
  return at < fin ? std::strtod(s.c_str() + at + std::strlen(nom), nullptr) : 0;
}

bool etendue_svg(const fs::path& svg, Etendue& e) {
  std::ifstream in(svg, std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (std::size_t at = s.find(" d=\""); at != std::string::npos; at = s.find(" d=\"", at + 1)) {
    const char* p = s.c_str() + at + 4;
    const char* fin = std::strchr(p, '"');
    double paire[2];
    int n = 0;
    while (p != nullptr && p < fin) {
      if (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '.') {
        char* apres = nullptr;
        paire[n++] = std::strtod(p, &apres);
        if (n == 2) e.ajouter(paire[0], paire[1]), n = 0;
        p = apres;
      } else {
        ++p;
      }
    }
  }
  for (std::size_t at = s.find("<ellipse"); at != std::string::npos; at = s.find("<ellipse", at + 1)) {
    const std::size_t fin = s.find("/>", at);
    const double cx = attribut(s, at, fin, "cx=\""), cy = attribut(s, at, fin, "cy=\"");
    const double rx = attribut(s, at, fin, "rx=\""), ry = attribut(s, at, fin, "ry=\"");
    e.ajouter(cx - rx, cy - ry);
    e.ajouter(cx + rx, cy + ry);
  }
  return e.x0 < e.x1 && e.y0 < e.y1;
}

// rsvg-convert's arguments for a picture of the JPEG's size showing the
// same shapes at the same scale: the SVG's user unit is a tenth of a
// millimetre (254 to the inch) and the JPEG at zoom 100 % has 96 pixels to
// the inch; the shapes' extent is centred in the picture (the JPEG frames
// it with a margin of a few pixels, so the two differ by a few pixels of
// offset, not of size). Given only the JPEG's width and height, rsvg-convert
// stretched the whole page into them: another picture, a third of the
// pixels to fill.
std::vector<std::string> rsvg_a_la_meme_echelle(const fs::path& svg, const fs::path& png, int w, int h) {
  Etendue e;
  if (!etendue_svg(svg, e)) return {};
  const double z = 96.0 / 254.0;
  const double gauche = (w - (e.x1 - e.x0) * z) / 2 - e.x0 * z, haut = (h - (e.y1 - e.y0) * z) / 2 - e.y0 * z;
  return {"/usr/bin/rsvg-convert", "--page-width", std::to_string(w), "--page-height", std::to_string(h),
          "--left", std::to_string(gauche), "--top", std::to_string(haut), "-z", std::to_string(z),
          "-o", png.string(), svg.string()};
}

// The programs of a pair at one size: `zizire -jpg` of the drawing, and
// rsvg-convert of its SVG at the JPEG's size. False (and the benchmark
// skipped) when a program or a file is missing.
struct Paire {
  std::vector<std::string> jpeg, rsvg;
};

bool paire(benchmark::State& state, int formes, Paire& p) {
  const fs::path f = dessin(famille_de(state), formes);
  const fs::path rsvg = "/usr/bin/rsvg-convert";
  if (!fs::exists(rsvg)) {
    state.SkipWithError("rsvg-convert is not installed");
    return false;
  }
  const fs::path svg = fs::path(f).replace_extension(".svg"), jpg = fs::path(f).replace_extension(".jpg");
  if (!fs::exists(svg) && !executer({a_cote("zizire").string(), "-svg", f.string()}).reussie) {
    state.SkipWithError("zizire -svg failed");
    return false;
  }
  if (!fs::exists(jpg) && !executer({a_cote("zizire").string(), "-jpg", f.string()}).reussie) {
    state.SkipWithError("zizire -jpg failed");
    return false;
  }
  const auto [w, h] = taille_jpeg(jpg);
  if (w <= 0 || h <= 0) {
    state.SkipWithError("no JPEG size");
    return false;
  }
  p.jpeg = {a_cote("zizire").string(), "-jpg", f.string()};
  p.rsvg = rsvg_a_la_meme_echelle(svg, dossier() / "rsvg.png", w, h);
  if (p.rsvg.empty()) {
    state.SkipWithError("no shape in the SVG");
    return false;
  }
  return true;
}

void BM_RsvgJpeg(benchmark::State& state) {
  const int formes = int(state.range(1));
  Paire p;
  if (!paire(state, formes, p)) return;
  for (auto _ : state) {
    const Execution e = executer(p.rsvg);
    if (!e.reussie) return state.SkipWithError("rsvg-convert failed");
    rapporter(state, e, formes);
  }
}

void BM_JpegContreRsvg(benchmark::State& state) {
  const int formes = int(state.range(1));
  Paire p;
  if (!paire(state, formes, p)) return;
  std::vector<double> jpeg, rsvg, rapports;
  for (auto _ : state) {
    const bool rsvg_d_abord = jpeg.size() % 2 == 1;
    Execution a, b;
    if (rsvg_d_abord) b = executer(p.rsvg);
    a = executer(p.jpeg);
    if (!rsvg_d_abord) b = executer(p.rsvg);
    if (!a.reussie || !b.reussie) return state.SkipWithError("a conversion failed");
    state.SetIterationTime(a.secondes + b.secondes);
    jpeg.push_back(a.secondes);
    rsvg.push_back(b.secondes);
    rapports.push_back(a.secondes / b.secondes);
  }
  state.counters["jpeg_ms"] = mediane(jpeg) * 1e3;
  state.counters["rsvg_ms"] = mediane(rsvg) * 1e3;
  state.counters["rapport"] = mediane(rapports);
  state.counters["jpeg_par_forme_us"] = mediane(jpeg) * 1e6 / formes;
}

// The instructions callgrind counted of a program and the programs it
// started; 0 when it failed or printed no total. `environnement` comes
// first (NAME=value): a conversion of a drawing of a megabyte or more
// starts itself again with large heap pages through /proc/self/exe, which
// under valgrind is the tool itself (it refuses to be run so and the count
// is lost), so the conversion is started as that restart finds itself:
// with the heap's setting and the restart's marker.
double instructions(const std::vector<std::string>& programme, const std::vector<std::string>& environnement = {}) {
  const fs::path rapport = dossier() / "callgrind.txt";
  std::vector<std::string> v;
  if (!environnement.empty()) {
    v.push_back("/usr/bin/env");
    v.insert(v.end(), environnement.begin(), environnement.end());
  }
  v.insert(v.end(), {"/usr/bin/valgrind", "--tool=callgrind", "--trace-children=yes", "--callgrind-out-file=/dev/null"});
  v.insert(v.end(), programme.begin(), programme.end());
  if (!executer(v, rapport).reussie) return 0;
  std::ifstream in(rapport);
  double total = 0;
  for (std::string ligne; std::getline(in, ligne);) {
    const std::size_t at = ligne.find("Collected : ");
    if (at != std::string::npos) total += std::strtod(ligne.c_str() + at + 12, nullptr);
  }
  return total;
}

void BM_Instructions(benchmark::State& state) {
  const int formes = int(state.range(1));
  if (!fs::exists("/usr/bin/valgrind")) return state.SkipWithError("valgrind is not installed");
  // 100,000 shapes under callgrind take the better part of an hour.
  if (formes > 10000 && std::getenv("ZIZIRE_BENCH_CALLGRIND_GRAND") == nullptr)
    return state.SkipWithError("set ZIZIRE_BENCH_CALLGRIND_GRAND=1 to count 100,000 shapes");
  Paire p;
  if (!paire(state, formes, p)) return;
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    const double j = instructions(p.jpeg, {"GLIBC_TUNABLES=glibc.malloc.hugetlb=1", "ZIZIRE_LARGE_HEAP_PAGES=1"});
    const double r = instructions(p.rsvg);
    if (j <= 0 || r <= 0) return state.SkipWithError("callgrind gave no count");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    state.counters["jpeg_instr"] = j;
    state.counters["rsvg_instr"] = r;
    state.counters["jpeg_instr_par_forme"] = j / formes;
    state.counters["rsvg_instr_par_forme"] = r / formes;
    state.counters["rapport"] = j / r;
  }
}

// Every family at every size.
void familles(benchmark::internal::Benchmark* b) {
  b->ArgNames({"famille", "formes"})->ArgsProduct({{0, 1, 2, 3, 4}, {1000, 10000, 100000}});
}

void tailles(benchmark::internal::Benchmark* b) {
  familles(b);
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

}  // namespace

BENCHMARK(BM_Svg)->Apply(tailles);
BENCHMARK(BM_Jpeg)->Apply(tailles);
BENCHMARK(BM_RsvgJpeg)->Apply(tailles);
BENCHMARK(BM_JpegContreRsvg)->Apply(familles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// 100,000 shapes under callgrind take the better part of an hour: asked by name only.
BENCHMARK(BM_Instructions)->Apply(familles)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
