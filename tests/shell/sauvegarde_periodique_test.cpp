// The periodic copy of a named drawing ("Enregistrement périodique"): the
// drawing window made in a headless frame starts its timer from the
// preferences, and the copy appears when the period has passed.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/window_list.h"
#include "model/calque.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/child_process.h"  // fresh_folder
#include "view/disque_window_fixture.h"
#include "view/disque_window_ouvrir.h"  // chemin_du_dessin_courant

namespace {

class SauvegardePeriodique : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    dossier_ = test_support::fresh_folder("zizire-periodique");
    ASSERT_FALSE(dossier_.empty());
    platform::use_headless_backend();
    app_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    if (frame_ != nullptr) {
      DestroyWindow(frame_);  // frees the drawing window's object with it
      fenetre.release();
      cadre_.hwindow = nullptr;
      frame_ = nullptr;
    }
    app_.reset();
    chemin_du_dessin_courant.clear();
    std::filesystem::remove_all(dossier_);
    FenetreTest::TearDown();
  }
  // A window made with the preferences given, a named modified drawing in
  // it; whether its ".atp" copy exists once `ms` have passed.
  bool copie_apres(bool periodique, std::int32_t minutes, std::int32_t secondes, DWORD ms) {
    trec_pref.bool_check_enregistrement_periodique = periodique ? -1 : 0;
    trec_pref.edit_nombre_minute = minutes;
    trec_pref.edit_nombre_seconde = secondes;
    frame_ = Creer_dans_un_cadre(cadre_, 0, 0, 600, 400);
    if (frame_ == nullptr) return false;
    chemin_du_dessin_courant = dossier_ + "/plan.ato";
    fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(1000, 1000, 500));
    fenetre->Set_dirty();
    platform::advance_clock(ms);
    platform::run_until_idle();
    return std::filesystem::exists(dossier_ + "/plan.atp");
  }

  std::string dossier_;
  std::unique_ptr<TListe_des_fenetres> app_;
  Tcadre_Window cadre_;
  HWND frame_ = nullptr;
};

TEST_F(SauvegardePeriodique, TheCopyIsWrittenEveryPeriodWhenThePreferenceIsOn) {
  struct Cas {
    bool periodique;
    std::int32_t minutes, secondes;
    DWORD attente;
    bool copie;
  };
  const Cas cas[] = {
      {true, 0, 2, 2100, true},     // the period passed
      {true, 1, 30, 60000, false},  // 90 s not yet passed
      {true, 1, 30, 90100, true},
      {false, 0, 2, 2100, false},   // the preference off: no timer
      {true, 0, 0, 2100, false},    // no period: no timer
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.minutes) + " min " + std::to_string(c.secondes) + " s, waited " +
                 std::to_string(c.attente) + (c.periodique ? "" : ", off"));
    EXPECT_EQ(copie_apres(c.periodique, c.minutes, c.secondes, c.attente), c.copie);
    EXPECT_TRUE(fenetre->Is_Dirty);  // the copy is no save of the drawing
    TearDown();
    SetUp();
  }
}

}  // namespace
