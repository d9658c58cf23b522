// The native text reader's display while it reads a file: the "*Created"
// line on the status line (not at start-up), and the tool window's renderer
// indication, "alias" during the reading and the chosen renderer after it
// (left alone while the document preview reads); the time line's stops,
// which a reading replaces, and the panels and layers refreshed as the
// layers and paths come; the black-and-white header the dashes follow.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/trec_pref.h"
#include "foundation/wmain_state.h"  // Time_line_stops
#include "framework/status_line.h"
#include "io/imporato.h"
#include "io/suivi_de_lecture.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/de_doted.h"          // rozo_dashdot_line
#include "model/lecture_ato_state.h"  // black_as_white
#include "model/index_color.h"  // tindex_waste
#include "platform/vcl/contnrs.h"  // TObjectList
#include "support/canvas.h"        // Toile

namespace {

// The status line's timed messages, and nothing else.
class MessagesDuStatus final : public TStatus_line_service {
 public:
  std::vector<std::string> messages;
  std::vector<std::int32_t> delais;
  TWinbase* Objet() override { return nullptr; }
  void Show_string(const std::string&) override {}
  void Show_a_message(const char* t, std::int32_t d, COLORREF, LongBool) override {
    messages.push_back(t);
    delais.push_back(d);
  }
  void Show_a_message_court(const std::string&, COLORREF, LongBool) override {}
  void Show_a_message_loadstring(std::int32_t) override {}
  void Show_a_message_and_a_time(const char*, std::int32_t, std::int32_t, bool) override {}
  void Show_une_couleur(COLORREF, COLORREF, std::int32_t, const std::string&) override {}
  void Show_this_color_instead(COLORREF) override {}
  void Show_a_message_cours_and_a_color(const std::string&, COLORREF, std::int32_t, std::int32_t) override {}
  void Show_time_during_of_operation(std::int32_t, std::int32_t) override {}
  void Afficher_le_temps_d_execution(std::int32_t) override {}
  void Set_temp_de_lecture(std::int32_t, std::int32_t) override {}
  void Vider_temp_de_lecture() override {}
  void Show_the_File_size(std::int32_t, bool, std::int32_t) override {}
  void Show_temps_d_evolution(const std::string&, std::int64_t, std::int64_t, std::int64_t) override {}
  void Redraw(std::int32_t) override {}
  void Set_triangle_occupe(bool) override {}
  void Set_message_des_outils(std::int32_t) override {}
  void Invalidate() override {}
  void Dimension(const TRect&) override {}
  void Show_aide_du_menu(const std::string&) override {}
  void wmStatus_zoom(TMessage&) override {}
  void wmStatus_rotation(TMessage&) override {}
};

bool demarre = false;
std::vector<std::int32_t> indications;

class LectureAto : public document::DocumentTest {
 protected:
  void SetUp() override {
    document::DocumentTest::SetUp();
    avant_ = status_line_service;
    status_line_service = &status_;
    services_de_lecture_ato = {[] { return demarre; }, [](std::int32_t g) { indications.push_back(g); }};
    demarre = false;
    indications.clear();
    fichier_ = dirs_.root() + "/cree.ato";
    std::ofstream(fichier_, std::ios::binary) << "*C\r\n*Created by Zizire 15\r\n*EOF\r\n";
  }
  void TearDown() override {
    status_line_service = avant_;
    services_de_lecture_ato = {};
    document::DocumentTest::TearDown();
  }
  IMPATO lire() {
    tcol_plan d;
    TPoint origine{};
    std::int32_t ecoule = 0;
    return Lire_ato_dans_une_collection(fichier_, d.calque(0), &d, nullptr, nullptr, nullptr, nullptr, false,
                                        origine, ecoule, nullptr);
  }
  MessagesDuStatus status_;
  TStatus_line_service* avant_ = nullptr;
  std::string fichier_;
};

TEST_F(LectureAto, CreatedLineAndRendererIndicationWhileAFileIsRead) {
  trec_pref.bool_radio_affichage_avec_crenelage = -1;
  trec_pref.bool_radio_affichage_anti_crenelage = 0;
  ASSERT_EQ(lire(), IMPATO_Ok);
  ASSERT_EQ(status_.messages.size(), 1u);
  EXPECT_EQ(status_.messages[0], fichier_ + " *Created by Zizire 15");
  EXPECT_EQ(status_.delais[0], 1024);
  EXPECT_EQ(indications, (std::vector<std::int32_t>{2, 0}));
  // GDI+ chosen; then the own renderer, which the reading leaves shown.
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
  trec_pref.bool_radio_affichage_anti_crenelage = -1;
  indications.clear();
  lire();
  EXPECT_EQ(indications, (std::vector<std::int32_t>{2, 1}));
  trec_pref.bool_radio_affichage_anti_crenelage = 0;
  trec_pref.bool_radio_affichage_en_memoire = -1;
  indications.clear();
  lire();
  EXPECT_EQ(indications, (std::vector<std::int32_t>{2}));
  // No renderer chosen (no preferences read): the reading chooses none.
  trec_pref.bool_radio_affichage_en_memoire = 0;
  indications.clear();
  lire();
  EXPECT_TRUE(indications.empty());
  trec_pref.bool_radio_affichage_en_memoire = -1;
  // At start-up the line is not shown; the preview leaves the indication.
  demarre = true;
  status_.messages.clear();
  lecture_pour_un_apercu = true;
  indications.clear();
  lire();
  lecture_pour_un_apercu = false;
  EXPECT_TRUE(status_.messages.empty());
  EXPECT_TRUE(indications.empty());
}

TEST_F(LectureAto, StopsReplacedAndPanelsFollowTheLayersRead) {
  // The stops of the drawing shown before go; the file's own come.
  TObjectList arrets(true);
  TObjectList* const avant = Time_line_stops;
  Time_line_stops = &arrets;
  arrets.Add(new tindex_waste(9, 9, 9));
  static std::int32_t calques = 0, repeints = 0;
  calques = repeints = 0;
  services_de_lecture_ato.calque_ajoute = [] { ++calques; };
  services_de_lecture_ato.repeindre = [] { ++repeints; };
  const std::string chemin = "line{\r\nname=\"a\"\r\nmve{0;0;500;300}\r\n}\r\n";
  std::ofstream(fichier_, std::ios::binary)
      << "*C\r\nLayer name=\"Un\"\r\n" << chemin << chemin << "Layer name=\"Deux\"\r\n"
      << "Time_line_element=3\r\nTime_line_position=4\r\nTime_line_time=500\r\n*EOF\r\n";
  trec_pref.bool_actualiser_les_panneau_pendant_la_lecture = true;
  const IMPATO r = lire();
  const std::int32_t repeints_avec = repeints;
  // Without the preference the panels are left for the end of the reading.
  trec_pref.bool_actualiser_les_panneau_pendant_la_lecture = false;
  repeints = 0;
  lire();
  Time_line_stops = avant;
  EXPECT_EQ(r, IMPATO_Ok);
  ASSERT_EQ(arrets.Count(), 1);
  const auto* arret = static_cast<tindex_waste*>(arrets[0]);
  EXPECT_EQ(arret->element, 3);
  EXPECT_EQ(arret->pos, 4);
  EXPECT_EQ(arret->time, 500);
  EXPECT_EQ(calques, 4);  // two layers, each of the two readings
  EXPECT_EQ(repeints_avec, 2);
  EXPECT_EQ(repeints, 0);
}

TEST_F(LectureAto, BlackWhiteHeaderDrawsTheBlackDashesWhiteInGdi) {
  // A black dash-dot line on a black canvas: seen only when the drawing
  // read said "*Black-White=0".
  const T2DPOINT ligne[2] = {{0, 50}, {290, 50}};
  auto blancs = [&](const char* entete) {
    std::ofstream(fichier_, std::ios::binary) << "*C\r\n" << entete << "\r\n*EOF\r\n";
    EXPECT_EQ(lire(), IMPATO_Ok) << entete;
    test_support::Toile t(300, 100, RGB(0, 0, 0));
    rozo_dashdot_line(t.dc(), nullptr, ligne, 2, 0, 12, 255, 1);
    return t.compte(RGB(255, 255, 255));
  };
  EXPECT_GT(blancs("*Black-White=0"), 100);
  EXPECT_EQ(blancs("*Black-White=1"), 0);
  black_as_white = false;
}

}  // namespace
