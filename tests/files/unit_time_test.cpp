// The time line: its scale and ticks, the step period, the play over a
// layer with its stops, the commands that place stops, and the zoom box's
// reading of a typed zoom.

#include <gtest/gtest.h>

#include <memory>
#include <numeric>  // iota
#include <vector>

#include "files/unit_time.h"
#include "foundation/wmain_state.h"  // Time_line_stops
#include "framework/window_list.h"   // TListe_des_fenetres
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/index_color.h"       // tindex_waste
#include "model/trectangle.h"
#include "platform/system/registry.h"
#include "platform/gdi/gdi.h"  // GetDC
#include "platform/vcl/contnrs.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

std::vector<std::int32_t> suite(std::int32_t debut, std::int32_t pas, std::int32_t n) {
  std::vector<std::int32_t> v;
  for (std::int32_t i = 0; i < n; ++i) v.push_back(debut + i * pas);
  return v;
}

TEST(TimeLineScale, TicksFollowTheMillisecondsPerPixel) {
  // 5000 ms on 1000 pixels: 5 ms a pixel, full ticks every 100, short every 50.
  const auto g = Graduations_de_la_ligne(5000, 1000);
  EXPECT_EQ(g.pas, 5);
  EXPECT_EQ(g.longues, suite(0, 100, 10));
  EXPECT_EQ(g.courtes, suite(0, 50, 20));
  // A cycle shorter than half the strip rounds to 0 ms a pixel: the scale
  // keeps one millisecond a pixel instead of a tick in every column.
  const auto court = Graduations_de_la_ligne(400, 1000);
  EXPECT_EQ(court.pas, 1);
  EXPECT_EQ(court.longues.size(), 50u);
  EXPECT_TRUE(Graduations_de_la_ligne(5000, 0).longues.empty());
}

TEST(TimeLineScale, ElementTicksStopAtEightyAndTheMarkerSpansTheStrip) {
  EXPECT_EQ(Graduations_des_elements(79, 1000).size(), 79u);
  EXPECT_EQ(Graduations_des_elements(79, 1000)[1], 12);  // 1000 div 79
  EXPECT_TRUE(Graduations_des_elements(80, 1000).empty());
  EXPECT_TRUE(Graduations_des_elements(0, 1000).empty());
  EXPECT_EQ(Colonne_du_marqueur(0, 1, 1000), 0);
  EXPECT_EQ(Colonne_du_marqueur(4, 5, 1000), 1000);
  EXPECT_EQ(Colonne_du_marqueur(2, 5, 1000), 500);
}

TEST(TimeLineScale, StepPeriodAndTexts) {
  struct Cas {
    std::int32_t duree, ellapse, n, periode;
  } const cas[] = {
      {5000, 0, 4, 10},     // a redraw too fast to measure
      {5000, 100, 4, 1150}, // (5000 − 400) / 4
      {1000, 400, 4, 10},   // the redraws alone exceed the cycle
  };
  for (const auto& c : cas) EXPECT_EQ(Periode_du_pas(c.duree, c.ellapse, c.n), c.periode) << c.duree << " " << c.ellapse;
  EXPECT_EQ(Texte_supprimer_les_arrets(1), "Supprimer le+ point+ d'arrêt");
  EXPECT_EQ(Texte_supprimer_les_arrets(3), "Supprimer le+s point+s d'arrêts");
  EXPECT_EQ(Texte_d_un_arret(5, 2000), "Ce point d'arrêt stop sur l'élément #4 pendant 2 secondes");
  EXPECT_EQ(Texte_d_un_arret(5, 1000), "Ce point d'arrêt stop sur l'élément #4 pendant 1 seconde");
  EXPECT_EQ(Duree_d_attente_d_un_arret(-30), 0);
  EXPECT_EQ(Duree_d_attente_d_un_arret(900000), 5000);
}

TEST(ZoomBox, TypedZoomIsCutReadAndBounded) {
  struct Cas {
    const char* texte;
    std::int32_t minimum;
    double zoom;
  } const cas[] = {
      {"7", 5, 0.10},       // below 10 %: 10 %
      {"7", 20, 0.20},      // the preference's minimum wins
      {"150 %", 5, 1.50},   // cut at the blank
      {"80%40", 5, 0.80},   // cut at the "%"
      {"", 5, 0.10},        // no number: 10 %
      {"2500", 5, 25.0},    // no maximum here
  };
  for (const auto& c : cas) EXPECT_DOUBLE_EQ(Zoom_du_texte(c.texte, c.minimum), c.zoom) << c.texte;
}

// A strip 1000 pixels wide over a layer of n rectangles.
class TimeLinePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    if (Time_line_stops == nullptr) {
      Time_line_stops = new TObjectList(true);
      propre_liste_ = true;
    }
    Time_line_stops->Clear();
    calque_ = std::make_unique<TCalque>("essai");
    garde_ = wmain_services.calque_actif;
    wmain_services.calque_actif = [this] { return calque_.get(); };
    hote_ = new Twindow(nullptr, "hote", 0, 0, 1100, 200, false, true, nullptr, -1);
    ligne_ = new TTime_line(hote_);
    MoveWindow(ligne_->hwindow, 0, 0, 1000, 24, FALSE);
    ligne_->attendre = [this](std::int32_t ms) { attentes_.push_back(ms); };
  }
  void TearDown() override {
    DestroyWindow(hote_->hwindow);  // frees the strip with its parent
    wmain_services.calque_actif = garde_;
    Time_line_stops->Clear();
    if (propre_liste_) {
      delete Time_line_stops;
      Time_line_stops = nullptr;
    }
  }
  void remplir(std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) calque_->metalist::insert(new Trectangle(i * 100, 0, i * 100 + 50, 50));
  }
  std::vector<bool> visibles() {
    std::vector<bool> v;
    for (std::int32_t i = 0; i < calque_->count(); ++i) v.push_back(static_cast<Trectangle*>(calque_->at(i))->visible);
    return v;
  }
  test_support::ScopedSettingsDirs reglages_;
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  std::unique_ptr<TCalque> calque_;
  std::function<TCalque*()> garde_;
  bool propre_liste_ = false;
  Twindow* hote_ = nullptr;
  TTime_line* ligne_ = nullptr;
  std::vector<std::int32_t> attentes_;
};

// With an active layer the strip shows its scale over the interface's
// gradient; without one a repaint leaves what the strip showed.
TEST_F(TimeLinePlay, WithoutAnActiveLayerARepaintLeavesTheStripAsItWas) {
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  auto repeindre_sur_du_magenta = [this] {
    HDC dc = GetDC(ligne_->hwindow);
    const RECT r{0, 0, 1000, 24};
    HBRUSH b = CreateSolidBrush(kMagenta);
    FillRect(dc, &r, b);
    DeleteObject(b);
    ReleaseDC(ligne_->hwindow, dc);
    InvalidateRect(ligne_->hwindow, nullptr, FALSE);
    UpdateWindow(ligne_->hwindow);
  };
  remplir(3);
  repeindre_sur_du_magenta();
  EXPECT_NE(platform::window_pixel(ligne_->hwindow, 7, 20), kMagenta) << "the gradient is painted";

  wmain_services.calque_actif = [] { return static_cast<TCalque*>(nullptr); };
  repeindre_sur_du_magenta();
  for (const POINT p : {POINT{0, 0}, POINT{7, 20}, POINT{500, 12}, POINT{999, 23}})
    EXPECT_EQ(platform::window_pixel(ligne_->hwindow, p.x, p.y), kMagenta) << p.x << "," << p.y;
}

TEST_F(TimeLinePlay, OneElementSetsNoTimerAnEmptyLayerStepsNothing) {
  remplir(1);
  ligne_->Demarrer_ou_arreter();
  EXPECT_TRUE(ligne_->action_in_run);
  EXPECT_EQ(ligne_->periode_du_timer, 0);

  calque_->DeleteAll();
  ligne_->Demarrer_ou_arreter();  // stops
  ligne_->Demarrer_ou_arreter();  // an empty layer: a 10 ms timer whose steps do nothing
  EXPECT_EQ(ligne_->periode_du_timer, 10);
  ligne_->Un_pas();
  EXPECT_EQ(ligne_->position_in_run, 0);
}

TEST_F(TimeLinePlay, StepsBuildTheLayerUpWaitAtStopsInOrderAndStoppingShowsAll) {
  remplir(3);
  Time_line_stops->Add(new tindex_waste(1, 500, 3000));
  Time_line_stops->Add(new tindex_waste(1, 500, 1000));
  Time_line_stops->Add(new tindex_waste(2, 900, 2000));
  ligne_->Demarrer_ou_arreter();
  ASSERT_TRUE(ligne_->action_in_run);
  EXPECT_GT(ligne_->periode_du_timer, 0);

  ligne_->Un_pas();
  EXPECT_EQ(visibles(), (std::vector<bool>{false, false, false}));
  ligne_->Un_pas();
  EXPECT_EQ(visibles(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(attentes_, (std::vector<std::int32_t>{3000, 1000})) << "both stops of element 1, in list order";
  EXPECT_FALSE(ligne_->stop_in_run);

  ligne_->bool_each_element = true;
  ligne_->Un_pas();
  EXPECT_EQ(visibles(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(ligne_->position_in_run, 0) << "wraps after the last element";

  ligne_->Demarrer_ou_arreter();
  EXPECT_FALSE(ligne_->action_in_run);
  EXPECT_EQ(ligne_->periode_du_timer, 0);
  EXPECT_EQ(visibles(), (std::vector<bool>{true, true, true}));
}

TEST_F(TimeLinePlay, MenuCommandsPlaceStopsShowAPositionAndChangeTheDuration) {
  remplir(10);
  ligne_->Commande(20, 500);  // wait two seconds at the element under x = 500
  ASSERT_EQ(Time_line_stops->Count(), 1);
  auto* a = static_cast<tindex_waste*>(Time_line_stops->Items(0));
  EXPECT_EQ(a->element, 5);
  EXPECT_EQ(a->pos, 500);
  EXPECT_EQ(a->time, 2000);

  ligne_->Commande(140, 300);  // show the drawing as at x = 300
  EXPECT_EQ(ligne_->position_in_run, 3);
  EXPECT_EQ(visibles(), (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));

  ligne_->element_stop_to_be_deleted = 4;  // gone already: ignored
  ligne_->Commande(150, 0);
  EXPECT_EQ(Time_line_stops->Count(), 1);
  ligne_->element_stop_to_be_deleted = 0;
  ligne_->Commande(150, 0);
  EXPECT_EQ(Time_line_stops->Count(), 0);

  ligne_->Demarrer_ou_arreter();
  ligne_->Commande(10000, 0);
  EXPECT_EQ(ligne_->during_of_line_time, 10000);
  EXPECT_FALSE(ligne_->action_in_run);
  EXPECT_EQ(ligne_->periode_du_timer, 0);
}

TEST_F(TimeLinePlay, StartingFromTheMenuLeavesNoDragOfAStop) {
  remplir(10);
  Time_line_stops->Add(new tindex_waste(5, 500, 2000));
  SendMessageA(ligne_->hwindow, WM_COMMAND, 100, 0);  // "Commencer"
  platform::run_until_idle(200);
  ASSERT_TRUE(ligne_->action_in_run);
  EXPECT_FALSE(ligne_->mouse_down);
  // Moving over the strip, no button held: the stop stays where it was.
  SendMessageA(ligne_->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(502, 10));
  SendMessageA(ligne_->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(700, 10));
  auto* a = static_cast<tindex_waste*>(Time_line_stops->Items(0));
  EXPECT_EQ(a->pos, 500);
  EXPECT_EQ(a->element, 5);
  SendMessageA(ligne_->hwindow, WM_COMMAND, 110, 0);  // "Stop maintenant"
  platform::run_until_idle(200);
  EXPECT_FALSE(ligne_->action_in_run);
  EXPECT_FALSE(ligne_->mouse_down);
  // A real drag still moves it.
  SendMessageA(ligne_->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(502, 10));
  SendMessageA(ligne_->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(502, 10));
  SendMessageA(ligne_->hwindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 10));
  SendMessageA(ligne_->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(300, 10));
  EXPECT_EQ(a->pos, 300);
  EXPECT_EQ(a->element, 3);
}

}  // namespace
