// The "filature" command: the selected path becomes a blend towards its
// copy scaled about its centre by the factor typed in the value dialog.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "col_plan_fixture.h"
#include "model/calque.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "platform/win/dialogs.h"
#include "platform/win/dialog_templates.h"
#include "platform/win/modal_loop.h"
#include "framework/window_list.h"  // Window_list
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using document::DocumentTest;
using platform::ScriptedAnswer;

class Filature : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    platform::set_dialog_template_dir(std::string(ZIZIRE_SOURCE_DIR) + "/resources/dialogs");
    platform::clear_scripted_answers();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    app_.reset();
    DocumentTest::TearDown();
  }
  // A 200 x 100 rectangle at (1000, 1000) selected in the drawing.
  Tforme_dessin* rectangle() {
    auto* r = Tforme_dessin::create_rectangle(1000, 1000, 200, 100);
    dessin_.Add(r);
    dessin_.select_dernier();
    return r;
  }
  // The value dialog answered with `texte` and OK, or cancelled.
  static void repondre(const std::string& texte, bool ok = true) {
    platform::script_answer(ScriptedAnswer::run([texte](HWND d) { SetDlgItemTextA(d, 101, texte.c_str()); }));
    platform::script_answer(ScriptedAnswer::button(ok ? IDOK : IDCANCEL));
  }
  std::unique_ptr<TListe_des_fenetres> app_;
  tcol_plan dessin_;
};

TEST_F(Filature, ScaledCopyBecomesTheBlendsSecondEnd) {
  Tforme_dessin* s = rectangle();
  repondre("2");
  ASSERT_TRUE(dessin_.Create_filature(nullptr));
  TCalque* c = dessin_.calque_actif();
  ASSERT_EQ(c->count(), 1);
  auto* fondu = dynamic_cast<tforme_Interpolation*>(c->forme(0));
  ASSERT_NE(fondu, nullptr);
  EXPECT_EQ(fondu->nb_forme_intermediaire, 36);
  EXPECT_EQ(dessin_.last_selection(), fondu);
  auto* premiere = fondu->premiere();
  auto* seconde = fondu->seconde();
  ASSERT_NE(premiere, nullptr);
  ASSERT_NE(seconde, nullptr);
  EXPECT_EQ(premiere, s);  // the path itself is the first end
  // Twice the size about the centre (1100, 1050): the corners go from
  // (1000, 1000)-(1200, 1100) to (900, 950)-(1300, 1150).
  EXPECT_EQ(seconde->x, 900);
  EXPECT_EQ(seconde->y, 950);
  std::vector<std::pair<std::int32_t, std::int32_t>> noeuds;
  for (std::int32_t i = 0; i < seconde->Get_elements()->count(); ++i)
    if (TestNode* n = seconde->Get_elements()->noeud(i)) noeuds.emplace_back(n->x, n->y);
  ASSERT_GE(noeuds.size(), 4u);
  EXPECT_EQ(noeuds[2], (std::pair<std::int32_t, std::int32_t>{400, 200}));
  EXPECT_EQ(seconde->rect.right - seconde->rect.left, 2 * (premiere->rect.right - premiere->rect.left) - 6);
}

TEST_F(Filature, CancelZeroOrNoPathChangeNothing) {
  rectangle();
  repondre("3", false);
  EXPECT_FALSE(dessin_.Create_filature(nullptr));
  repondre("0");
  EXPECT_FALSE(dessin_.Create_filature(nullptr));
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(dessin_.calque_actif()->forme(0)) != nullptr, true);
  dessin_.vide_toutes_les_selections();
  EXPECT_FALSE(dessin_.Create_filature(nullptr));  // nothing selected: no dialog either
}

}  // namespace
