// The circle family's option dialogs: the disc tracing record and its two
// colours, and the four-colour chooser of a bicubic patch opened by the
// drawing window's command 728.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/options_du_cercle.h"
#include "dialogs/placement_commun.h"  // Objet_du_placement
#include "framework/help_bubble.h"  // TW_Help_box
#include "framework/num_edit.h"
#include "framework/wbase.h"  // WMP_SET_PAINTURE_CONTROL
#include "model/calque.h"
#include "model/tool_defaults.h"
#include "model/wformes2_bicubic.h"
#include "placement_fixture.h"
#include "platform/win/modal_loop.h"
#include "framework/window_list.h"

namespace attributs {
namespace {

class OptionsDuCercle : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    record_ = rec_tracer_un_disque;
    depart_ = couleur_de_depart_du_disque;
    arrivee_ = couleur_d_arrivee_du_disque;
    rec_tracer_un_disque = Trec_tracer_un_disque{};
  }
  void TearDown() override {
    auto& q = Objet_du_placement<TDial_Quatre_couleur_up>();
    if (q != nullptr && q->hwindow != nullptr) DestroyWindow(q->hwindow);
    q.reset();
    rec_tracer_un_disque = record_;
    couleur_de_depart_du_disque = depart_;
    couleur_d_arrivee_du_disque = arrivee_;
    PlacementFixture::TearDown();
  }
  // A colour chosen in the chooser, as it reaches a colour button.
  static void choisir(HWND d, int id, COLORREF c) {
    SendMessageA(GetDlgItem(d, id), WMP_SET_PAINTURE_CONTROL, 0, LPARAM(c));
    pomper();
  }
  Trec_tracer_un_disque record_{};
  std::uint32_t depart_ = 0, arrivee_ = 0;
};

TEST_F(OptionsDuCercle, DiscTracingOkKeepsTheControlsAndColoursGoAtOnce) {
  EXPECT_EQ(rec_tracer_un_disque.espace, 10);
  EXPECT_NE(rec_tracer_un_disque.progression_angulaire, 0);
  {
    Tracer_un_disque d(nullptr);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      platform::run_until_idle();
      d.edit_espace->Set_num_value(25, false, -1);
      d.radio_angulaire->SetCheck(0);
      d.radio_rvb->SetCheck(1);
      choisir(dlg, 200, RGB(10, 20, 30));
      choisir(dlg, 201, RGB(200, 100, 0));
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    EXPECT_EQ(d.Execdialog(nullptr), IDOK);
  }
  EXPECT_EQ(rec_tracer_un_disque.espace, 25);
  EXPECT_EQ(rec_tracer_un_disque.progression_angulaire, 0);
  EXPECT_NE(rec_tracer_un_disque.progression_rvb, 0);
  EXPECT_EQ(couleur_de_depart_du_disque, RGB(10, 20, 30));
  EXPECT_EQ(couleur_d_arrivee_du_disque, RGB(200, 100, 0));

  // Annuler leaves the record, but a colour chosen is kept.
  {
    Tracer_un_disque d(nullptr);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      platform::run_until_idle();
      d.edit_espace->Set_num_value(99, false, -1);
      choisir(dlg, 200, RGB(1, 2, 3));
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    EXPECT_EQ(d.Execdialog(nullptr), IDCANCEL);
  }
  EXPECT_EQ(rec_tracer_un_disque.espace, 25);
  EXPECT_EQ(couleur_de_depart_du_disque, RGB(1, 2, 3));
}

// F1 over a control of the disc dialog opens no bubble: the dialog's help
// page number is no bubble text of its controls (an empty box came up).
TEST_F(OptionsDuCercle, DiscTracingControlsHaveNoBubble) {
  auto bulle = [](HWND dlg, int id) -> std::string {
    const int avant = Window_list->Count();
    HELPINFO hi{};
    hi.iContextType = HELPINFO_WINDOW;
    hi.iCtrlId = id;
    HWND c = GetDlgItem(dlg, id);
    hi.hItemHandle = c;
    SendMessageA(c, WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
    platform::run_until_idle();
    auto* b = Window_list->Count() == avant + 1 ? dynamic_cast<TW_Help_box*>(Window_list->Last()) : nullptr;
    if (b == nullptr) return "";
    const std::string titre = "a box: " + std::string(b->Tab_pc[0]) + "|" + b->Tab_pc[1];
    DestroyWindow(b->hwindow);
    platform::run_until_idle();
    return titre;
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    for (int id : {100, 300, 301, 302, 200, 201}) EXPECT_EQ(bulle(dlg, id), "") << id;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_FALSE(Demander_le_tracer_du_disque(nullptr));
}

TEST_F(OptionsDuCercle, FourColourChooserWritesEachCornerIntoThePatch) {
  actif().vide_selection();
  auto* s = new tforme_bicubic(TCTF_plan);
  s->calcul();
  actif().metalist::insert(s);
  actif().Ajoute_un_index(actif().count() - 1);
  commande(715);  // filled the other way, four colours off
  EXPECT_FALSE(s->bool_quatre_couleur);
  commande(728);
  pomper();
  EXPECT_TRUE(s->bool_quatre_couleur);
  auto& q = Objet_du_placement<TDial_Quatre_couleur_up>();
  ASSERT_NE(q, nullptr);
  ASSERT_NE(q->hwindow, nullptr);
  EXPECT_EQ(q->un_dial_quad_bicubic, s);
  choisir(q->hwindow, 101, RGB(1, 1, 1));
  choisir(q->hwindow, 104, RGB(4, 4, 4));
  EXPECT_EQ(s->les_quatre_couleur[1], RGB(1, 1, 1));
  EXPECT_EQ(s->les_quatre_couleur[4], RGB(4, 4, 4));
  EXPECT_EQ(s->les_quatre_couleur[2], 0x00FF00u);

  // The patch gone from the drawing (deleted, or replaced by an undo): a
  // colour chosen afterwards goes nowhere.
  actif().vide_selection();
  actif().list->Extract(s);  // out of the drawing, kept alive for the check below
  EXPECT_EQ(q->surface_vivante(), nullptr);
  choisir(q->hwindow, 102, RGB(2, 2, 2));
  EXPECT_EQ(s->les_quatre_couleur[2], 0x00FF00u);
  delete s;
}

}  // namespace
}  // namespace attributs
