#pragma once
// The corner denominator of the rounded-rectangle tool: a corner's radius is
// the smaller side divided by it. One of the ten choices below, 2.25 at
// start; the typed-coordinate screen of the control centre reads it.

inline constexpr double kDenominateurs_des_coins_arrondis[10] = {2.8125, 2.75, 2.625, 2.5, 2.25,
                                                                  2.2,    2.15, 2.1,   2.05, 2};
extern double denominateur_des_coins_arrondis;
