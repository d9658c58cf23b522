#pragma once
// The hatching engine as the point-array shape calls it from its calcul:
// it fills the element's `array_hachure` from its two hatching sets. Set to
// the engine of model/u_hachure.h; nil, no element computes hatching
// segments (those set by other means are painted and written as they are).

class tforme_tab;

using Tmoteur_de_hachures = void (*)(tforme_tab* forme);
extern Tmoteur_de_hachures moteur_de_hachures;
