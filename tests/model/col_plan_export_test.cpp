// The drawing's print and CAD exports (PostScript layers and plates, HPGL
// frame, DXF layers), merging all layers and the box of every element.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "col_plan_fixture.h"
#include "io/dxf_file.h"
#include "io/postscript.h"
#include "support/checkers.h"
#include "support/checks.h"
#include "support/temp_folder.h"

namespace {

using namespace document;

// Three layers: a square in each; the second is hidden, the third an
// outline layer.
std::unique_ptr<tcol_plan> trois_calques() {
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
    TPostScript ps(f);
    d->Postscript_out(nullptr, &ps, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
  }
  const std::string eps = test_support::lire(f);
  const auto fond = eps.find("%%Layer \"Fond\"\r\n"), cache = eps.find("%%Layer \"Cach");  // Windows-1252 in the file
  const auto contour = eps.find("%%Layer \"Contour\"\r\n0 SG 1 SLW\r\n");
  ASSERT_NE(fond, std::string::npos);
  ASSERT_NE(cache, std::string::npos);
  ASSERT_NE(contour, std::string::npos);
  EXPECT_LT(fond, cache);
  EXPECT_LT(cache, contour);
  EXPECT_NE(eps.find("END_PAGE\r\n", contour), std::string::npos);
  if (test_support::tool_installed("gs") || test_support::running_under_ci()) {
    REQUIRE_TOOL("gs");
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=nullpage", f}, &sortie), 0)
        << sortie;
  }
}

TEST_F(ExportDocument, PostScriptStopsAfterAnElementFailsAndWritesNoTail) {
  auto d = trois_calques();
  d->calque(0)->metalist::insert(new ElementQuiEchoue(true));
  struct Lance : tforme_tab {
    Lance() : tforme_tab(0, 0) {}
    void Postscript_out(TPostScript*, std::int32_t) override { throw std::runtime_error("ps"); }
  };
  d->calque(0)->metalist::insert(new Lance);
  const std::string f = dossier_ / "casse.eps";
  {
    TPostScript ps(f);
    d->Postscript_out(nullptr, &ps, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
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
  EXPECT_NE(plt.find("SC" + std::to_string(cadre.left) + "," + std::to_string(cadre.right) + ",0," + h + ";\r\nIP" +
                     std::to_string(cadre.left) + ",0," + std::to_string(cadre.right) + "," + h + ";\r\n"),
            std::string::npos);
  EXPECT_EQ(plt.substr(plt.size() - 11), "PU;PA0,0;\r\n");
  if (test_support::tool_installed("hp2xx") || test_support::running_under_ci()) {
    REQUIRE_TOOL("hp2xx");
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"hp2xx", "-q", "-m", "pbm", "-f", dossier_ / "p.pbm", f}, &sortie), 0) << sortie;
    EXPECT_EQ(sortie.find("gnored"), std::string::npos) << sortie;
  }
}

TEST_F(ExportDocument, DxfLeavesTheHiddenLayerOutButKeepsTheThird) {
  auto d = trois_calques();
  const std::string f = dossier_ / "dessin.dxf";
  {
    TDXF_File dxf(f);
    d->DXF_Out(nullptr, &dxf, nullptr);
  }
  const std::string dxf = test_support::lire(f);
  EXPECT_NE(dxf.find("Fond"), std::string::npos);
  EXPECT_NE(dxf.find("Contour"), std::string::npos);
  EXPECT_EQ(dxf.find("Cach"), std::string::npos);
}

TEST_F(ExportDocument, MergingThreeLayersKeepsEveryElementInLayerOrder) {
  auto d = trois_calques();
  node* a = d->calque(0)->at(0);
  node* b = d->calque(1)->at(0);
  node* c = d->calque(2)->at(0);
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
  EXPECT_EQ(r.right, d->calque(1)->forme(0)->rect.right);  // the hidden layer's square
  tcol_plan vide;
  vide.cherche_surface_tous_les_objets(r);
  EXPECT_EQ(r.left, 2147483647);
  EXPECT_EQ(r.bottom, -2147483647);
}

}  // namespace
