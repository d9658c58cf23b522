// The control centre's "Typographie..." (10155) on the dimension panel: the
// dimension dialog's font dialog opens at the last selected path's label
// size, and its answer, in points, becomes the label font of every
// selected path; a cancel changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogs/installer_les_dialogues.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"          // ppr
#include "panels/centre_fixture.h"
#include "platform/win/common_dialogs.h"  // cdlg::kFontSize
#include "platform/win/modal_loop.h"
#include "view/dialogues_de_la_vue.h"

namespace centre {
namespace {

class FonteDeCotation : public CentreTest {
 protected:
  void SetUp() override {
    CentreTest::SetUp();
    record_ = ppr.Rec_Cotation;
    dialogues_ = dialogues_de_la_vue;
    installer_les_dialogues();
  }
  void TearDown() override {
    dialogues_de_la_vue = dialogues_;
    ppr.Rec_Cotation = record_;
    CentreTest::TearDown();
  }
  Tforme_dessin* ligne(std::int32_t hauteur) {
    auto* f = new Tforme_dessin(0, 0);
    f->elements->add_ligne(1000, 0);
    std::strcpy(f->cotation.rec_echelle.logfont.lfFaceName, "Arial");
    f->cotation.rec_echelle.logfont.lfHeight = hauteur;
    f->calcul();
    calque()->metalist::insert(f);
    return f;
  }
  Trec_Cotation record_;
  TDialogues_de_la_vue* dialogues_ = nullptr;
};

TEST_F(FonteDeCotation, TheChosenPointSizeBecomesTheLabelHeightOfEverySelectedPath) {
  vue::garder_cent_annulations();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  Tforme_dessin* a = ligne(10);
  Tforme_dessin* b = ligne(20);
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(1);
  // The dialog opens at the size of the last selected path.
  const auto* dernier = dynamic_cast<Tforme_dessin*>(calque()->last_selection());
  ASSERT_NE(dernier, nullptr);
  const std::int32_t taille = dernier->cotation.rec_echelle.logfont.lfHeight;
  const std::int32_t avant = plan->annuler_liste->count();

  // Cancelled: nothing changes and no step is recorded.
  std::string montree;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND f) {
    char t[16] = {};
    GetDlgItemTextA(f, platform::cdlg::kFontSize, t, sizeof t);
    montree = t;
    SendMessageA(f, WM_COMMAND, IDCANCEL, 0);
  }));
  SendMessageA(centre_->hwindow, WM_COMMAND, 10155, 0);
  std::replace(montree.begin(), montree.end(), ',', '.');  // the dialog writes "19,8"
  EXPECT_EQ(std::lround(std::atof(montree.c_str())), taille) << montree;
  EXPECT_EQ(a->cotation.rec_echelle.logfont.lfHeight, 10);
  EXPECT_EQ(b->cotation.rec_echelle.logfont.lfHeight, 20);
  EXPECT_EQ(a->cotation.bool_check_cote, 0);
  EXPECT_EQ(plan->annuler_liste->count(), avant);

  // 24 points: both paths take a 24-point label, shown, with arrows at both
  // ends, in one step.
  platform::FontAnswer choix;
  choix.face = "Arial";
  choix.point_size_tenths = 240;
  platform::script_answer(platform::ScriptedAnswer::font_pick(choix));
  SendMessageA(centre_->hwindow, WM_COMMAND, 10155, 0);
  for (Tforme_dessin* f : {a, b}) {
    EXPECT_EQ(f->cotation.rec_echelle.logfont.lfHeight, 24);
    EXPECT_STREQ(f->cotation.rec_echelle.logfont.lfFaceName, "Arial");
    EXPECT_NE(f->cotation.bool_check_cote, 0);
    EXPECT_EQ(f->cotation.debut, 1);
    EXPECT_EQ(f->cotation.fin, 1);
  }
  ASSERT_EQ(plan->annuler_liste->count(), avant + 1);
  EXPECT_NE(plan->annuler_liste->at(plan->annuler_liste->current_position)->ce_nom_de_l_element_annuler.find(
                "Typographie"),
            std::string::npos);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "each dialog was shown";
}

}  // namespace
}  // namespace centre
