// divadudidiv: the stand-alone colour picker.
#include "divadudidiv/program.h"

int main() { return divadudidiv_main(); }
