// The outside files of tests/data/corpus: found by name, listed by folder,
// and each one listed in the manifest with its origin and licence.

#include "support/corpus.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

#include <gtest/gtest-spi.h>  // EXPECT_NONFATAL_FAILURE
#include <gtest/gtest.h>

#include <algorithm>   // count, is_sorted
#include <filesystem>  // file names
#include <fstream>     // the manifest
#include <set>
#include <string>
#include <vector>

namespace {

TEST(Corpus, FilesAndFoldersAreFoundAndMissingOnesFail) {
  EXPECT_TRUE(std::filesystem::is_regular_file(test_support::corpus_file("jpeg/Canon_40D.jpg")));
  const std::vector<std::string> png = test_support::corpus_folder("png");
  EXPECT_GE(png.size(), 10u);
  EXPECT_TRUE(std::is_sorted(png.begin(), png.end()));
  EXPECT_NONFATAL_FAILURE(test_support::corpus_file("jpeg/absent.jpg"), "missing corpus file");
  EXPECT_NONFATAL_FAILURE(test_support::corpus_folder("absent"), "no corpus files");
}

// Every copied file has its manifest row (origin and licence), and every
// row names a file that is there.
TEST(Corpus, TheManifestListsEveryFileAndNoOther) {
  const std::filesystem::path root = std::filesystem::path(ZIZIRE_TEST_DATA) / "corpus";
  std::ifstream in(root / "MANIFEST.md");
  ASSERT_TRUE(in) << "no MANIFEST.md in " << root;
  std::set<std::string> listed;
  std::string folder, line;
  while (std::getline(in, line)) {
    // A heading naming a folder ("## jpeg/", or "### gpx/" under a section
    // grouping several formats) starts its rows.
    for (const char* h : {"## ", "### "})
      if (line.rfind(h, 0) == 0 && !line.empty() && line.back() == '/') folder = line.substr(std::string(h).size());
    if (line.rfind("| `", 0) == 0) {
      // A name with its folder ("tga/x.tga") stands for itself, in a
      // section of any title; a bare name is in its section's folder.
      const std::string name = line.substr(3, line.find('`', 3) - 3);
      const bool with_folder = name.find('/') != std::string::npos;
      EXPECT_TRUE(with_folder || !folder.empty()) << name;
      EXPECT_GE(std::count(line.begin(), line.end(), '|'), 7) << "a row needs origin and licence: " << line;
      listed.insert(with_folder ? name : folder + name);
    }
  }
  std::set<std::string> present;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().filename() != "MANIFEST.md")
      present.insert(std::filesystem::relative(e.path(), root).generic_string());
  EXPECT_EQ(listed, present);
}

}  // namespace
