// The axis colours dialog: each button's colour goes on the element at
// once; "Annuler" gives back the colours of the opening, OK keeps the new
// ones in one undo step; another element opens nothing.

#include <gtest/gtest.h>

#include <memory>

#include "framework/wbase.h"  // WMP_SET_PAINTURE_CONTROL
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_textes.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "view/axe_dialog.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"

namespace {

class Axes : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    // The dialog procedure finds its object in the window list.
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    liste_.reset();
    FenetreTest::TearDown();
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
};

TEST_F(Axes, ColoursChangeAtOnceAndCancelGivesThemBack) {
  auto* a = new tforme_axe_repere(1000, 1000);
  a->brush1.lbColor = RGB(1, 1, 1);
  a->couleur_pinceau = RGB(2, 2, 2);
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->metalist::insert(a);
  c->tout_selectionner();
  const auto pas = [this] { return fenetre->wmsg.col_dessin->annuler_liste->count(); };
  for (const int bouton : {IDCANCEL, IDOK}) {
    const std::int32_t pas_avant = pas();
    COLORREF pendant_axes = 0, pendant_indices = 0;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, TAxeDialog::kCouleurDesAxes)), RGB(200, 0, 0));
      SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, TAxeDialog::kCouleurDesIndices)), RGB(0, 0, 200));
      pendant_axes = a->brush1.lbColor;
      pendant_indices = a->couleur_pinceau;
      PostMessageA(d, WM_COMMAND, WPARAM(bouton), 0);
    }));
    commande(kCmdDessinDesAxes);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_EQ(pendant_axes, RGB(200, 0, 0));
    EXPECT_EQ(pendant_indices, RGB(0, 0, 200));
    const bool garde = bouton == IDOK;
    EXPECT_EQ(a->brush1.lbColor, garde ? RGB(200, 0, 0) : RGB(1, 1, 1)) << bouton;
    EXPECT_EQ(a->couleur_pinceau, garde ? RGB(0, 0, 200) : RGB(2, 2, 2)) << bouton;
    // The colours OK keeps make one step; Cancel makes none.
    EXPECT_EQ(pas(), pas_avant + (garde ? 1 : 0)) << bouton;
  }
  // Another element last selected: no dialog.
  c->metalist::insert(document::carre(0, 0, 100, 0));
  c->vide_selection();
  c->Ajoute_un_index(1);
  commande(kCmdDessinDesAxes);
  EXPECT_TRUE(platform::modal_failures().empty());
}

}  // namespace
