// The colour blend window: the cell under a point (rounded on 7 and 15),
// the swatch layer made only after the first Yes, 128 swatches or the
// distinct colours, the exported palette read back by the palette reader,
// and the window opened from a palette file of exactly 128 colours.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "dialogs/fenetre_melange.h"
#include "dialogs/palette_fichier.h"
#include "framework/window_list.h"  // Window_list
#include "foundation/wutil_files.h"  // kDossierDeDonnees
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/color_button.h"  // palette_couleurs
#include "model/tforme_color.h"  // couleur_pinceau_courante
#include "platform/system/paths.h"
#include "platform/win/test_api.h"  // live_gdi_objects
#include "dialogues_attributs_fixture.h"

namespace {

TEST(FenetreMelangeCellule, RoundedOnSevenAndFifteen) {
  // The window's own band: 160 pixels under its 18-pixel strip.
  const std::int32_t W = 320, H = 160;
  struct Cas {
    std::int32_t x, y, ligne, colonne;
  } cas[] = {{0, 0, 0, 0},
             {W - 1, H - 1, 7, 15},
             {0, 149, 7, 0},  // row 7 from y = 13 H' / 14 (148.6) down
             {0, 148, 6, 0},  // higher in that row: row 6
             {W + 50, -5, 0, 15}};
  for (const Cas& c : cas) {
    std::int32_t l = -1, k = -1;
    Cellule_sous_le_point(c.x, c.y, W, H, l, k);
    EXPECT_EQ(l, c.ligne) << c.x << "," << c.y;
    EXPECT_EQ(k, c.colonne) << c.x << "," << c.y;
  }
}

TEST(FenetreMelangeCellule, DistinctColoursByValueWhenNoNamesAreLoaded) {
  Tpalette_128 t{};
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 16; ++i) t[j][i] = RGB(10, 20, 30);
  EXPECT_EQ(Couleurs_a_inserer(t, true, false).size(), 128u);
  EXPECT_EQ(Couleurs_a_inserer(t, false, false).size(), 1u);
  t[3][5] = RGB(1, 2, 3);
  const auto d = Couleurs_a_inserer(t, false, false);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1], RGB(1, 2, 3));
}

class FenetreMelange : public attributs::DialoguesAttributs {
 protected:
  static Tpalette_128& palette() {
    static Tpalette_128 t{};
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < 16; ++i) t[j][i] = RGB(i * 16, j * 32, 255 - i * 8);
    return t;
  }
  std::int32_t calques() { return dessin().list_calque->Count(); }
};

TEST_F(FenetreMelange, RefusedQuestionLeavesNoLayer) {
  auto* w = new TBlend_Popup(fenetre_, palette());  // freed with its window
  const std::int32_t n = calques(), pas = etapes();
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  EXPECT_EQ(w->Methode_pour_inserer_une_palette(), 0);
  EXPECT_EQ(calques(), n);
  EXPECT_EQ(etapes(), pas);
}

TEST_F(FenetreMelange, YesYesInsertsAllSwatchesInAPaletteLayer) {
  auto* w = new TBlend_Popup(fenetre_, palette());
  const std::int32_t n = calques(), pas = etapes();
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  EXPECT_EQ(w->Methode_pour_inserer_une_palette(), 128);
  ASSERT_EQ(calques(), n + 1);
  TCalque* p = dessin().calque(n);
  EXPECT_EQ(p->nom, "Palette");
  // A rectangle, the hexadecimal and the RGB texts (no named colours loaded).
  EXPECT_GE(p->count(), 128 * 3);
  EXPECT_EQ(p->count_sel(), p->count());
  EXPECT_EQ(etapes(), pas + 1);
}

// A click picks the colour of the cell its point rounds to, halves going
// to the even neighbour: on a band 300 x 140, x = 90 (4.5 columns) is
// column 4, y = 10 (0.5 rows) row 0 and y = 50 (2.5 rows) row 2.
TEST_F(FenetreMelange, ClicksRoundHalvesToTheEvenCell) {
  auto* w = new TBlend_Popup(fenetre_, palette());  // freed with its window
  TRect f{0, 0, 0, 0}, c{0, 0, 0, 0};
  GetWindowRect(w->hwindow, &f);
  GetClientRect(w->hwindow, &c);
  MoveWindow(w->hwindow, f.left, f.top, 300 + (f.right - f.left) - c.right, 158 + (f.bottom - f.top) - c.bottom,
             TRUE);
  GetClientRect(w->hwindow, &c);
  ASSERT_EQ(c.right, 300);
  ASSERT_EQ(c.bottom, 158);
  const COLORREF fond = brosse_courante.lbColor, plume = couleur_pinceau_courante;
  SendMessageA(w->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(90, 10));
  EXPECT_EQ(brosse_courante.lbColor, palette()[0][4]);
  SendMessageA(w->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 50));
  EXPECT_EQ(couleur_pinceau_courante, palette()[2][2]);
  brosse_courante.lbColor = fond;
  couleur_pinceau_courante = plume;
  DestroyWindow(w->hwindow);
}

// Repainted over and over, the window leaves no font or other GDI object
// behind: the count of live objects stays where the first paint left it.
TEST_F(FenetreMelange, RepaintsKeepTheGdiObjectCountLevel) {
  auto* w = new TBlend_Popup(fenetre_, palette());  // freed with its window
  auto peindre = [w] {
    InvalidateRect(w->hwindow, nullptr, FALSE);
    UpdateWindow(w->hwindow);
  };
  peindre();
  const std::size_t avant = platform::live_gdi_objects();
  for (int i = 0; i < 20; ++i) peindre();
  EXPECT_EQ(platform::live_gdi_objects(), avant);
  DestroyWindow(w->hwindow);
}

// "Attribuer la palette" (9199) in help mode opens the help page, leaves
// help mode and opens no palette window.
TEST_F(FenetreMelange, HelpModeShowsThePageInsteadOfThePalette) {
  const auto fenetres = [] {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < Window_list->Count(); ++i)
      if (dynamic_cast<TBlend_Popup*>(Window_list->Items(i)) != nullptr) ++n;
    return n;
  };
  const std::int32_t avant = fenetres();
  fenetre_->Set_aide(true);
  commande(9199);
  pomper();
  EXPECT_FALSE(fenetre_->Aide());
  EXPECT_EQ(fenetres(), avant);
}

TEST_F(FenetreMelange, ExportedPaletteReadsBack) {
  const std::string f = std::string(kDossierDeDonnees) + "\\melange.pal";
  ASSERT_TRUE(Ecrire_la_palette_exportee(f, palette()));
  std::ifstream in(platform::to_linux_path(f), std::ios::binary);
  std::string l;
  std::int32_t commentaires = 0, couleurs = 0;
  while (std::getline(in, l)) {
    if (l.rfind("//", 0) == 0) ++commentaires;
    if (l.rfind("RGB=", 0) == 0) ++couleurs;
  }
  EXPECT_EQ(commentaires, 4);
  EXPECT_EQ(couleurs, 128);
  Tpalette_128 lue{};
  ASSERT_EQ(Lire_une_palette(f, lue), Tlecture_palette::lue);
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 16; ++i) ASSERT_EQ(lue[j][i], palette()[j][i]) << j << "," << i;

  // Read as a palette file, exactly 128 colours open a blend window (and
  // become the program's palette, given back after); fewer do not.
  const auto programme = palette_couleurs;
  EXPECT_TRUE(Decodage_du_format_palette(f));
  EXPECT_EQ(palette_couleurs[7][15], palette()[7][15]);
  palette_couleurs = programme;
  EXPECT_NE(FindWindowA("Win-zorid_rozo_blend", nullptr), nullptr);
  std::ofstream(platform::to_linux_path(f), std::ios::binary) << "RGB=1,2,3\r\n";
  EXPECT_FALSE(Decodage_du_format_palette(f));
}

}  // namespace
