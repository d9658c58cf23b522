// The month diagrams of use: the hour a log line counts for, the colours of
// the counts, the grid and the circular diagram as elements of a layer, a
// year gathered from a day written by the log itself, and the elements
// written by the native writer and read back.

#include "files/diagrammes_du_mois.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/trace_log.h"
#include "foundation/u_date.h"
#include "foundation/wmain_state.h"  // interface_sombre
#include "io/imporato.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // DocumentTest, contenu
#include "model/wformes.h"           // TForme
#include "platform/vcl/streams.h"
#include "support/temp_folder.h"  // TempFolder

namespace {

class DiagrammesDuMois : public document::DocumentTest {
 protected:
  void TearDown() override {
    interface_sombre = false;
    document::DocumentTest::TearDown();
  }
  std::vector<std::string> noms(TCalque& c) {
    std::vector<std::string> n;
    for (int i = 0; i < c.count(); ++i) n.push_back(c.forme(i)->nom_de_la_forme());
    return n;
  }
  test_support::TempFolder dossier_{"diagrammes"};
};

TEST_F(DiagrammesDuMois, LHeureDUneLigne) {
  struct Cas {
    const char* ligne;
    int heure;  // 0: not counted
  };
  const Cas cas[] = {
      {"Lecture - c:\\plans\\a.ato - 14:05:09", 14},
      {"Initialisation - 2024/3/7 -  - 00:12:40", 24},
      {"Clôture -  - 23:59:59", 23},
      {"Exporter - http://site/a.png - 10:00:00", 0},  // two letters before the first colon
      {"Exporter - c:\\x - 99:00:00", 0},
      {"sans heure", 0},
      {"1:00", 0},
  };
  for (const Cas& c : cas) {
    const std::string f = dossier_.path() + "/jour.txt";
    std::ofstream(f, std::ios::binary) << c.ligne << "\r\n";
    Compteurs_horaires n{};
    Analyse_ce_trace_log(f, n, 3);
    int total = 0;
    for (const auto& mois : n)
      for (int v : mois) total += v;
    if (c.heure == 0) {
      EXPECT_EQ(total, 0) << c.ligne;
    } else {
      EXPECT_EQ(total, 1) << c.ligne;
      EXPECT_EQ(n[2][std::size_t(c.heure - 1)], 1) << c.ligne;
    }
  }
  Compteurs_horaires n{};
  Analyse_ce_trace_log(dossier_.path() + "/absent.txt", n, 3);
  EXPECT_EQ(n[2][13], 0);
}

TEST_F(DiagrammesDuMois, CouleursDesIndices) {
  EXPECT_EQ(Couleur_de_l_indice(5, 10, false), COLORREF(0xFFFF00));  // hue 180: cyan
  EXPECT_EQ(Couleur_de_l_indice(5, 10, true), RGB(127, 127, 127));
  EXPECT_EQ(Couleur_de_l_indice(10, 10, false), COLORREF(0x0000FF));  // the busiest hour...
  EXPECT_EQ(Couleur_de_l_indice(0, 10, false), COLORREF(0x0000FF));   // ...and the empty ones: red
  EXPECT_EQ(Couleur_de_l_indice(10, 10, true), RGB(255, 255, 255));
}

TEST_F(DiagrammesDuMois, LaGrilleEtSaRelecture) {
  Compteurs_horaires n{};
  n[2][13] = 10;  // March, hour 14
  n[2][4] = 5;    // March, hour 5
  tcol_plan d;
  TCalque& c = *d.calque(0);
  Dessiner_la_grille(c, n);
  // 24 cells of March, its month number, 24 hour labels.
  ASSERT_EQ(c.count(), 24 + 1 + 24);
  const auto vus = noms(c);
  EXPECT_EQ(vus[4], "Mois Mars 5 Heure 50% 5/10");
  EXPECT_EQ(vus[0], "Mois Mars 1 Heure 0% 0/10");
  EXPECT_EQ(vus[24], "3");
  EXPECT_EQ(vus[25], "1");
  EXPECT_EQ(vus[48], "24h");

  // Written by the native writer and read back: the same elements.
  ecriture_binaire = false;
  TArguments_export_ato a;
  a.nom_de_fichier = "grille.ato";
  TMemoryStream s;
  bool erreur = false;
  d.Export_ato(&s, a, erreur);
  ASSERT_FALSE(erreur);
  const std::string texte = document::contenu(s);
  tcol_plan relu;
  TPoint origine{};
  ASSERT_EQ(Lire_ato_depuis_la_memoire(texte.data(), texte.size(), relu.calque(0), &relu, nullptr, nullptr, nullptr,
                                       nullptr, false, origine, nullptr),
            IMPATO_Ok);
  EXPECT_EQ(noms(*relu.calque(0)), vus);
}

TEST_F(DiagrammesDuMois, LeCercle) {
  Compteurs_horaires n{};
  n[0][0] = 4;  // January only
  tcol_plan d;
  TCalque& c = *d.calque(0);
  Dessiner_le_diagramme_circulaire(c, T2DPOINT{2100, 2970}, n, false);
  // January's name, its 24 ring segments, the caption; the empty months nothing.
  ASSERT_EQ(c.count(), 1 + 24 + 1);
  EXPECT_EQ(c.forme(0)->nom_de_la_forme(), "Janvier");
  EXPECT_EQ(c.forme(1)->nom_de_la_forme(), "Mois Janvier 1 Heure 100%");
  EXPECT_EQ(c.forme(2)->nom_de_la_forme(), "Mois Janvier 2 Heure 0%");
  EXPECT_EQ(c.forme(25)->nom_de_la_forme(), "Périodes");
  // The name at the middle of January's sector (15 degrees), radius 861
  // about (1050, 1485).
  const TRect r = c.forme(0)->rect;
  const double a = 15.0 * std::numbers::pi / 180.0;
  EXPECT_NEAR((r.left + r.right) / 2.0, 1050 + 861 * std::cos(a), 1.5);
  EXPECT_NEAR((r.top + r.bottom) / 2.0, 1485 - 861 * std::sin(a), 1.5);

  // The months without use: their names and 24 red chords each.
  tcol_plan e;
  Dessiner_le_diagramme_circulaire(*e.calque(0), T2DPOINT{2100, 2970}, n, true);
  EXPECT_EQ(e.calque(0)->count(), 12 + 24 + 11 * 24 + 1);
}

TEST_F(DiagrammesDuMois, UneAnneeEcriteParLeJournal) {
  Trace_log("Lecture", "c:\\plans\\a.ato");
  Trace_log("Clôture", "");
  T_DATE jour{};
  get_system_date(jour);
  const Compteurs_horaires n = Compter_l_annee(jour.Annee, false);
  int total = 0;
  for (int v : n[std::size_t(jour.Mois - 1)]) total += v;
  EXPECT_EQ(total, 2);
  for (std::size_t m = 0; m < 12; ++m)
    if (int(m) != jour.Mois - 1)
      for (int v : n[m]) EXPECT_EQ(v, 0);
  // A year without any day file: the grid has only its hour labels.
  tcol_plan d;
  Dessiner_la_grille(*d.calque(0), Compter_l_annee(jour.Annee - 30, false));
  EXPECT_EQ(d.calque(0)->count(), 24);
}

}  // namespace
