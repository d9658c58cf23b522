/*
 * Lets the model report times, texts and dragged shapes through callbacks, without depending on
 * the window that shows them. Each function tests its callback first, because calling an empty
 * std::function throws. No lock guards these globals, so installing, removing and calling them
 * must not overlap between threads.
 */
#include "model/positionnement_fwd.h"

#include "platform/system/clock.h"  // GetTickCount

std::function<void(const std::string&, std::uint32_t)> positionnement_affichage;

// The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32
// milliseconds.
void positionnement_afficher_le_temps(std::uint32_t debut, const std::string& label) {
  if (positionnement_affichage) positionnement_affichage(label, GetTickCount() - debut);
}

std::function<void(const std::string&)> positionnement_chaine;
bool chrono_du_cadre_affiche = false;

void positionnement_afficher(const std::string& texte) {
  if (positionnement_chaine) positionnement_chaine(texte);
}

std::function<void(std::int32_t, std::int32_t, std::int32_t, std::int32_t)> positionnement_rectangle;

void positionnement_afficher_le_rectangle(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                          std::int32_t bas) {
  if (positionnement_rectangle) positionnement_rectangle(gauche, haut, droite, bas);
}

std::function<void(std::int32_t, std::int32_t, std::int32_t)> positionnement_cercle;

void positionnement_afficher_le_cercle(std::int32_t cx, std::int32_t cy, std::int32_t rayon) {
  if (positionnement_cercle) positionnement_cercle(cx, cy, rayon);
}

std::function<void(float, float)> positionnement_ellipse;

void positionnement_afficher_l_ellipse(float grand, float petit) {
  if (positionnement_ellipse) positionnement_ellipse(grand, petit);
}

std::function<void()> positionnement_redessin;

void positionnement_redessiner() {
  if (positionnement_redessin) positionnement_redessin();
}
