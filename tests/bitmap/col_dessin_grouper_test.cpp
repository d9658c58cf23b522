// Grouping and ungrouping the selection: names and member counts, the
// mask, the round trip that gives back the same elements byte for byte in
// their stacking order, the symmetry toggles and in-place mirrors, the
// rotation handed to the members, assembling (10,000 points yes, 10,001
// no, with the scripted answer to the box) and splitting three contours,
// with the undo steps of both.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/attributs_de_depart.h"  // every test starts from the start-up settings
#include "bitmap/forme_bitmap.h"
#include "model/col_plan_fixture.h"
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/col_plan.h"
#include "model/deformations.h"
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/trame.h"
#include "model/tool_defaults.h"  // ppr
#include "model/wformes2.h"
#include "model/panel_annuler_state.h"
#include "platform/vcl/graphics.h"
#include "platform/win/modal_loop.h"
#include "platform/win/dialogs.h"  // IDOK

namespace {

using document::bloc;
using document::carre;

// Lists the selected positions in the order col_select holds them, not sorted. The tests compare
// that order too: after an ungrouping it runs from the highest index down, as in {7, 6, 5, 4}.
std::vector<int> entrees(const tcol_dessin_main& c) {
  std::vector<int> out;
  for (int k = 0; k < c.col_select->Count(); ++k) out.push_back(c.col_select->At(k)->pos);
  return out;
}

// One byte string per element, from the bottom of the layer up. The strings are independent of the
// shapes, so a list taken before grouping can still be compared after the elements have moved.
std::vector<std::string> blocs(TCalque& c) {
  std::vector<std::string> out;
  for (int i = 0; i < c.count(); ++i) out.push_back(bloc(c.at(i)));
  return out;
}

// A closed polygon of `lignes` line nodes at (x, y): lignes + 1 points.
Tforme_dessin* polygone(int x, int y, int lignes) {
  auto* d = new Tforme_dessin(x, y);
  // The nodes are offsets from (x, y) and zigzag between 0 and 40: (7, 40), (14, 0), (21, 40). The
  // extra line to (0, 0) then closes the path. With 4998 for lignes, the point count used in the
  // assembling test is 5000.
  for (int i = 1; i <= lignes; ++i) d->elements->add_ligne(i * 7, (i % 2) * 40);
  d->elements->add_ligne(0, 0);
  d->elements->add_poly();
  d->calcul();
  return d;
}

// Puts the undo settings in a known state for each test and checks that no dialog box went wrong.
class Grouper : public document::DocumentTest {
 protected:
  void SetUp() override {
    // The base runs first so that the values below replace whatever it set. The limit of 10 goes
    // into both the number and the scroll bar position so that they agree. No test here records
    // more than two steps.
    DocumentTest::SetUp();
    trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
    trec_pref.bool_limiter_les_annuler = -1;
    trec_pref.int_edit_limiter_les_annuler = 10;
    trec_pref.scroll_nb_annuler.Position = 10;
    twpanel_annuler_state_enregistrer = true;
  }
  void TearDown() override {
    // The failures are checked before they are cleared, and cleared so that they do not count
    // against the next test. Unused scripted answers are dropped silently here, which is why the
    // tests that script one check for leftovers themselves.
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_modal_failures();
    platform::clear_scripted_answers();
    DocumentTest::TearDown();
  }
  // The drawing's layers, as an undo step holds them.
  static std::string instantane(tcol_plan& d) {
    // Written with the same call an undo step uses, so the result can be compared byte for byte
    // with a recorded step. It has to be taken before the operation, because a step holds the
    // state to go back to.
    TMemoryStream s;
    bool erreur = false;
    d.Ecrire_un_pas_d_annulation(&s, erreur, nullptr);
    return document::contenu(s);
  }
};

TEST_F(Grouper, NamesAndMemberCounts) {
  struct Cas {
    const char* nom;
    type_paver_grouper genre;
    const char* donne;
    std::string attendu;
  };
  // Declared before the table because a row keeps its c_str() pointer, which must stay valid for
  // the whole loop.
  const std::string long32(32, 'n');
  // The name gets " Nb=" and the member count, and the whole is cut to 32 characters: 31 letters
  // and digits plus " Nb=3" make 36, so only the blank of the suffix survives. A name that already
  // has 32 characters, or none, gives way to "Groupe". A marker's name gets no count.
  const Cas cas[] = {
      {"short name", gp_grouper, "Maison", "Maison Nb=3"},
      {"no name", gp_grouper, nullptr, "Groupe Nb=3"},
      {"name of 32 characters", gp_grouper, long32.c_str(), "Groupe Nb=3"},
      {"name of 31 characters is cut to 32", gp_grouper, "abcdefghijklmnopqrstuvwxyz01234", "abcdefghijklmnopqrstuvwxyz01234 "},
      {"marker keeps the name", gp_indicer, "Repère", "Repère"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCalque calque("c");
    for (int i = 0; i < 4; ++i) calque.metalist::insert(carre(100 * i, 0, 50));
    // Element 2 is left out on purpose, so the selection has a gap. It drops to index 0 and the
    // new group goes on top at index 1, where it is the only selected element.
    for (int i : {0, 1, 3}) calque.ajoute_l_index_i_ssi_il_ny_est_pas(i);
    calque.grouper_paver(nullptr, c.genre, c.donne, 7);
    ASSERT_EQ(calque.count(), 2);
    auto* g = dynamic_cast<tforme_groupe*>(calque.at(1));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->nom_de_la_forme(), c.attendu);
    EXPECT_EQ(g->nombre_de_membres(), 3);
    EXPECT_EQ(entrees(calque), std::vector<int>{1});
    if (c.genre == gp_indicer) {
      EXPECT_EQ(dynamic_cast<Tforme_indice*>(g)->indice, 7);
    }
  }
}

// Checks the class made for each kind and which member becomes the mask, then the two calls that
// must change nothing.
TEST_F(Grouper, KindsAndTheMask) {
  struct Cas {
    const char* nom;
    type_paver_grouper genre;
    int masque_a;  // index of the element filled as a mask, -1 none
    int masque;    // expected mask number
  };
  const Cas cas[] = {
      {"tiling", gp_paver, -1, -1},
      {"group without mask", gp_grouper, -1, -1},
      {"group, mask is the second member", gp_grouper, 2, 1},
      {"marker, mask is the first member", gp_indicer, 1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCalque calque("c");
    calque.metalist::insert(carre(0, 0, 10));
    for (int i = 1; i <= 3; ++i) {
      Tforme_dessin* p = Tforme_dessin::create_rectangle(100 * i, 0, 50, 50);
      // A fill of 4 is what marks the mask. The table gives its index in the layer, while
      // index_masque counts among the members: element 0 stays outside the group, so layer index 2
      // is member 1 and layer index 1 is member 0.
      if (i == c.masque_a) p->remplissage = 4;
      calque.metalist::insert(p);
    }
    calque.sel_ins_ab(1, 3);
    calque.grouper_paver(nullptr, c.genre, nullptr, 0);
    auto* g = dynamic_cast<tforme_groupe*>(calque.at(1));
    ASSERT_NE(g, nullptr);
    // Comparing two booleans checks both directions: a tiling must be a tforme_pavage, and the
    // other kinds must not be one.
    EXPECT_EQ(c.genre == gp_paver, dynamic_cast<tforme_pavage*>(g) != nullptr);
    EXPECT_EQ(g->index_masque, c.masque);
  }
  TCalque vide("c");
  vide.metalist::insert(carre(0, 0, 10));
  vide.grouper_paver(nullptr, gp_grouper, nullptr, 0);  // nothing selected
  // Selecting the square first leaves the unknown kind as the only reason for the next call to do
  // nothing.
  vide.tout_selectionner();
  vide.grouper_paver(nullptr, type_paver_grouper(9), nullptr, 0);  // unknown kind
  EXPECT_EQ(vide.count(), 1);
  EXPECT_EQ(dynamic_cast<tforme_groupe*>(vide.at(0)), nullptr);
}

TEST_F(Grouper, GroupThenUngroupGivesTheSameElementsBack) {
  TCalque calque("c");
  // Each rectangle has its own position and height, so no two byte strings should match and a
  // swapped pair would show.
  for (int i = 0; i < 8; ++i) calque.metalist::insert(Tforme_dessin::create_rectangle(60 * i, 5 * i, 30, 20 + i));
  const std::vector<std::string> avant = blocs(calque);
  for (int i : {1, 2, 4, 6}) calque.ajoute_l_index_i_ssi_il_ny_est_pas(i);
  calque.grouper_paver(nullptr, gp_grouper, nullptr, 0);
  // Four of the eight elements become one: 8 - 4 + 1 = 5, with the group on top at index 4.
  ASSERT_EQ(calque.count(), 5);
  EXPECT_EQ(entrees(calque), std::vector<int>{4});
  calque.separer();
  ASSERT_EQ(calque.count(), 8);
  // The others first (0, 3, 5, 7), then the members in their order.
  const std::vector<int> ordre{0, 3, 5, 7, 1, 2, 4, 6};
  // ordre maps new positions to old ones: position 4 must now hold what was element 1, the first
  // member.
  for (std::size_t i = 0; i < ordre.size(); ++i) EXPECT_EQ(bloc(calque.at(int(i))), avant[std::size_t(ordre[i])]) << i;
  EXPECT_EQ(entrees(calque), (std::vector<int>{7, 6, 5, 4}));
}

TEST_F(Grouper, UngroupingSeveralGroupsSelectsEveryMemberOnce) {
  TCalque calque("c");
  for (int i = 0; i < 6; ++i) calque.metalist::insert(carre(30 * i, 0, 20));
  calque.sel_ins_ab(0, 1);
  calque.grouper_paver(nullptr, gp_grouper, nullptr, 0);  // [2 3 4 5 G(0 1)]
  // The first group moved to the top, so indices 0 and 1 now mean the original squares 2 and 3.
  calque.sel_ins_ab(0, 1);
  calque.grouper_paver(nullptr, gp_paver, nullptr, 0);  // [4 5 G(0 1) T(2 3)]
  ASSERT_EQ(calque.count(), 4);
  calque.sel_ins_ab(0, 3);
  calque.separer();  // the two plain squares stay selected only if released
  ASSERT_EQ(calque.count(), 6);
  // Squares 4 and 5 sit at 0 and 1 and lose their selection. The four released members are at 2 to
  // 5, each listed once.
  EXPECT_EQ(entrees(calque), (std::vector<int>{5, 4, 3, 2}));
  for (int i = 2; i < 6; ++i) EXPECT_NE(calque.at(i), nullptr);
  // Nothing group-like selected: the selection is left as it was.
  calque.sel_ins_ab(0, 0);
  calque.separer();
  EXPECT_EQ(entrees(calque), std::vector<int>{0});
}

TEST_F(Grouper, UngroupingLeavesADotScreenWhole) {
  // A dot screen is a group of rows, not of shapes: ungrouping it with a
  // group beside it releases the group's members only.
  TCalque calque("c");
  // Three dots in each of two rows. The rows are built and added one by one, and calcul() is
  // called once both are in.
  auto* trame = new tforme_buffer(3, 2, 0, 0, 600, 400, KOT_cercle);
  for (int r = 0; r < 2; ++r) {
    auto* rangee = new tarray_trame(3);
    for (int k = 0; k < 3; ++k) rangee->add_a_dot(200 * k, 200 * r, 40, 0x102030);
    trame->Ajouter_une_rangee(rangee);
  }
  trame->calcul();
  calque.metalist::insert(trame);
  calque.metalist::insert(carre(1000, 0, 20));
  calque.metalist::insert(carre(1100, 0, 20));
  calque.sel_ins_ab(1, 2);
  calque.grouper_paver(nullptr, gp_grouper, nullptr, 0);  // [screen G(1 2)]
  calque.sel_ins_ab(0, 1);
  calque.separer();
  ASSERT_EQ(calque.count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NE(calque.forme(i), nullptr) << i;
  // The pointer is compared, so the screen must be the very same object and not a rebuilt copy. It
  // also leaves the selection, which keeps only the two released squares.
  EXPECT_EQ(calque.at(0), trame);
  EXPECT_EQ(trame->nombre_de_rangees(), 2);
  EXPECT_EQ(entrees(calque), (std::vector<int>{2, 1}));
  // The screen alone: nothing is ungrouped, the selection stays.
  calque.sel_ins_ab(0, 0);
  calque.separer();
  EXPECT_EQ(calque.count(), 3);
  EXPECT_EQ(entrees(calque), std::vector<int>{0});
}

TEST_F(Grouper, RotationOfTheGroupGoesToItsMembers) {
  // ppr is shared by the whole program, so its rotation settings are kept here and put back at the
  // end.
  const Trec_rotation garde = ppr.Rec_rotation;
  ppr.Rec_rotation.sur_z = -1;  // turns in the plane
  TCalque calque("c");
  calque.metalist::insert(Tforme_dessin::create_rectangle(0, 0, 100, 100));
  calque.metalist::insert(Tforme_dessin::create_rectangle(300, 0, 100, 100));
  calque.tout_selectionner();
  calque.grouper_paver(nullptr, gp_grouper, nullptr, 0);
  auto* g = dynamic_cast<tforme_groupe*>(calque.at(0));
  ASSERT_NE(g, nullptr);
  // The same turn given to copies of the members.
  std::vector<std::unique_ptr<TForme>> temoins;
  std::vector<std::string> droits;
  for (int i = 0; i < 2; ++i) {
    droits.push_back(bloc(g->membre(i)));
    // The copies are made from the group's members, so both sides start from the same state. The
    // turn is about (200, 50), the centre of the two squares, which together span 0 to 400 by 0 to
    // 100.
    temoins.emplace_back(static_cast<TForme*>(g->membre(i)->Clone()));
    temoins.back()->do_rotation(200, 50, 0.5, false, false);
  }
  // The turn is attached to the group, not applied to the members by hand. Ungrouping has to pass
  // it on, and the result must equal that of do_rotation with the same centre and angle.
  g->deforme->insert(new rotation(g, 200, 50, 0.5, g->rect));
  calque.separer();
  ASSERT_EQ(calque.count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(bloc(calque.at(i)), bloc(temoins[std::size_t(i)].get())) << i;
    EXPECT_NE(bloc(calque.at(i)), droits[std::size_t(i)]) << i;  // turned, not left as it was
  }
  ppr.Rec_rotation = garde;
}

TEST_F(Grouper, SymmetryToggleAndInPlaceMirrors) {
  // A single horizontal mirror group: the horizontal kind removes it, the
  // vertical one wraps it.
  for (type_paver_grouper genre : {gp_symetrie_horizontal, gp_symetrie_vertical}) {
    SCOPED_TRACE(int(genre));
    TCalque calque("c");
    calque.metalist::insert(carre(0, 0, 100));
    calque.metalist::insert(carre(300, 0, 100));
    calque.tout_selectionner();
    calque.grouper_paver(nullptr, gp_symetrie_horizontal, nullptr, 0);
    ASSERT_EQ(calque.count(), 1);
    // typeid asks for the exact class, where a dynamic_cast would also accept a derived one.
    ASSERT_EQ(typeid(*calque.at(0)), typeid(tforme_symetrie_horizontale));
    // The call under test: the mirror group made above is now the single selected element. The
    // same kind gives back the two squares, the other kind adds a level around it.
    calque.grouper_paver(nullptr, genre, nullptr, 0);
    if (genre == gp_symetrie_horizontal) {
      EXPECT_EQ(calque.count(), 2);
      EXPECT_EQ(entrees(calque), (std::vector<int>{1, 0}));
    } else {
      ASSERT_EQ(calque.count(), 1);
      auto* v = dynamic_cast<tforme_symetrie_verticale*>(calque.at(0));
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(typeid(*v->membre(0)), typeid(tforme_symetrie_horizontale));
    }
  }
  // Path shapes only: their nodes are mirrored about the frame's centre.
  {
    TCalque calque("c");
    calque.metalist::insert(Tforme_dessin::create_rectangle(0, 0, 100, 100));
    calque.metalist::insert(Tforme_dessin::create_rectangle(500, 0, 200, 100));
    calque.tout_selectionner();
    calque.cherche_le_cadre();
    // Both rectangles are copied before the mirror, which moves the nodes they are computed from.
    const TRect f = calque.rect_select->rect;
    const TRect r0 = calque.forme(0)->rect;
    calque.grouper_paver(nullptr, gp_symetrie_horizontal, nullptr, 0);
    ASSERT_EQ(calque.count(), 2);
    EXPECT_EQ(dynamic_cast<Tforme_dessin*>(calque.at(0)) != nullptr, true);
    calque.forme(0)->calcul();
    // Mirroring sends x to left + right - x, so the old right edge gives the new left one. Leaving
    // the line width aside, the frame runs from 0 to 700 and the element from 0 to 100 lands on
    // 600 to 700.
    EXPECT_EQ(calque.forme(0)->rect.left, f.left + f.right - r0.right);
    EXPECT_EQ(calque.forme(0)->rect.right, f.left + f.right - r0.left);
  }
  // One element that is not a path: a mirror group.
  {
    TCalque calque("c");
    calque.metalist::insert(Tforme_dessin::create_rectangle(0, 0, 100, 100));
    // One square is enough to rule out the in-place mirror, although the other element is a path.
    calque.metalist::insert(carre(500, 0, 100));
    calque.tout_selectionner();
    calque.grouper_paver(nullptr, gp_symetrie_vertical, nullptr, 0);
    ASSERT_EQ(calque.count(), 1);
    EXPECT_EQ(typeid(*calque.at(0)), typeid(tforme_symetrie_verticale));
    EXPECT_EQ(entrees(calque), std::vector<int>{0});
  }
  // A single plain group is wrapped in a new mirror group.
  {
    TCalque calque("c");
    calque.metalist::insert(carre(0, 0, 100));
    calque.metalist::insert(carre(300, 0, 100));
    calque.tout_selectionner();
    calque.grouper_paver(nullptr, gp_grouper, nullptr, 0);
    // A plain group is not a mirror group, so there is nothing to toggle off and it becomes the
    // only member of the new one.
    calque.grouper_paver(nullptr, gp_symetrie_vertical, nullptr, 0);
    ASSERT_EQ(calque.count(), 1);
    auto* v = dynamic_cast<tforme_symetrie_verticale*>(calque.at(0));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(typeid(*v->membre(0)), typeid(tforme_groupe));
  }
}

TEST_F(Grouper, SingleBitmapIsMirroredInItsPixels) {
  auto image = std::make_unique<TBitmap>();
  image->SetPixelFormat(pf24bit);
  image->SetSize(3, 1);
  {
    // The block ends the pixel access before the bitmap is handed over to the shape.
    TFastBitmap2 px;
    px.Copy(image.get());
    px.SetPixel_in_limite(0, 0, 0x0000FF);
    px.SetPixel_in_limite(1, 0, 0x00FF00);
    px.SetPixel_in_limite(2, 0, 0xFF0000);
  }
  auto* b = new Tforme_TBitMap(0, 0, 300, 100, image.release(), 0, "", 12, "Arial", 0, "");
  TCalque calque("c");
  calque.metalist::insert(b);
  calque.tout_selectionner();
  calque.grouper_paver(nullptr, gp_symetrie_horizontal, nullptr, 0);
  ASSERT_EQ(calque.count(), 1);
  // Still the same object: no group was made. The outer pixels change places while the frame keeps
  // its edges at 0 and 300.
  ASSERT_EQ(calque.at(0), b);
  TFastBitmap2 px;
  px.Copy(b->BitMap.get());
  EXPECT_EQ(px.GetPixel_in_limite(0, 0), COLORREF(0xFF0000));
  EXPECT_EQ(px.GetPixel_in_limite(2, 0), COLORREF(0x0000FF));
  EXPECT_EQ(b->rect.left, 0);
  EXPECT_EQ(b->rect.right, 300);
}

TEST_F(Grouper, AssembleUpToTenThousandPoints) {
  struct Cas {
    const char* nom;
    int lignes_a, lignes_b;  // points: lignes + 2 each
    bool assemble;
  };
  const Cas cas[] = {
      {"10 000 points", 4998, 4998, true},
      {"10 001 points", 4998, 4999, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    tcol_plan d;
    TCalque& calque = *d.calque(0);
    calque.metalist::insert(carre(0, 0, 10));
    calque.metalist::insert(polygone(0, 0, c.lignes_a));
    calque.metalist::insert(polygone(0, 100, c.lignes_b));
    // Confirms the counts the limit depends on: 4998 + 4998 + 4 = 10,000 and 4998 + 4999 + 4 =
    // 10,001.
    ASSERT_EQ(calque.forme(1)->get_listtabpt()->compte_nb_point() + calque.forme(2)->get_listtabpt()->compte_nb_point(),
              c.lignes_a + c.lignes_b + 4);
    calque.sel_ins_ab(1, 2);
    const std::string avant = instantane(d);
    // An answer is scripted only where the box is expected. That none is pending after the call
    // shows that the refusal did open it.
    if (!c.assemble) platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    calque.assembler(nullptr, &d);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    if (c.assemble) {
      ASSERT_EQ(calque.count(), 2);
      auto* t = dynamic_cast<Tforme_dessin*>(calque.at(1));
      ASSERT_NE(t, nullptr);
      EXPECT_TRUE(t->is_assembler());
      EXPECT_EQ(entrees(calque), std::vector<int>{1});
      ASSERT_EQ(d.annuler_liste->count(), 1);
      // The step's name starts with a time of day, so this comparison relies on the test clock
      // reading 09:05:07.
      EXPECT_EQ(d.annuler_liste->at(0)->ce_nom_de_l_element_annuler, "09:05:07 Assembler");
      EXPECT_EQ(document::contenu(*d.annuler_liste->at(0)), avant);
    } else {
      EXPECT_EQ(calque.count(), 3);
      // A refused assembly must leave no undo step behind.
      EXPECT_EQ(d.annuler_liste->count(), 0);
    }
  }
}

TEST_F(Grouper, AssembleRefusesOtherSelections) {
  struct Cas {
    const char* nom;
    std::vector<int> choisis;
  };
  // Element 1 is a closed path and is in each selection, so each case has a single reason to be
  // refused: too few elements, one that is not a path, or a path that is not closed.
  const Cas cas[] = {{"one path", {1}}, {"a square among them", {0, 1}}, {"an open path", {1, 3}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCalque calque("c");
    calque.metalist::insert(carre(0, 0, 10));
    calque.metalist::insert(Tforme_dessin::create_rectangle(0, 0, 10, 10));
    calque.metalist::insert(Tforme_dessin::create_rectangle(50, 0, 10, 10));
    // Unlike polygone, this path has one line, no return to (0, 0) and no add_poly().
    auto* ouvert = new Tforme_dessin(0, 0);
    ouvert->elements->add_ligne(30, 30);
    ouvert->calcul();
    calque.metalist::insert(ouvert);
    for (int i : c.choisis) calque.ajoute_l_index_i_ssi_il_ny_est_pas(i);
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    calque.assembler(nullptr, nullptr);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_EQ(calque.count(), 4);
  }
}

TEST_F(Grouper, SplitThreeContoursKeepsTheFirstInPlace) {
  tcol_plan d;
  TCalque& calque = *d.calque(0);
  calque.metalist::insert(carre(0, 0, 10));
  calque.metalist::insert(Tforme_dessin::create_rectangle(0, 0, 100, 100));
  calque.metalist::insert(Tforme_dessin::create_rectangle(200, 0, 100, 100));
  calque.metalist::insert(Tforme_dessin::create_rectangle(400, 0, 100, 100));
  calque.metalist::insert(carre(900, 0, 10));
  calque.sel_ins_ab(1, 3);
  // Assembled without a drawing, so no undo step is recorded and the step counted further down
  // comes from the split alone.
  calque.assembler(nullptr, nullptr);
  ASSERT_EQ(calque.count(), 3);  // square, the assembled path, square
  const std::string avant = instantane(d);
  calque.desassembler(nullptr, &d);
  ASSERT_EQ(calque.count(), 5);
  EXPECT_EQ(entrees(calque), (std::vector<int>{4, 3, 1}));
  // The target was the top-most path (at 400): its contours are 400, 200,
  // 0; the frames include half the line width (3).
  const int gauches[] = {397, 197, -3};
  // The first contour stays at index 1 and the two others go on top at 3 and 4. Index 2 is skipped
  // because the square at 900 is there.
  const int ou[] = {1, 3, 4};
  for (int i = 0; i < 3; ++i) {
    auto* p = dynamic_cast<Tforme_dessin*>(calque.at(ou[i]));
    ASSERT_NE(p, nullptr) << i;
    EXPECT_FALSE(p->is_assembler()) << i;
    EXPECT_EQ(p->rect.left, gauches[i]) << i;
  }
  ASSERT_EQ(d.annuler_liste->count(), 1);
  EXPECT_EQ(d.annuler_liste->at(0)->ce_nom_de_l_element_annuler, "09:05:07 Désassembler");
  EXPECT_EQ(document::contenu(*d.annuler_liste->at(0)), avant);
  // A plain path only records the step.
  calque.sel_ins_ab(1, 1);
  calque.desassembler(nullptr, &d);
  EXPECT_EQ(calque.count(), 5);
  EXPECT_EQ(d.annuler_liste->count(), 2);
}

}  // namespace
