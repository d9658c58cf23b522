// The hatching dialog on three selected squares: a typed angle and its
// dial follow each other without echo, widths are shown in millimetres,
// a reload gives the whole selection the first shape's hatching with one
// undo step, Cancel after Apply gives every shape its opening hatching,
// and nothing is applied without a selection.

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "dialogs/dialhach.h"
#include "dialogs/dialogue_attribut.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/uregedit.h"
#include "framework/num_edit.h"
#include "model/tool_defaults.h"
#include "platform/base/surface.h"
#include "platform/win/test_api.h"  // read_window_pixels

namespace attributs {
namespace {

class Hachure : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    avant_ = ppr.Rec_hachure;
    ppr.Rec_hachure = Trec_hachure{};
    ppr.Rec_hachure.espacement = 20;
    ppr.Rec_hachure.num_width_une = ppr.Rec_hachure.num_width_dos = 10;
  }
  void TearDown() override {
    if (Dialogue_d_attribut_ouvert(506)) commande(506);
    pomper();
    DialoguesAttributs::TearDown();
    ppr.Rec_hachure = avant_;
  }
  HWND ouvrir() {
    commande(506);
    return dialogue_hachure != nullptr ? dialogue_hachure->hwindow : nullptr;
  }
  void cliquer(HWND d, int id) {
    SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
    pomper();
  }
  Trec_hachure avant_;
};

TEST_F(Hachure, WidthInMillimetres) {
  const struct {
    std::int32_t twips;
    const char* texte;
  } cas[] = {{144, "2.54 mm"}, {1440, "25.40 mm"}, {1, "0.02 mm"}, {1000, "17.64 mm"}};
  for (const auto& c : cas) EXPECT_EQ(Epaisseur_de_hachure_en_mm(c.twips), c.texte) << c.twips;
}

TEST_F(Hachure, TypedAngleAndDialFollowEachOtherWithoutEcho) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les hachures", 0), 1);
  Thachure_Dialog& h = *dialogue_hachure;
  EXPECT_FALSE(visible(d, 1001)) << "the angle edit waits for the hatching";
  h.edit_num_angle_en_degre_un->Set_num_value(45, false, true);
  pomper();
  EXPECT_EQ(h.Angle_uno->angle, 45);
  EXPECT_TRUE(h.Check_enable_uno->GetCheck()) << "a change turns the hatching on";
  EXPECT_TRUE(visible(d, 1001));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_hachure.activer_uno, 0) << i;
    EXPECT_EQ(forme(i).rec_hachure.angle_uno, 45) << i;
  }
  // The dial dragged to 90 writes 90 into the edit; the edit's echo stops.
  h.Angle_uno->angle = 90;
  SendMessageA(d, WMP_NUM_EDIT_CHANGE, WPARAM(h.Angle_uno->hwindow), 1);
  pomper();
  EXPECT_EQ(h.edit_num_angle_en_degre_un->Get_num_value(), 90);
  EXPECT_EQ(h.Angle_uno->angle, 90);
  EXPECT_EQ(h.old_angle_uno, 90);
  EXPECT_EQ(forme(2).rec_hachure.angle_uno, 90);
  // The second family shows only with its box.
  EXPECT_FALSE(visible(d, 105));
  cliquer(d, 110);
  EXPECT_TRUE(visible(d, 105));
  EXPECT_TRUE(visible(d, 1003));
  EXPECT_NE(forme(0).rec_hachure.activer_dos, 0);
  // With both families shown, every control (the spin buttons beside the
  // second family's edits too) lies whole inside the dialog.
  RECT client{};
  GetClientRect(d, &client);
  for (HWND c = GetWindow(d, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsWindowVisible(c)) continue;
    RECT r{};
    GetWindowRect(c, &r);
    POINT haut{r.left, r.top}, bas{r.right, r.bottom};
    ScreenToClient(d, &haut);
    ScreenToClient(d, &bas);
    EXPECT_LE(bas.x, client.right) << GetDlgCtrlID(c);
    EXPECT_LE(bas.y, client.bottom) << GetDlgCtrlID(c);
  }
}

TEST_F(Hachure, TimerShowsTheWidthAndAppliesAChangedOne) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  cliquer(d, 100);
  dialogue_hachure->edit_num_width_un->Set_num_value(144, false, false);
  SendMessageA(d, WM_TIMER, 10, 0);
  EXPECT_EQ(texte(d, 10), "2.54 mm");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_hachure.num_width_une, 144) << i;
  // The label shows the new width on screen, not only in its text.
  pomper();
  platform::Surface avant, apres;
  ASSERT_TRUE(platform::read_window_pixels(GetDlgItem(d, 10), avant));
  dialogue_hachure->edit_num_width_un->Set_num_value(1000, false, false);
  SendMessageA(d, WM_TIMER, 10, 0);
  pomper();
  ASSERT_TRUE(platform::read_window_pixels(GetDlgItem(d, 10), apres));
  EXPECT_EQ(texte(d, 10), "17.64 mm");
  bool differe = false;
  for (int y = 0; y < avant.height && !differe; ++y)
    for (int x = 0; x < avant.width && !differe; ++x) differe = avant.get(x, y) != apres.get(x, y);
  EXPECT_TRUE(differe) << "the label repainted";
  // The widest width's text and the unit's label fit their statics.
  for (const auto& [id, ecrit] : {std::pair{10, "17.64 mm"}, std::pair{12, "twips"}}) {
    HWND etiquette = GetDlgItem(d, id);
    HDC dc = GetDC(etiquette);
    HGDIOBJ ancienne = SelectObject(dc, HGDIOBJ(SendMessageA(etiquette, WM_GETFONT, 0, 0)));
    SIZE t{};
    GetTextExtentPoint32A(dc, ecrit, int(std::strlen(ecrit)), &t);
    SelectObject(dc, ancienne);
    ReleaseDC(etiquette, dc);
    RECT c{};
    GetClientRect(etiquette, &c);
    EXPECT_LE(t.cx, c.right) << ecrit;
  }
}

TEST_F(Hachure, ReloadGivesTheFirstShapesHatchingToAllInOneStep) {
  TForme& premier = *actif().formindex(0);  // the first selected
  premier.rec_hachure.activer_uno = -1;
  premier.rec_hachure.angle_uno = 30;
  premier.rec_hachure.espacement = 70;
  premier.rec_hachure.color_hach_uno = 0x0000FF;
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t n = etapes();
  Recharger_les_dialogues_d_attributs();
  pomper();
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_NE(derniere_etape().find("Le hachurage"), std::string::npos) << derniere_etape();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_hachure.activer_uno, 0) << i;
    EXPECT_EQ(forme(i).rec_hachure.angle_uno, 30) << i;
    EXPECT_EQ(forme(i).rec_hachure.espacement, 70) << i;
    EXPECT_EQ(forme(i).rec_hachure.color_hach_uno, 0x0000FFu) << i;
  }
}

TEST_F(Hachure, CancelAfterApplyRestoresEveryShape) {
  for (int i = 0; i < 3; ++i) forme(i).rec_hachure.espacement = 33;
  actif().formindex(0)->rec_hachure.activer_uno = -1;
  actif().formindex(0)->rec_hachure.angle_uno = 15;
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  Thachure_Dialog& h = *dialogue_hachure;
  h.edit_num_angle_en_degre_un->Set_num_value(120, false, true);
  h.PEspacement->Set_num_value(200, false, true);
  cliquer(d, 1000);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_hachure.angle_uno, 120) << i;
  cliquer(d, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(forme(i).rec_hachure.angle_uno, 15) << i;
    EXPECT_EQ(forme(i).rec_hachure.espacement, 33) << i;
    EXPECT_NE(forme(i).rec_hachure.activer_uno, 0) << i;
  }
  // Cancel leaves the reference set: the next command closes, the one after opens.
  EXPECT_TRUE(Dialogue_d_attribut_ouvert(506));
  commande(506);
  EXPECT_FALSE(Dialogue_d_attribut_ouvert(506));
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les hachures", 1), 0);
  EXPECT_NE(ouvrir(), nullptr);
}

TEST_F(Hachure, WithoutSelectionNothingIsAppliedOrRecorded) {
  actif().vide_selection();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t n = etapes();
  cliquer(d, 100);
  cliquer(d, 1000);
  SendMessageA(d, WM_TIMER, 10, 0);
  EXPECT_EQ(etapes(), n);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).rec_hachure.activer_uno, 0) << i;
}

}  // namespace
}  // namespace attributs
