// The texture library on a folder of its own: listing, adding before the
// end mark, renaming, deleting by exact name, the JPEG made a bitmap on
// first view, typed names kept inside the folder, and a list that is
// never lost when its replacement fails.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bitmap/bibliotheque_textures.h"
#include "foundation/u_fast_bitmap.h"
#include "platform/codecs/jpeg.h"
#include "platform/system/error_text.h"
#include "platform/vcl/graphics.h"
#include "support/checks.h"          // REQUIRE_CHECKER
#include "support/dossier_en_tmpfs.h"  // DossierEnTmpfs: a full disk

namespace {

namespace fs = std::filesystem;

class Bibliotheque : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() /
               ("zizire-textures-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
  }
  void TearDown() override {
    std::error_code e;
    fs::permissions(dossier_, fs::perms::owner_all, e);
    fs::remove_all(dossier_, e);
  }
  std::string d() const { return dossier_.string() + "/"; }
  void liste(const std::string& texte) { std::ofstream(dossier_ / "texture.txt", std::ios::binary) << texte; }
  std::string lire(const std::string& nom) const {
    std::ifstream in(dossier_ / nom, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::unique_ptr<TBitmap> image(int w, int h) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    TFastBitmap2 f;
    f.Copy(b.get());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) f.SetPixel(x, y, RGB(x * 5, y * 7, 90));
    return b;
  }
  void jpeg(const std::string& nom, int w = 40, int h = 20) {
    TJPEGImage j;
    auto b = image(w, h);
    j.Assign(b.get());
    j.SaveToFile((dossier_ / nom).string());
  }
  void bmp(const std::string& nom, int w = 30, int h = 10) { image(w, h)->SaveToFile((dossier_ / nom).string()); }
  fs::path dossier_;
};

TEST_F(Bibliotheque, ListsAddsRenamesAndDeletesAsTheListFileSays) {
  liste("Bois=Bois\r\nMarbre=Veine\r\nGrandBois=GB\r\n*EOF\r\nApres=Fin\r\nOrpheline=Rien\r\n");
  jpeg("Bois.jpg");
  bmp("Marbre.bmp");
  bmp("GrandBois.bmp");
  jpeg("Apres.jpg");
  TBibliotheque_de_textures b(d());
  EXPECT_EQ(b.Lecture_fichier_texture(), (std::vector<std::string>{"Bois", "Marbre", "GrandBois", "Apres"}))
      << "entries after *EOF are read; one without a picture is not listed";
  EXPECT_EQ(b.Noms_avec_jpeg(), (std::vector<std::string>{"Bois", "Apres"}));

  jpeg("source.jpg");
  EXPECT_EQ(b.Ajoute_cette_texture(d() + "source.jpg", "Granit"), TResultat_texture::fait);
  EXPECT_TRUE(fs::exists(dossier_ / "Granit.jpg"));
  EXPECT_EQ(lire("texture.txt"),
            "Bois=Bois\r\nMarbre=Veine\r\nGrandBois=GB\r\nGranit=Granit\r\n*EOF\r\nApres=Fin\r\nOrpheline=Rien\r\n");
  EXPECT_FALSE(fs::exists(dossier_ / "texture.bis")) << "the working copy became the list";

  EXPECT_EQ(b.Renommer("Marbre", "Pierre"), TResultat_texture::fait);
  EXPECT_NE(lire("texture.txt").find("\r\nPierre=\r\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(dossier_ / "Pierre.bmp"));
  EXPECT_FALSE(fs::exists(dossier_ / "Marbre.bmp"));

  EXPECT_EQ(b.Supprimer("Bois"), TResultat_texture::fait);
  const std::string apres = lire("texture.txt");
  EXPECT_EQ(apres.find("Bois=Bois"), std::string::npos);
  EXPECT_NE(apres.find("GrandBois=GB"), std::string::npos) << "only the exact name goes";
  EXPECT_FALSE(fs::exists(dossier_ / "Bois.jpg"));
  EXPECT_TRUE(fs::exists(dossier_ / "GrandBois.bmp"));
}

// A texture not yet previewed has only its JPEG: renaming takes it along,
// or the entry would name no picture and the JPEG be left behind. A
// picture that cannot take the new name leaves list and pictures as they
// were, and says which file and why.
TEST_F(Bibliotheque, RenamingTakesEveryPictureAlongOrNothingChanges) {
  liste("Bois=Bois\r\nMarbre=Veine\r\n*EOF\r\n");
  jpeg("Bois.jpg");
  bmp("Marbre.bmp");
  jpeg("Marbre.jpg");
  TBibliotheque_de_textures b(d());
  EXPECT_EQ(b.Renommer("Bois", "Chene"), TResultat_texture::fait);
  EXPECT_TRUE(fs::exists(dossier_ / "Chene.jpg"));
  EXPECT_FALSE(fs::exists(dossier_ / "Bois.jpg"));
  EXPECT_EQ(b.Lecture_fichier_texture(), (std::vector<std::string>{"Chene", "Marbre"}));

  // A folder in the way of the JPEG's new name: the bitmap, renamed first,
  // comes back.
  fs::create_directories(dossier_ / "Pierre.jpg" / "occupe");
  const std::string liste_avant = lire("texture.txt");
  std::string echec;
  EXPECT_EQ(b.Renommer("Marbre", "Pierre", &echec), TResultat_texture::ecriture_impossible);
  EXPECT_EQ(lire("texture.txt"), liste_avant);
  EXPECT_TRUE(fs::exists(dossier_ / "Marbre.bmp"));
  EXPECT_TRUE(fs::exists(dossier_ / "Marbre.jpg"));
  EXPECT_FALSE(fs::exists(dossier_ / "Pierre.bmp"));
  EXPECT_NE(echec.find("Pierre.jpg"), std::string::npos) << echec;
}

TEST_F(Bibliotheque, AnEntryAddedToAListWithoutItsEndMarkIsKept) {
  liste("Bois=Bois\r\n");
  jpeg("source.jpg");
  TBibliotheque_de_textures b(d());
  EXPECT_EQ(b.Ajoute_cette_texture(d() + "source.jpg", "Granit"), TResultat_texture::fait);
  EXPECT_EQ(lire("texture.txt"), "Bois=Bois\r\nGranit=Granit\r\n*EOF\r\n");
}

TEST_F(Bibliotheque, MissingListGivesNothingAndChangesNothing) {
  TBibliotheque_de_textures b(d());
  EXPECT_TRUE(b.Lecture_fichier_texture().empty());
  EXPECT_EQ(b.Renommer("A", "B"), TResultat_texture::pas_de_liste);
  EXPECT_EQ(b.Supprimer("A"), TResultat_texture::pas_de_liste);
  jpeg("source.jpg");
  EXPECT_EQ(b.Ajoute_cette_texture(d() + "source.jpg", "Granit"), TResultat_texture::pas_de_liste);
  EXPECT_TRUE(fs::exists(dossier_ / "Granit.jpg")) << "the picture is copied, nothing is listed";
  EXPECT_FALSE(fs::exists(dossier_ / "texture.txt"));
}

TEST_F(Bibliotheque, TypedNamesNeverLeaveTheFolder) {
  liste("Bois=Bois\r\n*EOF\r\n");
  jpeg("source.jpg");
  TBibliotheque_de_textures b(d());
  for (const char* nom : {"../dehors", "a/b", "a\\b", "..", "", "x:y", "a=b", "fin.", "que?", "a*"}) {
    SCOPED_TRACE(nom);
    EXPECT_FALSE(Nom_de_texture_valide(nom));
    EXPECT_EQ(b.Ajoute_cette_texture(d() + "source.jpg", nom), TResultat_texture::nom_refuse);
    EXPECT_EQ(b.Renommer("Bois", nom), TResultat_texture::nom_refuse);
  }
  EXPECT_FALSE(fs::exists(dossier_.parent_path() / "dehors.jpg"));
  EXPECT_EQ(lire("texture.txt"), "Bois=Bois\r\n*EOF\r\n");
  EXPECT_TRUE(Nom_de_texture_valide("Bois clair 2"));
}

// The list cannot be replaced (the user made it read-only): each change
// keeps the old list, deletes or renames nothing, and gives the words
// naming the list and the system's reason.
TEST_F(Bibliotheque, AFailedReplacementKeepsTheOldList) {
  liste("Bois=Bois\r\n*EOF\r\n");
  fs::permissions(dossier_ / "texture.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  bmp("Bois.bmp");
  jpeg("source.jpg");
  TBibliotheque_de_textures b(d());
  std::string echecs[3];
  EXPECT_EQ(b.Ajoute_cette_texture(d() + "source.jpg", "Granit", &echecs[0]), TResultat_texture::ecriture_impossible);
  EXPECT_EQ(b.Supprimer("Bois", &echecs[1]), TResultat_texture::ecriture_impossible);
  EXPECT_EQ(b.Renommer("Bois", "Chene", &echecs[2]), TResultat_texture::ecriture_impossible);
  EXPECT_EQ(lire("texture.txt"), "Bois=Bois\r\n*EOF\r\n");
  EXPECT_TRUE(fs::exists(dossier_ / "Bois.bmp")) << "nothing deleted or renamed";
  for (const std::string& echec : echecs) {
    EXPECT_NE(echec.find(d() + "texture.txt"), std::string::npos) << echec;
    EXPECT_NE(echec.find(platform::error_text(EACCES)), std::string::npos) << echec;
  }
}

// A picture added under the name of one already there, on a disk with less
// room than the new picture: the old picture stays whole (no half JPEG),
// the list is as it was, nothing is left beside them, and the words name
// the picture and the system's reason.
TEST_F(Bibliotheque, AFullDiskKeepsThePictureAnAddedOneWouldReplace) {
  test_support::DossierEnTmpfs disque({"Granit.jpg"});
  REQUIRE_CHECKER(disque.monte(), "a tmpfs mount (the superuser)");
  std::ofstream(disque / "texture.txt", std::ios::binary) << "Granit=Granit\r\n*EOF\r\n";
  std::ofstream(dossier_ / "source.jpg", std::ios::binary) << std::string(64 * 1024, 'j');
  ASSERT_TRUE(disque.remplir(8192));
  std::string echec;
  EXPECT_EQ(TBibliotheque_de_textures(disque.chemin() + "/").Ajoute_cette_texture(d() + "source.jpg", "Granit", &echec),
            TResultat_texture::copie_impossible);
  EXPECT_EQ(test_support::etat_du_chemin(disque / "Granit.jpg"), "ancien");
  EXPECT_EQ(test_support::etat_du_chemin(disque / "texture.txt"), "Granit=Granit\r\n*EOF\r\n");
  EXPECT_EQ(test_support::temporaires_laisses(disque.chemin()), std::vector<std::string>{});
  EXPECT_NE(echec.find(disque.chemin() + "/Granit.jpg"), std::string::npos) << echec;
  EXPECT_NE(echec.find(platform::error_text(ENOSPC)), std::string::npos) << echec;
}

TEST_F(Bibliotheque, TheFirstViewMakesABitmapThatOtherToolsRead) {
  jpeg("Bois.jpg", 64, 32);
  TBibliotheque_de_textures b(d());
  ASSERT_TRUE(b.Convertir_en_bmp("Bois", false));
  EXPECT_TRUE(fs::exists(dossier_ / "Bois.bmp"));
  EXPECT_FALSE(fs::exists(dossier_ / "Bois.jpg")) << "the dialog's preview deletes the JPEG";
  EXPECT_TRUE(b.Convertir_en_bmp("Bois", false)) << "the second view only shows the bitmap";
  const std::string commande = "identify -format '%m %w %h' '" + (dossier_ / "Bois.bmp").string() + "' > '" +
                               (dossier_ / "id.txt").string() + "' 2>/dev/null";
  if (std::system(commande.c_str()) == 0) {
    const std::string id = lire("id.txt");
    EXPECT_EQ(id.rfind("BMP", 0), 0u) << id;
    EXPECT_NE(id.find(" 64 32"), std::string::npos) << id;
  }

  // A ".jpg" that holds a bitmap is renamed, not decoded.
  bmp("Marbre.jpg", 12, 8);
  const std::string octets = lire("Marbre.jpg");
  ASSERT_TRUE(b.Convertir_en_bmp("Marbre", false));
  EXPECT_EQ(lire("Marbre.bmp"), octets);
  EXPECT_FALSE(fs::exists(dossier_ / "Marbre.jpg"));

  // The frame dialog keeps the JPEG; an undecodable one gives nothing.
  jpeg("Gres.jpg");
  EXPECT_TRUE(b.Convertir_en_bmp("Gres", true));
  EXPECT_TRUE(fs::exists(dossier_ / "Gres.jpg"));
  std::ofstream(dossier_ / "Casse.jpg") << "pas une image";
  EXPECT_FALSE(b.Convertir_en_bmp("Casse", false));
  EXPECT_FALSE(fs::exists(dossier_ / "Casse.bmp"));
}

TEST(NomsDeTextures, ALineGivesItsPictureAndLabelWhenThePictureExists) {
  const fs::path dossier = fs::temp_directory_path() / ("zizire-decode-" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  const std::string d = dossier.string() + "/";
  std::string chemin, libelle;
  EXPECT_FALSE(decode_son_nom(d, "Bois=Chêne", chemin, libelle)) << "no picture";
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(4, 4);
  b.SaveToFile(d + "Bois.bmp");
  ASSERT_TRUE(decode_son_nom(d, "Bois=Chêne=clair", chemin, libelle));
  EXPECT_EQ(chemin, d + "Bois.bmp");
  EXPECT_EQ(libelle, "Chêne=clair") << "everything after the first '='";
  EXPECT_FALSE(decode_son_nom(d, "*EOF", chemin, libelle));
  // A name that leads out of the folder is skipped though its picture exists.
  fs::create_directories(dossier / "sous");
  b.SaveToFile(d + "sous/Bois.bmp");
  for (const char* ligne : {"sous/Bois=Chêne", "sous\\Bois=Chêne"})
    EXPECT_FALSE(decode_son_nom(d, ligne, chemin, libelle)) << ligne;
  EXPECT_FALSE(decode_son_nom(d + "sous/", "../Bois=Chêne", chemin, libelle));
  fs::remove_all(dossier);
}

}  // namespace
