// One undo step of a 10,000-element drawing, read first through the native
// text reader from the text its writer gave: paths of several forms (plain
// lines, curves with a name, effects and a laser stop), grouped by tens in
// every fifth run. Each step holds the layers in the text form; the binary
// form the steps used to take is measured beside it.
//
//   BM_Pas_texte       recording a step (Ecrire_un_pas_d_annulation)
//   BM_Pas_binaire     the same drawing in the binary form (Export_ato)
//   BM_Retour_texte    undoing to a step: the step read into a scratch drawing
//   BM_Retour_binaire  the binary form read into a scratch drawing
//
// The time per step is the benchmark's time column. Counters: octets (the
// step's size: the memory one step takes), elements (members counted) and
// pic_ko (peak resident size of the process, kilobytes).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "io/imporato.h"     // Lire_ato_depuis_la_memoire, Lire_un_pas_d_annulation
#include "io/import_bio.h"   // lecture_et_decodage_bio_memoire
#include "model/col_plan.h"
#include "model/index_color.h"   // T_Col_point_couleur, T_index_color
#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // tforme_groupe
#include "platform/vcl/streams.h"

namespace {

constexpr int kElements = 10000;

Tforme_dessin* chemin(int i) {
  const std::int32_t x = (i % 100) * 200, y = (i / 100) * 200;
  auto* f = new Tforme_dessin(x, y);
  if (f->elements->count() == 0) f->elements->add_point_zero();
  f->elements->add_ligne(120, 0);
  f->elements->add_ligne(120, 90);
  if (i % 3 == 0) {
    f->elements->add_spline(60, 150);
    f->elements->add_Bezier(0, 90);
    f->set_name("Chemin " + std::to_string(i));
    f->epaisseur = f->epaisseur_went = 20 + i % 7;
    f->couleur_pinceau = std::uint32_t(i * 2654435761u) & 0xFFFFFF;
    f->brush1.lbColor = std::uint32_t(i * 40503u) & 0xFFFFFF;
    f->style_line = 2;
    f->avec_bordure = i % 2 == 0;
    f->cocarde_liste = std::make_unique<T_Col_point_couleur>();
    f->cocarde_liste->insert(new T_index_color(500, 0x00FF00, 128, true));
  }
  f->calcul();
  return f;
}

// The drawing as the program holds it after opening the file: written by
// the text writer, then read by the text reader.
tcol_plan& dessin() {
  static std::unique_ptr<tcol_plan> lu = [] {
    tcol_plan source;
    TCalque* c = source.calque(0);
    for (int i = 0; i < kElements;) {
      if ((i / 10) % 5 == 4 && i + 10 <= kElements) {
        auto* g = new tforme_groupe(0, 0, 0, 0);
        for (int k = 0; k < 10; ++k) g->groupe->insert(chemin(i++));
        g->set_name("Groupe");
        g->calcul();
        c->metalist::insert(g);
      } else {
        c->metalist::insert(chemin(i++));
      }
    }
    TMemoryStream texte;
    bool erreur = false;
    ecriture_binaire = false;
    source.Export_ato(&texte, TArguments_export_ato{}, erreur);
    ecriture_binaire = true;
    auto d = std::make_unique<tcol_plan>();
    TPoint origine{0, 0};
    Lire_ato_depuis_la_memoire(static_cast<const char*>(texte.Memory()), std::size_t(texte.Size()), d->calque(0),
                               d.get(), nullptr, nullptr, nullptr, nullptr, false, origine, nullptr);
    return d;
  }();
  return *lu;
}

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

std::string pas_texte() {
  TMemoryStream s;
  bool erreur = false;
  dessin().Ecrire_un_pas_d_annulation(&s, erreur, nullptr);
  return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
}

std::string pas_binaire() {
  TMemoryStream s;
  bool erreur = false;
  ecriture_binaire = true;
  dessin().Export_ato(&s, TArguments_export_ato{}, erreur);
  return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
}

void compteurs(benchmark::State& state, std::size_t octets) {
  state.counters["octets"] = double(octets);
  state.counters["pic_ko"] = pic_memoire_ko();
  state.counters["elements"] = double(dessin().Compte_tout(true));
}

void BM_Pas_texte(benchmark::State& state) {
  dessin();  // read once, outside the timing
  std::size_t octets = 0;
  for (auto _ : state) octets = pas_texte().size();
  compteurs(state, octets);
}

void BM_Pas_binaire(benchmark::State& state) {
  dessin();
  std::size_t octets = 0;
  for (auto _ : state) octets = pas_binaire().size();
  compteurs(state, octets);
}

void BM_Retour_texte(benchmark::State& state) {
  const std::string pas = pas_texte();
  for (auto _ : state) {
    tcol_plan lu;
    benchmark::DoNotOptimize(Lire_un_pas_d_annulation(pas.data(), std::int64_t(pas.size()), &lu));
  }
  compteurs(state, pas.size());
}

void BM_Retour_binaire(benchmark::State& state) {
  const std::string pas = pas_binaire();
  for (auto _ : state) {
    tcol_plan lu;
    benchmark::DoNotOptimize(lecture_et_decodage_bio_memoire(pas.data(), std::int64_t(pas.size()), &lu));
  }
  compteurs(state, pas.size());
}

BENCHMARK(BM_Pas_texte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pas_binaire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Retour_texte)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Retour_binaire)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
