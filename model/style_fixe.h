#pragma once
// The style an undo step's fields are weighed against: a new element's
// constant defaults, and 0 for the fields a new element takes from the
// tools, whatever the tools hold. An undo step writes only the fields that
// differ from it, and its reader gives a style those values first
// (Poser_le_style_fixe), then the step's field lines.

class tforme_color;

const tforme_color& style_fixe();
void Poser_le_style_fixe(tforme_color& style);
