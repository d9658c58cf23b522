// The pattern editor: sampling a picture into a pattern, its menu, and the
// 64 patterns written back and read again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>  // getpid

#include "bitmap/winbitmap.h"
#include "platform/codecs/gifimage.h"
#include "platform/codecs/jpeg.h"
#include "platform/codecs/pngimage.h"
#include "support/temp_folder.h"
#include "forme_bitmap_fixture.h"
#include "foundation/u_fast_bitmap.h"
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/lec_color.h"  // T_Col_Named, liste_couleurs_nommees
#include "framework/window_list.h"
#include "platform/gdi/gdi.h"  // GetObjectA
#include "platform/system/paths.h"
#include "platform/win/clipboard.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/test_api.h"  // window_pixel
#include "platform/win/win.h"
#include "support/echecs_dits.h"  // EchecsDits
#include "support/tour_de_role.h"  // TourDeRole

namespace {

using namespace bitmap_test;

COLORREF px(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

TEST_F(FormeBitmap, PatternSampledFromA64By16PictureTakesEverySecondColumnAndHalfRows) {
  auto source = image(64, 16);
  auto trame = image(32, 32, [](int, int) { return RGB(255, 255, 255); });
  Echantillonner_la_trame(source.get(), trame.get(), 32);
  for (int i : {0, 1, 5, 31})
    for (int j : {0, 1, 2, 3, 30}) {
      const int sy = std::min(15, int(std::nearbyint(16.0 * j / 32)));
      EXPECT_EQ(px(trame.get(), i, j), couleur(std::min(63, 2 * i), sy)) << i << "," << j;
    }
}

TEST_F(FormeBitmap, PasteIsInTheMenuOnlyWithABitmapToPaste) {
  for (bool coller : {false, true}) {
    HMENU m = Construire_le_menu_des_trames(false, coller);
    EXPECT_EQ(GetMenuState(m, 232, MF_BYCOMMAND) != UINT(-1), coller);
    EXPECT_NE(GetMenuState(m, 1201, MF_BYCOMMAND), UINT(-1));
    DestroyMenu(m);
  }
}

std::string texte_du_presse_papier() {
  std::string t;
  if (!OpenClipboard(nullptr)) return t;
  if (auto h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT)))
    if (const auto* p = static_cast<const char*>(GlobalLock(h))) {
      t = p;
      GlobalUnlock(h);
    }
  CloseClipboard();
  return t;
}

// The copy-HTML icon copies the current colour's code, but a click taken by
// the drawing's help mode shows help and copies nothing.
TEST_F(FormeBitmap, CopyCodeIconGivesWayToHelpMode) {
  // The editor writes its patterns back unchanged; a folder it made goes.
  const test_support::TourDeRole tour("trames");  // the folder beside the program is shared
  const std::filesystem::path dossier(platform::to_linux_path(Dossier_des_trames()));
  const bool existait = std::filesystem::exists(dossier);
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Twinbitmap* e = Ouvrir_l_editeur_de_trames(nullptr);
  ASSERT_NE(e->hwindow, nullptr);
  UpdateWindow(e->hwindow);  // the icon's place is set by the paint
  const TRect r = e->rect_copier_html;
  const LPARAM centre = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  const COLORREF couleur = brosse_courante.lbColor;
  brosse_courante.lbColor = RGB(0x12, 0x34, 0x56);
  for (const bool aide : {true, false}) {
    SCOPED_TRACE(aide);
    Copier_dans_le_presse_papier(nullptr, "avant");
    Disque_window_Aide = aide;
    SendMessageA(e->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageA(e->hwindow, WM_LBUTTONUP, 0, centre);
    EXPECT_FALSE(Disque_window_Aide);
    const std::string t = texte_du_presse_papier();
    if (aide)
      EXPECT_EQ(t, "avant");
    else
      EXPECT_NE(t.find("123456"), std::string::npos) << t;
  }
  brosse_courante.lbColor = couleur;
  DestroyWindow(e->hwindow);
  if (!existait) std::filesystem::remove_all(dossier);
}

// "Copier" of a thumbnail's menu puts a copy of the pattern on the
// clipboard: the editor keeps its own picture when the clipboard lets go of
// the copy, and a copy the clipboard cannot take is said and leaves the
// pattern as it was.
TEST_F(FormeBitmap, CopyGivesTheClipboardACopyAndTheEditorKeepsItsPattern) {
  const test_support::TourDeRole tour("trames");  // the folder beside the program is shared
  const std::filesystem::path dossier(platform::to_linux_path(Dossier_des_trames()));
  const bool existait = std::filesystem::exists(dossier);
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Twinbitmap* e = Ouvrir_l_editeur_de_trames(nullptr);
  ASSERT_NE(e->hwindow, nullptr);
  TBitmap* trame = e->array_of_bitmap[3].get();
  TBitmap garde;  // the pattern as read, written back at the end
  garde.Assign(trame);
  {
    TFastBitmap2 f;
    f.Copy(trame);
    f.SetPixel(1, 2, RGB(10, 20, 30));
  }
  const std::vector<COLORREF> avant = pixels(trame);
  auto encore_la = [&] {
    BITMAP bm{};
    return GetObjectA(trame->Handle(), sizeof bm, &bm) != 0 && bm.bmWidth == 32;
  };
  // A right click on the fourth thumbnail, "Copier" chosen in its menu.
  auto copier = [&] {
    platform::script_answer(platform::ScriptedAnswer::menu(230));
    SendMessageA(e->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3 * 32 + 5, Taille_de_la_grille() + 5));
    platform::run_until_idle();
  };

  copier();
  EXPECT_EQ(e->index_sur_le_bitpmap_selected, 3);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HBITMAP copie = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(copie, nullptr) << "the pattern is on the clipboard";
  EXPECT_NE(copie, trame->Handle()) << "a copy, owned by the clipboard";
  {
    TBitmap lue;
    lue.SetHandle(copie);
    TBitmap vue;
    vue.Assign(&lue);
    lue.ReleaseHandle();
    EXPECT_EQ(pixels(&vue), avant);
  }
  EmptyClipboard();
  CloseClipboard();
  ASSERT_TRUE(encore_la()) << "the editor's pattern outlives the emptied clipboard";
  EXPECT_EQ(pixels(trame), avant);

  {
    const test_support::EchecsDits echecs;
    HWND autre = CreateWindowA("STATIC", "autre", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(autre));  // held elsewhere: the copy cannot be placed
    copier();
    CloseClipboard();
    DestroyWindow(autre);
    EXPECT_EQ(echecs.tous(), std::vector<std::string>{kImage_non_copiee});
  }
  ASSERT_TRUE(encore_la()) << "a refused copy leaves the pattern";
  EXPECT_EQ(pixels(trame), avant);

  trame->Assign(&garde);
  DestroyWindow(e->hwindow);
  if (!existait) std::filesystem::remove_all(dossier);
}

// "Ouvrir..." reads a JPEG, PNG or GIF picture through its own reader, by
// the file's extension, and samples it into the chosen pattern.
TEST_F(FormeBitmap, OpenReadsJpegPngAndGifPicturesIntoThePattern) {
  const test_support::TourDeRole tour("trames");  // the folder beside the program is shared
  const std::filesystem::path dossier(platform::to_linux_path(Dossier_des_trames()));
  const bool existait = std::filesystem::exists(dossier);
  const test_support::TempFolder images{"trame-ouvrir"};
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Twinbitmap* e = Ouvrir_l_editeur_de_trames(nullptr);
  ASSERT_NE(e->hwindow, nullptr);
  TBitmap* trame = e->Trame_choisie();
  ASSERT_NE(trame, nullptr);
  TBitmap garde;  // the pattern as read, written back at the end
  garde.Assign(trame);
  TBitmap source(40, 30);
  source.SetPixelFormat(pf24bit);
  struct Cas {
    const char* nom;
    COLORREF couleur;
  };
  for (const Cas c : {Cas{"rouge.jpg", RGB(200, 30, 30)}, Cas{"vert.png", RGB(30, 160, 40)},
                      Cas{"bleu.gif", RGB(0, 0, 255)}}) {
    {
      TFastBitmap2 f;
      f.Copy(&source);
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) f.SetPixel(x, y, c.couleur);
    }
    const std::string chemin = images.path() + "/" + c.nom;
    const std::string ext = chemin.substr(chemin.size() - 4);
    if (ext == ".jpg") {
      TJPEGImage j;
      j.Assign(&source);
      j.SaveToFile(chemin);
    } else if (ext == ".png") {
      TNGBitmap p;
      p.Assign(&source);
      p.SaveToFile(chemin);
    } else {
      TGIFImage g;
      g.Assign(&source);
      g.SaveToFile(chemin);
    }
    {
      TFastBitmap2 f;
      f.Copy(trame);
      f.RectangleFilling(RGB(255, 255, 255));
    }
    platform::script_answer(platform::ScriptedAnswer::file(chemin));
    SendMessageA(e->hwindow, WM_COMMAND, 101, 0);
    platform::run_until_idle();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << c.nom;
    for (int k : {0, 17, 31}) {
      const COLORREF lu = px(trame, k, 31 - k);
      for (int d = 0; d < 24; d += 8)
        EXPECT_NEAR(int((lu >> d) & 0xFF), int((c.couleur >> d) & 0xFF), 12) << c.nom << " " << k;
    }
  }
  trame->Assign(&garde);
  DestroyWindow(e->hwindow);
  if (!existait) std::filesystem::remove_all(dossier);
}

// On a screen of at most 1280 pixels only the sixteen thumbnail columns
// shown can be chosen, the strip's last pixel included.
TEST_F(FormeBitmap, OnlyTheThumbnailColumnsShownCanBeChosen) {
  const test_support::TourDeRole tour("trames");
  const std::filesystem::path dossier(platform::to_linux_path(Dossier_des_trames()));
  const bool existait = std::filesystem::exists(dossier);
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Twinbitmap* e = Ouvrir_l_editeur_de_trames(nullptr);
  ASSERT_NE(e->hwindow, nullptr);
  const int G = Taille_de_la_grille(), derniere = G == 512 ? 15 : 19;
  SendMessageA(e->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(G, G + 40));
  EXPECT_EQ(e->index_sur_le_bitpmap_selected, derniere + 20);
  SendMessageA(e->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(33, G + 5));
  EXPECT_EQ(e->index_sur_le_bitpmap_selected, 1);
  DestroyWindow(e->hwindow);
  if (!existait) std::filesystem::remove_all(dossier);
}

// The pointer over the colour area paints a chip of the colour under it at
// the window's bottom, its nearest colour name written in the complement.
TEST_F(FormeBitmap, TheColourUnderThePointerShowsInAChipWithItsName) {
  const test_support::TourDeRole tour("trames");  // the folder beside the program is shared
  const std::filesystem::path dossier(platform::to_linux_path(Dossier_des_trames()));
  const bool existait = std::filesystem::exists(dossier);
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Twinbitmap* e = Ouvrir_l_editeur_de_trames(nullptr);
  ASSERT_NE(e->hwindow, nullptr);
  UpdateWindow(e->hwindow);
  RECT client{};
  GetClientRect(e->hwindow, &client);
  const int G = e->rect_copier_html.left - 64;
  // In the colour field, away from the "?" button.
  const int x = G + 40, y = 200;
  const COLORREF sous = platform::window_pixel(e->hwindow, x, y);
  T_Col_Named* noms_avant = liste_couleurs_nommees;
  T_Col_Named noms;
  noms.Add(new T_color_name("Tout noir", RGB(0, 0, 0)));  // far from the field's bright colours
  liste_couleurs_nommees = &noms;
  SendMessageA(e->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  liste_couleurs_nommees = noms_avant;
  const int B = client.bottom;
  platform::Surface vu;
  ASSERT_TRUE(platform::read_window_pixels(e->hwindow, vu));
  int fond = 0, texte = 0;
  for (int px = G + 2; px < std::min<int>(vu.width, G + 168); ++px)
    for (int py = B - 18; py < B - 2; ++py) {
      const COLORREF c = platform::colorref_from_pixel(vu.get(px, py));
      if (c == sous) ++fond;
      if (c == (sous ^ 0xFFFFFF)) ++texte;
    }
  EXPECT_GT(fond, 0);
  EXPECT_GT(texte, 0);  // the name
  DestroyWindow(e->hwindow);
  if (!existait) std::filesystem::remove_all(dossier);
}

// A pictogram chosen from its menu comes with its real path (the elements
// and variables that use it keep it).
TEST_F(FormeBitmap, APictogramChosenFromItsMenuIsNamedByItsRealPath) {
  const test_support::TourDeRole tour("pictogrammes");  // the folder beside the program is shared
  const std::filesystem::path racine = std::filesystem::path(platform::executable_dir()) / "Pictogramme";
  if (std::filesystem::exists(racine)) GTEST_SKIP() << "pictograms beside the test program";
  std::filesystem::create_directories(racine / "Fleches");
  {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(4, 3);
    b.SaveToFile((racine / "Fleches" / "haut.bmp").string());
  }
  HMENU m = Ajouter_le_menu_des_pictogramme(nullptr, true);
  ASSERT_EQ(GetMenuItemCount(m), 1);
  const UINT id = GetMenuItemID(GetSubMenu(m, 0), 0);
  DestroyMenu(m);
  std::unique_ptr<TBitmap> image;
  std::string nom, chemin;
  const bool trouve = Rechercher_le_bitmap_correspondant(std::int32_t(id), image, nom, chemin);
  std::filesystem::remove_all(racine);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(nom, "haut");
  EXPECT_EQ(chemin, (racine / "Fleches" / "haut.bmp").string());
  EXPECT_EQ(image->Width(), 4);
}

TEST_F(FormeBitmap, ThePatternsAreWrittenBackAndReadAgainUnchanged) {
  const test_support::TourDeRole tour("trames");  // the folder beside the program is shared
  const std::filesystem::path dossier(platform::to_linux_path(Dossier_des_trames()));
  const bool existait = std::filesystem::exists(dossier);
  // The shipped patterns beside the program are put back afterwards.
  const std::filesystem::path copie = std::filesystem::temp_directory_path() / ("zizire-trames-" + std::to_string(::getpid()));
  std::filesystem::remove_all(copie);
  if (existait) std::filesystem::copy(dossier, copie);
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Twinbitmap* e = Ouvrir_l_editeur_de_trames(nullptr);
  ASSERT_NE(e->hwindow, nullptr);
  std::vector<std::vector<COLORREF>> avant;
  for (int k = 0; k < 64; ++k) {
    TFastBitmap2 f;
    f.Copy(e->array_of_bitmap[k].get());
    f.SetPixel(k % 32, k / 2, RGB(k, 2 * k, 3 * k));
    avant.push_back(pixels(e->array_of_bitmap[k].get()));
  }
  DestroyWindow(e->hwindow);
  EXPECT_EQ(fenetre_des_trames, nullptr);
  for (int k = 0; k < 64; ++k)  // named by their real paths
    EXPECT_TRUE(std::filesystem::exists(Fichier_de_la_trame(k % 32, k / 32))) << k;
  Twinbitmap* relu = Ouvrir_l_editeur_de_trames(nullptr);
  for (int k = 0; k < 64; ++k) EXPECT_EQ(pixels(relu->array_of_bitmap[k].get()), avant[k]) << k;
  DestroyWindow(relu->hwindow);
  std::filesystem::remove_all(dossier);
  if (existait) {
    std::filesystem::copy(copie, dossier);
    std::filesystem::remove_all(copie);
  }
}

}  // namespace
