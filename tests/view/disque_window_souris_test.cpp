// The drawing window's mouse messages as the window system sends them: what
// a move over the drawing does to the keyboard and the ribbon, and what
// every left release brings up to date around the drawing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "dialogs/ligne_d_etat_temoin.h"  // tests/dialogs
#include "framework/status_line.h"
#include "model/tool_defaults.h"  // ppr: the grid
#include "foundation/wmain_state.h"  // interface_prete
#include "framework/fenetres_du_shell.h"
#include "framework/wmain_services.h"  // redessiner_la_fenetre_iconique
#include "model/lecture_ato_state.h"  // lecture_ato_en_cours
#include "platform/vcl/graphics.h"    // TBitmap
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"
#include "view/outil_window_bitmap.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "view/disque_window_fixture.h"
#include "view/ruban_state.h"

namespace {

constexpr WPARAM kCtrl = 0x0008;  // MK_CONTROL

// A ruler that counts its immediate repaints.
struct Regle : TWinbase {
  Regle() : TWinbase(nullptr) {}
  void Redraw(std::int32_t) override { ++repeintes; }
  int repeintes = 0;
};

class SourisDuDessin : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = kClasseDuCadre;
    RegisterClassA(&wc);
    cadre_.hwindow = CreateWindowExA(0, kClasseDuCadre, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_NE(cadre_.hwindow, nullptr);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(&cadre_);
    ShowWindow(d->hwindow, SW_SHOW);
    fenetre.reset(d);
    fenetre->wmsg.zoom_coef = 1.0;  // 15 twips a pixel
    fenetre->wmsg.origine = TPoint{0, 0};
    shell_ = fenetres_du_shell;
    centre_ = centre_de_controle_services;
    iconique_ = wmain_services.redessiner_la_fenetre_iconique;
    fenetres_du_shell.cadre = [this]() -> TWinbase* { return &cadre_; };
  }
  void TearDown() override {
    Win_ruban = nullptr;
    lecture_ato_en_cours = false;
    fenetres_du_shell = shell_;
    centre_de_controle_services = centre_;
    wmain_services.redessiner_la_fenetre_iconique = iconique_;
    DestroyWindow(cadre_.hwindow);  // frees the drawing window's object with it
    fenetre.release();
    liste_.reset();
    FenetreTest::TearDown();
  }
  HWND hwnd() const { return fenetre->hwindow; }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque_actif(); }
  void envoyer(UINT message, int x, int y, WPARAM touches = 0) {
    SendMessageA(hwnd(), message, touches, MAKELPARAM(x, y));
  }

  static constexpr const char* kClasseDuCadre = "Zizire_cadre_de_la_souris";
  std::unique_ptr<TListe_des_fenetres> liste_;
  TWinbase cadre_{nullptr};
  TFenetres_du_shell shell_;
  TCentre_de_controle_services centre_;
  std::function<void()> iconique_;
};

// Over the drawing the keys go to the frame (which hands them to the
// drawing window), taken from wherever they were; a move reported outside
// the client area (the mouse captured) leaves them there. Every move
// clears the ribbon's steering switches; a move during a read does nothing.
TEST_F(SourisDuDessin, AMoveOverTheDrawingGivesTheKeysToTheFrameAndClearsTheRibbonsSteering) {
  HWND champ = CreateWindowExA(0, kClasseDuCadre, "", WS_CHILD | WS_VISIBLE, 350, 0, 40, 20, cadre_.hwindow,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(champ, nullptr);
  RECT r;
  GetClientRect(hwnd(), &r);
  ASSERT_GT(r.right, 20);
  TWin_ruban_boite ruban;
  Win_ruban = &ruban;
  struct Cas {
    const char* quoi;
    int x, y;
    bool lecture;
    bool au_cadre, ruban_efface;
  };
  const Cas cas[] = {
      {"inside", 10, 10, false, true, true},
      {"left of the client area", -1, 10, false, false, true},
      {"below it", 10, int(r.bottom), false, false, true},
      {"inside, a drawing being read", 10, 10, true, false, false},
  };
  for (const Cas& c : cas) {
    SetFocus(champ);
    ASSERT_EQ(GetFocus(), champ);
    ruban.show_gouvernaile = ruban.bool_show_bitmap_tool = true;
    journal.clear();
    lecture_ato_en_cours = c.lecture;
    envoyer(WM_MOUSEMOVE, c.x, c.y);
    lecture_ato_en_cours = false;
    EXPECT_EQ(GetFocus(), c.au_cadre ? cadre_.hwindow : champ) << c.quoi;
    EXPECT_EQ(!ruban.show_gouvernaile, c.ruban_efface) << c.quoi;
    EXPECT_EQ(!ruban.bool_show_bitmap_tool, c.ruban_efface) << c.quoi;
    EXPECT_EQ(journal.empty(), c.lecture) << c.quoi;  // the tool hovers unless a read runs
  }
  DestroyWindow(champ);
}

// The position a move shows on the status line: the pointer in twips (15 a
// pixel here), on the grid when snapping is on, from the rulers' zero point.
std::vector<LPARAM> positions_montrees;
LRESULT Ligne_d_etat(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_ROZO_STATUS_POINT) positions_montrees.push_back(l);
  return DefWindowProcA(h, m, w, l);
}

TEST_F(SourisDuDessin, AMoveShowsThePointerOnTheGridFromTheZeroPoint) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &Ligne_d_etat;
  wc.lpszClassName = "Zizire_ligne_d_etat_de_la_souris";
  RegisterClassA(&wc);
  TWinbase ligne{nullptr};
  ligne.hwindow = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 280, 400, 20, cadre_.hwindow,
                                  nullptr, nullptr, nullptr);
  ASSERT_NE(ligne.hwindow, nullptr);
  LigneDEtatTemoin temoin;
  temoin.ligne.objet = &ligne;
  struct Cas {
    const char* quoi;
    bool grille;
    TPoint zero;
    int x, y;
    TPoint montre;
  };
  // Grid unit 2: a step of 360 twips (a quarter inch).
  const Cas cas[] = {
      {"no grid", false, {0, 0}, 22, 4, {330, 60}},
      {"no grid, zero point moved", false, {100, -50}, 10, 10, {50, 200}},
      {"on the grid", true, {0, 0}, 22, 4, {360, 0}},
      {"on the grid drawn through the zero point", true, {100, 100}, 22, 4, {360, 0}},
  };
  for (const Cas& c : cas) {
    ppr.Rec_grid.actif = c.grille ? -1 : 0;
    ppr.Rec_grid.isometric = 0;
    ppr.Rec_grid.index_unite_active = 2;
    ppr.Rec_grid.af_pasx = ppr.Rec_grid.af_pasy = 1;
    fenetre->wmsg.dec_origine = c.zero;
    positions_montrees.clear();
    envoyer(WM_MOUSEMOVE, c.x, c.y);
    ASSERT_FALSE(positions_montrees.empty()) << c.quoi;
    EXPECT_EQ(positions_montrees.back(), Point_pour_la_ligne_d_etat(c.montre)) << c.quoi;
  }
  // A click mode takes the move: the position stays as it was.
  fenetre->Button_recadrage_is_selected = -1;
  positions_montrees.clear();
  envoyer(WM_MOUSEMOVE, 30, 30);
  fenetre->Button_recadrage_is_selected = 0;
  EXPECT_TRUE(positions_montrees.empty());
  DestroyWindow(ligne.hwindow);
}

// Every left release rebuilds the control centre (ready again first) and
// repaints the iconised window; the release that ends a tool's press also
// repaints the three rulers at once, one the colour pick takes does not.
TEST_F(SourisDuDessin, EveryReleaseRebuildsTheControlCentreAndAToolsReleaseRepaintsTheRulers) {
  Regle horizontale, verticale, origine;
  fenetres_du_shell.regle_horizontale = [&]() -> TWinbase* { return &horizontale; };
  fenetres_du_shell.regle_verticale = [&]() -> TWinbase* { return &verticale; };
  fenetres_du_shell.regle_origine = [&]() -> TWinbase* { return &origine; };
  int reconstructions = 0, prete = 0, iconique = 0;
  centre_de_controle_services.actualiser = [&] {
    ++reconstructions;
    if (interface_prete) ++prete;
  };
  wmain_services.redessiner_la_fenetre_iconique = [&] { ++iconique; };
  // The first paint reports the view to the rulers: done before counting.
  fenetre->Redraw(-1);
  struct Cas {
    const char* quoi;
    bool pipette;
    int regles;
  };
  const Cas cas[] = {
      {"a click of the tool", false, 1},
      {"a colour pick kept with Ctrl", true, 0},
  };
  for (const Cas& c : cas) {
    horizontale.repeintes = verticale.repeintes = origine.repeintes = 0;
    reconstructions = prete = iconique = 0;
    interface_prete = false;
    fenetre->bool_is_Capture_une_couleur_survoller = c.pipette ? -1 : 0;
    envoyer(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON | (c.pipette ? kCtrl : 0));
    envoyer(WM_LBUTTONUP, 10, 10, c.pipette ? kCtrl : 0);
    EXPECT_EQ(horizontale.repeintes, c.regles) << c.quoi;
    EXPECT_EQ(verticale.repeintes, c.regles) << c.quoi;
    EXPECT_EQ(origine.repeintes, c.regles) << c.quoi;
    EXPECT_EQ(reconstructions, 1) << c.quoi;
    EXPECT_EQ(prete, 1) << c.quoi;
    EXPECT_EQ(iconique, 1) << c.quoi;
  }
  fenetre->bool_is_Capture_une_couleur_survoller = 0;
  EXPECT_EQ(journal, (std::vector<std::string>{"down", "up"}));
}

// Escape leaves the paint function in the middle of a stroke: the release
// that follows ends the stroke and gives the mouse back to the desktop.
TEST_F(SourisDuDessin, LeavingThePaintFunctionMidStrokeTheReleaseGivesTheMouseBack) {
  auto image = std::make_unique<TBitmap>();
  image->SetPixelFormat(pf24bit);
  image->SetSize(10, 10);
  calque()->metalist::insert(new Tforme_TBitMap(0, 0, 1500, 1500, image.release(), 0, "", 12, "Arial", 0, ""));
  calque()->sel_ins_ab(0, 0);
  calque()->sel_calcul();
  auto* bande = new TOutilWindowBitmap(fenetre.get(), "DesignBitmap", 0, 0, 60, 500, true);
  bande->Outil_Dessin = TOD_ligne;
  fenetre->Button_bitmap_function = true;
  envoyer(WM_LBUTTONDOWN, 20, 20, MK_LBUTTON);
  ASSERT_TRUE(bande->Mouse_key_pressed);
  EXPECT_EQ(GetCapture(), hwnd());
  SendMessageA(hwnd(), WM_CHAR, 27, 0);
  ASSERT_FALSE(fenetre->Button_bitmap_function);
  envoyer(WM_LBUTTONUP, 20, 20);
  EXPECT_FALSE(bande->Mouse_key_pressed);
  EXPECT_EQ(GetCapture(), nullptr);
  DestroyWindow(bande->hwindow);
}

}  // namespace
