// The picture and waypoint files a user's action writes, refused by the
// disk: each is written beside its target and renamed over it, so that a
// read-only folder, a full disk or a target that is a folder leaves what
// was there as it was and nothing beside it, and the failure is said once with the file and
// the system's reason.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap/bibliotheque_textures.h"
#include "bitmap/exif.h"
#include "forme_bitmap_fixture.h"
#include "foundation/wutil_files.h"   // kDossierDeDonnees
#include "platform/codecs/jpeg.h"     // TJPEGImage
#include "platform/system/error_text.h"
#include "platform/system/paths.h"  // to_linux_path
#include "support/checks.h"
#include "support/corpus.h"
#include "support/dossier_en_tmpfs.h"  // DossierEnTmpfs: a read-only folder
#include "support/echecs_dits.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace bitmap_test;

using test_support::etat_du_chemin;

enum class Refus { dossier_en_lecture_seule, disque_plein, cible_dossier };

struct Route {
  const char* nom;
  std::vector<Refus> refus;
  // Puts what the action needs into the folder; the file the action
  // writes, relative to the folder, is `cible` ("" for a file of a free
  // name, which only a refusing folder can fail).
  std::function<void(const std::string& dossier)> preparer;
  std::string cible;
  std::function<void(const std::string& dossier)> lancer;
};

void photo_gps(const std::string& dossier) {
  fs::copy_file(test_support::corpus_file("jpeg/gps_DSCN0010.jpg"), dossier + "/photo.jpg");
}

void texture_jpeg(const std::string& dossier) {
  TJPEGImage j;
  auto b = image(16, 8);
  j.Assign(b.get());
  j.SaveToFile(dossier + "/Bois.jpg");
}

TEST_F(FormeBitmap, ARefusedPictureOrWaypointFileKeepsWhatWasThereAndSaysTheFileAndWhy) {
  const Route routes[] = {
      // The waypoint file written beside a photograph when its position is read.
      {"GPX d'une photo",
       {Refus::dossier_en_lecture_seule, Refus::cible_dossier},
       [](const std::string& d) {
         photo_gps(d);
         std::ofstream(d + "/photo.GPX") << "ancien";
       },
       "photo.GPX",
       [](const std::string& d) {
         TExif exif;
         exif.SetFicGPX_Valid(true);
         EXPECT_TRUE(exif.ReadJPEGFromFile(d + "/photo.jpg")) << "the photograph is still read";
       }},
      // The first view of a texture given as a JPEG makes its bitmap.
      {"texture vue la première fois",
       {Refus::dossier_en_lecture_seule, Refus::disque_plein, Refus::cible_dossier},
       texture_jpeg,
       "Bois.bmp",
       [](const std::string& d) { EXPECT_FALSE(TBibliotheque_de_textures(d + "/").Convertir_en_bmp("Bois", false)); }},
      // The picture file an element of a picture keeps in the program's
      // data folder (pasted, painted, taken from a photograph...), under a
      // free name: only a folder that refuses it can fail it.
      {"image d'un élément",
       {Refus::dossier_en_lecture_seule},
       [](const std::string&) {},
       "",
       [](const std::string& d) {
         const fs::path donnees = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\Bitmap");
         // The suite's own pictures are set aside meanwhile, then put back.
         const fs::path mis_de_cote = donnees.string() + ".de-cote";
         fs::create_directories(donnees);
         fs::rename(donnees, mis_de_cote);
         fs::create_directory_symlink(d, donnees);
         auto f = forme(TRect{0, 0, 400, 300}, image(4, 3));
         f->Enregister_un_fichier_temporaire();
         EXPECT_EQ(f->nom_de_l_image, "") << "the element names no file it does not have";
         fs::remove(donnees);
         fs::rename(mis_de_cote, donnees);
       }},
  };
  for (const Route& r : routes) {
    for (const Refus refus : r.refus) {
      const bool lecture_seule = refus == Refus::dossier_en_lecture_seule;
      const bool plein = refus == Refus::disque_plein;
      SCOPED_TRACE(std::string(r.nom) + (lecture_seule ? ", dossier en lecture seule"
                                         : plein      ? ", disque plein"
                                                      : ", cible qui est un dossier"));
      test_support::TempFolder ecrivable("ecriture-refusee");
      std::unique_ptr<test_support::DossierEnTmpfs> fige;
      std::string d;
      if (lecture_seule || plein) {
        fige = std::make_unique<test_support::DossierEnTmpfs>(std::vector<std::string>{}, 1024);
        if (fige->monte()) r.preparer(fige->chemin());
        REQUIRE_CHECKER(lecture_seule ? fige->figer() : fige->remplir(), "a read-only or full tmpfs mount (the superuser)");
        d = fige->chemin();
      } else {
        d = ecrivable.path();
        r.preparer(d);
        fs::remove(d + "/" + r.cible);
        fs::create_directory(d + "/" + r.cible);
      }
      const std::string cible = d + "/" + r.cible;
      const std::string avant = etat_du_chemin(cible);
      test_support::EchecsDits dits;
      r.lancer(d);
      ASSERT_EQ(dits.tous().size(), 1u) << dits.ensemble();
      const std::string& dit = dits.tous()[0];
      const std::string nomme =
          r.cible.empty() ? platform::to_linux_path(std::string(kDossierDeDonnees) + "\\Bitmap") + "/" : cible;
      EXPECT_NE(dit.find(nomme), std::string::npos) << dit;
      EXPECT_NE(dit.find(platform::error_text(lecture_seule ? EROFS : plein ? ENOSPC : EISDIR)), std::string::npos)
          << dit;
      EXPECT_EQ(etat_du_chemin(cible), avant);
      EXPECT_EQ(test_support::temporaires_laisses(d), std::vector<std::string>{});
    }
  }
}

}  // namespace
