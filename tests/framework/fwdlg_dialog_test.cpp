// Dialog objects: transfer of every control kind through a real modal
// dialog answered by script, OK versus Cancel, a Canclose that refuses, the
// dialog procedure's routing, and the places kept in the settings store.

#include <cstring>
#include <string>
#include <vector>

#include "foundation/uregedit.h"
#include "framework/wcontrol.h"
#include "framework/wdialog.h"
#include "platform/vcl/classes.h"  // TStringList
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "tests/framework/fwdlg_fixture.h"

namespace fwdlg_test {
namespace {

#pragma pack(push, 1)
struct Enregistrement {
  LongBool gras = 0;
  LongBool italique = -1;
  LongBool souligne = 0;
  char nom[32] = "Texte";
  TListBoxTransfer liste;
  TListBoxTransfer combo;
  TScrollBarTransfer barre;
};
#pragma pack(pop)

class TDialogue_transfert : public TDialog {
 public:
  explicit TDialogue_transfert(Enregistrement* e) : TDialog(nullptr, "FWDLG_TRANSFERT", 0) {
    gras = new Tcheckbox(this, 101, 0);
    italique = new Tcheckbox(this, 102, 0);
    souligne = new Tcheckbox(this, 103, 0);
    nom = new Tedit(this, 104, 32, 0);
    liste = new TListBox(this, 105, 0, 0);
    combo = new Tcombobox(this, 106, 0, 0);
    barre = new TscrollBar(this, 107, 0);
    TransferBuffer = e;
  }
  bool Canclose() override { return refus-- <= 0; }
  void Cancel() override { ++annulations; }

  Tcheckbox *gras, *italique, *souligne;
  Tedit* nom;
  TListBox* liste;
  Tcombobox* combo;
  TscrollBar* barre;
  int refus = 0;  // OK presses Canclose refuses
  int annulations = 0;
};

struct Listes {
  TStringList couleurs, tailles;
  Listes() {
    for (const char* s : {"Rouge", "Vert", "Bleu"}) couleurs.Add(s);
    for (const char* s : {"Petit", "Grand"}) tailles.Add(s);
  }
};

Enregistrement enregistrement(Listes& l) {
  Enregistrement e;
  e.liste = {&l.couleurs, 1};
  e.combo = {&l.tailles, 0};
  e.barre = {0, 100, 40};
  return e;
}

// What the user changes in the dialog: a click on "Gras" (through the
// owner-painted box and the dialog's command), the edit's text, the list and
// combo selections, one step on the scroll bar.
void changer(HWND dlg) {
  SendMessageA(GetDlgItem(dlg, 101), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  SetWindowTextA(GetDlgItem(dlg, 104), "Modifié");
  SendMessageA(GetDlgItem(dlg, 105), LB_SETCURSEL, 2, 0);
  SendMessageA(GetDlgItem(dlg, 106), CB_SETCURSEL, 1, 0);
  SendMessageA(dlg, WM_HSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(GetDlgItem(dlg, 107)));
}

TEST_F(FwDlgTest, TransferSlotsFollowTheChildListInCreationOrder) {
  // Three check boxes, an edit of 32 bytes and a list: 4 + 4 + 4 + 32 and
  // the list slot (8 bytes with 32-bit references, 12 here).
  TDialog d(nullptr, "FWDLG_TRANSFERT", 0);
  new Tcheckbox(&d, 101, 0);
  new Tcheckbox(&d, 102, 0);
  new Tradiobutton(&d, 103, 0);
  new Tedit(&d, 104, 32, 0);
  new Tstatic(&d, 110, 0);  // statics, buttons and frames take no bytes
  new Tbutton(&d, 111, 0);
  new TListBox(&d, 105, 0, 0);
  EXPECT_EQ(d.Taille_des_donnees_de_transfert(), 44 + int(sizeof(TListBoxTransfer)));
  EXPECT_EQ(sizeof(TListBoxTransfer), sizeof(void*) + 4);

  // TDirT_Size walks the same layout and moves nothing.
  std::vector<unsigned char> octets(64, 0xAB);
  d.TransferBuffer = octets.data();
  d.TransferData(TDirT_Size);
  for (unsigned char o : octets) ASSERT_EQ(o, 0xAB);
}

TEST_F(FwDlgTest, OkFillsTheControlsFromTheRecordAndReadsThemBack) {
  Listes l;
  Enregistrement e = enregistrement(l);
  TDialogue_transfert d(&e);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    // Filled at WM_INITDIALOG.
    EXPECT_EQ(d.hwindow, dlg);
    EXPECT_FALSE(d.gras->is_checked);
    EXPECT_TRUE(d.italique->is_checked);
    char texte[64] = {};
    GetWindowTextA(GetDlgItem(dlg, 104), texte, 64);
    EXPECT_STREQ(texte, "Texte");
    EXPECT_EQ(SendMessageA(GetDlgItem(dlg, 105), LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(GetDlgItem(dlg, 105), LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessageA(GetDlgItem(dlg, 106), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(GetScrollPos(GetDlgItem(dlg, 107), SB_CTL), 40);
    changer(dlg);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_EQ(d.Execdialog(nullptr), IDOK);

  // Packed fields are copied out before comparing (no reference to them).
  const int gras = e.gras, italique = e.italique, liste = e.liste.Selection, combo = e.combo.Selection;
  const int position = e.barre.Position, maximum = e.barre.Maximum;
  const TStringList* chaines = e.liste.Strings;
  EXPECT_EQ(gras, -1);
  EXPECT_EQ(italique, -1);
  EXPECT_STREQ(e.nom, "Modifié");
  EXPECT_EQ(liste, 2);
  EXPECT_EQ(chaines, &l.couleurs);
  EXPECT_EQ(combo, 1);
  EXPECT_EQ(position, 50);  // a page is a tenth of 0..100
  EXPECT_EQ(maximum, 100);
  EXPECT_EQ(d.annulations, 0);
}

TEST_F(FwDlgTest, CancelLeavesTheRecordAsItWas) {
  Listes l;
  Enregistrement e = enregistrement(l);
  const Enregistrement avant = e;
  TDialogue_transfert d(&e);
  platform::script_answer(platform::ScriptedAnswer::run(changer));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_EQ(d.Execdialog(nullptr), IDCANCEL);
  EXPECT_EQ(std::memcmp(&e, &avant, sizeof e), 0);
  EXPECT_EQ(d.annulations, 1);
}

TEST_F(FwDlgTest, OkRefusedByCancloseKeepsTheDialogOpenWithTheRecordAlreadyRead) {
  Listes l;
  Enregistrement e = enregistrement(l);
  TDialogue_transfert d(&e);
  d.refus = 1;
  platform::script_answer(platform::ScriptedAnswer::run(changer));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    EXPECT_TRUE(IsWindow(dlg));
    EXPECT_STREQ(e.nom, "Modifié");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_EQ(d.Execdialog(nullptr), IDOK);
  const int gras = e.gras;
  EXPECT_EQ(gras, -1);
}

TEST_F(FwDlgTest, ADialogWithoutRecordTransfersNothingAndAMissingTemplateFails) {
  TDialogue_transfert d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::run(changer));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_EQ(d.Execdialog(nullptr), IDOK);

  TDialog absent(nullptr, "FWDLG_N_EXISTE_PAS", 0);
  EXPECT_EQ(absent.Execdialog(nullptr), -1);
  platform::clear_modal_failures();  // the platform records the missing template
}

TEST_F(FwDlgTest, EnregistreAndRestaureApplyValuesTentatively) {
  Listes l;
  Enregistrement e = enregistrement(l);
  Enregistrement applique = e;
  TDialogue_transfert d(&e);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    SetWindowTextA(GetDlgItem(dlg, 104), "Essai");
    d.Enregistre_ces_parametres(&applique);
    EXPECT_STREQ(applique.nom, "Essai");
    EXPECT_STREQ(e.nom, "Texte");  // the caller's record is untouched
    SetWindowTextA(GetDlgItem(dlg, 104), "Autre");
    d.restaure_ces_parametres();  // back to the applied values, into the record too
    char texte[64] = {};
    GetWindowTextA(GetDlgItem(dlg, 104), texte, 64);
    EXPECT_STREQ(texte, "Essai");
    EXPECT_STREQ(e.nom, "Essai");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
}

// ---- the dialog procedure --------------------------------------------------------------

class TDialogue_espion : public TDialup {
 public:
  TDialogue_espion() : TDialup(nullptr, "FWDLG_LISTE", 77) {}
  std::vector<std::string> appels;
  std::vector<int> aides;
  int mesures_avant_liaison = 0;

#define ESPION(op) \
  void op(TMessage& m) override { appels.push_back(#op); m.Result = 12345; }
  ESPION(WMStatus_point)
  ESPION(wmunsel_color)
  ESPION(WMSet_Painture_Control)
  ESPION(wmlist_WM_RBUTTONUP)
  ESPION(WMnum_edit_change)
  ESPION(wmset_laser)
  ESPION(wmstop_mouvement)
  ESPION(wminvalide_previsualisation)
  ESPION(wmtell_parent_slider_move)
  ESPION(wmactualise_transparence)
  ESPION(wmset_pipette_color)
  ESPION(WMnum_edit_Up_mouse_Button)
  ESPION(WMeffect_a_rotation_spin)
  ESPION(WMtimer)
  ESPION(WMKeyDown)
  ESPION(WMCHAR)
  ESPION(WMRButtonDown)
  ESPION(WMLBUTTONUP)
  ESPION(WMDropfiles)
  ESPION(wmclose)
#undef ESPION
  void wmselection_changer(TMessage&) override { appels.push_back("wmselection_changer"); }
  void WMMEASUREITEM(TMessage& m) override {
    if (hwindow == nullptr) ++mesures_avant_liaison;
    reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam)->itemHeight = 21;
  }
  void call_help_for_this_id(std::int32_t id) override { aides.push_back(id); }
  void call_help_content() override { appels.push_back("call_help_content"); }
};

TEST_F(FwDlgTest, TheDialogProcedureRoutesItsTableAndAnswersZero) {
  TDialogue_espion d;
  HWND dlg = d.Execdialog(nullptr, true);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(d.hwindow, dlg);
  EXPECT_EQ(d.mesures_avant_liaison, 1);  // the owner-drawn list asked before WM_INITDIALOG
  EXPECT_EQ(SendMessageA(GetDlgItem(dlg, 301), LB_GETITEMHEIGHT, 0, 0), 21);

  const struct {
    UINT message;
    const char* operation;
  } table[] = {
      {WM_USER + 31, "WMStatus_point"},        {WM_USER + 34, "wmunsel_color"},
      {WM_USER + 42, "WMSet_Painture_Control"}, {WM_USER + 58, "wmselection_changer"},
      {WM_USER + 59, "wmlist_WM_RBUTTONUP"},   {WM_USER + 63, "WMnum_edit_change"},
      {WM_USER + 146, "wmset_laser"},          {WM_USER + 172, "wmstop_mouvement"},
      {WM_USER + 1001, "wminvalide_previsualisation"}, {WM_USER + 1002, "wmtell_parent_slider_move"},
      {WM_USER + 1009, "wmactualise_transparence"},    {WM_USER + 1014, "wmset_pipette_color"},
      {WM_USER + 1033, "WMnum_edit_Up_mouse_Button"},  {WM_USER + 1034, "WMeffect_a_rotation_spin"},
      {WM_TIMER, "WMtimer"},                   {WM_KEYDOWN, "WMKeyDown"},
      {WM_CHAR, "WMCHAR"},                     {WM_RBUTTONDOWN, "WMRButtonDown"},
      {WM_LBUTTONUP, "WMLBUTTONUP"},           {WM_DROPFILES, "WMDropfiles"},
      {WM_CLOSE, "wmclose"},
  };
  for (const auto& t : table) {
    d.appels.clear();
    // The handler's Result never becomes the procedure's answer.
    EXPECT_EQ(DlgProc_Verad(dlg, t.message, 0, 0), 0) << t.operation;
    ASSERT_EQ(d.appels.size(), 1u) << t.operation;
    EXPECT_EQ(d.appels[0], t.operation);
  }

  // WM_HELP needs the 28-byte record of the program's help messages.
  HELPINFO info;
  info.iCtrlId = 301;
  DlgProc_Verad(dlg, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  info.cbSize = 40;
  DlgProc_Verad(dlg, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(d.aides, std::vector<int>{301});

  d.appels.clear();
  DlgProc_Verad(dlg, WM_COMMAND, 999, 0);
  EXPECT_EQ(d.appels, std::vector<std::string>{"call_help_content"});

  // WM_CLOSE leaves a dialog open; SC_CLOSE closes a modeless one.
  SendMessageA(dlg, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(dlg));
  SendMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(dlg));
  EXPECT_EQ(d.hwindow, nullptr);  // the object outlives its window and forgets it
}

TEST_F(FwDlgTest, CurrentDialogIsTheLastCreatedAndForgottenWhenFreed) {
  auto* a = new TDialog(nullptr, "FWDLG_TRANSFERT", 0);
  EXPECT_EQ(Current_dialog, a);
  {
    TDialup b(nullptr, "FWDLG_LISTE", 0);
    EXPECT_EQ(Current_dialog, &b);
  }
  EXPECT_EQ(Current_dialog, nullptr);

  // Executed after another dialog object was made, a dialog still binds its own window.
  TDialup c(nullptr, "FWDLG_LISTE", 0);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) { EXPECT_EQ(a->hwindow, dlg); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_EQ(a->Execdialog(nullptr), IDCANCEL);
  EXPECT_EQ(c.hwindow, nullptr);
  delete a;
}

// ---- saved places ----------------------------------------------------------------------

class TDialogue_place : public TReplace_Dialogue {
 public:
  TDialogue_place() : TReplace_Dialogue(nullptr, "FWDLG_FLOTTANT", 0) {}
  std::string GetClassName() override { return "Dialogue_place"; }
};

TRect rectangle(HWND hwnd) {
  TRect r;
  GetWindowRect(hwnd, &r);
  return r;
}

TEST_F(FwDlgTest, AModelessDialogComesBackWhereItWasMoved) {
  {
    TDialogue_place d;
    HWND dlg = d.Execdialog(nullptr, true);
    ASSERT_NE(dlg, nullptr);
    const TRect r = rectangle(dlg);
    MoveWindow(dlg, 300, 200, r.right - r.left, r.bottom - r.top, TRUE);
    EXPECT_EQ(RegGetPrivateProfileInt("Position", "Dialogue_place_x", -1), 300);
    EXPECT_EQ(RegGetPrivateProfileInt("Position", "Dialogue_place_y", -1), 200);
    DestroyWindow(dlg);
  }
  TDialogue_place d;
  HWND dlg = d.Execdialog(nullptr, true);
  EXPECT_EQ(rectangle(dlg).left, 300);
  EXPECT_EQ(rectangle(dlg).top, 200);
  DestroyWindow(dlg);
}

TEST_F(FwDlgTest, AStoredPlaceBeyondTheScreenIsPulledBackOrIgnored) {
  // Deplacer_Positionner (every modeless dialog) pulls the right edge back
  // onto the 1920-pixel screen; Positionnement then leaves a place that does
  // not lie on the desktop where the first step put it.
  RegWritePrivateProfileInt("Position", "Dialogue_place_x", 5000);
  RegWritePrivateProfileInt("Position", "Dialogue_place_y", 100);
  TDialogue_place d;
  HWND dlg = d.Execdialog(nullptr, true);
  const TRect r = rectangle(dlg);
  EXPECT_EQ(r.right, 1920);
  EXPECT_EQ(r.top, 100);
  DestroyWindow(dlg);
}

TEST_F(FwDlgTest, TheAttributsPairMovesOnlyOntoTheDesktop) {
  TDialogue_place d;
  HWND dlg = d.Execdialog(nullptr, true);
  const TRect r = rectangle(dlg);
  const int largeur = r.right - r.left, hauteur = r.bottom - r.top;
  MoveWindow(dlg, 120, 80, largeur, hauteur, FALSE);
  Memoriser_sa_position_dans_la_base_de_registre(&d);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Dialogue_place_x_", -1), 120);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Dialogue_place_y_", -1), 80);

  MoveWindow(dlg, 10, 10, largeur, hauteur, FALSE);
  Deplacer_sa_position_depuis_la_base_de_registre(&d);
  EXPECT_EQ(rectangle(dlg).left, 120);
  EXPECT_EQ(rectangle(dlg).top, 80);

  // A place whose right edge would reach the desktop's is refused.
  RegWritePrivateProfileInt("Attributs", "Dialogue_place_x_", 1920 - largeur);
  Deplacer_sa_position_depuis_la_base_de_registre(&d);
  EXPECT_EQ(rectangle(dlg).left, 120);
  DestroyWindow(dlg);
}

}  // namespace
}  // namespace fwdlg_test
