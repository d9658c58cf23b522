// The guide list, the page frames and the drawing's statistics as the user
// reaches them: commands 281, 9544 and 9613 of the drawing window, typed
// values, clicks, and what the drawing and the settings hold afterwards.

#include <gtest/gtest.h>

#include "platform/system/process.h"  // launch_log

#include <string>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "dialogs/d_create_cota.h"
#include "dialogs/d_liste_cadre.h"
#include "dialogs/d_liste_guide.h"
#include "dialogs/unit_statistique.h"
#include "foundation/k_derodez.h"
#include "foundation/relation.h"
#include "foundation/symboles_des_poignees.h"
#include "foundation/uregedit.h"
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/num_edit.h"
#include "model/document_de_la_fenetre.h"
#include "model/guides.h"
#include "placement_fixture.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/test_api.h"
#include "view/accroche_guides.h"
#include "view/disque_window_commandes.h"  // cadres_de_la_page
#include "view/disque_window_ouvrir.h"     // Installer_la_vue
#include "view/outil_fleche.h"
#include "model/view_mapping.h"            // my_lptodp
#include "view/outil_vue.h"                // Toutil_hand
#include "view/outils.h"                   // compteur_des_outils
#include "view/regles_des_points.h"
#include "model/col_rules.h"
#include "model/noeuds_chemin.h"
#include "platform/win/modal_loop.h"
#include "model/font_ob2.h"                // ligneNode
#include "model/tforme_dessin.h"
#include "model/wformes2.h"                // tforme_groupe, tforme_symetrie_horizontale
#include "platform/display/x_clipboard.h"
#include "support/checks.h"
#include "support/child_process.h"
#include "foundation/wutil_clipboard.h"
#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

namespace attributs {
namespace {

// Runs the tests of the guide list with the display unit pinned to centimetres, so that typed
// positions are tenths of a millimetre. The helpers work on the dialog through the global
// Dial_liste_guide, which is null while the list is closed, so every helper from position() on
// needs ouvrir() to have succeeded first.
class ListeDesGuides : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    unite_ = unite_affichage;
    unite_affichage = TCorrd_Centimetre;
    // The guide state is global and outlives a test: the angle test sets its genre by hand, and
    // without this reset the next list would open on the angle guides.
    etat_des_guides = Tetat_des_guides{};
  }
  void TearDown() override {
    // The hand test presses Shift and leaves it down, so the release is here, where it also
    // happens after a failed assertion.
    platform::key_up(VK_SHIFT);
    // Command 281 is a toggle: sent while the list is closed, it would open it. The pointer is
    // therefore tested first.
    if (Dial_liste_guide != nullptr) commande(281);
    pomper();
    unite_affichage = unite_;
    PlacementFixture::TearDown();
  }
  Tcollec_guide& verticaux() { return *fenetre_->wmsg.colec_guide_verticale; }
  Tcollec_guide& horizontaux() { return *fenetre_->wmsg.colec_guide_horizontale; }
  Tcollec_guide& angles() { return *fenetre_->wmsg.colec_guide_anglulaire; }
  // A failure to open is recorded without stopping the test, and null comes back. Callers that go
  // on to use the handle or the global dialog assert on it themselves.
  HWND ouvrir() {
    commande(281);
    pomper();
    EXPECT_NE(Dial_liste_guide, nullptr);
    return Dial_liste_guide != nullptr ? Dial_liste_guide->hwindow : nullptr;
  }
  // Each row's item data is read as a node pointer, so a row must carry one. The cast to tindex
  // picks the guides that have a position along an axis; any other guide gives -1, which no test
  // position uses.
  std::int32_t position(std::int32_t i) {
    auto* g = static_cast<node*>(Dial_liste_guide->list_guide->GetItemData(i));
    if (auto* t = dynamic_cast<tindex*>(g)) return t->pos;
    return -1;
  }
  void choisir(HWND d, std::int32_t i) {
    Dial_liste_guide->list_guide->SetSelIndex(i);
    // This is the message a list box sends its parent when the user changes the selection: control
    // 103 in the low word, LBN_SELCHANGE (1) in the high word. Selecting a row from code sends no
    // such notice, so it is sent by hand for the dialog to load the chosen guide.
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(103, 1), 0);
    pomper();
  }
  // The value is in the edit's own unit, not in twips: 300 is 3 cm for a straight guide in this
  // fixture, and 450 is 45 degrees for an angle guide. Nothing moves until button 200 (add) or 201
  // (reposition) is clicked.
  void taper(std::int32_t v) { Dial_liste_guide->edit_position->Set_num_value(v, false, 0); }
  t_coordonne unite_ = TCorrd_Centimetre;
};

TEST_F(ListeDesGuides, WithoutGuidesTheKindsAreDisabledAndTheCountIsZero) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  for (int id : {101, 102, 105}) EXPECT_FALSE(actif(d, id)) << id;
  EXPECT_EQ(texte(d, 1300), "0");
  // The label agrees with the count: singular for zero guides here, plural in the next test, which
  // has two.
  EXPECT_EQ(texte(d, 1301), "Nombre de guide :");
  // Commands that need a chosen guide do nothing.
  for (int id : {201, 202, 1000}) cliquer(d, id);
  EXPECT_EQ(verticaux().count(), 0);
  // The default given to the read is the opposite of the expected value, 0 here and 1 after
  // closing, so a key that was never written fails the check instead of passing by its default.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher la liste des guides", 0), 1);
  commande(281);
  pomper();
  EXPECT_EQ(Dial_liste_guide, nullptr);
  EXPECT_EQ(dialogue_liste_des_guides, nullptr) << "the snapping no longer sees a closed list";
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher la liste des guides", 1), 0);
}

TEST_F(ListeDesGuides, AnAddedGuideIsListedAtItsSortedPlace) {
  // The larger position goes in first, so the order seen later comes from sorting and not from
  // insertion. The typed 300 is 30 mm, about 1701 twips, which belongs between 1000 and 3000.
  verticaux().Add(new T_Guide_couleur(3000, 0xFF, true));
  verticaux().Add(new T_Guide_couleur(1000, 0xFF, true));
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(texte(d, 1301), "Nombre de guides :");
  taper(300);  // 3 cm
  cliquer(d, 200);
  ASSERT_EQ(verticaux().count(), 3);
  EXPECT_EQ(texte(d, 1300), "3");
  EXPECT_EQ(position(0), 1000);
  EXPECT_EQ(position(1), _10mm_to_log_pouce(300));
  EXPECT_EQ(position(2), 3000);
  EXPECT_EQ(dynamic_cast<tindex*>(verticaux().at(1))->pos, _10mm_to_log_pouce(300)) << "the drawing's list is sorted";
  EXPECT_EQ(dynamic_cast<T_Guide_couleur*>(verticaux().at(1))->color, 255u) << "the colour of new guides";
}

TEST_F(ListeDesGuides, MovingAGuidePastItsNeighbourKeepsTheIndex) {
  verticaux().Add(new T_Guide_couleur(1000, 0xFF, true));
  verticaux().Add(new T_Guide_couleur(2000, 0xFF, true));
  HWND d = ouvrir();
  choisir(d, 0);
  // The edit shows the chosen guide in tenths of a millimetre.
  EXPECT_EQ(Dial_liste_guide->edit_position->Get_num_value(), log_pouce_to_10mm(1000));
  // 600 is 60 mm, about 3402 twips: the guide from 1000 passes the one at 2000 and becomes the
  // second row.
  taper(600);
  cliquer(d, 201);
  EXPECT_EQ(position(0), 2000);
  EXPECT_EQ(position(1), _10mm_to_log_pouce(600));
  EXPECT_EQ(Dial_liste_guide->list_guide->GetSelIndex(), 0) << "the old index, now the neighbour";
  // Deleting the chosen one.
  cliquer(d, 202);
  // The selection stayed on index 0, which now holds the neighbour at 2000, so the delete removes
  // that one and the guide just moved is what remains.
  ASSERT_EQ(verticaux().count(), 1);
  EXPECT_EQ(dynamic_cast<tindex*>(verticaux().at(0))->pos, _10mm_to_log_pouce(600));
}

TEST_F(ListeDesGuides, TheListSwitchesToTheOnlyStraightKindThatHasGuides) {
  // The list starts on the vertical guides. With none of them and one horizontal guide, opening it
  // moves the choice to the horizontal kind.
  horizontaux().Add(new T_Guide_couleur(500, 0xFF, true));
  HWND d = ouvrir();
  EXPECT_TRUE(Dial_liste_guide->radio_hori->GetCheck());
  EXPECT_EQ(etat_des_guides.genre, t_show_guide_horizontaux);
  EXPECT_EQ(texte(d, 1300), "1");
  EXPECT_TRUE(actif(d, 101));
  EXPECT_FALSE(actif(d, 102));
  // Not while an angle guide exists.
  angles().Add(new T_Angle_Guide(0, 0, 0.5));
  // The horizontal guide is still there, so without the angle guide the list would have a straight
  // kind to switch to. Here the choice stays on the empty vertical list, hence the count of 0.
  cliquer(d, 102);
  EXPECT_TRUE(Dial_liste_guide->radio_verti->GetCheck());
  EXPECT_EQ(texte(d, 1300), "0");
}

TEST_F(ListeDesGuides, AngleGuidesAreRepositionedInTenthsOfADegreeAndNeverAdded) {
  angles().Add(new T_Angle_Guide(100, 100, 0.0));
  // Set before opening, since the dialog takes its first kind from this state.
  etat_des_guides.genre = t_show_guide_non_ortho;
  HWND d = ouvrir();
  EXPECT_EQ(texte(d, 600), "Angle");
  choisir(d, 0);
  taper(450);
  cliquer(d, 201);
  // 450 tenths of a degree are 45 degrees, and the guide stores radians: pi/4, compared with a
  // tolerance because it comes out of a floating-point conversion.
  EXPECT_NEAR(dynamic_cast<T_Angle_Guide*>(angles().at(0))->angle, 3.14159265358979 / 4, 1e-9);
  cliquer(d, 200);
  EXPECT_EQ(angles().count(), 1);
  // Adding must not fall back to a straight guide either, so both straight collections are counted
  // as well.
  EXPECT_EQ(verticaux().count() + horizontaux().count(), 0);
  // An angle guide has no visibility to flip: the button is not offered.
  EXPECT_FALSE(visible(d, 1000));
  EXPECT_EQ(Texte_de_l_angle_du_guide(3.14159265358979 / 4), "Angle 45.00 °");
}

TEST_F(ListeDesGuides, VisibilityAndColourApplyToTheChosenGuide) {
  verticaux().Add(new T_Guide_couleur(1000, 0xFF, true));
  // At 1500 the mini guide sorts after the one at 1000, which makes it row 1 below.
  verticaux().Add(new T_Mini_Guide(1500, 200, 0x00FF00));
  HWND d = ouvrir();
  choisir(d, 0);
  cliquer(d, 1000);
  EXPECT_EQ(dynamic_cast<T_Guide_couleur*>(verticaux().at(0))->visible, 0);
  cliquer(d, 1000);
  EXPECT_NE(dynamic_cast<T_Guide_couleur*>(verticaux().at(0))->visible, 0);
  // The colour arrives as a message that names the painted control by its handle in wParam and
  // carries the new colour in lParam. It goes to the chosen guide and to the button, and both are
  // read back.
  SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 400)), LPARAM(0x123456));
  pomper();
  EXPECT_EQ(dynamic_cast<T_Guide_couleur*>(verticaux().at(0))->color, 0x123456u);
  EXPECT_EQ(Dial_liste_guide->couleur_du_bouton(), 0x123456u);
  // A mini guide has no visibility flag: the button is disabled for it.
  choisir(d, 1);
  EXPECT_FALSE(actif(d, 1000));
  EXPECT_EQ(Dial_liste_guide->couleur_du_bouton(), 0x00FF00u);
}

TEST_F(ListeDesGuides, TypedPositionsInEveryDisplayUnit) {
  // One row: the display unit, the scale c in percent, the typed value v, whether the unit accepts
  // typed positions, then the twips expected for adding and for repositioning. Adding ignores the
  // scale while repositioning divides by it: 720 twips at c = 50 adds at 720 but repositions at
  // 720 * 100 / 50 = 1440.
  struct Cas {
    t_coordonne unite;
    std::int32_t c, v;
    bool defini;
    std::int32_t ajouter, positionner;
  };
  // The typed unit changes with the display unit: tenths of a millimetre for centimetres,
  // millimetres for metres (10 there equals 100 in the first row), and twips for both inches and
  // twips. The second row shows the scale: 100 at 200 % repositions as 50.
  const Cas cas[] = {
      {TCorrd_Centimetre, 100, 100, true, _10mm_to_log_pouce(100), _10mm_to_log_pouce(100)},
      {TCorrd_Centimetre, 200, 100, true, _10mm_to_log_pouce(100), _10mm_to_log_pouce(50)},
      {TCorrd_Metre, 100, 10, true, _10mm_to_log_pouce(100), _10mm_to_log_pouce(100)},
      {TCorrd_Pouce, 100, 1440, true, 1440, 1440},
      {TCorrd_Twips, 50, 720, true, 720, 1440},
      {TCorrd_pixel, 100, 10, false, 0, 0},
      {TCorrd_Pourcent, 100, 10, false, 0, 0},
  };
  for (const Cas& k : cas) {
    std::int32_t a = 0, p = 0;
    // The fourth argument chooses between adding (true) and repositioning (false); the result
    // comes through the last one, and the return value says whether the unit has typed positions
    // at all.
    EXPECT_EQ(Position_tapee_du_guide(k.unite, k.c, k.v, true, a), k.defini) << int(k.unite);
    EXPECT_EQ(Position_tapee_du_guide(k.unite, k.c, k.v, false, p), k.defini) << int(k.unite);
    if (!k.defini) continue;
    EXPECT_EQ(a, k.ajouter) << int(k.unite);
    EXPECT_EQ(p, k.positionner) << int(k.unite);
    // Loading the guide back gives the value typed for "Positionner".
    std::int32_t v = 0;
    ASSERT_TRUE(Valeur_de_l_edition_du_guide(k.unite, k.c, p, v));
    // The trip back must return exactly the typed value, except for metres, where one unit of
    // rounding is allowed.
    EXPECT_NEAR(v, k.v, k.unite == TCorrd_Metre ? 1 : 0) << int(k.unite);
  }
  // The 7 is a marker: a refused conversion must leave the caller's value as it was.
  std::int32_t v = 7;
  EXPECT_FALSE(Valeur_de_l_edition_du_guide(TCorrd_pixel, 100, 1440, v));
  EXPECT_EQ(v, 7);
  std::string nom;
  // A unit without positions gives a question mark in place of a number. For the others the number
  // is the return value and the unit's name comes back separately through the last argument.
  EXPECT_EQ(Texte_de_la_position_du_guide(TCorrd_Pourcent, 100, 500, 0, nom), "? ");
  EXPECT_EQ(Texte_de_la_position_du_guide(TCorrd_Twips, 100, 1234, 0, nom), "1234");
  EXPECT_EQ(nom, "Twips");
}

TEST_F(ListeDesGuides, AUnitWithoutTypedPositionsPlacesNothingAndSaysSo) {
  unite_affichage = TCorrd_Pourcent;
  HWND d = ouvrir();
  // The answer is queued before the click because the message box is modal: it runs inside the
  // click, which returns only once the box is closed. A pending count of 0 afterwards proves that
  // the box did open and took the answer.
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  taper(10);
  cliquer(d, 200);
  EXPECT_EQ(verticaux().count(), 0);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the refusal was said in a box";
  // With the inch unit the two buttons are not offered.
  unite_affichage = TCorrd_Pouce;
  // The unit was changed behind the dialog's back by a plain assignment. A command with id 0 gives
  // the dialog something to handle before the buttons' visibility is read.
  cliquer(d, 0);
  EXPECT_FALSE(visible(d, 200));
  EXPECT_FALSE(visible(d, 201));
}

// The mouse that snaps to a guide in the drawing window brings the open
// list to that guide's kind and selects it; an angle guide likewise.
// A click in the guide mode puts a horizontal and then a vertical guide at
// the point: the open list ends on the vertical guides, the new one in it.
TEST_F(ListeDesGuides, AGuidePlacedWithTheMouseShowsInTheOpenList) {
  horizontaux().Add(new T_Guide_couleur(1500, 0xFF, true));
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  // The radios are set by hand to horizontal, so that ending on the vertical kind can only come
  // from the guide placed by the click.
  Dial_liste_guide->radio_hori->SetCheck(-1);
  Dial_liste_guide->radio_verti->SetCheck(0);
  commande(10741);  // "Placer des guides à la souris"
  ASSERT_TRUE(fenetre_->bool_placer_des_guides_a_la_position_de_la_souris);
  // Press and release at the same client point make a click and not a drag. It adds one guide of
  // each kind: the vertical count goes from 0 to 1, the horizontal one from 1 to 2.
  SendMessageA(fenetre_->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 30));
  SendMessageA(fenetre_->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(40, 30));
  pomper();
  // The same command again leaves the guide mode, so the mode does not stay on in the window.
  commande(10741);
  ASSERT_EQ(verticaux().count(), 1);
  ASSERT_EQ(horizontaux().count(), 2);
  EXPECT_TRUE(Dial_liste_guide->radio_verti->GetCheck());
  EXPECT_FALSE(Dial_liste_guide->radio_hori->GetCheck());
  EXPECT_FALSE(Dial_liste_guide->radio_non_ortho->GetCheck());
  ASSERT_EQ(Dial_liste_guide->list_guide->GetCount(), 1);
  EXPECT_EQ(position(0), dynamic_cast<tindex*>(verticaux().at(0))->pos);
  EXPECT_EQ(texte(d, 1300), "1");
}

TEST_F(ListeDesGuides, TheListShowsTheGuideTheMouseSnapsTo) {
  verticaux().Add(new T_Guide_couleur(6000, 0xFF, true));
  horizontaux().Add(new T_Guide_couleur(1500, 0xFF, true));
  horizontaux().Add(new T_Guide_couleur(3000, 0xFF, true));
  HWND d = ouvrir();
  ASSERT_TRUE(Dial_liste_guide->radio_verti->GetCheck());
  // Without this flag a mouse move does not snap, and neither the cursor nor the list would follow
  // the guides.
  fenetre_->wmsg.Guide_actif = true;
  // Hovers two pixels below or beside the twips point `t`; the cursor lands where it snapped.
  auto survoler = [&](TPoint t, std::int32_t dx, std::int32_t dy) {
    my_lptodp(fenetre_->hwindow, &t, 1);
    SendMessageA(fenetre_->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(t.x + dx, t.y + dy));
    pomper();
    POINT c{0, 0};
    GetCursorPos(&c);
    ScreenToClient(fenetre_->hwindow, &c);
    return TPoint{t.x - c.x, t.y - c.y};  // how far from the guide the cursor stays
  };
  EXPECT_EQ(survoler(TPoint{1000, 3000}, 0, 2).y, 0);
  EXPECT_TRUE(Dial_liste_guide->radio_hori->GetCheck());
  // The horizontal guides are sorted 1500, 3000, so the one at 3000 is row 1 and the one at 1500,
  // hovered next, is row 0.
  ASSERT_EQ(Dial_liste_guide->list_guide->GetSelIndex(), 1);
  EXPECT_EQ(position(1), 3000);
  EXPECT_EQ(survoler(TPoint{1000, 1500}, 0, 2).y, 0);
  EXPECT_EQ(Dial_liste_guide->list_guide->GetSelIndex(), 0);
  EXPECT_EQ(survoler(TPoint{6000, 4500}, 2, 0).x, 0);
  EXPECT_TRUE(Dial_liste_guide->radio_verti->GetCheck());
  EXPECT_EQ(Dial_liste_guide->list_guide->GetSelIndex(), 0);
  EXPECT_EQ(position(0), 6000);
  // An angle guide wins and switches the list to the angle guides; the
  // next move, on the list switched, selects it.
  angles().Add(new T_Angle_Guide(0, 4500, 0.0));
  survoler(TPoint{3000, 4500}, 0, 2);
  EXPECT_TRUE(Dial_liste_guide->radio_non_ortho->GetCheck());
  survoler(TPoint{3000, 4500}, 0, 1);
  EXPECT_EQ(Dial_liste_guide->list_guide->GetSelIndex(), 0);
}

TEST_F(ListeDesGuides, TheListFollowsGuidesMovedWithTheHandAndADrawingRead) {
  verticaux().Add(new T_Guide_couleur(1000, 0xFF, true));
  HWND d = ouvrir();
  ASSERT_EQ(position(0), 1000);
  // The hand with Shift held drags the guides along with the view.
  Toutil_hand main(nullptr, 0, 0, 0, 0, 0, 0);
  twmsg& ev = fenetre_->wmsg;
  // The tool is called directly and not through the window's messages, so the event must be told
  // which window it belongs to.
  ev.receiver = fenetre_->hwindow;
  POINT o{0, 0};
  ClientToScreen(fenetre_->hwindow, &o);
  // The cursor is placed in screen coordinates, hence the client origin added to each point. The
  // drag is 50 pixels to the right and 0 down, which is across the vertical guide and therefore
  // changes its position.
  SetCursorPos(o.x + 100, o.y + 100);
  main.down(ev);
  platform::key_down(VK_SHIFT);
  platform::run_until_idle();
  SetCursorPos(o.x + 150, o.y + 100);
  main.movedown(ev);
  main.up(ev);
  const std::int32_t apres = dynamic_cast<tindex*>(verticaux().at(0))->pos;
  ASSERT_NE(apres, 1000);
  // The dialog got no command since the drag: the row is already up to date because moving the
  // guides refreshes the open list.
  EXPECT_EQ(position(0), apres);
  // A drawing read replaces the guides: the list shows the new ones.
  Tvue_du_dessin lu;
  lu.col_dessin = std::make_unique<tcol_plan>();
  lu.colec_guide_verticale->Add(new T_Guide_couleur(111, 0xFF, true));
  lu.colec_guide_verticale->Add(new T_Guide_couleur(222, 0xFF, true));
  Installer_la_vue(*fenetre_, lu);
  EXPECT_EQ(texte(d, 1300), "2");
  EXPECT_EQ(position(1), 222);
}

// Tests the dimension drawn between two nodes of a path. Each test starts with one selected
// horizontal segment and counts what the dialog adds after it. The dialog's settings, the dot
// symbols and the rule collection live outside the fixture, so they are reset or restored around
// each test.
class CotationEntreDeuxPoints : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    rec_create_cota = Trec_create_cota{};
    actif().vide_selection();
    // A horizontal segment of 2000 twips from (1000, 5000).
    mesure_ = new Tforme_dessin(1000, 5000);
    // Node coordinates are offsets from the element's own origin: (2000, 0) puts the end at (3000,
    // 5000) and the middle, where the dimension dot lies, at (2000, 5000).
    mesure_->elements->add_ligne(2000, 0);
    mesure_->calcul();
    actif().metalist::insert(mesure_);
    actif().Ajoute_index_dernier();
    // Taken once the segment is in, so cotation(0) is the first element placed by the dialog. A
    // test that inserts more elements must take it again.
    avant_ = actif().count();
    symboles_ = symboles_des_poignees;
  }
  void TearDown() override {
    symboles_des_poignees = symboles_;
    // The rules test makes this collection for the window. It is freed here and the pointer
    // cleared, so nothing later reaches the freed rules; deleting null is harmless for the tests
    // that made none.
    delete fenetre_->ma_collection_regle;
    fenetre_->ma_collection_regle = nullptr;
    PlacementFixture::TearDown();
  }
  // Empties the message queue without waiting for more, from inside a running dialog. It is static
  // so that lambdas without a capture can call it.
  static void pomper_dans() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  // Runs the dialog as the right click over a dimension does; `faire`
  // works in it and ends it.
  bool executer(const std::function<void(HWND)>& faire) {
    // The script is queued first, since the call below blocks until the dialog ends. The dialog
    // measures nodes 0 and 1 of the segment. False means that it was cancelled or that no dialog
    // function is installed.
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) { faire(d); }));
    return TDisque_window::creer_une_cotation != nullptr &&
           TDisque_window::creer_une_cotation(*fenetre_, mesure_, 0, 1);
  }
  static void distance(HWND d, std::int32_t dixiemes) {
    // Typed, then the edit's change notice, as the spin button sends it.
    SetWindowTextA(GetDlgItem(d, 100), std::to_string(dixiemes).c_str());
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, 100, 0);
    pomper_dans();
  }
  // Null when the element is not a path, which is why callers assert before reading it.
  Tforme_dessin* cotation(std::int32_t i) { return dynamic_cast<Tforme_dessin*>(actif().forme(avant_ + i)); }
  // The user's way: the arrow tool current, the right button released over
  // the document point p (twips) of the drawing window.
  void relacher_le_droit_sur(TPoint p) {
    // The drawing window starts with an empty palette: no tool is current.
    Ttool_drawing& palette = *fenetre_->window_outils;
    // The arrow is added only when it is not current already, so a test that clicks twice does not
    // pile up tools in the palette.
    if (dynamic_cast<Toutil_fleche*>(palette.actif) == nullptr)
      palette.Set_actif(palette.Ajouter(std::make_unique<Toutil_fleche>(nullptr, 0, 0, 24, 29, 0, 0)));
    my_lptodp(fenetre_->hwindow, &p, 1);
    SendMessageA(fenetre_->hwindow, WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    pomper();
  }
  Tforme_dessin* mesure_ = nullptr;
  std::int32_t avant_ = 0;
  Tsymboles_des_poignees symboles_;
};

// A right click on the dimension dot of the selected segment (its middle)
// opens the dialog for that segment while the dot symbols are shown, as a
// first start reads them; with the dimension dot hidden the context menu
// comes instead.
TEST_F(CotationEntreDeuxPoints, ARightClickOnTheSegmentsDotOpensTheDialog) {
  // Static so that the menu hook can count without capturing anything, and set to 0 on each run
  // because a static keeps its value when the test is repeated in one process. The hook answers
  // TRUE without showing a menu, so no real menu waits for input.
  static std::int32_t menus = 0;
  menus = 0;
  fenetre_->montrer_le_menu = [](TDisque_window_base&, HMENU, UINT) -> BOOL {
    ++menus;
    return TRUE;
  };
  Ttool_drawing::Relecture_dans_regedit_des_symboles();
  ASSERT_TRUE(symboles_des_poignees.pastille && symboles_des_poignees.pastille_de_cotation);
  std::string titre;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    char t[80] = {};
    GetWindowTextA(d, t, sizeof t);
    titre = t;
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  relacher_le_droit_sur({2000, 5000});
  EXPECT_EQ(titre, "Créer une cotation");
  EXPECT_EQ(menus, 0);
  ASSERT_EQ(actif().count(), avant_ + 1);
  Tforme_dessin* k = cotation(0);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->x, 1000) << "measures nodes 0 and 1 of the segment";
  // The default distance is 100 tenths of a millimetre, about 567 twips. Document y grows
  // downwards, so a dimension above the segment is at 5000 - 567 = 4433.
  EXPECT_EQ(k->y, 5000 - _10mm_to_log_pouce(100));
  EXPECT_TRUE(etape("La cotation"));

  platform::clear_scripted_answers();
  symboles_des_poignees.pastille_de_cotation = false;
  titre.clear();
  relacher_le_droit_sur({2000, 5000});
  EXPECT_EQ(titre, "");
  // The dialog's title stayed empty and the menu came once, so the same click took the other path;
  // the count of elements shows that no second dimension was placed.
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(actif().count(), avant_ + 1);
}

TEST_F(CotationEntreDeuxPoints, ChangingTheDistanceReplacesTheDimension) {
  ASSERT_TRUE(executer([&](HWND d) {
    // Three distances in one opening must leave one dimension, at the last of them. 300 is 30 mm,
    // about 1701 twips, so it ends near y = 3299.
    for (std::int32_t v : {100, 200, 300}) distance(d, v);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  ASSERT_EQ(actif().count(), avant_ + 1);
  Tforme_dessin* k = cotation(0);
  ASSERT_NE(k, nullptr);
  // Placed at 90°: above the segment, parallel to it.
  EXPECT_EQ(k->x, 1000);
  EXPECT_EQ(k->y, 5000 - _10mm_to_log_pouce(300));
  EXPECT_EQ(k->elements->noeud(1)->x, 2000);
  EXPECT_EQ(k->elements->noeud(1)->y, 0);
  EXPECT_EQ(k->cotation.debut, 1);
  EXPECT_EQ(k->cotation.bool_check_cote, 0);
  EXPECT_EQ(k->brush1.lbColor, couleur_des_empenages);
}

TEST_F(CotationEntreDeuxPoints, AddMoreKeepsTheFirstAndCancelRemovesAll) {
  ASSERT_TRUE(executer([&](HWND d) {
    SendMessageA(d, WM_COMMAND, 1000, 0);  // "Appliquer"
    pomper_dans();
    SendMessageA(d, WM_COMMAND, 1200, 0);  // "Ajouter en plus"
    pomper_dans();
    distance(d, 250);
    distance(d, 400);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  ASSERT_EQ(actif().count(), avant_ + 2);
  // "Ajouter en plus" froze the first dimension at the default distance. The later values 250 and
  // 400 each replaced only the second one, which ends at 400.
  EXPECT_EQ(cotation(0)->y, 5000 - _10mm_to_log_pouce(100)) << "the one kept at the old distance";
  EXPECT_EQ(cotation(1)->y, 5000 - _10mm_to_log_pouce(400));

  // This opening places two more dimensions before it is cancelled. The count goes back to that of
  // the previous opening, so Cancel removes its own elements and leaves the two kept earlier.
  EXPECT_FALSE(executer([&](HWND d) {
    SendMessageA(d, WM_COMMAND, 1000, 0);
    pomper_dans();
    SendMessageA(d, WM_COMMAND, 1200, 0);
    pomper_dans();
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  EXPECT_EQ(actif().count(), avant_ + 2) << "Cancel takes out what this opening placed";
  // OK without "Appliquer" places one.
  EXPECT_TRUE(executer([&](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); }));
  EXPECT_EQ(actif().count(), avant_ + 3);
}

// A picture selected after the measured path: the dimension still
// measures the path whose dot was clicked.
TEST_F(CotationEntreDeuxPoints, APictureSelectedLastLeavesTheClickedPathMeasured) {
  auto* b = new TBitmap();
  b->SetSize(4, 3);
  actif().metalist::insert(new Tforme_TBitMap(0, 0, 400, 300, b, 0, "", 10, "Arial", 0, ""));
  actif().Ajoute_index_dernier();
  // The picture is now counted too, so the index of the first dimension moves on by one.
  avant_ = actif().count();
  ASSERT_EQ(actif().count_sel(), 2);
  ASSERT_TRUE(executer([&](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); }));
  ASSERT_EQ(actif().count(), avant_ + 1);
  Tforme_dessin* k = cotation(0);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->x, 1000);
  EXPECT_EQ(k->y, 5000 - _10mm_to_log_pouce(100));
  EXPECT_EQ(k->elements->noeud(1)->x, 2000);
}

TEST_F(CotationEntreDeuxPoints, BoundPointsMoveTheDimensionOnTheSideUsed) {
  // These settings are LongBool values, where -1 is checked. They are filled in before the dialog
  // opens, so it starts on the 270° side with the relation rules on.
  rec_create_cota.radio_90 = 0;
  rec_create_cota.radio_270 = -1;
  rec_create_cota.avec_des_regles_de_relation = -1;
  ASSERT_TRUE(executer([&](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); }));
  Tforme_dessin* k = cotation(0);
  ASSERT_NE(k, nullptr);
  const std::int32_t d = _10mm_to_log_pouce(100);
  EXPECT_EQ(k->y, 5000 + d) << "270°: below the segment";
  ASSERT_NE(fenetre_->ma_collection_regle, nullptr);
  EXPECT_EQ(fenetre_->ma_collection_regle->count(), 2);
  EXPECT_NE(mesure_->elements->noeud(1)->relational_name[0], 0) << "the measured nodes are named";
  // The measured end moves down 500: the rule pass moves the dimension's end
  // and keeps it below.
  mesure_->elements->noeud(1)->y += 500;
  mesure_->calcul();
  Rechercher_les_points_et_les_regles_en_correspondance(&dessin(), fenetre_->ma_collection_regle);
  EXPECT_EQ(k->x, 1000);
  EXPECT_EQ(k->y, 5000 + d);
  // The node is an offset, so the element's origin is added to compare document positions.
  EXPECT_EQ(k->x + k->elements->noeud(1)->x, 3000);
  EXPECT_EQ(k->y + k->elements->noeud(1)->y, 5000 + 500 + d);
  EXPECT_NEAR(Angle_de_la_cotation({0, 0}, {0, -100}, false), 180, 1e-9) << "a vertical segment is at 90° before the side";
}

// The value's unit and colour follow "Ajouter la valeur numérique", ticks
// stand on the side away from the segment, and with relation rules the
// relations dialog comes after OK, listing the new dimension's points.
TEST_F(CotationEntreDeuxPoints, ValueTicksAndTheRelationsListFollowTheChecks) {
  Ttool_drawing::Relecture_dans_regedit_des_symboles();
  const auto visible = [](HWND d, int id) { return IsWindowVisible(GetDlgItem(d, id)) != FALSE; };
  const auto actif_ = [](HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)) != FALSE; };
  const auto clic = [](HWND d, int id) {
    // BM_CLICK goes to the control itself, so a check box changes state and then notifies the
    // dialog, as with a real click. A bare WM_COMMAND would leave the box as it was.
    SendMessageA(GetDlgItem(d, id), BM_CLICK, 0, 0);
    pomper_dans();
  };
  std::string de, vers, ligne;
  // Two dialogs follow one another here, so two scripts are queued in that order: this one for the
  // dimension, the next for the relations dialog that appears after OK.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    EXPECT_FALSE(actif_(d, 1200)) << "nothing placed yet";
    for (int id : {1009, 1010, 700}) EXPECT_FALSE(actif_(d, id)) << id;
    EXPECT_FALSE(visible(d, 1011)) << "the text colour without a value";
    EXPECT_FALSE(actif_(d, 1003));
    SendMessageA(d, WM_COMMAND, 1000, 0);
    pomper_dans();
    EXPECT_TRUE(actif_(d, 1200));
    Tforme_dessin* k = cotation(0);
    ASSERT_NE(k, nullptr);
    clic(d, 1008);
    for (int id : {1009, 1010, 700}) EXPECT_TRUE(actif_(d, id)) << id;
    EXPECT_TRUE(visible(d, 1011));
    EXPECT_NE(k->cotation.bool_check_cote, 0);
    EXPECT_STREQ(k->cotation.rec_echelle.unite, "mm");
    clic(d, 1010);
    EXPECT_STREQ(k->cotation.rec_echelle.unite, "cm");
    // The measure is counted in millimetres, so showing centimetres takes a denominator of 10.
    EXPECT_EQ(k->cotation.rec_echelle.denominateur, 10);
    clic(d, 1012);
    const std::int32_t dist = _10mm_to_log_pouce(100);
    EXPECT_NE(k->cotation.bool_check_Taquet, 0);
    // The tick is as long as the distance, 100 tenths of a millimetre or about 567 twips, and its
    // length is all on the lower side: the upper value stays 0.
    EXPECT_EQ(k->cotation.cota_taquet_inferieur, dist) << "90°, arrows as they are";
    EXPECT_EQ(k->cotation.cota_taquet_inf_double, dist);
    EXPECT_EQ(k->cotation.cota_taquet_superieur, 0);
    // Control 1003 was disabled when the dialog opened; checking 1005 enables it, so the order of
    // these two clicks matters.
    clic(d, 1005);
    EXPECT_TRUE(actif_(d, 1003));
    clic(d, 1003);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    char t[300] = {};
    GetWindowTextA(GetDlgItem(d, 1000), t, sizeof t);
    de = t;
    GetWindowTextA(GetDlgItem(d, 1001), t, sizeof t);
    vers = t;
    // The text is read only when the list has exactly one row. With any other number the string
    // stays empty and the comparison after the dialogs fails.
    if (SendDlgItemMessageA(d, 1002, LB_GETCOUNT, 0, 0) == 1) {
      SendDlgItemMessageA(d, 1002, LB_GETTEXT, 0, LPARAM(t));
      ligne = t;
    }
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  relacher_le_droit_sur({2000, 5000});
  ASSERT_EQ(actif().count(), avant_ + 1);
  Tforme_dessin* k = cotation(0);
  EXPECT_EQ(de, mesure_->elements->noeud(0)->relational_name);
  EXPECT_EQ(vers, mesure_->elements->noeud(1)->relational_name);
  EXPECT_FALSE(de.empty());
  EXPECT_EQ(ligne, std::string("Déplacement des points \" ") + k->elements->noeud(0)->relational_name + " - " +
                       k->elements->noeud(1)->relational_name + " \"");
  EXPECT_TRUE(etape("La cotation"));
}

// Runs the tests of the page frames dialog. The frame settings are global as well as written to
// the registry, so the start values are put back before each test, and the dialog is closed after
// it with the toggle command that opened it.
class CadresDeLaPage : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    cadres_de_la_page = Trec_cadres_de_la_page{};
    cadres_autorises = false;
  }
  void TearDown() override {
    if (Dial_liste_cadre != nullptr) commande(9544);
    pomper();
    PlacementFixture::TearDown();
  }
  HWND ouvrir() {
    commande(9544);
    pomper();
    EXPECT_NE(Dial_liste_cadre, nullptr);
    return Dial_liste_cadre != nullptr ? Dial_liste_cadre->hwindow : nullptr;
  }
  std::int32_t valeur(TNumEdit* e) { return e->Get_num_value(); }
};

TEST_F(CadresDeLaPage, FirstUseShowsTheStartValues) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  TDial_liste_cadre& c = *Dial_liste_cadre;
  EXPECT_EQ(valeur(c.int_nombre_de_cadre_horizontaux), 8);
  EXPECT_EQ(valeur(c.int_nombre_de_cadre_verticaux), 12);
  // 256 twips are 256 / 1440 * 25.4 = 4.5 mm, and the edit shows the whole part, 4.
  EXPECT_EQ(valeur(c.int_ecartement_de_la_goulotte), 4) << "256 twips in whole millimetres";
  for (TNumEdit* m : {c.int_marge_gauche, c.int_marge_haute, c.int_marge_droite, c.int_marge_basse})
    EXPECT_EQ(valeur(m), 0);
  EXPECT_EQ(c.color_des_cadres->get_color(), RGB(0, 255, 255));
  EXPECT_EQ(c.color_des_goulottes->get_color(), RGB(0, 255, 255));
  EXPECT_TRUE(c.radio_sous_les_elements->GetCheck());
  EXPECT_FALSE(c.Check_activer_les_cadres_magnetiques->GetCheck());
  EXPECT_EQ(valeur(c.int_sensibilite_de_la_souris), 2);
  // Frames off: the colour buttons hidden, the rest disabled.
  EXPECT_FALSE(visible(d, 1006));
  EXPECT_FALSE(actif(d, 1003));
  // The checks depend on each other in two steps: 1000 turns the frames on and opens the other
  // controls, then 1012 turns magnetism on and only then is the sensitivity, 1013, enabled. Each
  // click reaches the document at once, and the magnetism flag is also read back from the
  // registry.
  cliquer(d, 1000);
  EXPECT_TRUE(visible(d, 1006));
  EXPECT_TRUE(actif(d, 1003));
  EXPECT_FALSE(actif(d, 1013)) << "the sensitivity only with magnetism";
  cliquer(d, 1012);
  EXPECT_TRUE(actif(d, 1013));
  EXPECT_TRUE(document_de_la_fenetre().cadres.allow);
  EXPECT_TRUE(document_de_la_fenetre().cadres.magnetic);
  EXPECT_EQ(RegGetPrivateProfileInt("Cadre", "Magnetic", 0), 1);
}

TEST_F(CadresDeLaPage, EveryEditChangeAppliesAllValuesAndWritesThem) {
  HWND d = ouvrir();
  TDial_liste_cadre& c = *Dial_liste_cadre;
  // The first two values are set silently and only the third sends a notice. That single notice
  // must carry all three into the document and the registry.
  c.int_nombre_de_cadre_horizontaux->Set_num_value(3, false, 0);
  c.int_marge_gauche->Set_num_value(10, false, 0);
  c.int_ecartement_de_la_goulotte->Set_num_value(5, false, -1);  // notifies, as the spin button does
  pomper();
  const Tcadres_de_page& p = document_de_la_fenetre().cadres;
  EXPECT_EQ(p.number_x, 3);
  EXPECT_EQ(p.border_left, Twips_du_cadre(10));
  EXPECT_EQ(p.gutter, Twips_du_cadre(5));
  EXPECT_EQ(RegGetPrivateProfileInt("Cadre", "Number horizontal", 0), 3);
  EXPECT_EQ(RegGetPrivateProfileInt("Cadre", "Cadre margin left", 0), Twips_du_cadre(10));
  EXPECT_EQ(RegGetPrivateProfileInt("Cadre", "Space Size", 0), Twips_du_cadre(5));
  SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1007)), LPARAM(0x0000FF));
  pomper();
  EXPECT_EQ(p.color_gutter, 0x0000FFu);
  EXPECT_EQ(RegGetPrivateProfileInt("Cadre", "Space color", 0), 0x0000FF);
  cliquer(d, 1002);
  EXPECT_FALSE(p.below);
  EXPECT_EQ(RegGetPrivateProfileInt("Cadre", "Cadre upstair", 1), 0);
  // Reopened, the dialog reads what it wrote.
  commande(9544);
  pomper();
  // The settings in memory go back to the start values, 8 columns and 4 mm. The 3 and 5 shown on
  // reopening can then only come from the registry.
  cadres_de_la_page = Trec_cadres_de_la_page{};
  ouvrir();
  EXPECT_EQ(valeur(Dial_liste_cadre->int_nombre_de_cadre_horizontaux), 3);
  EXPECT_EQ(valeur(Dial_liste_cadre->int_ecartement_de_la_goulotte), 5);
  EXPECT_TRUE(Dial_liste_cadre->radio_sur_les_elements->GetCheck());
}

// Tests the drawing's counts, first on plans built in memory and then through the window. The two
// builders turn gradients off on what they make, so the colour count depends only on the colours
// given to the paths.
class StatistiquesDuDessin : public PlacementFixture {
 protected:
  void TearDown() override {
    if (Statistiques_Dialog != nullptr) commande(9613);
    pomper();
    PlacementFixture::TearDown();
  }
  // Builds a path with the given number of line nodes, each 100 further to the right than the
  // last, and two colours: the pen and the background. The node count is varied between calls so
  // that the totals show which paths were visited.
  static Tforme_dessin* chemin(std::uint32_t pinceau, std::uint32_t fond, std::int32_t lignes) {
    auto* d = new Tforme_dessin(100, 100);
    for (std::int32_t i = 0; i < lignes; ++i) d->elements->add_ligne(100 * (i + 1), 0);
    d->couleur_pinceau = pinceau;
    d->brush1.lbColor = fond;
    d->degrader.degrader = degra_nul;
    d->calcul();
    return d;
  }
  static tforme_groupe* groupe(std::initializer_list<TForme*> membres) {
    auto* g = new tforme_groupe(0, 0, 10, 10);
    for (TForme* m : membres) g->groupe->Add(m);
    g->degrader.degrader = degra_nul;
    return g;
  }
};

TEST_F(StatistiquesDuDessin, AnEmptyDrawingCountsNothingButItsLayer) {
  tcol_plan vide;
  const Tcomptes_du_dessin c = Compter_le_dessin(&vide);
  // Entry 20 counts the layers: a new plan already has one, so it is the single entry that is not
  // 0. A null plan gives 0 even there.
  for (std::size_t i = 0; i < c.n.size(); ++i) EXPECT_EQ(c.n[i], i == 20 ? 1 : 0) << i;
  EXPECT_EQ(Compter_le_dessin(nullptr).n[20], 0);
}

TEST_F(StatistiquesDuDessin, NestedGroupsAreWalkedAndColoursCountOnce) {
  tcol_plan d;
  TCalque& c = *d.calque_actif();
  // Ten paths of the same two colours, one in a group inside a group
  // inside a mirror group, one of a third colour.
  for (int i = 0; i < 8; ++i) c.metalist::insert(chemin(0x0000FF, 0xFF0000, 2));
  c.metalist::insert(groupe({groupe({chemin(0x0000FF, 0xFF0000, 3)})}));
  auto* miroir = new tforme_symetrie_horizontale(0, 0, 10, 10);
  miroir->degrader.degrader = degra_nul;
  miroir->groupe->Add(chemin(0x00FF00, 0xFF0000, 1));
  c.metalist::insert(miroir);
  // A tiling is a group too: counted and walked.
  auto* pavage = new tforme_pavage(0, 0, 10, 10);
  pavage->degrader.degrader = degra_nul;
  pavage->groupe->Add(chemin(0x0000FF, 0xFF0000, 1));
  c.metalist::insert(pavage);
  const Tcomptes_du_dessin n = Compter_le_dessin(&d);
  // 8 paths on the layer, 1 in the nested group, 1 in the mirror and 1 in the tiling make 11. A
  // walk that stopped at the first level would give 8.
  EXPECT_EQ(n.n[0], 11) << "paths, those in groups too";
  // The outer group, the inner one and the tiling. The mirror is counted apart, in entry 16.
  EXPECT_EQ(n.n[2], 3) << "groups, the tiling too";
  EXPECT_EQ(n.n[16], 1) << "mirror groups";
  EXPECT_EQ(n.n[5], 8 * 2 + 3 + 1 + 1) << "line nodes";
  EXPECT_EQ(n.n[11], n.n[5]) << "the total of the node kinds";
  // The low byte of a colour is red: 0x0000FF is red, 0xFF0000 blue and 0x00FF00 green.
  EXPECT_EQ(n.n[21], 3) << "blue, red and green, each once";
  ASSERT_EQ(n.calques.size(), 1u);
  // What stands directly on the layer: 8 paths, a group, a mirror and a tiling. The nested
  // elements are left out, since with them the total would be 15.
  EXPECT_EQ(n.calques[0].elements, 11);
}

TEST_F(StatistiquesDuDessin, TheCopiedTextEndsWithItsOwnLength) {
  tcol_plan d;
  d.calque_actif()->metalist::insert(chemin(0, 0xFF, 1));
  const std::string t = Texte_des_statistiques(Compter_le_dessin(&d));
  // A reverse search limited to position 0 tests that the text starts with this label.
  EXPECT_EQ(t.rfind("Nombre d'éléments de dessins = \t1\r\n", 0), 0u);
  EXPECT_NE(t.find("Nombre d'éléments sur le calque \""), std::string::npos);
  const std::string fin = "Nombre de caractères dans le presse-papier = \t";
  const std::size_t p = t.rfind(fin);
  ASSERT_NE(p, std::string::npos);
  // The conversion stops at the carriage return after the digits. The number covers the text up to
  // its own label and leaves out its own digits, so it does not depend on how long it is itself.
  const std::size_t n = std::stoul(t.substr(p + fin.size()));
  // Characters, not bytes: every "é" of the labels is two bytes of UTF-8.
  const std::string avant = t.substr(0, p + fin.size());
  std::size_t caracteres = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "é", the bytes C3
  // A9, counts once.
  for (char c : avant) caracteres += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  ASSERT_LT(caracteres, avant.size()) << "the fixture holds accented letters";
  EXPECT_EQ(n, caracteres) << "the length of the text before the number";
  EXPECT_EQ(t.substr(t.size() - 2), "\r\n");
}

TEST_F(StatistiquesDuDessin, TheWindowCountsTheDrawingAndTheCommandTogglesIt) {
  // In help mode the command opens its help page, not the window.
  Disque_window_Aide = true;
  platform::clear_launch_log();
  commande(9613);
  pomper();
  // The help command uses up the flag. The same command sent again below therefore opens the
  // window.
  EXPECT_FALSE(Disque_window_Aide);
  EXPECT_EQ(Statistiques_Dialog, nullptr);
  const auto log = platform::launch_log();
  ASSERT_FALSE(log.empty());
  EXPECT_TRUE(log.back().parameters.ends_with("::statistique.htm")) << log.back().parameters;
  commande(9613);
  pomper();
  ASSERT_NE(Statistiques_Dialog, nullptr);
  HWND w = Statistiques_Dialog->hwindow;
  EXPECT_EQ(RegGetPrivateProfileInt("Explorer_zizire", "statistic", 0), 1);
  Statistiques_Dialog->Rafraichir();
  EXPECT_EQ(texte(w, 1003), std::to_string(dessin().count_tout()));
  // The presses of the tools counted since the start (other tests of this
  // run may have pressed some).
  std::int64_t presses = 0;
  // The total is kept in 64 bits, the same way the window's figure must be compared: as a whole
  // sum and not tool by tool.
  for (std::int32_t c : compteur_des_outils) presses += c;
  EXPECT_EQ(texte(w, 1015), std::to_string(presses));
  commande(9613);
  pomper();
  EXPECT_EQ(Statistiques_Dialog, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Explorer_zizire", "statistic", 1), 0);
}

// Copied in a real window of the display back end, the text is read back
// from the desktop's clipboard by xclip, as another program would.
CHILD_TEST(StatistiquesDuDessinBureau, XChild) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "Zizire_statistiques_bureau";
  RegisterClassA(&wc);
  HWND fenetre = CreateWindowExA(0, wc.lpszClassName, "t", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                 nullptr, nullptr);
  ASSERT_NE(fenetre, nullptr);
  tcol_plan d;
  d.calque_actif()->metalist::insert(new tforme_groupe(0, 0, 10, 10));
  TStatistique_par_element_Dialog dialogue(nullptr, &d);
  // The counts are filled by a direct call, and the expected text is built from those same counts.
  dialogue.Actualisation();
  const std::string attendu = Texte_des_statistiques(dialogue.comptes);
  ASSERT_TRUE(Copier_dans_le_presse_papier(fenetre, attendu.c_str()));
  std::string lu;
  // The code starts at a value other than 0, so it reads as success only if xclip really ran and
  // returned 0.
  int rc = -9;
  bool fini = false;
  // Under X11 the owner of the selection has to answer each request itself. Running xclip on this
  // thread would block the very loop that must serve it, so it goes to a second thread while this
  // one keeps pumping messages.
  std::thread xclip([&] {
    rc = test_support::run_program({"xclip", "-o", "-selection", "clipboard"}, {}, 20, &lu);
    fini = true;
  });
  // The program serves the selection while xclip asks for it.
  test_support::wait_until([&] { return fini; }, [] { platform::run_until_idle(); });
  // The thread is joined before its result and the text it read are used.
  xclip.join();
  ASSERT_EQ(rc, 0);
  // The desktop's text has plain line ends: compare without carriage returns.
  std::string sans_cr;
  for (char c : attendu)
    if (c != '\r') sans_cr += c;
  std::string lu_sans_cr;
  for (char c : lu)
    if (c != '\r') lu_sans_cr += c;
  EXPECT_EQ(lu_sans_cr, sans_cr);
  const std::string fin = "presse-papier = \t";
  const std::size_t p = attendu.rfind(fin);
  ASSERT_NE(p, std::string::npos);
  std::size_t caracteres = 0;
  for (char c : attendu.substr(0, p + fin.size())) caracteres += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  EXPECT_EQ(std::stoul(attendu.substr(p + fin.size())), caracteres);
  DestroyWindow(fenetre);
}

TEST(StatistiquesDuDessinBureau, TheCopyIsReadBackWithXclip) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("xclip");
  const std::string dossier = test_support::fresh_folder("zizire-statistiques-bureau");
  ASSERT_FALSE(dossier.empty());
  {
    // The stream lives in a block of its own so that the file is closed, and its contents written
    // out, before the child starts and reads it.
    std::ofstream f(dossier + "/lsan.supp", std::ios::binary);
    // The leak checker is told to ignore what these two system libraries keep allocated, which
    // would otherwise fail the child for a reason unrelated to the clipboard.
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a"}, "StatistiquesDuDessinBureau.XChild",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  std::error_code ec;
  // The folder is removed before the result is checked, and with an error code so that a failed
  // removal does not throw and hide the child's result.
  std::filesystem::remove_all(dossier, ec);
  EXPECT_EQ(rc, 0);
}

}  // namespace
}  // namespace attributs
