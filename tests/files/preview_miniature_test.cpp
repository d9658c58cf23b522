// The thumbnail preview window on the headless back end: its size for
// pictures of each shape, its remembered position pulled back on screen, a
// drawing rendered once and kept, an unreadable picture, and the user's
// routes: the right-button menus and their commands, the wheel, the drag
// and the resolution on the status line.

#include <gtest/gtest.h>

#include <cstdlib>  // abs
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "files/preview_miniature.h"
#include "foundation/wutil_files.h"  // kDossierDeDonnees
#include "platform/system/paths.h"   // to_linux_path
#include "platform/system/process.h"  // launch_log
#include "platform/win/menus.h"
#include "platform/win/open_menu.h"  // menu_popup_menu
#include "foundation/uregedit.h"
#include "framework/occupation.h"   // the busy sign
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/gdi/gdi.h"  // GetDC, GetPixel
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"       // ScopedSettingsDirs
#include "support/temp_folder.h"  // TempFolder
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

class Apercu : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    // The windows go, and their objects with them.
    platform::reset_window_manager();
    fenetres_.reset();
    platform::registry_reset();
  }
  std::string image(const std::string& nom, int w, int h) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    const std::string f = dossier_ / nom;
    b.SaveToFile(f);
    return f;
  }
  static RECT rectangle(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
  }
  test_support::ScopedSettingsDirs reglages_{"apercu"};
  test_support::TempFolder dossier_{"apercu"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

TEST_F(Apercu, SizesOfPictures) {
  struct Cas {
    int w, h;
    bool gif;
    int largeur, hauteur;
  } cas[] = {{4000, 1000, false, 400, 100}, {1000, 4000, false, 400, 700}, {1000, 4000, true, 400, 1600},
             // 12.5 and 37.5 pixels: halves go to the even neighbour.
             {32, 1, false, 400, 12}, {32, 3, true, 400, 38}};
  for (const Cas& c : cas) {
    std::int32_t l = 0, h = 0;
    Taille_de_l_apercu(c.w, c.h, c.gif, l, h);
    EXPECT_EQ(l, c.largeur);
    EXPECT_EQ(h, c.hauteur) << c.w << "x" << c.h;
  }
  TPreview_miniature& p = *new TPreview_miniature(nullptr);  // freed with its window
  ASSERT_NE(p.hwindow, nullptr);
  ASSERT_TRUE(p.Show_this_bitmap(image("large.bmp", 4000, 1000)));
  RECT r = rectangle(p.hwindow);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 100);
  char titre[256] = {};
  GetWindowTextA(p.hwindow, titre, sizeof titre);
  EXPECT_STREQ(titre, "Visualiser : large.bmp");
  ASSERT_TRUE(p.Show_this_bitmap(image("plate.bmp", 32, 1)));
  r = rectangle(p.hwindow);
  EXPECT_EQ(r.bottom - r.top, 12);
  // The typography button says "busy" while the picture is read, and no more after.
  std::vector<COLORREF> occupe;
  int libere = 0;
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.occuper = [&](COLORREF c) { occupe.push_back(c); };
  services_d_occupation.libre = [&] { ++libere; };
  ASSERT_TRUE(p.Show_this_bitmap(image("haute.bmp", 1000, 4000)));
  services_d_occupation = avant;
  EXPECT_EQ(occupe, std::vector<COLORREF>{kOccupeLecture});
  EXPECT_EQ(libere, 1);
  r = rectangle(p.hwindow);
  EXPECT_EQ(r.bottom - r.top, 700);
}

TEST_F(Apercu, ARememberedPositionOffTheScreenIsPulledBack) {
  std::int32_t x = 0, y = 0;
  Position_de_l_apercu(5000, 4000, 1920, 1080, x, y);
  EXPECT_EQ(x, 1600);
  EXPECT_EQ(y, 860);
  Position_de_l_apercu(100, 100, 1920, 1080, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 100);
  RegWritePrivateProfileInt("bitmap_preview", "Version 15 window left", 90000);
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  const RECT r = rectangle(p.hwindow);
  EXPECT_LE(r.left, GetSystemMetrics(SM_CXFULLSCREEN) - 320);
  EXPECT_EQ(r.right - r.left, 320);
}

TEST_F(Apercu, ADrawingIsReadOnceAndItsRenderingKept) {
  const std::string ato = std::string(ZIZIRE_TEST_DATA) + "/fuzz/imporato/elements.ato";
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  ASSERT_TRUE(p.Show_this_bitmap(ato));
  EXPECT_EQ(p.lectures_de_dessins, 1);
  ASSERT_NE(p.acol_desplan, nullptr);
  EXPECT_EQ(rectangle(p.hwindow).right - rectangle(p.hwindow).left, 400);
  for (int i = 0; i < 2; ++i) {
    InvalidateRect(p.hwindow, nullptr, FALSE);
    UpdateWindow(p.hwindow);
  }
  EXPECT_EQ(p.lectures_de_dessins, 1);
  ASSERT_NE(p.my_bitmap, nullptr);  // the rendering, stretched by the later paints
  // Something of the drawing is drawn on the white ground.
  bool encre = false;
  for (int y = 0; y < p.my_bitmap->Height() && !encre; ++y) {
    const auto* l = static_cast<const std::uint8_t*>(p.my_bitmap->ScanLine(y));
    for (int x = 0; x < p.my_bitmap->Width() * 3 && !encre; ++x) encre = l[x] != 255;
  }
  EXPECT_TRUE(encre);
}

TEST_F(Apercu, AnSvgFileNamedInCapitalsIsADrawing) {
  const std::string f = dossier_ / "PLAN.SVG";
  std::ofstream(f) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                      "<rect x=\"10\" y=\"10\" width=\"180\" height=\"80\" fill=\"red\"/></svg>";
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  EXPECT_TRUE(p.Show_this_bitmap(f));
  EXPECT_NE(p.acol_desplan, nullptr);
  EXPECT_EQ(rectangle(p.hwindow).right - rectangle(p.hwindow).left, GetSystemMetrics(SM_CXFULLSCREEN) / 3);
}

// A drawing without an element has the empty extent (from +2^31 to
// -2^31): the preview takes its default height.
TEST_F(Apercu, AnEmptyDrawingTakesTheDefaultHeight) {
  const std::string ato = dossier_ / "vide.ato";
  std::ofstream(ato, std::ios::binary) << "*C\r\n*EOF\r\n";
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  p.Show_this_bitmap(ato);
  ASSERT_NE(p.acol_desplan, nullptr);
  const RECT r = rectangle(p.hwindow);
  EXPECT_EQ(r.bottom - r.top, 400);
  EXPECT_EQ(r.right - r.left, 400);
}

TEST_F(Apercu, AnUnreadablePictureShowsItsNameAndNoPicture) {
  const std::string f = dossier_ / "abime.png";
  std::ofstream(f) << "pas une image";
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  EXPECT_FALSE(p.Show_this_bitmap(f));
  EXPECT_EQ(p.my_bitmap, nullptr);
  char titre[256] = {};
  GetWindowTextA(p.hwindow, titre, sizeof titre);
  EXPECT_STREQ(titre, "Visualiser : abime.png");
  EXPECT_TRUE(IsWindowVisible(p.hwindow));
}

// Painted before any picture is kept (my_bitmap empty): a picture file is
// read and stretched over the window, a JPEG straight onto it.
TEST_F(Apercu, APictureNotYetKeptIsPaintedFromItsFile) {
  TBitmap rouge;
  rouge.SetPixelFormat(pf24bit);
  rouge.SetSize(40, 30);
  for (int y = 0; y < 30; ++y) {
    auto* l = static_cast<std::uint8_t*>(rouge.ScanLine(y));
    for (int x = 0; x < 40; ++x) l[3 * x] = 0, l[3 * x + 1] = 0, l[3 * x + 2] = 255;
  }
  const std::string bmp = dossier_ / "rouge.bmp";
  rouge.SaveToFile(bmp);
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  ShowWindow(p.hwindow, SW_SHOWNOACTIVATE);
  p.filename = bmp;
  p.my_bitmap.reset();
  InvalidateRect(p.hwindow, nullptr, FALSE);
  UpdateWindow(p.hwindow);
  RECT c{};
  GetClientRect(p.hwindow, &c);
  HDC dc = GetDC(p.hwindow);
  EXPECT_EQ(GetPixel(dc, c.right / 2, c.bottom / 2), RGB(255, 0, 0));
  ReleaseDC(p.hwindow, dc);
}

// A registered editor's command whose program is not on this computer: the
// launch is recorded (and fails) without starting anything.
void enregistrer(const char* cle, const std::string& v) {
  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, cle, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr), ERROR_SUCCESS);
  RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()), DWORD(v.size() + 1));
  RegCloseKey(h);
}

struct Article {
  UINT id;
  std::string texte;
  bool image;
};
// The pop-up menu open now, read as a scripted action of its loop.
void lire_le_menu(std::vector<Article>& articles) {
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    HMENU m = platform::menu_popup_menu(0);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      char t[512] = {};
      GetMenuStringA(m, UINT(i), t, sizeof t, MF_BYPOSITION);
      HBITMAP a = nullptr, b = nullptr;
      const UINT id = GetMenuItemID(m, i);
      GetMenuItemBitmaps(m, id, MF_BYCOMMAND, &a, &b);
      articles.push_back({id, t, a != nullptr});
    }
  }));
}
const Article* article(const std::vector<Article>& a, UINT id) {
  for (const Article& x : a)
    if (x.id == id) return &x;
  return nullptr;
}

// The right button's menus, read as they open, and the editor's command:
// the picture shown (a drawing's rendering once painted) goes to the editor
// as a temporary picture of the data folder, never beside the user's file.
TEST_F(Apercu, TheRightButtonMenusAndTheEditorsCommand) {
  enregistrer("GIMP2.alpha\\shell\\open\\command", "\"C:\\Editeurs\\gimp.exe\" \"%1\"");
  enregistrer("inkscape.svg\\shell\\Open\\command", "\"C:\\Editeurs\\inkscape.exe\" \"%1\"");
  const std::string donnees = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\temporaire_editeur.bmp");
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  const std::string ato = dossier_ / "plan.ato";
  std::filesystem::copy_file(std::string(ZIZIRE_TEST_DATA) + "/fuzz/imporato/elements.ato", ato);
  ASSERT_TRUE(p.Show_this_bitmap(ato));
  ASSERT_EQ(p.my_bitmap, nullptr) << "not painted yet";

  // A drawing not yet painted: its information menu.
  std::vector<Article> a;
  lire_le_menu(a);
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  SendMessageA(p.hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  ASSERT_NE(article(a, 102), nullptr);
  EXPECT_EQ(article(a, 102)->texte, "Insérer l'image \"" + ato + "\"");
  ASSERT_NE(article(a, 522), nullptr);
  EXPECT_EQ(article(a, 522)->texte, "Ouvrir avec Gimp en Haute Résolution...");

  // Painted: the rendering is the window's picture, and its menu.
  UpdateWindow(p.hwindow);
  ASSERT_NE(p.my_bitmap, nullptr);
  a.clear();
  lire_le_menu(a);
  platform::script_answer(platform::ScriptedAnswer::menu(522));
  platform::clear_launch_log();
  SendMessageA(p.hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  platform::run_until_idle();
  ASSERT_NE(article(a, 110), nullptr);
  EXPECT_EQ(article(a, 110)->texte, "Fermer");
  EXPECT_TRUE(article(a, 110)->image) << "the close picture";
  ASSERT_NE(article(a, 522), nullptr);
  EXPECT_EQ(article(a, 522)->texte, "Ouvrir vers Gimp...");
  const std::vector<platform::LaunchRecord> l = platform::launch_log();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].file, "C:\\Editeurs\\gimp.exe");
  EXPECT_EQ(l[0].parameters, donnees);
  TBitmap envoyee;
  envoyee.LoadFromFile(donnees);
  EXPECT_EQ(envoyee.Width(), p.my_bitmap->Width()) << "the rendering shown";
  EXPECT_FALSE(std::filesystem::exists(ato + ".bmp")) << "nothing beside the user's drawing";
  for (const auto& e : std::filesystem::directory_iterator(dossier_.path()))
    EXPECT_EQ(e.path().filename(), "plan.ato");

  // An SVG file before its first paint: its information menu, and the
  // SVG editor's item with its picture.
  const std::string svg = dossier_ / "dessin.svg";
  std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">\n"
                        "<g>\n<rect x=\"1\" y=\"1\" width=\"8\" height=\"8\"/></g></svg>\n";
  ASSERT_TRUE(p.Show_this_bitmap(svg));
  a.clear();
  lire_le_menu(a);
  platform::script_answer(platform::ScriptedAnswer::menu(110));  // not in this menu: nothing
  SendMessageA(p.hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  ASSERT_NE(article(a, 103), nullptr);
  EXPECT_EQ(article(a, 103)->texte, "Lancer InkScape...");
  EXPECT_TRUE(article(a, 103)->image) << "the SVG editor's picture";

  // "Fermer" hides the window, which stays.
  SendMessageA(p.hwindow, WM_COMMAND, 110, 0);
  EXPECT_FALSE(IsWindowVisible(p.hwindow));
  EXPECT_TRUE(IsWindow(p.hwindow));
}

// A file that cannot be shown leaves the window white.
TEST_F(Apercu, AFileThatCannotBeShownStaysWhite) {
  const std::string f = dossier_ / "abime.png";
  std::ofstream(f) << "pas une image";
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  p.Show_this_bitmap(f);
  UpdateWindow(p.hwindow);
  // Where a name would be written, inside the black frame.
  for (int y = 2; y < 26; y += 2)
    for (int x = 2; x < 120; x += 2)
      ASSERT_EQ(platform::window_pixel(p.hwindow, x, y), RGB(255, 255, 255)) << x << "," << y;
}

// The wheel narrows or widens the window by 88 pixels whatever the notches,
// its right edge fixed; the left button drags it, centred on the pointer;
// a move without the button says the picture's resolution.
TEST_F(Apercu, TheWheelTheDragAndTheResolution) {
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  ASSERT_TRUE(p.Show_this_bitmap(image("large.bmp", 4000, 1000)));
  platform::run_until_idle();
  for (const int delta : {-120, -240, 120}) {
    const RECT avant = rectangle(p.hwindow);
    SendMessageA(p.hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, std::uint16_t(std::int16_t(delta))), 0);
    const RECT apres = rectangle(p.hwindow);
    EXPECT_EQ(apres.right, avant.right) << delta;
    EXPECT_EQ(apres.right - apres.left, (avant.right - avant.left) + (delta > 0 ? 88 : -88)) << delta;
  }
  {
    LigneDEtatTemoin temoin;
    SendMessageA(p.hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(temoin.ligne.chaines, std::vector<std::string>{"Résolution 4.000 1.000"});
  }
  RECT r = rectangle(p.hwindow);
  platform::mouse_move(r.left + 20, r.top + 20);
  platform::run_until_idle();
  platform::mouse_press(platform::MouseButton::left);
  platform::run_until_idle();
  platform::mouse_move(700, 500);
  platform::run_until_idle();
  RECT c{};
  GetClientRect(p.hwindow, &c);
  POINT centre{c.right / 2, c.bottom / 2};
  ClientToScreen(p.hwindow, &centre);
  EXPECT_LE(std::abs(centre.x - 700), 10) << "the window follows the pointer";
  EXPECT_LE(std::abs(centre.y - 500), 10);
  platform::mouse_release(platform::MouseButton::left);
  platform::run_until_idle();
  EXPECT_FALSE(p.touche_down);
  r = rectangle(p.hwindow);
  platform::mouse_move(r.left + 30, r.top + 30);
  platform::run_until_idle();
  EXPECT_EQ(rectangle(p.hwindow).left, r.left) << "no drag without the button";
}

}  // namespace
