// Writing beside a target under a temporary name: the target changes only
// when the writing is complete, and no temporary file is ever left.

#include "foundation/fichier_temporaire.h"

#include <gtest/gtest.h>
#include <sys/resource.h>  // setrlimit

#include <cerrno>
#include <csignal>

#include <algorithm>  // sort
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/error_text.h"
#include "support/checkers.h"     // lire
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

}  // namespace
