// The batch conversion of a generated drawing of 10,000 shapes in five
// layers (`dessin_de_chemins` of bench/dessin_genere.h with text lines:
// filled rectangles and closed Bézier curves as path shapes, and text
// lines, of varied size and colour, over a page of 10 x 7 inches), as
// `zizire -svg` and `zizire -jpg` convert a drawing: the drawing is written
// once as a native ".ato" file and read back through the batch's reader
// (Lire_le_dessin_du_batch), then converted: the SVG file, and the JPEG at
// zoom 100 (about 960 x 672 pixels). Counters: the bytes written and the
// peak resident size of the process (kilobytes) after the run.
//
//   BM_Batch_Svg   Convertir_le_dessin with -svg
//   BM_Batch_Jpeg  Convertir_le_dessin with -jpg

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dessin_genere.h"
#include "model/col_plan.h"
#include "platform/vcl/streams.h"   // TMemoryStream
#include "platform/win/test_api.h"  // use_headless_backend
#include "shell/batch.h"

namespace {

constexpr int kFormes = 10000;
constexpr int kCalques = 5;

const std::string& entree() {
  static const std::string chemin = (std::filesystem::temp_directory_path() / "zizire_bench_batch.ato").string();
  return chemin;
}

// The drawing as the batch finds it: written, then read by its reader;
// nullptr when it does not read back.
tcol_plan* dessin() {
  static std::unique_ptr<tcol_plan> d = [] {
    platform::use_headless_backend();
    std::unique_ptr<tcol_plan> ecrit = bench_document::dessin_de_chemins(kFormes, kCalques, true);
    TMemoryStream s;
    bool erreur = false;
    TArguments_export_ato a;
    a.nom_de_fichier = entree();
    ecriture_binaire = false;  // the text form, as its extension says
    ecrit->Export_ato(&s, a, erreur);
    ecriture_binaire = true;
    s.SaveToFile(entree());
    auto lu = std::make_unique<tcol_plan>();
    if (Lire_le_dessin_du_batch(entree(), *lu) != Tdessin_lu::lu) lu.reset();
    return lu;
  }();
  return d.get();
}

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

void convertir(benchmark::State& state, bool svg) {
  const std::string sortie = Chemin_de_sortie(entree(), svg ? ".svg" : ".jpg");
  Tcommande_batch c;
  c.svg = svg;
  c.jpg = !svg;
  tcol_plan* d = dessin();
  if (d == nullptr) {
    state.SkipWithError("the drawing written does not read back");
    return;
  }
  for (auto _ : state)
    if (Convertir_le_dessin(*d, entree(), c) != kBatch_tout_est_fait) state.SkipWithError("conversion manquée");
  std::int32_t lus = 0;
  for (std::int32_t k = 0; k < d->compte_tout_les_plans(); ++k)
    if (TCalque* c = d->calque(k)) lus += c->count();
  if (lus != kFormes) state.SkipWithError("the drawing read does not hold every shape written");
  state.counters["elements"] = lus;
  state.counters["octets"] = double(std::filesystem::file_size(sortie));
  state.counters["pic_ko"] = pic_memoire_ko();
  state.SetItemsProcessed(state.iterations() * kFormes);
  std::filesystem::remove(sortie);
}

void BM_Batch_Svg(benchmark::State& state) { convertir(state, true); }
void BM_Batch_Jpeg(benchmark::State& state) { convertir(state, false); }
BENCHMARK(BM_Batch_Svg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch_Jpeg)->Unit(benchmark::kMillisecond);

}  // namespace
