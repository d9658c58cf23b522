// The modal dialogs of the selection: resize and move (live offset, Cancel
// puts it back), duplicate with offset (Cancel removes the copies), the
// precise rotation's angle buttons, the segment length (typed length
// centred, Cancel restores).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>
#include <unistd.h>

#include "dialogs/agrandir_deplacer.h"
#include "view/dial_points.h"  // TDialog_deplacer_un_point
#include "dialogs/allonger_segment.h"
#include "ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat
#include "model/tformedk.h"
#include "model/tforme_textes.h"  // tforme_ligne
#include "model/wformes2.h"  // tforme_groupe
#include "dialogs/deplacer_la_selection.h"
#include "placement_fixture.h"
#include "dialogs/my_little_text.h"
#include "dialogs/my_trame.h"
#include "dialogs/placer_arc.h"
#include "dialogs/placer_ligne_cercle.h"
#include "dialogs/placer_vis.h"
#include "io/imporato.h"
#include "model/tforme_buffer.h"
#include "model/trame.h"
#include "platform/vcl/streams.h"
#include "model/guides.h"
#include "support/checkers.h"
#include "support/checks.h"
#include "foundation/relation.h"
#include "foundation/unit_initialisation.h"  // rec_rotation_precise
#include "foundation/uregedit.h"
#include "framework/fenetres_du_shell.h"  // fenetres_du_shell
#include "framework/num_edit.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/win/modal_loop.h"
#include "platform/win/resources.h"  // string_table_text
#include "view/rotation_precise.h"

namespace attributs {
namespace {

// These dialogs are modal, so the command that opens one returns only after it has closed. A test
// therefore queues a function first; it runs inside the open dialog, types, checks the live effect
// on the elements and closes the dialog with OK or Cancel. What follows the command checks the
// lasting effect: Cancel must give back the earlier state without an undo step, and OK must keep
// what was already shown. Values needed outside are copied into locals that the function captures
// by reference. The last test chains the modeless placement dialogs and takes their drawing
// through a file.
class PlacementModaux : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    rec_agrandir = TRec_agrandir{};
    // The unit and the offsets are read from stored settings. Unit 0 makes a typed number count
    // tenths of a millimetre, and zero offsets keep the dialog from starting with a shift of its
    // own.
    RegWritePrivateProfileInt("Zizire N°15", "Translate unit", 0);
    RegWritePrivateProfileInt("Zizire N°15", "Increment offset x", 0);
    RegWritePrivateProfileInt("Zizire N°15", "Increment offset y", 0);
  }
  // Empties the queue by hand from inside a dialog's answer, so that posted updates are done
  // before the test reads the shape. The null filter takes the messages of any window of the
  // thread, whatever handle is passed.
  static void pomper_dans(HWND) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
};

TEST_F(PlacementModaux, ATypedOffsetMovesTheSelectionLiveCancelPutsItBackOkKeepsIt) {
  const std::int32_t x0 = forme(0).left();
  // 10 tenths of a millimetre, about 57 twips: the distance expected both while the dialog is open
  // and after OK.
  const std::int32_t mm = _10mm_to_log_pouce(10.0);
  auto deplacer = [&](HWND d) {
    SendMessageA(d, WM_COMMAND, 301, 0);  // "Déplacer"
    pomper_dans(d);
    ecrire(d, 100, "10");
    pomper_dans(d);
  };
  std::int32_t pendant = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    deplacer(d);
    // Read while the dialog is still open; after the command only the restored position would be
    // left to see.
    pendant = forme(0).left();
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  const std::int32_t pas = etapes();
  commande(1203);
  pomper();
  EXPECT_EQ(pendant, x0 + mm) << "1 mm live";
  EXPECT_EQ(forme(0).left(), x0) << "Cancel puts it back";
  EXPECT_EQ(etapes(), pas);

  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    deplacer(d);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  // The shortcut log hears of the command with its label.
  std::vector<std::pair<std::int32_t, std::int32_t>> raccourcis;
  // The hook is a global. It is kept and put back after the command, so the local list it captures
  // is not used once the test has ended.
  const auto hook_avant = fenetres_du_shell.ajouter_un_raccourcis;
  fenetres_du_shell.ajouter_un_raccourcis = [&](std::int32_t c, std::int32_t l) { raccourcis.emplace_back(c, l); };
  commande(1203);
  pomper();
  fenetres_du_shell.ajouter_un_raccourcis = hook_avant;
  // The shape already moved while the dialog was open, so OK must not add the offset again, which
  // would leave it at `x0 + 2 * mm`.
  EXPECT_EQ(forme(0).left(), x0 + mm) << "moved once";
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_NE(derniere_etape().find("Déplacer"), std::string::npos) << derniere_etape();
  ASSERT_EQ(raccourcis.size(), 1u);
  EXPECT_EQ(raccourcis[0].first, 1203);
  EXPECT_EQ(platform::string_table_text(raccourcis[0].second), "Déplacer");
  EXPECT_EQ(Decalage_en_twips(1, 3), 1440) << "one inch";
}

// On the active layer the homothetic mode, whose width is for the
// selection only, resizes by the two percentages the dialog shows.
TEST_F(PlacementModaux, TheHomotheticModeOnTheLayerResizesByThePercentages) {
  // Measured before the dialog opens. With 50 and 200 percent the width is halved and the height
  // doubled, each within 2 twips for rounding.
  const std::int32_t l0 = forme(0).right() - forme(0).left();
  const std::int32_t h0 = forme(0).bottom() - forme(0).top();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    cliquer(d, 601);  // "Au calque actif"
    cliquer(d, 1002);  // "Selon une proportion homothétique"
    ecrire(d, 200, "50");
    ecrire(d, 201, "200");
    pomper_dans(d);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  const std::int32_t pas = etapes();
  commande(1203);
  pomper();
  EXPECT_NEAR(forme(0).right() - forme(0).left(), l0 / 2, 2);
  EXPECT_NEAR(forme(0).bottom() - forme(0).top(), h0 * 2, 2);
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_NE(derniere_etape().find("Agrandir"), std::string::npos) << derniere_etape();
}

TEST_F(PlacementModaux, DuplicateWithOffsetPlacesTheCopiesOrRemovesThemAll) {
  const std::int32_t n = actif().count();
  const std::int32_t x0 = forme(0).left();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // The copies are made before the user answers, so the layer holds twice its elements at this
    // point and Cancel has to take the new half away.
    EXPECT_EQ(actif().count(), 2 * n) << "the copies exist while the dialog is open";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(10701);
  pomper();
  EXPECT_EQ(actif().count(), n) << "Cancel removes every copy";
  EXPECT_EQ(forme(0).left(), x0);

  // Selects the elements again, so that the second run copies the same `n` elements whatever the
  // cancelled one left selected.
  for (int i = 0; i < n; ++i) actif().Ajoute_un_index(i);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // With this box on, the vertical offset follows the horizontal one, so typing 100 once moves
    // the copies 1 cm both ways.
    SendMessageA(d, WM_COMMAND, 1004, 0);  // "Identique"
    ecrire(d, 1000, "100");
    pomper_dans(d);
    SendMessageA(d, WM_COMMAND, 4, 0);
    // The offset is measured from the originals and not from where the copies are now. Were it
    // added up, the second press would put them at 2 cm.
    SendMessageA(d, WM_COMMAND, 4, 0);  // twice: the same place
    char t[128] = {};
    GetWindowTextA(GetDlgItem(d, 1003), t, sizeof t);
    EXPECT_NE(std::string(t).find(") Cm"), std::string::npos) << t;
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(10701);
  pomper();
  ASSERT_EQ(actif().count(), 2 * n);
  // The copies follow the originals in the layer, so the element at index `n` is the copy of the
  // one at 0.
  EXPECT_EQ(forme(n).left(), x0 + _10mm_to_log_pouce(100.0)) << "1 cm right";
  EXPECT_EQ(forme(n).top(), forme(0).top() + _10mm_to_log_pouce(100.0)) << "and 1 cm down";
}

TEST_F(PlacementModaux, TheRotationAngleButtonsClearMinutesAndSeconds) {
  rec_rotation_precise = TRec_rotation_precise{};
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // The fields hold 12 degrees, 30 minutes and 15 seconds. The 90 degree button must replace the
    // whole angle, not the degrees alone, or the result would be 90° 30' 15".
    ecrire(d, 1001, "12");
    ecrire(d, 1002, "30");
    ecrire(d, 1003, "15");
    SendMessageA(d, WM_COMMAND, 1007, 0);  // 90°
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  Trotation_precise r;
  ASSERT_TRUE(Demander_une_rotation_precise(*fenetre_, r));
  EXPECT_TRUE(r.en_degres);
  EXPECT_EQ(r.degres, 90);
  EXPECT_EQ(r.minutes, 0);
  EXPECT_EQ(r.secondes, 0);
}

TEST_F(PlacementModaux, SegmentsTakeTheTypedLengthAboutTheirMiddleAndCancelRestoresThem) {
  actif().vide_selection();
  auto* s = new Tforme_dessin(1000, 1000);
  // The node is relative to the path's origin, so the segment runs from (1000, 1000) to (2000,
  // 1000) and its middle is at x = 1500.
  s->elements->add_ligne(1000, 0);
  s->calcul();
  actif().metalist::insert(s);
  actif().Ajoute_index_dernier();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    ecrire(d, 1000, "25");
    pomper_dans(d);
    // 25 mm are 250 tenths, about 1417 twips. Half goes to each side of the middle, so the ends
    // land near 791 and 2209.
    const std::int32_t L = _10mm_to_log_pouce(250.0);
    // The nodes are fetched after the typing, and again from the path once the dialog has closed,
    // so the checks hold even if the dialog puts new nodes in place of the old.
    const TestNode* a = s->elements->noeud(0);
    const TestNode* b = s->elements->noeud(1);
    EXPECT_NEAR(std::abs(b->x - a->x), L, 1) << "25 mm";
    EXPECT_NEAR(s->x + (a->x + b->x) / 2.0, 1500, 1) << "centred where it was";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(9529);
  pomper();
  ASSERT_EQ(s->elements->count(), 2);
  EXPECT_EQ(s->elements->noeud(1)->x, 1000) << "Cancel restores the nodes";
  EXPECT_NE(dynamic_cast<ligneNode*>(s->elements->noeud(1)), nullptr);
}


// A circle keeps the direction of its radius and takes the typed radius, a
// round figure the typed diameter, a text line in a group half the tenths
// as its size about its centre; the status line counts them; Annuler gives
// back radius, radii, size and position, OK leaves one undo step.
TEST_F(PlacementModaux, CirclesFiguresAndTextLinesTakeTheDimensionAndComeBack) {
  MessagesDeLaLigneDEtat ligne;
  TStatus_line_service* avant = status_line_service;
  // The global service is replaced by a recorder local to this test and must be put back at the
  // end, or it would point to an object that no longer exists.
  status_line_service = &ligne;
  actif().vide_selection();
  auto* cercle = new Tforme_dessin(1000, 1000);
  // The node is the radius as a vector: 300 right and 400 up give a length of 500. The typed
  // length must change to about 1417 while the angle stays at about 53 degrees.
  cercle->elements->insert(new cercleNode(300, -400));
  cercle->calcul();
  auto* figure = new tformedk(4000, 1000, 400, 120, true);
  figure->calcul();
  auto* texte = new tforme_ligne(2000, 3000, 0, "Io", "Arial", 24, false, false, false, false, 0x0000FF);
  texte->calcul();
  // Taken before the text is resized. The centre is the point the new size must keep, and
  // `position` the exact value Annuler must give back.
  const TPoint centre{(texte->left() + texte->right()) / 2, (texte->top() + texte->bottom()) / 2};
  const T2DPOINT position = texte->position;
  auto* groupe = new tforme_groupe(0, 0, 10, 10);
  // The text is reachable only through its group, so the dialog has to go into groups to find it.
  // The circle, the figure and this text make the three elements counted.
  groupe->groupe->Add(texte);
  groupe->calcul();
  for (TForme* f : {static_cast<TForme*>(cercle), static_cast<TForme*>(figure), static_cast<TForme*>(groupe)}) {
    actif().metalist::insert(f);
    actif().Ajoute_index_dernier();
  }
  const double L = _10mm_to_log_pouce(250.0);
  // Cancel comes first because it must give back the starting dimensions, which the second pass
  // then uses. After an OK, the originals checked here would be gone.
  for (const int bouton : {IDCANCEL, IDOK}) {
    // Emptied for each pass, so the last message read in the dialog is one of this pass.
    ligne.courts.clear();
    const std::int32_t pas = etapes();
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      ecrire(d, 1000, "25");
      pomper_dans(d);
      const TestNode* b = cercle->elements->noeud(1);
      EXPECT_NEAR(std::hypot(b->x, b->y), L, 1) << "the typed radius";
      // The sign of y is turned because y goes down the page while the angle is measured upwards.
      EXPECT_NEAR(std::atan2(-b->y, b->x), std::atan2(400, 300), 0.01) << "the radius keeps its direction";
      EXPECT_EQ(figure->r, std::int32_t(std::nearbyint(L / 2)));
      // The typed length is a diameter here: `r` takes half of it and `r2` the whole, so the
      // earlier ratio of 400 to 120 is not kept.
      EXPECT_EQ(figure->r2, std::int32_t(std::nearbyint(L)));
      // 250 tenths divided by 2, whatever the size of 24 was before.
      EXPECT_EQ(texte->size, 125);
      EXPECT_NEAR((texte->left() + texte->right()) / 2.0, centre.x, 2) << "centred where it was";
      EXPECT_NEAR((texte->top() + texte->bottom()) / 2.0, centre.y, 2);
      ASSERT_FALSE(ligne.courts.empty());
      EXPECT_EQ(ligne.courts.back(), "Nombre d'éléments ajusté(s) = 3");
      SendMessageA(d, WM_COMMAND, WPARAM(bouton), 0);
    }));
    commande(9529);
    pomper();
    if (bouton == IDCANCEL) {
      EXPECT_EQ(cercle->elements->noeud(1)->x, 300);
      EXPECT_EQ(cercle->elements->noeud(1)->y, -400);
      EXPECT_NE(dynamic_cast<cercleNode*>(cercle->elements->noeud(1)), nullptr);
      EXPECT_EQ(figure->r, 400);
      EXPECT_EQ(figure->r2, 120);
      EXPECT_EQ(texte->size, 24);
      EXPECT_EQ(texte->position.x, position.x);
      EXPECT_EQ(texte->position.y, position.y);
      EXPECT_EQ(etapes(), pas) << "Annuler records nothing";
    } else {
      EXPECT_EQ(texte->size, 125);
      EXPECT_EQ(etapes(), pas + 1);
      EXPECT_TRUE(etape("Prolonger un segment")) << derniere_etape();
    }
  }
  status_line_service = avant;
}

// "Animer" runs the value from "Depuis" to "Vers", back and forth with "Va
// et viens" and over again without it, in tenths of a millimetre; the
// button reads "Stop" meanwhile.
TEST_F(PlacementModaux, TheAnimationBouncesOrRestartsBetweenItsBounds) {
  actif().vide_selection();
  auto* s = new Tforme_dessin(1000, 1000);
  s->elements->add_ligne(1000, 0);
  s->calcul();
  actif().metalist::insert(s);
  actif().Ajoute_index_dernier();
  std::vector<int> aller_retour, en_boucle;
  std::string pendant, apres;
  double longueur = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    auto valeur = [d] { return int(GetDlgItemInt(d, 1000, nullptr, TRUE)); };
    auto texte_du_bouton = [d] {
      char t[32] = {};
      GetDlgItemTextA(d, 1004, t, sizeof t);
      return std::string(t);
    };
    // A help dialog of the program: centred on the screen, context help.
    RECT r{};
    GetWindowRect(d, &r);
    EXPECT_NEAR((r.left + r.right) / 2.0, GetSystemMetrics(SM_CXSCREEN) / 2.0, 2);
    EXPECT_NEAR((r.top + r.bottom) / 2.0, GetSystemMetrics(SM_CYSCREEN) / 2.0, 2);
    EXPECT_NE(GetWindowLongA(d, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);
    ecrire(d, 1002, "2");
    ecrire(d, 1003, "4");
    cliquer(d, 1001);
    cliquer(d, 1005);
    cliquer(d, 1004);
    pendant = texte_du_bouton();
    for (int i = 0; i < 8; ++i) {
      // The timer message is sent by hand, so one send is one step of the animation and the test
      // needn't wait for a clock.
      SendMessageA(d, WM_TIMER, 1004, 0);
      aller_retour.push_back(valeur());
    }
    // Read when the eighth step has brought the value to 4. The segment is horizontal, so the
    // difference in x is its length.
    longueur = std::abs(s->elements->noeud(1)->x - s->elements->noeud(0)->x);
    // Clears "Va et viens" while the animation runs at 4. The next step goes to 2, then 3; the one
    // after would reach 4 and is turned into 2, so 4 is not shown again.
    cliquer(d, 1005);
    for (int i = 0; i < 4; ++i) {
      SendMessageA(d, WM_TIMER, 1004, 0);
      en_boucle.push_back(valeur());
    }
    // The same button stops the animation and takes back its first label.
    cliquer(d, 1004);
    apres = texte_du_bouton();
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(9529);
  pomper();
  EXPECT_EQ(pendant, "Stop");
  EXPECT_EQ(apres, "Animer");
  // From 0: 1 first, then up to 4, down to 2, up again.
  EXPECT_EQ(aller_retour, (std::vector<int>{1, 2, 3, 4, 3, 2, 3, 4}));
  EXPECT_NEAR(longueur, _10mm_to_log_pouce(4.0), 1) << "4 tenths of a millimetre";
  // Without it, reaching "Vers" starts again at "Depuis".
  EXPECT_EQ(en_boucle, (std::vector<int>{2, 3, 2, 3}));
}

// The native text of an element, to compare two states of it.
std::string texte_natif(TForme& f) {
  TMemoryStream m;
  bool erreur = false;
  f.Export_ato(&m, erreur, nullptr);
  std::string t(std::size_t(m.Size()), '\0');
  // Writing leaves the stream at its end; without going back to the start the read would get
  // nothing.
  m.Seek(0, soBeginning);
  m.Read(t.data(), std::int64_t(t.size()));
  return t;
}

TEST_F(PlacementModaux, DotScreenEffectsComeBackWithRevenirAndAnnuler) {
  actif().vide_selection();
  auto* t = new tforme_buffer(4, 3, 0, 0, 2000, 1500, KOT_cercle);
  for (std::int32_t r = 0; r < 3; ++r) {
    auto* rangee = new tarray_trame(4);
    // Four dots to a row, 500 apart. Sizes run from 60 to 63 and the colour is a different
    // multiple in each column, so a changed, moved or swapped dot shows in the text.
    for (std::int32_t k = 0; k < 4; ++k) rangee->add_a_dot(500 * k, 500 * r, 60 + k, 0x204060 * std::uint32_t(k + 1));
    t->Ajouter_une_rangee(rangee);
  }
  t->calcul();
  actif().metalist::insert(t);
  actif().Ajoute_index_dernier();
  const std::string avant = texte_natif(*t);
  std::string apres_spray, revenu;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    ecrire(d, 200, "3");
    SendMessageA(d, WM_COMMAND, 103, 0);  // "Trame spray"
    // The effect is applied twice, so "Revenir" has to go back to the state at opening and not
    // just one effect.
    SendMessageA(d, WM_COMMAND, 103, 0);
    apres_spray = texte_natif(*t);
    SendMessageA(d, WM_COMMAND, 150, 0);  // "Revenir"
    revenu = texte_natif(*t);
    // Changes the screen once more after "Revenir", so that Annuler has something to undo.
    SendMessageA(d, WM_COMMAND, 103, 0);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(10702);
  pomper();
  EXPECT_NE(apres_spray, avant) << "the effect changed the screen";
  EXPECT_EQ(revenu, avant);
  EXPECT_EQ(texte_natif(*t), avant) << "Annuler gives it back too";
  // The next opening shows the effect chosen last, applying nothing by it.
  UINT spray = 0, leopard = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // The effect chosen last is remembered although that dialog was cancelled. Only the button's
    // state comes back: the screen compared at the end is still the first one.
    spray = IsDlgButtonChecked(d, 103);
    leopard = IsDlgButtonChecked(d, 101);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(10702);
  pomper();
  EXPECT_EQ(spray, UINT(BST_CHECKED));
  EXPECT_EQ(leopard, UINT(BST_UNCHECKED));
  EXPECT_EQ(texte_natif(*t), avant);
}

TEST_F(PlacementModaux, ThePointMoveDialogKeepsItsValuesForTheCommand) {
  rec_deplacer_un_point = TRec_deplacer_un_point{};
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    ecrire(d, 1000, "25");
    ecrire(d, 1001, "40");
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  TDialog_deplacer_un_point d(fenetre_);
  EXPECT_EQ(d.Execdialog(fenetre_->hwindow), IDOK);
  EXPECT_NE(rec_deplacer_un_point.check_decalage, 0);
  // The record keeps the numbers as typed, without turning them into twips; the command that uses
  // them has to convert.
  EXPECT_EQ(rec_deplacer_un_point.decalage_x, 25);
  EXPECT_EQ(rec_deplacer_un_point.decalage_y, 40);
}

// ---- a drawing made through the placement dialogs only ------------------------------------


TEST_F(PlacementModaux, ADrawingMadeThroughTheDialogsIsSavedReopenedAndExportedToSvg) {
  REQUIRE_TOOL("rsvg-convert");
  while (actif().count() > 0) actif().atfree(0);
  commande(484);
  HWND l = dialogue_placer_une_ligne->hwindow;
  ecrire(l, 102, "500");
  ecrire(l, 103, "300");
  cliquer(l, 5);
  cliquer(l, 6);
  // Each dialog is closed by repeating its command before the next one opens; the elements it
  // placed stay in the layer.
  commande(484);
  commande(496);
  cliquer(my_dialogue_placer_un_cercle->hwindow, 5);
  commande(496);
  commande(879);
  cliquer(my_dialogue_placer_un_arc_de_cercle->hwindow, 8);
  commande(879);
  commande(498);
  HWND v = my_dialogue_placer_une_vis_ou_un_boulon->hwindow;
  ecrire(v, 102, "400");
  cliquer(v, 7);
  commande(498);
  commande(438);
  HWND t = un_dialogue_little_text->hwindow;
  ecrire(t, 102, "Nota");
  cliquer(t, 200);
  commande(438);
  pomper();
  const std::int32_t n = actif().count();
  // A line, a rectangle, an arc, a screw and a text make five, and the circle adds at least one
  // more with its options, so 6 is the least.
  ASSERT_GE(n, 6);

  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("zizire_placement_" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  const std::string ato = (dossier / "dessin.ato").string();
  TArguments_export_ato a;
  a.nom_de_fichier = ato;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;  // the text form
  const bool ecrit = Enregistrer_dans_un_fichier(dessin(), ato, a);
  // The global flag is put back before the result is checked, because a failed ASSERT leaves the
  // test at once and later ones would then write text.
  ecriture_binaire = binaire;
  ASSERT_TRUE(ecrit);
  tcol_plan relu;
  // The layers a new drawing starts with are removed and one known layer is put in as the active
  // one, so the total counts only what the file brought.
  relu.list_calque->Clear();
  auto* premier = new TCalque("?");
  relu.list_calque->Add(premier);
  relu.index_actif = 0;
  Tcollec_guide gv, gh, ga;
  TPoint origine{0, 0};
  std::int32_t ecoule = 0;
  ASSERT_EQ(Lire_ato_dans_une_collection(ato, premier, &relu, nullptr, &gv, &gh, &ga, true, origine, ecoule, nullptr),
            IMPATO_Ok);
  // Summed over the layers of the drawing read back, since elements needn't all land in the layer
  // passed to the reader.
  std::int32_t total = 0;
  for (std::int32_t k = 0; k < relu.compte_tout_les_plans(); ++k)
    if (TCalque* c = relu.calque(k)) total += c->count();
  EXPECT_EQ(total, n) << "every placed element comes back";
  const std::string svg = (dossier / "dessin.svg").string();
  relu.save_inkscape(nullptr, svg, nullptr, false, svg);
  std::string journal;
  // An outside program has to turn the SVG into an image; exit code 0 shows that it could parse
  // it, and its output is printed on failure.
  EXPECT_EQ(test_support::lancer({"rsvg-convert", "-o", (dossier / "dessin.png").string(), svg}, &journal), 0)
      << journal;
  // With an error code the removal doesn't throw, so a folder that can't be deleted doesn't fail
  // the test.
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}

}  // namespace
}  // namespace attributs
