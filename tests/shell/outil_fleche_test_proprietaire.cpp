// The tool owner: its pictures, palette clicks, the tool help page, its
// switches; and the snapping of the converted point to guides (the cursor
// only) and to magnetic page frames (the point too).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/symboles_des_poignees.h"
#include "foundation/uregedit.h"
#include "model/guides.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "foundation/table_des_chaines.h"
#include "view/accroche_guides.h"
#include "model/document_de_la_fenetre.h"
#include "view/outil_fleche.h"
#include "view/outils_fixture.h"

namespace {

// A tool at a given cell that records its palette events.
class Outil_cellule : public TOutils {
 public:
  Outil_cellule(std::int32_t x, std::vector<std::string>* journal, enum_outils genre = outil_rien)
      : TOutils(nullptr, x, 0, 20, 20, 100 + x, 0), journal_(journal), genre_(genre) {}
  void right_clic(twmsg&) override { journal_->push_back("options " + std::to_string(rect.left)); }
  void outil_activer(twmsg&) override { journal_->push_back("activer " + std::to_string(rect.left)); }
  void outil_desactiver() override { journal_->push_back("desactiver " + std::to_string(rect.left)); }
  enum_outils Enum() override { return genre_; }

 private:
  std::vector<std::string>* journal_;
  enum_outils genre_;
};

class Proprietaire : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    proprietaire = std::make_unique<Ttool_drawing>();
    for (std::int32_t x : {0, 20, 40})
      proprietaire->Ajouter(std::make_unique<Outil_cellule>(x, &journal, x == 40 ? outil_ligne : outil_rien));
    page_d_aide_des_outils = 0;
  }
  void TearDown() override {
    proprietaire.reset();
    OutilsTest::TearDown();
  }
  void clic_palette(std::int32_t x, WPARAM bouton) {
    twmsg& ev = fenetre->wmsg;
    ev.receiver = hwnd();
    ev.point = TPoint{x, 5};
    ev.msg = TMessage{};
    ev.msg.WParam = bouton;
    proprietaire->Outil_Down(ev);
  }
  TOutils* outil(std::int32_t i) { return proprietaire->col[std::size_t(i)].get(); }

  std::unique_ptr<Ttool_drawing> proprietaire;
  std::vector<std::string> journal;
};

TEST_F(Proprietaire, PaletteClicksChooseAndRightClickOpensOptions) {
  EXPECT_EQ(proprietaire->actif, outil(0));
  clic_palette(25, 0);
  EXPECT_EQ(proprietaire->actif, outil(1));
  EXPECT_TRUE(outil(1)->actif);
  EXPECT_FALSE(outil(0)->actif);
  // Beside every cell: the old tool stays, flagged.
  clic_palette(500, 0);
  EXPECT_EQ(proprietaire->actif, outil(1));
  EXPECT_TRUE(outil(1)->actif);
  // The right button makes the tool current, then opens its options.
  journal.clear();
  clic_palette(5, 1);
  EXPECT_EQ(proprietaire->actif, outil(0));
  EXPECT_EQ(journal, (std::vector<std::string>{"activer 0", "desactiver 20", "options 0"}));
}

TEST_F(Proprietaire, ChangingToolsOpensTheHelpPageOnlyWhenAsked) {
  const std::string cle = Texte_de_la_chaine(8906);
  RegWritePrivateProfileInt("Zizire N°15", cle.c_str(), 0);
  proprietaire->Activer_un_outil(2);
  EXPECT_EQ(proprietaire->actif, outil(2));
  EXPECT_EQ(page_d_aide_des_outils, 0);
  RegWritePrivateProfileInt("Zizire N°15", cle.c_str(), 1);
  proprietaire->Activer_un_outil(0);
  proprietaire->Activer_un_outil(2);
  EXPECT_EQ(page_d_aide_des_outils, 2);  // the line tool's page
  // An index outside the list changes nothing.
  proprietaire->Activer_un_outil(7);
  EXPECT_EQ(proprietaire->actif, outil(2));
}

TEST_F(Proprietaire, LineToolSelectionLeavesTheFlags) {
  proprietaire->Selectionner_l_outil_ligne();
  EXPECT_EQ(proprietaire->actif, outil(2));
  EXPECT_TRUE(outil(0)->actif);  // the cells keep their marks
  EXPECT_FALSE(outil(2)->actif);
  proprietaire->Selectionner_l_outil_ligne();  // already current: nothing
  EXPECT_EQ(proprietaire->actif, outil(2));
}

TEST_F(Proprietaire, SymbolSwitchesRoundTrip) {
  const Tsymboles_des_poignees avant = symboles_des_poignees;
  symboles_des_poignees.pastille_parallele = false;
  symboles_des_poignees.origine = false;
  Ttool_drawing::Enregistrer_dans_regedit_symboles();
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "symbole Pastille parallèle", 7), 0);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "symbole Pastille rotation", 7), 1);
  symboles_des_poignees = Tsymboles_des_poignees{};
  Ttool_drawing::Relecture_dans_regedit_des_symboles();
  EXPECT_FALSE(symboles_des_poignees.pastille_parallele);
  EXPECT_FALSE(symboles_des_poignees.origine);
  EXPECT_TRUE(symboles_des_poignees.pastille_rotation);
  symboles_des_poignees = avant;
}

TEST_F(Proprietaire, LoadsTheStripAndTheTwentySevenPictures) {
  Ttool_drawing t;
  t.Charger_les_images();
  auto taille = [](HBITMAP b) {
    BITMAP bm{};
    GetObjectA(b, sizeof bm, &bm);
    return TPoint{bm.bmWidth, bm.bmHeight};
  };
  ASSERT_NE(t.bitmap_outils, nullptr);
  EXPECT_EQ(taille(t.bitmap_outils), (TPoint{72, 174}));
  for (std::int32_t i = 0; i < 27; ++i) EXPECT_NE(t.image_de_l_outil(i), nullptr) << Ttool_drawing::kImagesDesOutils[i];
  EXPECT_EQ(taille(t.bitmap_arrow), (TPoint{30, 45}));
  EXPECT_EQ(taille(t.bitmap_star), (TPoint{32, 40}));
  EXPECT_EQ(taille(t.bitmap_hand), (TPoint{18, 17}));
  EXPECT_EQ(taille(t.bitmap_triangle), (TPoint{30, 33}));
}

// ---- guide snapping --------------------------------------------------------------------

class Guides : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    ev().receiver = hwnd();
    ev().Guide_actif = true;
    ev().colec_guide_horizontale->FreeAll();
    ev().colec_guide_verticale->FreeAll();
    ev().colec_guide_anglulaire->FreeAll();
  }
  twmsg& ev() { return fenetre->wmsg; }
  // The cursor's place in the window's client pixels.
  TPoint curseur() {
    POINT c{0, 0};
    GetCursorPos(&c);
    ScreenToClient(hwnd(), &c);
    return c;
  }
  void placer_le_curseur(std::int32_t x, std::int32_t y) {
    POINT c{x, y};
    ClientToScreen(hwnd(), &c);
    SetCursorPos(c.x, c.y);
  }
};

// Guides move the cursor only; angle guides come first; a horizontal guide
// wins over a vertical one.
TEST_F(Guides, CursorGoesToTheGuideAndThePointStays) {
  ev().colec_guide_horizontale->insert(new T_Guide_couleur(3000));  // y 200 px
  ev().colec_guide_verticale->insert(new T_Guide_couleur(4500));    // x 300 px
  struct Cas {
    const char* quoi;
    TPoint pixel;
    TPoint curseur;
  } cas[] = {
      {"near the horizontal guide", {100, 202}, {100, 200}},
      {"near the vertical guide", {302, 100}, {300, 100}},
      {"near both: y only", {302, 202}, {302, 200}},
  };
  for (const Cas& c : cas) {
    placer_le_curseur(c.pixel.x, c.pixel.y);
    ev().point = TPoint{c.pixel.x * 15, c.pixel.y * 15};
    correction_guide(ev());
    EXPECT_EQ(ev().point, (TPoint{c.pixel.x * 15, c.pixel.y * 15})) << c.quoi;
    EXPECT_EQ(curseur(), c.curseur) << c.quoi;
  }
  // An angle guide through the point wins over the horizontal one.
  ev().colec_guide_anglulaire->insert(new T_Angle_Guide(0, 3030, 0.0));  // y 202 px, horizontal
  placer_le_curseur(100, 199);
  ev().point = TPoint{1500, 2985};
  correction_guide(ev());
  EXPECT_EQ(curseur(), (TPoint{100, 202}));
  // Guides off: nothing moves.
  ev().Guide_actif = false;
  placer_le_curseur(100, 199);
  correction_guide(ev());
  EXPECT_EQ(curseur(), (TPoint{100, 199}));
}

// Through the tool owner: the tool receives the unsnapped point.
TEST_F(Guides, ToolReceivesThePointUnchanged) {
  auto* f = choisir<Toutil_fleche>(482, 803);
  ev().colec_guide_horizontale->insert(new T_Guide_couleur(3000));
  placer_le_curseur(100, 202);
  souris(&TDisque_window_base::WMMousemove, 100, 202);
  EXPECT_EQ(ev().point, (TPoint{1500, 3030}));
  EXPECT_EQ(curseur(), (TPoint{100, 200}));
  (void)f;
}

// ---- magnetic frames -----------------------------------------------------------------

TEST(CadresMagnetiques, CellsFollowTheFormulas) {
  Tcadres_de_page c;
  c.number_x = 2;
  c.number_y = 3;
  c.gutter = 50;
  c.border_left = 100;
  c.border_top = 200;
  c.border_right = 300;
  c.border_bottom = 400;
  // W = 9601 (a half on the middle column line), H = 7400.
  const std::vector<TRect> r = Cellules_des_cadres(c, 10001, 8000);
  ASSERT_EQ(r.size(), 12u);
  // Outer cells column by column: (0, 0), (0, 1), (0, 2), (1, 0)...
  EXPECT_EQ(r[0].left, 100);
  EXPECT_EQ(r[0].top, 200);
  EXPECT_EQ(r[0].right, 4900);  // nearest(4800.5) = 4800, even
  EXPECT_EQ(r[0].bottom, 2667);  // nearest(2466.67) + 200
  EXPECT_EQ(r[1].top, 2667);
  EXPECT_EQ(r[3].left, 4900);
  EXPECT_EQ(r[3].right, 9701);
  // Inner cells after them, inside the gutter.
  EXPECT_EQ(r[6].left, 150);
  EXPECT_EQ(r[6].top, 250);
  EXPECT_EQ(r[6].right, 4850);  // nearest(4750.5) = 4750, even
  EXPECT_EQ(r[6].bottom, 2617);
  // A gutter of 0 makes the inner cells the outer ones.
  c.gutter = 0;
  const std::vector<TRect> z = Cellules_des_cadres(c, 10001, 8000);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(z[i].left, z[i + 6].left) << i;
    EXPECT_EQ(z[i].top, z[i + 6].top) << i;
    EXPECT_EQ(z[i].right, z[i + 6].right) << i;
    EXPECT_EQ(z[i].bottom, z[i + 6].bottom) << i;
  }
  // No column: no cell.
  c.number_x = 0;
  EXPECT_TRUE(Cellules_des_cadres(c, 10001, 8000).empty());
}

TEST(CadresMagnetiques, CornersFirstThenEdges) {
  // Two cells side by side on screen (pixels) with their twips.
  std::vector<std::unique_ptr<TVrai_rectangle>> cellules;
  cellules.push_back(std::make_unique<TVrai_rectangle>(10, 10, 110, 110, TRect{0, 0, 1500, 1500}));
  cellules.push_back(std::make_unique<TVrai_rectangle>(110, 10, 210, 110, TRect{1500, 0, 3000, 1500}));
  struct Cas {
    const char* quoi;
    TPoint c;
    bool attire;
    TPoint curseur;
    TPoint point;
  } cas[] = {
      {"top-left corner", {13, 12}, true, {10, 10}, {0, 0}},
      {"top-right corner of the first cell", {108, 12}, true, {110, 10}, {1500, 0}},
      {"bottom-right corner", {209, 108}, true, {210, 110}, {3000, 1500}},
      {"left edge: x only", {12, 60}, true, {10, 60}, {0, 777}},
      {"bottom edge: y only", {60, 111}, true, {60, 110}, {777, 1500}},
      {"too far", {60, 60}, false, {-1, -1}, {777, 777}},
  };
  for (const Cas& k : cas) {
    TPoint curseur{-1, -1}, point{777, 777};
    EXPECT_EQ(Attirer_par_les_cadres(cellules, k.c, 5, curseur, point), k.attire) << k.quoi;
    EXPECT_EQ(curseur, k.curseur) << k.quoi;
    EXPECT_EQ(point, k.point) << k.quoi;
  }
}

}  // namespace
