// The line style dialog writing a typed width into 10,000 selected path
// shapes (read from their native text form by the reader), with its undo
// step, then the one repaint of the drawing window that follows. Goal:
// under 100 ms for the change, plus one repaint.
//
//   BM_Epaisseur_a_la_selection   the width picked up by the dialog's timer
//   BM_Repeindre_apres            the drawing window's repaint after it

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dessin_genere.h"
#include "dialogs/installer_les_dialogues.h"
#include "dialogs/unit_style.h"
#include "foundation/trec_pref.h"
#include "io/imporato.h"
#include "platform/vcl/streams.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "view/disque_window.h"

namespace {

constexpr const char* kClasse = "Zizire_banc_style";
LRESULT proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

struct Style {
  TApp_zizire app;
  Tcadre_Window cadre;
  TDisque_window* fenetre = nullptr;
  HWND dialogue = nullptr;

  Style() {
    platform::use_headless_backend();
    trec_pref.bool_radio_Affichage_progressif = 0;
    WNDCLASSA wc{};
    wc.lpfnWndProc = &proc;
    wc.lpszClassName = kClasse;
    RegisterClassA(&wc);
    cadre.hwindow = CreateWindowExA(0, kClasse, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 1280, 800, nullptr, nullptr,
                                    nullptr, nullptr);
    // The shapes as a file holds them, read by the native reader.
    auto genere = bench_document::dessin_de_chemins(10000, 1);
    TMemoryStream flux;
    bool erreur = false;
    const bool binaire = ecriture_binaire;
    ecriture_binaire = false;
    genere->Export_ato(&flux, TArguments_export_ato{}, erreur);
    ecriture_binaire = binaire;
    auto* lu = new tcol_plan();
    TPoint origine{};
    Lire_ato_depuis_la_memoire(static_cast<const char*>(flux.Memory()), std::size_t(flux.Size()), lu->calque(0), lu,
                               nullptr, nullptr, nullptr, nullptr, false, origine, nullptr);
    fenetre = new TDisque_window();
    fenetre->wmsg.col_dessin = lu;
    fenetre->Creer_la_fenetre(&cadre);
    ShowWindow(fenetre->hwindow, SW_SHOW);
    fenetre->wmsg.zoom_coef = 0.05;
    Disque_window = fenetre;
    installer_les_dialogues();
    for (std::int32_t k = 0; k < lu->compte_tout_les_plans(); ++k)
      if (lu->calque(k)->count() > 0) lu->index_actif = k;
    TCalque* c = lu->calque_actif();
    c->vide_selection();
    c->sel_ins_ab(0, c->pred_count());
    SendMessageA(fenetre->hwindow, WM_COMMAND, 9436, 0);
    dialogue = dialogue_style_de_ligne != nullptr ? dialogue_style_de_ligne->hwindow : nullptr;
  }
};

Style& style() {
  static Style s;
  return s;
}

void BM_Epaisseur_a_la_selection(benchmark::State& state) {
  Style& s = style();
  std::int32_t i = 0;
  for (auto _ : state) {
    // A width typed into the edit, different at every pass.
    SetWindowTextA(GetDlgItem(s.dialogue, 1000), std::to_string(10 + i % 90).c_str());
    SendMessageA(s.dialogue, WM_TIMER, 99, 0);
    ++i;
  }
  state.counters["formes"] = double(s.fenetre->wmsg.col_dessin->calque_actif()->count_sel());
}
BENCHMARK(BM_Epaisseur_a_la_selection)->Unit(benchmark::kMillisecond);

void BM_Repeindre_apres(benchmark::State& state) {
  Style& s = style();
  for (auto _ : state) {
    InvalidateRect(s.fenetre->hwindow, nullptr, FALSE);
    UpdateWindow(s.fenetre->hwindow);
  }
}
BENCHMARK(BM_Repeindre_apres)->Unit(benchmark::kMillisecond);

}  // namespace
