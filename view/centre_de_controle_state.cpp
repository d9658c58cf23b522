/*
 * Holds the control centre's two display switches and forwards calls to functions its window
 * installs in one shared services struct. Most forwarders test their slot first, so a caller may
 * run before that window exists. The duration read-out converts between two clocks, and the wheel
 * forwarder checks the pointer against the window.
 */
#include "view/centre_de_controle_state.h"

#include "foundation/wutil.h"  // GetTickCount, maintenant_ms
#include "platform/win/win.h"   // GetWindowRect, IsWindowVisible, SendMessageA

bool centre_de_controle_afficher_les_cotations = false;
bool centre_de_controle_visible = false;
TCentre_de_controle_services centre_de_controle_services;

void Actualiser_le_centre_de_controle() {
  if (centre_de_controle_services.actualiser) centre_de_controle_services.actualiser();
}

void Montrer_le_centre_de_controle() {
  centre_de_controle_visible = true;
  if (centre_de_controle_services.montrer) centre_de_controle_services.montrer();
}

void Afficher_l_angle_au_centre_de_controle(double radians) {
  if (centre_de_controle_services.afficher_l_angle) centre_de_controle_services.afficher_l_angle(radians);
}

void Arreter_l_animation_du_centre_de_controle() {
  if (centre_de_controle_services.arreter_l_animation) centre_de_controle_services.arreter_l_animation();
}

void Afficher_la_duree_au_centre_de_controle(std::int64_t debut_ms) {
  if (!centre_de_controle_services.afficher_les_millisecondes) return;
  // The read-out counts from a tick count.
  const std::int64_t ecoule = maintenant_ms() - debut_ms;
  // Shifts the start onto the tick clock: begun at 5000, now 5300, tick count 90000 gives 89700,
  // so the read-out finds 300 ms.
  centre_de_controle_services.afficher_les_millisecondes(std::int64_t(wutil::GetTickCount()) - ecoule);
}

void Poster_au_centre_de_controle(std::int32_t id) {
  if (centre_de_controle_services.poster) centre_de_controle_services.poster(id);
}

bool Molette_au_centre_de_controle(WPARAM wparam, LPARAM lparam) {
  HWND centre = centre_de_controle_services.fenetre ? centre_de_controle_services.fenetre() : nullptr;
  if (centre == nullptr || !IsWindowVisible(centre)) return false;
  RECT r{0, 0, 0, 0};
  GetWindowRect(centre, &r);
  // Screen coordinates are signed 16-bit halves: a monitor left of the primary one gives negative
  // x, which an unsigned read would turn into a large positive number.
  const std::int32_t x = std::int16_t(LOWORD(lparam)), y = std::int16_t(HIWORD(lparam));
  if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return false;
  SendMessageA(centre, WM_MOUSEWHEEL, wparam, lparam);
  return true;
}
