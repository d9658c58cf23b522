#include "support/checkers.h"

#include <unistd.h>

#include <cstdio>   // remove
#include <cstdlib>  // system
#include <fstream>
#include <sstream>

namespace test_support {

std::string lire(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool outil_present(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

int lancer(const std::string& cmd, std::string* out) {
  const std::string log = "/tmp/zizire_checker_" + std::to_string(::getpid()) + ".log";
  const int rc = std::system((cmd + " > '" + log + "' 2>&1").c_str());
  if (out) *out = lire(log);
  std::remove(log.c_str());
  return rc;
}

int verifier_dxf(const std::string& file, std::string* out) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) return -1;
  return lancer(std::string("/usr/bin/python3 '") + ZIZIRE_TEST_DATA + "/checkers/dxfcheck.py' '" + file + "'", out);
}

}  // namespace test_support
