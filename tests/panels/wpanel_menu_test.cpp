// The menu panel's buttons and layer menu, and the splitters' rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/trec_pref.h"  // the large-screen preference
#include "bitmap/forme_bitmap.h"
#include "mesure_fixture.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"  // services_fenetre_de_dessin
#include "panels/panel_delimitateur.h"
#include "panels/wpanel_menu.h"
#include "platform/vcl/contnrs.h"
#include "platform/win/clipboard.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "panels/panneaux_images.h"     // Enregistrer_les_images_des_panneaux
#include "platform/win/open_menu.h"    // menu_popup_menu
#include "platform/gdi/gdi.h"          // GetPixel

namespace {

bool cache(const RECT& r) { return r.left == -1 && r.top == -1 && r.right == 0 && r.bottom == 0; }

TEST(MenuPanel, ButtonsShowByWidth) {
  struct Cas {
    std::int32_t W;
    bool legende_coller, zoom, calques, copie, guide;
  } cas[] = {{150, false, true, false, false, false},
             {151, true, true, false, false, false},
             {145, false, false, false, false, false},
             {146, false, true, false, false, false},
             {241, true, true, true, true, false},
             {291, true, true, true, true, true}};
  for (const Cas& k : cas) {
    const TBoutons_du_menu b = Disposer_les_boutons_du_menu(k.W, true, true, true, false, false, false, 20, 40, 18);
    EXPECT_EQ(b.legende_coller, k.legende_coller) << k.W;
    EXPECT_EQ(!cache(b.rect_zoom_page), k.zoom) << k.W;
    EXPECT_EQ(!cache(b.rect_layer), k.calques) << k.W;
    EXPECT_EQ(!cache(b.rect_copy), k.copie) << k.W;
    EXPECT_EQ(!cache(b.rect_guide), k.guide) << k.W;
  }
  // Nothing to paste: the paste button is inert.
  EXPECT_TRUE(cache(Disposer_les_boutons_du_menu(400, false, false, false, false, false, false, 20, 40, 18).rect_coller));
  // A bitmap with EXIF data on a wide strip.
  const TBoutons_du_menu b = Disposer_les_boutons_du_menu(400, true, true, true, true, true, true, 30, 40, 18);
  EXPECT_EQ(b.rect_exif.right, 368);
  EXPECT_EQ(b.rect_Bitmap.top, 20);
  EXPECT_FALSE(cache(b.rect_USB));
}

tcol_plan* le_dessin = nullptr;

TEST(MenuPanel, LayerMenu) {
  tcol_plan d;
  d.list_calque->Clear();
  for (const char* n : {"A", "B", "C"}) d.list_calque->Add(new TCalque(n));
  le_dessin = &d;
  services_fenetre_de_dessin.dessin = [] { return le_dessin; };
  HMENU m = Creer_le_menu_des_calques(false, true, false);
  const int n = GetMenuItemCount(m);
  char t[128] = {};
  GetMenuStringA(m, UINT(n - 1), t, sizeof t, MF_BYPOSITION);
  EXPECT_STREQ(t, "Ajouter un calque...");
  GetMenuStringA(m, UINT(n - 3), t, sizeof t, MF_BYPOSITION);
  EXPECT_STREQ(t, "Agréger les 3 calques ensemble");
  EXPECT_EQ(GetMenuItemID(m, 3), 6000u);
  DestroyMenu(m);
  d.list_calque->Delete(2);
  d.list_calque->Delete(1);
  m = Creer_le_menu_des_calques(false, true, false);
  for (int i = 0; i < GetMenuItemCount(m); ++i) EXPECT_NE(GetMenuItemID(m, i), 9186u);
  DestroyMenu(m);
  services_fenetre_de_dessin.dessin = nullptr;
  le_dessin = nullptr;
}

class MenuPanelDansLeCadre : public mesure::FenetreDeMesure {
 protected:
  void SetUp() override {
    FenetreDeMesure::SetUp();
    platform::reset_clipboard();
  }
  void TearDown() override {
    platform::reset_clipboard();
    FenetreDeMesure::TearDown();
  }
};

TEST_F(MenuPanelDansLeCadre, TheBitmapItemPastesThePictureBesideTheProgramsOwnCopy) {
  carre(0, 0, 1440);
  calque()->tout_selectionner();
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 230, 0);  // the own copy and its picture
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_DIB));
  auto* menu = new twpanel_menu(cadre_);  // freed with its window
  const std::int32_t avant = calque()->count();
  SendMessageA(menu->hwindow, WM_COMMAND, 3000, 0);
  platform::run_until_idle();  // where a posted paste would land
  ASSERT_EQ(calque()->count(), avant + 1);
  EXPECT_NE(dynamic_cast<Tforme_TBitMap*>(calque()->forme(avant)), nullptr) << "the picture, not the copied square";
}

TEST(Splitter, ClickWidthsAndKeys) {
  EXPECT_EQ(Largeur_du_separateur_apres_le_clic(8, true, false), 24);
  EXPECT_EQ(Largeur_du_separateur_apres_le_clic(24, true, false), 48);
  EXPECT_EQ(Largeur_du_separateur_apres_le_clic(24, false, true), 12);
  EXPECT_EQ(Largeur_du_separateur_apres_le_clic(12, false, true), 24);
  EXPECT_EQ(Largeur_du_separateur_apres_le_clic(12, true, true), 24);  // Ctrl decides
  EXPECT_EQ(Cle_du_delimitateur(TDenom_layer, true), "Element width");
  EXPECT_EQ(Cle_du_delimitateur(TDenom_layer, false), "Layer width");
  EXPECT_EQ(Cle_du_delimitateur(TDenom_arc_en_ciel, false), "Arc-en-ciel largeur");
  EXPECT_EQ(Cle_du_delimitateur(TDenom_UnKnow, false), "");
  EXPECT_EQ(Cle_du_delimitateur(23, false), "");
}

}  // namespace

#include "foundation/uregedit.h"
#include "panels/panneaux_du_cadre.h"
#include "platform/system/registry.h"  // registry_reset

namespace {

TEST(Splitter, ColumnWidthsAreBoundedAndKept) {
  // Missing: the default, written so that the key exists.
  EXPECT_EQ(Largeur_de_colonne("Layer width", 220, 1280), 220);
  EXPECT_EQ(RegGetPrivateProfileInt("Panel  N°15", "Layer width", 0), 220);
  // At least 110, written back.
  RegWritePrivateProfileInt("Panel  N°15", "Layer width", 50);
  EXPECT_EQ(Largeur_de_colonne("Layer width", 220, 1280), 110);
  EXPECT_EQ(RegGetPrivateProfileInt("Panel  N°15", "Layer width", 0), 110);
  // At most half the client width while the frame is small; the width kept
  // comes back when the frame widens again.
  RegWritePrivateProfileInt("Panel  N°15", "Element width", 300);
  EXPECT_EQ(Largeur_de_colonne("Element width", 220, 400), 200);
  EXPECT_EQ(RegGetPrivateProfileInt("Panel  N°15", "Element width", 0), 300);
  EXPECT_EQ(Largeur_de_colonne("Element width", 220, 1000), 300);
  // A width set by a drag is there after a restart.
  RegWritePrivateProfileInt("Panel  N°15", "Element width", 333);
  platform::registry_reset();
  EXPECT_EQ(Largeur_de_colonne("Element width", 220, 1000), 333);
}

}  // namespace

#include "framework/fenetres_du_shell.h"  // fenetres_du_shell
#include "framework/wmain_services.h"     // wmain_services
#include "panels/panneaux_module.h"       // Terminer_le_module_des_panneaux
#include "view/panneaux_state.h"          // wpanel_layer

namespace {

// A drag of the right-hand column's splitter, with the mouse: the width it
// stores is the one the next layout reads, under "Element width" while the
// element list, the layer panel and the undo list all show, "Layer width"
// otherwise; the menu panel shows its still picture only during the drag.
TEST_F(MenuPanelDansLeCadre, DraggingTheLayerColumnsSplitterKeepsItsWidth) {
  const auto cadre_avant = fenetres_du_shell.cadre;
  const auto resize_avant = wmain_services.resize;
  fenetres_du_shell.cadre = [this]() -> TWinbase* { return cadre_; };
  wmain_services.resize = [this](LongBool) {
    RECT c{};
    GetClientRect(cadre_->hwindow, &c);
    Disposer_les_panneaux(c.right, 0, c.bottom, c.right);
  };
  Creer_les_panneaux(cadre_);
  const struct {
    LongBool annuler;
    const char* cle;
  } cas[] = {{-1, "Element width"}, {0, "Layer width"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cle);
    fenetre->panel_visible_element = -1;
    fenetre->panel_layer = -1;
    fenetre->panel_perimeter = 0;
    fenetre->panel_barre_redo_undo = c.annuler;
    RegWritePrivateProfileInt("Panel  N°15", "Element width", 220);
    RegWritePrivateProfileInt("Panel  N°15", "Layer width", 220);
    wmain_resize();
    platform::run_until_idle();
    twpanel_delimitateur* s = nullptr;
    for (twpanel_delimitateur* d : liste_des_delimitateurs)
      if (d->delimiteur_de_fenetre == TDenom_layer) s = d;
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(liste_des_delimitateurs.front(), s) << "the right-hand column comes first";
    RECT r{};
    GetWindowRect(s->hwindow, &r);
    POINT origine{0, 0};
    ClientToScreen(cadre_->hwindow, &origine);
    RECT client{};
    GetClientRect(cadre_->hwindow, &client);
    const int x = r.left - 60, y = (r.top + r.bottom) / 2;
    SetCursorPos(r.left + 2, y);
    SendMessageA(s->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 10));
    twpanel_menu* menu = Panneau_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->hbitmap_delim_menu, nullptr) << "the still picture during the drag";
    SetCursorPos(x, y);
    SendMessageA(s->hwindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-58, 10));
    SendMessageA(s->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(-58, 10));
    platform::run_until_idle();
    EXPECT_EQ(menu->hbitmap_delim_menu, nullptr);
    const std::int32_t attendue = client.right + origine.x - x;
    EXPECT_EQ(RegGetPrivateProfileInt("Panel  N°15", c.cle, 0), attendue);
    // The layout that followed gave the layer panel that width.
    RECT p{};
    GetWindowRect(wpanel_layer->hwindow, &p);
    EXPECT_EQ(p.right - p.left, attendue);
  }
  fenetres_du_shell.cadre = cadre_avant;
  wmain_services.resize = resize_avant;
  Terminer_le_module_des_panneaux();  // started by Creer_les_panneaux
}

}  // namespace

namespace {
WNDPROC procedure_du_menu = nullptr;
HMENU menu_du_panneau = nullptr;
LRESULT espion_du_panneau(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_du_panneau == nullptr) menu_du_panneau = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_du_menu, h, m, w, l);
}

// The zoom button's right-click menu and the bitmap functions' menu show a
// picture beside each item that has one.
TEST_F(MenuPanelDansLeCadre, TheZoomAndBitmapMenusShowTheirPictures) {
  carre(0, 0, 1440);
  calque()->tout_selectionner();
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 230, 0);  // the own copy and its picture
  auto* menu = new twpanel_menu(cadre_);  // freed with its window
  SendMessageA(menu->hwindow, WM_COMMAND, 3000, 0);  // paste the picture: the last selected element
  platform::run_until_idle();
  MoveWindow(menu->hwindow, 0, 0, 420, 52, TRUE);
  ShowWindow(menu->hwindow, SW_SHOW);
  InvalidateRect(menu->hwindow, nullptr, FALSE);
  UpdateWindow(menu->hwindow);
  platform::run_until_idle();
  ASSERT_GT(menu->rect_Bitmap.right, 0) << "a picture is selected last";
  const struct {
    UINT message;
    POINT point;
    std::vector<UINT> articles;
  } cas[] = {
      {WM_RBUTTONDOWN, {110, 20}, {9478, 9603, 9600, 9601, 9602}},
      {WM_LBUTTONDOWN, {menu->rect_Bitmap.left + 2, menu->rect_Bitmap.top + 2}, {729, 42, 9147}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    menu_du_panneau = nullptr;
    procedure_du_menu = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(menu->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_panneau)));
    std::vector<UINT> sans_image;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      for (UINT id : c.articles) {
        HBITMAP a = nullptr, b = nullptr;
        if (menu_du_panneau == nullptr || !GetMenuItemBitmaps(menu_du_panneau, id, MF_BYCOMMAND, &a, &b) ||
            a == nullptr)
          sans_image.push_back(id);
      }
      EndMenu();
    }));
    SendMessageA(menu->hwindow, c.message, 0, MAKELPARAM(c.point.x, c.point.y));
    platform::run_until_idle();
    SetWindowLongPtrA(menu->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_menu));
    ASSERT_NE(menu_du_panneau, nullptr) << "the menu opened";
    EXPECT_TRUE(sans_image.empty()) << "first item without its picture: " << (sans_image.empty() ? 0u : sans_image[0])
                                    << "; the menu that opened has " << GetMenuItemCount(menu_du_panneau)
                                    << " items, the first " << GetMenuItemID(menu_du_panneau, 0);
  }
}

// The help entry of the drawing window's resolution pop-up (866) shows the
// program's help picture (9338, painted with the panel pictures) in both
// states.
TEST_F(MenuPanelDansLeCadre, TheResolutionPopUpsHelpEntryShowsTheHelpPicture) {
  Enregistrer_les_images_des_panneaux();
  bool vue = false;
  HBITMAP sans = nullptr, avec = nullptr;
  int encre = 0;  // the picture's pixels that are not its white ground
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    HMENU m = platform::menu_popup_menu(0);
    vue = m != nullptr && GetMenuItemBitmaps(m, 10111, MF_BYCOMMAND, &sans, &avec) && sans != nullptr;
    if (vue) {
      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ avant = SelectObject(dc, sans);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) encre += (GetPixel(dc, x, y) & 0xFFFFFF) != 0xFFFFFF;
      SelectObject(dc, avant);
      DeleteDC(dc);
    }
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 866, 0);
  platform::run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_TRUE(vue);
  EXPECT_EQ(sans, avec);
  EXPECT_GT(encre, 50);
}

// On a large screen the zoom button's and the bitmap functions' menus are
// pictures of their texts.
TEST_F(MenuPanelDansLeCadre, OnALargeScreenThePanelsMenusArePictures) {
  carre(0, 0, 1440);
  calque()->tout_selectionner();
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 230, 0);  // the own copy and its picture
  auto* menu = new twpanel_menu(cadre_);  // freed with its window
  SendMessageA(menu->hwindow, WM_COMMAND, 3000, 0);  // paste the picture: the last selected element
  platform::run_until_idle();
  MoveWindow(menu->hwindow, 0, 0, 420, 52, TRUE);
  ShowWindow(menu->hwindow, SW_SHOW);
  InvalidateRect(menu->hwindow, nullptr, FALSE);
  UpdateWindow(menu->hwindow);
  platform::run_until_idle();
  ASSERT_GT(menu->rect_Bitmap.right, 0) << "a picture is selected last";
  const auto avant = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  const struct {
    UINT message;
    POINT point;
  } cas[] = {{WM_RBUTTONDOWN, {110, 20}}, {WM_LBUTTONDOWN, {menu->rect_Bitmap.left + 2, menu->rect_Bitmap.top + 2}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    menu_du_panneau = nullptr;
    procedure_du_menu = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(menu->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_panneau)));
    int articles = 0, en_texte = 0;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      if (menu_du_panneau != nullptr) {
        articles = GetMenuItemCount(menu_du_panneau);
        for (int i = 0; i < articles; ++i) {
          UINT etat = GetMenuState(menu_du_panneau, UINT(i), MF_BYPOSITION);
          if (etat & MF_POPUP) etat &= 0xFF;  // a sub-menu's item count is in the high byte
          if ((etat & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) == 0) ++en_texte;
        }
      }
      EndMenu();
    }));
    SendMessageA(menu->hwindow, c.message, 0, MAKELPARAM(c.point.x, c.point.y));
    platform::run_until_idle();
    SetWindowLongPtrA(menu->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_menu));
    ASSERT_NE(menu_du_panneau, nullptr) << "the menu opened";
    EXPECT_GT(articles, 2);
    EXPECT_EQ(en_texte, 0);
  }
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = avant;
}

}  // namespace
