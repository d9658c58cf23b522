// Sort orders of the drawing window's lists and the start values of the
// drawing-window command globals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "view/disque_window.h"
#include "view/disque_window_commandes.h"
#include "view/wproche.h"
#include "platform/vcl/graphics.h"
#include "shell/unit_status.h"

namespace {

TEST(Wproche, ShortNameBetweenHashAndDot) {
  EXPECT_EQ(Nom_court_a_trier("plan#12.ato"), "12");
  EXPECT_EQ(Nom_court_a_trier("plan.v1#3.ato"), "3");     // the dot after the "#"
  EXPECT_EQ(Nom_court_a_trier("plan#12"), "plan#12");     // no dot after it: the whole key
  EXPECT_EQ(Nom_court_a_trier("plan.ato"), "plan.ato");   // no "#": the whole key
  EXPECT_EQ(Nom_court_a_trier("#.ato"), "");
}

// An entry as the file lists hold it.
struct Entree {
  char pc_name_to_sort[1025];
};

TEST(Wproche, VersionEntriesSortShorterFirstThenByBytes) {
  EXPECT_LT(Compare_proc_who_need_to_be_sorted("a#9.ato", "a#10.ato"), 0);  // "9" is shorter than "10"
  EXPECT_GT(Compare_proc_who_need_to_be_sorted("a#10.ato", "a#09.ato"), 0);  // same length: bytes
  EXPECT_EQ(Compare_proc_who_need_to_be_sorted("x#12.ato", "y#12.ps"), 0);
  EXPECT_LT(Compare_proc_who_need_to_be_sorted(nullptr, "a#1.ato"), 0);
  EXPECT_GT(Compare_proc_who_need_to_be_sorted("a#1.ato", nullptr), 0);
  EXPECT_EQ(Compare_proc_who_need_to_be_sorted(static_cast<const char*>(nullptr), nullptr), 0);

  std::vector<Entree> e(4);
  const char* noms[] = {"d#100.ato", "d#20.ato", "d#3.ato", "d#21.ato"};
  for (int i = 0; i < 4; ++i) std::strcpy(e[i].pc_name_to_sort, noms[i]);
  std::vector<const Entree*> liste = {&e[0], &e[1], nullptr, &e[2], &e[3]};
  std::sort(liste.begin(), liste.end(),
            [](const Entree* a, const Entree* b) { return Compare_proc_who_need_to_be_sorted(a, b) < 0; });
  EXPECT_EQ(liste[0], nullptr);
  EXPECT_STREQ(liste[1]->pc_name_to_sort, "d#3.ato");
  EXPECT_STREQ(liste[2]->pc_name_to_sort, "d#20.ato");
  EXPECT_STREQ(liste[3]->pc_name_to_sort, "d#21.ato");
  EXPECT_STREQ(liste[4]->pc_name_to_sort, "d#100.ato");
}

struct Index {
  int pos;
};

TEST(Wproche, SelectionEntriesByIndex) {
  const Index a{3}, b{7}, c{3};
  EXPECT_LT(sort_plot_selon_horizon(&a, &b), 0);
  EXPECT_GT(sort_plot_selon_horizon(&b, &a), 0);
  EXPECT_EQ(sort_plot_selon_horizon(&a, &c), 0);
  EXPECT_LT(sort_plot_selon_horizon(static_cast<const Index*>(nullptr), &a), 0);
  EXPECT_EQ(sort_plot_selon_horizon(-2147483647 - 1, 2147483647), -1);  // no subtraction overflow
}

// The values a process starts with: checked in a process of its own, since
// any earlier test of this program may have started and ended a window.
TEST(DisqueWindowCommandes, StartValues) {
  EXPECT_EQ(test_support::run_child({}, "DisqueWindowCommandes.ValeursDeDepart", {}, ""), 0);
}

CHILD_TEST(DisqueWindowCommandes, ValeursDeDepart) {
  EXPECT_EQ(taille_texte_courante, 120);
  EXPECT_FALSE(croix_diagonales);
  EXPECT_TRUE(demarrage_en_cours);
  EXPECT_EQ(Disque_window, nullptr);
  EXPECT_EQ(int(TM_Krita), 0);
  EXPECT_EQ(int(TM_Rapee), 2);
  EXPECT_EQ(int(TM_Gimp), 3);
  EXPECT_EQ(int(TM_GIMP_exe_2_10), 5);
  // The page frames of a first start: off, 8 by 12, gutter 256 twips,
  // no margins, cyan, under the elements, not magnetic, sensitivity 2.
  EXPECT_FALSE(cadres_autorises);
  const Trec_cadres_de_la_page& c = cadres_de_la_page;
  EXPECT_EQ(c.nombre_horizontal, 8);
  EXPECT_EQ(c.nombre_vertical, 12);
  EXPECT_EQ(c.goulotte, 256);
  EXPECT_TRUE(c.sous_les_elements);
  EXPECT_EQ(c.couleur_des_cadres, RGB(0, 255, 255));
  EXPECT_EQ(c.couleur_des_goulottes, RGB(0, 255, 255));
  EXPECT_EQ(c.marge_gauche + c.marge_haute + c.marge_droite + c.marge_basse, 0);
  EXPECT_FALSE(c.magnetique);
  EXPECT_EQ(c.sensibilite, 2);
}

TEST(DisqueWindowCommandes, DeleteAndGradientIds) {
  EXPECT_EQ(kCmdSupprimer, 229);
  EXPECT_TRUE(Est_la_commande_des_degrades(504));
  EXPECT_TRUE(Est_la_commande_des_degrades(510));
  EXPECT_FALSE(Est_la_commande_des_degrades(505));
}

TEST(DisqueWindow, KeptPictureEndsWhenAPopupOpensOrTheMenuCloses) {
  struct Cas {
    unsigned drapeaux;
    bool liberee;
  } cas[] = {{0x0000, false}, {0x0080, false}, {0x0010, true}, {0x0090, true}, {0xFFFF, true}};
  for (const Cas& k : cas) {
    TDisque_window w;
    w.Memorisation_d_une_image_avant_traitement = new TBitmap;
    EXPECT_EQ(w.Menu_select_libere_la_memorisation(k.drapeaux), k.liberee) << k.drapeaux;
    EXPECT_EQ(w.Memorisation_d_une_image_avant_traitement == nullptr, k.liberee) << k.drapeaux;
  }  // the window frees a picture still kept
  TDisque_window vide;
  EXPECT_FALSE(vide.Menu_select_libere_la_memorisation(0xFFFF));
}

TEST(DisqueWindow, PassesZoomAndRotationToTheStatusLine) {
  TDisque_window w;
  TMessage rotation;
  rotation.Msg = WM_ROZO_STATUS_ROTATION;
  rotation.WParam = 450;
  rotation.LParam = 1440;
  w.wmStatus_rotation(rotation);  // no status line: nothing
  Twindow_Status status;
  window_Status = &status;
  w.wmStatus_rotation(rotation);
  EXPECT_EQ(status.angle_rotation, 450);
  EXPECT_EQ(status.longueur_rotation, 1440);
  TMessage zoom;
  zoom.WParam = static_cast<WPARAM>(-150);
  w.wmStatus_zoom(zoom);
  EXPECT_EQ(status.libeler_du_zoom, "-150%");
  window_Status = nullptr;
}

}  // namespace
