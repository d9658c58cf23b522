// The circle into square: what each construction adds to a layer, the
// blend counts of the animation steps, and the dialog reached through the
// drawing window's command (redrawing in place, keeping its figure).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dialogs/cercle_en_carre.h"
#include "model/calque.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "placement_fixture.h"

namespace attributs {
namespace {

struct Pt {
  std::int32_t x, y;
};
// Node k of a path in absolute twips; k = -1: its last node.
Pt noeud(Tforme_dessin* p, std::int32_t k) {
  // Any negative k selects the last node. Nodes are stored relative to the origin of their path,
  // hence the sum below.
  if (k < 0) k = p->elements->count() - 1;
  auto* n = dynamic_cast<TDPoint*>(p->elements->at(k));
  return {p->x + n->x, p->y + n->y};
}
// Copies the point first, so the expression p is evaluated once, and its text names the failing
// check. The tolerance of one twip absorbs rounding in the construction.
#define EXPECT_PT(p, X, Y)                 \
  do {                                     \
    const Pt q_ = (p);                     \
    EXPECT_NEAR(q_.x, (X), 1) << #p;       \
    EXPECT_NEAR(q_.y, (Y), 1) << #p;       \
  } while (0)

// Sets exactly one method flag for m from 1 to 4. The line width of 7 is there to be found again
// on the shapes that are built.
TRec_cercle_en_carre methode(std::int32_t m) {
  TRec_cercle_en_carre r;
  r.premiere_methode = m == 1;
  r.deuxieme_methode = m == 2;
  r.troisieme_methode = m == 3;
  r.quatrieme_methode = m == 4;
  r.epaisseur_de_tracer = 7;
  return r;
}

// The dialog's record and the single-step variable are globals that outlive a dialog, so they are
// reset around each test. Otherwise a method chosen in one test would be the opening choice of the
// next.
class CercleEnCarre : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    rec_cercle_en_carre = TRec_cercle_en_carre{};
  }
  void TearDown() override {
    rec_cercle_en_carre = TRec_cercle_en_carre{};
    interpolation_etape_seule = -1;
    PlacementFixture::TearDown();
  }
  // Command 9983 with `action` run inside its dialog.
  void avec_le_dialogue(std::function<void(HWND)> action) {
    // Queued before the command, since the dialog runs within it. An answer still pending
    // afterwards means that no dialog took it; it is then dropped so that a later dialog cannot
    // receive it.
    platform::script_answer(platform::ScriptedAnswer::run(std::move(action)));
    commande(9983);
    pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "command 9983 opened no dialog";
    platform::clear_scripted_answers();
  }
  // Leaves one of the four radio buttons checked before the click, so the buttons already agree
  // with the choice when it is handled. Buttons 1000, 1001, 1003 and 1005 stand for the first to
  // fourth methods.
  static void choisir(HWND d, int id) {
    for (int r : {1000, 1001, 1003, 1005})
      SendMessageA(GetDlgItem(d, r), BM_SETCHECK, r == id ? BST_CHECKED : BST_UNCHECKED, 0);
    cliquer(d, id);
  }
  // Null when element i is not a blend.
  tforme_Interpolation* blend(std::int32_t i) { return dynamic_cast<tforme_Interpolation*>(actif().forme(i)); }
};

TEST_F(CercleEnCarre, EachMethodBuildsItsFigure) {
  // Horizontal and vertical reach of a 45 degree point on the circle of radius 2500, about 1768.
  // The fourth method's first piece therefore runs from (2500, 732) to (4268, 2500).
  const double c = 2500 * std::cos(M_PI / 4);
  struct Cas {
    // The element count includes the square when contour is true: one square and four blends make
    // 5, while the fourth method has its four blends alone.
    std::int32_t methode, elements;
    bool contour;
    Pt arc2_debut, piece1_debut, piece1_fin;
  };
  // In the second method the first piece starts and ends at the corner (5000, 0), so that arc
  // blends into a single point.
  const Cas cas[] = {
      {2, 5, true, {0, 2500}, {5000, 0}, {5000, 0}},
      {3, 5, true, {0, 2500}, {2500, 0}, {5000, 2500}},
      {4, 4, false, {5000, 2500}, {2500, std::int32_t(std::lrint(2500 - c))}, {std::int32_t(std::lrint(2500 + c)), 2500}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.methode);
    TCalque calque("essai");
    Construire_le_cercle_en_carre(calque, methode(k.methode), -1);
    ASSERT_EQ(calque.count(), k.elements);
    EXPECT_EQ(calque.count_sel(), 0);
    // Index of the first blend, which comes after the square when there is one.
    const std::int32_t premier = k.contour ? 1 : 0;
    if (k.contour) {
      auto* carre = dynamic_cast<Tforme_dessin*>(calque.forme(0));
      ASSERT_NE(carre, nullptr);
      EXPECT_STREQ(carre->name, "Carré initial");
      EXPECT_EQ(carre->elements->count(), 5);
      EXPECT_EQ(carre->epaisseur, 7);
    }
    for (std::int32_t i = premier; i < k.elements; ++i) {
      auto* b = dynamic_cast<tforme_Interpolation*>(calque.forme(i));
      ASSERT_NE(b, nullptr) << i;
      ASSERT_NE(b->premiere(), nullptr);
      ASSERT_NE(b->seconde(), nullptr);
      EXPECT_EQ(b->nb_forme_intermediaire, 13);
      EXPECT_EQ(b->seconde()->elements->count(), 4) << "start and three Bézier nodes";
      EXPECT_EQ(b->premiere()->epaisseur, 7);
    }
    auto* b1 = dynamic_cast<tforme_Interpolation*>(calque.forme(premier));
    auto* b2 = dynamic_cast<tforme_Interpolation*>(calque.forme(premier + 1));
    EXPECT_PT(noeud(b1->premiere(), 0), 2500, 0);
    EXPECT_PT(noeud(b1->premiere(), -1), 5000, 2500);
    EXPECT_PT(noeud(b2->premiere(), 0), k.arc2_debut.x, k.arc2_debut.y);
    EXPECT_PT(noeud(b1->seconde(), 0), k.piece1_debut.x, k.piece1_debut.y);
    EXPECT_PT(noeud(b1->seconde(), -1), k.piece1_fin.x, k.piece1_fin.y);
  }

  // The first method: the square and the converted circle, node for node,
  // selected for the blend command.
  TCalque calque("essai");
  // Thirteen nodes are a start and three Bézier nodes for each of four sides. Node 6 thus ends the
  // second side, at the corner opposite the start. The circle closes at its top point, (2500, 0).
  Construire_le_cercle_en_carre(calque, methode(1), -1);
  ASSERT_EQ(calque.count(), 2);
  EXPECT_EQ(calque.count_sel(), 2);
  auto* carre = dynamic_cast<Tforme_dessin*>(calque.forme(0));
  auto* cercle = dynamic_cast<Tforme_dessin*>(calque.forme(1));
  ASSERT_TRUE(carre != nullptr && cercle != nullptr);
  EXPECT_EQ(carre->elements->count(), 13);
  EXPECT_EQ(cercle->elements->count(), carre->elements->count());
  EXPECT_PT(noeud(carre, 6), 5000, 5000);
  EXPECT_PT(noeud(carre, -1), 0, 0);
  EXPECT_PT(noeud(cercle, -1), 2500, 0);
}

// Step -1 asks for the whole figure and gives the count plus one, 12 giving 13. The fourth method
// starts at one interval where the second starts at none.
TEST_F(CercleEnCarre, AnimationStepIntervals) {
  struct Cas {
    std::int32_t methode, n, etape, attendu;
  };
  const Cas cas[] = {
      {2, 12, -1, 13}, {4, 12, -1, 13}, {2, 12, 1, 0}, {4, 12, 1, 1}, {3, 12, 5, 10},
      {4, 12, 5, 11},  {2, 12, 8, 10},  {2, 4, 3, 3},  {2, 12, 0, 0},  // step 0 (the loop) as step 1
  };
  for (const Cas& k : cas)
    EXPECT_EQ(Intervalles_du_cercle_en_carre(k.methode, k.n, k.etape), k.attendu)
        << k.methode << " " << k.n << " " << k.etape;
}

// Counts are taken relative to the elements already on the layer, so they show both what a choice
// adds and what it removes.
TEST_F(CercleEnCarre, DialogRedrawsInPlaceAndKeepsItsFigure) {
  const std::int32_t avant = actif().count();
  avec_le_dialogue([&](HWND d) {
    EXPECT_TRUE(actif(d, 1008)) << "closing applies to the first method only";
    EXPECT_FALSE(visible(d, 1002));
    EXPECT_FALSE(actif(d, 1006));
    choisir(d, 1000);
    // The blend command takes the square and the circle in as its ends.
    EXPECT_EQ(actif().count(), avant + 1);
    EXPECT_TRUE(dynamic_cast<tforme_Interpolation*>(actif().forme(actif().count() - 1)) != nullptr);
    choisir(d, 1001);
    // Five and not six: the blend left by the first method is removed before the square and its
    // four blends are added.
    EXPECT_EQ(actif().count(), avant + 5);
    EXPECT_FALSE(actif(d, 1008));
    EXPECT_TRUE(visible(d, 1002));
    EXPECT_TRUE(actif(d, 1006));
    choisir(d, 1005);
    EXPECT_EQ(actif().count(), avant + 4) << "the figure is replaced, not added to";
    choisir(d, 1003);
    EXPECT_EQ(actif().count(), avant + 5);
    // Cancel only closes this dialog; unlike an undo, it leaves the figure on the layer.
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(actif().count(), avant + 5) << "the last figure stays";
  EXPECT_STREQ(dynamic_cast<Tforme_dessin*>(actif().forme(avant))->name, "Carré initial");
  // The next opening starts from the kept record, and removes only what it
  // draws itself.
  const std::int32_t deuxieme = actif().count();
  avec_le_dialogue([&](HWND d) {
    EXPECT_NE(rec_cercle_en_carre.troisieme_methode, 0);
    EXPECT_FALSE(actif(d, 1008)) << "the controls follow the kept method";
    EXPECT_TRUE(visible(d, 1002));
    choisir(d, 1005);
    // The five elements of the earlier opening stay and four new ones follow them. A dialog that
    // also removed the kept figure would fail here.
    EXPECT_EQ(actif().count(), deuxieme + 4);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(actif().count(), deuxieme + 4);

  // Each run that leaves a figure is one undo step, which takes it away.
  dessin().Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
  const std::int32_t pas = etapes(), troisieme = actif().count();
  avec_le_dialogue([&](HWND d) {
    choisir(d, 1001);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(actif().count(), troisieme + 5);
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_NE(derniere_etape().find("Transformer un cercle en carré"), std::string::npos) << derniere_etape();
  commande(133);  // Annuler
  pomper();
  EXPECT_EQ(dessin().calque_actif()->count(), troisieme);
}

TEST_F(CercleEnCarre, AnimationTicksThroughTheSteps) {
  const std::int32_t avant = actif().count();
  avec_le_dialogue([&](HWND d) {
    // With the first method still chosen, this click must leave the button's text unchanged; the
    // same click starts the animation once the second method is chosen.
    cliquer(d, 2100);
    EXPECT_EQ(texte(d, 1006), "Créer une animation") << "no animation of the first method";
    choisir(d, 1001);
    // With a count of 4 the full figure has 5 intervals, which is the 5 expected on the third
    // tick.
    ecrire(d, 1002, "4");
    cliquer(d, 2100);
    EXPECT_EQ(texte(d, 1006), "Stop");
    // Steps 1 and 2; step 3 reaches the count, so the full figure comes
    // back at once; the loop starts over at step 0, drawn as step 1.
    for (std::int32_t attendu : {0, 2, 5, 0, 0}) {
      SendMessageA(d, WM_TIMER, 100, 0);
      // Each tick replaces the figure, so the total stays at one square and four blends. The check
      // must stop here on failure, because the next line uses the blend at avant + 1 without
      // testing it for null.
      ASSERT_EQ(actif().count(), avant + 5);
      EXPECT_EQ(blend(avant + 1)->nb_forme_intermediaire, attendu);
    }
    SendMessageA(GetDlgItem(d, 1007), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(d, WM_TIMER, 100, 0);
    // The tick has to put -1 back before it returns, or later drawing would still be limited to
    // one step.
    EXPECT_EQ(interpolation_etape_seule, -1) << "the single step is shown for the repaint only";
    cliquer(d, 1006);
    EXPECT_EQ(texte(d, 1006), "Créer une animation");
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  // Stopping and closing after an animation also leaves one complete figure, not one per tick.
  EXPECT_EQ(actif().count(), avant + 5);
}

}  // namespace
}  // namespace attributs
