#pragma once
// The colours the constructions take by default. The creation colour: one
// colour shared by the numeric creation dialogs,
// the commands that build from typed values and the cone, kept for the
// program's run; blue (0x00FF0000) at start.

#include <cstdint>

extern std::uint32_t couleur_de_creation;

// The current left-button and right-button colours: set when the user
// picks a colour in the colour pop-up or the object window, read by the
// constructions as their default colours. Black and white at start.
extern std::uint32_t couleur_du_bouton_gauche;
extern std::uint32_t couleur_du_bouton_droit;

// The fill colour the colour rules give, beside the creation colour (their
// outline): chosen in the colour-rule dialog, kept for the program's run;
// white at start.
extern std::uint32_t couleur_de_creation_dos;
