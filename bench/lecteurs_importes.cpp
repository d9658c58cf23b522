// Importing outside files into a drawing: time and peak resident size.
//
//   BM_Svg_tigre        inkscape_tiger.svg (the SVG reader over the XML parser)
//   BM_Osm_frontieres   josm_boundaries.osm (59,890 lines, 50,000 read)
//   BM_Eps_illustrator  illustrator16_no_preview.eps (generic dialect, 411 KB)
//   BM_Eps_cairo        pdftocairo_tiger.eps (cairo dialect, 305 paths)
//   BM_Ps_ghostscript   gs_ps2write_golfer.ps (ps2write pages, 284 paths)
//   BM_Xml_arbre        et_XMP_rdf.xml (the XML import's tree, the largest of xml/)
//   BM_Dxf_100000       a generated DXF of 100,000 lines (LINE entities)
//   BM_Hpgl_spectre     spectrum.plt (scaled and rotated sub-plots, 42 KB)
//   BM_Gpx_cerknicko    cerknicko-jezero.gpx (303 points, one shape each)
//   BM_Gml_alphabet     tempt_A_to_Z.gml (Graffiti strokes, 30 KB)
//   BM_Osm_points       osmium_waypoints_doublequote.osm (267 nodes)
//   BM_Dxf_couleurs     ezdxf_true_colors_r2018.dxf (152 KB, the largest real DXF)
//
// Counters: bytes read, shapes made, shapes per second (elements_par_s),
// peak resident size (kilobytes).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "model/liste_variable.h"
#include "io/u_dxf_parser.h"
#include "io/u_lecture.h"
#include "io/u_lecture_geo.h"
#include "io/u_lecture_hpgl.h"
#include "io/u_lecture_postscript.h"
#include "io/u_lecture_svg.h"
#include "io/u_lecture_xml.h"
#include "model/calque.h"
#include "model/col_plan.h"

namespace {

// The copies of tests/data/corpus, found from the program (<tree>/bin/).
std::string corpus(const std::string& relatif) {
  // With the error code passed, a failing read_symlink returns an empty path instead of throwing.
  std::error_code ec;
  const auto programme = std::filesystem::read_symlink("/proc/self/exe", ec);
  // The first parent_path drops the program's name, the second bin, the third the build tree:
  // /src/build/bin/bench gives /src/tests/data/corpus. The build tree must therefore sit directly
  // beside tests.
  const auto f = programme.parent_path().parent_path().parent_path() / "tests/data/corpus" / relatif;
  std::string contenu;
  Lire_le_fichier_entier(f.string(), contenu);
  return contenu;
}

// ru_maxrss is the high-water mark of the whole process, in kilobytes on Linux, and it never
// falls. A benchmark thus reports at least the peak of those run before it; for a reader's own
// figure, run it alone with a filter.
double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

// `lire` takes the content and an empty drawing and returns the number of shapes made. The callers
// load or build the content before this call, so disk reading stays out of the time.
template <typename Lire>
void mesurer(benchmark::State& state, const std::string& contenu, Lire lire) {
  std::int32_t formes = 0;
  for (auto _ : state) {
    // A fresh drawing on each pass keeps shapes from piling up. Making and freeing it fall inside
    // the measured time.
    tcol_plan plan;
    formes = lire(contenu, plan);
  }
  // The library expects the total over all the passes here and divides it by the time itself.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(contenu.size()));
  state.counters["formes"] = formes;
  // `formes` is the count of one pass, so this flag multiplies it by the passes before dividing by
  // the time: 1,000 shapes, 10 passes in 2 s give 5,000 a second.
  state.counters["elements_par_s"] = benchmark::Counter(double(formes), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pic_ko"] = pic_memoire_ko();
}

void BM_Svg_tigre(benchmark::State& state) {
  mesurer(state, corpus("svg/inkscape_tiger.svg"),
          [](const std::string& c, tcol_plan& p) { return Lire_un_svg(c, *p.calque(0), nullptr, nullptr).elements; });
}

void BM_Osm_frontieres(benchmark::State& state) {
  mesurer(state, corpus("osm/josm_boundaries.osm"), [](const std::string& c, tcol_plan& p) {
    // Made anew on each pass, so nothing gathered by one reading is there for the next.
    TD_Liste_variable b;
    return Lire_un_osm(c, *p.calque(0), &b).elements;
  });
}

void BM_Eps_illustrator(benchmark::State& state) {
  mesurer(state, corpus("ps/illustrator16_no_preview.eps"),
          [](const std::string& c, tcol_plan& p) { return Lire_un_postscript(c, p, *p.calque(0)).elements; });
}

// The call is the same as in BM_Eps_illustrator; only the content differs, so the reader has
// nothing else to tell the dialects apart by.
void BM_Eps_cairo(benchmark::State& state) {
  mesurer(state, corpus("ps/pdftocairo_tiger.eps"),
          [](const std::string& c, tcol_plan& p) { return Lire_un_postscript(c, p, *p.calque(0)).elements; });
}

void BM_Ps_ghostscript(benchmark::State& state) {
  mesurer(state, corpus("ps/gs_ps2write_golfer.ps"),
          [](const std::string& c, tcol_plan& p) { return Lire_un_postscript(c, p, *p.calque(0)).elements; });
}

void BM_Xml_arbre(benchmark::State& state) {
  mesurer(state, corpus("xml/et_XMP_rdf.xml"), [](const std::string& c, tcol_plan& p) {
    return Dessiner_l_arbre_xml(c, p, TOptions_xml{}).elements;
  });
}

// The loop makes 7,142 LINE entities, spread over the seven layers L0 to L6 and set 1,000 to a
// row. Entity 2500 lies on L1 and runs from (500.5, 2) to (503, 4).
void BM_Dxf_100000(benchmark::State& state) {
  std::string dxf = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < 100000 / 14; ++i)  // 14 lines an entity
    dxf += "0\nLINE\n8\nL" + std::to_string(i % 7) + "\n10\n" + std::to_string(i % 1000) + ".5\n20\n" +
           std::to_string(i / 1000) + "\n11\n" + std::to_string(i % 1000 + 3) + "\n21\n" + std::to_string(i / 1000 + 2) + "\n";
  dxf += "0\nENDSEC\n0\nEOF\n";
  // Both steps are timed: the parsing into `l`, then the insertion into the drawing, which gives
  // the count.
  mesurer(state, dxf, [](const std::string& c, tcol_plan& p) {
    TLecture_dxf l;
    Analyser_un_dxf(c.data(), c.size(), l);
    return Inserer_les_entites_dxf(l, p, false);
  });
}

void BM_Hpgl_spectre(benchmark::State& state) {
  mesurer(state, corpus("hpgl/spectrum.plt"), [](const std::string& c, tcol_plan& p) {
    // This reader hands its count back through `n` rather than in a result structure.
    std::int32_t n = 0;
    p.calque(0)->Lecture_d_un_fichier_hpgl(c, n);
    return n;
  });
}

void BM_Gpx_cerknicko(benchmark::State& state) {
  mesurer(state, corpus("gpx/cerknicko-jezero.gpx"), [](const std::string& c, tcol_plan& p) {
    // The callback stands for the user's answer, so no window is needed; true asks for points, one
    // shape each.
    return Lire_un_gpx(c, "cerknicko-jezero.gpx", *p.calque(0), [] { return true; }).elements;
  });
}

void BM_Gml_alphabet(benchmark::State& state) {
  mesurer(state, corpus("gml/tempt_A_to_Z.gml"),
          [](const std::string& c, tcol_plan& p) { return Lire_un_gml(c, *p.calque(0)).elements; });
}

// Same reading as BM_Osm_frontieres on a far smaller input.
void BM_Osm_points(benchmark::State& state) {
  mesurer(state, corpus("osm/osmium_waypoints_doublequote.osm"), [](const std::string& c, tcol_plan& p) {
    TD_Liste_variable b;
    return Lire_un_osm(c, *p.calque(0), &b).elements;
  });
}

void BM_Dxf_couleurs(benchmark::State& state) {
  mesurer(state, corpus("dxf/ezdxf_true_colors_r2018.dxf"), [](const std::string& c, tcol_plan& p) {
    TLecture_dxf l;
    Analyser_un_dxf(c.data(), c.size(), l);
    return Inserer_les_entites_dxf(l, p, false);
  });
}

// The benchmarks run in the order registered here, which matters for pic_ko: moving a heavy one up
// raises the floor of those after it.
BENCHMARK(BM_Svg_tigre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Osm_frontieres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eps_illustrator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eps_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ps_ghostscript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xml_arbre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dxf_100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hpgl_spectre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gpx_cerknicko)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gml_alphabet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Osm_points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dxf_couleurs)->Unit(benchmark::kMillisecond);

}  // namespace
