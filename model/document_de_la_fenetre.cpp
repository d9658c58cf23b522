/*
 * Reaches the drawing window through three installed function pointers, each tested before its
 * call.
 */
#include "model/document_de_la_fenetre.h"

TServices_fenetre_de_dessin services_fenetre_de_dessin;

const Tdocument_de_la_fenetre& document_de_la_fenetre() {
  // Lives for the whole run, so a returned reference to the defaults stays valid.
  static const Tdocument_de_la_fenetre defauts;
  // An installed service that answers null leads to the defaults too.
  const Tdocument_de_la_fenetre* document = document_de_la_fenetre_modifiable();
  return document != nullptr ? *document : defauts;
}

Tdocument_de_la_fenetre* document_de_la_fenetre_modifiable() {
  return services_fenetre_de_dessin.document != nullptr ? services_fenetre_de_dessin.document() : nullptr;
}

Tcol_rules* regles_de_la_fenetre() {
  return services_fenetre_de_dessin.regles != nullptr ? services_fenetre_de_dessin.regles() : nullptr;
}

tcol_plan* Disque_window_dessin() {
  return services_fenetre_de_dessin.dessin != nullptr ? services_fenetre_de_dessin.dessin() : nullptr;
}
