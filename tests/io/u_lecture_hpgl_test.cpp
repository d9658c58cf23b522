// HPGL files into a layer: the outside files and the program's own export
// read back.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "io/u_lecture_hpgl.h"
#include "model/calque.h"
#include "model/chemin_fixture.h"  // noeuds
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace {

using HpglLecture = document::DocumentTest;

// Paths per file; a coordinate with a decimal point ends the reading with
// message 8211 and the paths read so far stay. Pen-up coordinates are
// never read, and "PA" counts as pen down.
TEST_F(HpglLecture, CorpusFilesGiveTheirPathsOrTheConversionFailure) {
  struct Cas {
    const char* fichier;
    bool lu;
    int chemins;
    const char* nombre_fautif;
  };
  const Cas cas[] = {
      {"acad_autocad.hp", true, 333, ""},
      {"arcs.hp", true, 1, ""},
      {"colors.hp", true, 6, ""},
      {"dt_pcl_escape.plt", true, 1, ""},
      {"fill_decimals.plt", false, 0, "1385.640646-2771.2812921385.640646"},
      {"pen_widths_spaces.hpg", true, 0, ""},
      {"plotutils_graph_hpgl2.hpgl", true, 222, ""},
      {"spectrum.plt", false, 0, ".08"},
      {"win_1_mswindows.hp", false, 0, "75203435.117"},
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    const std::string fichier = test_support::corpus_file(std::string("hpgl/") + k.fichier);
    const TResultat_import r = lecture_hpgl(fichier, c);
    EXPECT_EQ(r.lu, k.lu) << k.fichier;
    EXPECT_EQ(r.elements, k.chemins) << k.fichier;
    EXPECT_EQ(c.count(), k.chemins) << k.fichier;
    if (!k.lu) {
      EXPECT_EQ(r.message, "Je n'ai rien trouvé dans le fichier " + fichier + " (Coordonnée HPGL illisible : \"" +
                               k.nombre_fautif + "\")");
    }
  }
}

// The export writes a path's points from its second node on ("PU" at the
// origin, "PD" and the other nodes), with y turned over from the bottom of
// the drawing's frame (plotter y grows upwards); every written point
// comes back, turned over again.
TEST_F(HpglLecture, OwnExportReadsBackToTheWrittenPoints) {
  test_support::TempFolder dossier;
  tcol_plan source;
  auto* a = new Tforme_dessin(1000, 2000);
  a->elements->insert(new ligneNode(500, 0));
  a->elements->insert(new ligneNode(500, 700));
  a->elements->insert(new ligneNode(-200, 900));
  a->calcul();
  auto* b = new Tforme_dessin(-300, 400);
  b->elements->insert(new ligneNode(100, 100));
  b->elements->insert(new ligneNode(100, 300));
  b->calcul();
  source.calque(0)->metalist::insert(a);
  source.calque(0)->metalist::insert(b);
  TRect cadre;
  source.Cherche_le_cadre_de_tout_les_plans(cadre);
  ASSERT_TRUE(source.hpgl_out(dossier / "a.hpgl"));
  TCalque lu("a");
  const TResultat_import r = lecture_hpgl(dossier / "a.hpgl", lu);
  EXPECT_TRUE(r.lu) << r.message;
  ASSERT_EQ(lu.count(), 2);
  for (std::int32_t k = 0; k < 2; ++k) {
    auto* ecrit = dynamic_cast<Tforme_dessin*>(source.calque(0)->at(k));
    auto* relu = dynamic_cast<Tforme_dessin*>(lu.at(k));
    ASSERT_EQ(relu->elements->count(), ecrit->elements->count() - 1);
    for (std::int32_t i = 1; i < ecrit->elements->count(); ++i) {
      const TestNode* e = ecrit->elements->noeud(i);
      const TestNode* l = relu->elements->noeud(i - 1);
      EXPECT_EQ(relu->x + l->x, ecrit->x + e->x) << k << " " << i;
      EXPECT_EQ(relu->y + l->y, cadre.bottom - (ecrit->y + e->y)) << k << " " << i;
    }
  }
}

}  // namespace
