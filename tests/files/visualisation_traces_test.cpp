// The start-count table on fixture log folders: counts per month and year,
// a year without starts between two others, an empty folder, a stray text
// file, the row colours and the copy to the clipboard.

#include "files/visualisation_traces.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/trace_log.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/system/paths.h"  // to_linux_path
#include "platform/system/registry.h"
#include "platform/win/clipboard.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

class Statistiques : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    platform::reset_window_manager();
    fenetres_.reset();
    platform::registry_reset();
    platform::clear_scripted_answers();
  }
  // A day file of the log folder with that many start lines and a few others.
  void jour(const std::string& nom, int demarrages) {
    std::ofstream f(platform::to_linux_path(obtenir_le_dossier_des_traces_logiques() + "\\" + nom), std::ios::binary);
    for (int i = 0; i < demarrages; ++i) {
      f << "Initialisation - 2024/3/7 -  - 09:15:0" << i << "\r\n";
      f << "Exporter - C:\\a.png - 10:00:00\r\n";
      f << "Clôture -  - 11:00:00\r\n";
    }
  }
  test_support::ScopedSettingsDirs reglages_{"statistiques"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

const std::string kMois = "Janvier\tFévrier\tMars\tAvril\tMai\tJuin\tJuillet\tAoût\tSeptembre\tOctobre\tNovembre\tDécembre\tAnnée\r\n";

TEST_F(Statistiques, DemarragesParMoisEtTotaux) {
  jour("2024_03_07.txt", 1);
  jour("2024_03_09.txt", 1);
  jour("2024_04_01.txt", 1);
  auto* w = new Tvisualisation_Window(nullptr);
  ASSERT_TRUE(IsWindow(w->hwindow));
  EXPECT_EQ(w->Nombre(2024, 3), 2);
  EXPECT_EQ(w->Nombre(2024, 4), 1);
  EXPECT_EQ(w->la_plus_petite_annee, 2024);
  EXPECT_EQ(w->l_annee_la_plus_grande, 2024);
  EXPECT_EQ(w->Texte_du_tableau(), kMois + "0\t0\t2\t1\t0\t0\t0\t0\t0\t0\t0\t0\t2024\r\n" +
                                       "0\t0\t2\t1\t0\t0\t0\t0\t0\t0\t0\t0\tTotal\t3\r\n\r\n");
  // The window grew from 20 pixels to hold the header, one year and the totals.
  RECT r{};
  GetWindowRect(w->hwindow, &r);
  EXPECT_GT(r.bottom - r.top, 20);
  EXPECT_EQ(r.left, 200);
  EXPECT_EQ(r.right - r.left, 1000);
  const int une_annee = r.bottom - r.top;
  DestroyWindow(w->hwindow);

  jour("2022_01_05.txt", 1);
  auto* w2 = new Tvisualisation_Window(nullptr);
  EXPECT_EQ(w2->la_plus_petite_annee, 2022);
  EXPECT_EQ(w2->nombre_occurence->count(), 2);  // 2023 has no record, yet a row
  GetWindowRect(w2->hwindow, &r);
  EXPECT_GT(r.bottom - r.top, une_annee + (une_annee - 20) / 4);
  DestroyWindow(w2->hwindow);
}

TEST_F(Statistiques, DossierVideEtFichierEtranger) {
  auto* w = new Tvisualisation_Window(nullptr);
  EXPECT_EQ(w->nombre_occurence->count(), 0);
  EXPECT_EQ(w->Texte_du_tableau(), kMois + "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tTotal\t0\r\n\r\n");
  DestroyWindow(w->hwindow);

  // A text file that is not a day file is left out; the days still count.
  jour("notes.txt", 3);
  jour("2024_05_02.txt", 2);
  auto* w2 = new Tvisualisation_Window(nullptr);
  EXPECT_EQ(w2->nombre_occurence->count(), 1);
  EXPECT_EQ(w2->Nombre(2024, 5), 2);
  DestroyWindow(w2->hwindow);
}

// Opened and repainted over and over, the table leaves no font or other
// GDI object behind.
TEST_F(Statistiques, OuvertureEtRepeintesSansObjetGdiPerdu) {
  jour("2024_03_07.txt", 1);
  auto ouvrir_et_peindre = [] {
    auto* w = new Tvisualisation_Window(nullptr);
    for (int i = 0; i < 10; ++i) {
      InvalidateRect(w->hwindow, nullptr, FALSE);
      UpdateWindow(w->hwindow);
    }
    DestroyWindow(w->hwindow);
    platform::run_until_idle();
  };
  ouvrir_et_peindre();
  const std::size_t avant = platform::live_gdi_objects();
  for (int i = 0; i < 5; ++i) ouvrir_et_peindre();
  EXPECT_EQ(platform::live_gdi_objects(), avant);
}

TEST_F(Statistiques, GrandsNombresCopiesSansSeparateurEtCouleursAlternees) {
  {
    std::ofstream f(platform::to_linux_path(obtenir_le_dossier_des_traces_logiques() + "\\2024_06_01.txt"));
    for (int i = 0; i < 1234; ++i) f << "Initialisation - 2024/6/1 -  - 09:00:00\r\n";
  }
  auto* w = new Tvisualisation_Window(nullptr);
  EXPECT_EQ(w->Nombre(2024, 6), 1234);

  SendMessageA(w->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_TRUE(w->roll_state);
  SendMessageA(w->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_FALSE(w->roll_state);

  platform::script_answer(platform::ScriptedAnswer::menu(100));
  SendMessageA(w->hwindow, WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
  platform::run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_TRUE(OpenClipboard(w->hwindow));
  HGLOBAL donnees = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
  ASSERT_NE(donnees, nullptr);
  const std::string texte = static_cast<const char*>(GlobalLock(donnees));
  GlobalUnlock(donnees);
  EXPECT_NE(texte.find("0\t0\t0\t0\t0\t1234\t0\t0\t0\t0\t0\t0\t2024\r\n"), std::string::npos) << texte;
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  CloseClipboard();
  DestroyWindow(w->hwindow);
}

}  // namespace
