// The folder exploration of a tree of 50 250 folders (250 folders of 200
// sub-folders each on drive C, the Linux root's drive left out): the walk
// on its worker thread, read through the program's own folder listing,
// while the user-interface thread keeps serving its queue. Reports the
// folders recorded and the longest wait of the interface between two turns
// of its loop ("frame_max_ms"; the goal is the walk under 5 s with frames
// under 16 ms).

#include <benchmark/benchmark.h>

#include <stdlib.h>  // mkdtemp, setenv

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "files/explorer.h"
#include "model/file_names.h"
#include "platform/system/paths.h"
#include "platform/vcl/thread.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"

namespace {

namespace fs = std::filesystem;

struct Arbre {
  std::string racine;
  Arbre() {
    char modele[] = "/tmp/zizire-bench-exploration-XXXXXX";
    racine = ::mkdtemp(modele) != nullptr ? modele : "/tmp/zizire-bench-exploration";
    ::setenv("ZIZIRE_CONFIG_DIR", (racine + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (racine + "/data").c_str(), 1);
    platform::use_headless_backend();
    platform::remove_drive('Z');
    const std::string c = platform::drive_root('C');
    for (int i = 0; i < 250; ++i)
      for (int j = 0; j < 200; ++j) fs::create_directories(c + "/d" + std::to_string(i) + "/s" + std::to_string(j));
  }
  ~Arbre() {
    std::error_code e;
    fs::remove_all(racine, e);
  }
};

void BM_ExplorationDe50000Dossiers(benchmark::State& state) {
  static Arbre arbre;
  double frame_max = 0;
  std::int64_t dossiers = 0, frames = 0, frames_lentes = 0;
  for (auto _ : state) {
    Recherche_les_fichiers();
    // The interface's loop meanwhile: its queue, then the completions.
    auto avant = std::chrono::steady_clock::now();
    while (!exploration_terminee) {
      MSG m;
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
      CheckSynchronize(1);
      const auto maintenant = std::chrono::steady_clock::now();
      const double ms = std::chrono::duration<double, std::milli>(maintenant - avant).count();
      frame_max = std::max(frame_max, ms);
      ++frames;
      if (ms > 16) ++frames_lentes;
      avant = maintenant;
    }
    Attendre_l_exploration();
    dossiers = arbre_des_repertoires != nullptr ? arbre_des_repertoires->count() : 0;
  }
  state.counters["dossiers"] = double(dossiers);
  state.counters["frame_max_ms"] = frame_max;
  state.counters["frames"] = double(frames);
  state.counters["frames_sur_16ms"] = double(frames_lentes);
}
BENCHMARK(BM_ExplorationDe50000Dossiers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
