// The keyboard table: the keys of a stroke font and of a TrueType face,
// the scroll limit, a click that types, and closing that only hides.

#include <gtest/gtest.h>

#include <cstdlib>  // atoi
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/clavier.h"
#include "files/commandes_des_fichiers.h"
#include "foundation/disque_window_handle.h"
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // get_exe_path
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/file_names.h"       // Tlist_fonte
#include "model/font_police.h"      // initialiser_les_polices
#include "model/tool_defaults.h"    // ppr
#include "platform/system/paths.h"  // to_linux_path
#include "platform/system/registry.h"
#include "platform/win/controls.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "support/temp_folder.h"
#include "view/commandes_installees.h"
#include "view/typographie_services.h"

namespace {

// Drives the keyboard table with window messages on a headless backend, then reads back its keys,
// scroll position, pressed state and stored setting. The fixture creates a host window that stands
// in for the drawing window: a global function pointer hands out its handle, and its procedure
// records each WM_CHAR it receives. The recorder and the handle are shared globals, so set-up
// refills them and tear-down puts the borrowed program globals back. A derived fixture swaps the
// font catalogue for one with a single, shortened stroke font.
std::vector<WPARAM> caracteres_recus;
HWND hote = nullptr;

LRESULT hote_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_CHAR) caracteres_recus.push_back(w);
  return DefWindowProcA(h, m, w, l);
}
// The hook this replaces is a plain function pointer without arguments, so it cannot carry a
// window; the handle has to come from a namespace variable.
HWND poignee_de_l_hote() { return hote; }

class ClavierTable : public ::testing::Test {
 protected:
  // The registry and the window manager are reset before any window exists, and the table comes
  // last because the host and the replaced handle function must already be in place.
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    // A window list that already exists is kept; the fixture owns one only when it had to create
    // it.
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    initialiser_les_polices();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &hote_proc;
    wc.lpszClassName = "Hote_du_clavier";
    RegisterClassA(&wc);
    hote = CreateWindowExA(0, wc.lpszClassName, "hote", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                           nullptr, nullptr);
    caracteres_recus.clear();
    garde_ = poignee_de_la_fenetre_de_dessin;
    poignee_de_la_fenetre_de_dessin = &poignee_de_l_hote;
    table_ = new tclavierwindow(nullptr);  // freed by the framework with its window
    clavierwindow = table_;
    platform::run_until_idle();
  }
  // The table is destroyed through its window and never deleted here. Its global pointer is
  // cleared at once, and the font choices go back to their starting values because a typeface
  // change in a test alters them for the whole process.
  void TearDown() override {
    if (table_->hwindow != nullptr) DestroyWindow(table_->hwindow);
    clavierwindow = nullptr;
    DestroyWindow(hote);
    poignee_de_la_fenetre_de_dessin = garde_;
    Fonte_du_clavier.clear();
    True_type_du_clavier.clear();
    Caractere_par_typographie = true;
    platform::registry_reset();
  }
  tclavierwindow* table_ = nullptr;
  HWND (*garde_)() = nullptr;
  // Members are built before SetUp and destroyed after TearDown, so the separate settings folders
  // cover every registry call of the fixture.
  test_support::ScopedSettingsDirs reglages_{"clavier"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

// The program's first stroke font cut down to the blank and "A" to "F", in
// a catalogue of its own: a font without "é".
class ClavierFonteReduite : public ClavierTable {
 protected:
  void SetUp() override {
    ClavierTable::SetUp();
    std::ifstream source(platform::to_linux_path(get_exe_path() + "font32\\simplex.fav"), std::ios::binary);
    std::string ligne, sortie;
    // Starts true so that the header lines before the first "car=" are copied too.
    bool garder = true;
    while (std::getline(source, ligne)) {
      if (ligne.rfind("car=", 0) == 0) {
        // The code follows the four characters of "car=". "car=65" is "A" and is kept with its
        // following lines; "car=71" is "G" and drops everything up to the next kept glyph.
        const int code = std::atoi(ligne.c_str() + 4);
        garder = code == 32 || (code >= 'A' && code <= 'F');
      }
      if (garder) sortie += ligne + "\n";
    }
    ASSERT_FALSE(sortie.empty());
    // The unnamed stream is closed at the end of this statement, so the file is complete when the
    // catalogue reads the folder on the next line.
    std::ofstream(dossier_ / "reduite.fav", std::ios::binary) << sortie;
    catalogue_ = std::make_unique<o_font_afficher>(dossier_.path());
    garde_catalogue_ = font_catalogue;
    font_catalogue = catalogue_.get();
  }
  // The global is restored first: catalogue_ is destroyed only after TearDown, and font_catalogue
  // must not be left pointing at it.
  void TearDown() override {
    font_catalogue = garde_catalogue_;
    ClavierTable::TearDown();
  }
  test_support::TempFolder dossier_{"clavier-fonte"};
  std::unique_ptr<o_font_afficher> catalogue_;
  o_font_afficher* garde_catalogue_ = nullptr;
};

TEST_F(ClavierFonteReduite, AStrokeFontHasKeysOnlyForItsCharacters) {
  ASSERT_GT(font_catalogue->count(), 0);
  const std::string nom = font_catalogue->entree(0)->name;
  table_->Changement_de_fonte(nom);
  platform::run_until_idle();
  EXPECT_NE(table_->touches[32], nullptr) << "the blank always has a key";
  EXPECT_NE(table_->touches[int('A')], nullptr);
  EXPECT_EQ(table_->touches[0xE9], nullptr) << "no glyph for é";
  EXPECT_FALSE(table_->tab_car_valid[0xE9]);
  // One key for the blank and six for "A" to "F".
  EXPECT_EQ(table_->Nombre_de_touches(), 7);
  // The default of -1 tells a missing setting apart from a stored 0.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les touches du clavier", -1), 1);
}

TEST_F(ClavierTable, ATrueTypeFaceGives481KeysAndScrollingStopsAtFive) {
  table_->Changement_de_true_type("Arial");
  platform::run_until_idle();
  EXPECT_EQ(table_->Nombre_de_touches(), 481);
  ASSERT_NE(table_->tab_Button[255], nullptr);
  // Where char is signed, 0xFF reads as -1; the cast makes the comparison hold either way.
  EXPECT_EQ(static_cast<unsigned char>(table_->tab_Button[255]->quel_carac), 0xFF);
  ASSERT_NE(table_->tab_Button[256], nullptr);
  EXPECT_EQ(table_->tab_Button[256]->quel_carac, 0) << "the key after ÿ shows the character 0";
  // Seven steps against a limit of five: the last two must change nothing, in the table or in its
  // scroll bar.
  for (int i = 0; i < 7; ++i) SendMessageA(table_->hwindow, WM_VSCROLL, SB_LINEDOWN, 0);
  platform::run_until_idle();
  EXPECT_EQ(table_->position, 5);
  EXPECT_EQ(GetScrollPos(table_->hwindow, SB_VERT), 5);
  // The 21st key starts the second row, moved up by the five scrolled rows.
  RECT r{};
  GetWindowRect(table_->touches[32 + 20], &r);
  POINT p{r.left, r.top};
  ScreenToClient(table_->hwindow, &p);
  EXPECT_EQ(p.x, 0);
  // Keys start at code 32 and stand 20 to a row, 32 pixels high. Index 52 is therefore column 0 of
  // the second row, at 32 before scrolling and 32 - 160 = -128 after it, above the visible area.
  EXPECT_EQ(p.y, 32 - 5 * 32);
  SendMessageA(table_->hwindow, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(table_->position, 0);
}

TEST_F(ClavierTable, AClickTypesTheKeysCharacterAndTypingIsPassedOn) {
  table_->Changement_de_true_type("Arial");
  platform::run_until_idle();
  HWND touche = table_->touches[0xE9];
  ASSERT_NE(touche, nullptr);
  SendMessageA(touche, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_TRUE(table_->tab_Button[0xE9]->bool_enfoncer);
  SendMessageA(touche, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_FALSE(table_->tab_Button[0xE9]->bool_enfoncer);
  // Comparing the whole vector proves that press and release together send one character, and that
  // 0xE9 arrives without sign extension.
  EXPECT_EQ(caracteres_recus, (std::vector<WPARAM>{0xE9}));
}

TEST_F(ClavierTable, TheDrawingWindowsTypefaceCommandsReachTheTable) {
  // Installing the commands overwrites process-wide tables and hooks. These are copies, not
  // references, so that the end of the test can put the former values back.
  const auto lignes = Commandes_installees();
  const Tservices_typographiques services = services_typographiques;
  const auto explorateur = commande_d_explorateur_installee;
  const auto question = question_de_la_typographie_du_collage;
  installer_les_commandes_des_fichiers();
  ASSERT_NE(Commande_installee(9162), nullptr);
  ASSERT_NE(services_typographiques.changement_de_true_type, nullptr);
  services_typographiques.changement_de_true_type("Arial");
  EXPECT_EQ(table_->Nombre_de_touches(), 481);
  EXPECT_EQ(True_type_du_clavier, "Arial");
  EXPECT_FALSE(Caractere_par_typographie);
  Commandes_installees() = lignes;
  services_typographiques = services;
  commande_d_explorateur_installee = explorateur;
  question_de_la_typographie_du_collage = question;
}

// The default handling of WM_CLOSE destroys the window. Here it must survive, hidden, with the
// global pointer still valid for showing it again.
TEST_F(ClavierTable, ClosingHidesTheTableAndKeepsIt) {
  ASSERT_TRUE(IsWindowVisible(table_->hwindow));
  SendMessageA(table_->hwindow, WM_CLOSE, 0, 0);
  platform::run_until_idle();
  EXPECT_TRUE(IsWindow(table_->hwindow));
  EXPECT_FALSE(IsWindowVisible(table_->hwindow));
  EXPECT_EQ(clavierwindow, table_);
}

}  // namespace
