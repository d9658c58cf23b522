// The special paste of text (271, and the paste menu's "Format texte..."):
// the paste-special dialog, the typography question the files folder
// installs, and what each answer puts into the drawing with one undo step.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "files/typographie_du_collage.h"
#include "foundation/uregedit.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_textes.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/coller_special.h"
#include "view/commandes_installees.h"
#include "view/disque_window.h"
#include "view/disque_window_fixture.h"

namespace {

// Pastes clipboard text into a drawing window and checks which elements appear, what is selected
// and how many undo steps are added. Dialogs are answered by a queue of scripted answers, which
// must be filled before the paste starts and in the order the dialogs open. The fixture puts the
// drawing window in a host window and installs the real typography question in the program's hook,
// restoring the former one afterwards. Tear-down reports each dialog that found no answer as a
// failure, so a test can prove that nothing was asked by queuing nothing.
class CollerSpecialTexte : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    hote_ = new Twindow(nullptr, "hote", 0, 0, 1000, 800, false, true, nullptr, -1);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(hote_);
    fenetre.reset(d);
    question_ = question_de_la_typographie_du_collage;
    question_de_la_typographie_du_collage = Question_de_la_typographie_du_collage;
    // The answer kept from an earlier question would check its button.
    RegWritePrivateProfileString("Zizire 15", "typographie", "Non");
    Initialise_record_typographie();
    platform::reset_clipboard();
  }
  void TearDown() override {
    question_de_la_typographie_du_collage = question_;
    // Must come before the failures are cleared below, otherwise an unexpected dialog would pass
    // unnoticed.
    for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << "unanswered: " << echec;
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    platform::reset_clipboard();
    // Destroying the host destroys its child windows too. The fixture's pointer is then given up
    // without a delete, so the drawing window object is not freed a second time from here.
    DestroyWindow(hote_->hwindow);
    (void)fenetre.release();
    FenetreTest::TearDown();
  }
  static void mettre_le_texte(const std::string& t) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The extra byte is the terminating zero that CF_TEXT requires; the clipboard also asks for
    // movable memory.
    HGLOBAL m = GlobalAlloc(GMEM_MOVEABLE, t.size() + 1);
    std::memcpy(GlobalLock(m), t.c_str(), t.size() + 1);
    GlobalUnlock(m);
    // Once this succeeds the system owns the block, so it is not freed here.
    SetClipboardData(CF_TEXT, m);
    CloseClipboard();
  }
  // The typography question answered with radio button `bouton` and OK, or
  // cancelled (bouton 0).
  static void repondre_a_la_typographie(int bouton) {
    if (bouton == 0) {
      platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
      return;
    }
    // Two answers serve one dialog: the first clicks the radio button and leaves the dialog open,
    // the second closes it with OK. The button number is captured by value because the function
    // has returned by the time the dialog runs.
    platform::script_answer(platform::ScriptedAnswer::run([bouton](HWND d) {
      platform::run_until_idle();
      SendMessageA(d, WM_COMMAND, WPARAM(bouton), 0);  // a click on the button
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  }
  TCalque& calque() { return *fenetre->wmsg.col_dessin->Get_calque_actif(); }
  // The undo list may not exist yet; that counts as zero steps.
  std::int32_t etapes() {
    tcol_plan& d = *fenetre->wmsg.col_dessin;
    return d.annuler_liste ? d.annuler_liste->count() : 0;
  }

  std::unique_ptr<TListe_des_fenetres> fenetres_;
  Twindow* hote_ = nullptr;
  std::function<Typographie_du_collage(TDisque_window&)> question_;
};

TEST_F(CollerSpecialTexte, TheCommandOpensTheDialogThenAsksTheTypography) {
  mettre_le_texte("un\r\ndeux été");
  std::vector<std::string> formats;
  // Capturing by reference is fine here: the answer runs inside commande(271), while formats is
  // still alive.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    const auto n = SendDlgItemMessageA(d, 101, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
      char t[200] = {};
      SendDlgItemMessageA(d, 101, LB_GETTEXT, WPARAM(i), LPARAM(t));
      formats.push_back(t);
    }
    SendDlgItemMessageA(d, 101, LB_SETCURSEL, 0, 0);
    // LB_SETCURSEL does not notify the parent, so the selection change is sent by hand, as a
    // user's click would cause it.
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(101, LBN_SELCHANGE), 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  repondre_a_la_typographie(100);  // the program's own typefaces
  const std::int32_t avant = etapes();
  commande(271);
  EXPECT_EQ(formats, std::vector<std::string>{"Format Texte"});
  ASSERT_EQ(calque().count(), 2);
  auto* a = dynamic_cast<tforme_text*>(calque().forme(0));
  auto* b = dynamic_cast<tforme_text*>(calque().forme(1));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->af.raf.texte, "un");
  EXPECT_EQ(b->af.raf.texte, "deux été");
  EXPECT_LT(a->rect.bottom, b->rect.bottom) << "one line under the other";
  EXPECT_EQ(calque().count_sel(), 2);
  // Two elements but one step: a single undo takes back the whole paste.
  EXPECT_EQ(etapes(), avant + 1);
  // The answer is kept for the next time.
  char v[20] = {};
  // SetUp stored "Non", so "Oui" can only come from the answer given in this test.
  RegGetPrivateProfileString("Zizire 15", "typographie", "", v, sizeof v);
  EXPECT_STREQ(v, "Oui");
}

// A block takes the whole text as one element, while the two other kinds make one element per
// line. The final line break adds no empty third line, and a cancelled question leaves the layer
// and the undo list as they were.
TEST_F(CollerSpecialTexte, EachAnswerGivesItsKindOfText) {
  const struct {
    int bouton;  // 0: cancelled
    const char* genre;
    std::int32_t elements;
  } cas[] = {
      {300, "bloc", 1},
      {200, "ligne", 2},
      {100, "texte", 2},
      {0, "", 0},
  };
  for (const auto& c : cas) {
    calque().DeleteAll();
    mettre_le_texte("Café\r\nnoir\r\n");
    repondre_a_la_typographie(c.bouton);
    // Read after the layer is emptied, so the clearing of the previous case cannot count as a step
    // of this one.
    const std::int32_t avant = etapes();
    EXPECT_EQ(coller_special_format_texte(*fenetre, true), c.elements > 0) << c.genre;
    ASSERT_EQ(calque().count(), c.elements) << c.genre;
    EXPECT_EQ(etapes(), avant + (c.elements > 0 ? 1 : 0)) << c.genre;
    if (c.elements == 0) continue;
    TForme* f = calque().forme(0);
    if (std::string(c.genre) == "bloc") {
      auto* bloc = dynamic_cast<TForme_bloc_de_true_type*>(f);
      ASSERT_NE(bloc, nullptr);
      EXPECT_EQ(bloc->get_texte(), "Caf\xe9\nnoir\n");  // Windows-1252 bytes, one byte for é
    } else if (std::string(c.genre) == "ligne") {
      auto* l = dynamic_cast<tforme_ligne*>(f);
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(l->ligne, "Café");
    } else {
      ASSERT_NE(dynamic_cast<tforme_text*>(f), nullptr);
    }
  }
}

TEST_F(CollerSpecialTexte, OneSelectedBlockTakesTheTextWithoutAQuestion) {
  auto* bloc = new TForme_bloc_de_true_type(0, 0, 5000, 3000);
  // Naming the base class calls its insert directly, whatever TCalque declares under that name.
  calque().metalist::insert(bloc);
  calque().addindex(0);
  mettre_le_texte("été");
  // No scripted answer: a question would be an unanswered modal box.
  EXPECT_TRUE(coller_special_format_texte(*fenetre, true));
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(bloc->get_texte(), "\xe9t\xe9");
  // Nothing on the clipboard: nothing pasted, nothing asked.
  calque().vide_selection();
  platform::reset_clipboard();
  EXPECT_FALSE(coller_special_format_texte(*fenetre, true));
  EXPECT_EQ(calque().count(), 1);
}

}  // namespace
