// Dropping pictures on the drawing window: 200 copies of a corpus JPEG
// (640 x 480, 80 KB) dropped at once and placed one after the other in
// rows ("A la queue leu leu" in the JPEG opening dialog), each with its
// undo step.
//
// Counters: pictures placed, peak resident size (kilobytes).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>  // getpid

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/unit_initialisation.h"  // rec_ouvrir_des_jpeg
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"  // Window_list
#include "foundation/trec_pref.h"
#include "view/disque_window.h"

namespace {

namespace fs = std::filesystem;

fs::path corpus(const std::string& relatif) {
  std::error_code ec;
  const auto programme = fs::read_symlink("/proc/self/exe", ec);
  return programme.parent_path().parent_path().parent_path() / "tests/data/corpus" / relatif;
}

double pic_memoire_ko() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss);
}

void BM_Deposer_200_jpeg_en_rangees(benchmark::State& state) {
  platform::use_headless_backend();
  // The dialogs find their objects through the program's window list.
  std::unique_ptr<TApp_zizire> app;
  if (Window_list == nullptr) app = std::make_unique<TApp_zizire>();
  const fs::path dossier = fs::temp_directory_path() / ("zizire_bench_deposer_" + std::to_string(getpid()));
  fs::create_directories(dossier);
  std::vector<std::string> fichiers;
  for (int i = 0; i < 200; ++i) {
    const fs::path f = dossier / ("photo" + std::to_string(i) + ".jpg");
    fs::copy_file(corpus("jpeg/exif-org_kodak-dc210.jpg"), f, fs::copy_options::overwrite_existing);
    fichiers.push_back(f.string());
  }
  trec_pref.bool_check_afficher_le_curseur_d_attente = 0;
  std::int32_t places = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fenetre = std::make_unique<TDisque_window>();
    if (fenetre->wmsg.col_dessin == nullptr) fenetre->wmsg.col_dessin = new tcol_plan();
    // The JPEG opening dialog: one after the other, in rows.
    platform::clear_scripted_answers();
    platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) { SendMessageA(dlg, WM_COMMAND, 1001, 0); }));
    platform::script_answer(platform::ScriptedAnswer::button(1));
    state.ResumeTiming();
    fenetre->Deposer_ces_fichiers(fichiers);
    state.PauseTiming();
    places = fenetre->calque_actif() != nullptr ? fenetre->calque_actif()->count() : 0;
    fenetre.reset();
    state.ResumeTiming();
  }
  fs::remove_all(dossier);
  state.counters["images"] = places;
  state.counters["pic_ko"] = pic_memoire_ko();
}

}  // namespace

BENCHMARK(BM_Deposer_200_jpeg_en_rangees)->Unit(benchmark::kMillisecond)->Iterations(1);
