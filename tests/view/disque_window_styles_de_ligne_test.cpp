// Line styles of the selection: the styles by command and by hover, the
// second pass, the elements that carry none, and their removal.

#include <gtest/gtest.h>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tool_defaults.h"
#include "platform/win/menus.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"

namespace {

// An element holding a picture: it carries no line style.
class AvecImage : public tforme_tab {
 public:
  using tforme_tab::tforme_tab;
  bool Au_moins_une_bitmap() override { return true; }
};

class StylesDeLigne : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    // The style removal test switches this flag on in the global ppr, which outlives the fixture,
    // so its value is kept here and put back in TearDown for the tests that run next.
    motif_ = ppr.Rec_Motif_plume.activer;
  }
  void TearDown() override {
    ppr.Rec_Motif_plume.activer = motif_;
    FenetreTest::TearDown();
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  // Leaves f as the layer's sole element and selects it, since the commands act on the selection.
  // FreeAll empties the layer first, so a pointer from an earlier call must not be used again.
  TForme* seul(TForme* f) {
    calque()->FreeAll();
    calque()->metalist::insert(f);
    calque()->tout_selectionner();
    return f;
  }
  // Tests compare this count with one taken just before the command, so they don't depend on steps
  // already recorded.
  std::int32_t pas() const { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  std::string dernier_pas() const {
    const auto* l = fenetre->wmsg.col_dessin->annuler_liste.get();
    // Needs at least one recorded step: with a count of 0 the index would be -1.
    return l->at(l->count() - 1)->ce_nom_de_l_element_annuler;
  }
  bool motif_ = false;
};

TEST_F(StylesDeLigne, StylesByCommandAndByHover) {
  struct Cas {
    std::int32_t id;
    std::int32_t style;
  };
  // One element goes through all the rows in order, and neighbouring rows expect different styles,
  // so a command that did nothing would leave the previous row's value and fail.
  const Cas cas[] = {{749, 0}, {751, 2}, {753, 4}, {759, 100}, {763, 104}, {10246, 105}, {10226, 106}, {10227, 107},
                     {571, 1}, {572, 3}, {574, 2}};
  TForme* f = seul(document::carre(100, 100, 500, 0));
  for (const Cas& c : cas) {
    const std::int32_t avant = pas();
    commande(c.id);
    EXPECT_EQ(f->style_line, c.style) << c.id;
    EXPECT_EQ(pas(), avant + 1) << c.id;
    EXPECT_NE(dernier_pas().find(c.id <= 574 ? "Style" : "Style ligne"), std::string::npos) << dernier_pas();
  }
  // Hovering 571 shows the style-2 line without a step; choosing it gives 1.
  const std::int32_t avant = pas();
  survoler(571);
  EXPECT_EQ(f->style_line, 2);
  EXPECT_EQ(pas(), avant);
  commande(571);
  EXPECT_EQ(f->style_line, 1);
}

TEST_F(StylesDeLigne, ASecondPassIsLightGreyAndTwiceAsWide) {
  TForme* f = seul(document::carre(100, 100, 500, 0));
  f->epaisseur = 3;
  commande(756);
  EXPECT_TRUE(f->avec_deuxieme_passage);
  EXPECT_EQ(f->brush2.lbColor, COLORREF(0xC0C0C0));
  EXPECT_EQ(f->epaisseur_seconde, 6);
  EXPECT_EQ(f->second_Style_line, 1);
}

TEST_F(StylesDeLigne, APictureAloneRecordsNothing) {
  TForme* f = seul(document::carre<AvecImage>(100, 100, 500, 0));
  const std::int32_t avant = pas();
  // On a plain square 759 and 10226 give styles 100 and 106, so a style still at 0 after the loop
  // shows they were refused.
  for (std::int32_t id : {749, 754, 759, 10226}) commande(id);
  EXPECT_EQ(f->style_line, 0);
  EXPECT_FALSE(f->avec_deuxieme_passage);
  EXPECT_EQ(pas(), avant);
}

TEST_F(StylesDeLigne, RemovingStylesRecordsOnlyWhenOneWasOn) {
  TForme* f = seul(document::carre(100, 100, 500, 0));
  const std::int32_t avant = pas();
  commande(kCmdSupprimerLeStyleDeLigne);
  EXPECT_EQ(pas(), avant);
  // The pattern is on both in the element and in the defaults; one command must clear the two
  // under a single step.
  f->rec_motif_plume.activer = true;
  ppr.Rec_Motif_plume.activer = true;
  commande(kCmdSupprimerLeStyleDeLigne);
  EXPECT_FALSE(f->rec_motif_plume.activer);
  EXPECT_FALSE(ppr.Rec_Motif_plume.activer);
  // Fatal on failure, because the label read next is that of the last step, which must be the new
  // one.
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_pas().find("Annuler le style de ligne"), std::string::npos) << dernier_pas();
}

}  // namespace
