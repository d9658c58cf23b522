#pragma once
// The style an undo step's fields are weighed against: a new element made
// with the tools of a first start (Outils_de_premier_depart), whatever the
// tools hold. An undo step writes only the fields that differ from it, and
// its reader gives a style those values first (Poser_le_style_fixe), then
// the step's field lines. Older versions weighed against 0 for the fields
// a new element takes from the tools: what they wrote (a file without
// kLigne_du_style_fixe, its undo history and kept copies) is read so.
//
// A saved drawing weighs the fields an element's own block leaves out
// against it too (its "Champs du style" lines), and says so by the header
// line kLigne_du_style_fixe: its reader makes every element start from
// the fixed style (nouveaux_elements_au_style_fixe), so that the drawing
// reads the same whatever the reader's tools hold. A file without that
// line (an older version's, a hand-written one) was weighed against its
// writer's tools, which nobody knows: the reader gives its elements the
// tools of a first start for the reading (Outils_de_premier_depart), so
// that it too reads the same whoever opens it.

class tforme_color;

const tforme_color& style_fixe();
// Gives `style` the fixed style: this version's while
// nouveaux_elements_au_style_fixe is set, the older versions' otherwise.
void Poser_le_style_fixe(tforme_color& style);

inline constexpr const char* kLigne_du_style_fixe = "*Champs omis=style fixe";

// While set, a new style record ends its construction with the fixed style
// in place of the tools' values (the kinds' own constructors go on after
// it). The text reader sets it for a file holding kLigne_du_style_fixe; it
// is its thread's own, so that what other threads make meanwhile (the
// painting bands' labels) keeps the tools.
extern thread_local bool nouveaux_elements_au_style_fixe;
