#pragma once
// Outside files the tests read: copies in tests/data/corpus/, one folder per
// kind (jpeg/, svg/, gpx/...), each listed with its origin and licence in
// tests/data/corpus/MANIFEST.md. A test that needs a new outside file copies
// it there with its manifest row, and finds it through these two functions,
// so that a clone passes its tests wherever it lies.

#include <string>  // paths
#include <vector>  // folder listings

namespace test_support {

// The path of tests/data/corpus/<relative> (e.g. "jpeg/Canon_40D.jpg");
// a missing file is reported as a test failure.
std::string corpus_file(const std::string& relative);

// Every file of tests/data/corpus/<folder>, sorted by path; a missing or
// empty folder is reported as a test failure.
std::vector<std::string> corpus_folder(const std::string& folder);

}  // namespace test_support
