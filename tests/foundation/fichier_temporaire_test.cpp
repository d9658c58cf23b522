// Writing beside a target under a temporary name: the target changes only
// when the writing is complete, and no temporary file is ever left.

#include "foundation/fichier_temporaire.h"

#include <gtest/gtest.h>

#include <algorithm>  // sort
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
  EXPECT_FALSE(t.remplacer_la_cible());
  EXPECT_EQ(noms(d.path()), (std::vector<std::string>{"dossier.svg", "plan.jpg"}));
  // No folder to hold it.
  EXPECT_FALSE(Tfichier_temporaire(d / "absent/plan.svg").cree());
}

}  // namespace
