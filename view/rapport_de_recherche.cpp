/*
 * Draws the report straight onto the control centre through a GetDC context, outside any paint
 * message. The shade goes first because it covers the whole client area, then two lines are
 * written over it by a helper that makes and frees a font for each. Without a control centre it
 * returns at once, so neither the load time nor the timer changes.
 */
#include "view/rapport_de_recherche.h"

#include <cstdio>  // snprintf
#include <string>

#include "foundation/trec_pref.h"         // bool_Options_a_varlen_cochers_par_default
#include "foundation/unity.h"             // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil_fonts.h"       // Get_MakeDefaultTimes
#include "foundation/wutil_gradient.h"    // RozoRectColor
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"         // GetTickCount
#include "platform/win/win.h"             // GetDC, SetTimer
#include "view/centre_de_controle_state.h"  // the control centre's window
#include "view/disque_window.h"           // timer 7
#include "view/disque_window_attributs.h" // tick_du_dernier_chargement

namespace {
void ecrire(HDC dc, std::int32_t x, std::int32_t y, std::int32_t hauteur, const std::string& texte) {
  HFONT f = Get_MakeDefaultTimes(hauteur);
  const HGDIOBJ ancienne = SelectObject(dc, f);
  TextOutA(dc, x, y, texte.c_str(), int(texte.size()));
  // The old font is selected back first, because a font must not be deleted while a device context
  // still holds it.
  SelectObject(dc, ancienne);
  DeleteObject(f);
}
}  // namespace

void Nombre_de_fichier_et_temps(std::int32_t x, std::int32_t nombre, std::uint32_t debut) {
  const HWND centre = centre_de_controle_services.fenetre ? centre_de_controle_services.fenetre() : nullptr;
  if (centre == nullptr) return;
  const std::uint32_t maintenant = std::uint32_t(GetTickCount());
  HDC dc = GetDC(centre);
  RECT c{};
  GetClientRect(centre, &c);
  const int mode = SetBkMode(dc, TRANSPARENT);
  const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
  RozoRectColor(dc, TRect{c.left, c.top, c.right, c.bottom}, varlen ? RGB(0, 255, 255) : RGB(255, 255, 255),
                varlen ? RGB(255, 255, 15) : RGB(0, 255, 255));
  const COLORREF avant = SetTextColor(dc, RGB(0, 0, 255));
  ecrire(dc, x, 0, 32, "Nombre de fichier trouver = " + Convertir_ce_numerique_en_string_separer_par_des_points(nombre, false));
  char secondes[32] = {};
  // The unsigned subtraction stays right when the tick count wraps past 32 bits: from 0xFFFFFF00
  // to 744 is 1000 ms, shown as "1.0".
  std::snprintf(secondes, sizeof secondes, "%.1f", double(maintenant - debut) / 1000.0);
  ecrire(dc, x, 40, 26, std::string("Temps pour scruter = ") + secondes + " Secondes");
  SetTextColor(dc, avant);
  SetBkMode(dc, mode);
  ReleaseDC(centre, dc);
  tick_du_dernier_chargement = maintenant;
  // If this timer is already running on the window, SetTimer restarts its 3 seconds.
  if (Disque_window != nullptr && Disque_window->has_window()) SetTimer(Disque_window->hwindow, kTimerDisque7, 3000, nullptr);
}
