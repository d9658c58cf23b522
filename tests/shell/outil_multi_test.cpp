// The multi-shape tool and its chooser "Multi" through the drawing window at
// zoom 1 and origin 0 (15 twips a pixel): pictogram drags (dimension lines,
// elbows, arrow heads), stored shapes placed by a click, the chooser's
// scroll range, its file and its close box.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/wutil_files.h"  // file_erase
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // wmain_services.calque_actif
#include "support/checkers.h"  // lire
#include "support/echecs_dits.h"
#include "model/calque.h"
#include "platform/system/paths.h"  // to_linux_path
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/test_api.h"
#include "view/choix_multi.h"
#include "view/outil_multi.h"
#include "view/outils_fixture.h"
#include "support/tour_de_role.h"  // TourDeRole

namespace {

using Noeuds = std::vector<TPoint>;

class OutilMulti : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    calque()->FreeAll();
    multi_mode_pictogramme = true;
    multi_vue_en_grille = true;
    multi_index_choisi = -1;
    multi_demi_angle = M_PI / 4;
    outil = choisir<Toutil_Multi>(495, 816);
    fenetre->wmsg.receiver = hwnd();
    outil->outil_activer(fenetre->wmsg);
    ASSERT_NE(outil->w_multi, nullptr);
    platform::clear_recorded_beeps();
  }
  void TearDown() override {
    multi_mode_pictogramme = true;
    multi_index_choisi = -1;
    multi_demi_angle = M_PI / 4;
    OutilsTest::TearDown();
  }
  // Every node of the last path, closing nodes included, relative to its origin.
  Noeuds relatifs() {
    Noeuds r;
    Tforme_dessin* f = derniere();
    for (std::int32_t i = 0; f != nullptr && i < f->Get_elements()->count(); ++i) {
      auto* n = dynamic_cast<TestNode*>(f->Get_elements()->at(i));
      if (n != nullptr) r.push_back(TPoint{n->x, n->y});
    }
    return r;
  }
  Toutil_Multi* outil = nullptr;
  // The chooser reads and writes "clip.ato" beside the program, which the
  // tests of other processes read and write too: held from before SetUp.
  const test_support::TourDeRole tour_{"clip_ato"};
};

TEST_F(OutilMulti, ArrowHeadsAreClosedTrianglesWithTheirTipAtTheRelease) {
  multi_index_choisi = 21;  // pointing right
  geste({10, 50}, {{50, 50}, {106, 50}});  // 1440 twips
  Tforme_dessin* f = derniere();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->x, 1590);
  EXPECT_EQ(f->y, 750);
  EXPECT_EQ(relatifs(), (Noeuds{{0, 0}, {-1018, -1018}, {-1018, 1018}, {0, 0}}));
  EXPECT_TRUE(f->is_fermer());
  EXPECT_EQ(dernier_libelle(), "La ligne");
  EXPECT_EQ(calque()->count_sel(), 1);
  // The free head follows the drag; 22.5 degrees from the chooser's menu.
  SendMessageA(outil->w_multi->Visu->hwindow, WM_COMMAND, 420, 0);
  EXPECT_DOUBLE_EQ(multi_demi_angle, M_PI / 8);
  multi_index_choisi = 24;
  geste({10, 100}, {{10, 150}, {10, 196}});  // straight down, 1440 twips
  const Noeuds t = relatifs();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1], (TPoint{std::int32_t(std::lround(std::cos(M_PI / 2 - M_PI / 8) * 1440)),
                          -std::int32_t(std::lround(std::sin(M_PI / 2 - M_PI / 8) * 1440))}));
}

TEST_F(OutilMulti, DimensionPictogramsSetTheirEndsAndTabs) {
  struct Cas {
    const char* quoi;
    std::int32_t k;
    std::int32_t debut, fin;
    bool taquets;
  };
  const Cas cas[] = {{"0: an arrow at the end", 0, 0, 1, false}, {"6: dots at both ends", 6, 2, 2, false},
                     {"17: a bar at the start", 17, 5, 0, false}, {"11: arrows and tabs", 11, 1, 1, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    multi_index_choisi = c.k;
    geste({10, 20}, {{40, 25}, {110, 30}});  // mostly horizontal
    Tforme_dessin* f = derniere();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cotation.debut, c.debut);
    EXPECT_EQ(f->cotation.fin, c.fin);
    EXPECT_EQ(f->cotation.bool_check_Taquet != 0, c.taquets);
    EXPECT_STREQ(f->cotation.rec_echelle.unite, "mm");
  }
  // The right angle (on at start) keeps a straight pictogram horizontal.
  multi_index_choisi = 0;
  geste({10, 20}, {{110, 30}});
  EXPECT_EQ(relatifs(), (Noeuds{{0, 0}, {1500, 0}}));
  // Without it the segment goes where the drag went.
  outil->w_multi->bool_angle_droit = false;
  outil->w_multi->bool_corner_libre = true;
  geste({10, 20}, {{110, 30}});
  EXPECT_EQ(relatifs(), (Noeuds{{0, 0}, {1500, 150}}));
  // Pictogram 12: upper tabs half, lower tabs the whole size, then a size of 1.
  multi_index_choisi = 12;
  geste({10, 20}, {{202, 20}});
  Tforme_dessin* f = derniere();
  EXPECT_GT(f->cotation.cota_taquet_inferieur, 200);
  EXPECT_EQ(f->cotation.cota_taquet_superieur, f->cotation.cota_taquet_inferieur / 2);
  EXPECT_EQ(f->cotation.cota_taquet_inf_double, f->cotation.cota_taquet_inferieur);
  EXPECT_EQ(f->cotation.cota_taille, 1);
  // Elbows: a vertical-first connector with "Horizontal" on (the start).
  multi_index_choisi = 3;
  geste({10, 20}, {{60, 70}});
  EXPECT_NE(dynamic_cast<connectVertiNode*>(derniere()->Get_elements()->at(1)), nullptr);
  // No pictogram: nothing.
  const std::int32_t n = calque()->count();
  multi_index_choisi = -1;
  geste({10, 20}, {{60, 70}});
  EXPECT_EQ(calque()->count(), n);
}

// The sheet through its own clicks: a cell chooses the pictogram and the
// chooser then shows that pictogram's options (the corner buttons for a
// straight one, "Horizontal" and "Vertical" for an elbow), which shape the
// next drag; clicks under the sheet choose nothing; the right button opens
// the half-angle menu on the free arrow head only.
TEST_F(OutilMulti, TheSheetsCellsChooseThePictogramAndItsOptions) {
  TW_multi& w = *outil->w_multi;
  const HWND visu = w.Visu->hwindow;
  auto clic = [](HWND h, std::int32_t x, std::int32_t y) {
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    UpdateWindow(h);
  };
  auto au_milieu = [&](const RECT& r) { clic(w.hwindow, (r.left + r.right) / 2, (r.top + r.bottom) / 2); };
  clic(visu, 10, 9);  // cell 0: a straight dimension line
  ASSERT_EQ(multi_index_choisi, 0);
  UpdateWindow(w.hwindow);
  ASSERT_NE(w.rect_corner_libre.right, 0);
  au_milieu(w.rect_corner_libre);
  EXPECT_TRUE(w.bool_corner_libre);
  EXPECT_FALSE(w.bool_angle_droit);
  geste({10, 20}, {{110, 30}});
  EXPECT_EQ(relatifs(), (Noeuds{{0, 0}, {1500, 150}}));
  clic(visu, 50, 9);  // cell 2: an elbow
  ASSERT_EQ(multi_index_choisi, 2);
  UpdateWindow(w.hwindow);
  ASSERT_NE(w.rect_vertical.right, 0);
  au_milieu(w.rect_vertical);
  EXPECT_TRUE(w.bool_verti);
  EXPECT_FALSE(w.bool_hori);
  geste({10, 20}, {{60, 70}});
  EXPECT_NE(dynamic_cast<connectHoriNode*>(derniere()->Get_elements()->at(1)), nullptr);
  clic(visu, 10, 95);  // under the sheet
  EXPECT_EQ(multi_index_choisi, 2);
  platform::script_answer(platform::ScriptedAnswer::menu(415));
  SendMessageA(visu, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(70, 80));  // cell 23: no menu
  EXPECT_EQ(platform::scripted_answers_pending(), 1u);
  SendMessageA(visu, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(90, 80));  // cell 24
  platform::run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_DOUBLE_EQ(multi_demi_angle, 15 * M_PI / 180);
  platform::clear_scripted_answers();
}

TEST_F(OutilMulti, AStoredShapeIsPlacedCentredOnTheClick) {
  TW_multi& w = *outil->w_multi;
  w.une_col_clipart = std::make_unique<tcol_plan>();
  w.une_col_clipart->Get_calque_actif();
  auto* modele = Tforme_dessin::create_rectangle(0, 0, 600, 300);
  modele->calcul();
  w.une_col_clipart->Insert(modele);
  multi_collection_lue = true;
  w.Changer_de_mode();
  ASSERT_FALSE(multi_mode_pictogramme);
  multi_vue_en_grille = false;
  const TRect avant = modele->rect;
  souris(&TDisque_window_base::WMMousemove, 100, 100);
  EXPECT_TRUE(outil->deja);
  geste({100, 100}, {});
  TForme* copie = dynamic_cast<TForme*>(calque()->at(calque()->count() - 1));
  ASSERT_NE(copie, nullptr);
  EXPECT_NE(copie, modele);
  EXPECT_EQ((copie->rect.left + copie->rect.right) / 2, 1500);
  EXPECT_EQ((copie->rect.top + copie->rect.bottom) / 2, 1500);
  EXPECT_EQ(modele->rect.left, avant.left) << "the stored shape stays";
  EXPECT_EQ(Compteur_de_l_action(1343), 1);
  EXPECT_EQ(outil->Enum(), outil_multiple);
  multi_collection_lue = false;
  w.une_col_clipart.reset();
}

TEST_F(OutilMulti, TheChooserScrollsByRowsOfFiveAndNeverCloses) {
  TW_multi& w = *outil->w_multi;
  w.une_col_clipart = std::make_unique<tcol_plan>();
  TCalque* c = w.une_col_clipart->Get_calque_actif();
  multi_collection_lue = true;
  struct Cas {
    std::int32_t formes, maximum;
  };
  // 12 shapes give 0 .. -1, which the scroll bar keeps as 0 .. 0: it cannot move.
  for (const Cas& cas : {Cas{12, 0}, Cas{40, 5}}) {
    while (c->count() < cas.formes) c->Add(Tforme_dessin::create_rectangle(0, 0, 100, 100));
    w.Set_Scroll_Range();
    int mini = 0, maxi = 0;
    GetScrollRange(w.hwindow, SB_VERT, &mini, &maxi);
    EXPECT_EQ(maxi, cas.maximum) << cas.formes;
  }
  // In the grid view the chosen cell of the scrolled rows names the shape.
  SetScrollPos(w.hwindow, SB_VERT, 2, FALSE);
  multi_vue_en_grille = true;
  multi_index_choisi = 3;
  EXPECT_EQ(w.Get_forme_selectionne(), c->at(13));
  SendMessageA(w.hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(w.hwindow));
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
  multi_collection_lue = false;
  w.une_col_clipart.reset();
}

TEST_F(OutilMulti, TheCollectionGoesToClipAtoAndComesBack) {
  const std::string fichier = TW_multi::Get_Multi_Filename();
  TW_multi& w = *outil->w_multi;
  w.une_col_clipart = std::make_unique<tcol_plan>();
  w.une_col_clipart->Get_calque_actif();
  w.une_col_clipart->Insert(Tforme_dessin::create_rectangle(100, 200, 300, 400));
  multi_collection_lue = true;
  ASSERT_TRUE(w.Savefile());
  // The file names itself by its real path.
  EXPECT_NE(test_support::lire(fichier).find("*Filename=" + fichier + "\r\n"), std::string::npos);
  w.une_col_clipart.reset();
  w.Loadfile();
  EXPECT_TRUE(multi_collection_lue);
  ASSERT_NE(w.une_col_clipart, nullptr);
  EXPECT_EQ(w.Nombre_de_formes(), 1);
  file_erase(fichier);
  // A missing file is an empty collection: "Ajouter" starts it and writes
  // the file, "Suppr" waits for a shape.
  w.une_col_clipart.reset();
  w.Loadfile();
  EXPECT_TRUE(multi_collection_lue);
  w.Set_Scroll_Range();
  EXPECT_TRUE(IsWindowEnabled(w.button_ajouter->hwindow));
  EXPECT_FALSE(IsWindowEnabled(w.button_supprimer->hwindow));
  EXPECT_EQ(w.Get_forme_selectionne(), nullptr);
  calque()->metalist::insert(Tforme_dessin::create_rectangle(100, 200, 300, 400));
  calque()->addindex(0);
  wmain_services.calque_actif = [this] { return calque(); };
  SendMessageA(w.hwindow, WM_COMMAND, TW_multi::kIdAjouter, 0);
  wmain_services.calque_actif = nullptr;
  EXPECT_EQ(w.Nombre_de_formes(), 1);
  EXPECT_TRUE(IsWindowEnabled(w.button_supprimer->hwindow));
  w.une_col_clipart.reset();
  w.Loadfile();
  EXPECT_EQ(w.Nombre_de_formes(), 1) << "the first shape was written";
  file_erase(fichier);
  w.une_col_clipart.reset();
  multi_collection_lue = false;
}

// "clip.ato" that cannot be read leaves the collection absent and is said;
// an "Ajouter" whose file cannot be written keeps the shape shown and says
// the file.
TEST_F(OutilMulti, TheChooserSaysAClipAtoItCannotReadOrWrite) {
  const std::string fichier = TW_multi::Get_Multi_Filename();
  const std::string sur_le_disque = platform::to_linux_path(fichier);
  test_support::EchecsDits dits;
  { std::ofstream(sur_le_disque, std::ios::binary); }  // empty: no drawing
  multi_lecture_tentee = false;
  auto* autre = new TW_multi(nullptr);  // as the tool's first activation makes it
  EXPECT_FALSE(multi_collection_lue);
  EXPECT_EQ(autre->une_col_clipart, nullptr);
  ASSERT_EQ(dits.tous().size(), 1u);
  EXPECT_NE(dits.tous()[0].find(fichier), std::string::npos) << dits.tous()[0];
  EXPECT_NE(dits.tous()[0].find("ne peut être lu"), std::string::npos) << dits.tous()[0];
  DestroyWindow(autre->hwindow);
  file_erase(fichier);

  TW_multi& w = *outil->w_multi;
  w.une_col_clipart = std::make_unique<tcol_plan>();
  w.une_col_clipart->Get_calque_actif();
  multi_collection_lue = true;
  w.Set_Scroll_Range();
  // A folder where the file goes: the new file cannot take its place.
  std::filesystem::create_directory(sur_le_disque);
  calque()->metalist::insert(Tforme_dessin::create_rectangle(100, 200, 300, 400));
  calque()->addindex(0);
  wmain_services.calque_actif = [this] { return calque(); };
  SendMessageA(w.hwindow, WM_COMMAND, TW_multi::kIdAjouter, 0);
  wmain_services.calque_actif = nullptr;
  std::filesystem::remove_all(sur_le_disque);
  EXPECT_EQ(w.Nombre_de_formes(), 1);
  ASSERT_EQ(dits.tous().size(), 2u);
  EXPECT_NE(dits.tous()[1].find("L'écriture du fichier " + fichier), std::string::npos) << dits.tous()[1];
  w.une_col_clipart.reset();
  multi_collection_lue = false;
}

// The chooser's buttons through clicks: the mode button switches to the
// stored shapes and back; then, with a straight pictogram chosen, the
// right-angle button takes the option and leaves the stored shapes' view
// alone, though that view's button was shown at the same place.
TEST_F(OutilMulti, TheRightAngleButtonLeavesTheStoredShapesViewAlone) {
  TW_multi& w = *outil->w_multi;
  auto clic = [&](const RECT& r) {
    SendMessageA(w.hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    UpdateWindow(w.hwindow);
  };
  UpdateWindow(w.hwindow);
  clic(w.rect_media_self);
  ASSERT_FALSE(multi_mode_pictogramme);
  UpdateWindow(w.hwindow);  // the view button is painted
  ASSERT_NE(w.rect_indiv_picto.right, 0);
  clic(w.rect_media_self);
  ASSERT_TRUE(multi_mode_pictogramme);
  multi_index_choisi = 0;  // a straight pictogram: the corner buttons show
  InvalidateRect(w.hwindow, nullptr, TRUE);
  UpdateWindow(w.hwindow);
  w.bool_angle_droit = false;
  w.bool_corner_libre = true;
  const bool grille = multi_vue_en_grille;
  clic(w.rect_angle_droit);
  EXPECT_TRUE(w.bool_angle_droit);
  EXPECT_FALSE(w.bool_corner_libre);
  EXPECT_EQ(multi_vue_en_grille, grille);
}

// The two corner option pictures as the chooser paints them for a straight
// pictogram, pressed and released: the right angle is 113 pixels, two
// right-angled triangles (right angles up-right and down-left) that meet at
// their one common vertex; the free corner is a quarter fan of about 240
// pixels from the top-left corner with a darker diagonal. Pressed pictures
// are in orange shades, released ones in greys.
TEST_F(OutilMulti, TheCornerOptionPicturesShowTheirSubjects) {
  TW_multi& w = *outil->w_multi;
  SendMessageA(w.Visu->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 9));  // cell 0, straight
  ASSERT_EQ(multi_index_choisi, 0);
  for (const bool angle_droit : {true, false}) {
    w.bool_angle_droit = angle_droit;
    w.bool_corner_libre = !angle_droit;
    InvalidateRect(w.hwindow, nullptr, TRUE);
    UpdateWindow(w.hwindow);
    for (const bool est_l_angle_droit : {true, false}) {
      const RECT& r = est_l_angle_droit ? w.rect_angle_droit : w.rect_corner_libre;
      ASSERT_NE(r.right, 0);
      const bool enfonce = est_l_angle_droit == angle_droit;
      SCOPED_TRACE(std::string(est_l_angle_droit ? "right angle" : "free corner") + (enfonce ? ", pressed" : ", released"));
      const int x0 = r.left + 2, y0 = r.top + 2;
      const COLORREF fond = platform::window_pixel(w.hwindow, x0 + 16, y0 + 16);  // outside both pictures
      bool pose[17][17] = {};
      int n = 0;
      for (int j = 0; j < 17; ++j)
        for (int i = 0; i < 17; ++i) {
          const COLORREF c = platform::window_pixel(w.hwindow, x0 + i, y0 + j);
          if (c == fond) continue;
          pose[i][j] = true;
          ++n;
          const int rr = GetRValue(c), gg = GetGValue(c), bb = GetBValue(c);
          if (enfonce) EXPECT_TRUE(rr > gg && gg > bb) << "orange at (" << i << ", " << j << ")";
          else EXPECT_TRUE(rr == gg && gg == bb) << "grey at (" << i << ", " << j << ")";
        }
      if (est_l_angle_droit) {
        EXPECT_EQ(n, 113);
        // One common vertex: on the diagonal only the top-left corner.
        for (int k = 0; k < 17; ++k) EXPECT_EQ(pose[k][k], k == 0) << k;
        // The triangle above the diagonal: each column right of the vertex
        // filled from the top, higher to the right, its right angle at the
        // top-right corner; the other is its mirror.
        int avant = 0;
        for (int i = 1; i < 17; ++i) {
          int h = 0;
          while (h < 17 && pose[i][h]) ++h;
          for (int j = h; j < 17; ++j) EXPECT_EQ(pose[i][j], j > i && pose[j][i]) << i << ", " << j;
          EXPECT_GE(h, avant);
          avant = h;
        }
        EXPECT_GT(avant, 1);
        for (int i = 0; i < 17; ++i)
          for (int j = 0; j < 17; ++j) EXPECT_EQ(pose[i][j], pose[j][i]) << i << ", " << j;
      } else {
        EXPECT_GE(n, 230);
        EXPECT_LE(n, 250);
        for (int k = 0; k < 13; ++k) EXPECT_TRUE(pose[k][k] && pose[k][0] && pose[0][k]) << k;
        EXPECT_FALSE(pose[16][16]);
        const COLORREF rayon = platform::window_pixel(w.hwindow, x0 + 6, y0 + 6);
        const COLORREF cote = platform::window_pixel(w.hwindow, x0 + 10, y0 + 0);
        EXPECT_LT(GetGValue(rayon), GetGValue(cote)) << "the diagonal is darker";
      }
    }
  }
}

// The ghost of a stored shape goes with a repaint of the drawing window,
// also after the view moved (a scroll sets the origin and repaints): the
// next move shows one ghost, whose erasure leaves the window as a plain
// repaint paints it.
TEST_F(OutilMulti, AStoredShapesGhostGoesWithARepaintOfTheWindow) {
  TW_multi& w = *outil->w_multi;
  w.une_col_clipart = std::make_unique<tcol_plan>();
  w.une_col_clipart->Get_calque_actif();
  auto* modele = Tforme_dessin::create_rectangle(0, 0, 600, 300);
  modele->calcul();
  w.une_col_clipart->Insert(modele);
  multi_collection_lue = true;
  w.Changer_de_mode();
  ASSERT_FALSE(multi_mode_pictogramme);
  multi_vue_en_grille = false;
  for (const TPoint decalage : {TPoint{0, 0}, TPoint{20, 12}}) {
    souris(&TDisque_window_base::WMMousemove, 100, 100);
    ASSERT_TRUE(outil->deja);
    fenetre->wmsg.origine.x += decalage.x;
    fenetre->wmsg.origine.y += decalage.y;
    InvalidateRect(hwnd(), nullptr, TRUE);
    UpdateWindow(hwnd());
    souris(&TDisque_window_base::WMMousemove, 160, 130);
    SendMessageA(hwnd(), WMP_EFFACER_CLIP_ART, 0, 0);  // as the chooser's scrolling asks
    EXPECT_FALSE(outil->deja);
    const std::vector<COLORREF> apres = pixels();
    InvalidateRect(hwnd(), nullptr, TRUE);
    UpdateWindow(hwnd());
    EXPECT_EQ(apres, pixels()) << "view moved by " << decalage.x << "," << decalage.y;
  }
  fenetre->wmsg.origine = TPoint{0, 0};
  w.Changer_de_mode();
  multi_collection_lue = false;
  w.une_col_clipart.reset();
}

}  // namespace
