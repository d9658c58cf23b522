// The clipped-image hypertext dialog: its OK rules, the two radio groups
// kept apart, the settings written on OK, the page it proposes, and
// "&Simuler" removing what the previous simulation added to the layer.

#include "io/d_deturn_html.h"

#include <cstring>
#include <string>

#include "foundation/uregedit.h"
#include "framework/fwchooser_fixture.h"
#include "model/calque.h"
#include "framework/wcontrol.h"  // Chercher_parmi
#include "platform/win/controls.h"
#include "platform/system/paths.h"  // to_linux_path
#include "platform/win/dialogs.h"
#include "support/temp_folder.h"  // TempDocumentsFolder

using namespace fwchooser_test;
using platform::ScriptedAnswer;

namespace {

// Drives the clipped-image dialog through scripted answers taken in order: first a lambda that
// works the controls, then a button that closes it. What the lambda sees is copied into locals and
// checked once Execdialog has returned. The owner window plays the drawing window, adding elements
// to the layer calque_simule points to when command 47 arrives. The dialog's record and the
// simulation colour are globals, so the fixture saves them before each test and puts them back
// after.
TCalque* calque_simule = nullptr;
// Counts the simulations and also shifts them: the first draws from x = 100, the second from x =
// 200.
int simulations = 0;

// The drawing window's part: command 47 draws two elements into the layer.
LRESULT proprietaire(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_COMMAND && LOWORD(wparam) == 47 && calque_simule) {
    ++simulations;
    for (int i = 0; i < 2; ++i) {
      calque_simule->Ds_Start_path(100 * simulations, 10 * i);
      calque_simule->Ds_Add_ligne(50, 50);
      calque_simule->Ds_Add_ce_chemin();
    }
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

class DeturnHtml : public FwChooserTest {
 protected:
  void SetUp() override {
    FwChooserTest::SetUp();
    WNDCLASSA wc{};
    wc.lpfnWndProc = proprietaire;
    wc.lpszClassName = "DeturnOwner";
    RegisterClassA(&wc);
    owner_ = CreateWindowExA(0, "DeturnOwner", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                             nullptr, nullptr);
    saved_ = Rec_detourage_html;
    saved_colour_ = Couleur_de_simulation;
  }
  void TearDown() override {
    Rec_detourage_html = saved_;
    Couleur_de_simulation = saved_colour_;
    // The layer is a local of the test, so the pointer must not outlive it.
    calque_simule = nullptr;
    FwChooserTest::TearDown();
  }
  // A zero high word is BN_CLICKED, so the bare identifier is enough to pass for a button click.
  static void clic(HWND d, int id) { SendMessageA(d, WM_COMMAND, WPARAM(id), 0); }
  static bool actif(HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)); }
  static bool coche(HWND d, int id) {
    // A control that is missing or is no Tcheckbox reads as unchecked.
    auto* c = dynamic_cast<Tcheckbox*>(Chercher_parmi(GetDlgItem(d, id)));
    return c && c->GetCheck();
  }
  static void taper(HWND d, int id, const char* t) {
    SetDlgItemTextA(d, id, t);
    // The change notice is sent explicitly, so the dialog reacts as it would to typing.
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(GetDlgItem(d, id)));
  }
  HWND owner_ = nullptr;
  TRec_detourage_html saved_;
  COLORREF saved_colour_ = 0;
};

TEST_F(DeturnHtml, OkRulesAndTheTwoRadioGroups) {
  TCalque calque("Calque 1");
  // Each flag starts at the opposite of what is expected, so a script that never ran would fail
  // the checks.
  bool sans_fichier = true, jpeg_1 = true, jpeg_2 = false, formats_divs = true, gauche_apres_jpeg = false;
  std::string nom_tape;
  {
    TD_Deturn_html dlg(nullptr, &calque);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      taper(d, 102, "");
      sans_fichier = actif(d, IDOK);
      taper(d, 102, "/tmp/page.htm");
      clic(d, 302);  // JPEG
      gauche_apres_jpeg = coche(d, 201);
      SetDlgItemTextA(d, 104, "1");
      // Number fields announce a change by this message, with their identifier in wparam, not by
      // EN_CHANGE.
      SendMessageA(d, WMP_NUM_EDIT_CHANGE, 104, 0);
      // With JPEG chosen, a height of 1 greys OK and 2 enables it again.
      jpeg_1 = actif(d, IDOK);
      SetDlgItemTextA(d, 104, "2");
      SendMessageA(d, WMP_NUM_EDIT_CHANGE, 104, 0);
      jpeg_2 = actif(d, IDOK);
      clic(d, 1004);
      formats_divs = actif(d, 301) || actif(d, 302) || actif(d, 303) || actif(d, 304);
      // The second click undoes the first, so the formats are available again and JPEG is what OK
      // stores.
      clic(d, 1004);
      taper(d, 101, "mon image");
      char b[64] = {};
      GetDlgItemTextA(d, 101, b, sizeof b);
      nom_tape = b;
      clic(d, 400);
      // Checking 401 must clear 400: the record below has div_background set and div_invisible
      // not.
      clic(d, 401);  // one division kind at most
      clic(d, 202);
    }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
    EXPECT_EQ(dlg.Execdialog(owner_), IDOK);
  }
  EXPECT_FALSE(sans_fichier);
  EXPECT_TRUE(gauche_apres_jpeg);  // the format did not touch the placement
  EXPECT_FALSE(jpeg_1);
  EXPECT_TRUE(jpeg_2);
  EXPECT_FALSE(formats_divs);
  EXPECT_EQ(nom_tape, "mon_image");
  EXPECT_STREQ(Rec_detourage_html.nom_image, "mon_image");
  EXPECT_TRUE(Rec_detourage_html.jpeg);
  EXPECT_TRUE(Rec_detourage_html.droite);
  EXPECT_FALSE(Rec_detourage_html.div_invisible);
  EXPECT_TRUE(Rec_detourage_html.div_background);
  EXPECT_EQ(Rec_detourage_html.hauteur, 2);
  // -9 is none of the expected values, so a key that was never written fails its check.
  auto entier = [](const char* cle) { return RegGetPrivateProfileInt("Zizire N°15", cle, -9); };
  // A radio group is stored as a position counted from 0: 302 comes second after 301, and 202
  // second after 201, so both give 1.
  EXPECT_EQ(entier("export_clipping_image_format"), 1);
  EXPECT_EQ(entier("export_clipping_image_dispose"), 1);
  EXPECT_EQ(entier("export_clipping_height"), 2);
  EXPECT_EQ(entier("export_clipping_background"), 1);
  EXPECT_EQ(entier("export_clipping_visibility"), 0);
  // 65280 is 0xFF00, that is RGB(0, 255, 0); the script itself sets no colour.
  EXPECT_EQ(entier("export_clipping_color_of_the_path"), 65280);
  char nom[64] = {};
  RegGetPrivateProfileString("Zizire N°15", "export_clipping_file_name", "", nom, 63);
  EXPECT_STREQ(nom, "/tmp/page.htm");

  // Cancel: the record stays; the next opening reads the settings back.
  const TRec_detourage_html avant = Rec_detourage_html;
  TD_Deturn_html dlg(nullptr, &calque);
  platform::script_answer(ScriptedAnswer::run([&](HWND d) { clic(d, 303); }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  EXPECT_EQ(dlg.Execdialog(owner_), IDCANCEL);
  // Comparing the whole record catches a change to any field, not just to the format clicked
  // before Cancel.
  EXPECT_EQ(std::memcmp(&avant, &Rec_detourage_html, sizeof avant), 0);
}

TEST_F(DeturnHtml, SimulatingTwiceKeepsOnlyTheSecondSimulation) {
  TCalque calque("Calque 1");
  calque.Ds_Start_path(0, 0);
  calque.Ds_Add_ligne(10, 10);
  calque.Ds_Add_ce_chemin();  // the image's own element stays
  calque_simule = &calque;
  simulations = 0;
  std::int32_t apres_un = 0, apres_deux = 0;
  TD_Deturn_html dlg(nullptr, &calque);
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    clic(d, 500);
    apres_un = calque.count();
    clic(d, 500);
    apres_deux = calque.count();
  }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  dlg.Execdialog(owner_);
  // The layer's own element plus two simulated ones. If the second click did not first remove the
  // earlier pair, the next count would be 5.
  EXPECT_EQ(apres_un, 3);
  EXPECT_EQ(apres_deux, 3);
  // Shows that both clicks reached the owner; a second click that did nothing would also leave 3
  // elements.
  EXPECT_EQ(simulations, 2);
}

// The page proposed at first is "test" in the user's documents folder; a
// name an older version kept in the Windows spelling shows as this system's
// path.
TEST_F(DeturnHtml, TheProposedPageIsAPathOfThisSystem) {
  const test_support::TempDocumentsFolder documents;
  TCalque calque("Calque 1");
  struct Cas {
    const char* reglage;  // kept by an earlier run, or none
    std::string montre;
  };
  // The case without a setting has to come first, because the second one writes a setting that
  // nothing in the loop removes.
  const Cas cas[] = {{nullptr, documents.path() + "/test"},
                     {"c:\\site\\page.htm", platform::to_linux_path("c:\\site\\page.htm")}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.montre);
    // Empties the name held in the record, so that the page shown cannot be one left there by an
    // earlier dialog.
    Rec_detourage_html.nom_fichier[0] = 0;
    if (c.reglage != nullptr) RegWritePrivateProfileString("Zizire N°15", "export_clipping_file_name", c.reglage);
    std::string montre;
    TD_Deturn_html dlg(nullptr, &calque);
    platform::script_answer(ScriptedAnswer::run([&](HWND d) {
      char b[300] = {};
      GetDlgItemTextA(d, 102, b, sizeof b);
      montre = b;
    }));
    // Cancel closes the dialog without storing the page it proposed.
    platform::script_answer(ScriptedAnswer::button(IDCANCEL));
    dlg.Execdialog(owner_);
    EXPECT_EQ(montre, c.montre);
    // The second expected path comes from to_linux_path itself, so this separate check is what
    // proves that no backslash is left.
    EXPECT_EQ(montre.find('\\'), std::string::npos);
  }
}

}  // namespace
