#pragma once
// What the export tests share: reading back a written file, and running the
// outside programs that check it (the list and their exact calls are in the
// corpus's CHECKERS.md; the helper scripts are in tests/data/checkers/).
// Whether a checker is installed: REQUIRE_TOOL of support/checks.h.

#include <string>  // bytes, paths
#include <vector>  // argument vectors

namespace test_support {

// The whole file as bytes ("" when it cannot be read).
std::string lire(const std::string& file);
// Runs a checker from an argument vector (no shell), in `dossier` when
// given; its exit status, and its output (stdout and stderr together) in
// `out`.
int lancer(const std::vector<std::string>& argv, std::string* out = nullptr, const std::string& dossier = {});
// The strict DXF reader (ezdxf readfile and audit): 0 when the file reads
// with no audit error, -1 when python3-ezdxf is not installed.
int verifier_dxf(const std::string& file, std::string* out = nullptr);

}  // namespace test_support
