#include "framework/disque_window_aide.h"

#include "framework/aide_au_contexte.h"
#include "framework/help_pages.h"       // Aide_context
#include "framework/status_line.h"      // Unit_status::Fenetre
#include "framework/wbase.h"            // WMP_CHECKBUTTON
#include "framework/wmain_services.h"   // barre_d_outils_principale
#include "platform/win/win.h"           // InvalidateRect, SendMessageA

bool Disque_window_Aide = false;

namespace {
constexpr int kBoutonAide = 996;  // the main tool bar's help button
}

bool Aide_du_dessin_au_contexte(std::uint16_t id) {
  if (!Disque_window_Aide) return false;
  Aide_context(id);
  Disque_window_Aide = false;
  if (HWND status = Unit_status::Fenetre(); status != nullptr) InvalidateRect(status, nullptr, TRUE);
  // The help button, pressed while help mode lasted, comes back up.
  if (barre_d_outils_principale != nullptr) SendMessageA(barre_d_outils_principale, WMP_CHECKBUTTON, kBoutonAide, 0);
  return true;
}
