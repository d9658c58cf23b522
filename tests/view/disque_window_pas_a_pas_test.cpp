// Selection stepping: "< Pred" and "Next >" on a layer of five elements,
// with Shift, from one or two selected elements, and their undo steps; a
// tree exploded into paths of its layer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "model/calque.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_ligne
#include "model/tformedk.h"
#include "platform/win/dialogs.h"     // IDOK, SetDlgItemTextA
#include "platform/win/modal_loop.h"  // ScriptedAnswer
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"

namespace {

// Commands are sent to the drawing window through commande(), and the tests then read back layer 0
// and the undo list. Each test sets the selection directly on the layer, sends the command, and
// compares the selection, the elements or the undo count with what is expected. The table-driven
// tests run all their cases on one window, so selection, elements and undo steps carry over from
// case to case; that is why the undo count is checked as a difference and not as an absolute
// number. PasAPas starts with five squares on the layer, while the tree tests insert their own
// elements.
class PasAPas : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    focus_ = std::make_unique<vue::FocusDesTouches>();
    // The insertion order gives the positions the tests use: the square at x = i * 1000 has
    // position i, from 0 to 4.
    for (int i = 0; i < 5; ++i) calque()->metalist::insert(document::carre(i * 1000, 0, 500, 0));
  }
  std::unique_ptr<vue::FocusDesTouches> focus_;  // the keys held reach GetKeyState
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  // Replaces the selection and does not add to it; an empty list leaves nothing selected.
  void choisir(std::vector<std::int32_t> positions) {
    calque()->vide_selection();
    for (std::int32_t p : positions) calque()->Ajoute_un_index(p);
  }
  // Position of the one selected element, or -1 when the count is not one. The expectation does
  // not stop the function, so the second test keeps At(0) from being read on an empty selection.
  std::int32_t seule() {
    EXPECT_EQ(calque()->count_sel(), 1);
    return calque()->count_sel() == 1 ? calque()->col_select->At(0)->pos : -1;
  }
  std::int32_t pas() const { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
};

TEST_F(PasAPas, StepsForwardAndBack) {
  struct Cas {
    std::vector<std::int32_t> avant;
    std::int32_t id;
    bool majuscule;
    std::int32_t apres;
  };
  // Expected moves: without Shift both ends wrap (0 back to 4, 4 on to 0). Shift turns "Next >"
  // backwards, 1 to 0, but stays at 0. From {2, 3}, "< Pred" gives 0 and "Next >" gives 3; with
  // nothing selected, "Next >" gives 0.
  const Cas cas[] = {
      {{0}, kCmdElementPrecedent, false, 4}, {{0}, kCmdElementSuivant, false, 1}, {{1}, kCmdElementSuivant, true, 0},
      {{4}, kCmdElementSuivant, false, 0},   {{2, 3}, kCmdElementPrecedent, false, 0},
      {{2, 3}, kCmdElementSuivant, false, 3}, {{0}, kCmdElementSuivant, true, 0},  // no wrap backwards
      {{}, kCmdElementSuivant, false, 0},
  };
  for (const Cas& c : cas) {
    choisir(c.avant);
    // Read after choisir(), so that only what the command records is counted.
    const std::int32_t avant = pas();
    if (c.majuscule) platform::key_down(VK_SHIFT);
    platform::run_until_idle();
    commande(c.id);
    // Shift has to be released before the next case, which would otherwise step with the key still
    // held.
    if (c.majuscule) platform::key_up(VK_SHIFT);
    platform::run_until_idle();
    EXPECT_EQ(seule(), c.apres) << c.id << " from " << (c.avant.empty() ? -1 : c.avant[0]);
    // "Next >" records "Sélection suivante"; "< Pred" nothing.
    const bool suivant = c.id == kCmdElementSuivant;
    // Fatal on purpose: without a new step, the entry read below would be an older one, or none at
    // all.
    ASSERT_EQ(pas(), avant + (suivant ? 1 : 0));
    if (suivant)
      EXPECT_NE(fenetre->wmsg.col_dessin->annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler.find(
                    "Sélection suivante"),
                std::string::npos);
  }
}

// "Sélectionner une image" selects the layer's only element when it is an
// unselected picture; a selected picture, a path or a second element: nothing.
TEST_F(PasAPas, TheOnlyPictureOfTheLayerIsSelected) {
  auto image = [] {
    auto* b = new TBitmap();
    b->SetPixelFormat(pf24bit);
    b->SetSize(4, 4);
    return new Tforme_TBitMap(0, 0, 400, 400, b, 0, "", 12, "Arial", 0, "photo.bmp");
  };
  struct Cas {
    const char* quoi;
    bool une_image, deja_choisie, un_second;
    bool choisie;
  };
  const Cas cas[] = {{"picture", true, false, false, true},
                     {"already selected", true, true, false, true},
                     {"a path", false, false, false, false},
                     {"two elements", true, false, true, false}};
  for (const Cas& c : cas) {
    // The selection is emptied first, so that it does not refer to elements that have left the
    // layer. The first pass also removes the five squares of SetUp, which would keep the picture
    // from being the only element.
    calque()->vide_selection();
    calque()->DeleteAll();
    if (c.une_image)
      calque()->metalist::insert(image());
    else
      calque()->metalist::insert(document::carre(0, 0, 500, 0));
    if (c.un_second) calque()->metalist::insert(document::carre(1000, 0, 500, 0));
    if (c.deja_choisie) calque()->Ajoute_un_index(0);
    const std::int32_t avant = pas();
    commande(kCmdSelectionnerLImage);
    EXPECT_EQ(calque()->count_sel(), c.choisie ? 1 : 0) << c.quoi;
    // A picture that was already selected stays selected but adds no step: choisie is true, yet
    // the count must not move.
    const bool un_pas = c.choisie && !c.deja_choisie;
    ASSERT_EQ(pas(), avant + (un_pas ? 1 : 0)) << c.quoi;
    if (un_pas)
      EXPECT_NE(fenetre->wmsg.col_dessin->annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler.find(
                    "Sélectionner l'image"),
                std::string::npos);
  }
}

class ExploserLArborescence : public vue::FenetreTest {
 protected:
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  // An empty undo list gives an empty string, which avoids at(-1).
  std::string dernier_pas() const {
    auto* l = fenetre->wmsg.col_dessin->annuler_liste.get();
    return l->count() > 0 ? l->at(l->count() - 1)->ce_nom_de_l_element_annuler : "";
  }
  tformedb_arbo* arbre() {
    auto* a = new tformedb_arbo(2000, 2000, 1200);
    a->Nb_branche = 2;
    a->Nb_profondeur = 2;
    // Runs after the branch count and depth are set, so that the tree is computed from them.
    a->calcul();
    return a;
  }
};

TEST_F(ExploserLArborescence, TheOneSelectedTreeBecomesPathsAndGoes) {
  TForme* carre = document::carre(100, 100, 900);
  calque()->metalist::insert(carre);
  calque()->metalist::insert(arbre());
  calque()->vide_selection();
  // The tree was inserted last, so this selects it and not the square.
  calque()->select_dernier();
  commande(9181);
  // The square, then the trunk, 2 + 4 + 12 branches and 12 leaves.
  ASSERT_EQ(calque()->count(), 1 + 1 + 2 + 4 + 12 + 12);
  // Compares pointers: the same square object must still be at position 0, not a copy. The 31
  // paths follow it, 32 elements in all; a tree left behind would make 33.
  EXPECT_EQ(calque()->at(0), carre);
  for (std::int32_t i = 1; i < calque()->count(); ++i)
    ASSERT_NE(dynamic_cast<Tforme_dessin*>(calque()->at(i)), nullptr) << i;
  EXPECT_EQ(calque()->count_sel(), 0);
  EXPECT_NE(dernier_pas().find("Exploser l'arborescence"), std::string::npos) << dernier_pas();
}

// Two refusals: a selection that contains the tree plus another element, then a single element
// that is not a tree. The square is inserted last here so that select_dernier() picks it.
TEST_F(ExploserLArborescence, AnyOtherSelectionChangesNothing) {
  calque()->metalist::insert(arbre());
  calque()->metalist::insert(document::carre(100, 100, 900));
  calque()->tout_selectionner();  // two elements
  commande(9181);
  EXPECT_EQ(calque()->count(), 2);
  calque()->vide_selection();
  calque()->select_dernier();  // the square alone
  commande(9181);
  EXPECT_EQ(calque()->count(), 2);
  EXPECT_EQ(calque()->count_sel(), 1);
}

// The context-menu operations on the selection each record one undo step
// under their own label; the two-colour gradient records it even when a
// colour chooser is cancelled.
TEST_F(PasAPas, ContextOperationsRecordTheirUndoStep) {
  using platform::ScriptedAnswer;
  // Each case expects the undo count to grow by one, which a list already at its limit could not
  // do.
  vue::garder_cent_annulations();
  // A null forme means the case works on the element already last on the layer; a null reponses
  // means that no dialog answer is queued.
  struct Cas {
    const char* quoi;
    std::int32_t id;
    std::function<TForme*()> forme;
    std::function<void()> reponses;
    const char* libelle;
  };
  auto cercle = [] { return Tforme_dessin::create_ellipse(2000, 2000, 400); };
  const Cas cas[] = {
      {"radial", kCmdDegradeRadial, nullptr, nullptr, "Le dégradé"},
      {"axial", kCmdDegradeAxial, nullptr, nullptr, "Le dégradé"},
      {"none", kCmdDegradeAucun, nullptr, nullptr, "Le dégradé"},
      {"two colours", kCmdDegradeCouleurs, nullptr,
       [] {
         // Answers are used up in order, one for each colour chooser. The cancelled case queues a
         // single one.
         platform::script_answer(ScriptedAnswer::colour_pick(RGB(1, 2, 3)));
         platform::script_answer(ScriptedAnswer::colour_pick(RGB(4, 5, 6)));
       },
       "Les couleurs"},
      {"two colours, cancelled", kCmdDegradeCouleurs, nullptr,
       [] { platform::script_answer(ScriptedAnswer::cancel(platform::AnswerKind::colour)); }, "Les couleurs"},
      {"cross-fade", kCmdFonduEnchaine,
       [] { return new tforme_ligne(0, 0, 1, "1", "Arial", 10, false, false, false, false, 0); }, nullptr,
       "Le fondu enchainé"},
      {"circle cut", kCmdDecomposerLeCercle, cercle, nullptr, "Décomposer ce cercle en segment"},
      {"circles around", kCmdRepartirDesCercles, cercle,
       [] { platform::script_answer(ScriptedAnswer::button(IDOK)); },
       "Répartir des cercles"},
  };
  for (const Cas& c : cas) {
    if (c.forme) calque()->metalist::insert(c.forme());
    // insert() appends, so the last position is the new shape, or the existing last element when
    // the case brings none.
    choisir({calque()->count() - 1});
    // Queued before the command, because the dialogs open and wait for their answer while it runs.
    if (c.reponses) c.reponses();
    const std::int32_t avant = pas();
    commande(c.id);
    platform::run_until_idle();
    // Zero left proves that the expected dialogs did open. The queue is then cleared so that an
    // unused answer cannot reach the next case.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << c.quoi;
    platform::clear_scripted_answers();
    ASSERT_EQ(pas(), avant + 1) << c.quoi;
    EXPECT_NE(fenetre->wmsg.col_dessin->annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler.find(c.libelle),
              std::string::npos)
        << c.quoi;
  }
}

}  // namespace
