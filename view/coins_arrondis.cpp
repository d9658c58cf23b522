/*
 * Holds the current divisor: a 90-unit smaller side gives radius 40.
 */
#include "view/coins_arrondis.h"

double denominateur_des_coins_arrondis = 2.25;
