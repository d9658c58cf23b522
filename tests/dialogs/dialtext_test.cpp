// The text dialog on a selection of three squares and two stroke-font
// texts: the background shapes exclude each other and the controls follow
// the boxes, only texts take the attributes, a stored default font outside
// the list is held to it, a font chosen in the list is applied, stored and
// named in its undo step, a released spin button records one step (none
// without a selection), Annuler gives the texts their opening attributes,
// the preview shows the sample smoothed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/dialtext.h"
#include "foundation/uregedit.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/dial_text_state.h"  // init_dial_text
#include "model/font_police.h"      // font_catalogue
#include "model/tforme_textes.h"
#include "model/tool_defaults.h"
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"  // executable_dir
#include "platform/win/controls.h"  // LBN_SELCHANGE

namespace attributs {
namespace {

// Drives the text dialog through command 501 and window messages, then reads the results back from
// the two texts, the shared record ppr.Rec_text, the registry and the undo list. The fixture adds
// the texts behind the base selection's three squares and keeps the global font catalogue and
// record aside, because the dialog works on those globals. A test opens the dialog with ouvrir,
// acts on a control, pumps the pending messages and only then checks. Since 501 both opens and
// closes the dialog, each opening needs its own closing, which TearDown supplies when a test
// leaves the dialog open.
class TexteDialogue : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    catalogue_avant_ = font_catalogue;
    catalogue_ = std::make_unique<o_font_afficher>(platform::executable_dir() + "/font32");
    font_catalogue = catalogue_.get();
    // The record is copied before init_dial_text overwrites it, so TearDown can put the earlier
    // state back for the next test.
    texte_avant_ = ppr.Rec_text;
    init_dial_text(font_catalogue);
    ASSERT_GE(ppr.Rec_text.list_fonte->Count(), 1) << "the shipped stroke fonts";
    for (std::int32_t x : {1000, 7000}) {
      auto* t = new tforme_text(x, 6000);
      t->af.raf.texte = "Abc";
      t->calcul();
      // The qualified call runs metalist's own insert and bypasses any override in the layer. The
      // new text is then the last element, so count() - 1 is the index to add to the selection.
      actif().metalist::insert(t);
      actif().Ajoute_un_index(actif().count() - 1);
    }
  }
  // The dialog is closed and its messages pumped while the test's catalogue and layer still exist.
  // The global catalogue pointer is restored here because catalogue_ frees its object when the
  // fixture is destroyed, just after.
  void TearDown() override {
    if (Dialogue_d_attribut_ouvert(501)) commande(501);
    pomper();
    DialoguesAttributs::TearDown();
    font_catalogue = catalogue_avant_;
    ppr.Rec_text = texte_avant_;
    couleur_du_fond_des_textes = 0;
  }
  // Returns null when the command leaves no dialog. Calling it while the dialog is open would
  // close it.
  HWND ouvrir() {
    commande(501);
    pomper();
    return dialogue_texte != nullptr ? dialogue_texte->hwindow : nullptr;
  }
  // The high word of the WPARAM is 0, which is BN_CLICKED, so the dialog takes the message as a
  // click on that control. The pump lets posted work finish before the caller checks.
  void cliquer(HWND d, int id) {
    SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
    pomper();
  }
  // The last undo step's label ends with `libelle` (after its time).
  bool etape_finit_par(const std::string& libelle) {
    const std::string e = derniere_etape();
    // The size test comes first: with a label longer than the step, the subtraction would wrap and
    // compare would throw.
    return e.size() >= libelle.size() && e.compare(e.size() - libelle.size(), libelle.size(), libelle) == 0;
  }
  // The three squares hold indexes 0 to 2, so texts 0 and 1 are shapes 3 and 4.
  tforme_text& texte(int i) { return *dynamic_cast<tforme_text*>(&forme(3 + i)); }

  o_font_afficher* catalogue_avant_ = nullptr;
  std::unique_ptr<o_font_afficher> catalogue_;
  Trec_text texte_avant_;
};

TEST_F(TexteDialogue, BackgroundShapesExcludeEachOtherAndOnlyTextsChange) {
  const std::string carre_avant = document::bloc(&forme(0));
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les attributs de textes", 0), 1);
  TTextDialog& t = *dialogue_texte;
  EXPECT_FALSE(actif(d, 1011)) << "the shapes wait for the background";
  EXPECT_FALSE(actif(d, 201)) << "the rule waits for a bar or a frame";
  EXPECT_FALSE(visible(d, 1100));
  cliquer(d, 1007);
  EXPECT_TRUE(actif(d, 1011));
  EXPECT_TRUE(visible(d, 1100));
  cliquer(d, 103);
  EXPECT_TRUE(actif(d, 201));
  // Each box unchecks the two others.
  const struct {
    int clic;
    bool arrondie, ellipse, bizeau;
  } cas[] = {{1011, true, false, false}, {1012, false, true, false}, {1013, false, false, true},
             {1011, true, false, false}};
  for (const auto& c : cas) {
    cliquer(d, c.clic);
    EXPECT_EQ(t.Check_round_arrondi_des_rectaronds->GetCheck(), c.arrondie) << c.clic;
    EXPECT_EQ(t.Check_ellipse->GetCheck(), c.ellipse) << c.clic;
    EXPECT_EQ(t.le_bizeau_des_textes->GetCheck(), c.bizeau) << c.clic;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(texte(i).af.raf.Check_arrondi_des_rectarond, c.arrondie) << c.clic << " " << i;
      EXPECT_EQ(texte(i).af.raf.Check_ellipse, c.ellipse) << c.clic << " " << i;
      EXPECT_EQ(texte(i).af.raf.le_bizeau_des_textes, c.bizeau) << c.clic << " " << i;
    }
  }
  EXPECT_TRUE(texte(0).af.raf.fond_du_cadre);
  EXPECT_TRUE(texte(1).af.raf.encadrer);
  EXPECT_TRUE(etape_finit_par("Caractères encadrés")) << derniere_etape();
  EXPECT_EQ(document::bloc(&forme(0)), carre_avant) << "a square keeps its attributes";
}

TEST_F(TexteDialogue, TheDialogOpensOnTheLastSelectedTextsAttributes) {
  actif().vide_selection();
  actif().Ajoute_un_index(3);
  actif().Ajoute_un_index(4);
  auto* dernier = dynamic_cast<tforme_text*>(actif().last_selection());
  ASSERT_NE(dernier, nullptr);
  // The other text is found by comparing addresses, so the test does not depend on which of the
  // two the layer reports as last.
  tforme_text& autre = dernier == &texte(0) ? texte(1) : texte(0);
  // The record and the other text both hold the opposite of what is expected, so only the last
  // selected text can give underline on and strike-through off.
  ppr.Rec_text.sousligner = 0;
  ppr.Rec_text.barrer = -1;
  autre.af.raf.sousligner = false;
  autre.af.raf.barrer = true;
  dernier->af.raf.sousligner = true;
  dernier->af.raf.barrer = false;
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(dialogue_texte->C_souligner->GetCheck());
  EXPECT_FALSE(dialogue_texte->C_Barrer->GetCheck());
}

TEST_F(TexteDialogue, AStoredDefaultFontIsHeldToTheList) {
  const std::int32_t n = ppr.Rec_text.list_fonte->Count();
  // With three fonts in the list, for example, a stored 8 gives 2, -3 gives 0, and 2 stays 2.
  const struct {
    std::int32_t stockee, choisie;
  } cas[] = {{n + 5, n - 1}, {-3, 0}, {n - 1, n - 1}};
  for (const auto& c : cas) {
    RegWritePrivateProfileInt("Zizire N\u00b015", "Typographie par d\u00e9faut", c.stockee);
    // SetUp ran this before the value was stored, so it has to run again before the dialog opens.
    init_dial_text(font_catalogue);
    HWND d = ouvrir();
    ASSERT_NE(d, nullptr) << c.stockee;
    EXPECT_EQ(dialogue_texte->Listbox_fonte->GetSelIndex(), c.choisie) << c.stockee;
    EXPECT_EQ(dialogue_texte->Listbox_fonte->GetCount(), n);
    commande(501);
    pomper();
    EXPECT_EQ(dialogue_texte, nullptr);
  }
}

TEST_F(TexteDialogue, AFontChosenInTheListIsAppliedStoredAndNamesItsStep) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t k = ppr.Rec_text.list_fonte->Count() - 1;
  const std::string nom = ppr.Rec_text.list_fonte->Strings(k);
  // Both texts start with a name that differs from the chosen font's, so the check below proves
  // that the name was written.
  for (int i = 0; i < 2; ++i) texte(i).af.nom = "autre";
  // With a single font k would be 0, which is also the default of the read below. Storing 7 first
  // keeps a missing write from passing as a 0.
  RegWritePrivateProfileInt("Zizire N\u00b015", "Typographie par d\u00e9faut", 7);
  const std::int32_t pas = etapes();
  dialogue_texte->Listbox_fonte->SetSelIndex(k);
  // Setting a list box's selection from code sends no LBN_SELCHANGE, so the notification is sent
  // by hand, with the control's id in the low word and the code in the high word.
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(1005, LBN_SELCHANGE), 0);
  pomper();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(texte(i).af.nom, nom) << i;
  EXPECT_EQ(ppr.Rec_text.selection_fonte, k);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N\u00b015", "Typographie par d\u00e9faut", 0), k);
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_TRUE(etape_finit_par(nom)) << derniere_etape();
  EXPECT_EQ(Texte_de_la_typographie("Simplex"), "Typographie \"Simplex\"");
}

TEST_F(TexteDialogue, AReleasedSpinButtonRecordsOneStepOnlyWithASelection) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t pas = etapes();
  // A press held on the plus button: every step applies, none is recorded.
  for (std::int32_t v = 121; v <= 125; ++v) dialogue_texte->P_hauteur->Set_num_value(v, false, true);
  pomper();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(texte(i).af.raf.taille, 125) << i;
  EXPECT_EQ(etapes(), pas);
  // The release message carries the edit's id, 1001, and it alone turns the five applied values
  // into one step.
  SendMessageA(d, WMP_NUM_EDIT_UP_MOUSE_BUTTON, 1001, 0);
  EXPECT_EQ(etapes(), pas + 1);
  // A search rather than an equality, because the time precedes this label and the size in the
  // display unit follows it.
  EXPECT_NE(derniere_etape().find("Ajustement de la hauteur des caractères : 125 Pts Didot "), std::string::npos)
      << derniere_etape();
  // Without a selection the release records nothing, and nothing is applied.
  actif().vide_selection();
  dialogue_texte->P_hauteur->Set_num_value(140, false, true);
  pomper();
  SendMessageA(d, WMP_NUM_EDIT_UP_MOUSE_BUTTON, 1001, 0);
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_EQ(texte(0).af.raf.taille, 125);
}

TEST_F(TexteDialogue, StatusTextsOfTheEdits) {
  const struct {
    std::int32_t id, valeur;
    const char* texte;
  } cas[] = {{1002, -12, "Ajustement de l'angle d'inclinaison : -12°"},
             {1003, 80, "Ajustement de la proportion des caractères : 80%"},
             {1004, 10, "Ajustement de l'approche des caractères : 10%"},
             {201, 10, ""}};
  for (const auto& c : cas) EXPECT_EQ(Texte_de_l_ajustement(c.id, c.valeur), c.texte) << c.id;
  const std::string taille = Texte_de_l_ajustement(1001, 120);
  // rfind from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(taille.rfind("Ajustement de la hauteur des caractères : 120 Pts Didot ", 0), 0u) << taille;
  EXPECT_GT(taille.size(), std::string("Ajustement de la hauteur des caractères : 120 Pts Didot ").size())
      << "the size in the display unit follows";
}

TEST_F(TexteDialogue, AnnulerGivesTheOpeningTextsTheirAttributesBack) {
  // The texts open with different sizes, 90 and 120, and both go to 300. Restoring a single shared
  // value would therefore fail on one of them.
  texte(0).af.raf.taille = 90;
  texte(0).calcul();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  dialogue_texte->P_hauteur->Set_num_value(300, false, true);
  pomper();
  cliquer(d, 101);
  ASSERT_EQ(texte(0).af.raf.taille, 300);
  ASSERT_TRUE(texte(1).af.raf.sousligner);
  // Id 2 is IDCANCEL. The dialog object is still read after this click, so the button must not
  // close it.
  cliquer(d, 2);
  EXPECT_EQ(texte(0).af.raf.taille, 90) << "each text its own size of the opening";
  EXPECT_EQ(texte(1).af.raf.taille, 120);
  EXPECT_FALSE(texte(0).af.raf.sousligner);
  EXPECT_FALSE(texte(1).af.raf.sousligner);
  EXPECT_EQ(texte(1).af.raf.texte, "Abc");
  EXPECT_EQ(ppr.Rec_text.taille, 120) << "the record of the opening";
  EXPECT_EQ(dialogue_texte->P_hauteur->Get_num_value(), 120);
}

TEST_F(TexteDialogue, WithoutSelectionApplyChangesNothing) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  actif().vide_selection();
  // The reference is taken after the opening, so only the effect of the apply button, 1000, is
  // compared.
  const std::string avant = document::bloc(&texte(0));
  const std::int32_t pas = etapes();
  dialogue_texte->P_largeur->Set_num_value(200, false, true);
  cliquer(d, 1000);
  EXPECT_EQ(document::bloc(&texte(0)), avant);
  EXPECT_EQ(etapes(), pas);
}

TEST_F(TexteDialogue, ThePreviewShowsTheSampleSmoothed) {
  // In place: the second pixel already smoothed feeds the third.
  std::vector<COLORREF> px(12, 0);
  px[4] = 250;  // (0, 1), on the border: kept
  // The picture is 4 wide and 3 high, so only pixels 5 and 6 lie inside the border. Pixel 5 gets
  // 250 / 5 = 50 from its left neighbour, then pixel 6 gets 50 / 5 = 10 from the new pixel 5.
  // Working from a copy would leave pixel 6 at 0.
  Adoucir_l_apercu(px, 4, 3);
  EXPECT_EQ(px[4], 250u);
  EXPECT_EQ(px[5], 50u);
  EXPECT_EQ(px[6], 10u);
  EXPECT_EQ(px[0], 0u);

  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  TFonteWindow& f = *dialogue_texte->Show_Fonte;
  ASSERT_NE(f.hwindow, nullptr);
  TRect r;
  GetClientRect(f.hwindow, &r);
  ASSERT_GT(r.right, 20);
  ASSERT_GT(r.bottom, 20);
  HDC ecran = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(ecran);
  // The bitmap is made from the screen's context because a new memory context holds a monochrome
  // bitmap, and a bitmap compatible with it would have no colours.
  HBITMAP b = CreateCompatibleBitmap(ecran, r.right, r.bottom);
  HGDIOBJ avant = SelectObject(mem, b);
  f.Sous_Paint(mem);
  // The background is sampled near the top middle. The count below skips a margin of 3 pixels, so
  // a border cannot pass for the sample.
  const COLORREF fond = GetPixel(mem, r.right / 2, 3);
  std::int32_t autres = 0;
  for (std::int32_t y = 3; y < r.bottom - 3; ++y)
    for (std::int32_t x = 3; x < r.right - 3; ++x) autres += GetPixel(mem, x, y) != fond ? 1 : 0;
  // The earlier bitmap goes back in first, because a bitmap still selected into a context cannot
  // be deleted.
  SelectObject(mem, avant);
  DeleteObject(b);
  DeleteDC(mem);
  ReleaseDC(nullptr, ecran);
  EXPECT_GT(autres, 20) << "the sample shows";
}

}  // namespace
}  // namespace attributs
