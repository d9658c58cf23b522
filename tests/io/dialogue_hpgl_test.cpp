// The HPGL dialog: the pens show only with "Type de ligne" (the dialog is
// 450 units high then, 170 otherwise), "Libéllés en Ascii" stays greyed,
// each pen number has its spin button, OK stores the switches and pen
// numbers, Cancel keeps the record.

#include "io/dialogue_hpgl.h"

#include "framework/fwchooser_fixture.h"
#include "model/hpgl_options.h"
#include "platform/win/dialogs.h"

using namespace fwchooser_test;
using platform::ScriptedAnswer;

namespace {

class DialogueHpgl : public FwChooserTest {
 protected:
  void SetUp() override {
    FwChooserTest::SetUp();
    owner_ = owner_window(0, 0, 800, 600);
    garde_ = rec_hpgl;
  }
  void TearDown() override {
    rec_hpgl = garde_;
    FwChooserTest::TearDown();
  }
  static int hauteur(HWND d, int unites) {
    RECT r{0, 0, 0, unites};
    MapDialogRect(d, &r);
    return r.bottom;
  }
  HWND owner_ = nullptr;
  TRec_HPGL garde_;
};

TEST_F(DialogueHpgl, LineTypeShowsThePensAndOkStoresTheRecord) {
  rec_hpgl = TRec_HPGL{};
  int avant = 0, apres = 0, h170 = 0, h450 = 0;
  bool ascii_grise = false;
  int boutons_des_plumes = 0;
  {
    Tdialogue_hpgl dlg(nullptr);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      RECT r{};
      GetWindowRect(d, &r);
      avant = r.bottom - r.top;
      h170 = hauteur(d, 170);
      h450 = hauteur(d, 450);
      ascii_grise = dlg.check_little_texte_en_ascii->is_gray != 0;
      for (TNumEdit_plus_moins* plume : dlg.num_plume)
        if (plume->un_plus_moins != nullptr && plume->un_plus_moins->hwindow != nullptr) ++boutons_des_plumes;
      SendMessageA(d, WM_COMMAND, 103, 0);  // "Type de ligne"
      GetWindowRect(d, &r);
      apres = r.bottom - r.top;
      SetDlgItemTextA(d, 203, "42");
      SendMessageA(d, WM_COMMAND, 100, 0);  // "Commande Circle"
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  }
  EXPECT_EQ(avant, h170);
  EXPECT_EQ(apres, h450);
  EXPECT_TRUE(ascii_grise);
  EXPECT_EQ(boutons_des_plumes, 8);  // each pen number with its spin button
  EXPECT_NE(rec_hpgl.check_type_de_ligne, 0);
  EXPECT_NE(rec_hpgl.check_commande_circle, 0);
  EXPECT_EQ(rec_hpgl.num_plume[3], 42);
  EXPECT_EQ(rec_hpgl.num_plume[4], 4);

  const TRec_HPGL avant_annuler = rec_hpgl;
  {
    Tdialogue_hpgl dlg(nullptr);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) { SendMessageA(d, WM_COMMAND, 103, 0); }));
    platform::script_answer(ScriptedAnswer::button(IDCANCEL));
    dlg.Execdialog(owner_);
  }
  EXPECT_EQ(rec_hpgl.check_type_de_ligne, avant_annuler.check_type_de_ligne);
}

}  // namespace
