/*
 * Reads exported files back and runs outside checkers on them, verifier_dxf through lancer.
 */
#include "support/checkers.h"

#include <fstream>  // the file read back
#include <sstream>  // its bytes

#include "support/child_process.h"  // run_program
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace test_support {

std::string lire(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int lancer(const std::vector<std::string>& argv, std::string* out, const std::string& dossier) {
  std::string output;
  // After 120 seconds the run is killed and gives -1; -2 means it could not start.
  const int status = run_program(argv, {}, 120, &output, dossier);
  if (out) *out = output;
  return status;
}

int verifier_dxf(const std::string& file, std::string* out) {
  // Probing the import first tells a missing module from a rejected file; any failed probe gives
  // -1.
  if (run_program({"/usr/bin/python3", "-c", "import ezdxf"}) != 0) return -1;
  return lancer({"/usr/bin/python3", std::string(ZIZIRE_TEST_DATA) + "/checkers/dxfcheck.py", file}, out);
}

}  // namespace test_support
