// The collection's selections by kind, the class-bound attribute commands
// (inner radius, angle marks, stroke-font texts, what may be separated or
// given a gradient) and the status line's description of a selected element.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "model/calque.h"
#include "model/comete.h"
#include "model/tool_defaults.h"  // ppr
#include "model/col_dessin.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "model/forme_bitmap_services.h"
#include "platform/vcl/graphics.h"

namespace {

using document::carre;
using document::DocumentTest;

// Lists the layer index (pos) of each selection entry in stored order, so comparing the result
// with a vector checks the order of the selection as well as its members.
std::vector<int> entrees(const tcol_dessin_main& c) {
  std::vector<int> out;
  for (int k = 0; k < c.col_select->Count(); ++k) out.push_back(c.col_select->At(k)->pos);
  return out;
}

// A stroke-font text with a character: an empty one is dropped by the
// collection's clean-up (sup_vide).
tforme_text* texte() {
  auto* t = new tforme_text(0, 0);
  t->af.raf.texte = "a";
  return t;
}

// The members go straight into the group's own list and no calcul follows, so nothing here refits
// the group's bounds, given as 0, 0, 100, 100, to what it holds.
tforme_groupe* groupe_de(std::initializer_list<TForme*> membres) {
  auto* g = new tforme_groupe(0, 0, 100, 100);
  for (TForme* m : membres) g->groupe->insert(m);
  return g;
}

class Genres : public DocumentTest {};

TEST_F(Genres, SelectionsByKindTakeExactClassesFromTheTop) {
  // The trailing numbers are the layer indexes used in the expected lists, which run from the
  // highest index down to the lowest.
  TCalque c("c");
  c.metalist::insert(carre(0, 0, 10));                                           // 0
  c.metalist::insert(groupe_de({carre(0, 0, 5)}));                               // 1
  c.metalist::insert(texte());                                     // 2
  c.metalist::insert(groupe_de({groupe_de({texte()}), carre(0, 0, 5)}));  // 3
  c.metalist::insert(new TForme_bloc_de_true_type(0, 0, 100, 100));             // 4
  c.Selection_element_groupe(false);
  // The group nested inside element 3 gets no entry of its own; just the two groups lying directly
  // in the layer count.
  EXPECT_EQ(entrees(c), (std::vector<int>{3, 1}));
  c.Selection_element_textuals(false);
  // Both text classes qualify, the true type block at 4 and the stroke-font text at 2. The text
  // inside group 3 does not bring that group in.
  EXPECT_EQ(entrees(c), (std::vector<int>{4, 2}));
  c.Selectionner_Les_Groupes_avec_du_texte(false);
  // The text sits two groups deep in element 3, so the search has to descend through nested
  // groups. Group 1 holds a square and stays out.
  EXPECT_EQ(entrees(c), (std::vector<int>{3}));
  // Keep adds each element once.
  c.Selection_element_groupe(true);
  // The selection was {3} from the call before. With true it is kept, 3 is not entered twice, and
  // 1 is added behind it.
  EXPECT_EQ(entrees(c), (std::vector<int>{3, 1}));
  // With false the old entries go even when nothing matches: no bitmap is in the layer, so {3, 1}
  // becomes empty.
  c.Selection_element_pixels_bitmap(false);
  EXPECT_TRUE(entrees(c).empty());
}

TEST_F(Genres, ClassBoundCommandsSkipOtherElements) {
  TCalque c("c");
  c.metalist::insert(new tformedk(0, 0, 1000, 0, false));
  c.metalist::insert(new tformedk(0, 0, 1000, 0, false));
  c.metalist::insert(carre(0, 0, 10));
  c.tout_selectionner();
  // The argument is a percentage: 50 per cent of 1000 gives an r2 of 500. The selected square has
  // no such radius, yet the call still returns true because other elements took the value.
  EXPECT_TRUE(c.set_rayon2(50));
  EXPECT_EQ(static_cast<tformedk*>(c.at(0))->r2, 500);
  // The sign does not reach the stored radius: -50 also leaves a positive 500.
  EXPECT_TRUE(c.set_rayon2(-50));
  EXPECT_EQ(static_cast<tformedk*>(c.at(1))->r2, 500);
  {
    // Halves to even: 500.5 gives 500, 501.5 gives 502.
    TCalque d("d");
    d.metalist::insert(new tformedk(0, 0, 1001, 0, false));
    d.metalist::insert(new tformedk(0, 0, 1003, 0, false));
    d.tout_selectionner();
    EXPECT_TRUE(d.set_rayon2(50));
    EXPECT_EQ(static_cast<tformedk*>(d.at(0))->r2, 500);
    EXPECT_EQ(static_cast<tformedk*>(d.at(1))->r2, 502);
  }
  EXPECT_FALSE(c.supprimer_indiquer_angle());  // no path selected
  EXPECT_FALSE(c.getset_comete(true));          // no comet selected
  {
    // The selected comet takes the current comet settings, or gives its own.
    TCalque d("d");
    auto* comete = new Tforme_comete();
    d.metalist::insert(comete);
    d.metalist::insert(carre(0, 0, 10));
    d.tout_selectionner();
    // ppr is shared by the whole program, so the old value is kept and put back at the end of the
    // block. The checks between are EXPECT, which do not leave the function early, so the
    // restoring line is reached.
    const std::int32_t avant = ppr.Rec_comete.NB1;
    ppr.Rec_comete.NB1 = 7;
    EXPECT_TRUE(d.getset_comete(true));
    EXPECT_EQ(comete->rec_forme_comete.nb_debut, 7);
    comete->rec_forme_comete.nb_debut = 4;
    // With false the copy runs the other way, from the shape's nb_debut of 4 into the shared
    // settings.
    EXPECT_TRUE(d.getset_comete(false));
    EXPECT_EQ(ppr.Rec_comete.NB1, 4);
    ppr.Rec_comete.NB1 = avant;
  }

  auto* chemin = Tforme_dessin::create_rectangle(0, 0, 100, 50);
  // All three marks start set, so the checks below can tell the ones the command clears from the
  // one it leaves alone.
  chemin->angle_cotation.degre = chemin->angle_cotation.grade = chemin->angle_cotation.radian = true;
  c.metalist::insert(chemin);
  c.select_dernier();
  EXPECT_TRUE(c.supprimer_indiquer_angle());
  EXPECT_FALSE(chemin->angle_cotation.degre);
  EXPECT_FALSE(chemin->angle_cotation.grade);
  EXPECT_TRUE(chemin->angle_cotation.radian);
}

TEST_F(Genres, StrokeFontTextsAreDeletedAndTheSelectionEmptied) {
  TCalque c("c");
  c.metalist::insert(texte());
  c.metalist::insert(carre(0, 0, 10));
  c.metalist::insert(texte());
  // Just the first text is selected, but both texts disappear: the deletion goes through the whole
  // layer and not the selection. The square is the one element left.
  c.select_premier();
  c.supprimer_bloc_text();
  EXPECT_EQ(c.count(), 1);
  EXPECT_EQ(c.count_sel(), 0);
}

TEST_F(Genres, WhatMayBeSeparatedOrGivenAGradient) {
  TCalque c("c");
  c.metalist::insert(groupe_de({carre(0, 0, 5)}));
  c.metalist::insert(texte());
  c.metalist::insert(carre(0, 0, 10));
  c.select_premier();
  EXPECT_TRUE(c.ok_separer_degrader(tsd_separer));
  c.sel_ins_ab(0, 1);
  EXPECT_FALSE(c.ok_separer_degrader(tsd_separer));  // two elements
  c.sel_ins_ab(1, 1);
  EXPECT_FALSE(c.ok_separer_degrader(tsd_degrader));  // a stroke-font text only
  // One suitable shape in the selection is enough for a gradient, even beside a text that is
  // refused alone.
  c.sel_ins_ab(1, 2);
  EXPECT_TRUE(c.ok_separer_degrader(tsd_degrader));  // and a point-array shape
}

TEST_F(Genres, TheStatusLineDescribesTheSelectedElement) {
  auto* rect = Tforme_dessin::create_rectangle(0, 0, 1000, 500);
  auto* cercle = Tforme_dessin::create_ellipse(500, 500, 200);
  auto* groupe = groupe_de({carre(0, 0, 5)});
  auto* deux = groupe_de({carre(0, 0, 5), carre(0, 0, 6)});
  auto* pavage = new tforme_pavage(0, 0, 300, 200);
  // With an empty initial rectangle the repetition counts come out as 0 x 0, and a total of 0
  // takes the singular "élément".
  pavage->rect_initial = TRect{0, 0, 0, 0};
  const struct {
    TForme* f;
    const char* texte;
  } cas[] = {
      {rect, "Un rectangle est sélectionné"},
      {cercle, "Un cercle est sélectionné"},
      {groupe, "Un groupe est sélectionné #1 élément"},
      {deux, "Un groupe est sélectionné #2 éléments"},
      {new TForme_bloc_de_true_type(0, 0, 10, 10), "Un block de texte est sélectionné"},
      {new tformedk(0, 0, 10, 0, true), "Une forme digitale est sélectionnée"},
      {pavage, "Une répétition est sélectionnée 0 x 0 soit 0 élément"},
      {new tforme_Interpolation, "Une interpolation est sélectionnée"},
  };
  // These shapes never enter a collection, so the loop deletes each one itself after its check.
  for (const auto& c : cas) {
    EXPECT_EQ(Description_de_l_element(c.f), c.texte);
    delete c.f;
  }
}

// The bitmap shape sits above the model: its size reaches the description
// through the service the bitmap layer installs; without it, nothing is said.
TEST_F(Genres, ASelectedPictureIsDescribedWithItsSizeInPixels) {
  // Both are static so that the lambda below can use them without a capture.
  static TForme* image_forme = nullptr;
  static TBitmap image;
  image.SetSize(640, 480);
  TForme forme(0, 0, 10, 10);
  image_forme = &forme;
  // The service table is global. This copy restores it after the test, so that no later caller
  // reaches a lambda pointing at the local forme.
  const Tservices_forme_bitmap avant = services_forme_bitmap;
  EXPECT_EQ(Description_de_l_element(&forme), "");
  services_forme_bitmap.image = [](TForme* f) -> TBitmap* { return f == image_forme ? &image : nullptr; };
  EXPECT_EQ(Description_de_l_element(&forme), "Une image pixelisée est sélectionnée, sa résolution est de 640 x 480 Pixels");
  services_forme_bitmap = avant;
}

}  // namespace
