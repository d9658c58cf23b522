#pragma once
// k_derodez: the three switches that drawing, export and ruler code share
// beside the display unit (k_derodez.h). They start true, false, true.

// On at start. Making a bitmap of the selection and the interpolation
// command force it on for their duration and restore it; the PostScript
// export of bitmap shapes consults it.
extern bool k_derodez_bitmaps_rendus;
// Off at start. The same two commands force it off for their duration and
// restore it; painting and drawing the layers consult it together with
// each layer's display state.
extern bool k_derodez_calques_forces;
// On at start. While on, the timers of the horizontal and vertical rulers
// do nothing.
extern bool k_derodez_regles_au_repos;
