// The drive image list on the headless back end, through the user's
// routes: hovering a row (its reader thread, the thumbnail window shown
// under the busy sign, a PNG left without a picture), the wheel and the
// keys, Escape, and the pop-up menu's commands, with a drawing window for
// those that copy and insert the picture shown.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/liste_de_jpeg.h"
#include "files/preview_miniature.h"  // Preview_miniature_window
#include "foundation/uregedit.h"
#include "foundation/wutil_gradient.h"  // dessin_bleu
#include "framework/associations.h"  // ouvrir_avec_plusieurs_programmes
#include "framework/occupation.h"   // the busy sign
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/file_names.h"       // T_Un_nom
#include "platform/codecs/jpeg.h"   // TJPEGImage
#include "platform/codecs/pngimage.h"
#include "platform/gdi/gdi.h"
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/gestures.h"  // two-finger pans
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "platform/win/open_menu.h"  // menu_popup_menu
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/child_process.h"  // wait_until
#include "support/golden.h"         // ScopedSettingsDirs
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"  // a drawing window
#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "model/calque.h"
#include "model/col_plan.h"
#include "view/disque_window.h"  // Disque_window

namespace {

// A picture file of w x h pixels in `dossier`, in the kind of its extension.
std::string ecrire_une_image(const test_support::TempFolder& dossier, const std::string& nom, int w, int h) {
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(w, h);
  const std::string f = dossier / nom;
  if (nom.ends_with(".jpg")) {
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(f);
  } else {
    TNGBitmap p;
    p.Assign(&b);
    p.SaveToFile(f);
  }
  return f;
}
// The list shown at (0, 0), 400 x 300, with these files.
Tliste_de_jpeg& montrer_la_liste(TWinbase* proprietaire, const std::vector<std::string>& fichiers) {
  auto* l = new Tliste_de_jpeg(proprietaire, "Liste d'images");  // freed with its window
  for (const std::string& f : fichiers) l->Ajouter(f);
  MoveWindow(l->hwindow, 0, 0, 400, 300, TRUE);
  ShowWindow(l->hwindow, SW_SHOWNOACTIVATE);
  platform::run_until_idle();
  return *l;
}
// The pointer over the client point (x, y) of the list, its messages delivered.
void survoler_la_liste(Tliste_de_jpeg& l, int x, int y) {
  POINT p{x, y};
  ClientToScreen(l.hwindow, &p);
  platform::mouse_move(p.x, p.y);
  platform::run_until_idle();
}
// The item's reader has ended and its completion has run.
bool fini(const T_Un_nom& i) {
  return test_support::wait_until([&] { return i.threaded_done; }, [] {
    CheckSynchronize(10);
    platform::run_until_idle();
  });
}
// The list's readers end before it goes.
void attendre_les_lecteurs() {
  test_support::wait_until([] { return liste_de_jpeg == nullptr || liste_de_jpeg->fils_en_cours == 0; },
                           [] { CheckSynchronize(10); });
}

class ListeDeJpeg : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    attendre_les_lecteurs();
    platform::reset_window_manager();
    Preview_miniature_window = nullptr;
    fenetres_.reset();
    platform::registry_reset();
  }
  std::string image(const std::string& nom, int w, int h) { return ecrire_une_image(dossier_, nom, w, h); }
  Tliste_de_jpeg& liste(const std::vector<std::string>& fichiers) { return montrer_la_liste(nullptr, fichiers); }
  // Pixels of exactly colour c in the name column of row `ligne`, as the list paints.
  static int pixels_de_la_ligne(Tliste_de_jpeg& l, int ligne, COLORREF c) {
    RECT r{};
    GetClientRect(l.hwindow, &r);
    TBitmap m;
    m.SetPixelFormat(pf24bit);
    m.SetSize(r.right, r.bottom);
    l.Paint_bitmap(m.Canvas()->Handle(), r.right, r.bottom);
    int n = 0;
    for (int y = ligne * 24; y < ligne * 24 + 20; ++y)
      for (int x = 2; x < r.right - 68; ++x) n += GetPixel(m.Canvas()->Handle(), x, y) == c;
    return n;
  }
  test_support::ScopedSettingsDirs reglages_{"liste-de-jpeg"};
  test_support::TempFolder dossier_{"liste-de-jpeg"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

// Hovering a JPEG row starts its reader once; the decoded picture goes to
// the thumbnail window, placed and titled, under the busy sign. A PNG row's
// reader leaves it without a picture: it keeps the colour of a begun
// decoding and nothing is shown.
TEST_F(ListeDeJpeg, HoveringARowShowsItsPictureUnderTheBusySign) {
  const std::string jpg = image("a.jpg", 400, 250), png = image("b.png", 40, 30);
  Tliste_de_jpeg& l = liste({jpg, png});
  std::vector<COLORREF> occupe;
  int libere = 0;
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.occuper = [&](COLORREF c) { occupe.push_back(c); };
  services_d_occupation.libre = [&] { ++libere; };

  survoler_la_liste(l, 10, 12);
  T_Un_nom& a = *l.list_de_jpeg[0];
  EXPECT_TRUE(a.threaded_begin);
  ASSERT_TRUE(fini(a));
  ASSERT_NE(a.un_bitmap, nullptr);
  // The completion's mouse move, the pointer still on the row, shows it.
  ASSERT_NE(Preview_miniature_window, nullptr);
  EXPECT_EQ(Preview_miniature_window->filename, jpg);
  EXPECT_EQ(l.fichier_montre, jpg);
  char titre[256] = {};
  GetWindowTextA(Preview_miniature_window->hwindow, titre, sizeof titre);
  EXPECT_STREQ(titre, "Visualisation : \"a.jpg\"");
  RECT r{};
  GetWindowRect(Preview_miniature_window->hwindow, &r);
  EXPECT_EQ(r.left, GetSystemMetrics(SM_CXSCREEN) - 400 - 20);
  EXPECT_EQ(r.top, 32);
  EXPECT_EQ(occupe, std::vector<COLORREF>{kOccupeLecture});
  EXPECT_EQ(libere, 1);
  // The same row again shows nothing more.
  survoler_la_liste(l, 12, 10);
  EXPECT_EQ(occupe.size(), 1u);
  // "Ouvrir l'image..." offers the file shown with its width, then its height.
  std::int32_t offre_x = 0, offre_y = 0;
  std::string offert;
  const TOuvrir_avec_plusieurs_programmes offre_avant = ouvrir_avec_plusieurs_programmes;
  ouvrir_avec_plusieurs_programmes = [&](HWND, const std::string& e, const std::string& f, std::int32_t x,
                                         std::int32_t y) {
    offert = e + " " + f, offre_x = x, offre_y = y;
    return false;
  };
  SendMessageA(l.hwindow, WM_COMMAND, 101, 0);
  ouvrir_avec_plusieurs_programmes = offre_avant;
  EXPECT_EQ(offert, ".jpg " + jpg);
  EXPECT_EQ(offre_x, 400);
  EXPECT_EQ(offre_y, 250);

  survoler_la_liste(l, 10, 36);
  T_Un_nom& b = *l.list_de_jpeg[1];
  ASSERT_TRUE(fini(b));
  EXPECT_EQ(b.un_bitmap, nullptr);
  EXPECT_EQ(Preview_miniature_window->filename, jpg) << "a PNG shows no thumbnail";
  EXPECT_EQ(occupe.size(), 1u);
  services_d_occupation = avant;
  survoler_la_liste(l, 390, 290);  // away from the names: no underline
  EXPECT_GT(pixels_de_la_ligne(l, 1, 6321657), 0) << "begun";
  EXPECT_EQ(pixels_de_la_ligne(l, 1, 630011), 0);
  EXPECT_GT(pixels_de_la_ligne(l, 0, 630011), 0) << "decoded";
}

// The wheel (Ctrl 10 rows, Shift 24), the keys and a pan move the offset; Escape
// stops the animation and hides the window, which stays.
TEST_F(ListeDeJpeg, WheelAndKeysScrollAndEscapeHides) {
  std::vector<std::string> f;
  for (int i = 0; i < 30; ++i) f.push_back(dossier_ / ("p" + std::to_string(i) + ".jpg"));
  Tliste_de_jpeg& l = liste(f);
  // The user's keys go to the list once it is the active window.
  SetForegroundWindow(l.hwindow);
  survoler_la_liste(l, 300, 200);
  struct Cas {
    int touche_tenue, cran, touche, attendu;
  };
  for (const Cas& c : {Cas{0, 120, 0, 1}, Cas{0, -120, 0, 0}, Cas{VK_CONTROL, 120, 0, 10},
                       Cas{VK_SHIFT, -120, 0, -14}, Cas{0, 0, VK_HOME, 0}, Cas{0, 0, VK_PRIOR, 10},
                       Cas{0, 0, VK_NEXT, 0}, Cas{0, 0, VK_UP, 1}, Cas{0, 0, VK_DOWN, 0}, Cas{0, 0, VK_END, -30}}) {
    SCOPED_TRACE(c.attendu);
    if (c.touche_tenue != 0) platform::key_down(c.touche_tenue);
    if (c.cran != 0) platform::mouse_wheel(c.cran);
    if (c.touche != 0) platform::key_press(c.touche);
    if (c.touche_tenue != 0) platform::key_up(c.touche_tenue);
    platform::run_until_idle();
    EXPECT_EQ(l.decalage_vertical, c.attendu);
  }
  // A two-finger pan over the list: the offset is the fingers' horizontal
  // travel div 8, from where the pan began.
  platform::enable_gestures_for_tests(true);
  platform::feed_two_finger_motion(POINT{100, 150}, 80);
  platform::feed_two_finger_motion(POINT{180, 150}, 80);
  platform::run_until_idle();
  EXPECT_EQ(l.decalage_vertical, 10);
  platform::feed_two_finger_motion(POINT{60, 150}, 80);
  platform::gesture_ended();
  platform::run_until_idle();
  platform::enable_gestures_for_tests(false);
  EXPECT_EQ(l.decalage_vertical, -5);
  SendMessageA(l.hwindow, WM_COMMAND, 106, 0);
  ASSERT_TRUE(l.timer);
  platform::key_press(VK_ESCAPE);
  platform::run_until_idle();
  EXPECT_FALSE(l.timer);
  EXPECT_FALSE(IsWindowVisible(l.hwindow));
  EXPECT_EQ(liste_de_jpeg, &l);
}

struct Article {
  UINT id;
  std::string texte;
  UINT etat;
};
// The pop-up menu open now, read as a scripted action of its loop, then `choix` chosen.
std::vector<Article> menu(Tliste_de_jpeg& l, int choix) {
  std::vector<Article> articles;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    HMENU m = platform::menu_popup_menu(0);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      char t[512] = {};
      GetMenuStringA(m, UINT(i), t, sizeof t, MF_BYPOSITION);
      articles.push_back({GetMenuItemID(m, i), t, GetMenuState(m, UINT(i), MF_BYPOSITION)});
    }
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(choix));
  SendMessageA(l.hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  platform::run_until_idle();
  return articles;
}
const Article* article(const std::vector<Article>& a, UINT id) {
  for (const Article& x : a)
    if (x.id == id) return &x;
  return nullptr;
}

// The menu's commands: the order's item follows "Sort by Filename" (read
// at start) and writes it; the names' item; the names as text; the whole
// list as a picture; the animation through the files once a second.
TEST_F(ListeDeJpeg, PopupMenuCommands) {
  RegWritePrivateProfileString("Preview", "Sort by Filename", "Non");
  std::filesystem::create_directories(dossier_ / "z");
  const std::string a = image("b.jpg", 8, 8), b = image("z/a.jpg", 8, 8);
  Tliste_de_jpeg& l = liste({a, b});
  std::vector<Article> m = menu(l, 108);
  ASSERT_NE(article(m, 108), nullptr);
  EXPECT_EQ(article(m, 108)->texte, "Ces fichiers sont triés par nom de répertoires");
  for (UINT id : {230u, 102u, 101u}) EXPECT_NE(article(m, id)->etat & MF_GRAYED, 0u) << "nothing shown: " << id;
  EXPECT_NE(article(m, 109)->etat & MF_CHECKED, 0u);
  // 108 chosen: by file name now, "a.jpg" first, written.
  char v[16] = {};
  RegGetPrivateProfileString("Preview", "Sort by Filename", "", v, sizeof v);
  EXPECT_STREQ(v, "Oui");
  EXPECT_EQ(l.list_de_jpeg[0]->un_nom, b);
  EXPECT_EQ(article(menu(l, 109), 108)->texte, "Ces fichiers sont triés par nom de fichiers");
  RegGetPrivateProfileString("Preview", "Display only Filename", "", v, sizeof v);
  EXPECT_STREQ(v, "Non");
  EXPECT_EQ(article(menu(l, 104), 109)->etat & MF_CHECKED, 0u);

  ASSERT_TRUE(OpenClipboard(l.hwindow));
  HGLOBAL h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(h))), b + "\r\n" + a + "\r\n");
  GlobalUnlock(h);
  CloseClipboard();

  menu(l, 105);
  ASSERT_TRUE(OpenClipboard(l.hwindow));
  HBITMAP image_de_la_liste = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(image_de_la_liste, nullptr);
  BITMAP info{};
  GetObjectA(image_de_la_liste, sizeof info, &info);
  RECT c{};
  GetClientRect(l.hwindow, &c);
  EXPECT_EQ(info.bmWidth, c.right);
  EXPECT_EQ(info.bmHeight, 2 * 24 + 144);
  CloseClipboard();

  // "Animer": each second the next file, from the first, around; the item
  // then stops it.
  EXPECT_EQ(article(menu(l, 106), 106)->texte, "Animer");
  ASSERT_TRUE(l.timer);
  for (int tic : {1, 0, 1}) {
    platform::advance_clock(1000);
    platform::run_until_idle();
    EXPECT_EQ(l.count, tic);
  }
  ASSERT_NE(Preview_miniature_window, nullptr);
  EXPECT_EQ(Preview_miniature_window->filename, b);
  EXPECT_EQ(article(menu(l, 107), 107)->texte, "Stopper l'animation");
  EXPECT_FALSE(l.timer);
}

// An empty list paints only the program's blue gradient.
TEST_F(ListeDeJpeg, AnEmptyListPaintsOnlyTheBackground) {
  Tliste_de_jpeg& l = liste({});
  TBitmap m, fond;
  for (TBitmap* b : {&m, &fond}) {
    b->SetPixelFormat(pf24bit);
    b->SetSize(120, 90);
  }
  l.Paint_bitmap(m.Canvas()->Handle(), 120, 90);
  dessin_bleu(fond.Canvas()->Handle(), TRect{0, 0, 120, 90}, 1.0, 0xFF0000);
  for (int y = 0; y < 90; y += 7)
    for (int x = 0; x < 120; x += 5)
      ASSERT_EQ(GetPixel(m.Canvas()->Handle(), x, y), GetPixel(fond.Canvas()->Handle(), x, y)) << x << "," << y;
}

// With a drawing window: "Copier" asks the thumbnail window to copy the
// picture shown, "Insérer l'image" puts the file into the drawing.
class ListeDeJpegDansLeDessin : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    Disque_window = fenetre.get();
  }
  void TearDown() override {
    attendre_les_lecteurs();
    if (liste_de_jpeg != nullptr && liste_de_jpeg->hwindow != nullptr) DestroyWindow(liste_de_jpeg->hwindow);
    if (Preview_miniature_window != nullptr && Preview_miniature_window->hwindow != nullptr)
      DestroyWindow(Preview_miniature_window->hwindow);
    Preview_miniature_window = nullptr;
    Disque_window = nullptr;
    FenetreTest::TearDown();
    fenetres_.reset();
  }
  test_support::TempFolder dossier_{"liste-de-jpeg-dessin"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

TEST_F(ListeDeJpegDansLeDessin, CopyAndInsertTheFileShown) {
  const std::string jpg = ecrire_une_image(dossier_, "photo.jpg", 120, 90);
  Tliste_de_jpeg& l = montrer_la_liste(fenetre.get(), {jpg});
  survoler_la_liste(l, 10, 12);
  ASSERT_TRUE(fini(*l.list_de_jpeg[0]));
  ASSERT_EQ(l.fichier_montre, jpg);
  std::vector<Article> m = menu(l, 230);
  for (UINT id : {230u, 102u, 101u}) EXPECT_EQ(article(m, id)->etat & MF_GRAYED, 0u) << id;
  ASSERT_TRUE(OpenClipboard(l.hwindow));
  HBITMAP copie = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(copie, nullptr);
  BITMAP info{};
  GetObjectA(copie, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 120);
  EXPECT_EQ(info.bmHeight, 90);
  CloseClipboard();

  TCalque* calque = fenetre->wmsg.col_dessin->Get_calque_actif();
  ASSERT_NE(calque, nullptr);
  const std::int32_t avant = calque->count();
  menu(l, 102);
  ASSERT_EQ(calque->count(), avant + 1);
  auto* b = dynamic_cast<Tforme_TBitMap*>(calque->forme(calque->count() - 1));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->BitMap->Width(), 120);
}

}  // namespace
