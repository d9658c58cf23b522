// A 100,000-element drawing opened through the window's open command (the
// native text reader on a file the native writer wrote), then edited: what
// the undo steps and the kept copy "Maintenir.ato" cost.
//
//   BM_Ouvrir             opening the file (the reading and the first undo
//                         step the open records)
//   BM_Dix_modifications  ten small edits, each recorded as an undo step as
//                         a command records it (the step, then the change)
//   BM_Copie_maintenue    the kept copy after a change, on the window's
//                         timer as it runs: slices on the window's thread,
//                         the file written by a thread of its own
//   BM_Copie_d_un_coup    the same copy written at once, as closing the
//                         program writes it
//   BM_Modification_et_dessin  one small edit as a command ends it
//                         (Redraw with its undo label: the window painted,
//                         then the step recorded), and the repaint alone
//   BM_Annuler            one Ctrl Z and the Ctrl Y after it, through the
//                         window's undo message
//
// The drawing is made with the tools of a first start, as a user draws
// it: its file holds each shape's short line and nothing else.
//
// Counters: ajout_rss_mo and ajout_tas_mo (resident size and heap in use
// added by the ten edits, MB), ms_par_pas (the window's time per step),
// cpu_ms_par_pas (the processor time of every thread per step: on a loaded
// machine the wall time says more of the load than of the step),
// texte_des_pas_mo (the steps' text as a single copy each would take),
// bloque_max_ms and tic_median_ms (the longest and the median time the
// window is held by one timer tick),
// tics, total_ms (until the file is whole), fichier_mo (the kept copy),
// dessin_mo (the drawing's own file), pic_rss_mo; for the last two,
// ms (the window's time), peinture_ms (a repaint alone), pas_ms (the
// step's writing alone), ajout_rss_mo, and for the undo ajout_au_pic_mo
// (what the undo and the redo added to the peak resident size).

#include <benchmark/benchmark.h>
#include <malloc.h>  // mallinfo2
#include <stdlib.h>  // setenv
#include <unistd.h>  // sysconf

#include <algorithm>  // max
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "bitmap/forme_bitmap.h"     // installer_la_forme_bitmap
#include "dessin_genere.h"
#include "dossier_de_bench.h"
#include "foundation/trec_pref.h"
#include "framework/message_box.h"  // installer_les_boites_de_message
#include "framework/window_list.h"  // TListe_des_fenetres
#include "mesures.h"
#include "model/panel_annuler_state.h"  // twpanel_annuler_state_enregistrer
#include "model/tool_defaults.h"        // Outils_de_premier_depart
#include "platform/system/clock.h"  // set_tick_source
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // Ouvrir_ce_fichier
#include "view/maintien_du_dessin.h"

namespace {

using namespace bench_mesures;

constexpr int kFormes = 100000;

double rss_mo() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double tas_mo() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

double pic_rss_mo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

struct Grand_dessin {
  Dossier_de_bench dossier{"grand-dessin"};
  std::unique_ptr<TListe_des_fenetres> liste;
  TDisque_window* fenetre = nullptr;
  std::string fichier;
  double ouvrir_ms = 0;

  Grand_dessin() {
    ::setenv("ZIZIRE_CONFIG_DIR", (dossier.chemin + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (dossier.chemin + "/data").c_str(), 1);
    platform::use_headless_backend();
    installer_les_boites_de_message();
    installer_la_forme_bitmap();
    trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
    trec_pref.bool_limiter_les_annuler = -1;
    trec_pref.int_edit_limiter_les_annuler = 24;  // the default number of steps
    trec_pref.scroll_nb_annuler.Position = 24;
    twpanel_annuler_state_enregistrer = true;
    trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
    liste = std::make_unique<TListe_des_fenetres>();
    auto* cadre = new Twindow(nullptr, "Zizire", 0, 0, 1200, 1000, false, false, nullptr, -1);
    ShowWindow(cadre->hwindow, SW_SHOW);
    fenetre = new TDisque_window();  // freed with its window
    fenetre->wmsg.col_dessin = new tcol_plan();
    Disque_window = fenetre;
    fenetre->Creer_la_fenetre(cadre);
    // The headless window manager's virtual clock stands still while the
    // program works; the window's program runs on the real one, by which
    // the kept copy's slices end.
    platform::set_tick_source(nullptr);
    // The file a user opens: the native writer's text form.
    fichier = dossier.chemin + "/grand.ato";
    Outils_de_premier_depart();
    {
      auto source = bench_document::dessin_de_chemins(kFormes, 4);
      std::ofstream(fichier, std::ios::binary) << bench_document::ecrit_en_memoire(*source, false);
    }
    const double debut = mur_ms();
    Ouvrir_ce_fichier(*fenetre, fichier);
    ouvrir_ms = mur_ms() - debut;
  }

  tcol_plan& plan() { return *fenetre->wmsg.col_dessin; }

  // A small edit as a command makes it: the step first, then the change.
  void modifier(int i) {
    plan().Annul_String("Couleur du trait");
    auto* f = static_cast<TForme*>(plan().calque(i % 4)->at(1000 * i + 17));
    f->couleur_pinceau ^= 0x00FF00;
    fenetre->Set_dirty();
  }
};

Grand_dessin& grand() {
  static Grand_dessin g;
  return g;
}

void BM_Ouvrir(benchmark::State& state) {
  for (auto _ : state) grand();
  state.counters["ouvrir_ms"] = grand().ouvrir_ms;
  state.counters["elements"] = double(grand().plan().count_tout());
  state.counters["pas"] = double(grand().plan().annuler_liste->count());
  state.counters["charge"] = charge();
}

void BM_Dix_modifications(benchmark::State& state) {
  Grand_dessin& g = grand();
  double rss = 0, tas = 0, ms = 0, cpu = 0, texte = 0;
  for (auto _ : state) {
    const double rss0 = rss_mo(), tas0 = tas_mo(), debut = mur_ms(), cpu0 = processeur_ms();
    for (int i = 0; i < 10; ++i) g.modifier(i);
    ms = (mur_ms() - debut) / 10;
    cpu = (processeur_ms() - cpu0) / 10;
    rss = rss_mo() - rss0;
    tas = tas_mo() - tas0;
  }
  const Tannuler_list& l = *g.plan().annuler_liste;
  for (std::int32_t i = 0; i < l.count(); ++i) texte += double(l.at(i)->Size()) / (1024.0 * 1024.0);
  state.counters["ajout_rss_mo"] = rss;
  state.counters["ajout_tas_mo"] = tas;
  state.counters["ms_par_pas"] = ms;
  state.counters["cpu_ms_par_pas"] = cpu;
  state.counters["texte_des_pas_mo"] = texte;
  state.counters["pas"] = double(l.count());
  state.counters["pic_rss_mo"] = pic_rss_mo();
  state.counters["charge"] = charge();
}

void BM_Copie_maintenue(benchmark::State& state) {
  Grand_dessin& g = grand();
  double pire = 0, total = 0, tics = 0;
  std::vector<double> durees;
  for (auto _ : state) {
    g.modifier(3);
    pire = 0, tics = 0;
    const double debut = mur_ms();
    do {
      const double t = mur_ms();
      Tenir_la_copie_maintenue_a_jour(*g.fenetre);
      pire = std::max(pire, mur_ms() - t);
      durees.push_back(mur_ms() - t);
      ++tics;
      // The timer's period between two ticks, while the window would
      // answer the user.
      usleep(kPeriodeDUneTranche * 1000);
    } while (Copie_maintenue_en_cours());
    total = mur_ms() - debut;
  }
  state.counters["bloque_max_ms"] = pire;
  state.counters["tic_median_ms"] = mediane(durees);
  state.counters["tics"] = tics;
  state.counters["total_ms"] = total;
  std::ifstream f(g.dossier.chemin + "/data/Maintenir.ato", std::ios::binary | std::ios::ate);
  state.counters["fichier_mo"] = double(f.tellg()) / (1024.0 * 1024.0);
  std::ifstream d(g.fichier, std::ios::binary | std::ios::ate);
  state.counters["dessin_mo"] = double(d.tellg()) / (1024.0 * 1024.0);
  state.counters["pic_rss_mo"] = pic_rss_mo();
  state.counters["charge"] = charge();
}

void BM_Copie_d_un_coup(benchmark::State& state) {
  Grand_dessin& g = grand();
  for (auto _ : state) {
    g.modifier(5);
    g.fenetre->Maintenir_les_donner_dessiner();
  }
  state.counters["charge"] = charge();
}

// A small edit as a command ends it: the change, then Redraw with the
// command's undo label, which paints the window and records the step.
void BM_Modification_et_dessin(benchmark::State& state) {
  Grand_dessin& g = grand();
  double ms = 0, rss = 0, peinture = 0, pas = 0;
  int i = 0;
  for (auto _ : state) {
    auto* f = static_cast<TForme*>(g.plan().calque(i % 4)->at(500 + 997 * i));
    ++i;
    const double rss0 = rss_mo(), debut = mur_ms();
    f->couleur_pinceau ^= 0x0000FF;
    g.fenetre->Set_dirty();
    g.fenetre->Redraw(1522);  // "Couleur"
    ms = mur_ms() - debut;
    rss = rss_mo() - rss0;
    const double p0 = mur_ms();
    g.fenetre->Redraw(-1);
    peinture = mur_ms() - p0;
    const double s0 = mur_ms();
    g.plan().Annul_String("Couleur du trait");
    pas = mur_ms() - s0;
  }
  state.counters["ms"] = ms;
  state.counters["peinture_ms"] = peinture;
  state.counters["pas_ms"] = pas;
  state.counters["ajout_rss_mo"] = rss;
  state.counters["pic_rss_mo"] = pic_rss_mo();
  state.counters["charge"] = charge();
}

// One Ctrl Z and the Ctrl Y after it, through the window's undo message
// as the commands send it; the first undo of the run is the one measured
// apart (the one the user waits for first).
void BM_Annuler(benchmark::State& state) {
  Grand_dessin& g = grand();
  double annuler = 0, refaire = 0, rss = 0;
  const double pic_avant = pic_rss_mo();
  auto pas = [&](std::int32_t sens) {
    TMessage m;
    m.Msg = WMP_ACTUALISE_ANNULER;
    m.WParam = WPARAM(std::int64_t(g.plan().annuler_liste->current_position + sens));
    g.fenetre->wmactualise_annuler(m);
  };
  for (auto _ : state) {
    const double rss0 = rss_mo(), a0 = mur_ms();
    pas(-1);
    annuler = mur_ms() - a0;
    rss = rss_mo() - rss0;
    const double r0 = mur_ms();
    pas(+1);
    refaire = mur_ms() - r0;
  }
  state.counters["annuler_ms"] = annuler;
  state.counters["refaire_ms"] = refaire;
  state.counters["ajout_rss_mo"] = rss;
  state.counters["ajout_au_pic_mo"] = pic_rss_mo() - pic_avant;
  state.counters["pic_rss_mo"] = pic_rss_mo();
  state.counters["charge"] = charge();
}

BENCHMARK(BM_Ouvrir)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Dix_modifications)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Copie_maintenue)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Copie_d_un_coup)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Modification_et_dessin)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Annuler)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
