// The typography button in the lower tool bar: the busy indicator, the
// selection's label, the processor items; and the font lists it offers
// (the TrueType faces against fontconfig, the vector-font pictures and
// their cache).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/taille_doc_state.h"   // Rec_Taille_doc_partage
#include "foundation/trec_pref.h"
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "foundation/wmain_state.h"  // interface_sombre
#include "foundation/wutil_menu.h"   // Image_de_menu_du_programme
#include "foundation/wutil_files.h"  // file_existe
#include "framework/occupation.h"
#include "framework/wmain_services.h"
#include "model/bulles_approximation.h"  // nombre_d_etapes_des_bulles
#include "model/calque.h"
#include "model/font_police.h"
#include "foundation/uregedit.h"
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"  // data_dir
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/open_menu.h"   // menu_popup_menu
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/bouton_font_true_type.h"
#include "shell/cadre_window.h"
#include "shell/lectures_typographiques.h"
#include "shell/unit_menu_principal.h"  // the "Typographie" menu
#include "shell_fixture.h"
#include "support/checks.h"  // REQUIRE_TOOL
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR
#include "support/child_process.h"  // wait_until
#include "view/anime_mouvement.h"        // nombre_d_intervales_de_progression
#include "view/disque_window.h"
#include "view/typographie_services.h"  // services_typographiques
#include "model/tforme_textes.h"  // tforme_ligne

namespace {

using shelltest::ShellTest;

class Bouton : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    pref_ = trec_pref;
    app_ = std::make_unique<TApp_zizire>();
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    platform::run_until_idle();
    ASSERT_NE(Bouton_font_true_type, nullptr);
  }
  void TearDown() override {
    platform::reset_window_manager();
    app_.reset();
    trec_pref = pref_;
    nombre_de_coeur_impose = 0;
    ShellTest::TearDown();
  }
  // The button's pixels of a colour.
  static int pixels(COLORREF c) {
    platform::run_until_idle();
    HWND h = Bouton_font_true_type->hwindow;
    RECT r;
    GetClientRect(h, &r);
    int n = 0;
    for (int x = 0; x < r.right - 1; ++x)
      for (int y = 0; y < r.bottom - 1; ++y)
        if (platform::window_pixel(h, x, y) == c) ++n;
    return n;
  }
  void elements(int n) {
    TCalque* c = MainWindow_calque_actif();
    c->vide_selection();
    c->FreeAll();
    for (int i = 0; i < n; ++i) c->insert(shelltest::rectangle_plein(i * 100, 0, 50, 50, 0xFFFFFF));
    Bouton_font_true_type->Invalidate();
  }
  std::unique_ptr<TApp_zizire> app_;
  PreferenceRecord pref_;
};

TEST_F(Bouton, BusyShowsYellowOnGreyThenTheLabelComesBack) {
  elements(0);
  EXPECT_EQ(pixels(0x00FFFF), 0);
  occuper(0);  // through the lower folders' service
  // Not through the cache: what the window shows now.
  EXPECT_GT(pixels(0x00FFFF), 0);
  libre();
  EXPECT_EQ(pixels(0x00FFFF), 0);
  EXPECT_GT(pixels(0x0000FF), 0);  // "#0" in red again
  // A colour of a caller: without the Zorid option the yellow-to-cyan
  // ground whatever the colour; with it, the colour is the word's, over
  // the blue gradient.
  trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
  occuper(0x0000FF);
  EXPECT_GT(pixels(0x00FFFF), 0);
  libre();
  trec_pref.bool_Options_a_zorid_cochers_par_default = -1;
  occuper(0x0000FF);
  EXPECT_EQ(pixels(0x00FFFF), 0);
  EXPECT_GT(pixels(0x0000FF), 0);
  libre();
}

TEST_F(Bouton, LayerCountLabelColours) {
  interface_sombre = false;
  const struct {
    int n;
    std::string texte;
    COLORREF couleur;
  } cas[] = {{0, "#0", 0x0000FF}, {9, "#9", 0x000000}, {10, "#10", 0xFF0000}};
  for (const auto& c : cas) {
    elements(c.n);
    EXPECT_EQ(TBouton_font_true_type::Libelle_de_la_selection(), c.texte);
    EXPECT_GT(pixels(c.couleur), 0) << c.n;
  }
  // Two selected: their count; one rectangle path: "D".
  MainWindow_calque_actif()->addindex(0);
  EXPECT_EQ(TBouton_font_true_type::Libelle_de_la_selection(), "D");
  MainWindow_calque_actif()->addindex(1);
  EXPECT_EQ(TBouton_font_true_type::Libelle_de_la_selection(), "2");
}

TEST_F(Bouton, ProcessorItemsFollowTheCoreCount) {
  auto ids = [](HMENU m) {
    std::set<UINT> v;
    for (int i = 0; i < GetMenuItemCount(m); ++i) v.insert(GetMenuItemID(m, i));
    return v;
  };
  trec_pref.bool_check_utilisation_monocoeur = 0;
  nombre_de_coeur_impose = 1;
  HMENU m = CreatePopupMenu();
  Bouton_font_true_type->Ajouter_mono_multi_core(m);
  EXPECT_EQ(ids(m).count(100), 1u);
  EXPECT_EQ(ids(m).count(101), 0u);
  EXPECT_EQ(ids(m).count(99), 0u);
  EXPECT_EQ(ids(m).count(104), 0u);
  DestroyMenu(m);
  nombre_de_coeur_impose = 4;
  m = CreatePopupMenu();
  Bouton_font_true_type->Ajouter_mono_multi_core(m);
  EXPECT_EQ(ids(m).count(101), 1u);
  EXPECT_EQ(ids(m).count(99), 1u);
  EXPECT_EQ(ids(m).count(104), 1u);
  DestroyMenu(m);
}

TEST_F(Bouton, OptionsAreStored) {
  const bool avant = detecter_la_largeur_des_traits;
  const std::int32_t etapes = nombre_d_etapes_des_bulles;
  EXPECT_TRUE(TBouton_font_true_type::Option(116));
  EXPECT_EQ(RegGetPrivateProfileInt("&", "Afficher les épaisseurs avec la souris", -1), avant ? 0 : 1);
  EXPECT_TRUE(TBouton_font_true_type::Option(116));
  EXPECT_EQ(detecter_la_largeur_des_traits, avant);
  EXPECT_TRUE(TBouton_font_true_type::Option(110));
  EXPECT_EQ(RegGetPrivateProfileInt("Configurer Page", "Nombre d'étapes des bulles", -1), 4);
  EXPECT_FALSE(TBouton_font_true_type::Option(502));
  nombre_d_etapes_des_bulles = etapes;
}

// A press in the drawing paints over the button's label at once: light
// green with the Varlen options, the plain white ground without them; the
// release's repaint labels the selection again.
TEST_F(Bouton, PressInTheDrawingCoversTheLabelUntilTheRelease) {
  ASSERT_NE(Disque_window, nullptr);
  HWND b = Bouton_font_true_type->hwindow;
  HWND d = Disque_window->hwindow;
  // What the window shows now, without letting it repaint first.
  auto sans_repeindre = [b](COLORREF c) {
    RECT r;
    GetClientRect(b, &r);
    int n = 0;
    for (int x = 0; x < r.right - 1; ++x)
      for (int y = 0; y < r.bottom - 1; ++y)
        if (platform::window_pixel(b, x, y) == c) ++n;
    return n;
  };
  RECT r;
  GetClientRect(b, &r);
  const int surface = (r.right - 1) * (r.bottom - 1);
  for (const bool varlen : {true, false}) {
    SCOPED_TRACE(varlen);
    trec_pref.bool_Options_a_varlen_cochers_par_default = varlen ? -1 : 0;
    elements(0);
    platform::run_until_idle();
    const COLORREF fond = varlen ? 0x80FF80 : 0xFFFFFF;
    EXPECT_LT(sans_repeindre(fond), surface / 2);
    SendMessageA(d, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200));
    EXPECT_GE(sans_repeindre(fond), surface * 9 / 10);
    SendMessageA(d, WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
    platform::run_until_idle();
    EXPECT_LT(sans_repeindre(fond), surface / 2);
    EXPECT_GT(pixels(0x0000FF), 0);  // "#0" in red again
  }
}

// "Afficher le cadre du document" chosen from the button's menu turns the
// frame of the page the drawing window paints, stores it, and shows the
// new state at the next opening of the menu.
TEST_F(Bouton, FrameItemTurnsThePageFrameOfTheDrawingWindow) {
  ASSERT_NE(Disque_window, nullptr);
  HWND b = Bouton_font_true_type->hwindow;
  const std::string cle = Texte_de_la_chaine(2199);
  Disque_window->rec_Taille_doc.check_ne_pas_afficher_le_cadre = 0;
  Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre = 0;
  for (const bool cache : {true, false}) {
    platform::clear_modal_failures();
    platform::script_answer(platform::ScriptedAnswer::menu(102));
    SendMessageA(b, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
    platform::run_until_idle();
    EXPECT_TRUE(platform::modal_failures().empty());
    EXPECT_EQ(Disque_window->rec_Taille_doc.check_ne_pas_afficher_le_cadre != 0, cache);
    EXPECT_EQ(Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre != 0, cache);
    char v[8] = {0};
    RegGetPrivateProfileString("Configurer Page", cle.c_str(), "?", v, sizeof v);
    EXPECT_STREQ(v, cache ? "1" : "0");
  }
}

// The pop-up's ticks are pictures: the page frame's sheet with or without
// its frame, the guide items' own; with the Varlen option the frame item
// has its own ticked picture and the guide items none.
TEST_F(Bouton, ThePopupsTicksArePictures) {
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  trec_pref.bool_attirer_les_tenseurs_avec_les_guides = -1;  // 112 and 113 are offered
  struct Images {
    HBITMAP sans = nullptr, avec = nullptr;
  };
  std::map<UINT, Images> vu;
  auto ouvrir = [&] {
    vu.clear();
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      HMENU m = platform::menu_popup_menu(0);
      ASSERT_NE(m, nullptr);
      for (UINT id : {102u, 108u, 112u, 113u}) GetMenuItemBitmaps(m, id, MF_BYCOMMAND, &vu[id].sans, &vu[id].avec);
    }));
    platform::script_answer(platform::ScriptedAnswer::menu(0));
    SendMessageA(Bouton_font_true_type->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
    platform::run_until_idle();
  };
  trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
  ouvrir();
  const struct {
    UINT id;
    std::int32_t sans, avec;  // resources; 0: the shared tick
  } cas[] = {{102, 9612, 9610}, {108, 10092, 0}, {113, 147, 10044}, {112, 148, 9494}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(vu[c.id].sans, nullptr);
    ASSERT_NE(vu[c.id].avec, nullptr);
    EXPECT_EQ(vu[c.id].sans, Image_de_menu_du_programme(c.sans));
    if (c.avec != 0) EXPECT_EQ(vu[c.id].avec, Image_de_menu_du_programme(c.avec));
    EXPECT_NE(vu[c.id].sans, vu[c.id].avec);
  }
  trec_pref.bool_Options_a_varlen_cochers_par_default = -1;
  ouvrir();
  EXPECT_EQ(vu[102].avec, Image_de_menu_du_programme(10994));
  EXPECT_EQ(vu[102].sans, Image_de_menu_du_programme(9612));
  EXPECT_EQ(vu[108].sans, nullptr);
  EXPECT_EQ(vu[112].avec, nullptr);
}

// A selected text line's pop-up names the element, not its words or its
// face: the grayed line and the head of the TrueType sub-menu.
TEST_F(Bouton, TheTextLinesPopupNamesTheElement) {
  elements(0);
  auto* ligne = new tforme_ligne(0, 0, 1, "Bonjour", "Arial", 10, false, false, false, false, 0);
  std::snprintf(ligne->name, sizeof ligne->name, "%s", "Titre");
  TCalque* c = MainWindow_calque_actif();
  c->insert(ligne);
  c->addindex(0);
  std::vector<std::string> gris, sous_menus;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    HMENU m = platform::menu_popup_menu(0);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      char t[128] = {0};
      GetMenuStringA(m, UINT(i), t, sizeof t, MF_BYPOSITION);
      const UINT etat = GetMenuState(m, UINT(i), MF_BYPOSITION);
      if (GetSubMenu(m, i) != nullptr)
        sous_menus.push_back(t);
      else if ((etat & MF_GRAYED) != 0 && (etat & MF_SEPARATOR) == 0)
        gris.push_back(t);
    }
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
  SendMessageA(Bouton_font_true_type->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  platform::run_until_idle();
  EXPECT_NE(std::find(gris.begin(), gris.end(), "Titre"), gris.end());
  EXPECT_NE(std::find(sous_menus.begin(), sous_menus.end(), "True type actuel \"Titre\""), sous_menus.end());
}

// From 53 elements the bubbles' item is the grayed notice, its tick kept;
// below, the toggle itself.
TEST_F(Bouton, TheBubblesItemIsGrayedFromFiftyThreeElements) {
  trec_pref.bool_check_Afficher_les_bulles = -1;
  const struct {
    int n;
    std::string texte;
    bool gris;
  } cas[] = {{52, "Afficher les bulles d'approximations", false},
             {53, "Le nombre d'éléments est trop nombreux pour les bulles d'approximations", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.n);
    elements(c.n);
    std::string texte;
    UINT etat = 0;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      HMENU m = platform::menu_popup_menu(0);
      ASSERT_NE(m, nullptr);
      char t[128] = {0};
      GetMenuStringA(m, 106, t, sizeof t, MF_BYCOMMAND);
      texte = t;
      etat = GetMenuState(m, 106, MF_BYCOMMAND);
    }));
    platform::script_answer(platform::ScriptedAnswer::menu(0));
    SendMessageA(Bouton_font_true_type->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
    platform::run_until_idle();
    EXPECT_EQ(texte, c.texte);
    EXPECT_EQ((etat & MF_GRAYED) != 0, c.gris);
    EXPECT_NE(etat & MF_CHECKED, 0u);
  }
}

// "Animation des images" switched on opens the movement dialog over the
// drawing window; switched off it only stores 0, unless Shift is held.
TEST_F(Bouton, PictureAnimationItemOpensTheMovementDialog) {
  HWND b = Bouton_font_true_type->hwindow;
  const std::int32_t avant = nombre_d_intervales_de_progression;
  std::string titre;
  int ouvertures = 0;
  auto fermer = [&] {
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND w) {
      char t[64] = {0};
      GetWindowTextA(w, t, sizeof t);
      titre = t;
      ++ouvertures;
      PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
    }));
  };
  platform::clear_modal_failures();
  nombre_d_intervales_de_progression = 0;
  fermer();
  SendMessageA(b, WM_COMMAND, 103, 0);
  platform::run_until_idle();
  EXPECT_EQ(ouvertures, 1);
  EXPECT_EQ(titre, "Déplacer une image");
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Nombre d'intervales de progression", -1), 25);
  SendMessageA(b, WM_COMMAND, 103, 0);  // off: no dialog
  platform::run_until_idle();
  EXPECT_EQ(ouvertures, 1);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Nombre d'intervales de progression", -1), 0);
  nombre_d_intervales_de_progression = 25;
  fermer();
  platform::key_down(VK_SHIFT);
  platform::run_until_idle();
  SendMessageA(b, WM_COMMAND, 103, 0);  // off with Shift held: the dialog all the same
  platform::run_until_idle();
  platform::key_up(VK_SHIFT);
  EXPECT_EQ(ouvertures, 2);
  platform::clear_scripted_answers();
  EXPECT_TRUE(platform::modal_failures().empty());
  nombre_d_intervales_de_progression = avant;
}

TEST(ListesTypographiques, TrueTypeFacesComeFromFontconfig) {
  REQUIRE_TOOL("fc-list");
  std::set<std::string> attendues;
  FILE* p = popen("fc-list --format '%{family[0]}|%{fontformat}\\n'", "r");
  ASSERT_NE(p, nullptr);
  char ligne[512];
  while (std::fgets(ligne, sizeof ligne, p) != nullptr) {
    std::string l = ligne;
    if (l.find("|TrueType") != std::string::npos) attendues.insert(l.substr(0, l.find('|')));
  }
  pclose(p);
  const std::vector<std::string> lues = lecture_des_true_type(false);
  ASSERT_FALSE(lues.empty());
  // Every TrueType family fontconfig knows is offered (the platform also
  // offers the Windows names it has stand-ins for).
  const std::set<std::string> offertes(lues.begin(), lues.end());
  for (const std::string& n : attendues) EXPECT_EQ(offertes.count(n), 1u) << n;
  EXPECT_TRUE(std::is_sorted(lues.begin(), lues.end()));
  // The button's menu holds them all up to 128.
  Oublier_les_listes_typographiques();
  HMENU m = Get_un_menu_de_typographie(false, nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(GetMenuItemCount(m), std::min<int>(int(lues.size()), kTrueTypesDuBouton));
  EXPECT_EQ(GetMenuItemID(m, 0), 7500u);
  DestroyMenu(m);
  Oublier_les_listes_typographiques();
}

class Derodez : public ShellTest {
 protected:
  void TearDown() override {
    font_catalogue = garde_;
    Oublier_les_listes_typographiques();
    ShellTest::TearDown();
  }
  o_font_afficher* garde_ = font_catalogue;
};

TEST_F(Derodez, NoVectorFontFolderGivesAnEmptyMenuAtOnce) {
  o_font_afficher vide("/nonexistent/zizire/Typographie");
  font_catalogue = &vide;
  EXPECT_EQ(vide.count(), 0);
  Lecture_des_Derodez_Execute();  // the wait ends at once
  EXPECT_TRUE(Derodez_commences());
  EXPECT_EQ(Get_menu_fonte_derodez(false), nullptr);
}

TEST_F(Derodez, SecondStartLoadsTheCachedPictures) {
  o_font_afficher cat(std::string(ZIZIRE_SOURCE_DIR) + "/resources/font32");
  ASSERT_GT(cat.count(), 0);
  font_catalogue = &cat;
  Lecture_des_Derodez_Execute();
  Tnom_dos* d = cat.entree(0);
  ASSERT_NE(d->une_bitmape, nullptr);
  const std::string f = Fichier_de_l_image_derodez(d->name);
  ASSERT_TRUE(file_existe(f));
  EXPECT_EQ(f.rfind(platform::data_dir() + "/Typographie/", 0), 0u) << "a real path, as reports show it: " << f;
  // A mark in the cached file: the next start shows it, so it read the file
  // rather than drawing the picture again.
  {
    TBitmap b;
    b.LoadFromFile(f);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ a = SelectObject(dc, b.Handle());
    SetPixel(dc, 1, 1, RGB(1, 2, 3));
    SelectObject(dc, a);
    DeleteDC(dc);
    b.SaveToFile(f);
  }
  DeleteObject(d->une_bitmape);
  d->une_bitmape = nullptr;
  Lecture_des_Derodez_Execute();
  ASSERT_NE(d->une_bitmape, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ a = SelectObject(dc, d->une_bitmape);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(1, 2, 3));
  SelectObject(dc, a);
  DeleteDC(dc);
  HMENU m = Get_menu_fonte_derodez(false);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(GetMenuItemCount(m), cat.count());
  DestroyMenu(m);
}


// The main menu's "Typographie" holds the vector fonts by name and the
// TrueType faces, whose pictures the reader appends as it makes them (a
// new column every 40); a face chosen there names the face of the shared
// list. Before the vector-font pictures are started, the button's vector
// menu is a copy of the main menu's, so destroying it leaves the bar whole.
TEST_F(Derodez, TheMainMenuOffersTheFontsAndReceivesTheReadersPictures) {
  o_font_afficher cat(std::string(ZIZIRE_SOURCE_DIR) + "/resources/font32");
  ASSERT_GT(cat.count(), 0);
  font_catalogue = &cat;
  Oublier_les_listes_typographiques();
  HMENU barre = Construire_le_menu_principal();
  HMENU typo = GetSubMenu(barre, TMP_Typographie);
  ASSERT_NE(typo, nullptr);
  HMENU fontes = GetSubMenu(typo, 0), faces = GetSubMenu(typo, 1);
  ASSERT_NE(fontes, nullptr);
  ASSERT_NE(faces, nullptr);
  EXPECT_EQ(fontes, Menu_principal_des_fontes_vectorielles());
  EXPECT_EQ(faces, Menu_principal_des_true_types());
  ASSERT_EQ(GetMenuItemCount(fontes), cat.count());
  char t[256] = {0};
  GetMenuStringA(fontes, 7100, t, sizeof t, MF_BYCOMMAND);
  EXPECT_EQ(std::string(t), cat.entree(0)->name);
  HMENU copie = Get_menu_fonte_derodez(false);
  ASSERT_NE(copie, nullptr);
  EXPECT_NE(copie, fontes);
  EXPECT_EQ(GetMenuItemCount(copie), cat.count());
  DestroyMenu(copie);
  EXPECT_TRUE(IsMenu(fontes));
  EXPECT_EQ(GetMenuItemCount(faces), 0) << "no picture before the reader";

  Ajouter_les_menus_typographiques();
  std::int32_t attendus = -1;
  ASSERT_TRUE(test_support::wait_until(
      [&] {
        if (!Lecteur_true_type_fini()) return false;
        attendus = std::min<std::int32_t>(std::int32_t(Liste_des_true_types()->typos.size()), kTrueTypesDuMenuPrincipal);
        return GetMenuItemCount(faces) == attendus;
      },
      [] { platform::run_until_idle(); }));
  ASSERT_GT(attendus, 0);
  for (std::int32_t i = 0; i < attendus; ++i) {
    ASSERT_EQ(GetMenuItemID(faces, i), UINT(7500 + i));
    const UINT etat = GetMenuState(faces, UINT(i), MF_BYPOSITION);
    EXPECT_NE(etat & MF_BITMAP, 0u) << i;
    EXPECT_EQ((etat & MF_MENUBARBREAK) != 0, i > 0 && i % 40 == 0) << i;
  }
  const std::int32_t k = attendus - 1;
  std::string face;
  ASSERT_NE(services_typographiques.nom_de_la_true_type, nullptr);
  ASSERT_TRUE(services_typographiques.nom_de_la_true_type(k, face));
  EXPECT_EQ(face, Liste_des_true_types()->typos[std::size_t(k)].name);
  // A bar built afterwards shows every picture at once.
  HMENU autre = Construire_le_menu_principal();
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(GetSubMenu(autre, TMP_Typographie), 1)), attendus);
  DestroyMenu(autre);
  DestroyMenu(barre);
}

}  // namespace
