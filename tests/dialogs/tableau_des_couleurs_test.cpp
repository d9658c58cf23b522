// The colour table form as the user drives it from command 476: points
// placed, held and moved by the mouse inside the square, at most ten; the
// blend each point's colour fades into; the blend copied to the clipboard
// and inserted as one undoable picture.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/tableau_des_couleurs.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"

namespace {

using attributs::DialoguesAttributs;
using Forme = TForme_tableau_des_couleurs;

constexpr COLORREF kRouge = RGB(255, 0, 0), kBleu = RGB(0, 0, 255), kVert = RGB(0, 255, 0);

COLORREF pixel(TBitmap& b, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ avant = SelectObject(dc, b.Handle());
  const COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, avant);
  DeleteDC(dc);
  return c;
}

std::unique_ptr<TBitmap> melange(std::vector<TPoint> points, std::vector<COLORREF> couleurs) {
  auto b = std::make_unique<TBitmap>();
  Rozo_the_filling(*b, std::int32_t(points.size()), points.data(), couleurs.data());
  return b;
}

class TableauDesCouleurs : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    commande(476);
    pomper();
    forme_ = Forme_tableau_des_couleurs;
    ASSERT_NE(forme_, nullptr);
  }
  void TearDown() override {
    if (Forme_tableau_des_couleurs != nullptr) DestroyWindow(Forme_tableau_des_couleurs->hwindow);
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    DialoguesAttributs::TearDown();
  }
  void souris(UINT message, int x, int y) { SendMessageA(forme_->hwindow, message, 0, MAKELPARAM(x, y)); }
  void cliquer(int x, int y) {
    souris(WM_LBUTTONDOWN, x, y);
    souris(WM_LBUTTONUP, x, y);
  }
  void bouton(int id) {
    SendMessageA(forme_->hwindow, WM_COMMAND, WPARAM(id), LPARAM(GetDlgItem(forme_->hwindow, id)));
    pomper();
  }
  bool run_actif() { return IsWindowEnabled(GetDlgItem(forme_->hwindow, Forme::kRun)) != FALSE; }

  Forme* forme_ = nullptr;
};

TEST_F(TableauDesCouleurs, PointsArePlacedInTheSquareMovedWhenHeldAndLimitedToTen) {
  EXPECT_TRUE(IsWindowVisible(forme_->hwindow));
  EXPECT_FALSE(run_actif()) << "no points yet";
  cliquer(15, 100);
  cliquer(100, 295);
  EXPECT_EQ(forme_->counter, 0) << "outside 20 .. 290 a click does nothing";

  forme_->current_color = kRouge;
  cliquer(60, 60);
  souris(WM_MOUSEMOVE, 150, 150);
  EXPECT_EQ(forme_->counter, 1);
  EXPECT_FALSE(run_actif()) << "one point is no blend";
  forme_->current_color = kBleu;
  cliquer(260, 60);
  souris(WM_MOUSEMOVE, 150, 150);
  EXPECT_TRUE(run_actif());
  EXPECT_EQ(forme_->Tab_color[2], kBleu);

  // Pressed over the blue point, dragged and released: the point moves.
  souris(WM_LBUTTONDOWN, 260, 60);
  souris(WM_MOUSEMOVE, 263, 62);
  souris(WM_MOUSEMOVE, 200, 200);
  souris(WM_LBUTTONUP, 200, 200);
  EXPECT_EQ(forme_->counter, 2);
  EXPECT_EQ(forme_->Tab_pt[2].x, 200);
  EXPECT_EQ(forme_->Tab_pt[2].y, 200);
  EXPECT_EQ(forme_->index_sur, -1) << "released";

  for (int k = 0; k < 9; ++k) cliquer(30 + 25 * k, 250);
  EXPECT_EQ(forme_->counter, 10) << "the eleventh point is refused";

  // The buttons answer a click of the mouse.
  POINT clear{357, 52};
  ClientToScreen(forme_->hwindow, &clear);
  platform::mouse_click(clear.x, clear.y);
  pomper();
  EXPECT_EQ(forme_->counter, 0);
  EXPECT_FALSE(run_actif());

  // The help form is modal and closes with OK.
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  bouton(Forme::kAide);
  EXPECT_TRUE(platform::modal_failures().empty());

  // Closing hides the form; the command shows the same one again.
  SendMessageA(forme_->hwindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(forme_->hwindow));
  commande(476);
  EXPECT_EQ(Forme_tableau_des_couleurs, forme_);
  EXPECT_TRUE(IsWindowVisible(forme_->hwindow));
}

TEST_F(TableauDesCouleurs, EachColourFadesWithTheDistanceToItsPoint) {
  // Red and blue 200 pixels apart, green far below: both weights add up
  // between red and blue, which gives magenta there.
  auto b = melange({{60, 60}, {260, 60}, {160, 280}}, {kRouge, kBleu, kVert});
  ASSERT_EQ(b->Width(), 300);
  ASSERT_EQ(b->Height(), 300);
  const COLORREF sur_le_rouge = pixel(*b, 60, 60), sur_le_bleu = pixel(*b, 260, 60), entre = pixel(*b, 160, 60);
  EXPECT_EQ(GetRValue(sur_le_rouge), 255) << "the blend is not shifted from the points";
  EXPECT_LT(GetBValue(sur_le_rouge), 60);
  EXPECT_EQ(GetGValue(sur_le_rouge), 0) << "the farthest point adds nothing";
  EXPECT_EQ(GetBValue(sur_le_bleu), 255);
  EXPECT_LT(GetRValue(sur_le_bleu), 60);
  EXPECT_EQ(GetRValue(entre), GetBValue(entre));
  EXPECT_GT(GetRValue(entre), 100);
  EXPECT_EQ(GetGValue(entre), 0);

  // Channels add up and stop at 255.
  auto deux_rouges = melange({{100, 100}, {101, 100}, {290, 290}}, {RGB(200, 0, 0), RGB(200, 0, 0), kBleu});
  EXPECT_EQ(GetRValue(pixel(*deux_rouges, 100, 100)), 255);

  // A pixel on every point has no weights: it takes the points' mean
  // colour; one point alone leaves the rest black.
  auto seul = melange({{100, 100}}, {kRouge});
  EXPECT_EQ(pixel(*seul, 100, 100), kRouge);
  EXPECT_EQ(pixel(*seul, 120, 100), RGB(0, 0, 0));
  auto confondus = melange({{100, 100}, {100, 100}}, {kRouge, kBleu});
  EXPECT_EQ(pixel(*confondus, 100, 100), RGB(128, 0, 128));
  EXPECT_EQ(pixel(*confondus, 0, 0), RGB(0, 0, 0));
}

TEST_F(TableauDesCouleurs, CopyAndInsertGiveTheBlendAndInsertIsOneUndoStep) {
  forme_->current_color = kRouge;
  cliquer(60, 60);
  forme_->current_color = kBleu;
  cliquer(260, 200);
  auto attendu = melange({{60, 60}, {260, 200}}, {kRouge, kBleu});

  bouton(Forme::kRun);
  bouton(Forme::kCopy);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HBITMAP copie = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(copie, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ avant = SelectObject(dc, copie);
  for (const TPoint& p : {TPoint{60, 60}, TPoint{260, 200}, TPoint{150, 120}, TPoint{299, 299}})
    EXPECT_EQ(GetPixel(dc, p.x, p.y), pixel(*attendu, p.x, p.y)) << p.x << "," << p.y;
  SelectObject(dc, avant);
  DeleteDC(dc);
  CloseClipboard();

  // No drawing: nothing is inserted, nothing recorded.
  dessin().Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
  const std::int32_t avant_n = actif().count(), pas = etapes();
  tcol_plan* plan = fenetre_->wmsg.col_dessin;
  fenetre_->wmsg.col_dessin = nullptr;
  bouton(Forme::kInsert);
  fenetre_->wmsg.col_dessin = plan;
  EXPECT_EQ(actif().count(), avant_n);
  EXPECT_EQ(etapes(), pas);

  bouton(Forme::kInsert);
  ASSERT_EQ(actif().count(), avant_n + 1);
  auto* image = dynamic_cast<Tforme_TBitMap*>(&forme(avant_n));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->rect.left, 0);
  EXPECT_EQ(image->rect.top, 0);
  EXPECT_EQ(image->rect.right, 10000);
  EXPECT_EQ(image->rect.bottom, 10000);
  EXPECT_EQ(pixel(*image->BitMap, 150, 120), pixel(*attendu, 150, 120));
  EXPECT_EQ(actif().count_sel(), 1) << "the picture alone is selected";
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_NE(derniere_etape().find("Insérer une image"), std::string::npos) << derniere_etape();
  commande(133);  // Annuler
  pomper();
  EXPECT_EQ(dessin().calque_actif()->count(), avant_n);
}

}  // namespace
