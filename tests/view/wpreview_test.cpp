// The drawing window's document preview on the headless back end: a file
// read once and kept, the scale of wide drawings, the window of an empty
// drawing, the chequerboard switch kept in the settings and the
// backgrounds of PostScript files by their origin, a Cairo file painted by
// the plain painters, the hover's status text, the wheel's zoom, the
// GIMP program item's icon, and the menu's items that insert, write, open
// and locate the file shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include "foundation/u_fast_bitmap.h"
#include "platform/vcl/graphics.h"
#include <memory>
#include <string>
#include <vector>

#include "foundation/unity.h"  // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"
#include "foundation/wutil_exec.h"  // kGimp_2_10_exe
#include "framework/occupation.h"  // services_d_occupation
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/gdi/gdi.h"  // GetDC, GetPixel
#include "platform/system/paths.h"  // to_linux_path
#include "platform/system/registry.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "platform/win/open_menu.h"  // menu_popup_menu
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"  // vue::FenetreTest
#include "view/wpreview.h"
#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "framework/associations.h"  // ouvrir_avec_plusieurs_programmes
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/system/process.h"  // launch_log
#include "../dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

class Previsualisation : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    platform::reset_window_manager();
    EXPECT_EQ(WPreview_window, nullptr);  // gone with its window
    fenetres_.reset();
    platform::registry_reset();
  }
  test_support::ScopedSettingsDirs reglages_{"wpreview"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

TEST_F(Previsualisation, AFileIsReadOnceAndKept) {
  const std::string ato = std::string(ZIZIRE_TEST_DATA) + "/fuzz/imporato/elements.ato";
  // The busy mark brackets the reading.
  std::vector<std::string> occupation;
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.occuper = [&](COLORREF) { occupation.push_back("occupé"); };
  services_d_occupation.libre = [&] { occupation.push_back("libre"); };
  Preview_String_file(ato);
  services_d_occupation = avant;
  EXPECT_EQ(occupation, (std::vector<std::string>{"occupé", "libre"}));
  ASSERT_NE(WPreview_window, nullptr);
  TWPreview& p = *WPreview_window;
  EXPECT_TRUE(p.load_ok);
  EXPECT_EQ(p.lectures, 1);
  EXPECT_TRUE(IsWindowVisible(p.hwindow));
  InvalidateRect(p.hwindow, nullptr, FALSE);
  UpdateWindow(p.hwindow);
  ASSERT_NE(p.Entree(ato), nullptr);
  EXPECT_NE(p.Entree(ato)->image, nullptr);  // its picture at this size
  Preview_String_file(ato);
  EXPECT_EQ(p.lectures, 1);
  Preview_String_file("/nulle/part.ato");  // not a file: only a repaint
  EXPECT_EQ(p.lectures, 1);
  // "Transparence visible" is kept for the next runs.
  SendMessageA(p.hwindow, WM_COMMAND, 112, 0);
  EXPECT_EQ(RegGetPrivateProfileInt("Preview", "Damier transparent", 0), 1);
  EXPECT_EQ(p.Entree(ato)->image, nullptr);  // made again at the next paint
}

// A PostScript file is painted on its background by its origin: the
// program's own on white with green squares of 8 pixels, the first
// painted; Cairo's with white squares on its grey-blue.
TEST_F(Previsualisation, PostScriptBackgroundsByOrigin) {
  test_support::TempFolder dossier("wpreview-ps");
  struct Cas {
    const char* nom;
    const char* entete;
    COLORREF carre, entre;
  };
  for (const Cas& k : {Cas{"propre.ps", "%!PS-Adobe-3.0\n%%Creator: Zorid-Rozo\n", 8454016, 0xFFFFFF},
                       Cas{"cairo.ps", "%!PS-Adobe-3.0\n%%Creator: cairo 1.16.0\n", 0xFFFFFF, 13029372}}) {
    SCOPED_TRACE(k.nom);
    const std::string f = dossier / k.nom;
    std::ofstream(f) << k.entete << "%%EOF\n";
    Preview_String_file(f);
    ASSERT_NE(WPreview_window, nullptr);
    HWND h = WPreview_window->hwindow;
    InvalidateRect(h, nullptr, FALSE);
    UpdateWindow(h);
    HDC dc = GetDC(h);
    EXPECT_EQ(GetPixel(dc, 4, 4), k.carre);
    EXPECT_EQ(GetPixel(dc, 12, 4), k.entre);
    EXPECT_EQ(GetPixel(dc, 12, 12), k.carre);
    ReleaseDC(h, dc);
  }
}

TEST_F(Previsualisation, ScaleOfTheDrawing) {
  EXPECT_EQ(TWPreview_base::Echelle(TRect{0, 0, 50000, 1000}, 400, 1.0), 24);  // wider than 40 000 twips
  EXPECT_EQ(TWPreview_base::Echelle(TRect{0, 0, 14000, 1000}, 400, 1.0), 30);  // right edge below 15 000
  EXPECT_EQ(TWPreview_base::Echelle(TRect{0, 0, 30000, 1000}, 400, 1.0), 100);
  EXPECT_EQ(TWPreview_base::Echelle(TRect{0, 0, 30000, 1000}, 400, 1.25), 125);
}

TEST_F(Previsualisation, AnEmptyDrawingGivesASquareishWindow) {
  auto* p = new TWPreview(nullptr);  // freed with its window
  p->Ajustement_de_la_fenetre();
  RECT r{};
  GetWindowRect(p->hwindow, &r);
  EXPECT_EQ(r.bottom - r.top, 380);
}

// A Cairo file is painted by the plain GDI painters in the view at zoom
// 0.1666 (90 twips a pixel at 96 pixels an inch), page corner at the
// window's: a 300 x 200 mm flag covers 189 x 126 pixels in whole pixels of
// its own colours over the white squares, no blended edge.
TEST_F(Previsualisation, ACairoFileIsPaintedInWholePixelsAtOneSixth) {
  Preview_String_file(std::string(ZIZIRE_TEST_DATA) + "/corpus/ps/cairo_laos.ps");
  ASSERT_NE(WPreview_window, nullptr);
  HWND h = WPreview_window->hwindow;
  InvalidateRect(h, nullptr, FALSE);
  UpdateWindow(h);
  ASSERT_NE(WPreview_window->mon_bitmap_cachette_copier, nullptr);
  TFastBitmap2 b;
  b.Copy(WPreview_window->mon_bitmap_cachette_copier.get());
  ASSERT_GT(b.W, 200);
  ASSERT_GT(b.H, 150);
  const COLORREF rouge = b.GetPixel(10, 5), bleu = b.GetPixel(20, 50);
  EXPECT_EQ(GetRValue(rouge) > 200 && GetGValue(rouge) < 60, true) << std::hex << rouge;
  EXPECT_EQ(GetBValue(bleu) > 200 && GetRValue(bleu) < 60, true) << std::hex << bleu;
  EXPECT_EQ(b.GetPixel(88, 58), RGB(255, 255, 255));  // the disc
  EXPECT_EQ(b.GetPixel(186, 5), rouge);
  EXPECT_NE(b.GetPixel(193, 5), rouge);
  EXPECT_EQ(b.GetPixel(10, 122), rouge);
  EXPECT_NE(b.GetPixel(10, 130), rouge);
  std::set<COLORREF> couleurs;
  for (int y = 0; y < b.H; ++y)
    for (int x = 0; x < b.W; ++x) couleurs.insert(b.GetPixel(x, y));
  EXPECT_EQ(couleurs, (std::set<COLORREF>{rouge, bleu, RGB(255, 255, 255), COLORREF(13029372)}));
}

// A drawing whose path holds "ps" (a folder "maps") is a drawing all the
// same: its picture is made and kept, not taken for a PostScript file.
TEST_F(Previsualisation, ADrawingInAFolderNamedWithPsIsADrawing) {
  test_support::TempFolder dossier("wpreview-maps");
  std::filesystem::create_directories(std::filesystem::path(dossier.path()) / "maps");
  const std::string ato = (std::filesystem::path(dossier.path()) / "maps" / "elements.ato").string();
  std::filesystem::copy_file(std::string(ZIZIRE_TEST_DATA) + "/fuzz/imporato/elements.ato", ato);
  Preview_String_file(ato);
  ASSERT_NE(WPreview_window, nullptr);
  EXPECT_TRUE(WPreview_window->load_ok);
  InvalidateRect(WPreview_window->hwindow, nullptr, FALSE);
  UpdateWindow(WPreview_window->hwindow);
  ASSERT_NE(WPreview_window->Entree(ato), nullptr);
  EXPECT_NE(WPreview_window->Entree(ato)->image, nullptr);
}

// With GIMP 2.10's own program only (no registered GIMP), the menu offers
// it under 111 with that program's icon.
TEST_F(Previsualisation, TheGimpProgramItemShowsItsIcon) {
  const std::string gimp = platform::to_linux_path(kGimp_2_10_exe);
  std::filesystem::create_directories(std::filesystem::path(gimp).parent_path());
  std::ofstream(gimp) << "MZ";
  ASSERT_TRUE(Gimp_exe_is_available());
  ASSERT_FALSE(Gimp_is_available());
  Preview_String_file(std::string(ZIZIRE_TEST_DATA) + "/fuzz/imporato/elements.ato");
  ASSERT_NE(WPreview_window, nullptr);
  bool present = false;
  HBITMAP image = nullptr, cochee = nullptr;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    HMENU m = platform::menu_popup_menu(0);
    ASSERT_NE(m, nullptr);
    present = GetMenuState(m, 111, MF_BYCOMMAND) != UINT(-1);
    GetMenuItemBitmaps(m, 111, MF_BYCOMMAND, &image, &cochee);
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  SendMessageA(WPreview_window->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  platform::run_until_idle();
  std::filesystem::remove(gimp);
  EXPECT_TRUE(present);
  ASSERT_NE(image, nullptr);
  BITMAP info{};
  ASSERT_NE(GetObjectA(image, sizeof info, &info), 0);
  EXPECT_EQ(info.bmWidth, 16);
  EXPECT_EQ(info.bmHeight, 16);
  // A drawn icon, not a plain square.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ avant = SelectObject(dc, image);
  std::set<COLORREF> couleurs;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) couleurs.insert(GetPixel(dc, x, y));
  SelectObject(dc, avant);
  DeleteDC(dc);
  EXPECT_GT(couleurs.size(), 1u);
}

// The pointer over the preview says the file, its size and the picture's
// size on the status line; the wheel forward divides the zoom factor by
// 1.25, backward multiplies it, and the picture is made again at it.
TEST_F(Previsualisation, HoverSaysTheFileAndTheWheelZooms) {
  const std::string ato = std::string(ZIZIRE_TEST_DATA) + "/fuzz/imporato/elements.ato";
  Preview_String_file(ato);
  ASSERT_NE(WPreview_window, nullptr);
  TWPreview& p = *WPreview_window;
  HWND h = p.hwindow;
  InvalidateRect(h, nullptr, FALSE);
  UpdateWindow(h);
  ASSERT_NE(p.Entree(ato)->image, nullptr);
  auto image = [&p] {
    std::vector<COLORREF> v;
    TFastBitmap2 b;
    b.Copy(p.mon_bitmap_cachette_copier.get());
    for (int y = 0; y < b.H; ++y)
      for (int x = 0; x < b.W; ++x) v.push_back(b.GetPixel(x, y));
    return v;
  };
  const std::vector<COLORREF> a_un = image();
  LigneDEtatTemoin temoin;
  RECT r{};
  GetWindowRect(h, &r);
  platform::mouse_move(r.left + 60, r.top + 80);
  platform::run_until_idle();
  RECT c{};
  GetClientRect(h, &c);
  const std::string dit = " \"" + ato + "\" " +
                          Convertir_ce_numerique_en_string_separer_par_des_points(
                              std::int32_t(std::filesystem::file_size(ato)), false) +
                          "OctetsRésolution " + std::to_string(c.right) + " " + std::to_string(c.bottom);
  EXPECT_EQ(temoin.ligne.affiche, dit);
  platform::mouse_wheel(120);
  platform::run_until_idle();
  EXPECT_DOUBLE_EQ(p.coefficient_du_zoom, 1 / 1.25);
  UpdateWindow(h);
  EXPECT_NE(image(), a_un);
  platform::mouse_wheel(-120);
  platform::mouse_wheel(-120);
  platform::run_until_idle();
  EXPECT_DOUBLE_EQ(p.coefficient_du_zoom, 1.25);
}

// The preview's menu acts on the file shown, for the drawing window: each
// item chosen in the menu the mouse opens, as the window gets its command.
class PrevisualisationDuDessin : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    Disque_window = fenetre.get();
    offrir_avant_ = ouvrir_avec_plusieurs_programmes;
    ouvrir_avec_plusieurs_programmes = [this](HWND, const std::string&, const std::string& f, std::int32_t x,
                                              std::int32_t y) {
      offerts_.push_back(f + " " + std::to_string(x) + "x" + std::to_string(y));
      return true;
    };
  }
  void TearDown() override {
    if (WPreview_window != nullptr) DestroyWindow(WPreview_window->hwindow);
    ouvrir_avec_plusieurs_programmes = offrir_avant_;
    Disque_window = nullptr;
    fenetres_.reset();
    FenetreTest::TearDown();
  }
  // The item `id` chosen in the menu a click on the preview opens, then
  // the answers of what it asks.
  void choisir(std::int32_t id, std::vector<platform::ScriptedAnswer> puis = {}) {
    platform::script_answer(platform::ScriptedAnswer::menu(id));
    for (auto& r : puis) platform::script_answer(std::move(r));
    SendMessageA(WPreview_window->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
    platform::run_until_idle();
  }
  std::vector<std::string> offerts_;
  test_support::TempFolder dossier_{"apercu_menu"};

 private:
  TOuvrir_avec_plusieurs_programmes offrir_avant_;
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

TEST_F(PrevisualisationDuDessin, TheMenuInsertsWritesOpensAndLocatesTheFileShown) {
  const std::string ato = std::string(ZIZIRE_TEST_DATA) + "/fuzz/imporato/elements.ato";
  Preview_String_file(ato);
  ASSERT_NE(WPreview_window, nullptr);
  InvalidateRect(WPreview_window->hwindow, nullptr, FALSE);
  UpdateWindow(WPreview_window->hwindow);  // the paint keeps the picture the menu uses
  ASSERT_NE(WPreview_window->mon_bitmap_cachette_copier, nullptr);
  const std::int32_t w = WPreview_window->mon_bitmap_cachette_copier->Width();
  const std::int32_t h = WPreview_window->mon_bitmap_cachette_copier->Height();
  ASSERT_GT(w, 0);
  tcol_plan& dessin = *fenetre->wmsg.col_dessin;
  TCalque& calque = *dessin.Get_calque_actif();
  auto elements = [](const tcol_plan& d) {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < d.compte_tout_les_plans(); ++i) n += d.calque(i)->count();
    return n;
  };
  const std::int32_t lus = elements(*WPreview_window->une_previsualisation);
  ASSERT_GT(lus, 0);

  // 102: the picture, as a picture element of the active layer, in one step.
  const std::int32_t avant = calque.count();
  const std::int32_t etapes = dessin.annuler_liste ? dessin.annuler_liste->count() : 0;
  choisir(102);
  ASSERT_EQ(calque.count(), avant + 1);
  auto* image = dynamic_cast<Tforme_TBitMap*>(calque.forme(calque.count() - 1));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->BitMap->Width(), w);
  EXPECT_EQ(image->BitMap->Height(), h);
  EXPECT_EQ(image->left(), 1440);
  EXPECT_EQ(image->top(), 1440);
  EXPECT_EQ(image->right(), 5760);
  EXPECT_EQ(image->bottom(), 5760);
  ASSERT_NE(dessin.annuler_liste, nullptr);
  ASSERT_EQ(dessin.annuler_liste->count(), etapes + 1);
  EXPECT_NE(dessin.annuler_liste->at(etapes)->ce_nom_de_l_element_annuler.find(Texte_de_la_chaine(1489)),
            std::string::npos);

  // 101: the picture written as a BMP where the save dialog says, then
  // offered to the outside programs.
  const std::string bmp = (std::filesystem::path(dossier_.path()) / "apercu.bmp").string();
  choisir(101, {platform::ScriptedAnswer::file(platform::to_windows_path(bmp))});
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  TBitmap lue;
  lue.LoadFromFile(bmp);
  EXPECT_EQ(lue.Width(), w);
  EXPECT_EQ(lue.Height(), h);
  ASSERT_EQ(offerts_.size(), 1u);
  EXPECT_NE(offerts_[0].find("apercu.bmp " + std::to_string(w) + "x" + std::to_string(h)), std::string::npos)
      << offerts_[0];

  // 104: the file manager shows the file.
  platform::clear_launch_log();
  choisir(104);
  const auto journal = platform::launch_log();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].file, "explorer");
  EXPECT_NE(journal[0].parameters.find(ato), std::string::npos) << journal[0].parameters;

  // 103: the file opened in the drawing window.
  choisir(103);
  EXPECT_EQ(Nom_du_document, ato);
  EXPECT_EQ(elements(*fenetre->wmsg.col_dessin), lus);
}

}  // namespace
