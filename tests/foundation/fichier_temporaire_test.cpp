// Writing beside a target under a temporary name: the target changes only
// when the writing is complete, and no temporary file is ever left.

#include "foundation/fichier_temporaire.h"

#include <gtest/gtest.h>
#include <sys/resource.h>  // setrlimit
#include <sys/stat.h>      // the permissions and links kept

#include <cerrno>
#include <csignal>

#include <algorithm>  // sort
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Message_d_ecriture_echouee
#include "platform/system/error_text.h"
#include "support/checkers.h"     // lire
#include "support/checks.h"       // REQUIRE_CHECKER
#include "support/dossier_en_tmpfs.h"  // DossierEnTmpfs: a small full disk
#include "support/temp_folder.h"  // TempFolder

namespace fs = std::filesystem;

namespace {

std::vector<std::string> noms(const std::string& dossier) {
  std::vector<std::string> n;
  for (const auto& e : fs::directory_iterator(dossier)) n.push_back(e.path().filename());
  std::sort(n.begin(), n.end());
  return n;
}

TEST(FichierTemporaire, ReplacesTheTargetOnlyWhenAsked) {
  test_support::TempFolder d;
  std::ofstream(d / "plan.svg") << "ancien";
  {
    Tfichier_temporaire t(d / "plan.svg");
    ASSERT_TRUE(t.cree());
    // Hidden, beside the target, of a name nobody could place beforehand.
    EXPECT_EQ(fs::path(t.chemin()).parent_path(), fs::path(d.path()));
    EXPECT_EQ(fs::path(t.chemin()).filename().string().rfind(".plan.svg.~", 0), 0u) << t.chemin();
    std::ofstream(t.chemin()) << "nouveau";
    EXPECT_EQ(test_support::lire(d / "plan.svg"), "ancien");
    EXPECT_TRUE(t.remplacer_la_cible());
  }
  EXPECT_EQ(test_support::lire(d / "plan.svg"), "nouveau");
  EXPECT_EQ(noms(d.path()), (std::vector<std::string>{"plan.svg"}));
  // Two writers at once get two temporary files.
  Tfichier_temporaire a(d / "x.jpg"), b(d / "x.jpg");
  EXPECT_NE(a.chemin(), b.chemin());
}

TEST(FichierTemporaire, AWritingGivenUpLeavesNothing) {
  test_support::TempFolder d;
  std::ofstream(d / "plan.jpg") << "ancien";
  {
    Tfichier_temporaire t(d / "plan.jpg");
    std::ofstream(t.chemin()) << "moitié";
  }  // never renamed
  EXPECT_EQ(noms(d.path()), (std::vector<std::string>{"plan.jpg"}));
  EXPECT_EQ(test_support::lire(d / "plan.jpg"), "ancien");
  // A target that cannot be replaced (a folder): false, nothing left.
  fs::create_directory(d / "dossier.svg");
  Tfichier_temporaire t(d / "dossier.svg");
  ASSERT_TRUE(t.cree());
  EXPECT_EQ(t.cause(), "");
  EXPECT_FALSE(t.remplacer_la_cible());
  EXPECT_EQ(t.cause(), platform::error_text(EISDIR));
  EXPECT_EQ(noms(d.path()), (std::vector<std::string>{"dossier.svg", "plan.jpg"}));
  // No folder to hold it, or a file in its place: the system's reason.
  Tfichier_temporaire absent(d / "absent/plan.svg");
  EXPECT_FALSE(absent.cree());
  EXPECT_EQ(absent.cause(), platform::error_text(ENOENT));
  Tfichier_temporaire sous_un_fichier(d / "plan.jpg/plan.svg");
  EXPECT_FALSE(sous_un_fichier.cree());
  EXPECT_EQ(sous_un_fichier.cause(), platform::error_text(ENOTDIR));
}

// A writer of its own (a picture codec) given the temporary path: what it
// wrote replaces the target; a writer that throws, or a target that cannot
// be replaced, leaves the target as it was and nothing beside it. The form
// that says its failure gives the file and the same cause in one text.
TEST(FichierTemporaire, AWriterOfItsOwnReplacesTheTargetOrNothing) {
  struct Cas {
    const char* nom;
    const char* cible;
    bool lance;
    bool ecrit;
    int erreur;
  };
  const Cas cas[] = {
      {"écrit", "plan.bmp", false, true, 0},
      {"l'écrivain échoue", "plan.bmp", true, false, 0},
      {"cible en lecture seule", "seul.bmp", false, false, EACCES},
      {"cible un dossier", "dossier.bmp", false, false, EISDIR},
  };
  for (const bool dire : {false, true})
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.nom) + (dire ? " (dit)" : ""));
      test_support::TempFolder d;
      std::ofstream(d / "plan.bmp") << "ancien";
      std::ofstream(d / "seul.bmp") << "ancien";
      ::chmod((d / "seul.bmp").c_str(), 0444);
      fs::create_directory(d / "dossier.bmp");
      const auto ecrivain = [&](const std::string& t) {
        std::ofstream(t) << "nouveau";
        if (c.lance) throw std::runtime_error("codec");
      };
      const std::string cible = d / c.cible;
      std::string cause = "rien";
      bool ecrit = false;
      if (dire) {
        const std::string echec = Ecrire_par_un_ecrivain_ou_dire_l_echec(cible, ecrivain);
        ecrit = echec.empty();
        const std::string attendu =
            c.ecrit ? "" : Message_d_ecriture_echouee(cible, c.lance ? "codec" : platform::error_text(c.erreur));
        EXPECT_EQ(echec, attendu);
      } else {
        try {
          ecrit = Ecrire_par_un_ecrivain(cible, ecrivain, &cause);
          EXPECT_FALSE(c.lance);
        } catch (const std::runtime_error& e) {
          EXPECT_TRUE(c.lance);
          EXPECT_STREQ(e.what(), "codec");
        }
        if (c.erreur != 0) EXPECT_EQ(cause, platform::error_text(c.erreur));
      }
      EXPECT_EQ(ecrit, c.ecrit);
      if (!c.ecrit && std::string(c.cible) != "dossier.bmp") EXPECT_EQ(test_support::lire(d / c.cible), "ancien");
      if (c.ecrit) EXPECT_EQ(test_support::lire(d / c.cible), "nouveau");
      EXPECT_EQ(noms(d.path()), (std::vector<std::string>{"dossier.bmp", "plan.bmp", "seul.bmp"}));
    }
}

// A content written from memory: whole, or not at all with the system's
// reason (here a file-size limit, whose signal is ignored as the program
// ignores it).
TEST(FichierTemporaire, WritesAContentOrSaysWhyNot) {
  test_support::TempFolder d;
  std::ofstream(d / "plan.ato") << "ancien";
  const std::string contenu(50000, 'x');
  {
    Tfichier_temporaire t(d / "plan.ato");
    ASSERT_TRUE(t.ecrire(contenu.data(), std::int64_t(contenu.size())));
    ASSERT_TRUE(t.remplacer_la_cible());
  }
  EXPECT_EQ(test_support::lire(d / "plan.ato"), contenu);
  struct rlimit avant {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  struct rlimit petite = avant;
  petite.rlim_cur = 1000;
  const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
  bool ecrit = true;
  std::string cause;
  {
    Tfichier_temporaire t(d / "plan.ato");
    ecrit = t.ecrire("nouveau contenu trop long", 25) && t.ecrire(contenu.data(), std::int64_t(contenu.size()));
    cause = t.cause();
  }
  ::setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, signal_avant);
  EXPECT_FALSE(ecrit);
  EXPECT_EQ(cause, platform::error_text(EFBIG));
  EXPECT_EQ(test_support::lire(d / "plan.ato"), contenu);
  EXPECT_EQ(noms(d.path()), (std::vector<std::string>{"plan.ato"}));
}

struct stat etat(const std::string& chemin) {
  struct stat s {};
  EXPECT_EQ(::lstat(chemin.c_str(), &s), 0) << chemin;
  return s;
}

// What the user had around the file replaced: a read-only file is refused,
// a symbolic link stays a link to the file written, the permissions and
// the hard links are kept. Each case replaces "ancien" by "nouveau"
// through the name `cible`.
TEST(FichierTemporaire, KeepsWhatTheUserHadAroundTheTarget) {
  struct Cas {
    const char* nom;
    void (*preparer)(const test_support::TempFolder&);
    const char* cible;
    bool ecrit;
    void (*verifier)(const test_support::TempFolder&);
  };
  const Cas cas[] = {
      {"lecture seule", [](const test_support::TempFolder& d) { ::chmod((d / "plan.ato").c_str(), 0444); }, "plan.ato",
       false,
       [](const test_support::TempFolder& d) {
         EXPECT_EQ(test_support::lire(d / "plan.ato"), "ancien");
         EXPECT_EQ(etat(d / "plan.ato").st_mode & 07777, 0444u);
       }},
      {"lien symbolique",
       [](const test_support::TempFolder& d) {
         fs::create_directory(d / "ailleurs");
         fs::rename(d / "plan.ato", d / "ailleurs/vrai.ato");
         fs::create_symlink("ailleurs/vrai.ato", d / "plan.ato");
       },
       "plan.ato", true,
       [](const test_support::TempFolder& d) {
         EXPECT_TRUE(S_ISLNK(etat(d / "plan.ato").st_mode));
         EXPECT_EQ(fs::read_symlink(d / "plan.ato"), "ailleurs/vrai.ato");
         EXPECT_EQ(test_support::lire(d / "ailleurs/vrai.ato"), "nouveau");
         EXPECT_EQ(noms(d / "ailleurs"), (std::vector<std::string>{"vrai.ato"}));
       }},
      {"fichier privé", [](const test_support::TempFolder& d) { ::chmod((d / "plan.ato").c_str(), 0600); }, "plan.ato",
       true,
       [](const test_support::TempFolder& d) {
         EXPECT_EQ(test_support::lire(d / "plan.ato"), "nouveau");
         EXPECT_EQ(etat(d / "plan.ato").st_mode & 07777, 0600u);
       }},
      {"lien physique", [](const test_support::TempFolder& d) { fs::create_hard_link(d / "plan.ato", d / "autre.ato"); },
       "plan.ato", true,
       [](const test_support::TempFolder& d) {
         EXPECT_EQ(test_support::lire(d / "plan.ato"), "nouveau");
         EXPECT_EQ(test_support::lire(d / "autre.ato"), "nouveau");
         EXPECT_EQ(etat(d / "plan.ato").st_nlink, 2u);
         EXPECT_EQ(etat(d / "plan.ato").st_ino, etat(d / "autre.ato").st_ino);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    test_support::TempFolder d;
    std::ofstream(d / "plan.ato") << "ancien";
    c.preparer(d);
    std::string cause;
    EXPECT_EQ(Ecrire_par_un_fichier_temporaire(d / c.cible, "nouveau", 7, &cause), c.ecrit);
    EXPECT_EQ(cause, c.ecrit ? "" : platform::error_text(EACCES));
    c.verifier(d);
    for (const std::string& n : noms(d.path())) EXPECT_EQ(n.find(".~"), std::string::npos) << n;
  }
}

// A full disk: a hard-linked target written in place is refused before its
// first byte changes (both names keep the old content); a copy from a file
// (the backup of the previous drawing) cut short keeps the previous copy.
TEST(FichierTemporaire, AFullDiskLeavesLinkedTargetsAndCopiesWhole) {
  test_support::DossierEnTmpfs d({}, 64);
  REQUIRE_CHECKER(d.monte(), "a tmpfs mount (the superuser)");
  const std::string ancien(8192, 'a'), nouveau(24576, 'n');
  std::ofstream(d / "plan.ato") << ancien;
  fs::create_hard_link(d / "plan.ato", d / "autre.ato");
  // Room for the temporary file, not for the target grown besides.
  ASSERT_TRUE(d.remplir(nouveau.size() + 4096));
  std::string cause;
  {
    Tfichier_temporaire t(d / "plan.ato");
    ASSERT_TRUE(t.ecrire(nouveau.data(), std::int64_t(nouveau.size()))) << t.cause();
    EXPECT_FALSE(t.remplacer_la_cible());
    cause = t.cause();
  }
  EXPECT_EQ(cause, platform::error_text(ENOSPC));
  EXPECT_TRUE(test_support::lire(d / "autre.ato") == ancien);
  EXPECT_EQ(etat(d / "plan.ato").st_nlink, 2u);
  // The previous backup stays whole when its replacement cannot be.
  std::ofstream(d / "plan.bic") << "copie d'avant";
  fs::remove(d / ".plein");
  std::ofstream(d / "grand.ato") << std::string(12288, 'g');
  ASSERT_TRUE(d.remplir(8192));
  EXPECT_FALSE(Copier_par_un_fichier_temporaire(d / "grand.ato", d / "plan.bic", &cause));
  EXPECT_EQ(cause, platform::error_text(ENOSPC));
  EXPECT_EQ(test_support::lire(d / "plan.bic"), "copie d'avant");
  EXPECT_EQ(d.noms(), (std::vector<std::string>{".plein", "autre.ato", "grand.ato", "plan.ato", "plan.bic"}));
  // With room, the copy and the in-place write are whole.
  fs::remove(d / ".plein");
  EXPECT_TRUE(Copier_par_un_fichier_temporaire(d / "grand.ato", d / "plan.bic"));
  EXPECT_TRUE(test_support::lire(d / "plan.bic") == test_support::lire(d / "grand.ato"));
  fs::remove(d / "plan.bic");
  fs::remove(d / "grand.ato");
  EXPECT_TRUE(Ecrire_par_un_fichier_temporaire(d / "plan.ato", nouveau.data(), std::int64_t(nouveau.size())));
  EXPECT_TRUE(test_support::lire(d / "autre.ato") == nouveau);
}

}  // namespace
