/*
 * Resolves names against the corpus folder on disk and reports what is absent as a non-fatal
 * failure, so the calling test runs on.
 */
#include "support/corpus.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

#include <gtest/gtest.h>

#include <algorithm>   // sort
#include <filesystem>  // exists, directory_iterator

namespace test_support {

namespace {
std::string corpus_root() { return std::string(ZIZIRE_TEST_DATA) + "/corpus"; }
}  // namespace

std::string corpus_file(const std::string& relative) {
  const std::string path = corpus_root() + "/" + relative;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    ADD_FAILURE() << "missing corpus file " << path << " (copy it there with its line in MANIFEST.md)";
  // Returned even when the file is missing.
  return path;
}

std::vector<std::string> corpus_folder(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // A folder that cannot be opened sets ec, which skips the loop and leaves the list empty for the
  // check below.
  for (std::filesystem::directory_iterator it(corpus_root() + "/" + folder, ec), end; !ec && it != end;
       it.increment(ec))
    if (it->is_regular_file()) out.push_back(it->path().string());
  // Directory iteration order is unspecified.
  std::sort(out.begin(), out.end());
  if (out.empty()) ADD_FAILURE() << "no corpus files in " << corpus_root() << "/" << folder;
  return out;
}

}  // namespace test_support
