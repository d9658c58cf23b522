#pragma once
// The open drawing as the shapes reach it before the document is built: its
// layers in order, each a list of elements. The document registers its
// layer list here when a drawing is opened and clears it when the drawing
// is freed; nil while no drawing is open.

class metalist;
class TForme;

extern metalist* calques_du_dessin;

// tcol_plan.Pour_aucun_des_autres / Pour_tous_les_autres: the operation of
// the same name of every element of every layer, with the given element.
// Nothing while no drawing is registered.
void dessin_Pour_aucun_des_autres(TForme* forme);
void dessin_Pour_tous_les_autres(TForme* forme);
