// The pop-up bars after a selection change, in a drawing of 10,000 paths
// (bench/dessin_genere.h `dessin_de_chemins`, written as ".ato" text and
// read back by the native reader), every one of them selected, on the
// headless back end; and the texture strip's hover over a library of 24
// pictures read from a "texture.txt" through the library reader. Goal:
// each within 16 ms (one frame at 60 Hz), in Release.
//
//   BM_Barre_ligne_rechargee  WM_USER+58 to a line bar and its repaint
//   BM_Barre_tuiles           the command tiles rebuilt and painted
//   BM_Barre_survol_texture   one mouse move along the texture strip
//                             (preview moved and repainted)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "dessin_genere.h"
#include "foundation/wmain_state.h"  // interface_prete, fenetres_enfants_creees
#include "foundation/wutil_files.h"  // kDossierDeDonnees
#include "framework/window_list.h"
#include "io/imporato.h"
#include "model/guides.h"
#include "panels/barre_popup.h"
#include "panels/barre_textures.h"
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/menu_contextuel.h"  // services_du_menu_popup

namespace {

constexpr std::int32_t kFormes = 10000;

struct Banc {
  std::unique_ptr<TListe_des_fenetres> liste;
  TDisque_window* disque = nullptr;
  TUS_Popup* ligne = nullptr;
  TUS_Popup* tuiles = nullptr;
  TUS_Popup* textures = nullptr;
  bool lu = false;

  Banc() {
    platform::use_headless_backend();
    liste = std::make_unique<TListe_des_fenetres>();
    std::unique_ptr<tcol_plan> d = bench_document::dessin_de_chemins(kFormes, 1);
    const std::string texte = bench_document::ecrit_en_memoire(*d, false);
    auto* cadre = new Twindow(nullptr, "Zizire", 0, 0, 1600, 900, false, false, nullptr, -1);
    disque = new TDisque_window();
    Disque_window = disque;
    disque->Creer_la_fenetre(cadre);
    auto* plan = new tcol_plan();
    TPoint origine{};
    Lire_ato_depuis_la_memoire(texte.data(), texte.size(), plan->calque(0), plan, nullptr,
                               disque->wmsg.colec_guide_verticale, disque->wmsg.colec_guide_horizontale,
                               disque->wmsg.colec_guide_anglulaire, false, origine, nullptr);
    disque->wmsg.col_dessin = plan;
    lu = plan->calque(0) != nullptr && plan->calque(0)->count() == kFormes;
    plan->calque(0)->tout_selectionner();
    fenetres_enfants_creees = true;
    interface_prete = true;
    bibliotheque();
    ligne = barre(cadre, plutot_ligne, 0);
    tuiles = barre(cadre, plutot_popup, 30);
    // The selection signal rebuilds the tiles of the program's command-tile
    // bar only: this one is it (the other two bars stay out of the signal,
    // so the figure is the tiles' alone).
    US_Popup_menu = tuiles;
    services_du_menu_popup.decalage_de_la_premiere_barre = &tuiles->decalage;
    textures = barre(cadre, plutot_texture, 60);
  }
  static TUS_Popup* barre(TWinbase* cadre, Tplutot_style s, std::int32_t y) {
    auto* b = new TUS_Popup(cadre, s);
    b->Affecter_le_style(s, false);
    MoveWindow(b->hwindow, 0, y, 1600, 24, TRUE);
    ShowWindow(b->hwindow, SW_SHOW);
    return b;
  }
  // 24 pictures of 256 x 256 listed in "texture.txt", read by the library.
  static void bibliotheque() {
    const std::string d = std::string(kDossierDeDonnees) + "\\bench_textures\\";
    const std::string l = platform::to_linux_path(d);
    std::filesystem::create_directories(l);
    std::ofstream liste(l + "texture.txt", std::ios::binary);
    for (int i = 0; i < 24; ++i) {
      const std::string n = "Banc" + std::to_string(i);
      TBitmap b;
      b.SetSize(256, 256);
      b.SaveToFile(l + n + ".bmp");
      liste << n << "=T_" << i << "\r\n";
    }
    liste << "*EOF\r\n";
    liste.close();
    Initialisation_and_Read_the_texture_files(d);
  }
};

Banc& banc() {
  static Banc b;
  return b;
}

void BM_Barre_ligne_rechargee(benchmark::State& state) {
  Banc& b = banc();
  if (!b.lu) {
    state.SkipWithError("the drawing read does not hold every path written");
    return;
  }
  for (auto _ : state) {
    SendMessageA(b.ligne->hwindow, WM_USER + 58, 0, 0);
    UpdateWindow(b.ligne->hwindow);
  }
  state.counters["selection"] = b.disque->wmsg.col_dessin->calque(0)->count_sel();
}
BENCHMARK(BM_Barre_ligne_rechargee)->Unit(benchmark::kMillisecond);

void BM_Barre_tuiles(benchmark::State& state) {
  Banc& b = banc();
  if (!b.lu) {
    state.SkipWithError("the drawing read does not hold every path written");
    return;
  }
  for (auto _ : state) {
    Signaler_la_selection_aux_barres();
    UpdateWindow(b.tuiles->hwindow);
  }
  state.counters["tuiles"] = b.tuiles->sa_collection_d_entrer.count();
}
BENCHMARK(BM_Barre_tuiles)->Unit(benchmark::kMillisecond);

void BM_Barre_survol_texture(benchmark::State& state) {
  Banc& b = banc();
  UpdateWindow(b.textures->hwindow);
  std::int32_t x = 0;
  for (auto _ : state) {
    x = (x + 37) % 1500;
    SendMessageA(b.textures->hwindow, WM_MOUSEMOVE, 0, LPARAM(MAKELPARAM(x, 10)));
    if (b.textures->Preview_Texture != nullptr) UpdateWindow(b.textures->Preview_Texture->hwindow);
  }
  state.counters["textures"] = double(Textures_disponibles().size());
}
BENCHMARK(BM_Barre_survol_texture)->Unit(benchmark::kMillisecond);

}  // namespace
