#pragma once
// The open drawing as the shapes reach it before the document is built:
// the drawing window registers the drawing it shows here when it makes one
// and clears it before freeing it; nil while no drawing is open.

class TForme;
class tcol_plan;

extern tcol_plan* dessin_ouvert;

// tcol_plan.Pour_aucun_des_autres / Pour_tous_les_autres: the layer
// operation of the same name on every layer of the open drawing, with the
// given element. Nothing while no drawing is registered.
void dessin_Pour_aucun_des_autres(TForme* forme);
void dessin_Pour_tous_les_autres(TForme* forme);
