#pragma once
// Outside tools the tests call to check what the program wrote (xmllint,
// Ghostscript, povray...), and whether the run is continuous integration.
//
// A test whose checker is missing is skipped on a developer's machine but
// fails under CI: there every checker must be installed
// (scripts/deps.sh --checkers), so a skip would hide an untested output.

#include <string>  // program names

namespace test_support {

// Whether the CI variable is set (to anything but "" or "0"), as .ci/run does.
bool running_under_ci();

// Whether `program` is an executable file in a folder of PATH (or, when it
// holds a '/', that very file).
bool tool_installed(const std::string& program);

}  // namespace test_support

// In a test body: skips the test when `present` is false, or fails it under
// CI. `what` names the missing tool or package in the message.
#define REQUIRE_CHECKER(present, what)                                                                 \
  if (present) {                                                                                       \
  } else if (::test_support::running_under_ci())                                                       \
    FAIL() << what << " is not installed; CI needs every checker (scripts/deps.sh --checkers)";        \
  else                                                                                                 \
    GTEST_SKIP() << what << " is not installed"

// In a test body: REQUIRE_CHECKER for a program looked up on PATH.
#define REQUIRE_TOOL(program) REQUIRE_CHECKER(::test_support::tool_installed(program), program)
