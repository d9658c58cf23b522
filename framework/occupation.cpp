/*
 * Tests each service before calling it, since invoking an empty std::function would throw
 * std::bad_function_call.
 */
#include "framework/occupation.h"

TServices_d_occupation services_d_occupation;

void occuper(COLORREF couleur) {
  if (services_d_occupation.occuper) services_d_occupation.occuper(couleur);
}

void libre() {
  if (services_d_occupation.libre) services_d_occupation.libre();
}

void Redessiner_le_bouton_d_occupation() { libre(); }
