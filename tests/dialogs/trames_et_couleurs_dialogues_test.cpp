// The hatching dialog and the image colour dialogs as a user drives them
// from the drawing window's commands: previews replaced, Annuler giving the
// drawing or the picture back, the values the dialogs show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pixels_d_image.h"  // dialogues_test::pixels_de_l_image
#include "bitmap/forme_bitmap.h"
#include "bitmap/winbitmap.h"  // Dossier_des_trames
#include "dialogs/change_couleur.h"  // couleur_a_remplacer, couleur_a_obtenir
#include "dialogs/dial_trame_number.h"
#include "dialogs/placement_fixture.h"
#include "dialogs/trame_motifs.h"
#include "foundation/hls_rvb.h"
#include "foundation/u_fast_bitmap.h"
#include "foundation/uregedit.h"
#include "framework/num_edit.h"  // T_Button_scroll
#include "model/selection_list.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "platform/base/surface.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // SB_ENDSCROLL
#include "platform/win/test_api.h"  // read_window_pixels
#include "support/chemins.h"  // ZIZIRE_TEST_DATA
#include "view/disque_window_base.h"  // Lecture_du_chemin

namespace attributs {
namespace {

class TramesEtCouleurs : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    while (actif().count() > 0) actif().atfree(0);
    actif().vide_selection();
  }
  void TearDown() override {
    nom_de_la_trame_choisie.clear();
    collection_des_motifs().DeleteAll();
    PlacementFixture::TearDown();
  }
  // A filled rectangle path, selected.
  void rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    TCalque& c = actif();
    c.Ds_Start_path(x, y);
    c.Ds_Add_ligne(w, 0);
    c.Ds_Add_ligne(w, h);
    c.Ds_Add_ligne(0, h);
    c.Ds_Close_path();
    c.Ds_Add_ce_chemin();
    c.Ajoute_un_index(c.count() - 1);
  }
  // A picture of w x h pixels from fn(x, y), selected.
  Tforme_TBitMap* image(int w, int h, const std::function<COLORREF(int, int)>& fn) {
    auto* b = new TBitmap(w, h);
    TFastBitmap2 f;
    f.Copy(b);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) f.SetPixel(x, y, fn(x, y));
    auto* forme = new Tforme_TBitMap(1000, 1000, 1000 + 15 * w, 1000 + 15 * h, b, 0, "", 0, "", 0, "photo.png");
    actif().metalist::insert(forme);
    actif().Ajoute_un_index(actif().count() - 1);
    return forme;
  }
  static std::vector<COLORREF> pixels(Tforme_TBitMap* b) { return dialogues_test::pixels_de_l_image(b); }
  static COLORREF pixel(Tforme_TBitMap* b, int x, int y) {
    TFastBitmap2 f;
    f.Copy(b->BitMap.get());
    return f.GetPixel(x, y);
  }
  // The pattern `nom` chosen in the open dialog's list.
  static void choisir(HWND d, const std::string& nom) {
    HWND l = GetDlgItem(d, 600);
    for (std::int32_t i = 0; i < collection_des_motifs().count(); ++i)
      if (auto* t = dynamic_cast<T_Trame_Liste*>(collection_des_motifs().at(i)); t && t->motif_name.rfind(nom, 0) == 0) {
        SendMessageA(l, LB_SETCURSEL, WPARAM(i), 0);
        SendMessageA(d, WM_COMMAND, MAKEWPARAM(600, LBN_SELCHANGE), LPARAM(l));
        return;
      }
    ADD_FAILURE() << "no pattern " << nom;
  }
};

TEST_F(TramesEtCouleurs, EachApplicationReplacesTheLastAndAnnulerRemovesIt) {
  rectangle(1000, 1000, 2000, 2000);
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  std::int32_t apres_une = 0, apres_trois = 0, pendant = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    choisir(d, "HORIZONTALES");
    cliquer(d, 1000);
    apres_une = actif().count();
    cliquer(d, 1000);
    cliquer(d, 1000);
    apres_trois = actif().count();
    pendant = actif().count_sel();
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(766);
  pomper();
  EXPECT_GT(apres_une, 1) << "lines were added";
  EXPECT_EQ(apres_trois, apres_une) << "three applications leave only the last";
  EXPECT_EQ(pendant, 1) << "the lines do not join the selection of the same layer";
  EXPECT_EQ(actif().count(), 1) << "Annuler removes the lines";
  EXPECT_EQ(actif().count_sel(), 1) << "and the shape is selected again";
}

TEST_F(TramesEtCouleurs, OkKeepsTheLinesAsOrdinaryPathsAndChangingTheLayerMovesThem) {
  rectangle(1000, 1000, 2000, 2000);
  dessin().list_calque->Add(new TCalque("Hachures"));
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  std::int32_t dans_l_actif = 0;
  const std::int32_t avant = etapes();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    choisir(d, "QUADRILLAGE");
    cliquer(d, 1000);
    dans_l_actif = actif().count();
    HWND combo = GetDlgItem(d, 1005);
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(1005, CBN_SELCHANGE), LPARAM(combo));
    EXPECT_EQ(actif().count(), 1) << "changing the layer removes the lines from the former one";
    cliquer(d, 1000);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(766);
  pomper();
  EXPECT_GT(dans_l_actif, 1);
  TCalque* hachures = dessin().calque(1);
  ASSERT_GT(hachures->count(), 0) << "OK keeps the lines in the chosen layer";
  for (std::int32_t i = 0; i < hachures->count(); ++i)
    EXPECT_EQ(typeid(*hachures->forme(i)), typeid(Tforme_dessin)) << "plain paths";
  EXPECT_EQ(actif().count(), 1) << "the shape itself is unchanged";
  // The lines the dialog applied make one undo step of the command.
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_NE(derniere_etape().find("Remplissage vectoriel"), std::string::npos) << derniere_etape();
}

// The wheel over the dialog scrolls the pattern list one line at a time,
// never past its first line.
TEST_F(TramesEtCouleurs, TheWheelOverTheDialogScrollsThePatternListOneLine) {
  rectangle(1000, 1000, 2000, 2000);
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  std::int32_t patrons = 0, apres_bas = -1, apres_haut = -1, au_dessus = -1;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    HWND l = GetDlgItem(d, 600);
    patrons = std::int32_t(SendMessageA(l, LB_GETCOUNT, 0, 0));
    const WPARAM vers_le_bas = WPARAM(std::uint32_t(std::uint16_t(-120)) << 16);
    const WPARAM vers_le_haut = WPARAM(std::uint32_t(120) << 16);
    SendMessageA(d, WM_MOUSEWHEEL, vers_le_bas, 0);
    apres_bas = std::int32_t(SendMessageA(l, LB_GETTOPINDEX, 0, 0));
    SendMessageA(d, WM_MOUSEWHEEL, vers_le_haut, 0);
    apres_haut = std::int32_t(SendMessageA(l, LB_GETTOPINDEX, 0, 0));
    SendMessageA(d, WM_MOUSEWHEEL, vers_le_haut, 0);
    au_dessus = std::int32_t(SendMessageA(l, LB_GETTOPINDEX, 0, 0));
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(766);
  pomper();
  ASSERT_GT(patrons, 2);
  EXPECT_EQ(apres_bas, 1);
  EXPECT_EQ(apres_haut, 0);
  EXPECT_EQ(au_dessus, 0);
}

// A colour chosen with a colour button is stored at once and repaints the
// large preview, the pattern list and the family lines.
TEST_F(TramesEtCouleurs, AChosenMotifColourIsStoredAndRepaintsThePreviews) {
  rectangle(1000, 1000, 2000, 2000);
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  const COLORREF avant = couleurs_des_motifs()[3];
  std::vector<int> non_repeints;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    for (int id : {800, 600, 900}) ValidateRect(GetDlgItem(d, id), nullptr);
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1603)), LPARAM(RGB(10, 20, 30)));
    for (int id : {800, 600, 900})
      if (!GetUpdateRect(GetDlgItem(d, id), nullptr, FALSE)) non_repeints.push_back(id);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(766);
  pomper();
  EXPECT_EQ(non_repeints, std::vector<int>{});
  EXPECT_EQ(couleurs_des_motifs()[3], RGB(10, 20, 30));
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Store the motif color table in regedit-3", 0),
            std::int32_t(RGB(10, 20, 30)));
  couleurs_des_motifs()[3] = avant;
  Enregistrer_les_couleurs_des_motifs();
}

// "Convertir en image pixelisée " and the coefficient beside it, its spin
// button too, show only while applied lines are in place.
TEST_F(TramesEtCouleurs, TheConversionControlsShowOnlyWhileLinesAreApplied) {
  rectangle(1000, 1000, 2000, 2000);
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  std::vector<bool> avant, apres;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    auto* dialogue = dynamic_cast<TDial_trame_number*>(FindWindow(d));
    ASSERT_NE(dialogue, nullptr);
    ASSERT_NE(dialogue->edit_proportion_scannage->un_plus_moins, nullptr);
    const HWND spin = dialogue->edit_proportion_scannage->un_plus_moins->hwindow;
    auto visibles = [&] {
      std::vector<bool> v;
      for (int id : {821, 823}) v.push_back(IsWindowVisible(GetDlgItem(d, id)) != 0);
      v.push_back(IsWindowVisible(spin) != 0);
      return v;
    };
    avant = visibles();
    choisir(d, "HORIZONTALES");
    cliquer(d, 1000);
    apres = visibles();
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(766);
  pomper();
  EXPECT_EQ(avant, (std::vector<bool>{false, false, false})) << "button 821, edit 823, its spin button";
  EXPECT_EQ(apres, (std::vector<bool>{true, true, true}));
}

// Every push button of the dialog shows its whole caption, "Nouveau
// calque..." beside the layer list included.
TEST_F(TramesEtCouleurs, ThePushButtonsShowTheirWholeCaptions) {
  rectangle(1000, 1000, 2000, 2000);
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  std::vector<std::string> coupes;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    for (int id : {820, 821, 1000, 1002, 1006}) {
      HWND b = GetDlgItem(d, id);
      char legende[128] = {};
      GetWindowTextA(b, legende, sizeof legende);
      std::string t = legende;
      t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
      HDC dc = GetDC(b);
      HGDIOBJ ancienne = SelectObject(dc, HGDIOBJ(SendMessageA(b, WM_GETFONT, 0, 0)));
      SIZE s{};
      GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
      SelectObject(dc, ancienne);
      ReleaseDC(b, dc);
      RECT c{};
      GetClientRect(b, &c);
      // The caption inside the button's 3D edges.
      if (s.cx > c.right - 6) coupes.push_back(t + " " + std::to_string(s.cx) + "/" + std::to_string(c.right));
    }
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(766);
  pomper();
  EXPECT_TRUE(coupes.empty()) << ::testing::PrintToString(coupes);
}

// "Choisir un motif pixelisée" lists the program's pixel motifs, 64 pixels
// an item (a vector pattern's item is lower), and the motif chosen in the
// list becomes the texture of the selected shape.
TEST_F(TramesEtCouleurs, APixelMotifChosenInTheListTexturesTheSelection) {
  rectangle(1000, 1000, 2000, 2000);
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  std::int32_t lignes = -1, hauteur_vectorielle = 0, hauteur_pixelisee = 0;
  std::string motif;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    auto* dialogue = dynamic_cast<TDial_trame_number*>(FindWindow(d));
    ASSERT_NE(dialogue, nullptr);
    HWND l = GetDlgItem(d, 600);
    hauteur_vectorielle = std::int32_t(SendMessageA(l, LB_GETITEMHEIGHT, 0, 0));
    dialogue->check_remplir_avec_une_trame_pixeliser->SetCheck(0);
    cliquer(d, 1001);  // a click checks it
    hauteur_pixelisee = std::int32_t(SendMessageA(l, LB_GETITEMHEIGHT, 0, 0));
    lignes = std::int32_t(SendMessageA(l, LB_GETCOUNT, 0, 0));
    if (lignes > 0) {
      if (auto* b = dynamic_cast<T_Bitmap_Liste*>(collection_des_motifs().at(0))) motif = b->le_nom_au_motif;
      SendMessageA(l, LB_SETCURSEL, 0, 0);
      SendMessageA(d, WM_COMMAND, MAKEWPARAM(600, LBN_SELCHANGE), LPARAM(l));
    }
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);  // the record keeps its choice
  }));
  commande(766);
  pomper();
  T_collection_motif attendus;
  Remplir_la_liste_box_de_trame_pixeliser(attendus, Dossier_des_trames());
  ASSERT_GT(attendus.count(), 0) << "the program's folder holds motifs";
  EXPECT_EQ(lignes, attendus.count()) << "one line per motif of the folder";
  EXPECT_EQ(motif, dynamic_cast<T_Bitmap_Liste*>(attendus.at(0))->le_nom_au_motif);
  EXPECT_EQ(actif().forme(0)->texture, motif) << "the selected shape takes the motif";
  EXPECT_EQ(hauteur_pixelisee, 64);
  EXPECT_GT(hauteur_vectorielle, 12);
  EXPECT_LT(hauteur_vectorielle, 64);
}

// "Ajouter un fichier Pattern...": the chosen file's headers are shown for
// confirmation; OK appends the file and the list shows its patterns last,
// Annuler appends nothing. The file's folder is remembered.
TEST_F(TramesEtCouleurs, APatternFileAddedFromTheDialogIsListedAfterConfirmation) {
  rectangle(1000, 1000, 2000, 2000);
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  const std::string fichier = std::string(ZIZIRE_TEST_DATA) + "/dialogs/trames/petit.pat";
  std::filesystem::remove(Fichier_pattern_de_l_utilisateur());
  for (const int reponse : {IDCANCEL, IDOK}) {
    std::vector<std::string> entetes;
    std::int32_t avant = -1, apres = -1;
    std::string dernier;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      pomper();
      HWND l = GetDlgItem(d, 600);
      avant = std::int32_t(SendMessageA(l, LB_GETCOUNT, 0, 0));
      platform::script_answer(platform::ScriptedAnswer::file(fichier));
      platform::script_answer(platform::ScriptedAnswer::run([&](HWND c) {
        pomper();
        char titre[64] = {};
        GetWindowTextA(c, titre, sizeof titre);
        entetes.push_back(titre);
        HWND boite = GetDlgItem(c, 100);
        for (LRESULT i = 0; i < SendMessageA(boite, LB_GETCOUNT, 0, 0); ++i) {
          char t[256] = {};
          SendMessageA(boite, LB_GETTEXT, WPARAM(i), LPARAM(t));
          entetes.push_back(t);
        }
        SendMessageA(c, WM_COMMAND, reponse, 0);
      }));
      cliquer(d, 820);
      apres = std::int32_t(SendMessageA(l, LB_GETCOUNT, 0, 0));
      if (auto* t = dynamic_cast<T_Trame_Liste*>(collection_des_motifs().at(apres - 1))) dernier = t->motif_name;
      SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
    }));
    commande(766);
    pomper();
    ASSERT_EQ(entetes.size(), 6u) << "the title and the five headers";
    EXPECT_EQ(entetes[0], "Ajouter tous ces motifs");
    EXPECT_EQ(entetes[1], "*LIGNES45,Lignes à 45 degrés");
    EXPECT_EQ(entetes[5], "*FAUTE,Une ligne malformée");
    if (reponse == IDCANCEL) {
      EXPECT_EQ(apres, avant) << "Annuler appends nothing";
      EXPECT_FALSE(std::filesystem::exists(Fichier_pattern_de_l_utilisateur()));
    } else {
      EXPECT_EQ(apres, avant + 5) << "OK appends the five patterns";
      EXPECT_EQ(dernier, "FAUTE,Une ligne malformée");
    }
  }
  EXPECT_NE(TDisque_window_base::Lecture_du_chemin("pat").find("trames"), std::string::npos)
      << TDisque_window_base::Lecture_du_chemin("pat");
  std::filesystem::remove(Fichier_pattern_de_l_utilisateur());
}

// A double-click on a pattern applies it and closes the dialog with OK: the
// lines stay.
TEST_F(TramesEtCouleurs, ADoubleClickedPatternIsAppliedAndKept) {
  rectangle(1000, 1000, 2000, 2000);
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    choisir(d, "HORIZONTALES");
    HWND l = GetDlgItem(d, 600);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(600, LBN_DBLCLK), LPARAM(l));
  }));
  commande(766);
  pomper();
  EXPECT_GT(actif().count(), 1) << "the lines are kept";
  EXPECT_NE(derniere_etape().find("Remplissage vectoriel"), std::string::npos) << derniere_etape();
}

// OK with a pattern chosen and nothing applied applies it first, into the
// layer the dialog shows: the combo's only while "Afficher les hachures sur
// ce calque :" is checked, whatever layer the hidden combo was left on.
TEST_F(TramesEtCouleurs, OkAppliesTheChosenPatternFirstIntoTheLayerShown) {
  rectangle(1000, 1000, 2000, 2000);
  dessin().list_calque->Add(new TCalque("Hachures"));
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  for (const bool sur_le_calque : {false, true}) {
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
      pomper();
      auto* dialogue = dynamic_cast<TDial_trame_number*>(FindWindow(d));
      ASSERT_NE(dialogue, nullptr);
      // The box is the one the record kept; a click toggles it.
      dialogue->check_appliquer_a_un_calque->SetCheck(0);
      cliquer(d, 1004);
      ASSERT_TRUE(dialogue->check_appliquer_a_un_calque->GetCheck());
      HWND combo = GetDlgItem(d, 1005);
      SendMessageA(combo, CB_SETCURSEL, 1, 0);
      SendMessageA(d, WM_COMMAND, MAKEWPARAM(1005, CBN_SELCHANGE), LPARAM(combo));
      if (!sur_le_calque) {
        cliquer(d, 1004);
        ASSERT_FALSE(dialogue->check_appliquer_a_un_calque->GetCheck());
        ASSERT_FALSE(IsWindowVisible(combo));
      }
      choisir(d, "HORIZONTALES");
      SendMessageA(d, WM_COMMAND, IDOK, 0);
    }));
    commande(766);
    pomper();
    TCalque* hachures = dessin().calque(1);
    if (sur_le_calque) {
      EXPECT_GT(hachures->count(), 0) << "the combo's layer, checked";
    } else {
      EXPECT_GT(actif().count(), 1) << "the active layer, the combo hidden";
      EXPECT_EQ(hachures->count(), 0);
    }
    while (actif().count() > 1) actif().atfree(actif().count() - 1);
    while (hachures->count() > 0) hachures->atfree(0);
    actif().vide_selection();
    actif().Ajoute_un_index(0);
  }
  rec_trame_number.sur_un_calque = 0;  // kept between openings: leave it as found
}

// OK in the vector pattern mode with no pattern chosen changes nothing, so
// it leaves no undo step behind.
TEST_F(TramesEtCouleurs, OkWithoutAPatternRecordsNoStep) {
  rectangle(1000, 1000, 2000, 2000);
  RegWritePrivateProfileString("Préférence", "Save state of prefinite hatch pattern", "1");
  const std::int32_t avant = etapes();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); }));
  commande(766);
  pomper();
  EXPECT_EQ(actif().count(), 1);
  EXPECT_EQ(etapes(), avant);
}

TEST_F(TramesEtCouleurs, AScreenOf80CellsAcrossA400By200Picture) {
  Tforme_TBitMap* b = image(400, 200, [](int x, int y) { return RGB(x * 255 / 399, y, 0); });
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    ecrire(d, 101, "80");
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(719);
  pomper();
  ASSERT_EQ(actif().count(), 1);
  auto* t = dynamic_cast<tforme_buffer*>(actif().forme(0));
  ASSERT_NE(t, nullptr) << "more than 50 cells forces a dot screen";
  ASSERT_EQ(t->nombre_de_rangees(), 40);
  EXPECT_EQ(t->rangee(0)->nombre, 80);
  EXPECT_EQ(t->rangee(39)->dot(79).color, RGB(395 * 255 / 399 + 1, 197, 0))
      << "the average of the last 5 x 5 block";
  (void)b;
  // Unbuffered: one path per cell, squares of the cell size.
  auto* f = new TBitmap(400, 200);
  TForme* g = Construire_la_trame(f, TRect{0, 0, 8000, 4000}, 80, false, true, false);
  auto* groupe = dynamic_cast<tforme_groupe*>(g);
  ASSERT_NE(groupe, nullptr);
  EXPECT_EQ(groupe->nombre_de_membres(), 80 * 40);
  delete g;
  delete f;
}

// The screening records its timed step however its dialog ends, once.
TEST_F(TramesEtCouleurs, AnnulerOfTheScreeningLeavesThePicture) {
  Tforme_TBitMap* b = image(40, 20, [](int x, int) { return RGB(x, 0, 0); });
  const std::int32_t avant = etapes();
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(719);
  pomper();
  ASSERT_EQ(actif().count(), 1);
  EXPECT_EQ(actif().forme(0), b);
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_NE(derniere_etape().find("Tramage de l'image, "), std::string::npos) << derniere_etape();
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(719);
  pomper();
  ASSERT_EQ(actif().count(), 1) << "the screen replaces the picture";
  EXPECT_EQ(dynamic_cast<Tforme_TBitMap*>(actif().forme(0)), nullptr);
  EXPECT_EQ(etapes(), avant + 2);
  EXPECT_NE(derniere_etape().find("Tramage de l'image, "), std::string::npos) << derniere_etape();
}

TEST_F(TramesEtCouleurs, ReplacementTrialsAreUndoneBitForBitByAnnuler) {
  Tforme_TBitMap* b = image(30, 20, [](int x, int y) { return Get_HLS_RGB(x * 12, 0.3 + y * 0.02, 0.9); });
  const auto avant = pixels(b);
  std::vector<COLORREF> pendant;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    cliquer(d, 3);
    ecrire(d, 103, "45");
    cliquer(d, 1001);
    pendant = pixels(b);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(781);
  pomper();
  EXPECT_NE(pendant, avant) << "the trials changed the picture";
  EXPECT_EQ(pixels(b), avant);
  EXPECT_EQ(b->nom_de_l_image, "photo.png");
}

// OK keeps the trials in a new temporary file that becomes the picture's
// file; OK with nothing tried leaves the picture on its own file.
TEST_F(TramesEtCouleurs, ReplacementOkNamesATemporaryFileOnlyAfterATrial) {
  Tforme_TBitMap* b = image(30, 20, [](int x, int) { return Get_HLS_RGB(x * 12, 0.5, 0.9); });
  const auto avant = pixels(b);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    EXPECT_EQ(pixels(b), avant) << "opening tries nothing";
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(781);
  pomper();
  EXPECT_EQ(pixels(b), avant);
  EXPECT_EQ(b->nom_de_l_image, "photo.png") << "nothing tried";
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    cliquer(d, 3);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(781);
  pomper();
  EXPECT_NE(b->nom_de_l_image, "photo.png");
  EXPECT_NE(b->nom_de_l_image.find(".bmp"), std::string::npos) << b->nom_de_l_image;
}

// "Essayer" works on the picture as it is, so a second press recolours the
// first result; a new threshold starts again from the picture before the
// trials. A picture too wide to re-try at each keystroke waits for
// "Essayer". The pipettes' colours try nothing by themselves.
TEST_F(TramesEtCouleurs, ReplacementTrialsAddUpAndANewThresholdStartsAgain) {
  const COLORREF remplacer = couleur_a_remplacer, obtenir = couleur_a_obtenir;
  // Greys, white to replace and a greyish red to obtain: a replaced pixel
  // is still near-grey at half its lightness, so a second trial halves it
  // again.
  auto gris = [](int x, int) { return RGB(150 + x, 150 + x, 150 + x); };
  auto pipettes = [](HWND d) {
    SendMessageA(d, WM_USER + 1014, 201, LPARAM(0xFFFFFF));
    SendMessageA(d, WM_USER + 1014, 202, LPARAM(RGB(150, 130, 130)));
    pomper();
  };
  Tforme_TBitMap* b = image(30, 20, gris);
  const auto avant = pixels(b);
  std::vector<COLORREF> pipees, une, deux, seuil;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pipettes(d);
    pipees = pixels(b);
    cliquer(d, 3);
    une = pixels(b);
    cliquer(d, 3);
    deux = pixels(b);
    ecrire(d, 103, "33");
    seuil = pixels(b);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(781);
  pomper();
  EXPECT_EQ(pipees, avant) << "a pipette's colour tries nothing";
  EXPECT_NE(une, avant);
  EXPECT_NE(deux, une) << "the second trial recolours the first one's result";
  EXPECT_EQ(seuil, une) << "the new threshold starts from the picture before the trials";
  EXPECT_EQ(pixels(b), avant);

  actif().vide_selection();
  Tforme_TBitMap* large = image(6000, 2, gris);
  const auto avant_large = pixels(large);
  std::vector<COLORREF> tape, essaye;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pipettes(d);
    ecrire(d, 103, "34");
    tape = pixels(large);
    cliquer(d, 3);
    essaye = pixels(large);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(781);
  pomper();
  EXPECT_EQ(tape, avant_large) << "6000 pixels wide: not re-tried while typing";
  EXPECT_NE(essaye, avant_large) << "\"Essayer\" still works";
  couleur_a_remplacer = remplacer;
  couleur_a_obtenir = obtenir;
}

// Letting a slider go records the gesture as one undo step; Annuler then
// records the picture given back, so that the undo list ends on the drawing
// as it is.
TEST_F(TramesEtCouleurs, ReplacementSliderReleaseIsOneUndoStep) {
  Tforme_TBitMap* b = image(30, 20, [](int x, int y) { return Get_HLS_RGB(x * 12, 0.3 + y * 0.02, 0.9); });
  const auto avant = pixels(b);
  const std::int32_t etapes_avant = etapes();
  std::int32_t pendant = 0;
  std::string libelle;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    HWND barre = GetDlgItem(d, 200);
    SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 200), LPARAM(barre));
    EXPECT_EQ(etapes(), etapes_avant) << "no step while dragging";
    SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), LPARAM(barre));
    pendant = etapes();
    libelle = derniere_etape();
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(781);
  pomper();
  EXPECT_EQ(pendant, etapes_avant + 1);
  EXPECT_NE(libelle.find("Changer la luminosité"), std::string::npos) << libelle;
  EXPECT_EQ(pixels(b), avant);
  EXPECT_EQ(etapes(), etapes_avant + 2) << "the picture given back is recorded";
}

// The pipettes: a white face with their picture in a light grey frame.
TEST_F(TramesEtCouleurs, ReplacementPipettesShowTheirPicture) {
  image(30, 20, [](int, int) { return RGB(0, 200, 0); });
  int cadre = 0, blanc = 0, sombre = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    platform::Surface face;
    ASSERT_TRUE(platform::read_window_pixels(GetDlgItem(d, 201), face));
    for (int y = 0; y < face.height; ++y)
      for (int x = 0; x < face.width; ++x) {
        const auto p = face.get(x, y);
        cadre += p == platform::pixel_from_colorref(0xC0C0C0);
        blanc += p == platform::pixel_from_colorref(0xFFFFFF);
        sombre += p == platform::pixel_from_colorref(RGB(40, 40, 40));
      }
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(781);
  pomper();
  EXPECT_GT(cadre, 0);
  EXPECT_GT(blanc, 0);
  EXPECT_GT(sombre, 0) << "the pipette's picture";
}

TEST_F(TramesEtCouleurs, BitsOneAndEightOfRedShowDollar81AndAnnulerRestores) {
  Tforme_TBitMap* b = image(8, 8, [](int x, int y) { return RGB(x * 20, y * 20, 7); });
  const auto avant = pixels(b);
  std::string hexa, decimal;
  COLORREF pendant = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    cliquer(d, 1000);
    cliquer(d, 1007);
    hexa = texte(d, 1024);
    decimal = texte(d, 1030);
    pendant = pixel(b, 0, 0);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(9643);
  pomper();
  EXPECT_EQ(hexa, "$81");
  EXPECT_EQ(decimal, "129");
  EXPECT_EQ(pendant, RGB(129, 0, 7)) << "OU with 129 on a red of 0";
  EXPECT_EQ(pixels(b), avant) << "Annuler gives the picture of the opening back";
}

// The bit buttons show their digit large: the rows its ink covers are those
// of a 24-pixel face, not of the dialog's small one.
TEST_F(TramesEtCouleurs, TheBitDigitsAreDrawnLarge) {
  image(8, 8, [](int, int) { return RGB(0, 0, 0); });
  int lignes = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    platform::Surface face;
    ASSERT_TRUE(platform::read_window_pixels(GetDlgItem(d, 1000), face));
    for (int y = 0; y < face.height; ++y) {
      bool encre = false;
      for (int x = 3; x < face.width - 3; ++x) {
        // The face is white; the digit's ink is whatever is not.
        encre = encre || platform::colorref_from_pixel(face.get(x, y)) != 0xFFFFFF;
      }
      lignes += encre ? 1 : 0;
    }
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(9643);
  pomper();
  EXPECT_GE(lignes, 13) << "rows of the digit's ink";
}

TEST_F(TramesEtCouleurs, ColourChangeStartsEveryChoiceFromTheOpeningPictures) {
  Tforme_TBitMap* a = image(4, 4, [](int, int) { return RGB(200, 100, 50); });
  Tforme_TBitMap* b = image(4, 4, [](int, int) { return RGB(90, 180, 60); });
  Tforme_TBitMap* c = image(4, 4, [](int, int) { return RGB(30, 60, 210); });
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    cliquer(d, 1001);  // green
    cliquer(d, 1000);  // then red
    EXPECT_EQ(pixel(a, 0, 0), RGB(200, 0, 0)) << "the red channel of the original, not of the green result";
    cliquer(d, 1008);  // the wheel
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(9210);
  pomper();
  // Selection order runs from the highest index: c, b, a take 0, 120, 240.
  const Tforme_TBitMap* dans_l_ordre[3] = {c, b, a};
  for (int i = 0; i < 3; ++i) {
    double h, l, s;
    tcolorref_to_hls(pixel(const_cast<Tforme_TBitMap*>(dans_l_ordre[i]), 1, 1), h, l, s);
    EXPECT_NEAR(h, 120 * i, 1) << i;
  }
}

TEST_F(TramesEtCouleurs, TheHueShiftWindowShiftsLiveAndRecordsOneStepWhenClosed) {
  Tforme_TBitMap* b = image(6, 4, [](int, int) { return RGB(255, 0, 0); });
  const std::int32_t etapes_avant = etapes();
  commande(9642);
  pomper();
  HWND d = FindWindowA(nullptr, "Décalage des Teintes");
  ASSERT_NE(d, nullptr);
  ecrire(d, 1000, "40");
  ecrire(d, 1000, "-30");
  EXPECT_EQ(pixel(b, 2, 2), Get_HLS_RGB(330, 0.5, 1)) << "from the opening picture, not from the 40 shift";
  EXPECT_EQ(etapes(), etapes_avant) << "no step per keystroke";
  SendMessageA(d, WM_SYSCOMMAND, 0xF060, 0);
  pomper();
  EXPECT_EQ(etapes(), etapes_avant + 1);
  EXPECT_EQ(pixel(b, 2, 2), Get_HLS_RGB(330, 0.5, 1)) << "closing keeps the shift";
}

}  // namespace
}  // namespace attributs
