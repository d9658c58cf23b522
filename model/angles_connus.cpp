#include "model/angles_connus.h"

std::int32_t indice_de_l_angle_connu = 0;

std::int32_t angle_connu_en_degres() {
  const std::int32_t i = indice_de_l_angle_connu;
  return i >= 0 && i < 4 ? table_des_angles_connus[i] : 90;
}
