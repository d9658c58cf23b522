// The usage log of three years (1 000 day files, 100 000 lines, 300 files
// named again and again, half of them present) read through the program's
// own readers: the analysis of every day file (goal: under 2 s) and the
// first screen of today's finder rows, its day file read, its list built
// and its thumbnails made (goal: under 200 ms).

#include <benchmark/benchmark.h>

#include <stdlib.h>  // mkdtemp, setenv

#include <filesystem>
#include <fstream>
#include <string>

#include "files/analyse_traces.h"
#include "files/found_exported_file.h"
#include "foundation/trace_log.h"
#include "foundation/u_date.h"
#include "framework/window_list.h"
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"

namespace {

namespace fs = std::filesystem;

struct Journal {
  std::string racine;
  Journal() {
    char modele[] = "/tmp/zizire-bench-journal-XXXXXX";
    racine = ::mkdtemp(modele) != nullptr ? modele : "/tmp/zizire-bench-journal";
    ::setenv("ZIZIRE_CONFIG_DIR", (racine + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (racine + "/data").c_str(), 1);
    platform::use_headless_backend();
    const std::string dossier = platform::to_linux_path(obtenir_le_dossier_des_traces_logiques());
    // 300 files, one of two present: pictures of 640 x 480 and drawings.
    for (int i = 0; i < 300; i += 2) {
      const std::string w = "C:\\Images\\f" + std::to_string(i) + (i % 4 == 0 ? ".bmp" : ".ato");
      fs::create_directories(fs::path(platform::to_linux_path(w)).parent_path());
      if (i % 4 == 0) TBitmap(640, 480).SaveToFile(platform::to_linux_path(w));
      else std::ofstream(platform::to_linux_path(w)) << "x";
    }
    T_DATE d{1, 1, 2022, 0};
    T_DATE aujourd_hui{};
    get_system_date(aujourd_hui);
    for (int j = 0; j < 1000; ++j) {
      const bool dernier = j == 999;
      const T_DATE jour = dernier ? aujourd_hui : d;
      std::ofstream f(dossier + "/" + Get_Date_for_trace_logique(jour) + ".txt", std::ios::binary);
      f << "Initialisation - 2022/1/1 -  - 08:00:00\r\n";
      for (int l = 0; l < 98; ++l) {
        const int i = (j * 7 + l) % 300;
        const char* e = i % 4 == 0 ? ".bmp" : (i % 4 == 2 ? ".ato" : ".png");
        f << (l % 3 == 0 ? "Ecriture" : "Exporter") << " - C:\\Images\\f" << i << e << " - 09:" << (10 + l % 50) << ":00\r\n";
      }
      f << "Clôture -  - 18:00:00\r\n";
      ajoute_un_nombre_de_jour(d, 1);
    }
  }
  ~Journal() {
    std::error_code e;
    fs::remove_all(racine, e);
  }
};

Journal& journal() {
  static Journal j;
  return j;
}

void BM_AnalyseDeTroisAns(benchmark::State& state) {
  journal();
  std::size_t fichiers = 0;
  for (auto _ : state) {
    const TAnalyse_des_traces r = Analyser_les_traces(TTYPE_All);
    fichiers = r.fichiers.size();
    benchmark::DoNotOptimize(r.secondes);
  }
  state.counters["fichiers"] = double(fichiers);
}
BENCHMARK(BM_AnalyseDeTroisAns)->Unit(benchmark::kMillisecond);

void BM_PremierEcranDuFinderDuJour(benchmark::State& state) {
  journal();
  TListe_des_fenetres fenetres;
  std::size_t lignes = 0;
  for (auto _ : state) {
    Miniatures_52_x_40.clear();
    auto* d = static_cast<TDialogue_Found_Exported_File_Today*>(Garder_le_finder(new TDialogue_Found_Exported_File_Today(nullptr)));
    Dialogue_Found_Exported_File_Today = d;
    d->Execdialog(nullptr, false);
    lignes = d->Lignes().size();
    state.PauseTiming();
    SendMessageA(d->hwindow, WM_CLOSE, 0, 0);
    state.ResumeTiming();
  }
  state.counters["lignes"] = double(lignes);
}
BENCHMARK(BM_PremierEcranDuFinderDuJour)->Unit(benchmark::kMillisecond);

}  // namespace
