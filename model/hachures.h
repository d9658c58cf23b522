#pragma once
// The hatching engine as the point-array shape calls it from its calcul:
// it fills the element's `array_hachure` from its two hatching sets. The
// engine registers itself here when it is built in; until then no element
// computes hatching segments (those set by other means are painted and
// written as they are).

class tforme_tab;

using Tmoteur_de_hachures = void (*)(tforme_tab* forme);
extern Tmoteur_de_hachures moteur_de_hachures;
