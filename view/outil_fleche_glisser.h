#pragma once
// What the drag steps of the selection tool share with its release: the
// resize record built from the anchor, the pointer and the selection frame,
// the label of a resize, and the snapping of the rotation angle.

#include <string>

#include "model/points.h"         // tresize
#include "model/trectangle.h"     // tsur
#include "platform/base/types.h"  // TPoint, TRect, WPARAM

// depla := the handle; pourx, poury := |pointer - anchor| over the frame's
// width and height (0.1 for a side of 0, at most 100); pt_depart := the
// frame's top-left; pt_fin := the top-left of the anchor-pointer rectangle;
// proportionnel while the right button is up; shift with MK_SHIFT.
void Remplir_le_redimensionnement(tresize& r, tsur depla, TPoint ancre, TPoint courant, const TRect& cadre,
                                  WPARAM touches);

// "Agrandir" then " une Homothétie de " / " Une Homothétie de " (the undo
// label's capital) and the percentage with two decimals when both scales
// agree within 0.01; otherwise " x=" and " y=" with one decimal, each left
// out when its scale is exactly 1; then " %".
std::string Texte_du_redimensionnement(double pourx, double poury, bool majuscule);

// The rotation handle's snapping: Ctrl+Shift 5°, Ctrl 15°, Shift 10°.
double Angle_de_rotation_cale(double angle, bool ctrl, bool maj);

struct twmsg;
class TForme;
class Tcol_rules;

// The rules of the event's drawing window (nil without one or without rules).
Tcol_rules* Regles_de_la_fenetre(const twmsg& ev);
// After the shape changed: the point rules adjusted to it and applied, on
// the event's drawing and its window's rules (nothing without rules).
void Regles_apres_un_changement(twmsg& ev, TForme* forme);
// Every point rule of the event's window applied once to its drawing.
void Appliquer_les_regles(twmsg& ev);
