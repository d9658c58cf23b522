// The bitmap exports of the drawing window: every file each writer makes is
// read by its outside checker, one selected bitmap shape is written at its
// own size whatever the zoom, the TIFF read back equals the render, and
// "all at once" writes its seven files in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "bitmap/readtiff.h"
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"
#include "model/positionnement_fwd.h"  // positionnement_affichage
#include "platform/system/files.h"  // process_umask
#include "platform/system/paths.h"
#include "platform/codecs/jpeg.h"
#include "platform/vcl/graphics.h"
#include "platform/win/modal_loop.h"
#include "support/checkers.h"  // lire, lancer
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"
#include "view/numeros_des_commandes.h"  // kCmdDegradeRadial
#include "model/tool_defaults.h"          // ppr
#include "../dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "barre_de_la_console_temoin.h"        // BarreDeLaConsoleTemoin

namespace {

class ExportBitmaps : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    scene();
    fenetre->Is_Dirty = false;
    // No outside program is offered the files written here.
    RegWritePrivateProfileString("Configurer Page",
                                 "Ouvrir les Associations de la base de Registre et ces Programmes", "Non");
  }
  std::string w(const std::string& nom) const { return platform::to_windows_path(dossier_ / nom); }
  std::string l(const std::string& nom) const { return dossier_ / nom; }
  // A selected bitmap shape of 37 x 23 pixels, drawn much larger.
  void bitmap_selectionne() {
    auto* image = new TBitmap(37, 23);
    image->SetPixelFormat(pf24bit);
    for (int y = 0; y < 23; ++y) {
      auto* p = static_cast<std::uint8_t*>(image->ScanLine(y));
      for (int x = 0; x < 37; ++x) {
        p[3 * x] = std::uint8_t(x * 6);
        p[3 * x + 1] = std::uint8_t(y * 10);
        p[3 * x + 2] = 200;
      }
    }
    TCalque* c = fenetre->wmsg.col_dessin->calque(0);
    c->vide_selection();
    c->metalist::insert(new Tforme_TBitMap(0, 0, 9000, 6000, image, 0, "", 12, "Arial", 0, ""));
    c->select_dernier();
    ASSERT_EQ(c->count_sel(), 1);
  }
  static std::string identifier(const std::string& fichier) {
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"identify", "-format", "%m %w %h", fichier}, &sortie), 0) << sortie;
    return sortie;
  }
  test_support::TempFolder dossier_{"export-bitmaps"};
};

TEST_F(ExportBitmaps, EachWriterMakesAFileItsCheckerAccepts) {
  REQUIRE_TOOL("identify");
  fenetre->Export_Image_BMP_filename(w("d.bmp"));
  fenetre->Export_JPEG_with_file(w("d"));  // the name gets ".jpg"
  EXPECT_TRUE(fenetre->Export_gif_with_file(w("d.gif")));
  EXPECT_TRUE(fenetre->Export_tga_with_file(w("d.tga")));
  std::int32_t largeur = 0, hauteur = 0;
  fenetre->Ecrire_un_fichier_tiff(w("d.tiff"), &largeur, &hauteur);
  EXPECT_GT(largeur, 50);
  for (const char* f : {"d.bmp", "d.jpg", "d.gif", "d.tiff"}) EXPECT_TRUE(std::filesystem::exists(l(f))) << f;
  EXPECT_EQ(identifier(l("d.bmp")).substr(0, 3), "BMP");
  const std::string tiff = identifier(l("d.tiff"));
  EXPECT_EQ(tiff, "TIFF " + std::to_string(largeur) + " " + std::to_string(hauteur));
  // The TGA header: 46 bytes of identification, uncompressed true colour,
  // 24 bits, origin top-left.
  const std::string tga = test_support::lire(l("d.tga"));
  ASSERT_GT(tga.size(), 18u);
  EXPECT_EQ(std::uint8_t(tga[0]), 0x2E);
  EXPECT_EQ(std::uint8_t(tga[1]), 0x00);
  EXPECT_EQ(std::uint8_t(tga[2]), 0x02);
  EXPECT_EQ(std::uint8_t(tga[16]), 0x18);
  EXPECT_EQ(std::uint8_t(tga[17]), 0x20);
  if (test_support::tool_installed("jpeginfo") || test_support::running_under_ci()) {
    REQUIRE_TOOL("jpeginfo");
    EXPECT_EQ(test_support::lancer({"jpeginfo", "-c", l("d.jpg")}), 0);
  }
  if (test_support::tool_installed("giftext") || test_support::running_under_ci()) {
    REQUIRE_TOOL("giftext");
    EXPECT_EQ(test_support::lancer({"giftext", l("d.gif")}), 0);
  }
  if (test_support::tool_installed("tiffinfo") || test_support::running_under_ci()) {
    REQUIRE_TOOL("tiffinfo");
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"tiffinfo", l("d.tiff")}, &sortie), 0);
    EXPECT_NE(sortie.find("Compression Scheme: None"), std::string::npos) << sortie;
  }
}

TEST_F(ExportBitmaps, TheTiffReadBackEqualsTheRender) {
  std::int32_t largeur = 0, hauteur = 0;
  fenetre->Ecrire_un_fichier_tiff(w("r.tiff"), &largeur, &hauteur);
  TPoint pixels{0, 0};
  std::unique_ptr<TBitmap> rendu{fenetre->Rendre_le_dessin(fenetre->wmsg.zoom_coef, 0xFFFFFF, pixels)};
  ASSERT_NE(rendu, nullptr);
  TBitmap lu;
  bool echec = false;
  std::vector<TiffMessage> messages;
  Lire_le_fichier_tiff(w("r.tiff"), &lu, echec, messages);
  ASSERT_FALSE(echec);
  ASSERT_EQ(lu.Width(), rendu->Width());
  ASSERT_EQ(lu.Height(), rendu->Height());
  rendu->SetPixelFormat(pf24bit);
  lu.SetPixelFormat(pf24bit);
  for (int y = 0; y < lu.Height(); ++y)
    ASSERT_EQ(0, std::memcmp(lu.ScanLine(y), rendu->ScanLine(y), std::size_t(lu.Width()) * 3)) << "row " << y;
}

TEST_F(ExportBitmaps, OneSelectedBitmapIsWrittenAtItsOwnSize) {
  REQUIRE_TOOL("identify");
  bitmap_selectionne();
  for (double zoom : {0.2, 1.5}) {
    fenetre->wmsg.zoom_coef = zoom;
    std::filesystem::remove_all(dossier_.path());
    std::filesystem::create_directories(dossier_.path());
    fenetre->Export_Image_BMP_filename(w("s.bmp"));
    EXPECT_TRUE(fenetre->Export_gif_with_file(w("s.gif")));
    EXPECT_TRUE(fenetre->Export_tga_with_file(w("s.tga")));
    std::int32_t lw = 0, lh = 0;
    EXPECT_TRUE(fenetre->Ecrire_un_fichier_webp(w("s.webp"), &lw, &lh));
    EXPECT_EQ(lw, 37);
    EXPECT_EQ(lh, 23);
    for (const char* f : {"s.bmp", "s.gif", "s.tga", "s.webp"})
      EXPECT_EQ(identifier(l(f)).substr(identifier(l(f)).find(' ')), " 37 23") << f << " at zoom " << zoom;
  }
  // Two selected elements: the drawing is rendered.
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->tout_selectionner();
  ASSERT_GE(c->count_sel(), 2);
  fenetre->Export_Image_BMP_filename(w("deux.bmp"));
  EXPECT_NE(identifier(l("deux.bmp")), "BMP 37 23");
}

// After a BMP export the status line shows the file's size and the
// picture's resolution, in blue, for 3200 ms.
TEST_F(ExportBitmaps, TheBmpExportShowsTheFileSizeAndResolutionInBlue) {
  bitmap_selectionne();
  LigneDEtatTemoin temoin;
  fenetre->Export_Image_BMP_filename(w("t.bmp"));
  const std::string attendu = "Taille du fichier = " +
                              Unit_status::textes::grouper_par_blancs(std::int64_t(file_size(w("t.bmp")))) +
                              " Octets - Avec une résolution de  : (37 x 23) Pixels";
  bool vu = false;
  for (const auto& m : temoin.ligne.messages)
    vu = vu || (m.texte == attendu && m.duree == 3200 && m.couleur == kStatusBleu);
  EXPECT_TRUE(vu) << attendu;
}

// The JPEG command (105) on a selected picture writes it at its own size
// and ends with its time in the positioning window, as the drawing's render
// does.
TEST_F(ExportBitmaps, TheJpegCommandOnAPictureEndsWithItsTimeInThePositioningWindow) {
  REQUIRE_TOOL("identify");
  bitmap_selectionne();
  std::vector<std::string> temps;
  positionnement_affichage = [&temps](const std::string& libelle, std::uint32_t) { temps.push_back(libelle); };
  platform::script_answer(platform::ScriptedAnswer::file(l("photo.jpg")));
  commande(105);
  positionnement_affichage = nullptr;
  EXPECT_EQ(identifier(l("photo.jpg")), "JPEG 37 23");
  EXPECT_EQ(temps, std::vector<std::string>{"Jpeg"});
}

// The JPEG command (105) of the drawing shows the console's bar from 0 to
// 100 while the file is encoded, moves it as the encoder goes and hides it
// once the file is written.
TEST_F(ExportBitmaps, TheJpegCommandShowsItsEncodingOnTheConsoleBar) {
  BarreDeLaConsoleTemoin barre;
  platform::script_answer(platform::ScriptedAnswer::file(l("dessin.jpg")));
  commande(105);
  ASSERT_TRUE(std::filesystem::exists(l("dessin.jpg")));
  const std::vector<std::string>& vus = barre.vus();
  ASSERT_GE(vus.size(), 4u);
  EXPECT_EQ(vus[0], "0..100 @ 0");
  EXPECT_EQ(vus[1], "montrée");
  EXPECT_EQ(vus[vus.size() - 2], "0..100 @ 100");
  EXPECT_EQ(vus.back(), "cachée");
  EXPECT_EQ(std::count(vus.begin(), vus.end(), "montrée"), 1);
  EXPECT_FALSE(barre.montree_a_la_fin());
}

// "Une image JPEG..." of one selected filled square paints it as the
// drawing's own export does, fill and all (it came out hollow: white inside).
TEST_F(ExportBitmaps, TheJpegOfASelectionPaintsItsFills) {
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->DeleteAll();
  c->metalist::insert(document::carre(1500, 1500, 4000, RGB(128, 128, 128)));
  auto centre = [this](const std::string& fichier) {
    TJPEGImage jpeg;
    jpeg.LoadFromFile(l(fichier));
    TBitmap* b = jpeg.Bitmap();
    b->SetPixelFormat(pf24bit);
    const auto* p = static_cast<const std::uint8_t*>(b->ScanLine(b->Height() / 2)) + 3 * (b->Width() / 2);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  platform::script_answer(platform::ScriptedAnswer::file(l("tout.jpg")));
  commande(105);
  c->tout_selectionner();
  ASSERT_EQ(c->count_sel(), 1);
  platform::script_answer(platform::ScriptedAnswer::file(l("selection.jpg")));
  commande(105);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  for (const char* f : {"tout.jpg", "selection.jpg"})
    for (int v : centre(f)) EXPECT_NEAR(v, 128, 6) << f;
}

// "Radial" of the gradient pop-up fills the whole shape: with the centre
// the start-up attributes give (the top left corner) the brush's circle of
// the larger side left the far corner of a square unpainted, white, in the
// window and in every picture of it.
TEST_F(ExportBitmaps, ARadialGradientFromThePopUpFillsTheWholeShape) {
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  c->DeleteAll();
  const Trec_degrader avant = ppr.Rec_degrader;
  struct Remettre {
    const Trec_degrader& r;
    ~Remettre() { ppr.Rec_degrader = r; }
  } remettre{avant};
  ppr.Rec_degrader = Trec_degrader{};  // the start-up record: centre at 0 %, 0 %
  c->metalist::insert(document::carre(1500, 1500, 4000, RGB(128, 128, 128)));
  c->tout_selectionner();
  ASSERT_EQ(c->count_sel(), 1);
  commande(kCmdDegradeRadial);
  platform::script_answer(platform::ScriptedAnswer::file(l("radial.jpg")));
  commande(105);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  TJPEGImage jpeg;
  jpeg.LoadFromFile(l("radial.jpg"));
  TBitmap* b = jpeg.Bitmap();
  b->SetPixelFormat(pf24bit);
  // Near the far corner, inside the square: the gradient's outer colour
  // (blue), not the white of nothing painted.
  const int x = b->Width() * 9 / 10, y = b->Height() * 9 / 10;
  const auto* p = static_cast<const std::uint8_t*>(b->ScanLine(y)) + 3 * x;  // blue, green, red
  EXPECT_LT(p[2], 160) << "red " << int(p[2]) << " green " << int(p[1]) << " blue " << int(p[0]);
  EXPECT_GT(p[0], 160);
}

TEST_F(ExportBitmaps, AllAtOnceWritesTheSevenFilesInOrder) {
  const std::vector<std::string> ecrits = fenetre->Exporter_tout_a_la_fois(w("plan.jpg"));
  std::vector<std::string> attendus;
  for (const char* f : {"plan_tiff.tiff", "plan_webp.webp", "plan_bmp.bmp", "plan_jpg.jpg", "plan_gif.gif",
                        "plan_png.png", "plan_tga.tga"})
    attendus.push_back(w(f));
  EXPECT_EQ(ecrits, attendus);
  // Each file readable by others as any new file is (0666 less the mask):
  // the WebP one came out private, its temporary's 0600.
  const auto mode = static_cast<std::filesystem::perms>(0666 & ~platform::process_umask());
  for (const std::string& f : ecrits) {
    std::error_code ec;
    EXPECT_EQ(std::filesystem::status(platform::to_linux_path(f), ec).permissions(), mode) << f;
  }
  if (test_support::tool_installed("pngcheck") || test_support::running_under_ci()) {
    REQUIRE_TOOL("pngcheck");
    EXPECT_EQ(test_support::lancer({"pngcheck", l("plan_png.png")}), 0);
  }
  if (test_support::tool_installed("dwebp") || test_support::running_under_ci()) {
    REQUIRE_TOOL("dwebp");
    EXPECT_EQ(test_support::lancer({"dwebp", l("plan_webp.webp"), "-o", l("lu.png")}), 0);
  }
}

// All at once through its command: with several elements selected, the last
// selected bitmap shape gives the pictures at its own size.
TEST_F(ExportBitmaps, AllAtOnceTakesTheLastSelectedBitmapWhateverElseIsSelected) {
  REQUIRE_TOOL("identify");
  bitmap_selectionne();
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  // A shape above the picture, selected with it; the picture stays the
  // last selection.
  c->metalist::insert(document::carre(500, 500, 2000, RGB(200, 30, 30)));
  c->ajoute_l_index_i_ssi_il_ny_est_pas(c->count() - 1);
  ASSERT_EQ(c->count_sel(), 2);
  ASSERT_NE(dynamic_cast<Tforme_TBitMap*>(c->last_selection()), nullptr);
  platform::script_answer(platform::ScriptedAnswer::file(l("plan.jpg")));
  commande(10197);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  for (const char* f : {"plan_bmp.bmp", "plan_gif.gif", "plan_png.png", "plan_tga.tga"}) {
    const std::string lu = identifier(l(f));
    EXPECT_EQ(lu.substr(lu.find(' ')), " 37 23") << f;
  }
}

}  // namespace
