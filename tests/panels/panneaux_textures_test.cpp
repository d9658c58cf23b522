// The texture panel, the closing and pen-width strip and the pictogram
// panel: the texture list (".jpg" before ".bmp", "*EOF" in the middle,
// sorted without case), a row's texture given to the selection with one
// undo step, the strip's toggle, drag and width menu, and pictograms
// dropped at (320, 320) from a drawing (a missing one leaves the panel
// inert).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/relation.h"
#include "model/view_mapping.h"  // map_mode
#include "foundation/wutil_files.h"  // kDossierDeDonnees
#include "panels/panneaux_textures.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/menus.h"
#include "foundation/trec_pref.h"  // the large-screen preference
#include "platform/system/paths.h"
#include "mesure_fixture.h"
#include "../dialogs/ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat

namespace {

namespace fs = std::filesystem;

// Creates the missing parent folders first, since an ofstream does not make them, and writes in
// binary so that "\r\n" reaches the disk unchanged.
void ecrire(const std::string& fichier, const std::string& texte) {
  fs::create_directories(fs::path(platform::to_linux_path(fichier)).parent_path());
  std::ofstream(platform::to_linux_path(fichier), std::ios::binary) << texte;
}

TEST(PanneauTexturesListe, JpegFirstEofInTheMiddleSortedWithoutCase) {
  const std::string d = std::string(kDossierDeDonnees) + "\\tex_liste\\";
  // Six lines for three expected entries: "rien" has no picture beside the list and "sans egal"
  // has no "=", so neither appears, while the two names after "*EOF" still do. The file's order is
  // zebre, Acier, bois, so the result also depends on the sort.
  ecrire(d + "texture.txt", "zebre=\r\n*EOF\r\nAcier=T_x\r\nbois=T_Wood\r\nrien=x\r\nsans egal\r\n");
  // One byte per file is enough, as the list is made of paths and these pictures are never valid.
  // Acier exists in both forms to show which extension wins.
  for (const char* f : {"zebre.bmp", "Acier.jpg", "Acier.bmp", "bois.bmp"}) ecrire(d + f, "x");
  const auto l = Lecture_du_fichier_des_textures(d);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], d + "Acier.jpg");
  EXPECT_EQ(l[1], d + "bois.bmp");
  EXPECT_EQ(l[2], d + "zebre.bmp");
  // A folder that was never created gives an empty list rather than an error.
  EXPECT_TRUE(Lecture_du_fichier_des_textures(std::string(kDossierDeDonnees) + "\\nulle_part\\").empty());
}

TEST(PanneauTexturesListe, ThicknessText) {
  // One decimal; a blank before "mm" only for three characters or fewer.
  const std::string zero = Texte_d_epaisseur(0), dix = Texte_d_epaisseur(100);
  // Both texts are six characters long by different routes: three for the number plus " mm", or
  // four plus "mm". The argument is in tenths of a millimetre, so 100 is 10 mm.
  EXPECT_EQ(zero.size(), 6u) << zero;
  EXPECT_EQ(zero.substr(3), " mm");
  EXPECT_EQ(dix.size(), 6u) << dix;
  EXPECT_EQ(dix.substr(4), "mm");
  // 25 reads as 2.5 mm; only the first digit is checked, which leaves the decimal separator free.
  EXPECT_EQ(Texte_d_epaisseur(25)[0], '2');
}

class PanneauxTextures : public mesure::FenetreDeMesure {};

TEST_F(PanneauxTextures, RowTextureGoesToTheSelectionWithOneStep) {
  Tforme_dessin* a = carre(0, 0, 1440);
  carre(3000, 0, 1440);
  auto* p = panneau<twtexture>("PanelTexture", 150, 300);
  p->List_texture = {"c:\\t\\a.bmp", "c:\\t\\b.jpg"};
  // Counted after both squares exist, so that any later difference comes from applying the row.
  const std::int32_t pas = dessin()->annuler_liste->count();
  calque()->vide_selection();
  // With nothing selected the call reports 0 and must not leave an empty undo step.
  EXPECT_EQ(p->Appliquer_la_ligne(1), 0);
  EXPECT_EQ(dessin()->annuler_liste->count(), pas);
  // The selection holds positions in the layer, not pointers, hence the IndexOf.
  calque()->addindex(calque()->IndexOf(a));
  EXPECT_EQ(p->Appliquer_la_ligne(1), 1);
  EXPECT_EQ(a->texture, "c:\\t\\b.jpg");
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 1);
  // Two textures make rows 0 and 1 valid; row 2 is one past the end and is refused. Likewise a
  // height above the first row maps to -1.
  EXPECT_EQ(p->Appliquer_la_ligne(2), 0);
  EXPECT_EQ(p->Ligne_sous(-5), -1);
}

TEST_F(PanneauxTextures, StripTogglesDragsAndSetsWidths) {
  Tforme_dessin* a = carre(0, 0, 1440);
  Tforme_dessin* b = carre(3000, 0, 1440);
  calque()->vide_selection();
  calque()->addindex(calque()->IndexOf(a));
  auto* s = new twfermeture(cadre_);  // freed with its window
  MoveWindow(s->hwindow, 0, 0, 200, 21, TRUE);
  ShowWindow(s->hwindow, SW_SHOW);
  UpdateWindow(s->hwindow);
  platform::run_until_idle();
  // The strip's own rectangles are used to aim the clicks, so they must be filled in before any
  // press is sent.
  ASSERT_GT(s->rect_bascule_fermer_ouvrir.right, 0);
  ASSERT_TRUE(a->is_fermer());
  SendMessageA(s->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(s->rect_bascule_fermer_ouvrir.left + 2, 5));
  EXPECT_FALSE(a->is_fermer());

  // A drag 25 pixels from the press: 2.5 mm; back to the press point: 0.
  UpdateWindow(s->hwindow);
  // UpdateWindow paints only when something is invalid; invalidating first forces the repaint
  // before the drag rectangle is read.
  InvalidateRect(s->hwindow, nullptr, FALSE);
  UpdateWindow(s->hwindow);
  const std::int32_t x0 = s->rect_drag_distance.left + 1, y0 = 5;
  SendMessageA(s->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(x0, y0));
  ASSERT_TRUE(s->capturer);
  // 15 pixels left and 20 down make sqrt(225 + 400) = 25 pixels, so the width follows the straight
  // distance from the press, whatever the direction.
  SendMessageA(s->hwindow, WM_MOUSEMOVE, MK_LBUTTON, point(x0 - 15, y0 + 20));
  EXPECT_EQ(a->epaisseur, _10mm_to_log_pouce(25));
  SendMessageA(s->hwindow, WM_MOUSEMOVE, MK_LBUTTON, point(x0, y0));
  EXPECT_EQ(a->epaisseur, 0);
  SendMessageA(s->hwindow, WM_LBUTTONUP, 0, point(x0, y0));
  EXPECT_FALSE(s->capturer);

  // The menu applies to every selected element, with one step.
  calque()->tout_selectionner();
  // Taken after the drag, so that steps recorded by the toggle or the drag are not counted against
  // the menu command.
  const std::int32_t pas = dessin()->annuler_liste->count();
  SendMessageA(s->hwindow, WM_COMMAND, 5040, 0);
  EXPECT_EQ(a->epaisseur, _10mm_to_log_pouce(40));
  EXPECT_EQ(b->epaisseur, _10mm_to_log_pouce(40));
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 1);
}

// A window procedure is a plain function and can capture nothing, so the spy shares its state with
// the test through these two globals.
WNDPROC procedure_du_ruban = nullptr;
HMENU menu_des_largeurs = nullptr;
// Notes the handle that WM_INITMENUPOPUP carries in its wParam, keeping the first one only, then
// passes every message on so that the strip behaves as usual.
LRESULT espion_du_ruban(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_des_largeurs == nullptr) menu_des_largeurs = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_du_ruban, h, m, w, l);
}

// The pencil's width menu, on a large screen: its 101 widths are pictures of
// their texts; otherwise plain texts.
TEST_F(PanneauxTextures, TheWidthMenuIsDrawnForLargeScreens) {
  Tforme_dessin* a = carre(0, 0, 1440);
  calque()->vide_selection();
  calque()->addindex(calque()->IndexOf(a));
  auto* s = new twfermeture(cadre_);  // freed with its window
  MoveWindow(s->hwindow, 0, 0, 200, 21, TRUE);
  ShowWindow(s->hwindow, SW_SHOW);
  UpdateWindow(s->hwindow);
  platform::run_until_idle();
  ASSERT_GT(s->rect_show_pencil_size_here.right, 0);
  const auto avant = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  for (const LongBool grand : {LongBool(-1), LongBool(0)}) {
    SCOPED_TRACE(grand ? "large screen" : "plain");
    trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = grand;
    // The spy writes only into a null handle; without this reset the second pass would examine the
    // first pass's menu.
    menu_des_largeurs = nullptr;
    procedure_du_ruban = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(s->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_ruban)));
    int articles = 0, en_image = 0;
    // Queued before the press because the menu runs its own loop inside that SendMessage. The
    // script counts the items while the menu is alive, and EndMenu lets the press return without a
    // choice.
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      if (menu_des_largeurs != nullptr) {
        articles = GetMenuItemCount(menu_des_largeurs);
        for (int i = 0; i < articles; ++i)
          if (GetMenuState(menu_des_largeurs, UINT(i), MF_BYPOSITION) & MF_BITMAP) ++en_image;
      }
      EndMenu();
    }));
    SendMessageA(s->hwindow, WM_LBUTTONDOWN, MK_LBUTTON,
                 point(s->rect_show_pencil_size_here.left + 2, s->rect_show_pencil_size_here.top + 2));
    platform::run_until_idle();
    // Put back on each pass: otherwise the next one would save the spy as its own predecessor and
    // it would call itself without end.
    SetWindowLongPtrA(s->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_ruban));
    ASSERT_NE(menu_des_largeurs, nullptr) << "the menu opened";
    EXPECT_EQ(articles, 101);
    EXPECT_EQ(en_image, grand ? 101 : 0);
    platform::clear_scripted_answers();
  }
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = avant;
}

TEST_F(PanneauxTextures, PictogramsDropAtTheirCornerOrPanelStaysInert) {
  auto* p = panneau<twpictogramme>("Pictogrammes", 180, 300);
  p->Lecture_du_fichier(std::string(kDossierDeDonnees) + "\\absent\\divclip.ato");
  EXPECT_FALSE(p->bool_lecture_ok);
  const std::int32_t n0 = calque()->count();
  // A panel whose file could not be read ignores the press, and the layer keeps its count.
  SendMessageA(p->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(10, 10));
  EXPECT_EQ(calque()->count(), n0);
  {
    // Painted white with its two diagonals crossed.
    RECT c{0, 0, 0, 0};
    GetClientRect(p->hwindow, &c);
    HDC ecran = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(ecran);
    // Made from the screen's DC, since a bitmap compatible with a new memory DC would be
    // monochrome.
    HBITMAP b = CreateCompatibleBitmap(ecran, c.right, c.bottom);
    ReleaseDC(nullptr, ecran);
    HGDIOBJ ancien = SelectObject(dc, b);
    // Filling with red first means that a white pixel can only come from the panel's own painting.
    HBRUSH rouge = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &c, rouge);
    DeleteObject(rouge);
    ASSERT_TRUE(p->Cache_Paint(dc));
    // The middle of the top edge and of the left edge lie far from both diagonals, so they show
    // the background.
    EXPECT_EQ(GetPixel(dc, c.right / 2, 3), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 3, c.bottom / 2), RGB(255, 255, 255));
    std::int32_t au_centre = 0;
    // Nine pixels are searched because rounding may shift the crossing by one.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) au_centre += GetPixel(dc, c.right / 2 + dx, c.bottom / 2 + dy) != RGB(255, 255, 255);
    EXPECT_GT(au_centre, 0) << "the diagonals cross at the centre";
    EXPECT_NE(GetPixel(dc, 1, 1), RGB(255, 255, 255)) << "a diagonal starts at the corner";
    // A bitmap must leave its DC before it can be deleted.
    SelectObject(dc, ancien);
    DeleteObject(b);
    DeleteDC(dc);
  }

  // A clip-art drawing of two squares, written by the program itself.
  carre(2000, 3000, 1000);
  carre(6000, 3000, 1000);
  const std::string f = std::string(kDossierDeDonnees) + "\\divclip.ato";
  TArguments_export_ato a;
  a.nom_de_fichier = f;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;  // the text form
  const bool ecrit = Enregistrer_dans_un_fichier(*dessin(), f, a);
  // The global is restored before the assertion, so a failed write does not leave later tests in
  // text form.
  ecriture_binaire = binaire;
  ASSERT_TRUE(ecrit);
  auto* q = panneau<twpictogramme>("Pictogrammes", 180, 300);
  q->Lecture_du_fichier(f);
  ASSERT_TRUE(q->bool_lecture_ok);
  const std::int32_t n = calque()->count(), pas = dessin()->annuler_liste->count();
  // The point lies in the second square, which spans 6000 to 7000 across and 3000 to 4000 down.
  EXPECT_EQ(q->Deposer_sous(TPoint{6500, 3500}), 1);
  ASSERT_EQ(calque()->count(), n + 1);
  // The copy is appended, so its index is the former count; it lands at 320 instead of keeping its
  // place at 6000, 3000.
  TForme* copie = calque()->forme(n);
  EXPECT_EQ(copie->rect.left, 320);
  EXPECT_EQ(copie->rect.top, 320);
  EXPECT_EQ(calque()->count_sel(), 1);
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 1);
  EXPECT_EQ(q->Deposer_sous(TPoint{-50000, -50000}), 0);
}

// The cross through the pointer meets the pictograms in its column; the
// status line counts them against those wholly in view, the plural
// following the latter, in navy for a while.
TEST_F(PanneauxTextures, TheCrossCountsThePictogramsItMeets) {
  // Two squares share the column from 2000 to 3000 and the third stands apart at 6000. A cross at
  // (2500, 8000) therefore meets two of three, its horizontal arm passing between them.
  carre(2000, 3000, 1000);
  carre(2000, 12000, 1000);
  carre(6000, 3000, 1000);
  const std::string f = std::string(kDossierDeDonnees) + "\\divclip_croix.ato";
  TArguments_export_ato a;
  a.nom_de_fichier = f;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;
  const bool ecrit = Enregistrer_dans_un_fichier(*dessin(), f, a);
  ecriture_binaire = binaire;
  ASSERT_TRUE(ecrit);
  auto* q = panneau<twpictogramme>("Pictogrammes", 180, 300);
  q->Lecture_du_fichier(f);
  ASSERT_TRUE(q->bool_lecture_ok);
  MessagesDeLaLigneDEtat espion;
  TStatus_line_service* avant = status_line_service;
  status_line_service = &espion;
  // The pointer in the first column, between its two squares.
  auto pointer = [&](std::int32_t x, std::int32_t y) {
    // Turns a point of the drawing into panel pixels through a 0.2 mapping, then restores the DC's
    // state before releasing it.
    HDC dc = GetDC(q->hwindow);
    const int s = SaveDC(dc);
    map_mode(dc, type_mode::client, TPoint{0, 0}, 0.2);
    POINT p{x, y};
    LPtoDP(dc, &p, 1);
    RestoreDC(dc, s);
    ReleaseDC(q->hwindow, dc);
    POINT e = p;
    // SetCursorPos wants screen coordinates while the mouse message wants client ones, so the
    // conversion works on a copy.
    ClientToScreen(q->hwindow, &e);
    SetCursorPos(e.x, e.y);
    SendMessageA(q->hwindow, WM_MOUSEMOVE, 0, point(p.x, p.y));
    platform::run_until_idle();
  };
  pointer(2500, 8000);
  ASSERT_FALSE(espion.courts.empty());
  EXPECT_EQ(espion.courts.back(), "Nombre d'éléments = 2/3");
  // The two lists must advance together for their last entries to describe the same message.
  ASSERT_EQ(espion.courts_details.size(), espion.courts.size());
  EXPECT_EQ(espion.courts_details.back().couleur, RGB(0, 0, 128));
  EXPECT_TRUE(espion.courts_details.back().minute) << "a timed message";
  EXPECT_EQ(q->count_number_of_element_detected, 2);
  EXPECT_EQ(q->count_maximum_of_element, 3);
  // Beside every square nothing is met: no count.
  espion.courts.clear();
  // Both lists are emptied so that only messages from the second move are searched; no message at
  // all is also accepted.
  espion.courts_details.clear();
  pointer(4500, 8000);
  EXPECT_EQ(q->count_number_of_element_detected, 0);
  for (const std::string& t : espion.courts) EXPECT_EQ(t.find("Nombre d'"), std::string::npos) << t;
  // The spy is a local object, so the global must stop pointing to it before the test returns.
  status_line_service = avant;
}

}  // namespace
