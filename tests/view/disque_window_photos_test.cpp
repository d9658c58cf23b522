// The commands on the picture of a selected bitmap element, run through
// the drawing window's dispatch: what each does to the picture and its
// frame, the bookkeeping of a change (treatment lines, new temporary file,
// one undo step with the cores used), what bad input says and that it
// records nothing, and the files the JPEG and cut-out PNG saves write.

#include <gtest/gtest.h>

#include <algorithm>  // count
#include <unistd.h>  // geteuid

#include <cerrno>
#include <cstdlib>  // abs
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/d_reso_prop.h"  // reglage_proportion
#include "bitmap/forme_bitmap.h"
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trec_pref.h"
#include "foundation/u_two_trans.h"  // derniere_progression, progress_services
#include "framework/fenetres_du_shell.h"  // fenetres_du_shell
#include "framework/wbase.h"             // Twindow
#include "platform/win/open_menu.h"      // menu_popup_menu
#include "platform/win/resources.h"      // register_bitmap_painter
#include "foundation/wutil_files.h"        // file_existe
#include "framework/window_list.h"          // Window_list
#include "io/u_dxf_parser.h"              // TChoix_des_calques_dxf
#include "model/calque.h"
#include "model/deformations.h"  // rotation
#include "model/lecture_ato_state.h"  // Tecriture_sans_perte
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_little_texte
#include "model/tool_defaults.h"  // ppr.Rec_rotation
#include "model/wformes2.h"                // rec_disribuer_la_selection
#include "platform/codecs/jpeg.h"          // TJPEGImage
#include "platform/codecs/pngimage.h"      // TNGBitmap
#include "platform/system/error_text.h"    // error_text
#include "platform/system/paths.h"         // to_windows_path
#include "platform/system/process.h"       // set_processor_count_for_tests
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"         // TMemoryStream
#include "platform/win/common_dialogs.h"   // cdlg
#include "platform/win/controls.h"         // CB_GETCOUNT
#include "platform/win/dialogs.h"          // set_message_box_sink
#include "platform/win/modal_loop.h"       // script_answer
#include "support/checkers.h"              // lancer
#include "support/checks.h"                // REQUIRE_TOOL
#include "support/temp_folder.h"
#include "support/tour_de_role.h"  // TourDeRole
#include "../dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "view/dialogues_de_la_vue.h"
#include "view/disque_window_etage.h"  // kCmdAucuneSelection
#include "view/disque_window_fixture.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier
#include "view/disque_window_photos.h"
#include "view/outils_fixture.h"  // operator== of TPoint
#include "bitmap/u_orientation.h"

namespace {

// Pixel (x, y) differs from its neighbours, so a moved pixel shows.
COLORREF motif(int x, int y) { return RGB((x * 37 + y * 11) & 255, (y * 29 + 60) & 255, (x * 13 + 90) & 255); }

TBitmap* image(int w, int h, COLORREF (*c)(int, int) = motif) {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(b);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.SetPixel(x, y, c(x, y));
  return b;
}

COLORREF pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

std::vector<std::string> boites;
void noter_la_boite(const char* texte, UINT) { boites.emplace_back(texte); }

class CommandesPhotos : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    boites.clear();
    platform::set_message_box_sink(&noter_la_boite);
    monocoeur_ = trec_pref.bool_check_utilisation_monocoeur;
    trec_pref.bool_check_utilisation_monocoeur = -1;
    // The dialogs find their objects through the window list.
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    liste_.reset();
    trec_pref.bool_check_utilisation_monocoeur = monocoeur_;
    platform::set_processor_count_for_tests(0);
    platform::set_message_box_sink(nullptr);
    FenetreTest::TearDown();
  }
  tcol_plan& dessin() { return *fenetre->wmsg.col_dessin; }
  TCalque& calque() { return *dessin().calque_actif(); }
  // A selected picture element of w x h pixels on the frame.
  Tforme_TBitMap* poser(int w, int h, TRect cadre = {0, 0, 1000, 500}) {
    auto* b = new Tforme_TBitMap(cadre.left, cadre.top, cadre.right, cadre.bottom, w > 0 ? image(w, h) : new TBitmap,
                                 0, "", 12, "Arial", 0, "photo.bmp");
    calque().metalist::insert(b);
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().count() - 1);
    return b;
  }
  std::int32_t pas() { return dessin().annuler_liste->count(); }
  std::string dernier_libelle() { return dessin().annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler; }
  std::vector<std::string> lignes(Tforme_TBitMap& b) {
    std::vector<std::string> v;
    for (std::int32_t i = 0; i < b.propriete_exif->Count(); ++i) v.push_back(b.propriete_exif->Strings(i));
    return v;
  }
  // The bookkeeping of a change: heading once, the command's line, a new
  // temporary file holding the new pixels.
  void change_tenu(Tforme_TBitMap& b, const std::string& debut_de_ligne) {
    const auto l = lignes(b);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], "Traitement pour cette photographie");
    EXPECT_EQ(std::count(l.begin(), l.end(), "Traitement pour cette photographie"), 1);
    bool trouvee = false;
    for (const auto& s : l) trouvee = trouvee || s.rfind(debut_de_ligne, 0) == 0;
    EXPECT_TRUE(trouvee) << debut_de_ligne;
    ASSERT_NE(b.nom_de_l_image, "photo.bmp");
    ASSERT_TRUE(file_existe(b.nom_de_l_image));
    TBitmap relu;
    relu.LoadFromFile(b.nom_de_l_image);
    ASSERT_EQ(relu.Width(), b.BitMap->Width());
    ASSERT_EQ(relu.Height(), b.BitMap->Height());
    EXPECT_EQ(pixel(&relu, relu.Width() - 1, 0), pixel(b.BitMap.get(), b.BitMap->Width() - 1, 0));
  }
  LongBool monocoeur_ = -1;
  std::unique_ptr<TListe_des_fenetres> liste_;
};

TEST_F(CommandesPhotos, PresetsResampleKeepTheFrameAndRecordOneStep) {
  struct Cas {
    std::int32_t id;
    int w, h;  // expected from a 1000 x 500 picture
  };
  for (const Cas& c : {Cas{9991, 320, 160}, Cas{9996, 600, 300}, Cas{10105, 1000, 1000}, Cas{10107, 640, 400}}) {
    SCOPED_TRACE(c.id);
    calque().FreeAll();
    Tforme_TBitMap* b = poser(1000, 500);
    const std::int32_t avant = pas();
    commande(c.id);
    ASSERT_EQ(b->BitMap->Width(), c.w);
    ASSERT_EQ(b->BitMap->Height(), c.h);
    EXPECT_EQ(b->rect.right, 1000);
    ASSERT_EQ(pas(), avant + 1);
    EXPECT_NE(dernier_libelle().find("Résolution=" + std::to_string(c.w) + "x" + std::to_string(c.h) + " Px, "),
              std::string::npos)
        << dernier_libelle();
    change_tenu(*b, "Ajuster la résolution ");
    EXPECT_EQ(lignes(*b).back().rfind("Obtenir une résolution de ", 0), 0u);
  }
}

// The preset pop-up (866) as the drawing window shows it: its entries in
// order, separators between the groups, "Aide..." with its picture in both
// states; the entry chosen arrives as a command and resamples the picture.
TEST_F(CommandesPhotos, ThePresetPopUpListsItsEntriesAndItsChoiceResamples) {
  platform::register_bitmap_painter("#9338", [] { return CreateBitmap(8, 8, 1, 32, nullptr); });
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "Zizire_cadre_des_resolutions";
  RegisterClassA(&wc);
  TWinbase cadre{nullptr};
  cadre.hwindow = CreateWindowExA(0, wc.lpszClassName, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
  ASSERT_NE(cadre.hwindow, nullptr);
  auto* d = fenetre.release();
  d->Creer_la_fenetre(&cadre);
  fenetre.reset(d);
  Tforme_TBitMap* b = poser(1000, 500);
  struct Vu {
    std::vector<UINT> ids;  // 0: a separator
    std::vector<std::string> textes;
    HBITMAP sans = nullptr, avec = nullptr;
  } vu;
  platform::script_answer(platform::ScriptedAnswer::run([&vu](HWND) {
    HMENU m = platform::menu_popup_menu(0);
    if (m == nullptr) return;
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      const bool separateur = (GetMenuState(m, UINT(i), MF_BYPOSITION) & MF_SEPARATOR) != 0;
      vu.ids.push_back(separateur ? 0 : GetMenuItemID(m, i));
      char t[128] = {};
      GetMenuStringA(m, UINT(i), t, sizeof t, MF_BYPOSITION);
      vu.textes.emplace_back(t);
    }
    GetMenuItemBitmaps(m, 10111, MF_BYCOMMAND, &vu.sans, &vu.avec);
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(9991));  // "... horizontale de 320 pixels"
  SendMessageA(fenetre->hwindow, WM_COMMAND, WPARAM(kCmdMenuDesResolutions), 0);
  platform::run_until_idle();
  const int largeur = b->BitMap->Width(), hauteur = b->BitMap->Height();
  DestroyWindow(cadre.hwindow);  // frees the drawing window's object with it
  fenetre.release();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  const std::vector<UINT> ids = {9989, 0,     9990,  9991,  9992,  9993,  0,     9994, 9995,
                                 9996, 9997,  9998,  10100, 10101, 10102, 10103, 10104, 0,
                                 10105, 0,    10106, 10107, 10108, 10109, 0,     10111};
  EXPECT_EQ(vu.ids, ids);
  ASSERT_EQ(vu.textes.size(), ids.size());
  EXPECT_EQ(vu.textes[0], "Résolution proportionelle...");
  EXPECT_EQ(vu.textes[5], "Avec une résolution horizontale de 1280 pixels");
  EXPECT_EQ(vu.textes[7], "Avec une résolution verticale de 100 pixels");
  EXPECT_EQ(vu.textes[12], "Avec une résolution verticale de 600 pixels");
  EXPECT_EQ(vu.textes[16], "Avec une résolution verticale de 1000 pixels");
  EXPECT_EQ(vu.textes[18], "Avec une résolution de 1000 par 1000 pixels");
  EXPECT_EQ(vu.textes[22], "Avec une résolution de 800 par 600 pixels");
  EXPECT_EQ(vu.textes[25], "Aide...");
  EXPECT_NE(vu.sans, nullptr);
  EXPECT_EQ(vu.sans, vu.avec);
  EXPECT_EQ(largeur, 320);
  EXPECT_EQ(hauteur, 160);
}

// In help mode each command opens its own page and does nothing else; the
// pop-up's "Aide..." opens the resolutions' page in any mode.
TEST_F(CommandesPhotos, HelpOpensEachCommandsPage) {
  Tforme_TBitMap* b = poser(40, 20);
  const struct {
    std::int32_t id;
    bool aide;  // help mode on
    const char* page;
  } cas[] = {{9990, true, "mx_proportion.htm"},  {9989, true, "mx_proportion.htm"},
             {10111, false, "mx_proportion.htm"}, {9195, true, "mx_rotation.htm"},
             {16030, true, "mx_rotation.htm"},    {9947, true, "mx_rotation.htm"},
             {10260, true, "mx_rotation.htm"},    {9907, true, "mx_paint.htm"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    platform::clear_launch_log();
    fenetre->Set_aide(c.aide);
    const std::int32_t avant = pas();
    commande(c.id);
    EXPECT_FALSE(fenetre->Aide());
    EXPECT_EQ(pas(), avant);
    EXPECT_EQ(b->BitMap->Width(), 40);
    const auto log = platform::launch_log();
    ASSERT_FALSE(log.empty());
    const std::string& p = log.back().parameters;
    const std::string fin = std::string("::") + c.page;
    EXPECT_TRUE(p.ends_with(fin)) << p;
  }
}

TEST_F(CommandesPhotos, PrintResolutionAndProportionalResolution) {
  // A 1440 x 720 twips frame at 96 dpi (the dialog's first value): 96 x 48
  // pixels whatever the picture's size.
  Tforme_TBitMap* b = poser(30, 30, {0, 0, 1440, 720});
  // The dialog of the program's help family: centred on the screen, with
  // the caption's help button.
  RECT place{};
  LONG_PTR style_etendu = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    GetWindowRect(d, &place);
    style_etendu = GetWindowLongA(d, GWL_EXSTYLE);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(kCmdAjusterLaResolution);
  EXPECT_NE(style_etendu & WS_EX_CONTEXTHELP, 0);
  EXPECT_LE(std::abs((place.left + place.right) - GetSystemMetrics(SM_CXSCREEN)), 1);
  EXPECT_LE(std::abs((place.top + place.bottom) - GetSystemMetrics(SM_CYSCREEN)), 1);
  EXPECT_EQ(b->BitMap->Width(), 96);
  EXPECT_EQ(b->BitMap->Height(), 48);
  change_tenu(*b, "Obtenir une résolution de 96 48");

  // "300 ppp": the picture gets the frame's size at 300 dots per inch; the
  // next opening shows 96 again.
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    SendMessageA(d, WM_COMMAND, 1005, 0);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(kCmdAjusterLaResolution);
  EXPECT_EQ(b->BitMap->Width(), 300);
  EXPECT_EQ(b->BitMap->Height(), 150);
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(kCmdAjusterLaResolution);
  EXPECT_EQ(b->BitMap->Width(), 96);

  // A frame narrower than one pixel at 96 dpi (10 twips) gives no picture:
  // the command says so and the picture and the undo list stay.
  calque().FreeAll();
  Tforme_TBitMap* etroite = poser(30, 30, {0, 0, 10, 720});
  const std::int32_t pas_avant = pas();
  boites.clear();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(kCmdAjusterLaResolution);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8363));
  EXPECT_EQ(etroite->BitMap->Width(), 30);
  EXPECT_EQ(etroite->BitMap->Height(), 30);
  EXPECT_EQ(pas(), pas_avant);

  // Half of a 100 x 50 picture: a new element of 50 x 25 pixels on half the
  // frame, in place of the selection.
  calque().FreeAll();
  poser(100, 50, {1000, 2000, 3000, 3000});
  reglage_proportion = TReglage_proportion{};
  const std::int32_t avant = pas();
  // The dialog opens at 100 %; "50 %" from its percentage menu.
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    platform::run_until_idle();
    SendMessageA(d, WM_COMMAND, 2050, 0);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(kCmdResolutionProportionnelle);
  ASSERT_EQ(calque().count(), 1);
  auto* n = dynamic_cast<Tforme_TBitMap*>(calque().at(0));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->BitMap->Width(), 50);
  EXPECT_EQ(n->BitMap->Height(), 25);
  EXPECT_EQ(n->rect.left, 1000);
  EXPECT_EQ(n->rect.right, 2000);
  EXPECT_EQ(n->rect.bottom, 2500);
  EXPECT_EQ(pas(), avant + 1);
  change_tenu(*n, "Résolution proportionnelle 50x25 Pixels");
  // Cancelled: nothing changes.
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(kCmdResolutionProportionnelle);
  EXPECT_EQ(calque().at(0), n);
  EXPECT_EQ(pas(), avant + 1);
}

// Without one selected picture the drawing of the selection is resampled:
// the selected elements give way to one picture at the corner of their
// frame, the others stay.
// A preset averages the source pixels each new pixel covers; with Shift or
// Ctrl held it takes one source pixel, so the edges stay hard.
TEST_F(CommandesPhotos, PresetsAverageUnlessShiftOrCtrlIsHeld) {
  for (const int touche : {0, VK_SHIFT, VK_CONTROL}) {
    SCOPED_TRACE(touche);
    calque().FreeAll();
    auto* b = new Tforme_TBitMap(0, 0, 1000, 500, image(2, 1, [](int x, int) { return COLORREF(x ? 0xFFFFFF : 0); }),
                                 0, "", 12, "Arial", 0, "");
    calque().metalist::insert(b);
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
    if (touche) platform::key_down(touche);
    platform::run_until_idle();
    commande(9990);  // 160 pixels wide
    if (touche) platform::key_up(touche);
    platform::run_until_idle();
    ASSERT_EQ(b->BitMap->Width(), 160);
    int gris = 0;
    for (int x = 0; x < 160; ++x) {
      const COLORREF c = pixel(b->BitMap.get(), x, 0);
      gris += c != 0 && c != 0xFFFFFF;
    }
    EXPECT_EQ(gris > 0, touche == 0) << gris;
  }
}

TEST_F(CommandesPhotos, ProportionalResolutionOfASelectionReplacesItByOnePicture) {
  calque().metalist::insert(document::carre(1000, 2000, 1440, 0xFF));
  calque().metalist::insert(document::carre(3000, 2500, 1440, 0xFF00));
  calque().metalist::insert(document::carre(9000, 9000, 500, 0xFF0000));
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(1);
  reglage_proportion = TReglage_proportion{};  // 100 %
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(kCmdResolutionProportionnelle);
  ASSERT_EQ(calque().count(), 2);
  auto* n = dynamic_cast<Tforme_TBitMap*>(calque().at(1));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(calque().last_selection(), n);
  EXPECT_EQ(calque().count_sel(), 1);
  EXPECT_LE(std::abs(n->rect.left - 1000), 30);
  EXPECT_LE(std::abs(n->rect.top - 2000), 30);
  // The two squares side by side: a picture wider than high, red on its left.
  EXPECT_GT(n->BitMap->Width(), n->BitMap->Height());
  EXPECT_EQ(pixel(n->BitMap.get(), n->BitMap->Width() / 8, n->BitMap->Height() / 4), COLORREF(0xFF));
  change_tenu(*n, "Résolution proportionnelle ");
}

TEST_F(CommandesPhotos, BadInputSaysSoAndRecordsNothing) {
  struct Cas {
    std::int32_t id;
    std::uint16_t message;
  };
  // A selected square, no picture: presets 8363, turns and hues 8373.
  for (const Cas& c : {Cas{9990, 8363}, Cas{10109, 8363}, Cas{9195, 8373}, Cas{10354, 8373}, Cas{16030, 8373},
                       Cas{9947, 8373}, Cas{9516, 8373}, Cas{10264, 8373}}) {
    SCOPED_TRACE(c.id);
    calque().FreeAll();
    calque().metalist::insert(document::carre(0, 0, 300, 0xFF));
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
    const std::int32_t avant = pas();
    boites.clear();
    commande(c.id);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0], Texte_de_la_chaine(c.message));
    EXPECT_EQ(pas(), avant);
  }
}

TEST_F(CommandesPhotos, ExactTurnsTurnPixelsAndFrameAndReportTheCores) {
  Tforme_TBitMap* b = poser(4, 2);
  commande(9195);  // left
  ASSERT_EQ(b->BitMap->Width(), 2);
  EXPECT_EQ(pixel(b->BitMap.get(), 0, 0), motif(3, 0));
  EXPECT_EQ(pixel(b->BitMap.get(), 1, 3), motif(0, 1));
  EXPECT_EQ(b->rect.left, 250);
  EXPECT_EQ(b->rect.top, -250);
  EXPECT_EQ(b->rect.right, 750);
  EXPECT_EQ(b->rect.bottom, 750);
  // Serial: the step says one core.
  EXPECT_NE(dernier_libelle().find(" 1 Cœur"), std::string::npos) << dernier_libelle();
  change_tenu(*b, "Rotation de 90° a gauche");
  commande(10354);  // "270°": right, back
  EXPECT_EQ(pixel(b->BitMap.get(), 3, 0), motif(3, 0));
  EXPECT_EQ(b->rect.right, 1000);
  // On three bands the label carries 3.
  trec_pref.bool_check_utilisation_monocoeur = 0;
  platform::set_processor_count_for_tests(3);
  calque().FreeAll();
  poser(40, 20);
  commande(9196);
  EXPECT_NE(dernier_libelle().find(" 3 Cœurs"), std::string::npos) << dernier_libelle();
}

// Done on one core, the turns draw the progress line as they go: every
// 48th column of a quarter turn, every 42nd of a half turn only past 4800
// pixels wide; the last value drawn is that of the last such column.
TEST_F(CommandesPhotos, ExactTurnsDoneInlineDrawTheirProgress) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "TourProgression";
  RegisterClassA(&wc);
  static HWND barre = nullptr;
  barre = CreateWindowExA(0, "TourProgression", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 20, nullptr, nullptr, nullptr,
                          nullptr);
  const auto garde = progress_services.colour_window;
  progress_services.colour_window = [] { return barre; };
  struct Cas {
    std::int32_t id;
    int w, h;
    std::int32_t derniere;  // -1: none drawn
  };
  // Left and right: 97 columns once turned, 0, 48 and 96 drawn (96 x 100 div 97).
  for (const Cas& c : {Cas{9195, 2, 97, 98}, Cas{9197, 2, 97, 98}, Cas{9196, 4801, 1, 4788 * 100 / 4801},
                       Cas{9196, 4800, 1, -1}}) {
    SCOPED_TRACE(c.id);
    calque().FreeAll();
    poser(c.w, c.h);
    derniere_progression = -1;
    commande(c.id);
    EXPECT_EQ(derniere_progression, c.derniere);
  }
  progress_services.colour_window = garde;
  DestroyWindow(barre);
}

// The right turn paints the main frame at once (a paint it had pending is
// done before the command returns); the left turn leaves it to the loop.
TEST_F(CommandesPhotos, TheRightTurnRepaintsTheMainFrameAtOnce) {
  static int peintures = 0;
  WNDCLASSA wc{};
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m != WM_PAINT) return DefWindowProcA(h, m, wp, lp);
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    ++peintures;
    return 0;
  };
  wc.lpszClassName = "CadreDesTours";
  RegisterClassA(&wc);
  Twindow cadre(nullptr);
  cadre.hwindow = CreateWindowExA(0, "CadreDesTours", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                  nullptr, nullptr);
  platform::run_until_idle();
  const auto garde = fenetres_du_shell.cadre;
  fenetres_du_shell.cadre = [&cadre]() -> TWinbase* { return &cadre; };
  poser(4, 2);
  for (const auto& [id, peint] : {std::pair{9195, false}, std::pair{9197, true}}) {
    SCOPED_TRACE(id);
    peintures = 0;
    InvalidateRect(cadre.hwindow, nullptr, TRUE);
    commande(id);
    EXPECT_EQ(peintures > 0, peint);
  }
  fenetres_du_shell.cadre = garde;
  DestroyWindow(cadre.hwindow);
  cadre.hwindow = nullptr;
}

TEST_F(CommandesPhotos, AFailedAngularTurnKeepsThePictureAndRecordsNothing) {
  // An empty picture cannot be turned.
  Tforme_TBitMap* vide = poser(0, 0);
  const TRect cadre = vide->rect;
  const std::int32_t avant = pas();
  for (std::int32_t id : {16015, 9946}) {
    boites.clear();
    commande(id);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0], Texte_de_la_chaine(8363));
  }
  EXPECT_EQ(pas(), avant);
  EXPECT_EQ(vide->propriete_exif->Count(), 0);
  EXPECT_EQ(vide->rect.right, cadre.right);
  // A good one: the picture grows to the turned box and the label reads
  // "La rotation 30 °".
  calque().FreeAll();
  Tforme_TBitMap* b = poser(20, 10);
  commande(16030);
  EXPECT_GT(b->BitMap->Height(), 10);
  EXPECT_NE(dernier_libelle().find(Texte_de_la_chaine(1292) + " 30 °"), std::string::npos) << dernier_libelle();
  change_tenu(*b, "Rotation angulaire = ");
}

// The 45° turns: the left one turns counter-clockwise on the screen, the
// right one clockwise (7 pi / 4, not -pi / 4); each names its step and its
// treatment line. The angle entries say their label and time on the status line.
TEST_F(CommandesPhotos, TheFortyFiveDegreeTurnsGoTheirWayAndNameTheirSteps) {
  // Red left half, blue right half: the point straight above the centre
  // comes from the right half after a counter-clockwise turn, from the left
  // half after a clockwise one.
  const auto moities = [](int x, int) { return x < 20 ? RGB(255, 0, 0) : RGB(0, 0, 255); };
  const struct {
    std::int32_t id;
    COLORREF au_dessus;
    const char* libelle;
    const char* ligne;
  } cas[] = {{9947, RGB(0, 0, 255), "Rotation de +45°", "Rotation de 45° a gauche"},
             {9946, RGB(255, 0, 0), "Rotation de -45°", "Rotation de 45° a droite"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    calque().FreeAll();
    auto* b = new Tforme_TBitMap(0, 0, 1000, 500, image(40, 20, moities), 0, "", 12, "Arial", 0, "photo.bmp");
    calque().metalist::insert(b);
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
    const std::int32_t avant = pas();
    commande(c.id);
    ASSERT_EQ(pas(), avant + 1);
    EXPECT_NE(dernier_libelle().find(c.libelle), std::string::npos) << dernier_libelle();
    EXPECT_NE(dernier_libelle().find(" 1 Cœur"), std::string::npos) << dernier_libelle();
    const std::int32_t w = b->BitMap->Width(), h = b->BitMap->Height();
    ASSERT_GT(h, 20);
    EXPECT_EQ(pixel(b->BitMap.get(), w / 2, h / 2 - 6), c.au_dessus);
    const auto l = lignes(*b);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), c.ligne);
    change_tenu(*b, "Rotation angulaire = ");
  }
  // "30°": the label, then the time with dots and " Ms".
  calque().FreeAll();
  poser(20, 10);
  LigneDEtatTemoin temoin;
  commande(16030);
  ASSERT_FALSE(temoin.ligne.chaines.empty());
  const std::string dit = temoin.ligne.chaines.back();
  const std::string libelle = Texte_de_la_chaine(1292) + " 30 °";
  EXPECT_EQ(dit.rfind(libelle, 0), 0u) << dit;
  EXPECT_TRUE(dit.ends_with(" Ms")) << dit;
  EXPECT_NE(dernier_libelle().find(libelle), std::string::npos) << dernier_libelle();
}

TEST_F(CommandesPhotos, RotationDialogTurnsOnOkAndGivesBackOnCancel) {
  Tforme_TBitMap* b = poser(20, 10);
  const auto avant = pas();
  // Turned by 30° in the window, then cancelled: the picture of the opening
  // comes back and no step is recorded.
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    platform::run_until_idle();
    SendMessageA(d, WM_COMMAND, 2030, 0);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(kCmdEffectuerUneRotation);
  EXPECT_EQ(b->BitMap->Width(), 20);
  EXPECT_EQ(b->BitMap->Height(), 10);
  EXPECT_EQ(b->rect.right, 1000);
  EXPECT_EQ(pas(), avant);
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    platform::run_until_idle();
    SendMessageA(d, WM_COMMAND, 2030, 0);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(kCmdEffectuerUneRotation);
  EXPECT_GT(b->BitMap->Height(), 10);  // the turned picture grows
  EXPECT_EQ(pas(), avant + 1);
  change_tenu(*b, "Rotation angulaire = ");
}

// The rotation window works on the last selected element, as the angular
// turns do: the last of two selected pictures turns, the other stays; a
// last selected element that is not a picture stops it with message 8373.
TEST_F(CommandesPhotos, RotationWindowTurnsTheLastSelectedPicture) {
  // The selection runs from the top-most element down: a path at the
  // bottom, then two pictures.
  calque().vide_selection();
  calque().FreeAll();
  auto* r = new Tforme_dessin(0, 0);
  r->elements->add_ligne(500, 0);
  r->elements->add_ligne(500, 500);
  r->calcul();
  calque().metalist::insert(r);
  Tforme_TBitMap* dessous = poser(20, 10);
  Tforme_TBitMap* dessus = poser(20, 10, {2000, 0, 3000, 500});
  ASSERT_EQ(calque().first_selection(), dessus);
  ASSERT_EQ(calque().last_selection(), dessous);
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    platform::run_until_idle();
    SendMessageA(d, WM_COMMAND, 2030, 0);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(kCmdEffectuerUneRotation);
  EXPECT_GT(dessous->BitMap->Height(), 10);
  EXPECT_EQ(dessus->BitMap->Height(), 10);

  calque().vide_selection();
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);  // the path at the bottom
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(2);  // the upper picture
  ASSERT_EQ(calque().first_selection(), dessus);
  ASSERT_EQ(calque().last_selection(), r);
  boites.clear();
  const auto avant = pas();
  commande(kCmdEffectuerUneRotation);  // no dialog: nothing scripted
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Texte_de_la_chaine(8373));
  EXPECT_EQ(dessus->BitMap->Height(), 10);
  EXPECT_EQ(pas(), avant);
}

TEST_F(CommandesPhotos, HalvingDoublingHueMedallionAndNegative) {
  struct Cas {
    std::int32_t id;
    int w, h;
    const char* ligne;
  };
  for (const Cas& c : {Cas{9907, 2, 1, "Divide the resolusion by forth; "}, Cas{9511, 10, 6, "Résolution multipliée"},
                       Cas{9516, 5, 3, "Couleur à 180°"}, Cas{9535, 5, 3, "Le Medaillon"},
                       Cas{891, 5, 3, "Obtenir le négatif"}}) {
    SCOPED_TRACE(c.id);
    calque().FreeAll();
    Tforme_TBitMap* b = poser(5, 3);
    const std::int32_t avant = pas();
    commande(c.id);
    EXPECT_EQ(b->BitMap->Width(), c.w);
    EXPECT_EQ(b->BitMap->Height(), c.h);
    EXPECT_EQ(pas(), avant + 1);
    change_tenu(*b, c.ligne);
  }
  // Red turns cyan, green with Control or 10264, blue with Shift.
  struct Teinte {
    std::int32_t id;
    int touche;
    COLORREF attendu;
  };
  for (const Teinte& t : {Teinte{9516, 0, RGB(0, 255, 255)}, Teinte{10264, 0, RGB(0, 255, 0)},
                          Teinte{9516, VK_CONTROL, RGB(0, 255, 0)}, Teinte{9516, VK_SHIFT, RGB(0, 0, 255)}}) {
    calque().FreeAll();
    auto* b = new Tforme_TBitMap(0, 0, 100, 100, image(2, 2, [](int, int) { return COLORREF(RGB(255, 0, 0)); }), 0,
                                 "", 12, "Arial", 0, "");
    calque().metalist::insert(b);
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
    if (t.touche) platform::key_down(t.touche);
    platform::run_until_idle();
    commande(t.id);
    if (t.touche) platform::key_up(t.touche);
    platform::run_until_idle();
    EXPECT_EQ(pixel(b->BitMap.get(), 1, 1), t.attendu);
  }
}

// The hue turn and the medallion report their time with the cores used,
// in the status line's form for a timed operation on cores.
TEST_F(CommandesPhotos, HueTurnAndMedallionReportTheirTimeAndCores) {
  struct Cas {
    std::int32_t id;
    std::int32_t duree;
  };
  for (const bool bandes : {false, true}) {
    trec_pref.bool_check_utilisation_monocoeur = bandes ? 0 : -1;
    platform::set_processor_count_for_tests(bandes ? 3 : 1);
    for (const Cas& c : {Cas{9516, 8000}, Cas{9535, 5200}}) {
      SCOPED_TRACE(testing::Message() << c.id << (bandes ? " on bands" : " inline"));
      calque().FreeAll();
      poser(30, 20);
      LigneDEtatTemoin temoin;
      commande(c.id);
      ASSERT_FALSE(temoin.ligne.messages.empty());
      const auto& m = temoin.ligne.messages.back();
      const std::string debut =
          std::string("Cette opération à durée plus de  ") + (bandes ? "3 Cœurs  " : "1 Cœur  ");
      EXPECT_EQ(m.texte.rfind(debut, 0), 0u) << m.texte;
      EXPECT_TRUE(m.texte.find(" millisecond") != std::string::npos) << m.texte;
      EXPECT_EQ(m.duree, c.duree);
    }
  }
}

// The blur (10260) reports the cores it used in its treatment line and its
// step: one for a picture narrower than the processors.
TEST_F(CommandesPhotos, TheBlurReportsItsCores) {
  trec_pref.bool_check_utilisation_monocoeur = 0;
  platform::set_processor_count_for_tests(3);
  for (const auto& [largeur, coeurs] : {std::pair{2, " 1 Cœur"}, std::pair{40, " 3 Cœur"}}) {
    SCOPED_TRACE(largeur);
    calque().FreeAll();
    Tforme_TBitMap* b = poser(largeur, 6);
    const std::int32_t avant = pas();
    commande(kCmdFlou);
    ASSERT_EQ(pas(), avant + 1);
    EXPECT_NE(dernier_libelle().find(coeurs), std::string::npos) << dernier_libelle();
    const std::string ligne = lignes(*b).back();
    EXPECT_EQ(ligne.rfind("Flouter en ", 0), 0u) << ligne;
    EXPECT_TRUE(ligne.ends_with(std::string(" ms") + coeurs)) << ligne;
  }
}

TEST_F(CommandesPhotos, OrientationFindsTheSkyAndTheCyanSearchTurnsOnce) {
  // A landscape photo, sky blue on its left third, grass below.
  auto ciel_a_gauche = [](int x, int) { return x < 40 ? COLORREF(RGB(90, 160, 240)) : COLORREF(RGB(90, 120, 40)); };
  std::unique_ptr<TBitmap> photo{image(120, 80, ciel_a_gauche)};
  EXPECT_EQ(Orientation(photo.get()), Toric_rotation_horaire);
  std::unique_ptr<TBitmap> gris{image(120, 80, [](int x, int y) { return COLORREF(RGB(x + y, x + y, x + y)); })};
  EXPECT_EQ(Orientation(gris.get()), Toric_rotation_no);
  auto ciel_en_bas = [](int, int y) { return y > 50 ? COLORREF(RGB(90, 160, 240)) : COLORREF(RGB(90, 120, 40)); };
  std::unique_ptr<TBitmap> renversee{image(120, 80, ciel_en_bas)};
  EXPECT_EQ(Orientation(renversee.get()), Toric_rotation_180_degree);
  std::unique_ptr<TBitmap> ciel_a_droite{
      image(120, 80, [](int x, int) { return x >= 80 ? COLORREF(RGB(90, 160, 240)) : COLORREF(RGB(90, 120, 40)); })};
  EXPECT_EQ(Orientation(ciel_a_droite.get()), Toric_rotation_anti_horaire);
  // Sky on both sides: left and right tie, no turn.
  std::unique_ptr<TBitmap> deux_cotes{image(
      120, 80, [](int x, int) { return x < 30 || x >= 90 ? COLORREF(RGB(90, 160, 240)) : COLORREF(RGB(90, 120, 40)); })};
  EXPECT_EQ(Orientation(deux_cotes.get()), Toric_rotation_no);
  // Narrower and lower than 16 pixels: one-pixel cells, still the left sky.
  std::unique_ptr<TBitmap> petite{image(10, 6, [](int x, int) {
    return x < 3 ? COLORREF(RGB(90, 160, 240)) : COLORREF(RGB(90, 120, 40));
  })};
  EXPECT_EQ(Orientation(petite.get()), Toric_rotation_horaire);

  auto* b = new Tforme_TBitMap(0, 0, 1200, 800, image(120, 80, ciel_a_gauche), 0, "", 12, "Arial", 0, "");
  calque().metalist::insert(b);
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
  const std::int32_t avant = pas();
  commande(kCmdRechercheDuCyan);
  ASSERT_EQ(b->BitMap->Width(), 80);
  EXPECT_EQ(pixel(b->BitMap.get(), 0, 0), RGB(90, 160, 240));  // the sky is at the top
  EXPECT_EQ(pas(), avant + 1);
  // Turned, the sky is on top: a second search does nothing.
  commande(kCmdRechercheDuCyan);
  EXPECT_EQ(b->BitMap->Width(), 80);
  EXPECT_EQ(pas(), avant + 1);
}

// The magic box's quarter and half turns of the last selected element: a
// path turns about the middle of its frame (counter-clockwise on the screen
// to the left) and four left turns bring it back; a group's deformations
// give way to the one turn; a picture turns its pixels and its frame.
TEST_F(CommandesPhotos, MagicBoxTurnsAPathAGroupAndAPicture) {
  auto points = [](Tforme_dessin* d) {
    std::vector<TPoint> v;
    for (std::int32_t i = 0; i < d->elements->count(); ++i) {
      const TPoint p = d->elements->noeud(i)->Get_Point();
      v.push_back({d->x + p.x, d->y + p.y});
    }
    return v;
  };
  const Trec_rotation reglage = ppr.Rec_rotation;
  ppr.Rec_rotation.sur_z = -1;  // the turns in the plane of the page, as at start
  auto* d = new Tforme_dessin(1000, 1000);
  d->elements->add_ligne(2000, 0);
  d->elements->add_ligne(2000, 1000);
  d->calcul();
  calque().metalist::insert(d);
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
  const std::vector<TPoint> depart = points(d);
  commande(kCmdBoiteRotationGauche);
  // Frame 1000..3000 x 1000..2000, middle (2000, 1500): the far corner
  // (3000, 2000) goes up and left to (2500, 500).
  EXPECT_EQ(points(d), (std::vector<TPoint>{{1500, 2500}, {1500, 500}, {2500, 500}}));
  EXPECT_NE(dernier_libelle().find("La rotation"), std::string::npos);
  for (int i = 0; i < 3; ++i) commande(kCmdBoiteRotationGauche);
  EXPECT_EQ(points(d), depart);
  commande(kCmdBoiteRotationDroite);
  commande(kCmdBoiteRotationGauche);
  EXPECT_EQ(points(d), depart);

  calque().vide_selection();
  auto* g = new tforme_groupe(0, 0, 1, 1);
  auto* m = new Tforme_dessin(0, 0);
  m->elements->add_ligne(1000, 500);
  m->calcul();
  g->groupe->insert(m);
  g->calcul();
  // Deformations of the group itself (as read from a drawing) go; the
  // turn reaches the members, as every deformation given to a group does.
  g->deforme->insert(new rotation(g, 10, 10, 0.3, g->rect));
  g->deforme->insert(new rotation(g, 20, 20, 0.7, g->rect));
  calque().metalist::insert(g);
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().IndexOf(g));
  commande(kCmdBoiteRotation180);
  EXPECT_EQ(g->deforme->count(), 0);
  ASSERT_EQ(m->deforme->count(), 1);
  EXPECT_NE(dynamic_cast<rotation*>(m->deforme->at_deform(0)), nullptr);
  ppr.Rec_rotation = reglage;

  calque().vide_selection();
  Tforme_TBitMap* b = poser(4, 2, {0, 0, 400, 200});
  commande(kCmdBoiteRotationDroite);
  ASSERT_EQ(b->BitMap->Width(), 2);
  ASSERT_EQ(b->BitMap->Height(), 4);
  EXPECT_EQ(pixel(b->BitMap.get(), 1, 0), motif(0, 0));  // a right turn: the top-left corner goes top-right
  EXPECT_EQ((std::vector<std::int32_t>{b->rect.left, b->rect.top, b->rect.right, b->rect.bottom}),
            (std::vector<std::int32_t>{0, 0, 200, 400}));
  change_tenu(*b, "Rotation de 90° a droite");
  EXPECT_NE(dernier_libelle().find("La rotation"), std::string::npos);
}

// "Ajuster avec la même taille": the last selected picture takes the frame
// of the first, here the bigger one.
TEST_F(CommandesPhotos, SameSizeGivesTheLastPictureTheFirstsFrame) {
  Tforme_TBitMap* petite = poser(4, 4, {5000, 5000, 6000, 6000});
  Tforme_TBitMap* grande = poser(8, 8, {0, 0, 4000, 3000});
  ASSERT_EQ(calque().first_selection(), grande);
  ASSERT_EQ(calque().last_selection(), petite);
  commande(kCmdMemeTaille);
  EXPECT_EQ((std::vector<std::int32_t>{petite->rect.left, petite->rect.top, petite->rect.right, petite->rect.bottom}),
            (std::vector<std::int32_t>{0, 0, 4000, 3000}));
  EXPECT_NE(dernier_libelle().find("Combiner deux images"), std::string::npos);
}

// "Combiner deux images" confirmed: the combined picture is added and is
// the only selected element, under the command's step.
TEST_F(CommandesPhotos, CombiningTwoPicturesSelectsTheResult) {
  poser(8, 8, {0, 0, 800, 800});
  poser(8, 8, {400, 400, 1200, 1200});
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(kCmdCombinerDeuxImages);
  ASSERT_EQ(calque().count(), 3);
  ASSERT_EQ(calque().count_sel(), 1);
  EXPECT_EQ(calque().last_selection(), calque().at(2));
  EXPECT_NE(dynamic_cast<Tforme_TBitMap*>(calque().at(2)), nullptr);
  EXPECT_NE(dernier_libelle().find("Combiner deux images"), std::string::npos);
}

// A small text becomes strokes of the single-stroke font at its place, in
// its colour, each stroke its own selected element; a text of 1024
// characters or more stays.
TEST_F(CommandesPhotos, TextToDrawingGivesSelectedStrokesAndKeepsALongText) {
  auto* t = new tforme_little_texte(2000, 3000, 0, 30, "LE");
  t->couleur_pinceau = RGB(10, 20, 30);
  calque().metalist::insert(t);
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
  const std::int32_t avant = pas();
  commande(kCmdTexteEnDessin);
  ASSERT_GE(calque().count(), 2);
  EXPECT_EQ(calque().count_sel(), calque().count());
  for (std::int32_t i = 0; i < calque().count(); ++i) {
    auto* d = dynamic_cast<Tforme_dessin*>(calque().forme(i));
    ASSERT_NE(d, nullptr) << i;
    EXPECT_EQ(d->couleur_pinceau, RGB(10, 20, 30)) << i;
    EXPECT_GE(d->rect.left, 2000 - 50) << i;
    EXPECT_LE(d->rect.left, 2000 + 30 * 10 * 2) << i;
  }
  bool conversion = false;
  for (std::int32_t i = avant; i < pas(); ++i)
    conversion = conversion || dessin().annuler_liste->at(i)->ce_nom_de_l_element_annuler.find(
                                   "Convertion du texte en dessin") != std::string::npos;
  EXPECT_TRUE(conversion);

  calque().tout_selectionner();
  calque().free_col_select();
  auto* long_texte = new tforme_little_texte(0, 0, 0, 30, std::string(1024, 'A'));
  calque().metalist::insert(long_texte);
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(0);
  const std::int32_t pas_avant = pas();
  commande(kCmdTexteEnDessin);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_EQ(calque().forme(0), long_texte);
  EXPECT_EQ(pas(), pas_avant);
}

TEST_F(CommandesPhotos, DivisionGivesTheRemainderToTheLastPieces) {
  Tforme_TBitMap* b = poser(1000, 600, {0, 0, 15000, 9000});
  rec_disribuer_la_selection = {3, 2};
  struct Distribution : TDialogues_de_la_vue {
    void Affiche_Dialogue_ligne(HWND) override {}
    void Affiche_Dialogue_cercle(HWND) override {}
    void Affiche_Dialogue_rectangle(HWND) override {}
    void Affiche_Dialogue_rectarond(HWND) override {}
    void Affiche_Dialogue_polygone(HWND) override {}
    void Affiche_Dialogue_quart_et_demi_cercle(HWND) override {}
    void Show_dialog_rotation(HWND) override {}
    void Affiche_Dialogue_Comete(HWND) override {}
    void Affiche_Dialogue_sphere(HWND) override {}
    TWinbase* Creer_la_fenetre_de_placement(HWND) override { return nullptr; }
    bool Placer_visu_vivant(const TWinbase*) override { return false; }
    void Montrer_la_fenetre_de_placement(TWinbase*, bool) override {}
    void Fermer_la_fenetre_de_placement(TWinbase*) override {}
    TChoix_des_calques_dxf Choisir_les_calques_dxf(TWinbase*, const std::string&, const TLecture_dxf&) override {
      return {};
    }
    void Creer_VariableDialog(TWinbase*, TD_Liste_variable*) override {}
    void Creer_RenseignerDialog(TWinbase*, TD_Liste_variable*, metalist*) override {}
    bool Demander_une_distribution(TWinbase*) override { return true; }
  } distribution;
  TDialogues_de_la_vue* avant = dialogues_de_la_vue;
  dialogues_de_la_vue = &distribution;
  commande(kCmdDiviserUneImage);
  dialogues_de_la_vue = avant;
  ASSERT_EQ(calque().count(), 7);
  std::int32_t largeur = 0;
  for (std::int32_t i = 1; i < 7; ++i) {
    auto* p = dynamic_cast<Tforme_TBitMap*>(calque().at(i));
    ASSERT_NE(p, nullptr);
    if (p->rect.top == 0) largeur += p->BitMap->Width();
  }
  EXPECT_EQ(largeur, 1000);  // 333 + 333 + 334: the last column of pixels is kept
  auto* dernier = dynamic_cast<Tforme_TBitMap*>(calque().at(6));
  ASSERT_NE(dernier, nullptr);
  EXPECT_EQ(dernier->BitMap->Width(), 334);
  EXPECT_EQ(dernier->rect.right, 15000);
  EXPECT_EQ(pixel(dernier->BitMap.get(), 333, 299), pixel(b->BitMap.get(), 999, 599));
}

TEST_F(CommandesPhotos, OpenTakesTheRealExtensionWhateverItsCase) {
  struct Cas {
    const char* fichier;
    const char* extension;
  };
  for (const Cas& c : {Cas{"a\\PHOTO.JPG", ".jpg"}, Cas{"a\\x.jpeg", ".jpg"}, Cas{"a\\image.png.bmp", ".bmp"},
                       Cas{"a\\b.bmp\\image.Png", ".png"}, Cas{"a\\c.tga", ".tga"}, Cas{"a\\d.tiff", ""},
                       Cas{"a.png\\sans", ""}})
    EXPECT_EQ(Extension_de_l_image(c.fichier), c.extension) << c.fichier;
}

TEST_F(CommandesPhotos, JpegSaveWritesACheckedFileAndAFailedWriteSaysWhere) {
  REQUIRE_TOOL("jpeginfo");
  REQUIRE_TOOL("identify");
  test_support::TempFolder dossier("photos-jpeg");
  Tforme_TBitMap* b = poser(64, 40);
  const std::string nom = dossier / "photo.jpg";
  platform::script_answer(platform::ScriptedAnswer::file(nom));
  const std::int32_t avant = pas();
  LigneDEtatTemoin temoin;
  commande(kCmdSauvegardeJpeg);
  ASSERT_TRUE(std::filesystem::exists(nom));
  // The status line says the writing time, the file and its size, for 5000 ms.
  const std::string fin = " - Fichier '" + nom + "' Taille du fichier = " +
                          Unit_status::textes::grouper_par_points(std::int64_t(std::filesystem::file_size(nom))) +
                          " Octets";
  bool dit = false;
  for (const auto& m : temoin.ligne.messages)
    dit = dit || (m.texte.rfind("Temps d'écriture", 0) == 0 && m.texte.ends_with(fin) && m.duree == 5000);
  EXPECT_TRUE(dit) << fin;
  EXPECT_EQ(test_support::lancer({"jpeginfo", "-c", nom}), 0);
  std::string taille;
  test_support::lancer({"identify", "-format", "%wx%h", nom}, &taille);
  EXPECT_EQ(taille, "64x40");
  EXPECT_EQ(pas(), avant);
  const std::string garde = b->nom_de_l_image;
  EXPECT_NE(garde.find("photo.jpg"), std::string::npos) << garde;

  // A folder that does not exist: the file and the cause said, nothing kept.
  const std::string impossible = dossier / "absent/photo.jpg";
  platform::script_answer(platform::ScriptedAnswer::file(impossible));
  boites.clear();
  commande(kCmdSauvegardeJpeg);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find("photo.jpg"), std::string::npos) << boites[0];
  EXPECT_EQ(boites[0].rfind("L'écriture du fichier", 0), 0u) << boites[0];
  EXPECT_NE(boites[0].find(platform::error_text(ENOENT)), std::string::npos) << boites[0];
  EXPECT_EQ(b->nom_de_l_image, garde);
  EXPECT_EQ(pas(), avant);
}

// A changed picture is what the drawing keeps: saved in either native form
// and read back into the window, the element shows the changed pixels, not
// those of the picture it started from.
TEST_F(CommandesPhotos, ASavedAndReopenedDrawingShowsTheChangedPixels) {
  test_support::TempFolder dossier("photos-relues");
  // The text form either names the picture's file on the disk or includes
  // its pixels (uncompressed here, so the comparison is exact).
  struct Remettre {
    decltype(trec_pref) avant = trec_pref;
    ~Remettre() { trec_pref = avant; }
  } remettre;
  trec_pref.bool_enregistrer_les_images_en_jpeg = 0;
  struct Cas {
    std::int32_t id;
    const char* fichier;
    LongBool garder_sur_le_disque;
  };
  for (const Cas& c : {Cas{9195, "tourne.ato", -1}, Cas{9195, "tourne_inclus.ato", 0}, Cas{9195, "tourne.bio", -1},
                       Cas{891, "negatif.ato", -1}, Cas{891, "negatif_inclus.ato", 0}, Cas{891, "negatif.bio", -1}}) {
    SCOPED_TRACE(c.fichier);
    trec_pref.bool_conserver_les_images_sur_le_disque = c.garder_sur_le_disque;
    calque().FreeAll();
    // The picture's own file holds the original pixels: a drawing that
    // still named it would reopen on them.
    Tforme_TBitMap* b = poser(4, 2);
    b->BitMap->SaveToFile(dossier / "photo.bmp");
    b->nom_de_l_image = platform::to_windows_path(dossier / "photo.bmp");
    commande(c.id);
    ASSERT_NE(b->nom_de_l_image, platform::to_windows_path(dossier / "photo.bmp"));
    const int W = b->BitMap->Width(), H = b->BitMap->Height();
    std::vector<COLORREF> change;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) change.push_back(pixel(b->BitMap.get(), x, y));
    ASSERT_NE(change[0], motif(0, 0));  // the command did change the picture
    const TRect cadre = b->rect;

    const std::string nom = dossier / c.fichier;
    fenetre->Is_Dirty = true;
    ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(nom), false, true, false, true));
    // The drawing read replaces the one in the window: emptied first, so
    // the element found after the read is the one the file gave (b is gone,
    // and the reader's picture may well take its address).
    calque().FreeAll();
    b = nullptr;
    ASSERT_TRUE(Lecture_du_fichier(*fenetre, nom, Tsans_ajouter_aux_xfile, false));
    Tforme_TBitMap* relu = nullptr;
    for (std::int32_t p = 0; p < dessin().compte_tout_les_plans() && relu == nullptr; ++p)
      for (std::int32_t i = 0; i < dessin().calque(p)->count() && relu == nullptr; ++i)
        relu = dynamic_cast<Tforme_TBitMap*>(dessin().calque(p)->at(i));
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->rect.left, cadre.left);
    EXPECT_EQ(relu->rect.top, cadre.top);
    EXPECT_EQ(relu->rect.right, cadre.right);
    EXPECT_EQ(relu->rect.bottom, cadre.bottom);
    ASSERT_EQ(relu->BitMap->Width(), W);
    ASSERT_EQ(relu->BitMap->Height(), H);
    std::vector<COLORREF> lu;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) lu.push_back(pixel(relu->BitMap.get(), x, y));
    EXPECT_EQ(lu, change);
  }
}

// The quick save (Shift) writes "maintain.jpg" in the program folder; a
// program folder that cannot be written sends it to the data folder, and a
// write that fails names the file by its real path.
TEST_F(CommandesPhotos, QuickJpegSaveFallsBackToTheDataFolderAndReportsFailures) {
  test_support::TempFolder dossier("photos-rapide");
  const std::string donnees = platform::data_dir() + "/maintain.jpg";
  const std::string inscriptible = platform::to_windows_path(dossier.path()) + "\\";
  EXPECT_EQ(Fichier_de_sauvegarde_rapide(inscriptible), dossier.path() + "/maintain.jpg");
  // A "folder" that is a plain file cannot be written, whoever runs the test.
  { std::ofstream(dossier / "fichier") << "x"; }
  EXPECT_EQ(Fichier_de_sauvegarde_rapide(platform::to_windows_path(dossier / "fichier") + "\\"), donnees);
  EXPECT_TRUE(std::filesystem::is_directory(platform::to_linux_path(kDossierDeDonnees)));
  if (::geteuid() != 0) {
    std::filesystem::create_directory(dossier / "lecture");
    std::filesystem::permissions(dossier / "lecture", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(Fichier_de_sauvegarde_rapide(platform::to_windows_path(dossier / "lecture") + "\\"), donnees);
    std::filesystem::permissions(dossier / "lecture", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }

  // Through the command, with Shift: the file the program chose holds the
  // picture, and nothing is recorded. That file lies beside the program,
  // which every test process sees.
  const test_support::TourDeRole tour("sauvegarde_rapide");
  Tforme_TBitMap* b = poser(24, 16);
  const std::string cible = Fichier_de_sauvegarde_rapide();
  std::filesystem::remove_all(cible);
  const std::int32_t avant = pas();
  platform::key_down(VK_SHIFT);
  platform::run_until_idle();
  commande(kCmdSauvegardeJpeg);
  ASSERT_TRUE(std::filesystem::is_regular_file(cible)) << cible;
  TJPEGImage relu;
  relu.LoadFromFile(cible);
  EXPECT_EQ(relu.Width(), 24);
  EXPECT_EQ(relu.Height(), 16);
  std::filesystem::remove(cible);
  // A folder in the file's place: the write fails and says which file and why.
  std::filesystem::create_directory(cible);
  boites.clear();
  commande(kCmdSauvegardeJpeg);
  std::filesystem::remove_all(cible);
  platform::key_up(VK_SHIFT);
  platform::run_until_idle();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].rfind("L'écriture du fichier", 0), 0u) << boites[0];
  EXPECT_NE(boites[0].find(cible), std::string::npos) << boites[0];
  EXPECT_NE(boites[0].find(platform::error_text(EISDIR)), std::string::npos) << boites[0];
  EXPECT_EQ(b->nom_de_l_image, "photo.bmp");
  EXPECT_EQ(pas(), avant);
}

TEST_F(CommandesPhotos, CutOutPngIsTransparentOutsideThePath) {
  REQUIRE_TOOL("pngcheck");
  test_support::TempFolder dossier("photos-png");
  // A picture, and a closed path drawn over its left half (the selection
  // lists the upper element first).
  Tforme_TBitMap* b = poser(20, 20, {0, 0, 1000, 1000});
  calque().Ds_Start_path(0, 0);
  calque().Ds_Add_rectangle(500, 1000, true);
  calque().Ds_Add_ce_chemin();
  calque().Ds_Oublier_le_chemin();
  auto* chemin = dynamic_cast<Tforme_dessin*>(calque().at(calque().count() - 1));
  ASSERT_NE(chemin, nullptr);
  calque().vide_selection();
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().IndexOf(b));
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().IndexOf(chemin));
  ASSERT_EQ(calque().first_selection(), chemin);
  ASSERT_EQ(calque().last_selection(), b);
  std::unique_ptr<TBitmap> masque{Masque_de_detourage(chemin, TRect{0, 0, 1000, 1000}, 20, 20)};
  EXPECT_EQ(pixel(masque.get(), 3, 3), RGB(255, 255, 255));
  EXPECT_EQ(pixel(masque.get(), 15, 3), RGB(0, 0, 0));
  const std::string nom = dossier / "decoupe.png";
  // The save dialog in its own words: title and both filters.
  std::string titre;
  std::vector<std::string> filtres;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    char t[256] = {};
    GetWindowTextA(d, t, sizeof t);
    titre = t;
    const int n = int(SendDlgItemMessageA(d, platform::cdlg::kFileType, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char f[256] = {};
      SendDlgItemMessageA(d, platform::cdlg::kFileType, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(f));
      filtres.push_back(f);
    }
  }));
  platform::script_answer(platform::ScriptedAnswer::file(nom));
  commande(kCmdDetourage);
  EXPECT_EQ(titre, "Portable Network Graphics");
  EXPECT_EQ(filtres, (std::vector<std::string>{"Portable Network Graphic Files (*.png)", "All Files *.*"}));
  ASSERT_TRUE(std::filesystem::exists(nom));
  std::string sortie;
  EXPECT_EQ(test_support::lancer({"pngcheck", nom}, &sortie), 0) << sortie;
  TNGBitmap relu;
  relu.LoadFromFile(nom);
  ASSERT_EQ(relu.AlphaChannel().size(), 400u);
  EXPECT_EQ(relu.AlphaChannel()[3 * 20 + 3], 255);
  EXPECT_EQ(relu.AlphaChannel()[3 * 20 + 15], 0);
}

// The lines of a picture's pixels in a text block: from the first "data="
// line to the end of the last one.
std::string lignes_des_pixels(const std::string& bloc) {
  const std::size_t debut = bloc.find("\r\ndata=");
  const std::size_t dernier = bloc.rfind("\r\ndata=");
  if (debut == std::string::npos) return {};
  return bloc.substr(debut + 2, bloc.find("\r\n", dernier + 2) + 2 - (debut + 2));
}

TEST_F(CommandesPhotos, AnUndoStepEncodesAPictureOnlyAfterItsPixelsChanged) {
  Tforme_TBitMap* b = poser(60, 40);
  calque().metalist::insert(document::carre(3000, 3000, 400));
  tforme_tab* autre = dynamic_cast<tforme_tab*>(calque().at(calque().count() - 1));
  ASSERT_NE(autre, nullptr);
  // The pixel lines a block written anew holds: a copy that keeps no lines.
  const auto lignes_neuves = [&] {
    std::unique_ptr<node> copie{b->Clone()};
    auto* c = static_cast<Tforme_TBitMap*>(copie.get());
    c->lignes_des_pixels.reset();
    const Tecriture_sans_perte sans_perte;
    TMemoryStream m;
    bool erreur = false;
    c->Export_ato(&m, erreur, nullptr);
    EXPECT_FALSE(erreur);
    return lignes_des_pixels(std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size())));
  };
  const auto dernier_pas = [&] { return dessin().annuler_liste->at(pas() - 1)->Texte(); };
  // The square alone selected, centred on the page across (1213) or down
  // (1214): a move recorded as one step.
  const auto deplacer_l_autre = [&](std::int32_t id) {
    commande(kCmdAucuneSelection);
    calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().IndexOf(autre));
    const TRect avant_le_pas = autre->rect;
    const std::int32_t avant = pas();
    commande(id);
    EXPECT_NE(autre->rect.left + autre->rect.top, avant_le_pas.left + avant_le_pas.top) << id;
    EXPECT_EQ(pas(), avant + 1) << id;
  };

  deplacer_l_autre(1213);
  const std::string avant_l_effet = lignes_neuves();
  ASSERT_FALSE(avant_l_effet.empty());
  EXPECT_NE(dernier_pas().find(avant_l_effet), std::string::npos);

  // Another move: the picture's lines are the kept ones, the same bytes.
  const std::uint64_t encodages = Tforme_TBitMap::Encodages_des_pixels();
  deplacer_l_autre(1214);
  EXPECT_EQ(Tforme_TBitMap::Encodages_des_pixels(), encodages);
  EXPECT_NE(dernier_pas().find(avant_l_effet), std::string::npos);

  // The negative through its command changes the pixels: written anew.
  commande(kCmdAucuneSelection);
  calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().IndexOf(b));
  const std::int32_t avant = pas();
  commande(891);
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_GT(Tforme_TBitMap::Encodages_des_pixels(), encodages);
  const std::string negatif = lignes_neuves();
  EXPECT_NE(negatif, avant_l_effet);
  EXPECT_NE(dernier_pas().find(negatif), std::string::npos);
  EXPECT_EQ(dernier_pas().find(avant_l_effet), std::string::npos);
}

}  // namespace
