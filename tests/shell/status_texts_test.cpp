// The wordings of the status line, character for character.

#include <gtest/gtest.h>

#include <cstdint>

#include "shell/unit_status.h"

namespace {

using namespace Unit_status::textes;

TEST(StatusTexts, Grouping) {
  // Groups of three are counted from the right, so 999 stays whole and 1234567 splits as 1, 234,
  // 567.
  EXPECT_EQ(grouper_par_blancs(0), "0");
  EXPECT_EQ(grouper_par_blancs(999), "999");
  EXPECT_EQ(grouper_par_blancs(1000), "1 000");
  EXPECT_EQ(grouper_par_blancs(1234567), "1 234 567");
  EXPECT_EQ(grouper_par_blancs(-1234), "-1 234");  // no separator after the sign
  EXPECT_EQ(grouper_par_blancs(-123), "-123");
  EXPECT_EQ(grouper_par_points(1234567), "1.234.567");
  // The magnitude of INT64_MIN does not fit in an int64_t, so simply negating the value before
  // grouping would overflow.
  EXPECT_EQ(grouper_par_points(INT64_MIN), "-9.223.372.036.854.775.808");
}

// Seconds are ms / 1000 and the rest is ms % 1000: 61002 gives 61 and 2, with no minutes. The
// seconds part is left out below 1000, while the milliseconds part stays even at 0. The two
// wordings differ only when that rest is 1.
TEST(StatusTexts, DurationsInSecondsAndMilliseconds) {
  struct Case {
    std::int32_t ms;
    const char* duree;
    const char* lecture;
  } cases[] = {
      {0, "0 milliseconde", "Temps de lecture 0 milliseconde"},
      {1, "1 milliseconde", "Temps de lecture 1 millisecondes"},  // "s" whenever not 0
      {2, "2 millisecondes", "Temps de lecture 2 millisecondes"},
      {999, "999 millisecondes", "Temps de lecture 999 millisecondes"},
      {1000, "1 Seconde 0 milliseconde", "Temps de lecture 1 Seconde 0 milliseconde"},
      {1001, "1 Seconde 1 milliseconde", "Temps de lecture 1 Seconde 1 millisecondes"},
      {2500, "2 Secondes 500 millisecondes", "Temps de lecture 2 Secondes 500 millisecondes"},
      {61002, "61 Secondes 2 millisecondes", "Temps de lecture 61 Secondes 2 millisecondes"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(duree(c.ms), c.duree) << c.ms;
    EXPECT_EQ(temps_de_lecture(c.ms), c.lecture) << c.ms;
  }
  EXPECT_EQ(message_et_temps("Grouper", 2500), "Grouper 2 Secondes 500 millisecondes");
  // The core count stands before the duration, followed by two spaces, and takes its plural
  // separately from the seconds.
  EXPECT_EQ(message_et_temps_coeurs("Flou", 1500, 1), "Flou 1 Cœur  1 Seconde 500 millisecondes");
  EXPECT_EQ(message_et_temps_coeurs("Flou", 20, 8), "Flou 8 Cœurs  20 millisecondes");
}

TEST(StatusTexts, ReadingAndWritingTimeWithTheFile) {
  // The size is grouped with points here, whereas taille_du_fichier groups the same number with
  // blanks.
  EXPECT_EQ(temps_de_lecture_et_fichier(2500, "plan.ato", 1234567, false),
            "Temps de lecture 2 Secondes 500 millisecondes - Fichier 'plan.ato' Taille du fichier = 1.234.567 "
            "Octets");
  EXPECT_EQ(temps_de_lecture_et_fichier(40, "a.ato", 12, true),
            "Temps d'écriture 40 millisecondes - Fichier 'a.ato' Taille du fichier = 12 Octets");
}

TEST(StatusTexts, SizesAndResolutions) {
  EXPECT_EQ(taille_du_fichier(1234567, false), "Taille du fichier = 1 234 567 Octets");
  EXPECT_EQ(taille_du_fichier(12, true), "Taille des fichiers = 12 Octets");
  EXPECT_EQ(taille_et_resolution(20480, 640, 480),
            "Taille du fichier = 20 480 Octets - Avec une résolution de  : (640 x 480) Pixels");
  // Pixel dimensions are not grouped: 1920 keeps its four digits together.
  EXPECT_EQ(resolution(1920, 1080), "Avec une résolution de  : (1920 x 1080) Pixels");
  // The rate has three decimals after a point, and the text ends in a blank without the word
  // Pixels.
  EXPECT_EQ(facteur_de_zoom(12.5, 100, 50),
            "Taux de conversion de l'image : 12.500 % Avec une résolution de  : (100 x 50) ");
  // Three thousand million is above the 32-bit signed maximum of 2147483647, so the size has to
  // travel as 64 bits.
  EXPECT_EQ(taille_des_donnees(3000000000LL), "Vous avez placer en mémoire 3 000 000 000 Octets");
  EXPECT_EQ(nombre_de_fichiers_et_taille(3, 4096), "Nombre de fichiers 3 soit 4 096 Octets");
}

TEST(StatusTexts, OperationTimes) {
  // A zero duration gives an empty text even though a core count is passed.
  EXPECT_EQ(duree_de_l_operation(0, 4, false, 8), "");
  EXPECT_EQ(duree_de_l_operation(1, 1, false, 8), "Cette opération à durée plus de 1 Milliseconde sur 1 Cœur");
  EXPECT_EQ(duree_de_l_operation(12345, 4, false, 8),
            "Cette opération à durée plus de 12 345 Millisecondes sur 4 Cœurs");
  // With a count of 0 the last argument is reported instead, and the flag replaces it by 1. With a
  // count of 4, as above, the 8 does not appear.
  EXPECT_EQ(duree_de_l_operation(250, 0, false, 8), "Cette opération à durée plus de 250 Millisecondes Nb Core = 8");
  EXPECT_EQ(duree_de_l_operation(250, 0, true, 8), "Cette opération à durée plus de 250 Millisecondes Nb Core = 1");
  EXPECT_EQ(temps_d_execution(0), "");
  EXPECT_EQ(temps_d_execution(1), "Cette opération à durée plus de 1 Milliseconde");
  // Unlike duree_de_l_operation, which writes 12 345, this wording leaves thousands ungrouped.
  EXPECT_EQ(temps_d_execution(1500), "Cette opération à durée plus de 1500 Millisecondes");
}

TEST(StatusTexts, ColourSwatchText) {
  // A COLORREF keeps red in its low byte, so RGB(255, 128, 0) is 0x0080FF as a number and the text
  // has to reverse the bytes.
  EXPECT_EQ(couleur(RGB(255, 128, 0), "Orange", ""), "Orange #FF8000");
  // An empty name leaves no blank before the #, just as an empty last text leaves none at the end.
  EXPECT_EQ(couleur(RGB(1, 2, 3), "", "sous la souris"), "#010203 sous la souris");
  char html[16] = {};
  Twindow_Status::Local_TcolorRef_to_text_html(RGB(0x12, 0x34, 0x56), html, true);
  EXPECT_STREQ(html, "#123456 ");
  // The same buffer is reused: the terminator must land on the blank left by the first call, or
  // the old ending would show.
  Twindow_Status::Local_TcolorRef_to_text_html(RGB(0x12, 0x34, 0x56), html, false);
  EXPECT_STREQ(html, "#123456");
}

}  // namespace
