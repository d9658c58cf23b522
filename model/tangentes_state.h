#pragma once
// A check box of the tangent dialog: the tangent marks of Bézier paths are
// drawn with the control points (own renderer) instead of with the shape.

extern bool tangentes_avec_les_points_de_controle;
