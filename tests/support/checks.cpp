/*
 * Answers the two questions behind REQUIRE_TOOL: is this a CI run, and is the tool there.
 */
#include "support/checks.h"

#include <cstdlib>  // getenv
#include <cstring>  // strcmp

#include "platform/system/command_mapper.h"  // program_in_path

namespace test_support {

bool running_under_ci() {
  const char* ci = std::getenv("CI");
  // CI=false counts as set too.
  return ci != nullptr && *ci != '\0' && std::strcmp(ci, "0") != 0;
}

bool tool_installed(const std::string& program) {
  if (program.empty()) return false;
  return !platform::program_in_path(program).empty();
}

}  // namespace test_support
