// Rubber bands are drawn without full rendering.

#include "view/outil_dessin_rendu.h"

#include "model/o_tabpt.h"  // rendu_complet

RenduElastique::RenduElastique() : avant_(rendu_complet) { rendu_complet = false; }

RenduElastique::~RenduElastique() { rendu_complet = avant_; }
