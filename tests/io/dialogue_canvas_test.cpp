// The canvas export's dialog: "Proportion de la résolution" follows the
// drawing's box, the list offers the proposed name first and the names used
// before once each, and OK records a new name.

#include "io/dialogue_canvas.h"

#include <string>

#include "foundation/unit_initialisation.h"  // rec_parametre_du_canvas
#include "foundation/uregedit.h"
#include "framework/fwchooser_fixture.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"

using namespace fwchooser_test;
using platform::ScriptedAnswer;

namespace {

class DialogueCanvas : public FwChooserTest {
 protected:
  void SetUp() override {
    FwChooserTest::SetUp();
    owner_ = owner_window(0, 0, 800, 600);
    garde_ = rec_parametre_du_canvas;
  }
  void TearDown() override {
    rec_parametre_du_canvas = garde_;
    FwChooserTest::TearDown();
  }
  HWND owner_ = nullptr;
  TRec_transfert_Parametre_du_Canvas garde_;
};

TEST_F(DialogueCanvas, ProportionListAndNewName) {
  EXPECT_EQ(TDial_Parametre_du_Canvas::Hauteur_proportionnelle(800, TRect{0, 0, 2880, 1440}), 400);
  RegWritePrivateProfileInt("export_canvas", "Nombre de fichier", 3);
  RegWritePrivateProfileString("export_canvas", "1", "C:\\a.htm");
  RegWritePrivateProfileString("export_canvas", "2", "");
  RegWritePrivateProfileString("export_canvas", "3", "C:\\p.htm");
  LRESULT nombre = 0;
  char hauteur[16] = {};
  std::string nom_choisi;
  {
    TDial_Parametre_du_Canvas dlg(nullptr, TRect{0, 0, 2880, 1440}, "C:\\p.htm");
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      nombre = SendDlgItemMessageA(d, 1006, CB_GETCOUNT, 0, 0);
      SetDlgItemTextA(d, 1000, "800");
      SendMessageA(d, WM_COMMAND, 1002, 0);
      GetDlgItemTextA(d, 1001, hauteur, sizeof hauteur);
      SetDlgItemTextA(d, 1006, "C:\\nouveau.htm");
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
    nom_choisi = dlg.nom_de_fichier;
  }
  EXPECT_EQ(nombre, 2);  // the proposed name, then C:\a.htm (the empty entry and the repeat left out)
  EXPECT_STREQ(hauteur, "400");
  EXPECT_EQ(nom_choisi, "C:\\nouveau.htm");
  EXPECT_EQ(rec_parametre_du_canvas.x, 800);
  EXPECT_EQ(rec_parametre_du_canvas.y, 400);
  EXPECT_EQ(RegGetPrivateProfileInt("export_canvas", "Nombre de fichier", 0), 4);
  char v[64] = {};
  RegGetPrivateProfileString("export_canvas", "4", "", v, sizeof v);
  EXPECT_STREQ(v, "C:\\nouveau.htm");
}

}  // namespace
