// The status line's state with and without its window, its timers, and the
// calls that do nothing while it does not exist.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/lec_color.h"
#include "platform/system/clock.h"
#include "platform/win/resources.h"  // platform::set_resource_dir
#include "platform/win/test_api.h"
#include "foundation/table_des_chaines.h"
#include "model/col_plan.h"
#include "platform/vcl/streams.h"
#include "shell/unit_status.h"
#include "shell/wmain.h"
#include "shell_fixture.h"
#include "view/disque_window.h"

namespace {

using shelltest::ShellTest;

class StatusLine : public ShellTest {
 protected:
  // A status line with a real (headless) window whose timers reach WMTimer.
  HWND avec_fenetre(Twindow_Status& s) {
    s.hwindow = fenetre(0, 1000, 800, 24);
    shelltest::g_handler = [&s](HWND h, UINT msg, WPARAM w, LPARAM, LRESULT& r) {
      if (h != s.hwindow || msg != WM_TIMER) return false;
      s.WMTimer(static_cast<UINT>(w));
      r = 0;
      return true;
    };
    return s.hwindow;
  }
};

TEST_F(StatusLine, NilStatusLineIgnoresEveryCall) {
  ASSERT_EQ(window_Status, nullptr);
  Unit_status::Show_string("x");
  Unit_status::Show_a_message("x", 100, 0, -1);
  Unit_status::Show_a_message_court("x", 0, -1);
  Unit_status::Show_a_message_loadstring(8228);
  Unit_status::Show_a_message_and_a_time("x", 10, 3200, false);
  Unit_status::Show_une_couleur(RGB(1, 2, 3), 0, 100, "t");
  Unit_status::Show_this_color_instead(RGB(1, 2, 3));
  Unit_status::Show_a_message_cours_and_a_color("x", 0, 100);
  Unit_status::Show_time_during_of_operation(0, 0);
  Unit_status::Afficher_le_temps_d_execution(12);
  Unit_status::Set_temp_de_lecture(1200, 3200);
  Unit_status::Show_the_File_size(10, false, 100);
  Unit_status::Show_temps_d_evolution("x", 0, 10, 1);
  Unit_status::Redraw(-1);
  EXPECT_EQ(couleur_survolee, 0u);
}

TEST_F(StatusLine, WindowlessLineKeepsWhatItShows) {
  Twindow_Status s;
  window_Status = &s;
  Unit_status::Show_a_message("Lecture", 6400, RGB(255, 0, 0), -1);
  EXPECT_EQ(s.message, "Lecture");
  EXPECT_EQ(s.couleur_message, RGB(255, 0, 0));
  EXPECT_TRUE(s.message_minute);
  EXPECT_EQ(s.delai_message, 6400);
  s.Show_a_message("Autre", 100, RGB(0, 0, 255), 0);
  EXPECT_EQ(s.message, "Autre");
  EXPECT_FALSE(s.message_minute);
  EXPECT_EQ(s.couleur_message, RGB(0, 0, 255));
  s.Show_a_message_and_a_time("Grouper", 2500, 3200, false);
  EXPECT_EQ(s.message, "Grouper 2 Secondes 500 millisecondes");
  EXPECT_EQ(s.delai_message, 3200);
  // Both orders of the reading-time call reach the line, which keeps the
  // text and shows it for the time asked.
  Unit_status::Set_temp_de_lecture_and_filename(40, "a.ato", true, 3100, 12);
  EXPECT_EQ(s.pc_temp_de_lecture, "Temps d'écriture 40 millisecondes - Fichier 'a.ato' Taille du fichier = 12 Octets");
  EXPECT_EQ(s.message, s.pc_temp_de_lecture);
  EXPECT_TRUE(s.message_minute);
  EXPECT_EQ(s.delai_message, 3100);
  Unit_status::Set_temp_de_lecture_and_filename(1500, "b.ato", 1234, 3200, false);
  EXPECT_EQ(s.pc_temp_de_lecture,
            "Temps de lecture 1 Seconde 500 millisecondes - Fichier 'b.ato' Taille du fichier = 1.234 Octets");
  s.Show_the_File_size_and_resolution(20480, 640, 480, 900);
  EXPECT_EQ(s.message, "Taille du fichier = 20 480 Octets - Avec une résolution de  : (640 x 480) Pixels");
  EXPECT_EQ(s.delai_message, 900);
  EXPECT_EQ(s.couleur_message, kStatusBleu);
  s.Show_temps_d_evolution("Calcul", 0, 10, 0);
  EXPECT_EQ(s.message, "Calcul ");
}

TEST_F(StatusLine, ShortMessageRules) {
  Twindow_Status s;
  s.Show_a_message_court("A", kStatusNoir, 0);  // not timed: becomes the lasting message
  EXPECT_EQ(s.message, "A");
  EXPECT_FALSE(s.message_minute);
  s.Show_a_message_court("B", kStatusBleu, -1);  // timed: 5000 ms
  EXPECT_EQ(s.message, "B");
  EXPECT_TRUE(s.message_minute);
  EXPECT_EQ(s.delai_message, 5000);
  s.delai_message = 0;
  s.Show_a_message_court("B", kStatusRouge, -1);  // already the message: nothing changes
  EXPECT_EQ(s.delai_message, 0);
  EXPECT_EQ(s.couleur_message, kStatusBleu);
  s.texte_outil = "Outil";
  s.Show_a_message_court("Outil", kStatusNoir, -1);  // already the line's tool text
  EXPECT_EQ(s.message, "B");
}

TEST_F(StatusLine, LoadStringShowsEachIdOnceInRed) {
  const std::string fichier = sandbox_dir() + "/strings.txt";
  FILE* f = std::fopen(fichier.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("8228\tAucun objet s\xc3\xa9lectionn\xc3\xa9.\n# comment\n8338\tUne ligne\\nDeux\n", f);
  std::fclose(f);
  platform::set_resource_dir(sandbox_dir());
  EXPECT_EQ(Texte_de_la_chaine(8338), "Une ligne\nDeux");
  EXPECT_EQ(Texte_de_la_chaine(1), "");

  Twindow_Status s;
  s.Show_a_message_loadstring(8228);
  EXPECT_EQ(s.message, "Aucun objet sélectionné.");
  EXPECT_EQ(s.couleur_message, kStatusRouge);
  EXPECT_FALSE(s.message_minute);
  s.message = "autre";
  s.Show_a_message_loadstring(8228);  // the same id again: nothing
  EXPECT_EQ(s.message, "autre");
  platform::set_resource_dir("");
}

TEST_F(StatusLine, PrivateMessagesUpdateTheFields) {
  Twindow_Status s;
  TMessage m;
  m.WParam = 450;
  m.LParam = 1200;
  s.wmStatus_rotation(m);
  EXPECT_EQ(s.angle_rotation, 450);
  EXPECT_EQ(s.longueur_rotation, 1200);
  m.WParam = 2000;
  m.LParam = 3000;
  s.wmStatus_dimension(m);
  EXPECT_EQ(s.rectangle_largeur_hauteur.x, 2000);
  EXPECT_EQ(s.rectangle_largeur_hauteur.y, 3000);
  // The point comes in tenths of a millimetre (twips in the inch unit).
  m.WParam = 0;
  m.LParam = MAKELPARAM(-100, 254);
  s.WMStatus_point(m);
  EXPECT_EQ(s.coordonne.x, -567);
  EXPECT_EQ(s.coordonne.y, 1440);
  m.WParam = static_cast<WPARAM>(-150);
  s.wmStatus_zoom(m);
  EXPECT_EQ(s.libeler_du_zoom, "-150%");
  static const char outil[] = "Rectangle";
  m.WParam = static_cast<WPARAM>(-1);
  m.LParam = reinterpret_cast<LPARAM>(outil);
  s.wmRozoStatusLine_tools(m);
  EXPECT_EQ(s.texte_outil, "Rectangle");
  s.WMTimer(kTimerStatusOutil);
  EXPECT_EQ(s.texte_outil, "");
  struct Cadre {
    TRect rect{10, 20, 110, 70};
  } cadre;
  s.Dimension(&cadre);
  EXPECT_EQ(s.rectangle_largeur_hauteur.x, 100);
  EXPECT_EQ(s.rectangle_largeur_hauteur.y, 50);
}

TEST_F(StatusLine, TimedMessageGoesWhenItsTimerEnds) {
  Twindow_Status s;
  avec_fenetre(s);
  s.Show_a_message("Temporaire", 1000, kStatusNoir, -1);
  platform::run_until_idle();
  platform::advance_clock(900);
  platform::run_until_idle();
  EXPECT_EQ(s.message, "Temporaire");
  platform::advance_clock(200);
  platform::run_until_idle();
  EXPECT_EQ(s.message, "");
  EXPECT_FALSE(s.message_minute);

  // An untimed message is not cleared by the timer of the timed one it replaces.
  s.Show_a_message("Vite", 500, kStatusNoir, -1);
  s.Show_string("Durable");
  platform::advance_clock(1000);
  platform::run_until_idle();
  EXPECT_EQ(s.message, "Durable");

  // A message with a swatch: both go together.
  s.Show_a_message_cours_and_a_color("Couleur", RGB(1, 2, 3), 800);
  EXPECT_TRUE(s.carre_du_message);
  EXPECT_EQ(s.couleur_du_carre, RGB(1, 2, 3));
  EXPECT_EQ(s.couleur_message, RGB(1, 2, 3));
  s.Show_a_message_cours_and_a_color("Couleur 2", RGB(4, 5, 6), 800);
  EXPECT_EQ(s.couleur_du_carre, RGB(4, 5, 6));
  platform::advance_clock(900);
  platform::run_until_idle();
  EXPECT_FALSE(s.carre_du_message);
  EXPECT_EQ(s.message, "");
}

// A message longer than its field is read whole while it shows: the zoom
// field and the others it reaches wait until it goes.
TEST_F(StatusLine, ALongMessageIsNotCoveredByTheFieldsUntilItGoes) {
  Twindow_Status s;
  avec_fenetre(s);
  s.libeler_du_zoom = "100 %";
  auto rouge_dans_le_zoom = [&s] {
    HDC ecran = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(ecran);
    HBITMAP image = CreateCompatibleBitmap(ecran, 800, 24);
    ReleaseDC(nullptr, ecran);
    HGDIOBJ avant = SelectObject(dc, image);
    s.xy_rect = TRect{0, 0, 800, 24};
    PAINTSTRUCT ps{};
    s.Paint(dc, ps);
    std::int32_t rouges = 0;
    for (int x = 380; x < 440; ++x)
      for (int y = 0; y < 24; ++y) {
        const COLORREF c = GetPixel(dc, x, y);
        if (GetRValue(c) > 150 && GetGValue(c) < 100 && GetBValue(c) < 100) ++rouges;
      }
    SelectObject(dc, avant);
    DeleteObject(image);
    DeleteDC(dc);
    return rouges;
  };
  const std::string long_message =
      "Taille du fichier = 123 456 Octets  Temps de lecture 24 Millisecondes  Nombre d'élément = 1 234";
  s.Show_a_message(long_message.c_str(), 1000, kStatusRouge, -1);
  EXPECT_GT(rouge_dans_le_zoom(), 0) << "the message runs on under the zoom";
  platform::advance_clock(1100);
  platform::run_until_idle();
  ASSERT_EQ(s.message, "");
  EXPECT_EQ(rouge_dans_le_zoom(), 0);
  s.Show_a_message("Court", 1000, kStatusRouge, -1);
  EXPECT_EQ(rouge_dans_le_zoom(), 0) << "a short message leaves the zoom field shown";
  // A tool's message is untimed (the arrow's, as the tool palette gives
  // it): it would hide the zoom and the point for as long as the tool is
  // held, so the fields are painted over it.
  s.Show_a_message_court(long_message, kStatusRouge, 0);
  ASSERT_EQ(s.message, long_message);
  EXPECT_EQ(rouge_dans_le_zoom(), 0) << "an untimed message runs under the zoom field";
}

TEST_F(StatusLine, ColourSwatchAndHoveredColour) {
  Twindow_Status s;
  window_Status = &s;
  avec_fenetre(s);
  platform::mouse_move(400, 400);  // over no window of the program
  platform::run_until_idle();
  Unit_status::Show_this_color_instead(RGB(255, 0, 0));
  EXPECT_TRUE(s.couleur_affichee);
  EXPECT_EQ(s.couleur_du_carre, RGB(255, 0, 0));
  EXPECT_EQ(s.couleur_du_texte_carre, kStatusBleu);
  EXPECT_EQ(couleur_survolee, RGB(255, 0, 0));
  EXPECT_NE(s.texte_du_carre.find("#FF0000"), std::string::npos);
  platform::advance_clock(3300);
  platform::run_until_idle();
  EXPECT_FALSE(s.couleur_affichee);

  // Over the drawing window: recorded as pointed, not shown, not hovered.
  TDisque_window dessin;
  dessin.hwindow = fenetre(300, 300, 200, 200);
  Disque_window = &dessin;
  platform::run_until_idle();
  Unit_status::Show_this_color_instead(RGB(0, 255, 0));
  EXPECT_FALSE(s.couleur_affichee);
  EXPECT_EQ(s.derniere_couleur_pointee, RGB(0, 255, 0));
  EXPECT_EQ(couleur_survolee, RGB(255, 0, 0));
}

TEST_F(StatusLine, OperationTimeUsesTheTickCount) {
  Twindow_Status s;
  platform::run_until_idle();
  const std::int32_t debut = static_cast<std::int32_t>(GetTickCount());
  s.Show_time_during_of_operation(debut, 2);
  EXPECT_EQ(s.message, "");  // no time has passed
  platform::advance_clock(1500);
  s.Show_time_during_of_operation(debut, 2);
  EXPECT_EQ(s.message, "Cette opération à durée plus de 1 500 Millisecondes sur 2 Cœurs");
  s.Afficher_le_temps_d_execution(1);
  EXPECT_EQ(s.message, "Cette opération à durée plus de 1 Milliseconde");
  EXPECT_EQ(s.couleur_message, kStatusBleu);
}

TEST_F(StatusLine, EstimatedTimeComesFromTheTickCount) {
  platform::run_until_idle();
  const std::int64_t debut = GetTickCount();
  platform::advance_clock(10000);
  EXPECT_EQ(Unit_status::textes::evolution("Lecture", debut, 40, 10), "Lecture  Temps estimé = 10,00/40,00 secondes");
  EXPECT_EQ(Unit_status::textes::evolution("Lecture", debut, 40, 0), "Lecture ");  // nothing is estimated yet
  Twindow_Status s;
  s.Show_temps_d_evolution("Lecture", debut, 40, 20);
  EXPECT_EQ(s.message, "Lecture  Temps estimé = 10,00/20,00 secondes");
  EXPECT_TRUE(s.message_minute);
}

TEST_F(StatusLine, NearestColourName) {
  const std::string dossier = sandbox_dir() + "/couleurs";
  std::filesystem::create_directories(dossier);
  std::ofstream(dossier + "/ansicoul.txt") << "Rouge #FF0000\nVert pomme #00FF00\n";
  set_colour_names_folder(dossier);
  Initialisation_lec_color();
  EXPECT_EQ(Unit_status::Chercher_le_nom_de_la_couleur(RGB(250, 10, 0)), "Rouge");
  EXPECT_EQ(Unit_status::Chercher_le_nom_de_la_couleur(RGB(0, 200, 30)), "Vert pomme");
  std::string nom = "ancien";
  Unit_status::Chercher_le_nom_de_la_couleur(RGB(240, 0, 20), nom);
  EXPECT_EQ(nom, "Rouge");
  set_colour_names_folder(sandbox_dir() + "/nulle-part");
  Initialisation_lec_color();  // no file: no list
  EXPECT_EQ(Unit_status::Chercher_le_nom_de_la_couleur(RGB(250, 10, 0)), "");
  set_colour_names_folder("");
}

}  // namespace

// Recording an undo step shows its mark, then gives the line back the code
// of the tool that was shown: the tool owner, which keeps the code it sent,
// does not send it again, and the tool's hint (the arrow's, at its next
// hover) must not come in front of the message the action has just written.
TEST_F(StatusLine, AnUndoStepGivesTheToolItsCodeBackAndTheMessageStaysInFront) {
  Twindow_Status s;
  window_Status = &s;
  Unit_status::Set_message_des_outils(482);
  Unit_status::Show_a_message("Temps de lecture 40 millisecondes", 5000, kStatusNoir, -1);
  tcol_plan plan;
  plan.Effectuer_un_clone_de_la_collection_de_dessin("Lecture courante", nullptr, TK_Pas_d_indication_du_temps);
  EXPECT_EQ(Unit_status::Message_des_outils(), 482);
  // Writing the drawing (the copy "Revenir" reads, a save) marks the line
  // the same way and gives the code back too.
  for (const bool marque : {true, false}) {
    TMemoryStream flux;
    TArguments_export_ato a;
    a.nom_de_fichier = "essai.ato";
    a.marque_status = marque;
    bool erreur = false;
    plan.Export_ato(&flux, a, erreur);
    EXPECT_EQ(Unit_status::Message_des_outils(), 482) << marque;
  }
  // The arrow's hover sends its tool's text: already the tool's, it stays behind.
  TMessage m{};
  m.WParam = 482;
  s.wmRozoStatusLine_tools(m);
  EXPECT_FALSE(s.aide_devant);
  EXPECT_EQ(s.message, "Temps de lecture 40 millisecondes");
}
