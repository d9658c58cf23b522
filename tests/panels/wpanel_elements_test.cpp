// The element list as a user reaches it in the frame: the pointer dragging a
// row to another place, the left Ctrl's range click, the right click's eye column and menu, the menu's
// commands through the window, the word under the pointer counted, and the
// system menu's closing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/wformes2.h"
#include "panels/panel_records.h"  // Copier_un_nom_borne
#include "panels/wpanel.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"  // the scripted answer
#include "mesure_fixture.h"

namespace {

WNDPROC procedure_du_panneau = nullptr;
HMENU menu_ouvert = nullptr;
LRESULT espion(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_ouvert == nullptr) menu_ouvert = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_du_panneau, h, m, w, l);
}

// Counts the redraws the element list asks of the counts panel.
class PanneauCompteur : public TWinbase {
 public:
  PanneauCompteur() : TWinbase(nullptr) {}
  void Redraw(std::int32_t) override { ++fois; }
  int fois = 0;
};

// A panel of its own content, as the derived panels are.
class PanneauSansTexte : public twpanel {
 public:
  explicit PanneauSansTexte(TWinbase* owner) : twpanel(owner) { Creer_le_panneau("derive"); }
  bool Cache_Paint(HDC) override { return true; }
};

class ListeDesElements : public mesure::FenetreDeMesure {
 protected:
  void TearDown() override {
    wpanel_perimetre_synthetic = nullptr;
    FenetreDeMesure::TearDown();
  }
  // Layer rows named as given (groups without members).
  void nommes(std::initializer_list<const char*> noms) {
    for (const char* n : noms) {
      auto* g = new tforme_groupe(0, 0, 10, 10);
      Copier_un_nom_borne(g->name, 33, n);
      calque()->metalist::insert(g);
    }
  }
  std::string noms() {
    std::string s;
    for (std::int32_t i = 0; i < calque()->count(); ++i) s += std::string(calque()->forme(i)->name) + " ";
    return s;
  }
  twpanel* liste() {
    p_ = panneau<twpanel>("panel", 300, 400);
    SetWindowPos(p_->hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    platform::run_until_idle();
    return p_;
  }
  // The row pitch of the panel font.
  std::int32_t pas() {
    HDC dc = GetDC(p_->hwindow);
    HFONT f = p_->Avec_quelle_caractere();
    HGDIOBJ a = SelectObject(dc, f);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, "A", 1, &s);
    SelectObject(dc, a);
    DeleteObject(f);
    ReleaseDC(p_->hwindow, dc);
    return s.cy + 2;
  }
  POINT ecran(std::int32_t x, std::int32_t y) {
    POINT e{x, y};
    ClientToScreen(p_->hwindow, &e);
    return e;
  }
  void aller(std::int32_t x, std::int32_t y) {
    const POINT e = ecran(x, y);
    platform::mouse_move(e.x, e.y);
    platform::run_until_idle();
  }
  // The items of the pop-up menu a right click at (x, y) opens, and the
  // items without a picture; nothing when no menu opens.
  std::vector<UINT> menu_du_clic(std::int32_t x, std::int32_t y, std::vector<UINT>* sans_image) {
    menu_ouvert = nullptr;
    procedure_du_panneau = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(p_->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion)));
    std::vector<UINT> ids;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      if (menu_ouvert != nullptr)
        for (int k = 0; k < GetMenuItemCount(menu_ouvert); ++k) {
          const UINT id = GetMenuItemID(menu_ouvert, k);
          ids.push_back(id);
          HBITMAP a = nullptr, b = nullptr;
          if (id != 0 && (!GetMenuItemBitmaps(menu_ouvert, id, MF_BYCOMMAND, &a, &b) || a == nullptr))
            sans_image->push_back(id);
        }
      EndMenu();
    }));
    SendMessageA(p_->hwindow, WM_RBUTTONDOWN, 0, point(x, y));
    platform::run_until_idle();
    SetWindowLongPtrA(p_->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_panneau));
    platform::clear_scripted_answers();  // the answer of a click that opened no menu
    return ids;
  }
  twpanel* p_ = nullptr;
};

// A row pressed and carried by the pointer lands where the drop marker
// stood: below its start onto that row, above it one row lower, and above
// the list's top at the first place.
TEST_F(ListeDesElements, ThePointerCarriesARowToItsNewPlace) {
  twpanel* p = liste();
  const std::int32_t H = pas();
  const struct {
    std::int32_t depart, arrivee;  // rows; -1: the panel's top edge
    const char* attendu;
  } cas[] = {{2, 5, "0 1 3 4 5 2 6 7 "}, {5, 2, "0 1 2 5 3 4 6 7 "}, {6, -1, "6 0 1 2 3 4 5 7 "}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.attendu);
    calque()->FreeAll();
    nommes({"0", "1", "2", "3", "4", "5", "6", "7"});
    InvalidateRect(p->hwindow, nullptr, FALSE);
    aller(100, k.depart * H + H / 2);
    platform::mouse_press(platform::MouseButton::left);
    platform::run_until_idle();
    EXPECT_TRUE(p->deja);
    aller(100, k.arrivee < 0 ? 0 : k.arrivee * H + H / 2);
    EXPECT_TRUE(p->localiser) << "the drop marker shows";
    platform::mouse_release(platform::MouseButton::left);
    platform::run_until_idle();
    EXPECT_EQ(noms(), k.attendu);
    ASSERT_EQ(calque()->count_sel(), 1);
    EXPECT_EQ(std::string(calque()->first_selection()->name), std::to_string(k.depart));
    EXPECT_FALSE(p->deja);
  }
}

// A click with the left Ctrl held selects the rows from the last selected
// one to the clicked one; with the right Ctrl it is a plain click.
TEST_F(ListeDesElements, TheLeftCtrlClickSelectsARange) {
  nommes({"0", "1", "2", "3", "4", "5"});
  twpanel* p = liste();
  const std::int32_t H = pas();
  const struct {
    int touche;
    std::vector<int> attendu;
  } cas[] = {{VK_LCONTROL, {1, 2, 3, 4}}, {VK_RCONTROL, {4}}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.touche);
    POINT e = ecran(100, H + H / 2);
    platform::mouse_click(e.x, e.y);
    platform::run_until_idle();
    ASSERT_EQ(calque()->count_sel(), 1);
    platform::key_down(k.touche);
    platform::run_until_idle();
    e = ecran(100, 4 * H + H / 2);
    platform::mouse_click(e.x, e.y);
    platform::run_until_idle();
    platform::key_up(k.touche);
    platform::run_until_idle();
    std::vector<int> choisis;
    for (int i = 0; i < calque()->count(); ++i)
      if (calque()->Cet_element_est_selected(i)) choisis.push_back(i);
    EXPECT_EQ(choisis, k.attendu);
    EXPECT_EQ(noms(), "0 1 2 3 4 5 ") << "a click moves no row";
  }
  EXPECT_FALSE(p->deja);
}

// The eye column toggles the element without a menu; elsewhere the row
// alone is selected and the menu lists its commands, each with its
// picture, "Dégrouper" for a group only.
TEST_F(ListeDesElements, RightClickTogglesTheEyeOrOpensTheRowsMenu) {
  nommes({"a", "b"});
  carre(0, 0, 1440);
  twpanel* p = liste();
  const std::int32_t H = pas();
  calque()->addindex(0);
  std::vector<UINT> sans_image;
  EXPECT_TRUE(menu_du_clic(10, H + H / 2, &sans_image).empty());
  EXPECT_FALSE(calque()->forme(1)->visible);
  EXPECT_TRUE(calque()->Cet_element_est_selected(0)) << "the eye changes nothing else";
  const std::vector<UINT> groupe = menu_du_clic(100, H + H / 2, &sans_image);
  EXPECT_EQ(groupe, (std::vector<UINT>{101, 100, 105, 102, 0, 104, 103}));
  EXPECT_EQ(p->Index_l_element_selectionner, 1);
  ASSERT_EQ(calque()->count_sel(), 1);
  EXPECT_TRUE(calque()->Cet_element_est_selected(1));
  EXPECT_TRUE(sans_image.empty()) << "first item without its picture: " << sans_image[0];
  EXPECT_EQ(menu_du_clic(100, 2 * H + H / 2, &sans_image), (std::vector<UINT>{101, 100, 105, 102, 0, 104}));
}

// The menu's commands reach the list through the window: grouping by name
// and deleting the element of the right click, each an undo step.
TEST_F(ListeDesElements, MenuCommandsGroupAndDeleteThroughTheWindow) {
  nommes({"A", "B", "A", "C", "B"});
  twpanel* p = liste();
  SendMessageA(p->hwindow, WM_COMMAND, 102, 0);
  platform::run_until_idle();
  EXPECT_EQ(noms(), "C A B ");
  p->Index_l_element_selectionner = 0;
  SendMessageA(p->hwindow, WM_COMMAND, 100, 0);
  platform::run_until_idle();
  EXPECT_EQ(noms(), "A B ");
}

// A word under the pointer that stands at the same place in other rows is
// counted in section "Occurance" and its count shown; the counts panel
// follows the pointer, also over a panel that recorded no text.
TEST_F(ListeDesElements, TheWordUnderThePointerIsCounted) {
  nommes({"x", "y", "z"});
  liste();
  PanneauCompteur compteur;
  wpanel_perimetre_synthetic = &compteur;
  LigneDEtatTemoin temoin;
  const std::int32_t H = pas();
  const std::int32_t avant = RegGetPrivateProfileInt("Occurance", "Groupe", 0);
  aller(40, H / 2);
  EXPECT_EQ(RegGetPrivateProfileInt("Occurance", "Groupe", 0), avant + 1);
  ASSERT_FALSE(temoin.ligne.courts.empty());
  EXPECT_EQ(temoin.ligne.courts.back(), "Nombre d'occurance de ce mot \"Groupe\" = 3");
  EXPECT_GE(compteur.fois, 1);
  // A derived panel records no text: the counts panel is still redrawn.
  auto* d = new PanneauSansTexte(cadre_);  // freed with its window
  MoveWindow(d->hwindow, 400, 0, 200, 200, TRUE);
  ShowWindow(d->hwindow, SW_SHOW);
  const int fois = compteur.fois;
  SendMessageA(d->hwindow, WM_MOUSEMOVE, 0, point(40, 5));
  EXPECT_EQ(d->liste_de_coordonner->count(), 0);
  EXPECT_GT(compteur.fois, fois);
}

// Closing a panel from its system menu says so in the element-type field:
// 3.2 s in black.
TEST_F(ListeDesElements, SystemMenuCloseSaysSo) {
  twpanel* p = liste();
  LigneDEtatTemoin temoin;
  const HWND h = p->hwindow;
  SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::run_until_idle();
  EXPECT_FALSE(IsWindow(h));
  ASSERT_FALSE(temoin.ligne.messages.empty());
  EXPECT_EQ(temoin.ligne.messages.back().texte, "Fermeture d'un panneau");
  EXPECT_EQ(temoin.ligne.messages.back().duree, 3200);
  EXPECT_EQ(temoin.ligne.messages.back().couleur, RGB(0, 0, 0));
}

}  // namespace
