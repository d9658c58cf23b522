// Image positioning: the image between its two corners, crop marks round a
// single image, copies and gutter guides of a grid, the dimensions, the
// centring on the page, fitting the page, and the command's selection rules.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "dialogs/positionner_une_image.h"
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "model/guides.h"
#include "model/tforme_dessin.h"
#include "placement_fixture.h"
#include "platform/system/paths.h"  // to_windows_path
#include "platform/vcl/graphics.h"
#include "support/checkers.h"     // lancer
#include "support/checks.h"       // REQUIRE_TOOL
#include "support/temp_folder.h"

namespace attributs {
namespace {

// Places an image on a page from a record of millimetre corners and options, then checks the
// layer, the guide collections and the undo steps that result. Most tests call
// Positionner_les_images, Ajuster_a_la_page or Proportionner directly; the last one goes through
// command 9444 and its scripted dialog. The fixture puts one image at index 0 of the active layer,
// a test sets options in r_ and calls positionner(), and whatever is added follows the image in
// the layer. Expected positions use the same millimetre conversion as the placement, so they
// compare exactly.
std::int32_t mm(std::int32_t m) { return _10mm_to_log_pouce(10.0 * m); }

class PositionDeLImage : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    recueillir_les_boites();
    nouvelle_image();
  }
  void TearDown() override {
    platform::set_message_box_sink(nullptr);
    PlacementFixture::TearDown();
  }
  // The layer holding one image of 40 x 20 pixels alone; no guide.
  void nouvelle_image() {
    // The collections are members that outlive a single case, so guides from an earlier call would
    // otherwise add to the counts checked later.
    verticaux_.DeleteAll();
    horizontaux_.DeleteAll();
    // The selection goes first, so that no selected index refers to an element the loop below
    // removes.
    actif().vide_selection();
    while (actif().count() > 0) actif().atfree(0);
    auto* b = new TBitmap;
    b->SetPixelFormat(pf24bit);
    b->SetSize(40, 20);
    image_ = new Tforme_TBitMap(100, 100, 500, 300, b, 0, "", 12, "Arial", 0, "");
    actif().metalist::insert(image_);
    // The whole record is renewed, so a test that calls nouvelle_image() again must set its
    // options again.
    r_ = Trec_position_de_l_image{};
    r_.x = 10;
    r_.y = 20;
    r_.xx = 50;  // a 40 x 30 mm image
    r_.yy = 50;
    // Dimension lines are one-segment paths too, and traits() would count them among the crop
    // marks.
    r_.Checkbox_Ajouter_des_cotations = 0;
  }
  // Index 0 must be the image, which nouvelle_image() guarantees. The page is 12000 x 16000
  // logical units, hence the centre 6000, 8000 expected by the centring test.
  bool positionner() {
    actif().vide_selection();
    actif().Ajoute_un_index(0);
    return Positionner_les_images(actif(), r_, &verticaux_, &horizontaux_, 12000, 16000);
  }
  // The one-segment paths added: (start, vector).
  std::vector<std::pair<TPoint, TPoint>> traits() {
    std::vector<std::pair<TPoint, TPoint>> v;
    // Starts at 1 because index 0 is the image, so entry k of the result is element k + 1 while
    // only paths have been added.
    for (std::int32_t i = 1; i < actif().count(); ++i)
      if (auto* p = dynamic_cast<Tforme_dessin*>(actif().forme(i)))
        v.push_back({{p->x, p->y}, {p->elements->noeud(1)->x, p->elements->noeud(1)->y}});
    return v;
  }
  // Counts the original as well as its copies: a 3 x 2 grid gives 6.
  std::int32_t images() {
    std::int32_t k = 0;
    for (std::int32_t i = 0; i < actif().count(); ++i) k += dynamic_cast<Tforme_TBitMap*>(actif().forme(i)) ? 1 : 0;
    return k;
  }
  // Points at the element held by the layer; nouvelle_image() replaces it, so a copy of the
  // pointer taken earlier must not be used afterwards.
  Tforme_TBitMap* image_ = nullptr;
  Trec_position_de_l_image r_;
  Tcollec_guide verticaux_, horizontaux_;
};

TEST_F(PositionDeLImage, TheImageTakesTheRectangleBetweenTheTwoCorners) {
  ASSERT_TRUE(positionner());
  EXPECT_EQ(image_->left(), mm(10));
  EXPECT_EQ(image_->top(), mm(20));
  // Origin and extent are converted separately and then added. mm(50) could differ by a unit,
  // since each conversion yields an integer.
  EXPECT_EQ(image_->right(), mm(10) + mm(40));
  EXPECT_EQ(image_->bottom(), mm(20) + mm(30));
  EXPECT_EQ(actif().count(), 1) << "no option: nothing added";
}

TEST_F(PositionDeLImage, MarksSurroundASingleImageAtItsFourCorners) {
  for (LongBool exterieur : {LongBool(0), LongBool(-1)}) {
    SCOPED_TRACE(exterieur);
    nouvelle_image();
    r_.Checkbox_Marque_de_decoupage = -1;
    r_.Checkbox_Placer_les_marques_a_lexterieur = exterieur;
    ASSERT_TRUE(positionner());
    // No mark length is set in this test, so the 5 mm comes from the record's defaults.
    const std::int32_t L = mm(10), T = mm(20), R = L + mm(40), B = T + mm(30), C = mm(5);
    const std::set<std::pair<std::int32_t, std::int32_t>> coins = {{L, T}, {R, T}, {L, B}, {R, B}};
    std::set<std::pair<std::int32_t, std::int32_t>> vus;
    for (const auto& [depart, v] : traits()) {
      EXPECT_TRUE(coins.count({depart.x, depart.y})) << depart.x << "," << depart.y;
      // A horizontal or vertical mark has one zero component, so the sum is its length whichever
      // way it points.
      EXPECT_EQ(std::abs(v.x) + std::abs(v.y), C) << "a mark is as long as asked";
      vus.insert({depart.x, depart.y});
      auto* p = dynamic_cast<Tforme_dessin*>(actif().forme(actif().count() - 1));
      EXPECT_EQ(p->epaisseur, 2);
    }
    // The set merges marks that share a corner, so equality means that all four corners were
    // reached.
    EXPECT_EQ(vus, coins);
    EXPECT_EQ(traits().size(), exterieur ? 11u : 16u) << "inside too, four marks at every corner";
  }
}

TEST_F(PositionDeLImage, AGridOfThreeByTwoAddsFiveCopiesAndGuidesInTheGutters) {
  r_.Checkbox_Effectuer_une_duplication = -1;
  r_.nbx = 3;
  r_.nby = 2;
  r_.decx = 4;
  r_.decy = 6;
  r_.Checkbox_Creer_des_guides_aux_interstice = -1;
  ASSERT_TRUE(positionner());
  EXPECT_EQ(images(), 6);
  EXPECT_EQ(verticaux_.count(), 4);
  EXPECT_EQ(horizontaux_.count(), 3);
  auto* derniere = dynamic_cast<Tforme_TBitMap*>(actif().forme(actif().count() - 1));
  ASSERT_NE(derniere, nullptr);
  // The third column is two steps from the first, each step being the image's width plus the
  // gutter; the second row is one step down.
  EXPECT_EQ(derniere->left(), mm(10) + 2 * (mm(40) + mm(4))) << "cell (3, 2)";
  EXPECT_EQ(derniere->top(), mm(20) + (mm(30) + mm(6)));
  EXPECT_EQ(derniere->BitMap->Width(), 40) << "a copy of the picture";
  // One by one: no copy, still the image's four corners.
  nouvelle_image();
  r_.Checkbox_Effectuer_une_duplication = -1;
  r_.Checkbox_Marque_de_decoupage = -1;
  r_.Checkbox_Placer_les_marques_a_lexterieur = 0;
  ASSERT_TRUE(positionner());
  EXPECT_EQ(images(), 1);
  EXPECT_EQ(traits().size(), 16u);
}

// The printed sheet: a 3 x 2 grid with its crop marks and gutter guides,
// exported as PostScript and as PDF, must be read by an outside
// interpreter without error.
TEST_F(PositionDeLImage, AGridWithMarksExportsToPostScriptAndPdfThatGhostscriptReads) {
  r_.Checkbox_Effectuer_une_duplication = -1;
  r_.nbx = 3;
  r_.nby = 2;
  r_.decx = 4;
  r_.decy = 6;
  r_.Checkbox_Creer_des_guides_aux_interstice = -1;
  r_.Checkbox_Marque_de_decoupage = -1;
  ASSERT_TRUE(positionner());
  // The grid alone makes six images and guides live in their own collections, so a seventh element
  // shows that marks are on the sheet.
  ASSERT_GT(actif().count(), 6);
  // Placed after the placement checks, which therefore run even where the tool is absent.
  REQUIRE_TOOL("gs");
  test_support::TempFolder dossier{"positionner"};
  for (const char* nom : {"planche.ps", "planche.pdf"}) {
    SCOPED_TRACE(nom);
    const std::string chemin = dossier / nom;
    const bool pdf = std::string(nom).ends_with(".pdf");
    ASSERT_TRUE(pdf ? fenetre_->Exporter_en_pdf(platform::to_windows_path(chemin))
                    : fenetre_->Exporter_postscript(platform::to_windows_path(chemin), false));
    std::string sortie;
    // The nullpage device interprets the whole file without producing an image, and -dBATCH makes
    // the interpreter exit, so its return code can be tested.
    EXPECT_EQ(test_support::lancer({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=nullpage", chemin}, &sortie),
              0)
        << sortie;
    // Ghostscript can report an error in a PDF, recover and still return 0, so its output is
    // searched as well.
    EXPECT_EQ(sortie.find("Error"), std::string::npos) << sortie;
  }
}

TEST_F(PositionDeLImage, DimensionsAroundTheImageAndTheOverallOnes) {
  r_.Checkbox_Ajouter_des_cotations = -1;
  r_.Checkbox_Ajouter_les_grandes_cotation = -1;
  ASSERT_TRUE(positionner());
  const auto t = traits();
  ASSERT_EQ(t.size(), 6u) << "above, below, left, right, then the two overall ones";
  const std::int32_t K = mm(10), L = mm(10), T = mm(20), W = mm(40), H = mm(30);
  EXPECT_EQ(t[0].first.x, L);
  EXPECT_EQ(t[0].first.y, T - 2 * K);
  EXPECT_EQ(t[0].second.x, W);
  EXPECT_EQ(t[3].first.x, L + W + K);
  EXPECT_EQ(t[3].second.y, H);
  auto* haut = dynamic_cast<Tforme_dessin*>(actif().forme(1));
  EXPECT_EQ(haut->cotation.debut, 1);
  EXPECT_EQ(haut->cotation.cota_taquet_superieur, K);
  // Element 5 is t[4], the first of the two overall dimensions.
  auto* totale = dynamic_cast<Tforme_dessin*>(actif().forme(5));
  EXPECT_EQ(totale->couleur_pinceau, 255u);
  EXPECT_EQ(totale->epaisseur_seconde, 32);
}

TEST_F(PositionDeLImage, CentringPutsTheAddedElementsInTheMiddleOfThePage) {
  r_.Checkbox_Marque_de_decoupage = -1;
  r_.Checkbox_centrer_la_selection = -1;
  r_.Checkbox_Selectionner_tous_les_elements = -1;
  ASSERT_TRUE(positionner());
  EXPECT_NEAR((image_->left() + image_->right()) / 2, 6000, 1);
  EXPECT_NEAR((image_->top() + image_->bottom()) / 2, 8000, 1);
  // Eleven is the count for marks placed outside, so this relies on that placement being the
  // record's default.
  EXPECT_EQ(actif().count_sel(), 1 + 11) << "the image and the marks";
  // Nothing added: the image alone is centred.
  nouvelle_image();
  r_.Checkbox_centrer_la_selection = -1;
  ASSERT_TRUE(positionner());
  EXPECT_NEAR((image_->left() + image_->right()) / 2, 6000, 1);
}

TEST_F(PositionDeLImage, FittingThePageCountsTheCellsAndRefusesAnEmptyCell) {
  // Integer division drops a partial cell. The second case adds the 10 mm gutter to each 50 mm
  // cell, and the third first takes 14 mm off the page width for the marks.
  const struct {
    std::int32_t xx, decx;
    LongBool marques;
    std::int32_t nbx;
  } cas[] = {{50, 0, 0, 12000 / mm(50)}, {50, 10, 0, 12000 / mm(60)}, {50, 0, -1, (12000 - mm(14)) / mm(50)}};
  for (const auto& c : cas) {
    Trec_position_de_l_image r;
    r.x = 0;
    r.xx = c.xx;
    r.decx = c.decx;
    r.Checkbox_Marque_de_decoupage = c.marques;
    ASSERT_TRUE(Ajuster_a_la_page(r, 12000, 16000));
    EXPECT_EQ(r.nbx, c.nbx) << c.xx << " " << c.decx;
  }
  Trec_position_de_l_image r;
  r.Checkbox_Effectuer_une_duplication = -1;
  r.x = 10;
  r.xx = 50;
  ASSERT_TRUE(Ajuster_a_la_page(r, 12000, 16000));
  EXPECT_EQ(r.x, 0) << "the grid starts at the page's corner";
  EXPECT_EQ(r.xx, 40) << "the image keeps its extent";
  // Equal corners make a cell without width: the call returns false and leaves nbx as it was,
  // which the copy below serves to check.
  r.xx = r.x;
  const Trec_position_de_l_image avant = r;
  EXPECT_FALSE(Ajuster_a_la_page(r, 12000, 16000));
  EXPECT_EQ(r.nbx, avant.nbx);

  // Proportions: a 40 x 20 picture 40 mm wide is 20 mm high.
  r_.x = 5;
  r_.y = 5;
  r_.xx = 45;
  Proportionner(r_, *image_);
  // The width is 45 - 5 = 40, the height 40 x 20 / 40 = 20, and 5 + 20 = 25.
  EXPECT_EQ(r_.yy, 25);
  // 45 mm wide gives 22.5 mm: the half goes to the even millimetre.
  r_.xx = 50;
  Proportionner(r_, *image_);
  // 22.5 becomes 22, and 5 + 22 = 27; rounding halves upwards would give 28.
  EXPECT_EQ(r_.yy, 27);
}

TEST_F(PositionDeLImage, TheCommandNeedsAnImageAndRecordsOneStep) {
  // The layer's only element is an image: it is selected and used.
  for (const char* cle : {"x", "y"}) RegWritePrivateProfileInt("Position", cle, 0);
  RegWritePrivateProfileInt("Position", "xx", 35);
  RegWritePrivateProfileInt("Position", "yy", 45);
  // Steps are compared with this starting count, not with zero.
  const std::int32_t e0 = etapes();
  // The answer must be queued before the command is sent, because the modal dialog runs inside it.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    ecrire(d, 1000, "10");
    ecrire(d, 1001, "10");
    ecrire(d, 1002, "30");
    ecrire(d, 1003, "20");
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(9444);
  pomper();
  EXPECT_EQ(etapes(), e0 + 1);
  EXPECT_TRUE(etape("Positionner une image"));
  EXPECT_EQ(image_->right() - image_->left(), mm(20));
  EXPECT_TRUE(platform::modal_failures().empty());

  // A corner that is not below and right of the other: refused, the dialog
  // stays until Annuler.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // Only the right edge is typed, so the refusal also depends on the left edge with which the
    // dialog opens.
    ecrire(d, 1002, "5");
    SendMessageA(d, WM_COMMAND, IDOK, 0);
    pomper();
    // A fatal assertion would leave the lambda here and the Annuler below would never be sent to
    // the open dialog.
    EXPECT_EQ(boites().size(), 1u) << ::testing::PrintToString(boites());
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(9444);
  pomper();
  EXPECT_EQ(etapes(), e0 + 1);

  // A path beside it and nothing selected: the message, nothing opens.
  actif().metalist::insert(new Tforme_dessin(0, 0));
  actif().vide_selection();
  // The refusal above left its message in the list.
  boites().clear();
  commande(9444);
  pomper();
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], "Il faut sélectionner une image pixélisée au préalable!");
}

}  // namespace
}  // namespace attributs
