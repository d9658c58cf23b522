// The cupboard's drawers and the pop-up bar's texture library: drawer
// files named by number, gaps between drawers naming none, labels from the
// counted lines, a drawer read back into the layer selected and centred
// (a damaged one inserts nothing), and the texture list read with missing
// pictures skipped and thumbnails made.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/wutil_files.h"  // kDossierDeDonnees, file_existe
#include "panels/armoire.h"
#include "panels/barre_textures.h"
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "view/wpreview.h"  // WPreview_window
#include "mesure_fixture.h"

namespace {

namespace fs = std::filesystem;

void ecrire(const std::string& fichier, const std::string& texte) {
  fs::create_directories(fs::path(platform::to_linux_path(fichier)).parent_path());
  std::ofstream(platform::to_linux_path(fichier), std::ios::binary) << texte;
}

TEST(ArmoireTiroirs, DrawersByPointAndFileName) {
  struct Cas {
    std::int32_t x, y, tiroir;
  } cas[] = {{6, 0, 0},   {109, 13, 0}, {50, 14, -1}, {50, 15, -1}, {50, 16, 1},
             {50, 77, 4}, {5, 20, -1},  {110, 20, -1}, {50, 78, -1}, {50, 80, -1}};
  for (const Cas& c : cas) EXPECT_EQ(Tiroir_sous_le_point(c.x, c.y), c.tiroir) << c.x << "," << c.y;
  EXPECT_EQ(trouver_le_non_du_tiroir(2), platform::data_dir() + "/Cupboard_2.ato");
}

TEST(ArmoireTiroirs, LabelsFromCountedLines) {
  const std::string f = std::string(kDossierDeDonnees) + "\\Cupboard_3.ato";
  struct Cas {
    const char* contenu;
    const char* libelle;
  } cas[] = {{"rozo{\nrozo{\nrozo{\ngroup{\n", "1 Groupe"},
             {"buffer{\nblock{\ngroup{\nrozo{\nbuffer{\n", "2 Trames"},
             {"text{\r\n", "1 \xC3\xA9l\xC3\xA9ment"},
             {"", "0 \xC3\xA9l\xC3\xA9ments"},
             {" rozo{\nline{\nline{\n", "2 \xC3\xA9l\xC3\xA9ments"},
             {"image{\nrozo{\n", "1 image"},
             {"block{\nimage{\n", "1 Bloc"}};
  for (const Cas& c : cas) {
    ecrire(f, c.contenu);
    EXPECT_EQ(Libelle_du_tiroir(f), c.libelle) << c.contenu;
  }
  EXPECT_EQ(Libelle_du_tiroir(std::string(kDossierDeDonnees) + "\\absent.ato"), "0 \xC3\xA9l\xC3\xA9ments");
}

class ArmoireFenetre : public mesure::FenetreDeMesure {};

TEST_F(ArmoireFenetre, DrawerReadBackSelectedAndCentredOnTheDrop) {
  carre(0, 0, 1440);
  carre(5000, 0, 720);
  calque()->tout_selectionner();
  const std::string f = trouver_le_non_du_tiroir(2);
  bool erreur = false;
  ASSERT_TRUE(dessin()->outsel_ascii_ato_file(f, erreur, nullptr));
  ASSERT_FALSE(erreur);
  ASSERT_TRUE(file_existe(f));

  const std::int32_t avant = calque()->count();
  std::string message;
  ASSERT_TRUE(Sortir_le_tiroir(f, calque(), TPoint{20000, 10000}, message)) << message;
  EXPECT_EQ(calque()->count(), avant + 2);
  EXPECT_EQ(calque()->count_sel(), 2);
  const TRect r = calque()->rect_select->rect;
  EXPECT_NEAR((r.left + r.right) / 2, 20000, 1);
  EXPECT_NEAR((r.top + r.bottom) / 2, 10000, 1);
  EXPECT_TRUE(file_existe(f));  // taking out copies

  // A damaged drawer: nothing stays in the layer, the selection is untouched.
  ecrire(f, "rozo{\nName=abc\nzzzz\n");
  const std::int32_t n = calque()->count();
  EXPECT_FALSE(Sortir_le_tiroir(f, calque(), TPoint{0, 0}, message));
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(calque()->count(), n);
}

TEST_F(ArmoireFenetre, AFilledDrawerSurvivesARestartAndReadsBackTheSameShapes) {
  Tforme_dessin* a = carre(100, 200, 1440);
  carre(5000, 300, 720);
  calque()->tout_selectionner();
  calque()->cherche_le_cadre();
  const TRect avant = calque()->rect_select->rect;
  bool erreur = false;
  ASSERT_TRUE(dessin()->outsel_ascii_ato_file(trouver_le_non_du_tiroir(2), erreur, nullptr));
  // A new cupboard (the program started again) finds drawer 2 full and the others empty.
  for (int fois = 0; fois < 2; ++fois) {
    Creer_l_armoire(cadre_);
    ASSERT_NE(warmoire_icon, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(warmoire_icon->Bool_tiroir_vide[i] == 0, i == 2) << i;
    DestroyWindow(warmoire_icon->hwindow);
    platform::run_until_idle();
    EXPECT_EQ(warmoire_icon, nullptr);
  }
  EXPECT_EQ(Libelle_du_tiroir(trouver_le_non_du_tiroir(2)), "2 \xC3\xA9l\xC3\xA9ments");
  // Taken out where the selection was centred: the same two squares.
  calque()->vide_selection();
  std::string message;
  ASSERT_TRUE(Sortir_le_tiroir(trouver_le_non_du_tiroir(2), calque(),
                               TPoint{(avant.left + avant.right) / 2, (avant.top + avant.bottom) / 2}, message));
  ASSERT_EQ(calque()->count(), 4);
  auto* b = dynamic_cast<Tforme_dessin*>(calque()->at(2));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->rect.left, a->rect.left);
  EXPECT_EQ(b->rect.top, a->rect.top);
  EXPECT_EQ(b->rect.right, a->rect.right);
  EXPECT_EQ(b->rect.bottom, a->rect.bottom);
  EXPECT_EQ(b->elements->count(), a->elements->count());
}

TEST_F(ArmoireFenetre, DeleteButtonErasesOnlyThePressedDrawer) {
  Creer_l_armoire(cadre_);
  ASSERT_NE(warmoire_icon, nullptr);
  for (int i : {1, 2}) ecrire(trouver_le_non_du_tiroir(i), "rozo{\n");
  warmoire_icon->cherche_tiroir_vide();
  MoveWindow(warmoire_icon->hwindow, 0, 0, 110, 80, TRUE);
  ShowWindow(warmoire_icon->hwindow, SW_SHOW);
  UpdateWindow(warmoire_icon->hwindow);
  platform::run_until_idle();
  // Press on drawer 1, release on drawer 2's delete button: nothing erased.
  SendMessageA(warmoire_icon->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(40, 20));
  SendMessageA(warmoire_icon->hwindow, WM_LBUTTONUP, 0, point(100, 36));
  EXPECT_TRUE(file_existe(trouver_le_non_du_tiroir(1)));
  EXPECT_TRUE(file_existe(trouver_le_non_du_tiroir(2)));
  // Press and release on drawer 2's delete button: drawer 2 only.
  SendMessageA(warmoire_icon->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(100, 36));
  SendMessageA(warmoire_icon->hwindow, WM_LBUTTONUP, 0, point(100, 36));
  EXPECT_TRUE(file_existe(trouver_le_non_du_tiroir(1)));
  EXPECT_FALSE(file_existe(trouver_le_non_du_tiroir(2)));
  EXPECT_NE(warmoire_icon->Bool_tiroir_vide[2], 0);
}

// The pointer over a full drawer previews it under this system's real path,
// the name the preview shows.
TEST_F(ArmoireFenetre, AFullDrawerIsPreviewedUnderItsRealPath) {
  carre(0, 0, 1440);
  calque()->tout_selectionner();
  bool erreur = false;
  ASSERT_TRUE(dessin()->outsel_ascii_ato_file(trouver_le_non_du_tiroir(2), erreur, nullptr));
  Creer_l_armoire(cadre_);
  ASSERT_NE(warmoire_icon, nullptr);
  warmoire_icon->cherche_tiroir_vide();
  MoveWindow(warmoire_icon->hwindow, 0, 0, 110, 80, TRUE);
  ShowWindow(warmoire_icon->hwindow, SW_SHOW);
  platform::run_until_idle();
  SendMessageA(warmoire_icon->hwindow, WM_MOUSEMOVE, 0, point(40, 36));  // drawer 2
  ASSERT_NE(WPreview_window, nullptr);
  EXPECT_EQ(WPreview_window->pc_nom_du_fichier_ouvert, platform::data_dir() + "/Cupboard_2.ato");
  DestroyWindow(WPreview_window->hwindow);
  DestroyWindow(warmoire_icon->hwindow);
  platform::run_until_idle();
}

// A drawer taken out over the drawing window: its elements go into the
// active layer as one undo step, and the drawing is marked modified.
TEST_F(ArmoireFenetre, TakingADrawerOutIsOneUndoStepAndMarksTheDrawing) {
  carre(0, 0, 1440);
  calque()->tout_selectionner();
  const std::string f = trouver_le_non_du_tiroir(3);
  bool erreur = false;
  ASSERT_TRUE(dessin()->outsel_ascii_ato_file(f, erreur, nullptr));
  Creer_l_armoire(cadre_);
  ASSERT_NE(warmoire_icon, nullptr);
  warmoire_icon->cherche_tiroir_vide();
  ShowWindow(Disque_window->hwindow, SW_SHOW);  // the release is over it
  TRect d{0, 0, 0, 0};
  GetWindowRect(Disque_window->hwindow, &d);
  SetCursorPos((d.left + d.right) / 2, (d.top + d.bottom) / 2);
  platform::run_until_idle();
  const std::int32_t n = calque()->count();
  const std::int32_t etapes = dessin()->annuler_liste->count();
  SendMessageA(warmoire_icon->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(40, 52));  // drawer 3
  SendMessageA(warmoire_icon->hwindow, WM_LBUTTONUP, 0, point(40, 52));
  EXPECT_EQ(calque()->count(), n + 1);
  EXPECT_EQ(dessin()->annuler_liste->count(), etapes + 1);
  EXPECT_TRUE(Disque_window->Is_Dirty);
  DestroyWindow(warmoire_icon->hwindow);
  platform::run_until_idle();
}

// The cupboard as painted: its close glyph in the top-left corner (a dark
// cross on grey, where a press closes it) and the cupboard's wood in the
// strip left of the drawers.
TEST_F(ArmoireFenetre, TheCloseGlyphAndTheCupboardEdgeArePainted) {
  Creer_l_armoire(cadre_);
  ASSERT_NE(warmoire_icon, nullptr);
  MoveWindow(warmoire_icon->hwindow, 0, 0, 110, 80, TRUE);
  ShowWindow(warmoire_icon->hwindow, SW_SHOW);
  InvalidateRect(warmoire_icon->hwindow, nullptr, FALSE);
  UpdateWindow(warmoire_icon->hwindow);
  HDC dc = GetDC(warmoire_icon->hwindow);
  const COLORREF croix = GetPixel(dc, 4, 4), fond = GetPixel(dc, 6, 2), bois = GetPixel(dc, 2, 40);
  ReleaseDC(warmoire_icon->hwindow, dc);
  EXPECT_EQ(croix, RGB(0, 0, 0)) << "the cross of the close glyph";
  EXPECT_EQ(fond, RGB(192, 192, 192)) << "the glyph's square, over the white of the drawers' side";
  EXPECT_EQ(bois, RGB(160, 98, 44)) << "the cupboard's wood beside the drawers";
  DestroyWindow(warmoire_icon->hwindow);
  platform::run_until_idle();
}

// ---- the texture library --------------------------------------------------------------

void image(const std::string& fichier, COLORREF c, int w = 130, int h = 30) {
  TBitmap b;
  b.SetSize(w, h);
  HBRUSH br = CreateSolidBrush(c);
  TRect r{0, 0, w, h};
  FillRect(b.Canvas()->Handle(), &r, br);
  DeleteObject(br);
  b.SaveToFile(fichier);
}

TEST(TexturesDisponibles, ListReadMissingSkippedThumbnailsMade) {
  const std::string d = std::string(kDossierDeDonnees) + "\\textures_essai\\";
  ecrire(d + "texture.txt", "Bois01=T_Wood1\r\nPierre=\r\nAbsente=T_Stone2\r\nsans egal\r\n*EOF\r\nApres=x\r\n");
  image(platform::to_linux_path(d + "Bois01.bmp"), RGB(160, 90, 30));
  image(platform::to_linux_path(d + "Pierre.bmp"), RGB(120, 120, 120));
  image(platform::to_linux_path(d + "Apres.bmp"), RGB(0, 120, 0));
  Initialisation_and_Read_the_texture_files(d);
  auto& lib = Textures_disponibles();
  ASSERT_EQ(lib.size(), 3u);  // "Absente" has no picture; lines after "*EOF" are read too
  EXPECT_EQ(lib[0]->nom, d + "Bois01.bmp");
  EXPECT_TRUE(file_existe(d + "Bois01_mini.bmp"));
  ASSERT_NE(lib[0]->petit_bitmap, nullptr);
  EXPECT_EQ(lib[0]->petit_bitmap->Width(), 120);
  EXPECT_EQ(lib[0]->petit_bitmap->Height(), 18);
  EXPECT_EQ(lib[2]->nom, d + "Apres.bmp");

  // A reload without a list keeps what was loaded.
  fs::remove(platform::to_linux_path(d + "texture.txt"));
  Initialisation_and_Read_the_texture_files(d);
  EXPECT_EQ(Textures_disponibles().size(), 3u);
  Textures_disponibles().clear();
}

}  // namespace
