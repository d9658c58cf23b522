// 10,000 point arrays (closed rings of 24 points, filled and stroked)
// written through the export streams as the document writes them:
//   BM_Eps   head, the colour page, every array, tail
//   BM_Dxf   header, layer pass, tables, entity pass, end
//   BM_Pov   bounds pass, colour pass, head, graphic pass, tail
// Reported: bytes written per second and the process's peak resident size.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/dxf_file.h"
#include "model/postscript.h"
#include "model/pov_stream.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"

namespace {

// One drawing, built once, feeds three benchmarks that differ only in the export stream they
// drive. Each timed iteration constructs a new stream on the same path, so creating and destroying
// the stream counts in its time, and rapporter then measures and deletes the file once the loop is
// over.
constexpr int kTableaux = 10000;
constexpr int kPoints = 24;

struct Dessin {
  std::vector<std::unique_ptr<o_tabpt>> tableaux;
  std::unique_ptr<tforme_color> style;
  Dessin() {
    style = std::make_unique<tforme_color>(0, 0, 0, 0);
    style->Desactiver_tous_les_effets(0);
    style->epaisseur = 20;
    style->couleur_pinceau = 0x200000;
    style->brush1.lbColor = 0x30A0F0;
    style->avec_bordure = false;
    style->transparent = 255;
    style->degrader.degrader = degra_nul;
    for (int i = 0; i < kTableaux; ++i) {
      std::vector<T2DPOINT> pts;
      // A grid of 100 columns by 100 rows: i = 205 gives column 5, row 2, so cx = 1050 and cy =
      // 820. The steps of 110 and 160 exceed the diameter of 100, so rings never overlap, and the
      // last one ends at 11440 x 16390, inside the 11906 x 16838 page that BM_Eps declares.
      const int cx = 500 + (i % 100) * 110, cy = 500 + (i / 100) * 160;
      // Runs to kPoints inclusive: k = 24 wraps to angle 0 and repeats the first point exactly, so
      // each array holds 25 points.
      for (int k = 0; k <= kPoints; ++k) {
        const double a = 2 * M_PI * (k % kPoints) / kPoints;
        pts.push_back({cx + int(std::lround(50 * std::cos(a))), cy + int(std::lround(50 * std::sin(a)))});
      }
      tableaux.push_back(std::make_unique<o_tabpt>(std::int32_t(pts.size()), 1, pts.data(), nullptr));
    }
  }
};

// Built on the first call, which each benchmark makes before its loop, so generating the shapes is
// never timed.
Dessin& dessin() {
  static Dessin d;
  return d;
}

std::string fichier(const char* extension) {
  static const std::string dir = [] {
    char pattern[] = "/tmp/zizire-bench-streams-XXXXXX";
    return std::string(::mkdtemp(pattern));
  }();
  return dir + "/out" + extension;
}

void rapporter(benchmark::State& state, const std::string& file) {
  const auto size = std::filesystem::file_size(file);
  // Takes the last file's size for every iteration, which holds because each one writes the same
  // drawing.
  state.SetBytesProcessed(std::int64_t(size) * state.iterations());
  state.counters["file_MB"] = double(size) / 1e6;
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  // Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so a later row
  // includes the peaks of earlier ones.
  state.counters["peak_RSS_MB"] = double(u.ru_maxrss) / 1024.0;
  std::filesystem::remove(file);
}

void BM_Eps(benchmark::State& state) {
  Dessin& d = dessin();
  const std::string file = fichier(".eps");
  for (auto _ : state) {
    TPostScript ps(file);
    ps.write_entete_postcript(TRect{}, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
    while (ps.Encore()) {
      ps.Ecrire_crlf("%%Layer \"Fond\"");
      for (auto& t : d.tableaux) t->Postscript_out(&ps, d.style.get());
      ps.Ecrire_crlf("END_PAGE");
    }
    ps.write_fin_postcript();
  }
  rapporter(state, file);
}
BENCHMARK(BM_Eps)->Unit(benchmark::kMillisecond);

void BM_Dxf(benchmark::State& state) {
  Dessin& d = dessin();
  const std::string file = fichier(".dxf");
  for (auto _ : state) {
    TDXF_File dxf(file);
    dxf.write_header(16838);
    for (Type_de_passage pass : {tdp_layer, tdp_entitie}) {
      dxf.passage = pass;
      dxf.Set_calque("Fond");
      for (auto& t : d.tableaux) t->DXF_out(&dxf, d.style->couleur_pinceau, 0, 0, 1, nullptr);
      // Runs after every array has gone through the layer pass and before the first entity is
      // written.
      if (pass == tdp_layer) dxf.Export_layer();
    }
    dxf.write_end_of_file(0);
  }
  rapporter(state, file);
}
BENCHMARK(BM_Dxf)->Unit(benchmark::kMillisecond);

void BM_Pov(benchmark::State& state) {
  Dessin& d = dessin();
  const std::string file = fichier(".pov");
  for (auto _ : state) {
    TpovStream pov(file);
    for (t_passage_pov pass : {TPasPOV_encadrement, TPasPOV_couleur, TPasPOV_graphic}) {
      pov.passage = pass;
      // The head waits until both earlier passes have visited every array.
      if (pass == TPasPOV_graphic) pov.Out_Header_Persistence();
      for (auto& t : d.tableaux) t->Export_POV(&pov, d.style.get());
    }
    pov.Out_Footer_Persistence(pov.limit_rect);
  }
  rapporter(state, file);
}
BENCHMARK(BM_Pov)->Unit(benchmark::kMillisecond);

}  // namespace
