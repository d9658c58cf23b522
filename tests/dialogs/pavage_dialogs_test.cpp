// The tiling dialogs driven headlessly: the tiling dialog fills from the
// tiling and gives it back only on OK; the distribution dialog's record,
// its division form and the columns and rows that fit the page.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/installer_les_dialogues.h"
#include "dialogs/pavage_dialogs.h"
#include "framework/num_edit.h"
#include "framework/wbase.h"  // WMP_INVALIDATE_RECT
#include "model/twmsg.h"
#include "model/wformes2.h"
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list
#include "support/golden.h"    // ScopedSettingsDirs
#include "view/disque_window_fixture.h"  // vue::FenetreTest

namespace {

// Each dialog here is modal, so a test queues its answers first and then makes the call that opens
// it. A `run` answer works on the open dialog and a `button` answer closes it. The call returns
// once the dialog is closed, and the test then compares the shape, the global record or the count
// of repaint requests. One fixture drives the dialogs directly or through `editer`; the other
// sends command 1201 to a real drawing window and reads the layer and its undo list. The records
// are globals, so both fixtures reset them before a test.
class PavageDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::clear_scripted_answers();
    // A window list is made only when none exists, and `app_` then owns it. With a list already
    // present, `app_` stays empty and its reset in TearDown does nothing.
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    trec_pava = Trec_pava{};
    rec_disribuer_la_selection = {};
    installer_le_dialogue_pavage();
  }
  void TearDown() override {
    // An answer still queued means a dialog the test expected never opened, so this check fails
    // the test even when its other expectations held.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    app_.reset();
    // The hook is a global. Clearing it keeps this fixture's dialog from being run by a later test
    // that edits a tiling.
    executer_dialogue_pavage = nullptr;
    platform::registry_reset();
  }
  // Reads a control's text through a 32-byte buffer, so at most 31 characters come back. That is
  // ample for the numbers compared here.
  static std::string texte(HWND dlg, int id) {
    char buffer[32] = {};
    GetWindowTextA(GetDlgItem(dlg, id), buffer, sizeof buffer);
    return buffer;
  }
  test_support::ScopedSettingsDirs dirs_{"pavdlg"};
  std::unique_ptr<TListe_des_fenetres> app_;
};

// A window procedure is a plain function and can't capture a test's local variables, so the count
// lives at namespace scope. A test must zero it before counting.
int invalidations_recues = 0;
LRESULT compter_les_invalidations(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WMP_INVALIDATE_RECT) ++invalidations_recues;
  return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace

// The window the edit came from repaints on OK only.
TEST_F(PavageDialogs, TilingTakesTheDialogOnOkOnly) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = compter_les_invalidations;
  wc.lpszClassName = "Pavage_edite";
  RegisterClassA(&wc);
  twmsg evenement;
  evenement.receiver = CreateWindowExA(0, "Pavage_edite", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                       nullptr, nullptr);
  ASSERT_NE(evenement.receiver, nullptr);
  // Zeroed after the window is created, so that only messages sent from here on are counted.
  invalidations_recues = 0;
  tforme_pavage p(0, 0, 1000, 500);
  p.visible = false;
  p.decx = 1440;  // 254 tenths of a millimetre
  // -144 twips is -25.4 tenths of a millimetre (144 * 254 / 1440), which the dialog shows as -25.
  // The fraction is lost in the field, so a cancelled dialog must leave the twips alone.
  p.decy = -144;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    char titre[32] = {};
    GetWindowTextA(dlg, titre, sizeof titre);
    EXPECT_STREQ(titre, "Pavage");
    EXPECT_EQ(texte(dlg, TpavaDialog::kIdDecx), "254");
    EXPECT_EQ(texte(dlg, TpavaDialog::kIdDecy), "-25");
    EXPECT_NE(SendMessageA(GetDlgItem(dlg, TpavaDialog::kIdVisible), BM_GETCHECK, 0, 0), BST_CHECKED);
    // This typed value is the one Cancel has to drop: `decx` must still be 1440 afterwards, not
    // the 567 that 100 tenths would give.
    SetWindowTextA(GetDlgItem(dlg, TpavaDialog::kIdDecx), "100");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  p.editer(&evenement);
  EXPECT_EQ(p.decx, 1440);
  EXPECT_EQ(invalidations_recues, 0);
  EXPECT_FALSE(p.visible);

  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    SetWindowTextA(GetDlgItem(dlg, TpavaDialog::kIdDecx), "100");
    SetWindowTextA(GetDlgItem(dlg, TpavaDialog::kIdDecy), "9999");  // beyond the bounds
    // The box starts unchecked because `p.visible` is still false after the Cancel, so one press
    // and release inside it checks it. A press without its release would not make a click.
    SendMessageA(GetDlgItem(dlg, TpavaDialog::kIdVisible), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(GetDlgItem(dlg, TpavaDialog::kIdVisible), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  p.editer(&evenement);
  EXPECT_EQ(invalidations_recues, 1);
  EXPECT_EQ(p.decx, 567);  // 100 tenths of a millimetre
  EXPECT_TRUE(p.visible);
  EXPECT_EQ(trec_pava.visible, 1);
  // The typed 9999 is accepted by the dialog but reaches the record as no more than 5000, so a
  // value out of range does not keep OK from closing it.
  EXPECT_LE(trec_pava.decy, 5000);
  DestroyWindow(evenement.receiver);
}

TEST_F(PavageDialogs, DistributionRecordAndDivisionForm) {
  // `x` holds the columns and `y` the rows. Only the rows are retyped in the first dialog, so OK
  // must give 3 and 7: the untouched field comes back as it was shown.
  rec_disribuer_la_selection = {3, 2};
  {
    TDistribuer_Dialog d(nullptr, nullptr, false);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      char titre[64] = {};
      GetWindowTextA(dlg, titre, sizeof titre);
      EXPECT_STREQ(titre, "R\u00e9partir la s\u00e9lection");
      EXPECT_EQ(texte(dlg, TDistribuer_Dialog::kIdColonnes), "3");
      EXPECT_TRUE(IsWindowVisible(GetDlgItem(dlg, TDistribuer_Dialog::kIdAjuster)));
      SetWindowTextA(GetDlgItem(dlg, TDistribuer_Dialog::kIdLignes), "7");
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    EXPECT_EQ(d.Execdialog(nullptr), IDOK);
    EXPECT_EQ(rec_disribuer_la_selection.x, 3);
    EXPECT_EQ(rec_disribuer_la_selection.y, 7);
  }
  {
    // The third argument selects the division form, which has another title and hides the adjust
    // control. Both forms fill the same record.
    TDistribuer_Dialog d(nullptr, nullptr, true);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      char titre[64] = {};
      GetWindowTextA(dlg, titre, sizeof titre);
      EXPECT_STREQ(titre, "Diviser une image");
      EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, TDistribuer_Dialog::kIdAjuster)));
      SetWindowTextA(GetDlgItem(dlg, TDistribuer_Dialog::kIdColonnes), "9");
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    EXPECT_EQ(d.Execdialog(nullptr), IDCANCEL);
    // The record still holds the 3 accepted by the first dialog; the 9 typed here goes away with
    // Cancel.
    EXPECT_EQ(rec_disribuer_la_selection.x, 3);
  }
}

TEST_F(PavageDialogs, ColumnsAndRowsThatFitThePage) {
  struct Cas {
    TRect cadre;
    std::int32_t colonnes, lignes;
  };
  const TPoint page{11906, 16838};
  // The counts are whole cells per page. 11906 / 3968 gives 3 columns and 16838 / 8419 gives 2
  // rows. A frame larger than the page still gives 1 each way. The last frame has no width, which
  // gives 1 instead of a division by zero, and a height of 5, where 16838 / 5 = 3367 is held to
  // 999.
  for (const Cas& c : {Cas{{0, 0, 3968, 8419}, 3, 2}, Cas{{0, 0, 20000, 20000}, 1, 1}, Cas{{5, 5, 5, 10}, 1, 999}}) {
    std::int32_t x = 0, y = 0;
    colonnes_et_lignes_pour_la_page(c.cadre, page, x, y);
    EXPECT_EQ(x, c.colonnes);
    EXPECT_EQ(y, c.lignes);
  }
}

// The action panel's "Le pavage" posts 1201 to the drawing window: the
// distribution dialog opens over the selection; on OK the selection becomes
// the motif of a tiling widened by the cells asked, one undo step.
class RepartirLaSelection : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    rec_disribuer_la_selection = {};
    installer_les_dialogues();
    calque = fenetre->calque_actif();
    ASSERT_NE(calque, nullptr);
    // The qualified call runs the list's own `insert`, even if the layer overrides it. The two
    // squares have the same size and lie side by side.
    calque->metalist::insert(document::carre(1000, 1000, 500));
    calque->metalist::insert(document::carre(2000, 1000, 500));
  }
  void choisir_tout() {
    for (std::int32_t i = 0; i < calque->count(); ++i) calque->ajoute_l_index_i_ssi_il_ny_est_pas(i);
  }
  // The base fixture is taken down while the window list still exists; the list goes last.
  void TearDown() override {
    FenetreTest::TearDown();
    app_.reset();
  }
  std::size_t pas_d_annulation() const { return std::size_t(fenetre->wmsg.col_dessin->annuler_liste->count()); }
  TCalque* calque = nullptr;
  std::unique_ptr<TListe_des_fenetres> app_;
};

TEST_F(RepartirLaSelection, TheCommandTilesTheSelectionWithTheColumnsAndRowsAsked) {
  choisir_tout();
  const std::size_t avant = pas_d_annulation();
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
    char titre[64] = {};
    GetWindowTextA(dlg, titre, sizeof titre);
    EXPECT_STREQ(titre, "R\u00e9partir la s\u00e9lection");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dlg, TDistribuer_Dialog::kIdAjuster)));
    SetWindowTextA(GetDlgItem(dlg, TDistribuer_Dialog::kIdColonnes), "3");
    SetWindowTextA(GetDlgItem(dlg, TDistribuer_Dialog::kIdLignes), "2");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(1201);
  // Both squares left the layer and one tiling took their place. They are now the two members of
  // its group.
  ASSERT_EQ(calque->count(), 1);
  auto* p = dynamic_cast<tforme_pavage*>(calque->forme(0));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->groupe->count(), 2);
  const TRect cellule = p->rect_initial;
  // `rect_initial` is one cell, the frame of the motif, and `rect` the whole tiling: 3 cells wide
  // and 2 high. The width is compared with the cell's own, so the test doesn't depend on how the
  // frame of the squares is rounded.
  EXPECT_EQ(p->rect.right - p->rect.left, 3 * (cellule.right - cellule.left));
  EXPECT_EQ(p->rect.bottom - p->rect.top, 2 * (cellule.bottom - cellule.top));
  EXPECT_EQ(calque->count_sel(), 1);
  // This must hold before the list is indexed: with `avant` steps before the command, the new one
  // sits at index `avant`.
  ASSERT_EQ(pas_d_annulation(), avant + 1);
  const std::string nom =
      fenetre->wmsg.col_dessin->annuler_liste->at(std::int32_t(avant))->ce_nom_de_l_element_annuler;
  EXPECT_NE(nom.find("Le pavage"), std::string::npos) << nom;
}

TEST_F(RepartirLaSelection, AtFirstTheDialogAsksForOneColumnAndOneRow) {
  choisir_tout();
  std::string vu;
  platform::script_answer(platform::ScriptedAnswer::run([&vu](HWND dlg) {
    char t[16] = {};
    GetWindowTextA(GetDlgItem(dlg, TDistribuer_Dialog::kIdColonnes), t, sizeof t);
    // `vu` takes its copy now because the next read overwrites `t` with the rows.
    vu = t;
    GetWindowTextA(GetDlgItem(dlg, TDistribuer_Dialog::kIdLignes), t, sizeof t);
    vu += std::string(" x ") + t;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(1201);
  EXPECT_EQ(vu, "1 x 1");
  ASSERT_EQ(calque->count(), 1);
  auto* p = dynamic_cast<tforme_pavage*>(calque->forme(0));
  ASSERT_NE(p, nullptr);
  // One cell: the tiling covers the selection's frame and no more.
  const TRect cellule = p->rect_initial;
  EXPECT_EQ(p->rect.right - p->rect.left, cellule.right - cellule.left);
  EXPECT_EQ(p->rect.bottom - p->rect.top, cellule.bottom - cellule.top);
}

TEST_F(RepartirLaSelection, CancelOrNoSelectionChangesNothing) {
  const std::size_t avant = pas_d_annulation();
  commande(1201);  // nothing selected: no dialog (an unanswered one fails the test)
  EXPECT_EQ(calque->count(), 2);
  choisir_tout();
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(1201);
  EXPECT_EQ(calque->count(), 2);
  // Cancel keeps the selection too, so the user can give the command again at once.
  EXPECT_EQ(calque->count_sel(), 2);
  EXPECT_EQ(pas_d_annulation(), avant);
}
