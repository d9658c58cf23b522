// The texture editor: the list read through the pictures that exist, the
// same list written back (an empty POV-Ray name kept empty), and pictures
// added only from a lower-case "jpg"/"jpeg" path.

#include <gtest/gtest.h>

#include <sys/stat.h>  // chmod

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap/bibliotheque_textures.h"
#include "dialogs/editer_les_textures.h"
#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/u_fast_bitmap.h"
#include "foundation/wutil_files.h"  // kDossierDeDonnees
#include "framework/window_list.h"   // TListe_des_fenetres
#include "panels/barre_popup.h"      // TUS_Popup
#include "panels/barre_textures.h"   // Textures_disponibles
#include "platform/win/controls.h"   // LB_SETCURSEL
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/test_api.h"   // run_until_idle
#include "platform/codecs/jpeg.h"
#include "platform/system/error_text.h"  // error_text
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "support/echecs_dits.h"

namespace {

namespace fs = std::filesystem;

class EditeurDeTextures : public ::testing::Test {
 protected:
  void SetUp() override {
    // A library in the per-user folder is the one the program uses, named
    // by its real path (its pictures' names go into drawings and messages).
    l_ = platform::data_dir() + "/texture/";
    fs::create_directories(l_);
    ecrire("texture.txt", "Bois=T_Wood1\r\nPierre=\r\nAbsente=T_X\r\n*EOF\r\n");
    image("Bois.bmp");
    image("Pierre.bmp");
    d_ = Dossier_de_la_bibliotheque();
    ASSERT_EQ(d_, l_);
  }
  void ecrire(const std::string& n, const std::string& t) { std::ofstream(l_ + n, std::ios::binary) << t; }
  std::string lire(const std::string& n) {
    std::ifstream in(l_ + n, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void image(const std::string& n) {
    TBitmap b;
    b.SetSize(30, 12);
    b.SaveToFile(l_ + n);
  }
  // A small JPEG "Granit.jpeg" in the data folder, to add to the library;
  // its name as the program spells it.
  static std::string source_jpeg() {
    TJPEGImage j;
    TBitmap b;
    b.SetSize(40, 20);
    j.Assign(&b);
    const std::string source = std::string(kDossierDeDonnees) + "\\Granit.jpeg";
    j.SaveToFile(platform::to_linux_path(source));
    return source;
  }
  std::string d_, l_;
};

TEST_F(EditeurDeTextures, ListWrittenBackReadsTheSame) {
  const auto e = Lire_les_entrees_de_textures(d_);
  ASSERT_EQ(e.size(), 2u);  // "Absente" has no picture
  EXPECT_EQ(e[0].son_nom, d_ + "Bois.bmp");
  EXPECT_EQ(e[0].nom_pov, "T_Wood1");
  EXPECT_EQ(e[1].nom_pov, "");
  ASSERT_TRUE(TBibliotheque_de_textures(d_).Ecrire_les_lignes(Lignes_des_entrees(e)));
  EXPECT_EQ(lire("texture.txt"), "Bois=T_Wood1\r\nPierre=\r\n*EOF\r\n");
  const auto relue = Lire_les_entrees_de_textures(d_);
  ASSERT_EQ(relue.size(), e.size());
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(relue[i].son_nom, e[i].son_nom);
    EXPECT_EQ(relue[i].nom_pov, e[i].nom_pov);
  }
}

TEST_F(EditeurDeTextures, PicturesAddedFromLowerCaseJpegOnly) {
  const std::string source = source_jpeg();
  TDial_editer_les_textures d(nullptr);
  d.liste_des_textures = Lire_les_entrees_de_textures(d_);
  EXPECT_FALSE(d.Inserer_une_image_pixeliser(std::string(kDossierDeDonnees) + "\\Granit.JPG"));
  EXPECT_EQ(d.liste_des_textures.size(), 2u);
  ASSERT_TRUE(d.Inserer_une_image_pixeliser(source));
  ASSERT_EQ(d.liste_des_textures.size(), 3u);
  EXPECT_EQ(d.liste_des_textures[2].son_nom, d_ + "Granit.bmp");
  EXPECT_TRUE(fs::exists(l_ + "Granit.bmp"));
  EXPECT_EQ(Lignes_des_entrees(d.liste_des_textures)[2], "Granit=");
  // A name of several "." is cut at the first, as its line names it.
  const std::string points = std::string(kDossierDeDonnees) + "\\Vue.mer.jpg";
  fs::copy_file(platform::to_linux_path(source), platform::to_linux_path(points), fs::copy_options::overwrite_existing);
  ASSERT_TRUE(d.Inserer_une_image_pixeliser(points));
  EXPECT_EQ(d.liste_des_textures.back().son_nom, d_ + "Vue.bmp");
  EXPECT_EQ(Lignes_des_entrees(d.liste_des_textures)[3], "Vue=");
  EXPECT_EQ(Lire_les_entrees_de_textures(d_).size(), 2u);
  ASSERT_TRUE(TBibliotheque_de_textures(d_).Ecrire_les_lignes(Lignes_des_entrees(d.liste_des_textures)));
  EXPECT_EQ(Lire_les_entrees_de_textures(d_).size(), 4u) << "the picture is found from its line";
}

// The route of the texture bar's "Editer les textures..." (109): each
// button rewrites "texture.txt" at once and reloads the library, and
// "Annuler" puts back the list as it was when the editor opened (from
// "texture.bak") with its library.
TEST_F(EditeurDeTextures, TheBarsEditorRewritesTheListAtEachButtonAndCancelPutsItBack) {
  const std::string avant = lire("texture.txt");
  const std::string source = source_jpeg();
  Installer_l_editeur_de_textures();
  TListe_des_fenetres liste;
  auto* cadre = new Twindow(nullptr, "Zizire", 0, 0, 1000, 600, false, false, nullptr, -1);
  auto* barre = new TUS_Popup(cadre, plutot_texture);  // freed with its window
  barre->Affecter_le_style(plutot_texture, false);
  auto noms = [] {
    std::string r;
    for (const auto& t : Textures_disponibles()) r += fs::path(t->nom).filename().string() + " ";
    return r;
  };
  std::vector<std::string> fichiers, bibliotheques;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    auto bouton = [&](int id) {
      SendMessageA(d, WM_COMMAND, WPARAM(id), LPARAM(GetDlgItem(d, id)));
      fichiers.push_back(lire("texture.txt"));
      bibliotheques.push_back(noms());
    };
    auto choisir = [&](int i) { SendMessageA(GetDlgItem(d, 1000), LB_SETCURSEL, WPARAM(i), 0); };
    choisir(1);
    bouton(4);  // "Monter" Pierre
    choisir(0);
    bouton(5);  // "Descendre" Pierre: back as it was
    bouton(3);  // "Ajouter..." Granit.jpeg
    choisir(0);
    bouton(6);  // "Supprimer" Bois
    SendMessageA(d, WM_COMMAND, WPARAM(IDCANCEL), LPARAM(GetDlgItem(d, IDCANCEL)));
  }));
  platform::script_answer(platform::ScriptedAnswer::file(source));
  SendMessageA(barre->hwindow, WM_COMMAND, 109, 0);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  const std::vector<std::string> attendus = {
      "Pierre=\r\nBois=T_Wood1\r\n*EOF\r\n",
      "Bois=T_Wood1\r\nPierre=\r\n*EOF\r\n",
      "Bois=T_Wood1\r\nPierre=\r\nGranit=\r\n*EOF\r\n",
      "Pierre=\r\nGranit=\r\n*EOF\r\n",
  };
  EXPECT_EQ(fichiers, attendus);
  const std::vector<std::string> listees = {"Pierre.bmp Bois.bmp ", "Bois.bmp Pierre.bmp ",
                                            "Bois.bmp Pierre.bmp Granit.bmp ", "Pierre.bmp Granit.bmp "};
  EXPECT_EQ(bibliotheques, listees);
  EXPECT_EQ(lire("texture.bak"), avant);
  EXPECT_EQ(lire("texture.txt"), avant) << "Annuler puts the list back";
  EXPECT_EQ(noms(), "Bois.bmp Pierre.bmp ");
  DestroyWindow(cadre->hwindow);
  platform::run_until_idle();
  Textures_disponibles().clear();
}

// A ".jpg" that is no picture is not added, and the user is told which file
// failed instead of seeing nothing happen.
std::vector<std::string>* echecs_vus = nullptr;

TEST_F(EditeurDeTextures, AnUnreadablePictureIsReportedAndNotAdded) {
  const std::string source = std::string(kDossierDeDonnees) + "\\Abime.jpg";
  std::ofstream(platform::to_linux_path(source), std::ios::binary) << "pas une image";
  std::vector<std::string> vus;
  echecs_vus = &vus;
  Installer_l_affichage_des_echecs([](const std::string& t) { echecs_vus->push_back(t); });
  TDial_editer_les_textures d(nullptr);
  d.liste_des_textures = Lire_les_entrees_de_textures(d_);
  EXPECT_FALSE(d.Inserer_une_image_pixeliser(source));
  Installer_l_affichage_des_echecs(nullptr);
  echecs_vus = nullptr;
  EXPECT_EQ(d.liste_des_textures.size(), 2u);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_NE(vus[0].find("Abime.jpg"), std::string::npos) << vus[0];
}

// A picture that cannot be written into the library (a folder of its name,
// a file nobody may write): the status line names the file and why, the
// file there stays as it was, and the picture is not listed.
TEST_F(EditeurDeTextures, APictureThatCannotBeWrittenLeavesTheFileAndTheListAsTheyWere) {
  const std::string source = source_jpeg();
  struct Cas {
    const char* quoi;
    void (*preparer)(const std::string& cible);
    int erreur;
  };
  const Cas cas[] = {
      {"un dossier de ce nom", [](const std::string& c) { fs::create_directory(c); }, EISDIR},
      {"un fichier en lecture seule",
       [](const std::string& c) {
         std::ofstream(c) << "ancien";
         ::chmod(c.c_str(), 0444);
       },
       EACCES},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    fs::remove_all(l_ + "Granit.bmp");
    c.preparer(l_ + "Granit.bmp");
    test_support::EchecsDits dits;
    TDial_editer_les_textures d(nullptr);
    d.liste_des_textures = Lire_les_entrees_de_textures(d_);
    EXPECT_FALSE(d.Inserer_une_image_pixeliser(source));
    EXPECT_EQ(d.liste_des_textures.size(), 2u);
    ASSERT_EQ(dits.tous().size(), 1u) << dits.ensemble();
    EXPECT_NE(dits.tous()[0].find(d_ + "Granit.bmp"), std::string::npos) << dits.tous()[0];
    EXPECT_NE(dits.tous()[0].find(platform::error_text(c.erreur)), std::string::npos) << dits.tous()[0];
    if (c.erreur == EISDIR) EXPECT_TRUE(fs::is_directory(l_ + "Granit.bmp"));
    if (c.erreur == EACCES) EXPECT_EQ(lire("Granit.bmp"), "ancien");
  }
}

}  // namespace
