// The construction aids' floating windows and the joined curves: the move
// rose (offsets, spring-back), the logometer (headings, lengths, segments,
// repetition), the joined curves (bands, keys, rainbow end), the component
// dialog (chaining, nothing without a single selection).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "dialogs/logometre.h"
#include "dialogs/placer_composants.h"
#include "dialogs/religarer.h"
#include "dialogs/rose_des_deplacements.h"
#include "foundation/hls_rvb.h"
#include "foundation/relation.h"
#include "model/col_dessin.h"  // organigramme_a_dessiner
#include "model/font_ob2.h"
#include "model/index_color.h"  // T_Col_point_couleur
#include "model/tforme_color.h"  // col_point_couleur_degrade
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "placement_fixture.h"
#include "platform/win/menus.h"  // menu_popup_window
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"  // mouse_move, mouse_click
#include "view/fenetres_d_aide.h"  // Point_du_logometre_en_lparam

namespace attributs {
namespace {


// Opens the windows under test with the same commands the program uses. The rose and the component
// dialog toggle, so one command both opens and closes them, and the global pointers tell which
// windows are open at the moment.
class AidesFenetres : public PlacementFixture {
 protected:
  // The logometer's record is global: without this reset, headings and lengths stored by one test
  // would reach the next, and the check that M1 stores nothing without a heading would depend on
  // the order of the tests.
  void SetUp() override {
    PlacementFixture::SetUp();
    rec_logometre = Trec_logometre{};
    actif().vide_selection();
  }
  // A failed ASSERT leaves a test early with its windows open, so they are closed here. The
  // pointers are tested first because 9173 and 814 toggle: sent with the window closed, they would
  // open it. The messages are pumped before the base fixture takes its own things down.
  void TearDown() override {
    if (rose_des_deplacements != nullptr) commande(9173);
    if (dialogue_des_composants != nullptr) commande(814);
    if (logometre_ouvert != nullptr && logometre_ouvert->hwindow != nullptr)
      SendMessageA(logometre_ouvert->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    pomper();
    PlacementFixture::TearDown();
  }
  // Adds a path to the active layer and leaves it as the only selected element. The nodes are
  // relative to (x, y), and the start point is a node of its own, so a list of two gives a path of
  // three points. The new path comes last in the layer, which lets the tests find it from count().
  Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::initializer_list<TPoint> noeuds) {
    auto* p = new Tforme_dessin(x, y);
    for (TPoint q : noeuds) p->elements->add_ligne(q.x, q.y);
    p->calcul();
    // The qualified name calls metalist's own insert, whatever the layer's class may define under
    // the same name.
    actif().metalist::insert(p);
    actif().vide_selection();
    actif().Ajoute_index_dernier();
    return p;
  }
  // Packs client coordinates as the mouse messages carry them, y in the high word and x in the low
  // one: (30, 40) gives 40 x 65536 + 30 = 2621470. The masks keep a negative x from spilling its
  // sign bits into y.
  static LPARAM point(int x, int y) { return LPARAM((std::uint32_t(y & 0xFFFF) << 16) | std::uint32_t(x & 0xFFFF)); }
};

TEST_F(AidesFenetres, TheRoseMovesTheSelectionByTheOffsetAtEveryMoveWhilePressed) {
  // The centre is at half the width, but at 122 and not at 133, the half of 266: the rose sits
  // higher than the middle of its window.
  EXPECT_EQ(Centre_de_la_rose(256, 266).x, 128);
  EXPECT_EQ(Centre_de_la_rose(256, 266).y, 122);
  // Springing back: 0.1 toward 0 the short way, exactly 0 at the end.
  EXPECT_NEAR(Retour_de_la_rose(1.0), 0.9, 1e-9);
  // Just under a full turn the short way is up, so the angle grows by 0.1 and does not shrink.
  EXPECT_NEAR(Retour_de_la_rose(2 * std::numbers::pi - 0.5), 2 * std::numbers::pi - 0.4, 1e-9);
  // Less than one step from rest, the result must be 0 itself, hence no tolerance. The same holds
  // just below a full turn, where the answer is 0 and not 2 pi.
  EXPECT_EQ(Retour_de_la_rose(0.05), 0.0);
  EXPECT_EQ(Retour_de_la_rose(2 * std::numbers::pi - 0.05), 0.0);

  Tforme_dessin* p = chemin(1000, 1000, {{500, 0}});
  commande(9173);
  pomper();
  ASSERT_NE(rose_des_deplacements, nullptr);
  HWND r = rose_des_deplacements->hwindow;
  RECT cl{};
  GetClientRect(r, &cl);
  // The offsets are measured from this point, so it is computed from the real client size and not
  // from the sizes tried above.
  const TPoint c = Centre_de_la_rose(cl.right, cl.bottom);
  // The press already moves the path, by (30, -40): from (1000, 1000) to (1030, 960), one drawing
  // unit for a pixel.
  SendMessageA(r, WM_LBUTTONDOWN, MK_LBUTTON, point(c.x + 30, c.y - 40));
  EXPECT_EQ(p->x, 1030) << "right in the rose is right in the drawing";
  EXPECT_EQ(p->y, 960) << "up is up";
  // The pointer has not moved since the press, yet the path goes on from 1030 to 1060 and from 960
  // to 920: what counts is the distance to the centre, not to the last position.
  SendMessageA(r, WM_MOUSEMOVE, MK_LBUTTON, point(c.x + 30, c.y - 40));
  EXPECT_EQ(p->x, 1060) << "each move repeats the whole offset";
  SendMessageA(r, WM_MOUSEMOVE, MK_LBUTTON, point(c.x, c.y));
  EXPECT_EQ(p->x, 1060) << "the centre gives no offset";
  EXPECT_EQ(p->y, 920);
  // Read after the press and the moves, so the one step expected below is the one the release
  // adds.
  const std::int32_t etapes_avant = etapes();
  SendMessageA(r, WM_LBUTTONUP, 0, point(c.x, c.y));
  EXPECT_EQ(etapes(), etapes_avant + 1) << "the press and its moves are one undo step";
  EXPECT_TRUE(etape("Déplacer")) << derniere_etape();
  SendMessageA(r, WM_MOUSEMOVE, 0, point(c.x + 30, c.y));
  EXPECT_EQ(p->x, 1060) << "released: nothing moves";
  // A press at the centre moves nothing and records nothing.
  SendMessageA(r, WM_LBUTTONDOWN, MK_LBUTTON, point(c.x, c.y));
  SendMessageA(r, WM_LBUTTONUP, 0, point(c.x, c.y));
  EXPECT_EQ(etapes(), etapes_avant + 1);
  commande(9173);
  pomper();
  EXPECT_EQ(rose_des_deplacements, nullptr);
}

// A right click starts the spin, which turns the spokes 0.1 at each tick of
// its timer and leaves the spring-back idle; a second right click stops it
// and the spokes come back 0.1 at each paint.
TEST_F(AidesFenetres, TheRoseSpinsOnARightClickAndSpringsBackOnlyOnceStopped) {
  commande(9173);
  pomper();
  ASSERT_NE(rose_des_deplacements, nullptr);
  trose_des_deplacements& rose = *rose_des_deplacements;
  HWND r = rose.hwindow;
  RECT cl{};
  GetClientRect(r, &cl);
  const TPoint c = Centre_de_la_rose(cl.right, cl.bottom);
  // RDW_UPDATENOW paints before the call returns, so the angle can be read right after it. Each
  // call counts as exactly one paint for the spring-back.
  const auto peindre = [r] { RedrawWindow(r, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); };
  SendMessageA(r, WM_LBUTTONDOWN, MK_LBUTTON, point(c.x + 30, c.y - 40));
  SendMessageA(r, WM_LBUTTONUP, 0, point(c.x + 30, c.y - 40));
  // Read before a paint is asked for, since a paint without the spin brings the angle 0.1 nearer
  // to 0. The window's y grows downwards, so 40 pixels above the centre count as +40: atan2(40,
  // 30) is about 0.927.
  const double a0 = rose.angle;
  EXPECT_NEAR(a0, std::atan2(40.0, 30.0), 1e-9);
  SendMessageA(r, WM_RBUTTONDOWN, MK_RBUTTON, point(c.x, c.y));
  EXPECT_NE(rose.timer, 0);
  // The tick is sent by hand, so the test gets exactly one and does not wait for the clock. If the
  // paint that follows also sprang back, the two steps would cancel and the angle would still be
  // a0.
  SendMessageA(r, WM_TIMER, 111, 0);
  peindre();
  EXPECT_NEAR(rose.angle, a0 + 0.1, 1e-9) << "spinning: the paint leaves the angle";
  SendMessageA(r, WM_RBUTTONDOWN, MK_RBUTTON, point(c.x, c.y));
  EXPECT_EQ(rose.timer, 0);
  // The first paint after the stop takes back the tick's 0.1, about 1.027 to 0.927.
  peindre();
  EXPECT_NEAR(rose.angle, a0, 1e-9) << "stopped: back by 0.1";
}

TEST_F(AidesFenetres, LogometerHeadingsAndLengths) {
  // Headings stay within one turn: 350 goes past 360 to 20, and 10 goes below 0 to 325. 501
  // mirrors left and right (180 - 30 = 150), 500 mirrors up and down (360 - 30 = 330), and 401
  // gives 90 whatever the heading was.
  const struct {
    std::int32_t cap, bouton, attendu;
  } caps[] = {{350, 202, 20}, {10, 303, 325}, {30, 501, 150}, {270, 502, 90}, {30, 500, 330}, {123, 401, 90}};
  for (const auto& c : caps) EXPECT_EQ(Cap_apres_le_bouton(c.cap, c.bouton), c.attendu) << c.cap << " " << c.bouton;
  // The results are whole: 10 gives 3, and the small lengths 4 and 1 end at 1, not at 0.
  const struct {
    std::int32_t v, bouton, attendu;
  } longueurs[] = {{10, 602, 3}, {4, 604, 1}, {1, 601, 1}, {100, 603, 20}};
  for (const auto& l : longueurs) EXPECT_EQ(Longueur_divisee(l.v, l.bouton), l.attendu);
  // 567 twips are one centimetre (1440 / 2.54 = 566.9), so 100 in unit 0 stands for tenths of a
  // millimetre.
  EXPECT_EQ(Longueur_du_logometre(100, 0), 567);
  EXPECT_EQ(Longueur_du_logometre(1, 2), _10mm_to_log_pouce(50.0)) << "a metre drawn 5 mm";
}

TEST_F(AidesFenetres, LogometerDrawsSegmentsAndRepeatsTwoStoredHeadings) {
  SendMessageA(fenetre_->hwindow, WMP_SHOW_LOGO, 0, Point_du_logometre_en_lparam(TPoint{2000, 3000}));
  pomper();
  ASSERT_NE(logometre_ouvert, nullptr);
  HWND d = logometre_ouvert->hwindow;
  // No control covers another: the length's unit label in its longest
  // wording, the length's knob beside its edit, the buttons.
  std::vector<HWND> controles;
  // GW_CHILD gives the first child and GW_HWNDNEXT its siblings in turn. Hidden controls are left
  // out, as they may share a place with a visible one.
  for (HWND c = GetWindow(d, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
    if (IsWindowVisible(c)) controles.push_back(c);
  // Starting j after i compares each pair once and never a control with itself.
  for (std::size_t i = 0; i < controles.size(); ++i)
    for (std::size_t j = i + 1; j < controles.size(); ++j) {
      // Both rectangles are in screen coordinates and compare directly. IntersectRect answers 0
      // when they merely touch, so neighbours may share an edge.
      RECT a{}, b{}, commun{};
      GetWindowRect(controles[i], &a);
      GetWindowRect(controles[j], &b);
      EXPECT_FALSE(IntersectRect(&commun, &a, &b))
          << "controls " << GetDlgCtrlID(controles[i]) << " and " << GetDlgCtrlID(controles[j]);
    }
  ecrire(d, 600, "100");
  cliquer(d, 400);  // 0°
  // Elements are numbered from 0, so the count before the advance is also the index of the path it
  // creates.
  const std::int32_t n0 = actif().count();
  const std::int32_t e0 = etapes();
  cliquer(d, 700);
  ASSERT_EQ(actif().count(), n0 + 1) << "a new path at the start point";
  EXPECT_EQ(etapes(), e0 + 1) << "each advance is one undo step";
  EXPECT_TRUE(etape("Le logomètre"));
  auto* p = dynamic_cast<Tforme_dessin*>(actif().forme(n0));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 2000);
  EXPECT_EQ(p->y, 3000);
  // Nodes are relative to the path's own origin: node 0 is the start, and node 1 lies 567 to the
  // right whatever the start point.
  EXPECT_EQ(p->elements->noeud(1)->x, 567);
  EXPECT_EQ(p->elements->noeud(1)->y, 0);

  // M1 without a heading beeps and changes nothing; Set then M1 stores.
  cliquer(d, 702);
  cliquer(d, 701);
  cliquer(d, 702);  // M1 = 0
  cliquer(d, 401);  // 90°
  cliquer(d, 701);
  cliquer(d, 703);  // M2 = 90
  EXPECT_TRUE(actif(d, 710));
  // The menu item's command is sent straight to the dialog, so no menu opens here; the test after
  // this one goes through the menu itself.
  cliquer(d, 1004);  // "4" of the repeat menu
  // The start, the first advance and four repeated segments make six nodes: the repetition extends
  // the open path.
  ASSERT_EQ(p->elements->count(), 6);
  EXPECT_EQ(etapes(), e0 + 2) << "the repetition is one step";
  // From (567, 0) the headings alternate 0°, 90°, 0°, 90°. Each segment is 567 long, and y grows
  // downwards, so 90° takes 567 off y.
  const TPoint attendus[] = {{1134, 0}, {1134, -567}, {1701, -567}, {1701, -1134}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(p->elements->noeud(2 + k)->x, attendus[k].x) << k;
    EXPECT_EQ(p->elements->noeud(2 + k)->y, attendus[k].y) << k;
  }
  // A click in the drawing moves the start point of an open logometer.
  EXPECT_EQ(SendMessageA(fenetre_->hwindow, WMP_CHANGE_COORDONNE_LOGOMETRE, 0, Point_du_logometre_en_lparam(TPoint{100, 40000})), 1);
  EXPECT_EQ(logometre_ouvert->start_plot.x, 100);
  EXPECT_EQ(logometre_ouvert->start_plot.y, 40000) << "whole past 32,767 twips";
  SendMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  EXPECT_EQ(logometre_ouvert, nullptr);
  // With the window closed the message answers 0, where it answered 1 while the logometer was
  // open.
  EXPECT_EQ(SendMessageA(fenetre_->hwindow, WMP_CHANGE_COORDONNE_LOGOMETRE, 0, Point_du_logometre_en_lparam(TPoint{100, 200})), 0);
}

// "Repeter" opens its menu of counts centred on the cursor; the count
// chosen draws that many segments, alternating the two stored headings.
TEST_F(AidesFenetres, TheRepeatMenuIsCentredOnTheCursorAndItsCountIsDrawn) {
  SendMessageA(fenetre_->hwindow, WMP_SHOW_LOGO, 0, Point_du_logometre_en_lparam(TPoint{2000, 3000}));
  pomper();
  ASSERT_NE(logometre_ouvert, nullptr);
  HWND d = logometre_ouvert->hwindow;
  ecrire(d, 600, "100");
  cliquer(d, 400);  // 0°
  cliquer(d, 701);
  cliquer(d, 702);  // M1 = 0
  cliquer(d, 401);  // 90°
  cliquer(d, 701);
  cliquer(d, 703);  // M2 = 90
  // Nothing has been drawn yet in this test, so the repetition has to create its path, and that
  // path will have this index.
  const std::int32_t n0 = actif().count();
  // The cursor is placed before the menu opens, since the menu takes its place from it.
  platform::mouse_move(400, 300);
  pomper();
  // Shows that the script ran: without it, a menu that never opened would skip the checks inside
  // unnoticed.
  bool vu = false;
  // Queued before the click on 710, because the menu runs its own loop and the click returns only
  // once the menu has closed. An ASSERT in here leaves the lambda only, not the test.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    HWND menu = platform::menu_popup_window(0);
    ASSERT_NE(menu, nullptr);
    vu = true;
    RECT m{};
    GetWindowRect(menu, &m);
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 400);
    // One pixel of slack, since the middle of an odd width is not a whole pixel.
    EXPECT_LE(std::abs((m.left + m.right) / 2 - p.x), 1) << m.left << ".." << m.right;
    RECT r{};
    ASSERT_TRUE(platform::menu_popup_item_rect(0, 1, &r));  // "3"
    platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }));
  cliquer(d, 710);
  pomper();
  ASSERT_TRUE(vu);
  ASSERT_EQ(actif().count(), n0 + 1) << "a new path at the start point";
  auto* p = dynamic_cast<Tforme_dessin*>(actif().forme(n0));
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->elements->count(), 4);
  // Three segments from the start itself: 0° to (567, 0), 90° to (567, -567), then 0° again to
  // (1134, -567). With the start, that makes the four nodes counted above.
  const TPoint attendus[] = {{567, 0}, {567, -567}, {1134, -567}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p->elements->noeud(1 + k)->x, attendus[k].x) << k;
    EXPECT_EQ(p->elements->noeud(1 + k)->y, attendus[k].y) << k;
  }
}

TEST_F(AidesFenetres, JoiningTwoCurvesMakesBandsAndFiveKeysInSeven) {
  std::vector<T2DPOINT> a, b;
  for (int i = 0; i < 8; ++i) a.push_back({i * 100, 0});
  for (int i = 0; i < 12; ++i) b.push_back({i * 100, 1000});
  TCalque c("t");
  Toptions_relier o;
  o.arc_en_ciel = true;
  o.transition = false;
  // The shorter curve decides: 8 points have 7 intervals, and the longer curve's 12 points are
  // spread over the same 7 bands.
  EXPECT_EQ(Relier_ces_points(c, a, b, o), 7) << "8 and 12 points: 7 bands";
  auto fond = [&](int i) { return dynamic_cast<Tforme_dessin*>(c.forme(i))->brush1.lbColor; };
  // Band 6 is the last of seven, so it has the rainbow's end colour, here the full turn of 360.
  EXPECT_EQ(fond(6), Get_HLS_RGB(360, 0.5, 1));
  // Each run has its own layer, so its bands are numbered from 0 again. The options are kept from
  // run to run and only added to.
  TCalque t("t");
  o.tronquer = true;
  Relier_ces_points(t, a, b, o);
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(t.forme(6))->brush1.lbColor, Get_HLS_RGB(300, 0.5, 1))
      << "Tronqué ends at magenta";
  TCalque k("t");
  o.pianos = true;
  EXPECT_EQ(Relier_ces_points(k, a, b, o), 7 + 5) << "seven bands carry five keys";
  TCalque v("t");
  // A single point has no interval, so no band can be drawn and the count is 0.
  EXPECT_EQ(Relier_ces_points(v, {a[0]}, b, o), 0);
}

TEST_F(AidesFenetres, JoiningNeedsTwoSelectedPathsAndCancelRemovesThePreview) {
  chemin(1000, 1000, {{1000, 0}, {2000, 0}});
  chemin(1000, 3000, {{1000, 0}, {2000, 0}, {3000, 0}});
  // chemin leaves only its own path selected, so the first of the two is added back to the
  // selection.
  actif().Ajoute_un_index(actif().count() - 2);
  const std::int32_t n0 = actif().count();
  // The dialog is modal: commande returns only after it has closed. The preview can therefore be
  // counted only from this script, which must be queued before the command.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    EXPECT_EQ(actif().count(), n0 + 2) << "the preview: three and four points give two bands";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(9615);
  pomper();
  EXPECT_EQ(actif().count(), n0);
}

// The transition colours' group, its gradient editor, its preview and the
// "=" inside its frame show with "Selon cet éventaille de couleurs" only.
TEST_F(AidesFenetres, JoiningShowsTheGradientGroupWithTheTransitionColoursOnly) {
  chemin(1000, 1000, {{1000, 0}, {2000, 0}});
  chemin(1000, 3000, {{1000, 0}, {2000, 0}, {3000, 0}});
  actif().Ajoute_un_index(actif().count() - 2);
  // Filled while the dialog is open and compared after it has closed.
  std::vector<bool> transition, arc_en_ciel;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    auto visibles = [&] {
      std::vector<bool> v;
      for (int id : {801, 310, 399, 1012}) v.push_back(IsWindowVisible(GetDlgItem(d, id)) != 0);
      return v;
    };
    transition = visibles();
    // CheckDlgButton changes the marks without notifying the dialog, so the command of 1001 is
    // sent by hand. Without it the groups would not be updated.
    CheckDlgButton(d, 1000, BST_UNCHECKED);
    CheckDlgButton(d, 1001, BST_CHECKED);
    SendMessageA(d, WM_COMMAND, 1001, 0);
    pomper();
    arc_en_ciel = visibles();
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(9615);
  pomper();
  EXPECT_EQ(transition, (std::vector<bool>{true, true, true, true})) << "801, 310, 399, \"=\"";
  EXPECT_EQ(arc_en_ciel, (std::vector<bool>{false, false, false, false}));
}

// "=" spaces seventeen stops by sixteenths of 1000 and the bands take the
// gradient at the same places: both round their halves to even (62.5 is
// 62, 187.5 is 188), so band i shows stop i's own colour.
TEST_F(AidesFenetres, JoiningSpacesTheStopsAndColoursTheBandsAtEvenHalves) {
  // The gradient is global: it is set aside here and put back at the end, so the other tests find
  // theirs.
  std::unique_ptr<T_Col_point_couleur> gardees = std::move(col_point_couleur_degrade);
  col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  // The stops begin at 0, 10, 20 up to 150, then 1000, far from even, so the positions checked
  // below can only come from "=". Red grows by 15 from stop to stop, which gives every stop a
  // colour of its own.
  for (std::int32_t k = 0; k < 17; ++k)
    col_point_couleur_degrade->Add(new T_index_color(k == 16 ? 1000 : k * 10, RGB(k * 15, 255 - k * 15, k % 2 * 200), true));
  std::vector<TPoint> haut, bas;
  // Sixteen lines and the start point make seventeen points, hence sixteen bands: as many as the
  // gradient has intervals.
  for (std::int32_t i = 1; i <= 16; ++i) {
    haut.push_back({i * 100, 0});
    bas.push_back({i * 100, 0});
  }
  auto* a = new Tforme_dessin(1000, 1000);
  auto* b = new Tforme_dessin(1000, 3000);
  for (TPoint q : haut) a->elements->add_ligne(q.x, q.y);
  for (TPoint q : bas) b->elements->add_ligne(q.x, q.y);
  for (auto* p : {a, b}) {
    p->calcul();
    actif().metalist::insert(p);
  }
  actif().vide_selection();
  actif().Ajoute_un_index(actif().count() - 2);
  actif().Ajoute_un_index(actif().count() - 1);
  const std::int32_t n0 = actif().count();
  std::vector<std::int32_t> positions;
  std::vector<COLORREF> bandes;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    SendMessageA(d, WM_COMMAND, 1012, 0);  // "="
    pomper();
    for (std::int32_t k = 0; k < col_point_couleur_degrade->Count(); ++k)
      positions.push_back(col_point_couleur_degrade->stop(k)->pos);
    // The preview's bands follow the elements already there, from index n0 on. Their colours are
    // copied now because the cancel below removes them.
    for (std::int32_t i = n0; i < actif().count(); ++i)
      bandes.push_back(dynamic_cast<Tforme_dessin*>(actif().forme(i))->brush1.lbColor);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(9615);
  pomper();
  ASSERT_EQ(positions.size(), 17u);
  // The step is 1000 / 16 = 62.5. Stop 1 at 62.5 goes to 62, stop 3 at 187.5 to 188 and stop 5 at
  // 312.5 to 312; rounding halves up would give 63 and 313.
  EXPECT_EQ(positions[1], 62);
  EXPECT_EQ(positions[3], 188);
  EXPECT_EQ(positions[5], 312);
  ASSERT_EQ(bandes.size(), 16u) << "seventeen points give sixteen bands";
  // Band i is coloured by its far end, i / 16 of the way, so stop 0's colour appears on no band
  // and the last band has stop 16's.
  for (std::int32_t i = 1; i <= 16; ++i)
    EXPECT_EQ(bandes[std::size_t(i - 1)], col_point_couleur_degrade->stop(i)->color) << "band " << i;
  col_point_couleur_degrade = std::move(gardees);
}

TEST_F(AidesFenetres, ComponentsChainAndNeedOneSelectedElement) {
  for (std::int32_t g : {6, 10, 14}) EXPECT_EQ(Fleches_du_genre(g), 2) << g;
  EXPECT_EQ(Fleches_du_genre(31), 0) << "the amplifier is drawn to the right only";
  EXPECT_EQ(Fleches_du_genre(20), 7);
  // Ties the table to the list: row 18, chosen below by its position, must be the kind 20 tested
  // just above.
  EXPECT_EQ(kComposants[18].genre, 20);

  commande(814);
  pomper();
  ASSERT_NE(dialogue_des_composants, nullptr);
  HWND d = dialogue_des_composants->hwindow;
  EXPECT_EQ(texte(d, 301), "3");
  // LB_SETCURSEL does not notify the parent, so the LBN_SELCHANGE a user's click would cause is
  // sent by hand; the dialog takes the new component from it.
  SendMessageA(GetDlgItem(d, 200), LB_SETCURSEL, 18, 0);  // "Résistance zigzag"
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(200, LBN_SELCHANGE), LPARAM(GetDlgItem(d, 200)));
  EXPECT_EQ(organigramme_a_dessiner, TI_resistance_zigzag);
  const std::int32_t n0 = actif().count(), e0 = etapes();
  cliquer(d, 104);
  EXPECT_EQ(actif().count(), n0) << "no selection: nothing";
  EXPECT_EQ(etapes(), e0) << "and no undo step";
  chemin(1000, 1000, {{1000, 0}});
  const std::int32_t n1 = actif().count();
  cliquer(d, 104);
  // The count after the first resistor, and so the index of the first path of the next one. A
  // component may be made of several paths, hence the comparison with "greater than" and not with
  // a fixed number.
  const std::int32_t premier = actif().count();
  ASSERT_GT(premier, n1);
  EXPECT_EQ(actif().count_sel(), 1) << "the last path drawn is the selection";
  // The last path of the first resistor, which is now selected and from which the next click goes
  // on.
  TForme* sortie = actif().forme(premier - 1);
  cliquer(d, 104);
  ASSERT_GT(actif().count(), premier);
  auto* zigzag = dynamic_cast<Tforme_dessin*>(actif().forme(premier));
  ASSERT_NE(zigzag, nullptr);
  EXPECT_NEAR(zigzag->x, sortie->rect.right, 60) << "the second resistor starts at the first one's outgoing lead";
  EXPECT_TRUE(etape("Résistance zigzag"));
  commande(814);
  pomper();
  EXPECT_EQ(dialogue_des_composants, nullptr);
}

TEST_F(AidesFenetres, APressedArrowButtonShowsItsArrowOnePixelRightAndDown) {
  commande(814);
  pomper();
  ASSERT_NE(dialogue_des_composants, nullptr);
  HWND d = dialogue_des_composants->hwindow;
  // The arrow's pixels: what differs from the button's plain face.
  auto fleche = [](HWND b) {
    // The button is repainted at once, so the pixels read below show its present state, pressed or
    // released.
    RedrawWindow(b, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT r{};
    GetClientRect(b, &r);
    HDC dc = GetDC(b);
    // The bottom right pixel is taken as the plain face, so the arrow must leave that corner free,
    // even when it is shifted.
    const COLORREF fond = GetPixel(dc, r.right - 1, r.bottom - 1);
    // Keyed by position, so a pixel of the pressed arrow can be looked up one place further on.
    std::map<std::pair<int, int>, COLORREF> px;
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x)
        if (const COLORREF c = GetPixel(dc, x, y); c != fond) px[{x, y}] = c;
    ReleaseDC(b, dc);
    return px;
  };
  struct Bouton { int id, largeur, hauteur; };
  // The vertical arrows have the horizontal ones' size with width and height exchanged.
  for (const Bouton& k : {Bouton{104, 20, 18}, Bouton{103, 20, 18}, Bouton{101, 18, 20}, Bouton{102, 18, 20}}) {
    HWND b = GetDlgItem(d, k.id);
    ASSERT_NE(b, nullptr) << k.id;
    const auto haut = fleche(b);
    ASSERT_FALSE(haut.empty()) << k.id;
    // Starting values beyond the button on either side, so the first pixel found replaces all
    // four.
    int x0 = 999, y0 = 999, x1 = -1, y1 = -1;
    for (auto& kv : haut)
      x0 = std::min(x0, kv.first.first), y0 = std::min(y0, kv.first.second), x1 = std::max(x1, kv.first.first),
      y1 = std::max(y1, kv.first.second);
    // Both end columns belong to the arrow, hence the + 1: columns 10 to 29 are 20 wide.
    EXPECT_EQ(x1 - x0 + 1, k.largeur) << k.id;
    EXPECT_EQ(y1 - y0 + 1, k.hauteur) << k.id;
    SendMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, point(5, 5));
    // Read between the press and the release, the only time the arrow is shifted.
    const auto presse = fleche(b);
    SendMessageA(b, WM_LBUTTONUP, 0, point(5, 5));
    // Equal counts, together with each pixel found again one right and one down, prove a pure
    // shift: nothing is cut off, added or recoloured.
    ASSERT_EQ(presse.size(), haut.size()) << k.id;
    for (auto& kv : haut) {
      auto it = presse.find({kv.first.first + 1, kv.first.second + 1});
      ASSERT_NE(it, presse.end()) << k.id << ": " << kv.first.first << "," << kv.first.second;
      EXPECT_EQ(it->second, kv.second) << k.id;
    }
    EXPECT_EQ(fleche(b), haut) << k.id << ": released, back in place";
    pomper();  // the posted command: nothing is selected, nothing placed
  }
  commande(814);
  pomper();
}

}  // namespace
}  // namespace attributs
