// The document's exports on a generated drawing of 10,000 shapes in 4
// layers (bench/dessin_genere.h), each written to a file: SVG, EPS and
// DXF. Counters: the bytes written and the peak resident size of the
// process (kilobytes) after the run.
//
//   BM_Svg   tcol_plan.save_inkscape
//   BM_Eps   tcol_plan.Postscript_out through a PostScript stream
//   BM_Dxf   head, tcol_plan.DXF_Out (two passes), end

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "dessin_genere.h"
#include "model/dxf_file.h"
#include "model/inkscape_stream.h"
#include "model/postscript.h"
#include "model/col_plan.h"

namespace {

constexpr int kFormes = 10000;

// A point-array element writing its arrays in SVG, as the path and text
// shapes do (the plain point-array shape writes only its hatching there).
class FormeSvg : public tforme_tab {
 public:
  using tforme_tab::tforme_tab;
  void save_inkscape_svg(TInkscapeStream* s) override {
    TForme::save_inkscape_svg(s);
    listtabpt->save_inkscape(s, brush1.lbColor, couleur_pinceau, epaisseur, transparent, style_line, name,
                             pen_terminated_style, transparence_ligne);
  }
};

tcol_plan& dessin() {
  static std::unique_ptr<tcol_plan> d = bench_document::dessin_genere<FormeSvg>(kFormes, 4);
  return *d;
}

std::string fichier(const char* nom) { return (std::filesystem::temp_directory_path() / nom).string(); }

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

template <class Ecrire>
void mesurer(benchmark::State& state, const std::string& f, Ecrire ecrire) {
  for (auto _ : state) ecrire(f);
  state.counters["octets"] = double(std::filesystem::file_size(f));
  state.counters["pic_ko"] = pic_memoire_ko();
  state.SetItemsProcessed(state.iterations() * kFormes);
  std::filesystem::remove(f);
}

void BM_Svg(benchmark::State& state) {
  mesurer(state, fichier("zizire-bench.svg"),
          [](const std::string& f) { dessin().save_inkscape(nullptr, f, nullptr, false); });
}

void BM_Eps(benchmark::State& state) {
  mesurer(state, fichier("zizire-bench.eps"), [](const std::string& f) {
    TPostScript ps(f);
    dessin().Postscript_out(nullptr, &ps, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
  });
}

void BM_Dxf(benchmark::State& state) {
  mesurer(state, fichier("zizire-bench.dxf"), [](const std::string& f) {
    TDXF_File dxf(f);
    dxf.write_header(16838);
    dessin().DXF_Out(nullptr, &dxf, nullptr);
    dxf.write_end_of_file(0);
  });
}

BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dxf)->Unit(benchmark::kMillisecond);

}  // namespace
