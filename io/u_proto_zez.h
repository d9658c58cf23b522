#pragma once
// U_proto_zez: the drawing handed to the companion program through the
// entry points of its driving library (platform/system/companion_recorder.h):
// `Lance_Zez` once, then every path shape with its light, shadow, relief,
// laser border, colours and nodes.

class metalist;
class TCalque;
class Tforme_dessin;

// elementlist.File_derodez: one call per node, in order: a start node other
// than the first Zez_Add_point, a line Zez_Add_ligne, a spline control
// point Zez_Add_Spline, a polygon-closing node Zez_Close_path; other node
// kinds send nothing.
void File_derodez(metalist* elements);
// Tforme_dessin.file_derodez: nothing for a path without nodes; otherwise
// light, shadow, relief (each on or off), the laser colour or its absence,
// the pen and fill colours, the start at the origin, the nodes and
// Zez_Insert_pah.
void file_derodez(Tforme_dessin* forme);
// tcol_plan.file_derodez over the given layers: nothing for an empty
// drawing; otherwise Lance_Zez, then every path shape of every layer in
// order.
void file_derodez(TCalque* const* calques, int nombre);
