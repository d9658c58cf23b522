// The batch conversion of a generated drawing of 10,000 shapes in five
// layers (filled rectangles and closed Bézier curves as path shapes, and
// text lines, of varied size and colour, over a page of 10 x 7 inches), as
// `zizire -svg` and `zizire -jpg` convert a drawing once read: the SVG
// file, and the JPEG at zoom 100 (about 960 x 672 pixels). Counters: the
// bytes written and the peak resident size of the process (kilobytes)
// after the run.
//
//   BM_Batch_Svg   Convertir_le_dessin with -svg
//   BM_Batch_Jpeg  Convertir_le_dessin with -jpg

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>     // setenv
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "model/col_plan.h"
#include "model/font_ob2.h"       // elementlist
#include "model/tforme_dessin.h"  // Tforme_dessin
#include "model/tforme_textes.h"  // tforme_ligne
#include "platform/win/test_api.h"  // use_headless_backend
#include "shell/batch.h"

namespace {

constexpr int kFormes = 10000;
constexpr int kCalques = 5;

TForme* texte(std::mt19937& alea) {
  std::uniform_int_distribution<std::int32_t> x(0, 12000), y(0, 9000), taille(8, 30), couleur(0, 0xFFFFFF);
  auto* t = new tforme_ligne(x(alea), y(alea), 0, "Élève à l'œuvre", "Arial", taille(alea), false, false, false, false,
                             std::uint32_t(couleur(alea)));
  t->calcul();
  return t;
}

TForme* forme(std::mt19937& alea, int genre) {
  if (genre == 2) return texte(alea);
  const bool courbe = genre == 1;
  std::uniform_int_distribution<std::int32_t> x(0, 13000), y(0, 9000), taille(60, 1400), couleur(0, 0xFFFFFF);
  auto* f = new Tforme_dessin(x(alea), y(alea));
  auto* chemin = static_cast<elementlist*>(f->elements.get());
  if (chemin->count() == 0) chemin->add_point_zero();
  const std::int32_t w = taille(alea), h = taille(alea);
  if (courbe) {
    chemin->add_Bezier(w, 0);
    chemin->add_Bezier(w, h);
    chemin->add_Bezier(0, h);
  } else {
    chemin->add_ligne(w, 0);
    chemin->add_ligne(w, h);
    chemin->add_ligne(0, h);
  }
  chemin->add_poly();
  f->couleur_pinceau = std::uint32_t(couleur(alea));
  f->brush1.lbColor = std::uint32_t(couleur(alea));
  f->epaisseur = f->epaisseur_went = 10;
  f->transparent = 255;
  f->calcul();
  return f;
}

tcol_plan& dessin() {
  static std::unique_ptr<tcol_plan> d = [] {
    platform::use_headless_backend();
    std::mt19937 alea(30);
    auto p = std::make_unique<tcol_plan>();
    for (int k = 1; k < kCalques; ++k) p->list_calque->Add(new TCalque("Calque " + std::to_string(k + 1)));
    for (int i = 0; i < kFormes; ++i) p->calque(i % kCalques)->metalist::insert(forme(alea, i % 3));
    return p;
  }();
  return *d;
}

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

void convertir(benchmark::State& state, bool svg) {
  const std::string entree = (std::filesystem::temp_directory_path() / "zizire_bench_batch.ato").string();
  const std::string sortie = Chemin_de_sortie(entree, svg ? ".svg" : ".jpg");
  Tcommande_batch c;
  c.svg = svg;
  c.jpg = !svg;
  tcol_plan& d = dessin();
  for (auto _ : state)
    if (Convertir_le_dessin(d, entree, c) != kBatch_tout_est_fait) state.SkipWithError("conversion manquée");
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
