// The layer animation and the moving spot: the flip-book's steps (ping-pong
// 1, 2, 3, 3, 2, 1, none for 0) read back by the native reader, its shift
// and colours, one layer shown at a time, the wheel and the dial's angle,
// the window from its opening to "Créer l'animation", the show and
// "Revenir a l'état initial", the spot dialog's start, colours and close,
// and the spot shown at the next point of the path at each tick.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/animer_un_spot_state.h"
#include "foundation/wutil_files.h"  // file_existe
#include "framework/window_list.h"   // TListe_des_fenetres
#include "io/imporato.h"             // Lire_ato_dans_une_collection
#include "model/col_plan.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/view_mapping.h"  // map_mode
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"  // GetPixel, LPtoDP
#include "platform/system/paths.h"
#include "platform/win/dialogs.h"  // set_message_box_sink
#include "platform/win/modal_loop.h"
#include "support/checkers.h"  // lire
#include "support/temp_folder.h"
#include "support/tour_de_role.h"  // TourDeRole
#include "view/disque_window_fixture.h"
#include "view/disque_window_etage.h"  // kCmdAnimationDesCalques
#include "view/unit_animation.h"

namespace {

std::vector<std::string> boites;
void noter_la_boite(const char* texte, UINT) { boites.emplace_back(texte); }

// A path shape from (x, y): the native writer knows it.
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, COLORREF c = RGB(10, 20, 30)) {
  auto* f = new Tforme_dessin(x, y);
  f->elements->insert(new ligneNode(300, 0));  // nodes are relative to the origin
  f->elements->insert(new ligneNode(0, 100));
  f->couleur_pinceau = c;
  f->calcul();
  return f;
}

std::vector<std::string> noms_des_calques(tcol_plan& p) {
  std::vector<std::string> n;
  for (std::int32_t i = 0; i < p.compte_tout_les_plans(); ++i) n.push_back(p.calque(i)->nom);
  return n;
}

TEST(AnimationDesCalques, StepsShiftsColoursWheelAndDial) {
  EXPECT_EQ(Etapes_de_l_animation(3, true), (std::vector<std::int32_t>{1, 2, 3, 3, 2, 1}));
  EXPECT_TRUE(Etapes_de_l_animation(0, true).empty());
  // 1 mm is 56.7 twips; 90 degrees points up (y decreases).
  EXPECT_EQ(Pas_de_l_animation(90, 10).x, 0);
  EXPECT_EQ(Pas_de_l_animation(90, 10).y, -57);
  EXPECT_EQ(Pas_de_l_animation(0, 10).x, 57);
  EXPECT_EQ(Couleur_de_l_etape(0x000000, 0xFFFFFF, 12, 12), COLORREF(0xFFFFFF));
  EXPECT_EQ(Couleur_de_l_etape(0x0000FF, 0x000000, 0, 12), COLORREF(0x0000FF));
  EXPECT_EQ(Angle_a_la_molette(2, false), 357);
  EXPECT_EQ(Angle_a_la_molette(358, true), 3);
  const TPoint c{100, 100};
  EXPECT_EQ(Angle_du_pointeur(c, TPoint{100, 20}, false, false), 90);
  EXPECT_EQ(Angle_du_pointeur(c, TPoint{180, 90}, true, false), 0);   // 7 degrees snapped to 15
  EXPECT_EQ(Angle_du_pointeur(c, TPoint{20, 92}, false, true), 175);  // 174.3 snapped to 5
}

TEST(AnimationDesCalques, OneLayerShownAtATime) {
  tcol_plan p;
  p.list_calque->Add(new TCalque("b"));
  p.list_calque->Add(new TCalque("c"));
  for (std::int32_t i = 0; i < 3; ++i) p.calque(i)->visible = 1;
  // The last visible is c: the show starts again at the first.
  EXPECT_EQ(Montrer_le_calque_suivant(p), 0);
  EXPECT_EQ(Montrer_le_calque_suivant(p), 1);
  EXPECT_EQ(p.calque(0)->visible, 0);
  EXPECT_EQ(p.calque(1)->visible, 1);
  EXPECT_EQ(p.calque(2)->visible, 0);
  tcol_plan seul;
  EXPECT_EQ(Montrer_le_calque_suivant(seul), 0);
  EXPECT_EQ(Montrer_le_calque_suivant(seul), 0);
  EXPECT_NE(seul.calque(0)->visible, 0);
}

class AnimationDesCalquesFenetre : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    spot_ = rec_animer_un_spot;
  }
  void TearDown() override {
    if (Win_animation != nullptr && Win_animation->hwindow != nullptr) DestroyWindow(Win_animation->hwindow);
    rec_animer_un_spot = spot_;
    liste_.reset();
    FenetreTest::TearDown();
  }
  tcol_plan& plan() { return *fenetre->wmsg.col_dessin; }
  TCalque* calque() { return plan().calque_actif(); }
  std::string l(const std::string& nom) const { return (std::filesystem::path(dossier_.path()) / nom).string(); }
  // The file read back by the native reader into a fresh drawing.
  std::unique_ptr<tcol_plan> relire(const std::string& fichier) {
    auto p = std::make_unique<tcol_plan>();
    p->list_calque->Clear();
    auto* lu = new TCalque("lu");
    p->list_calque->Add(lu);
    TPoint origine{0, 0};
    std::int32_t ecoule = 0;
    Tcollec_guide v, h, a;
    EXPECT_EQ(Lire_ato_dans_une_collection(fichier, lu, p.get(), nullptr, &v, &h, &a, false, origine, ecoule, nullptr),
              IMPATO_Ok);
    return p;
  }
  void clic(HWND w, std::int32_t x, std::int32_t y) {
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }

  std::unique_ptr<TListe_des_fenetres> liste_;
  Trec_animer_un_spot spot_;
  test_support::TempFolder dossier_{"animation"};
};

TEST_F(AnimationDesCalquesFenetre, TheFlipBookIsReadBackStepByStepAndLeavesTheSelectionAlone) {
  Tforme_dessin* f = chemin(1000, 1000);
  calque()->metalist::insert(f);
  calque()->metalist::insert(chemin(5000, 5000));  // not selected: not in the flip-book
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  calque()->sel_calcul();
  const TRect avant = f->rect;
  TReglages_animation_calques r;
  r.count = 3;
  r.state_ping_pong = true;
  r.angle = 0;
  r.variation_des_couleurs = true;
  r.color_one = 0x000000, r.color_two = 0x00FF00;
  ASSERT_TRUE(Ecrire_l_animation(plan(), calque(), r, platform::to_windows_path(l("t.ato")), nullptr));
  EXPECT_EQ(f->rect.left, avant.left);
  EXPECT_EQ(f->couleur_pinceau, RGB(10, 20, 30));
  auto p = relire(platform::to_windows_path(l("t.ato")));
  EXPECT_EQ(noms_des_calques(*p), (std::vector<std::string>{"Transition_1", "Transition_2", "Transition_3",
                                                            "Transition_3", "Transition_2", "Transition_1"}));
  ASSERT_EQ(p->calque(2)->count(), 1);
  auto* trois = dynamic_cast<tforme_color*>(p->calque(2)->forme(0));
  ASSERT_NE(trois, nullptr);
  EXPECT_EQ(trois->rect.left, avant.left + 3 * 57);
  EXPECT_EQ(trois->couleur_pinceau, 0x00FF00u);  // the last step is exactly the second colour

  r.count = 0;
  ASSERT_TRUE(Ecrire_l_animation(plan(), calque(), r, platform::to_windows_path(l("vide.ato")), nullptr));
  EXPECT_EQ(noms_des_calques(*relire(platform::to_windows_path(l("vide.ato")))), (std::vector<std::string>{"lu"}));
  // A folder that does not exist: refused, nothing written.
  EXPECT_FALSE(Ecrire_l_animation(plan(), calque(), r, platform::to_windows_path(l("absent/t.ato")), nullptr));
}

TEST_F(AnimationDesCalquesFenetre, TheCommandNeedsAnElementThenTheWindowMakesPlaysAndRevertsTheFlipBook) {
  // The window writes and reads back its drawings in "temp" beside the
  // program, which every test process sees.
  const test_support::TourDeRole tour("animations");
  boites.clear();
  platform::set_message_box_sink(&noter_la_boite);
  commande(kCmdAnimationDesCalques);
  platform::set_message_box_sink(nullptr);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Aucun objet sélectionné.");
  EXPECT_EQ(Win_animation, nullptr);

  calque()->metalist::insert(chemin(1000, 1000));
  calque()->tout_selectionner();
  commande(kCmdAnimationDesCalques);
  ASSERT_NE(Win_animation, nullptr);
  HWND w = Win_animation->hwindow;
  ASSERT_NE(w, nullptr);
  SendMessageA(w, WM_TIMER, TWin_animation::kTimerDepart, 0);  // the drawing kept
  // The kept drawing names itself by its real path.
  const std::string garde = Dossier_des_animations() + "animation_raz.ato";
  ASSERT_TRUE(std::filesystem::exists(garde)) << garde;
  EXPECT_NE(test_support::lire(garde).find("*Filename=" + garde + "\r\n"), std::string::npos);
  // Four steps, ping-pong on, then "Créer l'animation".
  Win_animation->count = 4;
  clic(w, 120, 320);  // the "Ping" box
  EXPECT_TRUE(Win_animation->state_ping_pong);
  clic(w, 100, 245);
  ASSERT_EQ(plan().compte_tout_les_plans(), 8);
  EXPECT_EQ(plan().calque(7)->nom, "Transition_1");
  // The show: 50 ms from the speed menu, one layer at each tick.
  SendMessageA(w, WM_COMMAND, 5100, 0);
  EXPECT_TRUE(Win_animation->timer_actif);
  SendMessageA(w, WM_TIMER, TWin_animation::kTimerAnimation, 0);
  std::int32_t visibles = 0;
  for (std::int32_t i = 0; i < 8; ++i) visibles += plan().calque(i)->visible != 0;
  EXPECT_EQ(visibles, 1);
  clic(w, 100, 265);  // "Stopper l'animation"
  EXPECT_FALSE(Win_animation->timer_actif);
  clic(w, 100, 290);  // "Revenir a l'état initial"
  ASSERT_EQ(plan().compte_tout_les_plans(), 1);
  EXPECT_EQ(plan().calque(0)->count(), 1);
  SendMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(Win_animation, nullptr);
}

// "Revenir a l'état initial" gives the frame's title back to the drawing as
// it was at the opening, not to the copy it was read from: an unnamed one
// has the frame's own title, a named one its name and unsaved state.
TEST_F(AnimationDesCalquesFenetre, TheRevertedDrawingHasItsOwnTitleAgain) {
  const test_support::TourDeRole tour("animations");
  TWinbase cadre{nullptr};
  ASSERT_NE(Creer_dans_un_cadre(cadre, 0, 0, 600, 400), nullptr);
  const std::string plan_ato = l("plan.ato");
  struct Cas {
    std::string nom;
    bool modifie;
    std::string titre;
  };
  const Cas cas[] = {{"", false, "Zorid-Rozo"},
                     {plan_ato, false, "plan.ato - Zorid-Rozo"},
                     {plan_ato, true, "+*+ plan.ato - Zorid-Rozo"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    calque()->FreeAll();
    calque()->metalist::insert(chemin(1000, 1000));
    calque()->tout_selectionner();
    Nom_du_document = c.nom;
    if (c.modifie)
      fenetre->Set_dirty();
    else
      fenetre->ReSet_dirty();
    commande(kCmdAnimationDesCalques);
    ASSERT_NE(Win_animation, nullptr);
    HWND w = Win_animation->hwindow;
    SendMessageA(w, WM_TIMER, TWin_animation::kTimerDepart, 0);  // the drawing kept
    clic(w, 100, 245);  // "Créer l'animation"
    ASSERT_GT(plan().compte_tout_les_plans(), 1);
    clic(w, 100, 290);  // "Revenir a l'état initial"
    ASSERT_EQ(plan().compte_tout_les_plans(), 1);
    char titre[256] = {};
    GetWindowTextA(cadre.hwindow, titre, sizeof titre);
    EXPECT_EQ(std::string(titre), c.titre);
    EXPECT_EQ(Nom_du_document, c.nom);
    EXPECT_EQ(fenetre->Is_Dirty, c.modifie);
    SendMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(Win_animation, nullptr);
  }
  DestroyWindow(cadre.hwindow);  // frees the drawing window's object with it
  fenetre.release();
}

TEST_F(AnimationDesCalquesFenetre, TheHelpTipStaysPlainUnderTheMouse) {
  calque()->metalist::insert(chemin(1000, 1000));
  calque()->tout_selectionner();
  commande(kCmdAnimationDesCalques);
  ASSERT_NE(Win_animation, nullptr);
  HWND w = Win_animation->hwindow;
  RECT r{};
  GetClientRect(w, &r);
  // The tip's question mark: white 0x00FFFFFE at (6, 4) of the tip, which
  // stands at (W - 20, 4); highlighted it would turn magenta.
  const int x = r.right - 20 + 6, y = 4 + 4;
  auto montre = [&]() {
    UpdateWindow(w);
    HDC dc = GetDC(w);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(w, dc);
    return c;
  };
  SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(10, 150));
  EXPECT_EQ(montre(), 0x00FFFFFEu);
  SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  EXPECT_EQ(montre(), 0x00FFFFFEu);
  SendMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0);
}

TEST_F(AnimationDesCalquesFenetre, TheSpotDialogStartsStopsTakesItsColoursAndForgetsThePathOnClose) {
  platform::set_message_box_sink(&noter_la_boite);
  commande(kCmdAnimerUnSpot);  // no selected path: nothing opens
  platform::set_message_box_sink(nullptr);
  EXPECT_EQ(Dial_animer_un_spot, nullptr);
  Tforme_dessin* f = chemin(1000, 1000);
  calque()->metalist::insert(f);
  calque()->tout_selectionner();
  commande(kCmdAnimerUnSpot);
  ASSERT_NE(Dial_animer_un_spot, nullptr);
  EXPECT_EQ(fenetre->at_element_Animation_d_une_suite_de_segment, f);
  HWND d = Dial_animer_un_spot->hwindow;
  ASSERT_NE(d, nullptr);
  char t[64] = {};
  GetDlgItemTextA(d, 1000, t, sizeof t);
  EXPECT_STREQ(t, "50");
  SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1004)), 0x00AA00);
  EXPECT_EQ(rec_animer_un_spot.color2, 0x00AA00u);
  SendMessageA(d, WM_COMMAND, 1002, 0);
  EXPECT_FALSE(rec_animer_un_spot.bille);
  SendMessageA(d, WM_COMMAND, 999, 0);
  GetDlgItemTextA(d, 999, t, sizeof t);
  EXPECT_STREQ(t, "Stopper l'animation");
  SendMessageA(d, WM_COMMAND, IDCANCEL, 0);  // "Fermer"
  EXPECT_EQ(Dial_animer_un_spot, nullptr);
  EXPECT_EQ(fenetre->at_element_Animation_d_une_suite_de_segment, nullptr);
}

// The spot on the drawing window's own window: each tick of its timer
// shows it, filled with the spot colour, at the next point of the path's
// points, and at the first again once it comes to the last (which closes
// a closed path on its first).
TEST_F(AnimationDesCalquesFenetre, EachTickShowsTheSpotAtTheNextPointOfThePath) {
  TWinbase cadre{nullptr};
  ASSERT_NE(Creer_dans_un_cadre(cadre, 0, 0, 700, 500), nullptr);
  fenetre->wmsg.zoom_coef = 1;
  fenetre->wmsg.origine = TPoint{0, 0};
  auto* f = new Tforme_dessin(1000, 1000);
  f->Desactiver_tous_les_effets(0);
  f->elements->insert(new ligneNode(2000, 0));
  f->elements->insert(new ligneNode(2000, 2000));
  f->elements->insert(new ligneNode(0, 2000));
  f->avec_bordure = true;  // a path of lines has its points computed only for an effect
  f->calcul();
  calque()->metalist::insert(f);
  calque()->tout_selectionner();
  rec_animer_un_spot.color1 = RGB(0, 200, 0);
  rec_animer_un_spot.Dimension_du_spot = 30;
  commande(kCmdAnimerUnSpot);
  ASSERT_NE(Dial_animer_un_spot, nullptr);
  SendMessageA(Dial_animer_un_spot->hwindow, WM_COMMAND, 999, 0);
  ASSERT_NE(f->get_listtabpt(), nullptr);
  auto* tab = dynamic_cast<o_tabpt*>(f->get_listtabpt()->at(0));
  ASSERT_NE(tab, nullptr);
  ASSERT_GE(tab->Npt, 4);
  // Where each point of the path is on the window.
  std::vector<POINT> ecran;
  HDC dc = GetDC(fenetre->hwindow);
  map_mode(dc, type_mode::client, fenetre->wmsg.origine, fenetre->wmsg.zoom_coef);
  for (std::int32_t i = 0; i < tab->Npt; ++i) {
    POINT p{tab->tab[i].x, tab->tab[i].y};
    LPtoDP(dc, &p, 1);
    ecran.push_back(p);
  }
  SetMapMode(dc, MM_TEXT);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  auto sous_le_spot = [&]() {
    std::vector<std::int32_t> v;
    for (std::int32_t i = 0; i < std::int32_t(ecran.size()); ++i)
      if ((GetPixel(dc, ecran[std::size_t(i)].x, ecran[std::size_t(i)].y) & 0xFFFFFF) == RGB(0, 200, 0)) v.push_back(i);
    return v;
  };
  for (std::int32_t pas = 0; pas <= tab->Npt; ++pas) {
    SendMessageA(fenetre->hwindow, WM_TIMER, kTimerDuSpot, 0);
    const std::int32_t attendu = pas % (tab->Npt - 1);
    EXPECT_EQ(sous_le_spot(), std::vector<std::int32_t>{attendu}) << "tick " << pas;
  }
  ReleaseDC(fenetre->hwindow, dc);
  SendMessageA(Dial_animer_un_spot->hwindow, WM_COMMAND, IDCANCEL, 0);
  DestroyWindow(cadre.hwindow);  // frees the drawing window's object with it
  fenetre.release();
}

}  // namespace
