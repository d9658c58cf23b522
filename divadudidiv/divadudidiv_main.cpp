// divadudidiv: the stand-alone colour picker.
#include "divadudidiv/program.h"

int main() { return divadudidiv::divadudidiv_main(); }
