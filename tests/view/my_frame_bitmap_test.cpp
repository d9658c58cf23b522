// "Transformer en pixel": the exact picture covers the selection frame at
// the screen's resolution, the halos follow their distances, the file name
// chooses the writer, every writer's file is read by its checker, and a
// file that cannot be written leaves nothing and names its path; the use
// dialog keeps its choices and the clipboard is never a remembered destination.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/hls_rvb.h"
#include "foundation/uregedit.h"
#include "framework/associations.h"  // ouvrir_avec_plusieurs_programmes
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/col_plan.h"  // annuler_liste
#include "model/font_police.h"  // font_catalogue
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/modal_loop.h"
#include "support/checkers.h"  // lancer
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/fenetres.h"  // textes_des_enfants
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"
#include "view/my_frame_bitmap.h"
#include "../dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin

namespace {

constexpr COLORREF kFond = RGB(40, 160, 90);

COLORREF pixel(TBitmap* b, int x, int y) {
  b->SetPixelFormat(pf24bit);
  const auto* p = static_cast<const std::uint8_t*>(b->ScanLine(y));
  return RGB(p[3 * x + 2], p[3 * x + 1], p[3 * x]);
}

class FrameBitmap : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    // The dialog procedure finds its object in the window list.
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    avant_ = font_catalogue;
    catalogue_ = std::make_unique<o_font_afficher>(platform::executable_dir() + "/font32");
    font_catalogue = catalogue_.get();
    rec_avant_ = rec_vector_in_frame;
    transformer_avant_ = rec_transformer;
    RegWritePrivateProfileString("Configurer Page",
                                 "Ouvrir les Associations de la base de Registre et ces Programmes", "Non");
    fenetre->wmsg.zoom_coef = 1.0;
  }
  void TearDown() override {
    rec_vector_in_frame = rec_avant_;
    rec_transformer = transformer_avant_;
    font_catalogue = avant_;
    liste_.reset();
    FenetreTest::TearDown();
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  Tforme_dessin* rectangle(int x, int y, int w, int h, COLORREF fond) {
    Tforme_dessin* r = Tforme_dessin::create_rectangle(x, y, w, h);
    r->brush1.lbColor = fond;
    r->couleur_pinceau = 0;
    r->calcul();
    return r;
  }
  tforme_text* texte(int x, int y) {
    auto* t = new tforme_text(x, y);
    t->af.nom = font_catalogue->entree(0)->name;
    t->af.raf.taille = 24;
    t->af.raf.pourcent = 100;
    t->af.raf.texte = "Zi";
    t->calcul();
    return t;
  }
  void tout_selectionner() { calque()->tout_selectionner(); }
  // The rate dialog confirmed as it opens, the picture put in place of the
  // selection (no use dialog).
  void convertir() {
    rec_vector_in_frame.sortie = false;
    RegWritePrivateProfileInt(kSectionPixelise, "Exporter comme une image", 0);
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    std::int32_t temps = -1;
    ASSERT_TRUE(Frame_Bitmap(false, *fenetre, fenetre->wmsg.col_dessin, fenetre->hwindow, 1.0, temps));
    EXPECT_GE(temps, 0);
  }
  Tforme_TBitMap* image_inseree() {
    return calque()->count() == 0 ? nullptr : dynamic_cast<Tforme_TBitMap*>(calque()->forme(calque()->count() - 1));
  }

  std::unique_ptr<TListe_des_fenetres> liste_;
  o_font_afficher* avant_ = nullptr;
  std::unique_ptr<o_font_afficher> catalogue_;
  Trec_vector_in_frame rec_avant_;
  Trec_transformer transformer_avant_;
};

TEST_F(FrameBitmap, PointParPointCoversTheSelectionFrameAtScreenResolution) {
  calque()->metalist::insert(texte(1200, 900));
  calque()->metalist::insert(rectangle(3000, 2400, 2880, 1440, kFond));
  tout_selectionner();
  fenetre->wmsg.col_dessin->cherche_le_cadre();
  const TRect cadre = fenetre->wmsg.col_dessin->rect_select->rect;
  rec_vector_in_frame.point_par_point = true;
  rec_vector_in_frame.proximite_simple = rec_vector_in_frame.proximite_ajustee = false;
  LigneDEtatTemoin temoin;
  convertir();
  // Replaced: the picture alone, selected, over the frame.
  ASSERT_EQ(calque()->count(), 1);
  Tforme_TBitMap* b = image_inseree();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(calque()->count_sel(), 1);
  EXPECT_EQ(b->rect.left, cadre.left);
  EXPECT_EQ(b->rect.top, cadre.top);
  EXPECT_EQ(b->rect.right, cadre.right);
  EXPECT_EQ(b->rect.bottom, cadre.bottom);
  // 96 pixels an inch at 100 %: 15 twips a pixel, one pixel more each way
  // (the frame includes the half pen width of its elements).
  const int w = b->BitMap->Width(), h = b->BitMap->Height();
  EXPECT_NEAR(w, (cadre.right - cadre.left) / 15.0 + 1, 2);
  EXPECT_NEAR(h, (cadre.bottom - cadre.top) / 15.0 + 1, 2);
  EXPECT_GT(w, 2880 / 15);
  // The status line says the rate and the picture's size for 3200 ms.
  const std::string dit = "Taux de conversion de l'image : 100.000 % Avec une résolution de  : (" +
                          std::to_string(w) + " x " + std::to_string(h) + ") ";
  bool vu = false;
  for (const auto& m : temoin.ligne.messages) vu = vu || (m.texte == dit && m.duree == 3200);
  EXPECT_TRUE(vu) << dit;
}

// The rate dialog opens at the drawing window's zoom as a whole
// percentage, halves to the even neighbour.
TEST_F(FrameBitmap, TheRateOpensAtTheWindowsZoomRoundedToEven) {
  calque()->metalist::insert(rectangle(3000, 2400, 2880, 1440, kFond));
  tout_selectionner();
  for (const auto& [zoom, taux] : {std::pair{1.125, 112}, std::pair{0.625, 62}, std::pair{0.375, 38}}) {
    SCOPED_TRACE(zoom);
    UINT lu = 0;
    platform::script_answer(platform::ScriptedAnswer::run([&lu](HWND d) { lu = GetDlgItemInt(d, 99, nullptr, FALSE); }));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    std::int32_t temps = -1;
    EXPECT_FALSE(Frame_Bitmap(false, *fenetre, fenetre->wmsg.col_dessin, fenetre->hwindow, zoom, temps));
    EXPECT_EQ(lu, UINT(taux));
  }
}

TEST_F(FrameBitmap, AdjustedHaloWithReachZeroKeepsTheLastFillEverywhere) {
  calque()->metalist::insert(rectangle(0, 0, 1500, 1500, RGB(200, 10, 10)));
  calque()->metalist::insert(rectangle(900, 600, 1500, 1500, kFond));
  tout_selectionner();
  const COLORREF derniere = calque()->last_selection()->brush1.lbColor;
  rec_vector_in_frame.point_par_point = rec_vector_in_frame.proximite_simple = false;
  rec_vector_in_frame.proximite_ajustee = true;
  rec_vector_in_frame.portee = 0;
  convertir();
  Tforme_TBitMap* b = image_inseree();
  ASSERT_NE(b, nullptr);
  for (int y = 0; y < b->BitMap->Height(); y += 7)
    for (int x = 0; x < b->BitMap->Width(); x += 7) ASSERT_EQ(pixel(b->BitMap.get(), x, y), derniere) << x << "," << y;
}

TEST_F(FrameBitmap, HalosGrowLighterTowardTheVertices) {
  // One vertex at the picture's origin: white there, the pure hue at the
  // farthest corner for the simple halo; beyond the reach the fill stays.
  Tforme_dessin* r = rectangle(0, 0, 3000, 3000, RGB(0, 0, 255));
  TBitmap image(41, 41);
  image.SetPixelFormat(pf24bit);
  fill_bitmap_with_this_color(r, &image);
  do_un_parcours_avec_max_distance(r, &image, 150.0);
  EXPECT_EQ(pixel(&image, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(pixel(&image, 20, 0), RGB(255, 255, 255));  // (3000, 0) is a vertex too
  double H = 0, L = 0, S = 0;
  tcolorref_to_hls(pixel(&image, 10, 10), H, L, S);
  EXPECT_GT(L, 0.5);
  EXPECT_LT(L, 1.0);

  TBitmap ajuste(41, 41);
  ajuste.SetPixelFormat(pf24bit);
  fill_bitmap_with_this_color(r, &ajuste);
  do_un_parcours_selon_ce_tableau(r, &ajuste, 150.0, 600.0, false);
  EXPECT_EQ(pixel(&ajuste, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(pixel(&ajuste, 10, 10), RGB(0, 0, 255));  // 2121 twips from every vertex
  delete r;
}

// "Sortie ?" checked: the use dialog opens on the remembered use and
// format, with the picture's size; "add" keeps the selection under the new
// picture, says so in red for 5 s and records one step; its choices are
// kept. Its "copy" choice and the rate dialog's "Dans le presse-papier"
// put the picture on the clipboard and leave the drawing as it was; the
// clipboard is not remembered as a destination.
TEST_F(FrameBitmap, TheUseDialogAndTheClipboardDestinations) {
  calque()->metalist::insert(rectangle(0, 0, 1500, 750, kFond));
  tout_selectionner();
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  rec_vector_in_frame.point_par_point = true;
  rec_vector_in_frame.sortie = true;
  RegWritePrivateProfileInt(kSectionPixelise, "Exporter comme une image", 0);
  RegWritePrivateProfileInt(kSectionPixelise, "Sortie d'une image pixélisée", 1);  // read at the first opening
  RegWritePrivateProfileInt(kSectionPixelise, "Transformer", 1);
  RegWritePrivateProfileInt(kSectionPixelise, "Transforme type", 3);
  // A click on a box of the dialog: its owner toggles it.
  auto cliquer = [](HWND d, int id) { SendMessageA(GetDlgItem(d, id), WM_LBUTTONDOWN, MK_LBUTTON, 0); };
  auto presse_papier_vide = [] {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
  };
  auto image_du_presse_papier = [] {
    EXPECT_TRUE(OpenClipboard(nullptr));
    const bool la = GetClipboardData(CF_BITMAP) != nullptr;
    CloseClipboard();
    return la;
  };
  LigneDEtatTemoin temoin;
  const std::int32_t pas = plan.annuler_liste->count();
  std::string taille;
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) { taille = test_support::textes_des_enfants(d); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  std::int32_t temps = 0;
  ASSERT_TRUE(Frame_Bitmap(false, *fenetre, &plan, fenetre->hwindow, 1.0, temps));
  ASSERT_EQ(calque()->count(), 2);
  Tforme_TBitMap* b = image_inseree();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(calque()->count_sel(), 1);
  const std::string W = std::to_string(b->BitMap->Width()), H = std::to_string(b->BitMap->Height());
  EXPECT_NE(taille.find(W + " x " + H + " Pixels"), std::string::npos) << taille;
  bool dit = false;
  for (const auto& m : temoin.ligne.messages)
    dit = dit || (m.texte == "Une image pixelisée vient d'être insérée ! Résolution " + W + " x " + H + " Pixels" &&
                  m.duree == 5000 && m.couleur == kStatusRouge);
  EXPECT_TRUE(dit);
  ASSERT_EQ(plan.annuler_liste->count(), pas + 1);
  EXPECT_NE(plan.annuler_liste->at(pas)->ce_nom_de_l_element_annuler.find("Transformer en pixel"), std::string::npos);
  EXPECT_EQ(RegGetPrivateProfileInt(kSectionPixelise, "Transformer", 0), 1);
  EXPECT_EQ(RegGetPrivateProfileInt(kSectionPixelise, "Transforme type", 0), 3);

  // The use dialog's copy: the clipboard, the drawing unchanged, the use kept.
  presse_papier_vide();
  calque()->vide_selection();
  calque()->addindex(0);
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    cliquer(d, 1001);
    cliquer(d, 1009);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  ASSERT_TRUE(Frame_Bitmap(false, *fenetre, &plan, fenetre->hwindow, 1.0, temps));
  EXPECT_EQ(calque()->count(), 2);
  EXPECT_TRUE(image_du_presse_papier());
  EXPECT_EQ(RegGetPrivateProfileInt(kSectionPixelise, "Transformer", 0), 4);

  // The rate dialog's clipboard, chosen where the file was remembered: no
  // use dialog, the drawing unchanged, the file forgotten.
  presse_papier_vide();
  RegWritePrivateProfileInt(kSectionPixelise, "Exporter comme une image", 1);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) { cliquer(d, 1000); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  ASSERT_TRUE(Frame_Bitmap(false, *fenetre, &plan, fenetre->hwindow, 1.0, temps));
  EXPECT_EQ(calque()->count(), 2);
  EXPECT_TRUE(image_du_presse_papier());
  EXPECT_EQ(RegGetPrivateProfileInt(kSectionPixelise, "Exporter comme une image", 1), 0);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
}

// The target size and tile edits stay in view: greyed while their way of
// sizing is off, usable once it is checked (and then the rate edit greys).
TEST_F(FrameBitmap, TheSizeEditsAreGreyedNotHidden) {
  calque()->metalist::insert(rectangle(0, 0, 1500, 750, kFond));
  tout_selectionner();
  rec_vector_in_frame.unites_en_pixels = rec_vector_in_frame.carreaux = false;
  struct Etat {
    bool visible, actif;
  };
  auto etat = [](HWND d, int id) {
    return Etat{IsWindowVisible(GetDlgItem(d, id)) != 0, IsWindowEnabled(GetDlgItem(d, id)) != 0};
  };
  std::vector<Etat> avant, apres;
  bool taux_avant = false, taux_apres = true;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    SendMessageA(d, WM_COMMAND, 0, 0);  // the enabling rules, as after any command
    for (int id : {1004, 1005, 1006, 1007}) avant.push_back(etat(d, id));
    taux_avant = IsWindowEnabled(GetDlgItem(d, 99)) != 0;
    SendMessageA(GetDlgItem(d, 1003), WM_LBUTTONDOWN, MK_LBUTTON, 0);  // "Utiliser les unités en pixels"
    for (int id : {1004, 1005}) apres.push_back(etat(d, id));
    taux_apres = IsWindowEnabled(GetDlgItem(d, 99)) != 0;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  std::int32_t temps = 0;
  EXPECT_FALSE(Frame_Bitmap(false, *fenetre, fenetre->wmsg.col_dessin, fenetre->hwindow, 1.0, temps));
  ASSERT_EQ(avant.size(), 4u);
  for (const Etat& e : avant) {
    EXPECT_TRUE(e.visible);
    EXPECT_FALSE(e.actif);
  }
  EXPECT_TRUE(taux_avant);
  ASSERT_EQ(apres.size(), 2u);
  for (const Etat& e : apres) {
    EXPECT_TRUE(e.visible);
    EXPECT_TRUE(e.actif);
  }
  EXPECT_FALSE(taux_apres);
}

TEST(FrameBitmapFormats, TheFirstExtensionFoundChoosesTheWriter) {
  struct Cas {
    const char* nom;
    TFormat_pixelise format;
  } cas[] = {
      {"a.jpg", TFormat_pixelise::jpeg},   {"A.JPEG", TFormat_pixelise::jpeg},
      {"a.tga.png", TFormat_pixelise::targa}, {"a.png.bmp", TFormat_pixelise::bmp},
      {"a.gif", TFormat_pixelise::gif},    {"a.png", TFormat_pixelise::png},
      {"a.webp", TFormat_pixelise::aucun}, {"sans", TFormat_pixelise::aucun},
  };
  for (const Cas& c : cas) EXPECT_EQ(Format_du_nom_de_fichier(c.nom), c.format) << c.nom;
}

TEST(FrameBitmapFormats, EveryFormatIsReadBackAtItsSize) {
  REQUIRE_TOOL("identify");
  test_support::TempFolder temporaire{"pixelise"};
  const std::filesystem::path dossier = temporaire.path();
  struct Cas {
    TFormat_pixelise format;
    const char* nom;
    const char* genre;
  } cas[] = {
      {TFormat_pixelise::bmp, "p.bmp", "BMP"},   {TFormat_pixelise::gif, "p.gif", "GIF"},
      {TFormat_pixelise::png, "p.png", "PNG"},   {TFormat_pixelise::jpeg, "p.jpg", "JPEG"},
      {TFormat_pixelise::targa, "p.tga", "TGA"}, {TFormat_pixelise::webp, "p.webp", "WEBP"},
  };
  for (const Cas& c : cas) {
    if (c.format == TFormat_pixelise::webp && !test_support::tool_installed("cwebp") &&
        !test_support::running_under_ci())
      continue;
    TBitmap image(53, 29);
    image.SetPixelFormat(pf24bit);
    const std::string l = (dossier / c.nom).string();
    ASSERT_TRUE(Ecrire_l_image_pixelisee(&image, c.format, platform::to_windows_path(l))) << c.nom;
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"identify", "-format", "%w %h %m", l}, &sortie), 0) << c.nom << sortie;
    EXPECT_EQ(sortie.rfind("53 29 " + std::string(c.genre), 0), 0u) << c.nom << ": " << sortie;
  }
  // Only the files asked for: no temporary left beside them.
  int fichiers = 0;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << e.path();
    ++fichiers;
  }
  EXPECT_GE(fichiers, 5);
  if (test_support::tool_installed("dwebp") || test_support::running_under_ci()) {
    REQUIRE_TOOL("dwebp");
    EXPECT_EQ(test_support::lancer({"dwebp", (dossier / "p.webp").string(), "-o", "/dev/null"}), 0);
  }
}

TEST_F(FrameBitmap, AnUnwritableFolderNamesThePathAndLeavesNoFile) {
  test_support::TempFolder temporaire{"pixelise-ko"};
  const std::filesystem::path dossier = temporaire.path();
  // A folder that is a file: nothing can be created in it, whoever runs.
  const std::filesystem::path faux = dossier / "fichier";
  std::ofstream(faux) << "x";
  const std::string nom = platform::to_windows_path((faux / "image.png").string());
  calque()->metalist::insert(rectangle(0, 0, 1500, 1500, kFond));
  tout_selectionner();
  rec_vector_in_frame.point_par_point = true;
  RegWritePrivateProfileInt(kSectionPixelise, "Exporter comme une image", 1);
  std::string message;
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::file(nom));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND boite) {
    message = test_support::textes_des_enfants(boite);
    PostMessageA(boite, WM_COMMAND, IDOK, 0);
  }));
  std::int32_t temps = 0;
  EXPECT_TRUE(Frame_Bitmap(false, *fenetre, fenetre->wmsg.col_dessin, fenetre->hwindow, 1.0, temps));
  EXPECT_NE(message.find("Cette opération ne s'est pas faite."), std::string::npos) << message;
  EXPECT_NE(message.find("image.png"), std::string::npos) << message;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier), {}), 1);
  EXPECT_EQ(calque()->count(), 1);  // the drawing is unchanged
}

TEST_F(FrameBitmap, TheWrittenFileTakesTheBorderItsDialogAsksFor) {
  test_support::TempFolder temporaire{"pixelise-bords"};
  const std::string l = (std::filesystem::path(temporaire.path()) / "image.bmp").string();
  calque()->metalist::insert(rectangle(0, 0, 3000, 1500, kFond));
  tout_selectionner();
  rec_vector_in_frame.point_par_point = true;
  RegWritePrivateProfileInt(kSectionPixelise, "Exporter comme une image", 1);
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::file(l));
  std::string taille;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    taille = test_support::textes_des_enfants(d);
    SendMessageA(d, WM_COMMAND, 1003, 0);
    SetDlgItemTextA(d, 1004, "4");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  // The open offer gets the bordered picture's width, then its height.
  std::int32_t offre_x = 0, offre_y = 0;
  const TOuvrir_avec_plusieurs_programmes offre_avant = ouvrir_avec_plusieurs_programmes;
  ouvrir_avec_plusieurs_programmes = [&](HWND, const std::string&, const std::string&, std::int32_t x, std::int32_t y) {
    offre_x = x, offre_y = y;
    return false;
  };
  std::int32_t temps = 0;
  ASSERT_TRUE(Frame_Bitmap(false, *fenetre, fenetre->wmsg.col_dessin, fenetre->hwindow, 1.0, temps));
  ouvrir_avec_plusieurs_programmes = offre_avant;
  TBitmap lue;
  lue.LoadFromFile(l);
  ASSERT_FALSE(lue.Empty());
  EXPECT_EQ(offre_x, lue.Width());
  EXPECT_EQ(offre_y, lue.Height());
  // The dialog showed the written size; the file grew by 4 pixels a side.
  const std::string w = std::to_string(lue.Width() - 8), h = std::to_string(lue.Height() - 8);
  EXPECT_NE(taille.find(w), std::string::npos) << taille;
  EXPECT_NE(taille.find(h), std::string::npos) << taille;
  TFastBitmap2 f;
  f.Copy(&lue);
  EXPECT_EQ(f.GetPixel(0, 0), COLORREF(RegGetPrivateProfileInt("Palette", "Add a border color", 0xFFFFFF)) & 0xFFFFFF);
}

}  // namespace
