// The pen patterns dialog on three selected squares: predefined patterns
// written to and read from the settings (renumbered after a deletion, a
// stored count beyond the patterns not believed), lengths held to 999
// twips on the shapes, a double click applying a pattern at once.

#include <gtest/gtest.h>

#include "dialogs/dialogue_attribut.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/motifs_des_plumes.h"
#include "foundation/uregedit.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/tool_defaults.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"   // IsDialogMessageA
#include "platform/win/test_api.h"  // window_pixel, run_until_idle

namespace attributs {
namespace {

class MotifsDesPlumes : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    avant_ = ppr.Rec_Motif_plume;
    init_rec_motif_plume();
    RegWritePrivateProfileInt("Style", "number", 0);
  }
  void TearDown() override {
    if (Dialogue_d_attribut_ouvert(883)) commande(883);
    pomper();
    DialoguesAttributs::TearDown();
    ppr.Rec_Motif_plume = avant_;
  }
  HWND ouvrir() {
    commande(883);
    pomper();
    return dialogue_motifs_des_plumes != nullptr ? dialogue_motifs_des_plumes->hwindow : nullptr;
  }
  void cliquer(HWND d, int id) {
    SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
    pomper();
  }
  void choisir(HWND d, int i) {
    dialogue_motifs_des_plumes->ma_listbox_style->SetSelIndex(i);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(600, LBN_SELCHANGE), 0);
    pomper();
  }
  static std::int32_t lire(const char* cle) { return RegGetPrivateProfileInt("Style", cle, -7); }
  TRec_tansfert_Motif_plume avant_;
};

TEST_F(MotifsDesPlumes, AddedPatternsAreStoredAndDeletingTheFirstRenumbers) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les plumes", 0), 1);
  for (int largeur : {10, 20, 30}) {
    dialogue_motifs_des_plumes->stroke_width_de_ligne->Set_num_value(largeur, false, false);
    cliquer(d, 500);
  }
  EXPECT_EQ(lire("number"), 3);
  EXPECT_EQ(lire("epaisseur10"), 10);
  EXPECT_EQ(lire("epaisseur20"), 20);
  EXPECT_EQ(lire("epaisseur30"), 30);
  EXPECT_EQ(lire("size11"), 10);
  EXPECT_EQ(lire("transpacency11"), 125);
  EXPECT_EQ(lire("color1"), 0x0000FF);
  EXPECT_EQ(lire("color12"), 0xFF0000) << "pattern 1, colour 2";
  EXPECT_TRUE(actif(d, 501)) << "the new last entry is selected";
  choisir(d, 0);
  cliquer(d, 501);
  EXPECT_EQ(lire("number"), 2);
  EXPECT_EQ(lire("epaisseur10"), 20);
  EXPECT_EQ(lire("epaisseur20"), 30);
  EXPECT_FALSE(actif(d, 501)) << "nothing selected after a deletion";
  EXPECT_EQ(Lire_les_motifs_de_plume(ppr.Rec_Motif_plume).size(), 2u);
}

// Closed by its command, the dialog is not opened again at the next start.
TEST_F(MotifsDesPlumes, ClosedByItsCommandItStaysClosedAtTheNextStart) {
  ASSERT_NE(ouvrir(), nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les plumes", 0), 1);
  commande(883);
  pomper();
  EXPECT_FALSE(Dialogue_d_attribut_ouvert(883));
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les plumes", 1), 0);
}

TEST_F(MotifsDesPlumes, AStoredCountBeyondThePatternsReadsOnlyThoseStored) {
  std::vector<TRec_tansfert_Motif_plume> deux(2, ppr.Rec_Motif_plume);
  deux[1].Size_Ligne = 7;
  Ecrire_les_motifs_de_plume(deux);
  for (std::int32_t compte : {5, 2000000000, -3}) {
    RegWritePrivateProfileInt("Style", "number", compte);
    const auto lus = Lire_les_motifs_de_plume(ppr.Rec_Motif_plume);
    EXPECT_EQ(lus.size(), compte < 0 ? 0u : 2u) << compte;
    if (lus.size() == 2) EXPECT_EQ(lus[1].Size_Ligne, 7);
  }
}

TEST_F(MotifsDesPlumes, LengthsBecomeTwipsHeldTo999OnEveryShape) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  dialogue_motifs_des_plumes->longueur[0]->Set_num_value(100, false, false);
  dialogue_motifs_des_plumes->longueur[1]->Set_num_value(200, false, false);
  pomper();  // each value shown applies, as a typed one does
  const std::int32_t n = etapes();
  cliquer(d, 1000);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(forme(i).rec_motif_plume.activer) << i;
    EXPECT_EQ(forme(i).rec_motif_plume.Size_1, 567) << i;
    EXPECT_EQ(forme(i).rec_motif_plume.Size_2, 999) << i;
  }
  EXPECT_EQ(etapes(), n + 1);
  cliquer(d, 1010);  // "Annuler le motif"
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(forme(i).rec_motif_plume.activer) << i;
}

TEST_F(MotifsDesPlumes, DoubleClickAppliesThePatternAtOnce) {
  std::vector<TRec_tansfert_Motif_plume> un(1, ppr.Rec_Motif_plume);
  un[0].Size_3 = 50;
  Ecrire_les_motifs_de_plume(un);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  choisir(d, 0);
  EXPECT_TRUE(visible(d, 1111)) << "a chosen pattern offers Appliquer";
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(600, LBN_DBLCLK), 0);
  pomper();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(forme(i).rec_motif_plume.activer) << i;
    EXPECT_EQ(forme(i).rec_motif_plume.Size_3, 283) << i;
  }
}

// A predefined pattern's entry shows its sample with each segment's
// opacity: a transparent first segment lets the entry's background through,
// the opaque second one shows its colour.
TEST_F(MotifsDesPlumes, TheListSampleShowsEachSegmentsOpacity) {
  ppr.Rec_Motif_plume.Color_Motifs_des_plumes[0] = 0x0000FF;
  ppr.Rec_Motif_plume.Color_Motifs_des_plumes[1] = 0xFF0000;
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  // 10 mm each: 567 twips, some 38 pixels of the sample each.
  dialogue_motifs_des_plumes->stroke_width_de_ligne->Set_num_value(20, false, false);
  dialogue_motifs_des_plumes->longueur[0]->Set_num_value(100, false, false);
  dialogue_motifs_des_plumes->transparence[0]->Set_num_value(0, false, false);
  dialogue_motifs_des_plumes->longueur[1]->Set_num_value(100, false, false);
  dialogue_motifs_des_plumes->transparence[1]->Set_num_value(255, false, false);
  cliquer(d, 500);  // "Ajouter un motif"
  HWND liste = GetDlgItem(d, 600);
  InvalidateRect(liste, nullptr, TRUE);
  platform::run_until_idle();
  const COLORREF fond = platform::window_pixel(liste, 2, 9);
  ASSERT_NE(fond, CLR_INVALID);
  HDC dc = GetDC(liste);
  const int bande = 567 * GetDeviceCaps(dc, LOGPIXELSX) / 1440;  // pixels of a segment
  ReleaseDC(liste, dc);
  ASSERT_GT(bande, 8);
  EXPECT_EQ(platform::window_pixel(liste, 5 + bande / 2, 9), fond) << "the transparent first segment";
  EXPECT_EQ(platform::window_pixel(liste, 5 + bande + bande / 2, 9), COLORREF(0xFF0000)) << "the opaque second segment";
}

// The list holding the keyboard focus shows it around its entry: a dotted
// rectangle one pixel inside the entry, clear of the sample at mid-height.
TEST_F(MotifsDesPlumes, TheFocusedEntryShowsTheFocusRectangle) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  cliquer(d, 500);  // "Ajouter un motif": the entry, selected
  HWND liste = GetDlgItem(d, 600);
  SetFocus(liste);
  platform::run_until_idle();
  const COLORREF fond = platform::window_pixel(liste, 3, 3);
  ASSERT_NE(fond, CLR_INVALID);
  int points = 0;
  for (int x = 1; x < 40; ++x)
    if (platform::window_pixel(liste, x, 1) != fond) ++points;
  EXPECT_GT(points, 5) << "the focus rectangle's top edge";
  EXPECT_EQ(platform::window_pixel(liste, 20, 0), fond) << "the entry's own edge stays clear";
}

// Chosen with the mouse, then with the arrow keys, the focused entry alone
// shows the focus rectangle; once Tab took the focus away, none is left.
TEST_F(MotifsDesPlumes, OnlyTheFocusedEntryKeepsTheFocusRectangle) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  for (int i = 0; i < 3; ++i) cliquer(d, 500);  // three entries
  HWND liste = GetDlgItem(d, 600);
  ASSERT_EQ(SendMessageA(liste, LB_GETCOUNT, 0, 0), 3);
  auto encadrees = [&] {
    std::vector<int> out;
    for (int i = 0; i < 3; ++i) {
      RECT r{};
      SendMessageA(liste, LB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
      const COLORREF fond = platform::window_pixel(liste, 3, r.top + 3);
      int points = 0;
      for (int x = 1; x < 40; ++x)
        if (platform::window_pixel(liste, x, r.top + 1) != fond) ++points;
      if (points > 5) out.push_back(i);
    }
    return out;
  };
  RECT r{};
  SendMessageA(liste, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  POINT p{20, (r.top + r.bottom) / 2};
  ClientToScreen(liste, &p);
  platform::mouse_click(p.x, p.y);
  pomper();
  ASSERT_EQ(GetFocus(), liste);
  EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(encadrees(), std::vector<int>{0}) << "after the click";
  platform::key_press(VK_DOWN);
  pomper();
  EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(encadrees(), std::vector<int>{1}) << "after Down";
  platform::key_press(VK_TAB);
  // The program's loop hands a modeless dialog its keys, Tab among them.
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
    if (!IsDialogMessageA(d, &m)) DispatchMessageA(&m);
  pomper();
  EXPECT_NE(GetFocus(), liste);
  EXPECT_EQ(encadrees(), std::vector<int>{}) << "after Tab";
}

TEST_F(MotifsDesPlumes, WithoutSelectionNothingIsApplied) {
  actif().vide_selection();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t n = etapes();
  cliquer(d, 1000);
  cliquer(d, 1010);
  EXPECT_EQ(etapes(), n);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(forme(i).rec_motif_plume.activer) << i;
}

}  // namespace
}  // namespace attributs
