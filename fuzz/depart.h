#pragma once
// What the program sets at its start before it reads any file, run once
// before a target's first input: the readers are fuzzed in the state a
// user's reading meets (new shapes filled and opaque with the tool
// defaults, the units' tables, the number formats), not in the zeroed one
// of a bare process. The calls are those of shell_startup, in its order,
// that the readers' folders hold (a conversion runs them too).

#include "foundation/relation.h"     // relation_initialization
#include "foundation/wutil.h"        // init_internationnale
#include "model/tool_defaults.h"     // tool_defaults_initialization

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  init_internationnale();
  relation_initialization();
  tool_defaults_initialization();
  return 0;
}
