#include "foundation/symboles_des_poignees.h"

Tsymboles_des_poignees symboles_des_poignees;

bool& Tsymboles_des_poignees::rang(std::int32_t i) {
  bool* t[kNombre] = {&origine,           &rectangle_rouge_et_blanc, &poignee_agrandissement, &poignee_parallele,
                      &point_depart,      &point_de_controle,        &centre,                 &pastille,
                      &pastille_de_cotation, &pastille_de_deplacement, &pastille_parallele,   &pastille_perpendiculaire,
                      &pastille_rotation};
  return *t[(i < 0 || i >= kNombre) ? 0 : i];
}
