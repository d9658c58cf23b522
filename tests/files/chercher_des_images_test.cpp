// The search dialogs run on a made-up drive C: the drawing search's list,
// count and item lines (cut path, date), the image search's grid (scroll
// range, clicks, the chosen picture's resolution and size) and its size
// texts.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>  // mktime
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/chercher_des_jpegs.h"
#include "files/chercher_mes_ato.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/gdi/metafile.h"  // the item's texts
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "model/calque.h"
#include "model/col_plan.h"
#include "view/disque_window_fixture.h"  // a drawing window to insert into

namespace {

namespace fs = std::filesystem;

class Recherches : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    platform::remove_drive('Z');
    c_ = platform::drive_root('C');
    fs::create_directories(c_ + "/photos");
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    fenetres_.reset();
    platform::reset_drives();
    platform::registry_reset();
  }
  void image(const std::string& nom, int w, int h) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    b.SaveToFile(c_ + "/photos/" + nom);
  }
  static std::string texte(HWND dlg, int id) {
    char t[256] = {};
    GetDlgItemTextA(dlg, id, t, sizeof t);
    return t;
  }
  test_support::ScopedSettingsDirs reglages_{"recherches"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  std::string c_;
};

TEST(TextesDesImages, SizesAndGridCells) {
  EXPECT_EQ(Texte_de_taille_d_image(0), "0 Octet");
  EXPECT_EQ(Texte_de_taille_d_image(12), "12 Octets");
  EXPECT_EQ(Texte_de_taille_d_image(1500), "1 Kio 476 Octets");
  EXPECT_EQ(Texte_de_taille_d_image(2048), "2 Kio 0 Octet");
  EXPECT_EQ(Index_de_la_grille(0, 150, 250, 10), 9);
  EXPECT_EQ(Index_de_la_grille(0, 250, 250, 10), -1);  // beyond the last entry
  EXPECT_EQ(Index_de_la_grille(1, 50, 50, 10), 4);
}

TEST_F(Recherches, TheImageSearchShowsItsGridAndTheChosenPicture) {
  for (int i = 0; i < 10; ++i) image("p" + std::to_string(i) + ".bmp", 100 + i, 50);
  dial_recher_des_Jpegs d(nullptr);
  d.parcours.extent_to_find = ".bmp";
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));  // the count to the clipboard: no
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    HWND barre = GetDlgItem(dlg, 103);
    int mini = -1, maxi = -1;
    GetScrollRange(barre, SB_CTL, &mini, &maxi);
    EXPECT_EQ(mini, 0);
    EXPECT_EQ(maxi, 1);
    EXPECT_EQ(SendMessageA(GetDlgItem(dlg, 101), LB_GETCOUNT, 0, 0), 10);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, 201)));
    ASSERT_NE(d.Un_rozo_some_bitmap, nullptr);
    HWND grille = d.Un_rozo_some_bitmap->hwindow;
    SendMessageA(grille, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(250, 250));  // past the tenth: nothing
    EXPECT_EQ(d.image_selected, -1);
    SendMessageA(grille, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 50));  // the second picture
    EXPECT_EQ(d.image_selected, 1);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dlg, 201)));
    EXPECT_EQ(texte(dlg, 104), "c:\\photos\\p1.bmp");  // the drives are walked as "c:\\"
    UpdateWindow(grille);  // its paint shows the chosen picture's figures
    EXPECT_EQ(texte(dlg, 105), "Résolution : 101 x 50 Pixels");
    EXPECT_EQ(texte(dlg, 106), Texte_de_taille_d_image(std::int32_t(fs::file_size(c_ + "/photos/p1.bmp"))));
    // The grid's face is the framed button's: shaded from white at the top
    // left to cyan at the bottom right, behind the thumbnails.
    RECT rg{};
    GetClientRect(grille, &rg);
    const COLORREF haut = platform::window_pixel(grille, 3, 3), bas = platform::window_pixel(grille, rg.right - 4, rg.bottom - 4);
    EXPECT_GT(GetRValue(haut), 230);
    EXPECT_LT(GetRValue(bas), 60);
    EXPECT_EQ(GetGValue(bas), 255);
    EXPECT_EQ(GetBValue(bas), 255);
    SendMessageA(dlg, WM_VSCROLL, SB_BOTTOM, LPARAM(barre));
    EXPECT_EQ(d.Premiere_ligne(), 1);
    SendMessageA(dlg, WM_VSCROLL, SB_TOP, LPARAM(barre));
    EXPECT_EQ(d.Premiere_ligne(), 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
}

TEST_F(Recherches, TheDrawingSearchCountsWhatItFound) {
  std::ofstream(c_ + "/photos/plan.ato") << "*EOF\r\n";
  std::ofstream(c_ + "/photos/vide.ato").close();
  Tdial_recher_mes_zadi d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_EQ(texte(dlg, 200), "Nombre de fichier = 1");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
}

// The texts an owner-drawn item writes, read back from a metafile DC
// handed to the dialog's WM_DRAWITEM (TextOut and ExtTextOut records; the
// metafile keeps them in Windows-1252).
std::vector<std::string> textes_de_l_element(HWND dlg, UINT id, UINT index) {
  HDC mdc = CreateMetaFileA(nullptr);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_LISTBOX;
  item.CtlID = id;
  item.itemID = index;
  item.itemAction = ODA_DRAWENTIRE;
  item.hwndItem = GetDlgItem(dlg, int(id));
  item.hDC = mdc;
  item.rcItem = RECT{0, 0, 800, 20};
  SendMessageA(dlg, WM_DRAWITEM, id, LPARAM(&item));
  HMETAFILE mf = CloseMetaFile(mdc);
  std::vector<BYTE> b(GetMetaFileBitsEx(mf, 0, nullptr));
  GetMetaFileBitsEx(mf, UINT(b.size()), b.data());
  DeleteMetaFile(mf);
  auto mot = [&](std::size_t o) { return WORD(b[o] | (b[o + 1] << 8)); };
  std::vector<std::string> textes;
  for (std::size_t o = 18; o + 6 <= b.size();) {  // after the 9-word header
    const std::size_t taille = 2 * std::size_t(mot(o) | (mot(o + 2) << 16));
    const WORD fonction = mot(o + 4);
    const std::size_t p = o + 6;
    if (fonction == platform::META_TEXTOUT) {
      textes.emplace_back(reinterpret_cast<const char*>(&b[p + 2]), mot(p));
    } else if (fonction == platform::META_EXTTEXTOUT) {
      const WORD options = mot(p + 6);
      const std::size_t debut = p + 8 + ((options & (ETO_OPAQUE | ETO_CLIPPED)) != 0 ? 8 : 0);
      textes.emplace_back(reinterpret_cast<const char*>(&b[debut]), mot(p + 4));
    }
    if (taille == 0 || fonction == platform::META_EOF) break;
    o += taille;
  }
  return textes;
}

// A found file's line: its path cut to its first 84 characters, never in
// the middle of one, and its last-write time in the short French form.
TEST_F(Recherches, TheDrawingSearchShowsTheCutPathAndTheFileDate) {
  // "c:\" and 80 letters, then "é" as the 84th character (two bytes).
  const std::string dossier = std::string(80, 'a') + "\xC3\xA9" + "bbbbb";
  fs::create_directories(c_ + "/" + dossier);
  const std::string fichier = c_ + "/" + dossier + "/plan.ato";
  std::ofstream(fichier) << "*EOF\r\n";
  std::tm quand{};
  quand.tm_year = 2021 - 1900;
  quand.tm_mon = 2;
  quand.tm_mday = 4;
  quand.tm_hour = 5;
  quand.tm_min = 6;
  quand.tm_sec = 7;
  quand.tm_isdst = -1;
  fs::last_write_time(fichier,
                      fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&quand))));
  Tdial_recher_mes_zadi d(nullptr);
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    ASSERT_EQ(SendMessageA(GetDlgItem(dlg, 101), LB_GETCOUNT, 0, 0), 1);
    const std::vector<std::string> t = textes_de_l_element(dlg, 101, 0);
    ASSERT_EQ(t.size(), 3u);  // the path, the size, the date
    EXPECT_EQ(t[0], "c:\\" + std::string(80, 'a') + "\xE9");
    EXPECT_EQ(t[2], "04/03/2021 05:06:07");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
}

// A picture chosen in the image search goes into the drawing, selected, as
// one undo step named after its file.
class ImageDansLeDessin : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::remove_drive('Z');
    c_ = platform::drive_root('C');
    fs::create_directories(c_ + "/photos");
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    hote_ = new Twindow(nullptr, "hote", 0, 0, 1300, 900, false, true, nullptr, -1);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(hote_);
    fenetre.reset(d);
    Disque_window = d;
  }
  void TearDown() override {
    DestroyWindow(hote_->hwindow);  // frees the drawing window with it
    (void)fenetre.release();
    Disque_window = nullptr;
    platform::reset_drives();
    FenetreTest::TearDown();
  }
  std::string c_;
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  Twindow* hote_ = nullptr;
};

TEST_F(ImageDansLeDessin, APictureInsertedIsOneUndoStepNamedAfterItsFile) {
  {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(40, 20);
    b.SaveToFile(c_ + "/photos/p.bmp");
  }
  tcol_plan& dessin = *fenetre->wmsg.col_dessin;
  const std::int32_t elements = dessin.Get_calque_actif()->count();
  const std::int32_t pas = dessin.annuler_liste->count();
  dial_recher_des_Jpegs d(fenetre.get());
  d.parcours.extent_to_find = ".bmp";
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));  // the count to the clipboard: no
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    SendMessageA(d.Un_rozo_some_bitmap->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    ASSERT_EQ(d.image_selected, 0);
    SendMessageA(dlg, WM_COMMAND, 201, 0);  // "Insérer dans le document"
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(fenetre->hwindow);
  EXPECT_EQ(dessin.Get_calque_actif()->count(), elements + 1);
  ASSERT_EQ(dessin.annuler_liste->count(), pas + 1);
  const std::string nom = dessin.annuler_liste->at(pas)->ce_nom_de_l_element_annuler;
  EXPECT_NE(nom.find("p.bmp"), std::string::npos) << nom;
}

}  // namespace
