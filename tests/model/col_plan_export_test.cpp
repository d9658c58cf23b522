// The drawing's print and CAD exports (PostScript layers and plates, HPGL
// frame, DXF layers), merging all layers and the box of every element.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "framework/progress_bar.h"
#include "model/dxf_file.h"
#include "model/postscript.h"
#include "support/checkers.h"
#include "support/checks.h"
#include "support/temp_folder.h"

namespace {

using namespace document;

// Three layers: a square in each; the second is hidden, the third an
// outline layer.
std::unique_ptr<tcol_plan> trois_calques() {
  // The squares lie apart, so each layer pushes out a different side of the common box: the first
  // spans 100,200 to 700,800, the hidden one 2000,200 to 2300,500, the outline one 900,1000 to
  // 1300,1400. The tests below rely on these places and on the layer order.
  auto d = std::make_unique<tcol_plan>();
  d->calque(0)->nom = "Fond";
  d->calque(0)->metalist::insert(carre(100, 200, 600));
  auto* cache = new TCalque("Caché");
  cache->visible = 0;
  cache->metalist::insert(carre(2000, 200, 300));
  d->list_calque->Add(cache);
  auto* contour = new TCalque("Contour");
  contour->visible = 2;
  contour->metalist::insert(carre(900, 1000, 400));
  d->list_calque->Add(contour);
  return d;
}

// The PostScript options are a global that some tests change; it is copied before each test and
// put back after, so one test's plates or marks do not reach the next.
class ExportDocument : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ps_ = rec_postscript;
  }
  void TearDown() override {
    rec_postscript = ps_;
    DocumentTest::TearDown();
  }
  test_support::TempFolder dossier_{"export-document"};
  Trec_PostScript ps_;
};

TEST_F(ExportDocument, PostScriptMarksEachLayerAndPrefacesTheOutlineLayer) {
  auto d = trois_calques();
  const std::string f = dossier_ / "dessin.eps";
  {
    // The inner block ends the writer's life before the file is read back; the other tests do the
    // same with theirs.
    TPostScript ps(f);
    d->Postscript_out(nullptr, &ps, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
  }
  const std::string eps = test_support::lire(f);
  const auto fond = eps.find("%%Layer \"Fond\"\r\n"), cache = eps.find("%%Layer \"Cach");  // Windows-1252 in the file
  const auto contour = eps.find("%%Layer \"Contour\"\r\n0 SG 1 SLW\r\n");
  // These must stop the test: a missing mark gives npos, the largest value, and the order checks
  // below could then pass for nothing.
  ASSERT_NE(fond, std::string::npos);
  ASSERT_NE(cache, std::string::npos);
  ASSERT_NE(contour, std::string::npos);
  EXPECT_LT(fond, cache);
  EXPECT_LT(cache, contour);
  // Searched from the last layer's mark on, so a page end written earlier would not count.
  EXPECT_NE(eps.find("END_PAGE\r\n", contour), std::string::npos);
  // On a developer's machine without Ghostscript this part is left out and the text checks still
  // count; under CI the block is entered regardless and the tool is demanded.
  if (test_support::tool_installed("gs") || test_support::running_under_ci()) {
    REQUIRE_TOOL("gs");
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=nullpage", f}, &sortie), 0)
        << sortie;
  }
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". A start of npos gives 0.
std::size_t occurrences(const std::string& texte, const std::string& motif, std::size_t depuis = 0) {
  std::size_t n = 0;
  for (auto p = texte.find(motif, depuis); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

TEST_F(ExportDocument, PrintedSeparationEndsAPlateOnlyWhenAnotherFollows) {
  auto d = trois_calques();
  // A LongBool is on at -1. Each row then sets all three plate switches again, so no row inherits
  // from the one before: three on give three page ends, one on gives one, none gives none.
  rec_postscript.Chk_Sepa_quadri = -1;
  // Plates printed -> "showpage" lines between them.
  const struct {
    LongBool magenta, jaune, noir;
    std::size_t pages;
  } cas[] = {{0, 0, 0, 0}, {-1, -1, -1, 3}, {-1, 0, 0, 1}, {0, 0, -1, 1}};
  for (const auto& c : cas) {
    rec_postscript.Chk_Magenta = c.magenta;
    rec_postscript.Chk_Jaune = c.jaune;
    rec_postscript.Chk_Noir = c.noir;
    const std::string f = dossier_ / "plaques.ps";
    {
      TPostScript ps(f, {}, true);
      d->Postscript_out(nullptr, &ps, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
    }
    const std::string eps = test_support::lire(f);
    // Counting starts at the first layer mark, so a "showpage" in the file's prologue is not taken
    // for a page end.
    EXPECT_EQ(occurrences(eps, "showpage\r\n", eps.find("%%Layer")), c.pages) << c.magenta << c.jaune << c.noir;
  }
}

TEST_F(ExportDocument, RegistrationMarksSurroundTheDrawingAndGhostscriptDrawsThem) {
  auto d = trois_calques();
  rec_postscript.Chk_Nid_hirondelle = -1;
  const std::string f = dossier_ / "nids.eps";
  {
    TPostScript ps(f);
    d->Postscript_out(nullptr, &ps, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
  }
  // Eight circles at two a mark make four marks. The marks stand 500 outside the drawing's box:
  // with the box near 100 on the left and 1400 at the bottom, the numbers looked for are near -400
  // and 1900.
  const std::string eps = test_support::lire(f);
  // Two circles per mark, after the layers.
  EXPECT_EQ(occurrences(eps, "CIRCLE", eps.find("%%Layer")), 8u);
  TRect cadre;
  d->Cherche_le_cadre_de_tout_les_plans(cadre);
  EXPECT_NE(eps.find(std::to_string(cadre.left - 500)), std::string::npos);
  EXPECT_NE(eps.find(std::to_string(cadre.bottom + 500)), std::string::npos);
  REQUIRE_TOOL("gs");
  std::string sortie;
  EXPECT_EQ(test_support::lancer({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", f}, &sortie), 0)
      << sortie;
  // With -q Ghostscript keeps quiet about a normal run, so text here is a complaint even when the
  // exit code is 0.
  EXPECT_EQ(sortie, "");
}

TEST_F(ExportDocument, XaraWritesOneLayerBlockPerLayerHiddenOrNot) {
  auto d = trois_calques();
  const std::string f = dossier_ / "dessin.ai";
  {
    TPostScript ps(f, {}, false, nullptr, -1);
    d->Postscript_out_Xara(&ps, T2DPOINT{11906, 16838}, 0xFFFFFF);
  }
  const std::string ai = test_support::lire(f);
  // Compared with the hidden layer's line below, the first and fourth numbers change: 1 and 1 for
  // a layer shown and printed, 0 and 0 for the hidden one.
  EXPECT_NE(ai.find("%AI5_BeginLayer\r\n1 1 1 1 0 0 0 0 0 0 Lb\r\n(Fond) Ln\r\n1 XR\r\n"), std::string::npos);
  // The hidden layer is kept, marked hidden and not printed.
  EXPECT_NE(ai.find("%AI5_BeginLayer\r\n0 1 1 0 0 0 0 0 0 0 Lb\r\n(Cach"), std::string::npos) << ai.substr(0, 3000);
  EXPECT_NE(ai.find("(Contour) Ln\r\n"), std::string::npos);
  EXPECT_EQ(occurrences(ai, "%AI5_BeginLayer"), 3u);
  EXPECT_EQ(occurrences(ai, "%AI5_EndLayer\r\n"), 3u);
  EXPECT_LT(ai.rfind("%AI5_EndLayer"), ai.find("%%PageTrailer"));
}

TEST_F(ExportDocument, PostScriptStopsAfterAnElementFailsAndWritesNoTail) {
  auto d = trois_calques();
  d->calque(0)->metalist::insert(new ElementQuiEchoue(true));
  // Throws from inside the layer's walk. The export has to catch it and raise the writer's error
  // flag, since an exception that escaped would end the test before the checks.
  struct Lance : tforme_tab {
    Lance() : tforme_tab(0, 0) {}
    void Postscript_out(TPostScript*, std::int32_t) override { throw std::runtime_error("ps"); }
  };
  d->calque(0)->metalist::insert(new Lance);
  const std::string f = dossier_ / "casse.eps";
  {
    TPostScript ps(f);
    d->Postscript_out(nullptr, &ps, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
    // Checked while the writer is still alive: the flag belongs to it, and a layer called directly
    // afterwards must respect it as well.
    EXPECT_TRUE(ps.erreur_soulever);
    const auto compte = ps.elements_count;
    d->calque(2)->Postscript_out(&ps);  // a later layer writes nothing
    EXPECT_EQ(ps.elements_count, compte);
  }
  const std::string eps = test_support::lire(f);
  EXPECT_EQ(eps.find("%%Layer \"Cach"), std::string::npos);
  EXPECT_EQ(eps.find("END_PAGE\r\n", eps.find("%%Layer \"Fond\"")), std::string::npos);  // no page end
}

TEST_F(ExportDocument, HpglFrameKeepsTwipsAndHp2xxReadsIt) {
  auto d = trois_calques();
  const std::string f = dossier_ / "dessin.plt";
  ASSERT_TRUE(d->hpgl_out(f));
  const std::string plt = test_support::lire(f);
  // The frame of all layers is 100,200 .. 2300,1400, grown by the stroke margin.
  EXPECT_EQ(plt.rfind("IN;\r\nSC", 0), 0u);
  TRect cadre;
  d->Cherche_le_cadre_de_tout_les_plans(cadre);
  const std::string h = std::to_string(cadre.bottom - cadre.top);
  // SC takes x range then y range, IP takes two corners, hence the different order of the same
  // four numbers. Equal values make one user unit one plotter unit, and y is shifted to start at
  // 0: without the margin, SC100,2300,0,1200 and IP100,0,2300,1200.
  EXPECT_NE(plt.find("SC" + std::to_string(cadre.left) + "," + std::to_string(cadre.right) + ",0," + h + ";\r\nIP" +
                     std::to_string(cadre.left) + ",0," + std::to_string(cadre.right) + "," + h + ";\r\n"),
            std::string::npos);
  EXPECT_EQ(plt.substr(plt.size() - 11), "PU;PA0,0;\r\n");
  if (test_support::tool_installed("hp2xx") || test_support::running_under_ci()) {
    REQUIRE_TOOL("hp2xx");
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"hp2xx", "-m", "pbm", "-f", dossier_ / "p.pbm", f}, &sortie), 0) << sortie;
    // The exit code does not settle it, so the reader's own tally of ignored commands and
    // unexpected events must be zero.
    EXPECT_NE(sortie.find("HPGL command(s) ignored: 0"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("Unexpected event(s):  0"), std::string::npos) << sortie;
  }
}

TEST_F(ExportDocument, DxfLeavesTheHiddenLayerOutButKeepsTheThird) {
  auto d = trois_calques();
  const std::string f = dossier_ / "dessin.dxf";
  {
    // The export command's order: head, the drawing's two passes, end.
    TDXF_File dxf(f);
    dxf.write_header(16838);
    d->DXF_Out(nullptr, &dxf, nullptr);
    dxf.write_end_of_file(0);
  }
  const std::string dxf = test_support::lire(f);
  EXPECT_NE(dxf.find("Fond"), std::string::npos);
  EXPECT_NE(dxf.find("Contour"), std::string::npos);
  EXPECT_EQ(dxf.find("Cach"), std::string::npos);
  std::string sortie;
  const int audit = test_support::verifier_dxf(f, &sortie);
  // -1 is taken as an audit that could not run: it is passed over locally but fails under CI,
  // where 0 is required.
  if (audit != -1 || test_support::running_under_ci()) {
    EXPECT_EQ(audit, 0) << sortie;
  }
  REQUIRE_TOOL("ogrinfo");
  EXPECT_EQ(test_support::lancer({"ogrinfo", "-ro", "-al", "-so", f}, &sortie), 0) << sortie;
  EXPECT_NE(sortie.find("Feature Count:"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("ERROR"), std::string::npos) << sortie;
}

// An element that notes which of its writers ran, in order.
class Temoin : public tforme_tab {
 public:
  // The journal is borrowed: it must outlive the element. Both writers below leave the file alone
  // and just note their number.
  Temoin(int n, std::vector<std::string>* journal) : tforme_tab(0, 0), n_(n), journal_(journal) {}
  void DXF_out(TDXF_File*) override { journal_->push_back("dxf" + std::to_string(n_)); }
  void File_derodez() override { journal_->push_back("zez" + std::to_string(n_)); }

 private:
  int n_;
  std::vector<std::string>* journal_;
};

TEST_F(ExportDocument, CollectionWritersWalkTheirOrderAndSkipMissingElements) {
  std::vector<std::string> journal;
  TCalque c("c");
  c.metalist::insert(new Temoin(0, &journal));
  // The empty slot sits at index 1, between the two witnesses, so both walks have to step over it
  // and go on.
  c.list->Add(nullptr);  // a missing element
  c.metalist::insert(new Temoin(2, &journal));
  auto barre = Barre_Tempo::_Init_console();  // the bar the DXF export gives
  {
    TDXF_File dxf(dossier_ / "c.dxf");
    c.DXF_out(&dxf, barre.get());
  }
  EXPECT_EQ(barre->pos_item, 3);
  std::int32_t pas = 0;
  c.file_derodez([&] { ++pas; });
  EXPECT_EQ(pas, 3);  // every index, the missing one included
  // The DXF walk goes from the last element to the first, the other from the first to the last;
  // neither notes anything for index 1.
  EXPECT_EQ(journal, (std::vector<std::string>{"dxf2", "dxf0", "zez0", "zez2"}));
}

TEST_F(ExportDocument, MergingThreeLayersKeepsEveryElementInLayerOrder) {
  auto d = trois_calques();
  // The addresses are kept to show that merging moves the elements themselves and does not replace
  // them with copies.
  node* a = d->calque(0)->at(0);
  node* b = d->calque(1)->at(0);
  node* c = d->calque(2)->at(0);
  // The selection and the active index both point at the third layer, which the merge removes;
  // afterwards nothing may be selected and the index must be back at 0.
  d->calque(2)->addindex(0);
  d->index_actif = 2;
  d->combine_en_un_seul_plan();
  ASSERT_EQ(d->compte_tout_les_plans(), 1);
  ASSERT_EQ(d->calque(0)->count(), 3);
  EXPECT_EQ(d->calque(0)->at(0), a);
  EXPECT_EQ(d->calque(0)->at(1), b);
  EXPECT_EQ(d->calque(0)->at(2), c);
  EXPECT_EQ(d->count_sel(), 0);
  EXPECT_EQ(d->index_actif, 0);
}

TEST_F(ExportDocument, BoxOfEveryElementIncludesHiddenLayersAndStartsEmpty) {
  auto d = trois_calques();
  TRect r;
  d->cherche_surface_tous_les_objets(r);
  EXPECT_EQ(r.left, d->calque(0)->forme(0)->rect.left);
  // Were the hidden layer skipped, the right edge would come from the outline square, near 1300
  // instead of 2300.
  EXPECT_EQ(r.right, d->calque(1)->forme(0)->rect.right);  // the hidden layer's square
  tcol_plan vide;
  // r still holds the previous box, so the call must reset it even without elements. The empty box
  // is inside out, left at the largest value and bottom at its negative, so that the first
  // element's edges replace them.
  vide.cherche_surface_tous_les_objets(r);
  EXPECT_EQ(r.left, 2147483647);
  EXPECT_EQ(r.bottom, -2147483647);
}

}  // namespace
