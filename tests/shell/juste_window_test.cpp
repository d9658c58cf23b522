// The panel widths window over a real drawing window: opening writes
// nothing, a burst of edits gives one layout, the wheel over the colour
// button steps the hue, the width limit, and the toggle command.

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/installer_les_dialogues.h"
#include "dialogs/juste_window.h"
#include "dialogs/plein_ecran.h"  // Full_screen_preview
#include "foundation/kv_ini.h"  // Global_ini_read_boolean
#include "foundation/trec_pref.h"
#include "framework/options_d_interface.h"
#include "foundation/uregedit.h"
#include "framework/fenetres_du_shell.h"  // creer_le_menu, Fenetre_cadre_handle
#include "framework/num_edit.h"
#include "framework/wmain_services.h"
#include "platform/win/controls.h"  // BM_CLICK
#include "platform/win/menus.h"     // GetMenu, menu_bar_item_rect
#include "platform/win/modal_loop.h"  // script_answer: the menu item chosen
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "panels/wpanel_annuler.h"    // wpanel_annuler_liste
#include "panels/wpanel_perimetre.h"  // wpanel_perimetre
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "shell_fixture.h"
#include "view/disque_window.h"
#include "view/numeros_des_commandes.h"  // kCmdCadrePendantLesDeplacements
#include "view/outil_fleche_etat.h"      // afficher_la_page_pendant_les_deplacements

namespace {

using shelltest::ShellTest;

constexpr const char* kSection = "Panel  N°15";

class Juste : public shelltest::ProgrammeTest {
 protected:
  void SetUp() override {
    ProgrammeTest::SetUp();
    demarrer();
  }
  TJusteWindow* ouvrir() {
    SendMessageA(Disque_window->hwindow, WM_COMMAND, 10177, 0);
    platform::run_until_idle();
    return JusteWindow;
  }
};

TEST_F(Juste, OpeningWritesNoPanelSetting) {
  RegWritePrivateProfileInt(kSection, "Historic width", 300);
  TJusteWindow* j = ouvrir();
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->num_largeur_de_l_historique->Get_num_value(), 300);
  EXPECT_EQ(j->num_largeur_des_designations->Get_num_value(), 282);  // default shown
  for (const char* cle : {"Perimeter width", "Separator width", "Color tool", "Typographie"})
    EXPECT_EQ(RegGetPrivateProfileInt(kSection, cle, -1), -1) << cle;
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Justice visible", -1), 1);
  // The width edits go up to half the drawing window's client width.
  RECT c;
  GetClientRect(Disque_window->hwindow, &c);
  EXPECT_EQ(j->num_largeur_de_l_historique->MaxValue, c.right / 2);
  EXPECT_EQ(j->num_hauteur_des_typo_par_default->MaxValue, 240);
  // The command again closes it and the setting says so.
  ouvrir();
  EXPECT_EQ(JusteWindow, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Justice visible", -1), 0);
}

TEST_F(Juste, BurstOfEditsGivesOneLayout) {
  TJusteWindow* j = ouvrir();
  ASSERT_NE(j, nullptr);
  int mises_en_page = 0;
  auto garde = wmain_services.resize;
  wmain_services.resize = [&mises_en_page, garde](LongBool r) {
    ++mises_en_page;
    if (garde) garde(r);
  };
  j->num_largeur_des_designations->Set_num_value(250, false, -1);
  j->Largeur_de_la_goulotte->Set_num_value(12, false, -1);
  j->num_hauteur_des_typo_par_default->Set_num_value(20, false, -1);
  EXPECT_EQ(RegGetPrivateProfileInt(kSection, "Perimeter width", -1), 250);
  EXPECT_EQ(RegGetPrivateProfileInt(kSection, "Separator width", -1), 12);
  EXPECT_EQ(RegGetPrivateProfileInt(kSection, "Default font size", -1), 20);
  EXPECT_EQ(mises_en_page, 0);
  platform::advance_clock(260);
  platform::run_until_idle();
  EXPECT_EQ(mises_en_page, 1);
  platform::advance_clock(260);
  platform::run_until_idle();
  EXPECT_EQ(mises_en_page, 1);  // nothing changed since
  wmain_services.resize = garde;
}

// A new type height of the designation or history panel shows at once: the
// panel is painted before any message is handled, the layout waits.
TEST_F(Juste, ATypeHeightRepaintsItsPanelAtOnce) {
  TJusteWindow* j = ouvrir();
  ASSERT_NE(j, nullptr);
  struct Cas {
    TNumEdit_plus_moins* edit;
    TWinbase* panneau;
  };
  for (const Cas& c : {Cas{j->num_hauteur_des_typo_des_designations, wpanel_perimetre},
                       Cas{j->num_hauteur_des_typo_de_l_historique, wpanel_annuler_liste}}) {
    ASSERT_NE(c.panneau, nullptr);
    ASSERT_NE(c.panneau->hwindow, nullptr);
    // The panel shown with a size, as when it is docked in the frame.
    ShowWindow(c.panneau->hwindow, SW_SHOW);
    MoveWindow(c.panneau->hwindow, 0, 0, 200, 200, TRUE);
    platform::run_until_idle();
    c.edit->Set_num_value(22, false, -1);
    RECT r{};
    EXPECT_FALSE(GetUpdateRect(c.panneau->hwindow, &r, FALSE)) << c.edit->identifiant;
  }
}

TEST_F(Juste, WheelOverTheColourButtonStepsTheHue) {
  TJusteWindow* j = ouvrir();
  ASSERT_NE(j, nullptr);
  HWND b = GetDlgItem(j->hwindow, 1013);
  ASSERT_NE(b, nullptr);
  for (int pas = 1; pas <= 31; ++pas) {
    SendMessageA(b, WM_MOUSEWHEEL, MAKEWPARAM(0, pas % 2 == 0 ? 120 : -120), 0);  // either direction
    platform::run_until_idle();
    const std::int32_t teinte = (12 * pas) % 360;
    EXPECT_EQ(COLORREF(RegGetPrivateProfileInt(kSection, "Color tool", -1)),
              Tcolor_fond_des_outil_button::Couleur_de_la_teinte(teinte, false))
        << pas;
  }
  EXPECT_EQ(j->couleur_fond_des_outils->incrementielle, (12 * 31) % 360);
}

// The three option boxes, pressed as the user does: the preference follows
// the box, is stored, and the menu bar is built again (for the pictures in
// the menus once more after the common refresh).
TEST_F(Juste, OptionBoxesStoreThePreferenceAndRebuildTheMenuBar) {
  TJusteWindow* j = ouvrir();
  ASSERT_NE(j, nullptr);
  int menus = 0;
  auto garde = fenetres_du_shell.creer_le_menu;
  fenetres_du_shell.creer_le_menu = [&menus, garde] {
    ++menus;
    return garde ? garde() : nullptr;
  };
  struct Cas {
    std::int32_t id, chaine;
    LongBool* preference;
    int menus;
  };
  // The boxes set the interface's options too, from the preference: both
  // are put back as they were, or the dialogs painted by the tests after
  // this one would take options no user chose.
  const TOptions_d_interface options = Options_d_interface;
  const auto preferences = trec_pref;
  const Cas cas[] = {
      {1015, 2224, &trec_pref.bool_afficher_les_bitmaps_dans_les_menus, 2},
      {1010, 2326, &trec_pref.bool_Options_a_zorid_cochers_par_default, 1},
      {1014, 2325, &trec_pref.bool_Options_a_varlen_cochers_par_default, 1},
  };
  for (const Cas& c : cas) {
    for (int fois = 0; fois < 2; ++fois) {
      SCOPED_TRACE(std::to_string(c.id) + (fois ? " again" : " once"));
      const bool avant = *c.preference != 0;
      menus = 0;
      SendMessageA(GetDlgItem(j->hwindow, c.id), BM_CLICK, 0, 0);
      platform::run_until_idle();
      EXPECT_EQ(*c.preference != 0, !avant);
      EXPECT_EQ(Global_ini_read_boolean("Préférence", c.chaine, avant ? "Oui" : "Non"), !avant);
      EXPECT_GE(menus, c.menus);
      HWND cadre = Fenetre_cadre_handle();
      ASSERT_NE(cadre, nullptr);
      EXPECT_EQ(GetMenu(cadre), Disque_window->un_menu);
      ASSERT_NE(JusteWindow, nullptr);
    }
  }
  fenetres_du_shell.creer_le_menu = garde;
  Options_d_interface = options;
  trec_pref = preferences;
}

// The bar position of the menu that holds `id` directly, -1 when none.
int menu_qui_porte(HMENU barre, UINT id) {
  for (int i = 0; i < GetMenuItemCount(barre); ++i)
    if (HMENU sous = GetSubMenu(barre, i))
      for (int k = 0; k < GetMenuItemCount(sous); ++k)
        if (GetMenuItemID(sous, k) == id) return i;
  return -1;
}

// The drawing window's "Afficher le cadre pendant les déplacements", chosen
// in the menu bar: the page during moves turns, is kept, its item is ticked
// as it stands, and the open window's box follows.
TEST_F(Juste, ThePageFrameCommandOfTheMenuTurnsTheSwitchAndTheBoxFollows) {
  TJusteWindow* j = ouvrir();
  ASSERT_NE(j, nullptr);
  HWND cadre = Fenetre_cadre_handle();
  ASSERT_NE(cadre, nullptr);
  const int position = menu_qui_porte(GetMenu(cadre), kCmdCadrePendantLesDeplacements);
  ASSERT_GE(position, 0) << "no menu holds the item";
  const bool avant = afficher_la_page_pendant_les_deplacements;
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    const bool attendu = fois == 0 ? !avant : avant;
    std::string article;
    platform::script_answer(platform::ScriptedAnswer::run([&article, cadre](HWND) {
      char t[128] = {0};
      GetMenuStringA(GetMenu(cadre), kCmdCadrePendantLesDeplacements, t, sizeof t, MF_BYCOMMAND);
      article = t;
    }));
    platform::script_answer(platform::ScriptedAnswer::menu(kCmdCadrePendantLesDeplacements));
    RECT r{};
    ASSERT_TRUE(platform::menu_bar_item_rect(cadre, position, &r));
    // Not twice on the same spot: the second click would be a double one.
    platform::mouse_click(r.left + (r.right - r.left) * (fois + 1) / 3, (r.top + r.bottom) / 2);
    platform::run_until_idle();
    platform::clear_scripted_answers();
    EXPECT_EQ(article, "Afficher le cadre pendant les déplacements");
    EXPECT_EQ(afficher_la_page_pendant_les_deplacements, attendu);
    EXPECT_EQ(Global_ini_read_boolean("&", "Afficher la page pendant les_deplacements", !attendu), attendu);
    ASSERT_NE(JusteWindow, nullptr);
    EXPECT_EQ(j->Option_qui_affiche_la_page_pendant_les_deplacements->GetCheck(), attendu);
    EXPECT_EQ((GetMenuState(GetMenu(cadre), kCmdCadrePendantLesDeplacements, MF_BYCOMMAND) & MF_CHECKED) != 0,
              attendu);
  }
  // The window's box turns the same switch, and the item's tick follows.
  SendMessageA(GetDlgItem(j->hwindow, 1017), BM_CLICK, 0, 0);
  platform::run_until_idle();
  EXPECT_EQ(afficher_la_page_pendant_les_deplacements, !avant);
  EXPECT_EQ((GetMenuState(GetMenu(cadre), kCmdCadrePendantLesDeplacements, MF_BYCOMMAND) & MF_CHECKED) != 0, !avant);
  SendMessageA(GetDlgItem(j->hwindow, 1017), BM_CLICK, 0, 0);
  platform::run_until_idle();
}

// "Afficher la Page" of the full-screen preview's menu turns the same
// switch: the drawing window's item and the open window's box follow it.
TEST_F(Juste, ThePreviewsPageItemTicksTheMenuAndTheBoxAsWell) {
  TJusteWindow* j = ouvrir();
  ASSERT_NE(j, nullptr);
  HWND cadre = Fenetre_cadre_handle();
  ASSERT_NE(cadre, nullptr);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, kCmdPleinEcran, 0);
  platform::run_until_idle();
  ASSERT_NE(Full_screen_preview, nullptr);
  const bool avant = afficher_la_page_pendant_les_deplacements;
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    const bool attendu = fois == 0 ? !avant : avant;
    platform::script_answer(platform::ScriptedAnswer::menu(101));
    SendMessageA(Full_screen_preview->hwindow, WM_RBUTTONUP, 0, MAKELPARAM(20, 20));
    platform::run_until_idle();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    EXPECT_EQ(afficher_la_page_pendant_les_deplacements, attendu);
    ASSERT_NE(JusteWindow, nullptr);
    EXPECT_EQ(j->Option_qui_affiche_la_page_pendant_les_deplacements->GetCheck(), attendu);
    EXPECT_EQ((GetMenuState(GetMenu(cadre), kCmdCadrePendantLesDeplacements, MF_BYCOMMAND) & MF_CHECKED) != 0,
              attendu);
  }
  SendMessageA(Full_screen_preview->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::run_until_idle();
}

}  // namespace
