#include "view/barre_de_la_console.h"

#include "foundation/u_two_trans.h"  // progress_services: the console's bar

Barre_de_la_console::Barre_de_la_console(std::int32_t maximum, std::int32_t minimum)
    : maximum_(maximum), minimum_(minimum) {
  if (progress_services.set_console_bar) progress_services.set_console_bar(minimum_, maximum_, minimum_);
  // The face colour for the ground (a file's reading paints it white).
  if (progress_services.show_console_bar) progress_services.show_console_bar(true, 0);
}

Barre_de_la_console::~Barre_de_la_console() {
  if (progress_services.show_console_bar) progress_services.show_console_bar(false, 0);
}

void Barre_de_la_console::avancer(std::int32_t position) {
  if (progress_services.set_console_bar) progress_services.set_console_bar(minimum_, maximum_, position);
}
