#pragma once
// The positioning window (`TPositionnement`) as the shapes see it: the line
// where a long transformation shows its elapsed time. The window installs
// its display here when it opens and removes it when it closes; while no
// window is open nothing is shown.

#include <cstdint>  // int32_t, uint32_t
#include <functional>
#include <string>

// Shows `label`, the milliseconds elapsed since `debut` (a GetTickCount
// value) and " ms" in the positioning window, when one is open.
void positionnement_afficher_le_temps(std::uint32_t debut, const std::string& label);

// Installed by the positioning window: (label, elapsed milliseconds).
extern std::function<void(const std::string&, std::uint32_t)> positionnement_affichage;

// Installed by the positioning window: shows a text in its text view.
extern std::function<void(const std::string&)> positionnement_chaine;
// Shows `texte` in the positioning window, when one is open.
void positionnement_afficher(const std::string& texte);

// Installed by the positioning window: shows the rectangle a tool is
// dragging (left, top, right, bottom in twips).
extern std::function<void(std::int32_t, std::int32_t, std::int32_t, std::int32_t)> positionnement_rectangle;
// Shows the dragged rectangle in the positioning window, when one is open.
void positionnement_afficher_le_rectangle(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                          std::int32_t bas);

// Installed by the positioning window: shows the centre (twips) and the
// radius of the circle a tool is dragging.
extern std::function<void(std::int32_t, std::int32_t, std::int32_t)> positionnement_cercle;
// Shows the dragged circle in the positioning window, when one is open.
void positionnement_afficher_le_cercle(std::int32_t cx, std::int32_t cy, std::int32_t rayon);

// Installed by the positioning window: shows the two half axes (twips) of
// the ellipse a tool is dragging.
extern std::function<void(float, float)> positionnement_ellipse;
// Shows the dragged ellipse's half axes in the positioning window, when one is open.
void positionnement_afficher_l_ellipse(float grand, float petit);
// Installed by the positioning window: repaints it with what it shows now.
extern std::function<void()> positionnement_redessin;
// Repaints the positioning window, when one is open.
void positionnement_redessiner();

// Set by the document's frame search right after it posted its timing: the
// positioning window marks its next text with "Cadre" and clears it.
extern bool chrono_du_cadre_affiche;
