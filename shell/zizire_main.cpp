// Entry of the drawing program.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fprintf(stderr, "zizire: la fenêtre principale n'est pas encore disponible dans cette version.\n");
  return 1;
}
