// The dimension dialog on a selected dimension line: the end choices give
// the shapes their symbol codes, no symbol at either end greys the size
// and arrow options, "Texte opaque" puts the value back in place, and the
// tolerance and font dialogs change nothing when cancelled.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "dialogs/dialcota.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/uregedit.h"
#include "framework/num_edit.h"
#include "model/couleurs_de_cotation.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "platform/win/common_dialogs.h"  // cdlg::kFontSize

namespace attributs {
namespace {

class Cotation : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    avant_ = ppr.Rec_Cotation;
    forme_avant_ = ppr.Rec_forme_cotation;
    couleurs_avant_ = couleurs_de_cotation;
    ligne_ = new Tforme_dessin(1000, 8000);
    ligne_->elements->add_ligne(5000, 8000);
    ligne_->calcul();
    actif().metalist::insert(ligne_);
    actif().vide_selection();
    actif().Ajoute_index_dernier();
  }
  void TearDown() override {
    if (Dialogue_d_attribut_ouvert(505)) commande(505);
    pomper();
    DialoguesAttributs::TearDown();
    ppr.Rec_Cotation = avant_;
    ppr.Rec_forme_cotation = forme_avant_;
    couleurs_de_cotation = couleurs_avant_;
  }
  HWND ouvrir() {
    commande(505);
    pomper();
    return dialogue_cotation != nullptr ? dialogue_cotation->hwindow : nullptr;
  }
  void cliquer(HWND d, int id) {
    SendMessageA(d, WM_COMMAND, WPARAM(id), 0);
    pomper();
  }
  Trec_Cotation avant_;
  T_forme_cotation forme_avant_;
  T_couleurs_de_cotation couleurs_avant_;
  Tforme_dessin* ligne_ = nullptr;
};

TEST_F(Cotation, EndChoicesGiveTheirSymbolCodes) {
  const struct {
    LongBool Trec_Cotation::*drapeau;
    bool debut;
    std::int32_t code;
  } cas[] = {{&Trec_Cotation::deb_fleche, true, 1},   {&Trec_Cotation::deb_special, true, 11},
             {&Trec_Cotation::deb_reglette, true, 14}, {&Trec_Cotation::deb_barre, true, 16},
             {&Trec_Cotation::deb_sans_cotation, true, 0}, {&Trec_Cotation::fin_rateau, false, 10},
             {&Trec_Cotation::fin_special, false, 11}, {&Trec_Cotation::fin_barre, false, 12},
             {&Trec_Cotation::fin_sans_cotation, false, 0}};
  for (const auto& c : cas) {
    Trec_Cotation r{};
    r.*c.drapeau = -1;
    EXPECT_EQ(c.debut ? Code_du_symbole_de_debut(r) : Code_du_symbole_de_fin(r), c.code) << c.code;
  }
  // Through the dialog: a start "Barré" and an end "Barré" on the line.
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les cotations", 0), 1);
  cliquer(d, 114);
  cliquer(d, 213);
  EXPECT_EQ(ligne_->cotation.debut, 16);
  EXPECT_EQ(ligne_->cotation.fin, 12);
}

TEST_F(Cotation, NoSymbolAtEitherEndGreysTheSizeAndArrowOptions) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  cliquer(d, 101);
  cliquer(d, 201);
  EXPECT_TRUE(actif(d, 400));
  EXPECT_TRUE(actif(d, 301));
  cliquer(d, 112);
  cliquer(d, 211);
  for (int id : {400, 301, 302, 1006}) EXPECT_FALSE(actif(d, id)) << id;
  // The special end has a size of its own, even without a start symbol.
  cliquer(d, 212);
  EXPECT_TRUE(actif(d, 400));
}

TEST_F(Cotation, OpaqueTextPutsTheValueBackInPlace) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  cliquer(d, 306);
  dialogue_cotation->Pnum_Cote_position->Set_num_value(300, false, false);
  pomper();
  cliquer(d, 307);
  EXPECT_EQ(dialogue_cotation->Pnum_Cote_position->Get_num_value(), 0);
  EXPECT_EQ(ligne_->cotation.cota_cote_position, 0);
  EXPECT_NE(ligne_->cotation.bool_check_opaque, 0);
}

TEST_F(Cotation, CancelledToleranceAndFontChangeNothing) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  cliquer(d, 101);
  const trec_tolerance tolerance = ppr.Rec_Cotation.rec_tolerance;
  const trec_echelle echelle = ppr.Rec_Cotation.rec_echelle;
  const std::uint32_t texte = couleurs_de_cotation.texte;
  const std::int32_t n = etapes();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND t) {
    SendMessageA(t, WM_COMMAND, 1000, 0);
    SetDlgItemTextA(t, 1001, "0,5");
    SendMessageA(t, WM_COMMAND, IDCANCEL, 0);
  }));
  cliquer(d, 2003);
  EXPECT_EQ(ppr.Rec_Cotation.rec_tolerance.check_plus, tolerance.check_plus);
  EXPECT_STREQ(ppr.Rec_Cotation.rec_tolerance.plus, tolerance.plus);
  EXPECT_EQ(ligne_->cotation.rec_tolerance.check_plus, tolerance.check_plus);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND f) { SendMessageA(f, WM_COMMAND, IDCANCEL, 0); }));
  cliquer(d, 2000);
  EXPECT_EQ(couleurs_de_cotation.texte, texte);
  EXPECT_EQ(ppr.Rec_Cotation.rec_echelle.logfont.lfHeight, echelle.logfont.lfHeight);
  EXPECT_EQ(etapes(), n);
}

// The font dialog opens at the text's size in points and, accepted as it
// opened, gives that size back: the record keeps points, the dialog a
// height of the screen's resolution.
TEST_F(Cotation, FontDialogOpensAtTheTextSizeAndKeepsIt) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  for (const std::int32_t points : {8, 10, 24, 32, 72}) {
    ppr.Rec_Cotation.rec_echelle.logfont.lfHeight = points;
    std::string montree;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND f) {
      char b[16] = {};
      GetDlgItemTextA(f, platform::cdlg::kFontSize, b, sizeof b);
      montree = b;
      SendMessageA(f, WM_COMMAND, IDOK, 0);
    }));
    cliquer(d, 2000);
    std::replace(montree.begin(), montree.end(), ',', '.');  // the dialog writes "9,8"
    EXPECT_EQ(std::lround(std::atof(montree.c_str())), points) << montree;
    EXPECT_EQ(ppr.Rec_Cotation.rec_echelle.logfont.lfHeight, points);
  }
  // A size chosen in tenths keeps whole points, halves to the even one.
  for (const auto [dixiemes, points] : {std::pair{105, 10}, std::pair{115, 12}, std::pair{106, 11}}) {
    platform::FontAnswer f;
    f.face = "Arial";
    f.point_size_tenths = dixiemes;
    platform::script_answer(platform::ScriptedAnswer::font_pick(f));
    cliquer(d, 2000);
    EXPECT_EQ(ppr.Rec_Cotation.rec_echelle.logfont.lfHeight, points) << dixiemes;
  }
}

// Opened with the start's settings and nothing selected, "Corps:" shows
// the text's size, and its spin button steps from there.
TEST_F(Cotation, SizeFieldShowsTheTextSizeAtTheStart) {
  init_rec_Cotation();
  actif().vide_selection();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  auto corps = [d] {
    char b[16] = {};
    GetDlgItemTextA(d, 1002, b, sizeof b);
    return std::string(b);
  };
  EXPECT_EQ(corps(), "14");
  HWND cotes = GetDlgItem(d, 306);  // "Afficher les Cotes" shows the size
  SendMessageA(cotes, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageA(cotes, WM_LBUTTONUP, 0, 0);
  pomper();
  ASSERT_TRUE(IsWindowVisible(GetDlgItem(d, 1002)));
  HWND spin = dialogue_cotation->Pnumeric_hauteur_de_la_typographie->un_plus_moins->hwindow;
  SendMessageA(spin, WM_MOUSEMOVE, 0, MAKELPARAM(12, 3));
  SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 3));
  SendMessageA(spin, WM_LBUTTONUP, 0, MAKELPARAM(12, 3));
  pomper();
  EXPECT_EQ(corps(), "15");
  EXPECT_EQ(ppr.Rec_Cotation.rec_echelle.logfont.lfHeight, 15);
}

TEST_F(Cotation, ScalePresetsAndTheirFormat) {
  const struct {
    std::int32_t id, denominateur;
    const char* unite;
  } cas[] = {{500, 1, "mm"}, {501, 10, "cm"}, {502, 254, "Pouce"}, {505, 1, "Pixel"}};
  for (const auto& c : cas) {
    trec_echelle e{};
    ASSERT_TRUE(Prereglage_d_echelle(c.id, e));
    EXPECT_EQ(e.numerateur, 1);
    EXPECT_EQ(e.denominateur, c.denominateur) << c.id;
    EXPECT_STREQ(e.unite, c.unite);
  }
  trec_echelle e{};
  EXPECT_FALSE(Prereglage_d_echelle(504, e));
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  bool cache = false, montre = false;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND s) {
    SendMessageA(s, WM_COMMAND, 505, 0);
    cache = !visible(s, 103);
    SendMessageA(s, WM_COMMAND, 501, 0);
    montre = visible(s, 103);
    SendMessageA(s, WM_COMMAND, IDOK, 0);
  }));
  cliquer(d, 2001);
  EXPECT_TRUE(cache) << "Pixel hides the number format";
  EXPECT_TRUE(montre);
  EXPECT_EQ(ppr.Rec_Cotation.rec_echelle.denominateur, 10);
  EXPECT_STREQ(ppr.Rec_Cotation.rec_echelle.unite, "cm");
}

}  // namespace
}  // namespace attributs
