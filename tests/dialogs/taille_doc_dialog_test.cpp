// The page set-up dialog run by its command: formats, orientation, the
// exchange of the sides, typing a size, the French formats, the live
// colours that Cancel takes back, and the thumbnail grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/taille_doc_dialog.h"
#include "dialogues_attributs_fixture.h"
#include "foundation/taille_doc_state.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "support/child_process.h"  // fresh_folder
#include "support/fenetres.h"       // controles_qui_se_chevauchent
#include "view/disque_window_ouvrir.h"  // Ouvrir_ce_fichier

namespace {

using attributs::DialoguesAttributs;
using platform::ScriptedAnswer;

class TailleDocDialog : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    avant_ = Rec_Taille_doc_partage;
    Trec_Taille_doc& r = Rec_Taille_doc_partage;
    r.index_radio_taille_page = TITD_A4;
    r.taille_ecran = {11906, 16838};  // an A4 portrait page
    r.taille_de_surface_imprimante = {2000, 2800};
    fenetre_->rec_Taille_doc.couleur = 0xFFFFFF;
    fenetre_->rec_Taille_doc.couleur_cadre_externe = 0xC0C0C0;
  }
  void TearDown() override {
    Rec_Taille_doc_partage = avant_;
    for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << "unanswered: " << echec;
    platform::clear_modal_failures();
    DialoguesAttributs::TearDown();
  }
  // Runs the command; `faire` acts on the open dialog, then `bouton` ends it.
  void ouvrir(std::function<void(HWND)> faire, int bouton) {
    platform::script_answer(ScriptedAnswer::run(std::move(faire)));
    platform::script_answer(ScriptedAnswer::button(bouton));
    commande(kCmdTailleDuDocument);
  }
  Trec_Taille_doc avant_;
};

TEST_F(TailleDocDialog, A4InLandscapeShowsItsSidesSwappedAndTheSheetStaysPortrait) {
  std::string x, y;
  T2DPOINT ecran{};
  bool ecran_supplementaire = true;
  ouvrir(
      [&](HWND d) {
        SendMessageA(d, WM_COMMAND, 103, 0);  // A4
        SendMessageA(d, WM_COMMAND, 202, 0);  // landscape
        x = texte(d, 301);
        y = texte(d, 302);
        ecran = Rec_Taille_doc_partage.taille_ecran;
        ecran_supplementaire = IsWindowEnabled(GetDlgItem(d, 118)) != FALSE;
      },
      IDOK);
  // One monitor: no additional screen to take the page from.
  ASSERT_LT(GetSystemMetrics(SM_CMONITORS), 2);
  EXPECT_FALSE(ecran_supplementaire);
  EXPECT_EQ(x, "297");
  EXPECT_EQ(y, "210");
  EXPECT_EQ(ecran.x, 11906);
  EXPECT_EQ(ecran.y, 16838);
  // Applied: the document's page is the sheet turned.
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.x, 16838);
  EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.y, 11906);
  EXPECT_EQ(fenetre_->rec_Taille_doc.index_radio_taille_page, TITD_A4);
}

TEST_F(TailleDocDialog, ExchangingTheSidesChecksLandscapeAndOkKeepsIt) {
  std::string x, y;
  ouvrir(
      [&](HWND d) {
        SendMessageA(d, WM_COMMAND, 117, 0);  // custom size
        SetDlgItemTextA(d, 301, "210");
        SetDlgItemTextA(d, 302, "297");
        SendMessageA(d, WM_COMMAND, 5000, 0);  // "Intervertir"
        x = texte(d, 301);
        y = texte(d, 302);
      },
      IDOK);
  EXPECT_EQ(x, "297");
  EXPECT_EQ(y, "210");
  const Trec_Taille_doc& r = Rec_Taille_doc_partage;
  EXPECT_NE(r.orientation_paysage, 0);
  EXPECT_EQ(r.orientation_portrait, 0);
  EXPECT_EQ(r.index_radio_taille_page, TITD_Autre);
  EXPECT_EQ(r.taille_autre_x, 297);
  EXPECT_EQ(r.taille_autre_y, 210);
  // The page applied is 297 mm wide and 210 mm high.
  EXPECT_EQ(r.taille_ecran.x, 16838);
  EXPECT_EQ(r.taille_ecran.y, 11906);
}

TEST_F(TailleDocDialog, TypingASizeOrChoosingAFrenchFormatSelectsTheCustomSize) {
  struct Cas {
    const char* nom;
    std::function<void(HWND)> faire;
    const char *x, *y;
  };
  const Cas cas[] = {
      {"typing in X while A4 is chosen",
       [](HWND d) {
         SendMessageA(d, WM_COMMAND, 103, 0);
         SetFocus(GetDlgItem(d, 301));
         SendMessageA(d, WM_COMMAND, MAKEWPARAM(301, EN_CHANGE), LPARAM(GetDlgItem(d, 301)));
       },
       "210", "297"},
      {"Demi-raisin", [](HWND d) { SendMessageA(d, WM_COMMAND, 2010, 0); }, "325", "500"},
      {"Univers", [](HWND d) { SendMessageA(d, WM_COMMAND, 2020, 0); }, "1000", "1300"},
  };
  for (const Cas& c : cas) {
    std::string x, y;
    TIndex_Taille_doc index = TITD_A4;
    ouvrir(
        [&](HWND d) {
          c.faire(d);
          x = texte(d, 301);
          y = texte(d, 302);
          index = Rec_Taille_doc_partage.index_radio_taille_page;
        },
        IDCANCEL);
    EXPECT_EQ(index, TITD_Autre) << c.nom;
    EXPECT_EQ(x, c.x) << c.nom;
    EXPECT_EQ(y, c.y) << c.nom;
  }
}

// A drawing read names the format of its page: the next opening shows it,
// turned as the page is; a page of no format is the custom size.
TEST_F(TailleDocDialog, ADrawingReadNamesItsPageFormatForTheNextOpening) {
  const std::string dossier = test_support::fresh_folder("zizire-format-lu");
  ASSERT_FALSE(dossier.empty());
  const struct {
    const char* page;  // twips
    TIndex_Taille_doc format;
    const char *x, *y;
  } cas[] = {
      {"14173,9978", TITD_B5, "250", "176"},     // B5 (1760 x 2500 tenths) lying down
      {"11339,5669", TITD_Autre, "200", "100"},  // 2000 x 1000 tenths: no format
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.page);
    const std::string fichier = dossier + "/page.ato";
    std::ofstream(fichier, std::ios::binary) << "*Created by Zorid Rozo\r\n*Version=15.4\r\n*Page size:" << c.page
                                             << "\r\nLayer name=\"a\"\r\n*EOF\r\n";
    Ouvrir_ce_fichier(*fenetre_, fichier);
    TIndex_Taille_doc format = TITD_A4;
    bool paysage = false;
    std::string x, y;
    ouvrir(
        [&](HWND d) {
          format = Rec_Taille_doc_partage.index_radio_taille_page;
          paysage = Rec_Taille_doc_partage.orientation_paysage != 0;
          x = texte(d, 301);
          y = texte(d, 302);
        },
        IDCANCEL);
    EXPECT_EQ(format, c.format);
    EXPECT_TRUE(paysage);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  std::filesystem::remove_all(dossier);
}

// Nothing of the dialog lies under another control (the spin buttons of
// the numeric edits beside their units), and each label's words fit its
// width, the thumbnails shown or not.
TEST_F(TailleDocDialog, NoControlHidesAnotherAndTheLabelsFit) {
  std::vector<std::string> chevauches, coupes;
  ouvrir(
      [&](HWND d) {
        SendMessageA(d, WM_COMMAND, 799, LPARAM(GetDlgItem(d, 799)));  // the thumbnails' fields
        for (const std::string& p : test_support::controles_qui_se_chevauchent(d)) {
          const int a = std::stoi(p), b = std::stoi(p.substr(p.find('/') + 1));
          // A group box holds its controls.
          auto groupe = [](int id) { return id == 800 || id == 801 || id == 900 || id == 802 || id == 444 || id == 446; };
          if (!groupe(a) && !groupe(b)) chevauches.push_back(p);
        }
        for (int id : {12, 13, 10, 11, 711, 712, 713, 714, 744, 721, 722, 723, 724, 752}) {
          HWND c = GetDlgItem(d, id);
          ASSERT_NE(c, nullptr) << id;
          char t[128] = {0};
          GetWindowTextA(c, t, sizeof t);
          std::string mots = t;  // the "&" marks the key and is not drawn
          mots.erase(std::remove(mots.begin(), mots.end(), '&'), mots.end());
          HDC dc = GetDC(c);
          HGDIOBJ ancien = SelectObject(dc, HGDIOBJ(SendMessageA(c, WM_GETFONT, 0, 0)));
          SIZE s{0, 0};
          GetTextExtentPoint32A(dc, mots.c_str(), int(mots.size()), &s);
          SelectObject(dc, ancien);
          ReleaseDC(c, dc);
          RECT r;
          GetClientRect(c, &r);
          if (s.cx > r.right) coupes.push_back(mots);
        }
      },
      IDCANCEL);
  auto liste = [](const std::vector<std::string>& v) {
    std::string t;
    for (const std::string& e : v) t += " [" + e + "]";
    return t;
  };
  EXPECT_TRUE(chevauches.empty()) << liste(chevauches);
  EXPECT_TRUE(coupes.empty()) << liste(coupes);
}

// A format chosen in the dialog shows on the page at once; Cancel gives
// the page back its size, whichever way the format was chosen.
TEST_F(TailleDocDialog, CancelGivesThePageBackItsSize) {
  Rec_Taille_doc_partage.taille_ecran = {16838, 11906};  // an A4 landscape page
  for (const int choix : {104, 2010}) {  // A3, "Demi-raisin"
    SCOPED_TRACE(choix);
    T2DPOINT pendant{};
    ouvrir(
        [&](HWND d) {
          SendMessageA(d, WM_COMMAND, choix, 0);
          pendant = Rec_Taille_doc_partage.taille_ecran;
        },
        IDCANCEL);
    EXPECT_NE(pendant.y, 11906);  // shown while open
    EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.x, 16838);
    EXPECT_EQ(Rec_Taille_doc_partage.taille_ecran.y, 11906);
  }
}

TEST_F(TailleDocDialog, ColoursShowAtOnceAndCancelGivesTheWindowItsOwnBack) {
  COLORREF pendant = 0;
  bool cadre_cache = false, boutons_caches = false;
  fenetre_->rec_Taille_doc.check_ne_pas_afficher_le_cadre = 0;
  ouvrir(
      [&](HWND d) {
        SendMessageA(GetDlgItem(d, 400), WMP_SET_PAINTURE_CONTROL, 0, 0x123456);
        SendMessageA(GetDlgItem(d, 600), WMP_SET_PAINTURE_CONTROL, 0, 0x654321);
        pendant = fenetre_->rec_Taille_doc.couleur;
        SendMessageA(d, WM_COMMAND, 502, LPARAM(GetDlgItem(d, 502)));  // the frame hidden
        cadre_cache = fenetre_->rec_Taille_doc.check_ne_pas_afficher_le_cadre != 0;
        boutons_caches = !IsWindowVisible(GetDlgItem(d, 600)) && !IsWindowVisible(GetDlgItem(d, 601));
      },
      IDCANCEL);
  EXPECT_EQ(pendant, 0x123456u);
  EXPECT_TRUE(cadre_cache);
  EXPECT_TRUE(boutons_caches);
  EXPECT_EQ(fenetre_->rec_Taille_doc.couleur, 0xFFFFFFu);
  EXPECT_EQ(fenetre_->rec_Taille_doc.couleur_cadre_externe, 0xC0C0C0u);
  EXPECT_EQ(fenetre_->rec_Taille_doc.check_ne_pas_afficher_le_cadre, 0);  // the frame shows again
  // OK keeps them.
  ouvrir([&](HWND d) { SendMessageA(GetDlgItem(d, 400), WMP_SET_PAINTURE_CONTROL, 0, 0x00FF00); }, IDOK);
  EXPECT_EQ(fenetre_->rec_Taille_doc.couleur, 0x00FF00u);
}

TEST_F(TailleDocDialog, ThumbnailsAreLaidOnTheActiveLayerWithOneUndoStep) {
  const std::int32_t avant = actif().count(), pas = etapes();
  ouvrir(
      [&](HWND d) {
        SendMessageA(d, WM_COMMAND, 799, LPARAM(GetDlgItem(d, 799)));  // "Afficher des vignettes"
        SetDlgItemTextA(d, 731, "1");
        SetDlgItemTextA(d, 732, "2");
      },
      IDOK);
  EXPECT_EQ(actif().count(), avant + 6);  // 2 across, 3 down
  EXPECT_EQ(etapes(), pas + 1);
}

TEST(VignettesDeLaPage, CellsFillThePageLessMarginsAndGutters) {
  Trec_Taille_doc r;
  r.edit_marge_gauche = r.edit_marge_haute = r.edit_marge_droite = r.edit_marge_basse = 254;  // 1 inch
  r.edit_nombre_goulotte_hori = 1;
  r.edit_nombre_goulotte_verti = 0;
  r.edit_espace_goulotte_hori = 254;
  const auto v = Vignettes_de_la_page(r, {1440 * 9, 1440 * 5});
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].x, 1440);
  EXPECT_EQ(v[0].y, 1440);
  EXPECT_EQ(v[0].largeur, 1440 * 3);
  EXPECT_EQ(v[0].hauteur, 1440 * 3);
  EXPECT_EQ(v[1].x, 1440 * 5);
  // Margins that leave no room give no cell.
  r.edit_marge_gauche = 99999;
  EXPECT_TRUE(Vignettes_de_la_page(r, {1440 * 9, 1440 * 5}).empty());
}

// The page record's start: A4 portrait on white with one gutter each way,
// the frame left to the profile; without the reset, a copy of the shared
// record with its page size computed.
TEST(TailleDeLaPage, TheResetGivesA4AndTheCopyComputesItsSize) {
  Trec_Taille_doc r;
  r.cadre_color = 255;
  r.check_ne_pas_afficher_le_cadre = -1;
  r.edit_marge_gauche = 50;
  r.check_afficher_les_vignette = -1;
  RAZ_taille_page_A4(true, r);
  EXPECT_EQ(r.index_radio_taille_page, TITD_A4);
  EXPECT_EQ(r.orientation_portrait, -1);
  EXPECT_EQ(r.orientation_paysage, 0);
  EXPECT_EQ(r.taille.x, 2100);
  EXPECT_EQ(r.taille.y, 2970);
  EXPECT_EQ(r.taille_ecran.x, 11932);
  EXPECT_EQ(r.taille_ecran.y, 16875);
  EXPECT_EQ(r.couleur, 0xFFFFFFu);
  EXPECT_EQ(r.couleur_cadre_externe, 0xFFFFFFu);
  EXPECT_EQ(r.check_afficher_les_vignette, 0);
  EXPECT_EQ(r.edit_marge_gauche, 0);
  EXPECT_EQ(r.edit_nombre_goulotte_hori, 1);
  EXPECT_EQ(r.edit_nombre_goulotte_verti, 1);
  EXPECT_EQ(r.edit_espace_goulotte_hori, 100);
  EXPECT_EQ(r.edit_espace_goulotte_verti, 100);
  EXPECT_EQ(r.cadre_color, 255u) << "the profile gives it";
  EXPECT_EQ(r.check_ne_pas_afficher_le_cadre, -1) << "the profile gives it";
  const Trec_Taille_doc garde = Rec_Taille_doc_partage;
  Rec_Taille_doc_partage.index_radio_taille_page = TITD_A3;
  Rec_Taille_doc_partage.taille_ecran = {1, 1};
  Trec_Taille_doc copie;
  RAZ_taille_page_A4(false, copie);
  Rec_Taille_doc_partage = garde;
  EXPECT_EQ(copie.index_radio_taille_page, TITD_A3);
  EXPECT_EQ(copie.taille_ecran.x, 16838);  // 2970 tenths of a millimetre
  EXPECT_EQ(copie.taille_ecran.y, 23811);  // 4200
}

}  // namespace
