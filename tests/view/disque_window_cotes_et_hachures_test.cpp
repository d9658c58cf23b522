// Hatch strokes made elements: on a layer of their own, one path per stroke
// in its family's colour, selected; the originals keep their hatching when
// the user says so.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"

namespace {

class Hachures : public vue::FenetreTest {
 protected:
  void TearDown() override {
    platform::clear_scripted_answers();
    nombre_de_calques_de_hachures = 0;
    FenetreTest::TearDown();
  }
  // A square hatched by two families of one stroke each.
  TForme* hachure(std::int32_t x) {
    TForme* f = document::carre(x, 0, 1000, 0);
    f->rec_hachure.activer_uno = f->rec_hachure.activer_dos = -1;
    f->rec_hachure.color_hach_uno = RGB(255, 0, 0);
    f->rec_hachure.color_hach_dos = RGB(0, 0, 255);
    f->nombre_d_arrete = 3;
    f->array_hachure = std::make_unique<tbipoint[]>(3);
    f->array_hachure[0] = {{x, 500}, {x + 1000, 500}};
    f->array_hachure[1] = {{0, 0}, {0, 0}};
    f->array_hachure[2] = {{x + 500, 0}, {x + 500, 1000}};
    return f;
  }
};

TEST_F(Hachures, TwoHatchedSquaresGiveALayerOfStrokesInTheFamilyColours) {
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->metalist::insert(hachure(0));
  c->metalist::insert(hachure(2000));
  c->tout_selectionner();
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));  // a layer of their own
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));   // the squares keep theirs
  commande(kCmdHachuresIndependantes);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  tcol_plan* d = fenetre->wmsg.col_dessin;
  ASSERT_EQ(d->compte_tout_les_plans(), 2);
  TCalque* h = d->calque(1);
  EXPECT_EQ(h->nom, "Hachure 1");
  EXPECT_EQ(d->calque_actif(), c);  // the active layer stays
  ASSERT_EQ(h->count(), 4);
  EXPECT_EQ(h->count_sel(), 4);
  for (std::int32_t i = 0; i < 4; ++i) {
    auto* p = dynamic_cast<Tforme_dessin*>(h->at(i));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->couleur_pinceau, i % 2 == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255)) << i;
  }
  EXPECT_EQ(c->count_sel(), 0);  // nothing selected on the first layer
  EXPECT_NE(dynamic_cast<TForme*>(c->at(0))->rec_hachure.activer_uno, 0);
  // The next layer of hatches is the second.
  c->tout_selectionner();
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  commande(kCmdHachuresIndependantes);
  EXPECT_EQ(d->calque(2)->nom, "Hachure 2");
  EXPECT_EQ(dynamic_cast<TForme*>(c->at(0))->rec_hachure.activer_uno, 0);
}

}  // namespace
