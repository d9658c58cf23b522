// Control wrappers in a real modeless dialog: clicks on the owner-painted
// boxes, radio runs, transfer edge cases, scroll commands, the control
// procedure and the program's own look (one golden picture).

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "framework/color_button.h"  // Tcolor_degra_button, ouvrir_pipette_rectangle
#include "framework/options_d_interface.h"  // Options_d_interface
#include "framework/wcontrol.h"
#include "framework/wdialog.h"
#include "platform/vcl/classes.h"  // TStringList
#include "platform/win/controls.h"
#include "shell/wmain.h"  // interface_sombre
#include "tests/framework/fwdlg_fixture.h"

namespace fwdlg_test {
namespace {

class Tstatic_compte : public Tstatic {
 public:
  using Tstatic::Tstatic;
  void Redraw(std::int32_t code) override {
    ++redessins;
    Tstatic::Redraw(code);
  }
  int redessins = 0;
};

// FWDLG_APPARENCE with its controls, in a child order that makes two runs
// of radio buttons: 202, 203 | check box 205 | 204.
class TApparence : public TDialup {
 public:
  TApparence() : TDialup(nullptr, "FWDLG_APPARENCE", 0) {
    cadre = new TGroupebox(this, 201, 0);
    plein = new Tradiobutton(this, 202, 0);
    vide = new Tradiobutton(this, 203, 0);
    ombre = new Tcheckbox(this, 205, 0);
    rond = new Tradiobutton(this, 204, 0);
    reflet = new Tcheckbox(this, 206, 0);
    largeur = new Tstatic(this, 207, 0);
    valeur = new Tedit(this, 208, 6, 0);
    centre = new TStatic_center(this, 209, 0);
    long_mot = new Tstatic(this, 210, 0);
    compte = new Tstatic_compte(this, 211, 0);
  }
  TGroupebox* cadre;
  Tradiobutton *plein, *vide, *rond;
  Tcheckbox *ombre, *reflet;
  Tstatic* largeur;
  Tedit* valeur;
  TStatic_center* centre;
  Tstatic* long_mot;
  Tstatic_compte* compte;  // a class derived from Tstatic: not owner-painted
};

class FwDlgControlTest : public FwDlgTest {
 protected:
  void SetUp() override {
    FwDlgTest::SetUp();
    d_ = std::make_unique<TApparence>();
    dlg_ = d_->Execdialog(nullptr, true);
    ASSERT_NE(dlg_, nullptr);
    platform::run_until_idle();
  }
  void TearDown() override {
    if (IsWindow(dlg_)) DestroyWindow(dlg_);
    d_.reset();
    FwDlgTest::TearDown();
  }
  void clic(int id) { SendMessageA(GetDlgItem(dlg_, id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3)); }

  std::unique_ptr<TApparence> d_;
  HWND dlg_ = nullptr;
};

TEST_F(FwDlgControlTest, ClicksToggleBoxesAndPressRadioButtonsOfTheirRunOnly) {
  clic(205);
  EXPECT_TRUE(d_->ombre->is_checked);
  clic(205);
  EXPECT_FALSE(d_->ombre->is_checked);

  d_->reflet->Grayed();
  clic(206);
  EXPECT_FALSE(d_->reflet->is_checked);  // a grey box ignores clicks

  d_->vide->Check();
  d_->rond->Check();
  clic(202);
  EXPECT_TRUE(d_->plein->is_checked);
  EXPECT_FALSE(d_->vide->is_checked);
  EXPECT_TRUE(d_->rond->is_checked);  // separated from the run by the check box
}

TEST_F(FwDlgControlTest, OnlyTheListedClassesGetTheControlProcedure) {
  const auto procedure = reinterpret_cast<LONG_PTR>(&Proc_STATIC_INFO_VERAD);
  for (int id : {201, 202, 205, 207, 208, 209, 210})
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dlg_, id), GWL_WNDPROC), procedure) << id;
  // A class derived from a listed one keeps the platform's procedure.
  EXPECT_NE(GetWindowLongA(GetDlgItem(dlg_, 211), GWL_WNDPROC), procedure);

  EXPECT_EQ(Chercher_parmi(GetDlgItem(dlg_, 205)), d_->ombre);
  // A handle no object holds gets the default procedure's answer.
  HWND seule = CreateWindowA("static", "x", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(Chercher_parmi(seule), nullptr);
  EXPECT_EQ(Proc_STATIC_INFO_VERAD(seule, WM_NCHITTEST, 0, MAKELPARAM(5, 5)),
            DefWindowProcA(seule, WM_NCHITTEST, 0, MAKELPARAM(5, 5)));
  DestroyWindow(seule);
}

TEST_F(FwDlgControlTest, ControlsMadeByCoordinatesCreateTheirWindows) {
  auto* bouton = new Tbutton(d_.get(), "Appliquer", 501, 0, 10, 10, 60, 20);
  auto* coche = new Tcheckbox(d_.get(), "Ombre", 502, 0, 10, 40, 60, 16);
  ASSERT_NE(bouton->hwindow, nullptr);
  ASSERT_NE(coche->hwindow, nullptr);
  EXPECT_EQ(GetParent(bouton->hwindow), dlg_);
  EXPECT_EQ(GetDlgItem(dlg_, 501), bouton->hwindow);
  EXPECT_EQ(DWORD(GetWindowLongA(bouton->hwindow, GWL_STYLE)), 0x5600000Bu);
  EXPECT_EQ(DWORD(GetWindowLongA(coche->hwindow, GWL_STYLE)) & 0xFFFF, DWORD(BS_AUTOCHECKBOX));
  // Only the button joins the list of live windows, and leaves it when freed.
  EXPECT_GE(Window_list->IndexOf(bouton), 0);
  EXPECT_LT(Window_list->IndexOf(coche), 0);
  d_->childlist->Remove(bouton);
  EXPECT_LT(Window_list->IndexOf(bouton), 0);
}

TEST_F(FwDlgControlTest, SetTextRepaintsOnlyWhenTheTextChanges) {
  d_->compte->redessins = 0;
  d_->compte->SetText("Compte");
  EXPECT_EQ(d_->compte->redessins, 0);
  d_->compte->SetText("Épaisseur");
  EXPECT_EQ(d_->compte->redessins, 1);
  EXPECT_EQ(d_->compte->GetString(), "Épaisseur");
  d_->compte->SetInt(-42);
  EXPECT_EQ(d_->compte->GetString(), "-42");
}

// A label the program paints and whose text is set through the window
// (SetDlgItemText, as the projection dialog does with its lengths) is
// painted again; the same text again, through the window or through the
// label's SetText, repaints nothing.
TEST_F(FwDlgControlTest, ATextSetThroughTheWindowRepaintsAnOwnerPaintedLabel) {
  const std::vector<std::pair<int, Tstatic*>> labels{{207, d_->largeur}, {209, d_->centre}};
  for (const auto& [id, objet] : labels) {
    HWND label = GetDlgItem(dlg_, id);
    platform::run_until_idle();
    RECT r{};
    ASSERT_FALSE(GetUpdateRect(label, &r, FALSE)) << id;
    ASSERT_TRUE(SetDlgItemTextA(dlg_, id, "17.64 mm"));
    EXPECT_TRUE(GetUpdateRect(label, &r, FALSE)) << id;
    char texte[32] = {};
    GetDlgItemTextA(dlg_, id, texte, sizeof texte);
    EXPECT_STREQ(texte, "17.64 mm");
    platform::run_until_idle();
    ASSERT_TRUE(SetDlgItemTextA(dlg_, id, "17.64 mm"));
    EXPECT_FALSE(GetUpdateRect(label, &r, FALSE)) << id << ": the same text through the window";
    objet->SetText("17.64 mm");
    EXPECT_FALSE(GetUpdateRect(label, &r, FALSE)) << id << ": the same text through SetText";
  }
}

TEST_F(FwDlgControlTest, AnEditSlotCutsALongTextOnACharacterBoundary) {
  char slot[6];
  std::memset(slot, 'x', sizeof slot);
  SetWindowTextA(GetDlgItem(dlg_, 208), "Éléphant");
  EXPECT_EQ(d_->valeur->Transfer(slot, TDirT_GetData), 6);
  EXPECT_STREQ(slot, "Élé");  // 5 bytes and the zero

  std::memcpy(slot, "12,5\0", 6);
  d_->valeur->Transfer(slot, TDirT_SetData);
  char texte[16] = {};
  GetWindowTextA(GetDlgItem(dlg_, 208), texte, 16);
  EXPECT_STREQ(texte, "12,5");
}

TEST_F(FwDlgTest, ListSlotsWithoutListsAndCombosFilledTwice) {
  TDialup d(nullptr, "FWDLG_TRANSFERT", 0);
  auto* liste = new TListBox(&d, 105, 0, 0);
  auto* combo = new Tcombobox(&d, 106, 0, 0);
  HWND dlg = d.Execdialog(nullptr, false);
  ASSERT_NE(dlg, nullptr);
  liste->AddString("garde");

  TListBoxTransfer vide{nullptr, 0};
  liste->Transfer(&vide, TDirT_SetData);
  EXPECT_EQ(liste->GetCount(), 1);

  TStringList deux;
  deux.Add("un");
  deux.Add("deux");
  TListBoxTransfer slot{&deux, 1};
  liste->Transfer(&slot, TDirT_SetData);
  liste->Transfer(&slot, TDirT_SetData);
  EXPECT_EQ(liste->GetCount(), 2);  // a list is emptied first
  combo->Transfer(&slot, TDirT_SetData);
  combo->Transfer(&slot, TDirT_SetData);
  EXPECT_EQ(combo->GetCount(), 4);  // a combo box is not

  char texte[8] = {};
  EXPECT_EQ(liste->GetSelString(texte, 7), 4);
  EXPECT_STREQ(texte, "deux");
  EXPECT_EQ(liste->GetSelString(texte, 2), 2);  // longer than the buffer: cut
  EXPECT_STREQ(texte, "de");
  EXPECT_EQ(combo->GetSelString(texte, 7), 4);
  EXPECT_STREQ(texte, "deux");
  liste->SetSelIndex(-1);
  EXPECT_EQ(liste->GetSelString(texte, 7), -1);
  DestroyWindow(dlg);
}

TEST_F(FwDlgTest, ScrollCommandsMoveByLinesPagesAndEnds) {
  TDialup d(nullptr, "FWDLG_TRANSFERT", 0);
  auto* barre = new TscrollBar(&d, 107, 0);
  HWND dlg = d.Execdialog(nullptr, false);
  ASSERT_NE(dlg, nullptr);
  const struct {
    int minimum, maximum, depart;
    WPARAM commande;
    int attendu;
  } cas[] = {
      {0, 8, 3, SB_PAGEDOWN, 4},   {0, 100, 30, SB_PAGEDOWN, 40}, {0, 100, 30, SB_PAGEUP, 20},
      {0, 100, 5, SB_PAGEUP, 0},   {0, 8, 3, SB_TOP, 0},          {0, 100, 30, SB_TOP, 0},
      {0, 100, 30, SB_BOTTOM, 100}, {-5, 5, 0, SB_LINEUP, -1},    {-5, 5, 5, SB_LINEDOWN, 5},
      {0, 100, 0, MAKEWPARAM(SB_THUMBTRACK, 77), 77},             {0, 100, 10, 99, 10},
  };
  for (const auto& c : cas) {
    TScrollBarTransfer slot{c.minimum, c.maximum, c.depart};
    barre->Transfer(&slot, TDirT_SetData);
    SendMessageA(dlg, WM_HSCROLL, c.commande, reinterpret_cast<LPARAM>(GetDlgItem(dlg, 107)));
    EXPECT_EQ(barre->GetPosition(), c.attendu) << c.minimum << ".." << c.maximum << " command " << c.commande;
  }
  // Scroll messages of another control reach no bar.
  SendMessageA(dlg, WM_HSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(barre->GetPosition(), 10);
  DestroyWindow(dlg);
}

TEST_F(FwDlgControlTest, BoxColourFollowsTheInterfaceSwitches) {
  const bool sombre = interface_sombre;
  const TOptions_d_interface options = Options_d_interface;
  const struct {
    bool sombre;
    LongBool zorid, varlen;
    COLORREF attendu;
  } cas[] = {
      {false, 0, 0, 0x99FF99}, {false, -1, 0, 0x099CFB}, {false, 0, -1, 0xFF0000},
      {true, 0, -1, 0x00FF00}, {true, -1, 0, 0x099CFB},
  };
  for (const auto& c : cas) {
    interface_sombre = c.sombre;
    Options_d_interface.Option_a_Zorid = c.zorid;
    Options_d_interface.Option_a_Varlen = c.varlen;
    EXPECT_EQ(d_->ombre->Couleur_interface_cyan(), c.attendu);
  }
  EnableWindow(d_->ombre->hwindow, FALSE);
  EXPECT_EQ(d_->ombre->Couleur_interface_cyan(), 0xC0C0C0u);
  interface_sombre = sombre;
  Options_d_interface = options;
}

TEST_F(FwDlgControlTest, OwnerPaintedControlsHaveTheProgramsLook) {
  d_->plein->Check();
  d_->ombre->Check();
  d_->reflet->Grayed();
  platform::run_until_idle();
  const COLORREF texte = 0xFF0000;  // the controls' text colour (blue)
  EXPECT_GT(count_colour(GetDlgItem(dlg_, 207), texte), 0);
  // A static text wider than its control and without a blank is not drawn.
  EXPECT_EQ(count_colour(GetDlgItem(dlg_, 210), texte), 0);

  // The check boxes' squares and the radio buttons' discs are GDI+
  // antialiased: their edge pixels may move by some levels with another
  // cairo; everything else (text, frames, faces) is plain GDI, and a wrong
  // colour or a moved control changes far more than 40 pixels.
  test_support::expect_window_golden(dlg_, "framework/fwdlg_apparence", {.levels = 24, .pixels = 40});
}

// A colour button in a dialog paints through the control procedure, and the
// messages that procedure leaves aside still reach the button: the middle
// button opens the rectangle picker on it, the wheel steps its colour.
class TCouleurs : public TDialup {
 public:
  TCouleurs() : TDialup(nullptr, "FWDLG_COULEUR", 0) { bouton = new Tcolor_degra_button(this, 112, 0); }
  void WMSet_Painture_Control(TMessage& m) override { couleurs.push_back(COLORREF(m.LParam)); }
  Tcolor_degra_button* bouton;
  std::vector<COLORREF> couleurs;
};

TEST_F(FwDlgTest, AColourButtonInADialogKeepsItsMiddleButtonAndWheel) {
  static TWinbase* pipette_sur = nullptr;
  pipette_sur = nullptr;
  const Touvrir_pipette_rectangle avant = ouvrir_pipette_rectangle;
  ouvrir_pipette_rectangle = [](TWinbase* b) { pipette_sur = b; };
  auto d = std::make_unique<TCouleurs>();
  HWND dlg = d->Execdialog(nullptr, true);
  ASSERT_NE(dlg, nullptr);
  platform::run_until_idle();
  HWND b = GetDlgItem(dlg, 112);
  EXPECT_EQ(GetWindowLongA(b, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&Proc_STATIC_INFO_VERAD));

  SendMessageA(b, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(5, 5));
  SendMessageA(b, WM_MBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(pipette_sur, d->bouton);

  SendMessageA(b, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  platform::run_until_idle();
  EXPECT_EQ(d->bouton->premier_increment_de_la_couleur, 1);
  EXPECT_EQ(d->couleurs, std::vector<COLORREF>{couleur_de_la_molette(1)});

  ouvrir_pipette_rectangle = avant;
  DestroyWindow(dlg);
}

}  // namespace
}  // namespace fwdlg_test
