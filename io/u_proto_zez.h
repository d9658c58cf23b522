#pragma once
// U_proto_zez: the drawing handed to the companion program through the
// entry points of its driving library (platform/system/companion_recorder.h):
// `Lance_Zez` once, then every path shape with its light, shadow, relief,
// laser border, colours and nodes.

class TCalque;
class Tforme_dessin;

// Tforme_dessin.file_derodez: nothing for a path without nodes; otherwise
// light, shadow, relief (each on or off), the laser colour or its absence,
// the pen and fill colours, the start at the origin, the nodes and
// Zez_Insert_pah.
void file_derodez(Tforme_dessin* forme);
// tcol_plan.file_derodez over the given layers: nothing for an empty
// drawing; otherwise Lance_Zez, then every path shape of every layer in
// order.
void file_derodez(TCalque* const* calques, int nombre);
