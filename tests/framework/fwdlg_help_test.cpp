// Help-aware dialog bases, floating dialogs and the owner-drawn list bases.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/help_dialogs.h"
#include "framework/owner_list_dialogs.h"
#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/uregedit.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/resources.h"  // set_resource_dir
#include "support/canvas.h"
#include "tests/framework/fwdlg_fixture.h"

namespace fwdlg_test {
namespace {

constexpr int kNomFlottant = 9901;  // string id of the template name in the test table

class FwDlgHelpTest : public FwDlgTest {
 protected:
  void SetUp() override {
    FwDlgTest::SetUp();
    const std::string dir = dirs_->root() + "/resources";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/strings.txt") << kNomFlottant << "\tFWDLG_FLOTTANT\n";
    platform::set_resource_dir(dir);
  }
  void TearDown() override {
    platform::set_resource_dir("");
    Dessin_a_une_derniere_selection = nullptr;
    FwDlgTest::TearDown();
  }
};

bool avec_selection() { return true; }

TEST_F(FwDlgHelpTest, AHelpDialogNamedByTheStringTableCarriesItsHelpButtons) {
  ThelpDialog d(nullptr, kNomFlottant, 1187);
  EXPECT_STREQ(d.Nom_du_dialogue, "FWDLG_FLOTTANT");
  ASSERT_EQ(d.childlist->Count(), 3);
  const int ids[] = {IDOK, IDCANCEL, 999}, aides[] = {6295, 6296, 6297};
  for (int i = 0; i < 3; ++i) {
    auto* b = dynamic_cast<TButton_Help*>(d.childlist->Items(i));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->identifiant, ids[i]);
    EXPECT_EQ(b->son_help, aides[i]);
  }
  EXPECT_EQ(d.Taille_des_donnees_de_transfert(), 0);

  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    EXPECT_TRUE(GetWindowLongA(dlg, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
    TRect r;
    GetWindowRect(dlg, &r);
    EXPECT_NEAR((r.left + r.right) / 2, 960, 1);  // centred on the 1920 x 1080 screen
    EXPECT_NEAR((r.top + r.bottom) / 2, 540, 1);
    d.Enable_disable_appliquer();  // no drawing window: nothing is selected
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, 1000)));
    Dessin_a_une_derniere_selection = avec_selection;
    d.Enable_disable_appliquer();
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, 1000)));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_EQ(d.Execdialog(nullptr), IDCANCEL);
}

class TFlottant : public Taidedlgwindow_mini {
 public:
  TFlottant() : Taidedlgwindow_mini(nullptr, "FWDLG_FLOTTANT", 0) {}
  std::string GetClassName() override { return "Flottant_essai"; }
};

TEST_F(FwDlgHelpTest, AFloatingDialogShrinksToItsCaptionAndComesBackWhereItIs) {
  TFlottant d;
  HWND dlg = d.Execdialog(nullptr, true);
  ASSERT_NE(dlg, nullptr);
  TRect avant;
  GetWindowRect(dlg, &avant);
  const int largeur = avant.right - avant.left, hauteur = avant.bottom - avant.top;

  SendMessageA(dlg, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  TRect r;
  GetWindowRect(dlg, &r);
  EXPECT_TRUE(d.is_mini_caption);
  EXPECT_FALSE(IsIconic(dlg));  // shrunk, not minimised
  EXPECT_EQ(r.right - r.left, largeur);
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYBORDER) - 1);

  MoveWindow(dlg, 400, 300, r.right - r.left, r.bottom - r.top, TRUE);
  EXPECT_EQ(RegGetPrivateProfileInt("Position", "Flottant_essai_x", -1), 400);
  SendMessageA(dlg, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  GetWindowRect(dlg, &r);
  EXPECT_FALSE(d.is_mini_caption);
  EXPECT_EQ(r.left, 400);  // where it is now, not where it was
  EXPECT_EQ(r.top, 300);
  EXPECT_EQ(r.right - r.left, largeur);
  EXPECT_EQ(r.bottom - r.top, hauteur);

  SendMessageA(dlg, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_FALSE(IsZoomed(dlg));
  GetWindowRect(dlg, &r);
  EXPECT_EQ(r.bottom - r.top, hauteur);

  SendMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(dlg));
}

// The minimise button a user has is the desktop's, and a window manager
// minimises a dialog's owner with it, the owner first: a press on the
// floating dialog's button shrinks it to its caption and back and leaves
// its frame on the screen; the frame's own button takes the dialog along.
TEST_F(FwDlgHelpTest, TheDesktopsMinimiseButtonShrinksAFloatingDialog) {
  using K = platform::display::Event::Kind;
  auto* cadre = new Twindow(nullptr, "cadre", 0, 0, 1000, 700, false, false, nullptr, -1);
  TFlottant d;
  HWND dlg = d.Execdialog(cadre->hwindow, true);
  ASSERT_NE(dlg, nullptr);
  TRect avant;
  GetWindowRect(dlg, &avant);
  auto le_bureau_reduit = [&] {
    ASSERT_TRUE(platform::desktop_window_event(cadre->hwindow, K::minimized));
    ASSERT_TRUE(platform::desktop_window_event(dlg, K::minimized));
    platform::run_until_idle();
  };

  SetCursorPos(avant.right - 10, avant.top + 5);  // on the dialog's caption
  le_bureau_reduit();
  TRect r;
  GetWindowRect(dlg, &r);
  EXPECT_TRUE(d.is_mini_caption);
  EXPECT_FALSE(IsIconic(dlg));
  EXPECT_TRUE(IsWindowVisible(dlg));
  EXPECT_FALSE(IsIconic(cadre->hwindow));
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYBORDER) - 1);

  le_bureau_reduit();
  GetWindowRect(dlg, &r);
  EXPECT_FALSE(d.is_mini_caption);
  EXPECT_EQ(r.bottom - r.top, avant.bottom - avant.top);
  EXPECT_FALSE(IsIconic(cadre->hwindow));

  SetCursorPos(990, 5);  // on the frame's caption, away from the dialog
  GetWindowRect(dlg, &r);
  MoveWindow(dlg, 320, 240, r.right - r.left, r.bottom - r.top, TRUE);
  le_bureau_reduit();
  EXPECT_TRUE(IsIconic(cadre->hwindow));
  EXPECT_TRUE(IsIconic(dlg));
  EXPECT_FALSE(d.is_mini_caption);
  // Closed while minimised, it opens next time where it stood, not off the screen.
  EXPECT_EQ(RegGetPrivateProfileInt("Position", "Flottant_essai_x", -1), 320);
  EXPECT_EQ(RegGetPrivateProfileInt("Position", "Flottant_essai_y", -1), 240);
  SendMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
  DestroyWindow(cadre->hwindow);
}

// Floating dialogs lying one over the other are all minimised with their
// frame when the front one's button is pressed: only that one shrinks,
// whatever the order the desktop tells them in.
TEST_F(FwDlgHelpTest, OnlyTheFrontFloatingDialogUnderThePointerShrinks) {
  using K = platform::display::Event::Kind;
  for (const bool devant_d_abord : {false, true}) {
    SCOPED_TRACE(devant_d_abord);
    auto* cadre = new Twindow(nullptr, "cadre", 0, 0, 1000, 700, false, false, nullptr, -1);
    TFlottant derriere, devant;
    HWND arriere = derriere.Execdialog(cadre->hwindow, true);
    HWND avant = devant.Execdialog(cadre->hwindow, true);
    ASSERT_NE(arriere, nullptr);
    ASSERT_NE(avant, nullptr);
    TRect r;
    GetWindowRect(arriere, &r);
    r = TRect{300, 250, 300 + r.right - r.left, 250 + r.bottom - r.top};
    MoveWindow(arriere, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    MoveWindow(avant, r.left + 40, r.top + 10, r.right - r.left, r.bottom - r.top, TRUE);
    SetWindowPos(avant, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetCursorPos(r.left + 60, r.top + 15);  // on the front one's caption, over the other
    ASSERT_TRUE(platform::desktop_window_event(cadre->hwindow, K::minimized));
    for (HWND d : devant_d_abord ? std::vector<HWND>{avant, arriere} : std::vector<HWND>{arriere, avant})
      ASSERT_TRUE(platform::desktop_window_event(d, K::minimized));
    platform::run_until_idle();
    EXPECT_TRUE(devant.is_mini_caption);
    EXPECT_FALSE(derriere.is_mini_caption) << "the dialog behind took the command too";
    EXPECT_FALSE(IsIconic(cadre->hwindow));
    // The window manager shows the frame's family again: the dialog behind
    // comes back behind, and the shrunk one's caption stays in sight.
    ASSERT_TRUE(platform::desktop_window_event(arriere, K::restored));
    platform::run_until_idle();
    EXPECT_FALSE(IsIconic(arriere));
    EXPECT_NE(GetActiveWindow(), arriere);
    EXPECT_EQ(WindowFromPoint(POINT{r.left + 60, r.top + 15}), avant);
    SendMessageA(avant, WM_SYSCOMMAND, SC_CLOSE, 0);
    SendMessageA(arriere, WM_SYSCOMMAND, SC_CLOSE, 0);
    DestroyWindow(cadre->hwindow);
  }
}

// ---- owner-drawn lists ------------------------------------------------------------------

struct Trace {
  int dessins = 0;
  COLORREF texte = 0, fond = 0;
  HGDIOBJ police = nullptr;
};

class TListe_modale : public Tdialog_with_owner_liste_dialog {
 public:
  TListe_modale() : Tdialog_with_owner_liste_dialog(nullptr, "FWDLG_LISTE", 0) {}
  void Drawitem(DRAWITEMSTRUCT& item) override {
    ++trace.dessins;
    trace.texte = GetTextColor(item.hDC);
    trace.fond = GetBkColor(item.hDC);
    trace.police = GetCurrentObject(item.hDC, OBJ_FONT);
    ExtTextOutA(item.hDC, item.rcItem.left, item.rcItem.top, ETO_OPAQUE, &item.rcItem, "", 0, nullptr);
  }
  Trace trace;
};

class TListe_flottante : public Tancestor_of_owner_liste_dialog {
 public:
  TListe_flottante() : Tancestor_of_owner_liste_dialog(nullptr, "FWDLG_LISTE", 0) {}
  void Drawitem(DRAWITEMSTRUCT&) override { throw std::runtime_error("élément illisible"); }
};

using test_support::Toile;

void dessiner(TWinbase& d, HDC dc, UINT action, UINT etat) {
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_LISTBOX;
  item.itemAction = action;
  item.itemState = etat;
  item.hDC = dc;
  item.rcItem = {0, 0, 40, 20};
  TMessage m;
  m.Msg = WM_DRAWITEM;
  m.LParam = reinterpret_cast<LPARAM>(&item);
  d.WMDRAWITEM(m);
  EXPECT_EQ(m.Result, 0);
}

TEST_F(FwDlgHelpTest, OwnerDrawnItemsUseTheSystemSelectionColours) {
  TListe_modale d;
  const struct {
    UINT etat;
    int texte, fond;
  } cas[] = {{ODS_SELECTED, COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT}, {0, COLOR_WINDOWTEXT, COLOR_WINDOW}};
  for (const auto& c : cas) {
    Toile t(40, 20);
    const HGDIOBJ police_avant = GetCurrentObject(t.dc(), OBJ_FONT);
    dessiner(d, t.dc(), ODA_DRAWENTIRE, c.etat);
    EXPECT_EQ(d.trace.texte, GetSysColor(c.texte));
    EXPECT_EQ(d.trace.fond, GetSysColor(c.fond));
    EXPECT_NE(d.trace.police, police_avant);  // its own font while drawing...
    EXPECT_EQ(GetCurrentObject(t.dc(), OBJ_FONT), police_avant);  // ...and the old one after
    EXPECT_EQ(GetPixel(t.dc(), 20, 10), GetSysColor(c.fond));
  }
}

TEST_F(FwDlgHelpTest, AFocusOnlyActionDrawsOnlyTheFocusRectangle) {
  TListe_modale d;
  Toile t(40, 20);
  dessiner(d, t.dc(), ODA_FOCUS, ODS_FOCUS);
  EXPECT_EQ(d.trace.dessins, 0);
  EXPECT_GT(t.encres(), 0);
  EXPECT_EQ(GetPixel(t.dc(), 0, 0), RGB(255, 255, 255));  // inside the item, one pixel in
  EXPECT_EQ(GetPixel(t.dc(), 20, 10), RGB(255, 255, 255));

  Toile u(40, 20);
  dessiner(d, u.dc(), ODA_SELECT, 0);
  EXPECT_EQ(d.trace.dessins, 1);
}

TEST_F(FwDlgHelpTest, AFailingItemOfAFloatingListLeavesTheListDrawable) {
  TListe_flottante d;
  Toile t(40, 20);
  SetTextColor(t.dc(), RGB(1, 2, 3));
  static std::vector<std::string> dits;
  dits.clear();
  Installer_l_affichage_des_echecs([](const std::string& texte) { dits.push_back(texte); });
  dessiner(d, t.dc(), ODA_DRAWENTIRE, ODS_SELECTED);
  Installer_l_affichage_des_echecs(nullptr);
  EXPECT_EQ(GetTextColor(t.dc()), RGB(1, 2, 3));
  // Kept drawable, but not silently: the failure and its cause are said.
  ASSERT_EQ(dits.size(), 1u);
  EXPECT_NE(dits[0].find("élément illisible"), std::string::npos);
}

}  // namespace
}  // namespace fwdlg_test
