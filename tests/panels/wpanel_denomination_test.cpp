// The element designation panel: designations by kind, the named points of
// the relational rules, and dragging a row to reorder with one undo step.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "model/col_rules.h"
#include "model/index_color.h"  // T_index_color
#include "model/points.h"
#include "model/tforme_textes.h"
#include "model/wformes2.h"
#include "panels/wpanel_denomination.h"
#include "panels/wpanel_perimetre.h"  // Fixe
#include "platform/vcl/graphics.h"
#include "mesure_fixture.h"

namespace {

// Drives the designation panel and its text function on shapes drawn through the measuring
// fixture. One helper writes a name into a path's point, the other adds a rule pairing that name
// with another, and Designation_de_l_element is then given the shape with or without those rules.
// The panel tests send mouse messages to a real window and read the result back from the layer's
// order, its selection and the undo list.
class Denomination : public mesure::FenetreDeMesure {
 protected:
  // The element at index n must be a TDPoint. The ASSERT leaves only this helper, so a wrong index
  // marks the test failed but the calling test runs on with the point unnamed.
  void nommer(Tforme_dessin* d, int n, const char* nom) {
    auto* p = dynamic_cast<TDPoint*>(d->elements->at(n));
    ASSERT_NE(p, nullptr);
    std::strncpy(p->relational_name, nom, 32);
  }
  // The collection is created on the first call and kept on the drawing window, so later calls in
  // the same test add to it.
  void regle(const char* pour, const char* avec) {
    if (Disque_window->ma_collection_regle == nullptr) Disque_window->ma_collection_regle = new Tcol_rules;
    auto* r = new TUne_rules;
    r->pour_ce_point = pour;
    r->avec_ce_point = avec;
    Disque_window->ma_collection_regle->insert(r);
  }
};

TEST_F(Denomination, DesignationsByKind) {
  // Points 0 and 1 are named A and B, yet "(P;Q)" is expected: the text shows the names that the
  // rules pair with the points, not the points' own.
  Tforme_dessin* c = cercle(1440, 1440, 720);
  nommer(c, 0, "A");
  nommer(c, 1, "B");
  regle("A", "P");
  regle("B", "Q");
  const Tcol_rules* r = Disque_window->ma_collection_regle;
  EXPECT_EQ(Designation_de_l_element(c, r).texte, "Cercle  (P;Q)");
  // With one rule only: the centre and the radius in centimetres.
  const std::string un = Designation_de_l_element(c, nullptr).texte;
  // rfind with position 0 can match only at the start, so this is a prefix test; the figures after
  // it are left open.
  EXPECT_EQ(un.rfind("Cercle  C(", 0), 0u) << un;
  EXPECT_NE(un.find(") R="), std::string::npos) << un;
  EXPECT_EQ(un.substr(un.size() - 3), " Cm");
  // Other kinds.
  auto* bm = new TBitmap;
  bm->SetSize(1, 1);
  Tforme_TBitMap image(0, 0, 10, 10, bm, 0, "", 12, "Arial", 0, "");
  EXPECT_EQ(Designation_de_l_element(&image, nullptr).texte, "Image pixelisée 1 x 1 Pixel");
  tforme_symetrie_horizontale sh(0, 0, 10, 10);
  EXPECT_EQ(Designation_de_l_element(&sh, nullptr).texte, "Symétrie verticale");
  tforme_text t(0, 0);
  t.af.raf.texte = "a";
  EXPECT_EQ(Designation_de_l_element(&t, nullptr).texte, "Texte de  1 caractère");
  t.af.raf.texte = "";
  EXPECT_EQ(Designation_de_l_element(&t, nullptr).texte, "Texte de  0 caractères");
  // Zero is singular for a group but plural for a text, as the "0 caractères" above shows.
  tforme_groupe g(0, 0, 10, 10);
  EXPECT_EQ(Designation_de_l_element(&g, nullptr).texte, "Groupe de  0 élément");
  Tforme_dessin* s = segment(0, 0, 1440, 0);
  // 1440 twips are one inch, 2.54 cm, so only the leading 2 of the length is checked.
  EXPECT_EQ(Designation_de_l_element(s, nullptr).texte.rfind("Segment de droite Lg= 2", 0), 0u);
}

// The edges of the designations: millimetres up to 2880 twips of diameter
// and centimetres beyond, the plural of pixels, texts and groups, the
// crossed symmetry names, the gradient kinds' words (none for the
// stroboscopic ones), and a single point with its name apart.
TEST_F(Denomination, DesignationEdges) {
  // Ds_chemin is read after the path has been added, and gives back the circle just built.
  auto diametre = [&](std::int32_t l) {
    TCalque* c = calque();
    c->Ds_Start_path(0, 0);
    c->Ds_Add_cercle_diametre(l, 0);
    c->Ds_Add_ce_chemin();
    return Designation_de_l_element(c->Ds_chemin(), nullptr);
  };
  // 2880 twips are 2 inches, 50.8 mm, the last value shown in millimetres. One twip more switches
  // the unit: 2881 / 1440 * 2.54 is about 5.08 cm.
  const TDesignation mm = diametre(2880), cm = diametre(2881);
  EXPECT_EQ(mm.texte, "Diamètre ø = " + Fixe(50.8, 5, 2) + " mm");
  EXPECT_EQ(cm.texte, "Diamètre ø = " + Fixe(2881 / 1440.0 * 2.54, 5, 2) + " Cm");
  EXPECT_TRUE(mm.marque);
  auto* bm = new TBitmap;
  bm->SetSize(1, 2);
  Tforme_TBitMap image(0, 0, 10, 10, bm, 0, "", 12, "Arial", 0, "");
  EXPECT_EQ(Designation_de_l_element(&image, nullptr).texte, "Image pixelisée 1 x 2 Pixels");
  tforme_symetrie_verticale sv(0, 0, 10, 10);
  EXPECT_EQ(Designation_de_l_element(&sv, nullptr).texte, "Symétrie horizontale");
  // In UTF-8 "é" takes two bytes, so counting bytes would give 2 and the plural.
  tforme_little_texte petit(0, 0, 0, 10, "é");
  EXPECT_EQ(Designation_de_l_element(&petit, nullptr).texte, "Petit Texte 1 caractère");
  tforme_groupe g(0, 0, 10, 10);
  g.groupe->insert(segment(0, 0, 10, 10)->Clone());
  g.groupe->insert(segment(0, 0, 20, 10)->Clone());
  EXPECT_EQ(Designation_de_l_element(&g, nullptr).texte, "Groupe de  2 éléments");
  Tforme_dessin* fond = carre(0, 0, 1440);
  fond->col_degra = std::make_unique<T_Col_point_couleur>();
  // Three colour points, at 0, 500 and 1000, make each gradient text below end in "#3".
  for (std::int32_t k = 0; k < 3; ++k) fond->col_degra->insert(new T_index_color(k * 500, RGB(k, 0, 0), true));
  const struct {
    type_degrader genre;
    const char* texte;
  } degrades[] = {{degra_parallele, "Un dessin progressif Parrallèle #"},
                  {degra_deux_point, "Un dessin progressif Axial #"},
                  {degra_circulaire, "Un dessin progressif Radial #"},
                  {degra_carre, "Un dessin progressif Carré #"},
                  {degra_circulaire_strobo, "Un dessin progressif  #"},
                  {degra_carre_strobo, "Un dessin progressif  #"}};
  for (const auto& k : degrades) {
    fond->degrader.degrader = k.genre;
    EXPECT_EQ(Designation_de_l_element(fond, nullptr).texte, k.texte + std::to_string(fond->col_degra->Count()))
        << k.texte;
  }
  // The three colour points are still there; the kind alone turns the text to the flat brush
  // colour. It is written red first: a COLORREF keeps red in its low byte, so printing the raw
  // value in hexadecimal would give 1000FF.
  fond->degrader.degrader = degra_nul;
  fond->brush1.lbColor = RGB(255, 0, 16);
  EXPECT_EQ(Designation_de_l_element(fond, nullptr).texte, "Un dessin colorié #FF0010 ");
  TCalque* c = calque();
  // A path started and added with no segment holds just its starting point, which is what makes it
  // a single point.
  c->Ds_Start_path(1440, 2880);
  c->Ds_Add_ce_chemin();
  Tforme_dessin* seul = c->Ds_chemin();
  ASSERT_EQ(seul->elements->count(), 1);
  nommer(seul, 0, "M");
  const TDesignation point = Designation_de_l_element(seul, nullptr);
  EXPECT_TRUE(point.un_point);
  EXPECT_EQ(point.texte, "Un point ");
  EXPECT_EQ(point.nom_du_point, "M");
  EXPECT_EQ(point.coordonnees.substr(0, 2), " (");
  EXPECT_EQ(point.coordonnees.substr(point.coordonnees.size() - 4), ") Cm");
}

// A right click inverts the selection through the drawing window's command.
TEST_F(Denomination, RightClickInvertsTheSelection) {
  for (int k = 0; k < 3; ++k) carre(k * 2000, 0, 1440);
  calque()->vide_selection();
  calque()->Ajoute_un_index(1);
  auto* p = panneau<twpanel_denomination>("Dénomination", 300, 400);
  SendMessageA(p->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, point(40, 5));
  // Runs the pending messages, so that a command posted by the click is handled before the
  // selection is read.
  platform::run_until_idle();
  EXPECT_TRUE(calque()->Cet_element_est_selected(0));
  EXPECT_FALSE(calque()->Cet_element_est_selected(1));
  EXPECT_TRUE(calque()->Cet_element_est_selected(2));
}

TEST_F(Denomination, DropPlaces) {
  // The arguments are the dragged row, the row under the pointer and the number of rows. Moving
  // down from 2 to 5 gives 5, with no shift for the row taken out, and 20 of 8 is held to 7.
  EXPECT_EQ(Place_de_depot(5, 2, 8), 2);
  EXPECT_EQ(Place_de_depot(2, 5, 8), 5);
  EXPECT_EQ(Place_de_depot(2, 20, 8), 7);  // below the last row: the end
}

TEST_F(Denomination, DraggingRowFiveToRowTwo) {
  for (int k = 0; k < 7; ++k) carre(k * 2000, 0, 1440);
  dessin()->Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
  auto* p = panneau<twpanel_denomination>("Dénomination", 300, 400);
  // The pointer is kept because the index changes with the move; the count is read after "départ"
  // is recorded, so only the drag can add to it.
  TForme* cinq = calque()->forme(5);
  const std::int32_t pas_avant = dessin()->annuler_liste->count();
  // The rows under y: find a y on row 5 and on row 2.
  auto y_de = [&](std::int32_t ligne) {
    // Scans down to the first y that the panel assigns to the row, then goes 2 pixels further to
    // land inside it and not on its edge. A row that is not found gives -1.
    for (std::int32_t y = 0; y < 400; ++y)
      if (p->Ligne_sous(y) == ligne) return y + 2;
    return -1;
  };
  // The press alone already selects the row, before any movement.
  SendMessageA(p->hwindow, WM_LBUTTONDOWN, 0, point(40, y_de(5)));
  EXPECT_TRUE(calque()->Cet_element_est_selected(5));
  SendMessageA(p->hwindow, WM_MOUSEMOVE, MK_LBUTTON, point(40, y_de(2)));
  SendMessageA(p->hwindow, WM_LBUTTONUP, 0, point(40, y_de(2)));
  // The same object now stands at index 2 and the selection has followed it there, while press,
  // move and release together added a single undo step.
  EXPECT_EQ(calque()->forme(2), cinq);
  EXPECT_TRUE(calque()->Cet_element_est_selected(2));
  EXPECT_EQ(dessin()->annuler_liste->count(), pas_avant + 1);
}

}  // namespace
