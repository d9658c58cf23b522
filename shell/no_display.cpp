/*
 * Decides from two values the caller passes in and builds the text to print; neither function
 * reads the environment or writes anything itself.
 */
#include "shell/no_display.h"

#include <cstring>  // strcmp

bool must_stop_without_display(bool headless, const char* forced_backend) {
  // Unset, or set to another value, the variable does not keep a headless start alive.
  return headless && !(forced_backend != nullptr && std::strcmp(forced_backend, "headless") == 0);
}

std::string no_display_message(const std::string& executable) {
  return "zizire : aucun écran n'est disponible (ni DISPLAY ni WAYLAND_DISPLAY, ou l'écran ne s'ouvre pas).\n"
         "  Pour utiliser le programme dans un écran virtuel :\n"
         "    xvfb-run -a -s \"-screen 0 1920x1080x24\" " + executable + "\n"
         "  Sans fenêtre : -svg, -jpg ou -p suivis du dessin.\n"
         "  ZIZIRE_BACKEND=headless lance quand même le programme, avec des fenêtres hors écran.\n";
}
