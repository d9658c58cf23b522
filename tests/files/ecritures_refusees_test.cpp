// The files the usage windows write at a user's request, refused by the
// disk: written beside their target and renamed over it, so that a
// read-only folder or a target that is a folder leaves what was there as it
// was and nothing beside it, opens nothing, and is said once with the file
// and the system's reason.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "files/commandes_des_fichiers.h"
#include "files/explorer.h"          // Creer_une_planche_contact
#include "files/images_a_revoir.h"   // kCmdInformationsExif
#include "foundation/wutil_files.h"  // kDossierDeDonnees
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/system/error_text.h"
#include "platform/system/paths.h"  // to_linux_path
#include "platform/system/process.h"  // launch_log
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/dialogs.h"     // set_message_box_sink
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/test_api.h"
#include "support/checks.h"
#include "support/dossier_en_tmpfs.h"  // DossierEnTmpfs: a read-only folder
#include "support/echecs_dits.h"
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> boites;
void noter_la_boite(const char* texte, UINT) { boites.emplace_back(texte); }

using test_support::etat_du_chemin;

class EcrituresRefusees : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    installer_les_commandes_des_fichiers();
    boites.clear();
    platform::set_message_box_sink(&noter_la_boite);
    platform::clear_launch_log();
  }
  void TearDown() override {
    platform::set_message_box_sink(nullptr);
    FenetreTest::TearDown();
  }
  // A selected picture element with the lines of its photograph.
  void photo_selectionnee() {
    auto* b = new TBitmap;
    b->SetPixelFormat(pf24bit);
    b->SetSize(4, 3);
    auto* f = new Tforme_TBitMap(0, 0, 400, 300, b, 0, "", 12, "Arial", 0, "");
    f->propriete_exif = std::make_unique<TStringList_Unique>();
    f->propriete_exif->Add("Make: Zorid");
    TCalque* c = fenetre->wmsg.col_dessin->calque(0);
    c->metalist::insert(f);
    c->select_dernier();
  }
};

TEST_F(EcrituresRefusees, ARefusedFileKeepsWhatWasThereOpensNothingAndSaysTheFileAndWhy) {
  photo_selectionnee();
  const std::string donnees = platform::to_linux_path(kDossierDeDonnees);
  fs::create_directories(donnees);
  struct Cas {
    const char* route;
    bool lecture_seule;  // else the target is a folder
    std::string nom;     // the file written, in the folder given
    std::function<void(const std::string& cible)> lancer;
    bool dans_un_dossier_donne;  // the route writes where the user says
  };
  const auto exif = [&](const std::string& cible) {
    platform::script_answer(platform::ScriptedAnswer::file(cible));
    commande(kCmdInformationsExif);
  };
  const Cas cas[] = {
      // (the save dialog itself refuses a folder for a name)
      {"informations Exif, dossier en lecture seule", true, "exif.txt", exif, true},
      {"planche contact d'un dossier, cible qui est un dossier", false, "planche_contact.htm",
       [](const std::string&) { EXPECT_EQ(Creer_une_planche_contact({"/photos/a.jpg"}), ""); }, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.route);
    test_support::TempFolder ecrivable("ecriture-refusee");
    std::unique_ptr<test_support::DossierEnTmpfs> fige;
    std::string d = c.dans_un_dossier_donne ? ecrivable.path() : donnees;
    if (c.lecture_seule) {
      fige = std::make_unique<test_support::DossierEnTmpfs>(std::vector<std::string>{c.nom});
      REQUIRE_CHECKER(fige->figer(), "a read-only tmpfs mount (the superuser)");
      d = fige->chemin();
    } else {
      fs::remove_all(d + "/" + c.nom);
      fs::create_directory(d + "/" + c.nom);
    }
    const std::string cible = d + "/" + c.nom;
    const std::string avant = etat_du_chemin(cible);
    boites.clear();
    platform::clear_launch_log();
    test_support::EchecsDits dits;
    c.lancer(cible);
    std::vector<std::string> dit = boites;
    dit.insert(dit.end(), dits.tous().begin(), dits.tous().end());
    ASSERT_EQ(dit.size(), 1u);
    // Named by its real path, also where the program makes the name.
    EXPECT_NE(dit[0].find(cible), std::string::npos) << dit[0];
    EXPECT_NE(dit[0].find(platform::error_text(c.lecture_seule ? EROFS : EISDIR)), std::string::npos) << dit[0];
    EXPECT_EQ(etat_du_chemin(cible), avant);
    EXPECT_EQ(test_support::temporaires_laisses(d), std::vector<std::string>{});
    EXPECT_TRUE(platform::launch_log().empty()) << "nothing is opened";
    if (!c.lecture_seule) fs::remove(cible);
  }
}

}  // namespace
