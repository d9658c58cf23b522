// What the window base does with the controls of a dialog: check boxes
// toggled and radio groups pressed by WM_COMMAND, the help bubble of a
// control, the search for a gradient editor.

#include <vector>

#include "model/gradient_editor.h"
#include "framework/help_bubble.h"
#include "framework/wbase.h"
#include "framework/wcontrol.h"
#include "framework/wdialog.h"
#include "framework/fwcore_fixture.h"

namespace fwcore_test {
namespace {

class DialogChildren : public FwCoreTest {
 protected:
  void SetUp() override {
    FwCoreTest::SetUp();
    dialog = new TAnc_Dialog(nullptr, "ESSAI", 0);
  }
  void TearDown() override {
    delete dialog;  // dialog objects are freed by their callers
    FwCoreTest::TearDown();
  }

  // WM_COMMAND with that whole wParam, as the dialog procedure passes it.
  void commande(TWinbase* w, WPARAM wparam) {
    TMessage m;
    m.Msg = WM_COMMAND;
    m.WParam = wparam;
    w->WMCOMMAND(m);
  }

  TAnc_Dialog* dialog = nullptr;
};

// Children: check 1, radios 2 3 4, check 5, radios 6 7.
struct Groupe {
  Tcheckbox* case1;
  Tradiobutton* r2;
  Tradiobutton* r3;
  Tradiobutton* r4;
  Tcheckbox* case5;
  Tradiobutton* r6;
  Tradiobutton* r7;
};

Groupe remplir(TWinbase* d) {
  Groupe g;
  g.case1 = new Tcheckbox(d, 1, 0);
  g.r2 = new Tradiobutton(d, 2, 0);
  g.r3 = new Tradiobutton(d, 3, 0);
  g.r4 = new Tradiobutton(d, 4, 0);
  g.case5 = new Tcheckbox(d, 5, 0);
  g.r6 = new Tradiobutton(d, 6, 0);
  g.r7 = new Tradiobutton(d, 7, 0);
  for (Tcheckbox* c : {static_cast<Tcheckbox*>(g.r2), static_cast<Tcheckbox*>(g.r3),
                       static_cast<Tcheckbox*>(g.r4), static_cast<Tcheckbox*>(g.r6),
                       static_cast<Tcheckbox*>(g.r7), g.case5})
    c->is_checked = -1;
  return g;
}

TEST_F(DialogChildren, CommandPressesTheRadioButtonOfItsRunOnly) {
  Groupe g = remplir(dialog);
  commande(dialog, 3);
  EXPECT_EQ(g.r3->is_checked, -1);
  EXPECT_EQ(g.r2->is_checked, 0);
  EXPECT_EQ(g.r4->is_checked, 0);
  EXPECT_EQ(g.case5->is_checked, -1);  // the run stops at a check box
  EXPECT_EQ(g.r6->is_checked, -1);     // another run
  EXPECT_EQ(g.r7->is_checked, -1);
}

TEST_F(DialogChildren, FirstRadioOfARunUnchecksOnlyTheFollowingOnes) {
  Groupe g = remplir(dialog);
  dialog->Set_bouton_radio(g.r6);
  EXPECT_EQ(g.r6->is_checked, -1);
  EXPECT_EQ(g.r7->is_checked, 0);
  EXPECT_EQ(g.case5->is_checked, -1);
  EXPECT_EQ(g.r4->is_checked, -1);
}

TEST_F(DialogChildren, CommandTogglesACheckBoxUnlessGrey) {
  Groupe g = remplir(dialog);
  commande(dialog, 1);
  EXPECT_EQ(g.case1->is_checked, -1);
  commande(dialog, 1);
  EXPECT_EQ(g.case1->is_checked, 0);
  g.case1->Grayed();
  commande(dialog, 1);
  EXPECT_EQ(g.case1->is_checked, 0);
  // The whole wParam must match: a notification code in the high word is
  // another command.
  g.case1->UnSetStyle();
  commande(dialog, MAKEWPARAM(1, 5));
  EXPECT_EQ(g.case1->is_checked, 0);
}

TEST_F(DialogChildren, PlainWindowsIgnoreTheCheckBoxHandling) {
  auto* fenetre = new Twindow(nullptr, "f", 0, 0, 80, 60, false, false, nullptr, -1);
  auto* c = new Tcheckbox(fenetre, 1, 0);
  commande(fenetre, 1);
  EXPECT_EQ(c->is_checked, 0);
  // A TWinbase that is not a dialog does nothing either.
  TWinbase base(nullptr);
  auto* c2 = new Tcheckbox(&base, 1, 0);
  commande(&base, 1);
  EXPECT_EQ(c2->is_checked, 0);
}

TEST_F(DialogChildren, HelpForAnIdentifierOpensTheBubbleOfThatControl) {
  use_string_table("77\tGrille|Modifier les pas horizontalement.|\n");
  new Tcheckbox(dialog, 10, 0);           // no help: no bubble
  new Tcheckbox(dialog, 11, 0x10000 + 77);  // low 16 bits select the text
  const int avant = Window_list->Count();
  dialog->call_help_for_this_id(10);
  dialog->call_help_for_this_id(12);  // no such control
  EXPECT_EQ(Window_list->Count(), avant);
  dialog->call_help_for_this_id(11);
  ASSERT_EQ(Window_list->Count(), avant + 1);
  auto* bulle = dynamic_cast<TW_Help_box*>(Window_list->Last());
  ASSERT_NE(bulle, nullptr);
  EXPECT_EQ(bulle->index_help, 77);
  EXPECT_EQ(bulle->parent, dialog);
  EXPECT_STREQ(bulle->Tab_pc[0], "Grille");
}

TEST_F(DialogChildren, OnlyTheGradientEditorItselfCountsAsSliders) {
  new Tcheckbox(dialog, 1, 0);
  EXPECT_EQ(dialog->Contient_des_sliders(), 0);
  new T_define_relief(dialog, 2, 0);  // a kind of editor, not the editor
  EXPECT_EQ(dialog->Contient_des_sliders(), 0);
  new T_define_gradian(dialog, 3, 0);
  EXPECT_EQ(dialog->Contient_des_sliders(), -1);
}

}  // namespace
}  // namespace fwcore_test
