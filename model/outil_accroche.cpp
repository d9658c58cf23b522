#include "model/outil_accroche.h"

std::uint8_t pas_d_accroche = 3;
bool bouton_gauche_enfonce = false;

std::int32_t pas_d_accroche_en_degres(std::uint8_t index) {
  constexpr std::int32_t pas[] = {15, 30, 45, 90};
  return index < 4 ? pas[index] : 90;
}
