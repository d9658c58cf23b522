// The ribbon in the main frame: "Affichage" › "Interface" › "Interface
// intuitive" (9159) stores the ribbon style, makes the ribbon under the
// bars and pushes the rulers and the drawing down by its height; "Simples
// icônes" (51) closes it and gives the frame its layout back. A layout file
// beside the program gives the tabs; a press on an action runs its command.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "panels/winruban.h"
#include "platform/system/paths.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "shell/wregles.h"
#include "shell_fixture.h"
#include "view/disque_window.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kZizire = "Zizire N°15";

class CadreRuban : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    pref_ = trec_pref;
    app_ = std::make_unique<TApp_zizire>();
    // The copy in the data folder stands for the user's saved layout.
    fichier_ = fs::path(platform::data_dir()) / "ribbon.dat";
    std::ofstream(fichier_, std::ios::binary)
        << "Thumb=\"Essai\"\r\nidentifiant=220\r\nidentic=19\r\nicone=\"TOOLBANDEAU14\"\r\nlibeler=\"Tout s\xE9lectionner\"\r\n---\r\n";
    RegWritePrivateProfileInt(kZizire, "Interface Intuitive", 0);
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    platform::run_until_idle();
  }
  void TearDown() override {
    RegWritePrivateProfileInt(kZizire, "Interface tramak ou window", 0);
    RegWritePrivateProfileInt(kZizire, "Interface Intuitive", 0);
    platform::reset_window_manager();
    app_.reset();
    trec_pref = pref_;
    fs::remove(fichier_);
    EXPECT_EQ(Fenetre_du_ruban, nullptr);
    ShellTest::TearDown();
  }
  static TRect place(HWND h) {
    TRect r{0, 0, 0, 0};
    GetWindowRect(h, &r);
    return r;
  }
  void commande(WPARAM id) {
    SendMessageA(cadre_Window->hwindow, WM_COMMAND, id, 0);
    platform::run_until_idle();
  }
  std::unique_ptr<TApp_zizire> app_;
  PreferenceRecord pref_;
  fs::path fichier_;
};

TEST_F(CadreRuban, TheRibbonStyleAddsTheRibbonAboveTheDrawing) {
  ASSERT_EQ(Fenetre_du_ruban, nullptr) << "the classic style has no ribbon";
  const TRect dessin = place(Disque_window->hwindow);
  const TRect regle = place(hreglewindow->hwindow);

  commande(9159);
  EXPECT_EQ(RegGetPrivateProfileInt(kZizire, "Interface tramak ou window", 0), 2);
  ASSERT_NE(Fenetre_du_ruban, nullptr);
  ASSERT_EQ(Fenetre_du_ruban->liste_des_onglets.size(), 1u);
  EXPECT_EQ(Fenetre_du_ruban->liste_des_onglets[0]->carac_name, "Essai");
  const TRect ruban = place(Fenetre_du_ruban->hwindow);
  const std::int32_t h = ruban.bottom - ruban.top;
  EXPECT_GE(h, 39);
  TRect client{0, 0, 0, 0};
  GetClientRect(cadre_Window->hwindow, &client);
  EXPECT_EQ(ruban.right - ruban.left, client.right) << "across the frame";
  EXPECT_EQ(place(hreglewindow->hwindow).top, regle.top + h) << "the rulers go down by the ribbon";
  EXPECT_EQ(place(Disque_window->hwindow).top, dessin.top + h);
  EXPECT_EQ(place(Disque_window->hwindow).bottom, dessin.bottom);

  // Its action runs in the drawing window.
  TCalque* c = Disque_window->wmsg.col_dessin->Get_calque_actif();
  c->metalist::insert(Tforme_dessin::create_rectangle(0, 0, 1440, 1440));
  const TRect cellule = Fenetre_du_ruban->liste_des_onglets[0]->liste_boutons[0]->un_rectangle;
  ASSERT_GT(cellule.right, cellule.left);
  SendMessageA(Fenetre_du_ruban->hwindow, WM_LBUTTONDOWN, MK_LBUTTON,
               MAKELPARAM((cellule.left + cellule.right) / 2, (cellule.top + cellule.bottom) / 2));
  platform::run_until_idle();
  EXPECT_EQ(c->count_sel(), 1);

  commande(51);
  EXPECT_EQ(Fenetre_du_ruban, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt(kZizire, "Interface tramak ou window", 2), 0);
  EXPECT_EQ(place(Disque_window->hwindow).top, dessin.top) << "the layout as before";
  EXPECT_EQ(place(hreglewindow->hwindow).top, regle.top);
}

}  // namespace
