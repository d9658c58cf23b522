// The texture windows over a library in the per-user data folder: the
// texture dialog's first preview makes the bitmap, Appliquer and Cancel;
// the picker's scroll range and inserted size; the textured frame's
// geometry; the blob dialog's list and its OK rule; the texture dialog's
// and the editor's changes on a disk that refuses them.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>  // setenv
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "bitmap/bibliotheque_textures.h"  // Charger_l_image_de_texture
#include "bitmap/forme_bitmap.h"
#include "dialogs/d_ajouter_cadre.h"
#include "dialogs/d_ajouter_un_blob.h"
#include "dialogs/dialtexture.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/fenetre_texture.h"
#include "foundation/u_fast_bitmap.h"
#include "framework/wbase.h"  // WMP_SET_PAINTURE_CONTROL, FindWindow
#include "framework/wcontrol.h"  // Case_cochee
#include "model/font_ob2.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_text
#include "panels/barre_popup.h"  // services_des_barres_popup
#include "platform/codecs/jpeg.h"
#include "platform/gdi/gdi.h"  // GetPixel
#include "platform/system/error_text.h"
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"     // set_message_box_sink
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/test_api.h"  // recorded_beeps
#include "platform/win/win.h"  // GetDC
#include "view/figures_inserees.h"
#include "view/outils.h"  // Ttool_drawing
#include "ligne_d_etat_temoin.h"
#include "support/checks.h"            // REQUIRE_CHECKER
#include "support/dossier_en_tmpfs.h"  // DossierEnTmpfs
#include "support/echecs_dits.h"       // EchecsDits
#include "support/fenetres.h"          // controles_qui_se_chevauchent

namespace {

namespace fs = std::filesystem;
using attributs::DialoguesAttributs;

class Textures : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    dossier_ = fs::path(platform::data_dir()) / "texture";
    fs::create_directories(dossier_);
  }
  void TearDown() override {
    if (dialogue_texture != nullptr) commande(512);
    pomper();
    std::error_code e;
    fs::remove_all(dossier_, e);
    DialoguesAttributs::TearDown();
  }
  void liste(const std::string& texte) { std::ofstream(dossier_ / "texture.txt", std::ios::binary) << texte; }
  void jpeg(const std::string& nom, int w, int h) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    TFastBitmap2 f;
    f.Copy(b.get());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) f.SetPixel(x, y, RGB(x, y, 128));
    TJPEGImage j;
    j.Assign(b.get());
    j.SaveToFile((dossier_ / nom).string());
  }
  fs::path dossier_;
};

TEST_F(Textures, TheFirstPreviewMakesTheBitmapAndCancelAfterApplyGivesBackEachTexture) {
  liste("Bois=Bois\r\nMarbre=Veine\r\n*EOF\r\n");
  jpeg("Bois.jpg", 80, 40);
  jpeg("Marbre.jpg", 60, 30);
  forme(0).texture = "a.bmp";
  forme(1).texture = "b.bmp";
  forme(2).texture = "";
  commande(512);
  pomper();
  ASSERT_NE(dialogue_texture, nullptr);
  HWND d = dialogue_texture->hwindow;
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(SendMessageA(GetDlgItem(d, 101), LB_GETCOUNT, 0, 0), 2);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 300))) << "Cycle offered with textures";

  SendMessageA(GetDlgItem(d, 101), LB_SETCURSEL, 0, 0);
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(101, LBN_SELCHANGE), LPARAM(GetDlgItem(d, 101)));
  pomper();
  EXPECT_TRUE(fs::exists(dossier_ / "Bois.bmp")) << "the preview made the bitmap";
  EXPECT_FALSE(fs::exists(dossier_ / "Bois.jpg"));
  {
    // Its row, drawn before, shows the new bitmap beside the name.
    UpdateWindow(GetDlgItem(d, 101));
    TBitmap image;
    ASSERT_TRUE(Charger_l_image_de_texture((dossier_ / "Bois.bmp").string(), image));
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ ancienne = SelectObject(source, image.Handle());
    HDC dc = GetDC(GetDlgItem(d, 101));
    RECT ligne{};
    SendMessageA(GetDlgItem(d, 101), LB_GETITEMRECT, 0, LPARAM(&ligne));
    EXPECT_EQ(GetPixel(dc, ligne.left + 102 + 20, ligne.top + 10), GetPixel(source, 20, 10));
    ReleaseDC(GetDlgItem(d, 101), dc);
    SelectObject(source, ancienne);
    DeleteDC(source);
  }

  SendMessageA(d, WM_COMMAND, 510, 0);  // Appliquer
  pomper();
  for (int i = 0; i < 3; ++i) EXPECT_NE(forme(i).texture.find("Bois.bmp"), std::string::npos) << i;
  SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  pomper();
  EXPECT_EQ(forme(0).texture, "a.bmp");
  EXPECT_EQ(forme(1).texture, "b.bmp");
  EXPECT_EQ(forme(2).texture, "");
}

// A press on the preview beeps while nothing is previewed; once a picture
// shows, it opens the menu, whose "Insérer" puts the picture in the
// drawing, 5000 twips wide at its own proportion, as the only selected
// element.
TEST_F(Textures, ThePreviewsMenuInsertsThePictureFiveThousandTwipsWide) {
  liste("Bois=Bois\r\n*EOF\r\n");
  jpeg("Bois.jpg", 80, 40);
  commande(512);
  pomper();
  ASSERT_NE(dialogue_texture, nullptr);
  HWND d = dialogue_texture->hwindow;
  HWND apercu = GetDlgItem(d, 2000);
  const std::int32_t n = actif().count();
  platform::clear_recorded_beeps();
  SendMessageA(apercu, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));  // nothing previewed: no menu
  EXPECT_EQ(platform::recorded_beeps().size(), 1u);
  EXPECT_EQ(actif().count(), n);
  SendMessageA(GetDlgItem(d, 101), LB_SETCURSEL, 0, 0);
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(101, LBN_SELCHANGE), LPARAM(GetDlgItem(d, 101)));
  pomper();
  platform::script_answer(platform::ScriptedAnswer::menu(500));
  SendMessageA(apercu, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  pomper();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the menu opened";
  ASSERT_EQ(actif().count(), n + 1);
  auto* f = dynamic_cast<Tforme_TBitMap*>(actif().forme(n));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rect.right - f->rect.left, 5000);
  EXPECT_EQ(f->rect.bottom - f->rect.top, 2500);
  EXPECT_EQ(actif().count_sel(), 1);
  EXPECT_EQ(actif().last_selection(), f);
}

// The preview shows the texture chosen in the list: the second one's
// picture from its corner, not the first row of the list (name and
// thumbnail) drawn into the preview whatever was chosen.
TEST_F(Textures, ThePreviewShowsTheChosenTexture) {
  liste("Bois=Bois\r\nMarbre=Marbre\r\n*EOF\r\n");
  jpeg("Bois.jpg", 80, 40);
  jpeg("Marbre.jpg", 60, 30);
  commande(512);
  pomper();
  ASSERT_NE(dialogue_texture, nullptr);
  HWND d = dialogue_texture->hwindow;
  HWND apercu = GetDlgItem(d, 2000);
  ASSERT_NE(apercu, nullptr);
  for (int i : {0, 1}) {  // the larger Bois first, then Marbre
    SendMessageA(GetDlgItem(d, 101), LB_SETCURSEL, i, 0);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(101, LBN_SELCHANGE), LPARAM(GetDlgItem(d, 101)));
    pomper();
    InvalidateRect(apercu, nullptr, FALSE);
    UpdateWindow(apercu);
  }
  HDC dc = GetDC(apercu);
  // The picture's pixels are RGB(x, y, 128), near black-blue at its corner
  // and reddish along its top; past its 60 x 30 pixels the workspace colour,
  // with nothing left of the 80 x 40 picture shown before.
  const COLORREF coin = GetPixel(dc, 2, 2), haut = GetPixel(dc, 50, 2), droite = GetPixel(dc, 70, 2),
                 dessous = GetPixel(dc, 2, 35);
  ReleaseDC(apercu, dc);
  EXPECT_LT(GetRValue(coin), 24);
  EXPECT_NEAR(GetBValue(coin), 128, 24);
  EXPECT_NEAR(GetRValue(haut), 50, 24);
  EXPECT_NEAR(GetBValue(haut), 128, 24);
  EXPECT_EQ(droite, GetSysColor(COLOR_APPWORKSPACE));
  EXPECT_EQ(dessous, GetSysColor(COLOR_APPWORKSPACE));
}

// The preview says the picture's file size and resolution: once when its
// first view makes the bitmap, and whenever it paints the picture.
TEST_F(Textures, ThePreviewTellsThePicturesSizeAndResolution) {
  liste("Bois=Bois\r\n*EOF\r\n");
  jpeg("Bois.jpg", 80, 40);
  LigneDEtatTemoin temoin;
  commande(512);
  pomper();
  ASSERT_NE(dialogue_texture, nullptr);
  HWND d = dialogue_texture->hwindow;
  HWND apercu = GetDlgItem(d, 2000);
  auto dits = [&] {
    std::int32_t n = 0;
    for (const auto& m : temoin.ligne.messages)
      if (m.texte.find("Taille du fichier") != std::string::npos && m.texte.find("(80 x 40)") != std::string::npos &&
          m.duree == 3200 && m.couleur == kStatusBleu)
        ++n;
    return n;
  };
  SendMessageA(GetDlgItem(d, 101), LB_SETCURSEL, 0, 0);
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(101, LBN_SELCHANGE), LPARAM(GetDlgItem(d, 101)));
  EXPECT_EQ(dits(), 1) << "the conversion";
  temoin.ligne.messages.clear();
  InvalidateRect(apercu, nullptr, FALSE);
  UpdateWindow(apercu);
  EXPECT_GE(dits(), 1) << "the paint";
}

// The tool options window steps aside while a texture's name is asked and
// comes back after.
TEST_F(Textures, TheNameQuestionPutsTheToolWindowAsideMeanwhile) {
  struct Palette final : Ttool_drawing {
    HWND h = nullptr;
    HWND Fenetre_de_la_palette() const override { return h; }
  };
  auto palette = std::make_unique<Palette>();
  palette->h = CreateWindowExA(0, "Zizire_cadre_des_attributs", "outils", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40,
                               nullptr, nullptr, nullptr, nullptr);
  const HWND outils = palette->h;
  std::unique_ptr<Ttool_drawing> avant = std::move(Disque_window->window_outils);
  Disque_window->window_outils = std::move(palette);
  bool cachee = false;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) { cachee = !IsWindowVisible(outils); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  std::string nom = "Bois";
  EXPECT_TRUE(Ask_nom_texture(nullptr, nom));
  EXPECT_TRUE(cachee);
  EXPECT_TRUE(IsWindowVisible(outils));
  Disque_window->window_outils = std::move(avant);
  DestroyWindow(outils);
}

TEST_F(Textures, AMissingLibraryGivesAnEmptyListAndNoCycle) {
  fs::remove_all(dossier_);
  commande(512);
  pomper();
  ASSERT_NE(dialogue_texture, nullptr);
  HWND d = dialogue_texture->hwindow;
  EXPECT_EQ(SendMessageA(GetDlgItem(d, 101), LB_GETCOUNT, 0, 0), 0);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 300)));
  commande(512);
  pomper();
  EXPECT_EQ(dialogue_texture, nullptr) << "the command closes it";
}

// The frame dialog in texture mode: "Texture" widens it and gives the
// frame the first texture's bitmap (its JPEG kept), the strip shows that
// picture 2 pixels inside its frame; a fill colour turns back to a filled
// frame without texture, and Cancel leaves the layer as it was.
TEST_F(Textures, TheFramesTextureModeShowsThePictureAndAFillColourLeavesIt) {
  jpeg("Bois.jpg", 80, 40);
  liste("Bois=Bois\r\n*EOF\r\n");
  auto* texte = new tforme_text(3000, 4000);
  texte->af.raf.texte = "Cadre";
  texte->calcul();
  actif().metalist::insert(texte);
  actif().vide_selection();
  actif().Ajoute_un_index(actif().IndexOf(texte));
  const std::int32_t avant = actif().count();
  const std::int32_t place = actif().IndexOf(texte) - 1;  // the frame's, just under the one below the text
  const std::string bmp = (dossier_ / "Bois.bmp").string();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    RECT r{};
    GetWindowRect(d, &r);
    EXPECT_EQ(r.right - r.left, 220);
    auto* cadre = dynamic_cast<Tforme_dessin*>(actif().forme(place));
    ASSERT_NE(cadre, nullptr);
    SendMessageA(d, WM_COMMAND, 1002, LPARAM(GetDlgItem(d, 1002)));
    GetWindowRect(d, &r);
    EXPECT_EQ(r.right - r.left, 664);
    EXPECT_EQ(SendMessageA(GetDlgItem(d, 1003), LB_GETCURSEL, 0, 0), 0);
    EXPECT_NE(cadre->texture.find("Bois.bmp"), std::string::npos) << cadre->texture;
    EXPECT_TRUE(fs::exists(dossier_ / "Bois.jpg")) << "the frame's preview keeps the JPEG";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1013)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 1006)));
    // The strip: its frame, and the picture from (2, 2).
    HWND bande = GetDlgItem(d, 1011);
    RedrawWindow(bande, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    TBitmap image;
    ASSERT_TRUE(Charger_l_image_de_texture(bmp, image));
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ ancienne = SelectObject(source, image.Handle());
    HDC dc = GetDC(bande);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    for (const POINT p : {POINT{0, 0}, POINT{30, 20}, POINT{79, 39}})
      EXPECT_EQ(GetPixel(dc, 2 + p.x, 2 + p.y), GetPixel(source, p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(GetPixel(dc, 2 + 80, 2 + 10), RGB(255, 255, 255)) << "unscaled";
    ReleaseDC(bande, dc);
    SelectObject(source, ancienne);
    DeleteDC(source);
    // A fill colour: filled again, the texture dropped, the colours back.
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1006)), LPARAM(RGB(0, 128, 0)));
    EXPECT_TRUE(Case_cochee(FindWindow(d), 1012));
    EXPECT_FALSE(Case_cochee(FindWindow(d), 1002));
    EXPECT_EQ(cadre->texture, "");
    EXPECT_EQ(cadre->brush1.lbColor, RGB(0, 128, 0));
    // Narrowed again through "Remplissage" (a click toggles the box).
    SendMessageA(d, WM_COMMAND, 1002, LPARAM(GetDlgItem(d, 1002)));
    SendMessageA(d, WM_COMMAND, 1012, LPARAM(GetDlgItem(d, 1012)));
    GetWindowRect(d, &r);
    EXPECT_EQ(r.right - r.left, 220);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(9184);
  pomper();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(actif().count(), avant) << "Cancel takes the frame away";
}

std::vector<std::string> boites;
void noter_la_boite(const char* texte, UINT) { boites.emplace_back(texte); }

// Message boxes noted instead of shown while it lives.
struct BoitesNotees {
  BoitesNotees() {
    boites.clear();
    platform::set_message_box_sink(&noter_la_boite);
  }
  ~BoitesNotees() { platform::set_message_box_sink(nullptr); }
};

// The dialog's own commands over a library of three: the cycle selects
// each in turn and wraps, the deletion question names the texture, a
// refused name is said with the name, and "Aucune texture" leaves the
// shapes bare when the dialog goes.
TEST_F(Textures, CycleDeleteRefusedNameAndAucuneTexture) {
  liste("Bois=Bois\r\nMarbre=Veine\r\nGrandBois=GrandBois\r\n*EOF\r\n");
  for (const char* n : {"Bois.jpg", "Marbre.jpg", "GrandBois.jpg"}) jpeg(n, 40, 20);
  forme(0).texture = "a.bmp";
  forme(1).texture = "b.bmp";
  commande(512);
  pomper();
  ASSERT_NE(dialogue_texture, nullptr);
  HWND d = dialogue_texture->hwindow;
  HWND l = GetDlgItem(d, 101);
  ASSERT_EQ(SendMessageA(l, LB_GETCOUNT, 0, 0), 3);

  SendMessageA(d, WM_COMMAND, 300, 0);
  pomper();
  char titre[16] = {};
  GetWindowTextA(GetDlgItem(d, 300), titre, sizeof titre);
  EXPECT_STREQ(titre, "Stop");
  for (int attendu : {0, 1, 2, 0}) {
    SendMessageA(d, WM_TIMER, 300, 0);
    pomper();
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), attendu);
  }
  EXPECT_EQ(dialogue_texture->pc_texture_in_paint, "Bois.jpg") << "each step previews its texture";
  SendMessageA(d, WM_COMMAND, 300, 0);
  GetWindowTextA(GetDlgItem(d, 300), titre, sizeof titre);
  EXPECT_STREQ(titre, "Cycle");

  BoitesNotees notees;
  // A name that would leave the folder: the box says which.
  SendMessageA(l, LB_SETCURSEL, 1, 0);
  platform::script_answer(platform::ScriptedAnswer::run([](HWND q) { SetDlgItemTextA(q, 101, "../Pierre"); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  SendMessageA(d, WM_COMMAND, 410, 0);
  pomper();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find("../Pierre"), std::string::npos) << boites[0];
  EXPECT_EQ(boites[0].find("num\xC3\xA9rique"), std::string::npos) << boites[0];
  EXPECT_TRUE(fs::exists(dossier_ / "Marbre.bmp")) << "the cycle's previews made the bitmaps";

  // Deleting Bois asks about Bois (answered Yes) and leaves GrandBois.
  boites.clear();
  SendMessageA(l, LB_SETCURSEL, 0, 0);
  SendMessageA(d, WM_COMMAND, 420, 0);
  pomper();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].find("Voulez-vous supprimer 'Bois' ?"), std::string::npos) << boites[0];
  EXPECT_FALSE(fs::exists(dossier_ / "Bois.bmp"));
  EXPECT_TRUE(fs::exists(dossier_ / "GrandBois.bmp"));
  EXPECT_EQ(SendMessageA(l, LB_GETCOUNT, 0, 0), 2);

  // "Aucune texture": every selected shape loses its texture, and the
  // dialog's hiding does not give them back.
  SendMessageA(d, WM_COMMAND, 200, 0);
  pomper();
  EXPECT_FALSE(IsWindowVisible(d));
  EXPECT_EQ(forme(0).texture, "");
  EXPECT_EQ(forme(1).texture, "");
}

TEST_F(Textures, ThePickerScrollsByRowsAndInsertsAtSixThousandTwipsHigh) {
  EXPECT_EQ(Maximum_de_defilement_des_textures(7), 6);
  TRect c;
  ASSERT_TRUE(Cellule_de_la_texture(6, 0, c));
  EXPECT_EQ(c.left, 5);
  EXPECT_EQ(c.top, 405);
  EXPECT_FALSE(Cellule_de_la_texture(2, 1, c)) << "scrolled above the top";
  ASSERT_TRUE(Cellule_de_la_texture(4, 1, c));
  EXPECT_EQ(c.left, 325);
  EXPECT_EQ(c.top, 5);

  jpeg("Large.jpg", 400, 200);
  Tforme_TBitMap* f = Inserer_l_image_de_texture(actif(), (dossier_ / "Large.jpg").string());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rect.right - f->rect.left, 12000);
  EXPECT_EQ(f->rect.bottom - f->rect.top, 6000);

  // The command opens the window, centred on the screen for its 960 x 720
  // pictures, closes it, and opens it again.
  liste("Large=Large\r\n*EOF\r\n");
  commande(9407);
  pomper();
  ASSERT_NE(Fenetre_texture, nullptr);
  RECT r{};
  GetWindowRect(Fenetre_texture->hwindow, &r);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 960) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 720) / 2);
  EXPECT_EQ(r.right - r.left, 980 + GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXHSCROLL));
  EXPECT_EQ(r.bottom - r.top, 730 + GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION));
  commande(9407);
  EXPECT_NE(Fenetre_texture, nullptr) << "kept until the window closes";
  pomper();
  EXPECT_EQ(Fenetre_texture, nullptr);
  commande(9407);
  pomper();
  ASSERT_NE(Fenetre_texture, nullptr);
  commande(9407);
  pomper();
  EXPECT_EQ(Fenetre_texture, nullptr);
}

// Moving the mouse only redraws the cell frames: nothing is left to
// repaint, the frame under the mouse turns black and the others white.
TEST_F(Textures, TheMouseOnlyRedrawsTheCellFrames) {
  jpeg("Un.jpg", 320, 200);
  jpeg("Deux.jpg", 320, 200);
  liste("Un=Un\r\nDeux=Deux\r\n*EOF\r\n");
  commande(9407);
  pomper();
  ASSERT_NE(Fenetre_texture, nullptr);
  HWND h = Fenetre_texture->hwindow;
  UpdateWindow(h);
  const TRect c0 = Cadre_de_la_texture(TRect{5, 5, 315, 195});
  const TRect c1 = Cadre_de_la_texture(TRect{325, 5, 635, 195});
  EXPECT_EQ(c0.left, 1);
  EXPECT_EQ(c0.top, 6);
  EXPECT_EQ(c0.right, 319);
  EXPECT_EQ(c0.bottom, 204);
  struct Cas {
    int x, y;
    COLORREF gauche, droite;
  };
  for (const Cas& c : {Cas{100, 100, RGB(0, 0, 0), RGB(255, 255, 255)}, Cas{400, 100, RGB(255, 255, 255), RGB(0, 0, 0)},
                       Cas{100, 600, RGB(255, 255, 255), RGB(255, 255, 255)}}) {
    SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(c.x, c.y));
    RECT r{};
    EXPECT_FALSE(GetUpdateRect(h, &r, FALSE)) << "no repaint for a hover at " << c.x;
    HDC dc = GetDC(h);
    EXPECT_EQ(GetPixel(dc, c0.left, 100), c.gauche) << c.x << "," << c.y;
    EXPECT_EQ(GetPixel(dc, c1.left, 100), c.droite) << c.x << "," << c.y;
    ReleaseDC(h, dc);
  }
  commande(9407);
  pomper();
}

// Eighteen pictures give the bar the range 0 to 10 and a page of nine
// rows; a page down moves the grid three rows, never past the range.
TEST_F(Textures, ThePickersBarPagesThreeRowsWithinItsRange) {
  std::string l;
  for (int k = 0; k < 18; ++k) {
    const std::string nom = "T" + std::to_string(k);
    jpeg(nom + ".jpg", 320, 200);
    l += nom + "=" + nom + "\r\n";
  }
  liste(l + "*EOF\r\n");
  commande(9407);
  pomper();
  ASSERT_NE(Fenetre_texture, nullptr);
  HWND h = Fenetre_texture->hwindow;
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &si));
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax, 10);
  EXPECT_EQ(si.nPage, 9u);
  for (const std::int32_t attendu : {3, 6, 9, 10}) {
    SendMessageA(h, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(Fenetre_texture->position, attendu);
  }
  SendMessageA(h, WM_VSCROLL, SB_PAGEUP, 0);
  EXPECT_EQ(Fenetre_texture->position, 7);
  commande(9407);
  pomper();
}

// A click on the second cell inserts that picture, named after its file,
// selected alone, as one undo step "La texture"; a click between the
// cells inserts nothing.
TEST_F(Textures, AClickOnACellInsertsItsPictureAsOneStep) {
  jpeg("Un.jpg", 320, 200);
  jpeg("Deux.jpg", 200, 100);
  liste("Un=Un\r\nDeux=Deux\r\n*EOF\r\n");
  commande(9407);
  pomper();
  ASSERT_NE(Fenetre_texture, nullptr);
  HWND h = Fenetre_texture->hwindow;
  const std::int32_t n = actif().count(), pas = etapes();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(320, 100));  // between the columns
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(400, 7));    // above the cell's top
  pomper();
  EXPECT_EQ(actif().count(), n);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(400, 100));
  pomper();
  ASSERT_EQ(actif().count(), n + 1);
  auto* f = dynamic_cast<Tforme_TBitMap*>(actif().forme(n));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rect.right - f->rect.left, 12000);
  EXPECT_EQ(f->rect.bottom - f->rect.top, 6000);
  EXPECT_EQ(actif().count_sel(), 1);
  EXPECT_EQ(etapes(), pas + 1);
  EXPECT_NE(derniere_etape().find("La texture"), std::string::npos) << derniere_etape();
  commande(9407);
  pomper();
}

// Without a picture to insert the picker says so instead of staying white.
TEST_F(Textures, AnEmptyPickerSaysWhereTexturesComeFrom) {
  fs::remove_all(dossier_);
  commande(9407);
  pomper();
  ASSERT_NE(Fenetre_texture, nullptr);
  HWND h = Fenetre_texture->hwindow;
  InvalidateRect(h, nullptr, FALSE);
  UpdateWindow(h);
  HDC dc = GetDC(h);
  int sombres = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 400; ++x) sombres += GetPixel(dc, x, y) == RGB(0, 0, 0);
  ReleaseDC(h, dc);
  EXPECT_GT(sombres, 100);
  commande(9407);
  pomper();
  EXPECT_EQ(Fenetre_texture, nullptr);
}

TEST_F(Textures, TheFrameKeepsItsMarginsRoundTheElement) {
  Tforme_dessin texte(5000, 3000);
  texte.epaisseur = texte.epaisseur_went = 0;
  texte.Get_elements()->FreeAll();
  texte.Get_elements()->add_point_zero();
  texte.Get_elements()->add_ligne(2000, 1000);
  texte.calcul();
  ASSERT_EQ(texte.left(), 5000);
  ASSERT_EQ(texte.right() - texte.left(), 2000);
  Tforme_dessin cadre(0, 0);
  TOptions_du_cadre o;
  Recalculer_la_position_du_cadre(cadre, texte, o);
  EXPECT_EQ(cadre.x, 4800);
  EXPECT_EQ(cadre.y, 2900);
  const TestNode* coin = cadre.Get_elements()->noeud(2);
  EXPECT_EQ(coin->x, 2400);
  EXPECT_EQ(coin->y, 1200);
  o.arrondi = true;
  Recalculer_la_position_du_cadre(cadre, texte, o);
  EXPECT_EQ(cadre.Get_elements()->noeud(0)->y, -100) << "2b above the element's top";
}


// The data folder, and so the library, on another disk for a while.
class DonneesAilleurs {
 public:
  explicit DonneesAilleurs(const std::string& dossier) {
    if (const char* a = std::getenv("ZIZIRE_DATA_DIR")) avant_ = a;
    setenv("ZIZIRE_DATA_DIR", dossier.c_str(), 1);
  }
  ~DonneesAilleurs() {
    if (avant_.empty()) unsetenv("ZIZIRE_DATA_DIR");
    else setenv("ZIZIRE_DATA_DIR", avant_.c_str(), 1);
  }

 private:
  std::string avant_;
};


// Ajouter, Renommer and Supprimer of the texture dialog on a disk that
// refuses the library's files (full, read-only): one box names the file
// that could not be written and the system's reason, and the library is as
// it was (its list, its picture, nothing left beside them, the dialog's
// list unchanged).
TEST_F(Textures, TheDialogsChangesOnARefusingDiskSayTheFileAndKeepTheLibrary) {
  jpeg("Granit.jpg", 64, 64);  // the picture added, on the usual disk
  const std::string source = (dossier_ / "Granit.jpg").string();
  const std::string kListe = "Bois=Bois\r\n*EOF\r\n";
  struct Disque {
    const char* nom;
    std::function<bool(test_support::DossierEnTmpfs&)> refuser;
    int erreur;
  };
  const Disque disques[] = {
      {"plein", [](test_support::DossierEnTmpfs& d) { return d.remplir(); }, ENOSPC},
      {"en lecture seule", [](test_support::DossierEnTmpfs& d) { return d.figer(); }, EROFS},
  };
  struct Commande {
    const char* nom;
    std::int32_t id;
    const char* fichier;  // the one the box names
    std::function<void()> reponses;
  };
  const Commande commandes[] = {
      {"Ajouter", 400, "Granit.jpg",
       [&] {
         platform::script_answer(platform::ScriptedAnswer::file(source));
         platform::script_answer(platform::ScriptedAnswer::run([](HWND d) { SetDlgItemTextA(d, 101, "Granit"); }));
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));
       }},
      {"Renommer", 410, "texture.txt",
       [] {
         platform::script_answer(platform::ScriptedAnswer::run([](HWND d) { SetDlgItemTextA(d, 101, "Chene"); }));
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));
       }},
      {"Supprimer", 420, "texture.txt", [] {}},  // its question answered Yes
  };
  BoitesNotees notees;
  for (const Disque& k : disques) {
    SCOPED_TRACE(k.nom);
    test_support::DossierEnTmpfs disque({});
    REQUIRE_CHECKER(disque.monte(), "a tmpfs mount (the superuser)");
    DonneesAilleurs donnees(disque.chemin());
    const std::string bibliotheque = disque / "texture";
    fs::create_directories(bibliotheque);
    std::ofstream(bibliotheque + "/texture.txt", std::ios::binary) << kListe;
    {
      TBitmap b(20, 10);
      b.SaveToFile(bibliotheque + "/Bois.bmp");
    }
    const std::string bois = test_support::etat_du_chemin(bibliotheque + "/Bois.bmp");
    commande(512);
    pomper();
    ASSERT_NE(dialogue_texture, nullptr);
    HWND d = dialogue_texture->hwindow;
    ASSERT_EQ(SendMessageA(GetDlgItem(d, 101), LB_GETCOUNT, 0, 0), 1);
    ASSERT_TRUE(k.refuser(disque));
    for (const Commande& c : commandes) {
      SCOPED_TRACE(c.nom);
      boites.clear();
      SendMessageA(GetDlgItem(d, 101), LB_SETCURSEL, 0, 0);
      c.reponses();
      SendMessageA(d, WM_COMMAND, WPARAM(c.id), 0);
      pomper();
      EXPECT_EQ(platform::scripted_answers_pending(), 0u);
      platform::clear_scripted_answers();
      const std::vector<std::string> erreurs(boites.begin() + (c.id == 420 ? 1 : 0), boites.end());
      ASSERT_EQ(erreurs.size(), 1u) << "the question, then one box";
      EXPECT_NE(erreurs[0].find(bibliotheque + "/" + c.fichier), std::string::npos) << erreurs[0];
      EXPECT_NE(erreurs[0].find(platform::error_text(k.erreur)), std::string::npos) << erreurs[0];
      EXPECT_EQ(test_support::etat_du_chemin(bibliotheque + "/texture.txt"), kListe);
      EXPECT_EQ(test_support::etat_du_chemin(bibliotheque + "/Bois.bmp"), bois);
      EXPECT_FALSE(fs::exists(bibliotheque + "/Granit.jpg"));
      EXPECT_FALSE(fs::exists(bibliotheque + "/Chene.bmp"));
      EXPECT_EQ(test_support::temporaires_laisses(bibliotheque), std::vector<std::string>{});
      EXPECT_EQ(SendMessageA(GetDlgItem(d, 101), LB_GETCOUNT, 0, 0), 1);
    }
    commande(512);
    pomper();
  }
}

// The texture editor of the pop-up bars' options (Ajouter, Supprimer) on
// the same refusing disks: what it could not write is said with the file
// and the system's reason, and the library's files stay as they were.
TEST_F(Textures, TheEditorsChangesOnARefusingDiskSayTheFileAndKeepTheLibrary) {
  jpeg("Granit.jpg", 64, 64);
  const std::string source = (dossier_ / "Granit.jpg").string();
  const std::string kListe = "Bois=Bois\r\n*EOF\r\n";
  const struct {
    const char* nom;
    std::function<bool(test_support::DossierEnTmpfs&)> refuser;
    int erreur;
  } disques[] = {
      {"plein", [](test_support::DossierEnTmpfs& d) { return d.remplir(); }, ENOSPC},
      {"en lecture seule", [](test_support::DossierEnTmpfs& d) { return d.figer(); }, EROFS},
  };
  const struct {
    const char* nom;
    std::int32_t id;
    const char* fichier;
  } commandes[] = {{"Ajouter...", 3, "Granit.bmp"}, {"Supprimer", 6, "texture.txt"}};
  ASSERT_TRUE(services_des_barres_popup.editeur_de_textures);
  BoitesNotees notees;
  for (const auto& k : disques) {
    SCOPED_TRACE(k.nom);
    test_support::DossierEnTmpfs disque({});
    REQUIRE_CHECKER(disque.monte(), "a tmpfs mount (the superuser)");
    DonneesAilleurs donnees(disque.chemin());
    const std::string bibliotheque = disque / "texture";
    fs::create_directories(bibliotheque);
    std::ofstream(bibliotheque + "/texture.txt", std::ios::binary) << kListe;
    {
      TBitmap b(20, 10);
      b.SaveToFile(bibliotheque + "/Bois.bmp");
    }
    const std::string bois = test_support::etat_du_chemin(bibliotheque + "/Bois.bmp");
    ASSERT_TRUE(k.refuser(disque));
    for (const auto& c : commandes) {
      SCOPED_TRACE(c.nom);
      boites.clear();
      test_support::EchecsDits dits;
      platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
        SendMessageA(GetDlgItem(d, 1000), LB_SETCURSEL, 0, 0);
        SendMessageA(d, WM_COMMAND, WPARAM(c.id), 0);
      }));
      if (c.id == 3) platform::script_answer(platform::ScriptedAnswer::file(source));
      platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
      services_des_barres_popup.editeur_de_textures(nullptr);
      EXPECT_EQ(platform::scripted_answers_pending(), 0u);
      platform::clear_scripted_answers();
      std::vector<std::string> dit = boites;
      dit.insert(dit.end(), dits.tous().begin(), dits.tous().end());
      ASSERT_EQ(dit.size(), 1u);
      EXPECT_NE(dit[0].find(bibliotheque + "/" + c.fichier), std::string::npos) << dit[0];
      EXPECT_NE(dit[0].find(platform::error_text(k.erreur)), std::string::npos) << dit[0];
      EXPECT_EQ(test_support::etat_du_chemin(bibliotheque + "/texture.txt"), kListe);
      EXPECT_EQ(test_support::etat_du_chemin(bibliotheque + "/Bois.bmp"), bois);
      EXPECT_FALSE(fs::exists(bibliotheque + "/Granit.bmp"));
      EXPECT_EQ(test_support::temporaires_laisses(bibliotheque), std::vector<std::string>{});
    }
  }
}

TEST_F(Textures, TheBlobListsReadablePicturesAndWantsOneForATexture) {
  liste("Bois=Chêne\r\nRien=Absent\r\n*EOF\r\n");
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(20, 10);
  b.SaveToFile((dossier_ / "Bois.bmp").string());
  const auto noms = Lire_les_noms_de_textures(dossier_.string() + "/");
  ASSERT_EQ(noms.size(), 1u);
  EXPECT_EQ(noms[0].nom_pov, "Chêne");

  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    SendMessageA(d, WM_COMMAND, 700, 0);  // "Une Texture "
    pomper();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK))) << "no texture chosen yet";
    SendMessageA(GetDlgItem(d, 300), LB_SETCURSEL, 0, 0);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(300, LBN_SELCHANGE), LPARAM(GetDlgItem(d, 300)));
    pomper();
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDOK)));
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(300, LBN_DBLCLK), LPARAM(GetDlgItem(d, 300)));
  }));
  ASSERT_TRUE(dialogues_des_generateurs.blob);
  EXPECT_EQ(dialogues_des_generateurs.blob(fenetre_), IDOK) << "a double click closes as OK";
  EXPECT_NE(reglages_du_blob.fichier_de_texture.find("Bois.bmp"), std::string::npos);
  EXPECT_NE(reglages_du_blob.texture, 0);
}

// In its short form (no texture option) as in its full one, the blob
// dialog's three buttons lie wholly in its client area, apart, and in the
// full form no label lies under a field or its spin button; "Annulé" then
// ends the command with nothing added.
TEST_F(Textures, TheBlobsButtonsStayInSightAndAnnuleEndsTheCommand) {
  liste("*EOF\r\n");
  const Tblob_rec avant = reglages_du_blob;
  reglages_du_blob.texture = reglages_du_blob.cadre = 0;
  bool vu = false;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    vu = true;
    auto en_vue = [&](const char* forme) {
      TRect c{0, 0, 0, 0};
      GetClientRect(d, &c);
      TRect r[3];
      const int ids[3] = {IDOK, IDCANCEL, 999};
      for (int i = 0; i < 3; ++i) {
        HWND b = GetDlgItem(d, ids[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(IsWindowVisible(b)) << forme << " " << ids[i];
        GetWindowRect(b, &r[i]);
        POINT a{r[i].left, r[i].top}, z{r[i].right, r[i].bottom};
        ScreenToClient(d, &a);
        ScreenToClient(d, &z);
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && z.x <= c.right && z.y <= c.bottom)
            << forme << " " << ids[i] << " at " << a.x << "," << a.y << ".." << z.x << "," << z.y << " in "
            << c.right << "x" << c.bottom;
      }
      for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
          EXPECT_FALSE(r[i].left < r[j].right && r[j].left < r[i].right && r[i].top < r[j].bottom &&
                       r[j].top < r[i].bottom)
              << forme << " " << ids[i] << " over " << ids[j];
    };
    en_vue("short");
    SendMessageA(GetDlgItem(d, 400), BM_CLICK, 0, 0);  // "Ajouter un cadre": the full form
    pomper();
    en_vue("full");
    EXPECT_TRUE(test_support::controles_qui_se_chevauchent(d).empty())
        << test_support::controles_qui_se_chevauchent(d).front();
    SendMessageA(GetDlgItem(d, 400), BM_CLICK, 0, 0);
    pomper();
    en_vue("short again");
    SendMessageA(GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0);
  }));
  const std::int32_t n = actif().count();
  commande(9305);
  pomper();
  EXPECT_TRUE(vu) << "command 9305 opens the blob dialog";
  EXPECT_EQ(actif().count(), n);
  reglages_du_blob = avant;
}

// A blob colour the user chose is the one the next opening starts from,
// black as well as any other: black strokes the doubled paths, then stays.
TEST_F(Textures, TheChosenBlobColourStaysBlackIncluded) {
  liste("*EOF\r\n");
  const Tblob_rec avant = reglages_du_blob;
  reglages_du_blob.texture = reglages_du_blob.cadre = 0;
  reglages_du_blob.couleur = RGB(0, 255, 0);
  // A selected path for the blob to follow (without one the command only
  // says "no element").
  auto* trace = new Tforme_dessin(1000, 1000);
  trace->elements->add_ligne(3000, 0);
  trace->elements->add_ligne(3000, 2000);
  trace->calcul();
  trace->couleur_pinceau = RGB(200, 0, 0);
  actif().metalist::insert(trace);
  actif().vide_selection();
  actif().Ajoute_un_index(actif().IndexOf(trace));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 200)), LPARAM(RGB(0, 0, 0)));
    pomper();
    SendMessageA(GetDlgItem(d, IDOK), BM_CLICK, 0, 0);
  }));
  commande(9305);
  pomper();
  EXPECT_EQ(trace->couleur_pinceau, RGB(0, 0, 0)) << "the selected path takes the black stroke";
  EXPECT_TRUE(platform::modal_failures().empty()) << platform::modal_failures().front();
  COLORREF a_l_ouverture = RGB(1, 2, 3);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    a_l_ouverture = reglages_du_blob.couleur;
    SendMessageA(GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0);
  }));
  commande(9305);
  pomper();
  EXPECT_EQ(a_l_ouverture, RGB(0, 0, 0)) << "the next opening keeps black";
  reglages_du_blob = avant;
}

}  // namespace
