// The drawing into pictures, on real inputs through the real readers:
//
//   BM_Pixeliser_la_selection   the 10,000 rectangles of the bench window
//                               (read back through the native text form),
//                               all selected, rendered point by point at
//                               300 dpi, the picture "Transformer en image
//                               pixélisée" makes. Goal: under 2 s.
//   BM_Planche_contact/<bands>  the contact sheet of 100 JPEG files (the
//                               corpus pictures, taken in turn), 320 x 200
//                               thumbnails with captions, on one band and on
//                               every processor. Goal: under 5 s on 4 cores.
//
// The peak resident memory of the process is reported beside the time
// (counter "pic_ko").

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "bitmap/planche_contact.h"
#include "fenetre_de_bench.h"
#include "foundation/u_two_trans.h"   // Get_Cpu_Count
#include "platform/system/files.h"     // DeleteFileA
#include "model/document_de_la_fenetre.h"  // Rec_Taille_doc_partage
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"

namespace {

double pic_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

// tests/data of the source tree, found from the program (<tree>/bin/).
std::filesystem::path donnees(const std::string& relatif) {
  std::error_code ec;
  const auto programme = std::filesystem::read_symlink("/proc/self/exe", ec);
  return programme.parent_path().parent_path().parent_path() / "tests/data" / relatif;
}

void BM_Pixeliser_la_selection(benchmark::State& state) {
  static bench_document::Fenetre_de_bench banc(80, "pixeliser");
  tcol_plan& plan = *banc.fenetre->wmsg.col_dessin;
  plan.Get_calque_actif()->tout_selectionner();
  // 300 dpi on a 96 dpi screen.
  const double taux = 300.0 / 96.0;
  std::int64_t pixels_faits = 0;
  for (auto _ : state) {
    double zoom = taux;
    TPoint pixels{0, 0};
    bool averti = true;
    HBITMAP h = plan.get_bitmap_image(banc.fenetre->hwindow, zoom, 0xFFFFFF, false, pixels, averti, false);
    if (h == nullptr) {
      state.SkipWithError("no picture");
      return;
    }
    pixels_faits = std::int64_t(pixels.x) * pixels.y;
    DeleteObject(h);
  }
  state.counters["pixels"] = double(pixels_faits);
  state.counters["pic_ko"] = pic_ko();
}
BENCHMARK(BM_Pixeliser_la_selection)->Unit(benchmark::kMillisecond)->Iterations(3);

std::vector<std::string> cent_jpeg() {
  std::vector<std::string> corpus;
  for (const auto& e : std::filesystem::directory_iterator(donnees("corpus/jpeg")))
    if (e.path().extension() == ".jpg") corpus.push_back(platform::to_windows_path(e.path().string()));
  std::sort(corpus.begin(), corpus.end());
  std::vector<std::string> v;
  for (std::size_t k = 0; !corpus.empty() && v.size() < 100; ++k) v.push_back(corpus[k % corpus.size()]);
  return v;
}

void BM_Planche_contact(benchmark::State& state) {
  static bench_document::Fenetre_de_bench banc(81, "planche");
  const std::vector<std::string> fichiers = cent_jpeg();
  if (fichiers.size() < 100) {
    state.SkipWithError("the JPEG corpus is missing");
    return;
  }
  Trec_planche_contact r;
  r.exif = true;
  r.ajouter_le_nom = true;
  const TMise_en_page_planche m = Mise_en_page_planche(r, Rec_Taille_doc_partage.taille_ecran.x);
  const std::int32_t coeurs = state.range(0) == 0 ? std::max(1, Get_Cpu_Count()) : std::int32_t(state.range(0));
  std::int32_t bandes = 0;
  for (auto _ : state) {
    TCalque calque("planche");
    bandes = Poser_ces_minitures(&calque, fichiers, nullptr, m, coeurs, false, nullptr, {});
    state.PauseTiming();
    // The thumbnails' temporary pictures go with the sheet.
    for (std::int32_t i = 0; i < calque.count(); ++i)
      if (auto* b = dynamic_cast<Tforme_TBitMap*>(calque.forme(i)); b != nullptr && !b->nom_de_l_image.empty())
        DeleteFileA(b->nom_de_l_image.c_str());
    state.ResumeTiming();
  }
  state.counters["bandes"] = bandes;
  state.counters["pic_ko"] = pic_ko();
}
// 1: one band; 0: every processor.
BENCHMARK(BM_Planche_contact)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
