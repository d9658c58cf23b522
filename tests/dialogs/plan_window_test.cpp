// The layer window opened by command 513 over a drawing window: its list,
// its buttons' states, the layer commands with their undo steps, and the
// refill when the drawing changes under it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/plan_window.h"
#include "foundation/trec_pref.h"  // trec_pref
#include "framework/wmain_services.h"  // barre_d_outils_principale
#include "dialogues_attributs_fixture.h"
#include "model/calque.h"
#include "platform/win/controls.h"
#include "platform/win/test_api.h"

namespace {

using attributs::DialoguesAttributs;

class FenetreDesCalques : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    for (const char* n : {"B", "C", "D", "E"}) dessin().list_calque->Add(new TCalque(n));
    dessin().calque(0)->nom = "A";
    dessin().index_actif = 2;
  }
  void TearDown() override {
    platform::key_up(VK_CONTROL);
    if (PlanWindow != nullptr) commande(513);
    pomper();
    for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << "unanswered: " << echec;
    platform::clear_modal_failures();
    DialoguesAttributs::TearDown();
  }
  HWND ouvrir() {
    commande(513);
    pomper();
    return PlanWindow != nullptr ? PlanWindow->hwindow : nullptr;
  }
  void choisir(HWND w, std::int32_t i) {
    SendDlgItemMessageA(w, 500, LB_SETCURSEL, WPARAM(i), 0);
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(500, LBN_SELCHANGE), LPARAM(GetDlgItem(w, 500)));
  }
  void bouton(HWND w, std::int32_t id, WORD code = BN_CLICKED) {
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(id, code), LPARAM(GetDlgItem(w, id)));
    pomper();
  }
  std::string noms() {
    std::string s;
    for (std::int32_t i = 0; i < dessin().list_calque->Count(); ++i) s += dessin().calque(i)->nom;
    return s;
  }
  std::string etats() {
    std::string s;
    for (std::int32_t i = 0; i < dessin().list_calque->Count(); ++i) s += char('0' + dessin().calque(i)->visible);
    return s;
  }
};

TEST_F(FenetreDesCalques, OpensOnTheDrawingAndClosesAgain) {
  HWND w = ouvrir();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(SendDlgItemMessageA(w, 500, LB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(SendDlgItemMessageA(w, 500, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(texte(w, 530), "C");
  EXPECT_EQ(texte(w, 720), "0");
  commande(513);
  pomper();
  EXPECT_EQ(PlanWindow, nullptr);
}

// The layer button of the tool bar is down exactly while the window is
// open: opening presses it, and every way of closing (the command again,
// the close box, the system menu) releases it.
std::vector<std::pair<WPARAM, LPARAM>> boutons_coches;
LRESULT barre_espion(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WMP_CHECKBUTTON) boutons_coches.emplace_back(w, l);
  return DefWindowProcA(h, m, w, l);
}

TEST_F(FenetreDesCalques, TheToolBarButtonIsDownWhileTheWindowIsOpen) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &barre_espion;
  wc.lpszClassName = "Barre_des_calques_espion";
  RegisterClassA(&wc);
  HWND barre = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const HWND avant = barre_d_outils_principale;
  barre_d_outils_principale = barre;
  enum Fermeture { par_la_commande, par_la_case, par_le_menu_systeme };
  for (Fermeture f : {par_la_commande, par_la_case, par_le_menu_systeme}) {
    boutons_coches.clear();
    HWND w = ouvrir();
    ASSERT_NE(w, nullptr);
    const std::vector<std::pair<WPARAM, LPARAM>> presse{{513, 0xFFFF}};
    EXPECT_EQ(boutons_coches, presse) << f;
    boutons_coches.clear();
    if (f == par_la_commande)
      commande(513);
    else if (f == par_le_menu_systeme)
      SendMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0);
    else
      SendMessageA(w, WM_CLOSE, 0, 0);
    pomper();
    EXPECT_EQ(PlanWindow, nullptr) << f;
    EXPECT_FALSE(IsWindow(w)) << f;
    const std::vector<std::pair<WPARAM, LPARAM>> relache{{513, 0}};
    EXPECT_EQ(boutons_coches, relache) << f;
  }
  barre_d_outils_principale = avant;
  DestroyWindow(barre);
}

// The hover help: over a button its text shows in the comment line; over
// no control the line goes.
TEST_F(FenetreDesCalques, HoverHelpShowsOverAControlAndGoesElsewhere) {
  const LongBool avant = trec_pref.bool_check_activer_les_timers;
  trec_pref.bool_check_activer_les_timers = -1;
  HWND w = ouvrir();
  ASSERT_NE(w, nullptr);
  HWND ligne = GetDlgItem(w, 6000);
  ASSERT_NE(ligne, nullptr);
  EXPECT_FALSE(IsWindowVisible(ligne));
  RECT b{};
  GetWindowRect(GetDlgItem(w, 512), &b);
  SetCursorPos((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  platform::advance_clock(260);
  pomper();
  EXPECT_TRUE(IsWindowVisible(ligne));
  RECT f{};
  GetWindowRect(w, &f);
  SetCursorPos(f.right + 200, f.bottom + 200);
  platform::advance_clock(260);
  pomper();
  EXPECT_FALSE(IsWindowVisible(ligne));
  trec_pref.bool_check_activer_les_timers = avant;
}

// The Z columns: the window grows by 180 pixels and the active layer's name
// widens; hiding them gives the window its width back.
TEST_F(FenetreDesCalques, TheZColumnsWidenTheWindowAndTheActiveName) {
  HWND w = ouvrir();
  ASSERT_NE(w, nullptr);
  auto largeur = [](HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r.right - r.left;
  };
  const LONG avant = largeur(w);
  bouton(w, 2000);
  EXPECT_EQ(largeur(w), avant + 180);
  EXPECT_EQ(largeur(GetDlgItem(w, 530)), 346);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(w, 2001)));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(w, 2000)));
  bouton(w, 2001);
  EXPECT_EQ(largeur(w), avant);
  EXPECT_EQ(largeur(GetDlgItem(w, 530)), 168);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(w, 2000)));
}

TEST_F(FenetreDesCalques, DeleteIsOfferedFromTwoLayersAndKeepsTheActiveLayer) {
  HWND w = ouvrir();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(actif(w, 511));
  const std::int32_t avant = etapes();
  choisir(w, 0);
  // A layer holding elements is deleted after confirmation.
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  bouton(w, 511);
  EXPECT_EQ(noms(), "BCDE");
  EXPECT_EQ(dessin().calque_actif()->nom, "C");
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_NE(derniere_etape().find("Supprimer un calque"), std::string::npos) << "[" << derniere_etape() << "]";
  EXPECT_EQ(SendDlgItemMessageA(w, 500, LB_GETCOUNT, 0, 0), 4);
  while (dessin().list_calque->Count() > 1) {
    choisir(w, 0);
    bouton(w, 511);
  }
  choisir(w, 0);
  EXPECT_FALSE(actif(w, 511));
  bouton(w, 511);
  EXPECT_EQ(dessin().list_calque->Count(), 1);
}

TEST_F(FenetreDesCalques, VisibilityButtonsWithAndWithoutCtrl) {
  HWND w = ouvrir();
  ASSERT_NE(w, nullptr);
  struct Cas {
    std::int32_t bouton, ligne;
    bool ctrl;
    const char* apres;
  };
  const Cas cas[] = {
      {101, 0, false, "01111"},  // "&I" on another layer
      {101, 2, false, "01111"},  // "&I" on the active layer: it stays
      {102, 4, false, "01112"},  // "&F"
      {101, 0, true, "00100"},   // Ctrl+"&I": the others hidden
      {100, 0, true, "11111"},   // Ctrl+"&V": all shown
  };
  for (const Cas& c : cas) {
    const std::int32_t avant = etapes();
    choisir(w, c.ligne);
    if (c.ctrl) {
      platform::key_down(VK_CONTROL);
      pomper();  // the key state follows the messages taken
    }
    bouton(w, c.bouton);
    if (c.ctrl) {
      platform::key_up(VK_CONTROL);
      pomper();
    }
    EXPECT_EQ(etats(), c.apres) << c.bouton << " ctrl " << c.ctrl;
    EXPECT_EQ(etapes(), avant + 1);
    EXPECT_NE(derniere_etape().find("Visibilité des calques"), std::string::npos) << derniere_etape();
  }
}

TEST_F(FenetreDesCalques, DoubleClickActivatesAndCyclesTheDisplay) {
  HWND w = ouvrir();
  ASSERT_NE(w, nullptr);
  dessin().calque(4)->visible = 0;
  choisir(w, 4);
  bouton(w, 500, LBN_DBLCLK);
  EXPECT_EQ(dessin().index_actif, 4);
  EXPECT_EQ(dessin().calque(4)->visible, 1);
  EXPECT_EQ(texte(w, 530), "E");
  bouton(w, 500, LBN_DBLCLK);
  EXPECT_EQ(dessin().calque(4)->visible, 2);
  bouton(w, 500, LBN_DBLCLK);
  EXPECT_EQ(dessin().calque(4)->visible, 1);
}

TEST_F(FenetreDesCalques, UpDownMergeAndRefillAfterANewLayer) {
  HWND w = ouvrir();
  ASSERT_NE(w, nullptr);
  choisir(w, 0);
  bouton(w, 0);
  EXPECT_FALSE(visible(w, 200));  // "Haut" hidden on the first item
  bouton(w, 201);
  EXPECT_EQ(noms(), "BACDE");
  EXPECT_EQ(dessin().index_actif, 1);
  EXPECT_NE(derniere_etape().find("Ordre des calques"), std::string::npos) << derniere_etape();
  // A layer added by the drawing window's own command shows in the list.
  dessin().list_calque->Add(new TCalque("F"));
  fenetre_->actualise_les_calques(true);
  EXPECT_EQ(SendDlgItemMessageA(w, 500, LB_GETCOUNT, 0, 0), 6);
  actif().metalist::insert(document::carre(0, 0, 100));
  bouton(w, 2004);
  EXPECT_EQ(dessin().list_calque->Count(), 1);
  EXPECT_EQ(dessin().calque(0)->count(), 4);
  EXPECT_EQ(SendDlgItemMessageA(w, 500, LB_GETCOUNT, 0, 0), 1);
  EXPECT_FALSE(actif(w, 2004));
}

// A right click released over an item of the list makes it the selection,
// the selection before it kept in `sel_index_calques`.
TEST_F(FenetreDesCalques, RightClickSelectsTheItemUnderTheCursor) {
  HWND w = ouvrir();
  ASSERT_NE(w, nullptr);
  HWND liste = GetDlgItem(w, 500);
  RECT r{};
  ASSERT_NE(SendMessageA(liste, LB_GETITEMRECT, 4, LPARAM(&r)), LB_ERR);
  SendMessageA(liste, WM_RBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  pomper();
  EXPECT_EQ(PlanWindow->sel_index_calques, 2);
  EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), 4);
  EXPECT_EQ(dessin().index_actif, 2);  // a selection, not an activation
}

TEST_F(FenetreDesCalques, AddAndRenameThroughThePromptCancelChangesNothing) {
  HWND w = ouvrir();
  ASSERT_NE(w, nullptr);
  auto taper = [](const char* texte, int bouton) {
    platform::script_answer(platform::ScriptedAnswer::run([texte](HWND d) {
      SetDlgItemTextA(d, 101, texte);
      platform::advance_clock(340);
    }));
    platform::script_answer(platform::ScriptedAnswer::button(bouton));
  };
  const std::int32_t avant = etapes();
  taper("Z", IDCANCEL);
  bouton(w, 512);
  EXPECT_EQ(noms(), "ABCDE");
  EXPECT_EQ(etapes(), avant);
  taper("Z", IDOK);
  bouton(w, 512);
  EXPECT_EQ(noms(), "ABCDEZ");
  EXPECT_NE(derniere_etape().find("Ajouter un calque"), std::string::npos) << derniere_etape();
  choisir(w, 1);
  taper("Y", IDOK);
  bouton(w, 510);
  EXPECT_EQ(noms(), "AYCDEZ");
  EXPECT_NE(derniere_etape().find("Renomer un calque"), std::string::npos) << derniere_etape();
  choisir(w, 2);
  taper("X", IDOK);
  bouton(w, 514);  // inserted at the active index: the new layer is active
  EXPECT_EQ(noms(), "AYXCDEZ");
  EXPECT_EQ(dessin().calque_actif()->nom, "X");
}

}  // namespace
