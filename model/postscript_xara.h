#pragma once
// The colour commands of the Illustrator ("Xara") flavour of the PostScript
// stream: each channel c / 255 with 3 decimals and a point, then the
// operator, as one line.

#include <cstdint>  // uint32_t

class TPostScript;

// The fill colour: "r g b Xa".
void Xara_color(TPostScript* ps, std::uint32_t colour);
// The stroke colour: "r g b XX".
void Xara_color_filet(TPostScript* ps, std::uint32_t colour);
